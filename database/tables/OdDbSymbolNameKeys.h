// OdDbSymbolNameKeys: the folded record names a symbol table searches by, kept beside its items.
#ifndef OD_ODDBSYMBOLNAMEKEYS_H
#define OD_ODDBSYMBOLNAMEKEYS_H

#include <string>
#include <vector>

#include "OdString.h"

struct OdDbStub;

// One key per item of a table, at the item's position: the record's name
// folded as the table compares names, so that a search by name compares in
// this contiguous store instead of opening a record per step.
//
// A key is trusted when the record was in memory and owned by the table when
// the key was taken: every change of such a record's name reaches the table
// (OdDbSymbolTableRecordImpl::nameKeyChanged), which refreshes the key. Other
// keys are read again from their records at each comparison.
class OdDbSymbolNameKeys
{
 public:
  // A name as tables order names: up to its first NUL, ASCII letters lowered
  // and other characters by towlower, so that comparing two folded names code
  // unit by code unit gives the order of wcscasecmp.
  // Short names stay inside the object: a lookup allocates nothing.
  class Folded
  {
   public:
    Folded() = default;
    explicit Folded(const OdString& name) { assign(name); }
    Folded(const Folded& other) { assignFolded(other.data(), other.length()); }
    Folded& operator=(const Folded& other)
    {
      if (this != &other) assignFolded(other.data(), other.length());
      return *this;
    }
    void assign(const OdString& name);
    // Characters folded already.
    void assignFolded(const OdChar* pChars, OdUInt32 length);
    const OdChar* data() const { return m_length > kInline ? m_long.data() : m_inline; }
    OdUInt32 length() const { return m_length; }

   private:
    OdChar* reserve(OdUInt32 length);

    static const OdUInt32 kInline = 32;
    OdChar m_inline[kInline];
    std::wstring m_long;
    OdUInt32 m_length = 0;
  };

  // <0, 0 or >0 as folded name a orders before, with or after b.
  static int compare(const OdChar* pA, OdUInt32 nA, const OdChar* pB, OdUInt32 nB);

  // Whether the keys stand for the items; they are rebuilt before use when not.
  bool isValid() const { return m_bValid; }
  // The stub of the table the keys were read for.
  const OdDbStub* table() const { return m_pTable; }
  void invalidate() { m_bValid = false; }
  OdUInt32 size() const { return OdUInt32(m_entries.size()); }

  // Reads and folds the name of every item (pStubs: the items' stubs, null
  // for holes); pTable is the stub of the table (records it owns are trusted).
  void rebuild(const OdDbStub* const* pStubs, OdUInt32 nItems, const OdDbStub* pTable);
  // Reads the names of the untrusted keys again (before a sort).
  void refreshUntrusted();

  // The key at a position against a folded name; an untrusted key is read
  // from its record first.
  int compareAt(OdUInt32 position, const Folded& name) const;
  // Two keys as stored (refreshUntrusted first when untrusted ones count).
  int compareStored(OdUInt32 left, OdUInt32 right) const;
  // The current key at a position.
  Folded foldedAt(OdUInt32 position) const;
  const OdDbStub* stubAt(OdUInt32 position) const { return m_entries[position].pStub; }
  bool isTrusted(OdUInt32 position) const { return m_entries[position].trusted != 0; }
  // Whether the trusted key at a position differs from its record's name
  // (a name changed behind the table's back); false for untrusted keys.
  bool isStale(OdUInt32 position) const;

  // A new last item and its record's current name.
  void append(const OdDbStub* pStub, const OdString& name, const OdDbStub* pTable);
  // The key at a position becomes the name (the table moved its index entry).
  void setName(OdUInt32 position, const OdString& name);
  // The item at a position became a hole.
  void clearAt(OdUInt32 position);
  void swap(OdUInt32 a, OdUInt32 b);
  // No items at all; the keys stay valid.
  void clear();
  // The record no longer tells this table of its renames.
  void distrust(const OdDbStub* pStub);

  // The position of the item holding exactly this stub. Exact (a miss means
  // no item holds it) while hasExactPositions() answers true.
  bool positionOf(const OdDbStub* pStub, OdUInt32& position) const;
  // No stub held twice, and every item of the table's own database, so that
  // an id of that database is in the items exactly when positionOf finds it.
  bool hasExactPositions() const { return m_nDuplicates == 0 && m_nForeign == 0; }

  // A record of the table was renamed: answers whether its trusted key
  // changed (the index order may then be broken).
  bool nameChanged(const OdDbStub* pStub, const OdString& name);

  // Where the index entry of the item at a position was put or last sorted
  // to; a guess the caller checks against the index.
  OdUInt32 placeHint(OdUInt32 position) const { return m_placeHints[position]; }
  void setPlaceHint(OdUInt32 position, OdUInt32 place) { m_placeHints[position] = place; }

 private:
  // Item positions by stub: open addressing with linear probing in one
  // array, so that a lookup touches one or two cache lines.
  class StubPositions
  {
   public:
    // False (and nothing changes) when the stub is there already.
    bool insert(const OdDbStub* pStub, OdUInt32 position);
    OdUInt32* find(const OdDbStub* pStub);
    const OdUInt32* find(const OdDbStub* pStub) const;
    void erase(const OdDbStub* pStub);
    void clear();
    void reserve(OdUInt32 count);

   private:
    struct Slot
    {
      const OdDbStub* pStub;
      OdUInt32 position;
    };
    size_t slotOf(const OdDbStub* pStub) const;
    void grow(size_t capacity);

    std::vector<Slot> m_slots;
    OdUInt32 m_count = 0;
  };

  struct Entry
  {
    const OdDbStub* pStub;
    OdUInt32 offset;
    OdUInt32 length : 31;
    OdUInt32 trusted : 1;
  };

  // Reads the record's name; whether the key may be trusted.
  static bool readName(const OdDbStub* pStub, const OdDbStub* pTable, OdString& name);
  // Folds the name into the entry; whether its key changed.
  bool store(Entry& entry, const OdString& name);
  void noteStub(const OdDbStub* pStub, OdUInt32 position);
  void forgetStub(const OdDbStub* pStub, OdUInt32 position);
  void compactPool();

  std::vector<Entry> m_entries;
  std::vector<OdUInt32> m_placeHints;
  // The folded characters of every key, back to back.
  std::vector<OdChar> m_pool;
  OdUInt32 m_liveChars = 0;
  StubPositions m_positions;
  const OdDbStub* m_pTable = nullptr;
  OdUInt32 m_nDuplicates = 0;
  OdUInt32 m_nForeign = 0;
  bool m_bValid = false;
};

#endif  // OD_ODDBSYMBOLNAMEKEYS_H
