// OdDb3dPolylineVertex: a vertex of a 3d polyline.
#ifndef OD_ODDB3DPOLYLINEVERTEX_H
#define OD_ODDB3DPOLYLINEVERTEX_H

#include "OdDbVertex.h"

class OdGePoint3d;

namespace OdDb
{
// The kind of a 3d polyline or polygon mesh vertex: flag 16 a control vertex
// (tested first), flag 8 a fit vertex, else a simple vertex.
enum Vertex3dType
{
  k3dSimpleVertex = 0,
  k3dControlVertex = 1,
  k3dFitVertex = 2
};
}  // namespace OdDb

// A position in world coordinates and the flag byte (32 at construction).
// Registered as "AcDb3dPolylineVertex", DXF "VERTEX".
class OdDb3dPolylineVertex : public OdDbVertex
{
 public:
  ODRX_DECLARE_MEMBERS(OdDb3dPolylineVertex);

  OdDb3dPolylineVertex();
  ~OdDb3dPolylineVertex() override;

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  OdDb::Vertex3dType vertexType() const;
  // Clears flags 16 and 8 and sets 16 for a control vertex, 8 for a fit
  // vertex; OdError eInvalidInput for other values, nothing changed.
  void setVertexType(OdDb::Vertex3dType type);

 protected:
  explicit OdDb3dPolylineVertex(OdDbEntityImpl* pImpl);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDb3dPolylineVertex> OdDb3dPolylineVertexPtr;

#endif  // OD_ODDB3DPOLYLINEVERTEX_H
