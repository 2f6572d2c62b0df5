// The run-time class of command contexts.
#include "OdEdCommandContext.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdEdCommandContext, OdRxObject)
