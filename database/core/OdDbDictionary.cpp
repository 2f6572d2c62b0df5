// Database dictionaries: entries by name, their iterators, undo records and audit.
#include "OdDbDictionary.h"

#include <algorithm>
#include <cstdarg>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionaryImpl.h"
#include "OdDbDictionaryIteratorImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbUndoFiler.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"
#include "OdStaticRxObject.h"
#include "DbBuiltInClassMembers.h"
#include "RxDefineMembers.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbDictionary, OdDbObject, 42)

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDictionaryIterator, OdRxIterator)

namespace
{
typedef OdDbDictionaryIteratorImpl<OdDbDictionaryImpl> KeyOrderIterator;
typedef OdDbDictionaryIteratorImpl<OdDbDictionaryImpl::ItemArray> InsertionOrderIterator;

const OdUInt32 kNoPosition = 0xFFFFFFFF;

}  // namespace

// The implementation ---------------------------------------------------------

OdDbDictionaryImpl* OdDbDictionaryImpl::getImpl(const OdDbDictionary* pDict)
{
  return static_cast<OdDbDictionaryImpl*>(pDict->impl());
}

OdString OdDbDictionaryImpl::anonymousName(const OdString& name)
{
  if (name.isEmpty() || name.getAt(0) != L'*')
    return name;
  // Counted in unsigned arithmetic so that the last number wraps instead of
  // overflowing.
  m_anonymousCounter = static_cast<OdInt32>(static_cast<OdUInt32>(m_anonymousCounter) + 1u);
  OdString generated;
  generated.format(L"*A%d", m_anonymousCounter);
  return generated;
}

OdUInt32 OdDbDictionaryImpl::itemAt(OdUInt32 sortedPosition) const
{
  if (sortedPosition >= m_sortedItems.length())
    return kNoPosition;
  const OdUInt32 itemPosition = m_sortedItems[sortedPosition];
  return itemPosition < m_items.length() ? itemPosition : kNoPosition;
}

const OdDbDictItem* OdDbDictionaryImpl::findItem(const OdString& key)
{
  OdUInt32 sortedPosition;
  if (!find(key, sortedPosition))
    return nullptr;
  return &m_items[m_sortedItems[sortedPosition]];
}

void OdDbDictionaryImpl::removeAtSorted(OdUInt32 sortedPosition)
{
  const OdUInt32 itemPosition = itemAt(sortedPosition);
  if (itemPosition != kNoPosition)
    m_items[itemPosition].vacate();
  if (sortedPosition < m_sortedItems.length())
    m_sortedItems.removeAt(sortedPosition);
}

void OdDbDictionaryImpl::put(const OdString& key, const OdDbObjectId& id)
{
  OdUInt32 sortedPosition;
  if (find(key, sortedPosition))
  {
    m_items[m_sortedItems[sortedPosition]].setVal(id);
    return;
  }
  const OdUInt32 itemPosition = m_items.length();
  m_items.append(OdDbDictItem(key, id));
  m_sortedItems.insertAt(sortedPosition, itemPosition);
}

void OdDbDictionaryImpl::insertSorted(OdUInt32 sortedPosition, OdUInt32 itemPosition)
{
  for (OdUInt32 i = 0; i < m_sortedItems.length(); ++i)
    if (m_sortedItems[i] == itemPosition)
      return;
  if (sortedPosition > m_sortedItems.length())
    sortedPosition = m_sortedItems.length();
  m_sortedItems.insertAt(sortedPosition, itemPosition);
}

bool OdDbDictionaryImpl::eraseFromSorted(OdUInt32 itemPosition)
{
  for (OdUInt32 i = 0; i < m_sortedItems.length(); ++i)
  {
    if (m_sortedItems[i] == itemPosition)
    {
      m_sortedItems.removeAt(i);
      return true;
    }
  }
  return false;
}

OdDbDwgFiler* OdDbDictionaryImpl::undoFiler(OdDbDictionary* pDict)
{
  if (!pDict->isWriteEnabled())
    throw OdError(eNotOpenForWrite);
  if (!m_pDatabase || m_nTransactionNesting.load() != 0)
    return nullptr;
  // Set only when the write check left a partial record due; otherwise the
  // change is not recorded and kUnrecordedChange marks the dictionary.
  return m_pDatabase->partialUndoFiler();
}

