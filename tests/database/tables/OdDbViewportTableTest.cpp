// Viewport records and the viewport table: view data and drawing aids, the
// UCS operations, repeated names and the current viewport, the audit, the
// close behaviour and the round-trip data kept for older files.
#include <gtest/gtest.h>

#include <cmath>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include <functional>
#include <string>
#include <vector>

#include "../AuditFindingsTestSupport.h"
#include "../RoundTripTestSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbAbstractViewportDataForDbVpTabRec.h"
#include "OdDbAbstractViewportDataForDbViewTabRec.h"
#include "OdDbAuditInfo.h"
#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableImpl.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdError_NotThatKindOfClass.h"
#include "ViewRecordTestSupport.h"

namespace viewport_table_test
{
using round_trip_test::RecordingHost;

using audit_findings_test::Findings;

using view_record_test_support::codeOf;

class ViewportTableTest : public view_record_test_support::ViewRecordSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    view_record_test_support::addAbstractViewClasses(*s_classes)
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbViewportTable>()
        .add<OdDbViewportTableRecord>()
        .add<OdAbstractViewPE>()
        .add(&OdDbAbstractViewportDataForDbVpTabRec::classDesc, &oddbRegisterViewportClasses,
             &oddbUnregisterViewportClasses);
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    OdDbDatabaseImpl* pImpl = newDatabase();
    OdDbViewportTablePtr pTable = OdDbViewportTable::createObject();
    m_tableId = pImpl->m_viewportTableId = m_pDb->addObject(pTable);
  }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }
  OdDbViewportTablePtr table(int mode = kOpenForWrite) const
  {
    return OdDbViewportTablePtr(m_tableId.openObject(mode));
  }
  // The record's view protocol extension.
  static OdAbstractViewPEPtr viewExtension(const OdDbObject* pRecord)
  {
    OdRxObjectPtr pX(pRecord->queryInterface(OdAbstractViewPE::classDesc()), kOdRxObjAttach);
    return OdAbstractViewPEPtr(dynamic_cast<OdAbstractViewPE*>(pX.get()));
  }
  static OdDbViewportTableRecordPtr record(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbViewportTableRecordPtr(id.openObject(mode, true));
  }
  OdDbObjectId addViewport(const OdString& name)
  {
    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    pRecord->setName(name);
    return table()->add(pRecord);
  }
  // An entry of the visual style dictionary.
  OdDbObjectId addVisualStyle(const wchar_t* name)
  {
    OdDbDictionaryPtr pStyles = m_pDb->getVisualStyleDictionaryId(true).openObject(kOpenForWrite);
    OdDbDictionaryPtr pEntry = OdDbDictionary::createObject();
    return pStyles->setAt(name, pEntry);
  }
  std::vector<std::wstring> itemNames()
  {
    std::vector<std::wstring> names;
    for (OdDbSymbolTableIteratorPtr pIter = table(kOpenForRead)->newIterator(); !pIter->done();
         pIter->step())
      names.push_back(text(pIter->getRecord()->name()));
    return names;
  }
  OdDbXrecordPtr roundTripXrecord(const OdDbObject* pObject)
  {
    OdDbDictionaryPtr pDict = pObject->extensionDictionary().openObject(kOpenForRead);
    if (pDict.isNull()) return OdDbXrecordPtr();
    return OdDbXrecordPtr(pDict->openAt(L"ACAD_XREC_ROUNDTRIP", kOpenForRead));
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

  static ScopedClasses* s_classes;
};
ScopedClasses* ViewportTableTest::s_classes = nullptr;

// Records ---------------------------------------------------------------------------

TEST_F(ViewportTableTest, NewRecordAndDrawingDefaults)
{
  OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
  EXPECT_EQ(OdGePoint2d(0, 0), pRecord->lowerLeftCorner());
  EXPECT_EQ(OdGePoint2d(1, 1), pRecord->upperRightCorner());
  EXPECT_EQ(OdGePoint2d(0.5, 0.5), pRecord->snapIncrement());
  EXPECT_EQ(OdGePoint2d(0.5, 0.5), pRecord->gridIncrement());
  EXPECT_EQ(100, pRecord->circleSides());
  EXPECT_TRUE(pRecord->isFastZoomOn());
  EXPECT_TRUE(pRecord->isUcsIconVisible());
  EXPECT_TRUE(pRecord->isUcsIconAtOrigin());
  EXPECT_FALSE(pRecord->gridOption1());
  EXPECT_TRUE(pRecord->gridOption2());
  EXPECT_TRUE(pRecord->gridOption3());
  EXPECT_FALSE(pRecord->gridOption4());
  EXPECT_EQ(5, pRecord->gridMajor());
  EXPECT_EQ(9.0, pRecord->height());
  EXPECT_DOUBLE_EQ(17.756756755652958, pRecord->width());
  EXPECT_TRUE(pRecord->isUcsSavedWithViewport());
  // The shared view data.
  EXPECT_EQ(50.0, pRecord->lensLength());
  EXPECT_EQ(OdGeVector3d::kZAxis, pRecord->viewDirection());
  EXPECT_TRUE(pRecord->frontClipAtEye());
  EXPECT_FALSE(pRecord->perspectiveEnabled());
  EXPECT_FALSE(pRecord->frontClipEnabled());
  EXPECT_FALSE(pRecord->backClipEnabled());
  EXPECT_FALSE(pRecord->isUcsFollowModeOn());
  EXPECT_TRUE(pRecord->isDefaultLightingOn());
  EXPECT_EQ(1, pRecord->defaultLightingType());
  EXPECT_EQ(0, pRecord->renderMode());
  OdGePoint3d origin(1, 1, 1);
  OdGeVector3d xAxis, yAxis;
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d::kOrigin, origin);
  EXPECT_EQ(OdGeVector3d::kXAxis, xAxis);
  EXPECT_EQ(OdGeVector3d::kYAxis, yAxis);

  const struct
  {
    bool metric;
    OdGePoint2d center;
    double spacing, height;
  } cases[] = {{true, OdGePoint2d(344.1869158878504, 148.5), 10.0, 297.0},
               {false, OdGePoint2d(10.42990654205607, 4.5), 0.5, 9.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.metric);
    pRecord->setLowerLeftCorner(OdGePoint2d(0.25, 0.25));
    pRecord->setUpperRightCorner(OdGePoint2d(0.5, 0.5));
    pRecord->setSnapBase(OdGePoint2d(3, 4));
    pRecord->setGridOn(true);
    pRecord->setUcsPerViewport(false);
    pRecord->resetToDefaults(c.metric);
    EXPECT_EQ(OdGePoint2d(0.25, 0.25), pRecord->lowerLeftCorner());
    EXPECT_EQ(OdGePoint2d(1, 1), pRecord->upperRightCorner());
    EXPECT_EQ(OdGePoint2d(3, 4), pRecord->snapBase());
    EXPECT_FALSE(pRecord->isGridOn());
    EXPECT_TRUE(pRecord->isUcsSavedWithViewport());
    EXPECT_EQ(c.center, pRecord->centerPoint());
    EXPECT_EQ(OdGePoint2d(c.spacing, c.spacing), pRecord->snapIncrement());
    EXPECT_EQ(OdGePoint2d(c.spacing, c.spacing), pRecord->gridIncrement());
    EXPECT_EQ(c.height, pRecord->height());
    EXPECT_DOUBLE_EQ(c.height / 0.5068493151, pRecord->width());
    EXPECT_EQ(250, pRecord->ambientLightColor().colorIndex());
  }
}

