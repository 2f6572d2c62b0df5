// OdDbPolygonMesh: the M x N polygon mesh of vertex entities, optionally closed in either direction and smoothed into a fitted surface.
#ifndef OD_ODDBPOLYGONMESH_H
#define OD_ODDBPOLYGONMESH_H

#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDb3dPolylineVertex.h"

class OdDbPolygonMeshVertex;
class OdDbEntityImpl;
class OdDbSequenceEnd;
typedef OdSmartPtr<OdDbPolygonMeshVertex> OdDbPolygonMeshVertexPtr;
typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;

namespace OdDb
{
enum PolyMeshType
{
  kSimpleMesh = 0,
  kQuadSurfaceMesh = 5,
  kCubicSurfaceMesh = 6,
  kBezierSurfaceMesh = 8
};
}  // namespace OdDb

// Registered as "AcDbPolygonMesh" (DXF "POLYLINE" with flag 16). The
// vertices (OdDbPolygonMeshVertex) are kept row by row, M rows of N; a
// smoothed mesh adds its fit vertices (M density x N density of them) to the
// same sequence. Counts read from a file are not trusted: drawing and
// explode use the vertices present.
class OdDbPolygonMesh : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolygonMesh);

  OdDbPolygonMesh();
  ~OdDbPolygonMesh() override;

  OdDb::PolyMeshType meshType() const;
  void setMeshType(OdDb::PolyMeshType type);
  // Always OdError eNotImplementedYet (after the write check).
  void convertToMeshType(OdDb::PolyMeshType type);
  OdInt16 mVertexCount() const;
  void setMVertexCount(OdInt16 count);
  OdInt16 nVertexCount() const;
  void setNVertexCount(OdInt16 count);
  bool isClosedInM() const;
  void closeInM();
  void openInM();
  bool isClosedInN() const;
  void closeInN();
  void openInN();
  OdInt16 mDensity() const;
  void setMDensity(OdInt16 density);
  OdInt16 nDensity() const;
  void setNDensity(OdInt16 density);

  // Sets the vertex's kind (a fit vertex marks the mesh as smoothed) and
  // appends it.
  OdDbObjectId appendVertex(OdDbPolygonMeshVertex* pVertex, OdDb::Vertex3dType kind = OdDb::k3dSimpleVertex);
  OdDbPolygonMeshVertexPtr openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode, bool openErasedOne = false);
  OdDbSequenceEndPtr openSequenceEnd(OdDbOpenMode mode);
  OdDbObjectIteratorPtr vertexIterator() const;

  // Erases the fit vertices, makes the control vertices simple, type 0.
  void straighten();
  // Type 0 straightens; 5, 6 and 8 fit (OdError eInvalidInput for others);
  // u and v below 2 do nothing.
  void surfaceFit(OdDb::PolyMeshType type, OdInt16 u, OdInt16 v);
  // Smooths with SURFTYPE, SURFTAB1 and SURFTAB2 of the database (nothing
  // for another SURFTYPE or without database).
  void surfaceFitFromHeader();

  void subClose() override;
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  void dxfOut(OdDbDxfFiler* pFiler) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  // The faces of explode.
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const override;

 protected:
  explicit OdDbPolygonMesh(OdDbEntityImpl* pImpl);
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // One OdDbFace per face of the net with the mesh's properties, faces
  // touching missing vertices left out; eDegenerateGeometry without a net.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const override;
};

typedef OdSmartPtr<OdDbPolygonMesh> OdDbPolygonMeshPtr;

#endif  // OD_ODDBPOLYGONMESH_H
