// Block table records converted after loading and before saving older versions, and audited.
#include <cwchar>

#include "DbAudit.h"
#include "DbBlockReferenceStandIns.h"
#include "DbOpenPending.h"
#include "DbRoundTripServices.h"
#include "DbSaveVersion.h"
#include "DbSystemServices.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbIdBuffer.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
const int kLastR12Version = 16;
const int kLastR14Version = 21;
const int kLastR18Version = 25;
const int kLastR21Version = 27;
const wchar_t kModelSpace[] = L"*Model_Space";
const wchar_t kPaperSpace[] = L"*Paper_Space";

bool sameNoCase(const OdString& left, const wchar_t* right)
{
  return ::wcscasecmp(left.c_str(), right) == 0;
}

bool isSpaceName(const OdString& name)
{
  return sameNoCase(name, kModelSpace) || sameNoCase(name, kPaperSpace);
}

// Whether the record fills one of the block table's two space slots.
bool isSpaceSlot(const OdDbObjectId& id, OdDbDatabase* pDb)
{
  if (id.isNull() || !pDb) return false;
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(pDb)->m_blockTableId;
  OdDbObjectPtr pTable = tableId.isNull() ? OdDbObjectPtr() : tableId.openObject(kOpenForRead, true);
  if (pTable.isNull() || !oddbIsKindOf(pTable, OdDbBlockTable::classDesc())) return false;
  const OdDbBlockTableImpl* pImpl =
      OdDbBlockTableImpl::getImpl(static_cast<OdDbBlockTable*>(pTable.get()));
  return id == pImpl->modelSpaceId || id == pImpl->paperSpaceId;
}

// ---- Services of subsystems that do not exist yet.

// Whether round-trip data are written for older versions: the host setting
// SAVEROUNDTRIP, on when the database has no host services.
bool saveRoundTripForBlocks(OdDbDatabase* pDb)
{
  return roundTripSaveEnabled(pDb);
}

// The true name kept in the extended data of a dynamic block: the string of
// the second item of "AcDbDynamicBlockTrueName", else "AcDbDynamicBlockTrueName2".
OdResBufPtr trueNameData(const OdDbObject* pRecord)
{
  OdResBufPtr pChain = pRecord->xData(OdString(L"AcDbDynamicBlockTrueName"));
  if (pChain.isNull()) pChain = pRecord->xData(OdString(L"AcDbDynamicBlockTrueName2"));
  return pChain;
}

void report(OdAuditInfo* pAuditInfo, const OdDbObject* pObject, const OdString& value,
            OdResult defaultMessage)
{
  pAuditInfo->printError(pObject, value, odResultMessage(eMsgInvalid), odResultMessage(defaultMessage));
}

// Whether the object's class, not one derived from it, has the name.
bool isExactlyClassNamed(const OdRxObject* pObject, const wchar_t* className)
{
  return pObject && pObject->getRxClass() && pObject->getRxClass()->name() == OdString(className);
}

