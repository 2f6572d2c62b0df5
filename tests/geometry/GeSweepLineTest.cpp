// Tests of the sweep over straight segments: event queue, active list, engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "../../geometry/OdGeSwLnActiveList.h"
#include "../../geometry/OdGeSwLnEvent.h"
#include "../../geometry/OdGeSwLnEventQueue.h"
#include "../../geometry/OdGeSweepLine.h"
#include "Ge/OdGeTol.h"

namespace
{
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdArray<OdGeSwLnSegment> makeSegments(const std::vector<std::vector<double> >& rows)
{
  OdArray<OdGeSwLnSegment> out;
  for (const auto& r : rows)
    out.append(OdGeSwLnSegment(r[0], r[1], r[2], r[3]));
  return out;
}

// What the catcher saw at one event.
struct Seen
{
  double x;
  double y;
  std::vector<OdInt32> active;
  unsigned size;
  bool mapForm;
  unsigned entries;
};

class RecordingCatcher : public OdGeSwLnEventCatcher
{
public:
  void catchEvent(const double* point, const OdGeSwLnActiveList& active,
                  const OdGeSwLnEvent& event) override
  {
    Seen s{point[0], point[1], {}, active.size(), event.isMapForm(), event.numEntries()};
    for (auto it = active.begin(); it != active.end(); ++it)
      s.active.push_back(*it);
    seen.push_back(s);
  }
  std::vector<Seen> seen;
};

// ---- Active-list order ----

struct OrderState
{
  double point[2];
  OdInt32 flag;
};

// Brute-force check that less is a strict weak order over all indices.
::testing::AssertionResult isStrictWeakOrder(const OdGeSwLnActiveList::Less& less, OdInt32 n)
{
  for (OdInt32 a = 0; a < n; ++a)
  {
    if (less(a, a))
      return ::testing::AssertionFailure() << "irreflexivity fails for " << a;
    for (OdInt32 b = 0; b < n; ++b)
    {
      if (less(a, b) && less(b, a))
        return ::testing::AssertionFailure() << "asymmetry fails for " << a << ", " << b;
      for (OdInt32 c = 0; c < n; ++c)
      {
        if (less(a, b) && less(b, c) && !less(a, c))
          return ::testing::AssertionFailure()
                 << "transitivity fails for " << a << ", " << b << ", " << c;
        const bool eqAB = !less(a, b) && !less(b, a);
        const bool eqBC = !less(b, c) && !less(c, b);
        const bool eqAC = !less(a, c) && !less(c, a);
        if (eqAB && eqBC && !eqAC)
          return ::testing::AssertionFailure()
                 << "equivalence not transitive for " << a << ", " << b << ", " << c;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(GeSweepActiveList, OrderIsStrictWeakOrderOverDegenerateTables)
{
  const double p = 1e-10;
  // Coincident starts and ends, near-coincident ends (within ptol, ptol / 4 and
  // 1e-15), ordinates chained by fractions of ptol, collinear overlaps,
  // vertical and zero-length segments.
  const OdArray<OdGeSwLnSegment> segs = makeSegments({
      {-1, -1, 0, 0},           {-1, 1, 0, 0},         {0, 0, 1, 1},
      {0, 0, 1, -1},            {0, 0, 1, 0},          {0, 0.6 * p, 1, 0.6 * p},
      {0, 1.2 * p, 1, 1.2 * p}, {0, 1.8 * p, 1, 1.8 * p}, {0, 0.3 * p, 1, 0.3 * p + 1e-12},
      {0, 0, 2, 2},             {1, 1, 3, 3},          {0, 1e-15, 1, 1},
      {1e-15, 0, 1, -1},        {0, 0, 0, 5},          {0, 0, 0, 0},
      {1, 1, 1, 1},             {-1, 0.25 * p, 0, 0},  {0, 0, 1e-6, 1e-16},
      {0.5, -3, 0.5, 3},        {-2, 0, 2, 0},         {-2, 0, 2, 1e-11},
  });
  const OdInt32 n = static_cast<OdInt32>(segs.size());
  const double pxs[] = {-1, -1e-11, 0, 1e-11, 0.25 * p, 0.5, 1, 2, 5};
  const double pys[] = {-kInf, 0, 0.5 * p, p, -p, 1, -1};
  for (double px : pxs)
  {
    for (double py : pys)
    {
      for (OdInt32 flag = 0; flag <= 1; ++flag)
      {
        OrderState st{{px, py}, flag};
        OdGeSwLnActiveList::Less less(st.point, &st.flag, 1e-10, p, segs.getPtr());
        EXPECT_TRUE(isStrictWeakOrder(less, n)) << "Px " << px << " Py " << py << " flag " << flag;
      }
    }
  }
}

TEST(GeSweepActiveList, TiesAtThePointFollowTheFlag)
{
  const OdArray<OdGeSwLnSegment> segs =
      makeSegments({{-1, -1, 0, 0}, {-1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, -1}});
  OrderState st{{0, 0}, 0};
  OdGeSwLnActiveList::Less less(st.point, &st.flag, 1e-10, 1e-10, segs.getPtr());
  // Before the event: the order left of the meeting point, larger slope lower.
  EXPECT_TRUE(less(0, 1));
  EXPECT_FALSE(less(1, 0));
  st.flag = 1;
  // After it: the order right of the point, smaller slope lower.
  EXPECT_TRUE(less(3, 2));
  EXPECT_FALSE(less(2, 3));
  // Ordinates apart by more than ptol decide whatever the slopes.
  st.point[0] = 0.5;
  EXPECT_TRUE(less(3, 2));
  st.point[1] = -kInf;  // while the catcher runs every tie lies ahead
  EXPECT_TRUE(less(3, 2));
}

TEST(GeSweepActiveList, InsertKeepsListSortedAndRestoreOrderRepairs)
{
  const OdArray<OdGeSwLnSegment> segs = makeSegments({
      {0, 0, 4, 4},   // 0
      {0, 4, 4, 0},   // 1
      {0, 1, 4, 1},   // 2
      {0, 1, 4, 1},   // 3: same as 2
      {0, 3, 4, 3.5}, // 4
  });
  OrderState st{{0.5, 0}, 0};
  OdGeSwLnActiveList list(st.point, &st.flag, 1e-10, 1e-10, segs.getPtr());
  for (OdInt32 s = 0; s < 5; ++s)
    list.insert(s);
  std::vector<OdInt32> order(list.begin(), list.end());
  EXPECT_EQ(order, (std::vector<OdInt32>{0, 2, 3, 4, 1}));
  EXPECT_FALSE(list.restoreOrder());
  // Equivalent segments: a new one goes after the existing ones.
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), list.less()));
  EXPECT_EQ(list.findSegment(3), std::next(list.begin(), 2));
  EXPECT_EQ(list.firstOfRun(std::next(list.begin(), 2)), std::next(list.begin(), 1));
  EXPECT_EQ(list.lastOfRun(std::next(list.begin(), 1)), std::next(list.begin(), 2));

  // Move the sweep past crossings without events: the list falls out of order.
  st.point[0] = 3.5;
  EXPECT_FALSE(std::is_sorted(list.begin(), list.end(), list.less()));
  EXPECT_TRUE(list.restoreOrder());
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), list.less()));
  order.assign(list.begin(), list.end());
  EXPECT_EQ(order, (std::vector<OdInt32>{1, 2, 3, 4, 0}));  // equivalents keep their order
  // A segment not in the list is found nowhere.
  list.erase(list.findSegment(4));
  EXPECT_EQ(list.findSegment(4), list.end());
  EXPECT_EQ(list.scanSegment(4), list.end());
}

