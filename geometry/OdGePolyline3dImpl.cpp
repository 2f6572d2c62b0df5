// The 3d polyline implementation: construction, vertex access, evaluation and
// the length parameterisation.
#include "OdGePolyline3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "OdError.h"

namespace
{
// A segment this short is a repeated vertex: evaluation does not divide by it.
const double kDegenerateLength = 1e-10;

bool isDegenerateLength(double length)
{
  return length >= -kDegenerateLength && length <= kDegenerateLength;
}
}  // namespace

OdGePolyline3dImpl::OdGePolyline3dImpl() : m_interval(1e-12) {}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGePolyline3dImpl& source)
    : OdGeSplineEnt3dImpl(), m_interval(1e-12)
{
  *this = source;
}

OdGePolyline3dImpl::OdGePolyline3dImpl(OdInt32 numPoints, const OdGePoint3d* pPoints)
    : m_interval(1e-12)
{
  if (pPoints && numPoints > 0)
  {
    m_points.resize(static_cast<OdUInt32>(numPoints));
    OdGePoint3d* pDest = m_points.begin();
    for (OdInt32 i = 0; i < numPoints; ++i) pDest[i] = pPoints[i];
  }
  updateSegmentLengths();
}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGeCurve3dImpl& curve, double approxEps)
    : m_interval(1e-12)
{
  OdGeInterval range(1e-12);
  curve.getInterval(range);
  if (!range.isBounded())
  {
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, m_points,
                        static_cast<OdGeDoubleArray*>(nullptr));
  updateSegmentLengths();
}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGePoint3dArray& points)
    : m_interval(1e-12), m_points(points)
{
  updateSegmentLengths();
}

OdGePolyline3dImpl::OdGePolyline3dImpl(const OdGeKnotVector&, const OdGePoint3dArray&)
    : m_interval(1e-12)
{
  odgeReportNotImplemented("OdGePolyline3dImpl", OdGe::kPolyline3d);
}

OdGePolyline3dImpl& OdGePolyline3dImpl::operator=(const OdGePolyline3dImpl& source)
{
  if (this != &source)
  {
    OdGeSplineEnt3dImpl::operator=(source);
    m_interval = source.m_interval;
    m_points = source.m_points;
    m_segmentLengths = source.m_segmentLengths;
  }
  return *this;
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

bool OdGePolyline3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != OdGe::kPolyline3d) return false;
  const OdGePolyline3dImpl& other = *static_cast<const OdGePolyline3dImpl*>(pOther);
  if (m_segmentLengths.size() != other.m_segmentLengths.size() ||
      m_points.size() != other.m_points.size())
    return false;
  const OdGePoint3d* pA = m_points.asArrayPtr();
  const OdGePoint3d* pB = other.m_points.asArrayPtr();
  for (OdUInt32 i = 0; i < m_points.size(); ++i)
    if (!pA[i].isEqualTo(pB[i], tol)) return false;
  const double* pLa = m_segmentLengths.asArrayPtr();
  const double* pLb = other.m_segmentLengths.asArrayPtr();
  for (OdUInt32 i = 0; i < m_segmentLengths.size(); ++i)
    if (!(std::fabs(pLa[i] - pLb[i]) <= tol.equalPoint())) return false;
  return true;
}

void OdGePolyline3dImpl::updateSegmentLengths()
{
  const OdUInt32 n = m_points.size();
  double total = 0.0;
  if (n == 0)
  {
    m_segmentLengths.clear();
  }
  else
  {
    m_segmentLengths.resize(n - 1);
    const OdGePoint3d* pPoints = m_points.asArrayPtr();
    double* pLengths = m_segmentLengths.begin();
    for (OdUInt32 i = 0; i + 1 < n; ++i)
    {
      pLengths[i] = pPoints[i].distanceTo(pPoints[i + 1]);
      total += pLengths[i];
    }
  }
  m_interval.set(0.0, total);
}

void OdGePolyline3dImpl::getInterval(OdGeInterval& range) const
{
  range = m_interval;
}

bool OdGePolyline3dImpl::isPeriodic(double&) const
{
  return false;
}

double OdGePolyline3dImpl::length(double fromParam, double toParam, double tol) const
{
  // The parameter is the arc length itself.
  if (fromParam > toParam + tol) OdGeContext::errorFunc(eInvalidInput);
  return toParam - fromParam;
}

double OdGePolyline3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                         double) const
{
  return posParamDir ? datumParam + length : datumParam - length;
}

bool OdGePolyline3dImpl::hasStartPoint(OdGePoint3d& startPoint) const
{
  if (m_points.isEmpty()) return false;
  startPoint = m_points.first();
  return true;
}

