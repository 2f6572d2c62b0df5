// OdDbPolyFaceMeshImpl: the implementation of polyface meshes, a polyline base holding vertices and face records, with the two counts.
#ifndef OD_ODDBPOLYFACEMESHIMPL_H
#define OD_ODDBPOLYFACEMESHIMPL_H

#include "OdDbPolyFaceMesh.h"
#include "OdPolylineBaseImpl.h"

class OdDbPolyFaceMeshImpl : public OdPolylineBaseImpl
{
 public:
  static OdDbPolyFaceMeshImpl* getImpl(const OdDbPolyFaceMesh* pMesh)
  {
    return static_cast<OdDbPolyFaceMeshImpl*>(OdDbEntityImpl::getImpl(pMesh));
  }

  // The entity part and the sequence, then vertices after faces, faces naming
  // missing vertices and the counts (the vertex checks of the base are not
  // made).
  void audit(OdAuditInfo* pAuditInfo) override;
  // OdDbPolyFaceMeshVertex, OdDbFaceRecord and the classes derived from them.
  bool isAllowedVertexClass(const OdRxClass* pClass) const override;
  // Counts the vertices and face records of the sequence again.
  void recount();
  // A vertex cannot be erased while the mesh has faces (their numbers would
  // name other vertices); otherwise the vertex count follows the erase and
  // the unerase. The audit's own removals pass.
  OdResult vertexEraseChanging(OdDbObject* pThis, const OdDbObject* pVertex, bool erasing) override;

  // Set while the audit erases a vertex that follows the faces.
  bool m_auditErasing = false;

  OdUInt16 m_numVertices = 0;
  OdUInt16 m_numFaces = 0;
};

// One more, stopping at 65535.
inline OdUInt16 oddbSaturatedIncrement(OdUInt16 value)
{
  return value == 0xFFFF ? value : OdUInt16(value + 1);
}

#endif  // OD_ODDBPOLYFACEMESHIMPL_H