TEST(GeSweepActiveList, NeighboursAfterRemoval)
{
  const OdArray<OdGeSwLnSegment> segs =
      makeSegments({{0, 0, 2, 0}, {0, 1, 2, 1}, {0, 2, 2, 2}, {0, 3, 2, 3}});
  OrderState st{{1, 0}, 0};
  OdGeSwLnActiveList list(st.point, &st.flag, 1e-10, 1e-10, segs.getPtr());
  for (OdInt32 s = 0; s < 4; ++s)
    list.insert(s);
  OdGeSwLnActiveList::iterator lower, upper;
  OdGeSwLnActiveList::NodeArray nodes;
  nodes.append(list.findSegment(0));
  EXPECT_FALSE(list.neighboursAfterRemoval(nodes, lower, upper));  // removes the bottom
  EXPECT_EQ(*upper, 1);
  nodes.clear();
  nodes.append(list.findSegment(2));
  nodes.append(list.findSegment(1));
  ASSERT_TRUE(list.neighboursAfterRemoval(nodes, lower, upper));
  EXPECT_EQ(*lower, 0);  // the bottom node counts like any other
  EXPECT_EQ(*upper, 3);
}

// ---- Event queue ----

TEST(GeSweepEventQueue, EventAddTurnsCompactIntoMap)
{
  OdGeSwLnEvent ev(OdGeSwLnEvent::kCross, 4, 7);
  EXPECT_FALSE(ev.isMapForm());
  ev.add(OdGeSwLnEvent::kCross, 7, 4);
  EXPECT_FALSE(ev.isMapForm());
  ev.add(OdGeSwLnEvent::kStart, 4);
  EXPECT_FALSE(ev.isMapForm());
  ev.add(OdGeSwLnEvent::kEnd, 2);
  ASSERT_TRUE(ev.isMapForm());
  const OdGeSwLnEvent::EntryMap expected{{2, 1}, {4, 2}, {7, 2}};
  EXPECT_EQ(*ev.entries(), expected);
  ev.add(OdGeSwLnEvent::kEnd, 4);  // a present segment keeps its role
  EXPECT_EQ(ev.entries()->at(4), OdGeSwLnEvent::kCross);
}

