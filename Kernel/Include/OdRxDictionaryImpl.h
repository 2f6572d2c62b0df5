// OdRxDictionaryImpl<Less, Mutex>: the dictionary of run-time objects for every key order and lock.
#ifndef OD_ODRXDICTIONARYIMPL_H
#define OD_ODRXDICTIONARYIMPL_H

#include <functional>

#include "OdBaseDictionaryImpl.h"
#include "OdError.h"
#include "OdRxDictionary.h"
#include "OdString.h"
#include "RxSystemRegistry.h"
#include "lessnocase.h"

// One entry of a run-time dictionary. A freed item (a hole) keeps its key, has
// no value and links to the item freed before it.
class OdRxDictionaryItemImpl
{
public:
  OdRxDictionaryItemImpl() : m_nextFree(-1) {}
  OdRxDictionaryItemImpl(const OdString& key, OdRxObject* pValue)
    : m_key(key), m_value(pValue), m_nextFree(-1)
  {
  }

  const OdString& getKey() const { return m_key; }
  void setKey(const OdString& key) { m_key = key; }
  const OdRxObjectPtr& getVal() const { return m_value; }
  void setVal(OdRxObject* pValue) { m_value = pValue; }
  OdInt32 nextFree() const { return m_nextFree; }
  void setNextFree(OdInt32 id) { m_nextFree = id; }
  bool isErased() const { return m_value.isNull(); }

  OdString m_key;
  OdRxObjectPtr m_value;
  // -1 while the item is in use; in a hole, the id of the hole freed before
  // it, or -2 at the end of the chain.
  OdInt32 m_nextFree;
};

// Dictionary over OdBaseDictionaryImpl storage, ordered by Less and guarded by
// Mutex. Less is std::less<OdString> (code-point order, case-sensitive) or
// lessnocase<OdString> (case-insensitive). Mutex is OdMutex (an embedded
// recursive mutex locked by every operation) or OdMutexAux (locks only while
// more than one thread runs). Every operation holds the lock for its whole
// duration, also when it throws; an iterator holds it from its creation to its
// destruction. Freed ids are reused, the most recently freed first; removing
// the entry with the highest id shrinks the items instead.
template <class Less, class Mutex>
class OdRxDictionaryImpl
  : public OdBaseDictionaryImpl<OdString, OdRxObjectPtr, Less, OdRxDictionaryItemImpl>,
    public OdRxDictionary,
    public Mutex
{
  typedef OdBaseDictionaryImpl<OdString, OdRxObjectPtr, Less, OdRxDictionaryItemImpl> Base;

public:
  typedef typename Base::ItemArray ItemArray;

  // Making and destroying a dictionary count as registry changes: a new one
  // may take the place of an old one at the same address.
  OdRxDictionaryImpl() : m_freeHead(-2), m_numErased(0) { odrxNoteRegistryChange(); }
  ~OdRxDictionaryImpl() { odrxNoteRegistryChange(); }

  OdRxObjectPtr getAt(const OdString& key) const override
  {
    Lock lock(this);
    OdUInt32 position;
    if (self()->find(key, position))
      return item(this->m_sortedItems[position]).getVal();
    return OdRxObjectPtr();
  }

  OdRxObjectPtr getAt(OdUInt32 id) const override
  {
    Lock lock(this);
    if (id < this->m_items.length())
      return this->m_items[id].getVal();
    return OdRxObjectPtr();
  }

  OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject, OdUInt32* pRetId = nullptr) override
  {
    Lock lock(this);
    OdUInt32 position;
    if (this->find(key, position))
    {
      const OdUInt32 id = this->m_sortedItems[position];
      OdRxDictionaryItemImpl& existing = this->m_items[id];
      OdRxObjectPtr previous = existing.getVal();
      existing.setVal(pObject);
      odrxNoteRegistryChange();
      if (pRetId)
        *pRetId = id;
      return previous;
    }

    OdUInt32 id;
    if (m_numErased > 0)
    {
      id = static_cast<OdUInt32>(m_freeHead);
      if (m_freeHead < 0 || id >= this->m_items.length())
        throw OdError_InvalidIndex();
      // Index first: if it cannot grow, nothing has changed yet.
      this->m_sortedItems.insertAt(position, id);
      OdRxDictionaryItemImpl& reused = this->m_items[id];
      --m_numErased;
      m_freeHead = reused.nextFree();
      reused.setNextFree(-1);
      reused.setKey(key);
      reused.setVal(pObject);
    }
    else
    {
      id = this->m_items.length();
      this->m_items.append(OdRxDictionaryItemImpl(key, pObject));
      try
      {
        this->m_sortedItems.insertAt(position, id);
      }
      catch (...)
      {
        this->m_items.removeLast();
        throw;
      }
    }
    odrxNoteRegistryChange();
    if (pRetId)
      *pRetId = id;
    return OdRxObjectPtr();
  }

  OdRxObjectPtr putAt(OdUInt32 id, OdRxObject* pObject) override
  {
    Lock lock(this);
    if (id >= this->m_items.length())
      throw OdError(eKeyNotFound);
    OdRxDictionaryItemImpl& existing = this->m_items[id];
    OdRxObjectPtr previous = existing.getVal();
    existing.setVal(pObject);
    odrxNoteRegistryChange();
    return previous;
  }

  bool resetKey(OdUInt32 id, const OdString& newKey) override
  {
    Lock lock(this);
    if (id >= this->m_items.length())
      return false;
    this->m_items[id].setKey(newKey);
    this->m_bSorted = false;
    odrxNoteRegistryChange();
    return true;
  }

  OdRxObjectPtr remove(const OdString& key) override
  {
    Lock lock(this);
    OdUInt32 position;
    if (!this->find(key, position))
      return OdRxObjectPtr();
    return removeEntry(position);
  }

  OdRxObjectPtr remove(OdUInt32 id) override
  {
    Lock lock(this);
    if (!has(id))
      return OdRxObjectPtr();
    // Copy the key: the item it lives in may go away below. The entry found is
    // the one with that key, which after a careless resetKey may be another id.
    const OdString key = this->m_items[id].getKey();
    OdUInt32 position;
    if (!this->find(key, position))
      return OdRxObjectPtr();
    return removeEntry(position);
  }

  bool has(const OdString& key) const override
  {
    Lock lock(this);
    OdUInt32 position;
    return self()->find(key, position);
  }

  bool has(OdUInt32 id) const override
  {
    Lock lock(this);
    return id < this->m_items.length() && !this->m_items[id].isErased();
  }

  OdUInt32 idAt(const OdString& key) const override
  {
    Lock lock(this);
    OdUInt32 position;
    if (self()->find(key, position))
      return this->m_sortedItems[position];
    return 0xFFFFFFFF;
  }

  OdString keyAt(OdUInt32 id) const override
  {
    Lock lock(this);
    if (id >= this->m_items.length())
      throw OdError_InvalidIndex();
    return this->m_items[id].getKey();
  }

  OdUInt32 numEntries() const override
  {
    Lock lock(this);
    return this->m_items.length() - m_numErased;
  }

  OdRxDictionaryIteratorPtr newIterator(OdRx::DictIterType type = OdRx::kDictSorted) override;

  bool isCaseSensitive() const override
  {
    return Less()(OdString(L"A"), OdString(L"a"));
  }

