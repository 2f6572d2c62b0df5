// Run-time class members of the drawable overrule family.
#include "Gi/OdGiDrawableOverrule.h"

#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDrawableOverrule, OdRxOverrule)
