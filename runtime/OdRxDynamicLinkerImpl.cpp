// The dynamic linker: module keys, starting and stopping modules, reactors.
#include "OdRxDynamicLinkerImpl.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"
#include "RxSystemRegistry.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDLinkerReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDynamicLinker, OdRxObject)

void OdRxDLinkerReactor::moduleWillBeLoaded(const OdString&) {}
void OdRxDLinkerReactor::moduleLoaded(OdRxModule*) {}
void OdRxDLinkerReactor::moduleLoadAborted(const OdString&) {}
void OdRxDLinkerReactor::moduleWillBeUnloaded(OdRxModule*) {}
void OdRxDLinkerReactor::moduleUnloaded(const OdString&) {}
void OdRxDLinkerReactor::moduleUnloadAborted(OdRxModule*) {}

namespace
{
std::atomic<OdRxDynamicLinker*> g_pLinker(nullptr);
std::atomic<OdRxModule*> g_pLoadingModule(nullptr);

// A module name taken apart: its key (no folder, ".tx" added when the rest has
// no "."), the same with the folder kept, and whether there was a folder.
struct ModuleName
{
  OdString key;
  OdString fullName;
  bool hasFolder;
};

ModuleName splitModuleName(const OdString& name)
{
  const int lastSeparator = std::max(name.reverseFind(L'\\'), name.reverseFind(L'/'));
  ModuleName result;
  result.hasFolder = lastSeparator >= 0;
  const OdString folder = result.hasFolder ? name.left(lastSeparator + 1) : OdString();
  result.key = result.hasFolder ? name.mid(lastSeparator + 1) : name;
  if (result.key.find(L'.') < 0) result.key += L".tx";
  result.fullName = folder + result.key;
  return result;
}

OdString moduleKey(const OdString& name)
{
  return splitModuleName(name).key;
}

OdRxDynamicLinkerImpl* currentLinkerImpl()
{
  return dynamic_cast<OdRxDynamicLinkerImpl*>(g_pLinker.load(std::memory_order_acquire));
}

// Makes a module the loading one for the life of the object and puts the one
// before it back afterwards, also when the start throws.
class LoadingModuleScope
{
 public:
  explicit LoadingModuleScope(OdRxModule* pModule)
      : m_pPrevious(g_pLoadingModule.exchange(pModule, std::memory_order_acq_rel))
  {
  }
  ~LoadingModuleScope() { g_pLoadingModule.store(m_pPrevious, std::memory_order_release); }
  LoadingModuleScope(const LoadingModuleScope&) = delete;
  LoadingModuleScope& operator=(const LoadingModuleScope&) = delete;

 private:
  OdRxModule* m_pPrevious;
};
}  // namespace

OdRxDynamicLinkerImpl::OdRxDynamicLinkerImpl(OdRxSystemServices* pSysServices)
    : m_pSystemRegistry(odrxCreateSyncDictionary()), m_pSysServices(pSysServices)
{
  odrxSetSystemRegistry(m_pSystemRegistry.get());
  odrxSetSystemServices(pSysServices);
}

OdRxDynamicLinkerImpl::~OdRxDynamicLinkerImpl()
{
  if (odrxGetSystemRegistry() == m_pSystemRegistry.get()) odrxSetSystemRegistry(nullptr);
  if (odrxGetSystemServices() == m_pSysServices.get()) odrxSetSystemServices(nullptr);
}

bool OdRxDynamicLinkerImpl::isRegistered(const OdRxDLinkerReactor* pReactor) const
{
  for (OdUInt32 i = 0; i < m_reactors.length(); ++i)
  {
    if (m_reactors[i].get() == pReactor) return true;
  }
  return false;
}

