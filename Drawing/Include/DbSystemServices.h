// Process-wide objects of the drawing library: the system services and the
// database module's table of built-in DWG classes.
#ifndef OD_DBSYSTEMSERVICES_H
#define OD_DBSYSTEMSERVICES_H

class OdDbDwgClassMap;
class OdRxClass;
class OdRxSystemServices;

// The run time's system services; null while the run time is not started.
OdRxSystemServices* oddbSystemServices();

// The database module's table of built-in DWG object classes; null while no
// database module object exists.
OdDbDwgClassMap* oddbDwgClassMap();

// The class registered under the name in the run time's class dictionary;
// null when there is none (or the run time is not started).
OdRxClass* oddbRegisteredClass(const wchar_t* name);

#endif  // OD_DBSYSTEMSERVICES_H
