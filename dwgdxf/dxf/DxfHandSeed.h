// The limit on handle seeds read from DXF files.
#ifndef OD_DXFHANDSEED_H
#define OD_DXFHANDSEED_H

#include "OdDbHandle.h"

// The largest handle seed a DXF file may give. A seed above it is refused:
// handing out handles from there would soon wrap the database's next handle
// round to 0, the null handle. Half the handle range stays free, far more
// than any drawing can use.
const OdUInt64 kDxfMaxHandSeed = 0x7FFFFFFFFFFFFFFFULL;

// Whether a handle read from a file may become the database's handle seed.
inline bool oddbDxfHandSeedIsSafe(const OdDbHandle& seed)
{
  return OdUInt64(seed) <= kDxfMaxHandSeed;
}

#endif  // OD_DXFHANDSEED_H
