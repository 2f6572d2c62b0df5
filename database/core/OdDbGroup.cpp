// Groups: members with their reactors, names in the owner dictionary, cloning, audit and filing.
#include "OdDbGroup.h"

#include <algorithm>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbFiledCounts.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbGroupImpl.h"
#include "OdDbIdMapping.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "RxDefineMembers.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbGroup, OdDbObject, 72)
ODRX_DEFINE_MEMBERS_EX(OdDbGroupIterator, OdRxObject, L"OdDbGroupIterator", nullptr, 0, 0, 0, L"",
                       L"", 0)

OdRxObjectPtr OdDbGroupIterator::pseudoConstructor()
{
  return OdRxObjectPtr();
}

namespace
{
OdDbGroupImpl* groupImpl(const OdDbGroup* pGroup)
{
  return static_cast<OdDbGroupImpl*>(pGroup->impl());
}

bool isValidMember(const OdDbObjectId& id)
{
  return !id.isNull() && !id.isErased();
}

bool startsWithStar(const OdString& name)
{
  return !name.isEmpty() && name.c_str()[0] == L'*';
}

template <class T>
T* asKind(OdRxObject* pObject)
{
  if (!pObject) return nullptr;
  OdRxClass* pClass = pObject->getRxClass();
  if (!pClass || !pClass->isDerivedFrom(T::classDesc()))
    throw OdError_NotThatKindOfClass(pClass, T::classDesc());
  return static_cast<T*>(pObject);
}

// The array position of the valid member with the index; the end for an
// index equal to their number; eInvalidIndex beyond.
unsigned positionOf(const OdDbObjectIdArray& members, OdUInt32 index)
{
  OdUInt32 valid = 0;
  for (unsigned i = 0; i < members.length(); ++i)
  {
    if (!isValidMember(members[i])) continue;
    if (valid++ == index) return i;
  }
  if (valid == index) return members.length();
  throw OdError_InvalidIndex();
}

void insertIds(OdDbObjectIdArray& members, unsigned position, const OdDbObjectIdArray& ids)
{
  OdDbObjectIdArray result;
  result.reserve(members.length() + ids.length());
  for (unsigned i = 0; i < position; ++i) result.append(members[i]);
  for (const OdDbObjectId& id : ids) result.append(id);
  for (unsigned i = position; i < members.length(); ++i) result.append(members[i]);
  members = result;
}

int findEntry(const OdDbObjectIdArray& members, const OdDbObjectId& id, unsigned from = 0)
{
  for (unsigned i = from; i < members.length(); ++i)
    if (members[i] == id) return int(i);
  return -1;
}

class GroupIteratorImpl : public OdRxObjectImpl<OdDbGroupIterator>
{
 public:
  GroupIteratorImpl(const OdDbObjectId* pBegin, const OdDbObjectId* pEnd)
      : m_pCurrent(pBegin), m_pEnd(pEnd)
  {
    skipInvalid();
  }
  OdDbObjectPtr openObject(int openMode) const override
  {
    return done() ? OdDbObjectPtr() : m_pCurrent->openObject(openMode, false);
  }
  OdDbObjectId objectId() const override { return done() ? OdDbObjectId() : *m_pCurrent; }
  bool done() const override { return m_pCurrent == m_pEnd; }
  bool next() override
  {
    if (done()) return false;
    ++m_pCurrent;
    skipInvalid();
    return !done();
  }

 private:
  void skipInvalid()
  {
    while (m_pCurrent != m_pEnd && !isValidMember(*m_pCurrent)) ++m_pCurrent;
  }
  const OdDbObjectId* m_pCurrent;
  const OdDbObjectId* m_pEnd;
};
}  // namespace

OdRxObjectPtr OdDbGroup::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbGroup, OdDbGroupImpl>, kOdRxObjAttach);
}

OdDbGroup::OdDbGroup() : OdDbObject(new OdDbGroupImpl) {}