template <class Notify>
void OdRxDynamicLinkerImpl::notifyReactors(Notify notify)
{
  // The copy shares the list's buffer and keeps its reactors alive; changes to
  // the live list during the pass give the live list a buffer of its own.
  const ReactorArray snapshot(m_reactors);
  for (OdUInt32 i = 0; i < snapshot.length(); ++i)
  {
    OdRxDLinkerReactor* pReactor = snapshot[i].get();
    if (isRegistered(pReactor)) notify(pReactor);
  }
}

void OdRxDynamicLinkerImpl::addReactor(OdRxDLinkerReactor* pReactor)
{
  if (!pReactor) return;
  const OdRxDLinkerReactorPtr pHold(pReactor);
  OdMutexAutoLock<> lock(m_mutex);
  if (!isRegistered(pReactor)) m_reactors.append(pHold);
}

void OdRxDynamicLinkerImpl::removeReactor(OdRxDLinkerReactor* pReactor)
{
  if (!pReactor) return;
  const OdRxDLinkerReactorPtr pHold(pReactor);
  OdMutexAutoLock<> lock(m_mutex);
  for (OdUInt32 i = 0; i < m_reactors.length(); ++i)
  {
    if (m_reactors[i].get() == pReactor)
    {
      m_reactors.removeAt(i);
      return;
    }
  }
}

OdRxModulePtr OdRxDynamicLinkerImpl::loadModule(const OdString& moduleName, bool silent)
{
  if (moduleName.isEmpty())
  {
    if (silent) return OdRxModulePtr();
    throw OdError_FileNotFound(moduleName);
  }
  const ModuleName name = splitModuleName(moduleName);
  OdMutexAutoLock<> lock(m_mutex);

  ModuleMap::const_iterator found = m_modules.find(name.key);
  if (found != m_modules.end())
    return OdRxModulePtr(found->second);  // null for a failed start: not tried again

  OdRxModule* pNew = nullptr;
  if (!m_pSysServices.isNull())
  {
    if (name.hasFolder) pNew = m_pSysServices->loadModuleByName(moduleName, true);
    if (!pNew) pNew = m_pSysServices->loadModuleByName(name.fullName, silent);
  }
  if (!pNew)
  {
    if (silent) return OdRxModulePtr();
    throw OdError_FileNotFound(moduleName);
  }

  OdRxModule* pResult = addModule(pNew, silent);
  found = m_modules.find(name.key);
  if (found == m_modules.end()) m_modules[name.key] = nullptr;
  return OdRxModulePtr(pResult);
}

OdRxModule* OdRxDynamicLinkerImpl::addModule(OdRxModule* pModule, bool silent)
{
  if (!pModule) return nullptr;
  const OdString name = pModule->moduleName();
  const OdString key = moduleKey(name);
  OdMutexAutoLock<> lock(m_mutex);

  if (m_modules.find(key) != m_modules.end()) return pModule;

  std::exception_ptr pFailure;
  bool started = false;
  {
    // The previous loading module comes back however the start ends, so that the
    // classes an outer start registers afterwards still belong to it.
    LoadingModuleScope loading(pModule);
    try
    {
      notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleWillBeLoaded(name); });
      pModule->initApp();
      started = true;
      m_modules[key] = pModule;
      notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleLoaded(pModule); });
    }
    catch (const OdError&)
    {
      pFailure = std::current_exception();
    }
  }
  if (!pFailure) return pModule;

  // A reactor may have thrown after the module was entered: the entry must not
  // outlive the module object.
  ModuleMap::iterator entered = m_modules.find(key);
  if (entered != m_modules.end() && entered->second == pModule) m_modules.erase(entered);
  // A module that did start has registered classes that name it as their owner:
  // stop it before it goes, or they would point at a destroyed module.
  if (started)
  {
    try
    {
      pModule->uninitApp();
    }
    catch (const OdError&)
    {
    }
  }
  try
  {
    notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleLoadAborted(name); });
  }
  catch (...)
  {
    discardModule(pModule);
    throw;
  }
  discardModule(pModule);
  if (!silent) std::rethrow_exception(pFailure);
  return nullptr;
}

