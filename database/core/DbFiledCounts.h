// Counts and sizes read from DWG data, checked before they drive a loop or an allocation.
#ifndef OD_DBFILEDCOUNTS_H
#define OD_DBFILEDCOUNTS_H

#include "OdBinaryData.h"
#include "OdaCommon.h"

class OdDbDwgFiler;

// Room for entries read from data is made in steps of at most this many, so a
// damaged count runs out of data long before it costs a large allocation.
const OdUInt32 kFiledCountStep = 65535;

// A 32-bit count; a negative one throws OdError_DwgObjectImproperlyRead.
OdUInt32 oddbReadDwgCount(OdDbDwgFiler* pFiler);
// The next capacity for an array of `length` entries out of `count`: one more
// step, never beyond the count.
OdUInt32 oddbNextFiledCapacity(OdUInt32 length, OdUInt32 count);
// Reads `count` bytes into `bytes` (replacing them) in steps, so that a count
// beyond the data fails on the read before the whole size is allocated.
void oddbReadDwgBytes(OdDbDwgFiler* pFiler, OdUInt32 count, OdBinaryData& bytes);

#endif  // OD_DBFILEDCOUNTS_H
