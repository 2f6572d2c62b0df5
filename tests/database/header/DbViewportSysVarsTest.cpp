// The system variables kept by the active viewport record: reading, setting, checks and notifications.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../dbroot/DbServicesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "SysVarChangeSupport.h"
#include "DbContextSysVars.h"
#include "DbSysVarRegistry.h"
#include "DbSysVarRegistryImpl.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdAbstractViewPE.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbAbstractViewportDataForDbVpTabRec.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbVisualStyle.h"
#include "OdDbXrecord.h"
#include "OdDbXDataSymbolTables.h"
#include "DbSymbolTableXData.h"
#include "OdDbXrecordIterator.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbDictionaryIterator.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace
{
using namespace sysvar_change;

class ViewportHost : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

OdResBufPtr shortValue(OdInt16 value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtShort);
  pRb->setInt16(value);
  return pRb;
}

OdResBufPtr realValue(int code, double value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  pRb->setDouble(value);
  return pRb;
}

OdResBufPtr pointValue(double x, double y)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtPoint);
  pRb->setPoint3d(OdGePoint3d(x, y, 0));
  return pRb;
}

class ViewportSysVars : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    m_classes = std::make_unique<ScopedClasses>();
    addDictionaryClasses(*m_classes)
        .add<OdDbDatabaseReactor>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbAbstractViewTable>()
        .add<OdDbAbstractViewTableRecord>()
        .add<OdDbViewportTable>()
        .add<OdDbViewportTableRecord>()
        .add<OdDbVisualStyle>()
        .add<OdAbstractViewPE>()
        .add(&OdDbAbstractViewportDataForDbVpTabRec::classDesc, &oddbRegisterViewportClasses,
             &oddbUnregisterViewportClasses);
    oddbBuildDimSysVarRegistry();
    // Extended data finds registered applications through the tables.
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    impl()->m_pAppServices = &m_host;
    impl()->m_namedObjectsDictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
    impl()->m_regAppTableId = m_pDb->addObject(OdDbRegAppTable::createObject());
    OdDbViewportTablePtr pTable = OdDbViewportTable::createObject();
    impl()->m_viewportTableId = m_pDb->addObject(pTable);
    OdDbViewportTableRecordPtr pActive = OdDbViewportTableRecord::createObject();
    pActive->setName(OdString(L"*Active"));
    m_activeId = pTable->add(pActive);
  }
  void TearDown() override
  {
    m_pDb->removeReactor(&m_recorder);
    impl()->m_pAppServices = nullptr;
    m_pDb.release();
    odSetXDataSymbolTables(nullptr);
    oddbFreeSysVarRegistry();
    m_classes.reset();
    RuntimeFixture::TearDown();
  }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }
  OdResBufPtr get(const wchar_t* name) const { return oddbGetSysVar(m_pDb.get(), OdString(name)); }
  void set(const wchar_t* name, const OdResBuf* pValue)
  {
    oddbSetSysVar(m_pDb.get(), OdString(name), pValue);
  }
  OdDbViewportTableRecordPtr active(int mode = kOpenForRead) const
  {
    return OdDbViewportTableRecordPtr(m_activeId.openObject(mode));
  }
  void listen()
  {
    m_pDb->removeReactor(&m_recorder);
    m_pDb->addReactor(&m_recorder);
    m_recorder.events.clear();
  }
  std::vector<std::wstring> changeOf(const wchar_t* name)
  {
    const std::wstring n(name);
    return {L"will " + n, L"changed " + n};
  }
  std::vector<std::wstring> willOnly(const wchar_t* name) { return {L"will " + std::wstring(name)}; }

  std::unique_ptr<ScopedClasses> m_classes;
  OdStaticRxObject<ViewportHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_activeId;
  NameRecorder m_recorder;
};

