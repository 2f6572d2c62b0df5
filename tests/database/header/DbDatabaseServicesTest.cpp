// Database header services: raw stores, orthographic UCS origins with their
// notifications, the partial-open state and the plot data interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbAbstractPlotData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbObjectReactor.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
typedef OdGePoint3d (OdDbDatabase::*PointGetter)() const;

// Writes down every header notification with the value the getter gives at
// that moment.
class HeaderRecorder : public OdStaticRxObject<OdDbDatabaseReactor>
{
 public:
  std::vector<std::string> events;
  std::vector<OdGePoint3d> seen;
  PointGetter getter = nullptr;
  // Removed from the database in the first generic will-change notification.
  OdDbDatabaseReactor* pRemoveOnWillChange = nullptr;

  void note(const OdDbDatabase* pDb, const std::string& event)
  {
    events.push_back(event);
    if (getter) seen.push_back((pDb->*getter)());
  }
  static std::string narrow(const OdString& name)
  {
    std::string text;
    for (int i = 0; i < name.getLength(); ++i) text += char(name[i]);
    return text;
  }

  void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name) override
  {
    note(pDb, "will " + narrow(name));
    if (pRemoveOnWillChange)
    {
      const_cast<OdDbDatabase*>(pDb)->removeReactor(pRemoveOnWillChange);
      pRemoveOnWillChange = nullptr;
    }
  }
  void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name) override
  {
    note(pDb, "changed " + narrow(name));
  }
#define CX_RECORD(NAME)                                                 \
  void headerSysVar##NAME##WillChange(const OdDbDatabase* pDb) override \
  {                                                                     \
    note(pDb, "will" #NAME);                                            \
  }                                                                     \
  void headerSysVar##NAME##Changed(const OdDbDatabase* pDb) override    \
  {                                                                     \
    note(pDb, "changed" #NAME);                                         \
  }
  CX_RECORD(UCSORGTOP)
  CX_RECORD(UCSORGBOTTOM)
  CX_RECORD(UCSORGFRONT)
  CX_RECORD(UCSORGBACK)
  CX_RECORD(UCSORGLEFT)
  CX_RECORD(UCSORGRIGHT)
  CX_RECORD(PUCSORGTOP)
  CX_RECORD(PUCSORGBOTTOM)
  CX_RECORD(PUCSORGFRONT)
  CX_RECORD(PUCSORGBACK)
  CX_RECORD(PUCSORGLEFT)
  CX_RECORD(PUCSORGRIGHT)
#undef CX_RECORD
};

class DbServicesTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdDbObjectReactor>()
        .add<OdDbDatabaseReactor>()
        .add<OdDbAbstractPlotData>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override
  {
    m_pDb->removeReactor(&m_recorder);
    m_pDb->removeReactor(&m_second);
    m_pDb.release();
  }
  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  HeaderRecorder m_recorder;
  HeaderRecorder m_second;
};

ScopedClasses* DbServicesTest::s_classes = nullptr;

// The raw stores land in the record and nobody hears of them.
TEST_F(DbServicesTest, RawStoresBypassReactors)
{
  m_pDb->addReactor(&m_recorder);
  OdJulianDateTime created, updated, inDwg, timer;
  created.setFields(2460000, 1000);
  updated.setFields(2460001, 2000);
  inDwg.setFields(3, 4000);
  timer.setFields(0, 5000);

  m_pDb->setDWGCODEPAGERaw(40);
  m_pDb->setTDUCREATERaw(created);
  m_pDb->setTDUUPDATERaw(updated);
  m_pDb->setTDINDWGRaw(inDwg);
  m_pDb->setTDUSRTIMERRaw(timer);
  m_pDb->setPSTYLEMODERaw(0);
  m_pDb->setUCSORGRaw(OdGePoint3d(1, 2, 3));
  m_pDb->setUCSXDIRRaw(OdGeVector3d(0, 1, 0));
  m_pDb->setUCSYDIRRaw(OdGeVector3d(-1, 0, 0));
  m_pDb->setPUCSORGRaw(OdGePoint3d(4, 5, 6));
  m_pDb->setPUCSXDIRRaw(OdGeVector3d(0, 0, 1));
  m_pDb->setPUCSYDIRRaw(OdGeVector3d(1, 0, 0));

  const OdDbDatabaseImpl* p = impl();
  EXPECT_EQ(p->m_DWGCODEPAGE, 40);
  EXPECT_EQ(p->m_TDUCREATE.julianDay(), 2460000u);
  EXPECT_EQ(p->m_TDUCREATE.msecsPastMidnight(), 1000u);
  EXPECT_EQ(p->m_TDUUPDATE.julianDay(), 2460001u);
  EXPECT_EQ(p->m_TDUUPDATE.msecsPastMidnight(), 2000u);
  EXPECT_EQ(p->m_TDINDWG.julianDay(), 3u);
  EXPECT_EQ(p->m_TDINDWG.msecsPastMidnight(), 4000u);
  EXPECT_EQ(p->m_TDUSRTIMER.msecsPastMidnight(), 5000u);
  EXPECT_FALSE(p->m_PSTYLEMODE);
  EXPECT_EQ(p->m_UCSORG, OdGePoint3d(1, 2, 3));
  EXPECT_EQ(p->m_UCSXDIR, OdGePoint3d(0, 1, 0));
  EXPECT_EQ(p->m_UCSYDIR, OdGePoint3d(-1, 0, 0));
  EXPECT_EQ(p->m_PUCSORG, OdGePoint3d(4, 5, 6));
  EXPECT_EQ(p->m_PUCSXDIR, OdGePoint3d(0, 0, 1));
  EXPECT_EQ(p->m_PUCSYDIR, OdGePoint3d(1, 0, 0));
  m_pDb->setPSTYLEMODERaw(7);
  EXPECT_TRUE(impl()->m_PSTYLEMODE);
  EXPECT_TRUE(m_recorder.events.empty());
}

