// Plot style names of entities: the name of a plot style id and the id of a name.
#include "DbEntityPlotStyles.h"

#include <cwchar>

#include "DbEntityBaseHelpers.h"
#include "OdDbDatabase.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbPlaceHolder.h"
#include "OdResult.h"

OdString oddbPlotStyleNameFor(OdDbDatabase* pDb, const OdDbObjectId& id, int colorIndex)
{
  if (!pDb) return OdString();
  if (pDb->getPSTYLEMODE())
  {
    if (colorIndex < 0 || colorIndex > 256) colorIndex = 256;
    if (colorIndex == 0) return OdString(L"ByBlock");
    if (colorIndex == 256) return OdString(L"ByLayer");
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"Color_%d", colorIndex);
    return OdString(buffer);
  }
  // The holder keeps the dictionary open while it is used.
  OdDbObjectPtr pHolder = pDb->getPlotStyleNameDictionaryId(false).openObject();
  OdDbDictionaryWithDefault* pNames = oddbObjectAs<OdDbDictionaryWithDefault>(pHolder);
  if (!pNames) return OdString();
  return pNames->nameAt(id.isNull() ? pNames->defaultId() : id);
}

OdResult oddbPlotStyleIdForName(OdDbDatabase* pDb, const OdString& name, OdDbObjectId& id)
{
  if (!pDb) return eNoDatabase;
  if (pDb->getPSTYLEMODE()) return ePlotStyleIsInColorDependentMode;
  OdDbObjectPtr pObject = pDb->getPlotStyleNameDictionaryId(true).openObject(kOpenForWrite);
  OdDbDictionary* pNames = oddbObjectAs<OdDbDictionary>(pObject);
  if (!pNames) return eInvalidDrawing;
  id = pNames->getAt(name);
  if (id.isNull())
  {
    OdDbObjectPtr pHolder = OdDbPlaceHolder::createObject();
    id = pNames->setAt(name, pHolder);
  }
  return eOk;
}
