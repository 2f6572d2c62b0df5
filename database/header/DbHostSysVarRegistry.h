// The registry rows of the host application's variables: getter callbacks and
// their registration.
#ifndef OD_DBHOSTSYSVARREGISTRY_H
#define OD_DBHOSTSYSVARREGISTRY_H

#include "DbHostSysVarSetters.h"
#include "OdSysVarInfo.h"

class OdDbDatabase;
class OdResBuf;

// The getter callbacks of the application variables: a new buffer of the
// variable's stored form (290, 280, 5003, 5010, 5001 or 5005) holding the
// value of the database's host services; null for a null database or one
// without host services.
#define ODDB_DECLARE_HOST_SYSVAR_GETTER(NAME) OdSmartPtr<OdResBuf> oddbSysVarGet##NAME(const OdDbDatabase* pDb);
ODDB_HOST_SYSVAR_SETTERS(ODDB_DECLARE_HOST_SYSVAR_GETTER)
#undef ODDB_DECLARE_HOST_SYSVAR_GETTER

// Puts the 82 application variables into the registry, in their order, each
// with its getter, its setter and, for the flags kept as booleans and the
// 8-bit values, its converter.
void oddbRegisterHostSysVars();

#endif  // OD_DBHOSTSYSVARREGISTRY_H
