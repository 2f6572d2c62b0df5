// OdGeDoubleArray: a counted array of doubles (parameters, knots, weights).
#ifndef OD_GE_ODGEDOUBLEARRAY_H
#define OD_GE_ODGEDOUBLEARRAY_H

#include "OdArray.h"

typedef OdArray<double, OdMemoryAllocator<double> > OdGeDoubleArray;

#endif  // OD_GE_ODGEDOUBLEARRAY_H
