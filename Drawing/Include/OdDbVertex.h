// OdDbVertex: the base class of the vertex entities that old-style polylines and meshes own.
#ifndef OD_ODDBVERTEX_H
#define OD_ODDBVERTEX_H

#include "OdDbEntity.h"

// A vertex is an entity of its own, owned by its polyline's vertex sequence
// and written as a VERTEX record. Registered as "AcDbVertex"; it cannot be
// created by name.
class OdDbVertex : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbVertex);

  ~OdDbVertex() override;

 protected:
  explicit OdDbVertex(OdDbEntityImpl* pImpl);

  // The entity groups, the "AcDbVertex" subclass (skipped), then the groups
  // of the first vertex subclass marker that names a vertex class.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // The entity groups; after R12 the markers "AcDbVertex" and the class's
  // own name; then the vertex data.
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // Moves the position by any matrix, then the extended data.
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // The single point of the position.
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
  // An edge path is answered by the owning curve with the edge that starts
  // at this vertex (OdError_NotThatKindOfClass when the owner is no curve);
  // any other type gives null.
  OdDbEntityPtr subentPtrImpl(const OdDbFullSubentPath& path) const override;
};

typedef OdSmartPtr<OdDbVertex> OdDbVertexPtr;

#endif  // OD_ODDBVERTEX_H
