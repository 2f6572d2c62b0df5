// The spatial index: deferred build, root growth and shrinking, node splits,
// shape queries against a brute-force answer, hostile extents, and the module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeTol.h"
#include "OdError.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxInit.h"
#include "RxSystemServicesImpl.h"
#include "RuntimeTestSupport.h"
#include "Si/NoSpace.h"
#include "Si/OdSiEntity.h"
#include "Si/OdSiModule.h"
#include "Si/OdSiShape.h"
#include "Si/OdSiSpatialIndex.h"
#include "Si/OdSiVisitor.h"
#include "Si/OverallSpace.h"
#include "ThreadsCounter.h"

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TestEntity : OdSiEntity
{
  TestEntity(double x0, double y0, double z0, double x1, double y1, double z1)
      : box(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1))
  {
  }
  static TestEntity point(double x, double y, double z) { return TestEntity(x, y, z, x, y, z); }

  bool extents(OdGeExtents3d& ext) const override
  {
    if (!hasExtents)
      return false;
    ext = box;
    return true;
  }
  OdGeExtents3d box;
  bool hasExtents = true;
};

struct Recorder : OdSiVisitor
{
  void visit(OdSiEntity* entity, bool completelyInside) override
  {
    hits.push_back({static_cast<TestEntity*>(entity), completelyInside});
  }
  std::map<TestEntity*, int> counts() const
  {
    std::map<TestEntity*, int> result;
    for (const auto& hit : hits) ++result[hit.first];
    return result;
  }
  bool reported(const TestEntity* e) const
  {
    return std::any_of(hits.begin(), hits.end(), [e](const auto& h) { return h.first == e; });
  }
  bool insideFlag(const TestEntity* e) const
  {
    for (const auto& hit : hits)
      if (hit.first == e) return hit.second;
    ADD_FAILURE() << "entity not reported";
    return false;
  }
  std::vector<std::pair<TestEntity*, bool>> hits;
};

// An axis-aligned query box; the z range is ignored for planar indexes.
struct BoxShape : OdSiShape
{
  explicit BoxShape(const OdGeExtents3d& b) : box(b) {}
  bool contains(const OdGeExtents3d& other, bool planar, const OdGeTol&) const override
  {
    const int axes = planar ? 2 : 3;
    for (int a = 0; a < axes; ++a)
      if (other.minPoint()[a] < box.minPoint()[a] || other.maxPoint()[a] > box.maxPoint()[a])
        return false;
    return true;
  }
  bool intersects(const OdGeExtents3d& other, bool planar, const OdGeTol&) const override
  {
    return overlaps(other, planar);
  }
  bool overlaps(const OdGeExtents3d& other, bool planar) const
  {
    const int axes = planar ? 2 : 3;
    for (int a = 0; a < axes; ++a)
      if (other.maxPoint()[a] < box.minPoint()[a] || other.minPoint()[a] > box.maxPoint()[a])
        return false;
    return true;
  }
  OdGeExtents3d box;
};

// Never contains a node, so the query descends into every node; counts the boxes
// it is shown.
struct CountingShape : OdSiShape
{
  bool contains(const OdGeExtents3d&, bool, const OdGeTol&) const override { return false; }
  bool intersects(const OdGeExtents3d&, bool, const OdGeTol&) const override
  {
    ++calls;
    return true;
  }
  mutable int calls = 0;
};

OdSiSpatialIndexPtr newIndex(int flags = 0, int depth = 30, int nodeSize = 20, double tol = 1e-10)
{
  return odSiCreateSpatialIndex(flags, 0, depth, nodeSize, tol);
}

void expectExtents(const OdSiSpatialIndex& index, const OdGePoint3d& lo, const OdGePoint3d& hi)
{
  OdGeExtents3d ext;
  ASSERT_TRUE(index.extents(ext));
  for (int a = 0; a < 3; ++a)
  {
    EXPECT_DOUBLE_EQ(lo[a], ext.minPoint()[a]) << "axis " << a;
    EXPECT_DOUBLE_EQ(hi[a], ext.maxPoint()[a]) << "axis " << a;
  }
}

// Deterministic pseudo-random numbers in [0, 1).
struct Lcg
{
  unsigned long long state = 12345;
  double next()
  {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  }
};

