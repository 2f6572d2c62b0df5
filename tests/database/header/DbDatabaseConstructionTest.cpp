// Creating, referencing and deleting a database; its typed header getters.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "DbClassesTestSupport.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbStub.h"
#include "OdJulianDateTime.h"
#include "OdStaticRxObject.h"

namespace
{
class DeletingRecorder : public OdDbDatabaseReactor
{
 public:
  void databaseDeleting(const OdDbDatabase* pDb) override
  {
    seen.push_back(pDb);
    // The database is whole while it is told.
    counts.push_back(pDb->refCount());
  }
  std::vector<const OdDbDatabase*> seen;
  std::vector<OdInt32> counts;
};

class DbConstruction : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdDbDatabaseReactor>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static ScopedClasses* s_classes;
};
ScopedClasses* DbConstruction::s_classes = nullptr;
}  // namespace

TEST_F(DbConstruction, CreatedWithItsOwnIdAndDeletedByTheLastOutsideRelease)
{
  OdDbDatabasePtr pDb = OdDbDatabase::createObject();
  ASSERT_FALSE(pDb.isNull());
  // The creator's reference and the one of the database's own id.
  EXPECT_EQ(2, pDb->refCount());
  const OdDbObjectId id = pDb->objectId();
  ASSERT_FALSE(id.isNull());
  OdDbStub* pStub = id;
  EXPECT_TRUE(pStub->handle.isNull());
  EXPECT_EQ(pDb.get(), pStub->object);
  EXPECT_EQ(static_cast<OdDbBaseDatabase*>(pDb.get()), pStub->database);
  EXPECT_TRUE(pStub->hasFlags(0x80000));
  EXPECT_EQ(pDb.get(), pDb->database());
  // The own id is not in the handle map.
  EXPECT_TRUE(pDb->idFromHandle(OdDbHandle()).isNull());

  pDb->addRef();
  EXPECT_EQ(3, pDb->refCount());
  pDb->release();
  EXPECT_EQ(2, pDb->refCount());

  OdStaticRxObject<DeletingRecorder> recorder;
  pDb->addReactor(&recorder);
  const OdDbDatabase* pRaw = pDb.get();
  pDb.release();
  ASSERT_EQ(1u, recorder.seen.size());
  EXPECT_EQ(pRaw, recorder.seen[0]);
  EXPECT_EQ(2, recorder.counts[0]);
}

TEST_F(DbConstruction, ReactorListKeepsDuplicatesAndRemovesTheFirst)
{
  OdStaticRxObject<DeletingRecorder> twice;
  OdStaticRxObject<DeletingRecorder> never;
  OdStaticRxObject<DeletingRecorder> once;
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    pDb->addReactor(&twice);
    pDb->addReactor(&once);
    pDb->addReactor(&twice);
    pDb->removeReactor(&never);
    pDb->addReactor(&twice);
    pDb->removeReactor(&twice);
  }
  EXPECT_EQ(2u, twice.seen.size());
  EXPECT_EQ(1u, once.seen.size());
  EXPECT_TRUE(never.seen.empty());

  // Multi-threaded databases lock the list; the answers are the same.
  OdStaticRxObject<DeletingRecorder> locked;
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    pDb->setMultiThreadedMode(1);
    pDb->addReactor(&locked);
    pDb->addReactor(&locked);
    pDb->removeReactor(&locked);
  }
  EXPECT_EQ(1u, locked.seen.size());
}