void OdDbDictionaryImpl::writeAddedRecord(OdDbDwgFiler* pFiler, const OdString& key)
{
  pFiler->writeRaw64(reinterpret_cast<OdUInt64>(OdDbDictionary::classDesc()));
  pFiler->writeInt16(kUndoAdded);
  pFiler->writeString(key);
}

void OdDbDictionaryImpl::writeReplacedRecord(OdDbDwgFiler* pFiler, const OdString& key,
                                             const OdDbObjectId& oldId)
{
  pFiler->writeRaw64(reinterpret_cast<OdUInt64>(OdDbDictionary::classDesc()));
  pFiler->writeInt16(kUndoReplaced);
  pFiler->writeString(key);
  pFiler->writeSoftPointerId(oldId);
}

void OdDbDictionaryImpl::writeRemovedRecord(OdDbDwgFiler* pFiler, const OdString& key, const OdDbObjectId& id,
                                            OdUInt32 itemPosition, OdUInt32 sortedPosition, OdUInt32 itemCount)
{
  pFiler->writeRaw64(reinterpret_cast<OdUInt64>(OdDbDictionary::classDesc()));
  pFiler->writeInt16(kUndoRemoved);
  pFiler->writeString(key);
  pFiler->writeSoftPointerId(id);
  pFiler->writeInt32(static_cast<OdInt32>(itemPosition));
  pFiler->writeInt32(static_cast<OdInt32>(sortedPosition));
  pFiler->writeInt32(static_cast<OdInt32>(itemCount));
}

void OdDbDictionaryImpl::writeRenamedRecord(OdDbDwgFiler* pFiler, const OdString& oldName, const OdString& newName)
{
  pFiler->writeRaw64(reinterpret_cast<OdUInt64>(OdDbDictionary::classDesc()));
  pFiler->writeInt16(kUndoRenamed);
  pFiler->writeString(oldName);
  pFiler->writeString(newName);
}

void OdDbDictionaryImpl::audit(OdDbDictionary* pDict, OdAuditInfo* pAuditInfo)
{
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;

  if (static_cast<OdUInt32>(m_mergeStyle) > 5)
  {
    ++nErrors;
    pAuditInfo->printError(pDict, odResultMessage(eMsgDuplicateRecordCloningMergeFlag, m_mergeStyle),
                           odResultMessage(eMsgNotIntRange, 0, 5), odResultMessage(eMsgSetToInt, 1));
    if (bFix)
      m_mergeStyle = 1;
  }

  // Entries holding the same id: the stubs are marked while the items are
  // walked in order, so the later item of a pair is the one reported.
  for (OdUInt32 i = 0; i < m_items.length(); ++i)
  {
    const OdDbObjectId id = m_items[i].getVal();
    if (id.isErased())
      continue;
    OdDbStub* pStub = id;
    if (!pStub->hasFlags(OdDbStub::kMarked))
    {
      pStub->setFlags(OdDbStub::kMarked);
      continue;
    }
    ++nErrors;
    pAuditInfo->printError(pDict, odResultMessage(eMsgMultipleEntriesOfReference, oddbIdToString(id).c_str()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    if (bFix)
    {
      m_items[i].vacate();
      eraseFromSorted(i);
    }
  }
  for (OdUInt32 i = 0; i < m_items.length(); ++i)
  {
    OdDbStub* pStub = m_items[i].getVal();
    if (pStub)
      pStub->clearFlags(OdDbStub::kMarked);
  }

  // Entries whose object cannot be opened (erased objects are refused too).
  OdDbObjectIdArray unopenable;
  {
    OdStaticRxObject<KeyOrderIterator> walk(this, false);
    for (; !walk.done(); walk.next())
    {
      const OdDbObjectId id = walk.objectId();
      if (id.openObject(kOpenForRead, false).isNull())
        unopenable.append(id);
    }
  }
  for (OdUInt32 n = 0; n < unopenable.length(); ++n)
  {
    const OdDbObjectId id = unopenable[n];
    OdUInt32 sortedPosition = kNoPosition;
    for (OdUInt32 i = 0; i < m_sortedItems.length(); ++i)
    {
      const OdUInt32 itemPosition = itemAt(i);
      if (itemPosition != kNoPosition && m_items[itemPosition].getVal() == id)
      {
        sortedPosition = i;
        break;
      }
    }
    if (sortedPosition == kNoPosition)
      continue;
    ++nErrors;
    OdString description;
    {
      OdDbObjectPtr pEntry = id.openObject(kOpenForRead, true);
      description = pEntry.isNull() ? oddbIdToString(id) : oddbObjectToString(pEntry.get());
    }
    pAuditInfo->printError(pDict, odResultMessage(eMsgEntryObject, description.c_str()), odResultMessage(eMsgInvalid),
                           odResultMessage(eMsgRemoved));
    if (bFix)
      removeAtSorted(sortedPosition);
  }

  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix)
      pAuditInfo->errorsFixed(nErrors);
  }
}

