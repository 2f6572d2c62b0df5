// The linetype table: its special records ByBlock and ByLayer, lookups,
// adding, the iterator over all records, DWG and DXF filing and the audit;
// the database's cached ids of its standard linetypes.
#include "OdDbLinetypeTable.h"

#include <cwchar>

#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLinetypeTableImpl.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "RxObjectImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbLinetypeTable, OdDbSymbolTable, 56)

namespace
{
const wchar_t kByBlock[] = L"ByBlock";
const wchar_t kByLayer[] = L"ByLayer";
const wchar_t kContinuous[] = L"Continuous";
const int kLastR12Version = 16;

bool sameName(const OdString& left, const wchar_t* right)
{
  return ::wcscasecmp(left.c_str(), right) == 0;
}

OdDbLinetypeTableImpl* tableImpl(const OdDbLinetypeTable* pTable)
{
  return OdDbLinetypeTableImpl::getImpl(pTable);
}

// The iterator that newIterator hands out: the walking state lives inside it.
class LinetypeIteratorWithImpl : public OdDbSymbolTableIterator
{
 public:
  explicit LinetypeIteratorWithImpl(OdDbLinetypeTableImpl* pTable)
      : OdDbSymbolTableIterator(&m_state, false), m_state(pTable)
  {
  }

 private:
  OdDbLinetypeTableIteratorImpl m_state;
};

OdDbLinetypeTablePtr openLinetypeTable(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbLinetypeTablePtr();
  OdDbObjectPtr pObject =
      OdDbDatabaseImpl::getImpl(pDb)->m_linetypeTableId.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbLinetypeTable::classDesc()))
    return OdDbLinetypeTablePtr();
  return OdDbLinetypeTablePtr(static_cast<OdDbLinetypeTable*>(pObject.get()));
}
}  // namespace

// The database's standard linetypes -------------------------------------------------

OdDbObjectId oddbLinetypeContinuousId(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectId& cached = OdDbDatabaseImpl::getImpl(pDb)->m_linetypeContinuousId;
  if (cached.isNull() || cached.isErased())
  {
    OdDbLinetypeTablePtr pTable = openLinetypeTable(pDb);
    if (!pTable.isNull()) cached = pTable->getRecordId(OdString(kContinuous));
  }
  return cached;
}

OdDbObjectId oddbLinetypeByLayerId(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectId& cached = OdDbDatabaseImpl::getImpl(pDb)->m_linetypeByLayerId;
  if (cached.isNull() || cached.isErased())
  {
    OdDbLinetypeTablePtr pTable = openLinetypeTable(pDb);
    if (!pTable.isNull()) cached = pTable->byLayerId();
  }
  return cached;
}

OdDbObjectId oddbLinetypeByBlockId(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectId& cached = OdDbDatabaseImpl::getImpl(pDb)->m_linetypeByBlockId;
  if (cached.isNull() || cached.isErased())
  {
    OdDbLinetypeTablePtr pTable = openLinetypeTable(pDb);
    if (!pTable.isNull()) cached = pTable->byBlockId();
  }
  return cached;
}

// The table ---------------------------------------------------------------------------

OdRxObjectPtr OdDbLinetypeTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLinetypeTable, OdDbLinetypeTableImpl>,
                       kOdRxObjAttach);
}
OdDbLinetypeTable::OdDbLinetypeTable() : OdDbSymbolTable(new OdDbLinetypeTableImpl) {}
OdDbLinetypeTable::OdDbLinetypeTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbLinetypeTable::~OdDbLinetypeTable() = default;

OdDbObjectId OdDbLinetypeTable::byBlockId() const
{
  assertReadEnabled();
  return tableImpl(this)->m_byBlockId;
}

OdDbObjectId OdDbLinetypeTable::byLayerId() const
{
  assertReadEnabled();
  return tableImpl(this)->m_byLayerId;
}