TEST_F(DbConstruction, GettersAnswerTheImperialAndMetricDefaults)
{
  typedef std::function<double(const OdDbDatabase&)> Read;
  struct Case
  {
    const char* name;
    Read read;
    double imperial;
    double metric;
  };
  const double halfPi = 1.5707963267948966;
  const Case cases[] = {
      // Reals and angles.
      {"LTSCALE", [](const OdDbDatabase& db) { return db.getLTSCALE(); }, 1.0, 1.0},
      {"TEXTSIZE", [](const OdDbDatabase& db) { return db.getTEXTSIZE(); }, 0.2, 2.5},
      {"FILLETRAD", [](const OdDbDatabase& db) { return db.getFILLETRAD(); }, 0.5, 10.0},
      {"PSOLHEIGHT", [](const OdDbDatabase& db) { return db.getPSOLHEIGHT(); }, 4.0, 80.0},
      {"LENSLENGTH", [](const OdDbDatabase& db) { return db.getLENSLENGTH(); }, 50.0, 50.0},
      {"LOFTANG1", [](const OdDbDatabase& db) { return db.getLOFTANG1(); }, halfPi, halfPi},
      {"3DDWFPREC", [](const OdDbDatabase& db) { return db.get3DDWFPREC(); }, 2.0, 2.0},
      // Flags, including those kept in a byte.
      {"ANGDIR", [](const OdDbDatabase& db) { return double(db.getANGDIR()); }, 0, 0},
      {"FILLMODE", [](const OdDbDatabase& db) { return double(db.getFILLMODE()); }, 1, 1},
      {"PSTYLEMODE", [](const OdDbDatabase& db) { return double(db.getPSTYLEMODE()); }, 1, 1},
      {"MSLTSCALE", [](const OdDbDatabase& db) { return double(db.getMSLTSCALE()); }, 1, 1},
      {"REALWORLDSCALE", [](const OdDbDatabase& db) { return double(db.getREALWORLDSCALE()); }, 1,
       1},
      // Integers of every width.
      {"DRAWORDERCTL", [](const OdDbDatabase& db) { return double(db.getDRAWORDERCTL()); }, 3, 3},
      {"DWFFRAME", [](const OdDbDatabase& db) { return double(db.getDWFFRAME()); }, 2, 2},
      {"ISOLINES", [](const OdDbDatabase& db) { return double(db.getISOLINES()); }, 4, 4},
      {"TSTACKSIZE", [](const OdDbDatabase& db) { return double(db.getTSTACKSIZE()); }, 70, 70},
      {"WIPEOUTFRAME", [](const OdDbDatabase& db) { return double(db.getWIPEOUTFRAME()); }, 1, 1},
      {"MEASUREMENT", [](const OdDbDatabase& db) { return double(db.getMEASUREMENT()); }, 0, 1},
      {"INSUNITS", [](const OdDbDatabase& db) { return double(db.getINSUNITS()); }, 1, 4},
      {"TIMEZONE", [](const OdDbDatabase& db) { return double(db.getTIMEZONE()); }, -8000, -8000},
      {"LOFTPARAM", [](const OdDbDatabase& db) { return double(db.getLOFTPARAM()); }, 7, 7},
      {"REQUIREDVERSIONS", [](const OdDbDatabase& db) { return double(db.getREQUIREDVERSIONS()); },
       0, 0},
      // Points and vectors.
      {"LIMMAX.x", [](const OdDbDatabase& db) { return db.getLIMMAX().x; }, 12, 420},
      {"PLIMMAX.y", [](const OdDbDatabase& db) { return db.getPLIMMAX().y; }, 9, 297},
      {"HPORIGIN.x", [](const OdDbDatabase& db) { return db.getHPORIGIN().x; }, 0, 0},
      // Transparencies as their packed word.
      {"HPTRANSPARENCY",
       [](const OdDbDatabase& db) { return double(db.getHPTRANSPARENCY().serializeOut()); },
       double(0x03000000), double(0x03000000)},
      {"CETRANSPARENCY",
       [](const OdDbDatabase& db) { return double(db.getCETRANSPARENCY().serializeOut()); }, 0, 0},
      // Ids: none current in a database without tables.
      {"CLAYER", [](const OdDbDatabase& db) { return double(db.getCLAYER().isNull()); }, 1, 1},
      {"DIMSTYLE", [](const OdDbDatabase& db) { return double(db.getDIMSTYLE().isNull()); }, 1, 1},
      {"DIMTXSTY", [](const OdDbDatabase& db) { return double(db.getDIMTXSTY().isNull()); }, 1, 1},
      // Dimension variables of the drawing itself.
      {"DIMASZ", [](const OdDbDatabase& db) { return db.getDIMASZ(); }, 0.18, 2.5},
      {"DIMTXT", [](const OdDbDatabase& db) { return db.getDIMTXT(); }, 0.18, 2.5},
      {"DIMALTF", [](const OdDbDatabase& db) { return db.getDIMALTF(); }, 25.4, 0.03937007874016},
      {"DIMZIN", [](const OdDbDatabase& db) { return double(db.getDIMZIN()); }, 0, 8},
      {"DIMDSEP", [](const OdDbDatabase& db) { return double(db.getDIMDSEP()); }, 46, 44},
      {"DIMALTD", [](const OdDbDatabase& db) { return double(db.getDIMALTD()); }, 2, 3},
      {"DIMTIH", [](const OdDbDatabase& db) { return double(db.getDIMTIH()); }, 1, 0},
      {"DIMTOLJ", [](const OdDbDatabase& db) { return double(db.getDIMTOLJ()); }, 1, 0},
  };
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.imperial, c.read(*pDb)) << c.name;
  pDb->impl()->setDefaults(true);
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.metric, c.read(*pDb)) << c.name;

  // Texts, colours and dates.
  EXPECT_EQ(OdString(L"."), pDb->getHPLAYER());
  EXPECT_EQ(OdString(L"RGB:255,255,255"), pDb->getVSAZEBRACOLOR1());
  EXPECT_TRUE(pDb->getCECOLOR().isByLayer());
  EXPECT_EQ(OdCmEntityColor::kNone, pDb->getHPCOLOR().colorMethod());
  EXPECT_TRUE(pDb->getDIMCLRD().isByBlock());
}

