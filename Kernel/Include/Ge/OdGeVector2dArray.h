// OdGeVector2dArray: a counted array of OdGeVector2d values.
#ifndef OD_GE_ODGEVECTOR2DARRAY_H
#define OD_GE_ODGEVECTOR2DARRAY_H

#include "OdArray.h"
#include "Ge/OdGeVector2d.h"

// Plain values: copied bytewise and resized in place.
typedef OdArray<OdGeVector2d, OdMemoryAllocator<OdGeVector2d> > OdGeVector2dArray;

#endif  // OD_GE_ODGEVECTOR2DARRAY_H
