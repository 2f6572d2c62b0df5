// The VX table and its records: adding, filing, the conversions around older
// DWG files and the check of the records against their viewports.
#include "OdDbVXTable.h"

#include <utility>

#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbVXTableImpl.h"
#include "OdDbVXTableRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbVXTable, OdDbSymbolTable, 70)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbVXTableRecord, OdDbSymbolTableRecord, 71)

namespace
{
const OdUInt8 kOnFlag = 0x01;
const int kSaveDwg = 0;
const int kFirstVersionWithoutVX = 24;

// Viewport entities are not part of the database yet: until their class is
// registered nothing is switched. Once it is, an object of another class is
// refused, and a viewport entity is switched on or off through its own
// operations, which belong to it.
void switchViewportEntity(const OdDbObjectId& viewportId, bool /*bOn*/)
{
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  OdRxObjectPtr pEntry =
      pClasses.isNull() ? OdRxObjectPtr() : pClasses->getAt(OdString(L"AcDbViewport"));
  OdRxClass* pViewportClass = dynamic_cast<OdRxClass*>(pEntry.get());
  if (!pViewportClass) return;
  OdDbObjectPtr pViewport = viewportId.openObject(kOpenForWrite);
  if (pViewport.isNull()) return;
  if (!pViewport->getRxClass()->isDerivedFrom(pViewportClass))
    throw OdError_NotThatKindOfClass(pViewport->getRxClass(), pViewportClass);
}
}  // namespace

// The table ---------------------------------------------------------------------------

OdRxObjectPtr OdDbVXTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbVXTable, OdDbVXTableImpl>, kOdRxObjAttach);
}

OdDbVXTable::OdDbVXTable() : OdDbSymbolTable(new OdDbVXTableImpl) {}
OdDbVXTable::OdDbVXTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbVXTable::~OdDbVXTable() = default;

OdDbObjectId OdDbVXTable::add(OdDbSymbolTableRecord* pRecord)
{
  assertWriteEnabled();
  OdDbVXTableImpl* pImpl = OdDbVXTableImpl::getImpl(this);
  if (std::as_const(*pImpl).items().length() == 1)
  {
    pRecord->setName(OdString(L"1"));
    return OdDbSymbolTable::add(pRecord);
  }
  const OdDbObjectId id = pImpl->appendRecord(this, pRecord);
  const OdUInt32 position = std::as_const(*pImpl).items().length() - 1;
  pImpl->index().append(position);
  pImpl->setSorted(position == 0);
  return id;
}

bool OdDbVXTableImpl::checksRecordName(const OdDbSymbolTableRecord*) const
{
  return false;
}

OdResult OdDbVXTableImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (saveType != kSaveDwg || version < kFirstVersionWithoutVX) return eOk;
  const OdResult res = OdDbSymbolTableImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  return pObject->erase(true);
}

bool OdDbVXTableImpl::auditRecords(OdAuditInfo* pAuditInfo)
{
  OdDbObjectPtr pTableObject = m_id.openObjectOrThrow(kOpenForRead);
  const OdDbVXTable* pTable = static_cast<const OdDbVXTable*>(pTableObject.get());
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  auto report = [&](OdUInt32 value)
  {
    pAuditInfo->printError(pTable, odResultMessage(value), odResultMessage(eMsgInvalid),
                           odResultMessage(eMsgRemoved));
    ++nErrors;
  };
  bool bGood = false;
  bool bStopped = false;
  OdDbVXTableRecordPtr pReserved;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbObjectPtr pObject = pIter->getRecordId().openObject(kOpenForWrite);
    if (pObject.isNull()) continue;
    OdDbVXTableRecord* pRecord = dynamic_cast<OdDbVXTableRecord*>(pObject.get());
    if (!pRecord)
    {
      // Something else in the table: reported, and the walk ends there.
      report(eMsgVXTableRecordReference);
      bStopped = true;
      break;
    }
    if (!pRecord->viewportId().isNull())
    {
      if (!pRecord->viewportId().openObject(kOpenForRead).isNull())
      {
        bGood = true;
        continue;
      }
      report(eMsgViewportId);
      if (bFix) pRecord->erase(true);
    }
    else if (pReserved.isNull())
    {
      pReserved = pRecord;
    }
    else
    {
      report(eMsgViewportIdIsNull);
      if (bFix) pRecord->erase(true);
    }
  }
  if (!bStopped && !bGood && !pReserved.isNull())
  {
    report(eMsgThereIsOnlyOneEmptyVXRecord);
    if (bFix) pReserved->erase(true);
  }
  if (!nErrors) return true;
  pAuditInfo->errorsFound(nErrors);
  if (bFix) pAuditInfo->errorsFixed(nErrors);
  return false;
}

// Records -----------------------------------------------------------------------------

OdRxObjectPtr OdDbVXTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbVXTableRecord, OdDbVXTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbVXTableRecord::OdDbVXTableRecord() : OdDbSymbolTableRecord(new OdDbVXTableRecordImpl) {}
OdDbVXTableRecord::OdDbVXTableRecord(OdDbObjectImpl* pImpl) : OdDbSymbolTableRecord(pImpl) {}
OdDbVXTableRecord::~OdDbVXTableRecord() = default;

bool OdDbVXTableRecord::isOn() const
{
  assertReadEnabled();
  return (OdDbSymbolTableRecordImpl::getImpl(this)->getFlags() & kOnFlag) != 0;
}

void OdDbVXTableRecord::setOn(bool on)
{
  assertWriteEnabled();
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  const OdUInt8 flags = pImpl->getFlags();
  pImpl->setFlags(OdUInt8(on ? (flags | kOnFlag) : (flags & ~kOnFlag)));
}

OdDbObjectId OdDbVXTableRecord::viewportId() const
{
  assertReadEnabled();
  return m_viewportId;
}

void OdDbVXTableRecord::setViewportId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  m_viewportId = id;
}

OdDbObjectId OdDbVXTableRecord::nextVXId() const
{
  assertReadEnabled();
  return m_nextVXId;
}

void OdDbVXTableRecord::setNextVXId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  m_nextVXId = id;
}

void OdDbVXTableRecord::setName(const OdString& name)
{
  assertWriteEnabled();
  OdDbSymbolTableRecordImpl::getImpl(this)->setNameRaw(name);
}

OdResult OdDbVXTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  setOn(pFiler->readBool());
  m_viewportId = pFiler->readHardPointerId();
  m_nextVXId = pFiler->readSoftPointerId();
  return eOk;
}

void OdDbVXTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  pFiler->writeBool((OdDbSymbolTableRecordImpl::getImpl(this)->getFlags() & kOnFlag) != 0);
  pFiler->writeSoftPointerId(m_viewportId);
  pFiler->writeHardPointerId(m_nextVXId);
}

void OdDbVXTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  pFiler->writeBool(290, (OdDbSymbolTableRecordImpl::getImpl(this)->getFlags() & kOnFlag) != 0);
  pFiler->writeObjectId(338, m_viewportId);
  pFiler->writeObjectId(348, m_nextVXId);
}

OdResult OdDbVXTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  return pObject->erase(true);
}

OdResult OdDbVXTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                 OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk || saveType != kSaveDwg) return res;
  const OdDbVXTableRecord* pRecord = static_cast<const OdDbVXTableRecord*>(pObject);
  switchViewportEntity(pRecord->viewportId(), pRecord->isOn());
  return eOk;
}

void OdDbVXTableRecordImpl::auditName(OdAuditInfo*) {}

int OdDbVXTableRecordImpl::validateName(const OdString&, bool) const
{
  return -1;
}
