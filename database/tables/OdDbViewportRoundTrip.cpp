// Viewport records and the viewport table around older files: what those
// files cannot hold kept in "ACAD_XREC_ROUNDTRIP" xrecords and taken back
// after loading, the ambient colour of older drawings and the visual style
// chosen after loading.
#include <set>
#include <string>

#include "DbTableRecordFiling.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbViewportTableImpl.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdError_InvalidResBuf.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "DbRoundTripServices.h"

namespace
{
const int kSaveDwg = 0;
const int kFirstVersionWithRecordData = 17;
const int kLastVersionWithoutUcs = 21;
const int kLastVersionWithoutLighting = 25;
const int kVersionWithDefaultAmbient = 27;
const int kLastVersionWithOldAmbient = 26;

OdGePoint3d asPoint(const OdGeVector3d& v)
{
  return OdGePoint3d(v.x, v.y, v.z);
}

OdGeVector3d asVector(const OdGePoint3d& p)
{
  return OdGeVector3d(p.x, p.y, p.z);
}

// The item at a place when it has the code; OdError_InvalidResBuf otherwise
// (a section that ends early or holds something else).
OdResBuf* itemOf(const OdResBufList& items, std::size_t place, int code)
{
  if (place >= items.size() || items[place]->restype() != code) throw OdError_InvalidResBuf();
  return items[place].get();
}

OdDbViewportTableRecordPtr openViewport(const OdDbObjectId& id, int mode)
{
  OdDbObjectPtr pObject = id.openObject(mode);
  if (pObject.isNull()) return OdDbViewportTableRecordPtr();
  if (!oddbIsKindOf(pObject, OdDbViewportTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbViewportTableRecord::classDesc());
  return OdDbViewportTableRecordPtr(static_cast<OdDbViewportTableRecord*>(pObject.get()));
}

// The names of the table's pairs, in their order, with the group of each
// value.
struct TablePair
{
  const wchar_t* name;
  int code;
};
const TablePair kTablePairs[] = {{L"BACKGROUND", 330},      {L"VISUALSTYLE", 340},
                                 {L"GRIDDISPLAY", 70},      {L"GRIDMAJOR", 70},
                                 {L"DEFAULTLIGHTING", 280}, {L"DEFAULTLIGHTINGTYPE", 70},
                                 {L"BRIGHTNESS", 141},      {L"CONTRAST", 142},
                                 {L"SUNID", 360}};
}  // namespace

OdString oddbViewportRoundTripKey(const OdDbViewportTableRecord* pRecord)
{
  const OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(pRecord);
  OdString key;
  key.format(L"VTR_%04.3f_%04.3f_%04.3f_%04.3f_", pImpl->m_lowerLeft.x, pImpl->m_lowerLeft.y,
             pImpl->m_upperRight.x, pImpl->m_upperRight.y);
  key.replace(L',', L'.');
  return key;
}

// Records ---------------------------------------------------------------------------

OdResult OdDbViewportTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbAbstractViewTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  OdDbDatabase* pDb = pObject->database();
  if (version >= kFirstVersionWithRecordData && version <= kLastVersionWithoutUcs &&
      saveType == kSaveDwg && roundTripSaveEnabled(pDb))
  {
    OdResBufList items;
    items.push_back(oddbNewResBufText(102, OdString(L"UCS")));
    items.push_back(oddbNewResBufInt16(74, m_ucsIconBit2 ? 1 : 0));
    items.push_back(oddbNewResBufInt16(71, m_ucsSaved ? 1 : 0));
    items.push_back(oddbNewResBufPoint(10, m_origin));
    items.push_back(oddbNewResBufPoint(10, asPoint(m_xAxis)));
    items.push_back(oddbNewResBufPoint(10, asPoint(m_yAxis)));
    items.push_back(oddbNewResBufDouble(146, m_elevation));
    items.push_back(oddbNewResBufInt16(79, OdInt16(m_orthographicType)));
    items.push_back(oddbNewResBufText(102, OdString(L"VIEW")));
    items.push_back(oddbNewResBufInt8(281, OdInt8(m_renderMode)));
    OdDbXrecordPtr pXrec = pObject->getOrCreateXrecord(OdString(kRoundTripXrecordName));
    if (!pXrec.isNull()) pXrec->appendResBufChain(oddbResBufChain(items));
  }
  if (pDb && pDb->originalFileVersion() <= kLastVersionWithOldAmbient &&
      version == kVersionWithDefaultAmbient)
  {
    OdCmColor ambient;
    ambient.setColorIndex(250);
    static_cast<OdDbViewportTableRecord*>(pObject)->setAmbientLightColor(ambient);
  }
  return eOk;
}

