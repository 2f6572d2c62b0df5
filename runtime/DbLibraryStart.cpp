// Start and stop of the drawing-database library as far as the run time goes.
#include "DbLibraryStart.h"

#include "OdRxDynamicLinker.h"
#include "OdString.h"
#include "RxInit.h"

namespace
{
const OdChar kDbModuleName[] = L"RU_Vo.dll";
}

void oddbStartLibrary(OdRxSystemServices* pSysServices, StaticModuleEntryPoint pDbModuleEntry)
{
  odrxStartRuntime(pSysServices);
  if (pDbModuleEntry) odrxLoadModule(OdString(kDbModuleName), pDbModuleEntry);
}

void oddbStopLibrary()
{
  // Only the stop that takes the run time down lets the database module go:
  // an earlier one would pull it away from the other starts.
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  if (pLinker && pLinker->refCount() == 1) pLinker->unloadModule(OdString(kDbModuleName));
  odrxStopRuntime();
}
