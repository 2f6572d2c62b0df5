// Block table records: their fields, entity list, and the two names of a block.
#include "OdDbBlockTableRecord.h"

#include <cwchar>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntity.h"
#include "OdDbObjectIteratorImpl.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord, 49)

namespace
{
const int kLastR12Version = 16;
const wchar_t kModelSpace[] = L"*Model_Space";
const wchar_t kPaperSpace[] = L"*Paper_Space";

bool sameNoCase(const OdString& left, const wchar_t* right)
{
  return ::wcscasecmp(left.c_str(), right) == 0;
}

bool startsWithNoCase(const OdString& name, const wchar_t* prefix)
{
  const size_t n = ::wcslen(prefix);
  return size_t(name.getLength()) >= n && ::wcsncasecmp(name.c_str(), prefix, n) == 0;
}

bool isSpaceName(const OdString& name)
{
  return sameNoCase(name, kModelSpace) || sameNoCase(name, kPaperSpace);
}

bool isReplayingUndo(OdDbDatabase* pDb)
{
  return pDb && (OdDbDatabaseImpl::getImpl(pDb)->m_databaseFlags &
                 OdDbDatabaseImpl::kReplayingUndo) != 0;
}

int databaseVersion(OdDbDatabase* pDb)
{
  return pDb ? int(OdDbDatabaseImpl::getImpl(pDb)->m_originalFileVersion) : 33;
}

// The block table that owns the record, else the database's block table;
// null when neither opens as one.
OdDbBlockTablePtr openBlockTable(const OdDbObjectId& ownerId, OdDbDatabase* pDb, int mode)
{
  OdDbObjectPtr pOwner = ownerId.isNull() ? OdDbObjectPtr() : ownerId.openObject(mode, true);
  if (pOwner.isNull() && pDb)
  {
    const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(pDb)->m_blockTableId;
    if (!tableId.isNull()) pOwner = tableId.openObject(mode, true);
    if (!pOwner.isNull() && !oddbIsKindOf(pOwner, OdDbBlockTable::classDesc()))
      throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbBlockTable::classDesc());
  }
  if (pOwner.isNull() || !oddbIsKindOf(pOwner, OdDbBlockTable::classDesc()))
    return OdDbBlockTablePtr();
  return OdDbBlockTablePtr(static_cast<OdDbBlockTable*>(pOwner.get()));
}
}  // namespace

// The entity list ---------------------------------------------------------------

OdDbObjectIdArray OdDbBlockEntityList::ids() const
{
  OdDbObjectIdArray out;
  for (OdDbObjectIdLinkedArray::iterator it = m_ids.begin(); it != m_ids.end(); ++it)
    out.append(*it);
  return out;
}

void OdDbBlockEntityList::setIds(const OdDbObjectIdArray& ids)
{
  m_ids.clear();
  for (OdUInt32 i = 0; i < ids.length(); ++i) m_ids.append(ids[i]);
}

// The record ------------------------------------------------------------------------

OdRxObjectPtr OdDbBlockTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbBlockTableRecord, OdDbBlockTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbBlockTableRecord::OdDbBlockTableRecord() : OdDbSymbolTableRecord(new OdDbBlockTableRecordImpl)
{
}
OdDbBlockTableRecord::OdDbBlockTableRecord(OdDbObjectImpl* pImpl) : OdDbSymbolTableRecord(pImpl) {}
OdDbBlockTableRecord::~OdDbBlockTableRecord() = default;

#define BTR_IMPL OdDbBlockTableRecordImpl::getImpl(this)

