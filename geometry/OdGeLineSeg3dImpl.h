// OdGeLineSeg3dImpl: the implementation of the bounded 3d line segment.
#ifndef OD_GE_LINESEG3DIMPL_H
#define OD_GE_LINESEG3DIMPL_H

#include "Ge/OdGeIntervalArray.h"
#include "OdGeLinearEnt3dImpl.h"

// Line data plus a parameter range [lower, upper]: the start point is at lower,
// the end point at upper. Both set forms make it [0, 1], so the stored point is
// the start point and point + direction the end point. Nothing keeps lower below
// upper. A few operations measure parameters 0 to 1 rather than the range (their
// comments say so); with the range [0, 1] the two agree.
class OdGeLineSeg3dImpl : public OdGeLinearEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGeLineSeg3dImpl)
 public:
  // Point and direction (0, 0, 0), range [0, 1].
  OdGeLineSeg3dImpl() : m_lower(0.0), m_upper(1.0) {}
  OdGeLineSeg3dImpl(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
      : m_lower(0.0), m_upper(1.0)
  {
    set(startPoint, endPoint);
  }
  OdGeLineSeg3dImpl(const OdGePoint3d& point, const OdGeVector3d& vect)
      : m_lower(0.0), m_upper(1.0)
  {
    set(point, vect);
  }
  OdGeLineSeg3dImpl(const OdGeLineSeg3dImpl& source)
      : OdGeLinearEnt3dImpl(source), m_lower(source.m_lower), m_upper(source.m_upper)
  {
  }
  OdGeLineSeg3dImpl& operator=(const OdGeLineSeg3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // The linear entity's test and both range values exactly equal.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  // The direction is left alone when it is zero under the default tolerance.
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;
  // On the line, and at an end point or strictly between the two.
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::isOn;
  // [lower, upper], bounded on both sides; the interval's tolerance kept.
  void getInterval(OdGeInterval& range) const override;
  void getInterval(OdGeInterval& range, OdGePoint3d& startPoint,
                   OdGePoint3d& endPoint) const override;
  // The start and end points trade places; the range stays.
  OdGeCurve3dImpl& reverseParam() override;
  // Range [0, 1].
  OdGeCurve3dImpl& setInterval() override;
  // The range from the interval's bounds (bounded or not); true.
  bool setInterval(const OdGeInterval& range) override;
  // Distance to the span from the point (parameter 0) to point + direction
  // (parameter 1), not to the range.
  double distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::distanceTo;
  // The foot of the perpendicular from `point` when it lies on the segment; the
  // point-on-curve then gets the fraction of the length from the start.
  bool getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                      const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  // |direction| * (toParam - fromParam), signed.
  double length(double fromParam, double toParam, double tol) const override;
  double length(double tol) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  // The two end points of the asked range (the epsilon is not needed).
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeLinearEnt3dImpl::appendSamplePoints;

  // Intersection with another curve, by the other's kind; parameters on this
  // segment are fractions of it from its start. Appends; true when found.
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                     OdGeDoubleArray& params, OdGeDoubleArray& curveParams,
                     OdGeIntervalArray& overlaps, OdGeIntervalArray& curveOverlaps,
                     const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::intersectWith;
  // Whether the segment lies along the other entity and touches it; the
  // entity out-argument is never written.
  bool overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*& overlap,
               const OdGeTol& tol) const override;
  // The stored direction divided by its length; a zero one stays zero.
  OdGeVector3d direction() const override;

  // The plane through the mid point with direction() as its normal.
  virtual OdGePlane& getBisector(OdGePlane& plane) const;
  // The point at lower + blendCoeff * (upper - lower).
  virtual OdGePoint3d baryComb(double blendCoeff) const;
  virtual OdGePoint3d startPoint() const;
  virtual OdGePoint3d midPoint() const;
  virtual OdGePoint3d endPoint() const;
  // Point and direction stored, range [0, 1].
  virtual OdGeLineSeg3dImpl& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  // From startPoint to endPoint, range [0, 1].
  virtual OdGeLineSeg3dImpl& set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint);
  // Not provided: the not-implemented error "set".
  virtual OdGeLineSeg3dImpl& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                 double& param1, double& param2, bool& success);
  virtual OdGeLineSeg3dImpl& set(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param,
                                 bool& success);

  // Height of the triangle (start, end, point) over the segment's line; 0 when the
  // point is on the segment, at an end, or the segment is degenerate.
  double distanceToLine(const OdGePoint3d& point) const;

 private:
  double m_lower;
  double m_upper;
};

#endif  // OD_GE_LINESEG3DIMPL_H