TEST_F(ViewportSysVars, FlagsAndNumbersRoundTripThroughTheRecord)
{
  struct Case
  {
    const wchar_t* name;
    OdInt16 newValue;
    OdInt16 readBack;
    std::function<bool(const OdDbViewportTableRecord*)> stored;
  };
  const std::vector<Case> cases = {
      {L"GRIDMODE", 2, 1, [](const OdDbViewportTableRecord* p) { return p->isGridOn(); }},
      {L"SNAPMODE", 1, 1, [](const OdDbViewportTableRecord* p) { return p->isSnapOn(); }},
      {L"SNAPSTYL", -4, 1, [](const OdDbViewportTableRecord* p) { return p->isIsometricSnap(); }},
      {L"UCSFOLLOW", 1, 1, [](const OdDbViewportTableRecord* p) { return p->isUcsFollowModeOn(); }},
      {L"SNAPISOPAIR", -7, -7, [](const OdDbViewportTableRecord* p) { return p->snapIsoPair() == -7; }},
      {L"GRIDMAJOR", 100, 100, [](const OdDbViewportTableRecord* p) { return p->gridMajor() == 100; }},
      {L"UCSICON", 3, 3,
       [](const OdDbViewportTableRecord* p) { return p->isUcsIconVisible() && p->isUcsIconAtOrigin(); }},
      {L"GRIDDISPLAY", 5, 5,
       [](const OdDbViewportTableRecord* p) {
         return !p->gridOption1() && !p->gridOption2() && !p->gridOption3() && !p->gridOption4();
       }},
      {L"NAVVCUBEDISPLAY", 1, 1, [](const OdDbViewportTableRecord*) { return true; }},
      {L"DEFAULTLIGHTING", 1, 1, [](const OdDbViewportTableRecord* p) { return p->isDefaultLightingOn(); }},
      {L"DEFAULTLIGHTINGTYPE", 1, 1,
       [](const OdDbViewportTableRecord* p) { return p->defaultLightingType() == 1; }},
  };
  // Make the flags start off so that each case is a change.
  {
    OdDbViewportTableRecordPtr pVp = active(kOpenForWrite);
    pVp->setGridOn(false);
    pVp->setSnapOn(false);
    pVp->setIsometricSnap(false);
    pVp->setUcsFollowModeOn(false);
    pVp->setUcsIconVisible(false);
    pVp->setUcsIconAtOrigin(false);
    pVp->setGridMajor(10);
    pVp->setDefaultLightingOn(false);
    pVp->setDefaultLightingType(0);
  }
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.name)));
    listen();
    set(c.name, shortValue(c.newValue).get());
    EXPECT_EQ(changeOf(c.name), m_recorder.events);
    OdResBufPtr pRb = get(c.name);
    EXPECT_EQ(OdResBuf::kRtShort, pRb->restype());
    EXPECT_EQ(c.readBack, pRb->getInt16());
    EXPECT_TRUE(c.stored(active()));
    EXPECT_FALSE(active()->isWriteEnabled());
    // Setting the present value again does nothing.
    m_recorder.events.clear();
    set(c.name, shortValue(c.readBack).get());
    EXPECT_TRUE(m_recorder.events.empty());
  }
  // A truth value counts as unchanged whatever its non-zero value.
  listen();
  set(L"GRIDMODE", shortValue(5).get());
  EXPECT_TRUE(m_recorder.events.empty());
}

