// Tests of the polygon tessellators OdGeTess and OdGeTess2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeTess.h"
#include "Ge/OdGeTess2.h"

namespace
{
struct PieceVertex
{
  int index;
  int edgeData;
};
typedef std::vector<PieceVertex> Piece;

struct Loop
{
  std::vector<int> indices;
  std::vector<int> edgeData;  // empty: all 0
};

// Builds a chain in one of the two tessellators and reads the result back.
struct CountedTess
{
  static const char* name() { return "OdGeTess"; }
  OdGeTess::ContourPtr first;

  void build(const void* pts, bool is2d, const std::vector<Loop>& loops)
  {
    OdGeTess::Contour* last = nullptr;
    for (const Loop& l : loops)
    {
      OdGeTess::ContourPtr c = OdGeTess::Contour::create(pts, is2d);
      for (size_t i = 0; i < l.indices.size(); ++i)
        c->addVertex(l.indices[i], l.edgeData.empty() ? 0 : l.edgeData[i]);
      if (last)
        last->setNext(c);
      else
        first = c;
      last = c.get();
    }
  }

  std::vector<Piece> run(int flags = 0, double tol = -1.0)
  {
    OdGeTess::ContourPtr res = first->triangulate(flags, tol);
    std::vector<Piece> out;
    for (OdGeTess::Contour* c = res.get(); c; c = c->next())
    {
      Piece p;
      if (OdGeTess::Vertex* v = c->head())
        do
        {
          EXPECT_EQ(v->next()->prev(), v);
          p.push_back(PieceVertex{v->index(), v->edgeData()});
          v = v->next();
        } while (v != c->head());
      out.push_back(p);
    }
    return out;
  }
};

struct BlockTess
{
  static const char* name() { return "OdGeTess2"; }
  std::unique_ptr<OdGeTess2::OptimizedHolder> holder;
  OdGeTess2::Contour* first = nullptr;

  // Small blocks so that growth is exercised.
  void build(const void* pts, bool is2d, const std::vector<Loop>& loops)
  {
    holder.reset(new OdGeTess2::OptimizedHolder(7, 2));
    OdGeTess2::Contour* last = nullptr;
    for (const Loop& l : loops)
    {
      OdGeTess2::Contour* c = OdGeTess2::Contour::create(pts, is2d, holder.get());
      for (size_t i = 0; i < l.indices.size(); ++i)
        c->addVertex(l.indices[i], l.edgeData.empty() ? 0 : l.edgeData[i]);
      if (last)
        last->setNext(c);
      else
        first = c;
      last = c;
    }
  }

