// The object base's replay of its partial undo records.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFiler.h"
#include "OdDbUndoFilerImpl.h"
#include "OdDbUndoXlateFiler.h"
#include "OdDbStub.h"
#include "OdStaticRxObject.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "OwnerIdUpdateFiler.h"

namespace
{
// The undo filer while the write check left the object's partial record
// due; null without database or while the object's nesting holds undo off.
OdDbUndoFiler* partialFilerOf(const OdDbObjectImpl* pImpl)
{
  if (!pImpl->m_pDatabase || pImpl->m_nTransactionNesting.load() != 0) return nullptr;
  return pImpl->m_pDatabase->partialUndoFiler();
}

// Whether the address read from an undo record is a class this process knows;
// a damaged record must not make the replay create through a stray pointer.
bool isRegisteredClass(const OdRxClass* pClass)
{
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  if (!pClass || !pClasses) return false;
  for (OdRxDictionaryIteratorPtr pIter = pClasses->newIterator(); !pIter->done(); pIter->next())
    if (pIter->object().get() == pClass) return true;
  return false;
}

// An identity transfer taken back: an object of the recorded class takes the
// identity over again and reads the recorded state; what it owns names it as
// owner again. The transfer writes the record that redo needs.
void replayIdentityTransfer(OdDbObject* pThis, OdDbDwgFiler* pFiler)
{
  OdDbUndoFiler* pUndo = dynamic_cast<OdDbUndoFiler*>(pFiler);
  if (!pUndo) throw OdError_NotThatKindOfClass(pFiler->getRxClass(), OdDbDwgFiler::classDesc());
  OdRxClass* pClass = pUndo->rdClass();
  if (!isRegisteredClass(pClass) || !pClass->isDerivedFrom(OdDbObject::classDesc()))
    throw OdError(eObjectImproperlyRead);
  OdDbObjectPtr pNew = pClass->create();
  if (pNew.isNull()) throw OdError(eNullObjectPointer);
  pThis->transferIdentityTo(pNew, false, false);
  OdDbObjectImpl* pNewImpl = pNew->impl();
  // Reading its state records no undo; its closing lowers the nesting again.
  pNew->adjustTransactionNesting(true);
  try
  {
    pNew->dwgIn(pFiler);
    pNewImpl->m_filePos = OdUInt64(pFiler->readInt64());
    pNewImpl->m_fileSize = OdUInt64(pFiler->readInt64());
  }
  catch (...)
  {
    // The identity transfer carried the replay's mark over.
    pNewImpl->setFlag(OdDbObjectImpl::kUndoing, false);
    throw;
  }
  OwnerIdUpdateFiler filer(pNewImpl->m_pDatabase);
  filer.setOwnerId(pNewImpl->m_id);
  pNew->writeDwgFields(&filer);
  pNewImpl->setFlag(OdDbObjectImpl::kUndoing, false);
}
// Ids exchanged meanwhile translated back: the pairs (from, to) up to a null
// id replace each reference to "from" by "to" while the object writes itself
// out and reads itself back; the reversed pairs go to the redo record.
void replayIdTranslation(OdDbObject* pThis, OdDbDwgFiler* pFiler)
{
  OdStaticRxObject<OdDbUndoXlateFiler> filer;
  OdDbUndoXlateFiler::IdMap& ids = filer.idMap();
  for (;;)
  {
    const OdDbObjectId from = pFiler->readSoftPointerId();
    if (from.isNull()) break;
    // A later pair of the same id replaces the earlier one.
    ids[static_cast<OdDbStub*>(from)] = pFiler->readSoftPointerId();
  }
  OdDbObjectImpl* pImpl = pThis->impl();
  if (OdDbDatabase* pDb = pImpl->m_pDatabase) pDb->impl()->m_databaseFlags |= OdDbDatabaseImpl::kObjectsAdded;
  pThis->assertWriteEnabled(false, true);
  if (OdDbUndoFiler* pRedo = partialFilerOf(pImpl))
  {
    pRedo->wrClass(OdDbObject::classDesc());
    pRedo->writeInt16(kUndoIdTranslation);
    for (const auto& pair : ids)
    {
      pRedo->writeSoftPointerId(pair.second);
      pRedo->writeSoftPointerId(OdDbObjectId(pair.first));
    }
    pRedo->writeSoftPointerId(OdDbObjectId());
  }
  const bool wasModified = pImpl->hasFlag(OdDbObjectImpl::kModified);
  filer.setDatabase(pImpl->m_pDatabase);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  pThis->dwgOut(&filer);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  pThis->dwgIn(&filer);
  pImpl->setFlag(OdDbObjectImpl::kModified, wasModified);
}
}  // namespace