TEST_F(DbConstruction, GettersHandOutCopies)
{
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  OdDbDatabaseImpl* pImpl = pDb->impl();
  pImpl->m_HYPERLINKBASE = OdString(L"base");
  OdString text = pDb->getHYPERLINKBASE();
  text += L"-changed";
  EXPECT_EQ(OdString(L"base"), pDb->getHYPERLINKBASE());

  OdCmColor color = pDb->getCECOLOR();
  color.setColorIndex(5);
  EXPECT_TRUE(pDb->getCECOLOR().isByLayer());

  // Axis directions are kept as points and handed out as vectors.
  pImpl->m_UCSXDIR = OdGePoint3d(0, 1, 0);
  const OdGeVector3d xDir = pDb->getUCSXDIR();
  EXPECT_EQ(OdGeVector3d(0, 1, 0), xDir);

  // Dates as stored, day number first.
  OdJulianDateTime created;
  created.setJulianDate(2460000.25);
  pDb->setTDUCREATERaw(created);
  EXPECT_EQ(created.julianDay(), pDb->getTDUCREATE().julianDay());
  EXPECT_EQ(created.msecsPastMidnight(), pDb->getTDUCREATE().msecsPastMidnight());

  // The drawing's own dimension variables, whatever the dimension style holds.
  pImpl->setDimasz(7.5);
  EXPECT_EQ(7.5, pDb->getDIMASZ());
}

TEST_F(DbConstruction, OwnIdOpenedAsAnObjectKeepsTheDatabaseAlive)
{
  OdStaticRxObject<DeletingRecorder> recorder;
  OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
  pDb->addReactor(&recorder);
  const OdDbObjectId id = pDb->objectId();
  {
    OdDbObjectPtr pOpened = id.openObject(kOpenForRead);
    ASSERT_EQ(pDb.get(), pOpened.get());
    EXPECT_EQ(3, pDb->refCount());
  }
  EXPECT_EQ(2, pDb->refCount());
  OdDbObjectPtr pLast = id.openObject(kOpenForRead);
  pDb.release();
  // The opened object is the last outside reference.
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_EQ(2, pLast->refCount());
  pLast.release();
  EXPECT_EQ(1u, recorder.seen.size());
}

TEST_F(DbConstruction, ReactorTakingAReferenceWhileTold)
{
  // A reactor that takes and drops a reference while it is told does not
  // delete the database a second time.
  class Toucher : public OdDbDatabaseReactor
  {
   public:
    int told = 0;
    void databaseDeleting(const OdDbDatabase* pDb) override
    {
      ++told;
      OdDbDatabasePtr pHold(const_cast<OdDbDatabase*>(pDb));
      pHold.release();
      const_cast<OdDbDatabase*>(pDb)->removeReactor(this);
    }
  };
  OdStaticRxObject<Toucher> toucher;
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    pDb->addReactor(&toucher);
  }
  EXPECT_EQ(1, toucher.told);
}
