// Run-time class members of the graphics cache and light interfaces, and the reactor's empty
// notifications.
#include "Gs/OdGsCache.h"
#include "Gs/OdGsLight.h"
#include "Gs/OdGsReactor.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsCache, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsLight, OdRxObject)

void OdGsReactor::viewWasCreated(OdGsView*) {}
void OdGsReactor::viewToBeDestroyed(OdGsView*) {}
void OdGsReactor::moduleToBeUnloaded(OdGsModule*) {}
