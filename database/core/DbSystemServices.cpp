// Process-wide objects of the drawing library.
#include "DbSystemServices.h"

#include "DbDwgClassMapHolder.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdString.h"
#include "RxSystemRegistry.h"
#include "OdRxSystemServices.h"

// Set by the database module object's constructor, cleared by its destructor.
OdDbDwgClassMap* g_dwgClassMap = nullptr;

OdRxSystemServices* oddbSystemServices()
{
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  // The linker keeps its own hold on the services, so the pointer outlives the
  // smart pointer here for as long as the run time is up.
  return pLinker ? pLinker->systemServices().get() : nullptr;
}

OdDbDwgClassMap* oddbDwgClassMap()
{
  return g_dwgClassMap;
}

OdRxClass* oddbRegisteredClass(const wchar_t* name)
{
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  if (!pClasses) return nullptr;
  OdRxObjectPtr pEntry = pClasses->getAt(OdString(name));
  return dynamic_cast<OdRxClass*>(pEntry.get());
}
