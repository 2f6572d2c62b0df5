// OdDbCurvePE: the registration of the curve protocol extension class.
#include "OdDbCurvePE.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbCurvePE, OdRxObject)
