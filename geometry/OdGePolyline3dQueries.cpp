// The 3d polyline's measurements and tests: closest parameter, area, planarity,
// linearity, bound block, splitting and sampling. The general curve code asks
// these of the polyline approximation of any curve.
#include <cfloat>
#include <cmath>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "OdError.h"
#include "OdGePolyline3dImpl.h"

namespace
{
const double kSplitTol = 1e-10;

// The point of segment [a, b] nearest to `point`: the projection clamped to the
// segment; a degenerate segment answers its start.
OdGePoint3d closestOnSegment(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& point)
{
  const OdGeVector3d dir = b - a;
  const double lenSq = dir.lengthSqrd();
  if (!(lenSq > 0.0)) return a;
  const double t = (point - a).dotProduct(dir) / lenSq;
  if (!(t > 0.0)) return a;
  if (t >= 1.0) return b;
  return a + dir * t;
}

// Distance from `point` to the line through `origin` along `dir`; for a zero
// direction the distance to the origin point.
double distanceToLine(const OdGePoint3d& origin, const OdGeVector3d& dir, const OdGePoint3d& point)
{
  const OdGeVector3d rel = point - origin;
  const double dirLen = dir.length();
  if (!(dirLen > 0.0)) return rel.length();
  return rel.crossProduct(dir).length() / dirLen;
}
}  // namespace

double odgePlanarPolygonArea(const OdGePoint3dArray& points)
{
  const OdUInt32 m = points.size();
  if (m == 0) throw OdError_InvalidIndex();
  if (m < 3) return 0.0;
  const OdGePoint3d* q = points.asArrayPtr();
  OdGeVector3d sum;
  for (OdUInt32 i = 2; i < m; ++i) sum += (q[i - 1] - q[0]).crossProduct(q[i] - q[0]);
  return 0.5 * sum.length();
}

double OdGePolyline3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  const OdUInt32 n = m_points.size();
  if (n < 2) throw OdError_InvalidIndex();
  const OdGePoint3d* pPoints = m_points.asArrayPtr();
  double best = DBL_MAX;
  OdUInt32 bestSeg = 0;
  OdGePoint3d bestPoint = pPoints[0];
  for (OdUInt32 i = 0; i + 1 < n; ++i)
  {
    const OdGePoint3d c = closestOnSegment(pPoints[i], pPoints[i + 1], point);
    const double d = (point - c).lengthSqrd();
    // Strict: of two segments at the same distance the earlier one wins.
    if (d < best)
    {
      best = d;
      bestSeg = i;
      bestPoint = c;
    }
  }
  const double* pLengths = m_segmentLengths.asArrayPtr();
  double param = 0.0;
  for (OdUInt32 i = 0; i < bestSeg; ++i) param += pLengths[i];
  return param + pPoints[bestSeg].distanceTo(bestPoint);
}

namespace
{
// The normal as the longest running sum of the turns (the earliest on a tie),
// normalised under the tolerance; false when it cannot be.
bool runningSumNormal(const OdGePoint3d* v, OdUInt32 n, const OdGeTol& tol, OdGeVector3d& normal)
{
  // The sum (rather than each turn alone) keeps tiny zigzags from deciding it.
  OdGeVector3d sum;
  OdGeVector3d best;
  for (OdUInt32 i = 1; i + 1 < n; ++i)
  {
    sum += (v[i] - v[i - 1]).crossProduct(v[i + 1] - v[i]);
    if (best.lengthSqrd() < sum.lengthSqrd()) best = sum;
  }
  int status = 0;
  normal = best;
  normal.normalize(tol, status);
  return status == 0;
}

// The normal as the sum of the turns, each turned to agree with the sum so far,
// so that a curve bending both ways in its plane does not cancel out. The sum
// must stand out against the products of the edge lengths: a small curve has
// small turns but is not straight for that.
bool alignedTurnsNormal(const OdGePoint3d* v, OdUInt32 n, OdGeVector3d& normal)
{
  OdGeVector3d sum;
  double scale = 0.0;
  for (OdUInt32 i = 1; i + 1 < n; ++i)
  {
    const OdGeVector3d e0 = v[i] - v[i - 1];
    const OdGeVector3d e1 = v[i + 1] - v[i];
    OdGeVector3d turn = e0.crossProduct(e1);
    if (turn.dotProduct(sum) < 0.0) turn = -turn;
    sum += turn;
    scale += e0.length() * e1.length();
  }
  const double len = sum.length();
  if (!(len > OdGeContext::defaultTol.equalVector() * scale) || !std::isfinite(len)) return false;
  normal = sum / len;
  return true;
}
}  // namespace

