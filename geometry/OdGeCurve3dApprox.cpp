// Generic curve queries answered on a polyline approximation of the curve:
// bounding box, linearity, planarity, area and intersection with another curve.
// The answers come from the sample polyline and are not refined on the curve.
#include <algorithm>
#include <cmath>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGePlane.h"
#include "OdError.h"
#include "OdGeCurve3dImpl.h"

namespace
{
// The polyline approximation: the samples of the curve's whole interval. An
// unbounded curve reports code 5 through the error hook and leaves it empty.
void approximate(const OdGeCurve3dImpl& curve, double approxEps, OdGePoint3dArray& points)
{
  OdGeInterval range(1e-12);
  curve.getInterval(range);
  if (!range.isBounded())
  {
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, points, nullptr);
}

// Distance of `p` from the line through `origin` along `dir`; a zero direction
// measures to the origin.
double distanceToLine(const OdGePoint3d& p, const OdGePoint3d& origin, const OdGeVector3d& dir)
{
  const OdGeVector3d v = p - origin;
  const double len2 = dir.lengthSqrd();
  if (!(len2 > 0.0)) return v.length();
  return (v - dir * (v.dotProduct(dir) / len2)).length();
}

// The plane of a polyline. The normal sums the cross products of consecutive
// edges, each turned to agree with the sum so far, so a curve that bends both
// ways in its plane does not cancel out. Polylines whose vertices all lie on one
// line (the sum is negligible against the edge products) are planar in a plane
// through the first vertex perpendicular to their direction; coincident ones in
// the plane with the z axis as normal.
bool polylinePlane(const OdGePoint3dArray& points, OdGePlane& plane, const OdGeTol& tol)
{
  const unsigned n = points.length();
  if (n == 0) return false;
  OdGeVector3d normal(0.0, 0.0, 0.0);
  double scale = 0.0;
  OdGeVector3d direction(0.0, 0.0, 0.0);
  OdGeVector3d previous(0.0, 0.0, 0.0);
  for (unsigned i = 1; i < n; ++i)
  {
    const OdGeVector3d edge = points[i] - points[i - 1];
    if (direction.lengthSqrd() == 0.0) direction = edge;
    OdGeVector3d cross = previous.crossProduct(edge);
    if (cross.dotProduct(normal) < 0.0) cross = -cross;
    normal += cross;
    scale += previous.length() * edge.length();
    previous = edge;
  }
  const double len = normal.length();
  if (!(len > OdGeContext::defaultTol.equalVector() * scale) || !std::isfinite(len))
  {
    const OdGeVector3d chord = points[n - 1] - points[0];
    if (chord.lengthSqrd() > 0.0) direction = chord;
    if (direction.lengthSqrd() == 0.0)
      plane.set(points[0], OdGeVector3d(0.0, 0.0, 1.0));
    else
      plane.set(points[0], direction.perpVector());
    return true;
  }
  normal /= len;
  plane.set(points[0], normal);
  for (unsigned i = 1; i < n; ++i)
  {
    if (std::fabs((points[i] - points[0]).dotProduct(normal)) > tol.equalPoint()) return false;
  }
  return true;
}

// The length parameter (distance along the polyline from its first vertex) of
// the polyline point nearest to `p`.
double polylineParamOf(const OdGePoint3dArray& points, const OdGePoint3d& p)
{
  double best = -1.0;
  double bestParam = 0.0;
  double along = 0.0;
  for (unsigned i = 0; i < points.length(); ++i)
  {
    if (i == 0)
    {
      best = (p - points[0]).lengthSqrd();
      continue;
    }
    const OdGeVector3d d = points[i] - points[i - 1];
    const double len2 = d.lengthSqrd();
    const double len = std::sqrt(len2);
    double t = len2 > 0.0 ? (p - points[i - 1]).dotProduct(d) / len2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    const double dist2 = (p - (points[i - 1] + d * t)).lengthSqrd();
    if (dist2 < best)
    {
      best = dist2;
      bestParam = along + t * len;
    }
    along += len;
  }
  return bestParam;
}

// The point at a length parameter, clamped to the polyline.
OdGePoint3d polylinePointAt(const OdGePoint3dArray& points, double param)
{
  double along = 0.0;
  for (unsigned i = 1; i < points.length(); ++i)
  {
    const double len = points[i - 1].distanceTo(points[i]);
    if (param <= along + len)
    {
      const double t = len > 0.0 ? std::max(0.0, (param - along) / len) : 0.0;
      return points[i - 1] + (points[i] - points[i - 1]) * t;
    }
    along += len;
  }
  return points[points.length() - 1];
}

// Area enclosed by the closed polygon `ring` (closing edge implied), measured
// in the plane with unit normal `normal`.
double ringArea(const OdGePoint3dArray& ring, const OdGeVector3d& normal)
{
  if (ring.length() < 3) return 0.0;
  OdGeVector3d sum(0.0, 0.0, 0.0);
  const OdGePoint3d& origin = ring[0];
  for (unsigned i = 1; i + 1 < ring.length(); ++i)
    sum += (ring[i] - origin).crossProduct(ring[i + 1] - origin);
  return std::fabs(sum.dotProduct(normal)) * 0.5;
}

// The part of the polyline between two length parameters, as a ring. Equal
// parameters give the whole polyline.
void polylinePart(const OdGePoint3dArray& points, double from, double to, OdGePoint3dArray& part)
{
  if (from == to)
  {
    part = points;
    return;
  }
  if (from > to) std::swap(from, to);
  part.append(polylinePointAt(points, from));
  double along = 0.0;
  for (unsigned i = 0; i < points.length(); ++i)
  {
    if (i > 0) along += points[i - 1].distanceTo(points[i]);
    if (along > from && along < to) part.append(points[i]);
  }
  part.append(polylinePointAt(points, to));
}

// Closest points of segments [p0, p1] and [q0, q1]: the parameters s and t in
// [0, 1] on each.
void closestSegmentParams(const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& q0,
                          const OdGePoint3d& q1, double& s, double& t)
{
  const OdGeVector3d d1 = p1 - p0;
  const OdGeVector3d d2 = q1 - q0;
  const OdGeVector3d r = p0 - q0;
  const double a = d1.lengthSqrd();
  const double e = d2.lengthSqrd();
  const double f = d2.dotProduct(r);
  if (a <= 0.0 && e <= 0.0)
  {
    s = t = 0.0;
    return;
  }
  if (a <= 0.0)
  {
    s = 0.0;
    t = std::min(1.0, std::max(0.0, f / e));
    return;
  }
  const double c = d1.dotProduct(r);
  if (e <= 0.0)
  {
    t = 0.0;
    s = std::min(1.0, std::max(0.0, -c / a));
    return;
  }
  const double b = d1.dotProduct(d2);
  const double denom = a * e - b * b;
  s = denom > 0.0 ? std::min(1.0, std::max(0.0, (b * f - c * e) / denom)) : 0.0;
  t = (b * s + f) / e;
  if (t < 0.0)
  {
    t = 0.0;
    s = std::min(1.0, std::max(0.0, -c / a));
  }
  else if (t > 1.0)
  {
    t = 1.0;
    s = std::min(1.0, std::max(0.0, (b - c) / a));
  }
}

bool boxesApart(const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& q0,
                const OdGePoint3d& q1, double tol)
{
  return std::min(p0.x, p1.x) - tol > std::max(q0.x, q1.x) ||
         std::min(q0.x, q1.x) - tol > std::max(p0.x, p1.x) ||
         std::min(p0.y, p1.y) - tol > std::max(q0.y, q1.y) ||
         std::min(q0.y, q1.y) - tol > std::max(p0.y, p1.y) ||
         std::min(p0.z, p1.z) - tol > std::max(q0.z, q1.z) ||
         std::min(q0.z, q1.z) - tol > std::max(p0.z, p1.z);
}

void appendUnique(OdGePoint3dArray& points, unsigned firstNew, const OdGePoint3d& p,
                  const OdGeTol& tol)
{
  for (unsigned k = firstNew; k < points.length(); ++k)
  {
    if (points[k].isEqualTo(p, tol)) return;
  }
  points.append(p);
}

// Appends the meeting points of two polylines (each vertex shared by two pieces
// is recorded once); true when there is at least one.
bool intersectPolylines(const OdGePoint3dArray& a, const OdGePoint3dArray& b,
                        OdGePoint3dArray& points, const OdGeTol& tol)
{
  const unsigned firstNew = points.length();
  const double eps = tol.equalPoint();
  for (unsigned i = 1; i < a.length(); ++i)
  {
    for (unsigned j = 1; j < b.length(); ++j)
    {
      const OdGePoint3d& p0 = a[i - 1];
      const OdGePoint3d& p1 = a[i];
      const OdGePoint3d& q0 = b[j - 1];
      const OdGePoint3d& q1 = b[j];
      if (boxesApart(p0, p1, q0, q1, eps)) continue;
      const OdGeVector3d d1 = p1 - p0;
      const OdGeVector3d d2 = q1 - q0;
      if (d1.crossProduct(d2).lengthSqrd() <= 1e-24 * d1.lengthSqrd() * d2.lengthSqrd())
      {
        // Parallel pieces meet where an end of one lies on the other.
        const OdGePoint3d ends[4] = {p0, p1, q0, q1};
        for (int k = 0; k < 4; ++k)
        {
          double s = 0.0;
          double t = 0.0;
          closestSegmentParams(p0, p1, ends[k], ends[k], s, t);
          const OdGePoint3d onA = p0 + d1 * s;
          closestSegmentParams(q0, q1, ends[k], ends[k], s, t);
          const OdGePoint3d onB = q0 + d2 * s;
          if (onA.isEqualTo(ends[k], tol) && onB.isEqualTo(ends[k], tol))
            appendUnique(points, firstNew, ends[k], tol);
        }
        continue;
      }
      double s = 0.0;
      double t = 0.0;
      closestSegmentParams(p0, p1, q0, q1, s, t);
      const OdGePoint3d onA = p0 + d1 * s;
      const OdGePoint3d onB = q0 + d2 * t;
      if (onA.isEqualTo(onB, tol)) appendUnique(points, firstNew, onA, tol);
    }
  }
  return points.length() > firstNew;
}
}  // namespace