void OdDbObject::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != OdDbObject::classDesc())
    throw OdError_NotThatKindOfClass(pClass, OdDbObject::classDesc());
  const OdInt16 code = pFiler->readInt16();
  switch (code)
  {
    case kUndoUnerase:
    case kUndoErase:
    case kUndoEraseNotified:
    case kUndoUneraseNotified:
      if (code == kUndoEraseNotified || code == kUndoUneraseNotified)
        m_pImpl->setFlag(OdDbObjectImpl::kPresenceChangedByUndo);
      // The erase records its own inverse for redo.
      erase(code == kUndoErase || code == kUndoEraseNotified);
      break;
    case kUndoSwapIdentity:
    case kUndoSwapIdentity + 1:
    case kUndoSwapIdentity + 2:
    case kUndoSwapIdentity + 3:
    {
      const OdDbObjectId otherId = pFiler->readSoftPointerId();
      const int kind = code - kUndoSwapIdentity;
      swapIdentityWith(otherId, (kind & 1) != 0, (kind & 2) != 0);
      break;
    }
    case kUndoTransactionJoin:
    {
      const OdInt32 joined = pFiler->readInt32();
      const OdInt32 recorded = pFiler->readInt32();
      // A transaction abort puts the depths back; a replayed undo or redo
      // step leaves them to the object's closing. The join itself is no
      // change of the object.
      OdDbDatabase* pDb = m_pImpl->m_pDatabase;
      if (!pDb) pDb = dynamic_cast<OdDbDatabase*>(this);
      if (!pDb || !(pDb->impl()->m_databaseFlags & OdDbDatabaseImpl::kReplayingUndo))
      {
        m_pImpl->m_undoStampB = joined;
        m_pImpl->m_undoStampA = recorded;
        m_pImpl->setFlag(OdDbObjectImpl::kUndoing, false);
      }
      break;
    }
    case kUndoEntityContainer:
    {
      assertWriteEnabled(false, true);
      if (OdDbUndoFiler* pRedo = partialFilerOf(m_pImpl))
      {
        pRedo->wrClass(OdDbObject::classDesc());
        pRedo->writeInt16(kUndoEntityContainer);
      }
      break;
    }
    case kUndoXData:
    {
      // The extended data now present go to the redo record first.
      assertWriteEnabled(false, true);
      if (OdDbDatabase* pDb = m_pImpl->m_pDatabase)
        m_pImpl->recordXDataUndo(pDb->partialUndoFiler());
      m_pImpl->dwgInXData(pFiler);
      m_pImpl->setFlag(OdDbObjectImpl::kXDataModified);
      break;
    }
    case kUndoAddPersistentReactor:
      // Each operation writes the record that takes the replay back again.
      removePersistentReactor(pFiler->readSoftPointerId());
      break;
    case kUndoRemovePersistentReactor:
      addPersistentReactor(pFiler->readSoftPointerId());
      break;
    case kUndoIdentityTransfer:
      replayIdentityTransfer(this, pFiler);
      break;
    case kUndoIdTranslation:
      replayIdTranslation(this, pFiler);
      break;
    default:
      // Kinds this version does not know are passed over.
      break;
  }
}

void OdDbObject::addPersistentReactor(const OdDbObjectId& reactorId)
{
  assertReadEnabled();
  if (reactorId.isNull() || m_pImpl->m_persistentReactors.contains(reactorId)) return;
  // A reactor more is no change of the object's own data.
  const bool wasModified = m_pImpl->hasFlag(OdDbObjectImpl::kModified);
  assertWriteEnabled(false, true);
  m_pImpl->setFlag(OdDbObjectImpl::kModified, wasModified);
  m_pImpl->m_persistentReactors.append(reactorId);
  if (OdDbUndoFiler* pUndo = partialFilerOf(m_pImpl))
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(kUndoAddPersistentReactor);
    pUndo->writeSoftPointerId(reactorId);
  }
}

void OdDbObject::removePersistentReactor(const OdDbObjectId& reactorId)
{
  assertReadEnabled();
  OdDbObjectIdArray& reactors = m_pImpl->m_persistentReactors;
  unsigned at = 0;
  if (!reactors.find(reactorId, at)) return;
  const bool wasModified = m_pImpl->hasFlag(OdDbObjectImpl::kModified);
  assertWriteEnabled(false, true);
  m_pImpl->setFlag(OdDbObjectImpl::kModified, wasModified);
  reactors.removeAt(at);
  if (OdDbUndoFiler* pUndo = partialFilerOf(m_pImpl))
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(kUndoRemovePersistentReactor);
    pUndo->writeSoftPointerId(reactorId);
  }
}
