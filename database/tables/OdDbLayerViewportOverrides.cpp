// Per-viewport overrides of a layer's colour, linetype, line weight, plot style and transparency.
#include <vector>

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbPlaceHolder.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"

namespace
{
// One property's xrecord: its name in the extension dictionary, the key of
// its entries and the group code of the value.
struct OverrideKind
{
  const wchar_t* xrecordName;
  const wchar_t* key;
  int valueCode;
};

const OverrideKind kColor = {L"ADSK_XREC_LAYER_COLOR_OVR", L"{ADSK_LYR_COLOR_OVERRIDE", 420};
const OverrideKind kLinetype = {L"ADSK_XREC_LAYER_LINETYPE_OVR", L"{ADSK_LYR_LINETYPE_OVERRIDE",
                                343};
const OverrideKind kLineWeight = {L"ADSK_XREC_LAYER_LINEWT_OVR", L"{ADSK_LYR_LINEWT_OVERRIDE", 91};
const OverrideKind kPlotStyle = {L"ADSK_XREC_LAYER_PLOTSTYLE_OVR", L"{ADSK_LYR_PLOTSTYLE_OVERRIDE",
                                 344};
const OverrideKind kAlpha = {L"ADSK_XREC_LAYER_ALPHA_OVR", L"{ADSK_LYR_ALPHA_OVERRIDE", 440};
// In the order the overrides are checked and removed.
const OverrideKind* const kAllKinds[] = {&kColor, &kLinetype, &kLineWeight, &kPlotStyle, &kAlpha};

const int kEntryMarkCode = 102;
const int kViewportCode = 335;
const wchar_t kEntryEnd[] = L"}";

typedef std::vector<OdResBufPtr> Items;
const size_t kNotFound = size_t(-1);

Items itemsOf(const OdResBuf* pChain)
{
  Items items;
  for (OdResBufPtr pItem(const_cast<OdResBuf*>(pChain)); !pItem.isNull(); pItem = pItem->next())
    items.push_back(pItem);
  return items;
}

// A new chain of copies of the items; null for none.
OdResBufPtr chainOf(const Items& items)
{
  OdResBufPtr pHead, pLast;
  for (const OdResBufPtr& pItem : items)
  {
    OdResBufPtr pCopy = OdResBuf::newResBuf(pItem->restype());
    pCopy->copyFrom(pItem.get());
    pCopy->setNext(nullptr);
    if (pHead.isNull())
      pHead = pCopy;
    else
      pLast->setNext(pCopy);
    pLast = pCopy;
  }
  return pHead;
}

bool isViewportItem(const OdResBufPtr& pItem, const OdDbHandle& viewportHandle)
{
  return pItem->restype() == kViewportCode && pItem->getHandle() == viewportHandle;
}

bool isMarkItem(const OdResBufPtr& pItem, const wchar_t* text)
{
  return pItem->restype() == kEntryMarkCode && pItem->getString() == OdString(text);
}

// The position of the value of the viewport's entry with the key, or
// kNotFound. An entry is a 102 group with the key, a 335 group with the
// viewport's handle, the value and a 102 "}"; a 102 group may begin an entry
// wherever it stands, so the walk never steps over one unread.
size_t seekViewportOverride(const Items& items, const OdDbHandle& viewportHandle,
                            const wchar_t* key)
{
  size_t i = 0;
  const size_t n = items.size();
  while (i < n)
  {
    if (items[i]->restype() != kEntryMarkCode)
    {
      ++i;
      continue;
    }
    const size_t start = i++;
    if (i >= n) break;
    if (isViewportItem(items[i], viewportHandle))
    {
      i = start + 2;
      // An entry cut short before its value (a 102 group where the value
      // should be) is no entry: the walk goes on from that group.
      if (items[start]->getString() == OdString(key) && i < n &&
          items[i]->restype() != kEntryMarkCode)
        return i;
    }
  }
  return kNotFound;
}

// The override xrecord of the layer's extension dictionary, opened for read;
// null without extension dictionary, entry or xrecord.
OdDbXrecordPtr openOverrideXrecord(const OdDbLayerTableRecord* pLayer, const OverrideKind& kind)
{
  const OdDbObjectId dictId = pLayer->extensionDictionary();
  if (dictId.isNull()) return OdDbXrecordPtr();
  OdDbObjectPtr pDict = dictId.openObject(kOpenForRead);
  if (pDict.isNull() || !oddbIsKindOf(pDict, OdDbDictionary::classDesc())) return OdDbXrecordPtr();
  OdDbObjectPtr pEntry =
      static_cast<OdDbDictionary*>(pDict.get())->openAt(OdString(kind.xrecordName), kOpenForRead);
  if (pEntry.isNull() || !oddbIsKindOf(pEntry, OdDbXrecord::classDesc())) return OdDbXrecordPtr();
  return OdDbXrecordPtr(static_cast<OdDbXrecord*>(pEntry.get()));
}

// The value of the viewport's entry, or null. Data that do not decode count
// as no override: a damaged xrecord must not stop the layer from drawing.
OdResBufPtr findViewportOverride(const OdDbLayerTableRecord* pLayer, const OdDbObjectId& viewportId,
                                 const OverrideKind& kind)
{
  if (viewportId.isNull() || viewportId.isErased()) return OdResBufPtr();
  OdDbXrecordPtr pXrec = openOverrideXrecord(pLayer, kind);
  if (pXrec.isNull()) return OdResBufPtr();
  OdResult status = eOk;
  OdResBufPtr pChain = pXrec->resBufChain(&status);
  if (status != eOk || pChain.isNull()) return OdResBufPtr();
  const Items items = itemsOf(pChain.get());
  const size_t at = seekViewportOverride(items, viewportId.getHandle(), kind.key);
  if (at == kNotFound || items[at]->restype() != kind.valueCode) return OdResBufPtr();
  return items[at];
}

void invalidateOverrideCache(const OdDbLayerTableRecord* pLayer)
{
  OdDbLayerTableRecordImpl::getImpl(pLayer)->m_overrideCache = 0;
}

// Writes (or replaces) the viewport's entry. The xrecord's data are decoded,
// edited and stored again; a decoding failure throws rather than dropping the
// entries of other viewports.
void writeViewportOverride(OdDbLayerTableRecord* pLayer, const OdDbObjectId& viewportId,
                           const OverrideKind& kind, const OdResBufPtr& pValue)
{
  OdDbXrecordPtr pXrec = pLayer->getOrCreateXrecord(OdString(kind.xrecordName));
  if (pXrec.isNull()) return;
  Items items = itemsOf(pXrec->resBufChain().get());
  const OdDbHandle viewportHandle = viewportId.getHandle();
  const size_t at = seekViewportOverride(items, viewportHandle, kind.key);
  if (at == kNotFound)
  {
    pXrec->assertWriteEnabled();
    OdResBufPtr pKey = OdResBuf::newResBuf(kEntryMarkCode);
    pKey->setString(OdString(kind.key));
    OdResBufPtr pViewport = OdResBuf::newResBuf(kViewportCode);
    pViewport->setHandle(viewportHandle);
    OdResBufPtr pEnd = OdResBuf::newResBuf(kEntryMarkCode);
    pEnd->setString(OdString(kEntryEnd));
    pKey->setNext(pViewport);
    pViewport->setNext(pValue);
    pValue->setNext(pEnd);
    pXrec->appendResBufChain(pKey.get());
    return;
  }
  if (items[at]->isEqual(pValue.get())) return;
  pLayer->assertWriteEnabled();
  pXrec->assertWriteEnabled();
  items[at] = pValue;
  pXrec->setResBufChain(chainOf(items).get());
}

// Removes the first entry of the viewport; the xrecord goes when the entry
// was all its data.
void removeViewportOverride(OdDbLayerTableRecord* pLayer, const OdDbObjectId& viewportId,
                            const OverrideKind& kind)
{
  OdDbXrecordPtr pXrec = openOverrideXrecord(pLayer, kind);
  if (pXrec.isNull()) return;
  OdResult status = eOk;
  OdResBufPtr pChain = pXrec->resBufChain(&status);
  if (status != eOk) return;
  Items items = itemsOf(pChain.get());
  const OdDbHandle viewportHandle = viewportId.getHandle();
  const size_t n = items.size();
  size_t i = 0;
  while (i < n)
  {
    if (!isMarkItem(items[i], kind.key))
    {
      ++i;
      continue;
    }
    const size_t start = i++;
    if (i >= n || !isViewportItem(items[i], viewportHandle)) continue;
    while (i < n && !isMarkItem(items[i], kEntryEnd)) ++i;
    if (i < n) ++i;
    pXrec->upgradeOpen();
    if (start == 0 && i == n)
    {
      pXrec->erase(true);
      return;
    }
    pLayer->assertWriteEnabled();
    pXrec->assertWriteEnabled();
    items.erase(items.begin() + std::ptrdiff_t(start), items.begin() + std::ptrdiff_t(i));
    pXrec->setResBufChain(chainOf(items).get());
    return;
  }
}

OdResBufPtr newValue(int code)
{
  return OdResBuf::newResBuf(code);
}

// The text of a plot style id as the layer's plotStyleName gives it: by the
// colour index in colour-dependent mode, else the entry's name in the plot
// style name dictionary (its default entry for a null id).
OdString plotStyleNameText(OdDbDatabase* pDb, OdDbObjectId plotStyleId, OdInt16 colorIndex)
{
  if (!pDb) return OdString();
  if (pDb->getPSTYLEMODE())
  {
    if (colorIndex == 0) return OdString(L"ByBlock");
    if (colorIndex < 0 || colorIndex >= 256) return OdString(L"ByLayer");
    return OdString().format(L"Color_%d", int(colorIndex));
  }
  OdDbObjectPtr pObject =
      OdDbDatabaseImpl::getImpl(pDb)->m_plotStyleNameDictionaryId.openObject(kOpenForRead);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbDictionaryWithDefault::classDesc()))
    return OdString();
  OdDbDictionaryWithDefault* pDict = static_cast<OdDbDictionaryWithDefault*>(pObject.get());
  if (plotStyleId.isNull()) plotStyleId = pDict->defaultId();
  return pDict->nameAt(plotStyleId);
}

