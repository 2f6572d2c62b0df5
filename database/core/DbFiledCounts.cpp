// Checked reading of counts and byte blocks from DWG data.
#include "DbFiledCounts.h"

#include <algorithm>

#include "OdDbDwgFiler.h"
#include "OdError_DwgObjectImproperlyRead.h"

OdUInt32 oddbReadDwgCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  return OdUInt32(count);
}

OdUInt32 oddbNextFiledCapacity(OdUInt32 length, OdUInt32 count)
{
  if (length >= count) return count;
  return length + std::min(count - length, kFiledCountStep);
}

void oddbReadDwgBytes(OdDbDwgFiler* pFiler, OdUInt32 count, OdBinaryData& bytes)
{
  bytes.clear();
  OdUInt32 done = 0;
  while (done < count)
  {
    const OdUInt32 step = std::min(count - done, kFiledCountStep);
    bytes.resize(done + step);
    pFiler->readBytes(bytes.begin() + done, step);
    done += step;
  }
}
