// OdDbArc: a circular arc, counter-clockwise about its normal from a start to an end angle.
#ifndef OD_ODDBARC_H
#define OD_ODDBARC_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

// Registered as "AcDbArc" (DXF "ARC"). Centre, radius, normal and thickness
// as for circles; the angles (radians) are measured about the normal from
// the x axis of its entity coordinate system. The parameter is the angle:
// from the start angle to the end angle raised by whole turns above it. Equal
// angles make an arc of no sweep. Getters need the object open for read,
// setters open for write (with undo).
class OdDbArc : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbArc);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbArc();
  ~OdDbArc() override;

  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  // The angle setters bring the angle into [0, 2 pi).
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);
  double thickness() const;
  void setThickness(double thickness);
  // The setter throws OdError eInvalidInput for a vector not longer than the
  // global vector tolerance, else stores it normalised.
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

  bool isClosed() const override;
  bool isPeriodic() const override;
  OdResult startParam(double& startParam) const override;
  OdResult endParam(double& endParam) const override;
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  // The parameter queries answer eInvalidInput outside the parameter range
  // (1e-10 tolerance), for NaN and for huge values.
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  // The area between the arc and its chord.
  OdResult area(double& area) const override;
  // Turns the normal over and mirrors the angles, keeping the points.
  OdResult reverseCurve() override;
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From a circular arc that is not closed; eWrongObjectType otherwise. A
  // normal against the arc's turns the arc over to run about it.
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

 protected:
  explicit OdDbArc(OdDbCurveImpl* pImpl);
  // One circular arc primitive; nothing for a sweep that is not finite.
  // Always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;

 protected:
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
};

typedef OdSmartPtr<OdDbArc> OdDbArcPtr;

#endif  // OD_ODDBARC_H
