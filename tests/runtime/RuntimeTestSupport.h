// Small helpers shared by the run-time tests.
#ifndef CX_TESTS_RUNTIMETESTSUPPORT_H
#define CX_TESTS_RUNTIMETESTSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "OdError.h"
#include "OdRxClass.h"
#include "OdString.h"

// The characters of a string as a standard wide string, for readable assertions.
inline std::wstring text(const OdString& s)
{
  return std::wstring(s.c_str(), static_cast<std::size_t>(s.getLength()));
}

// The code of the OdError that calling f throws; eOk when it throws none.
template <class F>
OdResult errorCode(F&& f)
{
  try
  {
    f();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

// Registers a class for the test unless something registered it before.
class ScopedClass
{
 public:
  ScopedClass(OdRxClass* (*classDesc)(), void (*registerClass)(), void (*unregisterClass)())
      : m_unregisterClass(unregisterClass), m_bOwn(classDesc() == nullptr)
  {
    if (m_bOwn) registerClass();
  }
  ~ScopedClass()
  {
    if (m_bOwn) m_unregisterClass();
  }

 private:
  void (*m_unregisterClass)();
  bool m_bOwn;
};

// A list of classes registered for a test, released in the reverse order.
class ScopedClasses
{
 public:
  ScopedClasses() = default;
  ScopedClasses(const ScopedClasses&) = delete;
  ScopedClasses& operator=(const ScopedClasses&) = delete;
  ~ScopedClasses()
  {
    while (!m_classes.empty()) m_classes.pop_back();
  }

  // Registers T through its static classDesc, registerClass and unregisterClass.
  template <class T>
  ScopedClasses& add()
  {
    return add(&T::classDesc, &T::registerClass, &T::unregisterClass);
  }
  ScopedClasses& add(OdRxClass* (*classDesc)(), void (*registerClass)(), void (*unregisterClass)())
  {
    m_classes.push_back(std::make_unique<ScopedClass>(classDesc, registerClass, unregisterClass));
    return *this;
  }

 private:
  std::vector<std::unique_ptr<ScopedClass>> m_classes;
};

#endif  // CX_TESTS_RUNTIMETESTSUPPORT_H
