// Links from class creation to the module system.
#include "RxClassModuleLink.h"

#include "OdRxDynamicLinker.h"
#include "OdRxModule.h"

OdRxModule* odrxClassCreationModule()
{
  return odrxGetLoadingModule();
}

void odrxAddRefClassModule(OdRxModule* pModule)
{
  if (pModule)
    pModule->addRef();
}

void odrxReleaseClassModule(OdRxModule* pModule)
{
  if (pModule)
    pModule->release();
}