  std::vector<Piece> run(int flags = 0, double tol = -1.0)
  {
    OdGeTess2::Contour* res = first->triangulate(flags, tol);
    std::vector<Piece> out;
    for (OdGeTess2::Contour* c = res; c; c = c->next())
    {
      Piece p;
      if (OdGeTess2::Vertex* v = c->head())
        do
        {
          EXPECT_EQ(v->next()->prev(), v);
          p.push_back(PieceVertex{v->index(), v->edgeData()});
          v = v->next();
        } while (v != c->head());
      out.push_back(p);
    }
    return out;
  }
};

Loop loopOf(int from, int count)
{
  Loop l;
  for (int i = 0; i < count; ++i)
    l.indices.push_back(from + i);
  return l;
}

// Signed area with the tessellator's sign: positive for clockwise rings (y up).
double tessArea(const std::vector<OdGePoint2d>& pts, const std::vector<int>& idx)
{
  double s = 0.0;
  for (size_t i = 0; i < idx.size(); ++i)
  {
    const OdGePoint2d& a = pts[idx[i]];
    const OdGePoint2d& b = pts[idx[(i + 1) % idx.size()]];
    s += b.x * a.y - b.y * a.x;
  }
  return 0.5 * s;
}

bool insideRing(const std::vector<OdGePoint2d>& pts, const std::vector<int>& idx, double x, double y)
{
  bool in = false;
  for (size_t i = 0, j = idx.size() - 1; i < idx.size(); j = i++)
  {
    const OdGePoint2d& a = pts[idx[i]];
    const OdGePoint2d& b = pts[idx[j]];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
      in = !in;
  }
  return in;
}

std::vector<OdGePoint2d> piecePoints(const std::vector<OdGePoint2d>& pts, const Piece& p)
{
  std::vector<OdGePoint2d> out;
  for (const PieceVertex& v : p)
    out.push_back(pts[v.index]);
  return out;
}

// Fans every piece from its head and checks that the triangles cover exactly the
// face: total area equal to the face's, every triangle positive (no fold-over) and
// no triangle centre outside the outer loop or inside a hole.
void expectExactCover(const std::vector<OdGePoint2d>& pts, const std::vector<Loop>& loops,
                      const std::vector<Piece>& pieces, double areaTol)
{
  double face = std::fabs(tessArea(pts, loops[0].indices));
  for (size_t h = 1; h < loops.size(); ++h)
    face -= std::fabs(tessArea(pts, loops[h].indices));
  double sum = 0.0, absSum = 0.0;
  for (const Piece& p : pieces)
  {
    for (size_t i = 1; i + 1 < p.size(); ++i)
    {
      const OdGePoint2d& a = pts[p[0].index];
      const OdGePoint2d& b = pts[p[i].index];
      const OdGePoint2d& c = pts[p[i + 1].index];
      const double t = 0.5 * ((b.x * a.y - b.y * a.x) + (c.x * b.y - c.y * b.x) + (a.x * c.y - a.y * c.x));
      sum += t;
      absSum += std::fabs(t);
      if (std::fabs(t) <= areaTol)
        continue;
      EXPECT_GT(t, 0.0) << "folded triangle";
      const double cx = (a.x + b.x + c.x) / 3.0, cy = (a.y + b.y + c.y) / 3.0;
      EXPECT_TRUE(insideRing(pts, loops[0].indices, cx, cy)) << "triangle outside the face at " << cx << "," << cy;
      for (size_t h = 1; h < loops.size(); ++h)
        EXPECT_FALSE(insideRing(pts, loops[h].indices, cx, cy)) << "triangle inside hole " << h;
    }
  }
  EXPECT_NEAR(sum, face, areaTol);
  EXPECT_NEAR(absSum, face, areaTol);
}

template <class T>
class GeTessTest : public ::testing::Test
{
};
typedef ::testing::Types<CountedTess, BlockTess> TessKinds;
TYPED_TEST_SUITE(GeTessTest, TessKinds);

std::vector<std::vector<OdGePoint2d> > asPoints(const std::vector<OdGePoint2d>& pts, const std::vector<Piece>& pieces)
{
  std::vector<std::vector<OdGePoint2d> > out;
  for (const Piece& p : pieces)
    out.push_back(piecePoints(pts, p));
  return out;
}

void expectPieces(const std::vector<OdGePoint2d>& pts, const std::vector<Piece>& pieces,
                  const std::vector<std::vector<OdGePoint2d> >& expected)
{
  const auto got = asPoints(pts, pieces);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
  {
    ASSERT_EQ(got[i].size(), expected[i].size()) << "piece " << i;
    for (size_t j = 0; j < got[i].size(); ++j)
    {
      EXPECT_EQ(got[i][j].x, expected[i][j].x) << "piece " << i << " vertex " << j;
      EXPECT_EQ(got[i][j].y, expected[i][j].y) << "piece " << i << " vertex " << j;
    }
  }
}

typedef OdGePoint2d P2;

TYPED_TEST(GeTessTest, SimplePolygonsGiveTheDocumentedPieces)
{
  struct Case
  {
    const char* what;
    std::vector<P2> pts;
    std::vector<std::vector<P2> > expected;
  };
  const std::vector<Case> cases = {
    {"triangle, made positive", {P2(0, 0), P2(1, 0), P2(0, 1)}, {{P2(0, 0), P2(0, 1), P2(1, 0)}}},
    {"square counter-clockwise", {P2(0, 0), P2(1, 0), P2(1, 1), P2(0, 1)},
     {{P2(0, 0), P2(0, 1), P2(1, 1), P2(1, 0)}}},
    {"square clockwise", {P2(0, 0), P2(0, 1), P2(1, 1), P2(1, 0)},
     {{P2(0, 0), P2(0, 1), P2(1, 1), P2(1, 0)}}},
    {"vertex in the middle of a side", {P2(0, 0), P2(0, 1), P2(2, 1), P2(2, 0), P2(1, 0)},
     {{P2(1, 0), P2(0, 0), P2(0, 1), P2(2, 1)}, {P2(2, 1), P2(2, 0), P2(1, 0)}}},
    {"L shape", {P2(0, 0), P2(0, 2), P2(1, 2), P2(1, 1), P2(2, 1), P2(2, 0)},
     {{P2(1, 1), P2(2, 1), P2(2, 0), P2(0, 0)}, {P2(0, 0), P2(0, 2), P2(1, 1)}, {P2(0, 2), P2(1, 2), P2(1, 1)}}},
    {"repeated points and a closing point", {P2(0, 0), P2(0, 0), P2(1, 0), P2(1, 1), P2(1, 1), P2(1, 1), P2(0, 1), P2(0, 0)},
     {{P2(0, 0), P2(0, 1), P2(1, 1), P2(1, 0)}}},
    {"collinear points stay as given", {P2(0, 0), P2(1, 1), P2(2, 2)}, {{P2(0, 0), P2(1, 1), P2(2, 2)}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    TypeParam t;
    t.build(c.pts.data(), true, {loopOf(0, int(c.pts.size()))});
    expectPieces(c.pts, t.run(), c.expected);
  }
}

TYPED_TEST(GeTessTest, ThreeDimensionalPointsUseTheirProjection)
{
  const std::vector<OdGePoint3d> pts = {OdGePoint3d(0, 0, 5), OdGePoint3d(0, 2, -1), OdGePoint3d(1, 2, 0),
                                        OdGePoint3d(1, 1, 7), OdGePoint3d(2, 1, 0), OdGePoint3d(2, 0, 3)};
  TypeParam t;
  t.build(pts.data(), false, {loopOf(0, 6)});
  const auto pieces = t.run();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0][0].index, 3);
  EXPECT_EQ(pieces[1][0].index, 0);
  EXPECT_EQ(pieces[2][0].index, 1);
}

TYPED_TEST(GeTessTest, SquareWithHoleIsCoveredAndNewEdgesCarryZero)
{
  const std::vector<P2> pts = {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0), P2(1, 1), P2(1, 2), P2(2, 2), P2(2, 1)};
  Loop outer = loopOf(0, 4);
  outer.edgeData = {1, 2, 3, 4};
  Loop hole = loopOf(4, 4);
  hole.edgeData = {11, 12, 13, 14};
  const std::vector<Loop> loops = {outer, hole};
  TypeParam t;
  t.build(pts.data(), true, loops);
  const auto pieces = t.run();
  expectExactCover(pts, loops, pieces, 1e-12);
  double area = 0.0;
  bool holePoint[4] = {false, false, false, false};
  for (const Piece& p : pieces)
  {
    std::vector<int> idx;
    for (const PieceVertex& v : p)
      idx.push_back(v.index);
    area += tessArea(pts, idx);
    for (size_t i = 0; i < p.size(); ++i)
    {
      if (p[i].index >= 4)
        holePoint[p[i].index - 4] = true;
      const int a = p[i].index, b = p[(i + 1) % p.size()].index;
      const int d = p[i].edgeData;
      if (d == 0)
        continue;
      // A caller's value stays with its own edge, in whichever direction it runs.
      const Loop& l = d < 10 ? outer : hole;
      const int k = d < 10 ? d - 1 : d - 11;
      const int e0 = l.indices[k], e1 = l.indices[(k + 1) % 4];
      EXPECT_TRUE((a == e0 && b == e1) || (a == e1 && b == e0)) << "edge data " << d << " on " << a << "-" << b;
    }
  }
  EXPECT_DOUBLE_EQ(area, 15.0);
  for (bool seen : holePoint)
    EXPECT_TRUE(seen);
}