OdDbSymbolTableRecordPtr OdDbLinetypeTable::getRecord(const OdString& name, int openMode,
                                                      bool openErased) const
{
  assertReadEnabled();
  OdDbObjectId id;
  if (sameName(name, kByBlock))
    id = tableImpl(this)->m_byBlockId;
  else if (sameName(name, kByLayer))
    id = tableImpl(this)->m_byLayerId;
  else
    return OdDbSymbolTable::getRecord(name, openMode, openErased);
  if (id.isNull()) return OdDbSymbolTableRecordPtr();
  OdDbObjectPtr pObject = id.openObject(openMode, openErased);
  if (pObject.isNull()) return OdDbSymbolTableRecordPtr();
  if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return OdDbSymbolTableRecordPtr(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
}

OdDbObjectId OdDbLinetypeTable::getRecordId(const OdString& name, bool getErased) const
{
  assertReadEnabled();
  if (sameName(name, kByBlock)) return tableImpl(this)->m_byBlockId;
  if (sameName(name, kByLayer)) return tableImpl(this)->m_byLayerId;
  return OdDbSymbolTable::getRecordId(name, getErased);
}

bool OdDbLinetypeTable::hasName(const OdString& name) const
{
  assertReadEnabled();
  if (sameName(name, kByBlock) || sameName(name, kByLayer)) return true;
  return OdDbSymbolTable::hasName(name);
}

bool OdDbLinetypeTable::hasId(const OdDbObjectId& id) const
{
  assertReadEnabled();
  if (id.isNull()) return false;
  if (id == tableImpl(this)->m_byLayerId || id == tableImpl(this)->m_byBlockId) return true;
  return OdDbSymbolTable::hasId(id);
}

OdDbSymbolTableIteratorPtr OdDbLinetypeTable::newIterator(bool atBeginning, bool skipErased) const
{
  assertReadEnabled();
  OdDbSymbolTableIteratorPtr pIter(new OdRxObjectImpl<LinetypeIteratorWithImpl>(tableImpl(this)),
                                   kOdRxObjAttach);
  pIter->start(atBeginning, skipErased);
  return pIter;
}

OdDbObjectId OdDbLinetypeTable::add(OdDbSymbolTableRecord* pRecord)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  if (!oddbIsKindOf(pRecord, OdDbLinetypeTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pRecord->getRxClass(), OdDbLinetypeTableRecord::classDesc());
  OdDbDatabase* pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  assertWriteEnabled();
  const OdString name = pRecord->name();
  OdDbLinetypeTableImpl* pImpl = tableImpl(this);
  OdDbObjectId* pSpecial = nullptr;
  OdDbObjectId* pCached = nullptr;
  if (sameName(name, kByBlock))
  {
    pSpecial = &pImpl->m_byBlockId;
    pCached = &OdDbDatabaseImpl::getImpl(pDb)->m_linetypeByBlockId;
  }
  else if (sameName(name, kByLayer))
  {
    pSpecial = &pImpl->m_byLayerId;
    pCached = &OdDbDatabaseImpl::getImpl(pDb)->m_linetypeByLayerId;
  }
  if (!pSpecial) return OdDbSymbolTable::add(pRecord);
  if (!pSpecial->isNull() && !pSpecial->isErased()) throw OdError_DuplicateRecordName(*pSpecial);
  OdDbObjectId id = pRecord->objectId();
  if (!id.isNull())
    pRecord->setOwnerId(objectId());
  else
    id = pDb->addObject(pRecord, objectId());
  *pSpecial = id;
  *pCached = id;
  return id;
}

OdResult OdDbLinetypeTable::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbSymbolTable::readDwgFields(pFiler);
  if (res != eOk) return res;
  tableImpl(this)->m_byBlockId = pFiler->readHardOwnershipId();
  tableImpl(this)->m_byLayerId = pFiler->readHardOwnershipId();
  return eOk;
}

