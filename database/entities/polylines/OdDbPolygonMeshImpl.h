// OdDbPolygonMeshImpl: the implementation of polygon meshes, a polyline base holding mesh vertices, with the net counts and densities.
#ifndef OD_ODDBPOLYGONMESHIMPL_H
#define OD_ODDBPOLYGONMESHIMPL_H

#include "DbMeshPolygonNet.h"
#include "OdDbPolygonMesh.h"
#include "OdPolylineBaseImpl.h"

class OdDbPolygonMeshImpl : public OdPolylineBaseImpl
{
 public:
  enum
  {
    kClosedInN = 32
  };

  OdDbPolygonMeshImpl() { m_polyFlags = kPolygonMesh; }

  static OdDbPolygonMeshImpl* getImpl(const OdDbPolygonMesh* pMesh)
  {
    return static_cast<OdDbPolygonMeshImpl*>(OdDbEntityImpl::getImpl(pMesh));
  }

  // OdDbPolygonMeshVertex and the classes derived from it.
  bool isAllowedVertexClass(const OdRxClass* pClass) const override;

  bool closedInM() const { return (m_polyFlags & kClosed) != 0; }
  bool closedInN() const { return (m_polyFlags & kClosedInN) != 0; }
  // The net of the mesh's own kind (control frame with SPLFRAME, else the fit
  // vertices; simple vertices for a simple mesh), else of its simple vertices.
  OdResult meshPoints(const OdDbDatabase* pDb, OdPolygonMeshNet& net);
  OdResult meshPointsOfKind(int rows, int columns, int kind, OdPolygonMeshNet& net);
  // eOk when the sub-entity index exists: eNotApplicable for a fitted mesh
  // without database, eInvalidInput for an index beyond the net.
  OdResult checkSubentIndex(const OdDbDatabase* pDb, int type, OdGsMarker index) const;

  OdInt16 m_mCount = 0;
  OdInt16 m_nCount = 0;
  OdInt16 m_mDensity = 0;
  OdInt16 m_nDensity = 0;
};

#endif  // OD_ODDBPOLYGONMESHIMPL_H
