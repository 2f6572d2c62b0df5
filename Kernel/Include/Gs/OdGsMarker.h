// OdGsMarker: the selection marker that tags primitives for sub-entity selection.
#ifndef OD_ODGSMARKER_H
#define OD_ODGSMARKER_H

#include "OdaCommon.h"

// 64-bit signed; kNullSubentIndex (-1) means no marker.
typedef OdInt64 OdGsMarker;

const OdGsMarker kNullSubentIndex = -1;

#endif  // OD_ODGSMARKER_H
