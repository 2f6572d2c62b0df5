// OdGePolyline3dImpl: the implementation of the 3d polyline.
#ifndef OD_GE_POLYLINE3DIMPL_H
#define OD_GE_POLYLINE3DIMPL_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdGeSplineEnt3dImpl.h"

class OdGeKnotVector;
class OdGeNurbCurve3d;
class OdGePlane;
class OdGePolyline3d;

// How a planarity test forms the normal from the turns of a polyline (the cross
// products of consecutive edges).
enum class OdGePolylineNormalRule
{
  // The longest running sum of the turns, normalised under the tolerance's
  // vector value: the 3d polyline's own test.
  kLongestRunningSum,
  // The turns added with their directions made to agree with the sum so far,
  // kept while the sum is not negligible against the products of the edge
  // lengths: the test on the sample polyline of a curve, where bends both ways
  // in the plane must not cancel out and a small curve must not pass for a
  // straight one.
  kAlignedTurns
};

// Vertices joined by straight segments, parameterised by length from 0 at the
// first vertex. The segment lengths and the interval [0, L] are computed by the
// constructors that take vertices and only there: setFitPointAt replaces a
// vertex and parameters keep mapping by the old lengths. Copies share both
// arrays until one of them writes.
class OdGePolyline3dImpl : public OdGeSplineEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGePolyline3dImpl)
 public:
  // No vertex, an unbounded interval.
  OdGePolyline3dImpl();
  OdGePolyline3dImpl(const OdGePolyline3dImpl& source);
  // Copies of `numPoints` vertices (none for a null pointer or a count below 1).
  OdGePolyline3dImpl(OdInt32 numPoints, const OdGePoint3d* pPoints);
  // The curve's sample points over its interval within `approxEps`; an interval
  // not bounded at both ends reports code 5 (no vertex when the hook returns).
  OdGePolyline3dImpl(const OdGeCurve3dImpl& curve, double approxEps);
  // Shares the vertex array.
  explicit OdGePolyline3dImpl(const OdGePoint3dArray& points);
  // Not provided: the not-implemented error "OdGePolyline3dImpl".
  OdGePolyline3dImpl(const OdGeKnotVector& knots, const OdGePoint3dArray& points);
  OdGePolyline3dImpl& operator=(const OdGePolyline3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Same kind, the same vertices under the tolerance and the same segment
  // lengths within its point value; the interval is not compared.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;

  void getInterval(OdGeInterval& range) const override;
  using OdGeCurve3dImpl::getInterval;
  // The axis-aligned box of the vertices; no vertex throws OdError_InvalidIndex.
  OdGeBoundBlock3d orthoBoundBlock() const override;
  using OdGeCurve3dImpl::orthoBoundBlock;
  // The length parameter of the nearest point of the polyline (the earlier
  // segment on a tie); fewer than two vertices throw OdError_InvalidIndex.
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  // Normal from the running sums of the turn cross products; collinear or
  // coincident vertices are planar in a plane through the first vertex.
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const override;
  // The line through the first and last vertex; no vertex throws
  // OdError_InvalidIndex.
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const override;
  // Always false; the period is left unchanged.
  bool isPeriodic(double& period) const override;
  // toParam - fromParam (the parameter is arc length); from above to by more
  // than `tol` reports code 5.
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  // datum +- length, not clamped.
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  // The area of the planar polygon cut out between two parameters (the whole
  // polyline for equal parameters or the full range); false when not planar.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const override;
  // New polylines before and after the parameter (null where a piece would have
  // fewer than two points); owned by the caller.
  void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  // The point at the parameter; an interior vertex belongs to the segment
  // before it.
  OdGePoint3d evalPoint(double param) const override;
  // The point and the first derivative (unit direction of the segment); higher
  // derivatives are zero. An interior vertex belongs to the next non-degenerate
  // segment. Fewer than two vertices report code 5.
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  // The vertices between the two parameters plus the two cut points; the
  // epsilon is not used.
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;

  // Dispatch on the other curve's kind to the pairwise routine (circular and
  // elliptic arcs, lines, segments, polylines, NURBS curves); any other kind
  // gives false with nothing appended.
  bool intersectWith(const OdGeCurve3d& otherCurve, OdGePoint3dArray& intPoints,
                     OdGeDoubleArray& paramsOnThis, OdGeDoubleArray& paramsOnOther,
                     OdGeIntervalArray& overlapsOnThis, OdGeIntervalArray& overlapsOnOther,
                     const OdGeTol& tol) const override;

  virtual int numFitPoints() const;
  // OdError_InvalidIndex outside the range.
  virtual OdGePoint3d fitPointAt(int index) const;
  // Code 5 and then OdError_InvalidIndex outside the range; the segment lengths
  // and the interval are kept.
  virtual OdGePolyline3dImpl& setFitPointAt(int index, const OdGePoint3d& point);

  // The point at a parameter and the index of its segment. A parameter below
  // -1e-10 or above L + 1e-10 reports code 5 and gives the origin (the index
  // untouched); a single vertex gives itself with index -1.
  OdGePoint3d evalPointAndSegment(double param, int& segIndex) const;
  // Rebuilds the segment lengths and the interval from the vertices.
  void updateSegmentLengths();
  // The area between two parameters as `area` measures it, with planarity
  // decided by the given rule.
  bool areaWithRule(double startParam, double endParam, double& value, const OdGeTol& tol,
                    OdGePolylineNormalRule rule) const;

  // Read access for the polyline algorithms.
  const OdGePoint3dArray& points() const { return m_points; }
  const OdGeDoubleArray& segmentLengths() const { return m_segmentLengths; }

 private:
  OdGeInterval m_interval;
  OdGePoint3dArray m_points;
  OdGeDoubleArray m_segmentLengths;
};