bool odgePolylinePlane(const OdGePoint3dArray& points, OdGePlane& plane, const OdGeTol& tol,
                       OdGePolylineNormalRule rule)
{
  const OdUInt32 n = points.size();
  if (n == 0) return false;
  const OdGePoint3d* v = points.asArrayPtr();
  OdGeVector3d normal;
  const bool found = rule == OdGePolylineNormalRule::kLongestRunningSum
                         ? runningSumNormal(v, n, tol, normal)
                         : alignedTurnsNormal(v, n, normal);
  if (!found)
  {
    // Collinear or coincident vertices: any plane holding their line will do.
    for (OdUInt32 i = 1; i < n; ++i)
    {
      if (!v[i].isEqualTo(v[0], tol))
      {
        plane.set(v[0], (v[i] - v[0]).perpVector());
        return true;
      }
    }
    plane.set(v[0], OdGeVector3d(0.0, 0.0, 1.0));
    return true;
  }
  plane.set(v[0], normal);
  for (OdUInt32 i = 1; i < n; ++i)
    if (!(std::fabs((v[i] - v[0]).dotProduct(normal)) <= tol.equalPoint())) return false;
  return true;
}

bool OdGePolyline3dImpl::isPlanar(OdGePlane& plane, const OdGeTol& tol) const
{
  return odgePolylinePlane(m_points, plane, tol, OdGePolylineNormalRule::kLongestRunningSum);
}

bool OdGePolyline3dImpl::isLinear(OdGeLine3d& line, const OdGeTol& tol) const
{
  const OdUInt32 n = m_points.size();
  if (n == 0) throw OdError_InvalidIndex();
  const OdGePoint3d* v = m_points.asArrayPtr();
  line.set(v[0], v[n - 1]);
  const OdGeVector3d dir = v[n - 1] - v[0];
  for (OdUInt32 i = 1; i + 1 < n; ++i)
    if (!(distanceToLine(v[0], dir, v[i]) <= tol.equalPoint())) return false;
  return true;
}

OdGeBoundBlock3d OdGePolyline3dImpl::orthoBoundBlock() const
{
  const OdUInt32 n = m_points.size();
  if (n == 0) throw OdError_InvalidIndex();
  const OdGePoint3d* v = m_points.asArrayPtr();
  OdGePoint3d minPt = v[0];
  OdGePoint3d maxPt = v[0];
  for (OdUInt32 i = 1; i < n; ++i)
  {
    if (v[i].x < minPt.x) minPt.x = v[i].x;
    if (v[i].y < minPt.y) minPt.y = v[i].y;
    if (v[i].z < minPt.z) minPt.z = v[i].z;
    if (v[i].x > maxPt.x) maxPt.x = v[i].x;
    if (v[i].y > maxPt.y) maxPt.y = v[i].y;
    if (v[i].z > maxPt.z) maxPt.z = v[i].z;
  }
  return OdGeBoundBlock3d(minPt, maxPt);
}

bool OdGePolyline3dImpl::area(double startParam, double endParam, double& value,
                              const OdGeTol& tol) const
{
  return areaWithRule(startParam, endParam, value, tol, OdGePolylineNormalRule::kLongestRunningSum);
}

