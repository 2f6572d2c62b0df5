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

void OdDbDatabaseReactor::headerSysVarWillChange(const OdDbDatabase*, const OdString&) {}
void OdDbDatabaseReactor::headerSysVarChanged(const OdDbDatabase*, const OdString&) {}

#define CX_WILL_CHANGE(NAME) \
  void OdDbDatabaseReactor::headerSysVar##NAME##WillChange(const OdDbDatabase*) {}
#define CX_NO_WILL_CHANGE(NAME)
#define CX_CHANGED(NAME) \
  void OdDbDatabaseReactor::headerSysVar##NAME##Changed(const OdDbDatabase*) {}
ODDB_HEADER_VARS(CX_WILL_CHANGE, CX_NO_WILL_CHANGE)
ODDB_DIM_VARS(CX_WILL_CHANGE)
ODDB_HEADER_VARS(CX_CHANGED, CX_CHANGED)
ODDB_DIM_VARS(CX_CHANGED)
#undef CX_CHANGED
#undef CX_NO_WILL_CHANGE
#undef CX_WILL_CHANGE
