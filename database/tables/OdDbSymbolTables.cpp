// The text style, registered application, UCS, view and dimension style
// tables, and the registered application record.
#include <cstdarg>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbDatabase.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbSymbolTablesImpl.h"
#include "OdDbTextStyleTable.h"
#include "OdDbUCSTable.h"
#include "OdDbViewTable.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "OdRxDictionary.h"
#include "RxDefineMembers.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbTextStyleTable, OdDbSymbolTable, 52)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbRegAppTable, OdDbSymbolTable, 66)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbRegAppTableRecord, OdDbSymbolTableRecord, 67)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbUCSTable, OdDbSymbolTable, 62)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbViewTable, OdDbAbstractViewTable, 60)
ODDB_BUILTIN_DEFINE_MEMBERS(OdDbDimStyleTable, OdDbSymbolTable, 68)
ODRX_DEFINE_MEMBERS_EX(OdDbAbstractViewTable, OdDbSymbolTable, L"AcDbAbstractViewTable",
                       &OdDbAbstractViewTable::pseudoConstructor, 19, 0, 0, L"", L"", 384)

namespace
{
const int kFirstVersionWithStyleList = 22;
const wchar_t kDimStyleTableMarker[] = L"AcDbDimStyleTable";

}  // namespace

// Record kinds by class name --------------------------------------------------------

OdRxClass* OdDbRecordKindTableImpl::recordClass() const
{
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  if (!pClasses) return nullptr;
  OdRxObjectPtr pClass = pClasses->getAt(OdString(m_recordClassName));
  return pClass.isNull() ? nullptr : static_cast<OdRxClass*>(pClass.get());
}

// The class or one of its ancestors carries the record kind's name.
bool OdDbRecordKindTableImpl::isValidRecordClass(const OdRxClass* pClass) const
{
  const OdString recordName(m_recordClassName);
  for (; pClass; pClass = pClass->parent())
  {
    if (pClass->name() == recordName) return true;
  }
  return false;
}

// Text style table -------------------------------------------------------------------

bool OdDbTextStyleTableImpl::isShapeFile(const OdDbSymbolTableRecord* pRecord)
{
  return (OdDbSymbolTableRecordImpl::getImpl(pRecord)->getFlags() & 0x01) != 0;
}

bool OdDbTextStyleTableImpl::checksRecordName(const OdDbSymbolTableRecord* pRecord) const
{
  if (!pRecord) return true;
  if (!isValidRecordClass(pRecord->getRxClass()))
    throw OdError_NotThatKindOfClass(pRecord->getRxClass(), recordClass());
  return !isShapeFile(pRecord);
}

OdRxObjectPtr OdDbTextStyleTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbTextStyleTable, OdDbTextStyleTableImpl>,
                       kOdRxObjAttach);
}
OdDbTextStyleTable::OdDbTextStyleTable() : OdDbSymbolTable(new OdDbTextStyleTableImpl) {}
OdDbTextStyleTable::OdDbTextStyleTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbTextStyleTable::~OdDbTextStyleTable() = default;

OdDbObjectId OdDbTextStyleTable::add(OdDbSymbolTableRecord* pRecord)
{
  OdDbTextStyleTableImpl* pImpl =
      static_cast<OdDbTextStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(this));
  if (pRecord && !pImpl->isValidRecordClass(pRecord->getRxClass()))
    throw OdError_NotThatKindOfClass(pRecord->getRxClass(), pImpl->recordClass());
  assertWriteEnabled();
  if (!pRecord || !OdDbTextStyleTableImpl::isShapeFile(pRecord))
    return OdDbSymbolTable::add(pRecord);
  const OdDbObjectId id = pImpl->appendRecord(this, pRecord);
  return id;
}

// Registered application table ------------------------------------------------------

OdRxObjectPtr OdDbRegAppTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbRegAppTable, OdDbRegAppTableImpl>, kOdRxObjAttach);
}
OdDbRegAppTable::OdDbRegAppTable() : OdDbSymbolTable(new OdDbRegAppTableImpl) {}
OdDbRegAppTable::OdDbRegAppTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbRegAppTable::~OdDbRegAppTable() = default;

void OdDbRegAppTableImpl::ensureAcadFirst(OdAuditInfo* pAuditInfo)
{
  const bool bFix = pAuditInfo ? pAuditInfo->fixErrors() : true;
  OdDbObjectPtr pObject = m_id.openObjectOrThrow(kOpenForRead);
  OdDbRegAppTable* pTable = static_cast<OdDbRegAppTable*>(pObject.get());
  const OdString acad(L"ACAD");
  int nErrors = 0;
  OdDbObjectId acadId;
  if (!findFirstByName(acad, acadId))
  {
    if (pAuditInfo)
    {
      pAuditInfo->printError(pTable, odResultMessage(eMsgRegAppACADMissing), odResultMessage(eMsgInvalid),
                             odResultMessage(eMsgCreated));
      ++nErrors;
    }
    if (bFix)
    {
      if (!OdDbRegAppTableRecord::classDesc()) throw OdError(eNotInitializedYet);
      OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
      pRecord->setName(acad);
      pTable->upgradeOpen();
      pTable->add(pRecord);
    }
  }
  if (findFirstByName(acad, acadId) && !(m_items[0].getVal() == acadId))
  {
    if (pAuditInfo)
    {
      pAuditInfo->printError(pTable,
                             odResultMessage(eMsgRegAppACADHasInvalidIndex, int(indexOfId(acadId))),
                             odResultMessage(eMsgNotInt, 0), odResultMessage(eMsgSetToInt, 0));
      ++nErrors;
    }
    if (bFix)
    {
      pTable->upgradeOpen();
      pTable->assertWriteEnabled();
      makeFirst(acadId);
    }
  }
  if (pAuditInfo && nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}

// Registered application record ---------------------------------------------------

OdRxObjectPtr OdDbRegAppTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbRegAppTableRecord, OdDbSymbolTableRecordImpl>,
                       kOdRxObjAttach);
}
OdDbRegAppTableRecord::OdDbRegAppTableRecord()
    : OdDbSymbolTableRecord(new OdDbSymbolTableRecordImpl)
{
}
OdDbRegAppTableRecord::OdDbRegAppTableRecord(OdDbObjectImpl* pImpl) : OdDbSymbolTableRecord(pImpl)
{
}
OdDbRegAppTableRecord::~OdDbRegAppTableRecord() = default;

