// Copying, cloning and identity transfer of database objects.
#include "OdDbObject.h"

#include "../entities/blocks/OdEntityContainer.h"
#include "DbCloneFilers.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "OdCopyFilerBase.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdDbUndoFiler.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMemoryStreamImpl.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "OwnerIdUpdateFiler.h"

namespace
{
typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase>>>
    OdDbDwgCopyFilerForClone;

// Sets a flag of the implementation for a scope, clearing it also when a
// reactor throws.
class FlagScope
{
 public:
  FlagScope(OdDbObjectImpl* pImpl, OdUInt32 bits) : m_pImpl(pImpl), m_bits(bits) { m_pImpl->setFlag(bits); }
  ~FlagScope() { m_pImpl->setFlag(m_bits, false); }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  OdDbObjectImpl* m_pImpl;
  OdUInt32 m_bits;
};

bool isAttached(const OdArray<OdDbObjectReactorPtr>& reactors, const OdDbObjectReactor* pReactor)
{
  for (unsigned i = 0; i < reactors.size(); ++i)
    if (reactors[i].get() == pReactor)
      return true;
  return false;
}

// The entry of id with every field cleared when it has none.
OdDbIdMapPair entryOf(const OdDbIdMapping& idMap, const OdDbObjectId& id)
{
  OdDbIdMapPair pair(id, OdDbObjectId::kNull, false, false, false);
  if (!id.isNull())
    idMap.lookup(pair);
  return pair;
}

// The paper-space block record of a database, whose entities a wblock in
// context 3 leaves behind. Block records are not part of the database yet,
// so no object is owned by one.
OdDbObjectId paperSpaceBlockId(OdDbDatabase* /*pDb*/)
{
  return OdDbObjectId::kNull;
}

// The tail shared by both clone calls: the copy reads what the source wrote,
// the mapping records it, and what the filer queued is cloned.
void finishClone(const OdDbObject* pSource, OdDbObject* pCopy, OdDbDeepCloneFiler* pFiler,
                 OdDbIdMapping& idMap, bool bPrimary)
{
  pFiler->seek(0, OdDbDwgFiler::kSeekFromStart);
  pCopy->dwgIn(pFiler);
  OdDbIdMapPair pair = entryOf(idMap, pSource->objectId());
  pair.setValue(pCopy->objectId()).setIsCloned(true).setIsPrimary(bPrimary);
  idMap.setPair(pair);
  pCopy->markAsClone();
  pFiler->cloneQueuedReferences();
}
}  // namespace

// Clones ------------------------------------------------------------------------

OdDbObjectPtr OdDbObject::deepClone(OdDbIdMapping& idMap, OdDbObject*, bool bPrimary) const
{
  const OdDbIdMapPair pair = entryOf(idMap, objectId());
  if (pair.isCloned() || !pair.value().isNull())
    return OdDbObjectPtr();
  OdDbDatabase* pDestination = idMap.destinationDatabase();
  if (!pDestination)
    throw OdError(eNoDatabase);

  OdDbObjectPtr pCopy = getRxClass()->create();
  if (pCopy.isNull())
    return pCopy;  // a class that cannot be created cannot be cloned
  pDestination->addObject(pCopy);
  OdDbDeepCloneFilerPtr pFiler = oddbCreateDeepCloneFiler(&idMap);
  dwgOut(pFiler);
  finishClone(this, pCopy, pFiler, idMap, bPrimary);
  return pCopy;
}

