// Named stand-ins of the entity base for services of subsystems not built yet.
#include "DbEntityPendingServices.h"

#include "DbEntityBaseHelpers.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"

void oddbResolveMissingLayer(OdDbEntity* pEntity, OdDbDxfFiler* pFiler, const OdString& name)
{
  OdDbDatabase* pDb = pEntity->database() ? pEntity->database() : pFiler->database();
  if (!pDb) return;
  try
  {
    OdDbObjectPtr pTableObject = pDb->getLayerTableId().openObject(kOpenForWrite);
    OdDbSymbolTable* pTable = oddbObjectAs<OdDbSymbolTable>(pTableObject);
    if (!pTable) return;
    OdDbObjectId id = pTable->getRecordId(name);
    if (id.isNull())
    {
      OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
      pLayer->setName(name);
      id = pTable->add(pLayer);
    }
    pEntity->setLayerId(id, true, false);
  }
  catch (const OdError&)
  {
    // The name is not a valid layer name: the entity stays on layer "0".
  }
}

void oddbResolveColorName(OdDbEntity*, OdDbDxfFiler*, const OdString&) {}

bool oddbLayoutNameOfBlock(const OdDbObjectId&, OdString&)
{
  return false;
}

OdResult oddbEntityExtentsByDrawing(const OdDbEntity*, OdGeExtents3d&)
{
  return eNullExtents;
}

OdResult oddbExplodeByDrawing(const OdDbEntity*, OdRxObjectPtrArray&)
{
  return eNotApplicable;
}
