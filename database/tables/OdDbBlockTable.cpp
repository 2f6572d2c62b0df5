// The block table: the two space slots, anonymous numbering, its iterator,
// filing, R12 space names and audit.
#include "OdDbBlockTable.h"

#include <cwchar>
#include <utility>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableIterator.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "OdRxSystemServices.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbBlockTable, OdDbSymbolTable, 48)
ODRX_DEFINE_MEMBERS_EX(OdDbBlockTableIterator, OdDbSymbolTableIterator, L"OdDbBlockTableIterator",
                       nullptr, 0, 0, 0, L"", L"", 0)

namespace
{
const int kLastR12Version = 16;
const wchar_t kModelSpace[] = L"*Model_Space";
const wchar_t kPaperSpace[] = L"*Paper_Space";
const wchar_t kR12ModelSpace[] = L"$MODEL_SPACE";
const wchar_t kR12PaperSpace[] = L"$PAPER_SPACE";
// The stub mark of an id some object's filing handed on as a reference.
const OdUInt32 kReferencedMark = 0x40;

bool sameNoCase(const OdString& left, const wchar_t* right)
{
  return ::wcscasecmp(left.c_str(), right) == 0;
}

OdDbBlockTableRecordPtr openBlock(const OdDbObjectId& id, int mode, bool openErased)
{
  OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(mode, openErased);
  if (pObject.isNull()) return OdDbBlockTableRecordPtr();
  if (!oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbBlockTableRecord::classDesc());
  return OdDbBlockTableRecordPtr(static_cast<OdDbBlockTableRecord*>(pObject.get()));
}

OdDbSymbolTableRecordPtr openRecord(const OdDbObjectId& id, int mode, bool openErased)
{
  OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(mode, openErased);
  if (pObject.isNull()) return OdDbSymbolTableRecordPtr();
  if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return OdDbSymbolTableRecordPtr(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
}

class OdDbBlockTableIteratorWithImpl : public OdDbBlockTableIterator
{
 public:
  explicit OdDbBlockTableIteratorWithImpl(OdDbBlockTableImpl* pTable)
      : OdDbBlockTableIterator(&m_state, false), m_state(pTable)
  {
  }

 private:
  OdDbBlockTableIteratorImpl m_state;
};

// Reports a record that a DXF read repaired or dropped.
void reportDxfRecord(OdDbDxfFiler* pFiler, const OdDbObject* pRecord, const OdString& value,
                     const OdString& defaultValue)
{
  OdAuditInfo* pAuditInfo = pFiler->auditInfo();
  if (!pAuditInfo)
  {
    if (OdRxSystemServices* pSystem = odrxGetSystemServices())
      pSystem->warning(oddbObjectToString(pRecord) + L": " + value + L" - " + defaultValue);
    return;
  }
  pAuditInfo->errorsFound(1);
  pAuditInfo->errorsFixed(1);
  pAuditInfo->printError(pRecord, value, odResultMessage(eMsgInvalid), defaultValue);
}
}  // namespace

// The table ------------------------------------------------------------------------

OdRxObjectPtr OdDbBlockTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbBlockTable, OdDbBlockTableImpl>, kOdRxObjAttach);
}
OdDbBlockTable::OdDbBlockTable() : OdDbSymbolTable(new OdDbBlockTableImpl) {}
OdDbBlockTable::OdDbBlockTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbBlockTable::~OdDbBlockTable() = default;

bool OdDbBlockTable::isModelSpaceName(const OdString& name, int version)
{
  return sameNoCase(name, version > kLastR12Version ? kModelSpace : kR12ModelSpace);
}

bool OdDbBlockTable::isPaperSpaceName(const OdString& name, int version)
{
  return sameNoCase(name, version > kLastR12Version ? kPaperSpace : kR12PaperSpace);
}

const OdDbObjectId& OdDbBlockTable::getModelSpaceId() const
{
  return OdDbBlockTableImpl::getImpl(this)->modelSpaceId;
}

const OdDbObjectId& OdDbBlockTable::getPaperSpaceId() const
{
  return OdDbBlockTableImpl::getImpl(this)->paperSpaceId;
}

