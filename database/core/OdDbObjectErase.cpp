// Erasing objects, exchanging identities, appending clones to owner
// dictionaries, and extension dictionaries.
#include "OdDbObject.h"

#include <utility>

#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbIdMapping.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectOverrule.h"
#include "OdDbStub.h"
#include "OdDbUndoFilerImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdRxOverrule.h"
#include "OwnerIdUpdateFiler.h"

namespace
{
// The object as a T, or null when it is none (no exception).
template <class T>
OdSmartPtr<T> asKindOf(OdRxObject* pObject)
{
  if (!pObject || !T::classDesc())
    return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pObject->queryInterface(T::classDesc())), kOdRxObjAttach);
}

// The name of the block record that prefixes the names of cloned dictionary
// entries while an external reference is bound. Symbol table records do not
// exist yet, so no name is known and entries keep their source names.
OdString xrefPrefixName(const OdDbObjectId& /*blockId*/)
{
  return OdString();
}

bool beginsWithAnonymousPrefix(const OdString& name)
{
  return name.getLength() >= 2 && name.c_str()[0] == L'*' && (name.c_str()[1] == L'A' || name.c_str()[1] == L'a');
}

// Tells the graphics of both objects of an identity exchange: nodes of
// different models are dropped there (and the objects added again to the
// other model), nodes of one model are exchanged.
void exchangeGraphics(OdDbObject* pThis, OdDbObject* pOther)
{
  OdGsCache* pNodeA = pThis->gsNode();
  OdGsCache* pNodeB = pOther->gsNode();
  if (pNodeA == pNodeB)
    return;
  OdGsModel* pModelA = pNodeA ? pNodeA->model() : nullptr;
  OdGsModel* pModelB = pNodeB ? pNodeB->model() : nullptr;
  if (pModelA != pModelB)
  {
    if (pModelA)
      pModelA->onErasedById(pThis, OdDbObjectImpl::getImpl(pThis)->ownerId());
    if (pModelB)
      pModelB->onErasedById(pOther, OdDbObjectImpl::getImpl(pOther)->ownerId());
  }
  pThis->setGsNode(nullptr);
  pOther->setGsNode(nullptr);
  if (pModelA == pModelB)
  {
    pThis->setGsNode(pNodeB);
    pOther->setGsNode(pNodeA);
    return;
  }
  if (pModelA)
    pModelA->onAddedById(pOther, OdDbObjectImpl::getImpl(pOther)->ownerId());
  if (pModelB)
    pModelB->onAddedById(pThis, OdDbObjectImpl::getImpl(pThis)->ownerId());
}
}  // namespace

bool OdDbObjectImpl::canEraseWithoutUndo()
{
  return true;
}

void OdDbObject::subSwapIdWith(const OdDbObjectId&, bool, bool) {}

// Erase ---------------------------------------------------------------------------

OdResult OdDbObject::erase(bool erasing)
{
  OdDbObjectImpl* pImpl = m_pImpl;
  OdDbStub* pStub = pImpl->m_id;
  if (!pStub)
    return eNoDatabase;
  if (isErased() == erasing)
    return eOk;

  OdRxOverrule* pOverrule =
      OdRxOverrule::isOverruling() ? OdRxOverrule::firstApplicable(this, OdRxOverrule::kObjectFamily) : nullptr;
  const OdResult res =
      pOverrule ? static_cast<OdDbObjectOverrule*>(pOverrule)->erase(this, erasing) : subErase(erasing);
  if (res != eOk)
    return res;

  checkWriteAndRecordUndo(this, false, true);
  if (erasing)
    pStub->setFlags(OdDbStub::kErased);
  else
    pStub->clearFlags(OdDbStub::kErased);

  OdDbDatabase* pDb = pImpl->m_pDatabase;
  // The record undoes the change and tells the reactors of it.
  if (OdDbUndoFiler* pUndo = pDb ? pDb->partialUndoFiler() : nullptr)
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(erasing ? kUndoUneraseNotified : kUndoEraseNotified);
  }
  if (!erasing)
  {
    if (pDb)
      OdDbDatabaseImpl::getImpl(pDb)->m_lastEntityId = OdDbObjectId::kNull;
    return eOk;
  }

  // Nothing can bring the object back: it leaves the database now, unless
  // the object is on the list of changed objects of an undo mark or its
  // class keeps erased objects. (A transaction manager, once databases have
  // one, keeps them too.)
  if (pImpl->hasFlag(OdDbObjectImpl::kChangedUnderUndoMark) || !pImpl->canEraseWithoutUndo())
    return eOk;
  // Undo may bring it back while the database's undo filer holds a step.
  if (pDb && pDb->hasUndo())
    return eOk;

  // The caller may hold the object through a plain pointer only; it must not
  // go while the stub lets go of it.
  OdDbObjectPtr pHold(this);
  downgradeOpen();
  pImpl->m_undoStampA = 0;
  pImpl->m_undoStampB = 0;
  pImpl->m_nTransactionNesting.store(0);
  pImpl->m_flags = (pImpl->m_flags & ~OdUInt32(0x7FFFF)) | OdDbObjectImpl::kInitialFlags;
  pImpl->m_id = OdDbObjectId::kNull;
  pImpl->m_extDictId = OdDbObjectId::kNull;
  // A non-resident object belongs to no database: one that outlives its
  // database must not reach it.
  pImpl->m_pDatabase = nullptr;
  pStub->erasePermanently();
  pStub->clearFlags(OdDbStub::kFileRecordCurrent);
  return eOk;
}