// The id of the named plot style, added with a place holder when missing;
// eNoDatabase, ePlotStyleIsInColorDependentMode or eInvalidDrawing.
OdResult plotStyleNameIdOf(OdDbDatabase* pDb, const OdString& name, OdDbObjectId& id)
{
  if (!pDb) return eNoDatabase;
  if (pDb->getPSTYLEMODE()) return ePlotStyleIsInColorDependentMode;
  OdDbObjectPtr pObject =
      OdDbDatabaseImpl::getImpl(pDb)->m_plotStyleNameDictionaryId.openObject(kOpenForWrite);
  if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbDictionary::classDesc()))
    return eInvalidDrawing;
  OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pObject.get());
  id = pDict->getAt(name);
  if (id.isNull())
  {
    if (!OdDbPlaceHolder::classDesc()) throw OdError(eNotInitializedYet);
    OdDbPlaceHolderPtr pHolder = OdDbPlaceHolder::createObject();
    id = pDict->setAt(name, pHolder);
  }
  return eOk;
}

void setFound(bool* pIsOverride, bool found)
{
  if (pIsOverride) *pIsOverride = found;
}
}  // namespace

// Getters ------------------------------------------------------------------------------

OdCmColor OdDbLayerTableRecord::viewportColor(const OdDbObjectId& viewportId,
                                              bool* pIsOverride) const
{
  assertReadEnabled();
  OdResBufPtr pValue = findViewportOverride(this, viewportId, kColor);
  setFound(pIsOverride, !pValue.isNull());
  if (pValue.isNull()) return color();
  OdCmColor result;
  result.setColor(OdUInt32(pValue->getInt32()));
  return result;
}