OdDbGroup::OdDbGroup(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbGroup::~OdDbGroup() = default;

// Reactor bookkeeping of members -----------------------------------------------------

namespace
{
void joinMember(const OdDbGroup* pGroup, const OdDbObjectId& memberId)
{
  OdDbObjectPtr pMember = memberId.openObjectOrThrow(kOpenForWrite);
  pMember->addPersistentReactor(pGroup->objectId());
}

void leaveMember(const OdDbGroup* pGroup, const OdDbObjectId& memberId)
{
  OdDbObjectPtr pMember = memberId.openObject(kOpenForWrite, true);
  if (!pMember.isNull()) pMember->removePersistentReactor(pGroup->objectId());
}
}  // namespace

// Properties --------------------------------------------------------------------------

OdString OdDbGroup::description() const
{
  assertReadEnabled();
  return groupImpl(this)->m_description;
}

void OdDbGroup::setDescription(const OdString& description)
{
  assertWriteEnabled();
  groupImpl(this)->m_description = description;
}

bool OdDbGroup::isSelectable() const
{
  assertReadEnabled();
  return groupImpl(this)->m_selectable != 0;
}

void OdDbGroup::setSelectable(bool selectable)
{
  assertWriteEnabled();
  groupImpl(this)->m_selectable = selectable ? 1 : 0;
}

OdString OdDbGroup::name() const
{
  assertReadEnabled();
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForRead);
  if (!pOwner.isNull())
  {
    const OdString key = asKind<OdDbDictionary>(pOwner.get())->nameAt(objectId());
    if (!key.isEmpty()) return key;
  }
  return OdString(L"*A");
}

void OdDbGroup::setName(const OdString& name)
{
  assertWriteEnabled();
  OdDbObjectPtr pOwner = ownerId().openObject(kOpenForWrite);
  if (pOwner.isNull()) throw OdError(eInvalidOwnerObject);
  OdDbDictionary* pDict = asKind<OdDbDictionary>(pOwner.get());
  OdDbGroupImpl* pImpl = groupImpl(this);
  if ((pImpl->m_flags & OdDbGroupImpl::kAnonymous) && startsWithStar(name)) return;
  // The dictionary's answer is not looked at: the anonymous bit follows the
  // requested name.
  pDict->setName(pDict->nameAt(objectId()), name);
  if (startsWithStar(name))
    pImpl->m_flags |= OdDbGroupImpl::kAnonymous;
  else
    pImpl->m_flags &= OdUInt16(~OdDbGroupImpl::kAnonymous);
}

bool OdDbGroup::isAnonymous() const
{
  assertReadEnabled();
  return (groupImpl(this)->m_flags & OdDbGroupImpl::kAnonymous) != 0;
}

void OdDbGroup::setAnonymous()
{
  assertWriteEnabled();
  OdDbGroupImpl* pImpl = groupImpl(this);
  if (pImpl->m_flags & OdDbGroupImpl::kAnonymous) return;
  if (!startsWithStar(name()))
  {
    OdDbObjectPtr pOwner = ownerId().openObject(kOpenForWrite);
    if (!pOwner.isNull())
    {
      OdDbDictionary* pDict = asKind<OdDbDictionary>(pOwner.get());
      pDict->setName(pDict->nameAt(objectId()), OdString(L"*A"));
    }
  }
  pImpl->m_flags |= OdDbGroupImpl::kAnonymous;
}

bool OdDbGroup::isWblockMarked() const
{
  assertReadEnabled();
  return (groupImpl(this)->m_flags & OdDbGroupImpl::kWblockMarked) != 0;
}

// Members -------------------------------------------------------------------------------

void OdDbGroup::append(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  if (findEntry(members, id) >= 0) throw OdError(eEntityAlreadyInGroup);
  members.append(id);
  if (isDatabaseResident()) joinMember(this, id);
}

void OdDbGroup::append(const OdDbObjectIdArray& ids)
{
  insertAt(numEntities(), ids);
}

void OdDbGroup::prepend(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  if (findEntry(members, id) >= 0) throw OdError(eEntityAlreadyInGroup);
  members.insertAt(0, id);
  if (isDatabaseResident()) joinMember(this, id);
}

void OdDbGroup::prepend(const OdDbObjectIdArray& ids)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  for (const OdDbObjectId& id : ids)
    if (findEntry(members, id) >= 0) throw OdError(eEntityAlreadyInGroup);
  insertIds(members, 0, ids);
  if (isDatabaseResident())
    for (const OdDbObjectId& id : ids) joinMember(this, id);
}

void OdDbGroup::insertAt(OdUInt32 index, const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  const unsigned position = positionOf(members, index);
  if (findEntry(members, id) >= 0) throw OdError(eEntityAlreadyInGroup);
  members.insertAt(position, id);
  if (isDatabaseResident()) joinMember(this, id);
}