// The dictionary -------------------------------------------------------------

OdRxObjectPtr OdDbDictionary::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDictionary, OdDbDictionaryImpl>, kOdRxObjAttach);
}

OdDbDictionary::OdDbDictionary() : OdDbObject(new OdDbDictionaryImpl) {}

OdDbDictionary::OdDbDictionary(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbDictionary::~OdDbDictionary() = default;

OdDbObjectId OdDbDictionary::getAt(const OdString& name, OdResult* pStatus) const
{
  assertReadEnabled();
  const OdDbDictItem* pItem = OdDbDictionaryImpl::getImpl(this)->findItem(name);
  if (pStatus)
    *pStatus = pItem ? eOk : eKeyNotFound;
  return pItem ? pItem->getVal() : OdDbObjectId::kNull;
}

OdDbObjectPtr OdDbDictionary::openAt(const OdString& name, int openMode) const
{
  const OdDbObjectId id = getAt(name);
  if (id.isNull())
    return OdDbObjectPtr();
  return id.openObject(openMode, false);
}

bool OdDbDictionary::has(const OdString& name) const
{
  assertReadEnabled();
  return OdDbDictionaryImpl::getImpl(this)->findItem(name) != nullptr;
}

bool OdDbDictionary::hasId(const OdDbObjectId& objectId) const
{
  assertReadEnabled();
  const OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  for (OdUInt32 i = 0; i < pImpl->sortedItems().length(); ++i)
  {
    const OdUInt32 itemPosition = pImpl->itemAt(i);
    if (itemPosition != kNoPosition && pImpl->items()[itemPosition].getVal() == objectId)
      return true;
  }
  return false;
}

OdString OdDbDictionary::nameAt(const OdDbObjectId& objectId) const
{
  assertReadEnabled();
  OdStaticRxObject<InsertionOrderIterator> walk(&OdDbDictionaryImpl::getImpl(this)->items(), true);
  return walk.setPosition(objectId) ? walk.name() : OdString();
}

OdUInt32 OdDbDictionary::numEntries() const
{
  assertReadEnabled();
  return OdDbDictionaryImpl::getImpl(this)->sortedItems().length();
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, OdDbObject* pNewValue)
{
  if (!pNewValue)
    throw OdError(eNullEntityPointer);
  assertWriteEnabled(false, false);
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  const OdDbObjectId dictId = pImpl->m_id;

  if (OdDbObjectId(pNewValue->id()).isNull())
  {
    if (!pImpl->m_pDatabase)
      throw OdError(eObjectNotInDatabase);
    pImpl->m_pDatabase->addObject(pNewValue, dictId);
  }
  else
  {
    pNewValue->setOwnerId(dictId);
  }
  const OdDbObjectId newId(pNewValue->id());

  OdString key = pImpl->anonymousName(name);
  if (key.isEmpty())
    key = pImpl->anonymousName(OdString(L"*"));
  // The database's "object added" flag joins here once the database record
  // keeps its flags word.
  assertWriteEnabled(false, true);

  OdUInt32 sortedPosition;
  if (!pImpl->find(key, sortedPosition))
  {
    if (OdDbDwgFiler* pFiler = pImpl->undoFiler(this))
      OdDbDictionaryImpl::writeAddedRecord(pFiler, key);
    else
      pImpl->m_flags |= OdDbDictionaryImpl::kUnrecordedChange;
    const OdUInt32 itemPosition = pImpl->items().length();
    pImpl->items().append(OdDbDictItem(key, newId));
    pImpl->sortedItems().insertAt(sortedPosition, itemPosition);
  }
  else
  {
    const OdUInt32 itemPosition = pImpl->sortedItems()[sortedPosition];
    const OdDbObjectId oldId = pImpl->items()[itemPosition].getVal();
    if (oldId != newId)
    {
      if (OdDbDwgFiler* pFiler = pImpl->undoFiler(this))
        OdDbDictionaryImpl::writeReplacedRecord(pFiler, key, oldId);
      else
        pImpl->m_flags |= OdDbDictionaryImpl::kUnrecordedChange;
      pImpl->items()[itemPosition].setVal(newId);
      OdDbObjectPtr pOld = oldId.openObject(kOpenForWrite, false);
      if (!pOld.isNull())
      {
        pOld->erase(true);
        // The erase notifications may have touched the entry.
        if (itemPosition < pImpl->items().length())
          pImpl->items()[itemPosition].setVal(newId);
      }
    }
  }

  if (!dictId.isNull())
    pNewValue->addPersistentReactor(dictId);
  return newId;
}

OdDbObjectId OdDbDictionary::remove(const OdString& name)
{
  assertWriteEnabled(false, false);
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  OdUInt32 sortedPosition;
  if (!pImpl->find(name, sortedPosition))
    return OdDbObjectId::kNull;
  assertWriteEnabled(false, true);
  const OdUInt32 itemPosition = pImpl->sortedItems()[sortedPosition];
  const OdDbDictItem item = pImpl->items()[itemPosition];
  if (OdDbDwgFiler* pFiler = pImpl->undoFiler(this))
    OdDbDictionaryImpl::writeRemovedRecord(pFiler, item.getKey(), item.getVal(), itemPosition, sortedPosition,
                                           pImpl->items().length());
  else
    pImpl->m_flags |= OdDbDictionaryImpl::kUnrecordedChange;
  pImpl->removeAtSorted(sortedPosition);
  return item.getVal();
}

void OdDbDictionary::removeById(const OdDbObjectId& objectId)
{
  assertReadEnabled();
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  for (OdUInt32 i = 0; i < pImpl->sortedItems().length(); ++i)
  {
    const OdUInt32 itemPosition = pImpl->itemAt(i);
    if (itemPosition == kNoPosition || pImpl->items()[itemPosition].getVal() != objectId)
      continue;
    assertWriteEnabled(false, true);
    const OdDbDictItem item = pImpl->items()[itemPosition];
    if (OdDbDwgFiler* pFiler = pImpl->undoFiler(this))
      OdDbDictionaryImpl::writeRemovedRecord(pFiler, item.getKey(), item.getVal(), itemPosition, i,
                                             pImpl->items().length());
    else
      pImpl->m_flags |= OdDbDictionaryImpl::kUnrecordedChange;
    pImpl->removeAtSorted(i);
    return;
  }
}

bool OdDbDictionary::setName(const OdString& oldName, const OdString& newName)
{
  if (newName.isEmpty())
    return false;
  assertWriteEnabled(false, false);
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  const OdString key = pImpl->anonymousName(newName);
  OdUInt32 oldPosition;
  if (!pImpl->find(oldName, oldPosition))
    return false;
  const OdUInt32 itemPosition = pImpl->sortedItems()[oldPosition];
  pImpl->sortedItems().removeAt(oldPosition);
  OdUInt32 newPosition;
  if (pImpl->find(key, newPosition))
  {
    pImpl->sortedItems().insertAt(oldPosition, itemPosition);
    return false;
  }
  pImpl->sortedItems().insertAt(newPosition, itemPosition);
  // The stored spelling is what undo must bring back.
  const OdString previousKey = pImpl->items()[itemPosition].getKey();
  pImpl->items()[itemPosition].setKey(key);
  assertWriteEnabled(false, true);
  if (OdDbDwgFiler* pFiler = pImpl->undoFiler(this))
    OdDbDictionaryImpl::writeRenamedRecord(pFiler, previousKey, key);
  else
    pImpl->m_flags |= OdDbDictionaryImpl::kUnrecordedChange;
  return true;
}

OdDbDictionaryIteratorPtr OdDbDictionary::newIterator(int type) const
{
  assertReadEnabled();
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  OdDbDictionaryIterator* pIter;
  if (type == 0)
    pIter = new OdRxObjectImpl<KeyOrderIterator>(pImpl, true);
  else
    pIter = new OdRxObjectImpl<InsertionOrderIterator>(&pImpl->items(), true);
  return OdDbDictionaryIteratorPtr(pIter, kOdRxObjAttach);
}

bool OdDbDictionary::isHardOwner() const
{
  assertReadEnabled();
  return (OdDbDictionaryImpl::getImpl(this)->m_flags & OdDbDictionaryImpl::kHardOwner) != 0;
}

void OdDbDictionary::setHardOwner(bool hardOwner)
{
  assertWriteEnabled(true, true);
  OdUInt8& flags = OdDbDictionaryImpl::getImpl(this)->m_flags;
  if (hardOwner)
    flags |= OdDbDictionaryImpl::kHardOwner;
  else
    flags &= static_cast<OdUInt8>(~OdDbDictionaryImpl::kHardOwner);
}

OdInt32 OdDbDictionary::mergeStyle() const
{
  assertReadEnabled();
  return OdDbDictionaryImpl::getImpl(this)->m_mergeStyle;
}

void OdDbDictionary::setMergeStyle(OdInt32 mergeStyle)
{
  OdDbDictionaryImpl::getImpl(this)->m_mergeStyle = mergeStyle;
}

OdString OdDbDictionary::uniqueNameFromPath(const OdString& path, int maxLength) const
{
  assertReadEnabled();
  if (maxLength < 0)
    maxLength = 0;
  const int slash = std::max(path.reverseFind(L'\\'), path.reverseFind(L'/'));
  const OdString fileName = path.mid(slash + 1);
  const int dot = fileName.reverseFind(L'.');
  OdString baseName = dot >= 0 ? fileName.left(dot) : fileName;
  if (baseName.getLength() > maxLength)
    baseName = baseName.left(maxLength);
  if (!has(baseName))
    return baseName;
  // Each n gives a different candidate and the entries are finite, so the
  // loop ends at the latest once n passes the number of entries.
  for (int n = 1;; ++n)
  {
    OdString suffix;
    suffix.format(L"_%d", n);
    if (suffix.getLength() > maxLength)
      return OdString();
    OdString candidate = baseName;
    if (candidate.getLength() + suffix.getLength() > maxLength)
      candidate = candidate.left(std::max(0, candidate.getLength() - suffix.getLength()));
    candidate += suffix;
    if (!has(candidate))
      return candidate;
  }
}

void OdDbDictionary::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != classDesc())
  {
    // Records of the object part go to the object base's replay; nothing
    // else may reach a dictionary.
    if (pClass != OdDbObject::classDesc())
      throw OdError_NotThatKindOfClass(pClass, classDesc());
    OdDbObject::applyUndoRecord(pFiler, pClass);
    return;
  }
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  switch (pFiler->readInt16())
  {
    case OdDbDictionaryImpl::kUndoAdded:
    {
      const OdString key = pFiler->readString();
      remove(key);
      break;
    }
    case OdDbDictionaryImpl::kUndoReplaced:
    {
      const OdString key = pFiler->readString();
      const OdDbObjectId id = pFiler->readSoftPointerId();
      // A null id was never an entry's value and stops the replay.
      OdDbObjectPtr pObject = id.isNull() ? id.openObjectOrThrow(kOpenForWrite, true)
                                          : id.openObject(kOpenForWrite, true);
      if (!pObject.isNull())
      {
        setAt(key, pObject.get());
        break;
      }
      // The former value names no object (a file may give an entry a handle
      // of nothing): the entry gets that id back as it was.
      assertWriteEnabled(false, true);
      OdUInt32 sortedPosition;
      if (pImpl->find(key, sortedPosition))
        pImpl->items()[pImpl->sortedItems()[sortedPosition]].setVal(id);
      break;
    }
    case OdDbDictionaryImpl::kUndoRemoved:
    {
      assertWriteEnabled(false, true);
      const OdString key = pFiler->readString();
      const OdDbObjectId id = pFiler->readSoftPointerId();
      const OdUInt32 itemPosition = static_cast<OdUInt32>(pFiler->readInt32());
      const OdUInt32 sortedPosition = static_cast<OdUInt32>(pFiler->readInt32());
      const OdUInt32 itemCount = static_cast<OdUInt32>(pFiler->readInt32());
      OdDbDictionaryImpl::ItemArray& items = pImpl->items();
      const OdUInt32 count = items.length();
      const OdDbStub* pStub = id;
      if (pStub && pStub->hasFlags(OdDbStub::kErased) && pStub->hasFlags(OdDbStub::kLoadResolver))
      {
        // Still on file: loading it settles its state before it is entered.
        id.openObject(kOpenForRead, true);
        OdUInt32 place;
        if (itemPosition < count && itemCount == count && items[itemPosition].isVacated() &&
            !pImpl->find(key, place))
        {
          items[itemPosition] = OdDbDictItem(key, id);
          pImpl->insertSorted(place, itemPosition);
        }
        else
        {
          pImpl->put(key, id);
        }
        if (OdDbDwgFiler* pRedo = pImpl->undoFiler(this))
          OdDbDictionaryImpl::writeAddedRecord(pRedo, key);
        break;
      }
      if (OdDbDwgFiler* pRedo = pImpl->undoFiler(this))
        OdDbDictionaryImpl::writeAddedRecord(pRedo, key);
      // The item goes back to its recorded position only when that slot is
      // free; a record that no longer fits the items is entered by key.
      const bool slotFree = itemPosition < std::max(count, itemCount) &&
                            (itemPosition >= count || items[itemPosition].isVacated());
      if (!slotFree)
      {
        pImpl->put(key, id);
        break;
      }
      if (count < itemCount)
        items.resize(itemCount);
      items[itemPosition] = OdDbDictItem(key, id);
      OdDbDictionaryImpl::SortedItemsArray& sorted = pImpl->sortedItems();
      if (!(pImpl->m_flags & OdDbDictionaryImpl::kUnrecordedChange) && sorted.length() >= sortedPosition)
      {
        pImpl->insertSorted(sortedPosition, itemPosition);
      }
      else
      {
        pImpl->insertSorted(sorted.length(), itemPosition);
        pImpl->setSorted(false);
      }
      break;
    }
    case OdDbDictionaryImpl::kUndoRenamed:
    {
      const OdString oldName = pFiler->readString();
      const OdString newName = pFiler->readString();
      setName(newName, oldName);
      break;
    }
    default:
      break;
  }
}

