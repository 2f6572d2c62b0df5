// The system variable registry: building, removing and access by name.
#include "DbSysVarRegistry.h"

#include "DbSysVarRegistryImpl.h"
#include "OdError.h"
#include "OdMutex.h"
#include "OdResBuf.h"
#include "OdRxDictionaryImpl.h"
#include "OdString.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

OdRxDictionary* g_pSysVarDict = nullptr;

namespace
{
const wchar_t kSysVarDictName[] = L"ODDB_SYSVARDICT";
const wchar_t kSetVarDictName[] = L"ODDB_SETVARDICT";

typedef OdRxDictionaryImpl<lessnocase<OdString>, OdMutex> SysVarDictionary;

OdRxDictionaryPtr newSysVarDictionary()
{
  return OdRxDictionaryPtr(new OdRxObjectImpl<SysVarDictionary, SysVarDictionary>, kOdRxObjAttach);
}

OdRxDictionary* systemRegistry()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry) throw OdError(eNotInitializedYet);
  return pRegistry;
}

// The entry of a name; unknown names throw eInvalidInput. The caller holds its
// own reference, so the entry outlives a replacement while its callback runs.
OdRxObjectPtr lookUp(const OdString& name)
{
  if (!g_pSysVarDict) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pEntry = g_pSysVarDict->getAt(name);
  if (pEntry.isNull()) throw OdError(eInvalidInput);
  return pEntry;
}
}  // namespace

void oddbRegisterSysVar(const OdString& name, OdSysVarGetFn getFn, OdSysVarSetFn setFn,
                        OdSysVarConvertFn convertFn)
{
  OdSysVarInfo* pInfo = new OdRxObjectImpl<OdSysVarInfo, OdSysVarInfo>;
  OdRxObjectPtr pHold(pInfo, kOdRxObjAttach);
  pInfo->getFn = getFn;
  pInfo->setFn = setFn;
  pInfo->convertFn = convertFn;
  g_pSysVarDict->putAt(name, pInfo);
}

void oddbBuildDimSysVarRegistry()
{
  OdRxDictionary* pRegistry = systemRegistry();
  OdRxDictionaryPtr pSysVars = newSysVarDictionary();
  g_pSysVarDict = pSysVars.get();
  pRegistry->putAt(OdString(kSysVarDictName), pSysVars.get());
  pRegistry->putAt(OdString(kSetVarDictName), newSysVarDictionary().get());
  oddbRegisterDimSysVars();
  oddbBuildSysVarRegistry();
}

void oddbBuildSysVarRegistry()
{
  oddbRegisterHeaderSysVars();
  oddbBuildContextSysVarRegistry();
}

void oddbFreeSysVarRegistry()
{
  if (OdRxDictionary* pRegistry = odrxGetSystemRegistry())
  {
    pRegistry->remove(OdString(kSysVarDictName));
    pRegistry->remove(OdString(kSetVarDictName));
  }
  g_pSysVarDict = nullptr;
}

OdResBufPtr oddbGetSysVar(const OdDbDatabase* pDb, const OdString& name)
{
  OdRxObjectPtr pEntry = lookUp(name);
  return static_cast<OdSysVarInfo*>(pEntry.get())->getFn(pDb);
}

void oddbSetSysVar(OdDbDatabase* pDb, const OdString& name, const OdResBuf* pValue)
{
  OdRxObjectPtr pEntry = lookUp(name);
  OdSysVarSetFn setFn = static_cast<OdSysVarInfo*>(pEntry.get())->setFn;
  if (!setFn) throw OdError(eNotApplicable);
  setFn(pDb, pValue);
}
