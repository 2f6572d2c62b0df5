// The undo records a database writes of its own state (source file version,
// layouts, long transaction, id mappings, drawing properties, dependent
// names, variable events, object history) and the id-mapping record's reader.
#include "DbIdMappingUndo.h"
#include "DbPendingSubsystems.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbUndoFiler.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"

namespace
{
enum DatabaseUndoRecord : OdInt16
{
  kSourceFileVersion = 1,
  kLayoutChange = 2,
  kLayoutSwitchBegin = 3,
  kLayoutSwitchEnd = 4,
  kLongTransaction = 11,
  kIdMapping = 12,
  kXrefOperation = 13,
  kSummaryInfo = 14,
  kDependentNames = 15,
  kObjectHistory = 16,
  kSysVarChangedEvent = 411,
  kSysVarWillChangeEvent = 412
};

// The common head of a record: the write check on the database, then the
// class and the code when a record is due. Answers the filer to write the
// payload into, or null.
OdDbUndoFiler* beginRecord(OdDbDatabase* pDb, OdInt16 code)
{
  OdDbObject::checkWriteAndRecordUndo(pDb, false, true);
  OdDbUndoFiler* pFiler = pDb->undoFiler();
  if (!pFiler) return nullptr;
  pFiler->wrClass(OdDbDatabase::classDesc());
  pFiler->writeInt16(code);
  return pFiler;
}

// Every record of a table, skipping erased ones, as (dependent flag, name)
// pairs; with bSkipLayouts the blocks of layouts are left out.
void writeTableNames(OdDbUndoFiler* pFiler, const OdDbObjectId& tableId, bool bSkipLayouts)
{
  OdDbSymbolTablePtr pTable = OdDbSymbolTablePtr(tableId.openObject(kOpenForRead));
  if (pTable.isNull()) return;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true); !pIter->done();
       pIter->step(true, true))
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForRead, false);
    if (pRecord.isNull()) continue;
    if (bSkipLayouts && oddbBlockBelongsToLayout(pRecord)) continue;
    pFiler->writeBool(pRecord->isDependent());
    pFiler->writeString(pRecord->name());
  }
}

// The name of the block an id mapping refers to; empty when it names none.
OdString boundBlockName(const OdDbIdMapping* pMapping)
{
  OdDbObjectPtr pBlock = pMapping->boundBlockId().openObject(kOpenForRead);
  const OdDbSymbolTableRecord* pRecord = dynamic_cast<const OdDbSymbolTableRecord*>(pBlock.get());
  return pRecord ? pRecord->name() : OdString();
}

// The stub flags of a pair that the record keeps: cloned, owner translated
// and redirection.
constexpr OdUInt32 kRecordedPairFlags = 0x0F001100;
}  // namespace

OdDbUndoFiler* OdDbDatabase::undoFiler()
{
  return partialUndoFiler();
}

void OdDbDatabase::setSourceFileVersion(int version, int maintenance)
{
  OdDbDatabaseImpl* pImpl = impl();
  if (OdDbUndoFiler* pFiler = beginRecord(this, kSourceFileVersion))
  {
    pFiler->writeInt16(OdInt16(pImpl->m_version));
    pFiler->writeInt16(OdInt16(pImpl->m_maintenanceVersion));
  }
  pImpl->m_version = version;
  pImpl->m_maintenanceVersion = maintenance;
}

void OdDbDatabase::recordLayoutChange(const OdDbObjectId& previousLayout,
                                      const OdDbObjectId& previousPaperSpace)
{
  if (OdDbUndoFiler* pFiler = beginRecord(this, kLayoutChange))
  {
    pFiler->writeSoftPointerId(previousLayout);
    pFiler->writeSoftPointerId(previousPaperSpace);
  }
}

void OdDbDatabase::recordLayoutSwitch(bool begin, const OdDbObjectId& previousLayout,
                                      const OdDbObjectId& newLayout)
{
  if (OdDbUndoFiler* pFiler = beginRecord(this, begin ? kLayoutSwitchBegin : kLayoutSwitchEnd))
  {
    pFiler->writeSoftPointerId(previousLayout);
    pFiler->writeSoftPointerId(newLayout);
  }
}

