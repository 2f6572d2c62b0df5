// Symbol tables in DWG and DXF form, their audit and their conversions
// around saving and loading.
#include <cstdarg>

#include "DbAudit.h"
#include "DbTableRecordFiling.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"

namespace
{
const int kLastR12Version = 16;
const wchar_t kTableMarker[] = L"AcDbSymbolTable";

bool isFileFiler(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}

bool visRetain(OdDbDatabase* pDb)
{
  return pDb && OdDbDatabaseImpl::getImpl(pDb)->m_VISRETAIN;
}

OdDbDatabase* filerDatabase(const OdDbFiler* pFiler, const OdDbObject* pObject)
{
  OdDbDatabase* pDb = pFiler->database();
  return pDb ? pDb : pObject->database();
}

// Whether a file gets the record: one of the table's own database that is
// kept with the drawing (VISRETAIN) or does not depend on an xref.
bool fileGetsRecord(const OdDbSymbolTableRecord* pRecord, OdDbDatabase* pTableDb, bool bVisRetain)
{
  if (pRecord->database() != pTableDb) return false;
  return bVisRetain || !pRecord->isDependent();
}

// Passes over the groups of an object the controller could not read: its
// group 0 and everything up to the next one.
void skipObject(OdDbDxfFiler* pFiler)
{
  pFiler->nextGroupCode();
  // Asking for the end of the object, rather than waiting for a group 0,
  // also ends at the end of a chain of groups, where no further group 0 comes.
  while (!pFiler->atEndOfObject()) pFiler->nextGroupCode();
}

OdUInt64 filerPosition(OdDbDxfFiler* pFiler)
{
  try
  {
    return pFiler->tell();
  }
  catch (const OdError&)
  {
    return 0;
  }
}
}  // namespace

OdDbSymbolTableRecordPtr oddbLoadDxfTableRecord(OdDbDxfFiler* pFiler, OdString& kind, bool& bEnd)
{
  bEnd = false;
  if (pFiler->nextGroupCode() != 0) throw OdError(eBadDxfSequence);
  kind = pFiler->readString();
  if (kind == OdString(L"ENDTAB"))
  {
    bEnd = true;
    return OdDbSymbolTableRecordPtr();
  }
  pFiler->pushBackItem();
  OdDbFilerController* pController = pFiler->controller();
  const OdUInt64 before = filerPosition(pFiler);
  OdRxObjectPtr pLoaded = pController ? pController->loadObject() : OdRxObjectPtr();
  if (pLoaded.isNull())
  {
    // A controller that read nothing would hand back the same group again.
    if (!pController || filerPosition(pFiler) == before) skipObject(pFiler);
    return OdDbSymbolTableRecordPtr();
  }
  if (!oddbIsKindOf(pLoaded, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pLoaded->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return OdDbSymbolTableRecordPtr(static_cast<OdDbSymbolTableRecord*>(pLoaded.get()));
}

// DWG ------------------------------------------------------------------------------

OdResult OdDbSymbolTable::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(this);
  const OdInt32 count = pFiler->readInt32();
  OdDbSymbolTableImpl::ItemArray& items = pImpl->items();
  OdDbSymbolTableImpl::SortedItemsArray& index = pImpl->index();
  items.clear();
  index.clear();
  pImpl->setSorted(true);
  // The count comes from the file: room is made for a plausible number only,
  // the rest grows as entries are really read.
  const OdUInt32 room = count > 0 ? OdUInt32(count < 4096 ? count : 4096) : 0;
  items.reserve(room);
  index.reserve(room);
  for (OdInt32 i = 0; i < count; ++i)
  {
    const OdDbObjectId id = pFiler->readSoftOwnershipId();
    items.append(OdSymbolTableItem(id));
    if (id.isNull()) continue;
    index.append(items.length() - 1);
    pImpl->setSorted(items.length() - 1 == 0);
  }
  if (isFileFiler(pFiler))
  {
    OdUInt32 n = items.length();
    while (n > 0 && items[n - 1].getVal().isNull()) --n;
    items.resize(n);
  }
  return eOk;
}

void OdDbSymbolTable::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(this);
  const OdDbSymbolTableImpl::ItemArray& items = pImpl->items();
  pFiler->writeInt32(OdInt32(items.length()));
  OdDbDatabase* pDb = database();
  const bool bFile = isFileFiler(pFiler);
  const bool bVisRetain = visRetain(filerDatabase(pFiler, this));
  const OdDbSymbolTableImpl::DwgItemRule rule = pImpl->dwgItemRule();
  for (OdUInt32 i = 0; i < items.length(); ++i)
  {
    const OdDbObjectId id = items[i].getVal();
    if (!bFile || (rule == OdDbSymbolTableImpl::kAllWhenVisRetain && bVisRetain))
    {
      pFiler->writeSoftOwnershipId(id);
      continue;
    }
    if (rule == OdDbSymbolTableImpl::kOwnDatabaseWhenVisRetain && bVisRetain)
    {
      const OdDbStub* pStub = id;
      pFiler->writeSoftOwnershipId(pStub && pStub->database == pDb ? id : OdDbObjectId::kNull);
      continue;
    }
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    if (pObject.isNull())
    {
      pFiler->writeSoftOwnershipId(OdDbObjectId::kNull);
      continue;
    }
    if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
      throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
    const OdDbSymbolTableRecord* pRecord = static_cast<const OdDbSymbolTableRecord*>(pObject.get());
    const bool bKeep = pRecord->database() == pDb && !pRecord->isDependent();
    pFiler->writeSoftOwnershipId(bKeep ? id : OdDbObjectId::kNull);
  }
}

