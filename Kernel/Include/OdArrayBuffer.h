// Header of the reference-counted element buffer shared by copies of an OdArray.
#ifndef OD_ODARRAYBUFFER_H
#define OD_ODARRAYBUFFER_H

#include "OdaCommon.h"

// Lies directly in front of the first element of every array buffer: an array
// steps back over these four words from its element pointer to reach it.
class OdArrayBuffer
{
public:
  typedef OdUInt32 size_type;

  int m_nRefCounter;       // arrays sharing the buffer; changed only atomically
  int m_nGrowBy;           // > 0: growth step in elements; <= 0: negated percentage
  size_type m_nAllocated;  // physical length: element slots behind the header
  size_type m_nLength;     // logical length: live elements from the first slot on

  void addref() { __atomic_fetch_add(&m_nRefCounter, 1, __ATOMIC_RELAXED); }
  // Answers the count before the decrement.
  int decref() { return __atomic_fetch_sub(&m_nRefCounter, 1, __ATOMIC_ACQ_REL); }
  int refCount() const { return __atomic_load_n(&m_nRefCounter, __ATOMIC_ACQUIRE); }

  // A new block for physicalLength slots of elementSize bytes: count 1, the given
  // grow-by, logical length 0. Throws OdError eOutOfMemory when the byte count
  // overflows or the heap refuses.
  static OdArrayBuffer* allocate(size_type physicalLength, int growBy, size_t elementSize);

  // Resizes the block in place (or moves it) to newPhysicalLength slots and keeps
  // the first min(logical length, newLogicalLimit) elements counted. Throws
  // OdError eOutOfMemory on failure; the old block then stays valid.
  static OdArrayBuffer* reallocate(OdArrayBuffer* pBuffer, size_type newPhysicalLength,
                                   size_type newLogicalLimit, size_t elementSize);

  // Returns a block to the heap (elements must already be destroyed).
  static void release(OdArrayBuffer* pBuffer);

  // Physical length for a needed length under the growth rule: a positive grow-by
  // rounds up to a multiple of it; otherwise the current logical length grows by
  // the negated grow-by percent, and at least to the needed length. Computed in
  // 64 bits and capped at the largest 32-bit length.
  static size_type grownLength(size_type needed, int growBy, size_type logicalLength)
  {
    OdUInt64 n;
    if (growBy > 0)
    {
      const OdUInt64 step = static_cast<OdUInt64>(growBy);
      n = (needed + step - 1) / step * step;
    }
    else
    {
      n = logicalLength + static_cast<OdUInt64>(-static_cast<OdInt64>(growBy)) * logicalLength / 100;
      if (n < needed)
        n = needed;
    }
    return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<size_type>(n);
  }

  [[noreturn]] static void throwInvalidIndex();
  [[noreturn]] static void throwOutOfMemory();

  // The buffer of every empty array; never freed. Grow-by -200, no element area.
  alignas(16) static OdArrayBuffer g_empty_array_buffer;
};

#endif  // OD_ODARRAYBUFFER_H