// Identity exchange ------------------------------------------------------------

void OdDbObject::swapIdentityWith(const OdDbObjectId& otherId, bool swapXData, bool swapExtDict)
{
  OdDbObjectPtr pOther = otherId.openObject(kOpenForWrite, true);
  if (pOther.isNull() || !isDatabaseResident() || !pOther->isDatabaseResident())
    throw OdError(eNoDatabase);
  if (database() != pOther->database())
    throw OdError(eWrongDatabase);
  // The database's own id holds the database itself: swapping it with an
  // object's would leave each stub freeing the other's holder.
  if (pOther.get() == database() || this == database())
    throw OdError(eIllegalReplacement);

  checkWriteAndRecordUndo(this, false, false);
  subSwapIdWith(otherId, swapXData, swapExtDict);
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(m_pImpl->m_pDatabase);
  pDbImpl->m_databaseFlags |= OdDbDatabaseImpl::kObjectsAdded;
  checkWriteAndRecordUndo(this, false, true);
  if (OdDbUndoFiler* pUndo = m_pImpl->m_pDatabase->partialUndoFiler())
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(OdInt16(kUndoSwapIdentity + (swapXData ? 1 : 0) + (swapExtDict ? 2 : 0)));
    pUndo->writeSoftPointerId(otherId);
  }
  checkWriteAndRecordUndo(pOther.get(), false, false);
  OdDbObjectImpl* pImplA = m_pImpl;
  OdDbObjectImpl* pImplB = pOther->m_pImpl;
  pImplB->setModifiedNotified(true);

  if (swapXData)
    std::swap(pImplA->m_pXData, pImplB->m_pXData);
  if (swapExtDict)
    std::swap(pImplA->m_extDictId, pImplB->m_extDictId);
  std::swap(pImplA->m_id, pImplB->m_id);
  // Each stub holds the object that now carries its id. Both stubs hold one
  // reference to an object open for write, so exchanging the slots keeps the
  // counts right.
  OdDbStub* pStubA = pImplA->m_id;
  OdDbStub* pStubB = pImplB->m_id;
  if (pStubA != pStubB)
  {
    pStubA->object = this;
    pStubB->object = pOther.get();
  }

  const bool cloningA = pImplA->hasFlag(OdDbObjectImpl::kCloneInProgress);
  const bool cloningB = pImplB->hasFlag(OdDbObjectImpl::kCloneInProgress);
  if (!cloningA || !cloningB)
  {
    OwnerIdUpdateFiler filer(pImplA->m_pDatabase);
    if (!cloningA)
    {
      filer.setOwnerId(pImplA->m_id);
      writeDwgFields(&filer);
    }
    if (!cloningB)
    {
      filer.setOwnerId(pImplB->m_id);
      pOther->writeDwgFields(&filer);
    }
  }
  oddbFireObjectIdSwapped(pImplA->m_pDatabase, this, pOther.get());
  exchangeGraphics(this, pOther.get());
}

// Appending a clone to its owner dictionary --------------------------------------

