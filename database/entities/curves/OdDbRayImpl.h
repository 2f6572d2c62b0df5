// OdDbRayImpl: the implementation of rays, a base point and a unit direction; also the base of construction lines'.
#ifndef OD_ODDBRAYIMPL_H
#define OD_ODDBRAYIMPL_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbCurveImpl.h"

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbEntity;
class OdGeExtents3d;
class OdGePlane;

// A new ray starts at the origin with the zero direction.
class OdDbRayImpl : public OdDbCurveImpl
{
 public:
  OdDbRayImpl() = default;

  static OdDbRayImpl* getImpl(const OdDbEntity* pEntity);

  // The fields of both file forms; the DXF form after its subclass marker.
  // Each answers eOk or, for a direction that is zero or not finite,
  // eObjectImproperlyRead, with the fields unchanged.
  OdResult readDwg(OdDbDwgFiler* pFiler);
  void writeDwg(OdDbDwgFiler* pFiler) const;
  OdResult readDxf(OdDbDxfFiler* pFiler);
  void writeDxf(OdDbDxfFiler* pFiler, const wchar_t* marker) const;

  // Saving to R12 or older replaces the entity by its explode result.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // The base point by the matrix, the direction by its linear part, then
  // normalised (OdError eInvalidInput when the matrix collapses it). eOk.
  OdResult transformBy(const OdGeMatrix3d& xform);
  // The plane through the base point whose normal is a perpendicular of the
  // direction; planarity 2 (linear).
  OdResult getPlane(OdGePlane& plane, int& planarity) const;
  // An infinite line has no box: eInvalidExtents, the extents untouched.
  OdResult geomExtents(OdGeExtents3d& extents) const;
  // The parameter of a point of the line through base point and direction
  // (either side); eInvalidInput for a point off it.
  OdResult paramOnLine(const OdGePoint3d& point, double& param, bool bothWays) const;

  OdGePoint3d m_basePoint;
  OdGeVector3d m_unitDir = OdGeVector3d(0.0, 0.0, 0.0);
};

#endif  // OD_ODDBRAYIMPL_H