TEST_F(ViewportSysVars, RangeChecksRefuseAndKeepTheValue)
{
  struct Case
  {
    const wchar_t* name;
    OdInt16 value;
    bool early;
    const wchar_t* description;
  };
  const std::vector<Case> cases = {
      {L"UCSICON", 4, false, L"Requires an integer between 0 and 3."},
      {L"UCSICON", -1, false, L"Requires an integer between 0 and 3."},
      {L"GRIDDISPLAY", 16, false, L"Requires an integer between 0 and 15."},
      {L"GRIDMAJOR", 0, false, L"Requires an integer between 1 and 100."},
      {L"GRIDMAJOR", 101, false, L"Requires an integer between 1 and 100."},
      {L"DEFAULTLIGHTING", 2, true, L"Requires 0 or 1 only."},
      {L"DEFAULTLIGHTINGTYPE", -1, true, L"Requires 0 or 1 only."},
      {L"NAVVCUBEDISPLAY", 4, true, L"Requires an integer between 0 and 3."},
      {L"NAVVCUBEDISPLAY", -1, true, L"Requires an integer between 0 and 3."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(text(OdString(c.name)) + L" " + std::to_wstring(c.value));
    const OdInt16 before = get(c.name)->getInt16();
    listen();
    EXPECT_EQ(eInvalidInput, codeOf([&] { set(c.name, shortValue(c.value).get()); }));
    EXPECT_EQ(std::wstring(c.description), errorText([&] { set(c.name, shortValue(c.value).get()); }));
    if (c.early)
      EXPECT_TRUE(m_recorder.events.empty());
    else
      EXPECT_EQ(std::vector<std::wstring>({L"will " + std::wstring(c.name), L"will " + std::wstring(c.name)}),
                m_recorder.events);
    EXPECT_EQ(before, get(c.name)->getInt16());
  }
}

TEST_F(ViewportSysVars, PointsAndAngles)
{
  {
    OdDbViewportTableRecordPtr pVp = active(kOpenForWrite);
    pVp->setSnapIncrement(OdGePoint2d(1, 1));
    pVp->setGridIncrement(OdGePoint2d(1, 1));
    pVp->setSnapBase(OdGePoint2d(0, 0));
    pVp->setSnapAngle(0.0);
  }
  // Within the point tolerance counts as unchanged.
  listen();
  set(L"SNAPBASE", pointValue(1e-11, -1e-11).get());
  set(L"SNAPUNIT", pointValue(1 + 1e-11, 1).get());
  EXPECT_TRUE(m_recorder.events.empty());

  set(L"SNAPBASE", pointValue(2, 3).get());
  EXPECT_EQ(OdGePoint2d(2, 3), active()->snapBase());
  OdResBufPtr pRb = get(L"SNAPBASE");
  EXPECT_EQ(OdResBuf::kRtPoint, pRb->restype());
  EXPECT_EQ(OdGePoint3d(2, 3, 0), pRb->getPoint3d());

  // The grid takes a zero or negative spacing; the snap does not.
  set(L"GRIDUNIT", pointValue(0, 0).get());
  EXPECT_EQ(OdGePoint2d(0, 0), active()->gridIncrement());
  set(L"GRIDUNIT", pointValue(-1, 2).get());
  EXPECT_EQ(OdGePoint2d(-1, 2), active()->gridIncrement());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const OdGePoint2d& bad : {OdGePoint2d(0, 1), OdGePoint2d(1, -1), OdGePoint2d(1e-13, 1),
                                 OdGePoint2d(nan, 1), OdGePoint2d(1, nan)})
  {
    m_recorder.events.clear();
    EXPECT_EQ(L"Cannot set SNAPUNIT to that value.",
              errorText([&] { set(L"SNAPUNIT", pointValue(bad.x, bad.y).get()); }));
    EXPECT_EQ(willOnly(L"SNAPUNIT"), m_recorder.events);
    EXPECT_EQ(OdGePoint2d(1, 1), active()->snapIncrement());
  }
  set(L"SNAPUNIT", pointValue(0.5, 2).get());
  EXPECT_EQ(OdGePoint2d(0.5, 2), active()->snapIncrement());

  // The snap angle counts as unchanged only when exactly equal.
  m_recorder.events.clear();
  set(L"SNAPANG", realValue(OdResBuf::kRtAngle, 1e-14).get());
  EXPECT_EQ(changeOf(L"SNAPANG"), m_recorder.events);
  EXPECT_EQ(1e-14, active()->snapAngle());
  EXPECT_EQ(OdResBuf::kRtAngle, get(L"SNAPANG")->restype());

  // A value of the wrong kind fails before any notification.
  m_recorder.events.clear();
  EXPECT_EQ(eInvalidResBuf, codeOf([&] { set(L"GRIDMAJOR", pointValue(1, 1).get()); }));
  EXPECT_TRUE(m_recorder.events.empty());
}

TEST_F(ViewportSysVars, ViewVariablesReadTheRecord)
{
  {
    OdDbViewportTableRecordPtr pVp = active(kOpenForWrite);
    pVp->setTarget(OdGePoint3d(1, 2, 3));
    pVp->setViewDirection(OdGeVector3d(0, 0, 2));
    pVp->setHeight(40);
    pVp->setWidth(60);
    pVp->setLensLength(35);
    pVp->setViewTwist(0.25);
    pVp->setCenterPoint(OdGePoint2d(0, 0));
    pVp->setFrontClipDistance(4);
    pVp->setBackClipDistance(-6);
    pVp->setFrontClipEnabled(true);
    pVp->setBackClipEnabled(false);
    pVp->setFrontClipAtEye(false);
    pVp->setUcsFollowModeOn(true);
  }
  EXPECT_EQ(40.0, get(L"VIEWSIZE")->getDouble());
  EXPECT_EQ(35.0, get(L"LENSLENGTH")->getDouble());
  EXPECT_EQ(OdResBuf::kRtOrient, get(L"VIEWTWIST")->restype());
  EXPECT_DOUBLE_EQ(0.25, get(L"VIEWTWIST")->getDouble());
  EXPECT_EQ(4.0, get(L"FRONTZ")->getDouble());
  EXPECT_EQ(-6.0, get(L"BACKZ")->getDouble());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), get(L"TARGET")->getPoint3d());
  // The world UCS leaves the direction as it is.
  EXPECT_EQ(OdGePoint3d(0, 0, 2), get(L"VIEWDIR")->getPoint3d());
  // Looking down at (1, 2, 3): the line of sight meets the XY plane at (1, 2, 0).
  EXPECT_TRUE(get(L"VIEWCTR")->getPoint3d().isEqualTo(OdGePoint3d(1, 2, 0)));
  OdResBufPtr pMode = get(L"VIEWMODE");
  EXPECT_EQ(OdResBuf::kRtLong, pMode->restype());
  EXPECT_EQ(2 + 8 + 16, pMode->getInt32());
  for (const wchar_t* name : {L"VIEWSIZE", L"TARGET", L"VIEWMODE", L"BACKZ", L"VIEWCTR"})
    EXPECT_EQ(eNotApplicable, codeOf([&] { set(name, realValue(OdResBuf::kRtDouble, 1).get()); }));
}

