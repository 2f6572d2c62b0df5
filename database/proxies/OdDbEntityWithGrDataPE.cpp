// Drawing entities through their stored graphics, and exploding a stored stream into entities.
#include "OdDbEntityWithGrDataPE.h"

#include "DbProxyGraphicsPending.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiWorldDraw.h"
#include "GrDataDrawer.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbEntityWithGrDataPEImpl.h"
#include "OdGrDataSaver.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbEntityWithGrDataPE, OdRxObject, OdDbEntityWithGrDataPEImpl)

bool OdDbEntityWithGrDataPEImpl::drawGraphics(const OdDbEntity* pEntity, OdGiWorldDraw* pWd) const
{
  OdDbDatabase* pDb = nullptr;
  if (OdGiContext* pContext = pWd->context())
    if (OdDbBaseDatabase* pBase = pContext->database()) pDb = dynamic_cast<OdDbDatabase*>(pBase);
  if (!pDb) pDb = pEntity->database();
  const OdInt16 showMode = pDb ? proxyShowOfDatabase(pDb) : 1;
  const OdGiRegenType regenType = pWd->regenType();
  if (showMode == 1 || regenType == kOdGiForExplode || regenType == kOdGiForProxySave ||
      regenType == kOdGiForExtents)
  {
    GrDataDrawer drawer(OdDbEntityImpl::getImpl(pEntity));
    return drawer.play(pWd);
  }
  if (showMode == 2) oddbDrawBoundingBox(const_cast<OdDbEntity*>(pEntity), pWd, pDb);
  return true;
}

void oddbExplodeGraphicsData(OdDbDatabase* pDb, const OdBinaryData& bytes,
                             OdRxObjectPtrArray& entities)
{
  explodeGraphicsIntoEntities(pDb, bytes.isEmpty() ? nullptr : bytes.asArrayPtr(), bytes.length(),
                              entities);
}
