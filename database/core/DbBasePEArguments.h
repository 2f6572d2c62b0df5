// How the drawing database's generic-interface implementations take the
// object they serve: narrowed with the checked cast, null refused where the
// interface gives no answer for it.
#ifndef OD_DBBASEPEARGUMENTS_H
#define OD_DBBASEPEARGUMENTS_H

#include "OdError.h"
#include "OdSmartPtr.h"

// The object as T (OdError_NotThatKindOfClass for another class); null stays
// null.
template <class T>
OdSmartPtr<T> oddbPEArgument(const OdRxObject* pObject)
{
  return OdSmartPtr<T>(pObject);
}

// The same for an operation that has no answer for null: OdError
// eNullObjectPointer instead of reading through a null pointer.
template <class T>
OdSmartPtr<T> oddbPEArgumentNotNull(const OdRxObject* pObject)
{
  if (!pObject) throw OdError(eNullObjectPointer);
  return OdSmartPtr<T>(pObject);
}

#endif  // OD_DBBASEPEARGUMENTS_H
