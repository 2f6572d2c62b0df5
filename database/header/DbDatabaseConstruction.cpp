// Creating and deleting a drawing database: its own id and its last release.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbStub.h"
#include "OdRxEventImpl.h"

namespace
{
// The class the creation function makes; it adds nothing to the database.
class OdDbDatabaseHelper : public OdDbDatabase
{
 public:
  OdDbDatabaseHelper() = default;
  ~OdDbDatabaseHelper() override = default;
};
}  // namespace

OdRxObjectPtr OdDbDatabase::pseudoConstructor()
{
  return OdRxObjectPtr(new OdDbDatabaseHelper, kOdRxObjAttach);
}

void OdDbDatabaseImpl::attachOwnStub(OdDbDatabase* pDb)
{
  OdDbStub* pStub = oddbNewStub(pDb, OdDbHandle());
  pStub->object = pDb;
  pDb->addRef();
  pStub->setFlags(OdDbStub::kDatabaseOwnStub);
  m_id = OdDbObjectId(pStub);
  m_pDatabase = pDb;
}

void OdDbDatabaseImpl::detachOwnStub()
{
  OdDbStub* pStub = m_id;
  if (!pStub) return;
  // The database is going already: its own reference is not given back.
  pStub->object = nullptr;
  m_id = OdDbObjectId();
  oddbDeleteStub(&pStub);
}

void OdDbDatabase::addRef()
{
  m_pImpl->m_nRefCounter.fetch_add(1);
}

void OdDbDatabase::release()
{
  OdDbDatabaseImpl* pImpl = impl();
  const OdInt32 before = pImpl->m_nRefCounter.fetch_sub(1);
  if (before == 1)
  {
    // Only without its own id (never after construction): the last reference.
    delete this;
    return;
  }
  if (before != 2 || pImpl->m_id.isNull()) return;

  // Only the own id's reference is left. The count goes up again while the
  // reactors are told, so that references they take and drop do not come
  // back here.
  pImpl->m_nRefCounter.fetch_add(1);
  try
  {
    // The event reactors first, registered ones only, under the event's lock.
    if (OdRxEventImplPtr pEvent = OdRxEventImpl::lookup()) pEvent->fireDatabaseToBeDestroyed(this);
    OdArray<OdDbDatabaseReactorPtr> reactors;
    {
      const bool locked = pImpl->m_multiThreadedMode != 0;
      if (locked) pImpl->m_reactorsMutex.lock();
      reactors = pImpl->m_reactors;
      if (locked) pImpl->m_reactorsMutex.unlock();
    }
    for (unsigned i = 0; i < reactors.size(); ++i)
    {
      // A reactor that left the list meanwhile is not told.
      if (pImpl->m_reactors.contains(reactors[i])) reactors[i]->databaseDeleting(this);
    }
  }
  catch (...)
  {
    // A release runs in destructors: the database goes all the same.
  }
  pImpl->m_nRefCounter.fetch_sub(1);
  delete this;
}

void OdDbDatabaseReactor::databaseDeleting(const OdDbDatabase*) {}