void OdDbLinetypeTable::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbSymbolTable::writeDwgFields(pFiler);
  pFiler->writeHardOwnershipId(tableImpl(this)->m_byBlockId);
  pFiler->writeHardOwnershipId(tableImpl(this)->m_byLayerId);
}

void OdDbLinetypeTable::dxfOut(OdDbDxfFiler* pFiler) const
{
  OdDbObject::dxfOut(pFiler);
  if (pFiler->filerType() != OdDbFiler::kFileFiler) return;
  OdDbDatabase* pDb = database();
  const bool bR12 = pFiler->dwgVersion() <= kLastR12Version;
  for (OdDbSymbolTableIteratorPtr pIter = newIterator(); !pIter->done(); pIter->step())
  {
    if (pIter->getRecordId().isNull()) continue;
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord();
    if (pRecord.isNull() || pRecord->database() != pDb) continue;
    if (bR12)
    {
      const OdString name = pRecord->name();
      if (sameName(name, kByBlock) || sameName(name, kByLayer)) continue;
    }
    pRecord->dxfOut(pFiler);
  }
  pFiler->writeString(0, OdString(L"ENDTAB"));
}

// The implementation -------------------------------------------------------------------

OdDbObjectId OdDbLinetypeTableImpl::idAt(OdInt16 position) const
{
  if (position == kByLayerIndex) return m_byLayerId;
  if (position == kByBlockIndex) return m_byBlockId;
  return OdDbSymbolTableImpl::idAt(position);
}

OdInt16 OdDbLinetypeTableImpl::indexOfId(const OdDbObjectId& id) const
{
  if (id == m_byLayerId || id.isNull()) return kByLayerIndex;
  if (id == m_byBlockId) return kByBlockIndex;
  return OdDbSymbolTableImpl::indexOfId(id);
}

OdString OdDbLinetypeTableImpl::nameAt(OdInt16 position) const
{
  if (position == kByLayerIndex) return OdString(kByLayer);
  if (position == kByBlockIndex) return OdString(kByBlock);
  return OdDbSymbolTableImpl::nameAt(position);
}

OdInt16 OdDbLinetypeTableImpl::indexOfName(const OdString& name)
{
  if (sameName(name, kByLayer)) return kByLayerIndex;
  if (sameName(name, kByBlock)) return kByBlockIndex;
  return OdDbSymbolTableImpl::indexOfName(name);
}

bool OdDbLinetypeTableImpl::isValidRecordClass(const OdRxClass* pClass) const
{
  return pClass && OdDbLinetypeTableRecord::classDesc() &&
         pClass->isDerivedFrom(OdDbLinetypeTableRecord::classDesc());
}

void OdDbLinetypeTableImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableImpl::audit(pAuditInfo);
  OdDbObjectPtr pObject = m_id.openObjectOrThrow(kOpenForRead);
  OdDbLinetypeTable* pTable = static_cast<OdDbLinetypeTable*>(pObject.get());
  OdDbDatabase* pDb = pTable->database();
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  int nInOrdinary = 0;
  OdDbObjectId byBlockCandidate, byLayerCandidate;
  auto report = [&](const OdString& value, const OdString& validation, const OdString& fix)
  {
    pAuditInfo->printError(pTable, value, validation, fix);
    ++nErrors;
  };
  auto enableWrite = [pTable]()
  {
    pTable->upgradeOpen();
    pTable->assertWriteEnabled();
  };
  struct Special
  {
    OdDbObjectId* pId;
    const wchar_t* name;
    const wchar_t* otherName;
    OdUInt32 invalidNameMessage;
    OdUInt32 inOrdinaryMessage;
    OdDbObjectId* pOwnCandidate;
    OdDbObjectId* pOtherCandidate;
  };
  const Special specials[] = {{&m_byBlockId, kByBlock, kByLayer, eMsgLineTypeByBlockHasInvalidName,
                               eMsgByBlockInOrdinaryList, &byBlockCandidate, &byLayerCandidate},
                              {&m_byLayerId, kByLayer, kByBlock, eMsgLineTypeByLayerHasInvalidName,
                               eMsgByLayerInOrdinaryList, &byLayerCandidate, &byBlockCandidate}};
  for (const Special& special : specials)
  {
    if (special.pId->isNull()) continue;
    OdDbObjectPtr pRecordObject = special.pId->openObjectOrThrow(kOpenForRead, true);
    if (!oddbIsKindOf(pRecordObject, OdDbLinetypeTableRecord::classDesc()))
      throw OdError_NotThatKindOfClass(pRecordObject->getRxClass(),
                                       OdDbLinetypeTableRecord::classDesc());
    OdDbLinetypeTableRecord* pRecord = static_cast<OdDbLinetypeTableRecord*>(pRecordObject.get());
    const OdString recordName = OdDbSymbolTableRecordImpl::getImpl(pRecord)->getName();
    const bool bWrongName = !sameName(recordName, special.name);
    if (bWrongName)
    {
      report(odResultMessage(special.invalidNameMessage, recordName.c_str()),
             OdString(special.name), OdString(special.name));
    }
    OdDbObjectId ordinaryId;
    if (findFirstByName(OdString(special.name), ordinaryId))
    {
      *special.pOwnCandidate = ordinaryId;
      ++nInOrdinary;
      report(odResultMessage(special.inOrdinaryMessage), odResultMessage(eMsgInvalid),
             odResultMessage(eMsgRemoved));
    }
    if (bWrongName && bFix)
    {
      const OdDbObjectId wrongId = *special.pId;
      enableWrite();
      *special.pId = OdDbObjectId();
      OdUInt32 place = 0;
      if (sameName(recordName, special.otherName))
      {
        if (special.pOtherCandidate->isNull()) *special.pOtherCandidate = wrongId;
      }
      else if (!lowerBound(recordName, place))
      {
        pRecordObject->upgradeOpen();
        pTable->add(pRecord);
      }
    }
  }
  if (bFix)
  {
    OdDbDatabaseImpl* pDbImpl = pDb ? OdDbDatabaseImpl::getImpl(pDb) : nullptr;
    const struct
    {
      OdDbObjectId* pId;
      OdDbObjectId candidate;
      const wchar_t* name;
      OdDbObjectId* pCached;
    } fills[] = {{&m_byBlockId, byBlockCandidate, kByBlock,
                  pDbImpl ? &pDbImpl->m_linetypeByBlockId : nullptr},
                 {&m_byLayerId, byLayerCandidate, kByLayer,
                  pDbImpl ? &pDbImpl->m_linetypeByLayerId : nullptr}};
    for (const auto& fill : fills)
    {
      if (!fill.pId->isNull()) continue;
      enableWrite();
      if (!fill.candidate.isNull())
      {
        *fill.pId = fill.candidate;
      }
      else
      {
        if (!OdDbLinetypeTableRecord::classDesc()) throw OdError(eNotInitializedYet);
        OdDbLinetypeTableRecordPtr pNew = OdDbLinetypeTableRecord::createObject();
        pNew->setName(OdString(fill.name));
        pTable->add(pNew);
      }
      if (fill.pCached) *fill.pCached = *fill.pId;
    }
    for (OdUInt32 i = 0; nInOrdinary > 0 && i < m_items.length(); ++i)
    {
      const OdDbObjectId id = m_items[i].getVal();
      if (id.isNull() || (id != byBlockCandidate && id != byLayerCandidate)) continue;
      enableWrite();
      removeRecordId(pTable, id);
      m_items[i].setVal(OdDbObjectId());
      --nInOrdinary;
    }
  }
  OdDbObjectId continuousId;
  if (!findFirstByName(OdString(kContinuous), continuousId))
  {
    report(odResultMessage(eMsgLineTypeMissing, kContinuous), odResultMessage(eMsgInvalid),
           odResultMessage(eMsgCreated));
    if (bFix)
    {
      if (!OdDbLinetypeTableRecord::classDesc()) throw OdError(eNotInitializedYet);
      OdDbLinetypeTableRecordPtr pNew = OdDbLinetypeTableRecord::createObject();
      pNew->setName(OdString(kContinuous));
      enableWrite();
      pTable->add(pNew);
    }
  }
  if (findFirstByName(OdString(kContinuous), continuousId) &&
      (m_items.isEmpty() || m_items[0].getVal() != continuousId))
  {
    report(odResultMessage(eMsgLineTypeContinuousHasInvalidIndex, int(indexOfId(continuousId))),
           odResultMessage(eMsgNotInt, 0), odResultMessage(eMsgSetToInt, 0));
    if (bFix)
    {
      enableWrite();
      makeFirst(continuousId);
    }
  }
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}

