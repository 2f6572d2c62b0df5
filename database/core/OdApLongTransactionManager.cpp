// The long-transaction manager: check-out, check-in, abort, reactors and excluded classes.
#include "OdApLongTransactionManager.h"

#include <exception>

#include "DbCheckInMerge.h"
#include "DbCloneOperations.h"
#include "OdApLongTransactionReactor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingIter.h"
#include "OdDbLongTransaction.h"
#include "OdDbProxyObject.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdApLongTransactionManager, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdApLongTransactionReactor, OdRxObject)

void OdApLongTransactionReactor::checkOutStarting(OdDbLongTransaction&, OdArray<OdDbObjectId>&) {}
void OdApLongTransactionReactor::checkOutFinished(OdDbLongTransaction&) {}
void OdApLongTransactionReactor::checkInStarting(OdDbLongTransaction&) {}
void OdApLongTransactionReactor::checkInFinished(OdDbLongTransaction&) {}
void OdApLongTransactionReactor::checkOutAborted(OdDbLongTransaction&) {}

OdResult OdApLongTransactionReactor::veto()
{
  m_bVeto = true;
  return eOk;
}

namespace
{
const wchar_t kServiceName[] = L"OdApLongTransactionManager";
const OdInt32 kCloneContext = 8;

bool isOfClass(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

// What check-out and check-in need of dimensions, draw-order tables and
// external references that do not exist yet in this library.

// Whether a dimension with associativity would be left out of the check-out;
// there are no dimensions yet.
bool isAssociativeDimension(const OdDbEntity*)
{
  return false;
}

// Carries the draw order of the origin block over to the destination block
// (and back at check-in); there are no draw-order tables yet.
void carryDrawOrder(const OdDbObjectIdArray&, OdDbIdMapping&, const OdDbObjectId&) {}

class OdApLongTransactionManagerImpl;

// Puts entities appended to the destination block into the work set.
class OdApLongTransactionDatabaseReactor : public OdDbDatabaseReactor
{
 public:
  OdApLongTransactionManagerImpl* m_pManager = nullptr;
  void objectAdded(const OdDbDatabase* pDb, const OdDbObject* pObject) override;
};

class OdApLongTransactionManagerImpl : public OdApLongTransactionManager
{
 public:
  OdApLongTransactionManagerImpl()
  {
    m_dbReactor.m_pManager = this;
    if (OdDbProxyObject::classDesc()) m_excluded.push_back(OdDbProxyObject::classDesc());
    // The proxy entity's class, by name while it lives with the save-as-older
    // helpers.
    OdRxDictionary* pDict = odrxClassDictionaryPtr();
    OdRxObjectPtr pEntity = pDict ? pDict->getAt(OdString(L"AcDbProxyEntity")) : OdRxObjectPtr();
    if (isOfClass(pEntity, OdRxClass::classDesc())) m_excluded.push_back(static_cast<OdRxClass*>(pEntity.get()));
  }

  OdResult checkOut(OdDbObjectId& transId, OdArray<OdDbObjectId>& ids, const OdDbObjectId& destinationBlock,
                    OdDbIdMapping& errorMap, const OdDbObjectId& lockBlockRef) override;
  OdResult checkIn(const OdDbObjectId& transId, OdDbIdMapping& errorMap, bool keepObjs) override;
  OdResult abortCheckOut(const OdDbObjectId& transId, bool keepObjs) override;

  OdDbObjectId currentLongTransaction(const OdDbDatabase* pDb) const override
  {
    return pDb ? pDb->currentLongTransaction() : OdDbObjectId();
  }

  void addReactor(OdApLongTransactionReactor* pReactor) override
  {
    if (pReactor && !m_reactors.contains(pReactor)) m_reactors.push_back(pReactor);
  }

  void removeReactor(OdApLongTransactionReactor* pReactor) override
  {
    OdArray<OdApLongTransactionReactor*>::size_type i = 0;
    if (m_reactors.find(pReactor, i)) m_reactors.removeAt(i);
  }

  OdResult excludeClass(const OdRxClass* pClass) override
  {
    if (!pClass) return eNullObjectPointer;
    if (pClass == OdDbObject::classDesc() || pClass == OdDbEntity::classDesc()) return eWrongObjectType;
    if (!m_excluded.contains(pClass)) m_excluded.push_back(pClass);
    return eOk;
  }

  bool isClassExcluded(const OdRxClass* pClass) const override { return m_excluded.contains(pClass); }

  OdStaticRxObject<OdApLongTransactionDatabaseReactor> m_dbReactor;

 private:
  static void setCurrent(OdDbDatabase* pDb, const OdDbObjectId& id)
  {
    if (pDb) pDb->setCurrentLongTransaction(id);
  }
  void notifyAborted(OdDbLongTransaction* pTrans)
  {
    if (!pTrans) return;
    for (OdApLongTransactionReactor* pReactor : OdArray<OdApLongTransactionReactor*>(m_reactors))
      pReactor->checkOutAborted(*pTrans);
  }
  // The error path of a check-out: the reactors hear of it, the database
  // transaction is rolled back and the database names no transaction.
  void rollBackCheckOut(OdDbLongTransaction* pTrans, OdDbDatabase* pDb, const OdDbObjectId& transId)
  {
    notifyAborted(pTrans);
    pDb->abortTransaction();
    if (!transId.isNull() && currentLongTransaction(pDb) == transId) setCurrent(pDb, OdDbObjectId());
  }
  // Parks or brings back the destination block's draw-order table.
  static void renameEntry(const OdDbObjectId& blockId, const wchar_t* from, const wchar_t* to, bool bRemoveTarget)
  {
    OdDbObjectPtr pBlock = blockId.openObject();
    if (pBlock.isNull()) return;
    OdDbObjectPtr pDictObject = pBlock->extensionDictionary().openObject(kOpenForWrite);
    if (!isOfClass(pDictObject, OdDbDictionary::classDesc())) return;
    OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pDictObject.get());
    if (bRemoveTarget) pDict->remove(OdString(to));
    pDict->setName(OdString(from), OdString(to));
  }

  OdArray<OdApLongTransactionReactor*> m_reactors;
  OdArray<const OdRxClass*> m_excluded;
};

void OdApLongTransactionDatabaseReactor::objectAdded(const OdDbDatabase* pDb, const OdDbObject* pObject)
{
  const OdDbObjectId transId = m_pManager->currentLongTransaction(pDb);
  if (!transId.isValid()) return;
  OdDbObjectPtr pObjectOfTrans = transId.openObjectOrThrow(kOpenForWrite);
  if (!isOfClass(pObjectOfTrans, OdDbLongTransaction::classDesc()))
    throw OdError_NotThatKindOfClass(pObjectOfTrans->getRxClass(), OdDbLongTransaction::classDesc());
  OdDbLongTransaction* pTrans = static_cast<OdDbLongTransaction*>(pObjectOfTrans.get());
  const OdDbObjectId id = pObject->objectId();
  if (id.isValid() && pObject->ownerId() == pTrans->destinationBlock()) pTrans->addToWorkSet(id);
}

OdResult OdApLongTransactionManagerImpl::checkOut(OdDbObjectId& transId, OdArray<OdDbObjectId>& ids,
                                                  const OdDbObjectId& destinationBlock, OdDbIdMapping& errorMap,
                                                  const OdDbObjectId& lockBlockRef)
{
  if (ids.isEmpty() || !destinationBlock.isValid()) return eInvalidInput;
  OdDbDatabase* pDestDb = destinationBlock.database();
  if (!pDestDb->xrefBlockId().isNull()) return eWrongDatabase;

  OdDbObjectId originOwner;
  OdDbObjectIdArray cloned, inPlace;
  bool bSplit = false, bAssociation = false, bExcluded = false;
  for (const OdDbObjectId& id : ids)
  {
    if (id.isNull())
    {
      bSplit = true;
      continue;
    }
    OdDbObjectPtr pObject = id.openObject();
    if (pObject.isNull()) return eObjectToMoveNotAnEntity;
    if (!isOfClass(pObject, OdDbEntity::classDesc()))
      throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
    OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject.get());
    if (originOwner.isNull())
    {
      originOwner = pEntity->ownerId();
      if (originOwner.isNull()) return eInvalidOwnerObject;
      OdDbObjectPtr pOwner = originOwner.openObject();
      OdDbObjectPtr pDict = pOwner.isNull() ? OdDbObjectPtr() : pOwner->extensionDictionary().openObject();
      if (isOfClass(pDict, OdDbDictionary::classDesc()))
        bAssociation = static_cast<OdDbDictionary*>(pDict.get())->has(OdString(L"ACAD_ASSOCNETWORK"));
    }
    if (pEntity->ownerId() != originOwner) return eInvalidOwnerObject;
    bool bThisExcluded = false;
    for (const OdRxClass* pClass : m_excluded)
    {
      OdRxObjectPtr pAnswer;
      pAnswer.attach(pEntity->queryInterface(pClass));
      if (pAnswer.isNull()) continue;
      errorMap.setPair(OdDbIdMapPair(id, OdDbObjectId(), false, false, false));
      bExcluded = bThisExcluded = true;
      break;
    }
    if (bThisExcluded) continue;
    if (bAssociation && !pEntity->getPersistentReactors().isEmpty() && isAssociativeDimension(pEntity)) continue;
    (bSplit ? inPlace : cloned).push_back(id);
  }
  if (bExcluded) return eEntityIsExcludedFromLongTransaction;

