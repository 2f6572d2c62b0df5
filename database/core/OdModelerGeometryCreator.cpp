// Run-time members of the modeler's geometry creator interface.
#include "OdModelerGeometryCreator.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdModelerGeometryCreator, OdRxObject)
