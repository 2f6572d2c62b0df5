// OdRxObjectImpl<T, TInterface>: makes a run-time class counted and heap-created.
#ifndef OD_RXOBJECTIMPL_H
#define OD_RXOBJECTIMPL_H

#include <atomic>
#include <utility>

#include "OdAssert.h"
#include "OdSmartPtr.h"

// Adds an atomic 32-bit reference count, 1 after construction, to the
// implementation class T (derived from OdRxObject). The last release destroys
// the object and returns its memory through odrxFree. createObject hands a new
// instance out through the interface class TInterface.
template <class T, class TInterface = T>
class OdRxObjectImpl : public T
{
public:
  OdRxObjectImpl() : m_nRefCounter(1) {}

  // Passes the arguments on to the constructor of T.
  template <class Arg, class... Args>
  explicit OdRxObjectImpl(Arg&& arg, Args&&... args)
    : T(std::forward<Arg>(arg), std::forward<Args>(args)...), m_nRefCounter(1)
  {
  }

  // A new instance; the returned holder owns its one reference.
  static OdSmartPtr<TInterface> createObject()
  {
    return OdSmartPtr<TInterface>(static_cast<TInterface*>(new OdRxObjectImpl<T, TInterface>),
                                  kOdRxObjAttach);
  }

  void addRef() override { m_nRefCounter.fetch_add(1, std::memory_order_relaxed); }

  // Destroys the object when the count before the subtraction was 1. Releasing an
  // object whose count is already 0 is reported in diagnostic builds and otherwise
  // only drives the count below 0.
  void release() override
  {
#ifdef ODA_DIAGNOSTICS
    if (m_nRefCounter.load(std::memory_order_acquire) <= 0)
      odReportAssert("(m_nRefCounter > 0)", "Kernel/Include/RxObjectImpl", 92);
#endif
    if (m_nRefCounter.fetch_sub(1, std::memory_order_acq_rel) == 1)
      delete this;
  }

  OdInt32 refCount() const override { return m_nRefCounter.load(std::memory_order_acquire); }

private:
  std::atomic<OdInt32> m_nRefCounter;
};

#endif  // OD_RXOBJECTIMPL_H