TEST_F(ViewportTableTest, SettersCheckWhatTheyStore)
{
  OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
  // Sizes: negative refused before anything changes, zero accepted.
  EXPECT_EQ(eInvalidInput, codeOf([&] { pRecord->setHeight(-1.0); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { pRecord->setWidth(-0.5); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { pRecord->setWidth(std::nan("")); }));
  EXPECT_EQ(9.0, pRecord->height());
  pRecord->setHeight(0.0);
  pRecord->setWidth(0.0);
  EXPECT_EQ(0.0, pRecord->height());
  EXPECT_EQ(0.0, pRecord->width());
  // Render modes beyond 6 are stored as 0.
  pRecord->setRenderMode(6);
  EXPECT_EQ(6, pRecord->renderMode());
  pRecord->setRenderMode(7);
  EXPECT_EQ(0, pRecord->renderMode());
  // Corners stay within the unit square.
  for (const OdGePoint2d& bad : {OdGePoint2d(1.5, 0), OdGePoint2d(0, -0.1), OdGePoint2d(std::nan(""), 0)})
  {
    EXPECT_EQ(eInvalidInput, codeOf([&] { pRecord->setLowerLeftCorner(bad); }));
    EXPECT_EQ(eInvalidInput, codeOf([&] { pRecord->setUpperRightCorner(bad); }));
  }
  EXPECT_EQ(OdGePoint2d(0, 0), pRecord->lowerLeftCorner());
  pRecord->setLowerLeftCorner(OdGePoint2d(1, 1));
  EXPECT_EQ(OdGePoint2d(1, 1), pRecord->lowerLeftCorner());
  // Grid options: 1 and 3 are their bits cleared.
  pRecord->setGridOption1(true);
  pRecord->setGridOption2(false);
  pRecord->setGridOption3(false);
  pRecord->setGridOption4(true);
  EXPECT_TRUE(pRecord->gridOption1());
  EXPECT_FALSE(pRecord->gridOption2());
  EXPECT_FALSE(pRecord->gridOption3());
  EXPECT_TRUE(pRecord->gridOption4());
  EXPECT_EQ(0xC, OdDbViewportTableRecordImpl::getImpl(pRecord)->m_gridFlags);
  // The UCS follow mode is bit 0x08 of the view mode.
  pRecord->setUcsFollowModeOn(true);
  EXPECT_EQ(0x18, OdDbViewportTableRecordImpl::getImpl(pRecord)->m_viewMode);
}

TEST_F(ViewportTableTest, UcsOperations)
{
  const OdDbObjectId id = addViewport(L"*Active");
  OdDbViewportTableRecordPtr pRecord = record(id);
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  pRecord->setUcs(OdGePoint3d(1, 2, 3), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 3, 0));
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), origin);
  EXPECT_EQ(OdGeVector3d::kXAxis, xAxis);
  EXPECT_EQ(OdGeVector3d::kYAxis, yAxis);
  // Axes that are not perpendicular change nothing.
  EXPECT_EQ(eInvalidAxis, codeOf([&] {
              pRecord->setUcs(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0), OdGeVector3d(1, 1, 0));
            }));
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), origin);

  // The front view of the world, at the database's front origin.
  impl()->m_UCSORGFRONT = OdGePoint3d(5, 6, 7);
  pRecord->setUcs(3);
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(5, 6, 7), origin);
  EXPECT_EQ(OdGeVector3d::kXAxis, xAxis);
  EXPECT_EQ(OdGeVector3d::kZAxis, yAxis);
  OdInt32 view = 0;
  EXPECT_TRUE(pRecord->isUcsOrthographic(view));
  EXPECT_EQ(3, view);
  // Another base UCS: no longer orthographic, the code still answered.
  impl()->m_UCSBASE = table(kOpenForRead)->objectId();
  view = 0;
  EXPECT_FALSE(pRecord->isUcsOrthographic(view));
  EXPECT_EQ(3, view);
  impl()->m_UCSBASE = OdDbObjectId::kNull;

  const struct
  {
    OdInt32 view;
    OdGeVector3d x, y;
  } views[] = {{1, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis},
               {2, -OdGeVector3d::kXAxis, OdGeVector3d::kYAxis},
               {4, -OdGeVector3d::kXAxis, OdGeVector3d::kZAxis},
               {5, -OdGeVector3d::kYAxis, OdGeVector3d::kZAxis},
               {6, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis}};
  for (const auto& v : views)
  {
    SCOPED_TRACE(v.view);
    pRecord->setUcs(v.view);
    pRecord->getUcs(origin, xAxis, yAxis);
    EXPECT_EQ(v.x, xAxis);
    EXPECT_EQ(v.y, yAxis);
  }
  for (OdInt32 bad : {0, 7, -1})
    EXPECT_EQ(eInvalidInput, codeOf([&] { pRecord->setUcs(bad); }));
  // A UCS id that names something other than a UCS record.
  EXPECT_THROW(pRecord->setUcs(m_tableId), OdError_NotThatKindOfClass);
  pRecord->setUcsToWorld();
  EXPECT_TRUE(pRecord->ucsName().isNull());
  EXPECT_FALSE(pRecord->isUcsOrthographic(view));

  // Outside a database no base UCS can be found.
  OdDbViewportTableRecordPtr pLoose = OdDbViewportTableRecord::createObject();
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->setUcs(1); }));
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->setSun(OdDbDictionary::createObject()); }));
}

// The table ---------------------------------------------------------------------------

