// The 3d polyline front and its implementation.
#include "Ge/OdGePolyline3d.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"
#include "OdError.h"
#include "OdGePolyline3dImpl.h"

OdGePolyline3dImpl::OdGePolyline3dImpl(OdInt32 numPoints, const OdGePoint3d* pPoints)
{
  if (pPoints && numPoints > 0)
  {
    m_points.reserve(static_cast<OdUInt32>(numPoints));
    for (OdInt32 i = 0; i < numPoints; ++i) m_points.append(pPoints[i]);
  }
  updateParams();
}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGeCurve3d& curve, double approxEps)
{
  OdGeInterval range;
  curve.getInterval(range);
  if (!range.isBounded())
  {
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  OdGeDoubleArray params;
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, m_points, params);
  updateParams();
}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGePoint3dArray& points) : m_points(points)
{
  updateParams();
}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGeKnotVector&, const OdGePoint3dArray&)
{
  odgeReportNotImplemented("OdGePolyline3dImpl", type());
}

bool OdGePolyline3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPolyline3d || OdGeSplineEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePolyline3dImpl::type() const
{
  return OdGe::kPolyline3d;
}

OdGeEntity3dImpl* OdGePolyline3dImpl::copy() const
{
  return new OdGePolyline3dImpl(*this);
}

void OdGePolyline3dImpl::updateParams()
{
  OdGeDoubleArray params;
  params.reserve(m_points.length());
  double along = 0.0;
  for (OdUInt32 i = 0; i < m_points.length(); ++i)
  {
    if (i > 0) along += m_points[i - 1].distanceTo(m_points[i]);
    params.append(along);
  }
  m_params = params;
}

int OdGePolyline3dImpl::numFitPoints() const
{
  return static_cast<int>(m_points.length());
}

OdGePoint3d OdGePolyline3dImpl::fitPointAt(int index) const
{
  if (index < 0 || index >= numFitPoints()) throw OdError_InvalidIndex();
  return m_points[static_cast<OdUInt32>(index)];
}

void OdGePolyline3dImpl::setFitPointAt(int index, const OdGePoint3d& point)
{
  if (index < 0 || index >= numFitPoints())
  {
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  m_points[static_cast<OdUInt32>(index)] = point;
  updateParams();
}

OdGePoint3d OdGePolyline3dImpl::evalPointSeg(double param, int& segIndex) const
{
  if (param < -OdGeContext::defaultTol.equalPoint() || m_points.isEmpty() || param != param)
  {
    OdGeContext::errorFunc(eInvalidInput);
    segIndex = 0;
    return OdGePoint3d::kOrigin;
  }
  if (param < 0.0) param = 0.0;
  const int count = numFitPoints();
  if (count == 1)
  {
    segIndex = 0;
    return m_points[0];
  }
  // The segment whose end lies at or beyond the parameter; past the end, the last.
  int seg = 0;
  while (seg < count - 2 && m_params[static_cast<OdUInt32>(seg + 1)] < param) ++seg;
  segIndex = seg;
  const OdGePoint3d& start = m_points[static_cast<OdUInt32>(seg)];
  const OdGePoint3d& end = m_points[static_cast<OdUInt32>(seg + 1)];
  const double segStart = m_params[static_cast<OdUInt32>(seg)];
  const double segLength = m_params[static_cast<OdUInt32>(seg + 1)] - segStart;
  if (!(segLength > 0.0)) return start;
  double t = (param - segStart) / segLength;
  if (t > 1.0) t = 1.0;
  return start + (end - start) * t;
}

// Front.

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
  connectTo(new OdGePolyline3dImpl(curve, approxEps));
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
  return polylineImpl()->evalPointSeg(param, segIndex);
}

OdGePolyline3d& OdGePolyline3d::operator=(const OdGePolyline3d& source)
{
  if (m_pImpl->type() == OdGe::kPolyline3d && source.m_pImpl->type() == OdGe::kPolyline3d)
    *polylineImpl() = *source.polylineImpl();
  else
    OdGeEntity3d::operator=(source);
  return *this;
}