// Every entity whose box meets the shape is reported exactly once, and nothing
// else is reported (entities without extents aside, which every query gets).
void expectMatchesBruteForce(const OdSiSpatialIndex& index, const std::vector<TestEntity*>& held,
                             const BoxShape& shape, bool planar)
{
  Recorder recorder;
  index.query(shape, recorder);
  const std::map<TestEntity*, int> counts = recorder.counts();
  for (const auto& entry : counts)
    EXPECT_EQ(1, entry.second) << "reported more than once";
  for (TestEntity* e : held)
  {
    const bool expected = !e->hasExtents || shape.overlaps(e->box, planar);
    EXPECT_EQ(expected, counts.count(e) == 1)
        << "entity " << e->box.minPoint().x << "," << e->box.minPoint().y << ","
        << e->box.minPoint().z;
  }
  EXPECT_EQ(counts.size(), static_cast<std::size_t>(std::count_if(
                               held.begin(), held.end(),
                               [&](TestEntity* e) { return counts.count(e) == 1; })));
}

TEST(OdSiSpatialIndex, NewIndexIsEmptyAndReportsOnlyEntitiesWithoutExtents)
{
  OdSiSpatialIndexPtr index = newIndex();
  OdGeExtents3d ext;
  EXPECT_FALSE(index->extents(ext));

  TestEntity none = TestEntity::point(0, 0, 0);
  none.hasExtents = false;
  TestEntity huge(-1e10, 0, 0, 1, 1, 1);      // reaches -1e10: not bounded
  TestEntity huge2(0, 0, 0, 1, 1, 1e10);      // reaches 1e10
  TestEntity nan(kNaN, 0, 0, 1, 1, 1);        // NaN is never bounded
  TestEntity inverted(1, 1, 1, 0, 0, 0);      // minimum above maximum
  TestEntity inside(1, 1, 1, 2, 2, 2);
  for (TestEntity* e : {&none, &huge, &huge2, &nan, &inverted, &inside})
    index->insert(e);

  const OdSiShape* shapes[] = {&NoSpace::instance(), &OverallSpace::instance()};
  for (const OdSiShape* shape : shapes)
  {
    Recorder recorder;
    index->query(*shape, recorder);
    for (TestEntity* e : {&none, &huge, &huge2, &nan, &inverted})
    {
      ASSERT_TRUE(recorder.reported(e));
      EXPECT_FALSE(recorder.insideFlag(e));
    }
    EXPECT_EQ(shape == &OverallSpace::instance(), recorder.reported(&inside));
    if (recorder.reported(&inside))
    {
      EXPECT_TRUE(recorder.insideFlag(&inside));
    }
  }
  // Only the usable entity made the extents.
  expectExtents(*index, OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2));
}

TEST(OdSiSpatialIndex, PointThenSecondEntityMakesSquaredUnionWithoutGrowth)
{
  OdSiSpatialIndexPtr index = newIndex();
  OdGeExtents3d ext;
  EXPECT_FALSE(index->extents(ext));  // builds the empty index
  TestEntity a = TestEntity::point(1, 2, 3);
  index->insert(&a);
  expectExtents(*index, OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3));
  TestEntity b(4, 2, 3, 5, 3, 3);
  index->insert(&b);
  expectExtents(*index, OdGePoint3d(1, 2, 3), OdGePoint3d(5, 6, 7));
}