OdDbSymbolTableRecordPtr OdDbBlockTable::getRecord(const OdString& name, int openMode,
                                                   bool openErased) const
{
  assertReadEnabled();
  const OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  OdDbObjectId id;
  if (sameNoCase(name, kModelSpace))
    id = pImpl->modelSpaceId;
  else if (sameNoCase(name, kPaperSpace))
    id = pImpl->paperSpaceId;
  else
    id = getRecordId(name, openErased);
  return openRecord(id, openMode, openErased);
}

OdDbObjectId OdDbBlockTable::getRecordId(const OdString& name, bool getErased) const
{
  OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  for (const OdDbObjectId* pSlot : {&pImpl->modelSpaceId, &pImpl->paperSpaceId})
  {
    OdDbBlockTableRecordPtr pBlock = openBlock(*pSlot, kOpenForRead, true);
    if (!pBlock.isNull() &&
        ::wcscasecmp(OdDbBlockTableRecordImpl::getImpl(pBlock)->getName().c_str(), name.c_str()) == 0)
      return *pSlot;
  }
  return pImpl->getIdByName(name, getErased);
}

bool OdDbBlockTable::hasName(const OdString& name) const
{
  assertReadEnabled();
  if (sameNoCase(name, kModelSpace) || sameNoCase(name, kPaperSpace)) return true;
  return OdDbSymbolTable::hasName(name);
}

bool OdDbBlockTable::hasId(const OdDbObjectId& id) const
{
  assertReadEnabled();
  if (id.isNull()) return false;
  const OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  if (id == pImpl->modelSpaceId || id == pImpl->paperSpaceId) return true;
  return pImpl->placeOfId(id) >= 0;
}

OdDbSymbolTableIteratorPtr OdDbBlockTable::newIterator(bool atBeginning, bool skipErased) const
{
  assertReadEnabled();
  OdDbSymbolTableIteratorPtr pIter(
      new OdRxObjectImpl<OdDbBlockTableIteratorWithImpl>(OdDbBlockTableImpl::getImpl(this)),
      kOdRxObjAttach);
  pIter->start(atBeginning, skipErased);
  return pIter;
}

OdDbObjectId OdDbBlockTable::add(OdDbSymbolTableRecord* pRecord)
{
  assertWriteEnabled(false);
  if (!pRecord) throw OdError(eInvalidInput);
  if (!oddbIsKindOf(pRecord, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pRecord->getRxClass(), OdDbBlockTableRecord::classDesc());
  OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  OdDbBlockTableRecordImpl* pRecordImpl =
      OdDbBlockTableRecordImpl::getImpl(static_cast<OdDbBlockTableRecord*>(pRecord));
  const OdString baseName = pRecordImpl->m_name;
  if (!baseName.isEmpty() && baseName[0] == L'*')
  {
    const OdDbObjectId existing = pRecord->objectId();
    if (!existing.isNull())
    {
      const OdDbBlockTableImpl::ItemArray& items = std::as_const(*pImpl).items();
      for (OdUInt32 i = 0; i < items.length(); ++i)
      {
        if (items[i].getVal() == existing) throw OdError_DuplicateRecordName(existing);
      }
    }
    const int length = baseName.getLength();
    if (length == 2 || (length > 2 && baseName[2] == L'|'))
    {
      pRecordImpl->setRecordFlag(OdDbBlockTableRecordImpl::kAnonymous, true);
    }
    else
    {
      OdDbObjectId* pSlot = nullptr;
      if (sameNoCase(baseName, kModelSpace) && pImpl->modelSpaceId.isNull())
        pSlot = &pImpl->modelSpaceId;
      else if (sameNoCase(baseName, kPaperSpace) && pImpl->paperSpaceId.isNull())
        pSlot = &pImpl->paperSpaceId;
      if (pSlot)
      {
        OdDbDatabase* pDb = database();
        if (!pDb) throw OdError(eNoDatabase);
        OdDbObjectId id = existing;
        if (!id.isNull())
          pRecord->setOwnerId(objectId());
        else
          id = pDb->addObject(pRecord, objectId());
        assertWriteEnabled();
        *pSlot = id;
        if (pSlot == &pImpl->modelSpaceId) OdDbDatabaseImpl::getImpl(pDb)->m_modelSpaceBlockId = id;
        return id;
      }
    }
    if (pRecordImpl->m_blockFlags & OdDbBlockTableRecordImpl::kNumberFullName)
    {
      pRecordImpl->m_fullName.format(L"%ls%d", baseName.c_str(),
                                     int(std::as_const(*pImpl).items().length()));
      pRecordImpl->nameKeyChanged();
    }
  }
  return OdDbSymbolTable::add(pRecord);
}

void OdDbBlockTable::setActivePaperSpace(const OdDbObjectId& id)
{
  OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  const OdInt16 position = pImpl->indexOfId(id);
  if (position < 0) throw OdError(eInvalidDrawing);
  OdDbBlockTableRecordPtr pOld = openBlock(pImpl->paperSpaceId, kOpenForWrite, false);
  OdDbBlockTableRecordPtr pNew = openBlock(id, kOpenForWrite, false);
  if (pOld.isNull() || pNew.isNull()) throw OdError(eInvalidDrawing);
  assertWriteEnabled();
  if (OdUInt32(position) >= pImpl->items().length()) throw OdError_InvalidIndex();
  pImpl->items()[OdUInt32(position)].setVal(pImpl->paperSpaceId);
  pImpl->paperSpaceId = id;
  OdDbBlockTableRecordImpl* pNewImpl = OdDbBlockTableRecordImpl::getImpl(pNew);
  pNewImpl->m_fullName = pNewImpl->m_name;
  pNewImpl->nameKeyChanged();
  OdDbBlockTableRecordImpl* pOldImpl = OdDbBlockTableRecordImpl::getImpl(pOld);
  pOldImpl->m_fullName.format(L"%ls%d", pOldImpl->m_name.c_str(), int(position));
  pOldImpl->nameKeyChanged();
}

// Filing ---------------------------------------------------------------------------

OdResult OdDbBlockTable::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTable::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  pImpl->modelSpaceId = pFiler->readHardOwnershipId();
  pImpl->paperSpaceId = pFiler->readHardOwnershipId();
  return eOk;
}

