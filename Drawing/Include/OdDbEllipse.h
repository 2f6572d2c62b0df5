// OdDbEllipse: a full ellipse or an elliptical arc in any plane.
#ifndef OD_ODDBELLIPSE_H
#define OD_ODDBELLIPSE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

// Registered as "AcDbEllipse" (DXF "ELLIPSE"); no form in files up to R12.
// The point at parameter t is centre + major axis x cos t + minor axis x
// sin t; the angle of that point, from the major axis about the normal, is
// what the angle operations take and give. Radius ratio (minor / major) in
// [1e-6, 1]. Getters need the object open for read, setters open for write
// (with undo); the checks of a setter run before anything changes.
class OdDbEllipse : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbEllipse);

  // Entity operations of this kind.
  bool isPlanar() const override;

  OdDbEllipse();
  ~OdDbEllipse() override;

  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  OdGeVector3d normal() const;
  // The axis vectors, scaled by their radii.
  OdGeVector3d majorAxis() const;
  OdGeVector3d minorAxis() const;
  double radiusRatio() const;
  // OdError eInvalidInput for a ratio above 1.0000000001 or below 1e-6.
  void setRadiusRatio(double ratio);
  // Start angle in [0, 2 pi); end angle not below it.
  double startAngle() const;
  double endAngle() const;
  // OdError eInvalidInput when the angle equals the other end's (1e-7).
  void setStartAngle(double angle);
  void setEndAngle(double angle);
  // Nothing happens for a parameter equal to the other end's (1e-7);
  // OdError eInvalidInput for a NaN or huge one.
  void setStartParam(double param);
  void setEndParam(double param);
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  void get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
           double& startAngle, double& endAngle) const;
  // OdError eInvalidInput for a ratio out of range, a normal or major axis
  // shorter than 1e-6, or a major axis not perpendicular to the normal
  // (1e-6). Equal angles (1e-7) make a full ellipse.
  void set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
           double radiusRatio, double startAngle = 0.0, double endAngle = 6.283185307179586);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  bool isClosed() const override;
  bool isPeriodic() const override;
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
  OdResult area(double& area) const override;
  OdResult reverseCurve() override;
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From an elliptical arc; eWrongObjectType for another kind.
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

 protected:
  explicit OdDbEllipse(OdDbCurveImpl* pImpl);
  // One elliptical arc primitive; nothing when the arc is not finite.
  // Always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;

 protected:
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
};

typedef OdSmartPtr<OdDbEllipse> OdDbEllipsePtr;

#endif  // OD_ODDBELLIPSE_H
