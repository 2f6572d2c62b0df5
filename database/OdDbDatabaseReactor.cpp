// Database reactors: the defaults of every notification.
#include "OdDbDatabaseReactor.h"

#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDatabaseReactor, OdRxObject)

void OdDbDatabaseReactor::objectAdded(const OdDbDatabase*, const OdDbObject*) {}
void OdDbDatabaseReactor::objectRemovedByUndo(const OdDbDatabase*, const OdDbObject*) {}
void OdDbDatabaseReactor::objectRestoredByUndo(const OdDbDatabase*, const OdDbObject*) {}
void OdDbDatabaseReactor::objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) {}
void OdDbDatabaseReactor::objectModified(const OdDbDatabase*, const OdDbObject*) {}
void OdDbDatabaseReactor::objectEraseChanged(const OdDbDatabase*, const OdDbObject*, bool) {}
