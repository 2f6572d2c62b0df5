// Class tests, checked casts and creation through the registered class, used
// by the annotation scale and draw order code.
#ifndef OD_DBOBJECTKINDS_H
#define OD_DBOBJECTKINDS_H

#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxObjectPtr.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

// Whether the object's class is `pClass` or derives from it; false for null.
inline bool oddbObjectIsKindOf(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

// The object as T; OdError_NotThatKindOfClass when it is not one (null
// passes as null).
template <class T>
T* oddbCastOrThrow(OdRxObject* pObject)
{
  if (!pObject) return nullptr;
  if (!oddbObjectIsKindOf(pObject, T::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), T::classDesc());
  return static_cast<T*>(pObject);
}

// A new object made by T's registered class; OdError eNotInitializedYet when
// the class is not registered or makes nothing.
template <class T>
OdSmartPtr<T> oddbCreateThroughClass()
{
  OdRxClass* pClass = T::classDesc();
  OdRxObjectPtr pMade = pClass ? pClass->create() : OdRxObjectPtr();
  if (pMade.isNull()) throw OdError(eNotInitializedYet);
  return OdSmartPtr<T>(oddbCastOrThrow<T>(pMade.get()));
}

#endif  // OD_DBOBJECTKINDS_H
