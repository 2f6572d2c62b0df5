// OdDb3dPolylineImpl: the implementation of 3d polylines, a polyline base whose sequence holds 3d polyline vertices.
#ifndef OD_ODDB3DPOLYLINEIMPL_H
#define OD_ODDB3DPOLYLINEIMPL_H

#include <vector>

#include "Db3dPolylineCache.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdPolylineBaseImpl.h"

class OdDb3dPolylineVertex;

// What a walk over the sequence reads of one vertex.
struct Od3dPolylineVertexInfo
{
  OdDbObjectId id;
  OdGePoint3d position;
  int kind = 0;  // OdDb::Vertex3dType
  OdUInt8 flags = 0;
  // The vertex itself while the polyline is not in a database (its id is
  // null then).
  OdSmartPtr<OdDb3dPolylineVertex> pPending;
};
typedef std::vector<Od3dPolylineVertexInfo> Od3dPolylineVertexInfos;

class OdDb3dPolylineImpl : public OdPolylineBaseImpl
{
 public:
  OdDb3dPolylineImpl();
  ~OdDb3dPolylineImpl() override;

  static OdDb3dPolylineImpl* getImpl(const OdDb3dPolyline* pPolyline)
  {
    return static_cast<OdDb3dPolylineImpl*>(OdDbEntityImpl::getImpl(pPolyline));
  }

  // The base audit, then the fit type against the first vertices and at
  // least two vertices.
  void audit(OdAuditInfo* pAuditInfo) override;
  // The base step, then, with PLINECACHE of the host services on, the vertex
  // cache is built.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // A modified vertex updates the cache first.
  void subObjectModified(OdDbObject* pOwner, const OdDbObject* pVertex) override;
  // OdDb3dPolylineVertex and the classes derived from it.
  bool isAllowedVertexClass(const OdRxClass* pClass) const override;

  int polyType() const;
  bool isClosedFlag() const { return (m_polyFlags & kClosed) != 0; }
  // The vertices of the sequence in order, erased ones skipped (the walk is
  // guarded against repeated ids). Entities of other classes are passed over.
  void vertices(Od3dPolylineVertexInfos& infos);
  // The vertex of an entry opened in the mode; null when it does not open.
  static OdDb3dPolylineVertexPtr openVertex(const Od3dPolylineVertexInfo& info, OdDbOpenMode mode);
  // The positions of the drawable vertices (all but the control vertices).
  void drawablePoints(OdGePoint3dArray& points);

  // Null unless the polyline keeps its vertices in a cache.
  OdDb3dPolylineCachePtr m_pVertexCache;
};

#endif  // OD_ODDB3DPOLYLINEIMPL_H
