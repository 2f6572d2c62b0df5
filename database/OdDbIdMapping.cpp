// The id mapping interface of the clone operations.
#include "OdDbIdMapping.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbIdMapping, OdRxObject)
