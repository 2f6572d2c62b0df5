// OdRxDLinkerReactor: observer of the dynamic linker's module events.
#ifndef OD_ODRXDLINKERREACTOR_H
#define OD_ODRXDLINKERREACTOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxModule;
class OdString;

// Told about each start and stop of a module. Notifications arrive with the
// linker's lock held, on the thread that loads or unloads; a reactor may call
// back into the linker (also to remove itself). The bodies here do nothing.
class OdRxDLinkerReactor : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxDLinkerReactor);

  // Before the module's initApp; the name is the module's moduleName.
  virtual void moduleWillBeLoaded(const OdString& moduleName);
  // After initApp succeeded and the module was entered in the linker's map.
  virtual void moduleLoaded(OdRxModule* pModule);
  // After the start failed with an OdError.
  virtual void moduleLoadAborted(const OdString& moduleName);
  // Before the module's uninitApp.
  virtual void moduleWillBeUnloaded(OdRxModule* pModule);
  // After uninitApp; the module object is destroyed right after.
  virtual void moduleUnloaded(const OdString& moduleName);
  // When uninitApp or a later notification threw.
  virtual void moduleUnloadAborted(OdRxModule* pModule);
};

typedef OdSmartPtr<OdRxDLinkerReactor> OdRxDLinkerReactorPtr;

#endif  // OD_ODRXDLINKERREACTOR_H
