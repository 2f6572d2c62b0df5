// Rounding of line weights to the standard ones.
#include "DbLineWeights.h"

#include <iterator>

namespace
{
const OdInt32 kStandardWeights[] = {0,  5,  9,  13, 15, 18, 20,  25,  30,  35,  40,  50,
                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// The table that stored weights index into (compared as 16-bit values).
const OdInt16 kIndexedWeights[32] = {0,   5,   9,   13,  15,  18,  20,  25, 30, 35, 40,
                                     50,  53,  60,  70,  80,  90,  100, 106, 120, 140, 158,
                                     200, 211, 0,   0,   0,   0,   0,   -1, -2, -3};
}  // namespace

OdInt32 oddbNearestLineWeight(OdInt32 w)
{
  if (w <= 0) return 0;
  if (w > 210) return 211;
  const OdInt32* pHi = std::begin(kStandardWeights) + 1;
  while (*pHi < w) ++pHi;  // stops at 211 at the latest
  const OdInt32 lo = pHi[-1], hi = *pHi;
  return w < (lo + hi + 1) / 2 ? lo : hi;
}

bool oddbIsValidLineWeight(OdInt32 w)
{
  if (w >= -3 && w <= -1) return true;
  return oddbNearestLineWeight(w) == w;
}

int oddbLineWeightIndex(OdInt32 w)
{
  if (w == 0) return 0;
  for (int i = 1; i < 32; ++i)
    if (kIndexedWeights[i] == OdInt16(w)) return i;
  return -1;
}

OdInt32 oddbLineWeightFromIndex(OdUInt8 index)
{
  // No weight is stored as 28 (the table holds 0 there), but read back it means by layer.
  if (index == 28 || index > 31) return -1;
  return kIndexedWeights[index];
}
