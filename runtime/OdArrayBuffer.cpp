// Allocation, release and errors of array buffers, and the shared empty buffer.
#include "OdArrayBuffer.h"

#include "OdAlloc.h"
#include "OdAssert.h"
#include "OdError.h"

alignas(16) OdArrayBuffer OdArrayBuffer::g_empty_array_buffer = {0, -200, 0, 0};

namespace
{
// Empty arrays are taken and dropped from the first static initialiser on; a
// high count keeps the shared buffer from ever looking unshared.
struct EmptyArrayBufferInit
{
  EmptyArrayBufferInit() { OdArrayBuffer::g_empty_array_buffer.m_nRefCounter = 10000; }
} g_emptyArrayBufferInit;

// Header plus n slots, or 0 when that does not fit in 64 bits.
OdUInt64 blockBytes(OdUInt32 nSlots, size_t elementSize)
{
  OdUInt64 bytes = 0;
  if (__builtin_mul_overflow(static_cast<OdUInt64>(nSlots), static_cast<OdUInt64>(elementSize),
                             &bytes) ||
      __builtin_add_overflow(bytes, static_cast<OdUInt64>(sizeof(OdArrayBuffer)), &bytes))
    return 0;
  return bytes;
}
}  // namespace

OdArrayBuffer* OdArrayBuffer::allocate(size_type physicalLength, int growBy, size_t elementSize)
{
  const OdUInt64 nBytes2Allocate = blockBytes(physicalLength, elementSize);
  if (nBytes2Allocate <= physicalLength)
  {
    odReportAssert("nBytes2Allocate > nLength2Allocate", "Kernel/Include/OdArray", 604);
    throwOutOfMemory();
  }
  OdArrayBuffer* pBuffer = static_cast<OdArrayBuffer*>(odrxAlloc(nBytes2Allocate));
  if (!pBuffer)
    throwOutOfMemory();
  pBuffer->m_nRefCounter = 1;
  pBuffer->m_nGrowBy = growBy;
  pBuffer->m_nAllocated = physicalLength;
  pBuffer->m_nLength = 0;
  return pBuffer;
}

OdArrayBuffer* OdArrayBuffer::reallocate(OdArrayBuffer* pBuffer, size_type newPhysicalLength,
                                         size_type newLogicalLimit, size_t elementSize)
{
  const OdUInt64 newBytes = blockBytes(newPhysicalLength, elementSize);
  if (newBytes <= newPhysicalLength)
  {
    odReportAssert("nBytes2Allocate > nLength2Allocate", "Kernel/Include/OdArray", 604);
    throwOutOfMemory();
  }
  const OdUInt64 oldBytes = blockBytes(pBuffer->m_nAllocated, elementSize);
  OdArrayBuffer* pNew = static_cast<OdArrayBuffer*>(odrxRealloc(pBuffer, newBytes, oldBytes));
  if (!pNew)
    throwOutOfMemory();
  pNew->m_nAllocated = newPhysicalLength;
  if (pNew->m_nLength > newLogicalLimit)
    pNew->m_nLength = newLogicalLimit;
  return pNew;
}

void OdArrayBuffer::release(OdArrayBuffer* pBuffer)
{
  odrxFree(pBuffer);
}

void OdArrayBuffer::throwInvalidIndex()
{
  throw OdError_InvalidIndex();
}

void OdArrayBuffer::throwOutOfMemory()
{
  throw OdError(eOutOfMemory);
}
