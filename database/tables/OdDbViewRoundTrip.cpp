// View records around older files: what those files cannot hold is kept in
// the "ACAD_XREC_ROUNDTRIP" xrecord of the view and taken back after loading.
#include "DbRoundTripServices.h"
#include "DbTableRecordFiling.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "OdRxClass.h"

namespace
{
const int kSaveDwg = 0;
const int kLastVersionWithoutUcs = 21;
const int kLastVersionWithoutCamera = 25;

// Sun objects belong to another part of the database: they are known by
// their class name.
bool isSun(const OdDbObject* pObject)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
    if (pClass->name() == L"AcDbSun") return true;
  return false;
}

// The view's sun opened as asked, when the id names a sun other than the
// view itself; null otherwise.
OdDbObjectPtr openSun(const OdDbObject* pView, const OdDbObjectId& sunId, int mode)
{
  if (sunId.isNull() || sunId == pView->objectId()) return OdDbObjectPtr();
  OdDbObjectPtr pSun = sunId.openObject(mode);
  return isSun(pSun.get()) ? pSun : OdDbObjectPtr();
}

enum Section
{
  kNoSection,
  kBackground,
  kCameraPlottable,
  kLiveSection,
  kSun,
  kVisualStyle,
  kView,
  kUcs
};

// The section a marker names. A marker counts when its first letter is the
// upper-case first letter of a name and the whole text is that name in any
// letter case.
Section sectionOf(const OdResBuf* pItem)
{
  if (pItem->restype() != 102) return kNoSection;
  const OdString text = pItem->getString();
  if (text.isEmpty()) return kNoSection;
  static const struct
  {
    const wchar_t* name;
    Section section;
  } kMarkers[] = {{L"BACKGROUND", kBackground}, {L"CAMERAPLOTTABLE", kCameraPlottable},
                  {L"LIVESECTIONID", kLiveSection}, {L"SUNID", kSun},
                  {L"VISUALSTYLE", kVisualStyle}, {L"VIEW", kView},
                  {L"UCS", kUcs}};
  for (const auto& marker : kMarkers)
    if (text.c_str()[0] == marker.name[0] && text.iCompare(OdString(marker.name)) == 0)
      return marker.section;
  return kNoSection;
}

OdGeVector3d asVector(const OdGePoint3d& p)
{
  return OdGeVector3d(p.x, p.y, p.z);
}
}  // namespace

OdResult OdDbViewTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbAbstractViewTableRecordImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  if (saveType != kSaveDwg || version > kLastVersionWithoutCamera ||
      !roundTripSaveEnabled(pObject->database()))
    return eOk;
  OdResBufList items;
  items.push_back(oddbNewResBufText(102, L"CAMERAPLOTTABLE"));
  items.push_back(oddbNewResBufInt16(70, m_isCameraPlottable ? 1 : 0));
  if (!m_liveSectionId.isNull())
  {
    items.push_back(oddbNewResBufText(102, L"LIVESECTIONID"));
    items.push_back(oddbNewResBufId(330, m_liveSectionId));
  }
  if (!m_backgroundId.isNull())
  {
    items.push_back(oddbNewResBufText(102, L"BACKGROUND"));
    items.push_back(oddbNewResBufId(330, m_backgroundId));
  }
  if (!m_visualStyleId.isNull())
  {
    items.push_back(oddbNewResBufText(102, L"VISUALSTYLE"));
    items.push_back(oddbNewResBufId(340, m_visualStyleId));
  }
  OdDbObjectPtr pSun = openSun(pObject, m_sunId, kOpenForRead);
  if (!pSun.isNull())
  {
    items.push_back(oddbNewResBufText(102, L"SUNID"));
    items.push_back(oddbNewResBufId(360, m_sunId));
  }
  if (version <= kLastVersionWithoutUcs)
  {
    items.push_back(oddbNewResBufText(102, L"UCS"));
    items.push_back(oddbNewResBufInt16(72, m_ucsSaved ? 1 : 0));
    items.push_back(oddbNewResBufPoint(10, m_origin));
    items.push_back(oddbNewResBufPoint(10, OdGePoint3d(m_xAxis.x, m_xAxis.y, m_xAxis.z)));
    items.push_back(oddbNewResBufPoint(10, OdGePoint3d(m_yAxis.x, m_yAxis.y, m_yAxis.z)));
    items.push_back(oddbNewResBufDouble(146, m_elevation));
    if (!m_baseUcsId.isNull()) items.push_back(oddbNewResBufId(340, m_baseUcsId));
    items.push_back(oddbNewResBufInt16(79, OdInt16(m_orthographicType)));
    items.push_back(oddbNewResBufText(102, L"VIEW"));
    items.push_back(oddbNewResBufInt8(281, OdInt8(m_renderMode)));
  }
  OdDbXrecordPtr pXrec = pObject->getOrCreateXrecord(OdString(kRoundTripXrecordName));
  if (pXrec.isNull()) return eOk;
  // The view's sections replace the data, but not the long name the record
  // step put in front of it just now.
  const OdResBufList previous = oddbResBufList(pXrec->resBufChain());
  const int names = oddbFindRoundTripTag(previous, OdString(L"EXTNAMES"));
  if (names >= 0 && size_t(names) + 2 < previous.size())
    items.insert(items.begin(), previous.begin() + names, previous.begin() + names + 3);
  pXrec->setResBufChain(oddbResBufChain(items).get());
  if (!pSun.isNull())
  {
    // The older file keeps the sun as owned by the round-trip record.
    pSun->upgradeOpen();
    pSun->setOwnerId(pXrec->objectId());
  }
  return eOk;
}