TEST(OdSiSpatialIndex, RootGrowsOneAxisPerStepZYX)
{
  struct Case
  {
    int flags;
    OdGePoint3d lo, hi;
  };
  const Case cases[] = {
      {0, OdGePoint3d(0, -7, -7), OdGePoint3d(8, 1, 1)},
      {kSiPlanar, OdGePoint3d(0, -7, 0), OdGePoint3d(8, 1, 1)},
  };
  for (const Case& c : cases)
  {
    OdSiSpatialIndexPtr index = newIndex(c.flags);
    TestEntity a(0, 0, 0, 1, 1, 1);
    index->insert(&a);
    expectExtents(*index, OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
    TestEntity b = TestEntity::point(5, 0.5, 0.5);
    index->insert(&b);
    expectExtents(*index, c.lo, c.hi);
    Recorder recorder;
    index->query(BoxShape(OdGeExtents3d(OdGePoint3d(4, 0, 0), OdGePoint3d(6, 1, 1))), recorder);
    EXPECT_TRUE(recorder.reported(&b));
    EXPECT_FALSE(recorder.reported(&a));
  }
}

TEST(OdSiSpatialIndex, FullLeafSplitsOnlyForAnEntityOnOneSide)
{
  struct Case
  {
    TestEntity extra;
    int expectedCalls;  // node boxes + entity boxes the query is shown
  };
  // Twenty small entities in the lower x half of the root box [0, 8]^3.
  Case cases[] = {
      {TestEntity(6, 0, 0, 7, 1, 1), 3 + 21},  // wholly right of mid 4: split
      {TestEntity(3, 0, 0, 5, 1, 1), 1 + 21},  // straddles mid: root keeps 21
  };
  for (Case& c : cases)
  {
    OdSiSpatialIndexPtr index = newIndex(0, 30, 20);
    TestEntity corner(0, 0, 0, 8, 8, 8);
    std::vector<TestEntity> small(19, TestEntity(1, 1, 1, 2, 2, 2));
    index->insert(&corner);
    for (TestEntity& e : small)
      index->insert(&e);
    CountingShape counting;
    Recorder recorder;
    index->query(counting, recorder);  // builds: root leaf with 20 entities
    EXPECT_EQ(1 + 20, counting.calls);

    index->insert(&c.extra);
    counting.calls = 0;
    Recorder after;
    index->query(counting, after);
    EXPECT_EQ(c.expectedCalls, counting.calls);
    EXPECT_EQ(21u, after.hits.size());
  }
}

TEST(OdSiSpatialIndex, DepthZeroNeverSplitsAFullLeaf)
{
  OdSiSpatialIndexPtr index = newIndex(0, 0, 2);
  std::vector<TestEntity> entities;
  for (int i = 0; i < 8; ++i)
    entities.push_back(TestEntity::point(i, i, i));
  for (TestEntity& e : entities)
    index->insert(&e);
  CountingShape counting;
  Recorder recorder;
  index->query(counting, recorder);
  EXPECT_EQ(1 + 8, counting.calls);
}

TEST(OdSiSpatialIndex, RemovingTheOnlyEntityEmptiesTheExtents)
{
  OdSiSpatialIndexPtr index = newIndex();
  TestEntity a(0, 0, 0, 1, 1, 1);
  index->insert(&a);
  OdGeExtents3d ext;
  ASSERT_TRUE(index->extents(ext));
  TestEntity stranger = TestEntity::point(0, 0, 0);
  EXPECT_FALSE(index->remove(&stranger));
  EXPECT_TRUE(index->remove(&a));
  EXPECT_FALSE(index->remove(&a));
  EXPECT_FALSE(index->extents(ext));
  TestEntity b(10, 10, 10, 11, 12, 11);
  index->insert(&b);
  expectExtents(*index, OdGePoint3d(10, 10, 10), OdGePoint3d(12, 12, 12));
}

TEST(OdSiSpatialIndex, RemovalAfterTheBoxChanged)
{
  OdSiSpatialIndexPtr index = newIndex(0, 30, 1);
  std::vector<TestEntity> entities;
  for (int i = 0; i < 16; ++i)
    entities.push_back(TestEntity(i, i, i, i + 0.5, i + 0.5, i + 0.5));
  for (TestEntity& e : entities)
    index->insert(&e);
  OdGeExtents3d ext;
  ASSERT_TRUE(index->extents(ext));

  // Still bounded but elsewhere: found by the whole-tree search.
  entities[3].box = OdGeExtents3d(OdGePoint3d(14, 1, 1), OdGePoint3d(14.5, 1.5, 1.5));
  EXPECT_TRUE(index->remove(&entities[3]));
  // No usable box any more: only looked for among the entities without extents.
  entities[5].box = OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1e10, 1, 1));
  EXPECT_FALSE(index->remove(&entities[5]));

  Recorder recorder;
  index->query(OverallSpace::instance(), recorder);
  EXPECT_FALSE(recorder.reported(&entities[3]));
  EXPECT_TRUE(recorder.reported(&entities[5]));
  EXPECT_EQ(15u, recorder.hits.size());
}

