// Multileader styles in DWG and DXF, and their round trip through older file versions.
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbMLeaderStyleImpl.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kVersionApp[] = L"ACAD_MLEADERVER";
const wchar_t kRoundTripRecord[] = L"ACAD_XREC_ROUNDTRIP";
const wchar_t kBlock2010[] = L"ACAD_ROUNDTRIP_2010_MLEADER_STYLE";
const wchar_t kBlock2012[] = L"ACAD_ROUNDTRIP_2012_MLEADER_STYLE";
const OdInt16 kRecordVersion = 2;

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}

// Appends an item to the chain whose last item is pLast; answers the new last.
OdResBuf* append(OdResBufPtr& pHead, OdResBuf* pLast, const OdResBufPtr& pItem)
{
  if (!pLast)
    pHead = pItem;
  else
    pLast->setNext(pItem.get());
  return pItem.get();
}

bool hasVersionXData(const OdDbObject* pObject)
{
  return !pObject->xData(kVersionApp).isNull();
}
}  // namespace

OdResult OdDbMLeaderStyle::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk) return result;
  OdDbMLeaderStyleImpl* p = OdDbMLeaderStyleImpl::getImpl(this);
  int maintenance = 0;
  const int version = pFiler->dwgVersion(&maintenance);
  if (version > 27 && pFiler->readInt16() != kRecordVersion) return eMakeMeProxy;
  const bool full = version > 27 || (version == 27 && maintenance > 21) || hasVersionXData(this);

  p->m_contentType = pFiler->readInt16();
  p->m_drawMLeaderOrderType = pFiler->readInt16();
  p->m_drawLeaderOrderType = pFiler->readInt16();
  p->m_maxLeaderPoints = pFiler->readInt32();
  p->m_firstSegmentAngleConstraint = pFiler->readDouble();
  p->m_secondSegmentAngleConstraint = pFiler->readDouble();
  p->m_leaderLineType = pFiler->readInt16();
  p->m_leaderLineColor.dwgIn(pFiler);
  p->m_leaderLineTypeId = pFiler->readSoftPointerId();
  p->m_leaderLineWeight = pFiler->readInt32();
  p->m_enableLanding = pFiler->readBool();
  p->m_landingGap = pFiler->readDouble();
  p->m_enableDogleg = pFiler->readBool();
  p->m_doglegLength = pFiler->readDouble();
  p->m_description = pFiler->readString();
  p->m_arrowSymbolId = pFiler->readSoftPointerId();
  p->m_arrowSize = pFiler->readDouble();
  p->m_defaultMTextContents = pFiler->readString();
  p->m_textStyleId = pFiler->readSoftPointerId();
  p->m_textLeftAttachmentType = pFiler->readInt16();
  p->m_textRightAttachmentType = pFiler->readInt16();
  if (full) p->m_textAngleType = pFiler->readInt16();
  p->m_textAlignmentType = pFiler->readInt16();
  p->m_textColor.dwgIn(pFiler);
  p->m_textHeight = pFiler->readDouble();
  p->m_enableFrameText = pFiler->readBool();
  if (full) p->m_textAlignAlwaysLeft = pFiler->readBool();
  p->m_alignSpace = pFiler->readDouble();
  p->m_blockId = pFiler->readSoftPointerId();
  p->m_blockColor.dwgIn(pFiler);
  p->m_blockScale.sx = pFiler->readDouble();
  p->m_blockScale.sy = pFiler->readDouble();
  p->m_blockScale.sz = pFiler->readDouble();
  p->m_enableBlockScale = pFiler->readBool();
  p->m_blockRotation = pFiler->readDouble();
  p->m_enableBlockRotation = pFiler->readBool();
  p->m_blockConnectionType = pFiler->readInt16();
  p->m_scale = pFiler->readDouble();
  p->m_annotative = pFiler->readBool();
  p->m_overwritePropertyValue = pFiler->readBool();
  p->m_breakSize = pFiler->readDouble();
  if (version > 27)
  {
    p->m_textAttachmentDirection = pFiler->readInt16();
    p->m_textTopAttachmentType = pFiler->readInt16();
    p->m_textBottomAttachmentType = pFiler->readInt16();
  }
  if (version > 29) p->m_extendLeaderToText = pFiler->readBool();
  if (pFiler->filerType() == OdDbFiler::kFileFiler) p->m_changed = true;
  return eOk;
}