// Sampled with epsilon 0, as finely as the subdivision allows.
OdGeBoundBlock3d OdGeCurve3dImpl::orthoBoundBlock() const
{
  OdGePoint3dArray points;
  approximate(*this, 0.0, points);
  if (points.isEmpty()) throw OdError_InvalidIndex();
  OdGePoint3d minPoint = points[0];
  OdGePoint3d maxPoint = points[0];
  for (unsigned i = 1; i < points.length(); ++i)
  {
    const OdGePoint3d& p = points[i];
    minPoint.x = std::min(minPoint.x, p.x);
    minPoint.y = std::min(minPoint.y, p.y);
    minPoint.z = std::min(minPoint.z, p.z);
    maxPoint.x = std::max(maxPoint.x, p.x);
    maxPoint.y = std::max(maxPoint.y, p.y);
    maxPoint.z = std::max(maxPoint.z, p.z);
  }
  return OdGeBoundBlock3d(minPoint, maxPoint);
}

bool OdGeCurve3dImpl::isLinear(OdGeLine3d& line, const OdGeTol& tol) const
{
  OdGePoint3dArray points;
  approximate(*this, tol.equalPoint(), points);
  if (points.isEmpty()) throw OdError_InvalidIndex();
  const OdGePoint3d& first = points[0];
  const OdGePoint3d& last = points[points.length() - 1];
  line.set(first, last);
  const OdGeVector3d dir = last - first;
  for (unsigned i = 1; i + 1 < points.length(); ++i)
  {
    if (distanceToLine(points[i], first, dir) > tol.equalPoint()) return false;
  }
  return true;
}