TEST(GeSweepEventQueue, ClosedLoopGivesOneMapEventPerVertex)
{
  // A hexagon without vertical edges, edges in the sweep frame.
  const double v[6][2] = {{0, 0}, {2, -1}, {4, 0.5}, {5, 3}, {3, 4}, {1, 2.5}};
  OdArray<OdGeSwLnSegment> segs;
  for (int i = 0; i < 6; ++i)
  {
    const double* a = v[i];
    const double* b = v[(i + 1) % 6];
    segs.append(a[0] < b[0] ? OdGeSwLnSegment(a[0], a[1], b[0], b[1])
                            : OdGeSwLnSegment(b[0], b[1], a[0], a[1]));
  }
  OdGeSwLnEventQueue q(1e-11);
  q.addSegments(segs);
  q.thinCoincidentBundles(segs);
  q.snapEventX(segs);
  ASSERT_EQ(q.size(), 6u);
  for (auto it = q.begin(); it != q.end(); ++it)
  {
    EXPECT_TRUE(it->second.isMapForm());
    EXPECT_EQ(it->second.numEntries(), 2u);
  }
}

TEST(GeSweepEventQueue, CloseXOrdersByYAndSnaps)
{
  const double tq = 1e-11;
  OdArray<OdGeSwLnSegment> segs = makeSegments({
      {1 + tq / 2, 0, 3, 1},  // 0: starts lower, tq / 2 right
      {1, 5, 2, 5},           // 1: starts higher
      {4, 0, 6, 0},           // 2
      {4 + tq / 3, tq / 3, 7, 1},  // 3: start within tq in x and y of 2's start
      {8, 0, 8, 9},           // 4: vertical
  });
  OdGeSwLnEventQueue q(tq);
  q.addSegments(segs);
  // (1+tq/2, 0), (1, 5), (2, 5), (3, 1), (4, 0) shared, (6, 0), (7, 1).
  EXPECT_EQ(q.size(), 7u);
  q.thinCoincidentBundles(segs);
  q.snapEventX(segs);
  auto it = q.begin();
  EXPECT_EQ(it->first.y, 0.0);
  EXPECT_EQ(std::next(it)->first.y, 5.0);
  EXPECT_EQ(it->first.x, std::next(it)->first.x);
  EXPECT_EQ(segs[0].x0, segs[1].x0);
  EXPECT_EQ(segs[2].x0, 4.0);
  EXPECT_EQ(segs[3].x0, 4.0 + tq / 3);  // merged when added, not moved
}

TEST(GeSweepEventQueue, ThinsCoincidentBundles)
{
  // 11 segments start at the origin; `common` of them end at one point.
  struct Case
  {
    int common;
    std::vector<OdInt32> kept;
  };
  const Case cases[] = {{4, {0, 1}}, {5, {0}}, {2, {0, 1}}};
  for (const Case& c : cases)
  {
    OdArray<OdGeSwLnSegment> segs;
    for (int i = 0; i < 11; ++i)
      segs.append(i < c.common ? OdGeSwLnSegment(0, 0, 5, 5) : OdGeSwLnSegment(0, 0, 1 + i, -i));
    OdGeSwLnEventQueue q(1e-11);
    q.addSegments(segs);
    q.thinCoincidentBundles(segs);
    const OdGeSwLnEvent& start = q.begin()->second;
    for (int i = 0; i < c.common; ++i)
    {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end();
      EXPECT_EQ(start.contains(i), kept) << "common " << c.common << " segment " << i;
    }
    for (int i = c.common; i < 11; ++i)
      EXPECT_TRUE(start.contains(i));
    // The end event keeps every end entry.
    EXPECT_EQ(q.find(OdGeSwLnEventQueue::Point{5, 5})->second.numEntries(),
              static_cast<unsigned>(c.common));
  }
}

