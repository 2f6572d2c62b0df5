// OdDbObjectContextManager: a database's context collections by name.
#ifndef OD_ODDBOBJECTCONTEXTMANAGER_H
#define OD_ODDBOBJECTCONTEXTMANAGER_H

#include "OdResult.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbObjectContextCollection;
class OdDbObjectContextManagerImpl;

// Every drawing database owns one. Names are compared case-sensitively by
// character code; the manager holds one reference to every collection.
class OdDbObjectContextManager : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextManager);

  OdDbObjectContextManager();
  ~OdDbObjectContextManager() override;

  // eInvalidInput for an empty name or a null collection; eOk otherwise, also
  // when the name is taken (the collection registered first stays).
  OdResult registerContextCollection(const OdString& collectionName,
                                     OdDbObjectContextCollection* pCollection);
  // eKeyNotFound when the name is not registered.
  OdResult unregisterContextCollection(const OdString& collectionName);
  // The collection registered under exactly that name (no reference added),
  // or null.
  OdDbObjectContextCollection* contextCollection(const OdString& collectionName) const;

 private:
  OdDbObjectContextManagerImpl* m_pImpl;
};

typedef OdSmartPtr<OdDbObjectContextManager> OdDbObjectContextManagerPtr;

#endif  // OD_ODDBOBJECTCONTEXTMANAGER_H
