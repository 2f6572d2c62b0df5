// Memory entry points over the C library heap.
#include "OdAlloc.h"

#include <cstdlib>

void* odrxAlloc(OdUInt64 nBytes)
{
  if (nBytes == 0)
    return nullptr;
  if (nBytes > static_cast<OdUInt64>(SIZE_MAX))
    return nullptr;
  return std::malloc(static_cast<size_t>(nBytes));
}

void* odrxRealloc(void* pBlock, OdUInt64 newSize, OdUInt64 /*oldSize*/)
{
  if (newSize == 0)
  {
    std::free(pBlock);
    return nullptr;
  }
  if (newSize > static_cast<OdUInt64>(SIZE_MAX))
    return nullptr;
  return std::realloc(pBlock, static_cast<size_t>(newSize));
}

void odrxFree(void* pBlock)
{
  std::free(pBlock);
}

int odrxAllocatorNoop()
{
  return 0;
}
