// View records: their own fields and the UCS association, the audit, closing
// and id swapping, the round-trip data for older files and the
// view-information and thumbnail xrecords.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../RoundTripTestSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAuditInfo.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewTable.h"
#include "OdDbViewTableRecord.h"
#include "OdDbViewTableRecordImpl.h"
#include "RxDefineMembers.h"
#include "ViewRecordTestSupport.h"

namespace view_table_record_test
{
using round_trip_test::RecordingHost;

// A sun stand-in: sun objects are known by their class name.
class SunProbe : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(SunProbe);
};
OdRxObjectPtr SunProbe::pseudoConstructor()
{
  return OdRxObjectPtr(new SunProbe, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(SunProbe, OdDbObject, L"AcDbSun", &SunProbe::pseudoConstructor, 0, 0, 0,
                       L"SUN", L"", 0)

class Findings : public OdDbAuditInfo
{
 public:
  explicit Findings(bool bFix) { setFixErrors(bFix); }
  std::vector<std::wstring> values;
  using OdDbAuditInfo::printError;
  void printError(const OdString&, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    values.push_back(text(value) + L" / " + text(validation) + L" / " + text(defaultValue));
  }
};

using view_record_test_support::codeOf;

class ViewTableRecordTest : public view_record_test_support::ViewRecordSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    view_record_test_support::addAbstractViewClasses(*s_classes)
        .add<OdDbViewTable>()
        .add<OdDbViewTableRecord>()
        .add<SunProbe>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    OdDbDatabaseImpl* pImpl = newDatabase();
    OdDbViewTablePtr pTable = OdDbViewTable::createObject();
    m_tableId = pImpl->m_viewTableId = m_pDb->addObject(pTable);
  }

  OdDbObjectId addView(const wchar_t* name)
  {
    OdDbViewTableRecordPtr pView = OdDbViewTableRecord::createObject();
    pView->setName(name);
    return OdDbViewTablePtr(m_tableId.openObject(kOpenForWrite))->add(pView);
  }
  static OdDbViewTableRecordPtr view(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbViewTableRecordPtr(id.openObject(mode, true));
  }
  OdDbObjectId addObject(OdDbObject* pObject) { return m_pDb->addObject(pObject); }
  static OdDbXrecordPtr namedXrecord(const OdDbObject* pObject, const wchar_t* name)
  {
    OdDbDictionaryPtr pDict = pObject->extensionDictionary().openObject(kOpenForRead);
    if (pDict.isNull()) return OdDbXrecordPtr();
    return OdDbXrecordPtr(pDict->openAt(name, kOpenForRead));
  }
  // The group codes of an xrecord's data, with the texts of its 102 items.
  static std::vector<std::wstring> groups(const OdDbXrecord* pXrec)
  {
    std::vector<std::wstring> out;
    for (OdResBufPtr pItem = pXrec->resBufChain(); !pItem.isNull(); pItem = pItem->next())
      out.push_back(pItem->restype() == 102 ? text(pItem->getString())
                                            : std::to_wstring(pItem->restype()));
    return out;
  }
  // Gives the view a round-trip record holding the chain and runs the load
  // step.
  void load(const OdDbObjectId& id, const OdResBufPtr& pChain)
  {
    OdDbViewTableRecordPtr pView = view(id);
    OdDbXrecordPtr pXrec = pView->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP");
    pXrec->setResBufChain(pChain.get());
    pXrec.release();
    OdDbViewTableRecordImpl::getImpl(pView)->upgradeAfterLoad(pView, 0, 25);
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* ViewTableRecordTest::s_classes = nullptr;

// A chain built from a list of (code, value) items; the value is a text for
// 102 and the other text codes, a number otherwise.
struct Item
{
  int code;
  double number;
  const wchar_t* text;
};
OdResBufPtr chainOf(const std::vector<Item>& items, const std::vector<OdDbObjectId>& ids = {})
{
  OdResBufPtr pHead, pLast;
  std::size_t nextId = 0;
  for (const Item& item : items)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(item.code);
    if (item.text)
      pItem->setString(item.text);
    else if (item.code == 10)
      pItem->setPoint3d(OdGePoint3d(item.number, item.number + 1, item.number + 2));
    else if (item.code == 146)
      pItem->setDouble(item.number);
    else if (item.code == 281)
      pItem->setInt8(OdInt8(item.number));
    else if (item.code >= 330 && item.code <= 369)
      pItem->setObjectId(nextId < ids.size() ? ids[nextId++] : OdDbObjectId());
    else
      pItem->setInt16(OdInt16(item.number));
    if (pHead.isNull())
      pHead = pItem;
    else
      pLast->setNext(pItem.get());
    pLast = pItem;
  }
  return pHead;
}

// Fields ------------------------------------------------------------------------------

TEST_F(ViewTableRecordTest, NewViewAndItsOwnFields)
{
  const OdDbObjectId id = addView(L"Front");
  {
    OdDbViewTableRecordPtr pView = view(id, kOpenForRead);
    EXPECT_FALSE(pView->isPaperspaceView());
    EXPECT_FALSE(pView->isCameraPlottable());
    EXPECT_FALSE(pView->isUcsAssociatedToView());
    EXPECT_TRUE(pView->liveSection().isNull());
    EXPECT_TRUE(pView->cameraId().isNull());
    EXPECT_EQ(eNotOpenForWrite, codeOf([&] { pView->setIsCameraPlottable(true); }));
  }
  const OdDbObjectId section = addObject(OdDbDictionary::createObject());
  {
    OdDbViewTableRecordPtr pView = view(id);
    OdDbViewTableRecordImpl::getImpl(pView)->setFlags(0x40);
    pView->setIsPaperspaceView(true);
    pView->setIsCameraPlottable(true);
    pView->setLiveSection(section);
    pView->setCameraId(section);
  }
  OdDbViewTableRecordPtr pView = view(id);
  EXPECT_TRUE(pView->isPaperspaceView());
  EXPECT_EQ(0x41, OdDbViewTableRecordImpl::getImpl(pView)->getFlags());
  EXPECT_TRUE(pView->isCameraPlottable());
  EXPECT_EQ(section, pView->liveSection());
  EXPECT_EQ(section, pView->cameraId());
  pView->setIsPaperspaceView(false);
  EXPECT_EQ(0x40, OdDbViewTableRecordImpl::getImpl(pView)->getFlags());
}

TEST_F(ViewTableRecordTest, TheUcsCountsOnlyWhileAssociated)
{
  OdDbViewTableRecordPtr pView = view(addView(L"V"));
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  EXPECT_EQ(eBadUCS, codeOf([&] { pView->getUcs(origin, xAxis, yAxis); }));
  pView->setUcs(OdGePoint3d(1, 2, 3), OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
  EXPECT_TRUE(pView->isUcsAssociatedToView());
  pView->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), origin);
  pView->disassociateUcsFromView();
  EXPECT_FALSE(pView->isUcsAssociatedToView());
  EXPECT_EQ(eBadUCS, codeOf([&] { pView->getUcs(origin, xAxis, yAxis); }));
  // The data stay for a later association.
  EXPECT_EQ(OdGePoint3d(1, 2, 3), OdDbViewTableRecordImpl::getImpl(pView)->m_origin);
  // Paper-space views take their orthographic UCS from the paper-space base.
  EXPECT_TRUE(OdDbViewTableRecordImpl::getImpl(pView)->isModelSpaceView());
  pView->setIsPaperspaceView(true);
  EXPECT_FALSE(OdDbViewTableRecordImpl::getImpl(pView)->isModelSpaceView());
}

