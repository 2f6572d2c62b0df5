// Memory of the polygon clipper: every block comes from odrxAlloc; a refused
// block throws OdError(eOutOfMemory) instead of ending the process.
#ifndef CX_GEOMETRY_GPCCLIPPERALLOC_H
#define CX_GEOMETRY_GPCCLIPPERALLOC_H

#include "OdaCommon.h"

// Allocates nBytes (null for 0); throws OdError(eOutOfMemory) on failure.
void* gpcAlloc(OdUInt64 nBytes);

// Test support: the n-th following clipper allocation of the calling thread
// fails (0 switches the countdown off).
void gpcFailAllocationAfter(int n);

#endif  // CX_GEOMETRY_GPCCLIPPERALLOC_H