TEST_F(ViewportTableTest, RepeatedNamesAndTheCurrentViewport)
{
  EXPECT_TRUE(table(kOpenForRead)->activeViewportId().isNull());
  const OdDbObjectId saved = addViewport(L"Saved");
  const OdDbObjectId first = addViewport(L"*Active");
  const OdDbObjectId second = addViewport(L"*ACTIVE");
  EXPECT_EQ(first, table(kOpenForRead)->activeViewportId());
  EXPECT_EQ((std::vector<std::wstring>{L"Saved", L"*Active", L"*ACTIVE"}), itemNames());

  table()->setActiveViewport(second);
  EXPECT_EQ(second, table(kOpenForRead)->activeViewportId());
  EXPECT_EQ(L"*ACTIVE", itemNames().front());
  // The current one again: nothing moves, the sorted mark stays.
  OdDbViewportTablePtr pTable = table();
  OdDbViewportTableImpl::getImpl(pTable)->sort();
  pTable->setActiveViewport(second);
  EXPECT_TRUE(OdDbViewportTableImpl::getImpl(pTable)->isSorted());
  EXPECT_EQ(eKeyNotFound, codeOf([&] { pTable->setActiveViewport(m_tableId); }));
  pTable.release();

  // Names: "*Active" in any letter case passes, other leading stars do not.
  EXPECT_EQ(eInvalidSymbolTableName, codeOf([&] { record(saved)->setName(L"*Other"); }));
  record(saved)->setName(L"*active");
  EXPECT_EQ(3u, itemNames().size());
  EXPECT_EQ(second, table(kOpenForRead)->activeViewportId());

  // Erasing a configuration erases all its records.
  table()->deleteConfiguration(L"*Active");
  EXPECT_TRUE(first.isErased());
  EXPECT_TRUE(second.isErased());
  EXPECT_TRUE(saved.isErased());
  EXPECT_EQ(eKeyNotFound, codeOf([&] { table()->deleteConfiguration(L"*Active"); }));
  EXPECT_TRUE(table(kOpenForRead)->activeViewportId().isNull());
}

TEST_F(ViewportTableTest, TheDatabaseFindsAndMakesTheCurrentViewportThroughTheTable)
{
  addViewport(L"Saved");
  const OdDbObjectId lower = addViewport(L"*active");
  addViewport(L"*Active");
  // The first in item order, whatever the letter case, not the first by name.
  EXPECT_EQ(lower, oddbViewportTableActiveId(table(kOpenForRead)));
  EXPECT_EQ(lower, m_pDb->activeViewportId());
  // A standard "*Active" record made by the standard check gets the
  // drawing's defaults.
  OdDbViewportTableRecordPtr pMade = OdDbViewportTableRecord::createObject();
  pMade->setCenterPoint(OdGePoint2d(1, 1));
  oddbInitStandardRecord(pMade, kStdRecordViewport, 1);
  EXPECT_EQ(297.0, pMade->height());
  EXPECT_EQ(OdGePoint2d(10, 10), pMade->snapIncrement());
  oddbInitStandardRecord(pMade, kStdRecordTextStyle, 0);
  EXPECT_EQ(297.0, pMade->height());
}

TEST_F(ViewportTableTest, AddRefusesOtherRecordsAndEmptyNames)
{
  OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
  pApp->setName(L"APP");
  EXPECT_THROW(table()->add(pApp), OdError_NotThatKindOfClass);
  OdDbViewportTableRecordPtr pUnnamed = OdDbViewportTableRecord::createObject();
  EXPECT_EQ(eEmptyRecordName, codeOf([&] { table()->add(pUnnamed); }));
  OdDbViewportTablePtr pReadOnly = table(kOpenForRead);
  OdDbViewportTableRecordPtr pNamed = OdDbViewportTableRecord::createObject();
  pNamed->setName(L"V");
  EXPECT_EQ(eNotOpenForWrite, codeOf([&] { pReadOnly->add(pNamed); }));
}

TEST_F(ViewportTableTest, TableAuditFindsNoDuplicateNames)
{
  addViewport(L"*Active");
  addViewport(L"*Active");
  Findings findings(true);
  table()->audit(&findings);
  EXPECT_TRUE(findings.values.empty());
  EXPECT_EQ(2u, itemNames().size());
}

// Audit ---------------------------------------------------------------------------

TEST_F(ViewportTableTest, AuditRepairsSpacingAxesCentreAndWidth)
{
  impl()->m_MEASUREMENT = 1;
  const struct
  {
    const char* what;
    std::function<void(OdDbViewportTableRecord*)> damage;
    std::vector<std::wstring> reports;
    std::function<void(OdDbViewportTableRecord*)> check;
  } cases[] = {
      {"no snap spacing",
       [](OdDbViewportTableRecord* p) { p->setSnapIncrement(OdGePoint2d(0, 0)); },
       {L"Snap X increment 0 / Not >0 / Set to 10", L"Snap Y increment 0 / Not >0 / Set to 10"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(OdGePoint2d(10, 10), p->snapIncrement()); }},
      {"no snap x",
       [](OdDbViewportTableRecord* p) { p->setSnapIncrement(OdGePoint2d(0, 2)); },
       {L"Snap X increment 0 / Not >0 / Set to 10"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(OdGePoint2d(2, 2), p->snapIncrement()); }},
      {"no snap y",
       [](OdDbViewportTableRecord* p) { p->setSnapIncrement(OdGePoint2d(3, 0)); },
       {L"Snap Y increment 0 / Not >0 / Set to 10"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(OdGePoint2d(3, 3), p->snapIncrement()); }},
      {"negative grid",
       [](OdDbViewportTableRecord* p) { p->setGridIncrement(OdGePoint2d(-1, 5)); },
       {L"Grid X increment -1 / Not >=0 / Set to 0"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(OdGePoint2d(0, 5), p->gridIncrement()); }},
      {"zero grid is valid", [](OdDbViewportTableRecord* p) { p->setGridIncrement(OdGePoint2d(0, 0)); },
       {}, [](OdDbViewportTableRecord* p) { EXPECT_EQ(OdGePoint2d(0, 0), p->gridIncrement()); }},
      {"long axes",
       [](OdDbViewportTableRecord* p)
       {
         OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(p);
         pImpl->m_xAxis = OdGeVector3d(2, 0, 0);
         pImpl->m_yAxis = OdGeVector3d(0, 3, 0);
       },
       {L"UCS X-Axis non-unit length /  / Resized", L"UCS Y-Axis non-unit length /  / Resized"},
       [](OdDbViewportTableRecord* p)
       {
         OdGePoint3d o;
         OdGeVector3d x, y;
         p->getUcs(o, x, y);
         EXPECT_EQ(OdGeVector3d::kXAxis, x);
         EXPECT_EQ(OdGeVector3d::kYAxis, y);
       }},
      {"slanted y axis",
       [](OdDbViewportTableRecord* p)
       {
         OdDbViewportTableRecordImpl::getImpl(p)->m_yAxis =
             OdGeVector3d(1, 1, 0) / std::sqrt(2.0);
       },
       {L"UCS Y-Axis non-unit length /  / Normalized"},
       [](OdDbViewportTableRecord* p)
       {
         OdGePoint3d o;
         OdGeVector3d x, y;
         p->getUcs(o, x, y);
         EXPECT_EQ(OdGeVector3d::kXAxis.perpVector(), y);
       }},
      {"zero width", [](OdDbViewportTableRecord* p) { p->setWidth(0); },
       {L"View width 0 / Not >0 / Set to 1"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(1.0, p->width()); }},
      {"zero height", [](OdDbViewportTableRecord* p) { p->setHeight(0); },
       {L"View height 0 / Not >0 / Set to 1"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(1.0, p->height()); }},
      {"render mode", [](OdDbViewportTableRecord* p)
       { OdDbViewportTableRecordImpl::getImpl(p)->m_renderMode = 9; },
       {L"Render mode 9 / Not 0..6 / Set to 0"},
       [](OdDbViewportTableRecord* p) { EXPECT_EQ(0, p->renderMode()); }},
  };
  for (const auto& c : cases)
  {
    for (bool bFix : {false, true})
    {
      SCOPED_TRACE(std::string(c.what) + (bFix ? " fixed" : " reported"));
      const OdDbObjectId id = addViewport(L"V");
      c.damage(record(id));
      Findings findings(bFix);
      record(id, bFix ? kOpenForWrite : kOpenForRead)->audit(&findings);
      EXPECT_EQ(c.reports, findings.values);
      EXPECT_EQ(int(c.reports.size()), findings.numErrors());
      EXPECT_EQ(bFix ? int(c.reports.size()) : 0, findings.numFixes());
      if (bFix) c.check(record(id, kOpenForRead));
    }
  }
}