// Audit ------------------------------------------------------------------------------

TEST_F(ViewTableRecordTest, AuditOfThePaperSpaceLensLength)
{
  struct Case
  {
    bool paperspace;
    double lens;
    bool fix;
    std::size_t faults;
    double after;
  };
  const Case cases[] = {{true, 35.0, false, 1, 35.0}, {true, 35.0, true, 1, 50.0},
                        {true, 50.0, true, 0, 50.0},  {false, 35.0, true, 0, 35.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.lens);
    const OdDbObjectId id = addView(L"V");
    {
      OdDbViewTableRecordPtr pView = view(id);
      pView->setIsPaperspaceView(c.paperspace);
      pView->setLensLength(c.lens);
    }
    Findings findings(c.fix);
    view(id, c.fix ? kOpenForWrite : kOpenForRead)->audit(&findings);
    ASSERT_EQ(c.faults, findings.values.size());
    if (c.faults) { EXPECT_EQ(L"Lens length 35 / Not 50 / Set to 50", findings.values[0]); }
    EXPECT_EQ(int(c.faults), findings.numErrors());
    EXPECT_EQ(c.fix ? int(c.faults) : 0, findings.numFixes());
    EXPECT_EQ(c.after, view(id, kOpenForRead)->lensLength());
    view(id)->erase(true);
  }
}

