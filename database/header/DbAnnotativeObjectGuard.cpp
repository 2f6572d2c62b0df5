// The guard of ANNOTATIVEDWG: while a database holds annotative objects the
// variable cannot be set by name.
#include "DbSysVarRegistryImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdRxDictionary.h"
#include "OdSysVarInfo.h"

namespace
{
// The setter the registry entry had before the first guard took it away; the
// entry is shared by every database, and so is this.
OdSysVarSetFn g_annotativeDwgSetter = nullptr;

OdSysVarInfo* annotativeDwgEntry()
{
  if (!g_pSysVarDict) return nullptr;
  OdRxObjectPtr pEntry = g_pSysVarDict->getAt(L"ANNOTATIVEDWG");
  return static_cast<OdSysVarInfo*>(pEntry.get());
}
}  // namespace

void OdDbDatabaseImpl::addAnnotativeObject()
{
  if (m_annotativeObjectCount++ != 0) return;
  if (OdSysVarInfo* pEntry = annotativeDwgEntry())
  {
    if (pEntry->setFn) g_annotativeDwgSetter = pEntry->setFn;
    pEntry->setFn = nullptr;
  }
}

void OdDbDatabaseImpl::removeAnnotativeObject()
{
  if (m_annotativeObjectCount-- != 1) return;
  if (OdSysVarInfo* pEntry = annotativeDwgEntry())
  {
    if (!pEntry->setFn) pEntry->setFn = g_annotativeDwgSetter;
  }
  m_ANNOTATIVEDWG = 0;
}
