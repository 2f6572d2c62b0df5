// The merge that ends a check-in: edited copies take the identities of their sources.
#ifndef OD_DBCHECKINMERGE_H
#define OD_DBCHECKINMERGE_H

#include "OdArray.h"
#include "OdDbIdMapping.h"

class OdDbLongTransaction;

// After the edited work set was cloned back into the origin block (checkIn
// maps each clone to its copy there), each copy exchanges its identity with
// the source object it was cloned from, so that every reference to a source
// reaches the edited content; the references inside both contents are
// translated, the old contents are erased and objects added during the edit
// point at sources instead of copies. checkOutPairs are the pairs of the
// check-out mapping (source to clone) in that mapping's order. Raises OdError
// (eWrongDatabase when identities of two databases would be exchanged).
void oddbMergeCheckIn(OdDbLongTransaction* pTransaction, const OdArray<OdDbIdMapPair>& checkOutPairs,
                      OdDbIdMapping& checkIn);

#endif  // OD_DBCHECKINMERGE_H
