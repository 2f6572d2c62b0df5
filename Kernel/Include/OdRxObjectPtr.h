// OdRxObjectPtr: the unchecked counted holder of any run-time object.
#ifndef OD_ODRXOBJECTPTR_H
#define OD_ODRXOBJECTPTR_H

#include "RxObject.h"

// Holds one reference to one OdRxObject, or nothing. Not synchronised: one
// holder belongs to one thread at a time (the object's count itself is atomic).
class OdRxObjectPtr
{
public:
  OdRxObjectPtr() noexcept : m_pObject(nullptr) {}

  // Holds the object and adds a reference to it.
  OdRxObjectPtr(const OdRxObject* pObject) : m_pObject(const_cast<OdRxObject*>(pObject))
  {
    if (m_pObject)
      m_pObject->addRef();
  }

  // Takes over the caller's reference (creation functions hand objects out this way).
  OdRxObjectPtr(const OdRxObject* pObject, OdRxObjMod) noexcept
    : m_pObject(const_cast<OdRxObject*>(pObject))
  {
  }

  OdRxObjectPtr(const OdRxObjectPtr& other) : OdRxObjectPtr(other.m_pObject) {}

  // From a typed holder: adds a reference to the same object.
  template <class T>
  OdRxObjectPtr(const OdSmartPtr<T>& pObject) : OdRxObjectPtr(pObject.get())
  {
  }
  OdRxObjectPtr(OdRxObjectPtr&& other) noexcept : m_pObject(other.m_pObject)
  {
    other.m_pObject = nullptr;
  }

  ~OdRxObjectPtr() { release(); }

  // Holding the same object again changes nothing. The new object gains its
  // reference before the old one loses its own, so an object reachable only
  // through the old one survives the exchange.
  OdRxObjectPtr& operator=(const OdRxObject* pObject)
  {
    if (pObject != m_pObject)
    {
      OdRxObject* pNew = const_cast<OdRxObject*>(pObject);
      if (pNew)
        pNew->addRef();
      OdRxObject* pOld = m_pObject;
      m_pObject = pNew;
      if (pOld)
        pOld->release();
    }
    return *this;
  }
  OdRxObjectPtr& operator=(const OdRxObjectPtr& other) { return *this = other.m_pObject; }
  template <class T>
  OdRxObjectPtr& operator=(const OdSmartPtr<T>& pObject)
  {
    return *this = pObject.get();
  }
  OdRxObjectPtr& operator=(OdRxObjectPtr&& other) noexcept
  {
    if (this != &other)
    {
      OdRxObject* pOld = m_pObject;
      m_pObject = other.m_pObject;
      other.m_pObject = nullptr;
      if (pOld)
        pOld->release();
    }
    return *this;
  }

  // Releases the held object, if any, and holds it no longer.
  void release()
  {
    if (m_pObject)
    {
      OdRxObject* pOld = m_pObject;
      m_pObject = nullptr;
      pOld->release();
    }
  }

  // Holds pObject, taking over the caller's reference; releases what was held.
  void attach(const OdRxObject* pObject)
  {
    OdRxObject* pOld = m_pObject;
    m_pObject = const_cast<OdRxObject*>(pObject);
    if (pOld)
      pOld->release();
  }

  // Gives the held object and its reference to the caller; holds nothing after.
  OdRxObject* detach() noexcept
  {
    OdRxObject* pObject = m_pObject;
    m_pObject = nullptr;
    return pObject;
  }

  OdRxObject* get() const noexcept { return m_pObject; }
  OdRxObject* operator->() const noexcept { return m_pObject; }
  operator OdRxObject*() const noexcept { return m_pObject; }
  bool isNull() const noexcept { return m_pObject == nullptr; }

private:
  OdRxObject* m_pObject;
};

#endif  // OD_ODRXOBJECTPTR_H
