// OdGe_NurbCurve3dImpl: the implementation behind OdGeNurbCurve3d (and, with
// dimension 2, behind the 2d NURBS curve).
#ifndef OD_GE_ODGE_NURBCURVE3DIMPL_H
#define OD_GE_ODGE_NURBCURVE3DIMPL_H

#include "Ge/OdGe.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"
#include "Ge/OdGeVector3dArray.h"
#include "OdGeSplineEnt3dImpl.h"

struct SISLCurve;
class OdGeCurve3d;
class OdGeEllipArc3d;
class OdGeLineSeg3d;
class OdGeMatrix3d;
class OdGeNurbCurve3d;
class OdGePolyline3d;

// The fit data of one C0-separated piece of a curve converted to fit data.
struct OdGeNurbFitPiece
{
  OdGePoint3dArray m_fitPoints;
  OdGeVector3d m_startTangent;
  OdGeVector3d m_endTangent;
  OdGeTol m_fitTolerance;
  bool m_tangentsExist = false;
  OdGeKnotVector m_knots{1.0e-9};
};
typedef OdArray<OdGeNurbFitPiece> OdGeNurbFitPieceArray;

// A curve held as a definition (degree, knots, control points, optional
// weights) kept in a SISL curve record, as fit data (points to interpolate,
// optional end tangents, a knot parameterization and a fit tolerance), or both.
// The definition is computed from the fit data on first use; changing the fit
// data drops it, changing the definition directly purges the fit data, so the
// two never disagree. Because of that lazy computation even reading operations
// write the object: one object must not be used by two threads at once.
class OdGe_NurbCurve3dImpl : public OdGeSplineEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGe_NurbCurve3dImpl)
 public:
  // ---- Construction ----
  OdGe_NurbCurve3dImpl();
  // A curve of dimension 2 or 3 without data (the 2d NURBS curve uses 2).
  explicit OdGe_NurbCurve3dImpl(int dimension);
  OdGe_NurbCurve3dImpl(const OdGe_NurbCurve3dImpl& source);
  OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                       const OdGePoint3dArray& controlPoints, bool isPeriodic);
  OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                       const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic);
  OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots, const OdGePoint3d* controlPoints,
                       OdUInt32 numControlPoints, const double* weights, OdUInt32 numWeights,
                       bool isPeriodic);
  OdGe_NurbCurve3dImpl(int degree, const OdGePolyline3d& fitPolyline, bool isPeriodic);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                       const OdGeVector3d& endTangent, bool startTangentDefined,
                       bool endTangentDefined, const OdGeTol& fitTolerance);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeTol& fitTolerance);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeVector3dArray& fitTangents,
                       const OdGeTol& fitTolerance, bool isPeriodic);
  OdGe_NurbCurve3dImpl(const OdGeEllipArc3d& ellipse, int numSpans);
  explicit OdGe_NurbCurve3dImpl(const OdGeLineSeg3d& lineSeg);
  OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                       const OdGeVector3d& endTangent, bool startTangentDefined,
                       bool endTangentDefined, OdGe::OdGeKnotParameterization knotParam,
                       const OdGeTol& fitTolerance);
  ~OdGe_NurbCurve3dImpl() override;

  // Assignment with fit data: every field copied, the record deep-copied.
  OdGe_NurbCurve3dImpl& operator=(const OdGe_NurbCurve3dImpl& source);
  // Assignment of the definition only (dimension, record, knots-only state);
  // pieces cleared, fit data and flags kept.
  OdGe_NurbCurve3dImpl& assignDefinition(const OdGe_NurbCurve3dImpl& source);

  // ---- Entity and curve operations ----
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;
  void getInterval(OdGeInterval& range) const override;
  void getInterval(OdGeInterval& range, OdGePoint3d& startPoint,
                   OdGePoint3d& endPoint) const override;
  OdGeCurve3dImpl& reverseParam() override;
  bool setInterval(const OdGeInterval& range) override;
  using OdGeCurve3dImpl::setInterval;
  OdGeBoundBlock3d orthoBoundBlock() const override;
  using OdGeCurve3dImpl::orthoBoundBlock;
  bool isOn(double param, const OdGeTol& tol) const override;
  using OdGeCurve3dImpl::isOn;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const override;
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const override;
  bool isDegenerate(OdGeEntity3d*& pConvertedEntity, const OdGeTol& tol) const override;
  void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv,
                        OdGeVector3dArray& derivatives) const override;
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  // Curve-curve intersection by the other curve's kind: arcs, segments and
  // NURBS curves through SISL, infinite lines and 3d polylines edge by edge;
  // false for every other kind. Appends to the arrays.
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                     OdGeDoubleArray& paramsOnThis, OdGeDoubleArray& paramsOnOther,
                     OdGeIntervalArray& overlapsOnThis, OdGeIntervalArray& overlapsOnOther,
                     const OdGeTol& tol) const override;

  // ---- Spline operations ----
  bool isRational() const override;
  int degree() const override;
  int order() const override;
  int numKnots() const override;
  const OdGeKnotVector& knots() const override;
  int numControlPoints() const override;
  double startParam() const override;
  double endParam() const override;
  OdGePoint3d startPoint() const override;
  OdGePoint3d endPoint() const override;
  bool hasFitData() const override;
  double knotAt(int index) const override;
  OdGeSplineEnt3dImpl& setKnotAt(int index, double val) override;
  OdGePoint3d controlPointAt(int index) const override;
  OdGeSplineEnt3dImpl& setControlPointAt(int index, const OdGePoint3d& point) override;

  // ---- NURBS operations ----
  virtual int numFitPoints() const;
  virtual bool getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const;
  virtual bool getFitPointAt(int index, OdGePoint3d& point) const;
  virtual bool getFitTolerance(OdGeTol& fitTolerance) const;
  virtual bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  virtual bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                              bool& startTangentDefined, bool& endTangentDefined) const;
  virtual bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                          OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  virtual bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                          OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                          OdGe::OdGeKnotParameterization& knotParam) const;
  virtual void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                                 OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights) const;
  virtual int numWeights() const;
  virtual double weightAt(int index) const;
  virtual bool evalMode() const;
  virtual bool getParamsOfC1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const;
  virtual bool getParamsOfG1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const;
  virtual bool setFitPointAt(int index, const OdGePoint3d& point);
  virtual bool addFitPointAt(int index, const OdGePoint3d& point);
  virtual bool addControlPointAt(double newKnot, const OdGePoint3d& point, double weight);
  virtual bool deleteControlPointAt(int index);
  virtual bool deleteFitPointAt(int index);
  virtual bool setFitTolerance(const OdGeTol& fitTol);
  virtual bool setFitKnotParameterization(OdGe::OdGeKnotParameterization knotParam);
  virtual bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  virtual bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                              bool startTangentDefined, bool endTangentDefined);
  virtual OdGe_NurbCurve3dImpl& setFitData(const OdGeKnotVector& fitKnots,
                                           const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent, const OdGeTol& fitTol,
                                           bool isPeriodic);
  virtual OdGe_NurbCurve3dImpl& setFitData(int degree, const OdGePoint3dArray& fitPoints,
                                           const OdGeTol& fitTol);
  virtual OdGe_NurbCurve3dImpl& setFitData(const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent,
                                           OdGe::OdGeKnotParameterization knotParam,
                                           const OdGeTol& fitTol);
  virtual bool purgeFitData();
  virtual OdGe_NurbCurve3dImpl& addKnot(double newKnot);
  virtual OdGe_NurbCurve3dImpl& insertKnot(double newKnot);
  virtual OdGe_NurbCurve3dImpl& setWeightAt(int index, double weight);
  virtual OdGe_NurbCurve3dImpl& setEvalMode(bool evalMode);
  virtual OdGe_NurbCurve3dImpl& joinWith(const OdGe_NurbCurve3dImpl& curve);
  virtual OdGe_NurbCurve3dImpl& hardTrimByParams(double newStartParam, double newEndParam);
  virtual OdGe_NurbCurve3dImpl& makeRational(double weight);
  virtual OdGe_NurbCurve3dImpl& makeClosed();
  virtual OdGe_NurbCurve3dImpl& makePeriodic();
  virtual OdGe_NurbCurve3dImpl& makeNonPeriodic();
  virtual OdGe_NurbCurve3dImpl& makeOpen();
  virtual OdGe_NurbCurve3dImpl& elevateDegree(int plusDegree);

  // ---- Non-virtual members of the public class ----

  // Validating set-definition: n control points and k knots are accepted for
  // n = 0, k = n + degree + 1, k = n, and k = n + 1 when periodic; weights empty
  // or n, each positive and finite. Anything else reports code 144 and changes
  // nothing. Purges the fit data first.
  void setDefinition(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                     const OdGeDoubleArray& weights, bool periodic);
  // The definition and the fit data together.
  void set(int degree, const OdGePoint3dArray& controlPoints, const OdGeKnotVector& knots,
           const OdGeDoubleArray& weights, const OdGePoint3dArray& fitPoints,
           const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
           bool startTangentDefined, bool endTangentDefined, bool periodic,
           const OdGeTol& fitTolerance);
  void setFitDataCore(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                      const OdGeVector3d& endTangent, const OdGeTol& fitTol);
  // The point at `param` with the caller's knot-span hint (kept between calls).
  OdGePoint3d evalPoint(double param, int& hint) const;
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                     OdGeIntervalArray& intervals, const OdGeTol& tol) const;
  void convertToPeriodic();
  bool modifyPositionAndTangent(double param, const OdGePoint3d& point,
                                const OdGeVector3d* pTangent);
  // Fit data derived from the definition (a cubic approximation within 1e-6 for
  // degrees above 3); true on success.
  bool convertToFitData(OdGe::OdGeKnotParameterization knotParam);
  // A definition from SISL's approximation of a point sequence at parameters.
  bool setFromApproximation(const OdGePoint3dArray& points, const OdGeDoubleArray& params,
                            const OdGeVector3dArray& tangents, double tol);
  // Stores the parameterization of the fit data without touching the definition.
  void storeFitKnotParameterization(int knotParam) { m_knotParam = knotParam; }
  int storedFlag() const { return m_storedFlag; }
  void setStoredFlag(int value) { m_storedFlag = value; }
  int dimension() const { return m_dimension; }
  // Takes ownership of a SISL record as the whole definition (no fit data kept).
  void adoptSislCurve(SISLCurve* pCurve, int dimension, bool periodic);
  // The SISL record, null without a definition (after computing it from the fit data).
  SISLCurve* sislCurve() const;

 private:
  void initEmpty(int dimension);
  void setDefinitionCore(int degree, const double* knots, int numKnots, const OdGePoint3d* points,
                         int numPoints, double knotTolerance, const double* weights, bool periodic,
                         bool purgeFirst);
  void setFitPoints(const OdGePoint3dArray& points);
  void dropDefinition();
  void releaseRecord();
  void adoptRecord(SISLCurve* pCurve);
  // Replaces the record by a fresh copy after its arrays were written in place.
  void refreshRecord();
  void clearPieces();
  // Computes the definition from the fit data when there is none.
  void ensureDefinition() const;
  void computeFromFitData();
  void closedFitInterpolation();
  OdGeVector3d firstDerivativeAt(double param) const;
  double clampParam(double param) const;
  bool isClosedOrPeriodic(const OdGeTol& tol) const;
  void recordRange(double& start, double& end) const;
  // Evaluates position and numDeriv derivatives into out ((numDeriv + 1) * dim
  // values); reports a failed evaluation through the error hook and answers false.
  bool evaluate(double param, int numDeriv, int& hint, double* out) const;
  OdGePoint3d pointFrom(const double* values) const;
  void buildHermite(const OdGePoint3dArray& points, const OdGeVector3dArray& tangents,
                    const OdGeTol& tol);
  void buildFromArc(const OdGeEllipArc3d& arc, int minSpans);
  void buildFromLine(const OdGeLineSeg3d& line);

  SISLCurve* m_pCurve;
  int m_dimension;
  OdGeInterval m_interval;
  mutable OdGeKnotVector m_knots;
  OdGePoint3dArray m_fitPoints;
  OdGeVector3d m_startTangent;
  OdGeVector3d m_endTangent;
  OdGeTol m_fitTolerance;
  bool m_periodic;
  bool m_startTangentDefined;
  bool m_endTangentDefined;
  int m_knotParam;
  bool m_evalMode;
  bool m_knotsOnly;
  int m_knotsOnlyDegree;
  OdGeNurbFitPieceArray m_fitPieces;
  int m_storedFlag;
  // The knot span of the last evaluation, SISL's search hint for the next one
  // (a cache: not copied, never part of the curve's value).
  mutable int m_evalHint = 0;
};

#endif  // OD_GE_ODGE_NURBCURVE3DIMPL_H