// Closing and swapping ---------------------------------------------------------------

TEST_F(ViewTableRecordTest, ErasingAViewErasesItsCamera)
{
  const OdDbObjectId camera = addObject(OdDbDictionary::createObject());
  const OdDbObjectId id = addView(L"V");
  view(id)->setCameraId(camera);
  // A change that is no erase keeps the camera.
  view(id)->setLensLength(30.0);
  EXPECT_FALSE(camera.isErased());
  view(id)->erase(true);
  EXPECT_TRUE(camera.isErased());
  // While the database loads nothing happens.
  const OdDbObjectId loadedCamera = addObject(OdDbDictionary::createObject());
  const OdDbObjectId loaded = addView(L"W");
  view(loaded)->setCameraId(loadedCamera);
  m_pDb->impl()->m_bLoading = true;
  view(loaded)->erase(true);
  m_pDb->impl()->m_bLoading = false;
  EXPECT_FALSE(loadedCamera.isErased());
}

TEST_F(ViewTableRecordTest, SwappingIdsExchangesTheCameras)
{
  const OdDbObjectId cameraA = addObject(OdDbDictionary::createObject());
  const OdDbObjectId cameraB = addObject(OdDbDictionary::createObject());
  const OdDbObjectId a = addView(L"A");
  const OdDbObjectId b = addView(L"B");
  view(a)->setCameraId(cameraA);
  view(b)->setCameraId(cameraB);
  view(a)->subSwapIdWith(b, false, false);
  EXPECT_EQ(cameraB, view(a, kOpenForRead)->cameraId());
  EXPECT_EQ(cameraA, view(b, kOpenForRead)->cameraId());
  // Another kind of object keeps the view's camera.
  view(a)->subSwapIdWith(cameraA, false, false);
  EXPECT_EQ(cameraB, view(a, kOpenForRead)->cameraId());
}

// Round-trip data ---------------------------------------------------------------------