TEST(GeSweepEventQueue, ManySegmentBoundaryComesOutInToleranceOrder)
{
  // A 400-gon whose vertices are jittered by fractions of tq, so that many
  // of them fall within tq of each other in x (a chain the order must survive).
  const double tq = 1e-11;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(-0.9 * tq, 0.9 * tq);
  std::vector<std::pair<double, double> > v;
  const int n = 400;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2 * M_PI * i / n;
    // Quantised x puts several vertices at nearly the same x.
    const double x = std::round(std::cos(a) * 20) / 20 + jitter(rng);
    v.emplace_back(x, std::sin(a) + jitter(rng));
  }
  OdArray<OdGeSwLnSegment> segs;
  for (int i = 0; i < n; ++i)
  {
    auto a = v[i], b = v[(i + 1) % n];
    if (a.first > b.first)
      std::swap(a, b);
    segs.append(OdGeSwLnSegment(a.first, a.second, b.first, b.second));
  }
  OdGeSwLnEventQueue q(tq);
  q.addSegments(segs);
  q.thinCoincidentBundles(segs);
  q.snapEventX(segs);
  std::vector<OdGeSwLnEventQueue::Point> pts;
  for (auto it = q.begin(); it != q.end(); ++it)
    pts.push_back(it->first);
  ASSERT_GT(pts.size(), 10u);
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      ASSERT_TRUE(q.isLess(pts[i], pts[j])) << i << " " << j;
  // Every segment's ends lie at events.
  for (unsigned i = 0; i < segs.size(); ++i)
  {
    if (segs[i].x0 == segs[i].x1)
      continue;
    EXPECT_NE(q.find(OdGeSwLnEventQueue::Point{segs[i].x0, segs[i].y0}), q.end());
  }
}

// ---- Engine ----

TEST(GeSweepLine, EmptyAndSingleSegment)
{
  RecordingCatcher c;
  OdArray<OdGeSwLnSegment> none;
  odgeSweepLine(c, none, OdGeTol());
  EXPECT_TRUE(c.seen.empty());

  OdArray<OdGeSwLnSegment> one = makeSegments({{0, 0, 2, 1}});
  odgeSweepLine(c, one, OdGeTol());
  ASSERT_EQ(c.seen.size(), 2u);
  EXPECT_TRUE(c.seen[0].active.empty());
  EXPECT_EQ(c.seen[1].active, std::vector<OdInt32>{0});
  EXPECT_EQ(c.seen[1].size, 1u);
  EXPECT_EQ(c.seen[1].x, 2.0);
}

TEST(GeSweepLine, CrossingSwapsAtTheCrossingEvent)
{
  RecordingCatcher c;
  OdArray<OdGeSwLnSegment> segs = makeSegments({{0, 0, 4, 4}, {0, 4, 4, 0}});
  odgeSweepLine(c, segs, OdGeTol());
  ASSERT_EQ(c.seen.size(), 5u);
  EXPECT_EQ(c.seen[2].x, 2.0);
  EXPECT_EQ(c.seen[2].y, 2.0);
  EXPECT_EQ(c.seen[2].active, (std::vector<OdInt32>{0, 1}));  // left of the crossing
  EXPECT_EQ(c.seen[3].active, (std::vector<OdInt32>{1, 0}));
}

TEST(GeSweepLine, TouchingAndCollinearSegmentsDoNotCross)
{
  struct Case
  {
    const char* name;
    std::vector<std::vector<double> > rows;
    size_t events;
  };
  const Case cases[] = {
      {"shared end", {{0, 0, 2, 2}, {2, 2, 4, 0}}, 3},
      {"collinear overlap", {{0, 0, 4, 4}, {1, 1, 5, 5}}, 4},
      {"near an end in x", {{0, 0, 4, 4}, {2 - 5e-11, 0, 2 - 5e-11, 4}}, 2},
      {"flat within 2 ptol", {{0, 1, 4, 1 + 1.5e-10}, {0, 0, 4, 2}}, 4},
  };
  for (const Case& k : cases)
  {
    RecordingCatcher c;
    OdArray<OdGeSwLnSegment> segs = makeSegments(k.rows);
    odgeSweepLine(c, segs, OdGeTol());
    EXPECT_EQ(c.seen.size(), k.events) << k.name;
  }
  RecordingCatcher c;
  OdArray<OdGeSwLnSegment> segs = makeSegments({{0, 0, 2, 2}, {2, 2, 4, 0}});
  odgeSweepLine(c, segs, OdGeTol());
  ASSERT_EQ(c.seen.size(), 3u);
  EXPECT_TRUE(c.seen[1].mapForm);
  EXPECT_EQ(c.seen[1].entries, 2u);
  EXPECT_EQ(c.seen[2].active, std::vector<OdInt32>{1});
}