void OdDbMLeaderStyle::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbMLeaderStyleImpl* p = OdDbMLeaderStyleImpl::getImpl(this);
  const int version = pFiler->dwgVersion();
  if (version > 27) pFiler->writeInt16(kRecordVersion);
  pFiler->writeInt16(p->m_contentType);
  pFiler->writeInt16(p->m_drawMLeaderOrderType);
  pFiler->writeInt16(p->m_drawLeaderOrderType);
  pFiler->writeInt32(p->m_maxLeaderPoints);
  pFiler->writeDouble(p->m_firstSegmentAngleConstraint);
  pFiler->writeDouble(p->m_secondSegmentAngleConstraint);
  pFiler->writeInt16(p->m_leaderLineType);
  p->m_leaderLineColor.dwgOut(pFiler);
  pFiler->writeHardPointerId(p->m_leaderLineTypeId);
  pFiler->writeInt32(p->m_leaderLineWeight);
  pFiler->writeBool(p->m_enableLanding);
  pFiler->writeDouble(p->m_landingGap);
  pFiler->writeBool(p->m_enableDogleg);
  pFiler->writeDouble(p->m_doglegLength);
  pFiler->writeString(p->m_description);
  pFiler->writeHardPointerId(p->m_arrowSymbolId);
  pFiler->writeDouble(p->m_arrowSize);
  pFiler->writeString(p->m_defaultMTextContents);
  pFiler->writeHardPointerId(p->m_textStyleId);
  pFiler->writeInt16(p->m_textLeftAttachmentType);
  pFiler->writeInt16(p->m_textRightAttachmentType);
  pFiler->writeInt16(p->m_textAngleType);
  pFiler->writeInt16(p->m_textAlignmentType);
  p->m_textColor.dwgOut(pFiler);
  pFiler->writeDouble(p->m_textHeight);
  pFiler->writeBool(p->m_enableFrameText);
  pFiler->writeBool(p->m_textAlignAlwaysLeft);
  pFiler->writeDouble(p->m_alignSpace);
  pFiler->writeHardPointerId(p->m_blockId);
  p->m_blockColor.dwgOut(pFiler);
  pFiler->writeDouble(p->m_blockScale.sx);
  pFiler->writeDouble(p->m_blockScale.sy);
  pFiler->writeDouble(p->m_blockScale.sz);
  pFiler->writeBool(p->m_enableBlockScale);
  pFiler->writeDouble(p->m_blockRotation);
  pFiler->writeBool(p->m_enableBlockRotation);
  pFiler->writeInt16(p->m_blockConnectionType);
  pFiler->writeDouble(p->m_scale);
  pFiler->writeBool(p->m_annotative);
  pFiler->writeBool(p->m_overwritePropertyValue);
  pFiler->writeDouble(p->m_breakSize);
  if (version > 27)
  {
    pFiler->writeInt16(p->m_textAttachmentDirection);
    pFiler->writeInt16(p->m_textTopAttachmentType);
    pFiler->writeInt16(p->m_textBottomAttachmentType);
  }
  if (version > 29) pFiler->writeBool(p->m_extendLeaderToText);
}

OdResult OdDbMLeaderStyle::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbMLeaderStyle"))) return eOk;
  return OdDbMLeaderStyleImpl::getImpl(this)->readDxfData(pFiler);
}

void OdDbMLeaderStyle::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbMLeaderStyle"));
  OdDbMLeaderStyleImpl::getImpl(this)->writeDxfData(pFiler);
}

