// OdDbStubFactory: how a database makes and frees the records of its object ids.
#ifndef OD_ODDBSTUBFACTORY_H
#define OD_ODDBSTUBFACTORY_H

#include "OdDbBaseDatabase.h"
#include "OdDbHandle.h"

struct OdDbStub;

class OdDbStubFactory
{
public:
  virtual ~OdDbStubFactory() = default;
  // A new record {flags 0, link null, the handle, object null, owner null, the
  // database}; a failed allocation throws std::bad_alloc.
  virtual OdDbStub* newStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle) = 0;
  // Releases the stub's object, its link chain (unless redirected) and the
  // record; null is ignored.
  virtual void freeStub(OdDbStub* pStub) = 0;
};

#endif  // OD_ODDBSTUBFACTORY_H