TEST(GeSweepLine, SquareWithSquareHole)
{
  // Sweep frame; the four vertical edges take no part.
  OdArray<OdGeSwLnSegment> segs = makeSegments({
      {0, 0, 10, 0}, {0, 10, 10, 10}, {0, 0, 0, 10}, {10, 0, 10, 10},
      {3, 3, 7, 3},  {3, 7, 7, 7},    {3, 3, 3, 7},  {7, 3, 7, 7},
  });
  RecordingCatcher c;
  odgeSweepLine(c, segs, OdGeTol());
  struct Expected
  {
    double x, y;
    std::vector<OdInt32> active;
  };
  const std::vector<Expected> expected = {
      {0, 0, {}},          {0, 10, {0}},        {3, 3, {0, 1}},   {3, 7, {0, 4, 1}},
      {7, 3, {0, 4, 5, 1}}, {7, 7, {0, 5, 1}}, {10, 0, {0, 1}}, {10, 10, {1}},
  };
  ASSERT_EQ(c.seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
  {
    EXPECT_EQ(c.seen[i].x, expected[i].x) << i;
    EXPECT_EQ(c.seen[i].y, expected[i].y) << i;
    EXPECT_EQ(c.seen[i].active, expected[i].active) << i;
  }

  // The same boundary turned by 45 degrees: every vertex is a map-form event
  // where two edges meet.
  const double h = 5 * std::sqrt(2.0), k = 2 * std::sqrt(2.0);
  OdArray<OdGeSwLnSegment> diamond = makeSegments({
      {-h, 0, 0, -h}, {-h, 0, 0, h}, {0, -h, h, 0}, {0, h, h, 0},
      {-k, 0, 0, -k}, {-k, 0, 0, k}, {0, -k, k, 0}, {0, k, k, 0},
  });
  RecordingCatcher d;
  odgeSweepLine(d, diamond, OdGeTol());
  ASSERT_EQ(d.seen.size(), 8u);
  const std::vector<std::vector<OdInt32> > dExpected = {
      {},           {0, 1},       {0, 4, 5, 1}, {2, 4, 5, 1},  // (-h, 0) (-k, 0) (0, -h) (0, -k)
      {2, 6, 5, 1}, {2, 6, 7, 1}, {2, 6, 7, 3}, {2, 3},        // (0, k) (0, h) (k, 0) (h, 0)
  };
  for (size_t i = 0; i < dExpected.size(); ++i)
  {
    EXPECT_TRUE(d.seen[i].mapForm) << i;
    EXPECT_EQ(d.seen[i].active, dExpected[i]) << i;
  }
}

TEST(GeSweepLine, DegenerateInputNeverCrashesOrLoops)
{
  const double big = 1e300;
  const std::vector<std::vector<std::vector<double> > > inputs = {
      {{1, 1, 1, 1}, {2, 2, 2, 2}},                          // zero length
      {{0, 0, 1e-13, 0}, {0, 0, 1e-13, 1e-13}, {0, 1, 2, 1}},  // shorter than tq
      {{kNaN, 0, 1, 1}, {0, kNaN, 1, 1}, {0, 0, kNaN, 1}, {0, 0, 1, kNaN}, {0, 0, 2, 2}},
      {{-kInf, 0, 1, 1}, {0, 0, kInf, 1}, {0, 0, 1, 1}},
      {{-big, -big, big, big}, {-big, big, big, -big}, {0, 0, 1, 0}},
      {{3, 0, 1, 5}, {0, 0, 1, 1}},                          // reversed
      {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},           // identical
  };
  for (size_t i = 0; i < inputs.size(); ++i)
  {
    RecordingCatcher c;
    OdArray<OdGeSwLnSegment> segs = makeSegments(inputs[i]);
    odgeSweepLine(c, segs, OdGeTol());
    for (const Seen& s : c.seen)
      EXPECT_LE(s.active.size(), segs.size()) << i;
    // No segment outlives its end: the last slab holds only segments ending there.
    if (!c.seen.empty())
    {
      for (OdInt32 s : c.seen.back().active)
        EXPECT_EQ(segs[s].x1, c.seen.back().x) << i;
    }
  }
  // A segment shorter than the queue tolerance never enters the list.
  RecordingCatcher c;
  OdArray<OdGeSwLnSegment> segs = makeSegments({{0, 0, 1e-13, 0}, {0, 1, 2, 1}});
  odgeSweepLine(c, segs, OdGeTol());
  ASSERT_EQ(c.seen.size(), 2u);
  EXPECT_EQ(c.seen[1].active, std::vector<OdInt32>{1});
}

// Sweeps segs and checks that at every event the list handed over is the
// order of the slab it closes, checked at the slab's middle, that every
// segment cutting the middle is in it, and that events come in order.
void checkSlabs(OdArray<OdGeSwLnSegment> segs, unsigned seed)
{
  const OdArray<OdGeSwLnSegment> original = segs;
  RecordingCatcher c;
  odgeSweepLine(c, segs, OdGeTol());
  ASSERT_FALSE(c.seen.empty());
  for (size_t e = 1; e < c.seen.size(); ++e)
  {
    ASSERT_TRUE(c.seen[e - 1].x < c.seen[e].x ||
                (c.seen[e - 1].x == c.seen[e].x && c.seen[e - 1].y < c.seen[e].y))
        << "seed " << seed << " event " << e;
    const double xl = c.seen[e - 1].x, xr = c.seen[e].x;
    if (xr - xl < 1e-4)
      continue;
    const double xm = (xl + xr) / 2;
    std::vector<OdInt32> cut;
    for (unsigned i = 0; i < original.size(); ++i)
    {
      if (original[i].x0 < xm && xm < original[i].x1)
        cut.push_back(static_cast<OdInt32>(i));
    }
    std::vector<OdInt32> got = c.seen[e].active;
    std::vector<OdInt32> sortedGot = got, sortedCut = cut;
    std::sort(sortedGot.begin(), sortedGot.end());
    std::sort(sortedCut.begin(), sortedCut.end());
    ASSERT_EQ(sortedGot, sortedCut) << "seed " << seed << " event " << e;
    for (size_t k = 1; k < got.size(); ++k)
      ASSERT_LE(original[got[k - 1]].yAt(xm), original[got[k]].yAt(xm) + 1e-7)
          << "seed " << seed << " event " << e;
  }
}

// Random segments, on a grid and in general position.
TEST(GeSweepLine, RandomSegmentsGiveTheSlabOrderAtEveryEvent)
{
  for (unsigned seed = 1; seed <= 20; ++seed)
  {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coord(0, 40);
    std::uniform_real_distribution<double> real(-1000.0, 1000.0);
    // Odd seeds: an integer grid (shared ends, collinear overlaps, crossings
    // at ends); even seeds: general positions with many crossings.
    const bool grid = seed % 2 != 0;
    auto next = [&]() { return grid ? double(coord(rng)) : real(rng); };
    OdArray<OdGeSwLnSegment> segs;
    for (int i = 0; i < (grid ? 25 : 60); ++i)
    {
      double x0 = next(), y0 = next(), x1 = next(), y1 = next();
      if (x0 > x1)
      {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      segs.append(OdGeSwLnSegment(x0, y0, x1, y1));
    }
    checkSlabs(segs, seed);
  }
}

// Many segments through one point: a single crossing event swaps them all.
TEST(GeSweepLine, StarThroughOnePoint)
{
  OdArray<OdGeSwLnSegment> segs;
  for (int i = 0; i < 40; ++i)
  {
    const double m = std::tan(-1.4 + 2.8 * i / 39.0);
    segs.append(OdGeSwLnSegment(-1, -m, 1, m));
  }
  checkSlabs(segs, 0);
}

TEST(GeSweepLine, CrossingTests)
{
  const OdGeTol tol;
  const OdArray<OdGeSwLnSegment> segs = makeSegments({
      {0, 0, 4, 4},              // 0
      {0, 4, 4, 0},              // 1: crosses 0 at (2, 2)
      {0, 4 - 2e-11, 2 + 5e-11, 2 - 2e-11},  // 2: meets 0 within ptol of its end
      {0, 1, 4, 1 + 1.5e-10},    // 3: rises by less than 2 ptol
      {0, 0, 4, 4 + 1e-12},      // 4: nearly parallel to 0
  });
  struct Case
  {
    OdInt32 upper, lower;
    bool crosses;
  };
  const Case cases[] = {{1, 0, true}, {2, 0, false}, {0, 3, false}, {4, 0, false}};
  for (const Case& c : cases)
  {
    OdGeSwLnCrossingArray found;
    odgeSwLnTestCrossing(c.upper, c.lower, segs.getPtr(), found, tol);
    ASSERT_EQ(found.size(), c.crosses ? 1u : 0u) << c.upper << " " << c.lower;
    if (c.crosses)
    {
      EXPECT_EQ(found[0].lower, c.lower);
      EXPECT_EQ(found[0].upper, c.upper);
      EXPECT_NEAR(found[0].x, 2.0, 1e-12);
      EXPECT_NEAR(found[0].y, 2.0, 1e-12);
    }
  }
  // The event condition: only crossings after the current point count.
  const double before[2] = {1, 5}, sameXBelow[2] = {2, 1}, at[2] = {2, 2}, after[2] = {3, 0};
  const double* points[] = {before, sameXBelow, at, after};
  const unsigned expected[] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i)
  {
    OdGeSwLnCrossingArray found;
    odgeSwLnTestCrossingAfter(1, 0, segs.getPtr(), found, points[i], tol);
    EXPECT_EQ(found.size(), expected[i]) << i;
  }
}

class ThrowingCatcher : public OdGeSwLnEventCatcher
{
public:
  void catchEvent(const double*, const OdGeSwLnActiveList&, const OdGeSwLnEvent&) override
  {
    if (++calls == 3)
      throw 42;
  }
  int calls = 0;
};

TEST(GeSweepLine, CatcherExceptionPropagates)
{
  ThrowingCatcher c;
  OdArray<OdGeSwLnSegment> segs = makeSegments({{0, 0, 4, 4}, {0, 4, 4, 0}});
  EXPECT_THROW(odgeSweepLine(c, segs, OdGeTol()), int);
}
}  // namespace

