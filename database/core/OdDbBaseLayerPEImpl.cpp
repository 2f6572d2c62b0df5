// The generic layer interface of layer records.
#include "OdDbBaseLayerPEImpl.h"

#include "DbBasePEArguments.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdGiLinetype.h"

namespace
{
// Sets a flag through the record's setter; a layer open for read is upgraded
// for the change and downgraded afterwards, also when the setter throws.
void setLayerFlag(OdRxObject* pObject, bool value, void (OdDbLayerTableRecord::*setter)(bool))
{
  OdSmartPtr<OdDbLayerTableRecord> pLayer = oddbPEArgument<OdDbLayerTableRecord>(pObject);
  if (pLayer.isNull()) return;
  bool upgraded = false;
  if (!pLayer->isWriteEnabled())
  {
    // An open that cannot be upgraded stays for read; the setter then
    // reports it and nothing is downgraded.
    pLayer->upgradeOpen();
    upgraded = pLayer->isWriteEnabled();
  }
  try
  {
    (pLayer.get()->*setter)(value);
  }
  catch (...)
  {
    if (upgraded) pLayer->downgradeOpen();
    throw;
  }
  if (upgraded) pLayer->downgradeOpen();
}
}  // namespace

OdString OdDbBaseLayerPEImpl::name(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbLayerTableRecord> pLayer = oddbPEArgument<OdDbLayerTableRecord>(pObject);
  return pLayer.isNull() ? OdString() : pLayer->name();
}

bool OdDbBaseLayerPEImpl::isLayerOff(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbLayerTableRecord> pLayer = oddbPEArgument<OdDbLayerTableRecord>(pObject);
  return !pLayer.isNull() && pLayer->isOff();
}

bool OdDbBaseLayerPEImpl::isLayerFrozen(const OdRxObject* pObject) const
{
  OdSmartPtr<OdDbLayerTableRecord> pLayer = oddbPEArgument<OdDbLayerTableRecord>(pObject);
  return !pLayer.isNull() && pLayer->isFrozen();
}

void OdDbBaseLayerPEImpl::setLayerOff(OdRxObject* pObject, bool off) const
{
  setLayerFlag(pObject, off, &OdDbLayerTableRecord::setOff);
}

void OdDbBaseLayerPEImpl::setLayerFrozen(OdRxObject* pObject, bool frozen) const
{
  setLayerFlag(pObject, frozen, &OdDbLayerTableRecord::setFrozen);
}

bool OdDbBaseLayerPEImpl::layerLinetype(const OdRxObject* pObject, OdGiLinetype& linetype) const
{
  OdSmartPtr<OdDbLayerTableRecord> pLayer = oddbPEArgument<OdDbLayerTableRecord>(pObject);
  if (pLayer.isNull()) return false;
  OdDbObjectPtr pOpened = pLayer->linetypeObjectId().openObject(kOpenForRead);
  if (pOpened.isNull())
  {
    linetype.m_patternLength = 0.0;
    linetype.m_dashes.clear();
    linetype.m_linetypeFlags &= ~OdInt32(OdGiLinetype::kPatternLengthValid);
    return false;
  }
  OdSmartPtr<OdDbLinetypeTableRecord> pRecord = pOpened;
  oddbFillLinetypeDescription(pRecord.get(), 1.0, linetype);
  return true;
}

void oddbFillLinetypeDescription(const OdDbLinetypeTableRecord* pRecord, double scale,
                                 OdGiLinetype& linetype)
{
  const int count = pRecord->numDashes();
  OdGiLinetypeDashDataArray dashes;
  if (count > 0)
  {
    dashes.reserve(OdUInt32(count));
    for (int i = 0; i < count; ++i)
    {
      OdGiLinetypeDashData dash;
      dash.length = pRecord->dashLengthAt(i) / scale;
      dash.shapeScale = pRecord->shapeScaleAt(i) / scale;
      dash.shapeRotation = pRecord->shapeRotationAt(i);
      dash.flags = pRecord->isRotationAbsoluteAt(i) ? OdGiLinetypeDashData::kRotationAbsolute : 0;
      dash.shapeNumber = pRecord->shapeNumberAt(i);
      dash.shapeOffset = pRecord->shapeOffsetAt(i) / scale;
      dash.text = pRecord->textAt(i);
      dash.styleId = pRecord->shapeStyleAt(i);
      dashes.append(dash);
    }
    linetype.m_patternLength = pRecord->patternLength() / scale;
  }
  else
  {
    linetype.m_patternLength = 0.0;
  }
  linetype.m_dashes = dashes;
  linetype.m_linetypeFlags &= ~OdInt32(OdGiLinetype::kPatternLengthValid);
}