void OdDbGroup::insertAt(OdUInt32 index, const OdDbObjectIdArray& ids)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  for (const OdDbObjectId& id : ids)
    if (findEntry(members, id) >= 0) throw OdError(eEntityAlreadyInGroup);
  const unsigned position = positionOf(members, index);
  if (ids.isEmpty()) return;
  insertIds(members, position, ids);
  if (isDatabaseResident())
    for (const OdDbObjectId& id : ids) joinMember(this, id);
}

void OdDbGroup::remove(const OdDbObjectId& id)
{
  assertWriteEnabled();
  if (id.isNull()) throw OdError(eInvalidInput);
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  const int entry = findEntry(members, id);
  if (entry < 0) throw OdError(eEntityNotInGroup);
  if (isDatabaseResident()) leaveMember(this, id);
  members[unsigned(entry)] = OdDbObjectId();
}

void OdDbGroup::remove(const OdDbObjectIdArray& ids)
{
  removeAt(0, ids);
}

void OdDbGroup::removeAt(OdUInt32 index)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  const unsigned position = positionOf(members, index);
  if (position == members.length()) throw OdError_InvalidIndex();
  if (isDatabaseResident()) leaveMember(this, members[position]);
  members[position] = OdDbObjectId();
}

void OdDbGroup::removeAt(OdUInt32 index, const OdDbObjectIdArray& ids)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  const unsigned position = positionOf(members, index);
  if (position == members.length()) throw OdError_InvalidIndex();
  for (const OdDbObjectId& id : ids)
  {
    const int entry = findEntry(members, id);
    if (entry < 0) throw OdError(eEntityNotInGroup);
    if (unsigned(entry) < position) throw OdError(eInvalidInput);
  }
  const bool bResident = isDatabaseResident();
  for (const OdDbObjectId& id : ids)
  {
    const int entry = findEntry(members, id, position);
    if (entry < 0) continue;
    if (bResident) leaveMember(this, id);
    members[unsigned(entry)] = OdDbObjectId();
  }
}

void OdDbGroup::replace(const OdDbObjectId& oldId, const OdDbObjectId& newId)
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  int last = -1;
  for (unsigned i = 0; i < members.length(); ++i)
  {
    if (members[i] == newId) throw OdError(eEntityAlreadyInGroup);
    if (members[i] == oldId) last = int(i);
  }
  if (last < 0) throw OdError(eEntityNotInGroup);
  if (isDatabaseResident())
  {
    leaveMember(this, oldId);
    members[unsigned(last)] = newId;
    joinMember(this, newId);
  }
  else
    members[unsigned(last)] = newId;
}

void OdDbGroup::transfer(OdUInt32 from, OdUInt32 to, OdUInt32 count)
{
  if (from == to || count == 0) return;
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  const unsigned p = positionOf(members, from);
  const unsigned e = positionOf(members, from + count);
  const unsigned q = positionOf(members, to);
  const unsigned t = positionOf(members, to + count);
  OdDbObjectId* pData = members.begin();
  if (p < t && q < e)
  {
    std::reverse(pData + p, pData + e);
    if (e < t)
    {
      std::reverse(pData + e, pData + t);
      std::reverse(pData + p, pData + t);
    }
    else
    {
      std::reverse(pData + q, pData + p);
      std::reverse(pData + q, pData + e);
    }
  }
  else
  {
    for (OdUInt32 i = 0; i < count; ++i) std::swap(pData[p + i], pData[q + i]);
  }
}

void OdDbGroup::reverse()
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  std::reverse(members.begin(), members.end());
}

void OdDbGroup::clear()
{
  assertWriteEnabled();
  OdDbObjectIdArray& members = groupImpl(this)->m_members;
  if (isDatabaseResident())
    for (const OdDbObjectId& id : members)
      if (!id.isNull()) leaveMember(this, id);
  members.clear();
}

OdUInt32 OdDbGroup::numEntities() const
{
  assertReadEnabled();
  OdUInt32 count = 0;
  for (const OdDbObjectId& id : groupImpl(this)->m_members)
    if (isValidMember(id)) ++count;
  return count;
}

OdUInt32 OdDbGroup::allEntityIds(OdDbObjectIdArray& ids) const
{
  assertReadEnabled();
  ids.clear();
  for (const OdDbObjectId& id : groupImpl(this)->m_members)
    if (isValidMember(id)) ids.append(id);
  return ids.length();
}