TEST_F(ViewTableRecordTest, SavingKeepsOnlyWhatTheTargetVersionLacks)
{
  struct Case
  {
    int saveType;
    int version;
    bool saveRoundTrip;
    std::vector<std::wstring> groups;
  };
  const Case cases[] = {
      {0, 27, true, {}},
      {1, 25, true, {}},
      {0, 25, false, {}},
      {0, 25, true, {L"CAMERAPLOTTABLE", L"70"}},
      {0, 21, true,
       {L"CAMERAPLOTTABLE", L"70", L"UCS", L"72", L"10", L"10", L"10", L"146", L"79", L"VIEW", L"281"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    m_host.setSAVEROUNDTRIP(c.saveRoundTrip);
    const OdDbObjectId id = addView(L"V");
    OdDbViewTableRecordPtr pView = view(id);
    OdDbViewTableRecordImpl::getImpl(pView)->downgradeForSave(pView, c.saveType, c.version);
    OdDbXrecordPtr pXrec = namedXrecord(pView, L"ACAD_XREC_ROUNDTRIP");
    if (c.groups.empty())
      EXPECT_TRUE(pXrec.isNull());
    else
      EXPECT_EQ(c.groups, groups(pXrec));
    pXrec.release();
    pView->erase(true);
  }
}

TEST_F(ViewTableRecordTest, EveryValueSurvivesAnOlderSaveAndTheRecordGoesAfterLoading)
{
  const OdDbObjectId section = addObject(OdDbDictionary::createObject());
  const OdDbObjectId background = addObject(OdDbDictionary::createObject());
  const OdDbObjectId style = addObject(OdDbDictionary::createObject());
  const OdDbObjectId baseUcs = addObject(OdDbDictionary::createObject());
  const OdDbObjectId id = addView(L"V");
  OdDbObjectId sun;
  {
    OdDbViewTableRecordPtr pView = view(id);
    pView->setIsCameraPlottable(true);
    pView->setLiveSection(section);
    pView->setBackground(background);
    pView->setVisualStyle(style);
    sun = pView->setSun(SunProbe::createObject());
    pView->setUcs(OdGePoint3d(1, 2, 3), OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
    pView->setRenderMode(4);
    OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(pView);
    pImpl->m_elevation = 7.5;
    pImpl->m_orthographicType = -3;
    pImpl->m_baseUcsId = baseUcs;
    pImpl->downgradeForSave(pView, 0, 21);
  }
  OdDbXrecordPtr pXrec = namedXrecord(view(id, kOpenForRead), L"ACAD_XREC_ROUNDTRIP");
  ASSERT_FALSE(pXrec.isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"CAMERAPLOTTABLE", L"70", L"LIVESECTIONID", L"330",
                                       L"BACKGROUND", L"330", L"VISUALSTYLE", L"340", L"SUNID", L"360",
                                       L"UCS", L"72", L"10", L"10", L"10", L"146", L"340", L"79",
                                       L"VIEW", L"281"}),
            groups(pXrec));
  // The older file keeps the sun under the round-trip record.
  EXPECT_EQ(pXrec->objectId(), OdDbObjectPtr(sun.openObject())->ownerId());
  pXrec.release();

  // A fresh view of the same data: everything comes back.
  {
    OdDbViewTableRecordPtr pView = view(id);
    OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(pView);
    pImpl->m_isCameraPlottable = false;
    pImpl->m_liveSectionId = pImpl->m_backgroundId = pImpl->m_visualStyleId = OdDbObjectId();
    pImpl->m_sunId = pImpl->m_baseUcsId = OdDbObjectId();
    pImpl->m_ucsSaved = false;
    pImpl->m_origin = OdGePoint3d();
    pImpl->m_xAxis = OdGeVector3d::kXAxis;
    pImpl->m_yAxis = OdGeVector3d::kYAxis;
    pImpl->m_elevation = 0.0;
    pImpl->m_orthographicType = 0;
    pImpl->m_renderMode = 0;
    pImpl->upgradeAfterLoad(pView, 0, 21);
  }
  OdDbViewTableRecordPtr pView = view(id, kOpenForRead);
  const OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(pView);
  EXPECT_TRUE(pView->isCameraPlottable());
  EXPECT_EQ(section, pView->liveSection());
  EXPECT_EQ(background, pView->background());
  EXPECT_EQ(style, pView->visualStyle());
  EXPECT_EQ(sun, pView->sunId());
  EXPECT_EQ(id, OdDbObjectPtr(sun.openObject())->ownerId());
  EXPECT_TRUE(pView->isUcsAssociatedToView());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pImpl->m_origin);
  EXPECT_EQ(OdGeVector3d::kYAxis, pImpl->m_xAxis);
  EXPECT_EQ(-OdGeVector3d::kXAxis, pImpl->m_yAxis);
  EXPECT_EQ(7.5, pImpl->m_elevation);
  EXPECT_EQ(-3, pImpl->m_orthographicType);
  EXPECT_EQ(baseUcs, pImpl->m_baseUcsId);
  EXPECT_EQ(4, pView->renderMode());
  // Only known sections were there: record and dictionary are gone.
  EXPECT_TRUE(pView->extensionDictionary().isNull());
}

