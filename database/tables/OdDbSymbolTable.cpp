// Symbol tables: the record set with its name index, lookups, adding,
// renaming and removing records, and the table iterator.
#include "OdDbSymbolTable.h"

#include <algorithm>
#include <cassert>
#include <cwchar>
#include <utility>
#include <vector>

#include "OdDbDatabase.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbSymbolTable, OdDbObject, L"AcDbSymbolTable", nullptr, 0, 0, 0, L"", L"",
                       0)

ODRX_DEFINE_MEMBERS_EX(OdDbSymbolTableIterator, OdRxObject, L"OdDbSymbolTableIterator", nullptr, 0,
                       0, 0, L"", L"", 0)

namespace
{
// Debug builds check every key a search compares against its record's name:
// a name changed behind the table's back shows here.
#ifndef NDEBUG
void checkKey(const OdDbSymbolNameKeys& keys, OdUInt32 position)
{
  assert(!keys.isStale(position) && "a record name changed without its table's key");
  (void)keys;
  (void)position;
}
#else
inline void checkKey(const OdDbSymbolNameKeys&, OdUInt32) {}
#endif

// The iterator that newIterator hands out: the state lives inside it.
class OdDbSymbolTableIteratorWithImpl : public OdDbSymbolTableIterator
{
 public:
  explicit OdDbSymbolTableIteratorWithImpl(OdDbSymbolTableIteratorImpl::ItemArray* pItems)
      : OdDbSymbolTableIterator(&m_state, false), m_state(pItems)
  {
  }

 private:
  OdDbSymbolTableIteratorImpl m_state;
};
}  // namespace

OdString oddbGetSymbolRecordName(const OdDbObjectId& id)
{
  if (id.isNull()) return OdString();
  // Every lookup by name reads a name per step of its search: a record in
  // memory is read in place, without the open and close around it.
  const OdDbStub* pStub = id;
  const OdUInt32 kNotInPlace = OdDbStub::kRedirect | OdDbStub::kResolverMask | OdDbStub::kLoading |
                               OdDbStub::kDatabaseOwnStub | OdDbStub::kErasedPermanently;
  if (pStub->object && !pStub->hasFlags(kNotInPlace))
  {
    const OdDbObject* pObject = static_cast<const OdDbObject*>(pStub->object);
    if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc())) return OdString();
    return OdDbSymbolTableRecordImpl::getImpl(static_cast<const OdDbSymbolTableRecord*>(pObject))
        ->getName();
  }
  OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    return OdString();
  return OdDbSymbolTableRecordImpl::getImpl(static_cast<OdDbSymbolTableRecord*>(pObject.get()))
      ->getName();
}

OdDbSymbolTableImpl* oddbLoadedSymbolTableImpl(const OdDbStub* pStub)
{
  const OdUInt32 kNotInPlace = OdDbStub::kRedirect | OdDbStub::kResolverMask | OdDbStub::kLoading |
                               OdDbStub::kDatabaseOwnStub | OdDbStub::kErasedPermanently;
  if (!pStub || !pStub->object || pStub->hasFlags(kNotInPlace)) return nullptr;
  if (!oddbIsKindOf(pStub->object, OdDbSymbolTable::classDesc())) return nullptr;
  return OdDbSymbolTableImpl::getImpl(static_cast<const OdDbSymbolTable*>(pStub->object));
}

OdString OdSymbolTableItem::getKey() const
{
  return oddbGetSymbolRecordName(m_id);
}

// The name index ---------------------------------------------------------------

const OdDbSymbolNameKeys& OdDbSymbolTableImpl::nameKeys() const
{
  // Read again as well when the table has another id now: what is trusted
  // depends on it.
  if (!m_nameKeys.isValid() || m_nameKeys.size() != m_items.length() ||
      m_nameKeys.table() != static_cast<const OdDbStub*>(m_id))
  {
    std::vector<const OdDbStub*> stubs(m_items.length());
    for (OdUInt32 i = 0; i < m_items.length(); ++i) stubs[i] = m_items[i].getVal();
    m_nameKeys.rebuild(stubs.data(), m_items.length(), m_id);
  }
  return m_nameKeys;
}