protected:
  // Holds the dictionary's lock for a scope; const operations lock too.
  class Lock
  {
  public:
    explicit Lock(const OdRxDictionaryImpl* pDict)
      : m_mutex(*static_cast<Mutex*>(const_cast<OdRxDictionaryImpl*>(pDict)))
    {
      m_mutex.lock();
    }
    ~Lock() { m_mutex.unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    Mutex& m_mutex;
  };

  // Searching may sort the index, which a reader does under the lock.
  OdRxDictionaryImpl* self() const { return const_cast<OdRxDictionaryImpl*>(this); }

  const OdRxDictionaryItemImpl& item(OdUInt32 id) const
  {
    if (id >= this->m_items.length())
      throw OdError_InvalidIndex();
    return this->m_items[id];
  }

private:
  // Removes the entry at an index position and returns its object.
  OdRxObjectPtr removeEntry(OdUInt32 position)
  {
    const OdUInt32 id = this->m_sortedItems[position];
    if (id >= this->m_items.length())
      throw OdError_InvalidIndex();
    OdRxDictionaryItemImpl& removed = this->m_items[id];
    OdRxObjectPtr result = removed.getVal();
    if (id + 1 == this->m_items.length())
    {
      this->m_items.removeLast();
    }
    else
    {
      removed.setVal(nullptr);
      removed.setNextFree(m_freeHead);
      m_freeHead = static_cast<OdInt32>(id);
      ++m_numErased;
    }
    this->m_sortedItems.removeAt(position);
    odrxNoteRegistryChange();
    return result;
  }

  OdInt32 m_freeHead;
  OdUInt32 m_numErased;
};

#include "OdRxDictionaryIteratorImpl.h"

template <class Less, class Mutex>
OdRxDictionaryIteratorPtr OdRxDictionaryImpl<Less, Mutex>::newIterator(OdRx::DictIterType type)
{
  switch (type)
  {
  case OdRx::kDictSorted:
    return OdRxDictionaryIteratorImpl<OdRxDictionaryImpl, Mutex>::createObject(this, this, 0, 1);
  case OdRx::kDictCollated:
    return OdRxDictionaryIteratorImpl<ItemArray, Mutex>::createObject(this, &this->m_items, 0, 1);
  case OdRx::kDictReversed:
    return OdRxDictionaryIteratorImpl<ItemArray, Mutex>::createObject(
      this, &this->m_items, this->m_items.length() - 1, -1);
  }
  return OdRxDictionaryIteratorPtr();
}

#endif  // OD_ODRXDICTIONARYIMPL_H
