// Loading and releasing the spatial index module "ZU_SpatialIndex.dll".
#ifndef OD_SI_ODSIMODULE_H
#define OD_SI_ODSIMODULE_H

class OdRxModule;
class OdString;

// Loads the module on first use (registering the class OdSiSpatialIndex) and adds
// one reference to it. The graphics-interface module calls it first as it starts.
void odSiLoadModule();

// Releases one reference; the last one unloads the module through the dynamic
// linker. Throws OdError eNotInitializedYet (255) when the module is not loaded.
void odSiUnloadModule();

// The module's static entry function: a new module object named moduleName. Hosts
// may list it in their static module table under "ZU_SpatialIndex.dll".
OdRxModule* odSiModuleEntryPoint(const OdString& moduleName);

#endif  // OD_SI_ODSIMODULE_H
