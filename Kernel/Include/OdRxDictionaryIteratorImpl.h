// OdRxDictionaryIteratorImpl<Storage, Mutex>: the iterators of OdRxDictionaryImpl.
#ifndef OD_ODRXDICTIONARYITERATORIMPL_H
#define OD_ODRXDICTIONARYITERATORIMPL_H

#include "OdBaseIteratorImpl.h"
#include "OdError.h"
#include "OdRxDictionaryIterator.h"
#include "OdString.h"
#include "RxObjectImpl.h"

// Counted iterator over a dictionary's entries, walking the key-ordered index
// (Storage is the dictionary) or the item array (Storage is its ItemArray). It
// holds a reference to the dictionary and keeps its mutex locked from
// construction to destruction, so a live iterator keeps other threads out (the
// mutex is recursive, so its own thread may still call the dictionary).
// Entries without an object are skipped at creation and at every step.
template <class Storage, class Mutex>
class OdRxDictionaryIteratorImpl : public OdBaseIteratorImpl<Storage, OdString, OdRxObjectPtr>,
                                   public OdRxDictionaryIterator
{
  typedef OdBaseIteratorImpl<Storage, OdString, OdRxObjectPtr> Walk;

public:
  // pOwner: the dictionary (also the Mutex); pStorage: what is walked.
  template <class Dict>
  static OdRxDictionaryIteratorPtr createObject(Dict* pOwner, Storage* pStorage, OdUInt32 start,
                                                int step)
  {
    OdRxDictionaryIteratorImpl* pIter = new OdRxObjectImpl<OdRxDictionaryIteratorImpl>(
      pOwner, static_cast<Mutex*>(pOwner), pStorage, start, step);
    return OdRxDictionaryIteratorPtr(pIter, kOdRxObjAttach);
  }

  OdRxDictionaryIteratorImpl(OdRxObject* pOwner, Mutex* pMutex, Storage* pStorage, OdUInt32 start,
                             int step)
    : Walk(pStorage, start, step, true), m_pOwner(pOwner), m_pMutex(pMutex)
  {
    m_pMutex->lock();
    try
    {
      Walk::Access::prepare(this->m_pStorage);
    }
    catch (...)
    {
      m_pMutex->unlock();
      throw;
    }
    this->skipErased();
  }

  // Unlocks before the owner reference goes, since that may destroy the mutex.
  ~OdRxDictionaryIteratorImpl() override { m_pMutex->unlock(); }

  bool done() const override { return this->isDone(); }
  bool next() override { return this->stepNext(); }
  OdRxObjectPtr object() const override { return this->currentValue(); }
  OdString getKey() const override { return this->currentKey(); }
  OdUInt32 id() const override { return this->currentId(); }

private:
  OdRxObjectPtr m_pOwner;
  Mutex* m_pMutex;
};

#endif  // OD_ODRXDICTIONARYITERATORIMPL_H
