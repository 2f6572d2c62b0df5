// OdGe_NurbCurve2dImpl: the implementation behind OdGeNurbCurve2d.
#ifndef OD_GE_ODGE_NURBCURVE2DIMPL_H
#define OD_GE_ODGE_NURBCURVE2DIMPL_H

#include "Ge/OdGeKnotVector.h"
#include "OdGeImplPool.h"
#include "OdGeSplineEnt2dImpl.h"

class OdGeCurve2d;
class OdGeEllipArc2d;
class OdGeLine2dImpl;
class OdGeLinearEnt2dImpl;
class OdGeLineSeg2d;
class OdGe_NurbCurve3dImpl;

// Keeps no curve data of its own: the curve lives in an owned 3d NURBS
// implementation of dimension 2 (points and vectors at z = 0), and almost every
// operation converts its arguments and hands them on. Reading operations may
// build the inner curve's SISL record, so one object must not be used by two
// threads at once.
class OdGe_NurbCurve2dImpl : public OdGeSplineEnt2dImpl
{
  ODGE_DECLARE_POOLED(OdGe_NurbCurve2dImpl)
 public:
  // ---- Construction ----
  // No definition, no fit data.
  OdGe_NurbCurve2dImpl();
  OdGe_NurbCurve2dImpl(const OdGe_NurbCurve2dImpl& source);
  OdGe_NurbCurve2dImpl(int degree, const OdGeKnotVector& knots,
                       const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                       bool isPeriodic);
  OdGe_NurbCurve2dImpl(int degree, const OdGeKnotVector& knots,
                       const OdGePoint2dArray& controlPoints, bool isPeriodic);
  // The interpolating curve is computed when first needed.
  OdGe_NurbCurve2dImpl(const OdGePoint2dArray& fitPoints, const OdGeTol& fitTolerance);
  // The rational B-spline of the arc.
  explicit OdGe_NurbCurve2dImpl(const OdGeEllipArc2d& ellipse);
  // The construction forms below report not implemented.
  explicit OdGe_NurbCurve2dImpl(const OdGeLineSeg2d& lineSeg);
  OdGe_NurbCurve2dImpl(int degree, const OdGePoint2dArray& fitPoints, bool isPeriodic);
  OdGe_NurbCurve2dImpl(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                       const OdGeVector2d& endTangent, bool startTangentDefined,
                       bool endTangentDefined, const OdGeTol& fitTolerance);
  OdGe_NurbCurve2dImpl(const OdGePoint2dArray& fitPoints, const OdGeVector2dArray& fitTangents,
                       const OdGeTol& fitTolerance, bool isPeriodic);
  OdGe_NurbCurve2dImpl(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                       const OdGeVector2d& endTangent, bool startTangentDefined,
                       bool endTangentDefined, OdGe::OdGeKnotParameterization knotParam,
                       const OdGeTol& fitTolerance);
  ~OdGe_NurbCurve2dImpl() override;

  // The inner curve assigned from the other's (self-assignment does nothing).
  OdGe_NurbCurve2dImpl& operator=(const OdGe_NurbCurve2dImpl& source);
  // Replaces the definition (validated by the inner curve, code 144), dropping
  // the fit data.
  OdGe_NurbCurve2dImpl& set(int degree, const OdGeKnotVector& knots,
                            const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                            bool isPeriodic);
  // Replaces the definition, then the fit points and the two fit tangents; the
  // fit tolerance, the tangent-given flags and the knot parameterization stay.
  OdGe_NurbCurve2dImpl& set(int degree, const OdGeKnotVector& knots,
                            const OdGePoint2dArray& controlPoints, const OdGeDoubleArray& weights,
                            bool isPeriodic, const OdGePoint2dArray& fitPoints,
                            const OdGeVector2d& startTangent, const OdGeVector2d& endTangent);

  // The inner curve (never null once constructed).
  OdGe_NurbCurve3dImpl* innerCurve() const { return m_pCurve; }