void OdDbGroup::getIndex(const OdDbObjectId& id, OdUInt32& index) const
{
  assertReadEnabled();
  OdUInt32 valid = 0;
  for (const OdDbObjectId& entry : groupImpl(this)->m_members)
  {
    if (entry == id)
    {
      index = valid;
      return;
    }
    if (isValidMember(entry)) ++valid;
  }
  throw OdError(eEntityNotInGroup);
}

bool OdDbGroup::has(const OdDbEntity* pEntity) const
{
  assertReadEnabled();
  if (!pEntity) return false;
  return findEntry(groupImpl(this)->m_members, pEntity->objectId()) >= 0;
}

OdDbGroupIteratorPtr OdDbGroup::newIterator() const
{
  assertReadEnabled();
  const OdDbObjectIdArray& members = groupImpl(this)->m_members;
  return OdDbGroupIteratorPtr(new GroupIteratorImpl(members.begin(), members.end()),
                              kOdRxObjAttach);
}

// Closing, cloning, notifications ---------------------------------------------------------

void OdDbGroup::subClose()
{
  OdDbDatabase* pDb = database();
  if (isDatabaseResident() && !(pDb && pDb->isLoading()) && !isUndoing() && !isCloneInProgress())
  {
    const OdDbObjectIdArray members = groupImpl(this)->m_members;
    if (isErased() && isEraseStatusToggled())
    {
      for (const OdDbObjectId& id : members)
        if (!id.isNull()) leaveMember(this, id);
    }
    else if (!isErased() && (isNewObject() || isEraseStatusToggled()))
    {
      for (const OdDbObjectId& id : members)
      {
        if (id.isNull()) continue;
        OdDbObjectPtr pMember = id.openObject(kOpenForWrite, true);
        if (!pMember.isNull()) pMember->addPersistentReactor(objectId());
      }
    }
  }
  OdDbObject::subClose();
}

void OdDbGroup::copied(const OdDbObject*, const OdDbObject* pNewObject)
{
  if (pNewObject && pNewObject->isWriteEnabled())
    const_cast<OdDbObject*>(pNewObject)->removePersistentReactor(objectId());
}

OdResult OdDbGroup::subGetClassID(OdGUID*) const
{
  return eNotImplementedYet;
}

void OdDbGroup::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping&)
{
  OdRxClass* pClass = pOwnerObject ? pOwnerObject->getRxClass() : nullptr;
  if (!pClass || !pClass->isDerivedFrom(OdDbDictionary::classDesc()))
    throw OdError(eInvalidOwnerObject);
  (void)idPair;
  removePersistentReactor(ownerId());
  groupImpl(this)->m_flags |= OdDbGroupImpl::kAnonymous;
  static_cast<OdDbDictionary*>(pOwnerObject)->setAt(OdString(L"*A"), this);
}

OdDbObjectPtr OdDbGroup::deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary) const
{
  OdDbObjectPtr pClone = OdDbObject::deepClone(idMap, pOwner, bPrimary);
  if (!pClone.isNull())
    static_cast<OdDbGroupImpl*>(pClone->impl())->m_flags &= OdUInt16(~OdDbGroupImpl::kWblockMarked);
  return pClone;
}

OdDbObjectPtr OdDbGroup::wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary) const
{
  OdDbObjectPtr pClone = OdDbObject::wblockClone(idMap, pOwner, bPrimary);
  if (!pClone.isNull())
  {
    OdUInt16& flags = static_cast<OdDbGroupImpl*>(pClone->impl())->m_flags;
    const OdInt32 context = idMap.cloneContext();
    if (context == 3 || context == 9)
      flags |= OdDbGroupImpl::kWblockMarked;
    else
      flags &= OdUInt16(~OdDbGroupImpl::kWblockMarked);
  }
  return pClone;
}

OdResult OdDbGroupImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                         OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if ((m_flags & kAnonymous) && m_members.isEmpty())
  {
    OdDbObjectPtr pOwner = ownerId().openObject(kOpenForWrite);
    OdRxClass* pClass = pOwner.isNull() ? nullptr : pOwner->getRxClass();
    if (pClass && pClass->isDerivedFrom(OdDbDictionary::classDesc()))
    {
      pOwner.release();
      pObject->upgradeOpen();
      pObject->erase(true);
    }
  }
  return res;
}

void OdDbGroupImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  if (!pAuditInfo) return;
  OdDbObjectPtr pThis = m_id.openObject(kOpenForRead, true);
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  for (unsigned i = 0; i < m_members.length(); ++i)
  {
    const OdDbObjectId id = m_members[i];
    if (!isValidMember(id)) continue;
    OdDbObjectPtr pMember = id.openObject(kOpenForRead);
    OdRxClass* pClass = pMember.isNull() ? nullptr : pMember->getRxClass();
    if (pClass && pClass->isDerivedFrom(OdDbEntity::classDesc()))
    {
      if (pMember->hasPersistentReactor(m_id)) continue;
      ++nErrors;
      pAuditInfo->printError(
          pThis.get(), odResultMessage(eMsgEntityMissingGroupReactor, oddbIdToString(id).c_str()),
          odResultMessage(eMsgInvalid), odResultMessage(eMsgAddPersistentReactor));
      if (bFix)
      {
        pMember->upgradeOpen();
        pMember->addPersistentReactor(m_id);
      }
      continue;
    }
    ++nErrors;
    pAuditInfo->printError(pThis.get(),
                           odResultMessage(eMsgEntryObject, oddbIdToString(id).c_str()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    if (bFix) m_members[i] = OdDbObjectId();
  }
  pAuditInfo->errorsFound(nErrors);
  if (bFix) pAuditInfo->errorsFixed(nErrors);
}

// Filing -------------------------------------------------------------------------------------

OdResult OdDbGroup::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbGroupImpl* pImpl = groupImpl(this);
  pImpl->m_description = pFiler->readString();
  pImpl->m_flags = OdUInt16(pFiler->readInt16());
  pImpl->m_selectable = pFiler->readInt16() > 0 ? 1 : 0;
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  OdDbObjectIdArray& members = pImpl->m_members;
  members.clear();
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  for (OdUInt32 n = 0; n < count; ++n)
  {
    const OdDbObjectId id = pFiler->readSoftPointerId();
    if (bFile && id.isNull()) continue;
    if (members.length() == members.physicalLength())
      members.reserve(oddbNextFiledCapacity(members.length(), count));
    members.append(id);
  }
  return eOk;
}

void OdDbGroup::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbGroupImpl* pImpl = groupImpl(this);
  pFiler->writeString(pImpl->m_description);
  pFiler->writeInt16(OdInt16(pImpl->m_flags));
  pFiler->writeInt16(pImpl->m_selectable);
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    pFiler->writeInt32(OdInt32(pImpl->m_members.length()));
    for (const OdDbObjectId& id : pImpl->m_members) pFiler->writeHardPointerId(id);
    return;
  }
  // File filers keep references apart from the data, so the count written
  // after the ids still comes first for the reader.
  OdInt32 written = 0;
  for (const OdDbObjectId& id : pImpl->m_members)
  {
    if (!isValidMember(id)) continue;
    pFiler->writeHardPointerId(id);
    ++written;
  }
  pFiler->writeInt32(written);
}

OdResult OdDbGroup::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbGroup"))) return eOk;
  OdDbGroupImpl* pImpl = groupImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 70:
        pImpl->m_flags = OdUInt16(pFiler->readInt16());
        break;
      case 71:
        pImpl->m_selectable = pFiler->readInt16() != 0 ? 1 : 0;
        break;
      case 300:
        pImpl->m_description = pFiler->readString();
        break;
      case 340:
      {
        const OdDbObjectId id = pFiler->readObjectId();
        if (findEntry(pImpl->m_members, id) >= 0) break;
        pImpl->m_members.append(id);
        if (pFiler->filerType() == OdDbFiler::kBagFiler && isDatabaseResident())
          joinMember(this, id);
        break;
      }
      default:
        break;
    }
  }
  return eOk;
}

void OdDbGroup::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  const OdDbGroupImpl* pImpl = groupImpl(this);
  pFiler->writeSubclassMarker(OdString(L"AcDbGroup"));
  pFiler->writeString(300, pImpl->m_description);
  pFiler->writeInt16(70, OdInt16(pImpl->m_flags));
  pFiler->writeInt16(71, pImpl->m_selectable);
  for (const OdDbObjectId& id : pImpl->m_members)
    if (isValidMember(id)) pFiler->writeObjectId(340, id);
}