void OdDbDatabase::setCurrentLongTransaction(const OdDbObjectId& id)
{
  OdDbDatabaseImpl* pImpl = impl();
  if (OdDbUndoFiler* pFiler = beginRecord(this, kLongTransaction))
    pFiler->writeSoftPointerId(pImpl->m_currentLongTransactionId);
  pImpl->m_currentLongTransactionId = id;
}

OdDbObjectId OdDbDatabase::currentLongTransaction() const
{
  return impl()->m_currentLongTransactionId;
}

void OdDbDatabase::setXrefIdMapping(OdDbIdMapping* pMapping)
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_pXrefIdMapping.get() != pMapping) pImpl->m_pXrefIdMapping = pMapping;
  pImpl->m_xrefIdMappingBlockId = pMapping ? pMapping->boundBlockId() : OdDbObjectId();
}

void OdDbDatabase::recordUndoCode13()
{
  beginRecord(this, kXrefOperation);
}

void OdDbDatabase::recordSummaryInfo(const OdDbDatabaseSummaryInfo* pInfo)
{
  OdDbUndoFiler* pFiler = beginRecord(this, kSummaryInfo);
  if (!pFiler) return;
  if (!pInfo) throw OdError(eNullObjectPointer);
  pFiler->writeString(pInfo->getTitle());
  pFiler->writeString(pInfo->getSubject());
  pFiler->writeString(pInfo->getAuthor());
  pFiler->writeString(pInfo->getKeywords());
  pFiler->writeString(pInfo->getComments());
  pFiler->writeString(pInfo->getLastSavedBy());
  pFiler->writeString(pInfo->getRevisionNumber());
  pFiler->writeString(pInfo->getHyperlinkBase());
  const int count = pInfo->numCustomInfo();
  pFiler->writeInt32(count);
  for (int i = 0; i < count; ++i)
  {
    OdString key, value;
    pInfo->getCustomSummaryInfo(i, key, value);
    pFiler->writeString(key);
    pFiler->writeString(value);
  }
}

void OdDbDatabase::recordDependentNames(OdDbDatabase* pOther)
{
  OdDbUndoFiler* pFiler = beginRecord(this, kDependentNames);
  if (!pFiler) return;
  pFiler->wrObjectAddress(pOther);
  if (!pOther) return;
  const OdDbDatabaseImpl* pOtherImpl = pOther->impl();
  writeTableNames(pFiler, pOtherImpl->m_blockTableId, true);
  writeTableNames(pFiler, pOtherImpl->m_dimStyleTableId, false);
  writeTableNames(pFiler, pOtherImpl->m_linetypeTableId, false);
}

void OdDbDatabase::recordSysVarEvent(const OdString& name, bool changedOnReplay)
{
  if (OdDbUndoFiler* pFiler =
          beginRecord(this, changedOnReplay ? kSysVarWillChangeEvent : kSysVarChangedEvent))
    pFiler->writeString(name);
}

void OdDbDatabase::recordObjectHistory(OdDbObject* pObject)
{
  // The history filer is not part of the database yet: the record names the
  // object by its id in the undo filer.
  OdDbUndoFiler* pFiler = undoFiler();
  if (!pFiler || !pObject) return;
  pFiler->wrClass(OdDbDatabase::classDesc());
  pFiler->writeInt16(kObjectHistory);
  pFiler->writeSoftPointerId(pObject->objectId());
}

void oddbWriteIdMapping(OdDbIdMapping* pMapping, OdDbDwgFiler* pFiler)
{
  if (!pMapping || !pFiler) throw OdError(eNullObjectPointer);
  pFiler->writeInt32(pMapping->cloneContext());
  pFiler->writeInt32(pMapping->duplicateRecordMode());
  pFiler->writeString(boundBlockName(pMapping));
  OdDbIdMappingIterPtr pIter = pMapping->newIterator();
  for (; !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    pFiler->writeDbHandle(pair.key().getHandle());
    pFiler->writeDbHandle(pair.value().getHandle());
    const OdDbStub* pStub = pair.key();
    pFiler->writeInt32(OdInt32(pStub ? pStub->flags & kRecordedPairFlags : 0));
  }
  pFiler->writeDbHandle(OdDbHandle());
}

