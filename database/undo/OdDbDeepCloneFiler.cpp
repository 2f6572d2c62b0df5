// The run-time class of the clone filers.
#include "OdDbDeepCloneFiler.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDeepCloneFiler, OdDbDwgFiler)
