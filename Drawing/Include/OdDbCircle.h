// OdDbCircle: a full circle given by centre, radius and normal, with a thickness.
#ifndef OD_ODDBCIRCLE_H
#define OD_ODDBCIRCLE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

// Registered as "AcDbCircle" (DXF "CIRCLE"). The centre is in world
// coordinates in memory and in the normal's entity coordinate system in
// files. The parameter is the angle in the circle's plane from the x axis of
// that system, 0 to 2 pi. Getters need the object open for read, setters open
// for write (with undo).
class OdDbCircle : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbCircle);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbCircle();
  ~OdDbCircle() override;

  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  // Stored as given, negative and zero included.
  double radius() const;
  void setRadius(double radius);
  double thickness() const;
  void setThickness(double thickness);
  // The unit normal; the setter normalises and throws OdError eInvalidInput
  // for a vector not longer than the global vector tolerance.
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
  // Both ends are the point at parameter 0.
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  // Any usable angle; eInvalidInput for a NaN or a huge one.
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  // The angle of any point of the plane but the centre (its distance from
  // the centre is not checked); eInvalidInput for the centre or a point off
  // the plane.
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  OdResult area(double& area) const override;
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  // From a closed circular arc; eWrongObjectType for anything else.
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

 protected:
  explicit OdDbCircle(OdDbCurveImpl* pImpl);
  // One circle primitive; always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;

 protected:
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
};

typedef OdSmartPtr<OdDbCircle> OdDbCirclePtr;

#endif  // OD_ODDBCIRCLE_H