OdResult OdDbRegAppTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk || !pFiler->atSubclassMarker(OdString(L"AcDbRegAppTableRecord"))) return res;
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        pImpl->setNameRaw(pFiler->readString());
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      default:
        break;
    }
  }
  return eOk;
}

OdResult OdDbRegAppTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        pImpl->setNameRaw(pFiler->readString());
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      default:
        break;
    }
  }
  return eOk;
}

// UCS, abstract view and view tables ---------------------------------------------------

OdRxObjectPtr OdDbUCSTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbUCSTable, OdDbUCSTableImpl>, kOdRxObjAttach);
}
OdDbUCSTable::OdDbUCSTable() : OdDbSymbolTable(new OdDbUCSTableImpl) {}
OdDbUCSTable::OdDbUCSTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbUCSTable::~OdDbUCSTable() = default;

OdRxObjectPtr OdDbAbstractViewTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbAbstractViewTable, OdDbAbstractViewTableImpl>,
                       kOdRxObjAttach);
}
OdDbAbstractViewTable::OdDbAbstractViewTable() : OdDbSymbolTable(new OdDbAbstractViewTableImpl) {}
OdDbAbstractViewTable::OdDbAbstractViewTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbAbstractViewTable::~OdDbAbstractViewTable() = default;

OdRxObjectPtr OdDbViewTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbViewTable, OdDbViewTableImpl>, kOdRxObjAttach);
}
OdDbViewTable::OdDbViewTable() : OdDbAbstractViewTable(new OdDbViewTableImpl) {}
OdDbViewTable::OdDbViewTable(OdDbObjectImpl* pImpl) : OdDbAbstractViewTable(pImpl) {}
OdDbViewTable::~OdDbViewTable() = default;

// Dimension style table -----------------------------------------------------------

OdRxObjectPtr OdDbDimStyleTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDimStyleTable, OdDbDimStyleTableImpl>,
                       kOdRxObjAttach);
}
OdDbDimStyleTable::OdDbDimStyleTable() : OdDbSymbolTable(new OdDbDimStyleTableImpl) {}
OdDbDimStyleTable::OdDbDimStyleTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbDimStyleTable::~OdDbDimStyleTable() = default;

namespace
{
OdDbDimStyleTableImpl* dimStyleImpl(const OdDbDimStyleTable* pTable)
{
  return static_cast<OdDbDimStyleTableImpl*>(OdDbSymbolTableImpl::getImpl(pTable));
}
}  // namespace

OdDbObjectId OdDbDimStyleTable::add(OdDbSymbolTableRecord* pRecord)
{
  OdDbDimStyleTableImpl* pImpl = dimStyleImpl(this);
  if (pRecord && !pImpl->isValidRecordClass(pRecord->getRxClass()))
    throw OdError_NotThatKindOfClass(pRecord->getRxClass(), pImpl->recordClass());
  const OdDbObjectId id = OdDbSymbolTable::add(pRecord);
  pImpl->styleIds.append(id);
  return id;
}

OdResult OdDbDimStyleTable::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbSymbolTable::readDwgFields(pFiler);
  if (res != eOk || pFiler->dwgVersion() < kFirstVersionWithStyleList) return res;
  OdDbObjectIdArray& styles = dimStyleImpl(this)->styleIds;
  styles.clear();
  const OdUInt8 count = pFiler->readUInt8();
  for (OdUInt8 i = 0; i < count; ++i) styles.append(pFiler->readSoftPointerId());
  return eOk;
}

void OdDbDimStyleTable::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbSymbolTable::writeDwgFields(pFiler);
  if (pFiler->dwgVersion() >= kFirstVersionWithStyleList) pFiler->writeUInt8(0);
}

OdResult OdDbDimStyleTable::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbSymbolTable::readDxfFields(pFiler);
  if (res != eOk || !pFiler->atSubclassMarker(OdString(kDimStyleTableMarker))) return res;
  OdDbObjectIdArray& styles = dimStyleImpl(this)->styleIds;
  OdUInt32 next = 0;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 71:
      {
        // A count from the file: a negative one empties the list.
        const OdInt16 count = pFiler->readInt16();
        styles.resize(count > 0 ? OdUInt32(count) : 0);
        break;
      }
      case 340:
        if (next >= styles.length()) styles.resize(next + 1);
        styles[next++] = pFiler->readObjectId();
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbDimStyleTable::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTable::writeDxfFields(pFiler);
  if (pFiler->dwgVersion() >= kFirstVersionWithStyleList)
    pFiler->writeSubclassMarker(OdString(kDimStyleTableMarker));
}