bool OdDbBlockTableRecord::isAnonymous() const
{
  assertReadEnabled();
  return BTR_IMPL->isAnonymous();
}
bool OdDbBlockTableRecord::hasAttributeDefinitions() const
{
  assertReadEnabled();
  return (BTR_IMPL->m_flags & OdDbBlockTableRecordImpl::kHasAttDefs) != 0;
}
bool OdDbBlockTableRecord::isFromExternalReference() const
{
  assertReadEnabled();
  return (BTR_IMPL->m_flags & OdDbBlockTableRecordImpl::kFromXref) != 0;
}
bool OdDbBlockTableRecord::isFromOverlayReference() const
{
  assertReadEnabled();
  return (BTR_IMPL->m_flags & OdDbBlockTableRecordImpl::kOverlaid) != 0;
}
OdDbObjectId OdDbBlockTableRecord::layoutId() const
{
  assertReadEnabled();
  return BTR_IMPL->m_layoutId;
}
void OdDbBlockTableRecord::setLayoutId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  BTR_IMPL->m_layoutId = id;
}
bool OdDbBlockTableRecord::isLayout() const
{
  assertReadEnabled();
  return !BTR_IMPL->m_layoutId.isNull();
}
OdGePoint3d OdDbBlockTableRecord::origin() const
{
  assertReadEnabled();
  return BTR_IMPL->m_origin;
}
void OdDbBlockTableRecord::setOrigin(const OdGePoint3d& origin)
{
  assertWriteEnabled();
  BTR_IMPL->m_origin = origin;
}
OdString OdDbBlockTableRecord::comments() const
{
  assertReadEnabled();
  return BTR_IMPL->m_comments;
}
void OdDbBlockTableRecord::setComments(const OdString& comments)
{
  assertWriteEnabled();
  BTR_IMPL->m_comments = comments;
}
OdString OdDbBlockTableRecord::pathName() const
{
  assertReadEnabled();
  return BTR_IMPL->m_pathName;
}
void OdDbBlockTableRecord::setPathName(const OdString& path)
{
  assertWriteEnabled();
  OdDbBlockTableRecordImpl* pImpl = BTR_IMPL;
  if (path != pImpl->m_pathName)
    pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kXrefFileNotFound, false);
  pImpl->m_pathName = path;
}
bool OdDbBlockTableRecord::isUnloaded() const
{
  assertReadEnabled();
  return (BTR_IMPL->m_blockFlags & OdDbBlockTableRecordImpl::kXrefUnloaded) != 0;
}
void OdDbBlockTableRecord::setIsUnloaded(bool unloaded)
{
  assertWriteEnabled();
  BTR_IMPL->setBlockFlag(OdDbBlockTableRecordImpl::kXrefUnloaded, unloaded);
}
OdInt16 OdDbBlockTableRecord::blockInsertUnits() const
{
  assertReadEnabled();
  return BTR_IMPL->m_blockInsertUnits;
}
void OdDbBlockTableRecord::setBlockInsertUnits(OdInt16 units)
{
  assertWriteEnabled();
  BTR_IMPL->m_blockInsertUnits = units;
}
OdUInt8 OdDbBlockTableRecord::blockScaling() const
{
  assertReadEnabled();
  return BTR_IMPL->m_blockScaling;
}
void OdDbBlockTableRecord::setBlockScaling(OdUInt8 scaling)
{
  assertWriteEnabled();
  BTR_IMPL->m_blockScaling = scaling;
}
bool OdDbBlockTableRecord::explodable() const
{
  assertReadEnabled();
  return BTR_IMPL->m_explodable;
}
void OdDbBlockTableRecord::setExplodable(bool explodable)
{
  assertWriteEnabled();
  BTR_IMPL->m_explodable = explodable;
}
bool OdDbBlockTableRecord::hasPreviewIcon() const
{
  assertReadEnabled();
  return !BTR_IMPL->m_previewIcon.isEmpty();
}
void OdDbBlockTableRecord::getPreviewIcon(OdArray<OdUInt8>& icon) const
{
  assertReadEnabled();
  icon = BTR_IMPL->m_previewIcon;
}
void OdDbBlockTableRecord::setPreviewIcon(const OdArray<OdUInt8>& icon)
{
  assertWriteEnabled();
  BTR_IMPL->m_previewIcon = icon;
}
void OdDbBlockTableRecord::getSecondaryReferenceIds(OdArray<OdDbObjectId>& ids) const
{
  assertReadEnabled();
  ids = BTR_IMPL->m_secondaryReferenceIds;
}
bool OdDbBlockTableRecord::hasReferences() const
{
  return !BTR_IMPL->m_referenceIds.isEmpty();
}

void OdDbBlockTableRecord::setName(const OdString& name)
{
  assertWriteEnabled();
  if (OdDbSymbolTableRecordImpl::verifyName(name, true) >= 0)
    throw OdError(eInvalidSymbolTableName);
  BTR_IMPL->setName(name, this);
}