// The area of the polygon through the points, closed back to the first one:
// half the length of the summed vector area, never negative. No point throws
// OdError_InvalidIndex; one or two points give 0.
double odgePlanarPolygonArea(const OdGePoint3dArray& points);

// Whether the points lie in one plane under the tolerance; `plane` is set through
// the first point. No point gives false with the plane untouched. When the rule
// finds no normal (the points are collinear or coincide) the answer is true and
// the plane holds the line from the first point to the first point not equal to
// it under the tolerance, or has the z axis as normal when there is none.
bool odgePolylinePlane(const OdGePoint3dArray& points, OdGePlane& plane, const OdGeTol& tol,
                       OdGePolylineNormalRule rule);

// Meeting points of two vertex runs under the tolerance, appended to `points`:
// crossings, touches, and the ends of stretches where parallel pieces overlap.
// A point is appended once however many pieces meet there. True when a point
// was appended.
bool odgeIntersectVertexRuns(const OdGePoint3dArray& first, const OdGePoint3dArray& other,
                             OdGePoint3dArray& points, const OdGeTol& tol);

// Intersections of two polylines, segment by segment of the first: appends each
// point with its length parameter on both polylines (a point at a shared vertex
// may come once per segment that reports it). Overlaps are not reported; the
// overlap arrays are left as they are. True when a point was appended.
bool odgeIntersectPolylines(const OdGePolyline3d& first, const OdGePolyline3d& other,
                            OdGePoint3dArray& points, OdGeDoubleArray& paramsFirst,
                            OdGeDoubleArray& paramsOther, OdGeIntervalArray& overlapsFirst,
                            OdGeIntervalArray& overlapsOther, const OdGeTol& tol);

// Intersections of a polyline with a NURBS curve, segment by segment; the
// parameter on the NURBS curve is its paramOf of each point. Overlaps are not
// reported. True when a point was appended.
bool odgeIntersectPolylineNurbCurve(const OdGePolyline3d& polyline, const OdGeNurbCurve3d& nurbCurve,
                                    OdGePoint3dArray& points, OdGeDoubleArray& paramsPolyline,
                                    OdGeDoubleArray& paramsNurb,
                                    OdGeIntervalArray& overlapsPolyline,
                                    OdGeIntervalArray& overlapsNurb, const OdGeTol& tol);

#endif  // OD_GE_POLYLINE3DIMPL_H