bool OdGePolyline3dImpl::hasEndPoint(OdGePoint3d& endPoint) const
{
  if (m_points.isEmpty()) return false;
  endPoint = m_points.last();
  return true;
}

int OdGePolyline3dImpl::numFitPoints() const
{
  return static_cast<int>(m_points.size());
}

OdGePoint3d OdGePolyline3dImpl::fitPointAt(int index) const
{
  // Compared unsigned: a negative index is out of range too.
  return m_points[static_cast<OdUInt32>(index)];
}

OdGePolyline3dImpl& OdGePolyline3dImpl::setFitPointAt(int index, const OdGePoint3d& point)
{
  if (index < 0 || index >= numFitPoints()) OdGeContext::errorFunc(eInvalidInput);
  if (static_cast<OdUInt32>(index) >= m_points.size()) throw OdError_InvalidIndex();
  m_points[static_cast<OdUInt32>(index)] = point;
  return *this;
}

OdGePoint3d OdGePolyline3dImpl::evalPointAndSegment(double param, int& segIndex) const
{
  const double pointTol = OdGeContext::defaultTol.equalPoint();
  if (param < 0.0)
  {
    if (param < -pointTol)
    {
      OdGeContext::errorFunc(eInvalidInput);
      return OdGePoint3d::kOrigin;
    }
    param = 0.0;
  }
  const OdUInt32 n = m_points.size();
  const OdGePoint3d* pPoints = m_points.asArrayPtr();
  const double* pLengths = m_segmentLengths.asArrayPtr();
  double start = 0.0;
  if (n >= 2)
  {
    for (OdUInt32 i = 0; i + 1 < n; ++i)
    {
      const double len = pLengths[i];
      const double end = start + len;
      if (param <= end)
      {
        segIndex = static_cast<int>(i);
        if (isDegenerateLength(len)) return pPoints[i];
        return pPoints[i] + (pPoints[i + 1] - pPoints[i]) * ((param - start) / len);
      }
      start = end;
    }
  }
  // Beyond the last segment (NaN lands here too), or fewer than two vertices.
  if (n > 0 && param <= start + pointTol)
  {
    segIndex = static_cast<int>(n) - 2;
    return pPoints[n - 1];
  }
  OdGeContext::errorFunc(eInvalidInput);
  return OdGePoint3d::kOrigin;
}

OdGePoint3d OdGePolyline3dImpl::evalPoint(double param) const
{
  int segIndex = 0;
  return evalPointAndSegment(param, segIndex);
}

OdGePoint3d OdGePolyline3dImpl::evalPoint(double param, int numDeriv,
                                          OdGeVector3dArray& derivatives) const
{
  if (param < 0.0)
  {
    if (param < -OdGeContext::defaultTol.equalPoint())
    {
      OdGeContext::errorFunc(eInvalidInput);
      return OdGePoint3d::kOrigin;
    }
    param = 0.0;
  }
  if (numDeriv >= 0)
  {
    derivatives.resize(static_cast<OdUInt32>(numDeriv));
    OdGeVector3d* pDerivs = derivatives.begin();
    // The derivatives of order two and up of a straight segment vanish.
    for (int i = 0; i < numDeriv; ++i) pDerivs[i] = OdGeVector3d();
  }
  const OdUInt32 n = m_points.size();
  if (n < 2)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return OdGePoint3d::kOrigin;
  }
  const OdGePoint3d* pPoints = m_points.asArrayPtr();
  const double* pLengths = m_segmentLengths.asArrayPtr();
  // An interior vertex belongs to the next segment that has a direction.
  double start = 0.0;
  OdUInt32 taken = n;
  OdUInt32 lastProper = n;
  double lastProperStart = 0.0;
  for (OdUInt32 i = 0; i + 1 < n; ++i)
  {
    const double len = pLengths[i];
    if (isDegenerateLength(len))
    {
      start += len;
      continue;
    }
    if (param < start + len)
    {
      taken = i;
      break;
    }
    lastProper = i;
    lastProperStart = start;
    start += len;
  }
  if (taken == n)
  {
    // The end of the polyline belongs to its last segment with a direction, also
    // when repeated vertices close it.
    if (lastProper == n || !(param <= start + kDegenerateLength))
    {
      OdGeContext::errorFunc(eInvalidInput);
      return OdGePoint3d::kOrigin;
    }
    taken = lastProper;
    start = lastProperStart;
  }
  const OdGeVector3d chord = pPoints[taken + 1] - pPoints[taken];
  const double len = pLengths[taken];
  if (numDeriv >= 1) derivatives[0] = chord / len;
  return pPoints[taken] + chord * ((param - start) / len);
}
