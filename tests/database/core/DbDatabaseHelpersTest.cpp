// Small database routines: multi-threading mode switches with objects open,
// the saved-by text, the handle seed, state queries, unit conversion and
// rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "OdDbDatabaseImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbNumeric.h"
#include "Gi/OdGiDrawable.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbStub.h"
#include "OdRxDictionaryIterator.h"
#include "RxObjectImpl.h"

namespace
{
class PlainObject : public OdDbObject
{
};

class DbHelpers : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbDatabaseImpl* rec() const { return m_pDb->impl(); }

  // A resident object, closed again.
  OdDbObjectId addClosed()
  {
    OdDbObjectPtr pObject(new PlainObject, kOdRxObjAttach);
    return m_pDb->addObject(pObject);
  }
  static OdDbStub* stub(const OdDbObjectId& id) { return id; }
  static OdDbObject* resident(const OdDbObjectId& id)
  {
    return static_cast<OdDbObject*>(stub(id)->object);
  }
  static bool held(const OdDbObjectId& id)
  {
    return stub(id)->hasFlags(OdDbStub::kHeldOpenForRead);
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
};

ScopedClasses* DbHelpers::s_classes = nullptr;
}  // namespace

// Every switch that changes the mode ends a partial load; asking for the
// current mode does nothing at all. Only mode 1 sizes the mutex table, to
// exactly 97 buckets whatever it had.
TEST_F(DbHelpers, ModeSwitchesSizeTheTableAndEndPartialLoads)
{
  struct Case
  {
    int from;
    int to;
    unsigned bucketsBefore;
    unsigned bucketsAfter;
    bool partialLoadAfter;
  };
  const Case cases[] = {
      {0, 1, 0, 97, false},  {0, 1, 120, 97, false}, {0, 1, 5, 97, false},  {0, 2, 0, 0, false},
      {1, 2, 97, 97, false}, {2, 0, 97, 97, false},  {1, 0, 97, 97, false}, {0, 0, 0, 0, true},
      {1, 1, 97, 97, true},  {2, 2, 0, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to) + " from " +
                 std::to_string(c.bucketsBefore));
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = pDb->impl();
    pImpl->m_multiThreadedMode = c.from;
    pImpl->m_mutexTable.resize(c.bucketsBefore);
    pImpl->m_bPartialLoad = true;
    pDb->setMultiThreadedMode(c.to);
    EXPECT_EQ(c.to, pDb->multiThreadedMode());
    EXPECT_EQ(c.to != 0, pDb->isMultiThreaded());
    EXPECT_EQ(c.bucketsAfter, pImpl->m_mutexTable.bucketCount());
    EXPECT_EQ(c.partialLoadAfter, pImpl->m_bPartialLoad);
    pImpl->m_bPartialLoad = false;
  }
}

// Leaving mode 1 drops the stubs' holds only: what callers hold stays open,
// objects open for write stay so. Asking for mode 1 again changes nothing, and
// leaving mode 2 for 0 leaves the holds alone.
TEST_F(DbHelpers, ModeChangesWithObjectsOpen)
{
  const OdDbObjectId shared = addClosed();
  const OdDbObjectId kept = addClosed();
  const OdDbObjectId written = addClosed();
  m_pDb->setMultiThreadedMode(1);

  m_pDb->setMultiThreadedMode(2);
  m_pDb->setMultiThreadedMode(1);
  shared.openObject(kOpenForRead);  // the stub holds it open
  OdDbObjectPtr pKept = kept.openObject(kOpenForRead);
  OdDbObjectPtr pWritten = written.openObject(kOpenForWrite);
  ASSERT_TRUE(held(shared));
  ASSERT_TRUE(held(kept));
  EXPECT_FALSE(held(written));
  EXPECT_EQ(2, resident(shared)->refCount());
  EXPECT_EQ(3, resident(kept)->refCount());

  // Again mode 1: nothing changes.
  m_pDb->setMultiThreadedMode(1);
  EXPECT_TRUE(held(shared));
  EXPECT_EQ(2, resident(shared)->refCount());
  EXPECT_EQ(97u, rec()->m_mutexTable.bucketCount());

  // Through mode 2 to 0: the holds stay.
  m_pDb->setMultiThreadedMode(2);
  m_pDb->setMultiThreadedMode(0);
  EXPECT_TRUE(held(shared));
  EXPECT_TRUE(held(kept));
  EXPECT_EQ(2, resident(shared)->refCount());
  EXPECT_TRUE(resident(shared)->isReadEnabled());

  // Out of mode 1 directly: every hold goes, callers' references stay.
  m_pDb->setMultiThreadedMode(1);
  m_pDb->setMultiThreadedMode(0);
  for (const OdDbObjectId& id : {shared, kept, written})
    EXPECT_FALSE(stub(id)->hasFlags(OdDbStub::kHeldOpenForRead | OdDbStub::kNoObjectMutex));
  EXPECT_EQ(1, resident(shared)->refCount());
  EXPECT_FALSE(resident(shared)->isReadEnabled());
  EXPECT_EQ(2, resident(kept)->refCount());
  EXPECT_TRUE(pKept->isReadEnabled());
  EXPECT_TRUE(pWritten->isWriteEnabled());
  EXPECT_EQ(nullptr, rec()->m_mutexTable.findEntry(stub(kept)));

  pKept.release();
  pWritten.release();
  EXPECT_FALSE(resident(kept)->isReadEnabled());
  EXPECT_FALSE(resident(written)->isWriteEnabled());
  EXPECT_EQ(1, resident(written)->refCount());
}

