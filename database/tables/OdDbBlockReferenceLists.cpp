// The reference lists of a block, its external reference status and its extents.
#include <algorithm>
#include <map>

#include "DbFastExtentsBatch.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdInputLimits.h"
#include "OdRxSystemServices.h"

namespace
{
bool contains(const OdDbObjectIdArray& ids, const OdDbObjectId& id)
{
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// ---- Services of subsystems that do not exist yet.

// The block that holds a block reference: its owner. Block references are
// not built yet; any entity listed as a reference stands for one.
OdDbObjectId ownerBlockOfReference(const OdDbObjectId& referenceId)
{
  OdDbObjectPtr pObject = referenceId.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbEntity::classDesc())) return OdDbObjectId();
  return pObject->ownerId();
}

// The extents of one entity of a block, through the entity's own query (a
// block reference answers with its block's extents there).
OdResult entityExtentsForBlock(const OdDbObjectId& entityId, OdGeExtents3d& extents)
{
  OdDbObjectPtr pObject = entityId.openObjectOrThrow(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbEntity::classDesc())) return eInvalidExtents;
  return static_cast<const OdDbEntity*>(pObject.get())->geomExtents(extents);
}

// The extents of one entity under a transformation: those of its transformed
// copy (the entity's answer when it has none for the transformation).
OdResult entityTransformedExtentsForBlock(const OdDbObjectId& entityId, const OdGeMatrix3d& xform,
                                          OdGeExtents3d& extents)
{
  OdDbObjectPtr pObject = entityId.openObjectOrThrow(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbEntity::classDesc())) return eInvalidExtents;
  OdDbEntityPtr pCopy;
  const OdResult result = static_cast<const OdDbEntity*>(pObject.get())->transformedCopy(xform, pCopy);
  if (result != eOk) return result;
  return pCopy.isNull() ? eInvalidExtents : pCopy->geomExtents(extents);
}

// The layer of an entity; null for an id that opens no entity, which no layer
// filter leaves out.
OdDbObjectId entityLayerIdForBlock(const OdDbObjectId& entityId)
{
  OdDbObjectPtr pObject = entityId.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbEntity::classDesc())) return OdDbObjectId();
  return static_cast<const OdDbEntity*>(pObject.get())->layerId();
}

// Whether entities on their layers pass a layer filter (bit 1 leaves out
// frozen layers, bit 2 those that are off), each layer looked up once.
class LayerFilter
{
 public:
  explicit LayerFilter(int filter) : m_filter(filter) {}
  bool passes(const OdDbObjectId& entityId)
  {
    if (m_filter == 0) return true;
    if (entityId.isNull()) return false;
    const OdDbObjectId layerId = entityLayerIdForBlock(entityId);
    if (!m_bLast || layerId != m_lastLayer)
    {
      m_bLast = true;
      m_lastLayer = layerId;
      std::map<OdDbStub*, int>::const_iterator it = m_cache.find(layerId);
      if (it == m_cache.end()) it = m_cache.emplace(layerId, flagsOf(layerId)).first;
      m_lastFlags = it->second;
    }
    return m_lastFlags == 0;
  }

 private:
  int flagsOf(const OdDbObjectId& layerId) const
  {
    OdDbObjectPtr pObject = layerId.isNull() ? OdDbObjectPtr() : layerId.openObject(kOpenForRead);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbLayerTableRecord::classDesc())) return 0;
    const OdDbLayerTableRecord* pLayer = static_cast<OdDbLayerTableRecord*>(pObject.get());
    int flags = 0;
    if ((m_filter & 1) && pLayer->isFrozen()) flags |= 1;
    if ((m_filter & 2) && pLayer->isOff()) flags |= 2;
    return flags;
  }

  int m_filter;
  bool m_bLast = false;
  OdDbObjectId m_lastLayer;
  int m_lastFlags = 0;
  std::map<OdDbStub*, int> m_cache;
};

void mergeBox(OdGeExtents3d& extents, const OdGeExtents3d& box)
{
  if (!extents.isValidExtents())
  {
    extents = box;
    return;
  }
  if (!box.isValidExtents()) return;
  // The union, corner by corner (as OdGeExtents3d::addExtents makes it).
  const OdGePoint3d& low = box.minPoint();
  const OdGePoint3d& high = box.maxPoint();
  OdGePoint3d newLow = extents.minPoint(), newHigh = extents.maxPoint();
  if (low.x < newLow.x) newLow.x = low.x;
  if (low.y < newLow.y) newLow.y = low.y;
  if (low.z < newLow.z) newLow.z = low.z;
  if (high.x > newHigh.x) newHigh.x = high.x;
  if (high.y > newHigh.y) newHigh.y = high.y;
  if (high.z > newHigh.z) newHigh.z = high.z;
  extents.set(newLow, newHigh);
}

// How deep block extents are nested on this thread and how many nested
// blocks one top-level request visited; a limit is reported once per request.
struct ExtentsWalk
{
  int depth = 0;
  std::int64_t visits = 0;
  bool reported = false;
};
thread_local ExtentsWalk t_extentsWalk;

