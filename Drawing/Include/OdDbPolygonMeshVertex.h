// OdDbPolygonMeshVertex: a vertex of a polygon mesh.
#ifndef OD_ODDBPOLYGONMESHVERTEX_H
#define OD_ODDBPOLYGONMESHVERTEX_H

#include "OdDb3dPolylineVertex.h"
#include "OdDbVertex.h"

class OdGePoint3d;

// A position in world coordinates and the flag byte (64 at construction).
// The mesh vertex cannot be erased on its own. Registered as
// "AcDbPolygonMeshVertex", DXF "VERTEX".
class OdDbPolygonMeshVertex : public OdDbVertex
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolygonMeshVertex);

  OdDbPolygonMeshVertex();
  ~OdDbPolygonMeshVertex() override;

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  // 0 simple, 1 control point (flag 16), 2 fit vertex (flag 8).
  OdDb::Vertex3dType vertexType() const;
  // OdError eInvalidInput outside 0-2, nothing changed.
  void setVertexType(OdDb::Vertex3dType type);

  // eObjectCantBeErased, for erasing and unerasing alike.
  OdResult subErase(bool erasing) override;

 protected:
  explicit OdDbPolygonMeshVertex(OdDbEntityImpl* pImpl);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDbPolygonMeshVertex> OdDbPolygonMeshVertexPtr;

#endif  // OD_ODDBPOLYGONMESHVERTEX_H
