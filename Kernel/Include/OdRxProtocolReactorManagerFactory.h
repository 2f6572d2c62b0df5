// OdRxProtocolReactorManagerFactory: the service that finds or creates a class's reactor manager.
#ifndef OD_ODRXPROTOCOLREACTORMANAGERFACTORY_H
#define OD_ODRXPROTOCOLREACTORMANAGERFACTORY_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxProtocolReactorManager;

// The run-time start-up keeps one in "ServiceDictionary" under
// "ProtocolReactorManager".
class OdRxProtocolReactorManagerFactory : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxProtocolReactorManagerFactory);

  // The manager of pRxClass: its own protocol extension for
  // OdRxProtocolReactorManager, created and attached on first request (the class
  // keeps the only reference; the answer carries none). An extension that is not
  // a manager throws OdError_NotThatKindOfClass; a null class throws OdError
  // eInvalidInput, and OdError eNotInitializedYet while OdRxProtocolReactorManager
  // is not registered.
  virtual OdRxProtocolReactorManager* createReactorManager(OdRxClass* pRxClass) const = 0;
};

typedef OdSmartPtr<OdRxProtocolReactorManagerFactory> OdRxProtocolReactorManagerFactoryPtr;

// A new factory (reference count 1, held by the answer).
OdRxProtocolReactorManagerFactoryPtr odrxCreateProtocolReactorManagerFactory();

#endif  // OD_ODRXPROTOCOLREACTORMANAGERFACTORY_H