TEST_F(ViewportSysVars, ViewCentreFallsBackToTheZxPlaneThenTheOrigin)
{
  {
    OdDbViewportTableRecordPtr pVp = active(kOpenForWrite);
    pVp->setTarget(OdGePoint3d(1, 2, 3));
    pVp->setCenterPoint(OdGePoint2d(0, 0));
    pVp->setViewDirection(OdGeVector3d(0, 1, 0));
  }
  // Parallel to XY: the point on the ZX plane.
  EXPECT_TRUE(get(L"VIEWCTR")->getPoint3d().isEqualTo(OdGePoint3d(1, 0, 3)));
  // Along the x axis: neither plane, the origin.
  active(kOpenForWrite)->setViewDirection(OdGeVector3d(1, 0, 0));
  EXPECT_TRUE(get(L"VIEWCTR")->getPoint3d().isEqualTo(OdGePoint3d(0, 0, 0)));
}

TEST_F(ViewportSysVars, NavigationCubeLivesInExtendedData)
{
  EXPECT_EQ(3, get(L"NAVVCUBEDISPLAY")->getInt16());
  set(L"NAVVCUBEDISPLAY", shortValue(0).get());
  EXPECT_EQ(0, get(L"NAVVCUBEDISPLAY")->getInt16());
  OdResBufPtr pXData = active()->xData(OdString(L"ACAD_NAV_VCDISPLAY"));
  ASSERT_FALSE(pXData.isNull());
  ASSERT_FALSE(pXData->next().isNull());
  EXPECT_EQ(1070, pXData->next()->restype());
  EXPECT_EQ(0, pXData->next()->getInt16());
}

TEST_F(ViewportSysVars, PerspectiveAppliesTheViewAgain)
{
  const OdDbObjectId stylesId = m_pDb->getVisualStyleDictionaryId(true);
  auto addStyle = [&](const wchar_t* name, OdInt32 type) {
    OdDbDictionaryPtr pStyles = stylesId.openObject(kOpenForWrite);
    OdDbVisualStylePtr pStyle = OdDbVisualStyle::createObject();
    pStyle->setType(type);
    return pStyles->setAt(OdString(name), pStyle);
  };
  const OdDbObjectId flatId = addStyle(L"2dWireframe-test", 4);
  const OdDbObjectId wireId = addStyle(L"Wireframe", 1);
  const OdDbObjectId realisticId = addStyle(L"Realistic", 7);
  {
    OdDbViewportTableRecordPtr pVp = active(kOpenForWrite);
    pVp->setTarget(OdGePoint3d(1, 2, 3));
    pVp->setHeight(40);
    pVp->setWidth(60);
    pVp->setRenderMode(0);
    pVp->setVisualStyle(flatId);
  }
  listen();
  set(L"PERSPECTIVE", shortValue(1).get());
  EXPECT_EQ(changeOf(L"PERSPECTIVE"), m_recorder.events);
  EXPECT_EQ(1, get(L"PERSPECTIVE")->getInt16());
  EXPECT_TRUE(active()->perspectiveEnabled());
  EXPECT_EQ(1, active()->renderMode());
  EXPECT_EQ(wireId, active()->visualStyle());
  EXPECT_EQ(40.0, active()->height());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), active()->target());

  // Off again: the view applied with the flag off; the shading stays.
  active(kOpenForWrite)->setVisualStyle(realisticId);
  set(L"PERSPECTIVE", shortValue(0).get());
  EXPECT_FALSE(active()->perspectiveEnabled());
  EXPECT_EQ(realisticId, active()->visualStyle());
  // Another style stays when the flag goes on.
  set(L"PERSPECTIVE", shortValue(1).get());
  EXPECT_EQ(realisticId, active()->visualStyle());
}

TEST_F(ViewportSysVars, NoActiveViewportFailsEveryCallback)
{
  active(kOpenForWrite)->erase();
  listen();
  for (const wchar_t* name : {L"GRIDMODE", L"TARGET", L"VIEWCTR", L"VIEWDIR", L"VIEWMODE", L"PERSPECTIVE"})
    EXPECT_EQ(eNullObjectId, codeOf([&] { get(name); })) << text(OdString(name));
  for (const wchar_t* name : {L"SNAPMODE", L"UCSICON", L"PERSPECTIVE", L"DEFAULTLIGHTING"})
    EXPECT_EQ(eNullObjectId, codeOf([&] { set(name, shortValue(1).get()); }));
  EXPECT_TRUE(m_recorder.events.empty());
}
}  // namespace
