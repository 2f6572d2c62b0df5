// OdGePolyline2dImpl: the 2d polyline with bulges, parameterised by arc length.
#ifndef OD_GE_POLYLINE2DIMPL_H
#define OD_GE_POLYLINE2DIMPL_H

#include "OdGeSplineEnt2dImpl.h"

// Segment i joins vertex i to vertex i + 1: a circular arc when bulge i exists
// and is not (nearly) zero, otherwise straight. A bulge is the tangent of a
// quarter of the arc's included angle, positive for a counter-clockwise turn.
// The parameter of a point is the arc length along the chain from the first
// vertex. When isClosed answers true the walks also cross the closing segment
// from the last vertex back to the first (bulge n - 1); for a plain polyline
// that means the last vertex repeats the first, so the closing segment has no
// length. Both arrays are shared copy-on-write with copies of the object.
class OdGePolyline2dImpl : public OdGeSplineEnt2dImpl
{
  ODGE_DECLARE_POOLED(OdGePolyline2dImpl)
 public:
  OdGePolyline2dImpl() {}
  OdGePolyline2dImpl(const OdGePolyline2dImpl& source);
  explicit OdGePolyline2dImpl(const OdGePoint2dArray& points);
  // The curve's samples over its whole interval within `approxEps`, without
  // bulges; an unbounded curve reports code 5 through the error hook.
  OdGePolyline2dImpl(const OdGeCurve2dImpl& curve, double approxEps);
  // Not provided: the not-implemented error "OdGePolyline2dImpl".
  OdGePolyline2dImpl(const OdGeKnotVector& knots, const OdGePoint2dArray& points);
  OdGePolyline2dImpl& operator=(const OdGePolyline2dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // Same kind, same bulge and vertex counts, bulges within the point tolerance,
  // vertices equal, index by index.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // Transforms the vertices; a mirroring matrix negates the bulges.
  OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm) override;

  // [0, total length]; the range's tolerance stays the caller's.
  void getInterval(OdGeInterval& range) const override;
  using OdGeCurve2dImpl::getInterval;
  // Reports code 5 for a point on no segment (other than the last vertex).
  double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  // Empty, or the first vertex equals the last.
  bool isClosed(const OdGeTol& tol) const override;
  // Never periodic; the period is not written.
  bool isPeriodic(double& period) const override;
  // Equal bounds (or the whole interval) give the whole loop; otherwise the
  // figure between the chain's piece and the chord closing it.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const override;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;
  // A negative parameter, or one beyond the end of an open chain by more than
  // 1e-10, reports code 5; a closed chain repeats with its length as period.
  OdGePoint2d evalPoint(double param) const override;
  using OdGeCurve2dImpl::evalPoint;
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve2dImpl::appendSamplePoints;

  // 0 and the interval's upper bound (the arc length at the end, also for a
  // closed chain, whose last vertex has the parameter 0 as well).
  double startParam() const override;
  double endParam() const override;
  // OdError_InvalidIndex for an empty polyline.
  OdGePoint2d startPoint() const override;
  OdGePoint2d endPoint() const override;

  virtual int numFitPoints() const;
  // OdError_InvalidIndex outside the vertices.
  virtual OdGePoint2d fitPointAt(int index) const;
  // An index outside the vertices reports code 5 and changes nothing.
  virtual OdGePolyline2dImpl& setFitPointAt(int index, const OdGePoint2d& point);

  OdGeDoubleArray& bulges() { return m_bulges; }
  const OdGeDoubleArray& bulges() const { return m_bulges; }
  OdGePoint2dArray& vertices() { return m_vertices; }
  const OdGePoint2dArray& vertices() const { return m_vertices; }

 protected:
  // The sampler with the chain's closing segment (segment chains) or without.
  void appendSamples(bool closeChain, double fromParam, double toParam, double approxEps,
                     OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const;

  OdGeDoubleArray m_bulges;
  OdGePoint2dArray m_vertices;
};

#endif  // OD_GE_POLYLINE2DIMPL_H
