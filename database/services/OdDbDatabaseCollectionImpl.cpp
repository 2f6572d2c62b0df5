// The database collection: its list, its iterator and its place in the system registry.
#include "OdDbDatabaseCollectionImpl.h"

#include <algorithm>

#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "OdRxDictionary.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

ODRX_DEFINE_MEMBERS_EX(OdDbDatabaseCollection, OdRxObject, L"OdDbDatabaseCollection",
                       &OdDbDatabaseCollection::pseudoConstructor, 0, 0, 0, L"", L"", 0)

OdRxObjectPtr OdDbDatabaseCollection::pseudoConstructor()
{
  return OdDbDatabaseCollectionImpl::pseudoConstructor();
}

namespace
{
const wchar_t kCollectionEntry[] = L"OdDbDatabaseCollection";
}  // namespace

OdRxObjectPtr OdDbDatabaseCollectionImpl::pseudoConstructor()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdDbDatabaseCollectionImpl>, kOdRxObjAttach);
}

OdDbDatabaseCollectionImpl::OdDbDatabaseCollectionImpl() : m_reactor(*this)
{
  OdMutexAutoLock<> lock(m_mutex);
  m_pEvents = odrxLookupEvent();
  if (!m_pEvents.isNull())
    m_pEvents->addReactor(&m_reactor);
}

OdDbDatabaseCollectionImpl::~OdDbDatabaseCollectionImpl()
{
  {
    OdMutexAutoLock<> lock(m_mutex);
    if (!m_pEvents.isNull())
      m_pEvents->removeReactor(&m_reactor);
  }
  m_pEvents.release();
  m_databases.clear();
}

OdRxIteratorPtr OdDbDatabaseCollectionImpl::newIterator()
{
  OdRxObjectPtr pIterator(new OdRxObjectImpl<OdDbDatabaseIteratorImpl>(this), kOdRxObjAttach);
  return OdRxIteratorPtr(pIterator);
}

int OdDbDatabaseCollectionImpl::count()
{
  OdMutexAutoLock<> lock(m_mutex);
  return int(m_databases.size());
}

void OdDbDatabaseCollectionImpl::databaseConstructed(OdDbDatabase* pDb)
{
  OdMutexAutoLock<> lock(m_mutex);
  m_databases.push_back(pDb);
}

void OdDbDatabaseCollectionImpl::databaseToBeDestroyed(OdDbDatabase* pDb)
{
  OdMutexAutoLock<> lock(m_mutex);
  for (DatabaseList::iterator it = m_databases.begin(); it != m_databases.end();)
  {
    if (*it != pDb)
    {
      ++it;
      continue;
    }
    DatabaseList::iterator following = std::next(it);
    for (OdDbDatabaseIteratorImpl* pIterator : m_iterators)
      if (pIterator->m_current == it)
        pIterator->m_current = following;
    m_databases.erase(it);
    it = following;
  }
}

OdDbDatabaseIteratorImpl::OdDbDatabaseIteratorImpl(OdDbDatabaseCollectionImpl* pCollection)
    : m_pCollection(pCollection)
{
  m_pCollection->m_mutex.lock();
  try
  {
    m_pCollection->m_iterators.push_back(this);
  }
  catch (...)
  {
    m_pCollection->m_mutex.unlock();
    throw;
  }
  m_current = m_pCollection->m_databases.begin();
}

OdDbDatabaseIteratorImpl::~OdDbDatabaseIteratorImpl()
{
  std::vector<OdDbDatabaseIteratorImpl*>& iterators = m_pCollection->m_iterators;
  iterators.erase(std::remove(iterators.begin(), iterators.end(), this), iterators.end());
  m_pCollection->m_mutex.unlock();
}

bool OdDbDatabaseIteratorImpl::done() const
{
  return m_current == m_pCollection->m_databases.end();
}

bool OdDbDatabaseIteratorImpl::next()
{
  if (done())
    return false;
  ++m_current;
  return true;
}

OdRxObjectPtr OdDbDatabaseIteratorImpl::object() const
{
  if (done())
    return OdRxObjectPtr();
  return OdRxObjectPtr(*m_current);
}

OdDbDatabaseCollection* oddbGetDatabaseCollection()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry)
    return nullptr;
  OdRxObjectPtr pEntry = pRegistry->getAt(OdString(kCollectionEntry));
  const OdRxClass* pClass = OdDbDatabaseCollection::classDesc();
  if (pEntry.isNull() || !pClass)
    return nullptr;
  OdRxObjectPtr pCollection(pEntry->queryInterface(pClass), kOdRxObjAttach);
  // The registry keeps its reference.
  return static_cast<OdDbDatabaseCollection*>(pCollection.get());
}

void oddbStartDatabaseCollection()
{
  OdDbDatabaseCollection::registerClass();
  try
  {
    OdRxClass* pClass = OdDbDatabaseCollection::classDesc();
    if (!pClass)
      throw OdError(eNotInitializedYet);
    OdDbDatabaseCollectionPtr pCollection(pClass->create());
    odrxGetSystemRegistry()->putAt(OdString(kCollectionEntry), pCollection);
  }
  catch (...)
  {
    odrxGetSystemRegistry()->remove(OdString(kCollectionEntry));
    OdDbDatabaseCollection::unregisterClass();
    throw;
  }
}

void oddbStopDatabaseCollection()
{
  if (OdRxDictionary* pRegistry = odrxGetSystemRegistry())
    pRegistry->remove(OdString(kCollectionEntry));
  if (OdDbDatabaseCollection::classDesc())
    OdDbDatabaseCollection::unregisterClass();
}
