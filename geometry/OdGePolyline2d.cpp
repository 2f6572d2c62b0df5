// The 2d polyline and segment chain fronts.
#include "Ge/OdGePolyline2d.h"

#include "Ge/OdGeSegmentChain2d.h"
#include "OdGeSegmentChain2dImpl.h"

namespace
{
inline const OdGeCurve2dImpl& curveImplOf(const OdGeCurve2d& curve)
{
  return *static_cast<const OdGeCurve2dImpl*>(curve.impl());
}
}  // namespace

// ---------------------------------------------------------------------------
// OdGePolyline2d

OdGePolyline2d::OdGePolyline2d()
{
  connectTo(new OdGePolyline2dImpl());
}

// The source's implementation copies itself from its class's pool; it is a
// polyline unless the front was assigned an entity of another kind.
OdGePolyline2d::OdGePolyline2d(const OdGePolyline2d& source) : OdGeSplineEnt2d(source) {}

OdGePolyline2d::OdGePolyline2d(const OdGePoint2dArray& points)
{
  connectTo(new OdGePolyline2dImpl(points));
}

OdGePolyline2d::OdGePolyline2d(const OdGeKnotVector& knots, const OdGePoint2dArray& points)
{
  connectTo(new OdGePolyline2dImpl(knots, points));
}

OdGePolyline2d::OdGePolyline2d(const OdGeCurve2d& curve, double approxEps)
{
  connectTo(new OdGePolyline2dImpl(curveImplOf(curve), approxEps));
}

OdGePolyline2dImpl* OdGePolyline2d::polylineImpl() const
{
  return static_cast<OdGePolyline2dImpl*>(m_pImpl);
}

OdGePolyline2d& OdGePolyline2d::operator=(const OdGePolyline2d& source)
{
  if (m_pImpl->type() == OdGe::kPolyline2d && source.m_pImpl->type() == OdGe::kPolyline2d)
    *polylineImpl() = *source.polylineImpl();
  else
    OdGeEntity2d::operator=(source);
  return *this;
}

int OdGePolyline2d::numFitPoints() const
{
  return polylineImpl()->numFitPoints();
}

OdGePoint2d OdGePolyline2d::fitPointAt(int index) const
{
  return polylineImpl()->fitPointAt(index);
}

OdGePolyline2d& OdGePolyline2d::setFitPointAt(int index, const OdGePoint2d& point)
{
  polylineImpl()->setFitPointAt(index, point);
  return *this;
}

// ---------------------------------------------------------------------------
// OdGeSegmentChain2d

OdGeSegmentChain2d::OdGeSegmentChain2d()
{
  connectTo(new OdGeSegmentChain2dImpl());
}

OdGeSegmentChain2d::OdGeSegmentChain2d(const OdGeSegmentChain2d& source) : OdGeSplineEnt2d(source) {}

OdGeSegmentChain2d::OdGeSegmentChain2d(const OdGePoint2dArray& points)
{
  connectTo(new OdGeSegmentChain2dImpl(points));
}

OdGeSegmentChain2d::OdGeSegmentChain2d(const OdGeKnotVector& knots, const OdGePoint2dArray& points)
{
  connectTo(new OdGeSegmentChain2dImpl(knots, points));
}

OdGeSegmentChain2d::OdGeSegmentChain2d(const OdGeCurve2d& curve, double approxEps)
{
  connectTo(new OdGeSegmentChain2dImpl(curveImplOf(curve), approxEps));
}

OdGeSegmentChain2dImpl* OdGeSegmentChain2d::chainImpl() const
{
  return static_cast<OdGeSegmentChain2dImpl*>(m_pImpl);
}

OdGeSegmentChain2d& OdGeSegmentChain2d::operator=(const OdGeSegmentChain2d& source)
{
  if (m_pImpl->type() == OdGeSegmentChain2dImpl::kSegmentChain2d &&
      source.m_pImpl->type() == OdGeSegmentChain2dImpl::kSegmentChain2d)
    *chainImpl() = *source.chainImpl();
  else
    OdGeEntity2d::operator=(source);
  return *this;
}

OdGeSegmentChain2d& OdGeSegmentChain2d::setClosed(bool bClosed)
{
  chainImpl()->setClosed(bClosed);
  return *this;
}

OdGeDoubleArray& OdGeSegmentChain2d::bulges()
{
  return chainImpl()->bulges();
}

const OdGeDoubleArray& OdGeSegmentChain2d::bulges() const
{
  return chainImpl()->bulges();
}

OdGePoint2dArray& OdGeSegmentChain2d::vertices()
{
  return chainImpl()->vertices();
}

const OdGePoint2dArray& OdGeSegmentChain2d::vertices() const
{
  return chainImpl()->vertices();
}

bool OdGeSegmentChain2d::hasBulges() const
{
  return chainImpl()->hasBulges();
}
