// How extended data reaches the registered application and layer tables.
#ifndef OD_DBSYMBOLTABLEXDATA_H
#define OD_DBSYMBOLTABLEXDATA_H

class OdDbXDataSymbolTables;

// The implementation over the database's registered application and layer
// tables (a static object, valid for the whole run). The database module
// installs it with odSetXDataSymbolTables.
OdDbXDataSymbolTables* oddbSymbolTableXDataHook();

#endif  // OD_DBSYMBOLTABLEXDATA_H
