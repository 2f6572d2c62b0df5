// The run-time class of drawing selection sets.
#include "OdDbSelectionSet.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSelectionSet, OdSelectionSet)
