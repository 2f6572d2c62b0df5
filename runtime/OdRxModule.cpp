// Run-time class members of the module interface.
#include "OdRxModule.h"

#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxModule, OdRxObject)
