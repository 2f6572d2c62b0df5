// The public 3d polyline front.
#include "Ge/OdGePolyline3d.h"

#include "OdGePolyline3dImpl.h"

OdGePolyline3d::OdGePolyline3d()
{
  connectTo(new OdGePolyline3dImpl());
}

// The source's implementation copies itself from its class's pool.
OdGePolyline3d::OdGePolyline3d(const OdGePolyline3d& source) : OdGeSplineEnt3d(source) {}

OdGePolyline3d::OdGePolyline3d(OdInt32 numPoints, const OdGePoint3d* pPoints)
{
  connectTo(new OdGePolyline3dImpl(numPoints, pPoints));
}

OdGePolyline3d::OdGePolyline3d(const OdGeCurve3d& curve, double approxEps)
{
  connectTo(new OdGePolyline3dImpl(*static_cast<const OdGeCurve3dImpl*>(curve.impl()), approxEps));
}

OdGePolyline3d::OdGePolyline3d(const OdGePoint3dArray& points)
{
  connectTo(new OdGePolyline3dImpl(points));
}

OdGePolyline3d::OdGePolyline3d(const OdGeKnotVector& knots, const OdGePoint3dArray& points)
{
  connectTo(new OdGePolyline3dImpl(knots, points));
}

OdGePolyline3dImpl* OdGePolyline3d::polylineImpl() const
{
  return static_cast<OdGePolyline3dImpl*>(m_pImpl);
}

int OdGePolyline3d::numFitPoints() const
{
  return polylineImpl()->numFitPoints();
}

OdGePoint3d OdGePolyline3d::fitPointAt(int index) const
{
  return polylineImpl()->fitPointAt(index);
}

OdGePolyline3d& OdGePolyline3d::setFitPointAt(int index, const OdGePoint3d& point)
{
  polylineImpl()->setFitPointAt(index, point);
  return *this;
}

OdGePoint3d OdGePolyline3d::evalPointSeg(double param, int& segIndex) const
{
  return polylineImpl()->evalPointAndSegment(param, segIndex);
}

OdGePolyline3d& OdGePolyline3d::operator=(const OdGePolyline3d& source)
{
  if (m_pImpl->type() == OdGe::kPolyline3d && source.m_pImpl->type() == OdGe::kPolyline3d)
    *polylineImpl() = *source.polylineImpl();
  else
    OdGeEntity3d::operator=(source);
  return *this;
}
