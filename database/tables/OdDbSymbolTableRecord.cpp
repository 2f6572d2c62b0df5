// Symbol table records: names and their rules, xref dependence, the common
// DWG and DXF filing and the record steps of a table audit.
#include "OdDbSymbolTableRecord.h"

#include <cstdarg>

#include "DbAudit.h"
#include "DbSymbolNameRepair.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbSymbolTableRecord, OdDbObject, L"AcDbSymbolTableRecord",
                       &OdDbSymbolTableRecord::pseudoConstructor, 0, 0, 0, L"SYMBOL_TABLE_RECORD",
                       L"AutoCAD 2000", 0x180)

namespace
{
// File versions the record filing tells apart.
const int kLastVersionWithReferencedBit = 25;

bool hasClassNamed(const OdRxObject* pObject, const wchar_t* className)
{
  for (OdRxClass* pClass = pObject->getRxClass(); pClass; pClass = pClass->parent())
  {
    if (pClass->name() == OdString(className)) return true;
  }
  return false;
}

// Code points accepted in record names, besides the rules for the ends: the
// ranges of the extended symbol name rules. Those below 0x80 are also kept as
// a bit set, since names are mostly ASCII.
struct AsciiNameChars
{
  OdUInt32 bits[4] = {};
  AsciiNameChars()
  {
    for (const unsigned* pPair = oddbSymbolNameRangesExtended; pPair[0] != 0; pPair += 2)
    {
      for (OdUInt32 ch = pPair[0]; ch <= pPair[1] && ch < 0x80; ++ch)
        bits[ch >> 5] |= OdUInt32(1) << (ch & 31);
    }
  }
};

bool isNameChar(OdUInt32 ch)
{
  static const AsciiNameChars kAsciiNameChars;
  if (ch < 0x80) return ((kAsciiNameChars.bits[ch >> 5] >> (ch & 31)) & 1) != 0;
  for (const unsigned* pPair = oddbSymbolNameRangesExtended; pPair[0] != 0; pPair += 2)
  {
    if (ch < pPair[0]) return false;
    if (ch <= pPair[1]) return true;
  }
  return false;
}

bool visRetain(OdDbDatabase* pDb)
{
  return pDb && OdDbDatabaseImpl::getImpl(pDb)->m_VISRETAIN;
}

// The position of the first '|', -1 when there is none.
int barPosition(const OdString& name)
{
  return name.find(L'|');
}

void report(OdAuditInfo* pAuditInfo, const OdDbObject* pObject, const OdString& value,
            const OdString& defaultValue)
{
  pAuditInfo->printError(pObject, value, odResultMessage(eMsgInvalid), defaultValue);
  pAuditInfo->errorsFound(1);
  if (pAuditInfo->fixErrors()) pAuditInfo->errorsFixed(1);
}
}  // namespace

// The record --------------------------------------------------------------------

OdRxObjectPtr OdDbSymbolTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbSymbolTableRecord, OdDbSymbolTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbSymbolTableRecord::OdDbSymbolTableRecord() : OdDbObject(new OdDbSymbolTableRecordImpl) {}

