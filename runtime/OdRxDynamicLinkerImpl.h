// OdRxDynamicLinkerImpl: the process-wide dynamic linker behind OdRxDynamicLinker.
#ifndef OD_ODRXDYNAMICLINKERIMPL_H
#define OD_ODRXDYNAMICLINKERIMPL_H

#include <map>

#include "OdArray.h"
#include "OdMutex.h"
#include "OdRxDLinkerReactor.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdRxSystemServices.h"
#include "lessnocase.h"

class OdRxDynamicLinkerImpl : public OdRxDynamicLinker
{
 public:
  // Keeps the services (one reference), creates the system registry and makes
  // both the process-wide ones (odrxGetSystemServices, odrxGetSystemRegistry).
  explicit OdRxDynamicLinkerImpl(OdRxSystemServices* pSysServices);
  // Clears the process-wide registry and services when they are still its own.
  // Remaining modules are neither stopped nor destroyed.
  ~OdRxDynamicLinkerImpl() override;

  void addReactor(OdRxDLinkerReactor* pReactor) override;
  void removeReactor(OdRxDLinkerReactor* pReactor) override;
  OdRxModulePtr loadModule(const OdString& moduleName, bool silent) override;
  bool unloadModule(const OdString& moduleName) override;
  bool unloadUnreferenced() override;
  OdRxModulePtr loadApp(const OdString& appName, bool silent) override;
  OdRxSystemServicesPtr systemServices() const override;
  OdRxDictionaryPtr systemRegistry() const override;
  OdRxModule* addModule(OdRxModule* pModule, bool silent) override;
  OdUInt32 numModules() const override;
  OdRxModulePtr moduleNameAt(OdInt32 index, OdString& moduleName) const override;
  OdRxModulePtr getModule(const OdString& moduleName) const override;

  // The text of odrxListModules, the keys of odrxLoadedModuleNames and the test
  // of odrxIsModuleLoaded.
  OdString listModules() const;
  OdArray<OdString> moduleKeys() const;
  bool hasKey(const OdString& moduleKey) const;

 private:
  // Key to module; null marks a module whose silent start failed.
  typedef std::map<OdString, OdRxModule*, lessnocase<OdString> > ModuleMap;
  typedef OdArray<OdRxDLinkerReactorPtr> ReactorArray;

  // Tells every reactor of the list as it is now that is still registered when
  // its turn comes.
  template <class Notify>
  void notifyReactors(Notify notify);
  bool isRegistered(const OdRxDLinkerReactor* pReactor) const;

  // Destroys a stopped module: itself when linked into the program, else
  // through the system services.
  void destroyModule(OdRxModule* pModule);
  // Destroys a module whose start failed, through the system services.
  void discardModule(OdRxModule* pModule);

  ReactorArray m_reactors;
  OdRxDictionaryPtr m_pSystemRegistry;
  OdRxSystemServicesPtr m_pSysServices;
  ModuleMap m_modules;
  mutable OdMutex m_mutex;
};

// A new linker (reference count 1, handed to the caller) bound to the services.
// OdError_NotThatKindOfClass when it does not answer for OdRxDynamicLinker (the
// class is not registered).
OdRxDynamicLinkerPtr odrxCreateDynamicLinker(OdRxSystemServices* pSysServices);

// Makes pLinker the process-wide linker (odrxGetDynamicLinker); no reference is
// taken: the run-time start-up hands over the one it holds.
void odrxSetDynamicLinker(OdRxDynamicLinker* pLinker);

#endif  // OD_ODRXDYNAMICLINKERIMPL_H
