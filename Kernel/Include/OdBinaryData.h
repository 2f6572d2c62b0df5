// OdBinaryData: an array of bytes, shared on copy.
#ifndef OD_ODBINARYDATA_H
#define OD_ODBINARYDATA_H

#include "OdArray.h"
#include "OdMemoryAllocator.h"

typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8> > OdBinaryData;

#endif  // OD_ODBINARYDATA_H