OdDbSymbolTableRecord::OdDbSymbolTableRecord(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbSymbolTableRecord::~OdDbSymbolTableRecord() = default;

void OdDbSymbolTableRecord::copyFrom(const OdRxObject* pSource)
{
  OdDbObject::copyFrom(pSource);
}

OdResult OdDbSymbolTableRecord::subErase(bool erasing)
{
  if (erasing) return eOk;
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  OdDbSymbolTablePtr pTable = pImpl->openOwnerTable(kOpenForRead);
  if (pTable.isNull()) return eOk;
  if (OdDbSymbolTableImpl::getImpl(pTable)->checksRecordName(this) &&
      pTable->hasName(pImpl->getName()))
    return eDuplicateRecordName;
  return eOk;
}

void OdDbSymbolTableRecord::subSwapIdWith(const OdDbObjectId& otherId, bool swapXData,
                                          bool swapExtDict)
{
  OdDbObject::subSwapIdWith(otherId, swapXData, swapExtDict);
  OdDbSymbolTableRecordImpl::getImpl(this)->invalidateOwnerIndex();
}

OdString OdDbSymbolTableRecord::name() const
{
  assertReadEnabled();
  return OdDbSymbolTableRecordImpl::getImpl(this)->getName();
}

void OdDbSymbolTableRecord::setName(const OdString& name)
{
  assertWriteEnabled();
  const OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  if (pImpl->validateName(name, pImpl->allowsLeadingStar()) >= 0)
    throw OdError(eInvalidSymbolTableName);
  OdDbSymbolTableRecordImpl::getImpl(this)->setName(name, this);
}

bool OdDbSymbolTableRecord::isDependent() const
{
  assertReadEnabled();
  return OdDbSymbolTableRecordImpl::getImpl(this)->isDependent();
}

bool OdDbSymbolTableRecord::isResolved() const
{
  assertReadEnabled();
  return OdDbSymbolTableRecordImpl::getImpl(this)->isResolved();
}

// DWG filing

OdResult OdDbSymbolTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  pImpl->storeName(pFiler->readString());
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  const int version = pFiler->dwgVersion();
  OdUInt8 flags = pImpl->getFlags();
  if (!bFile)
  {
    flags = pFiler->readUInt8();
  }
  else if (version > kLastVersionWithReferencedBit)
  {
    if (pFiler->readInt16() & 0x100)
      flags |= OdDbSymbolTableRecordImpl::kDependent;
    else
      flags &= OdUInt8(~OdDbSymbolTableRecordImpl::kDependent);
  }
  else
  {
    flags = OdUInt8(pFiler->readBool() ? (flags | OdDbSymbolTableRecordImpl::kReferenced)
                                       : (flags & ~OdDbSymbolTableRecordImpl::kReferenced));
    flags = OdUInt8((pFiler->readInt16() & 1) ? (flags | OdDbSymbolTableRecordImpl::kResolved)
                                              : (flags & ~OdDbSymbolTableRecordImpl::kResolved));
    flags = OdUInt8(pFiler->readBool() ? (flags | OdDbSymbolTableRecordImpl::kDependent)
                                       : (flags & ~OdDbSymbolTableRecordImpl::kDependent));
  }
  pImpl->setFlags(flags);
  pImpl->m_xrefBlockId = pFiler->readSoftPointerId();
  if (!bFile || !pImpl->isDependent()) return eOk;
  // Resolution is redone once the drawing is loaded.
  pImpl->setFlags(OdUInt8(pImpl->getFlags() & ~OdDbSymbolTableRecordImpl::kResolved));
  if (pImpl->m_xrefBlockId.isNull() && barPosition(pImpl->m_name) <= 0)
  {
    pImpl->setFlags(OdUInt8(pImpl->getFlags() & ~OdDbSymbolTableRecordImpl::kDependent));
    return eOk;
  }
  OdDbDatabase* pDb = pFiler->database() ? pFiler->database() : database();
  if (pDb && !visRetain(pDb))
  {
    erase(true);
    return eObjectWasErased;
  }
  return eOk;
}

void OdDbSymbolTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  pFiler->writeString(pImpl->m_name);
  const bool bDependent = pImpl->isDependent();
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeUInt8(pImpl->getFlags());
  }
  else if (pFiler->dwgVersion() > kLastVersionWithReferencedBit)
  {
    pFiler->writeInt16(OdInt16(bDependent ? 0x100 : 0));
  }
  else
  {
    pFiler->writeBool(true);
    pFiler->writeInt16(OdInt16(pImpl->isResolved() ? 1 : 0));
    pFiler->writeBool(bDependent);
  }
  pFiler->writeHardPointerId(bDependent ? pImpl->m_xrefBlockId : OdDbObjectId::kNull);
}

// DXF filing

OdResult OdDbSymbolTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (pFiler->atSubclassMarker(OdString(L"AcDbSymbolTableRecord")))
  {
    while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
  }
  return eOk;
}

void OdDbSymbolTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbSymbolTableRecord"));
  pFiler->writeSubclassMarker(getRxClass()->name());
  const OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  const OdString dxfName = pImpl->getNameForDxf();
  if (dxfName.isEmpty())
  {
    const bool bShapeFile =
        hasClassNamed(this, L"AcDbTextStyleTableRecord") && (pImpl->getFlags() & 0x01) != 0;
    if (!bShapeFile && !hasClassNamed(this, L"AcDbVXTableRecord"))
      throw OdError(eInvalidSymbolTableName);
  }
  pFiler->writeStringChars(2, dxfName);
  if (!hasClassNamed(this, L"AcDbBlockTableRecord"))
    pFiler->writeInt16(70, OdInt16(pImpl->getFlags() & 0xBF));
}

void OdDbSymbolTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  const OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(this);
  pFiler->writeStringChars(2, pImpl->getNameForDxf());
  pFiler->writeInt16(70, OdInt16(pImpl->getFlags() & 0xBF));
}

// The implementation ------------------------------------------------------------

int OdDbSymbolTableRecordImpl::verifyName(const OdString& name, bool bAllowAnonymous)
{
  const int length = name.getLength();
  if (length > 65534) throw OdError(eInvalidInput);
  if (length == 0) return -1;
  const wchar_t* pChars = name.c_str();
  int start = 0;
  if (pChars[0] == L'*')
  {
    if (length == 1 || !bAllowAnonymous) return 0;
    start = 1;
  }
  for (int i = start; i < length; ++i)
  {
    const OdUInt32 ch = OdUInt32(pChars[i]);
    if (ch == L' ' || ch == L'|')
    {
      if (i == 0 || i == length - 1) return i;
      continue;
    }
    if (!isNameChar(ch)) return i;
  }
  return -1;
}

void OdDbSymbolTableRecordImpl::setName(const OdString& name, OdDbSymbolTableRecord* pRecord)
{
  if (name == m_name) return;
  const OdDbObjectId ownerId = this->ownerId();
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  const bool bReplaying = pDb && (OdDbDatabaseImpl::getImpl(pDb)->m_databaseFlags &
                                  OdDbDatabaseImpl::kReplayingUndo) != 0;
  if (m_id.isNull() || ownerId.isNull() || bReplaying)
  {
    storeName(name);
    return;
  }
  if (name.isEmpty()) throw OdError(eEmptyRecordName);
  OdDbObjectPtr pOwner = ownerId.openObjectOrThrow(kOpenForWrite);
  if (!oddbIsKindOf(pOwner, OdDbSymbolTable::classDesc()))
  {
    storeName(name);
    return;
  }
  pOwner->assertWriteEnabled();
  OdDbSymbolTableImpl* pTableImpl =
      OdDbSymbolTableImpl::getImpl(static_cast<OdDbSymbolTable*>(pOwner.get()));
  const OdResult res = pTableImpl->renameRecord(m_name, name, pRecord->objectId());
  switch (res)
  {
    case eOk:
    case eKeyNotFound:
      storeName(name);
      break;
    case eDuplicateRecordName:
      throw OdError_DuplicateRecordName(pTableImpl->getIdByName(name, false));
    default:
      throw OdError(res);
  }
}

void OdDbSymbolTableRecordImpl::storeName(const OdString& name)
{
  m_name = name;
  nameKeyChanged();
}

void OdDbSymbolTableRecordImpl::nameKeyChanged() const
{
  const OdDbStub* pStub = m_id;
  if (!pStub) return;
  if (OdDbSymbolTableImpl* pTable = oddbLoadedSymbolTableImpl(pStub->owner))
    pTable->recordNameChanged(pStub, getName());
}

bool OdDbSymbolTableRecordImpl::canEraseWithoutUndo()
{
  invalidateOwnerIndex();
  return true;
}

void OdDbSymbolTableRecordImpl::bindXrefBlockFromName(OdDbSymbolTable* pBlockTable)
{
  const int bar = barPosition(m_name);
  if (bar <= 0 || !pBlockTable) return;
  m_xrefBlockId = pBlockTable->getRecordId(m_name.left(bar), false);
}

