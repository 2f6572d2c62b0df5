// Base behaviour of OdRxObject: interface queries, cloning, storage and the destroy hook.
#include "RxObject.h"

#include <new>

#include "OdAlloc.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdSmartPtr.h"
#include "RxClassImpl.h"

namespace
{
OdRxObjectDestroyHook g_pDestroyHook = nullptr;

// The descriptor of OdRxObject. Its constructor is constexpr, so the object is
// initialised before any dynamic initialiser of the program can ask for it.
RxClass g_OdRxObjectDesc;
}  // namespace

void* OdRxObject::operator new(std::size_t nBytes)
{
  void* pMemory = odrxAlloc(nBytes);
  if (!pMemory)
    throw std::bad_alloc();
  return pMemory;
}

void OdRxObject::operator delete(void* pMemory)
{
  odrxFree(pMemory);
}

OdRxObject::OdRxObject(const OdRxObject&)
{
  throw OdError(eNotApplicable);
}

OdRxObject& OdRxObject::operator=(const OdRxObject&)
{
  throw OdError(eNotApplicable);
}

OdRxObject::~OdRxObject()
{
  if (g_pDestroyHook)
    g_pDestroyHook(this);
}

OdRxObject* OdRxObject::queryInterface(const OdRxClass* pClass) const
{
  OdRxObject* pSelf = const_cast<OdRxObject*>(this);
  if (pClass == &g_OdRxObjectDesc)
  {
    pSelf->addRef();
    return pSelf;
  }
  return g_OdRxObjectDesc.getProtocolExtension(pClass).detach();
}

OdRxObject* OdRxObject::requireInterface(const OdRxClass* pClass) const
{
  if (!pClass)
    throw OdError(eInvalidInput);
  OdRxObject* pAnswer = queryInterface(pClass);
  if (!pAnswer)
    throw OdError_NotThatKindOfClass(getRxClass(), pClass);
  return pAnswer;
}

OdRxClass* OdRxObject::getRxClass() const
{
  return &g_OdRxObjectDesc;
}

OdInt32 OdRxObject::refCount() const
{
  return 1;
}

OdRxObjectPtr OdRxObject::clone() const
{
  // The holder releases the new object should copyFrom throw.
  OdRxObjectPtr pClone = getRxClass()->create();
  if (!pClone.isNull())
    pClone->copyFrom(this);
  return pClone;
}

void OdRxObject::copyFrom(const OdRxObject*)
{
  throw OdError(eNotApplicable);
}

OdRx::Ordering OdRxObject::compareTo(const OdRxObject*) const
{
  return OdRx::kNotOrderable;
}

bool OdRxObject::isEqualTo(const OdRxObject* pOther) const
{
  return pOther == this;
}

OdRxClass* OdRxObject::classDesc()
{
  return &g_OdRxObjectDesc;
}

void OdRxObject::setDestroyHook(OdRxObjectDestroyHook pHook)
{
  g_pDestroyHook = pHook;
}

void OdRxObject::clearDestroyHook()
{
  g_pDestroyHook = nullptr;
}

OdRxObject* odrxQueryInterfaceChecked(const OdRxObject* pObject, const OdRxClass* pClass)
{
  if (!pObject)
    return nullptr;
  OdRxObject* pAnswer = pObject->queryInterface(pClass);
  if (!pAnswer)
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), pClass);
  return pAnswer;
}