void reportLimit(const wchar_t* what)
{
  if (t_extentsWalk.reported) return;
  t_extentsWalk.reported = true;
  if (OdRxSystemServices* pSystem = odrxGetSystemServices())
    pSystem->warning(OdString(L"Block extents: ") + what + L" limit reached; deeper blocks left out");
}
}  // namespace

bool OdDbBlockTableRecord::addReferenceId(const OdDbObjectId& id)
{
  if (id.isNull()) return false;
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  if (isDatabaseResident())
  {
    assertWriteEnabled(false);
    if (OdDbDwgFiler* pFiler = OdDbBlockTableRecordImpl::partialUndo(
            this, OdDbBlockTableRecordImpl::kUndoAddReference))
      pFiler->writeSoftPointerId(id);
  }
  pImpl->m_referenceIds.append(id);
  pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kReferencesChanged, true);
  return true;
}

bool OdDbBlockTableRecord::removeReferenceId(const OdDbObjectId& id)
{
  if (id.isNull()) return false;
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  OdDbObjectIdArray& refs = pImpl->m_referenceIds;
  for (OdUInt32 i = 0; i < refs.length(); ++i)
  {
    if (refs[i] != id) continue;
    if (isDatabaseResident())
    {
      assertWriteEnabled(false);
      if (OdDbDwgFiler* pFiler = OdDbBlockTableRecordImpl::partialUndo(
              this, OdDbBlockTableRecordImpl::kUndoRemoveReference))
      {
        pFiler->writeSoftPointerId(id);
        pFiler->writeInt32(OdInt32(i));
      }
    }
    refs[i] = OdDbObjectId::kNull;
    return true;
  }
  return false;
}

bool oddbAddReferenceIdToBlock(const OdDbObjectId& blockId, const OdDbObjectId& referenceId)
{
  if (blockId.isNull() || referenceId.isNull()) return false;
  if (blockId.isErased())
  {
    oddbRemoveReferenceIdFromBlock(blockId, referenceId);
    return false;
  }
  OdDbObjectPtr pObject = blockId.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc())) return false;
  OdDbBlockTableRecordImpl* pImpl =
      OdDbBlockTableRecordImpl::getImpl(static_cast<OdDbBlockTableRecord*>(pObject.get()));
  if (contains(pImpl->m_referenceIds, referenceId)) return true;
  pImpl->m_referenceIds.append(referenceId);
  pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kReferencesChanged, true);
  return true;
}

void oddbRemoveReferenceIdFromBlock(const OdDbObjectId& blockId, const OdDbObjectId& referenceId)
{
  if (blockId.isNull()) return;
  OdDbObjectPtr pObject = blockId.openObject(kOpenForWrite, true);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc())) return;
  static_cast<OdDbBlockTableRecord*>(pObject.get())->removeReferenceId(referenceId);
}

void OdDbBlockTableRecord::getReferenceIds(OdArray<OdDbObjectId>& ids, bool directOnly,
                                           bool validate)
{
  if (validate)
  {
    if (!database()) throw OdError(eNoDatabase);
    assertWriteEnabled();
  }
  else
  {
    assertReadEnabled();
  }
  ids.clear();
  if (directOnly)
  {
    const OdDbObjectIdArray& refs = OdDbBlockTableRecordImpl::getImpl(this)->m_referenceIds;
    for (OdUInt32 i = 0; i < refs.length(); ++i)
    {
      if (!refs[i].isErased()) ids.append(refs[i]);
    }
    return;
  }
  // Breadth-first over the blocks that contain references; each block is
  // visited once, so blocks that insert each other end.
  OdDbObjectIdArray work;
  work.append(objectId());
  for (OdUInt32 next = 0; next < work.length(); ++next)
  {
    OdDbObjectPtr pObject = work[next] == objectId() ? OdDbObjectPtr(this)
                                                     : work[next].openObject(kOpenForRead);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc())) continue;
    const OdDbObjectIdArray refs =
        OdDbBlockTableRecordImpl::getImpl(static_cast<OdDbBlockTableRecord*>(pObject.get()))
            ->m_referenceIds;
    for (OdUInt32 i = 0; i < refs.length(); ++i)
    {
      if (refs[i].isErased()) continue;
      ids.append(refs[i]);
      const OdDbObjectId owner = ownerBlockOfReference(refs[i]);
      if (!owner.isNull() && !contains(work, owner)) work.append(owner);
    }
  }
}

void OdDbBlockTableRecord::getErasedReferenceIds(OdArray<OdDbObjectId>& ids) const
{
  assertReadEnabled();
  ids.clear();
  const OdDbObjectIdArray& refs = OdDbBlockTableRecordImpl::getImpl(this)->m_referenceIds;
  for (OdUInt32 i = 0; i < refs.length(); ++i)
  {
    if (!refs[i].isNull() && refs[i].isErased()) ids.append(refs[i]);
  }
}

void OdDbBlockTableRecord::addSecondaryReferenceId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbBlockTableRecordImpl::getImpl(this)->m_secondaryReferenceIds.append(id);
}