OdDbObjectPtr OdDbObject::wblockClone(OdDbIdMapping& idMap, OdDbObject*, bool bPrimary) const
{
  if (idMap.cloneContext() == 3)
  {
    const OdDbObjectId paperSpaceId = paperSpaceBlockId(database());
    if (!paperSpaceId.isNull() && ownerId() == paperSpaceId)
      return OdDbObjectPtr();
  }
  const OdDbIdMapPair pair = entryOf(idMap, objectId());
  if (pair.isCloned() || !pair.value().isNull())
    return OdDbObjectPtr();
  OdDbDatabase* pDestination = idMap.destinationDatabase();
  if (!pDestination)
    throw OdError(eNoDatabase);

  OdDbWblockCloneFilerPtr pFiler = oddbCreateWblockCloneFiler(&idMap);
  dwgOut(pFiler);
  OdDbObjectPtr pCopy;
  if (idMap.cloneContext() == 6)
  {
    // The object itself moves: it becomes its own copy.
    pCopy = const_cast<OdDbObject*>(this);
    pCopy->upgradeOpen();
  }
  else
  {
    pCopy = getRxClass()->create();
    if (pCopy.isNull())
      return pCopy;
    pDestination->addObject(pCopy);
  }
  finishClone(this, pCopy, pFiler, idMap, bPrimary);
  return pCopy;
}

// Copying the state of another object -------------------------------------------

void OdDbObject::copyFrom(const OdRxObject* pSource)
{
  if (!pSource)
    throw OdError(eNullObjectPointer);
  OdRxObject* pQueried = pSource->queryInterface(OdDbObject::classDesc());
  if (!pQueried)
    throw OdError_NotThatKindOfClass(pSource->getRxClass(), OdDbObject::classDesc());
  OdDbObjectPtr pSourceObject(static_cast<OdDbObject*>(pQueried), kOdRxObjAttach);
  if (pSourceObject->getRxClass() != getRxClass())
    throw OdError(eWrongObjectType);
  OdDbObjectImpl* pSourceImpl = OdDbObjectImpl::getImpl(pSourceObject.get());
  OdDbDatabase* pDb = pSourceImpl->m_pDatabase;
  if (pDb && m_pImpl->m_pDatabase && pDb != m_pImpl->m_pDatabase)
    throw OdError(eWrongDatabase);
  if (pDb && !m_pImpl->m_pDatabase)
    m_pImpl->m_pDatabase = pDb;

  OdStaticRxObject<OdDbDwgCopyFilerForClone> filer;
  filer.setDatabase(pDb);
  pSourceObject->dwgOut(&filer);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  // The source's reactor ids are not copied: this object keeps its own.
  const OdDbObjectIdArray ownReactors = m_pImpl->m_persistentReactors;
  try
  {
    dwgIn(&filer);
  }
  catch (...)
  {
    m_pImpl->m_persistentReactors = ownReactors;
    throw;
  }
  m_pImpl->m_persistentReactors = ownReactors;

  FlagScope notifying(pSourceImpl, OdDbObjectImpl::kNotifying);
  const OdArray<OdDbObjectReactorPtr> transients = pSourceImpl->m_transientReactors;
  for (unsigned i = 0; i < transients.size(); ++i)
  {
    if (isAttached(pSourceImpl->m_transientReactors, transients[i].get()))
      transients[i]->copied(pSourceObject.get(), this);
  }
  const OdDbObjectIdArray persistents = pSourceImpl->m_persistentReactors;
  const OdDbObjectId sourceId = pSourceImpl->m_id;
  for (unsigned i = 0; i < persistents.size(); ++i)
  {
    if (persistents[i] == sourceId)
      continue;
    OdDbObjectPtr pReactor = persistents[i].openObject(kOpenForNotify, true);
    if (pReactor.isNull())
      continue;
    pReactor->copied(pSourceObject.get(), this);
    OdDbObjectImpl::getImpl(pReactor.get())->setFlag(OdDbObjectImpl::kOpenNotifyBit, false);
  }
}

// Identity transfer ---------------------------------------------------------------

void OdDbObject::subHandOverTo(OdDbObject*) {}

void OdDbObject::transferIdentityTo(OdDbObject* pOther, bool bWithXData, bool bWithExtDict)
{
  OdDbObjectImpl::handOverTo(this, pOther, bWithXData, bWithExtDict, true);
  OdGsCache* pNode = m_pImpl->m_pGsNode;
  if (pNode)
  {
    m_pImpl->m_pGsNode = nullptr;
    pOther->impl()->m_pGsNode = pNode;
    if (OdGsModel* pModel = pNode->model())
      pModel->onModifiedById(pOther, pOther->impl()->ownerId());
  }
}

