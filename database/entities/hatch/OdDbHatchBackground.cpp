// The hatch's background colour, kept in extended data, the hatch defaults of the drawing and its proxy graphics (none).
#include "DbHatchDefaults.h"
#include "OdDbDatabase.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kBackgroundApp[] = L"HATCHBACKGROUNDCOLOR";

// The colour of the extended data: method none without it; groups that are
// missing leave their part of the colour as it is.
OdCmColor colorFromXData(const OdResBuf* pHead)
{
  OdCmColor color;
  color.setColorMethod(OdCmEntityColor::kNone);
  if (!pHead) return color;
  OdResBufPtr pItem = pHead->next();
  if (pItem.isNull() || pItem->restype() != 1071) return color;
  color.setColor(OdUInt32(pItem->getInt32()));
  OdResBufPtr pName = pItem->next();
  if (pName.isNull() || pName->restype() != 1000) return color;
  OdResBufPtr pBook = pName->next();
  if (pBook.isNull() || pBook->restype() != 1000) return color;
  color.setNames(pName->getString(), pBook->getString());
  return color;
}
}  // namespace

OdCmColor OdDbHatchImpl::backgroundColor(const OdDbObject*) const
{
  return colorFromXData(xData(OdString(kBackgroundApp), false).get());
}

OdCmColor OdDbHatch::backgroundColor() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->backgroundColor(this);
}

void OdDbHatch::setBackgroundColor(const OdCmColor& color)
{
  assertWriteEnabled();
  if (OdDbDatabase* pDb = database()) pDb->registerAppName(OdString(kBackgroundApp));
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(OdString(kBackgroundApp));
  OdResBufPtr pValue = OdResBuf::newResBuf(1071);
  pValue->setInt32(OdInt32(color.color()));
  OdResBufPtr pName = OdResBuf::newResBuf(1000);
  pName->setString(color.colorName());
  OdResBufPtr pBook = OdResBuf::newResBuf(1000);
  pBook->setString(color.bookName());
  pHead->setNext(pValue.get());
  pValue->setNext(pName.get());
  pName->setNext(pBook.get());
  setXData(pHead.get());
  // A pattern hatch with a background needs its fill mesh.
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  if (!pImpl->m_bSolidFill && pImpl->m_pFillCache.isNull()) pImpl->m_bLinesValid = false;
}

void OdDbHatchImpl::saveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& buffer, int version)
{
  // Hatches carry no proxy graphics; classes derived from them keep the
  // entity's.
  if (pEntity && pEntity->getRxClass() == OdDbHatch::classDesc()) return;
  OdDbEntityImpl::saveProxyGraphics(pEntity, buffer, version);
}

void oddbHatchApplyDatabaseDefaults(OdDbHatch* pHatch, OdDbDatabase* pDb)
{
  if (!pHatch || !pDb) return;
  // Each hatch variable applies only where the hatch still has the general
  // current value; a background colour is never overwritten.
  const OdCmColor hatchColor = pDb->getHPCOLOR();
  if (!hatchColor.isNone() && pHatch->color() == pDb->getCECOLOR()) pHatch->setColor(hatchColor, true);
  const OdCmColor background = pDb->getHPBACKGROUNDCOLOR();
  if (!background.isNone() && pHatch->backgroundColor().isNone()) pHatch->setBackgroundColor(background);
  const OdString layerName = pDb->getHPLAYER();
  if (pHatch->layerId() == pDb->getCLAYER() && layerName != L".")
  {
    OdDbObjectId layer;
    try
    {
      OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().openObject();
      if (!pLayers.isNull())
      {
        layer = pLayers->getRecordId(layerName);
        if (layer.isNull())
        {
          pLayers->upgradeOpen();
          OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
          pLayer->setName(layerName);
          layer = pLayers->add(pLayer);
        }
      }
    }
    catch (const OdError&)
    {
      // An invalid name makes no layer; the hatch keeps its own.
      layer = OdDbObjectId();
    }
    if (!layer.isNull()) pHatch->setLayerId(layer, true);
  }
  const OdCmTransparency transparency = pDb->getHPTRANSPARENCY();
  if ((transparency.serializeOut() >> 24) != 3 &&
      pHatch->transparency().serializeOut() == pDb->getCETRANSPARENCY().serializeOut())
    pHatch->setTransparency(transparency, true);
}

void OdDbHatch::applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents)
{
  OdDbEntity::applyDatabaseDefaultsImpl(pDb, doSubents);
  oddbHatchApplyDatabaseDefaults(this, pDb);
}