// DXF ------------------------------------------------------------------------------

OdUInt32 OdDbSymbolTableImpl::dxfRecordCount(const OdDbSymbolTable* pTable, OdDbDxfFiler* pFiler,
                                             bool bVisRetain) const
{
  if (!isFileFiler(pFiler)) return m_items.length();
  OdUInt32 count = 0;
  OdDbDatabase* pDb = pTable->database();
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord();
    if (!pRecord.isNull() && fileGetsRecord(pRecord, pDb, bVisRetain)) ++count;
  }
  return count;
}

void OdDbSymbolTable::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(this);
  pFiler->writeString(2, pImpl->recordDxfName());
  pFiler->writeHandle(5, getDbHandle());
  const OdDbObjectIdArray reactors = getPersistentReactors();
  if (!reactors.isEmpty())
  {
    const bool bFile = isFileFiler(pFiler);
    pFiler->writeString(102, OdString(L"{ACAD_REACTORS"));
    for (OdUInt32 i = 0; i < reactors.length(); ++i)
    {
      if (bFile && (reactors[i].isNull() || reactors[i].isErased())) continue;
      pFiler->writeObjectId(330, reactors[i]);
    }
    pFiler->writeString(102, OdString(L"}"));
  }
  const OdDbObjectId dictId = extensionDictionary();
  if (!dictId.isNull())
  {
    pFiler->writeString(102, OdString(L"{ACAD_XDICTIONARY"));
    pFiler->writeObjectId(360, dictId);
    pFiler->writeString(102, OdString(L"}"));
  }
  pFiler->writeObjectId(330, ownerId());
  pFiler->writeSubclassMarker(OdString(kTableMarker));
  const bool bVisRetain = visRetain(filerDatabase(pFiler, this));
  pFiler->writeInt16(70, OdInt16(pImpl->dxfRecordCount(this, pFiler, bVisRetain)));
}

void OdDbSymbolTable::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(this);
  pFiler->writeString(2, pImpl->recordDxfName());
  pFiler->writeInt16(70, OdInt16(pImpl->index().length()));
}

OdResult OdDbSymbolTable::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (pFiler->atSubclassMarker(OdString(kTableMarker)))
  {
    // The stored count is not trusted: the records that follow are counted.
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  return eOk;
}

OdResult OdDbSymbolTable::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData()) pFiler->nextGroupCode();
  return eOk;
}

