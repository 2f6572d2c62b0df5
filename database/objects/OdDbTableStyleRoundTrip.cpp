// Table styles across file versions: what a save to an older version or to DXF keeps aside, and
// how a load takes it back or fills the cell styles from the legacy values.
#include "DbPendingSubsystems.h"
#include "OdDbCellStyleMap.h"
#include "OdDbCellStyleMapImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbTableStyleImpl.h"
#include "OdDbTableTemplate.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kRoundTripRecord[] = L"ACAD_XREC_ROUNDTRIP";
const wchar_t kPre2007Section[] = L"ACAD_ROUNDTRIP_PRE2007_TABLESTYLE";
const wchar_t kCellStyleMapKey[] = L"ACAD_ROUNDTRIP_2008_TABLESTYLE_CELLSTYLEMAP";
const wchar_t kTemplateKey[] = L"ACAD_ROUNDTRIP_2008_TABLESTYLE_TEMPLATE";
const OdInt32 kRowTypes[] = {1, 2, 4};

bool saveRoundTrip(OdDbDatabase* pDb)
{
  return !pDb || !pDb->appServices() || pDb->appServices()->getSAVEROUNDTRIP();
}

// Appends an item to the chain whose last item is pLast; answers the new last.
OdResBuf* append(OdResBufPtr& pHead, OdResBuf* pLast, int code)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(code);
  if (pLast)
    pLast->setNext(pItem.get());
  else
    pHead = pItem;
  return pItem.get();
}
}  // namespace

OdResult OdDbTableStyleImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  OdDbDatabase* pDb = pObject->database();
  const bool dxf = saveType != 0;
  if (version <= 16 || (dxf && version <= 21) ||
      (version >= 17 && version <= 23 && !saveRoundTrip(pDb)))
  {
    // The file cannot hold the style: it leaves its dictionary.
    pObject->assertWriteEnabled();
    OdDbObjectPtr pOwner = pObject->ownerId().openObjectOrThrow(kOpenForWrite);
    OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pOwner.get());
    if (!pDict) throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbDictionary::classDesc());
    pDict->removeById(pObject->objectId());
    return eOk;
  }
  OdDbObjectImpl::downgradeForSave(pObject, saveType, version);
  if (dxf && version <= 23) return eOk;

  m_horzCellMargin = m_tableCellStyle.margins[1];
  m_vertCellMargin = m_tableCellStyle.margins[0];

  if (version <= 25)
  {
    pObject->assertWriteEnabled();
    OdResBufPtr pHead;
    OdResBuf* pLast = append(pHead, nullptr, 102);
    pLast->setString(OdString(kPre2007Section));
    const int typeCodes[] = {90, 92, 94};
    const int formatCodes[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
    {
      const OdTableFormatData* pStyle = rowTypeCellStyle(kRowTypes[i]);
      const OdTableContentFormatData content =
          pStyle ? pStyle->contentFormat : OdTableContentFormatData();
      pLast = append(pHead, pLast, typeCodes[i]);
      pLast->setInt32(content.valueDataType);
      pLast = append(pHead, pLast, typeCodes[i] + 1);
      pLast->setInt32(content.valueUnitType);
      pLast = append(pHead, pLast, formatCodes[i]);
      pLast->setString(content.valueFormat);
    }
    OdDbXrecordPtr pRecord = pObject->getOrCreateXrecord(OdString(kRoundTripRecord));
    if (!pRecord.isNull()) pRecord->setResBufChain(pHead);
  }
  if (dxf || version <= 28)
  {
    // Every named cell style, in a cell style map of the extension dictionary.
    OdRxClass* pClass = OdDbCellStyleMap::classDesc();
    if (!pClass) throw OdError(eNotInitializedYet);
    OdRxObjectPtr pCreated = pClass->create();
    if (!pCreated.isNull())
    {
      OdDbCellStyleMapPtr pMap(dynamic_cast<OdDbCellStyleMap*>(pCreated.get()));
      if (pMap.isNull())
        throw OdError_NotThatKindOfClass(pCreated->getRxClass(), OdDbCellStyleMap::classDesc());
      OdDbCellStyleMapImpl::getImpl(pMap)->m_cellStyles = m_cellStyles;
      OdDbObjectPtr pExt = pObject->extensionDictionary().openObject(kOpenForWrite);
      if (!dynamic_cast<OdDbDictionary*>(pExt.get()))
      {
        pObject->createExtensionDictionary();
        pExt = pObject->extensionDictionary().openObjectOrThrow(kOpenForWrite);
      }
      OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pExt.get());
      if (pDict)
      {
        pDict->setAt(OdString(kCellStyleMapKey), pMap);
        if (pDb) OdDbDatabaseImpl::getImpl(pDb)->addRecomposeId(pObject->objectId());
      }
    }
  }
  // A DXF file keeps the template only as a round-trip record.
  if (!m_templateId.isNull() && saveType != 0)
  {
    OdDbObjectPtr pExt = pObject->extensionDictionary().openObject(kOpenForWrite);
    if (!dynamic_cast<OdDbDictionary*>(pExt.get()))
    {
      pObject->createExtensionDictionary();
      pExt = pObject->extensionDictionary().openObjectOrThrow(kOpenForWrite);
    }
    OdDbObjectPtr pTemplate = m_templateId.openObjectOrThrow(kOpenForWrite);
    if (!dynamic_cast<OdDbTableTemplate*>(pTemplate.get()))
      throw OdError_NotThatKindOfClass(pTemplate->getRxClass(), OdDbTableTemplate::classDesc());
    if (OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pExt.get()))
    {
      pDict->setAt(OdString(kTemplateKey), pTemplate);
      if (pDb) OdDbDatabaseImpl::getImpl(pDb)->addRecomposeId(m_templateId);
    }
  }
  return eOk;
}

