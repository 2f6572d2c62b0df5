// Run-time class members of the selection interfaces.
#include "OdDbSelectionMethod.h"
#include "OdDbVisualSelection.h"
#include "OdSelectionSet.h"
#include "OdSelectionSetIterator.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdSelectionSet, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdSelectionSetIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSelectionMethod, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbVisualSelection, OdDbSelectionMethod)
