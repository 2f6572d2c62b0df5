// OdGeVector3dArray: a counted array of OdGeVector3d values.
#ifndef OD_GE_ODGEVECTOR3DARRAY_H
#define OD_GE_ODGEVECTOR3DARRAY_H

#include "OdArray.h"
#include "Ge/OdGeVector3d.h"

// Plain values: copied bytewise and resized in place.
typedef OdArray<OdGeVector3d, OdMemoryAllocator<OdGeVector3d> > OdGeVector3dArray;

#endif  // OD_GE_ODGEVECTOR3DARRAY_H