  OdDbLongTransactionPtr pTrans = OdDbLongTransaction::createObject();
  OdDbDatabase* pOriginDb = originOwner.database();
  OdInt32 type = OdDbLongTransaction::kUnrelatedDb;
  if (pOriginDb == pDestDb)
    type = OdDbLongTransaction::kSameDb;
  else if (pOriginDb && !pOriginDb->xrefBlockId().isNull() && pOriginDb->xrefBlockId().database() == pDestDb)
    type = OdDbLongTransaction::kXrefDb;
  OdDbIdMappingPtr pIdMap = oddbCreateIdMapping(kCloneContext);
  pIdMap->setDestinationDatabase(pDestDb);

  pDestDb->startTransaction();
  try
  {
    pDestDb->addObject(pTrans);
    transId = pTrans->objectId();
    pTrans->setCheckOutState(type, originOwner, destinationBlock, pIdMap);
    bool bVetoed = false;
    for (OdApLongTransactionReactor* pReactor : OdArray<OdApLongTransactionReactor*>(m_reactors))
    {
      pReactor->checkOutStarting(*pTrans, ids);
      if (pReactor->isVetoed())
      {
        pReactor->clearVeto();
        bVetoed = true;
      }
    }
    if (bVetoed)
    {
      pDestDb->endTransaction();
      pDestDb->removeReactor(&m_dbReactor);
      notifyAborted(pTrans);
      setCurrent(pDestDb, OdDbObjectId());
      pTrans->erase(true);
      return eVetoed;
    }
    OdDbLongTransaction::recordCheckOutUndo(pTrans);
    setCurrent(pDestDb, transId);
    renameEntry(destinationBlock, L"ACAD_SORTENTS", L"ACAD_REFEDIT", false);

    if (type == OdDbLongTransaction::kSameDb)
      oddbDeepCloneList(cloned.begin(), cloned.end(), destinationBlock, *pIdMap);
    else
      oddbWblockCloneList(cloned.begin(), cloned.end(), destinationBlock, *pIdMap);
    oddbTranslateCloneIds(*pIdMap);

    if (cloned.isEmpty()) throw OdError(eInvalidIndex);
    carryDrawOrder(cloned, *pIdMap, destinationBlock);
    for (const OdDbObjectId& id : inPlace) pTrans->setWorkSetFlags(id, 0x05);
    for (const OdDbObjectId& id : cloned)
    {
      OdDbIdMapPair pair(id);
      if (!pIdMap->lookup(pair) || pair.value().isNull()) continue;
      // Visibility of the source: entities keep none yet, so every source
      // counts as visible.
      pTrans->setWorkSetFlags(pair.value(), OdDbLongTransaction::kMember);
    }
    for (OdDbIdMappingIterPtr pIter = pIdMap->newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
    {
      OdDbIdMapPair pair;
      pIter->getPair(pair);
      OdUInt8 flags = 0;
      if (pair.isCloned() && !pair.value().isNull() && !pTrans->workSetFlags(pair.value(), flags))
        pTrans->setWorkSetFlags(pair.value(), 0x00);
    }
    for (OdApLongTransactionReactor* pReactor : OdArray<OdApLongTransactionReactor*>(m_reactors))
      pReactor->checkOutFinished(*pTrans);
    if (type == OdDbLongTransaction::kXrefDb) pTrans->setSavedCurrentLayer(pDestDb->getCLAYER());
    pTrans->prepareEditedReference(lockBlockRef);
    pDestDb->endTransaction();
    pDestDb->addReactor(&m_dbReactor);
    return eOk;
  }
  catch (const OdError& error)
  {
    rollBackCheckOut(pTrans, pDestDb, transId);
    return error.code();
  }
  catch (...)
  {
    rollBackCheckOut(pTrans, pDestDb, transId);
    return eInvalidInput;
  }
}

OdResult OdApLongTransactionManagerImpl::checkIn(const OdDbObjectId& transId, OdDbIdMapping&, bool keepObjs)
{
  if (transId.isNull()) return eInvalidInput;
  OdDbDatabase* pDb = transId.database();
  pDb->startTransaction();
  try
  {
    OdDbObjectPtr pObject = transId.openObjectOrThrow(kOpenForWrite);
    if (!isOfClass(pObject, OdDbLongTransaction::classDesc()))
      throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbLongTransaction::classDesc());
    OdDbLongTransaction* pTrans = static_cast<OdDbLongTransaction*>(pObject.get());
    pDb->removeReactor(&m_dbReactor);
    for (OdApLongTransactionReactor* pReactor : OdArray<OdApLongTransactionReactor*>(m_reactors))
      pReactor->checkInStarting(*pTrans);
    // The live members: entries with 0x01, without 0x02 and 0x04, not erased.
    OdDbObjectIdArray checkInList;
    bool bLiveMember = false;
    for (OdDbLongTransWorkSetIteratorPtr pIter = pTrans->newWorkSetIterator(true, true); !pIter->done();
         pIter->step())
    {
      OdUInt8 flags = 0;
      pTrans->workSetFlags(pIter->objectId(), flags);
      const bool bLive = (flags & 0x01) && !(flags & 0x02) && !pIter->isCurrentErased();
      bLiveMember = bLiveMember || bLive;
      if (bLive && !(flags & 0x04)) checkInList.push_back(pIter->objectId());
    }
    OdDbIdMapping* pCheckOutMap = pTrans->activeIdMap();
    OdArray<OdDbIdMapPair> pairs;
    if (pCheckOutMap)
    {
      for (OdDbIdMappingIterPtr pIter = pCheckOutMap->newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
      {
        OdDbIdMapPair pair;
        pIter->getPair(pair);
        pairs.push_back(pair);
      }
    }
    OdDbLongTransaction::recordCheckInUndo(pTrans);
    if (!bLiveMember)
    {
      // Every clone was erased or removed: so are the sources.
      for (const OdDbIdMapPair& pair : pairs)
      {
        OdUInt8 flags = 0;
        if (!pTrans->workSetFlags(pair.value(), flags) || !(flags & 0x01)) continue;
        OdDbObjectPtr pSource = pair.key().openObject(kOpenForWrite);
        if (!pSource.isNull()) pSource->erase(true);
      }
    }
    else
    {
      OdDbIdMappingPtr pCheckInMap = oddbCreateIdMapping(kCloneContext);
      const OdDbObjectId originBlock = pTrans->originBlock();
      pCheckInMap->setDestinationDatabase(originBlock.database());
      if (pTrans->type() == OdDbLongTransaction::kSameDb)
        oddbDeepCloneList(checkInList.begin(), checkInList.end(), originBlock, *pCheckInMap);
      else
        oddbWblockCloneList(checkInList.begin(), checkInList.end(), originBlock, *pCheckInMap);
      oddbTranslateCloneIds(*pCheckInMap);
      if (pCheckOutMap) oddbMergeCheckIn(pTrans, pairs, *pCheckInMap);
      pTrans->restoreCurrentLayer();
    }
    if (!keepObjs) pTrans->eraseWorkSetObjects(false);
    for (OdApLongTransactionReactor* pReactor : OdArray<OdApLongTransactionReactor*>(m_reactors))
      pReactor->checkInFinished(*pTrans);
    renameEntry(pTrans->destinationBlock(), L"ACAD_REFEDIT", L"ACAD_SORTENTS", true);
    pTrans->restoreEditedReference();
    setCurrent(pDb, OdDbObjectId());
    pTrans->erase(true);
    pDb->endTransaction();
    return eOk;
  }
  catch (const OdError& error)
  {
    pDb->abortTransaction();
    return error.code();
  }
  catch (...)
  {
    pDb->abortTransaction();
    return eInvalidInput;
  }
}

OdResult OdApLongTransactionManagerImpl::abortCheckOut(const OdDbObjectId& transId, bool keepObjs)
{
  OdDbObjectPtr pObject = transId.openObjectOrThrow(kOpenForWrite);
  if (!isOfClass(pObject, OdDbLongTransaction::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbLongTransaction::classDesc());
  OdDbLongTransaction* pTrans = static_cast<OdDbLongTransaction*>(pObject.get());
  pTrans->showOriginals();
  OdDbLongTransaction::recordCheckInUndo(pTrans);
  if (!keepObjs) pTrans->eraseWorkSetObjects(true);
  renameEntry(pTrans->destinationBlock(), L"ACAD_REFEDIT", L"ACAD_SORTENTS", true);
  pTrans->restoreEditedReference();
  OdDbDatabase* pDb = pTrans->database();
  pDb->removeReactor(&m_dbReactor);
  notifyAborted(pTrans);
  setCurrent(pDb, OdDbObjectId());
  pTrans->erase(true);
  return eOk;
}
}  // namespace

OdApLongTransactionManager* getLongTransactionManager()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry) return nullptr;
  OdRxObjectPtr pService = pRegistry->getAt(OdString(kServiceName));
  if (pService.isNull() || pService->getRxClass() != OdApLongTransactionManager::classDesc()) return nullptr;
  return static_cast<OdApLongTransactionManager*>(pService.get());
}

void oddbStartLongTransactionManager()
{
  OdApLongTransactionManager::registerClass();
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (pRegistry)
  {
    OdRxObjectPtr pManager(new OdRxObjectImpl<OdApLongTransactionManagerImpl>(), kOdRxObjAttach);
    pRegistry->putAt(OdString(kServiceName), pManager);
  }
}

void oddbStopLongTransactionManager()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (pRegistry) pRegistry->remove(OdString(kServiceName));
  OdApLongTransactionManager::unregisterClass();
}
