// The per-section, per-path cache of section geometry.
#include "OdGiSectionGeometryMapImpl.h"

#include "Gi/OdGiDrawable.h"
#include "Gi/OdGiPathNode.h"
#include "Gi/OdGiSectionGeometryManager.h"
#include "OdDbEntity.h"

OdGiSectionGeometryMapImpl::OdGiSectionGeometryMapImpl(OdGiSectionGeometryManager* pManager)
    : m_pManager(pManager)
{
}

OdGiSectionGeometryMapImpl::~OdGiSectionGeometryMapImpl() { clear(); }

void OdGiSectionGeometryMapImpl::clear()
{
  m_persistent.clear();
  m_transient.clear();
}

OdGiSectionGeometryMapImpl::SectionCache& OdGiSectionGeometryMapImpl::sectionCache(
    const OdGiDrawable* pSection)
{
  OdMutexAutoLock<OdMutexAux> lock(m_mutex);
  const bool persistent = pSection->isPersistent();
  auto& caches = persistent ? m_persistent : m_transient;
  const std::uintptr_t key = persistent ? reinterpret_cast<std::uintptr_t>(pSection->id())
                                        : reinterpret_cast<std::uintptr_t>(pSection);
  std::unique_ptr<SectionCache>& pCache = caches[key];
  if (!pCache) pCache.reset(new SectionCache);
  return *pCache;
}

template <class Map, class Key>
const OdGiSectionGeometry* OdGiSectionGeometryMapImpl::findOrCompute(
    Map& entries, OdMutexAux& mutex, const Key& key, const OdGiDrawable* pSection,
    const OdGiDrawable* pEntity, const OdGeMatrix3d& xform)
{
  mutex.lock();
  auto it = entries.find(key);
  if (it != entries.end())
  {
    Entry* pEntry = it->second.get();
    mutex.unlock();
    // Waits for a computation of the same key still under way.
    OdMutexAutoLock<OdMutexAux> entryLock(pEntry->mutex);
    return pEntry->pGeometry.get();
  }
  Entry* pEntry = new Entry;
  pEntry->mutex.lock();
  entries[key].reset(pEntry);
  mutex.unlock();
  std::unique_ptr<OdGiSectionGeometry> pGeometry(new OdGiSectionGeometry);
  bool computed = false;
  try
  {
    computed = m_pManager &&
               m_pManager->computeSectionGeometry(pSection, pEntity, xform, *pGeometry, nullptr);
  }
  catch (...)
  {
    pEntry->mutex.unlock();
    throw;
  }
  if (computed) pEntry->pGeometry = std::move(pGeometry);
  const OdGiSectionGeometry* pResult = pEntry->pGeometry.get();
  pEntry->mutex.unlock();
  return pResult;
}

const OdGiSectionGeometry* OdGiSectionGeometryMapImpl::getSectionGeometry(
    const OdGiDrawable* pSection, const OdGiPathNode* pPath, const OdGiDrawable* pEntity,
    const OdGeMatrix3d& xform)
{
  if (!pSection || !pPath) return nullptr;
  SectionCache& cache = sectionCache(pSection);

  std::vector<std::uintptr_t> key;
  if (!pPath->parent())
  {
    if (pPath->persistentDrawableId())
      key.push_back(reinterpret_cast<std::uintptr_t>(pPath->persistentDrawableId()));
  }
  else
  {
    for (const OdGiPathNode* pNode = pPath; pNode && pNode->persistentDrawableId();
         pNode = pNode->parent())
      key.insert(key.begin(), reinterpret_cast<std::uintptr_t>(pNode->persistentDrawableId()));
  }
  if (key.empty()) return nullptr;
  if (key.size() == 1)
    return findOrCompute(cache.byId, cache.byIdMutex, key.front(), pSection, pEntity, xform);
  return findOrCompute(cache.byPath, cache.byPathMutex, key, pSection, pEntity, xform);
}
