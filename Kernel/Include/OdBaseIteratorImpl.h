// OdBaseIteratorImpl<Storage, Key, Value>: the walking state of iterators over a sorted name map.
#ifndef OD_ODBASEITERATORIMPL_H
#define OD_ODBASEITERATORIMPL_H

#include "OdArray.h"
#include "OdError.h"

// How an iterator reaches the items of what it walks, by position. The primary
// template serves a name map itself (OdBaseDictionaryImpl or a class derived
// from it): positions are places in its key-ordered index, and what they name
// are item ids. item() answers null when the position, or the id it names,
// lies outside.
template <class Storage>
struct OdBaseIteratorAccess
{
  static OdUInt32 length(const Storage* pMap) { return pMap->m_sortedItems.length(); }
  static auto item(const Storage* pMap, OdUInt32 position) -> decltype(&pMap->m_items[0])
  {
    if (position >= pMap->m_sortedItems.length())
      return nullptr;
    const OdUInt32 id = pMap->m_sortedItems[position];
    if (id >= pMap->m_items.length())
      return nullptr;
    return &pMap->m_items[id];
  }
  static OdUInt32 id(const Storage* pMap, OdUInt32 position)
  {
    if (!item(pMap, position))
      throw OdError_InvalidIndex();
    return pMap->m_sortedItems[position];
  }
  // Key order needs the index sorted before the walk starts.
  static void prepare(Storage* pMap) { pMap->sort(); }
};

// An item array: positions are the item ids themselves.
template <class T, class A>
struct OdBaseIteratorAccess<OdArray<T, A> >
{
  typedef OdArray<T, A> Items;
  static OdUInt32 length(const Items* pItems) { return pItems->length(); }
  static const T* item(const Items* pItems, OdUInt32 position)
  {
    return position < pItems->length() ? &(*pItems)[position] : nullptr;
  }
  static OdUInt32 id(const Items*, OdUInt32 position) { return position; }
  static void prepare(Items*) {}
};

// Position, step and skipping over the entries of a name map or its item
// array. An item counts as erased when its value isNull(). Forward walks start
// at 0 with step +1; a backward walk starts at the last position with step -1
// and ends once its position wraps below 0 (0xFFFFFFFF, which is never below
// the length). The walk holds no lock and no reference: its owner does.
template <class Storage, class Key, class Value>
class OdBaseIteratorImpl
{
protected:
  typedef OdBaseIteratorAccess<Storage> Access;

  OdBaseIteratorImpl(Storage* pStorage, OdUInt32 start, int step, bool bSkipErased)
    : m_pStorage(pStorage), m_index(start), m_step(step), m_bSkipErased(bSkipErased)
  {
  }

  bool isDone() const { return m_index >= Access::length(m_pStorage); }

  // Moves to the next entry and answers whether there is one. A walk past the
  // end stays there. When entries were removed under the walk: a backward walk
  // whose position fell off the end goes on from the new last entry, so none
  // is missed; a forward walk past the end is simply done (starting over would
  // hand out entries twice).
  bool stepNext()
  {
    const OdUInt32 length = Access::length(m_pStorage);
    if (m_step < 0 && m_index >= length && m_index != kWrapped && length > 0)
    {
      m_index = length - 1;
    }
    else
    {
      if (m_index >= length)
        return false;
      m_index += static_cast<OdUInt32>(m_step);
    }
    skipErased();
    return !isDone();
  }

  // Moves in the step's direction over erased entries, when asked to skip them.
  void skipErased()
  {
    if (!m_bSkipErased)
      return;
    for (;;)
    {
      const auto* pItem = Access::item(m_pStorage, m_index);
      if (!pItem || !pItem->getVal().isNull())
        return;
      m_index += static_cast<OdUInt32>(m_step);
    }
  }

  // The current item; OdError_InvalidIndex when the walk is outside.
  const auto& currentItem() const
  {
    const auto* pItem = Access::item(m_pStorage, m_index);
    if (!pItem)
      throw OdError_InvalidIndex();
    return *pItem;
  }
  Key currentKey() const { return currentItem().getKey(); }
  Value currentValue() const { return currentItem().getVal(); }
  OdUInt32 currentId() const { return Access::id(m_pStorage, m_index); }

  static const OdUInt32 kWrapped = 0xFFFFFFFF;

  // The map (key order) or its item array (position order).
  Storage* m_pStorage;
  // Place in the index or in the item array.
  OdUInt32 m_index;
  // +1 forward, -1 backward.
  int m_step;
  bool m_bSkipErased;
};

#endif  // OD_ODBASEITERATORIMPL_H
