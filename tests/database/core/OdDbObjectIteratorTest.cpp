// Object iterators over paged id lists, over entities without ids, and over
// the entity chain, with entities added to a real database.
#include <gtest/gtest.h>

#include <vector>

#include "OdDbEntityImpl.h"
#include "OdDbObjectIteratorImpl.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDbStub.h"
#include "OdError_WithId.h"

namespace iter_test
{
class IterEntity : public OdDbEntity
{
};

class PlainObject : public OdDbObject
{
};

typedef std::vector<OdDbObjectId> Ids;

// A paged id list laid out page by page, empty pages included.
class PagedIds : public OdDbObjectIdLinkedArray
{
public:
  PagedIds(size_type capacity, const std::vector<Ids>& pages) : OdDbObjectIdLinkedArray(capacity)
  {
    for (const Ids& page : pages)
      appendPage(page.data(), size_type(page.size()));
  }
};

// Splits ids into pages of the given counts.
std::vector<Ids> split(const Ids& ids, const std::vector<unsigned>& counts)
{
  std::vector<Ids> pages;
  size_t next = 0;
  for (unsigned count : counts)
  {
    pages.emplace_back(ids.begin() + next, ids.begin() + next + count);
    next += count;
  }
  return pages;
}

// The ids an iterator stands on: the one after start, then after each step,
// until done; bounded so that a looping iterator fails instead of hanging.
Ids walk(OdDbObjectIterator* pIter, bool forward, bool skipErased)
{
  Ids seen;
  for (pIter->start(forward, skipErased); !pIter->done() && seen.size() < 100; pIter->step(forward, skipErased))
    seen.push_back(pIter->objectId());
  return seen;
}

Ids reversed(Ids ids)
{
  return Ids(ids.rbegin(), ids.rend());
}

class ObjectIteratorTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes).add<OdDbEntity>().add<OdDbObjectIterator>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  // n resident, closed entities.
  Ids addEntities(unsigned n)
  {
    Ids ids;
    for (unsigned i = 0; i < n; ++i)
    {
      OdDbEntityPtr pEntity(new IterEntity, kOdRxObjAttach);
      ids.push_back(m_pDb->addObject(pEntity));
    }
    return ids;
  }

  // Entities linked into a chain in the order given (the first entity has no
  // previous one, the last no next one); closed afterwards.
  void link(const Ids& chain)
  {
    for (size_t i = 0; i < chain.size(); ++i)
    {
      OdDbObjectPtr pObject = chain[i].openObject(kOpenForWrite, true);
      ASSERT_FALSE(pObject.isNull());
      OdDbEntityImpl* pImpl = static_cast<OdDbEntityImpl*>(pObject->impl());
      pImpl->setEntityLinks(i ? chain[i - 1] : OdDbObjectId(), i + 1 < chain.size() ? chain[i + 1] : OdDbObjectId());
    }
  }

  static void erase(const OdDbObjectId& id) { static_cast<OdDbStub*>(id)->setFlags(OdDbStub::kErased); }

  OdDbDatabasePtr m_pDb;
  static ScopedClasses* s_classes;
};

ScopedClasses* ObjectIteratorTest::s_classes = nullptr;

// Over ids ---------------------------------------------------------------------

TEST_F(ObjectIteratorTest, IdsWalkBothWaysAcrossEmptyPages)
{
  const Ids ids = addEntities(5);
  const std::vector<unsigned> layouts[] = {{2, 0, 3}, {0, 2, 3, 0}, {0, 0, 5}, {5}, {1, 0, 0, 1, 3}};
  for (const std::vector<unsigned>& counts : layouts)
  {
    SCOPED_TRACE(::testing::PrintToString(counts));
    PagedIds list(5, split(ids, counts));
    OdDbObjectIteratorPtr pIter = OdDbObjectIteratorImpl::createObject(&list);
    EXPECT_TRUE(pIter->done()) << "a new iterator stands before the first item";

    EXPECT_EQ(walk(pIter, true, false), ids);
    EXPECT_TRUE(pIter->objectId().isNull());
    EXPECT_TRUE(pIter->entity().isNull());
    pIter->step(false, false);
    EXPECT_TRUE(pIter->done()) << "stepping a done iterator changes nothing";

    EXPECT_EQ(walk(pIter, false, false), reversed(ids));
    pIter->step(true, false);
    EXPECT_TRUE(pIter->done());
  }
}

