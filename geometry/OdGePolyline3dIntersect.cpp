// Intersections that start from a 3d polyline: polyline with polyline and
// polyline with NURBS curve, both worked segment by segment of the polyline, and
// the polyline's dispatch to the pairwise routine of the other curve's kind.
#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePolyline3d.h"
#include "OdGeLineIntersect3d.h"
#include "OdGePolyline3dImpl.h"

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
