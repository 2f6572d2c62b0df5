// OdDbPolyFaceMeshVertex: a vertex of a polyface mesh.
#ifndef OD_ODDBPOLYFACEMESHVERTEX_H
#define OD_ODDBPOLYFACEMESHVERTEX_H

#include "OdDbVertex.h"

class OdGePoint3d;

// A position in world coordinates and the flag byte (192 at construction).
// Registered as "AcDbPolyFaceMeshVertex", DXF "VERTEX".
class OdDbPolyFaceMeshVertex : public OdDbVertex
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);

  OdDbPolyFaceMeshVertex();
  ~OdDbPolyFaceMeshVertex() override;

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);

  // The owning mesh may refuse the erase (while it has faces) and keeps
  // count of its vertices; then the entity's own step.
  OdResult subErase(bool erasing) override;

 protected:
  explicit OdDbPolyFaceMeshVertex(OdDbEntityImpl* pImpl);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDbPolyFaceMeshVertex> OdDbPolyFaceMeshVertexPtr;

#endif  // OD_ODDBPOLYFACEMESHVERTEX_H
