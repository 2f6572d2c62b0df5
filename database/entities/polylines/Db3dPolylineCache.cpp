// Building, using and dropping the vertex cache of 3d polylines, and the resolvers that rebuild unloaded vertices.
#include "Db3dPolylineCache.h"

#include "DbMeshVertexWalk.h"
#include "OdDb3dPolylineImpl.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDb3dPolylineVertexImpl.h"
#include "OdDbDatabase.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

namespace
{
// Stands in the id of an unloaded vertex; the first open rebuilds the vertex
// from the cache of the polyline that owns it.
class Od3dPolylineCacheResolver : public OdRxObject
{
 public:
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;

  OdDbObjectId m_vertexId;
  OdInt32 m_index = 0;
};

// A new vertex of the cache entry, in the closed state, put into its id.
OdDb3dPolylineVertexPtr rebuildVertex(OdDbStub* pStub, OdInt32 index, const OdDbEntity* pPolyline,
                                      const OdDb3dPolylineCache* pCache)
{
  OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
  pVertex->copyPropertiesFrom(pPolyline, true);
  OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
  if (index >= 0 && unsigned(index) < pCache->vertexPositions.size())
    pVertexImpl->m_position = pCache->vertexPositions[unsigned(index)];
  pVertexImpl->setVertexFlags(index >= 0 && unsigned(index) < pCache->vertexFlagBytes.size()
                                  ? pCache->vertexFlagBytes[unsigned(index)]
                                  : OdUInt8(OdDb3dPolylineVertexImpl::k3dPolylineVertex));
  pVertexImpl->setOpenMode(kOpenClosed);
  pStub->bindObject(pVertex.get());
  return pVertex;
}

OdRxObject* Od3dPolylineCacheResolver::queryInterface(const OdRxClass* pClass) const
{
  if (!pClass || !OdDbObject::classDesc() || !pClass->isDerivedFrom(OdDbObject::classDesc()))
    return OdRxObject::queryInterface(pClass);
  OdDbStub* pStub = m_vertexId;
  if (!pStub || !pStub->owner) return nullptr;
  // Keeps this resolver alive while the rebuild replaces it in its id.
  OdRxObjectPtr pSelf(const_cast<Od3dPolylineCacheResolver*>(this));
  OdDbObjectPtr pOwner = OdDbObjectId(pStub->owner).openObjectOrThrow(kOpenForRead);
  OdDb3dPolyline* pPolyline = oddbMeshObjectAs<OdDb3dPolyline>(pOwner.get());
  if (!pPolyline) return nullptr;
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(pPolyline);
  if (pImpl->m_pVertexCache.isNull()) return nullptr;
  OdDb3dPolylineVertexPtr pVertex = rebuildVertex(pStub, m_index, pPolyline, pImpl->m_pVertexCache.get());
  return pVertex.detach();
}

bool holdsResolver(const OdDbStub* pStub)
{
  return pStub && pStub->hasFlags(OdDbStub::kPagedOut) && dynamic_cast<Od3dPolylineCacheResolver*>(pStub->object);
}
}  // namespace

void OdDb3dPolylineCache::openedForModify(const OdDbObject* pObject)
{
  OdDb3dPolyline* pPolyline = oddbMeshObjectAs<OdDb3dPolyline>(pObject);
  if (!pPolyline) return;
  OdDb3dPolylineCachePtr pSelf(this);
  oddbDrop3dPolylineCache(OdDb3dPolylineImpl::getImpl(pPolyline), pPolyline);
}