void OdDbBlockTable::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTable::writeDwgFields(pFiler);
  const OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  pFiler->writeHardOwnershipId(pImpl->modelSpaceId);
  pFiler->writeHardOwnershipId(pImpl->paperSpaceId);
}

OdResult OdDbBlockTable::dxfIn(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::dxfIn(pFiler);
  if (res != eOk) return res;
  OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(this);
  OdDbFilerController* pController = pFiler->controller();
  const int version = pFiler->dwgVersion();
  for (;;)
  {
    if (pFiler->nextGroupCode() != 0) throw OdError(eBadDxfSequence);
    if (pFiler->readString() == OdString(L"ENDTAB")) return eOk;
    pFiler->pushBackItem();
    const OdUInt64 before = pFiler->tell();
    OdRxObjectPtr pLoaded = pController ? pController->loadObject() : OdRxObjectPtr();
    if (pLoaded.isNull())
    {
      // Nothing read: pass over the object so that the loop moves on. A
      // controller that dropped the record has passed over it already.
      if (pController && pFiler->tell() != before) continue;
      pFiler->nextGroupCode();
      while (!pFiler->atEndOfObject()) pFiler->nextGroupCode();
      continue;
    }
    if (!oddbIsKindOf(pLoaded, OdDbBlockTableRecord::classDesc()))
      throw OdError_NotThatKindOfClass(pLoaded->getRxClass(), OdDbBlockTableRecord::classDesc());
    OdDbBlockTableRecord* pRecord = static_cast<OdDbBlockTableRecord*>(pLoaded.get());
    if (!pRecord->isNewObject() || hasId(pRecord->objectId())) continue;
    OdDbBlockTableRecordImpl* pRecordImpl = OdDbBlockTableRecordImpl::getImpl(pRecord);
    if (pRecordImpl->getName().isEmpty())
    {
      OdString generated;
      generated.format(L"%ls_%d", odResultMessage(eMsgAuditGeneratedPrefix).c_str(), 0);
      pRecordImpl->setNameRaw(generated);
      reportDxfRecord(pFiler, pRecord, odResultMessage(eMsgRecordNameIsEmpty), generated);
    }
    const OdString readName = pRecordImpl->getName();
    if (isModelSpaceName(readName, version) || isPaperSpaceName(readName, version))
    {
      add(pRecord);
    }
    else
    {
      if (!getRecord(readName, kOpenForRead, false).isNull())
      {
        reportDxfRecord(pFiler, pRecord, odResultMessage(eMsgDuplicateRecordName, readName.c_str()),
                        odResultMessage(eMsgIgnored));
        continue;
      }
      OdDbSymbolTable::add(pRecord);
    }
    if (pRecordImpl->getName() != readName)
    {
      pRecordImpl->setNameRaw(readName);
      pImpl->setSorted(false);
    }
  }
}