OdDbObjectIteratorPtr OdDbBlockTableRecord::newEntityIterator(bool atBeginning, bool skipErased,
                                                              bool sorted) const
{
  assertReadEnabled();
  if (sorted)
    if (OdDbObjectIteratorPtr pSorted = oddbNewSortedEntityIterator(this, atBeginning, skipErased)) return pSorted;
  OdDbObjectIteratorPtr pIter =
      OdDbObjectIteratorImpl::createObject(&BTR_IMPL->m_entities.list());
  pIter->start(atBeginning, skipErased);
  return pIter;
}

void OdDbBlockTableRecord::clearEntityList()
{
  assertWriteEnabled();
  BTR_IMPL->m_entities.clear();
}

void OdDbBlockTableRecord::copyFrom(const OdRxObject* pSource)
{
  OdDbSymbolTableRecord::copyFrom(pSource);
}

void OdDbBlockTableRecord::subHandOverTo(OdDbObject* pOther)
{
  if (oddbIsKindOf(pOther, OdDbBlockTableRecord::classDesc()))
  {
    OdDbBlockTableRecordImpl* pOtherImpl =
        OdDbBlockTableRecordImpl::getImpl(static_cast<OdDbBlockTableRecord*>(pOther));
    BTR_IMPL->m_referenceIds.swap(pOtherImpl->m_referenceIds);
  }
  OdDbSymbolTableRecord::subHandOverTo(pOther);
}

#undef BTR_IMPL

// The names of a block ------------------------------------------------------------

bool oddbNormalizeBlockName(OdString& name, OdString& fullName, int version)
{
  fullName = name;
  if (name.isEmpty() || name[0] != L'*') return true;
  const bool bR12 = version <= kLastR12Version;
  const wchar_t* paperPrefix = bR12 ? L"$PAPER_SPACE" : kPaperSpace;
  const wchar_t* modelPrefix = bR12 ? L"$MODEL_SPACE" : kModelSpace;
  if (startsWithNoCase(name, paperPrefix))
  {
    name = name.left(int(::wcslen(paperPrefix)));
    return true;
  }
  if (startsWithNoCase(name, modelPrefix))
  {
    name = name.left(int(::wcslen(modelPrefix)));
    return true;
  }
  if (fullName == OdString(L"*"))
  {
    fullName += L'U';
    name += L'U';
  }
  int firstDigit = -1;
  for (int i = 0; i < name.getLength(); ++i)
  {
    if (name[i] >= L'0' && name[i] <= L'9')
    {
      firstDigit = i;
      break;
    }
  }
  if (firstDigit == 2)
  {
    name = name.left(2);
    return true;
  }
  return bR12;
}

void OdDbBlockTableRecordImpl::setName(const OdString& name, OdDbSymbolTableRecord* pRecord)
{
  if (name == m_name) return;
  if (name.isEmpty()) throw OdError(eEmptyRecordName);
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  const OdDbObjectId ownerId = this->ownerId();
  const bool bReplaying = isReplayingUndo(pDb);
  if (name[0] == L'*')
  {
    if (isSpaceName(name))
      setRecordFlag(kAnonymous, false);
    else if (name.getLength() <= 2 || (!ownerId.isNull() && bReplaying))
      setRecordFlag(kAnonymous, true);
    else
      throw OdError(eInvalidBlockName);
  }
  else
  {
    setRecordFlag(kAnonymous, false);
  }
  if (!pDb || ownerId.isNull() || bReplaying)
  {
    setNameRaw(name);
    return;
  }
  OdDbBlockTablePtr pTable = openBlockTable(ownerId, pDb, kOpenForWrite);
  if (pTable.isNull())
  {
    setNameRaw(name);
    return;
  }
  OdDbBlockTableImpl* pTableImpl = OdDbBlockTableImpl::getImpl(pTable);
  if (m_id == pTableImpl->modelSpaceId || m_id == pTableImpl->paperSpaceId)
  {
    setNameRaw(name);
    return;
  }
  pTable->assertWriteEnabled();
  OdString indexName = name;
  if (name[0] == L'*' && pTable->hasId(m_id))
    composeAnonymousName(name, indexName, pTableImpl, -1);
  const OdResult res = pTableImpl->renameRecord(m_fullName, indexName, pRecord->objectId());
  switch (res)
  {
    case eOk:
      m_name = name;
      m_fullName = indexName;
      nameKeyChanged();
      break;
    case eKeyNotFound:
      setNameRaw(name);
      break;
    case eDuplicateRecordName:
      throw OdError_DuplicateRecordName(pTableImpl->getIdByName(indexName, false));
    default:
      throw OdError(res);
  }
}

