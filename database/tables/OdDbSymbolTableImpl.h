// OdDbSymbolTableImpl: the records of a symbol table and their name index.
#ifndef OD_ODDBSYMBOLTABLEIMPL_H
#define OD_ODDBSYMBOLTABLEIMPL_H

#include "OdBaseDictionaryImpl.h"
#include "OdBaseIteratorImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbSymbolNameKeys.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdRxClass.h"
#include "lessnocase.h"

class OdDbDxfFiler;

// Whether the object is of the class or one derived from it; false for null.
inline bool oddbIsKindOf(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass()->isDerivedFrom(pClass);
}

class OdDbFiler;
class OdRxClass;
struct OdDbStub;

// One entry of a table: the id of a record, or the null id for a hole. Its
// key is the record's name, read from the record each time.
class OdSymbolTableItem
{
 public:
  OdSymbolTableItem() = default;
  OdSymbolTableItem(const OdDbObjectId& id) : m_id(id) {}

  OdString getKey() const;
  const OdDbObjectId& getVal() const { return m_id; }
  void setVal(const OdDbObjectId& id) { m_id = id; }

 private:
  OdDbObjectId m_id;
};

typedef OdBaseDictionaryImpl<OdString, OdDbObjectId, lessnocase<OdString>, OdSymbolTableItem>
    OdDbSymbolTableMap;

// The name of the record behind an id: opened for read with erased records
// allowed; empty for a null id, an object that does not open or one that is
// no symbol table record.
OdString oddbGetSymbolRecordName(const OdDbObjectId& id);

class OdDbSymbolTableImpl;

// The implementation of the table behind a stub when it is in memory; null
// for anything else (no object, one not loaded, one that is no table).
OdDbSymbolTableImpl* oddbLoadedSymbolTableImpl(const OdDbStub* pStub);

// The items keep insertion order and may hold holes (null ids); the index
// lists the positions of the named records in name order whenever the sorted
// mark is set. Erased records keep their item and index entry. Searches by
// name compare the folded names kept beside the items (OdDbSymbolNameKeys);
// whoever changes the items through items() or clears the sorted mark makes
// them be read again.
class OdDbSymbolTableImpl : public OdDbSymbolTableMap, public OdDbObjectImpl
{
 public:
  typedef OdDbSymbolTableMap::ItemArray ItemArray;
  typedef OdDbSymbolTableMap::SortedItemsArray SortedItemsArray;

  // Which items a DWG file gets (see OdDbSymbolTable::writeDwgFields).
  enum DwgItemRule
  {
    // Each record is checked: dependent ones and those of other databases go
    // as null ids.
    kCheckRecords,
    // With VISRETAIN set every item goes as stored.
    kAllWhenVisRetain,
    // With VISRETAIN set every item of the table's own database goes.
    kOwnDatabaseWhenVisRetain
  };

  OdDbSymbolTableImpl() = default;
  ~OdDbSymbolTableImpl() override = default;

  static OdDbSymbolTableImpl* getImpl(const OdDbSymbolTable* pTable)
  {
    return static_cast<OdDbSymbolTableImpl*>(pTable->impl());
  }

  // Reads every name once and orders the index by them.
  void sort() override;
  // The item at a position; OdError_InvalidIndex outside the items.
  virtual OdDbObjectId idAt(OdInt16 position) const;
  // The item position of the first index entry holding the id; -1 when none.
  virtual OdInt16 indexOfId(const OdDbObjectId& id) const;
  // The record name at an item position; OdError_InvalidIndex outside.
  virtual OdString nameAt(OdInt16 position) const;
  // The item position of the live record of that name; -1 when none.
  virtual OdInt16 indexOfName(const OdString& name);

  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  // Whether the record (null: the table as a whole) takes part in name checks.
  virtual bool checksRecordName(const OdDbSymbolTableRecord* pRecord) const;
  // Whether records of the class belong in the table.
  virtual bool isValidRecordClass(const OdRxClass* pClass) const;
  // The DXF name of the table's record kind (group 2 of its header).
  virtual OdString recordDxfName() const;
  virtual DwgItemRule dwgItemRule() const { return kCheckRecords; }

  // The first index place whose name is not below the key; true when that
  // entry's name equals the key (letter case ignored).
  bool lowerBound(const OdString& name, OdUInt32& place);
  // The index place of the record of that name: a live one first; the first
  // erased one of the run only with bErased.
  bool findName(const OdString& name, bool bErased, OdUInt32& place);
  OdDbObjectId getIdByName(const OdString& name, bool bErased);
  // The first entry of that name in name order, erased or not.
  bool findFirstByName(const OdString& name, OdDbObjectId& id);
  // Moves the record's index entry from the old name to the new one; the
  // caller then stores the new name in the record. eOk, eKeyNotFound (not
  // indexed under the old name) or eDuplicateRecordName (a live record has
  // it; nothing changes).
  OdResult renameRecord(const OdString& oldName, const OdString& newName, const OdDbObjectId& id);
  // The first index entry holding the id becomes a hole.
  void removeRecordId(OdDbSymbolTable* pTable, const OdDbObjectId& id);
  // The record joins the items (its index entry is the caller's): a record
  // with an id gets the table as owner, a new one is added to the table's
  // database (eNoDatabase without one). Answers the record's id.
  OdDbObjectId appendRecord(OdDbSymbolTable* pTable, OdDbSymbolTableRecord* pRecord);
  // Every item of the database becomes a hole.
  void removeDatabaseRecords(const OdDbObjectId& tableId, OdDbDatabase* pDb);
  // Swaps the record with the first item.
  void makeFirst(const OdDbObjectId& id);
  void clear(OdDbSymbolTable* pTable);
  // The DXF record count (group 70) the filer gets.
  OdUInt32 dxfRecordCount(const OdDbSymbolTable* pTable, OdDbDxfFiler* pFiler,
                          bool bVisRetain) const;

