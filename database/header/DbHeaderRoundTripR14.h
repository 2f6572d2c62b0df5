// The header round-trip dictionary of R13 and R14 files: taking its entries
// and applying the dimension-variable data it carries.
#ifndef OD_DBHEADERROUNDTRIPR14_H
#define OD_DBHEADERROUNDTRIPR14_H

#include "OdResBuf.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbDictionary;
class OdDimensionInfo;

// Takes the entry `name` out of the round-trip dictionary (open for write):
// false when there is none or it is no xrecord (then it is only unlinked).
// Otherwise pChain receives the xrecord's data and the xrecord is erased;
// data that is empty or does not begin with groupCode throws OdError
// eInvalidResBuf and leaves the xrecord unlinked but not erased.
bool oddbTakeRoundTripR14Entry(OdDbDictionary* pRoundTrip, OdResBufPtr& pChain, const OdString& name,
                               int groupCode);

// Sets the one dimension variable of the DXF code from the buffer's value
// (object references by handle in pDb; colours from a true colour or a 16-bit
// index, a negative index or one above 257 being by block). Codes that are no
// dimension variable are ignored. A null buffer, a value of another kind or a
// real that is not finite throws OdError eInvalidResBuf.
void oddbApplyDimVarFromResBuf(OdDbDatabase* pDb, OdDimensionInfo& dims, int code, const OdResBuf* pValue);

#endif  // OD_DBHEADERROUNDTRIPR14_H
