// Start-up and shut-down of the run time: root classes, linker, registries.
#include "RxInit.h"

#include "FilePx.h"
#include "OdCodePage.h"
#include "OdDecimalConversion.h"
#include "OdEdCommandStack.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDLinkerReactor.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "OdRxDynamicLinkerImpl.h"
#include "OdRxIterator.h"
#include "OdRxOverrule.h"
#include "OdRxProtocolReactorManagerFactory.h"
#include "OdString.h"
#include "RxRootClasses.h"
#include "RxSystemRegistry.h"
#include "TFSQL.h"
#include "ThreadsCounter.h"

namespace
{
OdString& fontServicesKey()
{
  static OdString s_key;
  return s_key;
}

// Stores a new object under the key; the dictionary keeps the only reference
// (the object that was there before, if any, goes).
void putNew(OdRxDictionary* pDictionary, const OdChar* key, const OdRxObjectPtr& pObject)
{
  pDictionary->putAt(OdString(key), pObject.get());
}
}  // namespace

OdString odrxFontServicesKey()
{
  return fontServicesKey();
}

bool odrxStartRuntime(OdRxSystemServices* pSysServices)
{
  // The linker's reference count is the number of starts.
  if (OdRxDynamicLinker* pLinker = odrxGetDynamicLinker())
  {
    pLinker->addRef();
    return false;
  }

  odInitCodePages();
  odCheckDecimalTables();
  odrxSetClassDictionaryPtr(nullptr);
  fontServicesKey() = L"OdDbFontServices";

  // Registered before the class dictionary exists, so never entered in it.
  OdRxClass::registerClass();
  OdRxIterator::registerClass();
  OdRxDictionaryIterator::registerClass();
  OdRxDictionary::registerClass();
  OD::FilePx::registerClass();
  OD::TFSQL::registerClass();
  OdRxModule::registerClass();
  OdRxDLinkerReactor::registerClass();
  OdRxDynamicLinker::registerClass();

  odrxSetDynamicLinker(odrxCreateDynamicLinker(pSysServices).detach());

  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  putNew(pRegistry, L"ClassDictionary", odrxCreateSyncDictionary());
  putNew(pRegistry, L"ServiceDictionary", odrxCreateSyncDictionary());
  // The registry keeps the class dictionary alive until the shut-down clears
  // this pointer and removes it.
  odrxSetClassDictionaryPtr(odrxGetClassDictionary().get());

  odrxRegisterCommandClasses();
  putNew(pRegistry, L"ODRX_REGISTERED_COMMANDS", OdEdCommandStack::createObject());

  odrxRegisterInterfaceClasses();
  putNew(odrxGetServiceDictionary().get(), L"ProtocolReactorManager",
         odrxCreateProtocolReactorManagerFactory());

  odrxRegisterServiceClasses();
  return true;
}

void odrxStopRuntime()
{
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  if (!pLinker) throw OdError(eNotInitializedYet);
  if (pLinker->refCount() != 1)
  {
    pLinker->release();
    return;
  }

  odrxRemoveAllOverrules();
  if (!pLinker->unloadUnreferenced())
    throw OdError(OdString(L"Can't unload locked modules\n") + odrxLockedModulesReport());

  odrxUnregisterServiceClasses();
  odrxGetServiceDictionary()->remove(OdString(L"ProtocolReactorManager"));
  odrxUnregisterProtocolReactorClasses();
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  pRegistry->remove(OdString(L"ODRX_REGISTERED_COMMANDS"));
  odrxUnregisterInterfaceClasses();

  odrxSetClassDictionaryPtr(nullptr);
  pRegistry->remove(OdString(L"ServiceDictionary"));
  pRegistry->remove(OdString(L"ClassDictionary"));

  // The last reference: the linker takes the registry and its hold on the
  // system services with it.
  odrxSetDynamicLinker(nullptr);
  pLinker->release();

  OdRxModule::unregisterClass();
  OdRxDLinkerReactor::unregisterClass();
  OdRxDynamicLinker::unregisterClass();
  OdRxDictionary::unregisterClass();
  OdRxDictionaryIterator::unregisterClass();
  OdRxIterator::unregisterClass();
  OdRxClass::unregisterClass();

  fontServicesKey().empty();
  odReleaseCodePages();
  odRunningThreadCount().clearThreadMap();
  odrxUnregisterFileSystemClasses();
}