  // Appends, once each, the xref blocks of the dependent records whose names
  // are longer than 31 characters (marking the blocks' stubs; the save path
  // clears the marks).
  void collectXrefBlocksWithLongNames(OdDbObjectIdArray& xrefBlocks) const;

  // The index place of the first entry holding the id; -1 when none.
  OdInt32 placeOfId(const OdDbObjectId& id) const;
  // Inserts the item position into the index at the place.
  void insertIndexEntry(OdUInt32 place, OdUInt32 position);

  // A record of this table (its stub) now has the name it is indexed by
  // (OdDbSymbolTableRecordImpl::getName): its key follows, and a changed key
  // leaves the index to be sorted again.
  void recordNameChanged(const OdDbStub* pRecord, const OdString& name);
  // The record now belongs to another table: its renames no longer reach
  // this one, so its key is read from it again each time.
  void recordLeft(const OdDbStub* pRecord);

  // Writable items: the name keys are read again before the next search.
  ItemArray& items()
  {
    m_nameKeys.invalidate();
    return m_items;
  }
  const ItemArray& items() const { return m_items; }
  // The items for an iterator, which only reads them: the keys stay.
  ItemArray* itemsToWalk() { return &m_items; }
  SortedItemsArray& index() { return m_sortedItems; }
  const SortedItemsArray& index() const { return m_sortedItems; }
  bool isSorted() const { return m_bSorted; }
  // Clearing the mark also has the names read again: whatever disturbed the
  // order may have changed the records behind the items.
  void setSorted(bool bSorted)
  {
    m_bSorted = bSorted;
    if (!bSorted) m_nameKeys.invalidate();
  }
  // getIdByName(name, false) for a caller that asks for the same few names
  // over and over (the layers of the entities of a file being read): the
  // last records found are answered again while they are live, still this
  // table's items at the same positions and named as they were.
  OdDbObjectId getIdByNameRemembered(const OdString& name);

 private:
  // The keys of the items, read first when they are not valid.
  const OdDbSymbolNameKeys& nameKeys() const;
  // The first index place whose key is not below the folded name.
  OdUInt32 lowerBoundPlace(const OdDbSymbolNameKeys& keys,
                           const OdDbSymbolNameKeys::Folded& name) const;
  bool lowerBound(const OdDbSymbolNameKeys::Folded& name, OdUInt32& place);
  // lowerBound on keys known valid; false with the place of a stale hit.
  bool lowerBoundOnKeys(const OdDbSymbolNameKeys::Folded& name, OdUInt32& place, bool& bStale);

  mutable OdDbSymbolNameKeys m_nameKeys;
  // The last answers of getIdByNameRemembered, replaced in turn.
  struct NameMemo
  {
    OdString key;
    const OdDbStub* pRecord = nullptr;
    OdUInt32 position = 0;
    OdString recordName;
  };
  static constexpr unsigned kNameMemos = 8;
  NameMemo m_nameMemos[kNameMemos];
  unsigned m_nextNameMemo = 0;
};

// The walking state of a table iterator: a position in the table's items.
class OdDbSymbolTableIteratorImpl
    : public OdBaseIteratorImpl<OdDbSymbolTableMap::ItemArray, OdString, OdDbObjectId>
{
 public:
  typedef OdDbSymbolTableMap::ItemArray ItemArray;

  explicit OdDbSymbolTableIteratorImpl(ItemArray* pItems = nullptr)
      : OdBaseIteratorImpl<ItemArray, OdString, OdDbObjectId>(pItems, 0, 1, true)
  {
  }
  virtual ~OdDbSymbolTableIteratorImpl() = default;

  virtual void start(bool atBeginning, bool skipErased);
  virtual bool done() const;
  virtual OdDbObjectId getRecordId() const;
  virtual OdDbSymbolTableRecordPtr getRecord(int openMode, bool openErased) const;
  virtual void step(bool forward, bool skipErased);
  virtual void seek(const OdDbSymbolTableRecord* pRecord);
  virtual void seek(const OdDbObjectId& id);

 protected:
  OdUInt32 count() const { return m_pStorage ? m_pStorage->length() : 0; }
  // Moves by direction over erased items and holes while skipping is on.
  void skip(int direction);
};

#endif  // OD_ODDBSYMBOLTABLEIMPL_H
