// OdGeNurbCurve2d: a 2d non-uniform rational B-spline curve.
#ifndef OD_GE_ODGENURBCURVE2D_H
#define OD_GE_ODGENURBCURVE2D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeSplineEnt2d.h"
#include "Ge/OdGeVector2dArray.h"

class OdGeEllipArc2d;
class OdGeKnotVector;
class OdGeLine2d;
class OdGeLineSeg2d;
class OdGe_NurbCurve2dImpl;

// Held as a definition (degree, knots, control points, weights when rational,
// periodic flag) and/or as fit data (points to interpolate, a fit tolerance and
// optional end tangents); the definition is computed from the fit data when
// first needed. Indexes start at 0.
class OdGeNurbCurve2d : public OdGeSplineEnt2d
{
 public:
  // No knots, control points or fit data.
  OdGeNurbCurve2d();
  OdGeNurbCurve2d(const OdGeNurbCurve2d& source);
  // Non-rational. An inconsistent definition throws OdError(144).
  OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                  bool isPeriodic = false);
  // Rational (weights empty or one per control point).
  OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                  const OdGeDoubleArray& weights, bool isPeriodic = false);
  // Interpolates the points; points repeating the one before are dropped.
  OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeTol& fitTolerance);
  // The exact rational form of the arc.
  explicit OdGeNurbCurve2d(const OdGeEllipArc2d& ellipse);
  // The forms below throw OdError_GeNotImplemted.
  OdGeNurbCurve2d(int degree, const OdGePoint2dArray& fitPoints, bool isPeriodic);
  OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                  const OdGeVector2d& endTangent, bool startTangentDefined, bool endTangentDefined,
                  const OdGeTol& fitTolerance);
  OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeVector2dArray& fitTangents,
                  const OdGeTol& fitTolerance, bool isPeriodic);
  explicit OdGeNurbCurve2d(const OdGeLineSeg2d& lineSeg);
  OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                  const OdGeVector2d& endTangent, bool startTangentDefined, bool endTangentDefined,
                  OdGe::OdGeKnotParameterization knotParam, const OdGeTol& fitTolerance);

  int numFitPoints() const;
  // False for an index outside the fit points (the point is then (0, 0)).
  bool getFitPointAt(int index, OdGePoint2d& point) const;
  // False when there are no fit points.
  bool getFitTolerance(OdGeTol& fitTolerance) const;
  // True when at least one of the tangents was given.
  bool getFitTangents(OdGeVector2d& startTangent, OdGeVector2d& endTangent) const;
  // Not implemented.
  bool getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                  OdGeVector2d& startTangent, OdGeVector2d& endTangent) const;
  // Not implemented.
  bool getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const;
  // Not implemented.
  bool getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                  OdGeVector2d& startTangent, OdGeVector2d& endTangent,
                  OdGe::OdGeKnotParameterization& knotParam) const;
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         OdGePoint2dArray& controlPoints, OdGeDoubleArray& weights) const;
  // One per control point of a rational curve, else 0.
  int numWeights() const;
  // Throws OdError_InvalidIndex for a non-rational curve or an index out of range.
  double weightAt(int index) const;
  // Not implemented.
  bool evalMode() const;
  // Not implemented.
  bool getParamsOfC1Discontinuity(OdGeDoubleArray& params,
                                  const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not implemented.
  bool getParamsOfG1Discontinuity(OdGeDoubleArray& params,
                                  const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool setFitPointAt(int index, const OdGePoint2d& point);
  // An index equal to the count appends; false outside 0 to the count.
  bool addFitPointAt(int index, const OdGePoint2d& point);
  // Not implemented.
  bool addControlPointAt(double newKnot, const OdGePoint2d& point, double weight = 1.0);
  bool deleteControlPointAt(int index);
  bool deleteFitPointAt(int index);
  // False when the curve has no fit data.
  bool setFitKnotParameterization(int knotParam);
  // False, changing nothing, when there are no fit points.
  bool setFitTolerance(const OdGeTol& fitTol = OdGeContext::defaultTol);
  // A zero vector leaves that tangent undefined.
  bool setFitTangents(const OdGeVector2d& startTangent, const OdGeVector2d& endTangent);
  OdGeNurbCurve2d& setFitData(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                              const OdGeVector2d& endTangent,
                              const OdGeTol& fitTol = OdGeContext::defaultTol);
  // Not implemented.
  OdGeNurbCurve2d& setFitData(const OdGeKnotVector& fitKnots, const OdGePoint2dArray& fitPoints,
                              const OdGeVector2d& startTangent, const OdGeVector2d& endTangent,
                              const OdGeTol& fitTol, bool isPeriodic);
  // Not implemented.
  OdGeNurbCurve2d& setFitData(int degree, const OdGePoint2dArray& fitPoints, const OdGeTol& fitTol);
  // Not implemented.
  OdGeNurbCurve2d& setFitData(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                              const OdGeVector2d& endTangent,
                              OdGe::OdGeKnotParameterization knotParam, const OdGeTol& fitTol);
  // False when there was no fit data.
  bool discardFitData();
  // Inserts the knot unless the knot vector already holds it.
  OdGeNurbCurve2d& addKnot(double newKnot);
  OdGeNurbCurve2d& insertKnot(double newKnot);
  OdGeNurbCurve2d& setWeightAt(int index, double weight);
  // Not implemented.
  OdGeNurbCurve2d& setEvalMode(bool evalMode = false);
  // Appends the curve; OdError(5) when either is closed or this end point is not
  // the other's start point.
  OdGeNurbCurve2d& joinCurve(const OdGeNurbCurve2d& curve);
  // OdError(5) when the range leaves the curve's interval.
  OdGeNurbCurve2d& trimToParams(double newStartParam, double newEndParam);
  // Every weight set to `weight`.
  OdGeNurbCurve2d& makeRational(double weight = 1.0);
  OdGeNurbCurve2d& makeClosed();
  // Not implemented.
  OdGeNurbCurve2d& makePeriodic();
  // Not implemented.
  OdGeNurbCurve2d& makeNonPeriodic();
  // Not implemented.
  OdGeNurbCurve2d& makeOpen();
  OdGeNurbCurve2d& elevateDegree(int plusDegree);
  // The crossings with the line, with their parameters when pParams is set (both
  // arrays replaced); false when there are none.
  bool intersectWith(const OdGeLine2d& line, OdGePoint2dArray& points,
                     const OdGeTol& tol = OdGeContext::defaultTol,
                     OdGeDoubleArray* pParams = nullptr) const;
  // Replaces the definition, dropping the fit data.
  OdGeNurbCurve2d& set(int degree, const OdGeKnotVector& knots,
                       const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic = false);
  // Replaces the definition, the fit points and the fit tangents.
  OdGeNurbCurve2d& set(int degree, const OdGeKnotVector& knots,
                       const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic, const OdGePoint2dArray& fitPoints,
                       const OdGeVector2d& startTangent, const OdGeVector2d& endTangent);

  OdGeNurbCurve2d& operator=(const OdGeNurbCurve2d& source);

 private:
  OdGe_NurbCurve2dImpl* nurbImpl() const;
};

#endif  // OD_GE_ODGENURBCURVE2D_H