TYPED_TEST(GeTessTest, RelativeToleranceAtOrBelowZeroActsAsDefault)
{
  const std::vector<P2> pts = {P2(0, 0), P2(0, 2), P2(1, 2), P2(1, 1), P2(2, 1), P2(2, 0)};
  TypeParam a, b, c;
  a.build(pts.data(), true, {loopOf(0, 6)});
  b.build(pts.data(), true, {loopOf(0, 6)});
  c.build(pts.data(), true, {loopOf(0, 6)});
  const auto ref = asPoints(pts, a.run(0, 1e-9));
  expectPieces(pts, b.run(0, 0.0), ref);
  expectPieces(pts, c.run(0, -5.0), ref);
}

TYPED_TEST(GeTessTest, DegenerateHolesAreDropped)
{
  // A hole of two distinct points and a hole of one repeated point: both go, and
  // their (empty) area is covered.
  const std::vector<P2> pts = {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0), P2(1, 1), P2(2, 2), P2(1, 1),
                               P2(3, 3), P2(3, 3)};
  const std::vector<Loop> loops = {loopOf(0, 4), loopOf(4, 3), loopOf(7, 2)};
  TypeParam t;
  t.build(pts.data(), true, loops);
  const auto pieces = t.run();
  expectExactCover(pts, {loops[0]}, pieces, 1e-12);
}

