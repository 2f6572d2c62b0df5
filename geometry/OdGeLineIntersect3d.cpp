// Intersections of the infinite line and the line segment with other curves.
#include "OdGeLineIntersect3d.h"

#include <cmath>

#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "OdGeLine3dImpl.h"
#include "OdGeLineSeg3dImpl.h"

namespace
{
// Appends a point with its parameters on both curves.
inline void record(const OdGePoint3d& point, double param, double curveParam,
                   OdGePoint3dArray& points, OdGeDoubleArray& params,
                   OdGeDoubleArray& curveParams)
{
  points.append(point);
  params.append(param);
  curveParams.append(curveParam);
}

// The up to two crossings an arc reports for a linear entity, with their
// parameters on the entity and on the arc.
template <class Arc>
bool recordArcCrossings(bool found, int count, const OdGePoint3d& p1, const OdGePoint3d& p2,
                        const OdGeLinearEnt3d& line, const Arc& arc, OdGePoint3dArray& points,
                        OdGeDoubleArray& lineParams, OdGeDoubleArray& arcParams,
                        const OdGeTol& tol)
{
  if (!found) return false;
  if (count > 0) record(p1, line.paramOf(p1, tol), arc.paramOf(p1, tol), points, lineParams, arcParams);
  if (count > 1) record(p2, line.paramOf(p2, tol), arc.paramOf(p2, tol), points, lineParams, arcParams);
  return true;
}

// The piecewise search of a segment (range [0, 1]) against a polyline. The
// polyline is taken into the segment's frame, where the segment runs along the
// x axis from the origin, so that pieces wholly to one side are skipped without
// an intersection test.
bool intersectSegPolyline(const OdGeLineSeg3dImpl& seg, const OdGePolyline3d& polyline,
                          OdGePoint3dArray& points, OdGeDoubleArray& segParams,
                          OdGeDoubleArray& polylineParams, const OdGeTol& tol)
{
  OdGeVector3d d = seg.direction();
  if (d.isZeroLength(OdGeContext::defaultTol)) return false;
  d.normalize(OdGeContext::defaultTol);
  const OdGeVector3d p = d.perpVector();
  const OdGeVector3d q = d.crossProduct(p);
  const OdGePoint3d origin = seg.startPoint();
  // The frame is orthonormal: its inverse is its transpose.
  auto toLocal = [&](const OdGePoint3d& pt) {
    const OdGeVector3d w = pt - origin;
    return OdGePoint3d(w.dotProduct(d), w.dotProduct(q), w.dotProduct(p));
  };
  const double xs = 0.0;
  const double xe = toLocal(seg.endPoint()).x;
  const OdGeLineSeg3dImpl localSeg(OdGePoint3d(xs, 0.0, 0.0), OdGePoint3d(xe, 0.0, 0.0));

  const int numVertices = polyline.numFitPoints();
  if (numVertices < 2) return false;
  double runLength = 0.0;
  bool found = false;
  OdGePoint3d a = toLocal(polyline.fitPointAt(0));
  OdGeLineSeg3dImpl piece;
  for (int i = 1; i < numVertices; ++i)
  {
    const OdGePoint3d b = toLocal(polyline.fitPointAt(i));
    const bool apart = (a.x < xs && b.x < xs) || (a.x > xe && b.x > xe) || (a.y < 0.0 && b.y < 0.0) ||
                       (a.y > 0.0 && b.y > 0.0) || (a.z < 0.0 && b.z < 0.0) ||
                       (a.z > 0.0 && b.z > 0.0);
    if (!apart)
    {
      piece.set(a, b);
      OdGePoint3d hit;
      if (localSeg.intersectWith(piece, hit, OdGeContext::defaultTol))
      {
        const double s = runLength + hit.distanceTo(a);
        const OdGePoint3d world = origin + d * hit.x + q * hit.y + p * hit.z;
        // A crossing at a shared vertex is met by both pieces: report it once.
        if (!found || !(std::fabs(s - polylineParams.last()) <= 1e-10))
          record(world, seg.paramOf(world, tol), s, points, segParams, polylineParams);
        found = true;
      }
    }
    runLength += b.distanceTo(a);
    a = b;
  }
  return found;
}
}  // namespace

