// Point-set utilities: plane fitting and normals, coplanarity of curves, extents,
// slab search and volumes.
#ifndef OD_GE_ODGEPOINTSETUTILS_H
#define OD_GE_ODGEPOINTSETUTILS_H

#include <vector>

#include "Ge/OdGeContext.h"
#include "Ge/OdGePoint3dArray.h"

class OdGeCurve3d;
class OdGePlane;

// Status codes of these functions: 0 success, 12 not coplanar, 13 degenerate
// input (no points, collinear points, a triangle list whose length is not a
// positive multiple of 3), 14 all points coincide. A caller turning a status into
// an error uses 146 for 12 and 147 for the others.

// Fits `plane` through the points: through the middle of the two extreme points
// along the axis of largest extent, normal from the point farthest from their
// line. 12 when a point lies off that plane by more than the tolerance (the
// plane stays set).
[[nodiscard]] OdInt32 odgeFitPlane(const OdGePoint3d* points, OdInt32 numPoints, OdGePlane& plane,
                                   const OdGeTol& tol = OdGeContext::defaultTol);
[[nodiscard]] OdInt32 odgeFitPlane(const OdGePoint3dArray& points, OdGePlane& plane,
                                   const OdGeTol& tol = OdGeContext::defaultTol);

// The unit normal of the fitted plane, exactly (0, 0, 1) when it equals the z
// axis within the vector tolerance; stored through `pNormal` unless it is null.
[[nodiscard]] OdInt32 odgeFitPlaneNormal(const OdGePoint3d* points, OdInt32 numPoints,
                                         OdGeVector3d* pNormal,
                                         const OdGeTol& tol = OdGeContext::defaultTol);
[[nodiscard]] OdInt32 odgeFitPlaneNormal(const OdGePoint3dArray& points, OdGeVector3d* pNormal,
                                         const OdGeTol& tol = OdGeContext::defaultTol);

// 12 when a line segment, circular or elliptical arc or NURBS curve of the list
// leaves the plane; other kinds are not examined. 0 otherwise (also when empty).
[[nodiscard]] OdInt32 odgeCurvesInPlane(const OdGeCurve3d* const* curves, OdInt32 numCurves,
                                        const OdGePlane& plane,
                                        const OdGeTol& tol = OdGeContext::defaultTol);

// Component-wise extents. An empty array gives min at the largest finite double
// and max at the lowest (an inverted box).
void odgePointExtents(const OdGePoint3dArray& points, OdGePoint3d& minPoint, OdGePoint3d& maxPoint);

// The first index whose value is not below the point's coordinate `coord` (0 x,
// 1 y, 2 z) in the ascending `values`; -1 when there is none or `coord` is not
// 0, 1 or 2.
int odgeFindSlab(const std::vector<float>& values, int coord, const OdGePoint3d& point);

// (p1 - o) . ((p2 - o) x (p3 - o)) / 6 with o the apex, or the origin when null.
double odgeTetraVolume(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                       const OdGePoint3d* pApex = nullptr);

// The signed volume of a triangle list (three points a triangle) against the
// apex (or the origin); positive for a closed mesh ordered counter-clockwise seen
// from outside. 13 (volume untouched) when the length is 0 or not a multiple of 3.
[[nodiscard]] OdInt32 odgeMeshVolume(const OdGePoint3dArray& triangles, double& volume,
                                     const OdGePoint3d* pApex = nullptr);

// Twice the signed area of the polygon of the points' x and y (the shoelace
// sum; positive counter-clockwise). The closing edge is added unless the last
// point equals the first under the default tolerance. One point gives 0; an
// empty array throws OdError_InvalidIndex.
double odgePolygonSignedArea(const OdGePoint3dArray& points);
// The same sum under its other name: twice the signed area of the ring's
// projection on the XY plane.
double odgeTwiceSignedAreaXY(const OdGePoint3dArray& points);

#endif  // OD_GE_ODGEPOINTSETUTILS_H
