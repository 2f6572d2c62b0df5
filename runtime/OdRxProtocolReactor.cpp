// Protocol reactors: reactor lists per reactor class, managers per run-time class.
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxProtocolReactorImpl.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxProtocolReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxProtocolReactorIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxProtocolReactorList, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxProtocolReactorListIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxProtocolReactorManager, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxProtocolReactorManagerFactory, OdRxObject)

// ---- OdRxProtocolReactorListImpl ----

bool OdRxProtocolReactorListImpl::addReactor(OdRxProtocolReactor* pReactor)
{
  if (!pReactor) return false;
  // Only the answer matters; the reference it carries is dropped at once.
  OdRxObjectPtr pAsReactorClass(pReactor->queryInterface(m_pReactorClass), kOdRxObjAttach);
  if (pAsReactorClass.isNull()) return false;
  m_reactors.push_back(pReactor);
  return true;
}

void OdRxProtocolReactorListImpl::removeReactor(OdRxProtocolReactor* pReactor)
{
  for (OdUInt32 i = 0; i < m_reactors.size(); ++i)
  {
    if (m_reactors[i] == pReactor)
    {
      m_reactors.removeAt(i);
      return;
    }
  }
}

OdRxProtocolReactorIteratorPtr OdRxProtocolReactorListImpl::newIterator() const
{
  return OdRxProtocolReactorIteratorPtr(new OdRxObjectImpl<OdRxProtocolReactorIteratorImpl>(this),
                                        kOdRxObjAttach);
}

// ---- OdRxProtocolReactorIteratorImpl ----

// The position never runs past the end, so done() stays true once reached and
// a list that shrank under the iterator is read as ended.
bool OdRxProtocolReactorIteratorImpl::next()
{
  const OdUInt32 nLength = m_pList->reactors().size();
  if (m_nPosition < nLength) ++m_nPosition;
  return m_nPosition < nLength;
}

bool OdRxProtocolReactorIteratorImpl::done() const
{
  return m_nPosition >= m_pList->reactors().size();
}

OdRxProtocolReactor* OdRxProtocolReactorIteratorImpl::object() const
{
  if (done()) return nullptr;
  return m_pList->reactors()[m_nPosition];
}

// ---- OdRxProtocolReactorManagerImpl ----

OdRxProtocolReactorList* OdRxProtocolReactorManagerImpl::createReactorList(OdRxClass* pReactorClass)
{
  OdRxProtocolReactorListMap::iterator pos = m_lists.find(pReactorClass);
  if (pos != m_lists.end()) return pos->second.get();
  OdRxProtocolReactorListPtr pList(new OdRxObjectImpl<OdRxProtocolReactorListImpl>(pReactorClass),
                                   kOdRxObjAttach);
  OdRxProtocolReactorList* pAnswer = pList.get();
  m_lists.emplace(pReactorClass, std::move(pList));
  return pAnswer;
}

OdRxProtocolReactorListIteratorPtr OdRxProtocolReactorManagerImpl::newIterator() const
{
  return OdRxProtocolReactorListIteratorPtr(
      new OdRxObjectImpl<OdRxProtocolReactorListIteratorImpl>(&m_lists), kOdRxObjAttach);
}

// ---- OdRxProtocolReactorListIteratorImpl ----

bool OdRxProtocolReactorListIteratorImpl::next()
{
  if (m_position == m_pLists->end()) return false;
  ++m_position;
  return m_position != m_pLists->end();
}

OdRxProtocolReactorList* OdRxProtocolReactorListIteratorImpl::object() const
{
  if (m_position == m_pLists->end()) return nullptr;
  return m_position->second.get();
}

// ---- OdRxProtocolReactorManagerFactoryImpl ----

OdRxProtocolReactorManager* OdRxProtocolReactorManagerFactoryImpl::createReactorManager(
    OdRxClass* pRxClass) const
{
  if (!pRxClass) throw OdError(eInvalidInput);
  OdRxClass* pManagerClass = OdRxProtocolReactorManager::classDesc();
  if (!pManagerClass) throw OdError(eNotInitializedYet);

  OdRxObjectPtr pExtension = pRxClass->getProtocolExtension(pManagerClass);
  if (!pExtension.isNull())
  {
    OdRxObjectPtr pManager(pExtension->queryInterface(pManagerClass), kOdRxObjAttach);
    if (pManager.isNull())
      throw OdError_NotThatKindOfClass(pExtension->getRxClass(), pManagerClass);
    // The class's extension list keeps the manager alive.
    return static_cast<OdRxProtocolReactorManager*>(pManager.get());
  }

  OdRxProtocolReactorManagerPtr pManager(new OdRxObjectImpl<OdRxProtocolReactorManagerImpl>,
                                         kOdRxObjAttach);
  pRxClass->addProtocolExtension(pManagerClass, pManager.get());
  return pManager.get();
}

OdRxProtocolReactorManagerFactoryPtr odrxCreateProtocolReactorManagerFactory()
{
  return OdRxProtocolReactorManagerFactoryPtr(
      new OdRxObjectImpl<OdRxProtocolReactorManagerFactoryImpl>, kOdRxObjAttach);
}
