// OdDwgModule: the drawing database's built-in module "RU_Vo.dll".
#ifndef OD_ODDWGMODULE_H
#define OD_ODDWGMODULE_H

#include "OdDbDwgClassMap.h"
#include "OdRxModule.h"

// Its start makes the drawing database usable: it holds the root module and
// registers the database's run-time classes and protocol extensions in a fixed
// order; its stop takes them down again. A start that fails part way (a class
// already registered throws OdError eExtendedError) undoes what it did before
// the error passes on.
class OdDwgModule : public OdRxModule
{
 public:
  // Builds the DWG class map (83 empty entries) and publishes it through
  // oddbDwgClassMap().
  OdDwgModule();
  // Withdraws the published map before the map goes.
  ~OdDwgModule() override;

  void initApp() override;
  // Unregistering a class that is not registered throws OdError
  // eNotInitializedYet and leaves the stop at that step.
  void uninitApp() override;

  // The entry function handed to the dynamic linker: a new static module
  // object named moduleName, not started.
  static OdRxModule* createModule(const OdString& moduleName);

  OdDbDwgClassMap& classMap() { return m_classMap; }

 private:
  OdDbDwgClassMap m_classMap;
};

// The running database module: set as the first step of its start, null again
// after its stop (or after a start that failed).
extern OdDwgModule* g_dwgModule;

#endif  // OD_ODDWGMODULE_H
