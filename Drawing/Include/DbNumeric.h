// Numeric helpers of the drawing database: lengths between insertion units,
// and rounding to whole numbers.
#ifndef OD_DBNUMERIC_H
#define OD_DBNUMERIC_H

#include "OdaCommon.h"

// The factor that turns a length in fromUnits into toUnits (INSUNITS codes:
// 1 inch, 2 foot, 3 mile, 4 millimetre, 5 centimetre, 6 metre, 7 kilometre,
// 8 microinch, 9 mil, 10 yard, 11 angstrom, 12 nanometre, 13 micron,
// 14 decimetre, 15 decametre, 16 hectometre, 17 gigametre, 18 astronomical
// unit, 19 light year, 20 parsec). 1.0 when either code lies outside 1-20.
double oddbUnitsConversionFactor(OdInt32 fromUnits, OdInt32 toUnits);

// Rounds half away from zero. Values whose rounding lies beyond the 64-bit
// range answer the nearest end of it; NaN answers 0.
OdInt64 odRoundToLong(double value);

#endif  // OD_DBNUMERIC_H
