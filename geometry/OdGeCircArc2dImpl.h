// OdGeCircArc2dImpl: the 2d circular arc implementation.
#ifndef OD_GE_CIRCARC2DIMPL_H
#define OD_GE_CIRCARC2DIMPL_H

#include "OdGeCurve2dImpl.h"

class OdGeCurve2d;
class OdGeExtents2d;
class OdGeLine2d;
class OdGeLinearEnt2dImpl;

// The largest angular step (radians) whose chord stays within a deviation, from
// the ratio of the deviation to the radius: pi/16 for a ratio of 0 or less,
// 2pi/1000 below 5e-6, pi/2 from 2 up, else 2 acos(1 - ratio) capped at pi/4.
double odgeArcSampleStep(double ratio);

// Centre, unit reference vector (the direction of angle 0), radius, stored start
// angle s and signed sweep w. The arc starts at the angle s counter-clockwise from
// the reference vector and runs through w: counter-clockwise when w > 0, clockwise
// when w < 0 (then the public start angle is -s, measured clockwise). The
// parameter runs from 0 at the start point to |w| at the end point.
class OdGeCircArc2dImpl : public OdGeCurve2dImpl
{
  ODGE_DECLARE_POOLED(OdGeCircArc2dImpl)
 public:
  // The counter-clockwise unit circle at the origin.
  OdGeCircArc2dImpl();
  OdGeCircArc2dImpl(const OdGeCircArc2dImpl& source) = default;
  // A full counter-clockwise circle, reference vector (1, 0).
  OdGeCircArc2dImpl(const OdGePoint2d& center, double radius);
  // Through the six-value set.
  OdGeCircArc2dImpl(const OdGePoint2d& center, double radius, double startAng, double endAng,
                    const OdGeVector2d& refVec, bool isClockWise);
  // Through the three-point set (never fails).
  OdGeCircArc2dImpl(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint);
  // Through the bulge set (code 5 for coincident ends or a vanishing bulge).
  OdGeCircArc2dImpl(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value, bool isHeight);
  OdGeCircArc2dImpl& operator=(const OdGeCircArc2dImpl& source);