void OdDbSymbolTableRecordImpl::setXrefBlockId(const OdDbObjectId& id,
                                               OdDbSymbolTableRecord* pRecord)
{
  pRecord->assertWriteEnabled();
  m_xrefBlockId = id;
  if (id.isNull())
    m_flags = OdUInt8(m_flags & ~kDependent);
  else
    m_flags = OdUInt8(m_flags | kDependent);
}

OdDbSymbolTablePtr OdDbSymbolTableRecordImpl::openOwnerTable(int mode) const
{
  const OdDbObjectId ownerId = this->ownerId();
  if (ownerId.isNull()) return OdDbSymbolTablePtr();
  OdDbObjectPtr pOwner = ownerId.openObject(mode, true);
  if (pOwner.isNull() || !oddbIsKindOf(pOwner, OdDbSymbolTable::classDesc()))
    return OdDbSymbolTablePtr();
  return OdDbSymbolTablePtr(static_cast<OdDbSymbolTable*>(pOwner.get()));
}

void OdDbSymbolTableRecordImpl::invalidateOwnerIndex() const
{
  OdDbSymbolTablePtr pTable = openOwnerTable(kOpenForRead);
  if (!pTable.isNull()) OdDbSymbolTableImpl::getImpl(pTable)->setSorted(false);
}

// The record steps of a table audit

void OdDbSymbolTableRecordImpl::auditName(OdAuditInfo* pAuditInfo)
{
  OdString value;
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  OdString newName = oddbAuditGeneratedName(m_id, pDb ? pDb->appServices() : nullptr);
  if (m_name.isEmpty())
  {
    value = odResultMessage(eMsgRecordNameIsEmpty);
  }
  else
  {
    // A name too long to check (a file may hold one) is wrong as a whole;
    // it is renamed like any other wrong name, the table's audit goes on.
    int bad = 0;
    try
    {
      bad = validateName(m_name, allowsLeadingStar());
    }
    catch (const OdError& error)
    {
      if (error.code() != eInvalidInput) throw;
    }
    if (bad < 0) return;
    const int bar = barPosition(m_name);
    if (bar > 0 && bar < bad) newName = m_name.left(bar + 1) + newName;
    value = odResultMessage(eMsgInvalidCharsInRecordName);
  }
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  report(pAuditInfo, pRecord.get(), value, newName);
  if (pAuditInfo->fixErrors() && !pRecord.isNull())
  {
    pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
    setNameDirect(newName);
  }
}

namespace
{
// The id opened as a block table record; null when it is none.
OdDbBlockTableRecordPtr openXrefBlock(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc()))
    return OdDbBlockTableRecordPtr();
  return OdDbBlockTableRecordPtr(static_cast<OdDbBlockTableRecord*>(pObject.get()));
}

// The block of the database's block table named as the part of a name
// before its first '|'.
OdDbBlockTableRecordPtr blockNamedBefore(OdDbDatabase* pDb, const OdString& name, int bar)
{
  if (!pDb || bar < 1) return OdDbBlockTableRecordPtr();
  OdDbObjectPtr pTable = pDb->getBlockTableId().openObject(kOpenForRead);
  if (pTable.isNull() || !oddbIsKindOf(pTable, OdDbSymbolTable::classDesc()))
    return OdDbBlockTableRecordPtr();
  return openXrefBlock(static_cast<OdDbSymbolTable*>(pTable.get())->getRecordId(name.left(bar)));
}

bool isXrefBlock(const OdDbBlockTableRecord* pBlock)
{
  return pBlock && (pBlock->isFromExternalReference() || pBlock->isFromOverlayReference());
}

OdDbHostAppServices* servicesOf(const OdDbObjectId& id)
{
  OdDbDatabase* pDb = id.isNull() ? nullptr : id.database();
  return pDb ? pDb->appServices() : nullptr;
}
}  // namespace

