// OdRxDictionaryIteratorImpl<Container, Mutex>: the iterators of OdRxDictionaryImpl.
#ifndef OD_ODRXDICTIONARYITERATORIMPL_H
#define OD_ODRXDICTIONARYITERATORIMPL_H

#include "OdError.h"
#include "OdRxDictionaryIterator.h"
#include "OdString.h"
#include "RxObjectImpl.h"

// How an iterator reaches entries by position. A dictionary container walks its
// key-ordered index; an item array walks the ids themselves.
template <class Container>
struct OdRxDictionaryIterAccess
{
  // Container is a dictionary: positions are index positions.
  static OdUInt32 length(const Container* pDict) { return pDict->m_sortedItems.length(); }
  // The item at a position, or null when the position or the id it names lies
  // outside.
  static const OdRxDictionaryItemImpl* item(const Container* pDict, OdUInt32 position)
  {
    if (position >= pDict->m_sortedItems.length())
      return nullptr;
    const OdUInt32 id = pDict->m_sortedItems[position];
    if (id >= pDict->m_items.length())
      return nullptr;
    return &pDict->m_items[id];
  }
  static OdUInt32 id(const Container* pDict, OdUInt32 position)
  {
    if (!item(pDict, position))
      throw OdError_InvalidIndex();
    return pDict->m_sortedItems[position];
  }
  static void prepare(Container* pDict) { pDict->sort(); }
};

template <>
struct OdRxDictionaryIterAccess<OdArray<OdRxDictionaryItemImpl> >
{
  typedef OdArray<OdRxDictionaryItemImpl> Items;
  static OdUInt32 length(const Items* pItems) { return pItems->length(); }
  static const OdRxDictionaryItemImpl* item(const Items* pItems, OdUInt32 position)
  {
    return position < pItems->length() ? &(*pItems)[position] : nullptr;
  }
  static OdUInt32 id(const Items*, OdUInt32 position) { return position; }
  static void prepare(Items*) {}
};

// Counted iterator over a dictionary's entries. It holds a reference to the
// dictionary and keeps its mutex locked from construction to destruction, so a
// live iterator keeps other threads out (the mutex is recursive, so its own
// thread may still call the dictionary). Entries without an object are skipped
// at creation and at every step. Position and step: forward iterators start at
// 0 with step +1; a descending one starts at the last id with step -1 and is
// done once its position wraps below 0.
template <class Container, class Mutex>
class OdRxDictionaryIteratorImpl : public OdRxDictionaryIterator
{
  typedef OdRxDictionaryIterAccess<Container> Access;
  // Position of a descending iterator that stepped below 0.
  static const OdUInt32 kWrapped = 0xFFFFFFFF;

public:
  // pOwner: the dictionary (also the Mutex); pContainer: what is walked.
  template <class Dict>
  static OdRxDictionaryIteratorPtr createObject(Dict* pOwner, Container* pContainer,
                                                OdUInt32 start, int step)
  {
    OdRxDictionaryIteratorImpl* pIter =
      new OdRxObjectImpl<OdRxDictionaryIteratorImpl>(pOwner, static_cast<Mutex*>(pOwner),
                                                     pContainer, start, step);
    return OdRxDictionaryIteratorPtr(pIter, kOdRxObjAttach);
  }

  OdRxDictionaryIteratorImpl(OdRxObject* pOwner, Mutex* pMutex, Container* pContainer,
                             OdUInt32 start, int step)
    : m_pContainer(pContainer),
      m_index(start),
      m_step(step),
      m_bSkipErased(true),
      m_pOwner(pOwner),
      m_pMutex(pMutex)
  {
    m_pMutex->lock();
    try
    {
      Access::prepare(m_pContainer);
    }
    catch (...)
    {
      m_pMutex->unlock();
      throw;
    }
    skipErased();
  }

  // Unlocks before the owner reference goes, since that may destroy the mutex.
  ~OdRxDictionaryIteratorImpl() override { m_pMutex->unlock(); }

  bool done() const override { return m_index >= Access::length(m_pContainer); }

  bool next() override
  {
    const OdUInt32 length = Access::length(m_pContainer);
    if (m_step < 0 && m_index >= length && m_index != kWrapped && length > 0)
    {
      // The entry under a descending iterator was the last and has been
      // removed: the new last entry is the next one down.
      m_index = length - 1;
    }
    else
    {
      if (done())
        return false;
      m_index += static_cast<OdUInt32>(m_step);
    }
    skipErased();
    return !done();
  }

  OdRxObjectPtr object() const override { return current().getVal(); }
  OdString getKey() const override { return current().getKey(); }
  OdUInt32 id() const override { return Access::id(m_pContainer, m_index); }

private:
  const OdRxDictionaryItemImpl& current() const
  {
    const OdRxDictionaryItemImpl* pItem = Access::item(m_pContainer, m_index);
    if (!pItem)
      throw OdError_InvalidIndex();
    return *pItem;
  }

  // Moves in the step's direction over entries without an object.
  void skipErased()
  {
    if (!m_bSkipErased)
      return;
    for (;;)
    {
      const OdRxDictionaryItemImpl* pItem = Access::item(m_pContainer, m_index);
      if (!pItem || !pItem->getVal().isNull())
        return;
      m_index += static_cast<OdUInt32>(m_step);
    }
  }

  Container* m_pContainer;
  OdUInt32 m_index;
  int m_step;
  bool m_bSkipErased;
  OdRxObjectPtr m_pOwner;
  Mutex* m_pMutex;
};

#endif  // OD_ODRXDICTIONARYITERATORIMPL_H
