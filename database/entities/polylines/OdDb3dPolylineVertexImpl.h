// OdDb3dPolylineVertexImpl: the data of 3d polyline, polygon mesh and polyface mesh vertices: position and flag byte.
#ifndef OD_ODDB3DPOLYLINEVERTEXIMPL_H
#define OD_ODDB3DPOLYLINEVERTEXIMPL_H

#include "OdDbVertexImpl.h"

class OdDbDwgFiler;
class OdDbEntity;

class OdDb3dPolylineVertexImpl : public OdDbVertexImpl
{
 public:
  // Bits of the vertex flag byte.
  enum VertexFlags : OdUInt8
  {
    kSplineFit = 8,
    kControlPoint = 16,
    k3dPolylineVertex = 32,
    kPolygonMeshVertex = 64,
    kPolyFaceMeshRecord = 128
  };

  OdDb3dPolylineVertexImpl() { m_vertexFlags = k3dPolylineVertex; }

  static OdDb3dPolylineVertexImpl* getImpl(const OdDbVertex* pVertex)
  {
    return static_cast<OdDb3dPolylineVertexImpl*>(OdDbVertexImpl::getImpl(pVertex));
  }

  OdUInt8 vertexFlags() const override { return m_vertexFlags; }
  void setVertexFlags(OdUInt8 flags) override { m_vertexFlags = flags; }

  // Groups 10 (position) and 70 (flags, low byte) until the end of the
  // subclass; other groups are passed over.
  OdResult readDxfVertexData(OdDbDxfFiler* pFiler) override;
  // 10, 70 unless 0; a bag filer also gets 40-42 and 50 as 0.0 and 71-74 as 0.
  void writeDxfVertexData(OdDbDxfFiler* pFiler) const override;

  // DWG: the flag byte, then the position.
  void readDwgData(OdDbDwgFiler* pFiler);
  void writeDwgData(OdDbDwgFiler* pFiler) const;
  // R12 VERTEX groups: 10/20/30, 38 elevation (z when no 30 came), 67
  // dropped, 70 flags; other groups are the entity's.
  void readDxfR12(OdDbDxfFiler* pFiler);
  // 10 (a 2d point below version 12 when b2dBelow12), then 70 unless 0.
  void writeDxfR12(OdDbDxfFiler* pFiler, bool b2dBelow12) const;

  // 1 control point (16, tested first), 2 fit vertex (8), else 0.
  int vertexType() const;
  // OdError eInvalidInput outside 0-2, nothing changed.
  void setVertexType(int type);

  OdUInt8 m_vertexFlags;
};

class OdDbPolygonMeshVertexImpl : public OdDb3dPolylineVertexImpl
{
 public:
  OdDbPolygonMeshVertexImpl() { m_vertexFlags = kPolygonMeshVertex; }
};

class OdDbPolyFaceMeshVertexImpl : public OdDb3dPolylineVertexImpl
{
 public:
  OdDbPolyFaceMeshVertexImpl() { m_vertexFlags = kPolyFaceMeshRecord | kPolygonMeshVertex; }
};

#endif  // OD_ODDB3DPOLYLINEVERTEXIMPL_H