  // ---- Entity operations ----
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm) override;

  // ---- Curve operations ----
  void getInterval(OdGeInterval& range) const override;
  void getInterval(OdGeInterval& range, OdGePoint2d& startPoint,
                   OdGePoint2d& endPoint) const override;
  OdGeCurve2dImpl& reverseParam() override;
  OdGeCurve2dImpl& setInterval() override;
  bool setInterval(const OdGeInterval& range) override;
  double distanceTo(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  double distanceTo(const OdGeCurve2d& curve, const OdGeTol& tol) const override;
  void getClosestPointTo(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv,
                         const OdGeTol& tol) const override;
  void getClosestPointTo(const OdGeCurve2d& curve2d, OdGePointOnCurve2d& pntOnThisCrv,
                         OdGePointOnCurve2d& pntOnOtherCrv, const OdGeTol& tol) const override;
  bool getNormalPoint(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv,
                      const OdGeTol& tol) const override;
  double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  void getTrimmedOffset(double distance, OdGeCurve2dPtrArray& offsetCurveList, int extensionType,
                        const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  // The line is filled whatever the answer; it means something only when true.
  bool isLinear(OdGeLine2dImpl& line, const OdGeTol& tol) const override;
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve2dImpl::length;
  // The signed area swept between the whole curve and evalPoint(startParam),
  // else that of the polygon through samples of [startParam, endParam]. False
  // only without a curve.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const override;
  bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const override;
  bool isDegenerate(OdGeEntity2d*& pConvertedEntity, const OdGeTol& tol) const override;
  // Two new OdGeNurbCurve2d fronts (owned by the caller; either may be null). A
  // parameter outside the range reports code 5.
  void getSplitCurves(double param, OdGeCurve2d*& piece1, OdGeCurve2d*& piece2) const override;
  bool explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves,
               OdGeIntArray& newExplodedCurves) const override;
  void getLocalClosestPoints(const OdGePoint2d& point, OdGePointOnCurve2d& approxPnt,
                             const OdGeInterval* nbhd, const OdGeTol& tol) const override;
  void getLocalClosestPoints(const OdGeCurve2d& otherCurve, OdGePointOnCurve2d& approxPntOnThisCrv,
                             OdGePointOnCurve2d& approxPntOnOtherCrv, const OdGeInterval* nbhd1,
                             const OdGeInterval* nbhd2, const OdGeTol& tol) const override;
  OdGeBoundBlock2d boundBlock() const override;
  OdGeBoundBlock2d boundBlock(const OdGeInterval& range) const override;
  OdGeBoundBlock2d orthoBoundBlock() const override;
  OdGeBoundBlock2d orthoBoundBlock(const OdGeInterval& range) const override;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;
  OdGePoint2d evalPoint(double param) const override;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const override;
  // Appends after what the array holds; parameters only when pParamArray is set.
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve2dImpl::appendSamplePoints;

  // ---- Spline operations ----
  bool isRational() const override;
  int degree() const override;
  int order() const override;
  int numKnots() const override;
  OdGeKnotVector knots() const override;
  int numControlPoints() const override;
  int continuityAtKnot(int index, const OdGeTol& tol) const override;
  double startParam() const override;
  double endParam() const override;
  OdGePoint2d startPoint() const override;
  OdGePoint2d endPoint() const override;
  bool hasFitData() const override;
  double knotAt(int index) const override;
  OdGeSplineEnt2dImpl& setKnotAt(int index, double val) override;
  OdGePoint2d controlPointAt(int index) const override;
  OdGeSplineEnt2dImpl& setControlPointAt(int index, const OdGePoint2d& point) override;

  // ---- NURBS operations ----
  virtual int numFitPoints() const;
  // The point is written whatever the answer ((0, 0) for a refused index).
  virtual bool getFitPointAt(int index, OdGePoint2d& point) const;
  virtual bool getFitTolerance(OdGeTol& fitTolerance) const;
  // True when at least one tangent was given; both vectors are written.
  virtual bool getFitTangents(OdGeVector2d& startTangent, OdGeVector2d& endTangent) const;
  virtual bool getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                          OdGeVector2d& startTangent, OdGeVector2d& endTangent) const;
  virtual bool getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const;
  virtual bool getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTolerance, bool& tangentsExist,
                          OdGeVector2d& startTangent, OdGeVector2d& endTangent,
                          OdGe::OdGeKnotParameterization& knotParam) const;
  virtual void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                                 OdGePoint2dArray& controlPoints, OdGeDoubleArray& weights) const;
  virtual int numWeights() const;
  // OdError_InvalidIndex for a non-rational curve or an index outside the weights.
  virtual double weightAt(int index) const;
  virtual bool evalMode() const;
  virtual bool getParamsOfC1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const;
  virtual bool getParamsOfG1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const;
  virtual bool setFitPointAt(int index, const OdGePoint2d& point);
  virtual bool addFitPointAt(int index, const OdGePoint2d& point);
  virtual bool addControlPointAt(double newKnot, const OdGePoint2d& point, double weight);
  virtual bool deleteControlPointAt(int index);
  virtual bool deleteFitPointAt(int index);
  virtual bool setFitKnotParameterization(int knotParam);
  virtual bool setFitTolerance(const OdGeTol& fitTol);
  virtual bool setFitTangents(const OdGeVector2d& startTangent, const OdGeVector2d& endTangent);
  // Drops the curve record; a tangent counts as given when it is not zero-length.
  virtual OdGe_NurbCurve2dImpl& setFitData(const OdGePoint2dArray& fitPoints,
                                           const OdGeVector2d& startTangent,
                                           const OdGeVector2d& endTangent, const OdGeTol& fitTol);
  virtual OdGe_NurbCurve2dImpl& setFitData(const OdGeKnotVector& fitKnots,
                                           const OdGePoint2dArray& fitPoints,
                                           const OdGeVector2d& startTangent,
                                           const OdGeVector2d& endTangent, const OdGeTol& fitTol,
                                           bool isPeriodic);
  virtual OdGe_NurbCurve2dImpl& setFitData(int degree, const OdGePoint2dArray& fitPoints,
                                           const OdGeTol& fitTol);
  virtual OdGe_NurbCurve2dImpl& setFitData(const OdGePoint2dArray& fitPoints,
                                           const OdGeVector2d& startTangent,
                                           const OdGeVector2d& endTangent,
                                           OdGe::OdGeKnotParameterization knotParam,
                                           const OdGeTol& fitTol);
  virtual bool discardFitData();
  // Inserts the value only when it is not a knot yet.
  virtual OdGe_NurbCurve2dImpl& addKnot(double newKnot);
  virtual OdGe_NurbCurve2dImpl& insertKnot(double newKnot);
  virtual OdGe_NurbCurve2dImpl& setWeightAt(int index, double weight);
  virtual OdGe_NurbCurve2dImpl& setEvalMode(bool evalMode);
  // Code 5 when either curve is closed or this end point is not the other's start.
  virtual OdGe_NurbCurve2dImpl& joinCurve(const OdGe_NurbCurve2dImpl& curve);
  // Code 5 when the range leaves the curve's interval.
  virtual OdGe_NurbCurve2dImpl& trimToParams(double newStartParam, double newEndParam);
  virtual OdGe_NurbCurve2dImpl& makeRational(double weight);
  virtual OdGe_NurbCurve2dImpl& makeClosed();
  virtual OdGe_NurbCurve2dImpl& makePeriodic();
  virtual OdGe_NurbCurve2dImpl& makeNonPeriodic();
  virtual OdGe_NurbCurve2dImpl& makeOpen();
  virtual OdGe_NurbCurve2dImpl& elevateDegree(int plusDegree);
  // The crossings with the carrier line of any linear entity (SISL), evaluated on this curve;
  // stretches along the line give no points. Both arrays are replaced.
  virtual bool intersectWith(const OdGeLinearEnt2dImpl& line, OdGePoint2dArray& points,
                             const OdGeTol& tol, OdGeDoubleArray* pParams) const;

 private:
  OdGe_NurbCurve3dImpl* m_pCurve;
};

#endif  // OD_GE_ODGE_NURBCURVE2DIMPL_H