bool odgeIntersectLines(const OdGeLine3d& line, const OdGeLine3d& other, OdGePoint3dArray& points,
                        OdGeDoubleArray& lineParams, OdGeDoubleArray& otherParams,
                        OdGeIntervalArray&, OdGeIntervalArray&, const OdGeTol& tol)
{
  OdGePoint3d point;
  if (!line.intersectWith(other, point, tol)) return false;
  record(point, line.paramOf(point, tol), other.paramOf(point, tol), points, lineParams,
         otherParams);
  return true;
}

bool odgeIntersectLineLineSeg(const OdGeLine3d& line, const OdGeLineSeg3d& seg,
                              OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                              OdGeDoubleArray& segParams, OdGeIntervalArray& lineOverlaps,
                              OdGeIntervalArray& segOverlaps, const OdGeTol& tol)
{
  OdGePoint3d point;
  if (seg.intersectWith(line, point, tol))
  {
    record(point, line.paramOf(point, tol), seg.paramOf(point, tol), points, lineParams,
           segParams);
    return true;
  }
  const OdGePoint3d start = seg.startPoint();
  const OdGePoint3d end = seg.endPoint();
  if (!line.isOn(start, tol) || !line.isOn(end, tol)) return false;
  // The segment lies on the line. The range runs from its start to its end as
  // the line sees them, not reordered.
  lineOverlaps.append(OdGeInterval(line.paramOf(start, OdGeContext::defaultTol),
                                   line.paramOf(end, OdGeContext::defaultTol), 1e-12));
  OdGeInterval segRange(1e-12);
  seg.getInterval(segRange);
  segOverlaps.append(segRange);
  return true;
}

bool odgeIntersectLineCircArc(const OdGeLine3d& line, const OdGeCircArc3d& arc,
                              OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                              OdGeDoubleArray& arcParams, OdGeIntervalArray&, OdGeIntervalArray&,
                              const OdGeTol& tol)
{
  int count = 0;
  OdGePoint3d p1, p2;
  const bool found = arc.intersectWith(line, count, p1, p2, tol);
  return recordArcCrossings(found, count, p1, p2, line, arc, points, lineParams, arcParams, tol);
}

bool odgeIntersectLineEllipArc(const OdGeLine3d& line, const OdGeEllipArc3d& arc,
                               OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                               OdGeDoubleArray& arcParams, OdGeIntervalArray&, OdGeIntervalArray&,
                               const OdGeTol& tol)
{
  int count = 0;
  OdGePoint3d p1, p2;
  const bool found = arc.intersectWith(line, count, p1, p2, tol);
  return recordArcCrossings(found, count, p1, p2, line, arc, points, lineParams, arcParams, tol);
}

bool odgeIntersectLineNurbCurve(const OdGeLine3d& line, const OdGeNurbCurve3d& curve,
                                OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                                OdGeDoubleArray& curveParams, OdGeIntervalArray& lineOverlaps,
                                OdGeIntervalArray& curveOverlaps, const OdGeTol& tol)
{
  // The box of the control points: a coordinate met while the box is still
  // empty in it resets both corners to the point.
  OdGePoint3d minPt(1e20, 1e20, 1e20), maxPt(-1e20, -1e20, -1e20);
  const int numControlPoints = curve.numControlPoints();
  for (int i = 0; i < numControlPoints; ++i)
  {
    const OdGePoint3d cp = curve.controlPointAt(i);
    if (minPt.x > maxPt.x || minPt.y > maxPt.y || minPt.z > maxPt.z)
    {
      minPt = maxPt = cp;
      continue;
    }
    for (unsigned k = 0; k < 3; ++k)
    {
      if (cp[k] > maxPt[k])
        maxPt[k] = cp[k];
      else if (cp[k] < minPt[k])
        minPt[k] = cp[k];
    }
  }
  OdGeVector3d d = line.direction();
  if (d.isZeroLength(tol)) return false;
  d.normalize(OdGeContext::defaultTol);
  const OdGePoint3d center = minPt + (maxPt - minPt) * 0.5;
  const double radius = center.distanceTo(maxPt);
  // Cut the line to the part that can meet the curve: through the box's centre
  // plane across the line, as long as the box's diagonal.
  OdGePoint3d mid;
  if (!line.intersectWith(OdGePlane(center, d), mid, tol)) return false;
  const OdGeLineSeg3d cut(mid - d * radius, mid + d * radius);
  OdGePoint3dArray found;
  OdGeIntervalArray overlaps;
  const bool result = curve.intersectWith(cut, found, overlaps, tol);
  if (!result) return false;
  for (unsigned i = 0; i < found.length(); ++i)
    record(found[i], line.paramOf(found[i], tol), curve.paramOf(found[i], tol), points,
           lineParams, curveParams);
  for (unsigned i = 0; i < overlaps.length(); ++i)
  {
    const OdGeInterval& range = overlaps[i];
    lineOverlaps.append(
        OdGeInterval(line.paramOf(curve.evalPoint(range.lowerBound()), OdGeContext::defaultTol),
                     line.paramOf(curve.evalPoint(range.upperBound()), OdGeContext::defaultTol),
                     tol.equalPoint()));
    curveOverlaps.append(range);
  }
  return result;
}

