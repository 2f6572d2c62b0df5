// OdDbFace: a three- or four-sided face given by its corners, with edges that may be hidden.
#ifndef OD_ODDBFACE_H
#define OD_ODDBFACE_H

#include "OdDbEntity.h"

class OdGePoint3d;

// Four corners in world coordinates (a triangle repeats its third corner)
// and one invisible-edge bit per edge; edge i runs from corner i to corner
// (i + 1) mod 4. Registered as "AcDbFace", DXF "3DFACE". Indices above 3
// throw OdError_InvalidIndex.
class OdDbFace : public OdDbEntity
{
public:
  ODRX_DECLARE_MEMBERS(OdDbFace);

  // Entity operations of this kind.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;

  OdDbFace();
  ~OdDbFace() override;

  void getVertexAt(OdUInt16 index, OdGePoint3d& point) const;
  void setVertexAt(OdUInt16 index, const OdGePoint3d& point);
  bool isEdgeVisibleAt(OdUInt16 index) const;
  void makeEdgeVisibleAt(OdUInt16 index);
  void makeEdgeInvisibleAt(OdUInt16 index);

protected:
  explicit OdDbFace(OdDbEntityImpl* pImpl);

  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  void viewportDrawImpl(OdGiViewportDraw* pVd) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
};

typedef OdSmartPtr<OdDbFace> OdDbFacePtr;

#endif  // OD_ODDBFACE_H