void OdRxDynamicLinkerImpl::discardModule(OdRxModule* pModule)
{
  if (m_pSysServices.isNull())
    pModule->deleteModule();
  else
    m_pSysServices->unloadModuleObject(pModule);
}

void OdRxDynamicLinkerImpl::destroyModule(OdRxModule* pModule)
{
  if (!pModule->nativeHandle() || m_pSysServices.isNull())
    pModule->deleteModule();
  else
    m_pSysServices->unloadModuleObject(pModule);
}

bool OdRxDynamicLinkerImpl::unloadModule(const OdString& moduleName)
{
  const OdString key = moduleKey(moduleName);
  OdMutexAutoLock<> lock(m_mutex);

  ModuleMap::iterator found = m_modules.find(key);
  if (found == m_modules.end()) return false;
  OdRxModule* pModule = found->second;
  if (!pModule)
  {
    m_modules.erase(found);
    return true;
  }
  if (pModule->refCount() != 0) return false;

  m_modules.erase(found);
  notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleWillBeUnloaded(pModule); });

  OdString name;
  try
  {
    name = pModule->moduleName();
    pModule->uninitApp();
    notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleUnloaded(name); });
  }
  catch (const OdError& error)
  {
    notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleUnloadAborted(pModule); });
    if (!m_pSysServices.isNull())
    {
      const OdString description = error.description();
      m_pSysServices->warning(m_pSysServices->formatMessageArgs(eMsgErrorUnloadingModule,
                                                                name.c_str(), description.c_str()));
    }
  }
  catch (...)
  {
    notifyReactors([&](OdRxDLinkerReactor* pReactor) { pReactor->moduleUnloadAborted(pModule); });
    throw;
  }
  destroyModule(pModule);
  return true;
}

bool OdRxDynamicLinkerImpl::unloadUnreferenced()
{
  OdMutexAutoLock<> lock(m_mutex);
  // Each module that goes may unlock others (the parents of its classes), so
  // the walk starts over after every success.
  bool unloadedOne = true;
  while (unloadedOne)
  {
    unloadedOne = false;
    for (ModuleMap::const_iterator it = m_modules.begin(); it != m_modules.end(); ++it)
    {
      // A refusal changes nothing, so the walk may go on; a success may have
      // changed the map in any way.
      const OdString key = it->first;
      if (unloadModule(key))
      {
        unloadedOne = true;
        break;
      }
    }
  }
  return m_modules.empty();
}

OdRxModulePtr OdRxDynamicLinkerImpl::loadApp(const OdString& appName, bool silent)
{
  const OdString moduleName =
      m_pSysServices.isNull() ? appName : m_pSysServices->moduleFileName(appName);
  return loadModule(moduleName, silent);
}

OdRxSystemServicesPtr OdRxDynamicLinkerImpl::systemServices() const
{
  return m_pSysServices;
}

OdRxDictionaryPtr OdRxDynamicLinkerImpl::systemRegistry() const
{
  return m_pSystemRegistry;
}

OdUInt32 OdRxDynamicLinkerImpl::numModules() const
{
  OdMutexAutoLock<> lock(m_mutex);
  return static_cast<OdUInt32>(m_modules.size());
}

OdRxModulePtr OdRxDynamicLinkerImpl::moduleNameAt(OdInt32 index, OdString& moduleName) const
{
  OdMutexAutoLock<> lock(m_mutex);
  ModuleMap::const_iterator it = m_modules.begin();
  for (OdInt32 i = 0; i < index && it != m_modules.end(); ++i) ++it;
  if (it == m_modules.end())
  {
    moduleName.empty();
    return OdRxModulePtr();
  }
  moduleName = it->first;
  return OdRxModulePtr(it->second);
}

OdRxModulePtr OdRxDynamicLinkerImpl::getModule(const OdString& moduleName) const
{
  const OdString key = moduleKey(moduleName);
  OdMutexAutoLock<> lock(m_mutex);
  ModuleMap::const_iterator found = m_modules.find(key);
  return found == m_modules.end() ? OdRxModulePtr() : OdRxModulePtr(found->second);
}