TEST_F(ObjectIteratorTest, IdsSkipErasedEntitiesAndNullIds)
{
  const Ids ids = addEntities(5);
  erase(ids[0]);
  erase(ids[4]);
  PagedIds list(3, split(ids, {2, 0, 3}));
  OdDbObjectIteratorPtr pIter = OdDbObjectIteratorImpl::createObject(&list);

  pIter->start(true, true);
  EXPECT_EQ(pIter->objectId(), ids[1]);
  pIter->start(false, true);
  EXPECT_EQ(pIter->objectId(), ids[3]);
  EXPECT_EQ(walk(pIter, true, true), (Ids{ids[1], ids[2], ids[3]}));
  EXPECT_EQ(walk(pIter, false, true), (Ids{ids[3], ids[2], ids[1]}));

  // A null id counts as erased; a list of nothing but erased items is done at once.
  PagedIds holes(2, {{OdDbObjectId(), ids[0]}, {ids[4], OdDbObjectId()}});
  OdDbObjectIteratorPtr pHoles = OdDbObjectIteratorImpl::createObject(&holes);
  EXPECT_TRUE(walk(pHoles, true, true).empty());
  EXPECT_TRUE(walk(pHoles, false, true).empty());
  EXPECT_EQ(walk(pHoles, true, false).size(), 4u);
}

TEST_F(ObjectIteratorTest, IdsSeekFindsAcrossEmptyPagesOrEndsDone)
{
  const Ids ids = addEntities(6);
  erase(ids[3]);
  PagedIds list(3, split(Ids(ids.begin(), ids.begin() + 5), {0, 2, 0, 3, 0}));
  OdDbObjectIteratorPtr pIter = OdDbObjectIteratorImpl::createObject(&list);

  for (int i : {4, 0, 3, 2})
  {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pIter->seek(ids[i]));
    EXPECT_FALSE(pIter->done());
    EXPECT_EQ(pIter->objectId(), ids[i]) << "erased items are found too";
  }
  pIter->step(true, true);
  EXPECT_EQ(pIter->objectId(), ids[4]) << "stepping goes on from the found item";

  EXPECT_FALSE(pIter->seek(ids[5]));
  EXPECT_TRUE(pIter->done());
  EXPECT_TRUE(pIter->objectId().isNull()) << "the null id when done";
  EXPECT_FALSE(pIter->seek(OdDbObjectId()));
  EXPECT_TRUE(pIter->done());

  {
    OdDbEntityPtr pEntity = ids[1].openObject();
    EXPECT_TRUE(pIter->seek(pEntity.get()));
    EXPECT_EQ(pIter->objectId(), ids[1]);
  }
  EXPECT_FALSE(pIter->seek(static_cast<const OdDbEntity*>(nullptr)));
  EXPECT_TRUE(pIter->done());

  // No pages at all, or pages without items: nothing to find, nothing to start on.
  for (const std::vector<Ids>& pages : {std::vector<Ids>{}, std::vector<Ids>{{}, {}}})
  {
    PagedIds empty(3, pages);
    OdDbObjectIteratorPtr pEmpty = OdDbObjectIteratorImpl::createObject(&empty);
    EXPECT_FALSE(pEmpty->seek(ids[0]));
    EXPECT_TRUE(pEmpty->done());
    pEmpty->start(true, false);
    EXPECT_TRUE(pEmpty->done());
    pEmpty->start(false, true);
    EXPECT_TRUE(pEmpty->done());
  }
}

