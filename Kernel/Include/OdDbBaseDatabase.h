// OdDbBaseDatabase: what the services shared by the drawing and DGN databases
// know of a database: a run-time object.
#ifndef OD_ODDBBASEDATABASE_H
#define OD_ODDBBASEDATABASE_H

#include "RxObject.h"

typedef OdRxObject OdDbBaseDatabase;

#endif  // OD_ODDBBASEDATABASE_H