OdDbObjectId OdDbLayerTableRecord::viewportLinetypeObjectId(const OdDbObjectId& viewportId,
                                                            bool* pIsOverride) const
{
  assertReadEnabled();
  OdResBufPtr pValue = findViewportOverride(this, viewportId, kLinetype);
  setFound(pIsOverride, !pValue.isNull());
  if (pValue.isNull()) return linetypeObjectId();
  return pValue->getObjectId(database());
}

OdDb::LineWeight OdDbLayerTableRecord::viewportLineWeight(const OdDbObjectId& viewportId,
                                                          bool* pIsOverride) const
{
  assertReadEnabled();
  OdResBufPtr pValue = findViewportOverride(this, viewportId, kLineWeight);
  setFound(pIsOverride, !pValue.isNull());
  if (pValue.isNull()) return lineWeight();
  return OdDb::LineWeight(pValue->getInt32());
}

OdDbObjectId OdDbLayerTableRecord::viewportPlotStyleNameId(const OdDbObjectId& viewportId,
                                                           bool* pIsOverride) const
{
  assertReadEnabled();
  OdResBufPtr pValue = findViewportOverride(this, viewportId, kPlotStyle);
  setFound(pIsOverride, !pValue.isNull());
  if (pValue.isNull()) return plotStyleNameId();
  return pValue->getObjectId(database());
}

