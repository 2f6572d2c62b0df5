// OdDbDatabaseCollection: every drawing database that exists in the process.
#ifndef OD_ODDBDATABASECOLLECTION_H
#define OD_ODDBDATABASECOLLECTION_H

#include "OdRxIterator.h"
#include "RxObject.h"

// One object, registered in the system registry under "OdDbDatabaseCollection"
// by the database module. It hears of each database that the host services
// construct and of each that reaches its final release through the event
// service, and lists the living ones in the order of their construction.
class OdDbDatabaseCollection : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDatabaseCollection);

  // An iterator over the databases whose object() is an OdDbDatabase. While it
  // lives, no other thread adds or removes a database.
  virtual OdRxIteratorPtr newIterator() = 0;
  // The number of databases.
  virtual int count() = 0;
};

typedef OdSmartPtr<OdDbDatabaseCollection> OdDbDatabaseCollectionPtr;

// The collection in the system registry, without a reference (the registry
// keeps it); null when none is registered.
OdDbDatabaseCollection* oddbGetDatabaseCollection();

#endif  // OD_ODDBDATABASECOLLECTION_H