TEST_F(ViewportTableTest, AuditReportsAHugeCentreAndASunOfAnotherClass)
{
  const OdDbObjectId id = addViewport(L"V");
  record(id)->setCenterPoint(OdGePoint2d(1e101, 0));
  const OdDbObjectId notASun = record(id)->setSun(OdDbDictionary::createObject());
  Findings findings(false);
  record(id, kOpenForRead)->audit(&findings);
  ASSERT_EQ(2u, findings.values.size());
  EXPECT_EQ(L"Viewport center (1e+101. 0) / Invalid / Set to (0, 0)", findings.values[0]);
  EXPECT_EQ(L"Invalid class type of " + text(oddbObjectToString(OdDbObjectPtr(notASun.openObject()))) +
                L" / Invalid / Created",
            findings.values[1]);
  EXPECT_EQ(OdGePoint2d(1e101, 0), record(id, kOpenForRead)->centerPoint());
  EXPECT_EQ(notASun, record(id, kOpenForRead)->sunId());
  // In fix mode the centre is reset and the view zoomed; a new sun needs the
  // sun class, which is not registered here: the wrong object then stays.
  Findings fixing(true);
  EXPECT_EQ(eNotInitializedYet, codeOf([&] { record(id)->audit(&fixing); }));
  EXPECT_EQ(OdGePoint2d(0, 0), record(id, kOpenForRead)->centerPoint());
  EXPECT_FALSE(notASun.isErased());
}

// Closing -----------------------------------------------------------------------------

TEST_F(ViewportTableTest, ClosingTheCurrentViewportHandsItsUcsToTheDrawing)
{
  const OdDbObjectId active = addViewport(L"*Active");
  const OdDbObjectId other = addViewport(L"Other");
  const OdGePoint3d origin(1, 2, 3);
  const OdGeVector3d yAxis(0, 0, 1);

  impl()->m_TILEMODE = false;
  record(active)->setUcs(origin, OdGeVector3d::kXAxis, yAxis);
  EXPECT_EQ(OdGePoint3d::kOrigin, m_pDb->getUCSORG());

  impl()->m_TILEMODE = true;
  record(other)->setUcs(origin, OdGeVector3d::kXAxis, yAxis);
  EXPECT_EQ(OdGePoint3d::kOrigin, m_pDb->getUCSORG());
  {
    OdDbViewportTableRecordPtr pRecord = record(active);
    pRecord->setUcsPerViewport(false);
    pRecord->setElevation(4.0);
  }
  EXPECT_EQ(OdGePoint3d::kOrigin, m_pDb->getUCSORG());
  {
    OdDbViewportTableRecordPtr pRecord = record(active);
    pRecord->setUcsPerViewport(true);
    pRecord->setElevation(4.0);
  }
  EXPECT_EQ(origin, m_pDb->getUCSORG());
  EXPECT_EQ(yAxis, m_pDb->getUCSYDIR());
  EXPECT_EQ(4.0, m_pDb->getELEVATION());
}

TEST_F(ViewportTableTest, ViewportsFollowingTheUcsBecomePlanViewsOfIt)
{
  const OdDbObjectId active = addViewport(L"*Active");
  const OdDbObjectId follower = addViewport(L"Follower");
  const OdDbObjectId other = addViewport(L"Other");
  for (const OdDbObjectId& id : {follower, other})
  {
    OdDbViewportTableRecordPtr pRecord = record(id);
    pRecord->setTarget(OdGePoint3d(5, 5, 5));
    pRecord->setCenterPoint(OdGePoint2d(3, 4));
    pRecord->setUcsFollowModeOn(id == follower);
  }
  impl()->m_TILEMODE = true;
  record(active)->setUcs(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  OdDbViewportTableRecordPtr pFollower = record(follower, kOpenForRead);
  EXPECT_EQ(OdGePoint3d::kOrigin, pFollower->target());
  EXPECT_EQ(OdGePoint2d::kOrigin, pFollower->centerPoint());
  EXPECT_EQ(OdGeVector3d::kXAxis, pFollower->viewDirection());
  EXPECT_NEAR(OdGeVector3d::kYAxis.angleTo(OdGeVector3d::kXAxis.perpVector(), OdGeVector3d::kXAxis),
              pFollower->viewTwist(), 1e-12);
  OdDbViewportTableRecordPtr pOther = record(other, kOpenForRead);
  EXPECT_EQ(OdGePoint3d(5, 5, 5), pOther->target());
  EXPECT_EQ(OdGePoint2d(3, 4), pOther->centerPoint());
}

// The view protocol extension -----------------------------------------------------------

TEST_F(ViewportTableTest, TheExtensionSeesTheRecordAsACamera)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id);
  OdAbstractViewPEPtr pView = viewExtension(pRecord);
  ASSERT_FALSE(pView.isNull());
  pRecord->setTarget(OdGePoint3d(1, 2, 3));
  pRecord->setCenterPoint(OdGePoint2d(0, 0));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pView->target(pRecord));
  EXPECT_EQ(OdGeVector3d::kZAxis, pView->direction(pRecord));
  EXPECT_EQ(OdGeVector3d::kYAxis, pView->upVector(pRecord));
  pRecord->setCenterPoint(OdGePoint2d(10, 5));
  EXPECT_EQ(OdGePoint3d(11, 7, 3), pView->target(pRecord));
  pRecord->setViewDirection(OdGeVector3d(0, 0, 0));
  EXPECT_EQ(OdGeVector3d::kZAxis, pView->direction(pRecord));
  EXPECT_TRUE(pView->usesViewOffset(pRecord));
  EXPECT_EQ(OdGePoint2d(1, 1), pView->upperRightCorner(pRecord));

  pView->setView(pRecord, OdGePoint3d(11, 7, 3), OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, 20, 10,
                 false, OdGePoint2d(10, 5));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pRecord->target());
  EXPECT_EQ(OdGePoint2d(10, 5), pRecord->centerPoint());
  EXPECT_EQ(20.0, pRecord->width());
  EXPECT_EQ(10.0, pRecord->height());
  EXPECT_NEAR(0.0, pRecord->viewTwist(), 1e-12);
  EXPECT_EQ(OdGePoint3d(11, 7, 3), pView->target(pRecord));

  pView->setView(pRecord, OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 20, 10,
                 true, OdGePoint2d());
  EXPECT_NEAR(std::acos(-1.0) / 2, pRecord->viewTwist(), 1e-12);
  EXPECT_TRUE(pRecord->perspectiveEnabled());
  EXPECT_TRUE(pView->upVector(pRecord).isEqualTo(OdGeVector3d::kXAxis, OdGeTol(1e-12, 1e-12)));

  // A zero field keeps the record's aspect ratio.
  const struct
  {
    double width, height, newWidth, newHeight;
  } fields[] = {{40, 0, 40, 20}, {0, 30, 60, 30}, {0, 0, 0, 0}};
  for (const auto& f : fields)
  {
    SCOPED_TRACE(f.width);
    pRecord->setWidth(20);
    pRecord->setHeight(10);
    pView->setView(pRecord, OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, f.width,
                   f.height, false, OdGePoint2d());
    EXPECT_EQ(f.newWidth, pRecord->width());
    EXPECT_EQ(f.newHeight, pRecord->height());
  }
  // Another object is refused.
  EXPECT_THROW(pView->target(table(kOpenForRead)), OdError_NotThatKindOfClass);
}

