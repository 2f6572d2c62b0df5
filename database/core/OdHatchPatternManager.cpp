// Run-time members of the hatch pattern manager interface: its creation makes the manager of the drawing database.
#include "OdHatchPatternManager.h"

#include "OdHatchPatternManagerImpl.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdHatchPatternManager, OdRxObject, OdHatchPatternManagerImpl)