TYPED_TEST(GeTessTest, ConvexOnlyFlagCutsEachContourAlone)
{
  // Two separate positive L shapes: no bridge joins them.
  std::vector<P2> pts = {P2(0, 0), P2(0, 2), P2(1, 2), P2(1, 1), P2(2, 1), P2(2, 0)};
  for (int i = 0; i < 6; ++i)
    pts.push_back(P2(pts[i].x + 10, pts[i].y));
  TypeParam t;
  t.build(pts.data(), true, {loopOf(0, 6), loopOf(6, 6)});
  const auto pieces = t.run(OdGeTess::kConvexOnly);
  ASSERT_EQ(pieces.size(), 6u);
  for (size_t i = 0; i < 6; ++i)
    for (const PieceVertex& v : pieces[i])
      EXPECT_EQ(v.index < 6, i < 3) << "piece " << i;
}

TYPED_TEST(GeTessTest, WorkOnCopyLeavesTheChainUntouched)
{
  const std::vector<P2> pts = {P2(0, 0), P2(1, 0), P2(1, 1), P2(1, 1), P2(0, 1)};
  TypeParam t;
  t.build(pts.data(), true, {loopOf(0, 5)});
  const auto copied = t.run(OdGeTess::kWorkOnCopy);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied[0].size(), 4u);
  // The given chain still holds its five vertices in the given order.
  const auto again = t.run(OdGeTess::kWorkOnCopy);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].size(), 4u);
  const auto inPlace = t.run();
  ASSERT_EQ(inPlace.size(), 1u);
  EXPECT_EQ(inPlace[0].size(), 4u);
}