TEST_F(ViewportTableTest, ExtensionSettersReopenARecordOpenForRead)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id, kOpenForRead);
  OdAbstractViewPEPtr pView = viewExtension(pRecord);
  pView->setLensLength(pRecord, 35.0);
  EXPECT_EQ(35.0, pRecord->lensLength());
  EXPECT_FALSE(pRecord->isWriteEnabled());
  // A refused change leaves the record open for read too.
  EXPECT_EQ(eInvalidInput, codeOf([&] {
              pView->setViewport(pRecord, OdGePoint2d(0, 0), OdGePoint2d(2, 2));
            }));
  EXPECT_FALSE(pRecord->isWriteEnabled());
  // The drawing aids through the viewport data.
  OdRxObjectPtr pX(pRecord->queryInterface(OdDbAbstractViewportData::classDesc()), kOdRxObjAttach);
  const OdDbAbstractViewportData* pData = dynamic_cast<const OdDbAbstractViewportData*>(pX.get());
  ASSERT_NE(nullptr, pData);
  pData->setGridOn(pRecord, true);
  pData->setSnapIncrement(pRecord, OdGePoint2d(2, 3));
  pData->setTransientHandle(pRecord, 7);
  EXPECT_TRUE(pRecord->isGridOn());
  EXPECT_EQ(OdGePoint2d(2, 3), pData->snapIncrement(pRecord));
  EXPECT_EQ(7u, pRecord->transientHandle());
  EXPECT_TRUE(pData->isUcsSavedWithViewport(pRecord));
  EXPECT_FALSE(pRecord->isWriteEnabled());
  // Only a sun object becomes the sun.
  EXPECT_THROW(pData->setSun(pRecord, OdDbDictionary::createObject()), OdError_NotThatKindOfClass);
  EXPECT_TRUE(pRecord->sunId().isNull());
  EXPECT_THROW(pData->isGridOn(table(kOpenForRead)), OdError_NotThatKindOfClass);
  // Without drawing extents a zoom changes nothing; with them the view
  // takes their middle.
  pRecord.release();
  oddbZoomViewportExtents(record(id));
  EXPECT_EQ(9.0, record(id, kOpenForRead)->height());
  impl()->m_EXTMIN = OdGePoint3d(0, 0, 0);
  impl()->m_EXTMAX = OdGePoint3d(100, 50, 0);
  oddbZoomViewportExtents(record(id));
  pRecord = record(id, kOpenForRead);
  EXPECT_NEAR(50.0 * 1.02, pRecord->height(), 1e-9);
  EXPECT_TRUE(pView->target(pRecord).isEqualTo(OdGePoint3d(50, 25, 0), OdGeTol(1e-9, 1e-9)));
}

TEST_F(ViewportTableTest, TheDrawingSetsItsCurrentUcsThroughTheCurrentViewport)
{
  const OdDbObjectId active = addViewport(L"*Active");
  impl()->m_TILEMODE = true;
  m_pDb->setCurrentUcs(OdGePoint3d(1, 2, 3), OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  record(active, kOpenForRead)->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), origin);
  EXPECT_EQ(OdGeVector3d::kYAxis, xAxis);
  // The record keeps its own UCS: the drawing's model-space UCS follows.
  EXPECT_EQ(OdGePoint3d(1, 2, 3), m_pDb->getUCSORG());
  // A viewport without its own UCS still gets it, and the flag stays off.
  record(active)->setUcsPerViewport(false);
  impl()->m_UCSORGTOP = OdGePoint3d(0, 0, 9);
  m_pDb->setCurrentUcs(1);
  OdDbViewportTableRecordPtr pActive = record(active, kOpenForRead);
  pActive->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(0, 0, 9), origin);
  EXPECT_FALSE(pActive->isUcsSavedWithViewport());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), m_pDb->getUCSORG());
  pActive.release();
  // Without a current viewport the null id cannot be opened.
  table()->deleteConfiguration(L"*Active");
  EXPECT_THROW(m_pDb->setCurrentUcs(2), OdError);
}

TEST_F(ViewportTableTest, NamedViewsAnswerFixedDrawingAids)
{
  OdStaticRxObject<OdDbAbstractViewportDataForDbViewTabRec> views;
  // Any object, null too, for the fixed answers and the setters that change
  // nothing.
  EXPECT_EQ(100, views.circleSides(nullptr));
  EXPECT_EQ(5, views.gridMajor(nullptr));
  EXPECT_EQ(OdGePoint2d(1, 1), views.snapIncrement(nullptr));
  EXPECT_TRUE(views.isUcsIconVisible(nullptr));
  EXPECT_TRUE(views.gridOption1(nullptr));
  EXPECT_FALSE(views.gridOption4(nullptr));
  views.setGridMajor(nullptr, 9);
  views.setSnapIncrement(nullptr, OdGePoint2d(4, 4));
  EXPECT_EQ(5, views.gridMajor(nullptr));
  OdGeBoundBlock3d extents;
  EXPECT_FALSE(views.viewExtents(nullptr, extents));
  // The UCS flag belongs to view records only.
  const OdDbObjectId id = addViewport(L"V");
  EXPECT_THROW(views.hasUcs(record(id, kOpenForRead)), OdError_NotThatKindOfClass);
  EXPECT_THROW(views.setUcsPerViewport(record(id), false), OdError_NotThatKindOfClass);
  EXPECT_TRUE(record(id, kOpenForRead)->isUcsSavedWithViewport());
}