// An object whose hold is the last reference outside the stub is closed when
// mode 1 ends, and can then be opened for write without mode 1's rules.
TEST_F(DbHelpers, LeavingModeOneClosesHeldObjects)
{
  const OdDbObjectId id = addClosed();
  m_pDb->setMultiThreadedMode(1);
  id.openObject(kOpenForRead);
  ASSERT_TRUE(resident(id)->isReadEnabled());
  m_pDb->setMultiThreadedMode(0);
  EXPECT_FALSE(resident(id)->isReadEnabled());
  OdDbObjectPtr pWrite = id.openObject(kOpenForWrite);
  ASSERT_FALSE(pWrite.isNull());
  EXPECT_TRUE(pWrite->isWriteEnabled());
  EXPECT_FALSE(held(id));
}

TEST_F(DbHelpers, SavedByApplication)
{
  struct Case
  {
    OdUInt8 major, minor, build, revision;
    bool flag;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false, L""},
      {0, 0, 0, 0, true, L"AutoCAD"},
      {0, 5, 6, 7, false, L""},  // no major version: no stamp
      {4, 2, 1, 0, false, L"Vantrel\u00AE 4.2.1.0"},
      {25, 11, 255, 9, true, L"Vantrel\u00AE 25.11.255.9"},  // the stamp wins
  };
  EXPECT_TRUE(m_pDb->savedByApplication().isEmpty());  // a new database
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::wstring(c.expected));
    rec()->m_appMajorVersion = c.major;
    rec()->m_appMinorVersion = c.minor;
    rec()->m_appBuildVersion = c.build;
    rec()->m_appRevisionVersion = c.revision;
    if (c.flag)
      rec()->m_databaseFlags |= OdDbDatabaseImpl::kSavedByAutoCAD;
    else
      rec()->m_databaseFlags &= ~OdUInt32(OdDbDatabaseImpl::kSavedByAutoCAD);
    EXPECT_EQ(std::wstring(c.expected), text(m_pDb->savedByApplication()));
  }
}

// The larger of the next handle and HANDSEED, both unsigned.
TEST_F(DbHelpers, HandseedIsTheLargerOfNextHandleAndStoredSeed)
{
  EXPECT_EQ(OdUInt64(rec()->nextHandle()), OdUInt64(m_pDb->handseed()));
  addClosed();
  addClosed();
  const OdUInt64 next = OdUInt64(rec()->nextHandle());
  EXPECT_EQ(next, OdUInt64(m_pDb->handseed()));

  const OdUInt64 seeds[] = {next + 100, 0x8000000000000001ULL, next - 1};
  for (OdUInt64 seed : seeds)
  {
    rec()->m_HANDSEED = OdDbHandle(seed);
    EXPECT_EQ(seed > next ? seed : next, OdUInt64(m_pDb->handseed())) << seed;
  }
  // A handle given out beyond the seed moves the answer past it.
  rec()->m_HANDSEED = OdDbHandle(next + 10);
  OdDbObjectPtr pObject(new PlainObject, kOdRxObjAttach);
  OdDbHandle farHandle(next + 50);
  m_pDb->addObject(pObject, OdDbObjectId(), farHandle);
  EXPECT_EQ(OdUInt64(rec()->nextHandle()), OdUInt64(m_pDb->handseed()));
  EXPECT_LT(next + 50, OdUInt64(m_pDb->handseed()));
}