// Each view reaches its own variable in its own space and nothing else.
TEST_F(DbServicesTest, BaseOriginsByView)
{
  struct Case
  {
    OdInt32 view;
    bool paper;
    OdGePoint3d OdDbHeaderVars::*field;
    const char* name;
  };
  const Case cases[] = {
      {1, false, &OdDbHeaderVars::m_UCSORGTOP, "UCSORGTOP"},
      {2, false, &OdDbHeaderVars::m_UCSORGBOTTOM, "UCSORGBOTTOM"},
      {3, false, &OdDbHeaderVars::m_UCSORGFRONT, "UCSORGFRONT"},
      {4, false, &OdDbHeaderVars::m_UCSORGBACK, "UCSORGBACK"},
      {5, false, &OdDbHeaderVars::m_UCSORGLEFT, "UCSORGLEFT"},
      {6, false, &OdDbHeaderVars::m_UCSORGRIGHT, "UCSORGRIGHT"},
      {1, true, &OdDbHeaderVars::m_PUCSORGTOP, "PUCSORGTOP"},
      {2, true, &OdDbHeaderVars::m_PUCSORGBOTTOM, "PUCSORGBOTTOM"},
      {3, true, &OdDbHeaderVars::m_PUCSORGFRONT, "PUCSORGFRONT"},
      {4, true, &OdDbHeaderVars::m_PUCSORGBACK, "PUCSORGBACK"},
      {5, true, &OdDbHeaderVars::m_PUCSORGLEFT, "PUCSORGLEFT"},
      {6, true, &OdDbHeaderVars::m_PUCSORGRIGHT, "PUCSORGRIGHT"},
  };
  m_pDb->addReactor(&m_recorder);
  double n = 1;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_recorder.events.clear();
    const OdGePoint3d origin(n, -n, 2 * n);
    n += 1;
    if (c.paper)
      m_pDb->setPaperUcsBaseOrigin(origin, c.view);
    else
      m_pDb->setWorldUcsBaseOrigin(origin, c.view);

    const OdDbHeaderVars& vars = *impl();
    EXPECT_EQ(vars.*c.field, origin);
    EXPECT_EQ(c.paper ? m_pDb->paperUcsBaseOrigin(c.view) : m_pDb->worldUcsBaseOrigin(c.view),
              origin);
    // Only this variable changed: the other eleven still hold what earlier cases
    // stored or the default.
    const std::vector<std::string> expected = {
        std::string("will ") + c.name, std::string("will") + c.name,
        std::string("changed ") + c.name, std::string("changed") + c.name};
    EXPECT_EQ(m_recorder.events, expected);
  }
  EXPECT_EQ(m_pDb->getUCSORGTOP(), OdGePoint3d(1, -1, 2));
  EXPECT_EQ(m_pDb->getPUCSORGRIGHT(), OdGePoint3d(12, -12, 24));
}

