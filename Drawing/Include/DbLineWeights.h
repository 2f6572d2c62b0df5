// Standard line weights of drawings, in hundredths of a millimetre.
#ifndef OD_DBLINEWEIGHTS_H
#define OD_DBLINEWEIGHTS_H

#include "OdaCommon.h"

// The nearest of the 24 standard weights: 0 for w <= 0, 211 above 210,
// otherwise the lower of two neighbours when w lies below their rounded
// midpoint, else the upper.
OdInt32 oddbNearestLineWeight(OdInt32 w);
// True for the special weights -1, -2, -3 (by layer, by block, default) and
// the standard weights.
bool oddbIsValidLineWeight(OdInt32 w);
// The index 1-31 of a weight in the stored weight table, 0 for a weight of 0,
// -1 when it is none of them.
int oddbLineWeightIndex(OdInt32 w);
// The weight a stored index stands for: the standard weights for 0-23, 0 for
// 24-27, -1 (by layer) for 28 and 29, -2 (by block) for 30, -3 (default) for
// 31, and -1 for any larger index.
OdInt32 oddbLineWeightFromIndex(OdUInt8 index);

#endif  // OD_DBLINEWEIGHTS_H