TEST_F(ObjectIteratorTest, IdsEntityOpensInTheAskedMode)
{
  Ids ids = addEntities(2);
  {
    OdDbObjectPtr pPlain(new PlainObject, kOdRxObjAttach);
    ids.push_back(m_pDb->addObject(pPlain));
  }
  erase(ids[1]);
  PagedIds list(4, {ids});
  OdDbObjectIteratorPtr pIter = OdDbObjectIteratorImpl::createObject(&list);

  pIter->start(true, false);
  {
    OdDbEntityPtr pRead = pIter->entity();
    ASSERT_FALSE(pRead.isNull());
    EXPECT_EQ(pRead->objectId(), ids[0]);
    EXPECT_FALSE(pRead->isWriteEnabled());
  }
  {
    OdDbEntityPtr pWrite = pIter->entity(kOpenForWrite);
    ASSERT_FALSE(pWrite.isNull());
    EXPECT_TRUE(pWrite->isWriteEnabled());
  }
  pIter->step(true, false);
  EXPECT_TRUE(pIter->entity().isNull()) << "erased and not asked for";
  EXPECT_FALSE(pIter->entity(kOpenForRead, true).isNull());
  pIter->step(true, false);
  EXPECT_EQ(pIter->objectId(), ids[2]);
  EXPECT_TRUE(pIter->entity().isNull()) << "not an entity";
}

TEST_F(ObjectIteratorTest, CloneKeepsListPositionAndKind)
{
  const Ids ids = addEntities(3);
  PagedIds list(2, split(ids, {2, 0, 1}));
  OdDbObjectIteratorPtr pIter = OdDbObjectIteratorImpl::createObject(&list);
  pIter->start();
  pIter->step();
  OdDbObjectIteratorPtr pCopy = pIter->clone();
  ASSERT_FALSE(pCopy.isNull());
  EXPECT_EQ(pCopy->objectId(), ids[1]);
  pCopy->step();
  EXPECT_EQ(pCopy->objectId(), ids[2]) << "the copy crosses the empty page as well";
  EXPECT_EQ(pIter->objectId(), ids[1]) << "the original stays where it was";
  EXPECT_EQ(pIter->refCount(), 1);
  EXPECT_EQ(pCopy->refCount(), 1);

  EXPECT_EQ(errorCode([] { OdDbObjectIteratorImpl::createObject(nullptr); }), eNullObjectPointer);
  EXPECT_EQ(errorCode([] { OdDbNonDBROObjectIteratorImpl::createObject(nullptr); }), eNullObjectPointer);
}

// Over entities without ids ------------------------------------------------------

TEST_F(ObjectIteratorTest, NonDatabaseItemsAreEntitiesNotIds)
{
  std::vector<OdDbEntityPtr> entities;
  Ids items;
  for (int i = 0; i < 4; ++i)
  {
    entities.push_back(OdDbEntityPtr(new IterEntity, kOdRxObjAttach));
    items.push_back(OdDbNonDBROObjectIteratorImpl::itemFromEntity(entities.back()));
  }
  PagedIds list(3, split(items, {1, 0, 3}));
  OdDbObjectIteratorPtr pIter = OdDbNonDBROObjectIteratorImpl::createObject(&list);

  std::vector<OdDbEntity*> seen;
  for (pIter->start(true, true); !pIter->done() && seen.size() < 10; pIter->step(true, true))
  {
    EXPECT_EQ(errorCode([&] { pIter->objectId(); }), eNotApplicable);
    OdDbEntityPtr pEntity = pIter->entity(kOpenForWrite, false);
    seen.push_back(pEntity.get());
    EXPECT_EQ(pEntity->refCount(), 2) << "a new reference to the stored entity";
  }
  EXPECT_EQ(seen, (std::vector<OdDbEntity*>{entities[0], entities[1], entities[2], entities[3]}));
  EXPECT_EQ(entities[0]->refCount(), 1);
  EXPECT_TRUE(pIter->entity().isNull()) << "nothing when done";

  pIter->start(false, true);
  EXPECT_EQ(pIter->entity().get(), entities[3].get());
  EXPECT_TRUE(pIter->seek(entities[2].get()));
  EXPECT_EQ(pIter->entity().get(), entities[2].get());
  EXPECT_TRUE(pIter->seek(items[0]));
  EXPECT_EQ(pIter->entity().get(), entities[0].get());
  OdDbEntityPtr pStranger(new IterEntity, kOdRxObjAttach);
  EXPECT_FALSE(pIter->seek(pStranger.get()));
  EXPECT_TRUE(pIter->done());

  // A copy is again an iterator over entities.
  pIter->seek(entities[1].get());
  OdDbObjectIteratorPtr pCopy = pIter->clone();
  EXPECT_EQ(pCopy->entity().get(), entities[1].get());
  EXPECT_EQ(errorCode([&] { pCopy->objectId(); }), eNotApplicable);
  pCopy->step();
  EXPECT_EQ(pCopy->entity().get(), entities[2].get());
}

