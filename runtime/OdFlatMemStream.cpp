// Fixed-size memory streams and the position arithmetic they share.
#include "OdFlatMemStream.h"

#include <algorithm>
#include <limits>

#include "OdAlloc.h"
#include "OdError.h"
#include "OdFlatMemStreamManaged.h"
#include "RxDefineMembers.h"

namespace
{
typedef OdFlatMemStreamImpl<OdStreamBuf> OdFlatMemStreamBase;
}  // namespace

ODRX_NO_CONS_DEFINE_MEMBERS(OdFlatMemStream, OdFlatMemStreamBase)

OdUInt64 OdStreamPos::seekTarget(OdUInt64 position, OdUInt64 length, OdInt64 offset, int origin)
{
  OdUInt64 base;
  switch (origin)
  {
    case OdStreamBuf::kSeekFromStart:
      base = 0;
      break;
    case OdStreamBuf::kSeekFromCurrent:
      base = position;
      break;
    case OdStreamBuf::kSeekFromEnd:
      base = length;
      break;
    default:
      throw OdError(eInvalidInput);
  }
  // Worked in unsigned numbers so that no offset can overflow: a target below 0
  // is an offset back by more than the base.
  OdUInt64 target;
  if (offset < 0)
  {
    const OdUInt64 back = OdUInt64(0) - static_cast<OdUInt64>(offset);
    if (back > base) throw OdError(eEndOfFile);
    target = base - back;
  }
  else
  {
    const OdUInt64 forward = static_cast<OdUInt64>(offset);
    if (forward > length || base > length - forward) throw OdError(eEndOfFile);
    target = base + forward;
  }
  return target;
}

void OdStreamPos::throwEndOfFile()
{
  throw OdError(eEndOfFile);
}

void OdStreamPos::copyBlockTo(const OdUInt8* pBlock, OdUInt64 end, OdUInt64 position,
                              OdStreamBuf* pDest, OdUInt64 sourceStart, OdUInt64 sourceEnd)
{
  if (!pDest) throw OdError(eInvalidInput);
  if (sourceStart == 0 && sourceEnd == 0)
  {
    sourceStart = position;
    sourceEnd = end;
  }
  if (sourceStart > end || sourceEnd > end) throw OdError(eEndOfFile);
  // putBytes takes 32-bit counts: a larger range goes in several calls.
  const OdUInt64 kMaxPiece = std::numeric_limits<OdUInt32>::max();
  while (sourceStart < sourceEnd)
  {
    const OdUInt32 n = static_cast<OdUInt32>(std::min(kMaxPiece, sourceEnd - sourceStart));
    pDest->putBytes(pBlock + sourceStart, n);
    sourceStart += n;
  }
}

OdFlatMemStreamPtr OdFlatMemStream::createNew(void* pBlock, OdUInt64 size, OdUInt64 position)
{
  if (size > std::numeric_limits<OdUInt64>::max() - position) throw OdError(eInvalidInput);
  const OdUInt64 end = size + position;
  if (!pBlock && end != 0) throw OdError(eInvalidInput);
  return OdFlatMemStreamPtr(new OdRxObjectImpl<OdFlatMemStream>(pBlock, end, position),
                            kOdRxObjAttach);
}

OdFlatMemStreamManaged::~OdFlatMemStreamManaged()
{
  odrxFree(m_pMemory);
}

OdFlatMemStreamManagedPtr OdFlatMemStreamManaged::createNew(OdUInt64 size)
{
  void* pBlock = nullptr;
  if (size != 0)
  {
    pBlock = odrxAlloc(size);
    if (!pBlock) throw OdError(eOutOfMemory);
  }
  try
  {
    return OdFlatMemStreamManagedPtr(new OdRxObjectImpl<OdFlatMemStreamManaged>(pBlock, size),
                                     kOdRxObjAttach);
  }
  catch (...)
  {
    odrxFree(pBlock);
    throw;
  }
}
