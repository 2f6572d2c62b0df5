// The reference lists of a block, its external reference status and its extents.
#include <algorithm>

#include "Ge/OdGeExtents3d.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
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

// The extents of one entity of a block. Entities do not answer extents yet:
// every entity answers eInvalidExtents until the entity subsystem arrives.
OdResult entityExtentsForBlock(const OdDbObjectId& /*entityId*/, OdGeExtents3d& /*extents*/)
{
  return eInvalidExtents;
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
    if (OdDbDwgFiler* pFiler =
            OdDbBlockTableRecordImpl::partialUndo(this, OdDbBlockTableRecordImpl::kUndoAddReference))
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
      if (OdDbDwgFiler* pFiler =
              OdDbBlockTableRecordImpl::partialUndo(this, OdDbBlockTableRecordImpl::kUndoRemoveReference))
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
  assertReadEnabled();
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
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
  for (OdDbObjectIteratorPtr pIter = newEntityIterator(true, true, false); !pIter->done();
       pIter->step(true, true))
  {
    OdGeExtents3d box;
    // An entity without extents leaves the box of the earlier ones alone.
    if (entityExtentsForBlock(pIter->objectId(), box) != eOk) continue;
    if (!extents.isValidExtents())
      extents = box;
    else
      extents.addExtents(box);
    answer = eOk;
  }
  if (answer == eOk && !pImpl->m_origin.isEqualTo(OdGePoint3d()))
  {
    const OdGeVector3d shift = OdGePoint3d() - pImpl->m_origin;
    extents.set(extents.minPoint() + shift, extents.maxPoint() + shift);
  }
  return answer;
}
