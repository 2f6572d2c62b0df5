// OdDbSpline: the NURBS curve entity, defined by control points or by fit points.
#ifndef OD_ODDBSPLINE_H
#define OD_ODDBSPLINE_H

#include "Ge/OdGe.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

class OdGeKnotVector;

// Registered as "AcDbSpline" (DXF "SPLINE"); no form in files up to R12.
// The curve keeps a control-point definition (degree, knots, control points,
// optional weights), fit data (fit points, end tangents, fit tolerance) from
// which the definition is derived when first needed, or both. Parameters are
// knot values. Getters need the object open for read, changes open for write
// (with undo). Invalid indexes throw OdError_InvalidIndex unless said
// otherwise.
class OdDbSpline : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSpline);

  OdDbSpline();
  ~OdDbSpline() override;

  // Queries.
  int degree() const;
  bool isRational() const;
  int numControlPoints() const;
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  // -1.0 for an index out of range.
  double weightAt(int index) const;
  int numFitPoints() const;
  // More than one fit point.
  bool hasFitData() const;
  // eGeneralModelingFailure for an index out of range.
  OdResult getFitPointAt(int index, OdGePoint3d& point) const;
  // eGeneralModelingFailure when neither tangent is defined.
  OdResult getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  double fitTolerance() const;
  // eGeneralModelingFailure (outs untouched but the points) without fit
  // points; otherwise degree is 3.
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                      OdGe::OdGeKnotParameterization& knotParam) const;
  // periodic answers whether the curve's ends meet (1e-6); closed whether the
  // first and last control points meet within the control-point tolerance.
  OdResult getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                        OdGePoint3dArray& controlPoints, OdGeKnotVector& knots, OdGeDoubleArray& weights,
                        double& controlPtTol) const;
  OdResult getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                        OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots, OdGeDoubleArray& weights,
                        double& controlPtTol, double& knotTol) const;
  // 0 created from fit points, 1 from control points.
  int type() const;
  bool cvFrame() const;
  // No control points.
  bool isNull() const;

  // Changes.
  void setControlPointAt(int index, const OdGePoint3d& point);
  // A curve that is not rational becomes rational (every weight 1) first.
  void setWeightAt(int index, double weight);
  void insertKnot(double param);
  void elevateDegree(int newDegree);
  // eGeneralModelingFailure when the knot does not lie inside the knot range.
  OdResult insertControlPointAt(double knotParam, const OdGePoint3d& point, double weight = 1.0);
  OdResult removeControlPointAt(int index);
  void setFitPointAt(int index, const OdGePoint3d& point);
  // An index below 0 inserts first, one beyond the end appends.
  void insertFitPointAt(int index, const OdGePoint3d& point);
  void removeFitPointAt(int index);
  // A tangent of zero length counts as not given.
  void setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  void setFitTol(double tolerance);
  // The definition is computed from the fit data, then the fit data dropped.
  void purgeFitData();
  // OdError eGeneralModelingFailure (through the geometry error hook) for a
  // point farther than 1e31 from the origin or 1e16 from its predecessor.
  void setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                  const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  void setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                  const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                  OdGe::OdGeKnotParameterization knotParam);
  // Counts and values that do not make a curve (see the DWG and DXF
  // readers) throw OdError eInvalidInput before anything changes; closed
  // closes the curve after it is set.
  void setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                    const OdGeKnotVector& knots, const OdGeDoubleArray& weights, double controlPtTol);
  void setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                    const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double controlPtTol,
                    double knotTol);
  OdResult setType(int type);
  void setCvFrame(bool show);
  OdResult modifyPositionAndTangent(double param, const OdGePoint3d& point, const OdGeVector3d* pDeriv);
  void makePeriodic();

  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // Curve protocol: parameters are knot values; eDegenerateGeometry on an
  // empty curve, eInvalidInput for parameters beyond the ends by more than
  // 1e-10 (a distance query clamps instead).
  OdResult startParam(double& startParam) const override;
  OdResult endParam(double& endParam) const override;
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  // eNotApplicable for a curve that is not planar.
  OdResult area(double& area) const override;
  // New splines between the sorted parameters (those outside the curve and
  // repeated ones skipped).
  OdResult splitAtParams(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const override;
  OdResult reverseCurve() override;
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // Circular and elliptical arcs, line segments and NURBS curves;
  // eNotImplementedYet (nothing changed) for other kinds, eInvalidInput
  // (nothing changed) for a NURBS curve with neither control points nor
  // two fit points, or of a degree above 25.
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

 protected:
  explicit OdDbSpline(OdDbCurveImpl* pImpl);
  // The curve, then the control-vertex frame (see OdDbSplineImpl::drawFrame).
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  // Any matrix, non-uniform scaling included.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // The pieces between the corners (knots of full multiplicity where the
  // control polygon turns); eNotApplicable for a curve without corners.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
};

#endif  // OD_ODDBSPLINE_H
