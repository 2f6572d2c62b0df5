// Cloning lists of objects into an owner, and the translation phase.
#include "DbCloneOperations.h"

#include "OdDbIdMapping.h"
#include "OdDbIdMappingIter.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdDbXlateFilerImpl.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "OwnerIdUpdateFiler.h"

namespace
{
// The common step of both loops.
void cloneOne(const OdDbObjectId& sourceId, const OdDbObjectId& ownerId, OdDbIdMapping& idMap, bool bWblock)
{
  OdDbObjectPtr pSource = sourceId.openObject(kOpenForRead);
  if (pSource.isNull())
    return;
  if (bWblock)
  {
    OdDbIdMapPair ownerPair(pSource->ownerId(), OdDbObjectId::kNull, false, false, false);
    if (!ownerPair.key().isNull() && (!idMap.lookup(ownerPair) || ownerPair.value().isNull()))
      idMap.setPair(OdDbIdMapPair(ownerPair.key(), ownerId, false, true, true));
  }
  OdDbObjectPtr pOwner = ownerId.openObject(kOpenForRead);
  OdDbObjectPtr pCopy = bWblock ? pSource->wblockCloneObject(pOwner.get(), idMap, true)
                                : pSource->deepCloneObject(pOwner.get(), idMap, true);
  if (!pCopy.isNull())
  {
    pCopy->setOwnerId(ownerId);
    return;
  }
  // Cloned earlier through the mapping, and nothing will own it: it goes
  // into this owner. The copy is not opened and no undo is recorded.
  OdDbIdMapPair pair(sourceId, OdDbObjectId::kNull, false, false, false);
  if (idMap.lookup(pair) && pair.isCloned() && !pair.isOwnerXlated())
  {
    if (OdDbStub* pCopyStub = pair.value())
      pCopyStub->owner = ownerId;
  }
}
}  // namespace

void WblockCloneIdFunctor::operator()(const OdDbObjectId& sourceId)
{
  cloneOne(sourceId, m_ownerId, *m_pIdMap, true);
}

void DeepCloneIdFunctor::operator()(const OdDbObjectId& sourceId)
{
  cloneOne(sourceId, m_ownerId, *m_pIdMap, false);
}

DeepCloneIdFunctor oddbDeepCloneList(const OdDbObjectId* pFirst, const OdDbObjectId* pEnd,
                                     const OdDbObjectId& ownerId, OdDbIdMapping& idMap)
{
  DeepCloneIdFunctor step(ownerId, idMap);
  for (const OdDbObjectId* p = pFirst; p && p != pEnd; ++p)
    step(*p);
  return step;
}

WblockCloneIdFunctor oddbWblockCloneList(const OdDbObjectId* pFirst, const OdDbObjectId* pEnd,
                                         const OdDbObjectId& ownerId, OdDbIdMapping& idMap)
{
  WblockCloneIdFunctor step(ownerId, idMap);
  for (const OdDbObjectId* p = pFirst; p && p != pEnd; ++p)
    step(*p);
  return step;
}

// The owner pass -------------------------------------------------------------

void oddbCollectOrphanedClones(OdDbIdMapping& idMap, OdArray<OdDbObjectPtr>& orphans)
{
  OdDbDatabase* pDestination = idMap.destinationDatabase();
  for (OdDbIdMappingIterPtr pIter = idMap.newIterator(); !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    if (pair.key().isNull() || !pair.isCloned() || pair.isOwnerXlated() || pair.value().isNull())
      continue;
    OdDbObjectPtr pCopy = pair.value().openObject(kOpenForWrite, true);
    if (pCopy.isNull())
      continue;
    // The copy still names its source's owner, or the owner its clone loop
    // gave it.
    const OdDbObjectId sourceOwnerId = pCopy->ownerId();
    OdDbObjectId ownerId;
    OdDbIdMapPair ownerPair(sourceOwnerId, OdDbObjectId::kNull, false, false, false);
    if (idMap.lookup(ownerPair) && !ownerPair.value().isNull())
    {
      ownerId = ownerPair.value();
      if (ownerId.database() != pDestination)
        throw OdError(eInvalidOwnerObject);
    }
    else if (!sourceOwnerId.isNull() && sourceOwnerId.database() == pDestination)
    {
      ownerId = sourceOwnerId;
    }
    OdDbObjectPtr pOwner = ownerId.openObject(kOpenForWrite);
    if (pOwner.isNull())
    {
      orphans.append(pCopy);
      idMap.setPair(OdDbIdMapPair(pair.key(), OdDbObjectId::kNull, false, false, true));
      continue;
    }
    pCopy->appendToOwner(pair, pOwner.get(), idMap);
  }
}

// The translation phase -----------------------------------------------------------

void oddbTranslateCloneIds(OdDbIdMapping& idMap)
{
  OdArray<OdDbObjectPtr> orphans;
  oddbCollectOrphanedClones(idMap, orphans);

  OdStaticRxObject<OdDbXlateFilerImpl> xlate;
  xlate.translateClones(&idMap);

  OwnerIdUpdateFiler ownerFiler(idMap.destinationDatabase());
  while (!orphans.isEmpty())
  {
    OdDbObject* pOrphan = orphans.last().get();
    try
    {
      xlate.translateObject(pOrphan);
    }
    catch (const OdError&)
    {
      OdDbObjectImpl::getImpl(pOrphan)->m_persistentReactors.clear();
    }
    ownerFiler.setOwnerId(OdDbObjectId::kNull);
    pOrphan->writeDwgFields(&ownerFiler);
    OdDbObjectId(OdDbObjectImpl::getImpl(pOrphan)->m_id).erasePermanently();
    orphans.removeLast();
  }
}
