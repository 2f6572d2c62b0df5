// Undo and redo of a drawing database, and the undo part of the write check.
#include "DbHeaderVarUndoReplay.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbSummaryInfoImpl.h"
#include "OdDbUndoFilerImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxObjectImpl.h"

#include <typeinfo>

namespace
{
// Codes of the database's own partial records.
enum DatabaseUndoCode : OdInt16
{
  kStartRecord = 0,
  kBlockEndRecord = -1,
  kBlockBeginRecord = -2,
  kMarkRecord = -3,
  kSummaryInfoRecord = 14
};

OdDbUndoFilerImpl* undoFilerOf(const OdDbDatabase* pDb)
{
  return static_cast<OdDbUndoFilerImpl*>(pDb->impl()->m_pUndoFiler.get());
}

// The stored filer as the undo filer it must be.
OdDbUndoFilerImpl* checkedUndoFiler(OdRxObject* pFiler)
{
  if (!pFiler) return nullptr;
  // Every write of an undo record asks: the filer the database makes itself is
  // recognised by its exact type, without the search of a dynamic cast.
  if (typeid(*pFiler) == typeid(OdRxObjectImpl<OdDbUndoFilerImpl>))
    return static_cast<OdRxObjectImpl<OdDbUndoFilerImpl>*>(pFiler);
  OdDbUndoFilerImpl* pUndo = dynamic_cast<OdDbUndoFilerImpl*>(pFiler);
  if (!pUndo) throw OdError_NotThatKindOfClass(pFiler->getRxClass(), OdDbDwgFiler::classDesc());
  return pUndo;
}
}  // namespace

OdDbUndoFilerImpl* OdDbDatabaseImpl::undoFiler(OdDbDatabase* pDb, bool create)
{
  if (m_undoDisabled.load() > 0 || !(m_databaseFlags & kUndoRecording)) return nullptr;
  if (create && m_pUndoFiler.isNull())
  {
    OdDbUndoFilerImplPtr pFiler = OdDbUndoFilerImpl::createObject(pDb);
    m_pUndoFiler = pFiler.get();
  }
  return checkedUndoFiler(m_pUndoFiler.get());
}

void oddbRecordObjectUndo(OdDbDatabase* pDb, OdDbObject* pObject, bool autoUndo, bool recordModified)
{
  OdDbDatabaseImpl* pDbImpl = pDb->impl();
  OdDbObjectImpl* pImpl = pObject->impl();
  const OdInt32 depth = pDbImpl->m_transactionDepth;
  OdUInt32& flags = pDbImpl->m_undoFlags;
  // Outside transactions with no undo wanted (a file being read, for one)
  // every change only clears the marks of a pending record.
  if (depth == 0 && (pDbImpl->m_undoDisabled.load() > 0 ||
                     !(pDbImpl->m_databaseFlags & OdDbDatabaseImpl::kUndoRecording)))
  {
    flags &= ~OdUInt32(OdDbDatabaseImpl::kPartialUndoPending | OdDbDatabaseImpl::kRecordNextObject);
    pImpl->setFlag(OdDbObjectImpl::kForceUndoRecord, false);
    return;
  }
  OdDbUndoFilerImpl* pFiler = pDbImpl->undoFiler(pDb, false);
  // Outside transactions the filer takes part only while it holds a step.
  if (pFiler && depth == 0 && !pFiler->hasUndo()) pFiler = nullptr;
  // Inside a transaction a changed object joins its object list, once per depth.
  if (depth > 0 && recordModified && depth > pImpl->m_undoStampB) pDbImpl->joinTransaction(pDb, pObject, depth);
  const bool recordNext =
      (flags & OdDbDatabaseImpl::kRecordNextObject) != 0 || pImpl->hasFlag(OdDbObjectImpl::kForceUndoRecord);
  auto clearFlags = [&]() {
    flags &= ~OdUInt32(OdDbDatabaseImpl::kPartialUndoPending | OdDbDatabaseImpl::kRecordNextObject);
    pImpl->setFlag(OdDbObjectImpl::kForceUndoRecord, false);
  };
  if (!pFiler || pImpl->m_nTransactionNesting.load() > 0)
  {
    clearFlags();
    return;
  }
  if (!recordNext && depth <= pImpl->m_undoStampA)
  {
    clearFlags();
    return;
  }
  if (!recordModified)
  {
    flags |= OdDbDatabaseImpl::kPartialUndoPending;
    return;
  }
  if (autoUndo)
  {
    flags &= ~OdUInt32(OdDbDatabaseImpl::kPartialUndoPending);
    pImpl->m_undoStampA = depth;
  }
  else
  {
    flags |= OdDbDatabaseImpl::kPartialUndoPending;
  }
  pFiler->writeObjectUndo(pObject, autoUndo);
  flags &= ~OdUInt32(OdDbDatabaseImpl::kRecordNextObject);
  pImpl->setFlag(OdDbObjectImpl::kForceUndoRecord, false);
}

