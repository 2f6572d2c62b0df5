// The spatial index class, the constant shapes and the "ZU_SpatialIndex.dll" module.
#include "Si/NoSpace.h"
#include "Si/OdSiModule.h"
#include "Si/OdSiSpatialIndex.h"
#include "Si/OverallSpace.h"

#include "OdError.h"
#include "OdRxDynamicLinker.h"
#include "OdRxModule.h"
#include "OdRxStaticModule.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdSiSpatialIndex, OdRxObject)

namespace
{
// Constant-initialised: usable from any static initialiser, destroyed at exit.
const OverallSpace g_overallSpace;
const NoSpace g_noSpace;

const OdChar kModuleName[] = L"ZU_SpatialIndex.dll";

// The loaded module while it is started; null otherwise.
OdRxModule* g_pModule = nullptr;

class OdSiModuleObject : public OdRxModule
{
public:
  void initApp() override
  {
    g_pModule = this;
    OdSiSpatialIndex::registerClass();
  }
  void uninitApp() override
  {
    OdSiSpatialIndex::unregisterClass();
    g_pModule = nullptr;
  }
};
}  // namespace

const OverallSpace& OverallSpace::instance()
{
  return g_overallSpace;
}

const NoSpace& NoSpace::instance()
{
  return g_noSpace;
}

OdRxModule* odSiModuleEntryPoint(const OdString& moduleName)
{
  return new OdRxStaticModule<OdSiModuleObject>(moduleName);
}

void odSiLoadModule()
{
  if (!g_pModule)
  {
    OdRxModule* pModule = odrxLoadModule(OdString(kModuleName), &odSiModuleEntryPoint);
    if (pModule)
      g_pModule = pModule;
  }
  if (g_pModule)
    g_pModule->addRef();
}

void odSiUnloadModule()
{
  if (!g_pModule)
    throw OdError(eNotInitializedYet);
  g_pModule->release();
  if (g_pModule->refCount() == 0)
  {
    OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
    if (pLinker)
      pLinker->unloadModule(g_pModule->moduleName());
  }
}
