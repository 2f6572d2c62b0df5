// The vertex cache of 2d polylines: building it and unloading plain vertices, recreating them on open, updates and dissolution.
#include "OdDb2dPolylineCache.h"

#include <cmath>
#include <set>
#include <vector>

#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDb2dVertexImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "RxObjectImpl.h"

namespace
{
OdDb2dPolylineCache::Vertex cacheEntryOf(const OdDb2dVertex* pVertex)
{
  const OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(pVertex);
  OdDb2dPolylineCache::Vertex v;
  v.flags = pImpl->m_flags;
  v.position = pImpl->m_position;
  v.startWidth = pImpl->m_startWidth;
  v.endWidth = pImpl->m_endWidth;
  v.bulge = pImpl->m_bulge;
  v.tangent = pImpl->m_tangent;
  v.identifier = pImpl->m_vertexId;
  return v;
}

// The ids of the chain, erased ones skipped, up to the first id met twice.
std::vector<OdDbObjectId> vertexIds(OdDb2dPolylineImpl* pImpl)
{
  std::vector<OdDbObjectId> ids;
  std::set<OdDbStub*> seen;
  OdDbObjectIteratorPtr pIter = pImpl->newIterator(true, true);
  for (unsigned steps = 0; !pIter.isNull() && !pIter->done() && steps <= pImpl->numElements(); ++steps, pIter->step())
  {
    const OdDbObjectId id = pIter->objectId();
    if (!seen.insert(static_cast<OdDbStub*>(id)).second) break;
    ids.push_back(id);
  }
  return ids;
}
}  // namespace

// Cache arrays

void OdDb2dPolylineCache::begin(unsigned n, double constantWidth)
{
  m_flags.clear();
  m_positions.clear();
  m_heights.clear();
  m_widths.clear();
  m_bulges.clear();
  m_tangents.clear();
  m_identifiers.clear();
  m_positions.reserve(n);
  m_constantWidth = constantWidth;
}

template <class T>
void OdDb2dPolylineCache::put(std::vector<T>& array, unsigned n, unsigned i, const T& value, const T& defaultValue)
{
  if (array.empty() && value == defaultValue) return;
  if (array.size() != n) array.resize(n, defaultValue);
  array[i] = value;
}

void OdDb2dPolylineCache::append(const Vertex& v)
{
  const unsigned i = count();
  m_positions.push_back(OdGePoint2d(v.position.x, v.position.y));
  update(i, v);
}

void OdDb2dPolylineCache::update(unsigned i, const Vertex& v)
{
  const unsigned n = count();
  if (i >= n) return;
  m_positions[i] = OdGePoint2d(v.position.x, v.position.y);
  put<double>(m_heights, n, i, v.position.z, 0.0);
  put<OdUInt8>(m_flags, n, i, v.flags, 0);
  const OdGePoint2d constant(m_constantWidth, m_constantWidth);
  const OdGePoint2d widths(v.startWidth, v.endWidth);
  if (m_widths.empty() && (v.startWidth != m_constantWidth || v.endWidth != m_constantWidth))
    m_widths.assign(n, constant);
  // Widths started by an earlier vertex grow with the positions appended since.
  if (!m_widths.empty() && m_widths.size() != n) m_widths.resize(n, constant);
  if (!m_widths.empty()) m_widths[i] = widths;
  put<double>(m_bulges, n, i, std::fabs(v.bulge) > 1e-10 || !m_bulges.empty() ? v.bulge : 0.0, 0.0);
  put<double>(m_tangents, n, i, std::fabs(v.tangent) > 1e-10 || !m_tangents.empty() ? v.tangent : 0.0, 0.0);
  put<OdInt32>(m_identifiers, n, i, v.identifier, 0);
}

OdDb2dPolylineCache::Vertex OdDb2dPolylineCache::vertexAt(unsigned i) const
{
  Vertex v;
  if (i >= count()) return v;
  v.position = OdGePoint3d(m_positions[i].x, m_positions[i].y, i < m_heights.size() ? m_heights[i] : 0.0);
  if (i < m_flags.size()) v.flags = m_flags[i];
  v.startWidth = v.endWidth = m_constantWidth;
  if (i < m_widths.size())
  {
    v.startWidth = m_widths[i].x;
    v.endWidth = m_widths[i].y;
  }
  if (i < m_bulges.size()) v.bulge = m_bulges[i];
  if (i < m_tangents.size()) v.tangent = m_tangents[i];
  if (i < m_identifiers.size()) v.identifier = m_identifiers[i];
  return v;
}

void OdDb2dPolylineCache::openedForModify(const OdDbObject* pObject)
{
  OdDb2dPolyline* pPolyline = dynamic_cast<OdDb2dPolyline*>(const_cast<OdDbObject*>(pObject));
  if (pPolyline) OdDb2dPolylineImpl::getImpl(pPolyline)->dropVertexCache(pPolyline);
}

Db2dPolylineSegments oddb2dPolylineCacheSegments(const OdDb2dPolylineCache& cache, bool closed)
{
  std::vector<Db2dCurveVertex> vertices;
  for (unsigned i = 0; i < cache.count(); ++i)
  {
    if (i < cache.m_flags.size() && (cache.m_flags[i] & 16)) continue;
    Db2dCurveVertex v;
    v.point = cache.m_positions[i];
    v.bulge = i < cache.m_bulges.size() ? cache.m_bulges[i] : 0.0;
    vertices.push_back(v);
  }
  return Db2dPolylineSegments(std::move(vertices), closed);
}

// Resolver