bool isKindOfClassNamed(const OdRxObject* pObject, const wchar_t* className)
{
  for (OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
  {
    if (pClass->name() == OdString(className)) return true;
  }
  return false;
}

// ---- Services of subsystems that do not exist yet.

// Block begin and end entities belong to the entity subsystem, which
// registers both classes ("AcDbBlockBegin", "AcDbBlockEnd"). Until both are
// there a block goes without them: the class lookup answers null and the
// steps that make or check them do nothing.
const wchar_t kBlockBeginClass[] = L"AcDbBlockBegin";
const wchar_t kBlockEndClass[] = L"AcDbBlockEnd";
OdRxClass* blockMarkerClass(const wchar_t* className)
{
  if (!oddbRegisteredClass(kBlockBeginClass) || !oddbRegisteredClass(kBlockEndClass)) return nullptr;
  return oddbRegisteredClass(className);
}

// A new entity of the class owned by the record (open for write).
OdDbObjectId newBlockMarker(OdDbBlockTableRecord* pRecord, OdRxClass* pClass)
{
  OdRxObjectPtr pCreated = pClass->create();
  if (!oddbIsKindOf(pCreated.get(), OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pCreated.isNull() ? nullptr : pCreated->getRxClass(), pClass);
  pRecord->assertWriteEnabled();
  return pRecord->database()->addObject(static_cast<OdDbEntity*>(pCreated.get()), pRecord->objectId());
}

// The record (open for write, in a database) gets the entity in the slot
// when it has none.
void ensureBlockMarker(OdDbBlockTableRecord* pRecord, OdDbObjectId& slot, const wchar_t* className)
{
  OdRxClass* pClass = blockMarkerClass(className);
  if (!pClass || !slot.isNull() || !pRecord->database()) return;
  slot = newBlockMarker(pRecord, pClass);
}

// The audit of the entity in the slot: one of the class must be there, not
// erased, and owned by the record (or by nobody). Answers the errors found;
// in fix mode an erased entity is unerased and a missing or foreign one
// replaced by a new entity.
struct BlockMarkerMessages
{
  const wchar_t* className;
  OdResult erased;
  OdResult missing;
  OdResult foreignOwner;
};
int auditBlockMarker(OdAuditInfo* pAuditInfo, const OdDbObjectId& recordId, OdDbObjectId& slot,
                     const BlockMarkerMessages& messages)
{
  OdRxClass* pClass = blockMarkerClass(messages.className);
  if (!pClass || recordId.isNull()) return 0;
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  OdDbObjectPtr pRecord = recordId.openObject(kOpenForRead, true);
  // One new entity at most: when the stored one is both of another class and
  // owned elsewhere, a second one would be left behind unused.
  bool bReplaced = false;
  auto replace = [&]()
  {
    if (!bFix || pRecord.isNull() || bReplaced) return;
    pRecord->upgradeOpen();
    slot = newBlockMarker(static_cast<OdDbBlockTableRecord*>(pRecord.get()), pClass);
    bReplaced = true;
  };
  OdDbObjectPtr pMarker = slot.isNull() ? OdDbObjectPtr() : slot.openObject(kOpenForRead, true);
  if (!pMarker.isNull() && pMarker->getRxClass() == pClass)
  {
    if (pMarker->isErased())
    {
      ++nErrors;
      pAuditInfo->printError(pRecord.get(), odResultMessage(messages.erased), odResultMessage(eMsgInvalid),
                             odResultMessage(eMsgUnErased));
      if (bFix)
      {
        pMarker->upgradeOpen();
        pMarker->erase(false);
      }
    }
  }
  else
  {
    ++nErrors;
    pAuditInfo->printError(pRecord.get(), odResultMessage(messages.missing), odResultMessage(eMsgInvalid),
                           odResultMessage(eMsgCreated));
    replace();
  }
  if (!pMarker.isNull() && !pMarker->ownerId().isNull() && pMarker->ownerId() != recordId)
  {
    ++nErrors;
    pAuditInfo->printError(pRecord.get(),
                           odResultMessage(messages.foreignOwner, oddbIdToString(pMarker->ownerId()).c_str()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgCreated));
    replace();
  }
  return nErrors;
}

// An entry of the entity list opened for write when it is an entity the
// block owns; null otherwise. A damaged file may list anything there, the
// block itself or another block included, and converting such an entry
// would convert blocks in circles.
OdDbObjectPtr ownEntity(const OdDbObjectId& id, const OdDbObjectId& blockId)
{
  OdDbObjectPtr pEntity = id.isNull() ? OdDbObjectPtr() : id.openObject(kOpenForWrite);
  if (pEntity.isNull() || !oddbIsKindOf(pEntity, OdDbEntity::classDesc()) || pEntity->ownerId() != blockId)
    return OdDbObjectPtr();
  return pEntity;
}

// Attribute definitions and draw-order tables are known by their class
// names until their classes exist.
bool isAttributeDefinitionExactly(const OdDbObject* pObject)
{
  return isExactlyClassNamed(pObject, L"AcDbAttributeDefinition");
}
bool isSortentsTable(const OdDbObject* pObject)
{
  return isKindOfClassNamed(pObject, L"AcDbSortentsTable");
}
}  // namespace

OdResult OdDbBlockTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                    OdAuditInfo* pAuditInfo)
{
  OdDbBlockTableRecord* pRecord = static_cast<OdDbBlockTableRecord*>(pObject);
  OdDbDatabase* pDb = pRecord->database();
  ensureBlockMarker(pRecord, m_blockBeginId, kBlockBeginClass);
  ensureBlockMarker(pRecord, m_blockEndId, kBlockEndClass);
  if (version <= kLastR12Version)
  {
    if (sameNoCase(m_name, L"$MODEL_SPACE"))
      pRecord->setName(OdString(kModelSpace));
    else if (sameNoCase(m_name, L"$PAPER_SPACE"))
      pRecord->setName(OdString(kPaperSpace));
    else if (!isSpaceSlot(m_id, pDb))
    {
      OdString base = m_fullName, full;
      if (!oddbNormalizeBlockName(base, full, 33)) setName(OdString(L"*U"), pRecord);
    }
  }
  const OdDbObjectId extDictId = pRecord->extensionDictionary();
  if (version <= kLastR14Version && !extDictId.isNull())
  {
    OdDbObjectPtr pDictObject = extDictId.openObject(kOpenForWrite);
    if (!pDictObject.isNull() && oddbIsKindOf(pDictObject, OdDbDictionary::classDesc()))
    {
      OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pDictObject.get());
      bool bRemoved = false;
      const OdDbObjectId recordId = m_id;
      auto takeOut = [pDict, &bRemoved, recordId](const wchar_t* name)
      {
        const OdDbObjectId id = pDict->getAt(OdString(name));
        if (id.isNull()) return false;
        // The entry is erased only when it is the id buffer the dictionary
        // owns: a damaged file may name any object there, the record itself
        // included, and that object must survive.
        OdDbObjectPtr pEntry = id.openObject(kOpenForWrite);
        if (!pEntry.isNull() && id != recordId && pEntry->ownerId() == pDict->objectId() &&
            oddbIsKindOf(pEntry, OdDbIdBuffer::classDesc()))
          pEntry->erase(true);
        pDict->remove(OdString(name));
        bRemoved = true;
        return true;
      };
      takeOut(L"ACAD_BLKREFS");
      if ((m_flags & kFromXref) && takeOut(L"ACAD_UNLOAD")) setBlockFlag(kXrefUnloaded, true);
      if (bRemoved && pDict->numEntries() == 0) pDict->erase(true);
    }
  }
  if (version <= kLastR18Version)
  {
    loadBlockData(pRecord);
    const OdInt16 units = loadInsertUnitsXData(pRecord);
    if (units != m_blockInsertUnits)
    {
      pRecord->assertWriteEnabled();
      m_blockInsertUnits = units;
    }
  }
  const OdResult res = OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  // The entities are converted with their block, unless a partial load or a
  // load on several threads converts them as they come.
  const OdDbDatabaseImpl* pDbImpl = pDb ? OdDbDatabaseImpl::getImpl(pDb) : nullptr;
  if (pDbImpl && !pDbImpl->fileController() && pDbImpl->m_multiThreadedMode != 2)
  {
    for (const OdDbObjectId& id : m_entities.ids())
    {
      OdDbObjectPtr pEntity = ownEntity(id, m_id);
      if (!pEntity.isNull()) oddbUpgradeObjectAfterLoad(pEntity, saveType, version, pAuditInfo);
    }
  }
  if (!pRecord->extensionDictionary().isNull() && !pRecord->extensionDictionary().isErased())
    pRecord->releaseExtensionDictionary();
  // Layouts are checked by class once they exist; an id that does not open
  // is dropped.
  if (!m_layoutId.isNull() && m_layoutId.openObject(kOpenForRead).isNull())
    m_layoutId = OdDbObjectId::kNull;
  return eOk;
}

