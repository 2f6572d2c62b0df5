// OdRxClassesDictionaryImpl: the classes a drawing lists, each numbered by its position.
#ifndef OD_ODRXCLASSESDICTIONARYIMPL_H
#define OD_ODRXCLASSESDICTIONARYIMPL_H

#include <functional>

#include "OdMutex.h"
#include "OdRxDictionaryImpl.h"
#include "OdString.h"

// The class list of a drawing database: class name (compared case-sensitively)
// to the class description the drawing keeps for it. An entry's position p is
// the class's number in DWG files, 500 + p, so positions never move and are
// never handed to another class: removing a class that is not the last leaves
// its position behind with a null value and its old name (still counted by
// numEntries), and a class added later goes after the last position.
// Positions may also hold entries the name index does not reach, when a file
// numbers its classes with gaps or a class is moved to a new number.
//
// The database implementation embeds one as
// OdStaticRxObject<OdRxClassesDictionaryImpl>, so references to it (its
// iterators' among them) are not counted. Every operation locks the
// dictionary's recursive mutex; code that works on the storage directly (the
// class registration, the file readers and writers) locks it first with
// lock() / unlock().
class OdRxClassesDictionaryImpl : public OdRxDictionaryImpl<std::less<OdString>, OdMutex>
{
  typedef OdRxDictionaryImpl<std::less<OdString>, OdMutex> Base;

public:
  typedef Base::ItemArray ItemArray;
  typedef Base::SortedItemsArray SortedItemsArray;

  OdRxClassesDictionaryImpl() = default;
  // Releases the classes from the last position to the first.
  ~OdRxClassesDictionaryImpl() override;

  // Takes the named class out of the name index and returns its description;
  // null when the name is not listed. The position keeps its number: it is
  // emptied (value null, name kept) unless it is the last, which is dropped.
  OdRxObjectPtr remove(const OdString& key) override;

  // Removes the class at position `id` in the same way and returns its
  // description (null for an emptied position). Throws OdError_InvalidIndex
  // when id is not below the item count. Only this position changes: an index
  // entry of the same name that names another position stays as it is.
  OdRxObjectPtr remove(OdUInt32 id) override;

  // Direct access to the storage (positions and the name index), for callers
  // that hold the lock.
  ItemArray& items() { return m_items; }
  const ItemArray& items() const { return m_items; }
  SortedItemsArray& sortedItems() { return m_sortedItems; }
  const SortedItemsArray& sortedItems() const { return m_sortedItems; }

private:
  // Empties or drops position `id`, whose index entry (if any) is gone.
  void vacate(OdUInt32 id);
};

#endif  // OD_ODRXCLASSESDICTIONARYIMPL_H