OdResult OdDbViewportTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                       OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbAbstractViewTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbDictionaryPtr pDict;
  OdDbXrecordPtr pXrec = oddbOpenRoundTripXrecord(pObject, pDict);
  if (!pXrec.isNull())
  {
    OdResBufList items = oddbResBufList(pXrec->resBufChain());
    const int start = oddbFindRoundTripTag(items, OdString(L"UCS"));
    if (start >= 0)
    {
      std::size_t place = std::size_t(start) + 1;
      try
      {
        m_ucsIconBit2 = itemOf(items, place++, 74)->getInt16() != 0;
        m_ucsSaved = itemOf(items, place++, 71)->getInt16() != 0;
        m_origin = itemOf(items, place++, 10)->getPoint3d();
        m_xAxis = asVector(itemOf(items, place++, 10)->getPoint3d());
        m_yAxis = asVector(itemOf(items, place++, 10)->getPoint3d());
        m_elevation = itemOf(items, place++, 146)->getDouble();
        if (place < items.size() && items[place]->restype() == 340)
          m_namedUcsId = items[place++]->getObjectId(m_pDatabase);
        if (place < items.size() && items[place]->restype() == 341)
          m_baseUcsId = items[place++]->getObjectId(m_pDatabase);
        m_orthographicType = itemOf(items, place++, 79)->getInt16();
        if (itemOf(items, place++, 102)->getString() != OdString(L"VIEW"))
          throw OdError_InvalidResBuf();
        const OdInt16 mode = itemOf(items, place++, 281)->getInt8();
        m_renderMode = mode >= 0 && mode <= kLastRenderMode ? OdUInt8(mode) : OdUInt8(0);
        items.erase(items.begin() + start, items.begin() + std::ptrdiff_t(place));
      }
      catch (const OdError&)
      {
        // What was read stays; the broken section and all after it go.
        items.erase(items.begin() + start, items.end());
      }
    }
    oddbStoreRoundTripRemainder(pObject, pDict, pXrec, items);
  }
  visualStyleFromRenderMode(pObject, version);
  return eOk;
}

// The table -------------------------------------------------------------------------

OdResult OdDbViewportTableImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbSymbolTableImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  OdDbViewportTable* pTable = static_cast<OdDbViewportTable*>(pObject);
  if (version < kLastVersionWithoutUcs || version > kLastVersionWithoutLighting ||
      !roundTripSaveEnabled(pTable->database()))
    return eOk;
  std::set<std::wstring> keys;
  OdResBufList items;
  OdDbXrecordPtr pXrec;
  auto tableXrecord = [&]()
  {
    if (pXrec.isNull()) pXrec = pTable->getOrCreateXrecord(OdString(kRoundTripXrecordName));
    return pXrec;
  };
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbViewportTableRecordPtr pRecord = openViewport(pIter->getRecordId(), kOpenForRead);
    if (pRecord.isNull()) continue;
    const OdString key = oddbViewportRoundTripKey(pRecord);
    if (!keys.insert(std::wstring(key.c_str())).second) continue;
    const OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(pRecord);
    auto pair = [&](const wchar_t* name, const OdResBufPtr& pValue)
    {
      items.push_back(oddbNewResBufText(102, key + name));
      items.push_back(pValue);
    };
    if (!pImpl->m_backgroundId.openObject(kOpenForRead).isNull())
      pair(L"BACKGROUND", oddbNewResBufId(330, pImpl->m_backgroundId));
    if (!pImpl->m_visualStyleId.openObject(kOpenForRead).isNull())
      pair(L"VISUALSTYLE", oddbNewResBufId(340, pImpl->m_visualStyleId));
    pair(L"GRIDDISPLAY", oddbNewResBufInt16(70, OdInt16(pImpl->m_gridFlags)));
    pair(L"GRIDMAJOR", oddbNewResBufInt16(70, pImpl->m_gridMajor));
    pair(L"DEFAULTLIGHTING", oddbNewResBufInt8(280, pImpl->m_defaultLightingOn ? 1 : 0));
    pair(L"DEFAULTLIGHTINGTYPE", oddbNewResBufInt16(70, OdInt16(pImpl->m_defaultLightingType)));
    pair(L"BRIGHTNESS", oddbNewResBufDouble(141, pImpl->m_brightness));
    pair(L"CONTRAST", oddbNewResBufDouble(142, pImpl->m_contrast));
    OdDbObjectPtr pSun = pImpl->m_sunId.openObject(kOpenForRead);
    if (!pSun.isNull())
    {
      pair(L"SUNID", oddbNewResBufId(360, pImpl->m_sunId));
      // The file keeps the sun as owned by the table's xrecord.
      pSun->upgradeOpen();
      OdDbXrecordPtr pOwner = tableXrecord();
      if (!pOwner.isNull()) pSun->setOwnerId(pOwner->objectId());
    }
  }
  if (!items.empty())
  {
    OdDbXrecordPtr pOwner = tableXrecord();
    if (!pOwner.isNull()) pOwner->appendResBufChain(oddbResBufChain(items));
  }
  return eOk;
}