void OdDbSymbolTable::dxfOut(OdDbDxfFiler* pFiler) const
{
  OdDbObject::dxfOut(pFiler);
  if (!isFileFiler(pFiler)) return;
  OdDbDatabase* pDb = database();
  const bool bVisRetain = visRetain(filerDatabase(pFiler, this));
  for (OdDbSymbolTableIteratorPtr pIter = newIterator(); !pIter->done(); pIter->step())
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord();
    if (!pRecord.isNull() && fileGetsRecord(pRecord, pDb, bVisRetain)) pRecord->dxfOut(pFiler);
  }
  pFiler->writeString(0, OdString(L"ENDTAB"));
}

OdResult OdDbSymbolTable::dxfIn(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdResult res = OdDbObject::dxfIn(pFiler);
  if (res != eOk) return res;
  const bool bFile = isFileFiler(pFiler);
  const bool bSkipDependent = bFile && !visRetain(filerDatabase(pFiler, this));
  const bool bR12 = pFiler->dwgVersion() <= kLastR12Version;
  for (;;)
  {
    OdString kind;
    bool bEnd = false;
    const OdDbSymbolTableRecordPtr pLoaded = oddbLoadDxfTableRecord(pFiler, kind, bEnd);
    if (bEnd) return eOk;
    if (pLoaded.isNull()) continue;
    OdDbSymbolTableRecord* pRecord = pLoaded.get();
    if (bSkipDependent && OdDbSymbolTableRecordImpl::getImpl(pRecord)->isDependent()) continue;
    try
    {
      add(pRecord);
    }
    catch (const OdError_DuplicateRecordName& error)
    {
      if (bR12)
      {
        OdDbObjectPtr pHolder = error.objectId().openObject(kOpenForWrite);
        if (!pHolder.isNull()) pHolder->copyFrom(pRecord);
        pRecord->erase(true);
        continue;
      }
      OdAuditInfo* pAuditInfo = pFiler->auditInfo();
      if (pAuditInfo)
      {
        const OdString name = OdDbSymbolTableRecordImpl::getImpl(pRecord)->getName();
        pAuditInfo->errorsFound(1);
        pAuditInfo->errorsFixed(1);
        pAuditInfo->printError(pRecord, odResultMessage(eMsgDuplicateRecordName, name.c_str()),
                               odResultMessage(eMsgInvalid), odResultMessage(eMsgIgnored));
      }
    }
    catch (const OdError& error)
    {
      if (error.code() != eEmptyRecordName) throw;
      OdAuditInfo* pAuditInfo = pFiler->auditInfo();
      if (pAuditInfo)
      {
        pAuditInfo->errorsFound(1);
        pAuditInfo->errorsFixed(1);
        pAuditInfo->printError(pRecord, odResultMessage(eMsgRecordNameIsEmpty),
                               odResultMessage(eMsgInvalid), odResultMessage(eMsgIgnored));
      }
    }
  }
}

// Audit and conversions -----------------------------------------------------------

void OdDbSymbolTableImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  OdDbObjectPtr pTable = m_id.openObject(kOpenForRead, true);
  const bool bFix = pAuditInfo->fixErrors();
  const int errorsBefore = pAuditInfo->numErrors();
  int nErrors = 0;
  // Entry pass.
  for (OdUInt32 position = 0; position < m_items.length(); ++position)
  {
    const OdDbObjectId id = m_items[position].getVal();
    if (id.isNull() || id.isErased()) continue;
    OdDbStub* pStub = id;
    OdString value;
    if (pStub->hasFlags(OdDbStub::kMarked))
    {
      value = odResultMessage(eMsgMultipleEntriesOfReference, oddbIdToString(id).c_str());
    }
    else
    {
      pStub->setFlags(OdDbStub::kMarked);
      OdDbObjectPtr pObject = id.openObject(kOpenForRead);
      if (!pObject.isNull() && isValidRecordClass(pObject->getRxClass()))
      {
        OdDbSymbolTableRecordImpl* pRecordImpl =
            OdDbSymbolTableRecordImpl::getImpl(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
        pRecordImpl->auditXrefDependence(pAuditInfo);
        pRecordImpl->auditName(pAuditInfo);
        continue;
      }
      const OdString text = pObject.isNull() ? oddbIdToString(id) : oddbObjectToString(pObject);
      value = odResultMessage(eMsgEntryObject, text.c_str());
    }
    ++nErrors;
    pAuditInfo->printError(pTable.get(), value, odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    if (bFix)
    {
      m_items[position].setVal(OdDbObjectId::kNull);
      for (OdUInt32 place = 0; place < m_sortedItems.length(); ++place)
      {
        if (m_sortedItems[place] == position)
        {
          m_sortedItems.removeAt(place);
          break;
        }
      }
    }
  }
  if (bFix && (nErrors > 0 || pAuditInfo->numErrors() != errorsBefore)) setSorted(false);
  for (OdUInt32 position = 0; position < m_items.length(); ++position)
  {
    OdDbStub* pStub = m_items[position].getVal();
    if (pStub) pStub->clearFlags(OdDbStub::kMarked);
  }
  // Name pass: later records that repeat a live name get a generated one.
  if (checksRecordName(nullptr))
  {
    sort();
    OdDbSymbolTableRecordPtr pKept;
    OdUInt32 keptPosition = 0;
    OdString keptName;
    for (OdUInt32 place = 0; place < m_sortedItems.length(); ++place)
    {
      const OdUInt32 position = m_sortedItems[place];
      if (position >= m_items.length()) continue;
      OdDbObjectPtr pObject = m_items[position].getVal().openObject(kOpenForRead);
      if (pObject.isNull()) continue;
      if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
        throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
      OdDbSymbolTableRecordPtr pRecord(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
      if (!checksRecordName(pRecord)) continue;
      const OdString name = OdDbSymbolTableRecordImpl::getImpl(pRecord)->getName();
      const bool bDuplicate = !pKept.isNull() && !name.isEmpty() && name.c_str()[0] != L'*' &&
                              ::wcscasecmp(name.c_str(), keptName.c_str()) == 0;
      if (!bDuplicate)
      {
        pKept = pRecord;
        keptPosition = position;
        keptName = name;
        continue;
      }
      OdDbSymbolTableRecordPtr pRenamed = pRecord;
      if (keptPosition > position)
      {
        pRenamed = pKept;
        pKept = pRecord;
        keptPosition = position;
      }
      ++nErrors;
      const OdString renamedName = OdDbSymbolTableRecordImpl::getImpl(pRenamed)->getName();
      const OdString newName = oddbAuditGeneratedName(pRenamed->objectId(), nullptr);
      pAuditInfo->printError(pRenamed.get(),
                             odResultMessage(eMsgDuplicateRecordName, renamedName.c_str()),
                             odResultMessage(eMsgInvalid), newName);
      if (bFix)
      {
        pRenamed->upgradeOpen();
        pRenamed->assertWriteEnabled();
        OdDbSymbolTableRecordImpl::getImpl(pRenamed)->setNameRaw(newName);
        setSorted(false);
      }
    }
  }
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}

OdResult OdDbSymbolTableImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  OdDbSymbolTable* pTable = static_cast<OdDbSymbolTable*>(pObject);
  OdDbDatabase* pDb = pTable->database();
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    // A record that does not open for write is left as it is.
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForWrite);
    if (pRecord.isNull() || pRecord->database() != pDb) continue;
    OdDbSymbolTableRecordImpl::getImpl(pRecord)->downgradeForSave(pRecord, saveType, version);
    pRecord->downgradeOpen();
  }
  return eOk;
}

OdResult OdDbSymbolTableImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                               OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbSymbolTable* pTable = static_cast<OdDbSymbolTable*>(pObject);
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    // A record that does not open for write is left as it is.
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForWrite);
    if (!pRecord.isNull())
      OdDbSymbolTableRecordImpl::getImpl(pRecord)->upgradeAfterLoad(pRecord, saveType, version,
                                                                    pAuditInfo);
  }
  return eOk;
}