OdRxObject* OdPlineCacheResolver::queryInterface(const OdRxClass* pClass) const
{
  if (!pClass || !OdDbObject::classDesc() || !pClass->isDerivedFrom(OdDbObject::classDesc()))
    return OdRxObject::queryInterface(pClass);
  OdDbStub* pStub = m_vertexId;
  if (!pStub || pStub->object != this) return nullptr;
  // Keeps this resolver alive while the stub lets go of it.
  OdRxObjectPtr pSelf(const_cast<OdPlineCacheResolver*>(this));
  OdDbObjectPtr pOwner = OdDbObjectId(pStub->owner).openObjectOrThrow(kOpenForRead);
  OdDb2dPolyline* pPolyline = dynamic_cast<OdDb2dPolyline*>(pOwner.get());
  if (!pPolyline) return nullptr;
  const OdDb2dPolylineCachePtr pCache = OdDb2dPolylineImpl::getImpl(pPolyline)->m_pCache;
  if (pCache.isNull() || m_index < 0 || unsigned(m_index) >= pCache->count()) return nullptr;
  const OdDb2dPolylineCache::Vertex v = pCache->vertexAt(unsigned(m_index));
  OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
  pVertex->copyPropertiesFrom(pPolyline);
  OdDb2dVertexImpl* pImpl = OdDb2dVertexImpl::getImpl(pVertex.get());
  pImpl->m_position = v.position;
  pImpl->m_flags = v.flags;
  pImpl->m_startWidth = v.startWidth;
  pImpl->m_endWidth = v.endWidth;
  pImpl->m_bulge = v.bulge;
  pImpl->m_tangent = v.tangent;
  pImpl->m_vertexId = v.identifier;
  pImpl->setFlag(OdDbObjectImpl::kOpenStateMask, false);
  pStub->bindObject(pVertex.get());
  return pVertex.detach();
}

// Polyline side

void OdDb2dPolylineImpl::buildVertexCache(OdDb2dPolyline* pPolyline)
{
  if (m_id.isNull()) return;
  const std::vector<OdDbObjectId> ids = vertexIds(this);
  if (ids.empty()) return;
  const unsigned n = unsigned(ids.size());
  OdDb2dPolylineCachePtr pCache = OdRxObjectImpl<OdDb2dPolylineCache>::createObject();
  {
    OdDbObjectPtr pFirst = ids.front().openObjectOrThrow(kOpenForRead);
    OdDb2dVertex* pVertex = dynamic_cast<OdDb2dVertex*>(pFirst.get());
    pCache->begin(n, pVertex ? pVertex->startWidth() : 0.0);
  }
  m_pCache = pCache;
  unsigned stayed = 0;
  for (unsigned i = 0; i < n; ++i)
  {
    bool plain = false;
    {
      OdDbObjectPtr pObject = ids[i].openObjectOrThrow(kOpenForRead);
      OdDb2dVertex* pVertex = dynamic_cast<OdDb2dVertex*>(pObject.get());
      if (!pVertex)
      {
        // Not a vertex of this polyline's kind: the cache cannot stand in for the chain.
        m_pCache.release();
        return;
      }
      pCache->append(cacheEntryOf(pVertex));
      plain = pVertex->xData().isNull() && pVertex->extensionDictionary().isNull();
    }
    if (!plain)
    {
      ++stayed;
      continue;
    }
    OdDbStub* pStub = ids[i];
    if (!pStub->object || pStub->hasFlags(OdDbStub::kResolverMask) || pStub->object->refCount() > 1)
    {
      // Held elsewhere: it stays loaded.
      ++stayed;
      continue;
    }
    OdDbStub* pOwnerStub = m_id;
    if (pStub->owner != pOwnerStub) pStub->owner = pOwnerStub;
    OdDbObjectPtr pHold(static_cast<OdDbObject*>(pStub->object));
    pStub->detachObject();
    pStub->setFlags(OdDbStub::kPagedOut);
    pStub->object = new OdRxObjectImpl<OdPlineCacheResolver>(ids[i], OdInt32(i));
  }
  if (stayed > n / 2)
    dropVertexCache(pPolyline);
  else
    pPolyline->addReactor(pCache.get());
}

void OdDb2dPolylineImpl::dropVertexCache(OdDb2dPolyline* pPolyline)
{
  OdDb2dPolylineCachePtr pCache = m_pCache;
  if (pCache.isNull()) return;
  for (const OdDbObjectId& id : vertexIds(this)) id.openObject(kOpenForRead);
  m_pCache.release();
  pPolyline->removeReactor(pCache.get());
}

void OdDb2dPolylineImpl::updateVertexCache(OdDb2dPolyline*, const OdDb2dVertex* pVertex)
{
  if (m_pCache.isNull() || !pVertex) return;
  const std::vector<OdDbObjectId> ids = vertexIds(this);
  for (unsigned i = 0; i < ids.size(); ++i)
  {
    if (ids[i] != pVertex->objectId()) continue;
    m_pCache->update(i, cacheEntryOf(pVertex));
    return;
  }
}

void OdDb2dPolylineImpl::subObjectModified(OdDbObject* pOwner, const OdDbObject* pVertex)
{
  OdDb2dPolyline* pPolyline = dynamic_cast<OdDb2dPolyline*>(pOwner);
  const OdDb2dVertex* p2dVertex = dynamic_cast<const OdDb2dVertex*>(pVertex);
  if (!m_pCache.isNull() && pPolyline && p2dVertex) updateVertexCache(pPolyline, p2dVertex);
  OdPolylineBaseImpl::subObjectModified(pOwner, pVertex);
}
