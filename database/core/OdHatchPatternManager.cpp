// Run-time members of the hatch pattern manager interface.
#include "OdHatchPatternManager.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdHatchPatternManager, OdRxObject)