// Views outside 1 to 6 throw before anything is read or stored.
TEST_F(DbServicesTest, InvalidViewThrowsFirst)
{
  m_pDb->addReactor(&m_recorder);
  const OdGePoint3d before = m_pDb->getUCSORGTOP();
  for (OdInt32 view : {0, 7, -1, 100})
  {
    SCOPED_TRACE(view);
    EXPECT_EQ(errorCode([&] { m_pDb->setWorldUcsBaseOrigin(OdGePoint3d(9, 9, 9), view); }),
              eInvalidInput);
    EXPECT_EQ(errorCode([&] { m_pDb->setPaperUcsBaseOrigin(OdGePoint3d(9, 9, 9), view); }),
              eInvalidInput);
    EXPECT_EQ(errorCode([&] { m_pDb->worldUcsBaseOrigin(view); }), eInvalidInput);
    EXPECT_EQ(errorCode([&] { m_pDb->paperUcsBaseOrigin(view); }), eInvalidInput);
  }
  EXPECT_TRUE(m_recorder.events.empty());
  EXPECT_EQ(m_pDb->getUCSORGTOP(), before);
  for (OdInt32 view = 1; view <= 6; ++view)
  {
    EXPECT_EQ(m_pDb->worldUcsBaseOrigin(view), OdGePoint3d::kOrigin);
    EXPECT_EQ(m_pDb->paperUcsBaseOrigin(view), OdGePoint3d::kOrigin);
  }
}

// Will-change notifications see the old value, changed ones the new; a point
// within the tolerance is no change at all and keeps the stored coordinates.
TEST_F(DbServicesTest, SetterComparesAndNotifiesAroundTheStore)
{
  m_recorder.getter = &OdDbDatabase::getUCSORGFRONT;
  m_pDb->addReactor(&m_recorder);
  const OdGePoint3d first(1, 2, 3);
  m_pDb->setUCSORGFRONT(first);
  ASSERT_EQ(m_recorder.seen.size(), 4u);
  EXPECT_EQ(m_recorder.seen[0], OdGePoint3d::kOrigin);
  EXPECT_EQ(m_recorder.seen[1], OdGePoint3d::kOrigin);
  EXPECT_EQ(m_recorder.seen[2], first);
  EXPECT_EQ(m_recorder.seen[3], first);

  m_recorder.events.clear();
  m_pDb->setUCSORGFRONT(OdGePoint3d(1 + 0.5e-10, 2, 3));
  EXPECT_TRUE(m_recorder.events.empty());
  EXPECT_EQ(impl()->m_UCSORGFRONT.x, 1.0);

  m_pDb->setUCSORGFRONT(OdGePoint3d(1 + 2e-10, 2, 3));
  EXPECT_EQ(m_recorder.events.size(), 4u);
  EXPECT_EQ(impl()->m_UCSORGFRONT.x, 1 + 2e-10);
}

// A reactor removed during a walk hears nothing more, in this walk or later.
TEST_F(DbServicesTest, ReactorRemovedDuringNotificationIsSkipped)
{
  m_recorder.pRemoveOnWillChange = &m_second;
  m_pDb->addReactor(&m_recorder);
  m_pDb->addReactor(&m_second);
  m_pDb->setPUCSORGBACK(OdGePoint3d(0, 0, 1));
  EXPECT_EQ(m_recorder.events.size(), 4u);
  EXPECT_TRUE(m_second.events.empty());
}

TEST_F(DbServicesTest, PartiallyOpenedFollowsTheLoadState)
{
  EXPECT_FALSE(m_pDb->isPartiallyOpened());
  impl()->m_bPartialLoad = true;
  EXPECT_TRUE(m_pDb->isPartiallyOpened());
  impl()->m_bPartialLoad = false;
  EXPECT_FALSE(m_pDb->isPartiallyOpened());
}

// The interface answers for itself (adding a reference) and not for classes it
// has no extension for.
TEST_F(DbServicesTest, PlotDataAnswersItsOwnClass)
{
  class PlotData : public OdDbAbstractPlotData
  {
  };
  OdSmartPtr<OdDbAbstractPlotData> pData(new OdRxObjectImpl<PlotData>, kOdRxObjAttach);
  const OdRxClass* pClass = OdDbAbstractPlotData::classDesc();
  ASSERT_NE(pClass, nullptr);
  EXPECT_EQ(pClass->parent(), OdRxObject::classDesc());

  const OdInt32 before = pData->refCount();
  OdRxObject* pSelf = pData->queryInterface(pClass);
  EXPECT_EQ(pSelf, pData.get());
  EXPECT_EQ(pData->refCount(), before + 1);
  pSelf->release();
  EXPECT_EQ(pData->queryInterface(OdDbDatabase::classDesc()), nullptr);
}
}  // namespace
