// The composite 3d curve front.
#include "Ge/OdGeCompositeCurve3d.h"

#include "OdGeCompositeCurve3dImpl.h"

OdGeCompositeCurve3d::OdGeCompositeCurve3d()
{
  connectTo(new OdGeCompositeCurve3dImpl());
}

// The source's implementation copies itself from its class's pool.
OdGeCompositeCurve3d::OdGeCompositeCurve3d(const OdGeCompositeCurve3d& source) : OdGeCurve3d(source)
{
}

OdGeCompositeCurve3d::OdGeCompositeCurve3d(OdGeCurve3d* const* curves, int numCurves)
{
  connectTo(new OdGeCompositeCurve3dImpl(curves, numCurves));
}

OdGeCompositeCurve3d::OdGeCompositeCurve3d(const OdGeCurve3dPtrArray& curveList)
{
  connectTo(new OdGeCompositeCurve3dImpl(curveList));
}

OdGeCompositeCurve3dImpl* OdGeCompositeCurve3d::compositeImpl() const
{
  return static_cast<OdGeCompositeCurve3dImpl*>(m_pImpl);
}

void OdGeCompositeCurve3d::getCurveList(OdGeCurve3dPtrArray& curveList) const
{
  compositeImpl()->getCurveList(curveList);
}

OdGeCompositeCurve3d& OdGeCompositeCurve3d::setCurveList(const OdGeCurve3dPtrArray& curveList)
{
  compositeImpl()->setCurveList(curveList);
  return *this;
}

OdGeCompositeCurve3d& OdGeCompositeCurve3d::setCurveList(OdGeCurve3d* const* curves, int numCurves)
{
  compositeImpl()->setCurveList(curves, numCurves);
  return *this;
}

double OdGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const
{
  return compositeImpl()->globalToLocalParam(param, segNum);
}

double OdGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const
{
  return compositeImpl()->localToGlobalParam(param, segNum);
}

OdGeCompositeCurve3d& OdGeCompositeCurve3d::operator=(const OdGeCompositeCurve3d& compCurve)
{
  if (m_pImpl->type() == OdGe::kCompositeCrv3d &&
      compCurve.m_pImpl->type() == OdGe::kCompositeCrv3d)
    *compositeImpl() = *compCurve.compositeImpl();
  else
    OdGeEntity3d::operator=(compCurve);
  return *this;
}
