// Intersections that start from a 3d polyline: polyline with polyline and
// polyline with NURBS curve, both worked segment by segment of the polyline, and
// the polyline's dispatch to the pairwise routine of the other curve's kind,
// and the meeting points of two plain vertex runs.
#include <algorithm>

#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePolyline3d.h"
#include "OdGeLineIntersect3d.h"
#include "OdGePolyline3dImpl.h"

namespace
{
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
}  // namespace

bool odgeIntersectVertexRuns(const OdGePoint3dArray& a, const OdGePoint3dArray& b,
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

bool odgeIntersectPolylines(const OdGePolyline3d& first, const OdGePolyline3d& other,
                            OdGePoint3dArray& points, OdGeDoubleArray& paramsFirst,
                            OdGeDoubleArray& paramsOther, OdGeIntervalArray&, OdGeIntervalArray&,
                            const OdGeTol& tol)
{
  const int n = first.numFitPoints();
  bool found = false;
  double along = 0.0;
  OdGePoint3dArray segPoints;
  OdGeDoubleArray segParams;
  OdGeDoubleArray segOtherParams;
  OdGeIntervalArray segOverlaps;
  OdGeIntervalArray otherOverlaps;
  OdGePoint3d start = n > 0 ? first.fitPointAt(0) : OdGePoint3d();
  for (int k = 0; k + 1 < n; ++k)
  {
    const OdGePoint3d end = first.fitPointAt(k + 1);
    const OdGeLineSeg3d segment(start, end);
    segPoints.clear();
    segParams.clear();
    segOtherParams.clear();
    segOverlaps.clear();
    otherOverlaps.clear();
    // The segment's parameters are dropped: the polyline's are lengths.
    if (odgeIntersectLineSegPolyline(segment, other, segPoints, segParams, segOtherParams,
                                     segOverlaps, otherOverlaps, tol))
    {
      for (OdUInt32 i = 0; i < segPoints.size(); ++i)
      {
        points.append(segPoints[i]);
        paramsFirst.append(along + start.distanceTo(segPoints[i]));
        paramsOther.append(segOtherParams[i]);
        found = true;
      }
    }
    along += start.distanceTo(end);
    start = end;
  }
  return found;
}

bool odgeIntersectPolylineNurbCurve(const OdGePolyline3d& polyline, const OdGeNurbCurve3d& nurbCurve,
                                    OdGePoint3dArray& points, OdGeDoubleArray& paramsPolyline,
                                    OdGeDoubleArray& paramsNurb, OdGeIntervalArray&,
                                    OdGeIntervalArray&, const OdGeTol& tol)
{
  const int n = polyline.numFitPoints();
  bool found = false;
  double along = 0.0;
  OdGePoint3dArray segPoints;
  OdGeIntervalArray segOverlaps;
  OdGePoint3d start = n > 0 ? polyline.fitPointAt(0) : OdGePoint3d();
  for (int k = 0; k + 1 < n; ++k)
  {
    const OdGePoint3d end = polyline.fitPointAt(k + 1);
    const OdGeLineSeg3d segment(start, end);
    segPoints.clear();
    segOverlaps.clear();
    if (nurbCurve.intersectWith(segment, segPoints, segOverlaps, tol))
    {
      for (OdUInt32 i = 0; i < segPoints.size(); ++i)
      {
        points.append(segPoints[i]);
        paramsPolyline.append(along + start.distanceTo(segPoints[i]));
        paramsNurb.append(nurbCurve.paramOf(segPoints[i], tol));
        found = true;
      }
    }
    along += start.distanceTo(end);
    start = end;
  }
  return found;
}

bool OdGePolyline3dImpl::intersectWith(const OdGeCurve3d& otherCurve, OdGePoint3dArray& intPoints,
                                       OdGeDoubleArray& paramsOnThis,
                                       OdGeDoubleArray& paramsOnOther,
                                       OdGeIntervalArray& overlapsOnThis,
                                       OdGeIntervalArray& overlapsOnOther,
                                       const OdGeTol& tol) const
{
  // Built from the vertices, so its lengths follow the vertices as they are now.
  const OdGePolyline3d self(m_points);
  switch (otherCurve.type())
  {
    case OdGe::kPolyline3d:
      return odgeIntersectPolylines(self, static_cast<const OdGePolyline3d&>(otherCurve),
                                    intPoints, paramsOnThis, paramsOnOther, overlapsOnThis,
                                    overlapsOnOther, tol);
    case OdGe::kNurbCurve3d:
      return odgeIntersectPolylineNurbCurve(self, static_cast<const OdGeNurbCurve3d&>(otherCurve),
                                            intPoints, paramsOnThis, paramsOnOther,
                                            overlapsOnThis, overlapsOnOther, tol);
    case OdGe::kLine3d:
      return odgeIntersectLinePolyline(static_cast<const OdGeLine3d&>(otherCurve), self, intPoints,
                                       paramsOnOther, paramsOnThis, overlapsOnOther,
                                       overlapsOnThis, tol);
    case OdGe::kLineSeg3d:
      return odgeIntersectLineSegPolyline(static_cast<const OdGeLineSeg3d&>(otherCurve), self,
                                          intPoints, paramsOnOther, paramsOnThis,
                                          overlapsOnOther, overlapsOnThis, tol);
    case OdGe::kCircArc3d:
    case OdGe::kEllipArc3d:
      // The arcs' own intersection with a polyline, arguments swapped.
      return static_cast<const OdGeCurve3dImpl*>(otherCurve.impl())
          ->intersectWith(self, intPoints, paramsOnOther, paramsOnThis, overlapsOnOther,
                          overlapsOnThis, tol);
    default:
      return false;
  }
}
