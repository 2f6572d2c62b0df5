// OdGsReactor: observer of the views and the unloading of a graphics module.
#ifndef OD_ODGSREACTOR_H
#define OD_ODGSREACTOR_H

#include "RxObject.h"

class OdGsModule;
class OdGsView;

// Has no class descriptor of its own (its class is that of OdRxObject). Every
// notification does nothing here.
class OdGsReactor : public OdRxObject
{
 public:
  virtual void viewWasCreated(OdGsView* pView);
  virtual void viewToBeDestroyed(OdGsView* pView);
  virtual void moduleToBeUnloaded(OdGsModule* pModule);
};

#endif  // OD_ODGSREACTOR_H