bool OdGeCurve3dImpl::isPlanar(OdGePlane& plane, const OdGeTol& tol) const
{
  OdGePoint3dArray points;
  approximate(*this, tol.equalPoint(), points);
  if (points.length() == 2)
  {
    // The subdivision found the curve flat between its ends: three samples
    // tell a straight curve from one that closes on itself.
    OdGePoint3dArray samples;
    appendSamplePoints(3, samples, nullptr);
    if (samples.length() < 3) throw OdError_InvalidIndex();
    const OdGeVector3d e0 = samples[1] - samples[0];
    const OdGeVector3d e1 = samples[2] - samples[1];
    if (e0.isCodirectionalTo(e1, OdGeContext::defaultTol))
    {
      plane.set(samples[0], OdGeVector3d(0.0, 0.0, 1.0));
      return true;
    }
    points = samples;
  }
  return polylinePlane(points, plane, tol);
}

bool OdGeCurve3dImpl::area(double startParam, double endParam, double& value,
                           const OdGeTol& tol) const
{
  OdGePoint3dArray points;
  approximate(*this, tol.equalPoint(), points);
  OdGePlane plane;
  if (!polylinePlane(points, plane, tol)) return false;
  double from = startParam;
  double to = endParam;
  if (startParam != endParam)
  {
    // The approximation's parameter is its length from the first vertex.
    from = polylineParamOf(points, evalPoint(startParam));
    to = polylineParamOf(points, evalPoint(endParam));
  }
  OdGePoint3dArray ring;
  polylinePart(points, from, to, ring);
  value = ringArea(ring, plane.normal());
  return true;
}

bool OdGeCurve3dImpl::intersectWith(const OdGeCurve3d& otherCurve, OdGePoint3dArray& intPoints,
                                    OdGeDoubleArray& paramsOnThis, OdGeDoubleArray& paramsOnOther,
                                    OdGeIntervalArray&, OdGeIntervalArray&,
                                    const OdGeTol& tol) const
{
  OdGePoint3dArray thisPoints;
  OdGePoint3dArray otherPoints;
  getSamplePoints(nullptr, tol.equalPoint(), thisPoints, nullptr);
  otherCurve.getSamplePoints(nullptr, tol.equalPoint(), otherPoints, nullptr);
  if (thisPoints.length() < 2 || otherPoints.length() < 2) return false;
  if (!intersectPolylines(thisPoints, otherPoints, intPoints, tol)) return false;
  // Every point of the array gets its parameters, earlier ones included.
  paramsOnThis.clear();
  paramsOnOther.clear();
  for (unsigned i = 0; i < intPoints.length(); ++i)
  {
    paramsOnThis.append(paramOf(intPoints[i], tol));
    paramsOnOther.append(otherCurve.paramOf(intPoints[i], tol));
  }
  return true;
}
