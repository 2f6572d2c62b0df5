// OdBaseDictionaryImpl: item array plus a key-ordered index, the storage of dictionaries.
#ifndef OD_ODBASEDICTIONARYIMPL_H
#define OD_ODBASEDICTIONARYIMPL_H

#include <algorithm>

#include "OdArray.h"

// Items are kept in m_items in the order they were made; an item's position is
// its id, so ids stay valid while other entries come and go. Beside them
// m_sortedItems lists the ids of the live items in key order (by Less) for
// binary searches. Insertions keep the index ordered; whoever changes a key
// clears m_bSorted and the next search sorts again.
//
// Item must offer `const Key& getKey() const`; the iterators also take its
// value through getVal(), whose isNull() marks an item to skip.
template <class Storage>
struct OdBaseIteratorAccess;

template <class Key, class Value, class Less, class Item>
class OdBaseDictionaryImpl
{
  // Key-order iterators walk the index and the items directly.
  template <class Storage>
  friend struct OdBaseIteratorAccess;

public:
  typedef OdArray<Item> ItemArray;
  typedef OdArray<OdUInt32, OdMemoryAllocator<OdUInt32> > SortedItemsArray;

  OdBaseDictionaryImpl() : m_bSorted(true) {}

  // Brings the index into key order when it is not. The sort is unstable:
  // entries with equal keys keep no particular order. Containers whose keys
  // are costly to reach (symbol tables read their records' names) replace it.
  virtual void sort()
  {
    if (m_bSorted)
      return;
    if (!m_sortedItems.isEmpty())
    {
      const ItemArray& items = m_items;
      const OdUInt32 nItems = items.length();
      Less less;
      // Ids beyond the items cannot be ordered by key; they go last so that
      // the comparison stays a strict weak order and never reads outside.
      std::sort(m_sortedItems.begin(), m_sortedItems.end(),
                [&items, nItems, &less](OdUInt32 left, OdUInt32 right) {
                  if (left >= nItems || right >= nItems)
                    return left < nItems && right >= nItems;
                  return less(items[left].getKey(), items[right].getKey());
                });
    }
    m_bSorted = true;
  }

  virtual ~OdBaseDictionaryImpl() {}

  // Sorts when needed, then finds the first index position whose key is not
  // less than `key`; writes it to `position` and answers whether that entry's
  // key equals `key` (neither is less than the other).
  bool find(const Key& key, OdUInt32& position)
  {
    sort();
    const ItemArray& items = m_items;
    const SortedItemsArray& sorted = m_sortedItems;
    const OdUInt32 nItems = items.length();
    Less less;
    OdUInt32 low = 0, high = sorted.length();
    while (low < high)
    {
      const OdUInt32 middle = low + (high - low) / 2;
      const OdUInt32 id = sorted[middle];
      if (id < nItems && less(items[id].getKey(), key))
        low = middle + 1;
      else
        high = middle;
    }
    position = low;
    if (low >= sorted.length())
      return false;
    const OdUInt32 id = sorted[low];
    return id < nItems && !less(key, items[id].getKey());
  }

protected:
  bool m_bSorted;
  ItemArray m_items;
  SortedItemsArray m_sortedItems;
};

#endif  // OD_ODBASEDICTIONARYIMPL_H