void OdDbBlockTableRecord::removeSecondaryReferenceId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbObjectIdArray& refs = OdDbBlockTableRecordImpl::getImpl(this)->m_secondaryReferenceIds;
  for (OdUInt32 i = 0; i < refs.length(); ++i)
  {
    if (refs[i] != id) continue;
    refs.removeAt(i);
    return;
  }
}

void OdDbBlockTableRecord::clearSecondaryReferenceIds()
{
  assertWriteEnabled();
  OdDbBlockTableRecordImpl::getImpl(this)->m_secondaryReferenceIds.clear();
}

int OdDbBlockTableRecord::xrefStatus()
{
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  if (!(pImpl->m_flags & OdDbBlockTableRecordImpl::kFromXref)) return 0;
  if (pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefUnloaded) return 2;
  if (pImpl->m_flags & OdDbSymbolTableRecordImpl::kResolved) return 1;
  if (pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefFileNotFound) return 4;
  if (pImpl->m_flags & OdDbSymbolTableRecordImpl::kReferenced) return 5;
  OdDbObjectIdArray refs;
  getReferenceIds(refs, true, false);
  return refs.isEmpty() ? 3 : 5;
}

OdResult OdDbBlockTableRecord::getGeomExtents(OdGeExtents3d& extents) const
{
  return OdDbBlockTableRecordImpl::geomExtents(this, extents, 0);
}

OdResult OdDbBlockTableRecord::transformedGeomExtents(OdGeExtents3d& extents,
                                                      const OdGeMatrix3d& xform) const
{
  return oddbBlockTransformedExtents(this, extents, 0, xform);
}

OdResult oddbBlockTransformedExtents(const OdDbBlockTableRecord* pBlock, OdGeExtents3d& extents,
                                     int layerFilter, const OdGeMatrix3d& xform)
{
  pBlock->assertReadEnabled();
  extents = OdGeExtents3d();
  OdResult answer = eInvalidExtents;
  LayerFilter filter(layerFilter);
  const bool bIdentity = xform.isEqualTo(OdGeMatrix3d::kIdentity);
  // The entities draw into contexts made once for them all.
  const OdDbFastExtentsBatch batch(pBlock->database());
  for (OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(true, true, false); !pIter->done();
       pIter->step(true, true))
  {
    const OdDbObjectId id = pIter->objectId();
    if (!filter.passes(id)) continue;
    OdGeExtents3d box;
    // The answer is that of the last entity that passed the filter.
    answer = bIdentity ? entityExtentsForBlock(id, box)
                       : entityTransformedExtentsForBlock(id, xform, box);
    if (answer == eOk) mergeBox(extents, box);
  }
  if (answer != eOk) return answer;
  const OdGePoint3d origin = OdDbBlockTableRecordImpl::getImpl(pBlock)->m_origin;
  if (!origin.isEqualTo(OdGePoint3d()))
  {
    const OdGeVector3d shift = OdGePoint3d() - origin;
    extents.set(extents.minPoint() + shift, extents.maxPoint() + shift);
  }
  return answer;
}

OdResult OdDbBlockTableRecordImpl::geomExtents(const OdDbBlockTableRecord* pBlock,
                                               OdGeExtents3d& extents, int layerFilter)
{
  pBlock->assertReadEnabled();
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
  // A block met again through its own references.
  if (pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kComputingExtents) return eInvalidExtents;
  ExtentsWalk& walk = t_extentsWalk;
  if (walk.depth == 0)
  {
    walk.visits = 0;
    walk.reported = false;
  }
  if (walk.depth >= OdInputLimits::kMaxBlockNesting)
  {
    reportLimit(L"block nesting");
    return eInvalidExtents;
  }
  if (++walk.visits > OdInputLimits::kMaxNestedBlockVisits)
  {
    reportLimit(L"nested block visit");
    return eInvalidExtents;
  }
  struct Guard
  {
    OdDbBlockTableRecordImpl* pImpl;
    ExtentsWalk& walk;
    Guard(OdDbBlockTableRecordImpl* p, ExtentsWalk& w) : pImpl(p), walk(w)
    {
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kComputingExtents, true);
      ++walk.depth;
    }
    ~Guard()
    {
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kComputingExtents, false);
      --walk.depth;
    }
  } guard(pImpl, walk);
  extents = OdGeExtents3d();
  OdResult answer = eInvalidExtents;
  LayerFilter filter(layerFilter);
  // The entities draw into contexts made once for them all.
  const OdDbFastExtentsBatch batch(pBlock->database());
  for (OdDbObjectIteratorPtr pIter = pBlock->newEntityIterator(true, true, false); !pIter->done();
       pIter->step(true, true))
  {
    const OdDbObjectId id = pIter->objectId();
    if (!filter.passes(id)) continue;
    OdGeExtents3d box;
    // An entity without extents leaves the box of the earlier ones alone.
    if (entityExtentsForBlock(id, box) != eOk) continue;
    mergeBox(extents, box);
    answer = eOk;
  }
  if (answer == eOk && !pImpl->m_origin.isEqualTo(OdGePoint3d()))
  {
    const OdGeVector3d shift = OdGePoint3d() - pImpl->m_origin;
    extents.set(extents.minPoint() + shift, extents.maxPoint() + shift);
  }
  return answer;
}
