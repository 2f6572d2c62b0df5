// OdDbXline: the construction line, infinite both ways through a base point along a unit direction.
#ifndef OD_ODDBXLINE_H
#define OD_ODDBXLINE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurve.h"

// Registered as "AcDbXline" (DXF "XLINE"); no form in files up to R12, no extents. The
// parameter is the signed distance from the base point along the direction. Getters need the object open for read, setters open
// for write (with undo).
class OdDbXline : public OdDbCurve
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbXline);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbXline();
  ~OdDbXline() override;

  OdGePoint3d basePoint() const;
  void setBasePoint(const OdGePoint3d& basePoint);
  OdGeVector3d unitDir() const;
  // Stores the vector normalised; a vector too short to normalise throws
  // OdError eInvalidInput.
  void setUnitDir(const OdGeVector3d& unitDir);

  // Both readers normalise the direction read and refuse a record whose
  // direction is zero or not finite (eObjectImproperlyRead, with a warning
  // to the host for an object of a database, which is erased).
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // Writes nothing at all to a file of version 16 or older.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  bool isClosed() const override;
  bool isPeriodic() const override;
  OdResult startParam(double& startParam) const override;
  OdResult endParam(double& endParam) const override;
  OdResult startPoint(OdGePoint3d& startPoint) const override;
  OdResult endPoint(OdGePoint3d& endPoint) const override;
  OdResult pointAtParam(double param, OdGePoint3d& pointOnCurve) const override;
  OdResult paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const override;
  // The absolute value of the parameter.
  OdResult distAtParam(double param, double& dist) const override;
  OdResult paramAtDist(double dist, double& param) const override;
  OdResult firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const override;
  OdResult secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const override;
  OdResult area(double& area) const override;
  OdResult toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::defaultTol) const override;
  OdResult setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* pNormal = nullptr,
                          const OdGeTol& tol = OdGeContext::defaultTol) override;

 protected:
  explicit OdDbXline(OdDbCurveImpl* pImpl);
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;

 protected:
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
};

typedef OdSmartPtr<OdDbXline> OdDbXlinePtr;

#endif  // OD_ODDBXLINE_H
