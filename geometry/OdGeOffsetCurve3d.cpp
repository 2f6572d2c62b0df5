// The offset curve front: pooled construction and forwarding.
#include "Ge/OdGeOffsetCurve3d.h"

#include "Ge/OdGeMatrix3d.h"
#include "OdGeOffsetCurve3dImpl.h"

OdGeOffsetCurve3d::OdGeOffsetCurve3d(const OdGeCurve3d& baseCurve, const OdGeVector3d& planeNormal,
                                     double offsetDistance)
{
  connectTo(new OdGeOffsetCurve3dImpl(&baseCurve, planeNormal, offsetDistance));
}

OdGeOffsetCurve3d::OdGeOffsetCurve3d(const OdGeOffsetCurve3d& source) : OdGeCurve3d(source) {}

OdGeOffsetCurve3dImpl* OdGeOffsetCurve3d::offsetImpl() const
{
  return static_cast<OdGeOffsetCurve3dImpl*>(m_pImpl);
}

const OdGeCurve3d* OdGeOffsetCurve3d::curve() const
{
  return offsetImpl()->curve();
}

OdGeVector3d OdGeOffsetCurve3d::normal() const
{
  return offsetImpl()->normal();
}

double OdGeOffsetCurve3d::offsetDistance() const
{
  return offsetImpl()->offsetDistance();
}

bool OdGeOffsetCurve3d::paramDirection() const
{
  return offsetImpl()->paramDirection();
}

OdGeMatrix3d OdGeOffsetCurve3d::transformation() const
{
  return offsetImpl()->transformation();
}

OdGeOffsetCurve3d& OdGeOffsetCurve3d::setCurve(OdGeCurve3d& baseCurve)
{
  offsetImpl()->setCurve(baseCurve);
  return *this;
}

OdGeOffsetCurve3d& OdGeOffsetCurve3d::setNormal(const OdGeVector3d& planeNormal)
{
  offsetImpl()->setNormal(planeNormal);
  return *this;
}

OdGeOffsetCurve3d& OdGeOffsetCurve3d::setOffsetDistance(double offsetDistance)
{
  offsetImpl()->setOffsetDistance(offsetDistance);
  return *this;
}

OdGeOffsetCurve3d& OdGeOffsetCurve3d::operator=(const OdGeOffsetCurve3d& offsetCurve)
{
  if (m_pImpl && offsetCurve.m_pImpl && m_pImpl->type() == OdGe::kOffsetCurve3d &&
      offsetCurve.m_pImpl->type() == OdGe::kOffsetCurve3d)
    *offsetImpl() = *offsetCurve.offsetImpl();
  else
    OdGeEntity3d::operator=(offsetCurve);
  return *this;
}
