// OdGsModule: a module that makes graphics devices.
#ifndef OD_ODGSMODULE_H
#define OD_ODGSMODULE_H

#include "OdRxModule.h"

class OdGsDevice;
class OdGsReactor;

typedef OdSmartPtr<OdGsDevice> OdGsDevicePtr;

// Implemented by the graphics system's modules.
class OdGsModule : public OdRxModule
{
 public:
  ODRX_DECLARE_MEMBERS(OdGsModule);

  // A new device.
  virtual OdGsDevicePtr createDevice() = 0;
  // A new device that draws into a bitmap; null here (no bitmap device).
  virtual OdGsDevicePtr createBitmapDevice();

  // Reactors told about the module's views and its unloading (not held).
  virtual void addReactor(OdGsReactor* pReactor) = 0;
  virtual void removeReactor(OdGsReactor* pReactor) = 0;
};

typedef OdSmartPtr<OdGsModule> OdGsModulePtr;

#endif  // OD_ODGSMODULE_H
