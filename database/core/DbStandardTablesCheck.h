// The audit of one symbol table id and the creation of a missing linetype,
// shared by the standard tables check and the database audit.
#ifndef OD_DBSTANDARDTABLESCHECK_H
#define OD_DBSTANDARDTABLESCHECK_H

#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdString.h"

class OdAuditInfo;
class OdDbDatabase;
class OdDbHostAppServices;
class OdDbSymbolTable;
class OdRxClass;

// The table of the cached id opened for write when it is of the table class
// (pTableClass; while a table class is not registered, className names it).
// Otherwise reported with an audit ("Missing Symbol Table", "Created"), then
// OdError eMissingSymbolTable when not fixing; when fixing a new table of the
// class is made resident, its id stored in cachedId, and returned (OdError
// eNotInitializedYet when the class is not registered).
OdDbObjectPtr oddbCheckSymbolTable(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo, bool fixing,
                                   OdDbHostAppServices* pServices, OdDbObjectId& cachedId,
                                   OdRxClass* pTableClass, const wchar_t* className = nullptr);
// Reports "LineType <name> missing" ("Created") and, when fixing (the audit's
// flag, or fix without an audit), adds the linetype and answers its id; null
// otherwise.
OdDbObjectId oddbCreateMissingLinetype(OdAuditInfo* pAuditInfo, bool fix,
                                       OdDbHostAppServices* pServices, OdDbSymbolTable* pTable,
                                       const OdString& name, const OdString& description);

#endif  // OD_DBSTANDARDTABLESCHECK_H
