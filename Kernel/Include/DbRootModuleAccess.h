// Holds on the root module "VE_DoVori.dll" for the modules built on it.
#ifndef OD_DBROOTMODULEACCESS_H
#define OD_DBROOTMODULEACCESS_H

#include "OdDbRootModuleObject.h"

// Loads the root module on first use and adds one hold on it.
inline void oddbAcquireRootModule()
{
  oddbInitDbRoot();
}

// Drops one hold; the last one unloads the module, and a later acquire loads it
// afresh. OdError eNotInitializedYet when the module is not held.
inline void oddbReleaseRootModule()
{
  oddbUninitDbRoot();
}

#endif  // OD_DBROOTMODULEACCESS_H
