// The object base's replay of its partial undo records.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFiler.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
// The undo filer while the write check left the object's partial record
// due; null without database or while the object's nesting holds undo off.
OdDbUndoFiler* partialFilerOf(const OdDbObjectImpl* pImpl)
{
  if (!pImpl->m_pDatabase || pImpl->m_nTransactionNesting.load() != 0) return nullptr;
  return pImpl->m_pDatabase->partialUndoFiler();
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
    case 4:
    case 10:
      // Identity transfer and id translation write no records yet.
      throw OdError(eNotImplementedYet);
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