TEST(OdSiSpatialIndex, ClearReturnsToDeferredCollection)
{
  OdSiSpatialIndexPtr index = newIndex();
  TestEntity a(0, 0, 0, 1, 1, 1);
  index->insert(&a);
  OdGeExtents3d ext;
  ASSERT_TRUE(index->extents(ext));
  index->clear();
  EXPECT_FALSE(index->remove(&a));
  // Collected again: the extents are the plain union until the next build squares it.
  TestEntity b(0, 0, 0, 4, 1, 1);
  TestEntity c(0, 0, 0, 1, 2, 1);
  index->insert(&b);
  index->insert(&c);
  EXPECT_TRUE(index->remove(&c));  // taken from the pending entities
  index->insert(&c);
  expectExtents(*index, OdGePoint3d(0, 0, 0), OdGePoint3d(4, 4, 4));
  Recorder recorder;
  index->query(OverallSpace::instance(), recorder);
  EXPECT_EQ(2u, recorder.hits.size());
}

TEST(OdSiSpatialIndex, SettingsAndTolerance)
{
  OdSiSpatialIndexPtr index = newIndex(0, 30, 20, 1e-8);
  EXPECT_EQ(30, index->maxTreeDepth());
  EXPECT_EQ(20, index->maxNodeSize());
  index->setMaxTreeDepth(7);
  index->setMaxNodeSize(9);
  EXPECT_EQ(7, index->maxTreeDepth());
  EXPECT_EQ(9, index->maxNodeSize());
  TestEntity a(-100, 0, 0, 50, 1, 1);
  index->insert(&a);
  // Built: the working tolerance scales with the largest coordinate.
  EXPECT_DOUBLE_EQ(1e-8, index->tolerance().equalVector());
  // Squared to (-100, 0, 0)-(50, 150, 150): the largest coordinate is 150.
  EXPECT_DOUBLE_EQ(1e-8 * 150, index->tolerance().equalPoint());
  index->setTolerance(OdGeTol(1e-6, 2e-6));
  EXPECT_DOUBLE_EQ(2e-6, index->tolerance().equalPoint());
}

// Random boxes, random queries, several tree shapes: the index must agree with a
// plain test of every box, before and after removals and direct insertions.
TEST(OdSiSpatialIndex, QueriesAgreeWithBruteForce)
{
  struct Config
  {
    int flags;
    int depth;
    int nodeSize;
    double tol;
  };
  const Config configs[] = {
      {0, 30, 20, 1e-10}, {kSiPlanar, 30, 20, 1e-10}, {0, 30, 1, 0.0},
      {kSiPlanar, 5, 2, 1e-10}, {kSiLockModify | kSiLockBuild, 30, 30, 1e-10}, {0, 255, 0, 1e-10},
  };
  for (const Config& config : configs)
  {
    SCOPED_TRACE(config.flags * 1000 + config.nodeSize);
    const bool planar = (config.flags & kSiPlanar) != 0;
    Lcg rng;
    std::vector<std::unique_ptr<TestEntity>> owned;
    std::vector<TestEntity*> held;
    auto makeEntity = [&](double scale) {
      const double x = rng.next() * scale, y = rng.next() * scale, z = rng.next() * scale;
      const double size = rng.next() * scale * 0.1;
      owned.emplace_back(new TestEntity(x, y, z, x + size, y + size * rng.next(), z + size));
      if (rng.next() < 0.03) owned.back()->hasExtents = false;
      return owned.back().get();
    };
    OdSiSpatialIndexPtr index =
        odSiCreateSpatialIndex(config.flags, 50, config.depth, config.nodeSize, config.tol);
    for (int i = 0; i < 300; ++i)
    {
      held.push_back(makeEntity(100));
      index->insert(held.back());
    }
    auto check = [&]() {
      for (int q = 0; q < 40; ++q)
      {
        const double x = rng.next() * 140 - 20, y = rng.next() * 140 - 20, z = rng.next() * 140 - 20;
        const double s = rng.next() * 60;
        expectMatchesBruteForce(
            *index, held, BoxShape(OdGeExtents3d(OdGePoint3d(x, y, z), OdGePoint3d(x + s, y + s, z + s))),
            planar);
      }
      expectMatchesBruteForce(*index, held,
                              BoxShape(OdGeExtents3d(OdGePoint3d(-1e9, -1e9, -1e9),
                                                     OdGePoint3d(1e9, 1e9, 1e9))),
                              planar);
    };
    check();
    // Direct insertions, some far outside so the root must grow.
    for (int i = 0; i < 100; ++i)
    {
      held.push_back(makeEntity(i % 10 == 0 ? 5000 : 100));
      index->insert(held.back());
    }
    check();
    // Remove every third entity.
    std::vector<TestEntity*> kept;
    for (std::size_t i = 0; i < held.size(); ++i)
    {
      if (i % 3 == 0)
        EXPECT_TRUE(index->remove(held[i]));
      else
        kept.push_back(held[i]);
    }
    held.swap(kept);
    check();
    // Remove all: the extents become empty once the tree is empty.
    for (TestEntity* e : held)
      EXPECT_TRUE(index->remove(e));
    OdGeExtents3d ext;
    EXPECT_FALSE(index->extents(ext));
    Recorder recorder;
    index->query(OverallSpace::instance(), recorder);
    EXPECT_TRUE(recorder.hits.empty());
  }
}

