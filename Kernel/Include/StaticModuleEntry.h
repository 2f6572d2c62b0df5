// The static module table: the modules linked into the program, by name.
#ifndef OD_STATICMODULEENTRY_H
#define OD_STATICMODULEENTRY_H

#include "OdaCommon.h"

class OdRxModule;
class OdString;

// Creates a new module object (lock count 0) for the requested name.
typedef OdRxModule* (*StaticModuleEntryPoint)(const OdString& moduleName);

// A row of the static module table; a row with a null name ends the table.
struct StaticModuleEntry
{
  const OdChar* szAppName;
  StaticModuleEntryPoint entryPoint;
};

// Installs the host's table (not copied: it must outlive the run time); null
// removes it.
void odrxSetStaticModuleTable(const StaticModuleEntry* pTable);

// The installed table, or null.
const StaticModuleEntry* odrxGetStaticModuleTable();

// Calls the entry function of the first row whose name equals moduleName, or
// equals it once ".tx" is appended to the row's name (case-sensitive), with
// moduleName unchanged and answers the new module. Null when no table is
// installed or no row matches.
OdRxModule* odrxFindStaticModule(const OdString& moduleName);

#endif  // OD_STATICMODULEENTRY_H
