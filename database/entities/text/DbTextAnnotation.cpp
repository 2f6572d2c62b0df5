// The annotation-scale factors of single-line text.
#include "DbTextAnnotation.h"

#include <cmath>

#include "OdDbAnnotScaleObjectContextData.h"
#include "OdDbContextDataManager.h"
#include "OdDbContextDataSubManager.h"
#include "OdDbTextImpl.h"

namespace
{
const wchar_t kScalesCollection[] = L"ACDB_ANNOTATIONSCALES";

// The scale of a context data; false when it has none.
bool scaleOf(const OdDbObjectContextData* pData, double& scale)
{
  const OdDbAnnotScaleObjectContextData* pScaleData = dynamic_cast<const OdDbAnnotScaleObjectContextData*>(pData);
  if (!pScaleData) return false;
  scale = 0.0;
  return pScaleData->getScale(scale) == eOk && std::isfinite(scale);
}
}  // namespace

double oddbTextAnnotationHeightFactor(const OdDbText* pText)
{
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(pText);
  OdDbObjectContextDataPtr pCurrent = pImpl->currentContextData(const_cast<OdDbText*>(pText));
  if (pCurrent.isNull() || pCurrent->isDefaultContextData()) return 1.0;
  double current = 0.0;
  if (!scaleOf(pCurrent.get(), current) || std::fabs(current) <= 1e-10) return 1.0;
  double base = 1.0;
  OdDbContextDataManager* pManager = pImpl->contextDataManager();
  OdDbContextDataSubManager* pScales = pManager ? pManager->getSubManager(OdString(kScalesCollection)) : nullptr;
  if (pScales)
  {
    OdDbObjectContextDataPtr pDefault = pScales->getDefaultContextData();
    double s = 1.0;
    if (!pDefault.isNull() && scaleOf(pDefault.get(), s)) base = s;
  }
  const double factor = base / current;
  return std::isfinite(factor) && factor != 0.0 ? factor : 1.0;
}

double oddbTextAnnotationBoxFactor(const OdDbText* pText)
{
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(pText);
  return pImpl->isAnnotative(pText) ? oddbTextAnnotationHeightFactor(pText) : 1.0;
}