OdResult OdDbViewportTableImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                 OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdDbSymbolTableImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbViewportTable* pTable = static_cast<OdDbViewportTable*>(pObject);
  OdDbDictionaryPtr pDict;
  OdDbXrecordPtr pXrec = oddbOpenRoundTripXrecord(pTable, pDict);
  if (pXrec.isNull()) return eOk;
  OdResBufList items = oddbResBufList(pXrec->resBufChain());
  OdDbDatabase* pDb = pTable->database();
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbViewportTableRecordPtr pRecord = openViewport(pIter->getRecordId(), kOpenForWrite);
    if (pRecord.isNull()) continue;
    OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(pRecord);
    const OdString key = oddbViewportRoundTripKey(pRecord);
    for (const TablePair& pair : kTablePairs)
    {
      if (items.empty()) break;
      const int tag = oddbFindRoundTripTag(items, key + pair.name);
      if (tag < 0) continue;
      const std::size_t valuePlace = std::size_t(tag) + 1;
      const bool bMatch = valuePlace < items.size() && items[valuePlace]->restype() == pair.code;
      if (bMatch)
      {
        const OdResBuf* pValue = items[valuePlace].get();
        const OdString name(pair.name);
        if (name == L"BACKGROUND")
          pImpl->m_backgroundId = pValue->getObjectId(pDb);
        else if (name == L"VISUALSTYLE")
          pImpl->m_visualStyleId = pValue->getObjectId(pDb);
        else if (name == L"GRIDDISPLAY")
          pImpl->m_gridFlags = OdUInt16(pValue->getInt16());
        else if (name == L"GRIDMAJOR")
          pImpl->m_gridMajor = pValue->getInt16();
        else if (name == L"DEFAULTLIGHTING")
          pImpl->m_defaultLightingOn = pValue->getInt8() != 0;
        else if (name == L"DEFAULTLIGHTINGTYPE")
          pImpl->m_defaultLightingType = OdUInt8(pValue->getInt16());
        else if (name == L"BRIGHTNESS")
          pImpl->m_brightness = pValue->getDouble();
        else if (name == L"CONTRAST")
          pImpl->m_contrast = pValue->getDouble();
        else
        {
          pImpl->m_sunId = pValue->getObjectId(pDb);
          OdDbObjectPtr pSun = pImpl->m_sunId.openObject(kOpenForWrite);
          if (!pSun.isNull()) pSun->setOwnerId(pRecord->objectId());
        }
      }
      items.erase(items.begin() + tag, items.begin() + tag + (bMatch ? 2 : 1));
    }
  }
  oddbStoreRoundTripRemainder(pTable, pDict, pXrec, items);
  return eOk;
}