TEST_F(ViewportTableTest, ANewRecordTakesTheTwoDimensionalWireframeStyle)
{
  EXPECT_TRUE(record(addViewport(L"V"), kOpenForRead)->visualStyle().isNull());
  const OdDbObjectId wireframe = addVisualStyle(L"2dWireframe");
  const OdDbObjectId id = addViewport(L"W");
  EXPECT_EQ(wireframe, record(id, kOpenForRead)->visualStyle());
  // An existing record keeps what it has.
  record(id)->setVisualStyle(OdDbObjectId::kNull);
  EXPECT_TRUE(record(id, kOpenForRead)->visualStyle().isNull());
}

// Round-trip data -------------------------------------------------------------------

TEST_F(ViewportTableTest, RecordDataSurvivesAnOlderSave)
{
  const OdDbObjectId id = addViewport(L"*Active");
  {
    OdDbViewportTableRecordPtr pRecord = record(id);
    pRecord->setUcs(OdGePoint3d(1, 2, 3), OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
    pRecord->setElevation(2.5);
    pRecord->setRenderMode(4);
    OdDbViewportTableRecordImpl::getImpl(pRecord)->m_ucsIconBit2 = true;
  }
  {
    OdDbViewportTableRecordPtr pRecord = record(id);
    OdDbViewportTableRecordImpl* pImpl = OdDbViewportTableRecordImpl::getImpl(pRecord);
    // A DXF save and a save below AC1010 keep nothing.
    pImpl->downgradeForSave(pRecord, 1, 21);
    pImpl->downgradeForSave(pRecord, 0, 16);
    EXPECT_TRUE(roundTripXrecord(pRecord).isNull());
    pImpl->downgradeForSave(pRecord, 0, 21);
    OdDbXrecordPtr pXrec = roundTripXrecord(pRecord);
    ASSERT_FALSE(pXrec.isNull());
    EXPECT_EQ((std::vector<std::wstring>{L"UCS", L"74", L"71", L"10", L"10", L"10", L"146", L"79",
                                         L"VIEW", L"281"}),
              groups(pXrec));
    // What the older file loses.
    pRecord->setUcsToWorld();
    pRecord->setElevation(0);
    pRecord->setRenderMode(0);
    pImpl->m_ucsIconBit2 = false;
    pImpl->upgradeAfterLoad(pRecord, 0, 21);
  }
  OdDbViewportTableRecordPtr pRecord = record(id, kOpenForRead);
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(1, 2, 3), origin);
  EXPECT_EQ(OdGeVector3d::kYAxis, xAxis);
  EXPECT_EQ(-OdGeVector3d::kXAxis, yAxis);
  EXPECT_EQ(2.5, pRecord->elevation());
  EXPECT_EQ(4, pRecord->renderMode());
  EXPECT_TRUE(OdDbViewportTableRecordImpl::getImpl(pRecord)->m_ucsIconBit2);
  EXPECT_TRUE(pRecord->extensionDictionary().isNull());

  // SAVEROUNDTRIP off: nothing is kept.
  m_host.setSAVEROUNDTRIP(false);
  OdDbViewportTableRecordPtr pWritable = record(id);
  OdDbViewportTableRecordImpl::getImpl(pWritable)->downgradeForSave(pWritable, 0, 21);
  EXPECT_TRUE(pWritable->extensionDictionary().isNull());
}

TEST_F(ViewportTableTest, ABrokenRecordSectionKeepsWhatWasReadAndDropsTheRest)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id);
  OdDbXrecordPtr pXrec = pRecord->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP");
  // Another writer's data first, then a section without its elevation.
  OdResBufPtr pHead = OdResBuf::newResBuf(102);
  pHead->setString(L"OTHER");
  OdResBufPtr pTail = pHead;
  auto append = [&](int code, auto set)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(code);
    set(pItem.get());
    pTail->setNext(pItem.get());
    pTail = pItem;
  };
  append(102, [](OdResBuf* p) { p->setString(L"UCS"); });
  append(74, [](OdResBuf* p) { p->setInt16(1); });
  append(71, [](OdResBuf* p) { p->setInt16(0); });
  append(10, [](OdResBuf* p) { p->setPoint3d(OdGePoint3d(7, 8, 9)); });
  append(10, [](OdResBuf* p) { p->setPoint3d(OdGePoint3d(1, 0, 0)); });
  append(10, [](OdResBuf* p) { p->setPoint3d(OdGePoint3d(0, 1, 0)); });
  append(79, [](OdResBuf* p) { p->setInt16(2); });
  pXrec->setResBufChain(pHead);
  pXrec.release();
  OdDbViewportTableRecordImpl::getImpl(pRecord)->upgradeAfterLoad(pRecord, 0, 21);
  EXPECT_TRUE(OdDbViewportTableRecordImpl::getImpl(pRecord)->m_ucsIconBit2);
  EXPECT_FALSE(pRecord->isUcsSavedWithViewport());
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  pRecord->getUcs(origin, xAxis, yAxis);
  EXPECT_EQ(OdGePoint3d(7, 8, 9), origin);
  EXPECT_EQ(0, OdDbViewportTableRecordImpl::getImpl(pRecord)->m_orthographicType);
  OdDbXrecordPtr pLeft = roundTripXrecord(pRecord);
  ASSERT_FALSE(pLeft.isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"OTHER"}), groups(pLeft));
}

