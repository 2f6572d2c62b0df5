// OdRxDynamicLinker: starts, keeps and stops the modules of the process by name.
#ifndef OD_ODRXDYNAMICLINKER_H
#define OD_ODRXDYNAMICLINKER_H

#include "OdArray.h"
#include "OdRxModule.h"
#include "OdString.h"
#include "StaticModuleEntry.h"

class OdRxDLinkerReactor;
class OdRxDictionary;
class OdRxSystemServices;

// The one process-wide linker, made by the run-time start-up. Modules are kept
// by key: the name without its folder, with ".tx" added when the rest has no
// "."; keys compare without regard to case. A module name not yet loaded is
// resolved through the system services (the static module table); no module is
// ever read from a file. The linker holds plain pointers to its modules and is
// the only one to destroy them. All operations but systemServices and
// systemRegistry hold the linker's recursive lock, also across a module's whole
// start or stop and every notification, so a module or reactor may call back in
// on the same thread.
class OdRxDynamicLinker : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxDynamicLinker);

  // Adds a reactor at the end of the list (one reference held); nothing when it
  // is already there.
  virtual void addReactor(OdRxDLinkerReactor* pReactor) = 0;
  // Removes the reactor's entry; nothing when absent. A reactor removed during a
  // notification pass is not told again in that pass.
  virtual void removeReactor(OdRxDLinkerReactor* pReactor) = 0;

  // The module of that name, started on first request. An empty name or a name
  // no module answers gives null when silent, else OdError_FileNotFound. A
  // module whose silent start failed is remembered: asking for it again answers
  // null at once. An OdError from a start that was not silent reaches the caller
  // unchanged and leaves nothing behind.
  virtual OdRxModulePtr loadModule(const OdString& moduleName, bool silent) = 0;

  // Stops and destroys the module. False when the name is unknown or the module
  // is still locked (a reference is held); true when it went, or when only the
  // memory of a failed start was forgotten. An OdError from the module's stop is
  // reported as a warning of the system services and the module goes anyway.
  virtual bool unloadModule(const OdString& moduleName) = 0;

  // Unloads every module that can go, again and again until nothing more goes,
  // so a module locked only by classes of other modules goes after them. True
  // when no module is left.
  virtual bool unloadUnreferenced() = 0;

  // loadModule of the system services' moduleFileName of appName.
  virtual OdRxModulePtr loadApp(const OdString& appName, bool silent) = 0;

  virtual OdSmartPtr<OdRxSystemServices> systemServices() const = 0;
  virtual OdSmartPtr<OdRxDictionary> systemRegistry() const = 0;

  // Starts a module object (its moduleName gives the key) unless the key is
  // already known, and answers it without adding a reference. An OdError of the
  // start destroys the object; silent answers null, else the error is thrown.
  virtual OdRxModule* addModule(OdRxModule* pModule, bool silent) = 0;

  // Number of keys, failed starts included.
  virtual OdUInt32 numModules() const = 0;

  // The entry at index in key order (an index of 0 or less: the first): writes
  // its key into moduleName and answers its module (null for a failed start).
  // Beyond the last entry: moduleName emptied and null.
  virtual OdRxModulePtr moduleNameAt(OdInt32 index, OdString& moduleName) const = 0;

  // The loaded module of that name, or null.
  virtual OdRxModulePtr getModule(const OdString& moduleName) const = 0;
};

typedef OdSmartPtr<OdRxDynamicLinker> OdRxDynamicLinkerPtr;

// The process-wide linker; null before the run-time start-up and after the
// last shut-down. No reference is added.
OdRxDynamicLinker* odrxGetDynamicLinker();

// How a library starts its own module: the module already loaded under the
// name, else the module of the static table's row holding this very entry
// function, else a new module made by pEntryPoint(moduleName) and started.
// Answered without a reference; null when nothing is found and pEntryPoint is
// null. Errors of the start are thrown.
OdRxModule* odrxLoadModule(const OdString& moduleName, StaticModuleEntryPoint pEntryPoint);

// The module whose start (initApp) is running, or null. Starts nest: an inner
// start restores the outer module when it ends.
OdRxModule* odrxGetLoadingModule();

// One line per key in key order: the key, then ":" and the lock count when a
// module is loaded under it, then "\n". Empty without a linker. Not locked.
OdString odrxListModules();

// odrxListModules preceded by "Locked modules:\n" when that is not empty.
OdString odrxLockedModulesReport();

// The keys in key order; empty without a linker.
OdArray<OdString> odrxLoadedModuleNames();

// Whether the key (taken as given, any case) is known to the linker; false
// without a linker.
bool odrxIsModuleLoaded(const OdString& moduleKey);

#endif  // OD_ODRXDYNAMICLINKER_H
