// OdGeIntervalArray: a counted array of parameter intervals (overlap ranges).
#ifndef OD_GE_ODGEINTERVALARRAY_H
#define OD_GE_ODGEINTERVALARRAY_H

#include "Ge/OdGeInterval.h"
#include "OdArray.h"

typedef OdArray<OdGeInterval> OdGeIntervalArray;

#endif  // OD_GE_ODGEINTERVALARRAY_H