OdResult OdDbBlockTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  OdDbBlockTableRecord* pRecord = static_cast<OdDbBlockTableRecord*>(pObject);
  OdDbDatabase* pDb = pRecord->database();
  if (version <= kLastR12Version && saveType != 0 && isSpaceName(m_name))
  {
    // Extra layout blocks have no place in an R12 DXF file; the two spaces
    // themselves were renamed by the table and are never erased here.
    if (!isSpaceSlot(m_id, pDb)) pRecord->erase(true);
    return eOk;
  }
  ensureBlockMarker(pRecord, m_blockBeginId, kBlockBeginClass);
  ensureBlockMarker(pRecord, m_blockEndId, kBlockEndClass);
  if (!isAnonymous() && version > kLastR12Version && version <= kLastR18Version &&
      saveRoundTripForBlocks(pDb) && !isSpaceName(m_name))
  {
    saveBlockData(pRecord);
    if (m_blockInsertUnits != 0) saveInsertUnitsXData(pRecord);
  }
  // A dynamic block goes under an anonymous name, its true name kept in its
  // extended data, which the load gives back. R12 files keep no extended data
  // of blocks: there the block keeps its name, which would be lost otherwise.
  if (!isAnonymous() && version > kLastR12Version && version <= kLastR21Version && !isSpaceSlot(m_id, pDb))
  {
    OdResBufPtr pChain = trueNameData(pRecord);
    OdResBufPtr pName = pChain.isNull() ? OdResBufPtr() : pChain->next();
    if (!pName.isNull())
    {
      if (pName->getString() != m_name)
      {
        pName->setString(m_name);
        pRecord->setXData(pChain);
      }
      // Recorded, so that the save takes the anonymous name back also when
      // the extended data needed no change.
      pRecord->assertWriteEnabled();
      setName(OdString(L"*U"), pRecord);
    }
  }
  // The host's layer states kept in an attached xref drawing go.
  if (m_flags & kFromXref)
  {
    if (OdDbDatabase* pXrefDb = attachedXrefDatabase(this))
      oddbXrefRemoveHostLayerStates(pDb, pXrefDb, false, false);
  }
  // R14 and older keep the unloaded state of an xref in an "ACAD_UNLOAD"
  // entry of the extension dictionary.
  if ((m_flags & kFromXref) && (m_blockFlags & kXrefUnloaded) && version <= kLastR14Version)
  {
    pRecord->createExtensionDictionary();
    OdDbObjectPtr pDictObject = pRecord->extensionDictionary().openObject(kOpenForWrite);
    if (!pDictObject.isNull() && oddbIsKindOf(pDictObject, OdDbDictionary::classDesc()))
    {
      if (!OdDbIdBuffer::classDesc()) throw OdError(eNotInitializedYet);
      OdRxObjectPtr pCreated = OdDbIdBuffer::classDesc()->create();
      if (!oddbIsKindOf(pCreated.get(), OdDbIdBuffer::classDesc()))
        throw OdError_NotThatKindOfClass(pCreated.isNull() ? nullptr : pCreated->getRxClass(),
                                         OdDbIdBuffer::classDesc());
      static_cast<OdDbDictionary*>(pDictObject.get())
          ->setAt(OdString(L"ACAD_UNLOAD"), static_cast<OdDbIdBuffer*>(pCreated.get()));
    }
  }
  // The entities of any other block that is no overlay are saved with it.
  if (!(m_flags & (kFromXref | kOverlaid)))
  {
    for (const OdDbObjectId& id : m_entities.ids())
    {
      OdDbObjectPtr pEntity = ownEntity(id, m_id);
      if (!pEntity.isNull()) pEntity->impl()->downgradeForSave(pEntity, saveType, version);
    }
  }
  return eOk;
}