// Records that start at one point computed two ways (a rotated boundary) differ
// there by rounding. At a later event on the same x they must keep the order
// of their directions, not of their rounding, or a crossing with a neighbour is
// lost and the catcher sees a wrong slab order.
class CrossingCatcher : public RecordingCatcher
{
public:
  void catchEvent(const double* point, const OdGeSwLnActiveList& active,
                  const OdGeSwLnEvent& event) override
  {
    RecordingCatcher::catchEvent(point, active, event);
    std::vector<OdInt32> crossing;
    event.forEachEntry([&](OdInt32 seg, OdInt32 role) {
      if (role == OdGeSwLnEvent::kCross)
        crossing.push_back(seg);
    });
    crosses.push_back(crossing);
  }
  std::vector<std::vector<OdInt32> > crosses;
};

TEST(GeSweepLine, NearlyCoincidentStartsKeepTheirDirectionOrder)
{
  const double kDeg = 3.14159265358979323846 / 180.0;
  for (int deg = 30; deg <= 37; ++deg)
  {
    for (int nudge = 0; nudge < 3; ++nudge)
    {
      const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
      // The shared start, rotated; then a fan of directions turned with it.
      const double px = 3.0 * c - 1.0 * s, py = 3.0 * s + 1.0 * c;
      auto dir = [&](double a, double len, double& x, double& y) {
        x = len * std::cos(a * kDeg);
        y = len * std::sin(a * kDeg);
      };
      double ax, ay, bx, by;
      dir(-25, 4, ax, ay);  // 0: the lower direction
      dir(25, 4, bx, by);   // 1: the upper direction
      double ay0 = py, by0 = py;
      if (nudge == 1)
        by0 = std::nextafter(std::nextafter(py, -kInf), -kInf);
      else if (nudge == 2)
        ay0 = std::nextafter(std::nextafter(py, kInf), kInf);
      OdArray<OdGeSwLnSegment> segs = makeSegments({
          {px, ay0, px + ax, py + ay},
          {px, by0, px + bx, py + by},
          {px, py + 1, px + 4, py - 3},            // 2: starts above on the same x, crosses 1 then 0
          {px - 1, py - 5, px + 5, py - 5.5},      // 3: a bystander below
          {px - 2, py + 6, px + 6, py + 6.5},      // 4: a bystander above
      });
      const OdArray<OdGeSwLnSegment> original = segs;
      CrossingCatcher catcher;
      odgeSweepLine(catcher, segs, OdGeTol(1e-10, 1e-10));
      SCOPED_TRACE(::testing::Message() << "angle " << deg << " nudge " << nudge);

      // Both crossings of segment 2 are reported at their points.
      for (OdInt32 other : {1, 0})
      {
        const OdGeSwLnSegment& o = original[other];
        // Segment 2 is y = py + 1 - (x - px); the other y = o.y0 + (x - px) * slope.
        const double x = px + (py + 1 - o.y0) / (1 + o.slope);
        bool found = false;
        for (size_t e = 0; e < catcher.seen.size(); ++e)
        {
          const auto& cr = catcher.crosses[e];
          if (std::fabs(catcher.seen[e].x - x) < 1e-9 &&
              std::count(cr.begin(), cr.end(), 2) && std::count(cr.begin(), cr.end(), other))
            found = true;
        }
        EXPECT_TRUE(found) << "crossing of 2 and " << other << " not reported";
      }
      // Every list the catcher sees is in the order of the slab it closes.
      for (size_t e = 1; e < catcher.seen.size(); ++e)
      {
        const double x0 = catcher.seen[e - 1].x, x1 = catcher.seen[e].x;
        if (!(x1 > x0))
          continue;
        const double mid = 0.5 * (x0 + x1);
        const std::vector<OdInt32>& act = catcher.seen[e].active;
        for (size_t i = 1; i < act.size(); ++i)
          EXPECT_LE(original[act[i - 1]].yAt(mid), original[act[i]].yAt(mid) + 1e-9)
              << "event " << e << ": " << act[i - 1] << " above " << act[i];
      }
    }
  }
}

