// OdGePoint3dArray: a counted array of OdGePoint3d values.
#ifndef OD_GE_ODGEPOINT3DARRAY_H
#define OD_GE_ODGEPOINT3DARRAY_H

#include "OdArray.h"
#include "Ge/OdGePoint3d.h"

// Plain values: copied bytewise and resized in place.
typedef OdArray<OdGePoint3d, OdMemoryAllocator<OdGePoint3d> > OdGePoint3dArray;

#endif  // OD_GE_ODGEPOINT3DARRAY_H
