// OdDbBaseDatabase: what the services shared by the drawing and DGN databases
// know of a database.
#ifndef OD_ODDBBASEDATABASE_H
#define OD_ODDBBASEDATABASE_H

#include "RxObject.h"

// Another name for the run-time root: the shared services hold any database as a
// plain run-time object and reach its particulars through protocol extensions.
// The drawing database is an OdDbObject, so a class of its own here would put a
// second OdRxObject into it. Headers that only need the name repeat this typedef
// after forward-declaring OdRxObject.
typedef OdRxObject OdDbBaseDatabase;

#endif  // OD_ODDBBASEDATABASE_H
