// OdDbBaseDatabase: what the services shared by the drawing and DGN databases
// know of a database.
#ifndef OD_ODDBBASEDATABASE_H
#define OD_ODDBBASEDATABASE_H

#include "RxObject.h"

// Both databases derive from it; the shared services reach their particulars
// through protocol extensions.
class OdDbBaseDatabase : public OdRxObject
{
};

#endif  // OD_ODDBBASEDATABASE_H