OdResult OdDbViewTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                   OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbAbstractViewTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbDictionaryPtr pDict;
  OdDbXrecordPtr pXrec = oddbOpenRoundTripXrecord(pObject, pDict);
  if (!pXrec.isNull())
  {
    OdDbDatabase* pDb = pObject->database();
    const OdResBufList items = oddbResBufList(pXrec->resBufChain());
    OdResBufList kept;
    std::size_t place = 0;
    // The value item of a single-value section, taken out of the chain; null
    // at the end of the chain or before the next marker, which stays.
    auto takeValue = [&](int code) -> const OdResBuf*
    {
      if (place >= items.size() || items[place]->restype() == 102) return nullptr;
      const OdResBuf* pValue = items[place++].get();
      return pValue->restype() == code ? pValue : nullptr;
    };
    while (place < items.size())
    {
      const OdResBufPtr& pItem = items[place++];
      const Section section = sectionOf(pItem.get());
      const OdResBuf* pValue = nullptr;
      switch (section)
      {
        case kNoSection:
          kept.push_back(pItem);
          break;
        case kBackground:
          if ((pValue = takeValue(330)) != nullptr) m_backgroundId = pValue->getObjectId(pDb);
          break;
        case kCameraPlottable:
          if ((pValue = takeValue(70)) != nullptr) m_isCameraPlottable = pValue->getInt16() != 0;
          break;
        case kLiveSection:
          if ((pValue = takeValue(330)) != nullptr) m_liveSectionId = pValue->getObjectId(pDb);
          break;
        case kVisualStyle:
          if ((pValue = takeValue(340)) != nullptr) m_visualStyleId = pValue->getObjectId(pDb);
          break;
        case kView:
          if ((pValue = takeValue(281)) != nullptr)
          {
            const OdInt16 mode = pValue->getInt8();
            m_renderMode = mode >= 0 && mode <= kLastRenderMode ? OdUInt8(mode) : OdUInt8(0);
          }
          break;
        case kSun:
          if ((pValue = takeValue(360)) != nullptr)
          {
            // Only a sun, and never the view itself, comes back as the view's
            // owned sun.
            const OdDbObjectId sunId = pValue->getObjectId(pDb);
            OdDbObjectPtr pSun = openSun(pObject, sunId, kOpenForWrite);
            if (!pSun.isNull())
            {
              m_sunId = sunId;
              pSun->setOwnerId(pObject->objectId());
            }
          }
          break;
        case kUcs:
        {
          auto next = [&](int code) -> const OdResBuf*
          {
            if (place >= items.size() || items[place]->restype() != code) return nullptr;
            return items[place++].get();
          };
          bool bComplete = false;
          if ((pValue = next(72)) != nullptr)
          {
            m_ucsSaved = pValue->getInt16() != 0;
            if ((pValue = next(10)) != nullptr)
            {
              m_origin = pValue->getPoint3d();
              if ((pValue = next(10)) != nullptr)
              {
                m_xAxis = asVector(pValue->getPoint3d());
                if ((pValue = next(10)) != nullptr)
                {
                  m_yAxis = asVector(pValue->getPoint3d());
                  if ((pValue = next(146)) != nullptr)
                  {
                    m_elevation = pValue->getDouble();
                    if ((pValue = next(340)) != nullptr) m_baseUcsId = pValue->getObjectId(pDb);
                    if ((pValue = next(79)) != nullptr)
                    {
                      m_orthographicType = pValue->getInt16();
                      bComplete = true;
                    }
                  }
                }
              }
            }
          }
          // A broken section goes up to the next marker.
          if (!bComplete)
            while (place < items.size() && items[place]->restype() != 102) ++place;
          break;
        }
      }
    }
    oddbStoreRoundTripRemainder(pObject, pDict, pXrec, kept);
  }
  visualStyleFromRenderMode(pObject, version);
  return eOk;
}
