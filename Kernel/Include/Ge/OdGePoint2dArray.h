// OdGePoint2dArray: a counted array of OdGePoint2d values.
#ifndef OD_GE_ODGEPOINT2DARRAY_H
#define OD_GE_ODGEPOINT2DARRAY_H

#include "OdArray.h"
#include "Ge/OdGePoint2d.h"

// Plain values: copied bytewise and resized in place.
typedef OdArray<OdGePoint2d, OdMemoryAllocator<OdGePoint2d> > OdGePoint2dArray;

#endif  // OD_GE_ODGEPOINT2DARRAY_H
