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
void OdDbDatabaseReactor::headerSysVarPUCSORGTOPWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGBOTTOMWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGLEFTWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGRIGHTWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGFRONTWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGBACKWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGTOPWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGBOTTOMWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGLEFTWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGRIGHTWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGFRONTWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGBACKWillChange(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarChanged(const OdDbDatabase*, const OdString&) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGTOPChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGBOTTOMChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGLEFTChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGRIGHTChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGFRONTChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarPUCSORGBACKChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGTOPChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGBOTTOMChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGLEFTChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGRIGHTChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGFRONTChanged(const OdDbDatabase*) {}
void OdDbDatabaseReactor::headerSysVarUCSORGBACKChanged(const OdDbDatabase*) {}
