// Where the database module object publishes its DWG class map.
#ifndef OD_DBDWGCLASSMAPHOLDER_H
#define OD_DBDWGCLASSMAPHOLDER_H

class OdDbDwgClassMap;

// What oddbDwgClassMap answers: the module object's constructor sets it, its
// destructor sets it back to null.
extern OdDbDwgClassMap* g_dwgClassMap;

#endif  // OD_DBDWGCLASSMAPHOLDER_H
