// Named stand-ins of the entity base for services of subsystems not built yet.
#include "DbEntityPendingServices.h"

#include "DbFastGeomExtents.h"

#include "DbEntityBaseHelpers.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntityImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"

void oddbResolveMissingLayer(OdDbEntityImpl* pImpl, OdDbDxfFiler* pFiler, const OdString& name)
{
  OdDbDatabase* pDb = pImpl->m_pDatabase ? pImpl->m_pDatabase : pFiler->database();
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
    pImpl->setLayerIdRaw(id, true);
  }
  catch (const OdError&)
  {
    // The name is not a valid layer name: the entity stays on layer "0".
  }
}

void oddbResolveColorName(OdDbEntityImpl*, OdDbDxfFiler*, const OdString&) {}

bool oddbLayoutNameOfBlock(const OdDbObjectId&, OdString&)
{
  return false;
}

OdResult oddbEntityExtentsByDrawing(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
  return oddbFastGeomExtents(pEntity, extents) ? eOk : eNullExtents;
}

OdResult oddbExplodeByDrawing(const OdDbEntity*, OdRxObjectPtrArray&)
{
  return eNotApplicable;
}
