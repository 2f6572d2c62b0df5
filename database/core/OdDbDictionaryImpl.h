// OdDbDictionaryImpl: the entries and settings behind a database dictionary.
#ifndef OD_ODDBDICTIONARYIMPL_H
#define OD_ODDBDICTIONARYIMPL_H

#include "OdBaseDictionaryImpl.h"
#include "OdDbDictItem.h"
#include "OdDbObjectImpl.h"
#include "lessnocase.h"

class OdAuditInfo;
class OdDbDictionary;
class OdDbDwgFiler;
class OdRxClass;

typedef OdBaseDictionaryImpl<OdString, OdDbObjectId, lessnocase<OdString>, OdDbDictItem> OdDbDictionaryMap;

// The sorted name map comes first, the object record second. Items are only
// ever appended: removing an entry vacates its item and takes its position out
// of the key index, so an item's position is stable for the dictionary's life
// in memory (the undo records rely on that).
class OdDbDictionaryImpl : public OdDbDictionaryMap, public OdDbObjectImpl
{
public:
  typedef OdDbDictionaryMap::ItemArray ItemArray;
  typedef OdDbDictionaryMap::SortedItemsArray SortedItemsArray;

  // Bits of m_flags.
  enum Flags : OdUInt8
  {
    // The entries are treated as hard-owned.
    kHardOwner = 0x1,
    // An entry was added, replaced, removed or renamed while no undo was
    // recorded: positions recorded by undo may be stale.
    kUnrecordedChange = 0x2
  };

  // Kinds of the dictionary's undo records.
  enum UndoKind : OdInt16
  {
    kUndoAdded = 0,
    kUndoReplaced = 1,
    kUndoRemoved = 2,
    kUndoRenamed = 3
  };

  OdDbDictionaryImpl() = default;
  ~OdDbDictionaryImpl() override = default;

  static OdDbDictionaryImpl* getImpl(const OdDbDictionary* pDict);

  // The map's storage, for the iterators and the filers of dictionaries.
  ItemArray& items() { return m_items; }
  const ItemArray& items() const { return m_items; }
  SortedItemsArray& sortedItems() { return m_sortedItems; }
  const SortedItemsArray& sortedItems() const { return m_sortedItems; }
  bool isSorted() const { return m_bSorted; }
  void setSorted(bool bSorted) { m_bSorted = bSorted; }

  // A name that is not empty and begins with an asterisk becomes "*A<n>", n the
  // anonymous counter plus one, which the counter keeps; others stay as given.
  OdString anonymousName(const OdString& name);

  // The item position held at a place of the key index; 0xFFFFFFFF when the
  // place, or the position it holds, lies outside.
  OdUInt32 itemAt(OdUInt32 sortedPosition) const;
  // The item of a live entry by name, or null.
  const OdDbDictItem* findItem(const OdString& key);

  // Vacates the item at the index place and takes the place out of the index.
  void removeAtSorted(OdUInt32 sortedPosition);
  // Replaces the id of a live key, else appends the item and inserts its
  // position in key order.
  void put(const OdString& key, const OdDbObjectId& id);
  // Inserts an item position into the key index at a place, unless the index
  // already holds it.
  void insertSorted(OdUInt32 sortedPosition, OdUInt32 itemPosition);
  // Takes the first occurrence of an item position out of the key index.
  bool eraseFromSorted(OdUInt32 itemPosition);

  // Where the records of a change go: null while no undo is recorded (the
  // change then sets kUnrecordedChange instead). OdError eNotOpenForWrite when
  // the dictionary is not open for write.
  OdDbDwgFiler* undoFiler(OdDbDictionary* pDict);

  // The records, each: the dictionary class as an address (8 raw bytes), the
  // 16-bit kind, then the kind's fields.
  static void writeAddedRecord(OdDbDwgFiler* pFiler, const OdString& key);
  static void writeReplacedRecord(OdDbDwgFiler* pFiler, const OdString& key, const OdDbObjectId& oldId);
  static void writeRemovedRecord(OdDbDwgFiler* pFiler, const OdString& key, const OdDbObjectId& id,
                                 OdUInt32 itemPosition, OdUInt32 sortedPosition, OdUInt32 itemCount);
  static void writeRenamedRecord(OdDbDwgFiler* pFiler, const OdString& oldName, const OdString& newName);

  // The dictionary's own audit checks (merge style, duplicate ids, entries
  // that cannot be opened), after those of the object base.
  void audit(OdDbDictionary* pDict, OdAuditInfo* pAuditInfo);

  // Saving to AC1014 or older shortens the entry names in place (upper case,
  // spaces as underscores, at most 31 characters), keeping the long names in
  // the extension dictionary's xrecord "ACAD_XREC_ROUNDTRIP" for DWG saves;
  // AC1010 to AC1012 keep the hard-owner flag in the "ACAD" extended data
  // ("TREAT_AS_HARD"). Nested objects are converted first.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Undoes those conversions after loading: long names come back and the
  // round-trip data is removed; outside a file load the entries are converted
  // too; an extension dictionary becomes hard-owning. OdError_InvalidResBuf
  // for malformed round-trip data.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  OdInt32 m_mergeStyle = 1;
  OdInt32 m_anonymousCounter = 0;
  OdUInt8 m_flags = 0;
};

#endif  // OD_ODDBDICTIONARYIMPL_H
