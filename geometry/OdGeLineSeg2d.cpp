// The 2d line segment front.
#include "Ge/OdGeLineSeg2d.h"

#include "Ge/OdGeLine2d.h"
#include "OdGeLineSeg2dImpl.h"

namespace
{
inline OdGeLineSeg2dImpl* segImpl(OdGeEntity2dImpl* pImpl)
{
  return static_cast<OdGeLineSeg2dImpl*>(pImpl);
}
}  // namespace

OdGeLineSeg2d::OdGeLineSeg2d()
{
  connectTo(new OdGeLineSeg2dImpl());
}

OdGeLineSeg2d::OdGeLineSeg2d(const OdGeLineSeg2d& source) : OdGeLinearEnt2d()
{
  if (source.m_pImpl->type() == OdGe::kLineSeg2d)
    connectTo(new OdGeLineSeg2dImpl(*segImpl(source.m_pImpl)));
  else
    connectTo(source.m_pImpl->copy());
}

OdGeLineSeg2d::OdGeLineSeg2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint)
{
  connectTo(new OdGeLineSeg2dImpl(startPoint, endPoint));
}

OdGeLineSeg2d::OdGeLineSeg2d(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  connectTo(new OdGeLineSeg2dImpl(point, vect));
}

OdGeLineSeg2d& OdGeLineSeg2d::set(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  // A base-class assignment may have left another kind here.
  if (m_pImpl->type() == OdGe::kLineSeg2d)
    segImpl(m_pImpl)->set(point, vect);
  else
    connectTo(new OdGeLineSeg2dImpl(point, vect));
  return *this;
}

OdGeLineSeg2d& OdGeLineSeg2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint)
{
  if (m_pImpl->type() == OdGe::kLineSeg2d)
    segImpl(m_pImpl)->set(startPoint, endPoint);
  else
    connectTo(new OdGeLineSeg2dImpl(startPoint, endPoint));
  return *this;
}

OdGeLineSeg2d& OdGeLineSeg2d::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double& param1,
                                  double& param2, bool& success)
{
  segImpl(m_pImpl)->set(curve1, curve2, param1, param2, success);
  return *this;
}

OdGeLineSeg2d& OdGeLineSeg2d::set(const OdGeCurve2d& curve, const OdGePoint2d& point, double& param, bool& success)
{
  segImpl(m_pImpl)->set(curve, point, param, success);
  return *this;
}

void OdGeLineSeg2d::getBisector(OdGeLine2d& line) const
{
  if (!line.isKindOf(OdGe::kLinearEnt2d)) line = OdGeLine2d();
  segImpl(m_pImpl)->getBisector(line);
}

OdGePoint2d OdGeLineSeg2d::baryComb(double blendCoeff) const
{
  return segImpl(m_pImpl)->baryComb(blendCoeff);
}

OdGePoint2d OdGeLineSeg2d::startPoint() const
{
  return segImpl(m_pImpl)->startPoint();
}

OdGePoint2d OdGeLineSeg2d::midPoint() const
{
  return segImpl(m_pImpl)->midPoint();
}

OdGePoint2d OdGeLineSeg2d::endPoint() const
{
  return segImpl(m_pImpl)->endPoint();
}

OdGeLineSeg2d& OdGeLineSeg2d::operator=(const OdGeLineSeg2d& seg)
{
  if (m_pImpl->type() == OdGe::kLineSeg2d && seg.m_pImpl->type() == OdGe::kLineSeg2d)
    *segImpl(m_pImpl) = *segImpl(seg.m_pImpl);
  else
    OdGeEntity2d::operator=(seg);
  return *this;
}