// Regular n-gon (counter-clockwise) with centre (cx, cy).
void addCircle(std::vector<P2>& pts, std::vector<Loop>& loops, double cx, double cy, double r, int n, bool reverse)
{
  Loop l;
  for (int i = 0; i < n; ++i)
  {
    const double a = (reverse ? -1.0 : 1.0) * 2.0 * M_PI * i / n;
    l.indices.push_back(int(pts.size()));
    pts.push_back(P2(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  loops.push_back(l);
}

TYPED_TEST(GeTessTest, StarWithManyHolesIsCoveredExactly)
{
  std::vector<P2> pts;
  std::vector<Loop> loops;
  // Outer: a star with 200 spikes; holes: small polygons of mixed direction on
  // a grid well inside it.
  Loop outer;
  const int n = 400;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2.0 * M_PI * i / n;
    const double r = (i % 2) ? 100.0 : 90.0;
    outer.indices.push_back(int(pts.size()));
    pts.push_back(P2(r * std::cos(a), r * std::sin(a)));
  }
  loops.push_back(outer);
  for (int gx = -4; gx <= 4; ++gx)
    for (int gy = -4; gy <= 4; ++gy)
      if (gx * gx + gy * gy <= 16)
        addCircle(pts, loops, gx * 14.0 + 0.3 * gy, gy * 14.0, 4.0, 5 + (gx + 5 + gy) % 7, (gx + gy) % 2 != 0);
  TypeParam t;
  t.build(pts.data(), true, loops);
  const auto pieces = t.run();
  expectExactCover(pts, loops, pieces, 1e-7);
}

TYPED_TEST(GeTessTest, RandomOrthogonalFacesWithHolesAreCoveredExactly)
{
  // Staircase outlines with collinear runs, and square holes that touch nothing.
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round)
  {
    SCOPED_TRACE(round);
    std::vector<P2> pts;
    std::vector<Loop> loops;
    Loop outer;
    const int steps = 3 + int(rng() % 6);
    double x = 0, y = 0;
    outer.indices.push_back(0);
    pts.push_back(P2(0, 0));
    for (int s = 0; s < steps; ++s)
    {
      x += 10;
      pts.push_back(P2(x, y));
      outer.indices.push_back(int(pts.size()) - 1);
      // A collinear run in the middle of the step.
      pts.push_back(P2(x + 5, y));
      outer.indices.push_back(int(pts.size()) - 1);
      x += 10;
      y += 5 + double(rng() % 10);
      pts.push_back(P2(x, y - 1));
      outer.indices.push_back(int(pts.size()) - 1);
    }
    pts.push_back(P2(x, y + 20));
    outer.indices.push_back(int(pts.size()) - 1);
    pts.push_back(P2(0, y + 20));
    outer.indices.push_back(int(pts.size()) - 1);
    loops.push_back(outer);
    for (int h = 0; h < 3; ++h)
    {
      const double hx = 1 + h * 6, hy = y + 5 + double(rng() % 10);
      Loop l;
      for (P2 p : {P2(hx, hy), P2(hx + 4, hy), P2(hx + 4, hy + 4), P2(hx, hy + 4)})
      {
        l.indices.push_back(int(pts.size()));
        pts.push_back(p);
      }
      loops.push_back(l);
    }
    TypeParam t;
    t.build(pts.data(), true, loops);
    expectExactCover(pts, loops, t.run(), 1e-9);
  }
}

TYPED_TEST(GeTessTest, RandomStarFacesWithHolesAreCoveredExactly)
{
  // Star-shaped outer loops (radius 50..100) with star-shaped holes inside the
  // radius-45 disc, placed on separate spots so they never overlap.
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int round = 0; round < 40; ++round)
  {
    SCOPED_TRACE(round);
    std::vector<P2> pts;
    std::vector<Loop> loops;
    Loop outer;
    const int n = 3 + int(rng() % 60);
    for (int i = 0; i < n; ++i)
    {
      const double a = 2.0 * M_PI * (i + 0.8 * unit(rng)) / n;
      const double r = 50.0 + 50.0 * unit(rng);
      outer.indices.push_back(int(pts.size()));
      pts.push_back(P2(r * std::cos(a), r * std::sin(a)));
    }
    if (round % 2)
      std::reverse(outer.indices.begin(), outer.indices.end());
    loops.push_back(outer);
    const int spots[][2] = {{-20, -20}, {0, -20}, {20, -20}, {-20, 0}, {0, 0}, {20, 0}, {-20, 20}, {0, 20}, {20, 20}};
    const int holes = int(rng() % 10);
    for (int h = 0; h < holes && h < 9; ++h)
    {
      Loop l;
      const int m = 3 + int(rng() % 8);
      for (int i = 0; i < m; ++i)
      {
        const double a = 2.0 * M_PI * (i + 0.8 * unit(rng)) / m;
        const double r = 2.0 + 6.0 * unit(rng);
        l.indices.push_back(int(pts.size()));
        pts.push_back(P2(spots[h][0] + r * std::cos(a), spots[h][1] + r * std::sin(a)));
      }
      if (rng() % 2)
        std::reverse(l.indices.begin(), l.indices.end());
      loops.push_back(l);
    }
    TypeParam t;
    t.build(pts.data(), true, loops);
    expectExactCover(pts, loops, t.run(), 1e-6);
  }
}