void OdDbBlockTableRecordImpl::restoreDynamicBlockTrueName(OdDbBlockTableRecord* pRecord,
                                                           OdDbBlockTable* pTable)
{
  // The spaces keep their names whatever their extended data say.
  if (pTable && (m_id == pTable->getModelSpaceId() || m_id == pTable->getPaperSpaceId())) return;
  OdResBufPtr pChain = trueNameData(pRecord);
  OdResBufPtr pName = pChain.isNull() ? OdResBufPtr() : pChain->next();
  if (pName.isNull()) return;
  const OdString trueName = pName->getString();
  if (trueName.isEmpty() || trueName[0] == L'*') return;
  // A name from the file must be a valid record name and free in the table.
  if (verifyName(trueName, false) >= 0) return;
  if (pTable && !pTable->getRecordId(trueName, true).isNull()) return;
  pRecord->assertWriteEnabled();
  setName(trueName, pRecord);
  setRecordFlag(kAnonymous, false);
}

// After a drawing is read, every block record takes back the true name its
// extended data keep (a dynamic block saved for an older version under an
// anonymous name). The ids are taken first: a rename re-sorts the table.
void oddbRestoreBlockTrueNames(OdDbDatabase* pDb)
{
  if (!pDb) return;
  OdDbObjectPtr pTableObject = pDb->getBlockTableId().openObject(kOpenForRead);
  OdDbBlockTable* pTable = dynamic_cast<OdDbBlockTable*>(pTableObject.get());
  if (!pTable) return;
  OdDbObjectIdArray ids;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
    ids.append(pIter->getRecordId());
  for (const OdDbObjectId& id : ids)
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
    OdDbBlockTableRecord* pRecord = dynamic_cast<OdDbBlockTableRecord*>(pObject.get());
    if (pRecord) OdDbBlockTableRecordImpl::getImpl(pRecord)->restoreDynamicBlockTrueName(pRecord, pTable);
  }
}

void OdDbBlockTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableRecordImpl::audit(pAuditInfo);
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  nErrors += auditBlockMarker(pAuditInfo, m_id, m_blockBeginId,
                              {kBlockBeginClass, eMsgBlockBeginIdIsErased, eMsgBlockBeginId,
                               eMsgBlockBeginOwnerIdIsInvalid});
  nErrors += auditBlockMarker(pAuditInfo, m_id, m_blockEndId,
                              {kBlockEndClass, eMsgBlockEndIdIsErased, eMsgBlockEndId,
                               eMsgBlockEndOwnerIdIsInvalid});
  // The entity list's own audit comes with the entity container of the
  // block reference subsystem; the list kept here has nothing to check.
  // The attribute definition flag of a block that is not a layout.
  if (m_layoutId.isNull())
  {
    bool bFound = false;
    for (OdDbObjectIdLinkedArray::iterator it = m_entities.list().begin();
         !bFound && it != m_entities.list().end(); ++it)
    {
      const OdDbObjectId id = *it;
      if (id.isErased()) continue;
      OdDbObjectPtr pEntity = id.openObject(kOpenForRead);
      bFound = isAttributeDefinitionExactly(pEntity.get());
    }
    const bool bFlag = (m_flags & kHasAttDefs) != 0;
    if (bFound != bFlag)
    {
      ++nErrors;
      OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
      pAuditInfo->printError(
          pRecord.get(), odResultMessage(bFlag ? eMsgHasAttDefsFlagTrue : eMsgHasAttDefsFlagFalse),
          odResultMessage(eMsgDisparity), odResultMessage(bFlag ? eMsgSetToFalse : eMsgSetToTrue));
      if (bFix && !pRecord.isNull())
      {
        pRecord->upgradeOpen();
        pRecord->assertWriteEnabled();
        setRecordFlag(kHasAttDefs, bFound);
      }
    }
  }
  // A draw-order entry that holds something else.
  OdDbObjectPtr pRecordForDict =
      m_id.isNull() ? OdDbObjectPtr() : m_id.openObject(kOpenForRead, true);
  const OdDbObjectId dictId =
      pRecordForDict.isNull() ? OdDbObjectId() : pRecordForDict->extensionDictionary();
  if (!dictId.isNull())
  {
    OdDbObjectPtr pDict = dictId.openObject(kOpenForRead);
    if (!pDict.isNull())
    {
      if (!oddbIsKindOf(pDict, OdDbDictionary::classDesc()))
        throw OdError_NotThatKindOfClass(pDict->getRxClass(), OdDbDictionary::classDesc());
      const OdDbObjectId entryId =
          static_cast<OdDbDictionary*>(pDict.get())->getAt(OdString(L"ACAD_SORTENTS"));
      if (!entryId.isNull() && !isSortentsTable(entryId.openObject(kOpenForRead, true).get()))
      {
        ++nErrors;
        report(pAuditInfo, pRecordForDict.get(),
               odResultMessage(eMsgNotSortentsTable, oddbIdToString(entryId).c_str()), eMsgRemoved);
        if (bFix)
        {
          pDict->upgradeOpen();
          static_cast<OdDbDictionary*>(pDict.get())->removeById(entryId);
        }
      }
    }
  }
  // The flag the indexed name calls for.
  const OdString& name = m_fullName;
  bool expected;
  if (sameNoCase(name, kModelSpace) || (name.getLength() >= 12 &&
                                        ::wcsncasecmp(name.c_str(), kPaperSpace, 12) == 0))
    expected = false;
  else
    expected = name.getLength() >= 2 && name[0] == L'*';
  if (expected != isAnonymous())
  {
    ++nErrors;
    OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
    report(pAuditInfo, pRecord.get(),
           odResultMessage(eMsgRecordName, L"<Invalid Anonymous Flag>", name.c_str()),
           expected ? eMsgSetToTrue : eMsgSetToFalse);
    if (bFix && !pRecord.isNull())
    {
      pRecord->upgradeOpen();
      pRecord->assertWriteEnabled();
      setRecordFlag(kAnonymous, expected);
    }
  }
  if (nErrors == 0) return;
  pAuditInfo->errorsFound(nErrors);
  if (bFix) pAuditInfo->errorsFixed(nErrors);
}
