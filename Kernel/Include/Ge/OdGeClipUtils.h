// Clip utilities of the geometry library: polygon, segment and triangle predicates,
// half-space clipping, polygon splitting and clipping of segments by polygons.
#ifndef OD_GE_ODGECLIPUTILS_H
#define OD_GE_ODGECLIPUTILS_H

#include "OdInt32Array.h"
#include "OdUInt32Array.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeLineSeg2d.h"

class OdGeMatrix3d;
class OdGePlane;
struct GpcPolygon;
struct GpcTristrip;

// Conventions of all functions here:
// - A polygon is a closed ring; its closing edge is implied and the first point
//   is not repeated. Functions ending in XY use only x and y of 3d points.
// - e is the point tolerance (OdGeTol::equalPoint) and v the vector tolerance
//   (OdGeTol::equalVector) of the tolerance argument.
// - Point classification: 0 outside, 1 inside, 2 on the boundary.
// - A null pointer with a non-zero count is taken as an empty polygon.

typedef OdArray<OdGePoint3dArray> OdGePoint3dArrayArray;
typedef OdArray<OdGePoint2dArray> OdGePoint2dArrayArray;
typedef OdArray<OdGeLineSeg2d, OdObjectsAllocator<OdGeLineSeg2d> > OdGeLineSeg2dArray;

// ----------------------------------------------------------------- predicates

// True when p lies within e of the segment a-b (a segment shorter than v counts
// as the point a).
bool odgeIsPointNearSegment2d(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& p,
                              const OdGeTol& tol);

// Whether segments p1-p2 and p3-p4 meet in x and y, every comparison widened by e.
// Touching and collinear overlapping segments meet. With pIntersection, parallel
// segments answer false and the crossing's x and y are written (z is left).
bool odgeSegmentsIntersectXY(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                             const OdGePoint3d& p4, const OdGeTol& tol,
                             OdGePoint3d* pIntersection = nullptr);

// Whether the edge a-b (a.y not above b.y) crosses the horizontal ray from p
// towards smaller x; edges within v of horizontal never do.
bool odgeEdgeCrossesLeftRay(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& p,
                            const OdGeTol& tol);

// Even-odd classification with a boundary band of e; zero-length edges (default
// tolerance) are skipped. A count of 0 gives 0.
int odgePointInPolygon2d(const OdGePoint2d& point, const OdGePoint2d* pPoints, OdUInt32 count,
                         const OdGeTol& tol);

// As odgePointInPolygon2d over the ring points[indices[k]]; an empty index array
// gives 0; an index outside either array throws OdError_InvalidIndex.
int odgePointInIndexedPolygon2d(const OdGePoint2d& point, const OdUInt32Array& indices,
                                const OdGePoint2dArray& points, const OdGeTol& tol);

// Whether two non-adjacent edges of the ring meet; rings of 3 or fewer vertices
// never do.
bool odgeIsPolygonSelfIntersecting2d(const OdGePoint2d* pPoints, OdUInt32 count, const OdGeTol& tol);
bool odgeIsPolygonSelfIntersectingXY(const OdGePoint3d* pPoints, OdUInt32 count, const OdGeTol& tol);

// Inserts every proper crossing of two edges of the ring points[first .. first +
// count - 1] into it twice (once into each edge) and returns the ring's new vertex
// count. Elements after the stretch move with the insertions. A stretch outside
// the array, or a count below 4, is returned unchanged. A new vertex takes the z
// of the start of the first of its two edges.
OdUInt32 odgeInsertSelfIntersectionsXY(OdGePoint3dArray& points, OdUInt32 first, OdUInt32 count,
                                       const OdGeTol& tol);

// The plane n . x + d = 0 of the triangle p[0], p[1], p[2]; n = (p1 - p0) x (p2 -
// p0), normalised (and d scaled with it) when its length is above 1e-10.
void odgeTrianglePlane(const OdGePoint3d* pTriangle, OdGeVector3d& normal, double& d);

// Whether p lies in the triangle (edges included, within e). pNormal null: the
// plane is computed and d ignored. testPlane: first reject points farther than e
// from the plane.
bool odgeIsPointInTriangle(const OdGePoint3d* pTriangle, const OdGePoint3d& point, const OdGeTol& tol,
                           const OdGeVector3d* pNormal, bool testPlane, double d);

// Crossing of the segment s-t with the triangle: the point and its parameter on
// the segment (exactly 0 or 1 at an end within e). Segments parallel to the plane
// answer false.
bool odgeIntersectSegmentTriangle(const OdGePoint3d* pTriangle, const OdGePoint3d& s,
                                  const OdGePoint3d& t, const OdGeTol& tol, OdGePoint3d& point,
                                  double& param, double d, const OdGeVector3d* pNormal);

// True when each parameter lies within e of 0 or of 1.
bool odgeParamsAtEnds(double param1, double param2, const OdGeTol& tol);

// Intersection of two triangles: 0 none (also for parallel or coplanar ones),
// 1 one point, 2 two points, 3 two points both at edge ends.
int odgeIntersectTriangles(const OdGePoint3d* pTriangleA, const OdGePoint3d* pTriangleB,
                           const OdGeTol& tol, OdGePoint3d& point1, OdGePoint3d& point2,
                           const OdGeVector3d* pNormalA, double dA, double dB,
                           const OdGeVector3d* pNormalB);

// ------------------------------------------------------- half-space clipping

// Clips the segment to the side of the plane the normal points to. False when it
// is unchanged; when it lies wholly on the other side both ends become the
// origin (the sign of removal).
bool odgeClipSegmentByPlane(OdGePoint3d& start, OdGePoint3d& end, const OdGePoint3d& origin,
                            const OdGeVector3d& normal, const OdGeTol& tol = OdGeContext::defaultTol);