bool odgeIntersectLinePolyline(const OdGeLine3d& line, const OdGePolyline3d& polyline,
                               OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                               OdGeDoubleArray& polylineParams, OdGeIntervalArray&,
                               OdGeIntervalArray&, const OdGeTol& tol)
{
  const int numVertices = polyline.numFitPoints();
  bool found = false;
  bool appended = false;
  double runLength = 0.0;
  OdGeLineSeg3d piece;
  for (int i = 0; i + 1 < numVertices; ++i)
  {
    piece.set(polyline.fitPointAt(i), polyline.fitPointAt(i + 1));
    OdGePoint3d hit;
    if (line.intersectWith(piece, hit, tol))
    {
      const double s = runLength + piece.startPoint().distanceTo(hit);
      // A crossing at a shared vertex is met by both pieces: report it once.
      if (!appended || std::fabs(s - polylineParams.last()) > 1e-10)
      {
        record(hit, line.paramOf(hit, tol), s, points, lineParams, polylineParams);
        appended = true;
      }
      found = true;
    }
    runLength += piece.length(1e-10);
  }
  return found;
}

bool odgeIntersectLineSegCurve(const OdGeLineSeg3d& seg, const OdGeCurve3d& curve,
                               OdGePoint3dArray& points, OdGeDoubleArray& segParams,
                               OdGeDoubleArray& curveParams, OdGeIntervalArray& segOverlaps,
                               OdGeIntervalArray& curveOverlaps, const OdGeTol& tol)
{
  return static_cast<const OdGeLineSeg3dImpl*>(seg.impl())
      ->intersectWith(curve, points, segParams, curveParams, segOverlaps, curveOverlaps, tol);
}

bool odgeIntersectLineSegPolyline(const OdGeLineSeg3d& seg, const OdGePolyline3d& polyline,
                                  OdGePoint3dArray& points, OdGeDoubleArray& segParams,
                                  OdGeDoubleArray& polylineParams, OdGeIntervalArray&,
                                  OdGeIntervalArray&, const OdGeTol& tol)
{
  const OdGeLineSeg3dImpl unitSeg(seg.startPoint(), seg.endPoint());
  return intersectSegPolyline(unitSeg, polyline, points, segParams, polylineParams, tol);
}

// Slot operations of the line and the segment.

