// OdDbStubExtFactory: the drawing database's default maker of stub records.
#ifndef OD_ODDBSTUBEXTFACTORY_H
#define OD_ODDBSTUBEXTFACTORY_H

#include "OdDbStubFactory.h"

// Stubs are made as {flags 0, extension word 0, the handle, no object, null
// owner, the database}. A database keeps its stubs until it goes, so they are
// carved from blocks of records the factory owns (a failed allocation throws
// std::bad_alloc) rather than allocated one by one: a stub costs its record
// alone. Freeing detaches an object that others still hold
// (OdDbStub::detachObject), releases the stub's reference and frees the
// extension chain; the records' memory goes with the factory.
class OdDbStubExtFactory : public OdDbStubFactory
{
public:
  OdDbStubExtFactory() = default;
  OdDbStubExtFactory(const OdDbStubExtFactory&) = delete;
  OdDbStubExtFactory& operator=(const OdDbStubExtFactory&) = delete;
  ~OdDbStubExtFactory() override;

  OdDbStub* newStub(OdDbBaseDatabase* pDb, const OdDbHandle& handle) override;
  void freeStub(OdDbStub* pStub) override;

private:
  // The newest block first; each block starts with the address of the one
  // made before it.
  void* m_pBlocks = nullptr;
  unsigned m_usedInBlock = 0;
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
