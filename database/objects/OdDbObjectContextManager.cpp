// The object context manager: a database's context collections by name.
#include "OdDbObjectContextManager.h"

#include "OdDbAnnotationScaleCollectionImpl.h"
#include "OdDbObjectContextCollection.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectContextCollection, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectContextCollectionIterator, OdRxObject)

OdRxObjectPtr OdDbObjectContextManager::pseudoConstructor()
{
  return OdRxObjectImpl<OdDbObjectContextManager>::createObject();
}
ODRX_DEFINE_MEMBERS_EX(OdDbObjectContextManager, OdRxObject, L"OdDbObjectContextManager",
                       &OdDbObjectContextManager::pseudoConstructor, 0, 0, 0, L"", L"", 0)

class OdDbObjectContextManagerImpl
{
 public:
  std::map<OdString, OdDbObjectContextCollectionPtr, OdDbContextNameLess> m_collections;
};

OdDbObjectContextManager::OdDbObjectContextManager() : m_pImpl(new OdDbObjectContextManagerImpl) {}

OdDbObjectContextManager::~OdDbObjectContextManager()
{
  delete m_pImpl;
}

OdResult OdDbObjectContextManager::registerContextCollection(
    const OdString& collectionName, OdDbObjectContextCollection* pCollection)
{
  if (collectionName.isEmpty() || !pCollection) return eInvalidInput;
  auto& collections = m_pImpl->m_collections;
  auto pos = collections.lower_bound(collectionName);
  // A name already taken keeps the collection registered first.
  if (pos != collections.end() && !collections.key_comp()(collectionName, pos->first)) return eOk;
  collections.emplace_hint(pos, collectionName, OdDbObjectContextCollectionPtr(pCollection));
  return eOk;
}

OdResult OdDbObjectContextManager::unregisterContextCollection(const OdString& collectionName)
{
  return m_pImpl->m_collections.erase(collectionName) ? eOk : eKeyNotFound;
}

OdDbObjectContextCollection* OdDbObjectContextManager::contextCollection(
    const OdString& collectionName) const
{
  auto found = m_pImpl->m_collections.find(collectionName);
  return found == m_pImpl->m_collections.end() ? nullptr : found->second.get();
}