// Growing the root doubles one axis per step; an axis of length 0 never grows, so
// the insertion must find another way (here the extents are flat in y because the
// widening of a flat axis is lost to rounding at 1e9).
TEST(OdSiSpatialIndex, GrowthTowardsAFlatAxisEnds)
{
  OdSiSpatialIndexPtr index = newIndex(0, 30, 20, 0.0);
  TestEntity a(0, 1e9, 0, 1e-11, 1e9, 0);
  index->insert(&a);
  OdGeExtents3d ext;
  ASSERT_TRUE(index->extents(ext));
  ASSERT_EQ(ext.minPoint().y, ext.maxPoint().y);
  TestEntity b = TestEntity::point(0, 2e9, 0);
  index->insert(&b);
  ASSERT_TRUE(index->extents(ext));
  EXPECT_TRUE(ext.contains(b.box));
  const std::vector<TestEntity*> held = {&a, &b};
  expectMatchesBruteForce(*index, held,
                          BoxShape(OdGeExtents3d(OdGePoint3d(-1, 1.5e9, -1), OdGePoint3d(1, 3e9, 1))),
                          false);
  expectMatchesBruteForce(*index, held,
                          BoxShape(OdGeExtents3d(OdGePoint3d(-1, 0, -1), OdGePoint3d(1, 1.5e9, 1))),
                          false);
}

// A planar tree never splits along z, so an entity above or below the extents in
// z must not make the root grow for ever.
TEST(OdSiSpatialIndex, PlanarIndexTakesEntitiesOutsideInZ)
{
  OdSiSpatialIndexPtr index = newIndex(kSiPlanar);
  TestEntity a(0, 0, 0, 1, 1, 0);
  index->insert(&a);
  OdGeExtents3d ext;
  ASSERT_TRUE(index->extents(ext));
  TestEntity b(0.5, 0.5, 5, 0.7, 0.7, 6);
  TestEntity c(3, 3, -4, 4, 4, -4);
  index->insert(&b);
  index->insert(&c);
  ASSERT_TRUE(index->extents(ext));
  EXPECT_TRUE(ext.contains(c.box));
  const std::vector<TestEntity*> held = {&a, &b, &c};
  expectMatchesBruteForce(*index, held,
                          BoxShape(OdGeExtents3d(OdGePoint3d(0.6, 0.6, 0), OdGePoint3d(0.65, 0.65, 0))),
                          true);
  expectMatchesBruteForce(*index, held,
                          BoxShape(OdGeExtents3d(OdGePoint3d(2, 2, 0), OdGePoint3d(5, 5, 0))), true);
}

// Tolerances that are NaN or negative, and piles of identical points in leaves
// that may always split: every operation ends and answers correctly.
TEST(OdSiSpatialIndex, HostileTolerancesAndDegenerateDataTerminate)
{
  const double tolerances[] = {kNaN, -1.0, 0.0};
  for (double tol : tolerances)
  {
    OdSiSpatialIndexPtr index = newIndex(0, 1000, 0, tol);
    std::vector<TestEntity> same(50, TestEntity::point(3, 3, 3));
    std::vector<TestEntity*> held;
    for (TestEntity& e : same)
    {
      index->insert(&e);
      held.push_back(&e);
    }
    OdGeExtents3d ext;
    ASSERT_TRUE(index->extents(ext));
    std::vector<TestEntity> spread;
    for (int i = 0; i < 40; ++i)
      spread.push_back(TestEntity::point(i * 97.0 - 2000, 3, -i * 1e-3));
    for (TestEntity& e : spread)
    {
      index->insert(&e);
      held.push_back(&e);
    }
    index->setTolerance(OdGeTol(tol, tol));
    TestEntity late = TestEntity::point(9e9, -9e9, 9e9);
    index->insert(&late);
    held.push_back(&late);
    expectMatchesBruteForce(*index, held,
                            BoxShape(OdGeExtents3d(OdGePoint3d(-100, 0, -1), OdGePoint3d(100, 5, 5))),
                            false);
    index->insert(&same[0]);  // a second occurrence
    EXPECT_TRUE(index->remove(&same[0]));
    EXPECT_TRUE(index->remove(&same[0]));
    EXPECT_FALSE(index->remove(&same[0]));
    EXPECT_TRUE(index->remove(&late));
  }
}