void OdDbObjectImpl::handOverTo(OdDbObject* pThis, OdDbObject* pOther, bool bWithXData, bool bWithExtDict,
                                bool bUpdateOwned)
{
  OdDbObjectImpl* pImpl = pThis->m_pImpl;
  if (!pOther || pImpl->m_id.isNull() || !pOther->m_pImpl->m_id.isNull() || pOther == pThis)
    throw OdError(eIllegalReplacement);
  OdDbObjectImpl* pOtherImpl = pOther->m_pImpl;
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  // The database's own id holds a reference on the database and is no slot
  // of an object: handing it over would lose that reference.
  if (pDb == pThis)
    throw OdError(eIllegalReplacement);
  if (pDb)
    OdDbDatabaseImpl::getImpl(pDb)->m_databaseFlags |= OdDbDatabaseImpl::kObjectsAdded;

  OdDbObject::checkWriteAndRecordUndo(pThis, false, true);
  OdDbUndoFiler* pUndo =
      (pDb && pImpl->m_nTransactionNesting.load() == 0) ? pDb->partialUndoFiler() : nullptr;
  if (pUndo)
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(kUndoIdentityTransfer);
    pUndo->wrClass(pThis->getRxClass());
    pThis->dwgOut(pUndo);
    pUndo->writeInt64(OdInt64(pImpl->m_filePos));
    pUndo->writeInt64(OdInt64(pImpl->m_fileSize));
  }
  pThis->subHandOverTo(pOther);

  if (bWithXData)
    pOtherImpl->m_pXData = std::move(pImpl->m_pXData);
  const OdDbObjectId extDictId = pImpl->m_extDictId;
  pImpl->m_extDictId = OdDbObjectId::kNull;
  pOtherImpl->m_persistentReactors = pImpl->m_persistentReactors;
  pImpl->m_persistentReactors.clear();
  pOtherImpl->m_transientReactors = pImpl->m_transientReactors;
  pImpl->m_transientReactors.clear();

  OdDbStub* pStub = pImpl->m_id;
  pOtherImpl->m_pDatabase = pDb;
  if (bUpdateOwned)
  {
    OwnerIdUpdateFiler filer(pDb);
    filer.setOwnerId(OdDbObjectId::kNull);
    pThis->writeDwgFields(&filer);
  }
  // The stub's reference moves from this object to the other one. This
  // object loses its id first, so that the stub's release does not close it.
  pImpl->m_id = OdDbObjectId::kNull;
  const OdUInt32 erasedBits = pStub->flags & (OdDbStub::kErased | OdDbStub::kErasedPermanently);
  pStub->bindObject(pOther);
  pStub->setFlags(erasedBits);
  pOtherImpl->m_pDatabase = pDb;
  if (pDb)
    pDb->addObjectClass(pOther);

  const OdUInt32 kCarried = kNewObject | kUndoing | kErasedAtOpen;
  pOtherImpl->m_flags = (pOtherImpl->m_flags & ~kCarried) | (pImpl->m_flags & kCarried);
  OdDbObject::checkWriteAndRecordUndo(pOther, false, true);
  pOtherImpl->m_undoStampA = pImpl->m_undoStampA;
  pOtherImpl->m_undoStampB = pImpl->m_undoStampB;
  pImpl->m_undoStampA = 0;
  pImpl->m_undoStampB = 0;
  pImpl->setFlag(kChangedUnderUndoMark, false);
  pImpl->setFlag(kNewObject);

  if (bWithExtDict)
    pOtherImpl->m_extDictId = extDictId;
  // Entities the other object gathered before it had an id join the database
  // with it, as they do when it is added.
  if (void* pContainer = pOtherImpl->entityContainer())
    static_cast<OdEntityContainer*>(pContainer)->makeDbResident(pDb);
  if (bUpdateOwned)
  {
    OwnerIdUpdateFiler filer(pDb);
    filer.setOwnerId(pOtherImpl->m_id);
    pOther->writeDwgFields(&filer);
  }
}
