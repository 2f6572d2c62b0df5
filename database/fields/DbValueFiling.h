// The date record of values: eight little-endian 16-bit fields of a universal date and time.
#ifndef OD_DBVALUEFILING_H
#define OD_DBVALUEFILING_H

#include "OdaCommon.h"

// Size of the record: year, month, day of the week (written 0), day, hour,
// minute, second, millisecond.
const OdUInt32 kValueDateRecordSize = 16;

// The record of the seconds (since 1 January 1970, universal time). Seconds
// whose day has no Julian day number give the record of 0 seconds.
void oddbValueDateToRecord(OdInt64 seconds, OdUInt8 record[kValueDateRecordSize]);
// The seconds of a record of `size` bytes; 0 for a record shorter than
// kValueDateRecordSize or with a field out of range. An empty record throws
// OdError_InvalidIndex.
OdInt64 oddbValueRecordToDate(const OdUInt8* pRecord, OdUInt32 size);

#endif  // OD_DBVALUEFILING_H
