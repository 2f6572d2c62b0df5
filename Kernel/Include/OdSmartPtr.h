// OdSmartPtr<T>: counted holder of a run-time object of class T, with checked casts.
#ifndef OD_ODSMARTPTR_H
#define OD_ODSMARTPTR_H

#include <type_traits>

#include "OdRxObjectPtr.h"

// The checked cast behind OdSmartPtr: null for a null object; else the object's
// queryInterface for pClass (carrying a new reference); when that is null, throws
// OdError_NotThatKindOfClass naming the object's class and pClass.
OdRxObject* odrxQueryInterfaceChecked(const OdRxObject* pObject, const OdRxClass* pClass);

// Holds one reference to an object of class T (or derived), or nothing. Building
// it from an object of another static type asks that object's queryInterface for
// T::classDesc() and throws OdError_NotThatKindOfClass when there is no answer.
// Not synchronised: one holder belongs to one thread at a time.
template <class T>
class OdSmartPtr
{
  // Objects whose static type does not convert to T go through the checked cast.
  template <class U>
  using IfOtherClass = std::enable_if_t<
    std::is_base_of<OdRxObject, U>::value && !std::is_convertible<U*, T*>::value, int>;

public:
  OdSmartPtr() noexcept : m_pObject(nullptr) {}

  // Holds the object and adds a reference to it.
  OdSmartPtr(const T* pObject) : m_pObject(const_cast<T*>(pObject)) { addRefHeld(); }

  // Takes over the caller's reference (creation functions hand objects out this way).
  OdSmartPtr(const T* pObject, OdRxObjMod) noexcept : m_pObject(const_cast<T*>(pObject)) {}

  OdSmartPtr(const OdSmartPtr& other) : m_pObject(other.m_pObject) { addRefHeld(); }
  OdSmartPtr(OdSmartPtr&& other) noexcept : m_pObject(other.m_pObject) { other.m_pObject = nullptr; }

  // From a holder of another class: a plain copy when U derives from T, else checked.
  template <class U>
  OdSmartPtr(const OdSmartPtr<U>& other) : OdSmartPtr(other.get())
  {
  }

  // Checked casts; a null object gives a null holder without calling anything.
  template <class U, IfOtherClass<U> = 0>
  OdSmartPtr(const U* pObject) : m_pObject(checkedCast(pObject))
  {
  }
  OdSmartPtr(const OdRxObjectPtr& pObject) : m_pObject(checkedCast(pObject.get())) {}

  ~OdSmartPtr() { release(); }

  // Holding the same object again changes nothing. The new object gains its
  // reference before the old one loses its own, so an object reachable only
  // through the old one survives the exchange.
  OdSmartPtr& operator=(const T* pObject)
  {
    if (pObject != m_pObject)
    {
      T* pNew = const_cast<T*>(pObject);
      if (pNew)
        pNew->addRef();
      replaceHeld(pNew);
    }
    return *this;
  }
  OdSmartPtr& operator=(const OdSmartPtr& other) { return *this = other.m_pObject; }
  OdSmartPtr& operator=(OdSmartPtr&& other) noexcept
  {
    if (this != &other)
    {
      T* pNew = other.m_pObject;
      other.m_pObject = nullptr;
      replaceHeld(pNew);
    }
    return *this;
  }
  template <class U>
  OdSmartPtr& operator=(const OdSmartPtr<U>& other)
  {
    return *this = other.get();
  }

  // Checked assignment: the old object is let go either way; when the cast fails
  // the holder is left null and OdError_NotThatKindOfClass is thrown.
  template <class U, IfOtherClass<U> = 0>
  OdSmartPtr& operator=(const U* pObject)
  {
    assignChecked(pObject);
    return *this;
  }
  OdSmartPtr& operator=(const OdRxObjectPtr& pObject)
  {
    assignChecked(pObject.get());
    return *this;
  }

  // Releases the held object, if any, and holds it no longer.
  void release()
  {
    if (m_pObject)
    {
      T* pOld = m_pObject;
      m_pObject = nullptr;
      pOld->release();
    }
  }

  // Holds pObject, taking over the caller's reference; releases what was held.
  void attach(const T* pObject) { replaceHeld(const_cast<T*>(pObject)); }

  // Gives the held object and its reference to the caller; holds nothing after.
  T* detach() noexcept
  {
    T* pObject = m_pObject;
    m_pObject = nullptr;
    return pObject;
  }

  T* get() const noexcept { return m_pObject; }
  T* operator->() const noexcept { return m_pObject; }
  operator T*() const noexcept { return m_pObject; }
  bool isNull() const noexcept { return m_pObject == nullptr; }

private:
  static T* checkedCast(const OdRxObject* pObject)
  {
    if (!pObject)
      return nullptr;
    return static_cast<T*>(odrxQueryInterfaceChecked(pObject, T::classDesc()));
  }

  void assignChecked(const OdRxObject* pObject)
  {
    T* pNew = nullptr;
    try
    {
      pNew = checkedCast(pObject);
    }
    catch (...)
    {
      release();
      throw;
    }
    replaceHeld(pNew);
  }

  void addRefHeld()
  {
    if (m_pObject)
      m_pObject->addRef();
  }

  // Stores pNew (whose reference the caller already holds) and releases the old.
  void replaceHeld(T* pNew)
  {
    T* pOld = m_pObject;
    m_pObject = pNew;
    if (pOld)
      pOld->release();
  }

  T* m_pObject;
};

#endif  // OD_ODSMARTPTR_H
