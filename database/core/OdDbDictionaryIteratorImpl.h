// OdDbDictionaryIteratorImpl<Storage>: the key-order and insertion-order iterators of dictionaries.
#ifndef OD_ODDBDICTIONARYITERATORIMPL_H
#define OD_ODDBDICTIONARYITERATORIMPL_H

#include "OdDbDictionaryImpl.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbObject.h"
#include "OdError.h"

// How an iterator reaches entries by position: in key order the positions are
// places of the key index, in insertion order they are item positions.
template <class Storage>
struct OdDbDictionaryIterAccess;

template <>
struct OdDbDictionaryIterAccess<OdDbDictionaryImpl>
{
  static OdUInt32 length(const OdDbDictionaryImpl* pDict) { return pDict->sortedItems().length(); }
  static const OdDbDictItem* item(const OdDbDictionaryImpl* pDict, OdUInt32 position)
  {
    const OdUInt32 itemPosition = pDict->itemAt(position);
    return itemPosition < pDict->items().length() ? &pDict->items()[itemPosition] : nullptr;
  }
  static void prepare(OdDbDictionaryImpl* pDict) { pDict->sort(); }
};

template <>
struct OdDbDictionaryIterAccess<OdDbDictionaryImpl::ItemArray>
{
  typedef OdDbDictionaryImpl::ItemArray Items;
  static OdUInt32 length(const Items* pItems) { return pItems->length(); }
  static const OdDbDictItem* item(const Items* pItems, OdUInt32 position)
  {
    return position < pItems->length() ? &(*pItems)[position] : nullptr;
  }
  static void prepare(Items*) {}
};

// Holds a plain pointer to the dictionary's implementation or item array and
// takes no reference: valid only while the dictionary stays alive and open.
// An entry counts as erased when its id does (a null id, an erased object, an
// object that cannot be loaded), so vacated items are never shown.
template <class Storage>
class OdDbDictionaryIteratorImpl : public OdDbDictionaryIterator
{
  typedef OdDbDictionaryIterAccess<Storage> Access;

public:
  OdDbDictionaryIteratorImpl(Storage* pStorage, bool bSkipErased)
    : m_pStorage(pStorage), m_index(0), m_step(1), m_bSkipErased(bSkipErased)
  {
    Access::prepare(m_pStorage);
    if (m_bSkipErased)
      skipErased(Access::length(m_pStorage));
  }

  bool done() const override { return m_index >= Access::length(m_pStorage); }

  bool next() override
  {
    const OdUInt32 length = Access::length(m_pStorage);
    // Entries were removed under the walk: start over from the first live one.
    if (m_index > length && length != 0)
    {
      m_index = 0;
      if (m_bSkipErased)
        skipErased(length);
    }
    if (m_index >= length)
      return false;
    m_index += static_cast<OdUInt32>(m_step);
    if (m_bSkipErased)
      skipErased(length);
    return m_index < length;
  }

  OdRxObjectPtr object() const override
  {
    return OdRxObjectPtr(current().getVal().openObject(kOpenForRead, false).get());
  }

  OdString name() const override { return current().getKey(); }

  OdDbObjectPtr getObject(int openMode) override { return current().getVal().openObject(openMode, false); }

  OdDbObjectId objectId() const override { return current().getVal(); }

  bool setPosition(OdDbObjectId objectId) override
  {
    const OdUInt32 length = Access::length(m_pStorage);
    for (OdUInt32 position = 0; position < length; ++position)
    {
      const OdDbDictItem* pItem = Access::item(m_pStorage, position);
      if (pItem && pItem->getVal() == objectId)
      {
        m_index = position;
        return true;
      }
    }
    return false;
  }

private:
  const OdDbDictItem& current() const
  {
    const OdDbDictItem* pItem = Access::item(m_pStorage, m_index);
    if (!pItem)
      throw OdError_InvalidIndex();
    return *pItem;
  }

  bool erasedAt(OdUInt32 position) const
  {
    const OdDbDictItem* pItem = Access::item(m_pStorage, position);
    return !pItem || pItem->getVal().isErased();
  }

  void skipErased(OdUInt32 length)
  {
    while (m_index < length && erasedAt(m_index))
      m_index += static_cast<OdUInt32>(m_step);
  }

  Storage* m_pStorage;
  OdUInt32 m_index;
  OdInt32 m_step;
  bool m_bSkipErased;
};

#endif  // OD_ODDBDICTIONARYITERATORIMPL_H
