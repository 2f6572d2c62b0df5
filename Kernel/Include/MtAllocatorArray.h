// A set of multithreaded allocators, one per purpose, built from a count and a kind mask.
#ifndef OD_MTALLOCATORARRAY_H
#define OD_MTALLOCATORARRAY_H

#include "OdaCommon.h"

class IAllocator;

// Allocator i is of the size-class kind (fixed-size slots in pages kept per
// requested size) when bit i (modulo 32) of the kind mask is set, else of the chunk
// kind (blocks cut one after another from large chunks). The array owns them and
// destroys them from the last index down; blocks still live in them are lost.
class MtAllocatorArray
{
public:
  // Throws OdError eOutOfMemory (code 9) when the allocators cannot be built.
  MtAllocatorArray(unsigned nCount, OdUInt32 kindMask);
  ~MtAllocatorArray();
  MtAllocatorArray(const MtAllocatorArray&) = delete;
  MtAllocatorArray& operator=(const MtAllocatorArray&) = delete;

  unsigned count() const { return m_count; }
  // The allocator at index i (below count()).
  IAllocator* allocator(unsigned i) const { return m_pAllocators[i]; }

private:
  IAllocator** m_pAllocators;
  OdUInt32 m_count;
};

#endif  // OD_MTALLOCATORARRAY_H
