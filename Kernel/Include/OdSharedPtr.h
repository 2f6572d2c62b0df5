// OdSharedPtr: a counted owning pointer for objects that carry no count of their own.
#ifndef OD_ODSHAREDPTR_H
#define OD_ODSHAREDPTR_H

#include "OdaCommon.h"

// The object pointer and a pointer to a separately allocated 32-bit count shared
// by all copies; the last copy to go deletes the object and the count. Not
// thread-safe: copies must stay on one thread.
template <class T>
class OdSharedPtr
{
 public:
  OdSharedPtr() : m_pObject(nullptr), m_pRefCounter(nullptr) {}
  // Takes ownership of `pObject` (null gives an empty pointer).
  explicit OdSharedPtr(T* pObject) : m_pObject(pObject), m_pRefCounter(nullptr)
  {
    if (m_pObject) m_pRefCounter = new OdInt32(1);
  }
  OdSharedPtr(const OdSharedPtr& other)
      : m_pObject(other.m_pObject), m_pRefCounter(other.m_pRefCounter)
  {
    if (m_pRefCounter) ++*m_pRefCounter;
  }
  ~OdSharedPtr() { release(); }

  OdSharedPtr& operator=(const OdSharedPtr& other)
  {
    if (m_pObject != other.m_pObject)
    {
      release();
      m_pObject = other.m_pObject;
      m_pRefCounter = other.m_pRefCounter;
      if (m_pRefCounter) ++*m_pRefCounter;
    }
    return *this;
  }

  T* get() const { return m_pObject; }
  T* operator->() const { return m_pObject; }
  T& operator*() const { return *m_pObject; }
  bool isNull() const { return m_pObject == nullptr; }
  // Copies sharing the object, this one included; 0 when empty.
  OdInt32 refCount() const { return m_pRefCounter ? *m_pRefCounter : 0; }

 private:
  void release()
  {
    if (m_pRefCounter && --*m_pRefCounter == 0)
    {
      delete m_pObject;
      delete m_pRefCounter;
    }
    m_pObject = nullptr;
    m_pRefCounter = nullptr;
  }

  T* m_pObject;
  OdInt32* m_pRefCounter;
};

#endif  // OD_ODSHAREDPTR_H
