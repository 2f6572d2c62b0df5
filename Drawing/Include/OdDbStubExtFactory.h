// OdDbStubExtFactory: the drawing database's default maker of stub records.
#ifndef OD_ODDBSTUBEXTFACTORY_H
#define OD_ODDBSTUBEXTFACTORY_H

#include "OdDbStubFactory.h"

// Stubs come from odrxAlloc (failure throws std::bad_alloc) as
// {flags 0, extension word 0, the handle, no object, null owner, the database}.
// Freeing detaches an object that others still hold (OdDbStub::detachObject),
// releases the stub's reference, frees the extension chain and the record.
class OdDbStubExtFactory : public OdDbStubFactory
{
public:
  OdDbStub* newStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle) override;
  void freeStub(OdDbStub* pStub) override;
};

// The function each new database calls to obtain its stub factory (a new
// object the database then owns).
typedef OdDbStubFactory* (*OdDbStubFactoryCreator)();

// A new OdDbStubExtFactory; the creator installed at start.
OdDbStubFactory* odDbCreateDefaultStubFactory();

// Installs the creator new databases call; null restores the default.
void odDbSetStubFactoryCreator(OdDbStubFactoryCreator pCreator);

// The creator new databases call now.
OdDbStubFactoryCreator odDbStubFactoryCreator();

#endif  // OD_ODDBSTUBEXTFACTORY_H
