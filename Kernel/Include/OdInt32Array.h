// OdInt32Array: array of signed 32-bit integers (shell face lists, counts).
#ifndef OD_ODINT32ARRAY_H
#define OD_ODINT32ARRAY_H

#include "OdArray.h"

typedef OdArray<OdInt32, OdMemoryAllocator<OdInt32> > OdInt32Array;

#endif  // OD_ODINT32ARRAY_H