bool OdGePolyline3dImpl::areaWithRule(double startParam, double endParam, double& value,
                                      const OdGeTol& tol, OdGePolylineNormalRule rule) const
{
  OdGePlane plane;
  if (!odgePolylinePlane(m_points, plane, tol, rule)) return false;
  // Equal parameters mean the whole polyline: the curve base asks for the area of
  // a whole closed curve that way.
  if (startParam == endParam || (startParam == 0.0 && endParam == m_interval.upperBound()))
  {
    value = odgePlanarPolygonArea(m_points);
    return true;
  }
  if (!(startParam <= endParam))
  {
    // The vertex run between the cut points would be reversed.
    OdGeContext::errorFunc(eInvalidInput);
    return false;
  }
  int first = -1;
  int last = -1;
  const OdGePoint3d p1 = evalPointAndSegment(startParam, first);
  const OdGePoint3d p2 = evalPointAndSegment(endParam, last);
  OdGePoint3dArray polygon;
  polygon.append(p1);
  const int n = numFitPoints();
  for (int k = first + 1; k <= last && k < n; ++k)
    if (k >= 0) polygon.append(m_points[static_cast<OdUInt32>(k)]);
  polygon.append(p2);
  value = odgePlanarPolygonArea(polygon);
  return true;
}

void OdGePolyline3dImpl::getSplitCurves(double param, OdGeCurve3d*& piece1,
                                        OdGeCurve3d*& piece2) const
{
  if (!(param > 0.0))
  {
    piece1 = nullptr;
    piece2 = new OdGePolyline3d(m_points);
    return;
  }
  const OdUInt32 n = m_points.size();
  const OdGePoint3d* v = m_points.asArrayPtr();
  const double* pLengths = m_segmentLengths.asArrayPtr();
  OdGePoint3dArray before;
  OdGePoint3dArray after;
  if (n > 0) before.append(v[0]);
  double start = 0.0;
  OdUInt32 taken = n;
  for (OdUInt32 i = 0; i + 1 < n; ++i)
  {
    const double len = pLengths[i];
    const bool degenerate = std::fabs(len) <= kSplitTol;
    if (!degenerate && (param < start + len ||
                        (i + 2 == n && std::fabs(start + len - param) <= kSplitTol)))
    {
      taken = i;
      break;
    }
    before.append(v[i + 1]);
    start += len;
  }
  if (taken == n)
  {
    piece1 = new OdGePolyline3d(m_points);
    piece2 = nullptr;
    return;
  }
  const double local = param - start;
  OdUInt32 restFrom = taken + 1;
  if (std::fabs(local) <= kSplitTol)
  {
    restFrom = taken;
  }
  else if (std::fabs(local - pLengths[taken]) > kSplitTol)
  {
    OdGeVector3d dir = v[taken + 1] - v[taken];
    dir.normalize(OdGeContext::defaultTol);
    const OdGePoint3d cut = v[taken] + dir * local;
    before.append(cut);
    after.append(cut);
  }
  else
  {
    before.append(v[taken + 1]);
  }
  for (OdUInt32 i = restFrom; i < n; ++i) after.append(v[i]);
  piece1 = before.size() >= 2 ? new OdGePolyline3d(before) : nullptr;
  piece2 = after.size() >= 2 ? new OdGePolyline3d(after) : nullptr;
}

void OdGePolyline3dImpl::appendSamplePoints(double fromParam, double toParam, double,
                                            OdGePoint3dArray& pointArray,
                                            OdGeDoubleArray* pParamArray) const
{
  const OdUInt32 n = m_points.size();
  const double* pLengths = m_segmentLengths.asArrayPtr();
  double start = 0.0;
  // A start parameter on a shared vertex lies in both segments; its point is
  // taken once, from the first of them.
  bool fromDone = false;
  for (OdUInt32 i = 0; i + 1 < n; ++i)
  {
    const double end = start + pLengths[i];
    if (!fromDone && start <= fromParam && fromParam <= end)
    {
      pointArray.append(evalPoint(fromParam));
      if (pParamArray) pParamArray->append(fromParam);
      fromDone = true;
    }
    else if (fromParam < start && start <= toParam)
    {
      pointArray.append(m_points[i]);
      if (pParamArray) pParamArray->append(start);
    }
    if (start < toParam && toParam < end)
    {
      pointArray.append(evalPoint(toParam));
      if (pParamArray) pParamArray->append(toParam);
    }
    start = end;
  }
  if (toParam >= start)
  {
    // No vertex at all throws OdError_InvalidIndex here.
    pointArray.append(m_points[n - 1]);
    if (pParamArray) pParamArray->append(start);
  }
}