void OdDbSymbolTableImpl::sort()
{
  if (m_bSorted) return;
  const OdUInt32 nItems = m_items.length();
  const OdDbSymbolNameKeys& keys = nameKeys();
  m_nameKeys.refreshUntrusted();
  // Positions outside the items (a damaged index) go last, so the order stays
  // strict and no name is read outside.
  std::sort(m_sortedItems.begin(), m_sortedItems.end(),
            [&keys, nItems](OdUInt32 left, OdUInt32 right)
            {
              if (left >= nItems || right >= nItems) return left < nItems && right >= nItems;
              return keys.compareStored(left, right) < 0;
            });
  for (OdUInt32 place = m_sortedItems.length(); place-- > 0;)
  {
    if (m_sortedItems[place] < nItems) m_nameKeys.setPlaceHint(m_sortedItems[place], place);
  }
  m_bSorted = true;
}

OdUInt32 OdDbSymbolTableImpl::lowerBoundPlace(const OdDbSymbolNameKeys& keys,
                                              const OdDbSymbolNameKeys::Folded& name) const
{
  const OdUInt32 nItems = m_items.length();
  OdUInt32 low = 0, high = m_sortedItems.length();
  while (low < high)
  {
    const OdUInt32 middle = low + (high - low) / 2;
    const OdUInt32 position = m_sortedItems[middle];
    // A record that another owner holds now tells that owner of its renames;
    // the search finds it stale afterwards and reads the names again.
    if (position < nItems && keys.stubAt(position) == m_items[position].getVal() &&
        keys.stubAt(position) && keys.stubAt(position)->owner == static_cast<const OdDbStub*>(m_id))
      checkKey(keys, position);
    if (position < nItems && keys.compareAt(position, name) < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

bool OdDbSymbolTableImpl::lowerBoundOnKeys(const OdDbSymbolNameKeys::Folded& name, OdUInt32& place,
                                           bool& bStale)
{
  sort();
  const OdDbSymbolNameKeys& keys = nameKeys();
  place = lowerBoundPlace(keys, name);
  bStale = false;
  if (place >= m_sortedItems.length()) return false;
  const OdUInt32 position = m_sortedItems[place];
  if (position >= m_items.length()) return false;
  // An item changed without the table knowing (its key is another record's),
  // or a record of another owner now (its renames go there): read again.
  const OdDbStub* pStub = m_items[position].getVal();
  bStale = pStub != keys.stubAt(position) || (pStub && keys.isTrusted(position) &&
                                              pStub->owner != static_cast<const OdDbStub*>(m_id));
  return !bStale && keys.compareAt(position, name) == 0;
}

bool OdDbSymbolTableImpl::lowerBound(const OdDbSymbolNameKeys::Folded& name, OdUInt32& place)
{
  bool bStale = false;
  const bool bHit = lowerBoundOnKeys(name, place, bStale);
  if (!bStale) return bHit;
  setSorted(false);
  return lowerBoundOnKeys(name, place, bStale);
}

bool OdDbSymbolTableImpl::lowerBound(const OdString& name, OdUInt32& place)
{
  return lowerBound(OdDbSymbolNameKeys::Folded(name), place);
}

bool OdDbSymbolTableImpl::findName(const OdString& name, bool bErased, OdUInt32& place)
{
  const OdDbSymbolNameKeys::Folded folded(name);
  OdUInt32 first = 0;
  if (!lowerBound(folded, first))
  {
    place = first;
    return false;
  }
  const OdDbSymbolNameKeys& keys = m_nameKeys;
  const OdUInt32 nItems = m_items.length();
  for (OdUInt32 current = first; current < m_sortedItems.length(); ++current)
  {
    const OdUInt32 position = m_sortedItems[current];
    if (position >= nItems) break;
    const OdDbObjectId id = m_items[position].getVal();
    if (current != first && keys.compareAt(position, folded) != 0) break;
    if (!id.isErased())
    {
      place = current;
      return true;
    }
  }
  place = first;
  return bErased;
}

OdDbObjectId OdDbSymbolTableImpl::getIdByName(const OdString& name, bool bErased)
{
  OdUInt32 place = 0;
  if (!findName(name, bErased, place)) return OdDbObjectId::kNull;
  const OdUInt32 position = m_sortedItems[place];
  return position < m_items.length() ? m_items[position].getVal() : OdDbObjectId::kNull;
}

OdDbObjectId OdDbSymbolTableImpl::getIdByNameRemembered(const OdString& name)
{
  const OdUInt32 kNotLive = OdDbStub::kRedirect | OdDbStub::kResolverMask | OdDbStub::kLoading |
                            OdDbStub::kDatabaseOwnStub | OdDbStub::kErased |
                            OdDbStub::kErasedPermanently;
  for (NameMemo& memo : m_nameMemos)
  {
    const OdDbStub* pRecord = memo.pRecord;
    if (!pRecord || name != memo.key) continue;
    if (memo.position < m_items.length() &&
        static_cast<const OdDbStub*>(m_items[memo.position].getVal()) == pRecord &&
        pRecord->owner == static_cast<const OdDbStub*>(m_id) && !pRecord->hasFlags(kNotLive) &&
        pRecord->object && oddbIsKindOf(pRecord->object, OdDbSymbolTableRecord::classDesc()) &&
        OdDbSymbolTableRecordImpl::getImpl(static_cast<const OdDbSymbolTableRecord*>(pRecord->object))
                ->getName() == memo.recordName)
      return OdDbObjectId(const_cast<OdDbStub*>(pRecord));
    memo.pRecord = nullptr;
  }
  OdUInt32 place = 0;
  if (!findName(name, false, place)) return OdDbObjectId::kNull;
  const OdUInt32 position = m_sortedItems[place];
  if (position >= m_items.length()) return OdDbObjectId::kNull;
  const OdDbObjectId id = m_items[position].getVal();
  const OdDbStub* pFound = id;
  if (pFound && pFound->object && !pFound->hasFlags(kNotLive) &&
      oddbIsKindOf(pFound->object, OdDbSymbolTableRecord::classDesc()))
  {
    NameMemo& memo = m_nameMemos[m_nextNameMemo];
    m_nextNameMemo = (m_nextNameMemo + 1) % kNameMemos;
    memo.key = name;
    memo.pRecord = pFound;
    memo.position = position;
    memo.recordName =
        OdDbSymbolTableRecordImpl::getImpl(static_cast<const OdDbSymbolTableRecord*>(pFound->object))
            ->getName();
  }
  return id;
}

bool OdDbSymbolTableImpl::findFirstByName(const OdString& name, OdDbObjectId& id)
{
  OdUInt32 place = 0;
  if (!lowerBound(name, place)) return false;
  id = m_items[m_sortedItems[place]].getVal();
  return true;
}

OdInt32 OdDbSymbolTableImpl::placeOfId(const OdDbObjectId& id) const
{
  const OdUInt32 nItems = m_items.length();
  const OdDbStub* pStub = id;
  const OdDbStub* pTable = m_id;
  // A sorted index holds the record under its key: find the item by its stub,
  // then its entry in the run of its key. Ids of the table's own database
  // compare as stubs, so a stub no item holds is in no entry.
  if (m_bSorted && pStub && pTable && pStub->database == pTable->database)
  {
    const OdDbSymbolNameKeys& keys = nameKeys();
    if (keys.hasExactPositions())
    {
      OdUInt32 position = 0;
      if (!keys.positionOf(pStub, position)) return -1;
      if (position < nItems && m_items[position].getVal() == id)
      {
        // Where the entry was put or last sorted to, else in the run of its
        // key. A lookup writes nothing: readers may share a table.
        const OdUInt32 hint = keys.placeHint(position);
        if (hint < m_sortedItems.length() && m_sortedItems[hint] == position) return OdInt32(hint);
        const OdDbSymbolNameKeys::Folded name = keys.foldedAt(position);
        for (OdUInt32 place = lowerBoundPlace(keys, name); place < m_sortedItems.length(); ++place)
        {
          const OdUInt32 entry = m_sortedItems[place];
          if (entry >= nItems) break;
          if (entry == position) return OdInt32(place);
          if (keys.compareAt(entry, name) != 0) break;
        }
      }
    }
  }
  // Not found there (or no order to trust): every entry.
  for (OdUInt32 place = 0; place < m_sortedItems.length(); ++place)
  {
    const OdUInt32 position = m_sortedItems[place];
    if (position < nItems && m_items[position].getVal() == id) return OdInt32(place);
  }
  return -1;
}

void OdDbSymbolTableImpl::insertIndexEntry(OdUInt32 place, OdUInt32 position)
{
  m_sortedItems.insertAt(place, position);
  if (m_nameKeys.isValid() && position < m_nameKeys.size())
    m_nameKeys.setPlaceHint(position, place);
}

void OdDbSymbolTableImpl::recordNameChanged(const OdDbStub* pRecord, const OdString& name)
{
  if (m_nameKeys.nameChanged(pRecord, name)) m_bSorted = false;
}

void OdDbSymbolTableImpl::recordLeft(const OdDbStub* pRecord)
{
  if (m_nameKeys.isValid()) m_nameKeys.distrust(pRecord);
}

OdDbObjectId OdDbSymbolTableImpl::idAt(OdInt16 position) const
{
  if (position < 0 || OdUInt32(position) >= m_items.length()) throw OdError_InvalidIndex();
  return m_items[OdUInt32(position)].getVal();
}

OdInt16 OdDbSymbolTableImpl::indexOfId(const OdDbObjectId& id) const
{
  const OdInt32 place = placeOfId(id);
  return place < 0 ? OdInt16(-1) : OdInt16(m_sortedItems[OdUInt32(place)] & 0xFFFF);
}

OdString OdDbSymbolTableImpl::nameAt(OdInt16 position) const
{
  return oddbGetSymbolRecordName(idAt(position));
}

OdInt16 OdDbSymbolTableImpl::indexOfName(const OdString& name)
{
  OdUInt32 place = 0;
  if (!findName(name, false, place)) return -1;
  return OdInt16(m_sortedItems[place] & 0xFFFF);
}

bool OdDbSymbolTableImpl::checksRecordName(const OdDbSymbolTableRecord*) const
{
  return true;
}

bool OdDbSymbolTableImpl::isValidRecordClass(const OdRxClass* pClass) const
{
  return pClass && pClass->isDerivedFrom(OdDbSymbolTableRecord::classDesc());
}

OdString OdDbSymbolTableImpl::recordDxfName() const
{
  return OdString(L"SYMBOL_TABLE_RECORD");
}

OdResult OdDbSymbolTableImpl::renameRecord(const OdString& oldName, const OdString& newName,
                                           const OdDbObjectId& id)
{
  const OdDbSymbolNameKeys::Folded folded(oldName);
  OdUInt32 place = 0;
  if (!lowerBound(folded, place)) return eKeyNotFound;
  const OdUInt32 nItems = m_items.length();
  bool bFound = false;
  for (; place < m_sortedItems.length(); ++place)
  {
    const OdUInt32 position = m_sortedItems[place];
    if (position >= nItems) return eKeyNotFound;
    const OdDbObjectId itemId = m_items[position].getVal();
    if (itemId == id)
    {
      bFound = true;
      break;
    }
    if (m_nameKeys.compareAt(position, folded) != 0) return eKeyNotFound;
  }
  if (!bFound) return eKeyNotFound;
  const OdUInt32 position = m_sortedItems[place];
  m_sortedItems.removeAt(place);
  const bool bErased = id.isErased();
  OdUInt32 newPlace = 0;
  if (findName(newName, bErased, newPlace) && !bErased)
  {
    m_sortedItems.insertAt(place, position);
    return eDuplicateRecordName;
  }
  // The caller, the record's own rename, stores the name in the record: it
  // holds the record open for write. The key is the new name already, so
  // the record's news of it leaves the order alone.
  insertIndexEntry(newPlace, position);
  if (m_nameKeys.isValid() && position < m_nameKeys.size()) m_nameKeys.setName(position, newName);
  return eOk;
}

void OdDbSymbolTableImpl::removeRecordId(OdDbSymbolTable*, const OdDbObjectId& id)
{
  const OdInt32 place = placeOfId(id);
  if (place < 0) return;
  const OdUInt32 position = m_sortedItems[OdUInt32(place)];
  m_items[position].setVal(OdDbObjectId::kNull);
  if (m_nameKeys.isValid() && position < m_nameKeys.size()) m_nameKeys.clearAt(position);
  m_sortedItems.removeAt(OdUInt32(place));
}

OdDbObjectId OdDbSymbolTableImpl::appendRecord(OdDbSymbolTable* pTable, OdDbSymbolTableRecord* pRecord)
{
  OdDbObjectId id = pRecord->objectId();
  if (!id.isNull())
  {
    // A record another table holds no longer tells that table of its renames.
    const OdDbStub* pOldOwner = static_cast<const OdDbStub*>(id)->owner;
    if (pOldOwner && pOldOwner != static_cast<const OdDbStub*>(m_id))
    {
      if (OdDbSymbolTableImpl* pOldImpl = oddbLoadedSymbolTableImpl(pOldOwner))
        pOldImpl->recordLeft(id);
    }
    pRecord->setOwnerId(pTable->objectId());
  }
  else
  {
    OdDbDatabase* pDb = pTable->database();
    if (!pDb) throw OdError(eNoDatabase);
    id = pDb->addObject(pRecord, pTable->objectId());
  }
  const bool bKeys = m_nameKeys.isValid() && m_nameKeys.size() == m_items.length();
  m_items.append(OdSymbolTableItem(id));
  if (bKeys) m_nameKeys.append(id, OdDbSymbolTableRecordImpl::getImpl(pRecord)->getName(), m_id);
  return id;
}

void OdDbSymbolTableImpl::removeDatabaseRecords(const OdDbObjectId& tableId, OdDbDatabase* pDb)
{
  OdDbObjectPtr pTable = tableId.openObjectOrThrow(kOpenForWrite);
  pTable->assertWriteEnabled();
  OdDbObjectIdArray ids;
  for (OdUInt32 i = 0; i < m_items.length(); ++i)
  {
    const OdDbObjectId id = m_items[i].getVal();
    if (!id.isNull() && id.database() == pDb) ids.append(id);
  }
  for (OdUInt32 i = 0; i < ids.length(); ++i) removeRecordId(nullptr, ids[i]);
}

void OdDbSymbolTableImpl::makeFirst(const OdDbObjectId& id)
{
  const OdInt32 found = placeOfId(id);
  if (found < 0) return;
  const OdUInt32 position = m_sortedItems[OdUInt32(found)];
  for (OdUInt32 place = 0; place < m_sortedItems.length(); ++place)
  {
    if (m_sortedItems[place] == 0)
    {
      m_sortedItems[place] = position;
      break;
    }
  }
  if (!m_items.isEmpty())
  {
    const OdSymbolTableItem first = m_items[0];
    m_items[0] = m_items[position];
    m_items[position] = first;
    if (m_nameKeys.isValid() && position < m_nameKeys.size()) m_nameKeys.swap(0, position);
  }
  m_sortedItems[OdUInt32(found)] = 0;
  // The items changed places, not records: the keys moved along.
  m_bSorted = false;
}

void OdDbSymbolTableImpl::clear(OdDbSymbolTable* pTable)
{
  pTable->assertWriteEnabled();
  m_items.clear();
  m_sortedItems.clear();
  m_nameKeys.invalidate();
  m_bSorted = true;
}

// The stub mark of an xref block already collected for its long names.
const OdUInt32 kLongXrefNameMark = 0x10;

void OdDbSymbolTableImpl::collectXrefBlocksWithLongNames(OdDbObjectIdArray& xrefBlocks) const
{
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead);
  if (!oddbIsKindOf(pObject.get(), OdDbSymbolTable::classDesc())) return;
  const OdDbSymbolTable* pTable = static_cast<const OdDbSymbolTable*>(pObject.get());
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord();
    if (pRecord.isNull()) continue;
    const OdDbSymbolTableRecordImpl* pRecordImpl = OdDbSymbolTableRecordImpl::getImpl(pRecord);
    OdDbStub* pBlock = pRecordImpl->m_xrefBlockId;
    if (!pRecordImpl->isDependent() || pRecordImpl->getName().getLength() <= 31 || !pBlock ||
        pBlock->hasFlags(kLongXrefNameMark))
      continue;
    pBlock->setFlags(kLongXrefNameMark);
    xrefBlocks.append(pRecordImpl->m_xrefBlockId);
  }
}

// The table ----------------------------------------------------------------------

OdDbSymbolTable::OdDbSymbolTable(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbSymbolTable::~OdDbSymbolTable() = default;

OdDbSymbolTableRecordPtr OdDbSymbolTable::getRecord(const OdString& name, int openMode,
                                                    bool openErased) const
{
  assertReadEnabled();
  const OdDbObjectId id = OdDbSymbolTableImpl::getImpl(this)->getIdByName(name, openErased);
  if (id.isNull()) return OdDbSymbolTableRecordPtr();
  OdDbObjectPtr pObject = id.openObject(openMode, openErased);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    return OdDbSymbolTableRecordPtr();
  return OdDbSymbolTableRecordPtr(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
}

OdDbObjectId OdDbSymbolTable::getRecordId(const OdString& name, bool getErased) const
{
  assertReadEnabled();
  return OdDbSymbolTableImpl::getImpl(this)->getIdByName(name, getErased);
}

bool OdDbSymbolTable::hasName(const OdString& name) const
{
  assertReadEnabled();
  return !OdDbSymbolTableImpl::getImpl(this)->getIdByName(name, false).isNull();
}

bool OdDbSymbolTable::hasId(const OdDbObjectId& id) const
{
  assertReadEnabled();
  return OdDbSymbolTableImpl::getImpl(this)->placeOfId(id) >= 0;
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipErased) const
{
  assertReadEnabled();
  OdDbSymbolTableIteratorPtr pIter(new OdRxObjectImpl<OdDbSymbolTableIteratorWithImpl>(
                                       OdDbSymbolTableImpl::getImpl(this)->itemsToWalk()),
                                   kOdRxObjAttach);
  pIter->start(atBeginning, skipErased);
  return pIter;
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* pRecord)
{
  assertReadEnabled();
  if (!pRecord) throw OdError(eNullObjectPointer);
  OdDbDatabase* pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(this);
  if (!pImpl->isValidRecordClass(pRecord->getRxClass())) throw OdError(eNotThatKindOfClass);
  const OdString name = pRecord->name();
  if (name.isEmpty()) throw OdError(eEmptyRecordName);
  assertWriteEnabled();
  OdUInt32 place = 0;
  if (pImpl->findName(name, false, place))
    throw OdError_DuplicateRecordName(
        std::as_const(*pImpl).items()[pImpl->index()[place]].getVal());
  const OdDbObjectId id = pImpl->appendRecord(this, pRecord);
  pImpl->insertIndexEntry(place, std::as_const(*pImpl).items().length() - 1);
  return id;
}

// The iterator ---------------------------------------------------------------------

OdDbSymbolTableIterator::OdDbSymbolTableIterator()
    : m_pImpl(new OdDbSymbolTableIteratorImpl), m_bOwned(true)
{
}

OdDbSymbolTableIterator::OdDbSymbolTableIterator(OdDbSymbolTableIteratorImpl* pImpl, bool bOwned)
    : m_pImpl(pImpl), m_bOwned(bOwned)
{
}

OdDbSymbolTableIterator::~OdDbSymbolTableIterator()
{
  if (m_bOwned) delete m_pImpl;
}

void OdDbSymbolTableIterator::start(bool atBeginning, bool skipErased)
{
  m_pImpl->start(atBeginning, skipErased);
}

bool OdDbSymbolTableIterator::done() const
{
  return m_pImpl->done();
}

OdDbObjectId OdDbSymbolTableIterator::getRecordId() const
{
  return m_pImpl->getRecordId();
}

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(int openMode, bool openErased) const
{
  return m_pImpl->getRecord(openMode, openErased);
}

void OdDbSymbolTableIterator::step(bool forward, bool skipErased)
{
  m_pImpl->step(forward, skipErased);
}

void OdDbSymbolTableIterator::seek(const OdDbObjectId& id)
{
  m_pImpl->seek(id);
}

void OdDbSymbolTableIterator::seek(const OdDbSymbolTableRecord* pRecord)
{
  m_pImpl->seek(pRecord);
}

void OdDbSymbolTableIteratorImpl::skip(int direction)
{
  if (!m_bSkipErased) return;
  while (m_index < count())
  {
    const OdDbObjectId id = (*m_pStorage)[m_index].getVal();
    OdDbStub* pStub = id;
    // An object not loaded yet is opened once so that its erased state is known.
    if (pStub && pStub->hasFlags(OdDbStub::kLoadResolver)) id.openObject(kOpenForRead, true);
    if (!id.isErased()) return;
    m_index += static_cast<OdUInt32>(direction);
  }
}

void OdDbSymbolTableIteratorImpl::start(bool atBeginning, bool skipErased)
{
  m_step = atBeginning ? 1 : -1;
  m_index = atBeginning ? 0 : count() - 1;
  m_bSkipErased = skipErased;
  skip(m_step);
}

bool OdDbSymbolTableIteratorImpl::done() const
{
  return m_index >= count();
}

OdDbObjectId OdDbSymbolTableIteratorImpl::getRecordId() const
{
  if (done()) throw OdError_InvalidIndex();
  return (*m_pStorage)[m_index].getVal();
}

OdDbSymbolTableRecordPtr OdDbSymbolTableIteratorImpl::getRecord(int openMode, bool openErased) const
{
  OdDbObjectPtr pObject = getRecordId().openObject(openMode, openErased);
  if (pObject.isNull()) return OdDbSymbolTableRecordPtr();
  if (!oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return OdDbSymbolTableRecordPtr(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
}

void OdDbSymbolTableIteratorImpl::step(bool forward, bool skipErased)
{
  m_bSkipErased = skipErased;
  const OdUInt32 n = count();
  if (forward)
  {
    if (m_index > n && n > 0)
    {
      m_index = 0;
      skip(1);
    }
    if (m_index < n)
    {
      ++m_index;
      skip(1);
    }
  }
  else
  {
    if (m_index == n && n > 0)
    {
      m_index = n - 1;
      skip(-1);
    }
    if (m_index < n)
    {
      --m_index;
      skip(-1);
    }
  }
}

void OdDbSymbolTableIteratorImpl::seek(const OdDbSymbolTableRecord* pRecord)
{
  if (pRecord) seek(pRecord->objectId());
}

void OdDbSymbolTableIteratorImpl::seek(const OdDbObjectId& id)
{
  const OdUInt32 n = count();
  for (OdUInt32 i = 0; i < n; ++i)
  {
    if ((*m_pStorage)[i].getVal() == id)
    {
      m_index = i;
      return;
    }
  }
}