TYPED_TEST(GeTessTest, RandomGridGarbageEndsWithoutCrash)
{
  // Points on a 5 x 5 grid: repeated points, collinear runs, zero-area and
  // self-crossing loops, holes outside or across the outer loop.
  std::mt19937 rng(3);
  for (int round = 0; round < 300; ++round)
  {
    std::vector<P2> pts;
    std::vector<Loop> loops;
    const int nLoops = 1 + int(rng() % 4);
    for (int l = 0; l < nLoops; ++l)
    {
      Loop loop;
      const int m = 1 + int(rng() % 9);
      for (int i = 0; i < m; ++i)
      {
        loop.indices.push_back(int(pts.size()));
        pts.push_back(P2(double(rng() % 5), double(rng() % 5)));
      }
      loops.push_back(loop);
    }
    TypeParam t;
    t.build(pts.data(), true, loops);
    for (const Piece& p : t.run())
      for (const PieceVertex& v : p)
        ASSERT_LT(size_t(v.index), pts.size());
  }
}

TYPED_TEST(GeTessTest, DegenerateInputEndsWithoutCrash)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* what;
    std::vector<P2> pts;
    std::vector<std::vector<int> > loops;
  };
  const std::vector<Case> cases = {
    {"all points equal", {P2(1, 1), P2(1, 1), P2(1, 1), P2(1, 1)}, {{0, 1, 2, 3}}},
    {"one vertex", {P2(1, 1)}, {{0}}},
    {"two vertices", {P2(1, 1), P2(2, 2)}, {{0, 1}}},
    {"back and forth", {P2(0, 0), P2(5, 0), P2(2, 0), P2(7, 0)}, {{0, 1, 2, 3}}},
    {"NaN coordinate", {P2(0, 0), P2(nan, 0), P2(1, 1), P2(0, 1)}, {{0, 1, 2, 3}}},
    {"infinite coordinate", {P2(0, 0), P2(inf, 0), P2(1, 1), P2(0, 1)}, {{0, 1, 2, 3}}},
    {"hole of zero area", {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0), P2(1, 1), P2(2, 2), P2(3, 3)}, {{0, 1, 2, 3}, {4, 5, 6}}},
    {"hole equal to the outer loop", {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0)}, {{0, 1, 2, 3}, {0, 1, 2, 3}}},
    {"hole crossing the outer loop", {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0), P2(2, 2), P2(2, 6), P2(6, 6), P2(6, 2)},
     {{0, 1, 2, 3}, {4, 5, 6, 7}}},
    {"hole touching the outer loop in a vertex", {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0), P2(1, 1), P2(1, 2), P2(0, 0)},
     {{0, 1, 2, 3}, {4, 5, 6}}},
    {"vertex revisited", {P2(0, 0), P2(0, 4), P2(2, 2), P2(4, 4), P2(4, 0), P2(2, 2)}, {{0, 1, 2, 3, 4, 5}}},
    {"figure eight", {P2(0, 0), P2(2, 2), P2(2, 0), P2(0, 2)}, {{0, 1, 2, 3}}},
    {"spike", {P2(0, 0), P2(0, 4), P2(2, 4), P2(2, 10), P2(2, 4), P2(4, 4), P2(4, 0)}, {{0, 1, 2, 3, 4, 5, 6}}},
    {"many identical holes", {P2(0, 0), P2(0, 4), P2(4, 4), P2(4, 0), P2(1, 1), P2(1, 2), P2(2, 2)},
     {{0, 1, 2, 3}, {4, 5, 6}, {4, 5, 6}, {6, 5, 4}, {4, 5, 6}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::vector<Loop> loops;
    for (const auto& l : c.loops)
      loops.push_back(Loop{l, {}});
    TypeParam t;
    t.build(c.pts.data(), true, loops);
    const auto pieces = t.run();
    for (const Piece& p : pieces)
      for (const PieceVertex& v : p)
        EXPECT_LT(size_t(v.index), c.pts.size());
  }
}

