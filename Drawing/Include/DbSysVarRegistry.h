// The system variable registry: every variable of a drawing by its name.
#ifndef OD_DBSYSVARREGISTRY_H
#define OD_DBSYSVARREGISTRY_H

#include "OdSmartPtr.h"

class OdDbDatabase;
class OdResBuf;
class OdString;

// The registry lives in the system registry as "ODDB_SYSVARDICT" (variable
// name in capitals to OdSysVarInfo) and "ODDB_SETVARDICT" (text-formatting
// entries; none are registered), both case-insensitive and synchronized. The
// database module builds it at its start and frees it at its stop; the access
// operations are meant for the span between. Building again replaces both
// dictionaries.
void oddbBuildDimSysVarRegistry();
// The part of the build after the dimension variables.
void oddbBuildSysVarRegistry();
// Removes both dictionaries from the system registry.
void oddbFreeSysVarRegistry();

// The variable's value in its stored form; null for a null database. An
// unknown name (case is ignored) throws OdError eInvalidInput, also for a null
// database; outside the registry's life OdError eNotInitializedYet.
OdSmartPtr<OdResBuf> oddbGetSysVar(const OdDbDatabase* pDb, const OdString& name);
// Hands the buffer to the variable's setter unchanged (no conversion). An
// unknown name throws OdError eInvalidInput, a read-only variable
// eNotApplicable; a null database changes nothing.
void oddbSetSysVar(OdDbDatabase* pDb, const OdString& name, const OdResBuf* pValue);

#endif  // OD_DBSYSVARREGISTRY_H
