// OdRxStaticModule<T, TBase>: the wrapper that makes a module class linked into the program.
#ifndef OD_ODRXSTATICMODULE_H
#define OD_ODRXSTATICMODULE_H

#include <atomic>

#include "OdAssert.h"
#include "OdString.h"

// Entry functions of the static module table create their module as
//   new OdRxStaticModule<MyModule, MyModule>(moduleName)
// The reference count of the result is a lock count: it counts the outside
// holders (smart pointers handed out by the linker, classes of other modules
// derived from this module's classes) and never destroys the module. Only the
// dynamic linker (or the system services) destroys it, through deleteModule.
template <class T, class TBase = T>
class OdRxStaticModule : public T
{
 public:
  explicit OdRxStaticModule(const OdString& moduleName) : m_nLockCount(0), m_moduleName(moduleName)
  {
  }

  void addRef() override { m_nLockCount.fetch_add(1, std::memory_order_relaxed); }

  // Releasing an unlocked module is reported ("m_nLockCount") and still counted,
  // so the count goes below 0; the module is never destroyed here.
  void release() override
  {
    if (m_nLockCount.load(std::memory_order_acquire) == 0)
      odReportAssert("m_nLockCount", __FILE__, __LINE__);
    m_nLockCount.fetch_sub(1, std::memory_order_acq_rel);
  }

  OdInt32 refCount() const override { return m_nLockCount.load(std::memory_order_acquire); }

  // Linked into the program: no operating-system library.
  void* nativeHandle() const override { return nullptr; }

  void deleteModule() override { delete this; }

  // The name the entry function was given.
  OdString moduleName() const override { return m_moduleName; }

 private:
  std::atomic<OdInt32> m_nLockCount;
  OdString m_moduleName;
};

#endif  // OD_ODRXSTATICMODULE_H