// Over the entity chain ------------------------------------------------------------

TEST_F(ObjectIteratorTest, ChainWalksLinksBothWaysAndSkipsErased)
{
  const Ids ids = addEntities(5);
  link(ids);
  OdDbObjectIteratorPtr pIter = OdDbAc15ListObjectIteratorImpl::createObject(ids.front(), ids.back());
  EXPECT_TRUE(pIter->done());
  EXPECT_EQ(walk(pIter, true, false), ids);
  EXPECT_EQ(walk(pIter, false, false), reversed(ids));

  erase(ids[0]);
  erase(ids[2]);
  erase(ids[4]);
  pIter->start(true, true);
  EXPECT_EQ(pIter->objectId(), ids[1]);
  pIter->start(false, true);
  EXPECT_EQ(pIter->objectId(), ids[3]);
  EXPECT_EQ(walk(pIter, true, true), (Ids{ids[1], ids[3]}));
  EXPECT_EQ(walk(pIter, false, true), (Ids{ids[3], ids[1]}));

  pIter->start(true, false);
  EXPECT_TRUE(pIter->entity().isNull());
  OdDbEntityPtr pErased = pIter->entity(kOpenForRead, true);
  ASSERT_FALSE(pErased.isNull());
  EXPECT_EQ(pErased->objectId(), ids[0]);
  pErased.release();

  pIter->step();
  OdDbObjectIteratorPtr pCopy = pIter->clone();
  EXPECT_EQ(pCopy->objectId(), ids[1]);
  pCopy->step(true, false);
  EXPECT_EQ(pCopy->objectId(), ids[2]);
  EXPECT_EQ(pIter->objectId(), ids[1]);

  OdDbObjectIteratorPtr pEmpty = OdDbAc15ListObjectIteratorImpl::createObject(OdDbObjectId(), OdDbObjectId());
  EXPECT_TRUE(walk(pEmpty, true, true).empty());
}

TEST_F(ObjectIteratorTest, ChainSeekFindsErasedEntities)
{
  const Ids ids = addEntities(5);
  link(Ids(ids.begin(), ids.begin() + 4));
  erase(ids[0]);
  erase(ids[2]);
  OdDbObjectIteratorPtr pIter = OdDbAc15ListObjectIteratorImpl::createObject(ids[0], ids[3]);

  for (int i : {2, 3, 0, 1})
  {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pIter->seek(ids[i]));
    EXPECT_EQ(pIter->objectId(), ids[i]);
  }
  EXPECT_FALSE(pIter->seek(ids[4])) << "not in the chain";
  EXPECT_TRUE(pIter->done());
  {
    OdDbEntityPtr pEntity = ids[1].openObject();
    EXPECT_TRUE(pIter->seek(pEntity.get()));
    EXPECT_EQ(pIter->objectId(), ids[1]);
  }
  EXPECT_FALSE(pIter->seek(static_cast<const OdDbEntity*>(nullptr)));
  EXPECT_TRUE(pIter->done());
}