// With the lock flags set and more than one thread running, concurrent insertions
// and removals go through the index mutex.
TEST(OdSiSpatialIndex, LockedIndexTakesConcurrentInsertionsAndRemovals)
{
  OdSiSpatialIndexPtr index = newIndex(kSiLockModify | kSiLockBuild, 30, 4);
  const int kThreads = 4, kPerThread = 300;
  std::vector<TestEntity> entities;
  for (int i = 0; i < kThreads * kPerThread; ++i)
    entities.push_back(TestEntity(i % 37, i % 41, i % 43, i % 37 + 0.5, i % 41 + 0.5, i % 43 + 0.5));
  ++odRunningThreadCount();
  ++odRunningThreadCount();
  auto work = [&](int t, bool built) {
    for (int i = t * kPerThread; i < (t + 1) * kPerThread; ++i)
    {
      index->insert(&entities[i]);
      if (built && i % 2 == 0)
        index->remove(&entities[i]);
    }
  };
  for (bool built : {false, true})
  {
    if (built)
    {
      index->clear();
      OdGeExtents3d ext;
      index->extents(ext);  // built and empty: insertions go straight into the tree
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back(work, t, built);
    for (std::thread& thread : threads)
      thread.join();
    Recorder recorder;
    index->query(OverallSpace::instance(), recorder);
    EXPECT_EQ(static_cast<std::size_t>(built ? kThreads * kPerThread / 2 : kThreads * kPerThread),
              recorder.hits.size());
  }
  --odRunningThreadCount();
  --odRunningThreadCount();
}

class OdSiModuleTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(odrxStartRuntime(&m_services)); }
  void TearDown() override { odrxStopRuntime(); }
  OdStaticRxObject<RxSystemServicesImpl> m_services;
};

TEST_F(OdSiModuleTest, LoadRegistersTheClassUntilTheLastUnload)
{
  EXPECT_EQ(eNotInitializedYet, errorCode([] { odSiUnloadModule(); }));
  ASSERT_EQ(nullptr, OdSiSpatialIndex::classDesc());
  odSiLoadModule();
  ASSERT_NE(nullptr, OdSiSpatialIndex::classDesc());
  EXPECT_EQ(L"OdSiSpatialIndex", text(OdSiSpatialIndex::classDesc()->name()));
  OdRxModulePtr pModule = odrxGetDynamicLinker()->getModule(L"ZU_SpatialIndex.dll");
  ASSERT_FALSE(pModule.isNull());
  EXPECT_EQ(L"ZU_SpatialIndex.dll", text(pModule->moduleName()));
  pModule.release();

  odSiLoadModule();  // counted, started once
  EXPECT_EQ(eExtendedError, errorCode([] { OdSiSpatialIndex::registerClass(); }));

  OdSiSpatialIndexPtr index = newIndex();
  EXPECT_EQ(OdSiSpatialIndex::classDesc(), index->getRxClass());
  EXPECT_EQ(index.get(), index->queryInterface(OdSiSpatialIndex::classDesc()));
  index->release();  // the reference queryInterface added

  odSiUnloadModule();
  EXPECT_NE(nullptr, OdSiSpatialIndex::classDesc());
  odSiUnloadModule();
  EXPECT_EQ(nullptr, OdSiSpatialIndex::classDesc());
  EXPECT_TRUE(odrxGetDynamicLinker()->getModule(L"ZU_SpatialIndex.dll").isNull());
  EXPECT_EQ(eNotInitializedYet, errorCode([] { odSiUnloadModule(); }));
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdSiSpatialIndex::unregisterClass(); }));
}
}  // namespace
