// OdUInt32Array: array of unsigned 32-bit integers.
#ifndef OD_ODUINT32ARRAY_H
#define OD_ODUINT32ARRAY_H

#include "OdArray.h"

typedef OdArray<OdUInt32, OdMemoryAllocator<OdUInt32> > OdUInt32Array;

#endif  // OD_ODUINT32ARRAY_H