OdResult OdDbTableStyleImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                              OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  OdDbObjectPtr pExt = pObject->extensionDictionary().openObject(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pExt.get());
  if (!pDict)
  {
    convertLegacyProperties(saveType, version);
    return eOk;
  }
  OdDbObjectPtr pEntry = pDict->getAt(OdString(kRoundTripRecord)).openObject(kOpenForWrite);
  OdDbXrecord* pRecord = dynamic_cast<OdDbXrecord*>(pEntry.get());
  if (pRecord)
  {
    OdResBufPtr pItem = pRecord->resBufChain();
    while (!pItem.isNull() && pItem->restype() != 102) pItem = pItem->next();
    if (!pItem.isNull() && pItem->getString() == kPre2007Section)
    {
      for (pItem = pItem->next(); !pItem.isNull() && pItem->restype() != 102; pItem = pItem->next())
      {
        const int code = pItem->restype();
        int row = -1;
        if (code >= 1 && code <= 3)
          row = code - 1;
        else if (code >= 90 && code <= 95)
          row = (code - 90) / 2;
        if (row < 0) continue;
        OdTableFormatData* pStyle = rowTypeCellStyle(kRowTypes[row]);
        if (!pStyle) continue;
        OdTableContentFormatData& content = pStyle->contentFormat;
        if (code <= 3)
          content.valueFormat = pItem->getString();
        else if ((code - 90) % 2 == 0)
          content.valueDataType = pItem->getInt32();
        else
          content.valueUnitType = pItem->getInt32();
      }
      pRecord->erase(true);
      pDict->remove(OdString(kRoundTripRecord));
    }
  }
  pEntry.release();

  // The cell style map of a style that the drawing lists for recomposing.
  bool mapTaken = false;
  OdDbDatabase* pDb = pObject->database();
  OdDbObjectPtr pMapObject = pDict->getAt(OdString(kCellStyleMapKey)).openObject(kOpenForWrite);
  OdDbCellStyleMap* pMap = dynamic_cast<OdDbCellStyleMap*>(pMapObject.get());
  if (pMap && pDb && OdDbDatabaseImpl::getImpl(pDb)->isRecomposeCandidate(pObject->objectId()))
  {
    const bool legacyLoad = saveType != 0 || version <= 27;
    const OdArray<OdTableFormatData> legacy = m_cellStyles;
    if (m_cellStyles.length() > unsigned(kNumBuiltInStyles)) m_cellStyles.resize(kNumBuiltInStyles);
    while (m_cellStyles.length() < unsigned(kNumBuiltInStyles)) m_cellStyles.append(OdTableFormatData());
    const OdArray<OdTableFormatData> mapStyles = OdDbCellStyleMapImpl::getImpl(pMap)->m_cellStyles;
    for (const OdTableFormatData& style : mapStyles)
    {
      int position = -1;
      const wchar_t* name = nullptr;
      switch (style.cellStyleId)
      {
        case 1: position = kTitleStyle; name = L"_TITLE"; break;
        case 2: position = kHeaderStyle; name = L"_HEADER"; break;
        case 3: position = kDataStyle; name = L"_DATA"; break;
        default: break;
      }
      if (position < 0)
      {
        m_cellStyles.append(style);
        continue;
      }
      OdTableFormatData& target = m_cellStyles[unsigned(position)];
      target = style;
      target.cellStyleName = name;
      if (legacyLoad && unsigned(position) < legacy.length())
      {
        // The legacy form read these just now; they win over the map's.
        const OdTableContentFormatData& read = legacy[unsigned(position)].contentFormat;
        target.contentFormat.textStyleId = read.textStyleId;
        target.contentFormat.textHeight = read.textHeight;
        target.contentFormat.alignment = read.alignment;
        target.contentFormat.contentColor = read.contentColor;
      }
    }
    pDict->remove(OdString(kCellStyleMapKey));
    mapTaken = true;
  }
  pMapObject.release();
  if (!mapTaken)
    convertLegacyProperties(saveType, version);
  else if (saveType != 0 || version <= 27)
  {
    syncTableMargins();
    m_tableCellStyle.margins[4] = m_tableCellStyle.margins[5] = 0.06;
  }
  // The template of a DXF file comes back to the style that owns it.
  OdDbObjectPtr pTemplate = pDict->getAt(OdString(kTemplateKey)).openObject(kOpenForWrite);
  if (dynamic_cast<OdDbTableTemplate*>(pTemplate.get()))
  {
    pTemplate->setOwnerId(pObject->objectId());
    m_templateId = pTemplate->objectId();
    pDict->remove(OdString(kTemplateKey));
  }
  pTemplate.release();
  pExt.release();
  pObject->releaseExtensionDictionary();
  return eOk;
}

