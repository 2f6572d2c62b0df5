// Range form of the built-in Unicode case table used by odWcsUpr and odWcsLwr.
#ifndef OD_ODCASETABLE_H
#define OD_ODCASETABLE_H

#include "OdaCommon.h"

// Characters first, first + step, ..., last map to themselves plus delta.
// Ranges are sorted by first and their spans do not overlap.
struct OdCaseRange
{
  OdUInt16 first;
  OdUInt16 last;
  OdInt32 delta;
  OdInt32 step;
};

extern const OdCaseRange kOdUpperRanges[];
extern const int kOdUpperRangesCount;
extern const OdCaseRange kOdLowerRanges[];
extern const int kOdLowerRangesCount;

#endif  // OD_ODCASETABLE_H