// Each chain is loaded into a new view; what stays in the round-trip record
// and what the view took are checked.
TEST_F(ViewTableRecordTest, LoadingDamagedAndUnknownSections)
{
  struct Case
  {
    const char* what;
    std::vector<Item> chain;
    std::vector<std::wstring> left;
    std::function<void(const OdDbViewTableRecord*)> check;
  };
  auto plottable = [](bool expected)
  { return [expected](const OdDbViewTableRecord* pView) { EXPECT_EQ(expected, pView->isCameraPlottable()); }; };
  const Case cases[] = {
      {"unknown section stays",
       {{102, 0, L"CAMERAPLOTTABLE"}, {70, 1, nullptr}, {102, 0, L"MINE"}, {70, 5, nullptr},
        {102, 0, L"VIEW"}, {281, 3, nullptr}},
       {L"MINE", L"70"},
       [](const OdDbViewTableRecord* pView)
       {
         EXPECT_TRUE(pView->isCameraPlottable());
         EXPECT_EQ(3, pView->renderMode());
       }},
      {"lower-case marker is no marker", {{102, 0, L"cameraplottable"}, {70, 1, nullptr}},
       {L"cameraplottable", L"70"}, plottable(false)},
      {"capitalised marker counts", {{102, 0, L"Cameraplottable"}, {70, 1, nullptr}}, {},
       plottable(true)},
      {"value of another code is dropped", {{102, 0, L"CAMERAPLOTTABLE"}, {71, 1, nullptr}}, {},
       plottable(false)},
      {"marker at the end", {{102, 0, L"CAMERAPLOTTABLE"}}, {}, plottable(false)},
      {"empty marker stays", {{102, 0, L""}, {70, 1, nullptr}}, {L"", L"70"}, plottable(false)},
      {"render mode out of range",
       {{102, 0, L"VIEW"}, {281, 12, nullptr}},
       {},
       [](const OdDbViewTableRecord* pView) { EXPECT_EQ(0, pView->renderMode()); }},
      {"broken UCS keeps what it read",
       {{102, 0, L"UCS"}, {72, 1, nullptr}, {10, 1, nullptr}, {10, 4, nullptr}, {146, 2, nullptr},
        {79, 1, nullptr}, {70, 9, nullptr}, {102, 0, L"OTHER"}, {70, 2, nullptr}},
       {L"OTHER", L"70"},
       [](const OdDbViewTableRecord* pView)
       {
         const OdDbViewTableRecordImpl* pImpl = OdDbViewTableRecordImpl::getImpl(pView);
         EXPECT_TRUE(pImpl->m_ucsSaved);
         EXPECT_EQ(OdGePoint3d(1, 2, 3), pImpl->m_origin);
         EXPECT_EQ(OdGeVector3d(4, 5, 6), pImpl->m_xAxis);
         EXPECT_EQ(OdGeVector3d::kYAxis, pImpl->m_yAxis);
         EXPECT_EQ(0.0, pImpl->m_elevation);
         EXPECT_EQ(0, pImpl->m_orthographicType);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = addView(L"V");
    load(id, chainOf(c.chain));
    OdDbViewTableRecordPtr pView = view(id, kOpenForRead);
    OdDbXrecordPtr pXrec = namedXrecord(pView, L"ACAD_XREC_ROUNDTRIP");
    if (c.left.empty())
    {
      EXPECT_TRUE(pXrec.isNull());
      EXPECT_TRUE(pView->extensionDictionary().isNull());
    }
    else
    {
      ASSERT_FALSE(pXrec.isNull());
      EXPECT_EQ(c.left, groups(pXrec));
    }
    c.check(pView);
    pXrec.release();
    pView.release();
    view(id)->erase(true);
  }
}

TEST_F(ViewTableRecordTest, ARoundTripEntryOfAnotherKindIsLeftAlone)
{
  const OdDbObjectId id = addView(L"V");
  OdDbViewTableRecordPtr pView = view(id);
  pView->createExtensionDictionary();
  OdDbDictionaryPtr pDict = pView->extensionDictionary().openObject(kOpenForWrite);
  const OdDbObjectId entry = pDict->setAt(L"ACAD_XREC_ROUNDTRIP", OdDbDictionary::createObject());
  pDict.release();
  OdDbViewTableRecordImpl::getImpl(pView)->upgradeAfterLoad(pView, 0, 25);
  EXPECT_FALSE(entry.isErased());
  EXPECT_FALSE(pView->extensionDictionary().isNull());
  EXPECT_FALSE(pView->isCameraPlottable());
}

TEST_F(ViewTableRecordTest, OnlyASunOtherThanTheViewComesBackAsTheOwnedSun)
{
  const OdDbObjectId id = addView(L"V");
  const OdDbObjectId other = addObject(OdDbDictionary::createObject());
  const OdDbObjectId otherOwner = OdDbObjectPtr(other.openObject())->ownerId();
  // Another kind of object is not taken and keeps its owner.
  load(id, chainOf({{102, 0, L"SUNID"}, {360, 0, nullptr}}, {other}));
  EXPECT_TRUE(view(id, kOpenForRead)->sunId().isNull());
  EXPECT_EQ(otherOwner, OdDbObjectPtr(other.openObject())->ownerId());
  // The view itself never becomes its own owner.
  const OdDbObjectId tableId = view(id, kOpenForRead)->ownerId();
  load(id, chainOf({{102, 0, L"SUNID"}, {360, 0, nullptr}}, {id}));
  EXPECT_TRUE(view(id, kOpenForRead)->sunId().isNull());
  EXPECT_EQ(tableId, view(id, kOpenForRead)->ownerId());
  // A sun is taken and owned by the view again.
  const OdDbObjectId sun = addObject(SunProbe::createObject());
  load(id, chainOf({{102, 0, L"SUNID"}, {360, 0, nullptr}}, {sun}));
  EXPECT_EQ(sun, view(id, kOpenForRead)->sunId());
  EXPECT_EQ(id, OdDbObjectPtr(sun.openObject())->ownerId());
}

// Extension records --------------------------------------------------------------------

TEST_F(ViewTableRecordTest, ViewInformationSlots)
{
  const OdDbObjectId id = addView(L"V");
  {
    OdDbViewTableRecordPtr pView = view(id, kOpenForRead);
    EXPECT_TRUE(pView->viewInfoText1().isEmpty());
    EXPECT_TRUE(pView->viewInfoText2().isEmpty());
    EXPECT_TRUE(pView->layoutId().isNull());
    EXPECT_FALSE(pView->viewInfoFlag());
    EXPECT_TRUE(pView->extensionDictionary().isNull());
  }
  auto slots = [&]() { return groups(namedXrecord(view(id, kOpenForRead), L"ADSK_XREC_VTRVIEWINFO")); };
  // An empty text 2 on a new record only creates the placeholders.
  view(id)->setViewInfoText2(L"");
  EXPECT_EQ((std::vector<std::wstring>{L"290", L"292", L"293", L"294"}), slots());
  // Text 1 stays a value even when empty.
  view(id)->setViewInfoText1(L"");
  EXPECT_EQ((std::vector<std::wstring>{L"300", L"292", L"293", L"294"}), slots());
  const OdDbObjectId layout = addObject(OdDbDictionary::createObject());
  {
    OdDbViewTableRecordPtr pView = view(id);
    pView->setViewInfoText1(L"first");
    pView->setViewInfoText2(L"second");
    pView->setLayoutId(layout);
    pView->setViewInfoFlag(true);
  }
  EXPECT_EQ((std::vector<std::wstring>{L"300", L"302", L"330", L"294"}), slots());
  {
    OdDbViewTableRecordPtr pView = view(id, kOpenForRead);
    EXPECT_EQ(L"first", text(pView->viewInfoText1()));
    EXPECT_EQ(L"second", text(pView->viewInfoText2()));
    EXPECT_EQ(layout, pView->layoutId());
    EXPECT_TRUE(pView->viewInfoFlag());
  }
  {
    OdDbViewTableRecordPtr pView = view(id);
    pView->setViewInfoText2(L"");
    pView->setLayoutId(OdDbObjectId());
    pView->setViewInfoFlag(false);
  }
  EXPECT_EQ((std::vector<std::wstring>{L"300", L"292", L"293", L"294"}), slots());
  OdDbViewTableRecordPtr pView = view(id, kOpenForRead);
  EXPECT_TRUE(pView->viewInfoText2().isEmpty());
  EXPECT_TRUE(pView->layoutId().isNull());
  EXPECT_FALSE(pView->viewInfoFlag());
  EXPECT_EQ(eNotOpenForWrite, codeOf([&] { pView->setViewInfoText1(L"x"); }));
}

TEST_F(ViewTableRecordTest, ThumbnailChunks)
{
  struct Case
  {
    OdUInt32 size;
    std::vector<OdUInt32> chunks;
  };
  const Case cases[] = {{1, {1}}, {127, {127}}, {128, {127, 1}}, {254, {127, 127}}, {300, {127, 127, 46}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.size);
    const OdDbObjectId id = addView(L"V");
    OdBinaryData bytes;
    for (OdUInt32 i = 0; i < c.size; ++i) bytes.push_back(OdUInt8(i * 7));
    view(id)->setThumbnail(bytes);
    OdDbXrecordPtr pXrec = namedXrecord(view(id, kOpenForRead), L"ADSK_XREC_VTRTHUMBNAIL");
    ASSERT_FALSE(pXrec.isNull());
    std::vector<OdUInt32> chunks;
    for (OdResBufPtr pItem = pXrec->resBufChain(); !pItem.isNull(); pItem = pItem->next())
    {
      EXPECT_EQ(310, pItem->restype());
      chunks.push_back(pItem->getBinaryChunk().length());
    }
    EXPECT_EQ(c.chunks, chunks);
    pXrec.release();
    OdBinaryData back;
    back.push_back(99);
    view(id, kOpenForRead)->thumbnail(back);
    EXPECT_TRUE(back == bytes);
    view(id)->erase(true);
  }
}

TEST_F(ViewTableRecordTest, AnEmptyThumbnailClearsButNeverCreates)
{
  const OdDbObjectId id = addView(L"V");
  view(id)->setThumbnail(OdBinaryData());
  EXPECT_TRUE(view(id, kOpenForRead)->extensionDictionary().isNull());
  OdBinaryData bytes;
  bytes.push_back(1);
  view(id)->setThumbnail(bytes);
  view(id)->setThumbnail(OdBinaryData());
  OdDbXrecordPtr pXrec = namedXrecord(view(id, kOpenForRead), L"ADSK_XREC_VTRTHUMBNAIL");
  ASSERT_FALSE(pXrec.isNull());
  EXPECT_TRUE(pXrec->resBufChain().isNull());
  OdBinaryData back;
  view(id, kOpenForRead)->thumbnail(back);
  EXPECT_TRUE(back.isEmpty());
}
}  // namespace view_table_record_test