void OdDbSymbolTableRecordImpl::auditXrefDependence(OdAuditInfo* pAuditInfo)
{
  const bool bFix = pAuditInfo->fixErrors();
  const int bar = barPosition(m_name);
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  auto enableWrite = [&pRecord]()
  {
    if (pRecord.isNull()) return false;
    if (!pRecord->isWriteEnabled()) pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
    return true;
  };
  bool bBarWithoutDependence = false;
  if (!isDependent())
  {
    if (!m_xrefBlockId.isNull())
    {
      OdDbBlockTableRecordPtr pBlock = openXrefBlock(m_xrefBlockId);
      if (!pBlock.isNull() && bar >= 1 &&
          getImpl(pBlock.get())->getName() == m_name.left(bar))
      {
        report(pAuditInfo, pRecord.get(),
               odResultMessage(eMsgNotXrefDependentButNameHasVerticalBar,
                               oddbObjectToString(pBlock).c_str()),
               odResultMessage(eMsgSetToTrue));
        if (bFix && enableWrite()) m_flags = OdUInt8(m_flags | kDependent);
      }
      else
      {
        report(pAuditInfo, pRecord.get(),
               odResultMessage(eMsgNotXrefDependentButXrefBlockIdNotNull,
                               oddbIdToString(m_xrefBlockId).c_str()),
               odResultMessage(eMsgSetToNull));
        if (bFix && enableWrite()) m_xrefBlockId = OdDbObjectId::kNull;
        bBarWithoutDependence = bar >= 1;
      }
    }
    else if (bar >= 1)
    {
      OdDbBlockTableRecordPtr pBlock = blockNamedBefore(pDb, m_name, bar);
      if (isXrefBlock(pBlock))
      {
        report(pAuditInfo, pRecord.get(),
               odResultMessage(eMsgNotXrefDependentButNameHasVerticalBar,
                               oddbObjectToString(pBlock).c_str()),
               odResultMessage(eMsgSetToTrue));
        if (bFix && enableWrite())
        {
          const bool bResolved = getImpl(pBlock.get())->isResolved();
          m_flags = OdUInt8((m_flags | kDependent) & ~kResolved);
          if (bResolved) m_flags = OdUInt8(m_flags | kResolved);
          m_xrefBlockId = pBlock->objectId();
        }
      }
      else
      {
        bBarWithoutDependence = true;
      }
    }
  }
  else
  {
    OdDbBlockTableRecordPtr pBlock = openXrefBlock(m_xrefBlockId);
    if (pBlock.isNull() && bar >= 1)
    {
      pBlock = blockNamedBefore(pDb, m_name, bar);
      if (!pBlock.isNull() && pBlock->isFromExternalReference() &&
          !pBlock->isFromOverlayReference() && !pBlock->pathName().isEmpty())
      {
        report(pAuditInfo, pRecord.get(),
               odResultMessage(eMsgXrefDependentButXrefBlockId,
                               getImpl(pBlock.get())->getName().c_str()),
               odResultMessage(eMsgCreated));
        if (bFix && enableWrite()) m_xrefBlockId = pBlock->objectId();
      }
    }
    if (isXrefBlock(pBlock) && !pBlock->pathName().isEmpty())
    {
      if (bar < 0 && !m_name.isEmpty())
      {
        const OdString newName = getImpl(pBlock.get())->getName() + L"|" + m_name;
        report(pAuditInfo, pRecord.get(),
               odResultMessage(eMsgXrefDependentButNoVerticalBar, m_name.c_str()), newName);
        if (bFix && enableWrite()) setNameDirect(newName);
      }
    }
    else
    {
      report(pAuditInfo, pRecord.get(),
             odResultMessage(eMsgXrefDependentButXrefBlockRecord,
                             oddbIdToString(m_xrefBlockId).c_str()),
             odResultMessage(eMsgRemovedDependence));
      if (bFix && enableWrite())
      {
        m_flags = OdUInt8(m_flags & ~(kDependent | kResolved));
        m_xrefBlockId = OdDbObjectId::kNull;
      }
      bBarWithoutDependence = bar >= 1;
    }
  }
  if (!bBarWithoutDependence) return;
  const OdString newName = oddbAuditGeneratedName(m_id, servicesOf(m_id));
  report(pAuditInfo, pRecord.get(), odResultMessage(eMsgNonXrefRecordHasVerticalBar), newName);
  if (bFix && enableWrite()) setNameDirect(newName);
}
