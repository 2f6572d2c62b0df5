// Object reactors: the defaults of every notification.
#include "OdDbObjectReactor.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectReactor, OdRxObject)

void OdDbObjectReactor::reservedNotificationA(const OdDbObject*) {}
void OdDbObjectReactor::copied(const OdDbObject*, const OdDbObject*) {}
void OdDbObjectReactor::erased(const OdDbObject*, bool) {}
void OdDbObjectReactor::objectDeleted(const OdDbObject*) {}
void OdDbObjectReactor::openedForModify(const OdDbObject*) {}
void OdDbObjectReactor::modificationEnded(const OdDbObject*) {}
void OdDbObjectReactor::modified(const OdDbObject*) {}
void OdDbObjectReactor::reservedNotificationB(const OdDbObject*) {}
void OdDbObjectReactor::modifiedByUndo(const OdDbObject*) {}
void OdDbObjectReactor::modifiedXData(const OdDbObject*) {}
void OdDbObjectReactor::erasedByUndo(const OdDbObject*) {}
void OdDbObjectReactor::unerasedByUndo(const OdDbObject*) {}
void OdDbObjectReactor::closed(const OdDbObjectId&) {}
