// Registration of the classes of the entity base: the entity overrules and the entity protocol extensions.
#ifndef OD_DBENTITYBASECLASSES_H
#define OD_DBENTITYBASECLASSES_H

#include "OdRxObjectPtr.h"

class OdDbEntity;
class OdRxClass;

// Registers, in this order, the grip, object-snap, transform, sub-entity,
// highlight, visibility and geometry overrules, the grip points, entity
// intersection and DGN line-style modifier extensions; the unregistration
// takes them down in reverse order.
void oddbRegisterEntityBaseClasses();
void oddbUnregisterEntityBaseClasses();

// The protocol extension of the entity's class (or of its nearest ancestor
// that has one); null without.
OdRxObjectPtr oddbEntityExtension(const OdDbEntity* pEntity, OdRxClass* pExtensionClass);

#endif  // OD_DBENTITYBASECLASSES_H