OdResult OdDbMLeaderStyleImpl::readDxfData(OdDbDxfFiler* pFiler)
{
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 179:
        if (pFiler->readInt16() != kRecordVersion) return eMakeMeProxy;
        break;
      case 170: m_contentType = OdInt16(pFiler->readUInt16()); break;
      case 171: m_drawMLeaderOrderType = pFiler->readInt16(); break;
      case 172: m_drawLeaderOrderType = pFiler->readInt16(); break;
      case 90: m_maxLeaderPoints = pFiler->readInt32(); break;
      case 40: m_firstSegmentAngleConstraint = pFiler->readDouble(); break;
      case 41: m_secondSegmentAngleConstraint = pFiler->readDouble(); break;
      case 173: m_leaderLineType = pFiler->readInt16(); break;
      case 91: oddbSetColorFromDxfInt32(OdUInt32(pFiler->readInt32()), m_leaderLineColor); break;
      case 340: m_leaderLineTypeId = pFiler->readObjectId(); break;
      case 92: m_leaderLineWeight = pFiler->readInt32(); break;
      case 290: m_enableLanding = pFiler->readBool(); break;
      case 42: m_landingGap = pFiler->readDouble(); break;
      case 291: m_enableDogleg = pFiler->readBool(); break;
      case 43: m_doglegLength = pFiler->readDouble(); break;
      case 3: m_description = pFiler->readString(); break;
      case 341: m_arrowSymbolId = pFiler->readObjectId(); break;
      case 44: m_arrowSize = pFiler->readDouble(); break;
      case 300: m_defaultMTextContents = pFiler->readString(); break;
      case 342: m_textStyleId = pFiler->readObjectId(); break;
      case 174: m_textLeftAttachmentType = OdInt16(pFiler->readUInt16()); break;
      case 178: m_textRightAttachmentType = OdInt16(pFiler->readUInt16()); break;
      case 175: m_textAngleType = OdInt16(pFiler->readUInt16()); break;
      case 176: m_textAlignmentType = pFiler->readInt16(); break;
      case 93: oddbSetColorFromDxfInt32(OdUInt32(pFiler->readInt32()), m_textColor); break;
      case 45: m_textHeight = pFiler->readDouble(); break;
      case 292: m_enableFrameText = pFiler->readBool(); break;
      case 297: m_textAlignAlwaysLeft = pFiler->readBool(); break;
      case 46: m_alignSpace = pFiler->readDouble(); break;
      case 343: m_blockId = pFiler->readObjectId(); break;
      case 94: oddbSetColorFromDxfInt32(OdUInt32(pFiler->readInt32()), m_blockColor); break;
      case 47: m_blockScale.sx = pFiler->readDouble(); break;
      case 49: m_blockScale.sy = pFiler->readDouble(); break;
      case 140: m_blockScale.sz = pFiler->readDouble(); break;
      case 293: m_enableBlockScale = pFiler->readBool(); break;
      case 141: m_blockRotation = pFiler->readDouble(); break;
      case 294: m_enableBlockRotation = pFiler->readBool(); break;
      case 177: m_blockConnectionType = pFiler->readInt16(); break;
      case 142: m_scale = pFiler->readDouble(); break;
      case 295: m_overwritePropertyValue = pFiler->readBool(); break;
      case 296: m_annotative = pFiler->readBool(); break;
      case 143: m_breakSize = pFiler->readDouble(); break;
      case 271: m_textAttachmentDirection = pFiler->readInt16(); break;
      case 272: m_textBottomAttachmentType = pFiler->readInt16(); break;
      case 273: m_textTopAttachmentType = pFiler->readInt16(); break;
      case 298: m_extendLeaderToText = pFiler->readBool(); break;
      default: break;  // groups of other versions are passed over
    }
  }
  m_changed = true;
  return eOk;
}