// The queries answer the record's fields; the file controller is counted.
TEST_F(DbHelpers, StateQueriesAndFileController)
{
  EXPECT_FALSE(m_pDb->isLoading());
  EXPECT_EQ(nullptr, m_pDb->currentAuditInfo());
  rec()->m_bLoading = true;
  OdAuditInfo audit;
  rec()->m_pCurrentAuditInfo = &audit;
  EXPECT_TRUE(m_pDb->isLoading());
  EXPECT_TRUE(rec()->isLoading());
  EXPECT_EQ(&audit, m_pDb->currentAuditInfo());
  rec()->m_pCurrentAuditInfo = nullptr;
  rec()->m_bLoading = false;

  const OdDbObjectId id = addClosed();
  EXPECT_EQ(&rec()->m_stubs, &m_pDb->handleMapOf());
  EXPECT_EQ(stub(id), m_pDb->handleMapOf().findStub(id.getHandle()));

  OdSmartPtr<OdDbFilerController> pFirst(new OdRxObjectImpl<OdDbFilerController>, kOdRxObjAttach);
  OdSmartPtr<OdDbFilerController> pSecond(new OdRxObjectImpl<OdDbFilerController>, kOdRxObjAttach);
  rec()->setFileController(pFirst);
  EXPECT_EQ(2, pFirst->refCount());
  rec()->setFileController(pFirst);
  EXPECT_EQ(2, pFirst->refCount());
  rec()->setFileController(pSecond);
  EXPECT_EQ(1, pFirst->refCount());
  EXPECT_EQ(2, pSecond->refCount());
  EXPECT_EQ(pSecond.get(), rec()->fileController());
  rec()->setFileController(nullptr);
  EXPECT_EQ(1, pSecond->refCount());
  rec()->setFileController(pSecond);  // the record releases it when it goes
}

// Class list order is the order classes were listed, not their names'.
TEST_F(DbHelpers, ClassesIteratorFollowsClassNumbers)
{
  const wchar_t* names[] = {L"Zeta", L"Alpha", L"Mid"};
  for (const wchar_t* name : names)
    rec()->m_classDict.putAt(name, OdRxObjectPtr(new OdRxObjectImpl<OdRxObject>, kOdRxObjAttach));
  std::vector<std::wstring> listed;
  for (OdRxDictionaryIteratorPtr it = m_pDb->newClassesIterator(); !it->done(); it->next())
    listed.push_back(text(it->getKey()));
  EXPECT_EQ((std::vector<std::wstring>{L"Zeta", L"Alpha", L"Mid"}), listed);
}

TEST(DbNumeric, UnitsConversionFactor)
{
  struct Case
  {
    OdInt32 from, to;
    double expected;
  };
  const Case cases[] = {
      {1, 4, 25.4},
      {4, 1, 1.0 / 25.4},
      {0, 4, 1.0},
      {4, 21, 1.0},
      {-1, 6, 1.0},
      {6, 6, 1.0},
      {3, 2, 5280.0},
      {10, 2, 3.0},
      {2, 1, 12.0},
      {7, 6, 1000.0},
      {8, 9, 1e-3},
      {11, 12, 0.1},
      {13, 4, 1e-3},
      {14, 5, 10.0},
      {15, 16, 0.1},
      {17, 6, 1e9},
      {18, 6, 1.49598e11},
      {19, 6, 9.4605284e15},
      {20, 6, 3.08568025e16},
      {6, 20, 1.0 / 3.08568025e16},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, oddbUnitsConversionFactor(c.from, c.to), std::fabs(c.expected) * 1e-12)
        << c.from << " -> " << c.to;
}

TEST(DbNumeric, RoundToLong)
{
  const OdInt64 kMax = std::numeric_limits<OdInt64>::max();
  const OdInt64 kMin = std::numeric_limits<OdInt64>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    double value;
    OdInt64 expected;
  };
  const Case cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {2.4999, 2},
      {-2.4999, -2},
      {0.0, 0},
      {-0.4, 0},
      {1e15 + 0.5, OdInt64(1e15) + 1},
      {4611686018427387904.0, OdInt64(1) << 62},  // 2^62 is exact
      {9223372036854775808.0, kMax},              // 2^63
      {1e19, kMax},
      {inf, kMax},
      {-9223372036854775808.0, kMin},
      {-1e19, kMin},
      {-inf, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, odRoundToLong(c.value)) << c.value;
}