TEST_F(ViewportTableTest, TableDataIsKeptPerCornerKey)
{
  const OdDbObjectId first = addViewport(L"*Active");
  const OdDbObjectId twin = addViewport(L"*Active");
  const OdDbObjectId half = addViewport(L"Half");
  const OdDbObjectId style = addVisualStyle(L"Realistic");
  {
    OdDbViewportTableRecordPtr pFirst = record(first);
    pFirst->setGridMajor(9);
    pFirst->setBrightness(12.5);
    pFirst->setContrast(-3);
    pFirst->setDefaultLightingOn(false);
    pFirst->setDefaultLightingType(2);
    pFirst->setVisualStyle(style);
    pFirst->setGridOption4(true);
    OdDbViewportTableRecordPtr pHalf = record(half);
    pHalf->setUpperRightCorner(OdGePoint2d(0.5, 1));
    pHalf->setGridMajor(3);
    EXPECT_EQ(L"VTR_0.000_0.000_0.500_1.000_", text(oddbViewportRoundTripKey(pHalf)));
    EXPECT_EQ(L"VTR_0.000_0.000_1.000_1.000_", text(oddbViewportRoundTripKey(pFirst)));
  }
  OdDbViewportTablePtr pTable = table();
  OdDbViewportTableImpl* pImpl = OdDbViewportTableImpl::getImpl(pTable);
  // Version 20 and 26 keep no table pairs (and a DXF save no record data);
  // 25 keeps the table pairs only.
  pImpl->downgradeForSave(pTable, 1, 20);
  pImpl->downgradeForSave(pTable, 0, 26);
  EXPECT_TRUE(pTable->extensionDictionary().isNull());
  pImpl->downgradeForSave(pTable, 1, 25);
  EXPECT_TRUE(record(first, kOpenForRead)->extensionDictionary().isNull());
  OdDbXrecordPtr pXrec = roundTripXrecord(pTable);
  ASSERT_FALSE(pXrec.isNull());
  const std::vector<std::wstring> saved = groups(pXrec);
  // Two keys, the first with its visual style: 7 + 6 pairs.
  ASSERT_EQ(26u, saved.size());
  EXPECT_EQ(L"VTR_0.000_0.000_1.000_1.000_VISUALSTYLE", saved[0]);
  EXPECT_EQ(L"VTR_0.000_0.000_1.000_1.000_GRIDDISPLAY", saved[2]);
  EXPECT_EQ(L"VTR_0.000_0.000_0.500_1.000_GRIDDISPLAY", saved[14]);
  pXrec.release();

  // What older files lose, lost.
  for (const OdDbObjectId& id : {first, twin, half})
  {
    OdDbViewportTableRecordPtr pRecord = record(id);
    pRecord->setGridMajor(5);
    pRecord->setBrightness(0);
    pRecord->setContrast(0);
    pRecord->setDefaultLightingOn(true);
    pRecord->setDefaultLightingType(1);
    pRecord->setVisualStyle(OdDbObjectId::kNull);
    pRecord->setGridOption4(false);
  }
  pImpl->upgradeAfterLoad(pTable, 1, 25);
  OdDbViewportTableRecordPtr pFirst = record(first, kOpenForRead);
  EXPECT_EQ(9, pFirst->gridMajor());
  EXPECT_EQ(12.5, pFirst->brightness());
  EXPECT_EQ(-3, pFirst->contrast());
  EXPECT_FALSE(pFirst->isDefaultLightingOn());
  EXPECT_EQ(2, pFirst->defaultLightingType());
  EXPECT_EQ(style, pFirst->visualStyle());
  EXPECT_TRUE(pFirst->gridOption4());
  // The twin shares the key: the first record took the values.
  EXPECT_EQ(5, record(twin, kOpenForRead)->gridMajor());
  EXPECT_EQ(3, record(half, kOpenForRead)->gridMajor());
  EXPECT_TRUE(pTable->extensionDictionary().isNull());
}

TEST_F(ViewportTableTest, TheSunIsKeptByTheTableInOlderFilesAndReturnsToItsRecord)
{
  const OdDbObjectId id = addViewport(L"*Active");
  // Any object stands in for the sun.
  const OdDbObjectId sun = record(id)->setSun(OdDbDictionary::createObject());
  EXPECT_EQ(id, OdDbObjectPtr(sun.openObject())->ownerId());
  OdDbViewportTablePtr pTable = table();
  OdDbViewportTableImpl* pImpl = OdDbViewportTableImpl::getImpl(pTable);
  m_host.setSAVEROUNDTRIP(false);
  pImpl->downgradeForSave(pTable, 0, 25);
  EXPECT_EQ(id, OdDbObjectPtr(sun.openObject())->ownerId());
  EXPECT_TRUE(pTable->extensionDictionary().isNull());
  m_host.setSAVEROUNDTRIP(true);
  pImpl->downgradeForSave(pTable, 0, 25);
  OdDbXrecordPtr pXrec = roundTripXrecord(pTable);
  ASSERT_FALSE(pXrec.isNull());
  EXPECT_EQ(pXrec->objectId(), OdDbObjectPtr(sun.openObject())->ownerId());
  EXPECT_EQ(L"VTR_0.000_0.000_1.000_1.000_SUNID", groups(pXrec)[12]);
  pXrec.release();
  record(id)->setDefaultLightingOn(false);
  OdDbViewportTableRecordImpl::getImpl(record(id))->m_sunId = OdDbObjectId::kNull;
  pImpl->upgradeAfterLoad(pTable, 0, 25);
  EXPECT_EQ(sun, record(id, kOpenForRead)->sunId());
  EXPECT_TRUE(record(id, kOpenForRead)->isDefaultLightingOn());
  EXPECT_EQ(id, OdDbObjectPtr(sun.openObject())->ownerId());
}

TEST_F(ViewportTableTest, DamagedTablePairsKeepWhatTheyCannotRead)
{
  const OdDbObjectId id = addViewport(L"V");
  record(id)->setGridMajor(7);
  OdDbViewportTablePtr pTable = table();
  OdDbXrecordPtr pXrec = pTable->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP");
  const OdString key = oddbViewportRoundTripKey(record(id, kOpenForRead));
  // GRIDMAJOR with a value of the wrong group, then CONTRAST as the last
  // item with no value at all.
  std::vector<std::pair<int, OdString>> items = {{102, key + L"GRIDMAJOR"}, {71, OdString()},
                                                 {102, L"OTHER"}, {102, key + L"CONTRAST"}};
  OdResBufPtr pHead, pTail;
  for (const auto& item : items)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(item.first);
    if (item.first == 102)
      pItem->setString(item.second);
    else
      pItem->setInt16(3);
    if (pTail.isNull())
      pHead = pItem;
    else
      pTail->setNext(pItem.get());
    pTail = pItem;
  }
  pXrec->setResBufChain(pHead);
  pXrec.release();
  OdDbViewportTableImpl::getImpl(pTable)->upgradeAfterLoad(pTable, 0, 33);
  EXPECT_EQ(7, record(id, kOpenForRead)->gridMajor());
  pXrec = roundTripXrecord(pTable);
  ASSERT_FALSE(pXrec.isNull());
  EXPECT_EQ((std::vector<std::wstring>{L"71", L"OTHER"}), groups(pXrec));
}

TEST_F(ViewportTableTest, CopyTakesTheDrawingAidsButNotTheTransientHandle)
{
  OdDbViewportTableRecordPtr pSource = OdDbViewportTableRecord::createObject();
  m_pDb->addObject(pSource);
  pSource->setSnapBase(OdGePoint2d(1, 2));
  pSource->setCircleSides(12);
  pSource->setWidth(3.0);
  pSource->setUcsPerViewport(false);
  pSource->setLowerLeftCorner(OdGePoint2d(0.5, 0.5));
  pSource->setTransientHandle(99);
  OdDbViewportTableRecordImpl::getImpl(pSource)->m_group68 = 4;
  OdDbViewportTableRecordPtr pCopy = OdDbViewportTableRecord::createObject();
  m_pDb->addObject(pCopy);
  pCopy->copyFrom(pSource);
  EXPECT_EQ(OdGePoint2d(1, 2), pCopy->snapBase());
  EXPECT_EQ(12, pCopy->circleSides());
  EXPECT_EQ(3.0, pCopy->width());
  EXPECT_FALSE(pCopy->isUcsSavedWithViewport());
  EXPECT_EQ(OdGePoint2d(0.5, 0.5), pCopy->lowerLeftCorner());
  EXPECT_EQ(4, OdDbViewportTableRecordImpl::getImpl(pCopy)->m_group68);
  EXPECT_EQ(0u, pCopy->transientHandle());
}