TEST(GeSweepActiveList, AnchoredSegmentsStayTiedOnTheirX)
{
  // 0 and 1 start at one point off by rounding, 0 rising more slowly than 1
  // but starting a little higher; 2 and 3 share a nearby start exactly.
  const double y = 0.3;
  const OdArray<OdGeSwLnSegment> segs = makeSegments({
      {0, std::nextafter(y, 1.0), 1, y - 0.5},
      {0, y, 1, y + 0.5},
      {0, y, 1, y + 2},
      {0, y + 0.5e-10, 1, y - 2},
      {0, y + 3e-10, 1, y + 3e-10},
  });
  const OdInt32 n = static_cast<OdInt32>(segs.size());
  std::vector<double> anchors(2 * n, kNaN);
  for (OdInt32 s = 0; s < 4; ++s)
  {
    anchors[2 * s] = 0;
    anchors[2 * s + 1] = y;
  }
  OrderState st{{0, 1}, 0};
  OdGeSwLnActiveList::Less less(st.point, &st.flag, 1e-10, 1e-10, segs.getPtr(), anchors.data());
  // A later event above on the same x: the meeting point is behind, the
  // order right of it holds (smaller slope lower) whatever the rounding.
  EXPECT_TRUE(less(0, 1));
  EXPECT_FALSE(less(1, 0));
  EXPECT_TRUE(less(3, 0));
  EXPECT_TRUE(less(1, 2));
  EXPECT_TRUE(less(2, 4));  // not anchored: its own ordinate
  // Without anchors the rounding decided.
  OdGeSwLnActiveList::Less plain(st.point, &st.flag, 1e-10, 1e-10, segs.getPtr());
  EXPECT_TRUE(plain(1, 0));
  // On another x the anchors do not apply.
  st.point[0] = 0.5;
  EXPECT_TRUE(less(3, 0) && less(0, 1) && less(1, 2));
  const double pxs[] = {0, 1e-11, 0.5};
  const double pys[] = {-kInf, y, y + 1e-10, 1, -1};
  for (double px : pxs)
  {
    for (double py : pys)
    {
      for (OdInt32 flag = 0; flag <= 1; ++flag)
      {
        st = OrderState{{px, py}, flag};
        EXPECT_TRUE(isStrictWeakOrder(less, n)) << "Px " << px << " Py " << py << " flag " << flag;
      }
    }
  }
}

