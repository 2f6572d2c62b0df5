// Default bodies of the byte-stream interface.
#include "OdStreamBuf.h"

#include <algorithm>

#include "OdError.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdStreamBuf, OdRxObject)

OdString OdStreamBuf::fileName()
{
  return OdString();
}

bool OdStreamBuf::isEof()
{
  return tell() >= length();
}

OdUInt64 OdStreamBuf::tell()
{
  return seek(0, kSeekFromCurrent);
}

OdUInt64 OdStreamBuf::length()
{
  throw OdError(eNotApplicable);
}

void OdStreamBuf::truncate()
{
  throw OdError(eNotApplicable);
}

void OdStreamBuf::rewind()
{
  seek(0, kSeekFromStart);
}

OdUInt64 OdStreamBuf::seek(OdInt64 /*offset*/, SeekOrigin /*origin*/)
{
  throw OdError(eNotApplicable);
}

OdUInt8 OdStreamBuf::getByte()
{
  OdUInt8 value = 0;
  getBytes(&value, 1);
  return value;
}

void OdStreamBuf::getBytes(void* /*pDest*/, OdUInt32 /*nBytes*/)
{
  throw OdError(eNotApplicable);
}

void OdStreamBuf::putByte(OdUInt8 value)
{
  putBytes(&value, 1);
}

void OdStreamBuf::putBytes(const void* /*pSource*/, OdUInt32 /*nBytes*/)
{
  throw OdError(eNotApplicable);
}

void OdStreamBuf::copyDataTo(OdStreamBuf* pDest, OdUInt64 sourceStart, OdUInt64 sourceEnd)
{
  if (!pDest) throw OdError(eInvalidInput);
  // The range is checked before anything is read or written, so a copy happens
  // whole or not at all. Counts are 64-bit: a range that ends before it starts
  // copies nothing instead of wrapping around to a huge count.
  const OdUInt64 streamLength = length();
  if (sourceStart == 0 && sourceEnd == 0)
  {
    sourceStart = tell();
    sourceEnd = streamLength;
  }
  else
  {
    if (sourceEnd == 0) sourceEnd = streamLength;
    if (sourceStart > streamLength || sourceEnd > streamLength) throw OdError(eEndOfFile);
    seek(static_cast<OdInt64>(sourceStart), kSeekFromStart);
  }
  if (sourceStart >= sourceEnd) return;

  const OdUInt32 kChunk = 4096;
  OdUInt8 buffer[kChunk];
  OdUInt64 left = sourceEnd - sourceStart;
  while (left > 0)
  {
    const OdUInt32 n = static_cast<OdUInt32>(std::min<OdUInt64>(kChunk, left));
    getBytes(buffer, n);
    pDest->putBytes(buffer, n);
    left -= n;
  }
}

int OdStreamBuf::shareMode()
{
  return 0;
}