void OdDbBlockTableRecordImpl::composeAnonymousName(const OdString& baseName, OdString& fullName,
                                                    OdDbBlockTableImpl* pTable, int index) const
{
  fullName = baseName;
  OdDbBlockTablePtr pOwner;
  if (!pTable)
  {
    const OdDbObjectId ownerId = this->ownerId();
    OdDbObjectPtr pObject = ownerId.isNull() ? OdDbObjectPtr() : ownerId.openObject(kOpenForRead, true);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbBlockTable::classDesc())) return;
    pOwner = OdDbBlockTablePtr(static_cast<OdDbBlockTable*>(pObject.get()));
    pTable = OdDbBlockTableImpl::getImpl(pOwner);
  }
  if (m_id == pTable->modelSpaceId || m_id == pTable->paperSpaceId) return;
  if (index < 0) index = pTable->indexOfId(m_id);
  if (index < 0) return;
  fullName.format(L"%ls%d", baseName.c_str(), index);
}

void OdDbBlockTableRecordImpl::renumberAnonymousName(OdDbBlockTableImpl* pTable, int index)
{
  if (m_name.isEmpty() || m_name[0] != L'*') return;
  if (m_blockFlags & kNumberFullName)
  {
    OdString base = m_name, full;
    OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
    if (!oddbNormalizeBlockName(base, full, databaseVersion(pDb))) m_name = m_name.left(2);
  }
  composeAnonymousName(m_name, m_fullName, pTable, index);
  nameKeyChanged();
}

void OdDbBlockTableRecordImpl::setNameFromFile(const OdString& fileName, int version)
{
  OdString name = fileName;
  if (name.isEmpty())
  {
    OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
    if (!pDb || !OdDbDatabaseImpl::getImpl(pDb)->m_pCurrentAuditInfo)
      throw OdError(eEmptyRecordName);
    name = L",";
  }
  OdString full;
  setBlockFlag(kNumberFullName, !oddbNormalizeBlockName(name, full, version));
  m_name = name;
  m_fullName = full;
  nameKeyChanged();
}

void OdDbBlockTableRecordImpl::auditName(OdAuditInfo* pAuditInfo)
{
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  auto reportAndFix = [&](const OdString& value, const OdString& replacement)
  {
    pAuditInfo->printError(pRecord.get(), value, odResultMessage(eMsgInvalid), replacement);
    pAuditInfo->errorsFound(1);
    if (!bFix || pRecord.isNull()) return;
    pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
    setNameRaw(replacement);
    pAuditInfo->errorsFixed(1);
  };
  if (m_name.isEmpty())
  {
    reportAndFix(odResultMessage(eMsgRecordNameIsEmpty), oddbAuditGeneratedName(m_id, nullptr));
    return;
  }
  if (verifyName(m_name, true) >= 0)
  {
    reportAndFix(odResultMessage(eMsgInvalidCharsInRecordName),
                 oddbAuditGeneratedName(m_id, nullptr));
    return;
  }
  if (m_name.getLength() < 2 || m_name[0] != L'*') return;
  OdString replacement;
  const wchar_t second = m_name[1];
  if (second == L'M' || second == L'm')
  {
    if (!sameNoCase(m_name, kModelSpace)) replacement = L"*N";
  }
  else if (second == L'P' || second == L'p')
  {
    if (!sameNoCase(m_name, kPaperSpace)) replacement = L"*N";
  }
  else if (m_name.getLength() > 2 && m_name[2] != L'|')
  {
    replacement = m_name.left(2);
  }
  if (!replacement.isEmpty())
    reportAndFix(odResultMessage(eMsgInvalidCharsInRecordName), replacement);
}