void oddbBuild3dPolylineCache(OdDb3dPolylineImpl* pImpl, OdDbEntity* pPolyline)
{
  OdDbObjectIdArray ids;
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), pImpl->m_pDatabase); !walk.done(); walk.step())
    ids.append(walk.objectId());
  if (ids.isEmpty()) return;
  const unsigned n = ids.size();
  OdDb3dPolylineCachePtr pCache = OdRxObjectImpl<OdDb3dPolylineCache>::createObject();
  pImpl->m_pVertexCache = pCache;
  pCache->vertexPositions.reserve(n);
  unsigned uncacheable = 0;
  bool flagsStarted = false;
  const OdDbObjectId polylineId = pPolyline->objectId();
  for (unsigned i = 0; i < n; ++i)
  {
    OdDbStub* pStub = ids[i];
    OdDbObjectPtr pObject = ids[i].openObjectOrThrow(kOpenForRead);
    OdDb3dPolylineVertex* pVertex = oddbMeshObjectAs<OdDb3dPolylineVertex>(pObject.get());
    if (!pVertex)
    {
      // Not a vertex of this polyline: it keeps its object and its place.
      pCache->vertexPositions.append(OdGePoint3d::kOrigin);
      if (flagsStarted) pCache->vertexFlagBytes.append(0);
      ++uncacheable;
      continue;
    }
    const OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
    pCache->vertexPositions.append(pVertexImpl->m_position);
    const OdUInt8 flags = pVertexImpl->m_vertexFlags;
    if (!flagsStarted && flags != 0 && flags != OdDb3dPolylineVertexImpl::k3dPolylineVertex)
    {
      flagsStarted = true;
      pCache->vertexFlagBytes.reserve(n);
      pCache->vertexFlagBytes.resize(i, 0);
    }
    if (flagsStarted) pCache->vertexFlagBytes.append(flags);
    const bool keep = !pVertex->xData().isNull() || !pVertex->extensionDictionary().isNull();
    pObject.release();
    if (keep || !pStub || !pStub->object || pStub->hasFlags(OdDbStub::kResolverMask) ||
        pStub->object->refCount() > 1)
    {
      ++uncacheable;
      continue;
    }
    if (pStub->owner != static_cast<OdDbStub*>(polylineId)) pStub->owner = polylineId;
    OdSmartPtr<Od3dPolylineCacheResolver> pResolver = OdRxObjectImpl<Od3dPolylineCacheResolver>::createObject();
    pResolver->m_vertexId = ids[i];
    pResolver->m_index = OdInt32(i);
    OdRxObject* pOld = pStub->object;
    if (pStub->hasFlags(OdDbStub::kHeldOpenForRead))
    {
      pStub->clearFlags(OdDbStub::kHeldOpenForRead);
      pOld->release();
    }
    pStub->object = pResolver.detach();
    pStub->setFlags(OdDbStub::kPagedOut);
    pOld->release();
  }
  if (uncacheable > n / 2)
    oddbDrop3dPolylineCache(pImpl, pPolyline);
  else
    pPolyline->addReactor(pCache);
}

void oddbDrop3dPolylineCache(OdDb3dPolylineImpl* pImpl, OdDbEntity* pPolyline)
{
  OdDb3dPolylineCachePtr pCache = pImpl->m_pVertexCache;
  if (pCache.isNull()) return;
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), pImpl->m_pDatabase); !walk.done(); walk.step())
  {
    OdDbStub* pStub = walk.objectId();
    if (!holdsResolver(pStub)) continue;
    const OdInt32 index = static_cast<Od3dPolylineCacheResolver*>(pStub->object)->m_index;
    rebuildVertex(pStub, index, pPolyline, pCache.get());
  }
  pPolyline->removeReactor(pCache);
  pImpl->m_pVertexCache.release();
}

void oddbUpdate3dPolylineCache(OdDb3dPolylineImpl* pImpl, const OdDbObject* pObject)
{
  OdDb3dPolylineCache* pCache = pImpl->m_pVertexCache.get();
  const OdDb3dPolylineVertex* pVertex = oddbMeshObjectAs<OdDb3dPolylineVertex>(pObject);
  if (!pCache || !pVertex) return;
  const OdDbObjectId id = pVertex->objectId();
  unsigned i = 0;
  OdMeshVertexWalk walk(pImpl->newIterator(true, true), pImpl->m_pDatabase);
  for (; !walk.done() && walk.objectId() != id; walk.step()) ++i;
  if (walk.done() || i >= pCache->vertexPositions.size()) return;
  const OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
  pCache->vertexPositions[i] = pVertexImpl->m_position;
  const OdUInt8 flags = pVertexImpl->m_vertexFlags;
  if (flags != 0 && flags != OdDb3dPolylineVertexImpl::k3dPolylineVertex)
  {
    if (pCache->vertexFlagBytes.size() != pCache->vertexPositions.size())
      pCache->vertexFlagBytes.resize(pCache->vertexPositions.size(), 0);
    pCache->vertexFlagBytes[i] = flags;
  }
  else if (i < pCache->vertexFlagBytes.size())
    pCache->vertexFlagBytes[i] = 0;
}
