// Memory entry points: every library buffer is allocated and released through these.
#ifndef OD_ODALLOC_H
#define OD_ODALLOC_H

#include "OdaCommon.h"

// A size of 0 returns null and allocates nothing. Null is returned when the heap
// cannot supply the block; these functions never throw.
void* odrxAlloc(OdUInt64 nBytes);

// Resizes a block from odrxAlloc/odrxRealloc. A new size of 0 frees the block and
// returns null; a null block makes this a plain allocation. On failure null is
// returned and the old block stays valid and owned by the caller. The old size is
// accepted for the callers' convenience and not used.
void* odrxRealloc(void* pBlock, OdUInt64 newSize, OdUInt64 oldSize);

// Releases a block from odrxAlloc/odrxRealloc; null does nothing.
void odrxFree(void* pBlock);

// Placeholder allocator entry of the same family; always answers 0.
int odrxAllocatorNoop();

#endif  // OD_ODALLOC_H
