// OdDbSplineImpl: the implementation of splines, which is itself the spline's NURBS curve.
#ifndef OD_ODDBSPLINEIMPL_H
#define OD_ODDBSPLINEIMPL_H

#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurveImpl.h"

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbSpline;
class OdGeKnotVector;
class OdGiWorldDraw;

// Every geometry query of a spline forwards to the curve base. The planarity
// bits and the normal are a cache: a change of the geometry marks them stale
// (linear and not planar) and the next planarity query recomputes them.
class OdDbSplineImpl : public OdDbCurveImpl, public OdGeNurbCurve3d
{
 public:
  // Status bits.
  enum : OdUInt8
  {
    kPlanar = 2,
    kLinear = 4
  };
  // Spline flags.
  enum : OdInt32
  {
    kFitMethod = 1,
    kShowCvFrame = 2,
    kClosedSpline = 4,
    kUseKnotParam = 8
  };

  // Fit data only: fit points (0, 0, 0) and (1, 0, 0), both tangents
  // (1, 0, 0), fit tolerance 1e-10.
  OdDbSplineImpl();

  static OdDbSplineImpl* getImpl(const OdDbSpline* pSpline);

  OdGeNurbCurve3d& curve() { return *this; }
  const OdGeNurbCurve3d& curve() const { return *this; }

  // The first and last fit points (without fit points the first and last
  // control points) lie within 1e-6 of each other. OdError
  // eDegenerateGeometry for a curve with neither.
  bool isClosed() const;
  void invalidatePlanarity() { m_status = kLinear; }
  void updatePlanarity();
  bool isPlanar();
  bool isLinear();
  OdGeVector3d normal();

  // Drawn at the end of world drawing: one dot for each control point when
  // the control-vertex frame is shown.
  virtual void drawFrame(const OdDbSpline* pSpline, OdGiWorldDraw* pWd) const;

  // The entity audit, then coincident control points and decreasing knots;
  // a flagged spline is erased when fixing.
  void audit(OdAuditInfo* pAuditInfo) override;
  // Saving to R12 or older replaces the spline by its explode result;
  // saving to a DWG file before AC1027 keeps the creation method, frame,
  // knot parameterization and closed flag as extended data.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Takes that extended data back after a DWG file before AC1027.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  // The spline's own DWG fields. Reading answers eOk, eGeneralModelingFailure
  // for a fit point beyond 1e31 or a jump beyond 1e16, eInvalidInput for
  // counts or values that make no curve (the curve is then unchanged).
  OdResult dwgInFields(OdDbDwgFiler* pFiler);
  void dwgOutFields(OdDbDwgFiler* pFiler) const;
  // The groups after the "AcDbSpline" marker; eInvalidInput (curve
  // unchanged) for a record that makes no curve.
  OdResult dxfInFields(OdDbDxfFiler* pFiler);
  void dxfOutFields(OdDbDxfFiler* pFiler);

  // Builds `built` from the control-point definition and the fit data
  // together, after the checks of oddbCheckSplineData; eInvalidInput when
  // they fail or the geometry library refuses the data.
  static OdResult buildChecked(int degree, const OdGePoint3dArray& controlPoints, const OdGeKnotVector& knots,
                               const OdGeDoubleArray& weights, const OdGePoint3dArray& fitPoints,
                               const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                               bool startDefined, bool endDefined, bool periodic, double fitTolerance,
                               OdGeNurbCurve3d& built);

  OdUInt8 m_status = kPlanar;
  OdInt32 m_splineFlags = 0;
  OdInt32 m_knotParam = 0;
  double m_controlPtTol = 1e-10;
  OdGeVector3d m_normal = OdGeVector3d(0.0, 0.0, 1.0);
};

// The highest degree a spline may have.
constexpr int kOdDbMaxSplineDegree = 25;

// Whether the values make a spline: 1 <= degree <= 25; with control points,
// at least degree + 1 of them, knots = control points + degree + 1 (or, when
// periodic, control points or control points + 1), weights none or one per
// control point and each above 0; without control points no knots and at
// least 2 fit points; every value finite.
bool oddbCheckSplineData(int degree, const OdGePoint3dArray& controlPoints, const OdGeKnotVector& knots,
                         const OdGeDoubleArray& weights, const OdGePoint3dArray& fitPoints,
                         const OdGeVector3d& startTangent, const OdGeVector3d& endTangent, bool periodic,
                         double fitTolerance);

#endif  // OD_ODDBSPLINEIMPL_H
