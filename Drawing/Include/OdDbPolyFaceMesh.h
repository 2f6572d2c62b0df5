// OdDbPolyFaceMesh: the polyface mesh, vertex entities followed by face records naming up to four of them.
#ifndef OD_ODDBPOLYFACEMESH_H
#define OD_ODDBPOLYFACEMESH_H

#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"

class OdDbFaceRecord;
class OdDbPolyFaceMeshVertex;
class OdDbEntityImpl;
class OdDbSequenceEnd;
typedef OdSmartPtr<OdDbPolyFaceMeshVertex> OdDbPolyFaceMeshVertexPtr;
typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;

// Registered as "AcDbPolyFaceMesh" (DXF "POLYLINE" with flag 64). The
// sequence holds OdDbPolyFaceMeshVertex entities, then OdDbFaceRecord
// entities, closed by a SEQEND. Face numbers k name the k-th vertex (from 1);
// a face naming a vertex that is not there is left out of drawing and
// explode.
class OdDbPolyFaceMesh : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyFaceMesh);

  OdDbPolyFaceMesh();
  ~OdDbPolyFaceMesh() override;

  // The stored counts (kept by the appends, rebuilt after a DXF read).
  OdUInt16 numVertices() const;
  OdUInt16 numFaces() const;
  // OdError ePolyfaceMeshVertexAfterFace once a face exists; the container's
  // errors for null or refused entities. The counts stop at 65535.
  OdDbObjectId appendVertex(OdDbPolyFaceMeshVertex* pVertex);
  OdDbObjectId appendFaceRecord(OdDbFaceRecord* pFace);
  // Null when the id does not open; OdError_NotThatKindOfClass for another class.
  OdDbPolyFaceMeshVertexPtr openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode, bool openErasedOne = false);
  OdDbSequenceEndPtr openSequenceEnd(OdDbOpenMode mode);
  // Vertices and face records from the start, erased ones skipped.
  OdDbObjectIteratorPtr vertexIterator() const;

  void subClose() override;
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  void dxfOut(OdDbDxfFiler* pFiler) const override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

  // False; the plane query answers eNonCoplanarGeometry with kNonPlanar.
  bool isPlanar() const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  // One OdDbFace per face record, with the face record's properties.
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const override;

 protected:
  explicit OdDbPolyFaceMesh(OdDbEntityImpl* pImpl);
  // One shell with per-face colours, layers and markers; always true.
  bool worldDrawImpl(OdGiWorldDraw* pWd) const override;
  OdResult applyTransformImpl(const OdGeMatrix3d& xform) override;
  // The faces of explodeGeometry with the mesh's properties.
  OdResult explodeImpl(OdRxObjectPtrArray& entitySet) const override;
  OdResult geomExtentsImpl(OdGeExtents3d& extents) const override;
  OdResult subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d& pickPoint,
                                     const OdGeMatrix3d& viewXform, OdDbFullSubentPathArray& paths,
                                     const OdDbObjectIdArray* pEntAndInsertStack) const override;
  OdResult gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const override;
};

typedef OdSmartPtr<OdDbPolyFaceMesh> OdDbPolyFaceMeshPtr;

#endif  // OD_ODDBPOLYFACEMESH_H
