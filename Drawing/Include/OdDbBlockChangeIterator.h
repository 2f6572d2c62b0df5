// OdDbBlockChangeIterator: the changed entities of a block, handed to its indexes.
#ifndef OD_ODDBBLOCKCHANGEITERATOR_H
#define OD_ODDBBLOCKCHANGEITERATOR_H

#include "OdDbObjectId.h"

class OdDbBlockChangeIteratorImpl;
class OdDbIndexUpdateRecord;

// Each id carries a change-flags byte (the low byte of its stub's flag word;
// 0x02 erased, 0x04 a per-index mark) and a 32-bit data value kept in the
// stub. No change iterator is created in this library (see
// oddbBlockChangeIterator); the operations are what indexes are written
// against. Not thread-safe: stub flags change without locks.
class OdDbBlockChangeIterator
{
 public:
  // Places the position on the first id (none for an empty list).
  void start();
  bool done();
  OdDbObjectId id() const;
  void next();
  // The current id, its flags (0x01 cleared when 0x02 is set) and data.
  void getIdInfo(OdDbObjectId& id, OdUInt8& flags, OdUInt32& data) const;
  // Replaces the current stub's flags byte and stores the data value.
  void setIdInfo(OdUInt8 flags, OdUInt32 data);
  // Clears the bits in the flag word of every listed stub.
  void clearFlags(OdUInt32 bits);
  void clearFlag4();
  // Appends an id whose stub is not yet in a change list (it does not mark it).
  void addId(const OdDbObjectId& id);
  // Empties the change list.
  void clearList();
  // The update record; it first takes the change list when it has no ids.
  OdDbIndexUpdateRecord& updateRecord();

 protected:
  explicit OdDbBlockChangeIterator(OdDbBlockChangeIteratorImpl* pImpl) : m_pImpl(pImpl) {}
  ~OdDbBlockChangeIterator() = default;
  OdDbBlockChangeIterator(const OdDbBlockChangeIterator&) = delete;
  OdDbBlockChangeIterator& operator=(const OdDbBlockChangeIterator&) = delete;

 private:
  OdDbBlockChangeIteratorImpl* m_pImpl;
};

#endif  // OD_ODDBBLOCKCHANGEITERATOR_H
