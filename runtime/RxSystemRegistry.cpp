// The system registry pointer, the standard dictionaries and registry paths.
#include "RxSystemRegistry.h"

#include <atomic>

#include "FilePx.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMutex.h"
#include "OdRxClass.h"
#include "OdRxDictionaryImpl.h"
#include "OdRxDynamicLinker.h"

namespace
{
std::atomic<OdRxDictionary*> g_pSystemRegistry(nullptr);
std::atomic<OdUInt64> g_registryChangeCount(0);

// The registry entry `name` as a dictionary; a checked cast, so an entry of
// another class throws OdError_NotThatKindOfClass.
OdRxDictionaryPtr registryDictionary(const OdChar* name)
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry)
    return OdRxDictionaryPtr();
  return OdRxDictionaryPtr(pRegistry->getAt(OdString(name)));
}
}  // namespace

OdRxDictionary* odrxGetSystemRegistry()
{
  return g_pSystemRegistry.load(std::memory_order_acquire);
}

void odrxSetSystemRegistry(OdRxDictionary* pRegistry)
{
  g_pSystemRegistry.store(pRegistry, std::memory_order_release);
  odrxNoteRegistryChange();
}

OdUInt64 odrxRegistryChangeCount()
{
  return g_registryChangeCount.load(std::memory_order_acquire);
}

void odrxNoteRegistryChange()
{
  g_registryChangeCount.fetch_add(1, std::memory_order_acq_rel);
}

OdRxDictionaryPtr odrxGetClassDictionary()
{
  return registryDictionary(L"ClassDictionary");
}

OdRxDictionaryPtr odrxGetServiceDictionary()
{
  return registryDictionary(L"ServiceDictionary");
}

OdRxDictionaryPtr odrxCreateRxDictionary()
{
  return OdRxDictionary::createObject();
}

OdRxDictionaryPtr odrxCreateSyncDictionary()
{
  OdRxDictionary* pDict = new OdRxObjectImpl<OdRxDictionaryImpl<lessnocase<OdString>, OdMutex> >;
  return OdRxDictionaryPtr(pDict, kOdRxObjAttach);
}

OdRxDictionaryPtr odrxResolveRegistryPath(OdString& path)
{
  // Split at both separators; ".." takes back the segment before it.
  OdArray<OdString> segments;
  const OdChar* pText = path.c_str();
  const int length = path.getLength();
  int start = 0;
  for (int i = 0; i <= length; ++i)
  {
    if (i < length && pText[i] != L'/' && pText[i] != L'\\')
      continue;
    if (i > start)
    {
      OdString segment(pText + start, i - start);
      if (segment == L".." && !segments.isEmpty())
        segments.removeLast();
      else
        segments.append(segment);
    }
    start = i + 1;
  }
  if (segments.isEmpty())
    throw OdError_InvalidIndex();

  path = segments.last();
  segments.removeLast();

  OdRxDictionaryPtr pDict = odrxGetSystemRegistry();
  for (OdUInt32 i = 0; i < segments.length() && !pDict.isNull(); ++i)
    pDict = pDict->getAt(segments[i]);
  return pDict;
}

OdRxObjectPtr odrxRegistryPutAtPath(OdRxObject* pObject, const OdString& path)
{
  // Registry paths belong to the run-time file system: bring it in when the
  // dictionary class does not serve it yet.
  OdRxClass* pDictClass = OdRxDictionary::classDesc();
  OdRxClass* pFilePxClass = OD::FilePx::classDesc();
  if (!pDictClass || !pFilePxClass || pDictClass->getProtocolExtension(pFilePxClass).isNull())
  {
    OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
    if (!pLinker)
      throw OdError(eNotInitializedYet);
    pLinker->loadApp(OdString(L"RxFS"), false);
  }
  OdString key(path);
  OdRxDictionaryPtr pDict = odrxResolveRegistryPath(key);
  if (pDict.isNull())
    return OdRxObjectPtr();
  return pDict->putAt(key, pObject);
}

OdRxObjectPtr odrxRegistryRemoveAtPath(const OdString& path)
{
  OdString key(path);
  OdRxDictionaryPtr pDict = odrxResolveRegistryPath(key);
  if (pDict.isNull())
    return OdRxObjectPtr();
  return pDict->remove(key);
}