void oddbRecordIdMappingUndo(OdDbIdMapping* pMapping)
{
  if (!pMapping) throw OdError(eNullObjectPointer);
  OdDbDatabase* pDb = pMapping->destinationDatabase();
  if (!pDb) throw OdError(eNoDatabase);
  if (OdDbUndoFiler* pFiler = beginRecord(pDb, kIdMapping)) oddbWriteIdMapping(pMapping, pFiler);
}

void oddbReadIdMapping(OdDbIdMappingPtr& pMapping, OdDbDwgFiler* pFiler, OdDbDatabase* pTargetDb,
                       OdDbDatabase* pSourceDb)
{
  OdRxClass* pClass = OdDbIdMapping::classDesc();
  if (!pClass) throw OdError(eNotInitializedYet);
  pMapping = OdDbIdMappingPtr(pClass->create());
  OdDbIdMappingImpl* pImpl = dynamic_cast<OdDbIdMappingImpl*>(pMapping.get());
  if (!pImpl)
    throw OdError_NotThatKindOfClass(pMapping->getRxClass(), OdDbIdMappingImpl::classDesc());
  if (!pSourceDb) pSourceDb = pTargetDb;
  pImpl->setDestinationDatabase(pTargetDb);
  pImpl->setSourceDatabase(pSourceDb);
  pImpl->setCloneContext(pFiler->readInt32());
  pImpl->setDuplicateRecordMode(pFiler->readInt32());
  const OdString blockName = pFiler->readString();
  if (!blockName.isEmpty())
  {
    if (!pTargetDb) throw OdError(eNoDatabase);
    OdDbSymbolTablePtr pBlocks = pTargetDb->getBlockTableId().openObjectOrThrow(kOpenForRead);
    pImpl->setBoundBlockId(pBlocks->getRecordId(blockName, false));
  }
  for (;;)
  {
    const OdDbHandle sourceHandle = pFiler->readDbHandle();
    if (sourceHandle.isNull()) break;
    const OdDbHandle targetHandle = pFiler->readDbHandle();
    const OdUInt32 flags = OdUInt32(pFiler->readInt32());
    // Handles that name no object of their database stay null ids; a pair
    // needs a source to be entered at all.
    const OdDbObjectId sourceId =
        pSourceDb ? pSourceDb->idFromHandle(sourceHandle, false) : OdDbObjectId();
    const OdDbObjectId targetId =
        pTargetDb ? pTargetDb->idFromHandle(targetHandle, false) : OdDbObjectId();
    if (sourceId.isNull()) continue;
    pImpl->setPair(OdDbIdMapPair(sourceId, targetId, (flags & OdDbStub::kIdMapCloned) != 0, false,
                                 (flags & OdDbStub::kIdMapFlag2) != 0));
    OdDbStub* pStub = sourceId;
    if (flags & OdDbStub::kRedirect)
      pStub->setFlags(OdDbStub::kRedirect);
    else
      pStub->clearFlags(OdDbStub::kRedirect);
  }
}

OdCmTransparency oddbReadTransparency(OdDbDwgFiler* pFiler)
{
  OdCmTransparency value(0u);
  value.serializeIn(OdUInt32(pFiler->readInt32()));
  return value;
}

OdSmartPtr<OdRxClass> oddbGetDatabaseClass(const OdDbDatabase* pDb, const OdString& name)
{
  if (!pDb) return OdSmartPtr<OdRxClass>();
  OdRxObjectPtr pEntry = pDb->impl()->m_classDict.getAt(name);
  OdRxClass* pClass = nullptr;
  if (!pEntry.isNull())
  {
    pClass = dynamic_cast<OdRxClass*>(pEntry.get());
    if (!pClass) throw OdError_NotThatKindOfClass(pEntry->getRxClass(), OdRxClass::classDesc());
  }
  return OdSmartPtr<OdRxClass>(pClass);
}