// Implementation ------------------------------------------------------------------

bool OdDbBlockTableImpl::isValidRecordClass(const OdRxClass* pClass) const
{
  return pClass && OdDbBlockTableRecord::classDesc() &&
         pClass->isDerivedFrom(OdDbBlockTableRecord::classDesc());
}

void OdDbBlockTableImpl::renumberAnonymousBlocks(bool eraseUnreferenced)
{
  const ItemArray items = m_items;
  for (OdUInt32 i = 0; i < items.length(); ++i)
  {
    const OdDbObjectId id = items[i].getVal();
    OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(kOpenForWrite, true);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc())) continue;
    OdDbBlockTableRecord* pBlock = static_cast<OdDbBlockTableRecord*>(pObject.get());
    OdDbBlockTableRecordImpl* pBlockImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
    pBlockImpl->renumberAnonymousName(this, int(i));
    const OdDbStub* pStub = id;
    if (eraseUnreferenced && pBlockImpl->isAnonymous() && !pBlock->isErased() &&
        !pStub->hasFlags(kReferencedMark))
      pBlock->erase(true);
  }
  setSorted(false);
}

OdResult OdDbBlockTableImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (saveType != 0 && version <= kLastR12Version)
  {
    const struct
    {
      const wchar_t* name;
      OdDbObjectId id;
    } spaces[] = {{kR12ModelSpace, modelSpaceId}, {kR12PaperSpace, paperSpaceId}};
    for (const auto& space : spaces)
    {
      const OdDbObjectId clash = getIdByName(OdString(space.name), false);
      if (!clash.isNull() && clash != space.id)
      {
        OdDbObjectPtr pClash = clash.openObject(kOpenForWrite);
        if (!pClash.isNull()) pClash->erase(true);
      }
      OdDbBlockTableRecordPtr pSpace = openBlock(space.id, kOpenForWrite, false);
      if (pSpace.isNull()) continue;
      // The raw rename bypasses the record's own checks, not its undo: the
      // save takes the R12 name back after writing.
      pSpace->assertWriteEnabled();
      OdDbBlockTableRecordImpl::getImpl(pSpace)->setNameRaw(OdString(space.name));
    }
  }
  return OdDbSymbolTableImpl::downgradeForSave(pObject, saveType, version);
}

void OdDbBlockTableImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableImpl::audit(pAuditInfo);
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pTable = m_id.openObject(kOpenForRead);
  int nErrors = 0;
  for (OdUInt32 i = 0; i < m_items.length(); ++i)
  {
    const OdDbObjectId id = m_items[i].getVal();
    if (id.isNull() || id.isErased()) continue;
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    OdString value;
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc()))
    {
      value.format(L"Entry object %ls", pObject.isNull() ? oddbIdToString(id).c_str()
                                                         : oddbObjectToString(pObject).c_str());
    }
    else if (id == modelSpaceId || id == paperSpaceId)
    {
      value = odResultMessage(eMsgDuplicateEntryOfInBlockRecordTable,
                              id == modelSpaceId ? kModelSpace : kPaperSpace);
    }
    if (!value.isEmpty())
    {
      ++nErrors;
      pAuditInfo->printError(pTable.get(), value, odResultMessage(eMsgInvalid),
                             odResultMessage(eMsgRemoved));
      if (bFix)
      {
        const OdInt32 place = placeOfId(id);
        m_items[i].setVal(OdDbObjectId::kNull);
        if (place >= 0) m_sortedItems.removeAt(OdUInt32(place));
      }
      continue;
    }
    if (!bFix) continue;
    pObject->upgradeOpen();
    OdDbBlockTableRecord* pBlock = static_cast<OdDbBlockTableRecord*>(pObject.get());
    pBlock->assertWriteEnabled();
    OdDbBlockTableRecordImpl* pBlockImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
    pBlockImpl->renumberAnonymousName(this, int(i));
    // Block references list themselves again in their own audit.
    pBlockImpl->m_referenceIds.clear();
  }
  const struct
  {
    OdDbObjectId id;
    const wchar_t* name;
  } spaces[] = {{modelSpaceId, kModelSpace}, {paperSpaceId, kPaperSpace}};
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  const int version = pDb ? int(OdDbDatabaseImpl::getImpl(pDb)->m_originalFileVersion) : 33;
  for (const auto& space : spaces)
  {
    OdDbBlockTableRecordPtr pSpace = openBlock(space.id, kOpenForRead, false);
    if (pSpace.isNull()) continue;
    OdDbBlockTableRecordImpl* pSpaceImpl = OdDbBlockTableRecordImpl::getImpl(pSpace);
    if (bFix)
    {
      pSpace->upgradeOpen();
      pSpace->assertWriteEnabled();
      pSpaceImpl->m_referenceIds.clear();
    }
    const OdString name = pSpaceImpl->getName();
    const bool bRight = space.name == kModelSpace ? OdDbBlockTable::isModelSpaceName(name, version)
                                                  : OdDbBlockTable::isPaperSpaceName(name, version);
    if (bRight) continue;
    ++nErrors;
    pAuditInfo->printError(pTable.get(), odResultMessage(eMsgRecordName, space.name, name.c_str()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgRepaired));
    if (bFix) pSpaceImpl->setNameRaw(OdString(space.name));
  }
  if (nErrors == 0) return;
  setSorted(false);
  pAuditInfo->errorsFound(nErrors);
  if (bFix) pAuditInfo->errorsFixed(nErrors);
}