// Keeps the part of the polygon on the normal's side of the plane, written to
// result (passed empty).
void odgeClipPolygonByPlane(const OdGePoint3dArray& polygon, OdGePoint3dArray& result,
                            const OdGePoint3d& origin, const OdGeVector3d& normal,
                            const OdGeTol& tol = OdGeContext::defaultTol);

// The same in 2d against the line through point perpendicular to normal.
void odgeClipPolygonByHalfPlane2d(const OdGePoint2d* pPoints, OdUInt32 count, OdGePoint2dArray& result,
                                  const OdGePoint2d& point, const OdGeVector2d& normal,
                                  const OdGeTol& tol = OdGeContext::defaultTol);

// Moves each boundary point (x, y, 0) along z onto the plane, transforms it and
// appends its x and y. Two points stand for the rectangle with these corners and
// give four points. A point whose vertical line misses the plane is transformed
// as it is.
void odgeProjectBoundaryToPlane(const OdGePoint2d* pPoints, OdUInt32 count, OdGePoint2dArray& result,
                                const OdGePlane& plane, const OdGeMatrix3d& xform);

// The outline the clip boundary leaves on the plane, cut by the front (keeps
// z >= front) and back (keeps z <= back) clipping distances.
void odgeSectionClipBoundary(const OdGePoint2d* pPoints, OdUInt32 count, OdGePoint2dArray& result,
                             const OdGePlane& plane, const OdGeMatrix3d& xform, bool bFrontClip,
                             double frontZ, bool bBackClip, double backZ,
                             const OdGeTol& tol = OdGeContext::defaultTol);

// ---------------------------------------------------------- polygon splitting

// Appends the parts of the polygon's outline on the kept side ((x - origin) .
// normal >= -v) as open polylines. True when the polygon was cut or wholly
// removed; false (and the polygon appended whole) when it does not cross.
bool odgeSplitPolygonByPlane(const OdGePoint3dArray& polygon, OdGePoint3dArrayArray& pieces,
                             const OdGePoint3d& origin, const OdGeVector3d& normal,
                             const OdGeTol& tol = OdGeContext::defaultTol);
bool odgeSplitPolygonsByPlane(const OdGePoint3dArrayArray& polygons, OdGePoint3dArrayArray& pieces,
                              const OdGePoint3d& origin, const OdGeVector3d& normal,
                              const OdGeTol& tol = OdGeContext::defaultTol);
bool odgeSplitPolygonByLine2d(const OdGePoint2dArray& polygon, OdGePoint2dArrayArray& pieces,
                              const OdGePoint2d& point, const OdGeVector2d& normal,
                              const OdGeTol& tol = OdGeContext::defaultTol);
bool odgeSplitPolygonsByLine2d(const OdGePoint2dArrayArray& polygons, OdGePoint2dArrayArray& pieces,
                               const OdGePoint2d& point, const OdGeVector2d& normal,
                               const OdGeTol& tol = OdGeContext::defaultTol);

// ------------------------------------------------- segments against polygons

// Appends the pieces of the segment inside the polygon. True when the segment
// meets the boundary or lies wholly outside it.
bool odgeClipSegmentByPolygon2d(const OdGeLineSeg2d& segment, const OdGePoint2dArray& polygon,
                                OdGeLineSeg2dArray& pieces, const OdGeTol& tol = OdGeContext::defaultTol);

// The pieces of the segment inside the region (first polygon outer boundary,
// the others holes), in order along the segment; pieces is emptied first.
void odgeClipSegmentByRegion2d(const OdGeLineSeg2d& segment, const OdGePoint2dArrayArray& region,
                               OdGeLineSeg2dArray& pieces, const OdGeTol& tol = OdGeContext::defaultTol);

// ------------------------------------------- through the polygon clipper

// Fills polygon with one non-hole contour holding a copy of the points (arrays
// from odrxAlloc; free with gpcFreePolygon); its old content is not freed. A
// null pointer or a count of 0 gives one contour of 0 vertices.
GpcPolygon& odgeMakeClipperPolygon(GpcPolygon& polygon, const OdGePoint2d* pPoints, OdUInt32 count);

// The inside of the ring (a self-crossing ring by the even-odd rule) as
// triangle strips, to be freed by the caller with gpcFreeTristrip.
GpcTristrip odgeTriangulateToStrips(const OdGePoint2d* pPoints, OdUInt32 count);

// Intersects two rings. True only when the intersection is exactly one contour
// of 3 or more vertices, which then replaces result; otherwise result is left
// as it was. Rings of fewer than 3 points are never intersected.
bool odgeIntersectPolygons2d(const OdGePoint2d* pPoints1, OdUInt32 count1, const OdGePoint2d* pPoints2,
                             OdUInt32 count2, OdGePoint2dArray& result);

// Cuts the ring into triangles and writes them as a shell: vertices (x, y, 0)
// transformed by xform, faces "3, i, j, k", all of one orientation per strip.
// Both arrays are replaced. Returns the number of triangles (0 for an empty or
// degenerate ring).
int odgeTriangulatePolygonToShell(const OdGePoint2d* pPoints, OdUInt32 count, OdInt32Array& faces,
                                  OdGePoint3dArray& vertices, const OdGeMatrix3d& xform);
int odgeTriangulatePolygonToShell2d(const OdGePoint2d* pPoints, OdUInt32 count, OdInt32Array& faces,
                                    OdGePoint2dArray& vertices);

#endif  // OD_GE_ODGECLIPUTILS_H
