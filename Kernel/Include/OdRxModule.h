// OdRxModule: a unit of optional functionality that registers its classes and services.
#ifndef OD_ODRXMODULE_H
#define OD_ODRXMODULE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdString;

// A module registers its classes, services, commands and protocol extensions when
// started (initApp) and removes them when stopped (uninitApp). Its reference count
// counts the outside holders only; the dynamic linker (or the system services)
// alone destroys a module, through deleteModule.
class OdRxModule : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxModule);

  // Handle of the operating-system library holding the module; null for a module
  // linked into the program.
  virtual void* nativeHandle() const = 0;
  // Destroys the module object once it is stopped or failed to start.
  virtual void deleteModule() = 0;
  // Starts the module; may load other modules.
  virtual void initApp() = 0;
  // Stops the module, undoing initApp.
  virtual void uninitApp() = 0;
  // The module's name.
  virtual OdString moduleName() const = 0;
};

typedef OdSmartPtr<OdRxModule> OdRxModulePtr;

#endif  // OD_ODRXMODULE_H