void OdDbMLeaderStyleImpl::writeDxfData(OdDbDxfFiler* pFiler) const
{
  const int version = pFiler->dwgVersion();
  if (version > 27) pFiler->writeInt16(179, kRecordVersion);
  pFiler->writeUInt16(170, OdUInt16(m_contentType));
  pFiler->writeInt16(171, m_drawMLeaderOrderType);
  pFiler->writeInt16(172, m_drawLeaderOrderType);
  pFiler->writeInt32(90, m_maxLeaderPoints);
  pFiler->writeDouble(40, m_firstSegmentAngleConstraint);
  pFiler->writeDouble(41, m_secondSegmentAngleConstraint);
  pFiler->writeInt16(173, m_leaderLineType);
  pFiler->writeInt32(91, OdInt32(m_leaderLineColor.color()));
  pFiler->writeObjectId(340, m_leaderLineTypeId);
  pFiler->writeInt32(92, m_leaderLineWeight);
  pFiler->writeBool(290, m_enableLanding);
  pFiler->writeDouble(42, m_landingGap);
  pFiler->writeBool(291, m_enableDogleg);
  pFiler->writeDouble(43, m_doglegLength);
  pFiler->writeString(3, m_description);
  pFiler->writeObjectId(341, m_arrowSymbolId);
  pFiler->writeDouble(44, m_arrowSize);
  pFiler->writeString(300, m_defaultMTextContents);
  pFiler->writeObjectId(342, m_textStyleId);
  pFiler->writeInt16(174, m_textLeftAttachmentType);
  pFiler->writeInt16(178, m_textRightAttachmentType);
  pFiler->writeInt16(175, m_textAngleType);
  pFiler->writeInt16(176, m_textAlignmentType);
  pFiler->writeInt32(93, OdInt32(m_textColor.color()));
  pFiler->writeDouble(45, m_textHeight);
  pFiler->writeBool(292, m_enableFrameText);
  pFiler->writeBool(297, m_textAlignAlwaysLeft);
  pFiler->writeDouble(46, m_alignSpace);
  pFiler->writeObjectId(343, m_blockId);
  pFiler->writeInt32(94, OdInt32(m_blockColor.color()));
  pFiler->writeDouble(47, m_blockScale.sx);
  pFiler->writeDouble(49, m_blockScale.sy);
  pFiler->writeDouble(140, m_blockScale.sz);
  pFiler->writeBool(293, m_enableBlockScale);
  pFiler->writeDouble(141, m_blockRotation);
  pFiler->writeBool(294, m_enableBlockRotation);
  pFiler->writeInt16(177, m_blockConnectionType);
  pFiler->writeDouble(142, m_scale);
  pFiler->writeBool(295, m_overwritePropertyValue);
  pFiler->writeBool(296, m_annotative);
  pFiler->writeDouble(143, m_breakSize);
  if (version > 27)
  {
    pFiler->writeInt16(271, m_textAttachmentDirection);
    pFiler->writeInt16(272, m_textBottomAttachmentType);
    pFiler->writeInt16(273, m_textTopAttachmentType);
  }
  if (version > 29) pFiler->writeBool(298, m_extendLeaderToText);
}

OdResult OdDbMLeaderStyleImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  (void)saveType;
  if (version <= 16)
  {
    pObject->erase(true);
    return eOk;
  }
  OdDbDatabase* pDb = pObject->database();
  if (version <= 27)
  {
    OdResBufPtr pXData = pObject->xData(kVersionApp);
    if (pXData.isNull())
    {
      OdResBufPtr pHead = item(1001);
      pHead->setString(kVersionApp);
      OdResBufPtr pVersion = item(1070);
      pVersion->setInt16(2);
      pHead->setNext(pVersion.get());
      if (pDb) pDb->registerAppName(kVersionApp);
      pObject->setXData(pHead);
    }
    else
    {
      OdResBufPtr pNext = pXData->next();
      if (!pNext.isNull() && pNext->restype() == 1070 && pNext->getInt16() == 1)
      {
        pNext->setInt16(2);
        pObject->setXData(pXData);
      }
    }
  }
  const bool roundTrip = !pDb || !pDb->appServices() || pDb->appServices()->getSAVEROUNDTRIP();
  if (version <= 21)
  {
    // Without the round trip the oldest versions lose the style. A DXF save
    // would turn it into a proxy, which the save-as-older helpers do not
    // offer yet: it is written as it is.
    if (!roundTrip) pObject->erase(true);
    return eOk;
  }
  if (!roundTrip || version >= 30) return eOk;

  OdResBufPtr pHead;
  OdResBuf* pLast = nullptr;
  if (m_extendLeaderToText)
  {
    OdResBufPtr pName = item(102);
    pName->setString(kBlock2012);
    pLast = append(pHead, pLast, pName);
    OdResBufPtr pValue = item(298);
    pValue->setBool(true);
    pLast = append(pHead, pLast, pValue);
  }
  if (version <= 27 &&
      (m_textAttachmentDirection != 0 || m_textBottomAttachmentType != 9 || m_textTopAttachmentType != 9))
  {
    OdResBufPtr pName = item(102);
    pName->setString(kBlock2010);
    pLast = append(pHead, pLast, pName);
    const struct
    {
      int code;
      OdInt16 value;
      bool written;
    } values[] = {{272, m_textAttachmentDirection, m_textAttachmentDirection != 0},
                  {273, m_textBottomAttachmentType, m_textBottomAttachmentType != 9},
                  {274, m_textTopAttachmentType, m_textTopAttachmentType != 9}};
    for (const auto& v : values)
    {
      if (!v.written) continue;
      OdResBufPtr pValue = item(v.code);
      pValue->setInt16(v.value);
      pLast = append(pHead, pLast, pValue);
    }
  }
  if (pHead.isNull()) return eOk;
  OdDbXrecordPtr pRecord = pObject->getOrCreateXrecord(kRoundTripRecord);
  if (!pRecord.isNull()) pRecord->setResBufChain(pHead);
  return eOk;
}

OdResult OdDbMLeaderStyleImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (!pObject->xData(kVersionApp).isNull())
  {
    OdResBufPtr pOnlyApp = item(1001);
    pOnlyApp->setString(kVersionApp);
    pObject->setXData(pOnlyApp);
    setFlag(kModified, false);
  }

  OdDbObjectPtr pExt = pObject->extensionDictionary().openObject(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pExt.get());
  if (!pDict) return eOk;
  OdDbObjectPtr pEntry = pDict->getAt(kRoundTripRecord).openObject(kOpenForWrite);
  OdDbXrecord* pRecord = dynamic_cast<OdDbXrecord*>(pEntry.get());
  if (!pRecord) return eOk;

  // Blocks open with a 102 naming them; any other block leaves the record alone.
  enum
  {
    kNoBlock,
    k2010,
    k2012
  } block = kNoBlock;
  for (OdResBufPtr pItem = pRecord->resBufChain(); !pItem.isNull(); pItem = pItem->next())
  {
    const int code = pItem->restype();
    if (code == 102)
    {
      const OdString name = pItem->getString();
      if (name == kBlock2010)
        block = k2010;
      else if (name == kBlock2012)
        block = k2012;
      else
        return eOk;
      continue;
    }
    if (block == kNoBlock) break;
    if (block == k2010)
    {
      if (code == 272) m_textAttachmentDirection = pItem->getInt16();
      if (code == 273) m_textBottomAttachmentType = pItem->getInt16();
      if (code == 274) m_textTopAttachmentType = pItem->getInt16();
    }
    else if (code == 298)
    {
      m_extendLeaderToText = pItem->getBool();
    }
  }
  pRecord->erase(true);
  pEntry.release();
  pExt.release();
  pObject->releaseExtensionDictionary();
  return eOk;
}
