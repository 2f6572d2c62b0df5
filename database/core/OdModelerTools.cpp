// The run-time class of the modeler-tools interface.
#include "OdModelerTools.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdModelerTools, OdRxObject)
