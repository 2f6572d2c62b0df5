// OdGeNurbCurve3d: the public NURBS curve.
#ifndef OD_GE_ODGENURBCURVE3D_H
#define OD_GE_ODGENURBCURVE3D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeSplineEnt3d.h"
#include "Ge/OdGeVector3dArray.h"

class OdGeEllipArc3d;
class OdGeKnotVector;
class OdGeLineSeg3d;
class OdGePolyline3d;
class OdGe_NurbCurve3dImpl;

// A non-uniform rational B-spline curve, with the fit data it was made from.
// Parameters run over the knot range.
// Operations forward to the implementation (operations it does not provide
// raise the not-implemented error, code 3); those that change the entity return
// the front.
class OdGeNurbCurve3d : public OdGeSplineEnt3d
{
 public:
  OdGeNurbCurve3d();
  OdGeNurbCurve3d(const OdGeNurbCurve3d& source);
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  bool isPeriodic = false);
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  const OdGeDoubleArray& weights, bool isPeriodic = false);
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3d* controlPoints,
                  OdUInt32 numControlPoints, const double* weights, OdUInt32 numWeights,
                  bool isPeriodic = false);
  OdGeNurbCurve3d(int degree, const OdGePolyline3d& fitPolyline, bool isPeriodic = false);
  OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                  const OdGeVector3d& endTangent, bool startTangentDefined = true,
                  bool endTangentDefined = true,
                  const OdGeTol& fitTolerance = OdGeContext::defaultTol);
  explicit OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                           const OdGeTol& fitTolerance = OdGeContext::defaultTol);
  OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3dArray& fitTangents,
                  const OdGeTol& fitTolerance = OdGeContext::defaultTol, bool isPeriodic = false);
  OdGeNurbCurve3d(const OdGeEllipArc3d& ellipse, int numSpans = 0);
  // The straight curve of degree 1 through the segment's end points.
  explicit OdGeNurbCurve3d(const OdGeLineSeg3d& lineSeg);
  OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                  const OdGeVector3d& endTangent, bool startTangentDefined, bool endTangentDefined,
                  OdGe::OdGeKnotParameterization knotParam,
                  const OdGeTol& fitTolerance = OdGeContext::defaultTol);

  int numFitPoints() const;
  // False outside the range.
  bool getFitPointAt(int index, OdGePoint3d& point) const;
  // False without fit points.
  bool getFitTolerance(OdGeTol& fitTolerance) const;
  bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  // True when either tangent is given.
  bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                      bool& startTangentDefined, bool& endTangentDefined) const;
  bool getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const;
  // False without fit points.
  bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                  OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                  OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                  OdGe::OdGeKnotParameterization& knotParam) const;
  bool setFitPointAt(int index, const OdGePoint3d& point);
  bool addFitPointAt(int index, const OdGePoint3d& point);
  // False outside the range.
  bool deleteFitPointAt(int index);
  // False without fit points.
  bool setFitTolerance(const OdGeTol& fitTol = OdGeContext::defaultTol);
  bool setFitKnotParameterization(OdGe::OdGeKnotParameterization knotParam);
  // A tangent is present when it is not zero-length.
  bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                      bool startTangentDefined, bool endTangentDefined);
  // Accepted only with fit-point count + 6 knots (else code 5, curve unchanged).
  OdGeNurbCurve3d& setFitData(const OdGeKnotVector& fitKnots, const OdGePoint3dArray& fitPoints,
                              const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                              const OdGeTol& fitTol = OdGeContext::defaultTol,
                              bool isPeriodic = false);
  OdGeNurbCurve3d& setFitData(const OdGePoint3dArray& fitPoints,
                              const OdGeTol& fitTol = OdGeContext::defaultTol);
  OdGeNurbCurve3d& setFitData(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                              const OdGeVector3d& endTangent,
                              OdGe::OdGeKnotParameterization knotParam,
                              const OdGeTol& fitTol = OdGeContext::defaultTol);
  OdGeNurbCurve3d& setFitData(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                              const OdGeVector3d& endTangent,
                              const OdGeTol& fitTol = OdGeContext::defaultTol);
  bool purgeFitData();
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights) const;
  // 0 unless rational.
  int numWeights() const;
  double weightAt(int index) const;
  // A non-rational curve first becomes rational with every weight 1.
  OdGeNurbCurve3d& setWeightAt(int index, double weight);
  OdGeNurbCurve3d& makeRational(double weight = 1.0);
  // A count mismatch reports code 144 through the error hook.
  OdGeNurbCurve3d& set(int degree, const OdGeKnotVector& knots,
                       const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic = false);
  OdGeNurbCurve3d& set(int degree, const OdGeKnotVector& knots,
                       const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic, const OdGePoint3dArray& fitPoints,
                       const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                       bool startTangentDefined, bool endTangentDefined,
                       OdGe::OdGeKnotParameterization knotParam, const OdGeTol& fitTol);
  // Only when the knot vector does not hold it yet.
  OdGeNurbCurve3d& addKnot(double newKnot);
  OdGeNurbCurve3d& insertKnot(double newKnot);
  // False unless the knot lies strictly inside the knot range.
  bool addControlPointAt(double newKnot, const OdGePoint3d& point, double weight = 1.0);
  bool deleteControlPointAt(int index);
  OdGeNurbCurve3d& elevateDegree(int plusDegree);
  // When this curve's end equals the other's start.
  OdGeNurbCurve3d& joinWith(const OdGeNurbCurve3d& curve);
  OdGeNurbCurve3d& hardTrimByParams(double newStartParam, double newEndParam);
  OdGeNurbCurve3d& makeClosed();
  OdGeNurbCurve3d& makePeriodic();
  OdGeNurbCurve3d& makeNonPeriodic();
  OdGeNurbCurve3d& makeOpen();
  bool getParamsOfC1Discontinuity(OdGeDoubleArray& params,
                                  const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool getParamsOfG1Discontinuity(OdGeDoubleArray& params,
                                  const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The point at `param`; `hint` is the knot-span hint.
  OdGePoint3d evalPoint(double param, int& hint) const;
  // Degree 3 (reduced within 1e-6 or elevated) with fit data derived.
  bool convertToCubicFit();
  // Fit data derived from the definition with the given parameterization (a
  // cubic approximation within 1e-6 for degrees above 3); false without one.
  bool convertToFitData(OdGe::OdGeKnotParameterization knotParam);
  bool convertToPeriodic();
  bool modifyPositionAndTangent(double param, const OdGePoint3d& point, const OdGeVector3d* pDeriv);
  // A flag kept, copied and compared with the curve; evaluation ignores it.
  bool evalMode() const;
  OdGeNurbCurve3d& setEvalMode(bool evalMode);
  // An integer kept with the curve (0 by default).
  int storedFlag() const;
  OdGeNurbCurve3d& setStoredFlag(int value);
  // Intersects the curve with another curve: appends the intersection points and,
  // for stretches where the curves overlap, parameter intervals on this curve.
  // Forwards to the implementation and answers its result.
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                     OdGeIntervalArray& intervals,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  using OdGeCurve3d::evalPoint;

  // In place between two objects of this kind; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGeNurbCurve3d& operator=(const OdGeNurbCurve3d& source);

 private:
  OdGe_NurbCurve3dImpl* nurbImpl() const;
};

#endif  // OD_GE_ODGENURBCURVE3D_H
