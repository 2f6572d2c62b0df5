// Pairwise intersections of 3d lines and segments with other curves, shared by
// the curves' own intersection operations.
#ifndef OD_GE_LINEINTERSECT3D_H
#define OD_GE_LINEINTERSECT3D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeTol.h"

class OdGeCircArc3d;
class OdGeCurve3d;
class OdGeEllipArc3d;
class OdGeLine3d;
class OdGeLineSeg3d;
class OdGeNurbCurve3d;
class OdGePolyline3d;

// Each routine is named after its two kinds in argument order. The arrays take,
// in step, the intersection points, the parameter of each on the first and on
// the second curve, and the overlapping parameter ranges on each. Results are
// appended; nothing is cleared. The answer is true when an intersection or an
// overlap was found. A curve whose kind comes second in a name calls the routine
// with the curves, the parameter arrays and the overlap arrays swapped.

// Crossing lines: one point; parallel or coinciding lines report nothing.
bool odgeIntersectLines(const OdGeLine3d& line, const OdGeLine3d& other,
                        OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                        OdGeDoubleArray& otherParams, OdGeIntervalArray& lineOverlaps,
                        OdGeIntervalArray& otherOverlaps, const OdGeTol& tol);
// A segment lying on the line gives one overlap: [line parameter of its start,
// line parameter of its end] (not reordered) and the segment's own interval.
bool odgeIntersectLineLineSeg(const OdGeLine3d& line, const OdGeLineSeg3d& seg,
                              OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                              OdGeDoubleArray& segParams, OdGeIntervalArray& lineOverlaps,
                              OdGeIntervalArray& segOverlaps, const OdGeTol& tol);
bool odgeIntersectLineCircArc(const OdGeLine3d& line, const OdGeCircArc3d& arc,
                              OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                              OdGeDoubleArray& arcParams, OdGeIntervalArray& lineOverlaps,
                              OdGeIntervalArray& arcOverlaps, const OdGeTol& tol);
bool odgeIntersectLineEllipArc(const OdGeLine3d& line, const OdGeEllipArc3d& arc,
                               OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                               OdGeDoubleArray& arcParams, OdGeIntervalArray& lineOverlaps,
                               OdGeIntervalArray& arcOverlaps, const OdGeTol& tol);
// The line is cut to a segment covering the box of the curve's control points.
bool odgeIntersectLineNurbCurve(const OdGeLine3d& line, const OdGeNurbCurve3d& curve,
                                OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                                OdGeDoubleArray& curveParams, OdGeIntervalArray& lineOverlaps,
                                OdGeIntervalArray& curveOverlaps, const OdGeTol& tol);
// Polyline parameters are arc lengths from the first vertex; a crossing at a
// shared vertex is reported once.
bool odgeIntersectLinePolyline(const OdGeLine3d& line, const OdGePolyline3d& polyline,
                               OdGePoint3dArray& points, OdGeDoubleArray& lineParams,
                               OdGeDoubleArray& polylineParams, OdGeIntervalArray& lineOverlaps,
                               OdGeIntervalArray& polylineOverlaps, const OdGeTol& tol);

// A segment against a curve of any kind (the segment's own intersection
// operation). Segment parameters are fractions of it from its start point.
bool odgeIntersectLineSegCurve(const OdGeLineSeg3d& seg, const OdGeCurve3d& curve,
                               OdGePoint3dArray& points, OdGeDoubleArray& segParams,
                               OdGeDoubleArray& curveParams, OdGeIntervalArray& segOverlaps,
                               OdGeIntervalArray& curveOverlaps, const OdGeTol& tol);
// A segment against a polyline, piece by piece; polyline parameters are arc
// lengths from the first vertex, a crossing at a shared vertex is reported once.
bool odgeIntersectLineSegPolyline(const OdGeLineSeg3d& seg, const OdGePolyline3d& polyline,
                                  OdGePoint3dArray& points, OdGeDoubleArray& segParams,
                                  OdGeDoubleArray& polylineParams,
                                  OdGeIntervalArray& segOverlaps,
                                  OdGeIntervalArray& polylineOverlaps, const OdGeTol& tol);

#endif  // OD_GE_LINEINTERSECT3D_H