// The iterator ---------------------------------------------------------------------------

// Going backwards, the walk passes from the first ordinary record (or from an
// empty list) straight to ByLayer, so that it never stands outside the list.
void OdDbLinetypeTableIteratorImpl::start(bool atBeginning, bool skipErased)
{
  m_state = atBeginning ? kAtByBlock : kInRecords;
  OdDbSymbolTableIteratorImpl::start(atBeginning, skipErased);
  if (!atBeginning && OdDbSymbolTableIteratorImpl::done()) m_state = kAtByLayer;
}

bool OdDbLinetypeTableIteratorImpl::done() const
{
  if (m_step < 0) return m_state == kBeforeStart;
  return m_state == kInRecords && OdDbSymbolTableIteratorImpl::done();
}

OdDbObjectId OdDbLinetypeTableIteratorImpl::getRecordId() const
{
  switch (m_state)
  {
    case kInRecords:
      return OdDbSymbolTableIteratorImpl::getRecordId();
    case kAtByLayer:
      return m_pTable->m_byLayerId;
    default:
      return m_pTable->m_byBlockId;
  }
}

OdDbSymbolTableRecordPtr OdDbLinetypeTableIteratorImpl::getRecord(int openMode,
                                                                  bool openErased) const
{
  OdDbObjectPtr pObject = getRecordId().openObject(openMode, openErased);
  if (pObject.isNull()) return OdDbSymbolTableRecordPtr();
  if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return OdDbSymbolTableRecordPtr(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
}

void OdDbLinetypeTableIteratorImpl::step(bool forward, bool skipErased)
{
  if (forward)
  {
    switch (m_state)
    {
      case kAtByBlock:
        m_state = kAtByLayer;
        break;
      case kAtByLayer:
        m_state = kInRecords;
        OdDbSymbolTableIteratorImpl::start(true, skipErased);
        break;
      case kInRecords:
        OdDbSymbolTableIteratorImpl::step(true, skipErased);
        break;
      default:
        break;
    }
    return;
  }
  switch (m_state)
  {
    case kInRecords:
      if (!OdDbSymbolTableIteratorImpl::done())
        OdDbSymbolTableIteratorImpl::step(false, skipErased);
      if (OdDbSymbolTableIteratorImpl::done()) m_state = kAtByLayer;
      break;
    case kAtByLayer:
      m_state = kAtByBlock;
      break;
    case kAtByBlock:
      m_state = kBeforeStart;
      break;
    default:
      break;
  }
}

void OdDbLinetypeTableIteratorImpl::seek(const OdDbObjectId& id)
{
  if (id == m_pTable->m_byLayerId)
  {
    m_state = kAtByLayer;
  }
  else if (id == m_pTable->m_byBlockId)
  {
    m_state = kAtByBlock;
  }
  else
  {
    m_state = kInRecords;
    OdDbSymbolTableIteratorImpl::seek(id);
  }
}