void OdDbTableStyleImpl::convertLegacyProperties(int saveType, int version)
{
  if (saveType != 0 || version <= 27)
  {
    syncTableMargins();
    const int builtIn[] = {kTitleStyle, kHeaderStyle, kDataStyle};
    OdDbDatabase* pDb = m_pDatabase;
    const double spacing = pDb && pDb->getMEASUREMENT() != 0 ? 0.18 : 0.06;
    m_tableCellStyle.margins[4] = m_tableCellStyle.margins[5] = spacing;
    for (int position : builtIn)
    {
      if (unsigned(position) >= m_cellStyles.length()) continue;
      OdTableFormatData& style = m_cellStyles[unsigned(position)];
      style.margins[0] = style.margins[2] = m_vertCellMargin;
      style.margins[1] = style.margins[3] = m_horzCellMargin;
      style.hasMargins = 1;
      style.margins[4] = style.margins[5] = spacing;
      if (!style.backgroundFilled) style.backgroundColor.setColorMethod(OdCmEntityColor::kNone);
      if (position == kTitleStyle) style.cellPropertyFlags = kMergeAll;
    }
    return;
  }
  if (m_tableCellStyle.hasMargins != 0)
  {
    m_vertCellMargin = m_tableCellStyle.margins[0];
    m_horzCellMargin = m_tableCellStyle.margins[1];
    return;
  }
  if (m_cellStyles.isEmpty()) return;
  const OdTableFormatData& data = m_cellStyles[kDataStyle];
  m_vertCellMargin = data.margins[0];
  m_horzCellMargin = data.margins[1];
  syncTableMargins();
}
