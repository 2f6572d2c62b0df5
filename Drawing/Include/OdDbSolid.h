// OdDbSolid: the 2d solid, a filled planar quadrilateral of four corners.
#ifndef OD_ODDBSOLID_H
#define OD_ODDBSOLID_H

#include "Ge/OdGePoint3d.h"
#include "OdDbEntity.h"

class OdGeVector3d;

// The same data, files and drawing as OdDbTrace (its DXF subclass marker is
// "AcDbTrace" too); registered as "AcDbSolid", DXF "SOLID". Corners in world
// coordinates, outline corner 0, 1, 3, 2. Indices above 3 throw
// OdError_InvalidIndex.
class OdDbSolid : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbSolid);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbSolid();
  ~OdDbSolid() override;

  // The index is compared as an unsigned number: -1 throws too.
  OdGePoint3d pointAt(int index) const;
  void setPointAt(int index, const OdGePoint3d& point);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

protected:
  explicit OdDbSolid(OdDbEntityImpl* pImpl);

  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  void entityCoordinateSystem(OdGeMatrix3d& xform) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
};

typedef OdSmartPtr<OdDbSolid> OdDbSolidPtr;

#endif  // OD_ODDBSOLID_H