TEST_F(ViewportTableTest, LoadingChoosesAVisualStyleAndOlderDrawingsGetTheDefaultAmbientColour)
{
  const OdDbObjectId flat = addVisualStyle(L"Flat");
  const OdDbObjectId wireframe2d = addVisualStyle(L"2dWireframe");
  const OdDbObjectId id = addViewport(L"V");
  const struct
  {
    int version;
    OdUInt8 renderMode;
    OdDbObjectId style;
    OdUInt8 renderModeAfter;
  } cases[] = {{25, 3, flat, 3}, {27, 3, wireframe2d, 0}, {25, 0, wireframe2d, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdDbViewportTableRecordPtr pRecord = record(id);
    pRecord->setVisualStyle(OdDbObjectId::kNull);
    pRecord->setRenderMode(c.renderMode);
    OdDbViewportTableRecordImpl::getImpl(pRecord)->upgradeAfterLoad(pRecord, 0, c.version);
    EXPECT_EQ(c.style, pRecord->visualStyle());
    EXPECT_EQ(c.renderModeAfter, pRecord->renderMode());
  }

  for (int original : {25, 27})
  {
    SCOPED_TRACE(original);
    impl()->m_originalFileVersion = original;
    OdDbViewportTableRecordPtr pRecord = record(id);
    OdCmColor red;
    red.setColorIndex(1);
    pRecord->setAmbientLightColor(red);
    OdDbViewportTableRecordImpl::getImpl(pRecord)->downgradeForSave(pRecord, 0, 27);
    EXPECT_EQ(original == 25 ? 250 : 1, pRecord->ambientLightColor().colorIndex());
  }
}
// What only viewport records add to their view extension ---------------------------

TEST_F(ViewportTableTest, ViewportCornersAreCheckedOneAtATime)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id);
  OdAbstractViewPEPtr pView = viewExtension(pRecord);
  try
  {
    pView->setViewport(pRecord, OdGePoint2d(0.5, 0.5), OdGePoint2d(1.2, 1.0));
    ADD_FAILURE() << "a corner outside the unit square is refused";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eInvalidInput, e.code());
  }
  EXPECT_EQ(OdGePoint2d(0.5, 0.5), pRecord->lowerLeftCorner());
  EXPECT_EQ(OdGePoint2d(1, 1), pRecord->upperRightCorner());
}

TEST_F(ViewportTableTest, TheUcsComesFromTheDrawingUnlessTheViewportKeepsItsOwn)
{
  impl()->m_ELEVATION = 7.0;
  impl()->m_UCSORG = OdGePoint3d(1, 2, 3);
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id);
  pRecord->setElevation(2.5);
  pRecord->setUcs(OdGePoint3d(4, 5, 6), OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
  OdAbstractViewPEPtr pView = viewExtension(pRecord);
  for (bool perViewport : {false, true})
  {
    SCOPED_TRACE(perViewport);
    pRecord->setUcsPerViewport(perViewport);
    OdGePoint3d origin;
    OdGeVector3d xAxis, yAxis;
    pView->ucs(pRecord, origin, xAxis, yAxis);
    EXPECT_EQ(perViewport ? 2.5 : 7.0, pView->elevation(pRecord));
    EXPECT_EQ(perViewport ? OdGePoint3d(4, 5, 6) : OdGePoint3d(1, 2, 3), origin);
    EXPECT_EQ(perViewport ? OdGeVector3d::kYAxis : m_pDb->getUCSXDIR(), xAxis);
  }
  // Without a database the record's own answers.
  OdDbViewportTableRecordPtr pLoose = OdDbViewportTableRecord::createObject();
  pLoose->setElevation(3.0);
  pLoose->setUcsPerViewport(false);
  EXPECT_EQ(3.0, viewExtension(pLoose)->elevation(pLoose));
}

TEST_F(ViewportTableTest, WithoutAGraphicsViewTheExtentsAreTheLimitsInEyeCoordinates)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id);
  pRecord->setViewDirection(OdGeVector3d(1, 0, 0));
  pRecord->setTarget(OdGePoint3d(5, 0, 0));
  OdAbstractViewPEPtr pX = viewExtension(pRecord);
  auto* pView = dynamic_cast<OdDbAbstractViewportDataForDbVpTabRec*>(pX.get());
  ASSERT_NE(nullptr, pView);

  impl()->m_LIMMIN = OdGePoint2d(1, 1);
  impl()->m_LIMMAX = OdGePoint2d(1, 1);
  OdGeBoundBlock3d extents;
  EXPECT_FALSE(pView->computeViewExtents(pRecord, extents));

  impl()->m_LIMMAX = OdGePoint2d(4, 3);
  ASSERT_TRUE(pView->computeViewExtents(pRecord, extents));
  OdGeBoundBlock3d expected;
  const OdGeMatrix3d toEye = pView->worldToEye(pRecord);
  for (const OdGePoint3d& corner :
       {OdGePoint3d(1, 1, 0), OdGePoint3d(4, 1, 0), OdGePoint3d(1, 3, 0), OdGePoint3d(4, 3, 0)})
    expected.extend(OdGePoint3d(corner).transformBy(toEye));
  EXPECT_TRUE(extents.minPoint().isEqualTo(expected.minPoint(), OdGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(expected.maxPoint(), OdGeTol(1e-9, 1e-9)));

  OdDbViewportTableRecordPtr pLoose = OdDbViewportTableRecord::createObject();
  for (auto call : {std::function<void()>([&] { pView->computeViewExtents(pLoose, extents); }),
                    std::function<void()>([&] { pView->layout(pLoose, kOpenForRead); })})
  {
    try
    {
      call();
      ADD_FAILURE() << "a record without a database is refused";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(eNoDatabase, e.code());
    }
  }
}

TEST_F(ViewportTableTest, TheGraphicsViewIsAttachedToARecordOpenForRead)
{
  const OdDbObjectId id = addViewport(L"V");
  OdDbViewportTableRecordPtr pRecord = record(id, kOpenForRead);
  OdAbstractViewPEPtr pX = viewExtension(pRecord);
  auto* pView = dynamic_cast<OdDbAbstractViewportDataForDbVpTabRec*>(pX.get());
  ASSERT_NE(nullptr, pView);
  EXPECT_EQ(nullptr, pView->gsView(pRecord));
  OdGsView* pGsView = reinterpret_cast<OdGsView*>(&pRecord);  // never dereferenced
  pView->setGsView(pRecord, pGsView);
  EXPECT_EQ(pGsView, pView->gsView(pRecord));
  EXPECT_FALSE(pRecord->isWriteEnabled());
  // A copy does not take the view along.
  OdDbViewportTableRecordPtr pCopy = OdDbViewportTableRecord::createObject();
  pCopy->copyFrom(pRecord);
  EXPECT_EQ(nullptr, pView->gsView(pCopy));
}
}  // namespace viewport_table_test
