// The entity walk of a drawing in file order: first, next and last entity.
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntNextImpl.h"
#include "OdDbEntity.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"

namespace
{
OdUInt64 handleOf(const OdDbObjectId& id)
{
  return OdUInt64(id.getHandle());
}

// A space block of the database; null without a block table.
OdDbObjectId spaceId(OdDbDatabase* pDb, bool modelSpace)
{
  if (pDb->getBlockTableId().isNull()) return OdDbObjectId();
  return modelSpace ? pDb->getModelSpaceId() : pDb->getPaperSpaceId();
}

// The first (or last) entity of a block, erased ones skipped; null when none.
OdDbObjectId endEntity(const OdDbObjectId& blockId, bool first)
{
  if (blockId.isNull()) return OdDbObjectId();
  OdDbObjectIteratorPtr pIter = oddbNewBlockEntityIterator(blockId, first, true, false);
  return pIter.isNull() || pIter->done() ? OdDbObjectId() : pIter->objectId();
}

// The entity after id in its block's container; null at the end.
OdDbObjectId entityAfter(const OdDbObjectId& blockId, const OdDbObjectId& id)
{
  OdDbObjectIteratorPtr pIter = oddbNewBlockEntityIterator(blockId, true, false, false);
  if (pIter.isNull() || !pIter->seek(id)) return OdDbObjectId();
  pIter->step(true, true);
  return pIter->done() ? OdDbObjectId() : pIter->objectId();
}

bool isBlockRecord(const OdDbObject* pObject)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
    if (pClass->name() == L"AcDbBlockTableRecord") return true;
  return false;
}
}  // namespace

OdDbObjectId OdDbEntNextImpl::entNext(const OdDbObjectId& id, OdDbDatabase* pDb)
{
  if (!id.isNull() && id.isValid()) return nextEntity(id, pDb);
  return firstEntity(pDb);
}

OdDbObjectId OdDbEntNextImpl::firstEntity(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNoDatabase);
  const OdDbDatabaseImpl* pImpl = pDb->impl();
  const OdDbObjectId modelId = spaceId(pDb, true);
  const OdDbObjectId a = endEntity(modelId, true);
  const OdDbObjectId b = endEntity(spaceId(pDb, false), true);
  const OdUInt64 t = pImpl->m_entNextThreshold;
  if (pImpl->m_entNextStoredSpaceId == modelId)
  {
    if (!b.isNull() && handleOf(b) < t) return b;
    if (a.isNull()) return b;
    if (handleOf(a) < t) return a;
  }
  else
  {
    if (!a.isNull() && handleOf(a) < t) return a;
    if (!b.isNull() && handleOf(b) < t) return b;
  }
  if (a.isNull()) return b;
  if (b.isNull()) return a;
  return handleOf(a) < handleOf(b) ? a : b;
}

OdDbObjectId OdDbEntNextImpl::nextEntity(const OdDbObjectId& id, OdDbDatabase* pDb)
{
  OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
  if (pObject.isNull()) return OdDbObjectId();
  if (!dynamic_cast<OdDbEntity*>(pObject.get()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  // Complex entities (sub-entity containers) are not part of the database
  // yet: every entity stands in its block's container.
  const OdDbObjectId ownerId = pObject->ownerId();
  OdDbObjectPtr pOwner = ownerId.openObject(kOpenForRead, true);
  if (!isBlockRecord(pOwner)) return OdDbObjectId();
  if (!pDb) pDb = id.database();
  if (!pDb) throw OdError(eNoDatabase);
  const OdDbObjectId modelId = spaceId(pDb, true);
  const OdDbObjectId paperId = spaceId(pDb, false);
  if (ownerId != modelId && ownerId != paperId) return entityAfter(ownerId, id);

  OdDbDatabaseImpl* pImpl = pDb->impl();
  const OdUInt64 t = pImpl->m_entNextThreshold;
  if (handleOf(id) < t)
  {
    const OdDbObjectId next = entityAfter(ownerId, id);
    if (!next.isNull() && handleOf(next) < t) return next;
    if (ownerId != pImpl->m_entNextStoredSpaceId)
    {
      const OdDbObjectId first = endEntity(pImpl->m_entNextStoredSpaceId, true);
      if (!first.isNull() && handleOf(first) < t) return first;
    }
  }
  if (OdUInt64(pDb->handseed()) <= t) return OdDbObjectId();
  if (pImpl->m_pEntNextMergedIterator.isNull())
    pImpl->m_pEntNextMergedIterator = newMergedIterator(modelId, paperId, t).get();
  ObjectIterator* pMerged = static_cast<ObjectIterator*>(pImpl->m_pEntNextMergedIterator.get());
  if (!pMerged) return OdDbObjectId();
  if (handleOf(id) < t)
    pMerged->start(true, true);
  else
  {
    if (pMerged->objectId() != id) pMerged->seek(id);
    if (!pMerged->done()) pMerged->step(true, true);
  }
  return pMerged->done() ? OdDbObjectId() : pMerged->objectId();
}

OdDbObjectId OdDbEntNextImpl::lastEntity(OdDbDatabase* pDb)
{
  if (!pDb) throw OdError(eNoDatabase);
  OdDbDatabaseImpl* pImpl = pDb->impl();
  if (!pImpl->m_lastEntityId.isErased()) return pImpl->m_lastEntityId;
  const OdDbObjectId modelId = spaceId(pDb, true);
  const OdDbObjectId paperId = spaceId(pDb, false);
  const OdDbObjectId a = endEntity(modelId, false);
  const OdDbObjectId b = endEntity(paperId, false);
  OdDbObjectId last = a.isNull() ? b : (b.isNull() || handleOf(a) > handleOf(b) ? a : b);
  if (!last.isNull() && handleOf(last) < pImpl->m_entNextThreshold)
  {
    if (!b.isNull() && pImpl->m_entNextStoredSpaceId == paperId)
      last = b;
    else if (!a.isNull())
      last = a;
  }
  pImpl->m_lastEntityId = last;
  return last;
}

OdSmartPtr<OdDbEntNextImpl::ObjectIterator> OdDbEntNextImpl::newMergedIterator(
    const OdDbObjectId& firstBlockId, const OdDbObjectId& secondBlockId, OdUInt64 threshold)
{
  OdDbObjectIteratorPtr iters[2];
  const OdDbObjectId blockIds[2] = {firstBlockId, secondBlockId};
  for (int i = 0; i < 2; ++i)
  {
    OdDbObjectPtr pBlock = blockIds[i].openObjectOrThrow(kOpenForRead);
    if (!isBlockRecord(pBlock))
      throw OdError_NotThatKindOfClass(pBlock->getRxClass(), OdDbSymbolTableRecord::classDesc());
    iters[i] = oddbNewBlockEntityIterator(pBlock.get(), true, false, false);
  }
  // Without entity iterators of block records there is nothing to merge.
  if (iters[0].isNull() || iters[1].isNull()) return OdSmartPtr<ObjectIterator>();
  return ObjectIterator::createObject(iters[0], iters[1], threshold);
}