void OdDbObject::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& ownerIdMap)
{
  OdDbDictionaryPtr pOwner = asKindOf<OdDbDictionary>(pOwnerObject);
  if (pOwner.isNull())
    throw OdError(eInvalidOwnerObject);
  removePersistentReactor(m_pImpl->ownerId());
  const OdDbObjectId thisId = m_pImpl->m_id;
  if (pOwner->hasId(thisId))
    return;

  OdString name(L"*A");
  OdDbObjectId existingId;
  const OdDbStub* pSourceStub = idPair.key();
  const OdDbObjectId sourceOwnerId(pSourceStub ? pSourceStub->owner : nullptr);
  OdDbDictionaryPtr pSourceOwner = asKindOf<OdDbDictionary>(sourceOwnerId.openObject(kOpenForRead).get());
  if (!pSourceOwner.isNull())
  {
    OdDbDictionaryIteratorPtr pIter = pSourceOwner->newIterator();
    if (!pIter.isNull() && pIter->setPosition(idPair.key()) && !beginsWithAnonymousPrefix(pIter->name()))
    {
      name = pIter->name();
      OdDbIdPair ownerPair(sourceOwnerId);
      const OdDbObjectId xrefBlockId = ownerIdMap.boundBlockId();
      if (!xrefBlockId.isNull() && !(ownerIdMap.lookup(ownerPair) && ownerPair.isCloned()))
      {
        const OdString prefix = xrefPrefixName(xrefBlockId);
        const OdInt32 context = ownerIdMap.cloneContext();
        if (!prefix.isEmpty() && context == 3)
        {
          // Every candidate is built from the source name itself.
          for (OdUInt32 n = 0;; ++n)
          {
            OdString candidate;
            candidate.format(L"%ls$%u$%ls", prefix.c_str(), n, name.c_str());
            if (!pOwner->has(candidate))
            {
              name = candidate;
              break;
            }
          }
        }
        else if (!prefix.isEmpty() && context != 9)
        {
          name = prefix + L"|" + name;
        }
      }
      existingId = pOwner->getAt(name);
    }
  }

  if (existingId.isNull())
  {
    const OdDbObjectId ownerOnEntry = m_pImpl->ownerId();
    pOwner->setAt(name, this);
    if (pOwner->isCloneInProgress())
      m_pImpl->setOwnerId(ownerOnEntry);
    return;
  }

  idPair.setValue(existingId);
  if (ownerIdMap.duplicateRecordMode() == 2)
  {
    swapIdentityWith(existingId, false, false);
    OdDbObjectPtr pExisting = existingId.openObject(kOpenForWrite, true);
    if (!pExisting.isNull())
      pExisting->removePersistentReactor(pOwner->objectId());
    addPersistentReactor(pOwner->objectId());
  }
  else
  {
    OdDbDatabase* pDestination = ownerIdMap.destinationDatabase();
    OdDbObjectId destinationId;
    if (pDestination)
      destinationId = OdDbDatabaseImpl::getImpl(pDestination)->m_id;
    m_pImpl->setOwnerId(destinationId);
    idPair.setIsCloned(false);
  }
  ownerIdMap.setPair(idPair);
}

// Extension dictionaries ------------------------------------------------------------

void OdDbObjectImpl::createExtensionDictionary(OdDbObject* pThis)
{
  if (m_id.isNull())
    throw eNoDatabase;
  if (!m_extDictId.isNull())
  {
    if (!m_extDictId.isErased())
      return;
    // An erased dictionary comes back; one whose object is gone for good is
    // replaced below.
    OdDbObjectPtr pErased = m_extDictId.openObject(kOpenForWrite, true);
    if (!pErased.isNull())
    {
      OdDbDictionaryPtr pDict = pErased;
      pDict->erase(false);
      return;
    }
  }
  // The write check comes first, so that a refusal leaves no dictionary
  // without owner behind.
  OdDbObject::checkWriteAndRecordUndo(pThis, true, true);
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  if (pDict.isNull())
    throw OdError(eNotInitializedYet);
  pDict->setHardOwner(true);
  m_extDictId = m_pDatabase->addObject(pDict, m_id);
}

void OdDbObject::createExtensionDictionary()
{
  assertReadEnabled();
  m_pImpl->createExtensionDictionary(this);
}

bool OdDbObject::releaseExtensionDictionary()
{
  assertReadEnabled();
  if (m_pImpl->m_id.isNull())
    return true;
  OdDbDictionaryPtr pDict = m_pImpl->m_extDictId.openObject(kOpenForRead);
  if (pDict.isNull())
    return true;
  if (pDict->numEntries() > 0)
    return false;
  pDict->upgradeOpen();
  pDict->erase(true);
  return true;
}

OdDbXrecordPtr OdDbObject::getOrCreateXrecord(const OdString& name, OdInt32 mergeStyle)
{
  createExtensionDictionary();
  OdDbDictionaryPtr pDict = m_pImpl->m_extDictId.openObjectOrThrow(kOpenForWrite);
  OdDbXrecordPtr pXrec = asKindOf<OdDbXrecord>(pDict->openAt(name, kOpenForWrite).get());
  if (!pXrec.isNull())
  {
    pXrec->setMergeStyle(mergeStyle);
    return pXrec;
  }
  pXrec = OdDbXrecord::createObject();
  if (pXrec.isNull())
    throw OdError(eNotInitializedYet);
  pDict->setAt(name, pXrec);
  return pXrec;
}
