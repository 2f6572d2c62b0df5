// OdGeIntArray: a counted array of ints (indices, counts).
#ifndef OD_GE_ODGEINTARRAY_H
#define OD_GE_ODGEINTARRAY_H

#include "OdArray.h"

typedef OdArray<int, OdMemoryAllocator<int> > OdGeIntArray;

#endif  // OD_GE_ODGEINTARRAY_H