OdString OdDbLayerTableRecord::viewportPlotStyleName(const OdDbObjectId& viewportId,
                                                     bool* pIsOverride) const
{
  assertReadEnabled();
  const OdDbObjectId id = viewportPlotStyleNameId(viewportId, pIsOverride);
  return plotStyleNameText(database(), id, colorIndex());
}

OdCmTransparency OdDbLayerTableRecord::viewportTransparency(const OdDbObjectId& viewportId,
                                                            bool* pIsOverride) const
{
  assertReadEnabled();
  OdResBufPtr pValue = findViewportOverride(this, viewportId, kAlpha);
  setFound(pIsOverride, !pValue.isNull());
  if (pValue.isNull()) return transparency();
  OdCmTransparency result;
  result.serializeIn(OdUInt32(pValue->getInt32()));
  return result;
}

// Setters ------------------------------------------------------------------------------

void OdDbLayerTableRecord::setViewportColor(const OdCmColor& color, const OdDbObjectId& viewportId)
{
  OdDbLayerTableRecordImpl::checkColor(color);
  OdResBufPtr pValue = newValue(kColor.valueCode);
  pValue->setInt32(OdInt32(color.color()));
  writeViewportOverride(this, viewportId, kColor, pValue);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::setViewportLinetypeObjectId(const OdDbObjectId& linetypeId,
                                                       const OdDbObjectId& viewportId)
{
  OdResBufPtr pValue = newValue(kLinetype.valueCode);
  pValue->setObjectId(linetypeId);
  writeViewportOverride(this, viewportId, kLinetype, pValue);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::setViewportLineWeight(OdDb::LineWeight lineWeight,
                                                 const OdDbObjectId& viewportId)
{
  OdResBufPtr pValue = newValue(kLineWeight.valueCode);
  pValue->setInt32(OdInt32(lineWeight));
  writeViewportOverride(this, viewportId, kLineWeight, pValue);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::setViewportPlotStyleNameId(const OdDbObjectId& plotStyleId,
                                                      const OdDbObjectId& viewportId)
{
  OdResBufPtr pValue = newValue(kPlotStyle.valueCode);
  pValue->setObjectId(plotStyleId);
  writeViewportOverride(this, viewportId, kPlotStyle, pValue);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::setViewportPlotStyleName(const OdString& name,
                                                    const OdDbObjectId& viewportId)
{
  if (viewportId.isNull() || viewportId.isErased())
  {
    setPlotStyleName(name);
    return;
  }
  OdDbObjectId id;
  const OdResult res = plotStyleNameIdOf(database(), name, id);
  if (res != eOk) throw OdError(res);
  setViewportPlotStyleNameId(id, viewportId);
}

void OdDbLayerTableRecord::setViewportTransparency(const OdCmTransparency& transparency,
                                                   const OdDbObjectId& viewportId)
{
  OdResBufPtr pValue = newValue(kAlpha.valueCode);
  pValue->setInt32(OdInt32(transparency.serializeOut()));
  writeViewportOverride(this, viewportId, kAlpha, pValue);
  invalidateOverrideCache(this);
}

// Removers -----------------------------------------------------------------------------

void OdDbLayerTableRecord::removeViewportColor(const OdDbObjectId& viewportId)
{
  removeViewportOverride(this, viewportId, kColor);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::removeViewportLinetype(const OdDbObjectId& viewportId)
{
  removeViewportOverride(this, viewportId, kLinetype);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::removeViewportLineWeight(const OdDbObjectId& viewportId)
{
  removeViewportOverride(this, viewportId, kLineWeight);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::removeViewportPlotStyle(const OdDbObjectId& viewportId)
{
  removeViewportOverride(this, viewportId, kPlotStyle);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::removeViewportTransparency(const OdDbObjectId& viewportId)
{
  removeViewportOverride(this, viewportId, kAlpha);
  invalidateOverrideCache(this);
}

void OdDbLayerTableRecord::removeViewportOverrides(const OdDbObjectId& viewportId)
{
  removeViewportColor(viewportId);
  removeViewportLinetype(viewportId);
  removeViewportLineWeight(viewportId);
  removeViewportPlotStyle(viewportId);
  removeViewportTransparency(viewportId);
}

bool OdDbLayerTableRecord::hasViewportOverrides(const OdDbObjectId& viewportId) const
{
  assertReadEnabled();
  for (const OverrideKind* pKind : kAllKinds)
  {
    if (!findViewportOverride(this, viewportId, *pKind).isNull()) return true;
  }
  return false;
}

bool OdDbLayerTableRecord::hasAnyViewportOverrides() const
{
  assertReadEnabled();
  const OdDbObjectId dictId = extensionDictionary();
  if (dictId.isNull()) return false;
  OdDbObjectPtr pDict = dictId.openObject(kOpenForRead);
  if (pDict.isNull() || !oddbIsKindOf(pDict, OdDbDictionary::classDesc())) return false;
  for (const OverrideKind* pKind : kAllKinds)
  {
    const OdDbObjectId id =
        static_cast<OdDbDictionary*>(pDict.get())->getAt(OdString(pKind->xrecordName));
    if (!id.isNull() && !id.isErased()) return true;
  }
  return false;
}

void OdDbLayerTableRecord::removeAllViewportOverrides()
{
  invalidateOverrideCache(this);
  const OdDbObjectId dictId = extensionDictionary();
  if (dictId.isNull()) return;
  OdDbObjectPtr pDict = dictId.openObject(kOpenForWrite);
  if (pDict.isNull() || !oddbIsKindOf(pDict, OdDbDictionary::classDesc())) return;
  for (const OverrideKind* pKind : kAllKinds)
    static_cast<OdDbDictionary*>(pDict.get())->remove(OdString(pKind->xrecordName));
}

bool OdDbLayerTableRecordImpl::cachedHasOverrides(const OdDbLayerTableRecord* pRecord)
{
  if (m_overrideCache & 0x01) return (m_overrideCache & 0x02) != 0;
  const bool bHas = pRecord->hasAnyViewportOverrides();
  m_overrideCache = OdUInt8(0x01 | (bHas ? 0x02 : 0));
  return bHas;
}
