// OdGeSwLnPair: the two boundary segments that bound one hatch stroke.
#ifndef OD_GE_ODGESWLNPAIR_H
#define OD_GE_ODGESWLNPAIR_H

#include "OdaCommon.h"

// Indices of boundary segments: the stroke runs from `lower` up to `upper`.
struct OdGeSwLnPair
{
  OdInt32 lower;
  OdInt32 upper;
};

#endif  // OD_GE_ODGESWLNPAIR_H