TYPED_TEST(GeTessTest, EmptyOuterContourIsReturnedUnchanged)
{
  const std::vector<P2> pts = {P2(0, 0), P2(1, 0), P2(0, 1)};
  TypeParam t;
  t.build(pts.data(), true, {Loop{}, loopOf(0, 3)});
  const auto pieces = t.run();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0].empty());
  EXPECT_EQ(pieces[1].size(), 3u);
  TypeParam copy;
  copy.build(pts.data(), true, {Loop{}});
  EXPECT_EQ(copy.run(OdGeTess::kWorkOnCopy).size(), 1u);
}

TEST(GeTessChainTest, ReleasingALongChainDoesNotNest)
{
  static const P2 pts[3] = {P2(0, 0), P2(1, 0), P2(0, 1)};
  OdGeTess::ContourPtr first = OdGeTess::Contour::create(pts, true);
  OdGeTess::Contour* last = first.get();
  for (int i = 0; i < 200000; ++i)
  {
    OdGeTess::ContourPtr c = OdGeTess::Contour::create(pts, true);
    c->addVertex(i % 3);
    last->setNext(c);
    last = c.get();
  }
  // Another holder of a middle contour keeps the rest of the chain from it alive.
  OdGeTess::ContourPtr middle = first.get();
  for (int i = 0; i < 1000; ++i)
    middle = middle->next();
  first = nullptr;
  OdUInt32 n = 0;
  for (OdGeTess::Contour* c = middle.get(); c; c = c->next())
    ++n;
  EXPECT_EQ(n, 199001u);
  middle = nullptr;
}

TEST(GeTessChainTest, RemoveVertexMovesTheHead)
{
  static const P2 pts[3] = {P2(0, 0), P2(1, 0), P2(0, 1)};
  OdGeTess::ContourPtr c = OdGeTess::Contour::create(pts, true);
  OdGeTess::Vertex* a = c->addVertex(0, 5);
  c->addVertex(1, 6);
  EXPECT_EQ(c->head(), a);
  c->removeVertex(a);
  ASSERT_NE(c->head(), nullptr);
  EXPECT_EQ(c->head()->index(), 1);
  c->removeVertex(c->head());
  EXPECT_EQ(c->head(), nullptr);
  EXPECT_EQ(c->numVertices(), 0u);
}

TEST(GeTess2HolderTest, CapacityZeroAndGrowth)
{
  // A capacity of 0 must still hand out slots, each block holding one.
  OdGeTess2::OptimizedHolder holder(0, 0);
  static const P2 pts[5] = {P2(0, 0), P2(0, 2), P2(1, 1), P2(2, 2), P2(2, 0)};
  OdGeTess2::Contour* c = OdGeTess2::Contour::create(pts, true, &holder);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->holder(), &holder);
  for (int i = 0; i < 5; ++i)
    c->addVertex(i);
  OdGeTess2::Contour* res = c->triangulate();
  EXPECT_EQ(res, c);
  std::vector<Piece> pieces;
  for (OdGeTess2::Contour* p = res; p; p = p->next())
  {
    Piece piece;
    OdGeTess2::Vertex* v = p->head();
    do
    {
      piece.push_back(PieceVertex{v->index(), v->edgeData()});
      v = v->next();
    } while (v != p->head());
    pieces.push_back(piece);
  }
  EXPECT_GE(pieces.size(), 2u);
  expectExactCover(std::vector<P2>(pts, pts + 5), {loopOf(0, 5)}, pieces, 1e-12);
  EXPECT_EQ(OdGeTess2::Contour::create(pts, true, nullptr), nullptr);
}

TEST(GeTess2HolderTest, SlotsComeOutEmpty)
{
  OdGeTess2::OptimizedHolder holder(3, 1);
  for (int i = 0; i < 10; ++i)
  {
    OdGeTess2::Contour* c = holder.newContour();
    EXPECT_EQ(c->m_pHolder, &holder);
    EXPECT_EQ(c->m_pHead, nullptr);
    EXPECT_EQ(c->m_pNext, nullptr);
    EXPECT_EQ(c->m_flags, 0);
    OdGeTess2::Vertex* v = holder.newVertex();
    EXPECT_EQ(v->m_pNext, nullptr);
    EXPECT_EQ(v->m_index, 0);
  }
}
}  // namespace
