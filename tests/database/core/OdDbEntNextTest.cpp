// The entity walk of a drawing: the merged iterator over two entity lists and
// the cached last entity.
#include <gtest/gtest.h>

#include <vector>

#include "OdDbDatabaseImpl.h"
#include "OdDbEntNextImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbObjectIteratorImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDbStub.h"

namespace entnext_test
{
typedef std::vector<OdDbObjectId> Ids;

// Objects whose erase keeps them resident.
class KeptImpl : public OdDbObjectImpl
{
 public:
  bool canEraseWithoutUndo() override { return false; }
};

class Thing : public OdDbObject
{
 public:
  Thing() : OdDbObject(new KeptImpl) {}
};

class EntNext : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdDbObjectIterator>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    // Handles 1 to 8; the first list holds 1, 4, 6, the second 2, 3, 7.
    for (OdUInt64 h = 1; h <= 8; ++h)
    {
      OdSmartPtr<Thing> pThing(new Thing, kOdRxObjAttach);
      OdDbHandle handle(h);
      m_ids.push_back(m_pDb->addObject(pThing, OdDbObjectId::kNull, handle));
    }
    for (int h : {1, 4, 6}) m_first.append(id(h));
    for (int h : {2, 3, 7}) m_second.append(id(h));
  }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId id(int handle) const { return m_ids[size_t(handle - 1)]; }
  Ids ids(std::initializer_list<int> handles) const
  {
    Ids result;
    for (int h : handles) result.push_back(id(h));
    return result;
  }
  OdSmartPtr<OdDbEntNextImpl::ObjectIterator> merged(OdUInt64 threshold)
  {
    OdDbObjectIteratorPtr pFirst = OdDbObjectIteratorImpl::createObject(&m_first);
    OdDbObjectIteratorPtr pSecond = OdDbObjectIteratorImpl::createObject(&m_second);
    return OdDbEntNextImpl::ObjectIterator::createObject(pFirst, pSecond, threshold);
  }
  // The ids after start and after each step, bounded against a looping walk.
  static Ids walk(OdDbObjectIterator* pIter, bool skipErased)
  {
    Ids seen;
    for (pIter->start(true, skipErased); !pIter->done() && seen.size() < 20; pIter->step(true, skipErased))
      seen.push_back(pIter->objectId());
    return seen;
  }

  OdDbDatabasePtr m_pDb;
  Ids m_ids;
  OdDbObjectIdLinkedArray m_first{4};
  OdDbObjectIdLinkedArray m_second{4};
  static ScopedClasses* s_classes;
};

ScopedClasses* EntNext::s_classes = nullptr;

TEST_F(EntNext, MergesByHandleFromTheThreshold)
{
  struct Case
  {
    OdUInt64 threshold;
    Ids expected;
  };
  const Case cases[] = {{0, ids({1, 2, 3, 4, 6, 7})},
                        {3, ids({3, 4, 6, 7})},
                        {5, ids({6, 7})},
                        {7, ids({7})},
                        {8, Ids()}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.threshold);
    OdSmartPtr<OdDbEntNextImpl::ObjectIterator> pIter = merged(c.threshold);
    EXPECT_EQ(walk(pIter, true), c.expected);
    EXPECT_TRUE(pIter->done());
    EXPECT_TRUE(pIter->objectId().isNull());
    pIter->step();
    EXPECT_TRUE(pIter->done());
  }
}

TEST_F(EntNext, ErasedEntitiesAreSkippedOnlyWhenAsked)
{
  for (int h : {1, 3})
  {
    OdDbObjectPtr pThing = id(h).openObject(kOpenForWrite);
    ASSERT_EQ(pThing->erase(), eOk);
  }
  OdSmartPtr<OdDbEntNextImpl::ObjectIterator> pIter = merged(0);
  EXPECT_EQ(walk(pIter, true), ids({2, 4, 6, 7}));
  EXPECT_EQ(walk(pIter, false), ids({1, 2, 3, 4, 6, 7}));
  // Objects that are no entities do not open as entities.
  pIter->start(true, true);
  EXPECT_TRUE(pIter->entity().isNull());
}

TEST_F(EntNext, SeekStandsOnTheIdOrTheNextHandle)
{
  OdSmartPtr<OdDbEntNextImpl::ObjectIterator> pIter = merged(5);
  // Seeking ignores the threshold.
  EXPECT_TRUE(pIter->seek(id(3)));
  EXPECT_EQ(pIter->objectId(), id(3));
  pIter->step();
  EXPECT_EQ(pIter->objectId(), id(4));
  pIter->step();
  EXPECT_EQ(pIter->objectId(), id(6));

  // An id in neither list: false, standing on the next larger handle.
  EXPECT_FALSE(pIter->seek(id(5)));
  EXPECT_EQ(pIter->objectId(), id(6));
  EXPECT_FALSE(pIter->seek(id(8)));
  EXPECT_TRUE(pIter->done());
  EXPECT_FALSE(pIter->seek(static_cast<const OdDbEntity*>(nullptr)));

  EXPECT_EQ(errorCode([&] { OdDbEntNextImpl::ObjectIterator::createObject(nullptr, nullptr, 0); }),
            eNullObjectPointer);
}

TEST_F(EntNext, SetLastEntity)
{
  OdDbEntNextImpl::setLastEntity(id(7));
  EXPECT_EQ(OdDbDatabaseImpl::getImpl(m_pDb)->m_lastEntityId, id(7));
  EXPECT_EQ(errorCode([] { OdDbEntNextImpl::setLastEntity(OdDbObjectId::kNull); }), eNoDatabase);
}
}  // namespace entnext_test