// The iterator ---------------------------------------------------------------------

OdDbBlockTableIterator::OdDbBlockTableIterator()
    : OdDbSymbolTableIterator(new OdDbBlockTableIteratorImpl, true)
{
}
OdDbBlockTableIterator::OdDbBlockTableIterator(OdDbSymbolTableIteratorImpl* pImpl, bool bOwned)
    : OdDbSymbolTableIterator(pImpl, bOwned)
{
}
OdDbBlockTableIterator::~OdDbBlockTableIterator() = default;

OdDbBlockTableIteratorImpl::OdDbBlockTableIteratorImpl(OdDbBlockTableImpl* pTable)
    : OdDbSymbolTableIteratorImpl(pTable ? pTable->itemsToWalk() : nullptr), m_pTable(pTable)
{
}

void OdDbBlockTableIteratorImpl::start(bool atBeginning, bool skipErased)
{
  m_state = atBeginning ? 0 : 2;
  OdDbSymbolTableIteratorImpl::start(atBeginning, skipErased);
}

bool OdDbBlockTableIteratorImpl::done() const
{
  if (m_state == 3) return true;
  if (m_state == 2) return OdDbSymbolTableIteratorImpl::done();
  return false;
}

OdDbObjectId OdDbBlockTableIteratorImpl::getRecordId() const
{
  if (m_state == 0) return m_pTable ? m_pTable->modelSpaceId : OdDbObjectId::kNull;
  if (m_state == 1) return m_pTable ? m_pTable->paperSpaceId : OdDbObjectId::kNull;
  return OdDbSymbolTableIteratorImpl::getRecordId();
}

OdDbSymbolTableRecordPtr OdDbBlockTableIteratorImpl::getRecord(int openMode, bool openErased) const
{
  return openRecord(getRecordId(), openMode, openErased);
}

void OdDbBlockTableIteratorImpl::step(bool forward, bool skipErased)
{
  if (forward)
  {
    if (m_state == 0)
      m_state = 1;
    else if (m_state == 1)
    {
      m_state = 2;
      OdDbSymbolTableIteratorImpl::start(true, skipErased);
    }
    else if (m_state == 2)
      OdDbSymbolTableIteratorImpl::step(true, skipErased);
    return;
  }
  if (m_state == 2)
  {
    OdDbSymbolTableIteratorImpl::step(false, skipErased);
    if (OdDbSymbolTableIteratorImpl::done()) m_state = 1;
  }
  else if (m_state == 1)
    m_state = 0;
  else if (m_state == 0)
    m_state = 3;
}

void OdDbBlockTableIteratorImpl::seek(const OdDbSymbolTableRecord* pRecord)
{
  if (pRecord) seek(pRecord->objectId());
}

void OdDbBlockTableIteratorImpl::seek(const OdDbObjectId& id)
{
  if (m_pTable && id == m_pTable->modelSpaceId)
    m_state = 0;
  else if (m_pTable && id == m_pTable->paperSpaceId)
    m_state = 1;
  else
  {
    m_state = 2;
    OdDbSymbolTableIteratorImpl::seek(id);
  }
}