// The same with a record that passes through the other's start instead of
// starting there: both stay tied at that point for the rest of its x.
TEST(GeSweepLine, RecordThroughAStartKeepsTheDirectionOrder)
{
  const double kDeg = 3.14159265358979323846 / 180.0;
  for (int deg = 30; deg <= 37; ++deg)
  {
    for (int nudge = -4; nudge <= 4; ++nudge)
    {
      const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
      const double px = 3.0 * c - 1.0 * s, py = 3.0 * s + 1.0 * c;
      const double t = std::tan(25 * kDeg);
      double ay0 = py;
      for (int k = 0; k < std::abs(nudge); ++k)
        ay0 = std::nextafter(ay0, nudge < 0 ? -kInf : kInf);
      OdArray<OdGeSwLnSegment> segs = makeSegments({
          {px, ay0, px + 4, py - 4 * t},             // 0: starts at the point, going down
          {px - 1, py - t, px + 4, py + 4 * t},      // 1: passes through the point, going up
          {px, py + 1, px + 4, py - 3},              // 2: starts above on the same x, crosses 1 then 0
          {px - 1, py - 5, px + 5, py - 5.5},
      });
      const OdArray<OdGeSwLnSegment> original = segs;
      CrossingCatcher catcher;
      odgeSweepLine(catcher, segs, OdGeTol(1e-10, 1e-10));
      SCOPED_TRACE(::testing::Message() << "angle " << deg << " nudge " << nudge);
      for (OdInt32 other : {1, 0})
      {
        const OdGeSwLnSegment& o = original[other];
        const double x = px + (py + 1 - o.yAt(px)) / (1 + o.slope);
        bool found = false;
        for (size_t e = 0; e < catcher.seen.size(); ++e)
        {
          const auto& cr = catcher.crosses[e];
          if (std::fabs(catcher.seen[e].x - x) < 1e-9 &&
              std::count(cr.begin(), cr.end(), 2) && std::count(cr.begin(), cr.end(), other))
            found = true;
        }
        EXPECT_TRUE(found) << "crossing of 2 and " << other << " not reported";
      }
      for (size_t e = 1; e < catcher.seen.size(); ++e)
      {
        const double x0 = catcher.seen[e - 1].x, x1 = catcher.seen[e].x;
        if (!(x1 > x0))
          continue;
        const double mid = 0.5 * (x0 + x1);
        const std::vector<OdInt32>& act = catcher.seen[e].active;
        for (size_t i = 1; i < act.size(); ++i)
          EXPECT_LE(original[act[i - 1]].yAt(mid), original[act[i]].yAt(mid) + 1e-9)
              << "event " << e << ": " << act[i - 1] << " above " << act[i];
      }
    }
  }
}
