// Start and stop of the drawing-database library as far as the run time goes.
#include "DbLibraryStart.h"

#include "OdRxDynamicLinker.h"
#include "OdRxModule.h"
#include "OdString.h"
#include "RxInit.h"

namespace
{
const OdChar kDbModuleName[] = L"RU_Vo.dll";

// The database module, held from the start of the library to its stop. A plain
// pointer: a process that never stops the library must not release it at exit.
OdRxModule* g_pDbModule = nullptr;
}  // namespace

void oddbStartLibrary(OdRxSystemServices* pSysServices, StaticModuleEntryPoint pDbModuleEntry)
{
  odrxStartRuntime(pSysServices);
  if (!pDbModuleEntry) return;
  OdRxModule* pModule = odrxLoadModule(OdString(kDbModuleName), pDbModuleEntry);
  // A later start finds the same module: it is held once however often the
  // library starts.
  if (pModule && pModule != g_pDbModule)
  {
    pModule->addRef();
    if (g_pDbModule) g_pDbModule->release();
    g_pDbModule = pModule;
  }
}

void oddbStopLibrary()
{
  // The hold is cleared as it is dropped, so a second stop cannot release the
  // module again; the run time's last stop then unloads it with the other
  // unreferenced modules.
  if (OdRxModule* pModule = g_pDbModule)
  {
    g_pDbModule = nullptr;
    pModule->release();
  }
  odrxStopRuntime();
}