void OdDbDictionary::audit(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo)
    return;
  OdDbObject::audit(pAuditInfo);
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  if (pAuditInfo->fixErrors())
  {
    assertWriteEnabled(true, true);
    const int nErrorsBefore = pAuditInfo->numErrors();
    pImpl->audit(this, pAuditInfo);
    // An audit that fixed nothing leaves the dictionary unmodified.
    if (pAuditInfo->numErrors() == nErrorsBefore)
      pImpl->setModifiedNotified(false);
  }
  else
  {
    assertReadEnabled();
    pImpl->audit(this, pAuditInfo);
  }
}

void OdDbDictionary::erased(const OdDbObject* pObject, bool erasing)
{
  if (!pObject || pObject->isUndoing() || !erasing)
    return;
  assertNotifyEnabled();
  removeById(OdDbObjectId(pObject->id()));
}

void OdDbDictionary::reservedNotificationA(const OdDbObject*)
{
  assertNotifyEnabled();
}

void OdDbDictionary::subClose()
{
  OdDbObject::subClose();
  OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(this);
  // While a file is read, entries name objects that come later in the file.
  OdDbDatabase* pDb = database();
  if (!isNewObject() || isUndoing() || isCloneInProgress() ||
      (pDb && OdDbDatabaseImpl::getImpl(pDb)->isLoading()))
    return;
  const OdDbObjectId dictId = pImpl->m_id;
  OdDbObjectIdArray erasedIds;
  bool bNullSeen = false;
  // By position: opening the entries runs notifications that may touch the
  // items.
  for (OdUInt32 i = 0; i < pImpl->items().length(); ++i)
  {
    const OdDbObjectId id = pImpl->items()[i].getVal();
    if (id.isErased())
    {
      if (!id.isNull())
        erasedIds.append(id);
      else if (!bNullSeen)
      {
        bNullSeen = true;
        erasedIds.append(id);
      }
      continue;
    }
    OdDbObjectPtr pEntry = id.openObject(kOpenForWrite, false);
    if (!pEntry.isNull())
      pEntry->addPersistentReactor(dictId);
  }
  for (OdUInt32 i = 0; i < erasedIds.length(); ++i)
    removeById(erasedIds[i]);
}