OdDbUndoFiler* OdDbDatabase::partialUndoFiler()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!(pImpl->m_undoFlags & OdDbDatabaseImpl::kPartialUndoPending)) return nullptr;
  return pImpl->undoFiler(this, false);
}

void OdDbDatabase::startUndoRecord()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_transactionDepth > 0) return;
  if (OdDbUndoFilerImpl* pFiler = pImpl->undoFiler(this, true)) pFiler->startUndoRecord(0);
}

bool OdDbDatabase::hasUndo() const
{
  OdDbUndoFilerImpl* pFiler = impl()->undoFiler(const_cast<OdDbDatabase*>(this), false);
  return pFiler && pFiler->hasUndo();
}

bool OdDbDatabase::hasRedo() const
{
  OdDbUndoFilerImpl* pFiler = impl()->undoFiler(const_cast<OdDbDatabase*>(this), false);
  if (!pFiler) return false;
  const OdDbUndoFilerImplPtr& pRedo = pFiler->redoFiler(false);
  return !pRedo.isNull() && pRedo->hasUndo();
}

void OdDbDatabase::undo()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_transactionDepth > 0) return;
  OdDbUndoFilerImpl* pFiler = pImpl->undoFiler(this, false);
  if (!pFiler || !pFiler->hasUndo()) throw OdError(eUndoOperationIsNotAvailable);
  OdDbUndoFilerImplPtr pUndo(pFiler);
  OdDbUndoFilerImplPtr pRedo = pUndo->redoFiler(true);
  // The replay's own changes are recorded by the redo filer; without one
  // nothing of the replay may be recorded.
  if (!pRedo.isNull())
    pImpl->m_pUndoFiler = pRedo.get();
  else
    adjustTransactionNesting(true);
  // A failing replay must not leave the redo filer recording the user's next
  // changes: the normal filer is put back on every way out.
  struct Restore
  {
    OdDbDatabase* pDb;
    OdDbUndoFilerImplPtr pUndo;
    bool withRedo;
    ~Restore()
    {
      OdDbDatabaseImpl* pImpl = pDb->impl();
      pImpl->m_undoFlags &= ~OdUInt32(OdDbDatabaseImpl::kUndoRunning);
      if (!withRedo) pDb->adjustTransactionNesting(false);
      pImpl->m_pUndoFiler = pUndo.get();
    }
  } restore{this, pUndo, !pRedo.isNull()};
  pImpl->m_undoFlags |= OdDbDatabaseImpl::kUndoRunning;
  startUndoRecord();
  pUndo->undo(0);
  if (!pRedo.isNull()) pUndo->redoFiler(false) = checkedUndoFiler(pImpl->m_pUndoFiler.get());
}

void OdDbDatabase::redo()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_transactionDepth > 0) return;
  OdDbUndoFilerImpl* pFiler = pImpl->undoFiler(this, false);
  if (!pFiler) return;
  OdDbUndoFilerImplPtr pUndo(pFiler);
  OdDbUndoFilerImplPtr pRedo = pUndo->redoFiler(false);
  if (pRedo.isNull() || !pRedo->hasUndo()) return;
  struct Restore
  {
    OdDbDatabaseImpl* pImpl;
    OdDbUndoFilerImplPtr pUndo;
    OdDbUndoFilerImplPtr pRedo;
    ~Restore()
    {
      pImpl->m_undoFlags &= ~OdUInt32(OdDbDatabaseImpl::kUndoRunning);
      pUndo->redoFiler(false) = pRedo;
    }
  } restore{pImpl, pUndo, pRedo};
  pImpl->m_undoFlags |= OdDbDatabaseImpl::kUndoRunning;
  // A new step on the normal filer, so that the redo can be undone.
  startUndoRecord();
  pRedo->undo(0);
}

void OdDbDatabase::undoBack()
{
  if (!hasUndo()) return;
  OdUInt32& flags = impl()->m_undoFlags;
  flags &= ~OdUInt32(OdDbDatabaseImpl::kUndoBlockOpen);
  flags |= OdDbDatabaseImpl::kUndoingToMark;
  while ((flags & OdDbDatabaseImpl::kUndoingToMark) && hasUndo()) undo();
  flags &= ~OdUInt32(OdDbDatabaseImpl::kUndoingToMark);
  if (!hasUndo()) flags &= ~OdUInt32(OdDbDatabaseImpl::kUndoBlockOpen);
}