  // Entity operations.
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // Same kind; start angles, then sweeps within the point tolerance; centres
  // equal; reference vectors and radii within the vector tolerance.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // Stays an arc under any matrix: the radius takes the matrix's larger axis
  // scale, and a mirroring matrix reverses the direction.
  OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm) override;
  // On the circle within the point tolerance and within the angular range
  // widened by the tolerance (a radius within the vector tolerance: any point
  // at the centre).
  bool isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  using OdGeCurve2dImpl::isOn;

  // Curve operations.
  // [0, |w|].
  void getInterval(OdGeInterval& range) const override;
  // [s, s + |w|]; the two points are not written.
  void getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const override;
  OdGeCurve2dImpl& reverseParam() override;
  // The full circle in the arc's direction from angle 0.
  OdGeCurve2dImpl& setInterval() override;
  // Only a bounded interval: s = lower, w = upper - lower (negated when
  // clockwise).
  bool setInterval(const OdGeInterval& range) override;
  // The angle from the start point in the arc's direction, in [0, 2pi); the
  // tolerance takes no part.
  double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  // Period 2pi; whether the arc is a full circle.
  bool isPeriodic(double& period) const override;
  // radius * (toParam - fromParam), signed and not clamped.
  double length(double fromParam, double toParam, double tol) const override;
  double length(double tol) const override;
  double paramAtLength(double datumParam, double length, double tol, bool posParamDir) const override;
  // The area between the arc over |endParam - startParam| (the whole sweep when
  // the two are equal) and its chord; always true.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const override;
  // A rectangle holding the arc: its chord and its height over the chord, or
  // for arcs beyond a half turn the diameter across and the far side.
  OdGeBoundBlock2d boundBlock() const override;
  using OdGeCurve2dImpl::boundBlock;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;
  OdGePoint2d evalPoint(double param) const override;
  // Entry k - 1 holds the k-th derivative with respect to the parameter.
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  // Equal angle steps from odgeArcSampleStep; fromParam == toParam == 0 samples
  // the whole arc. Parameters come back as angles from the reference vector.
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve2dImpl::appendSamplePoints;

  // Own operations.
  // Crossings with a linear entity within both ranges; a bounded entity with
  // both ends inside the circle (or coincident ends) gives false and writes
  // nothing.
  virtual bool intersectWith(const OdGeLinearEnt2dImpl& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                             const OdGeTol& tol) const;
  // Crossings with another arc; false for the same circle.
  virtual bool intersectWith(const OdGeCircArc2dImpl& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                             const OdGeTol& tol) const;
  // The tangent line at a point of the circle (direction not normalised).
  virtual bool tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol) const;
  // As above with a status: 10 on the circle, 11 inside, 9 outside.
  virtual bool tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol, int& status) const;
  // Closer to the centre than radius + point tolerance.
  virtual bool isInside(const OdGePoint2d& point, const OdGeTol& tol) const;
  virtual OdGePoint2d center() const;
  virtual double radius() const;
  // s for a counter-clockwise arc; otherwise -s reduced into [0, 2pi).
  virtual double startAng() const;
  // startAng() + |w|.
  virtual double endAng() const;
  virtual bool isClockWise() const;
  virtual OdGeVector2d refVec() const;
  virtual OdGePoint2d startPoint() const;
  virtual OdGePoint2d endPoint() const;
  virtual OdGeCircArc2dImpl& setCenter(const OdGePoint2d& center);
  virtual OdGeCircArc2dImpl& setRadius(double radius);
  // s = startAng, w = endAng - startAng, as given.
  virtual OdGeCircArc2dImpl& setAngles(double startAng, double endAng);
  virtual OdGeCircArc2dImpl& setToComplement();
  // Normalised under the default tolerance (code 5 when too short).
  virtual OdGeCircArc2dImpl& setRefVec(const OdGeVector2d& vect);
  virtual OdGeCircArc2dImpl& set(const OdGePoint2d& center, double radius);
  virtual OdGeCircArc2dImpl& set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                                 const OdGeVector2d& refVec, bool isClockWise);
  // Falls back to the half circle on the end points (or the default arc when all
  // three points coincide) where the status form reports colinear points.
  virtual OdGeCircArc2dImpl& set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                 const OdGePoint2d& endPoint);
  // Status 0, or 8 (arc unchanged) for colinear or coincident points.
  virtual OdGeCircArc2dImpl& set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                 const OdGePoint2d& endPoint, int& status);
  // From two end points and a bulge (tan of a quarter of the sweep), or, when
  // isHeight, the arc's height over its chord.
  virtual OdGeCircArc2dImpl& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value,
                                 bool isHeight);
  // A fillet of the given radius tangent to two curves (circular arcs or linear
  // entities); param1 and param2 are hints in and the tangent points'
  // parameters out. success is false (and nothing changed) when there is none.
  virtual OdGeCircArc2dImpl& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double radius,
                                 double& param1, double& param2, bool& success);
  // Not provided: the not-implemented error "set".
  virtual OdGeCircArc2dImpl& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeCurve2d& curve3,
                                 double& param1, double& param2, double& param3, bool& success);

  // The start angle measured from the x axis, in [0, 2pi) (clockwise arcs:
  // measured clockwise).
  double startAngFromXAxis() const;
  double endAngFromXAxis() const;
  // Grows the extents by the end points and the quadrant points the arc passes.
  void getGeomExtents(OdGeExtents2d& extents) const;

 private:
  OdGePoint2d m_center;
  OdGeVector2d m_refVec;
  double m_radius;
  double m_startAng;
  double m_sweep;
};

#endif  // OD_GE_CIRCARC2DIMPL_H
