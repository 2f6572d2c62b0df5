// OdUInt8Array: array of unsigned 8-bit integers.
#ifndef OD_ODUINT8ARRAY_H
#define OD_ODUINT8ARRAY_H

#include "OdArray.h"

typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8> > OdUInt8Array;

#endif  // OD_ODUINT8ARRAY_H