TEST_F(ObjectIteratorTest, ChainBreaksOnObjectsThatDoNotOpen)
{
  Ids ids = addEntities(3);
  {
    OdDbObjectPtr pPlain(new PlainObject, kOdRxObjAttach);
    ids.push_back(m_pDb->addObject(pPlain));
  }
  // A stub without object: the id does not open.
  const OdDbObjectId emptyId = m_pDb->idFromHandle(OdDbHandle(0x7777), true);
  ASSERT_FALSE(emptyId.isNull());
  link(Ids{ids[0], ids[1], ids[2]});
  {
    // The plain object comes after the last entity.
    OdDbObjectPtr pLast = ids[2].openObject(kOpenForWrite);
    static_cast<OdDbEntityImpl*>(pLast->impl())->setEntityLinks(ids[1], ids[3]);
  }
  OdDbObjectIteratorPtr pIter = OdDbAc15ListObjectIteratorImpl::createObject(ids[0], ids[2]);

  // Stepping from an object that is not an entity fails with that.
  pIter->start(true, false);
  for (int i = 0; i < 3; ++i)
    pIter->step(true, false);
  EXPECT_EQ(pIter->objectId(), ids[3]);
  EXPECT_EQ(errorCode([&] { pIter->step(true, false); }), eNotThatKindOfClass);

  // An id that does not open: step throws with the id, skipping ends the walk.
  {
    OdDbObjectPtr pFirst = ids[0].openObject(kOpenForWrite);
    static_cast<OdDbEntityImpl*>(pFirst->impl())->setEntityLinks(OdDbObjectId(), emptyId);
  }
  pIter->start(true, false);
  pIter->step(true, false);
  EXPECT_EQ(pIter->objectId(), emptyId);
  try
  {
    pIter->step(true, false);
    FAIL() << "expected OdError_WithId";
  }
  catch (const OdError_WithId& error)
  {
    EXPECT_EQ(error.objectId(), static_cast<OdDbStub*>(emptyId));
  }
  pIter->start(true, true);
  EXPECT_EQ(pIter->objectId(), ids[0]);
  pIter->step(true, true);
  EXPECT_TRUE(pIter->done()) << "the id that does not open ends the walk";
  EXPECT_FALSE(pIter->seek(ids[2]));
  EXPECT_TRUE(pIter->done());
}

TEST_F(ObjectIteratorTest, ChainRunningInACircleEnds)
{
  const Ids all = addEntities(5);
  const Ids ids(all.begin(), all.begin() + 4);
  // 0 -> 1 -> 2 -> 3 -> 1 and back from 1 to 3 again.
  link(ids);
  {
    OdDbObjectPtr pLast = ids[3].openObject(kOpenForWrite);
    static_cast<OdDbEntityImpl*>(pLast->impl())->setEntityLinks(ids[2], ids[1]);
    OdDbObjectPtr pSecond = ids[1].openObject(kOpenForWrite);
    static_cast<OdDbEntityImpl*>(pSecond->impl())->setEntityLinks(ids[3], ids[2]);
  }
  OdDbObjectIteratorPtr pIter = OdDbAc15ListObjectIteratorImpl::createObject(ids[0], ids[3]);
  const Ids forward = walk(pIter, true, false);
  ASSERT_LT(forward.size(), 100u);
  EXPECT_EQ(Ids(forward.begin(), forward.begin() + 4), ids);

  const Ids backward = walk(pIter, false, false);
  EXPECT_LT(backward.size(), 100u);

  // Back and forth is no circle.
  pIter->start(true, false);
  pIter->step(true, false);
  pIter->step(false, false);
  pIter->step(true, false);
  EXPECT_EQ(pIter->objectId(), ids[1]);

  EXPECT_FALSE(pIter->seek(all[4]));
  EXPECT_TRUE(pIter->done());
  for (const OdDbObjectId& id : ids)
    erase(id);
  pIter->start(true, true);
  EXPECT_TRUE(pIter->done()) << "skipping round a circle of erased entities ends";
}
}  // namespace iter_test
