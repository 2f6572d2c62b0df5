// OdDbTrace: a planar quadrilateral of four corners with a thickness, filled in plan views.
#ifndef OD_ODDBTRACE_H
#define OD_ODDBTRACE_H

#include "Ge/OdGePoint3d.h"
#include "OdDbEntity.h"

class OdGeVector3d;

// Corners in world coordinates; the outline runs corner 0, 1, 3, 2.
// Registered as "AcDbTrace", DXF "TRACE". The 2d solid shares its data, files
// and drawing. Indices above 3 throw OdError_InvalidIndex.
class OdDbTrace : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbTrace);

  // Entity operations of this kind.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbTrace();
  ~OdDbTrace() override;

  // The index is compared as an unsigned number: -1 throws too.
  OdGePoint3d pointAt(int index) const;
  void setPointAt(int index, const OdGePoint3d& point);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  // Stores the vector normalised; OdError eInvalidInput for a vector not
  // longer than the vector tolerance.
  void setNormal(const OdGeVector3d& normal);

protected:
  explicit OdDbTrace(OdDbEntityImpl* pImpl);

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

typedef OdSmartPtr<OdDbTrace> OdDbTracePtr;

#endif  // OD_ODDBTRACE_H