void OdDbDatabase::clearUndo()
{
  if (OdDbUndoFilerImpl* pFiler = undoFilerOf(this)) pFiler->clearUndo();
}

void OdDbDatabase::blockUndoRecording(bool begin)
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_transactionDepth > 0 && !(pImpl->m_undoFlags & OdDbDatabaseImpl::kUndoRunning)) return;
  if (begin && (pImpl->m_undoFlags & OdDbDatabaseImpl::kUndoBlockOpen)) blockUndoRecording(false);
  startUndoRecord();
  checkWriteAndRecordUndo(this, false, true);
  OdDbUndoFiler* pFiler = partialUndoFiler();
  if (!pFiler) return;
  OdDbUndoFilerImpl* pUndo = static_cast<OdDbUndoFilerImpl*>(pFiler);
  pFiler->wrClass(OdDbDatabase::classDesc());
  if (begin)
  {
    pFiler->writeInt16(kBlockBeginRecord);
    pUndo->setStepKind(OdDbUndoFilerImpl::kBlockBegin);
    pImpl->m_undoFlags |= OdDbDatabaseImpl::kUndoBlockOpen;
  }
  else
  {
    pFiler->writeInt16(kBlockEndRecord);
    pUndo->setStepKind(OdDbUndoFilerImpl::kBlockEnd);
    pImpl->m_undoFlags &= ~OdUInt32(OdDbDatabaseImpl::kUndoBlockOpen);
  }
}

bool OdDbDatabase::isUndoBlockStarted() const
{
  return (impl()->m_undoFlags & OdDbDatabaseImpl::kUndoBlockOpen) != 0;
}

void OdDbDatabase::setUndoMark()
{
  if (impl()->m_transactionDepth > 0) return;
  writeUndoMark();
}

void OdDbDatabase::writeUndoMark()
{
  startUndoRecord();
  checkWriteAndRecordUndo(this, false, true);
  OdDbUndoFiler* pFiler = partialUndoFiler();
  if (!pFiler) return;
  pFiler->wrClass(OdDbDatabase::classDesc());
  pFiler->writeInt16(kMarkRecord);
  static_cast<OdDbUndoFilerImpl*>(pFiler)->setStepKind(OdDbUndoFilerImpl::kMark);
}

bool OdDbDatabase::hasUndoMark() const
{
  OdDbUndoFilerImpl* pFiler = impl()->undoFiler(const_cast<OdDbDatabase*>(this), false);
  return pFiler && pFiler->hasUndoMark();
}

OdInt32 OdDbDatabase::getUNDOMARKS() const
{
  OdDbUndoFilerImpl* pFiler = impl()->undoFiler(const_cast<OdDbDatabase*>(this), false);
  return pFiler ? pFiler->countMarks() : 0;
}

void OdDbDatabase::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != OdDbDatabase::classDesc())
  {
    OdDbObject::applyUndoRecord(pFiler, pClass);
    return;
  }
  OdDbDatabaseImpl* pImpl = impl();
  const OdInt16 code = pFiler->readInt16();
  switch (code)
  {
    case kStartRecord:
    {
      const OdInt32 depth = pFiler->readInt32();
      OdDbUndoFilerImpl* pUndo = dynamic_cast<OdDbUndoFilerImpl*>(pFiler);
      if (!pUndo) throw OdError_NotThatKindOfClass(pFiler->getRxClass(), OdDbDwgFiler::classDesc());
      pUndo->setStartDepth(depth);
      break;
    }
    case kBlockEndRecord:
    case kBlockBeginRecord:
    case kMarkRecord:
      pImpl->m_undoFlags &= ~OdUInt32(OdDbDatabaseImpl::kUndoBlockOpen | OdDbDatabaseImpl::kUndoingToMark);
      break;
    case kSummaryInfoRecord:
      oddbApplySummaryInfoUndo(this, pFiler);
      break;
    default:
      if (oddbApplyHeaderVarUndoRecord(this, pFiler, code) || oddbApplyDimVarUndoRecord(this, pFiler, code) ||
          oddbApplyDatabaseStateUndoRecord(this, pFiler, code))
        break;
      // Codes outside the ranges this database writes come from a newer
      // writer and are passed over.
      if (code < -5 || code > 412 || (code >= 245 && code <= 326)) break;
      throw OdError(eObjectImproperlyRead);
  }
}
