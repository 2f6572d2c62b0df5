// The viewport walk of the silhouette cache and its stand-in for layouts and viewport entities.
#include "DbSilhouetteViewportWalk.h"

#include "OdDbDatabase.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"

bool oddbWalkSilhouetteViewports(OdDbDatabase* pDb,
                                 const std::function<void(OdInt64, const OdDbObjectId&)>& visit)
{
  if (!pDb) return false;
  const OdDbObjectId spaceId = OdDbSilhouetteViewportsStandIn::currentSpaceId(pDb);
  if (spaceId.isNull()) return false;
  if (spaceId == pDb->getModelSpaceId())
  {
    OdDbSymbolTablePtr pTable = pDb->getViewportTableId().openObject(kOpenForRead);
    if (pTable.isNull()) return true;
    OdInt64 position = 0;
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true); !pIter->done(); pIter->step())
      visit(position++, pIter->getRecordId());
    return true;
  }
  OdDbObjectIdArray ids;
  OdArray<bool> on;
  OdDbSilhouetteViewportsStandIn::layoutViewports(pDb, spaceId, ids, on);
  OdInt64 position = 0;
  for (unsigned i = 0; i < ids.length() && i < on.length(); ++i)
    if (on[i]) visit(position++, ids[i]);
  return true;
}

OdDbObjectId OdDbSilhouetteViewportsStandIn::currentSpaceId(OdDbDatabase* pDb)
{
  return pDb->getTILEMODE() ? pDb->getModelSpaceId() : pDb->getPaperSpaceId();
}

void OdDbSilhouetteViewportsStandIn::layoutViewports(OdDbDatabase*, const OdDbObjectId&, OdDbObjectIdArray& ids,
                                                     OdArray<bool>& on)
{
  ids.clear();
  on.clear();
}