OdString OdRxDynamicLinkerImpl::listModules() const
{
  // Taken under the lock although the callers run alone (the shut-down): the
  // map must not change while it is walked.
  OdMutexAutoLock<> lock(m_mutex);
  OdString text;
  for (ModuleMap::const_iterator it = m_modules.begin(); it != m_modules.end(); ++it)
  {
    text += it->first;
    if (it->second)
    {
      OdString count;
      count.format(L":%d", static_cast<int>(it->second->refCount()));
      text += count;
    }
    text += L"\n";
  }
  return text;
}

OdArray<OdString> OdRxDynamicLinkerImpl::moduleKeys() const
{
  OdMutexAutoLock<> lock(m_mutex);
  OdArray<OdString> keys;
  for (ModuleMap::const_iterator it = m_modules.begin(); it != m_modules.end(); ++it)
    keys.append(it->first);
  return keys;
}

bool OdRxDynamicLinkerImpl::hasKey(const OdString& moduleKey) const
{
  OdMutexAutoLock<> lock(m_mutex);
  return m_modules.find(moduleKey) != m_modules.end();
}

OdRxDynamicLinkerPtr odrxCreateDynamicLinker(OdRxSystemServices* pSysServices)
{
  OdRxObjectPtr pNew(new OdRxObjectImpl<OdRxDynamicLinkerImpl>(pSysServices), kOdRxObjAttach);
  OdRxObject* pLinker = pNew->queryInterface(OdRxDynamicLinker::classDesc());
  if (!pLinker)
    throw OdError_NotThatKindOfClass(pNew->getRxClass(), OdRxDynamicLinker::classDesc());
  pNew.release();
  return OdRxDynamicLinkerPtr(static_cast<OdRxDynamicLinker*>(pLinker), kOdRxObjAttach);
}

void odrxSetDynamicLinker(OdRxDynamicLinker* pLinker)
{
  g_pLinker.store(pLinker, std::memory_order_release);
}

OdRxDynamicLinker* odrxGetDynamicLinker()
{
  return g_pLinker.load(std::memory_order_acquire);
}

OdRxModule* odrxGetLoadingModule()
{
  return g_pLoadingModule.load(std::memory_order_acquire);
}

OdRxModule* odrxLoadModule(const OdString& moduleName, StaticModuleEntryPoint pEntryPoint)
{
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  if (!pLinker) return nullptr;
  // Modules are never destroyed by their references, so the pointers stay
  // valid after the smart pointers below let go.
  if (OdRxModule* pLoaded = pLinker->loadModule(moduleName, true).get()) return pLoaded;
  if (!pEntryPoint) return nullptr;
  if (const StaticModuleEntry* pRow = odrxGetStaticModuleTable())
  {
    for (; pRow->szAppName; ++pRow)
    {
      if (pRow->entryPoint == pEntryPoint)
        return pLinker->loadModule(OdString(pRow->szAppName), false).get();
    }
  }
  return pLinker->addModule(pEntryPoint(moduleName), false);
}

OdString odrxListModules()
{
  const OdRxDynamicLinkerImpl* pLinker = currentLinkerImpl();
  return pLinker ? pLinker->listModules() : OdString();
}

OdString odrxLockedModulesReport()
{
  const OdString list = odrxListModules();
  return list.isEmpty() ? list : OdString(L"Locked modules:\n") + list;
}

OdArray<OdString> odrxLoadedModuleNames()
{
  const OdRxDynamicLinkerImpl* pLinker = currentLinkerImpl();
  return pLinker ? pLinker->moduleKeys() : OdArray<OdString>();
}

bool odrxIsModuleLoaded(const OdString& moduleKey)
{
  const OdRxDynamicLinkerImpl* pLinker = currentLinkerImpl();
  return pLinker && pLinker->hasKey(moduleKey);
}