bool OdGeLine3dImpl::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                   OdGeDoubleArray& params, OdGeDoubleArray& curveParams,
                                   OdGeIntervalArray& overlaps, OdGeIntervalArray& curveOverlaps,
                                   const OdGeTol& tol) const
{
  const OdGeLine3d line(m_point, m_direction);
  switch (curve.type())
  {
    case OdGe::kCircArc3d:
      return odgeIntersectLineCircArc(line, static_cast<const OdGeCircArc3d&>(curve), points,
                                      params, curveParams, overlaps, curveOverlaps, tol);
    case OdGe::kEllipArc3d:
      return odgeIntersectLineEllipArc(line, static_cast<const OdGeEllipArc3d&>(curve), points,
                                       params, curveParams, overlaps, curveOverlaps, tol);
    case OdGe::kLine3d:
      return odgeIntersectLines(line, static_cast<const OdGeLine3d&>(curve), points, params,
                                curveParams, overlaps, curveOverlaps, tol);
    case OdGe::kLineSeg3d:
      return odgeIntersectLineLineSeg(line, static_cast<const OdGeLineSeg3d&>(curve), points,
                                      params, curveParams, overlaps, curveOverlaps, tol);
    case OdGe::kPolyline3d:
      return odgeIntersectLinePolyline(line, static_cast<const OdGePolyline3d&>(curve), points,
                                       params, curveParams, overlaps, curveOverlaps, tol);
    case OdGe::kNurbCurve3d:
      return odgeIntersectLineNurbCurve(line, static_cast<const OdGeNurbCurve3d&>(curve), points,
                                        params, curveParams, overlaps, curveOverlaps, tol);
    default:
      return false;
  }
}

bool OdGeLineSeg3dImpl::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                      OdGeDoubleArray& params, OdGeDoubleArray& curveParams,
                                      OdGeIntervalArray& overlaps,
                                      OdGeIntervalArray& curveOverlaps, const OdGeTol& tol) const
{
  // Parameters on this segment are those of a segment from its start (0) to its
  // end (1), whatever its own range.
  const OdGeLineSeg3d unitSeg(startPoint(), endPoint());
  const OdGeLineSeg3dImpl& unitImpl = *static_cast<const OdGeLineSeg3dImpl*>(unitSeg.impl());
  switch (curve.type())
  {
    case OdGe::kCircArc3d:
    {
      int count = 0;
      OdGePoint3d p1, p2;
      const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(curve);
      const bool found = arc.intersectWith(unitSeg, count, p1, p2, tol);
      return recordArcCrossings(found, count, p1, p2, unitSeg, arc, points, params, curveParams,
                                tol);
    }
    case OdGe::kEllipArc3d:
    {
      int count = 0;
      OdGePoint3d p1, p2;
      const OdGeEllipArc3d& arc = static_cast<const OdGeEllipArc3d&>(curve);
      const bool found = arc.intersectWith(unitSeg, count, p1, p2, tol);
      return recordArcCrossings(found, count, p1, p2, unitSeg, arc, points, params, curveParams,
                                tol);
    }
    case OdGe::kLine3d:
      return odgeIntersectLineLineSeg(static_cast<const OdGeLine3d&>(curve), unitSeg, points,
                                      curveParams, params, curveOverlaps, overlaps, tol);
    case OdGe::kLineSeg3d:
    {
      OdGePoint3d point;
      const OdGeLinearEnt3dImpl& other = *static_cast<const OdGeLinearEnt3dImpl*>(curve.impl());
      if (!unitImpl.OdGeLinearEnt3dImpl::intersectWith(other, point, tol)) return false;
      record(point, unitImpl.paramOf(point, tol), curve.paramOf(point, tol), points, params,
             curveParams);
      return true;
    }
    case OdGe::kPolyline3d:
      return intersectSegPolyline(unitImpl, static_cast<const OdGePolyline3d&>(curve), points,
                                  params, curveParams, tol);
    case OdGe::kNurbCurve3d:
    {
      const OdGeNurbCurve3d& nurb = static_cast<const OdGeNurbCurve3d&>(curve);
      OdGePoint3dArray found;
      OdGeIntervalArray nurbOverlaps;
      const bool result = nurb.intersectWith(unitSeg, found, nurbOverlaps, tol);
      for (unsigned i = 0; i < found.length(); ++i)
        record(found[i], unitImpl.paramOf(found[i], tol), nurb.paramOf(found[i], tol), points,
               params, curveParams);
      for (unsigned i = 0; i < nurbOverlaps.length(); ++i)
      {
        const OdGeInterval& range = nurbOverlaps[i];
        overlaps.append(OdGeInterval(
            unitImpl.paramOf(nurb.evalPoint(range.lowerBound()), OdGeContext::defaultTol),
            unitImpl.paramOf(nurb.evalPoint(range.upperBound()), OdGeContext::defaultTol),
            tol.equalPoint()));
        curveOverlaps.append(range);
      }
      return result;
    }
    default:
      return false;
  }
}
