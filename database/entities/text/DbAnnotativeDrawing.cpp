// The annotation scale an annotative entity is drawn at, its context data and size factor, and its paper orientation.
#include "DbAnnotativeDrawing.h"

#include <cmath>

#include "DbEntityFieldSupport.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiContext.h"
#include "OdDbAnnotScaleObjectContextData.h"
#include "OdDbContextDataManager.h"
#include "OdDbContextDataSubManager.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextManager.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kScalesCollection[] = L"ACDB_ANNOTATIONSCALES";

OdDbDatabase* contextDatabase(const OdGiCommonDraw* pDraw)
{
  OdGiContext* pContext = pDraw ? pDraw->context() : nullptr;
  return entity_fields::kindOf<OdDbDatabase>(pContext ? pContext->database() : nullptr);
}

OdDbContextDataSubManager* scalesOf(const OdDbEntity* pEntity)
{
  OdDbContextDataManager* pManager = OdDbEntityImpl::getImpl(pEntity)->contextDataManager();
  return pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
}

bool scaleOf(const OdDbObjectContextData* pData, double& scale)
{
  const OdDbAnnotScaleObjectContextData* pScaleData = dynamic_cast<const OdDbAnnotScaleObjectContextData*>(pData);
  scale = 0.0;
  return pScaleData && pScaleData->getScale(scale) == eOk && std::isfinite(scale);
}

// The "AcadAnnotative" extended data: application, "AnnotativeData", "{",
// version, annotative flag, then a 1070 value 1 for an entity shown at every
// scale.
bool isShownAtAllScales(const OdDbEntity* pEntity)
{
  OdResBufPtr pItem = pEntity->xData(OdString(L"AcadAnnotative"));
  for (int i = 0; i < 5 && !pItem.isNull(); ++i) pItem = pItem->next();
  if (pItem.isNull() || pItem->restype() != 1070) return false;
  try
  {
    return pItem->getInt16() == 1;
  }
  catch (const OdError&)
  {
    return false;
  }
}

// The annotation scale of the layout viewport being drawn. Waits for the
// viewport entities: until then none, and the drawing's current scale is used.
OdDbObjectContextPtr viewportAnnotationScale(const OdGiCommonDraw*)
{
  return OdDbObjectContextPtr();
}
}  // namespace

OdDbObjectContextPtr oddbAnnotationScaleForDrawing(const OdGiCommonDraw* pDraw, const OdDbEntity* pEntity)
{
  OdDbDatabase* pDb = contextDatabase(pDraw);
  if (!pDb) return OdDbObjectContextPtr();
  if (int(pDraw->regenType()) <= 5 && !pDb->getTILEMODE())
  {
    OdDbObjectContextPtr pScale = viewportAnnotationScale(pDraw);
    if (!pScale.isNull()) return pScale;
  }
  OdSmartPtr<OdDbObjectContextManager> pContexts = pDb->objectContextManager();
  OdDbObjectContextCollection* pCollection =
      pContexts.isNull() ? nullptr : pContexts->contextCollection(OdString(kScalesCollection));
  return pCollection ? pCollection->currentContext(pEntity) : OdDbObjectContextPtr();
}

bool oddbAnnotativeDrawData(const OdGiCommonDraw* pDraw, const OdDbEntity* pEntity, OdDbObjectContextDataPtr& data,
                            double* pFactor, bool bForce)
{
  data.release();
  OdDbDatabase* pDb = contextDatabase(pDraw);
  if (!pDb || !pEntity) return false;
  OdDbContextDataSubManager* pScales = scalesOf(pEntity);
  OdDbObjectContextPtr pScale = oddbAnnotationScaleForDrawing(pDraw, pEntity);
  if (pScales && !pScale.isNull()) data = pScales->getContextData(*pScale);
  if (data.isNull())
  {
    // The layout's own setting waits for layouts; the drawing's stands in.
    const bool allVisible = pDb->getANNOALLVISIBLE();
    const bool shown = int(pDraw->regenType()) > 4 || allVisible || isShownAtAllScales(pEntity);
    if (pScales) data = pScales->getDefaultContextData();
    if (!shown || data.isNull()) return false;
  }
  if (pFactor)
  {
    *pFactor = 1.0;
    double current = 0.0;
    if ((bForce || !data->isDefaultContextData()) && scaleOf(data.get(), current) && std::fabs(current) > 1e-10)
    {
      double base = 1.0;
      OdDbObjectContextDataPtr pDefault = pScales ? pScales->getDefaultContextData() : OdDbObjectContextDataPtr();
      double s = 1.0;
      if (!pDefault.isNull() && scaleOf(pDefault.get(), s)) base = s;
      *pFactor = base / current;
    }
  }
  return true;
}

bool oddbIsAnnotativePaperOriented(const OdDbObject* pObject)
{
  if (!pObject) return false;
  OdResBufPtr pItem = pObject->xData(OdString(L"AcadAnnoPO"));
  if (pItem.isNull()) return false;
  pItem = pItem->next();
  if (pItem.isNull() || pItem->restype() != 1070) return false;
  try
  {
    return pItem->getInt16() == 1;
  }
  catch (const OdError&)
  {
    return false;
  }
}
