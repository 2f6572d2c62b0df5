// Tests of the polygon clipper: set operations checked by area and by
// sampling points against the inputs, strips, utilities and hostile input.
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../geometry/GpcClipperAlloc.h"
#include "Ge/OdGePolygonClipper.h"
#include "OdError.h"

namespace
{
typedef std::vector<GpcVertex> Ring;

// Owns a polygon built by gpcAddContour and frees it.
struct Poly
{
  GpcPolygon p = {0, nullptr, nullptr};
  Poly() = default;
  Poly(std::initializer_list<Ring> rings)
  {
    for (const Ring& r : rings)
      add(r);
  }
  Poly(const Poly&) = delete;
  Poly& operator=(const Poly&) = delete;
  ~Poly() { gpcFreePolygon(&p); }
  void add(const Ring& r, bool hole = false)
  {
    GpcContour c = {int(r.size()), const_cast<GpcVertex*>(r.data())};
    gpcAddContour(&p, &c, hole ? 1 : 0);
  }
};

struct Strips
{
  GpcTristrip t = {0, nullptr};
  ~Strips() { gpcFreeTristrip(&t); }
};

Ring rect(double x0, double y0, double x1, double y1)
{
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Ring regular(double cx, double cy, double r, int n, double phase = 0.0)
{
  Ring ring;
  for (int i = 0; i < n; ++i)
  {
    double a = phase + 2.0 * M_PI * i / n;
    ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return ring;
}

double ringArea(const GpcContour& c)
{
  double a = 0.0;
  for (int i = 0; i < c.numVertices; ++i)
  {
    const GpcVertex& p = c.vertex[i];
    const GpcVertex& q = c.vertex[(i + 1) % c.numVertices];
    a += p.x * q.y - q.x * p.y;
  }
  return 0.5 * a;
}

// Area of a clipper result: outer contours count, holes are taken away.
double resultArea(const GpcPolygon& p)
{
  double a = 0.0;
  for (int c = 0; c < p.numContours; ++c)
    a += (p.hole[c] ? -1.0 : 1.0) * std::fabs(ringArea(p.contour[c]));
  return a;
}

double stripArea(const GpcTristrip& t)
{
  double a = 0.0;
  for (int s = 0; s < t.numStrips; ++s)
    for (int j = 0; j + 2 < t.strip[s].numVertices; ++j)
    {
      const GpcVertex* v = t.strip[s].vertex + j;
      a += 0.5 * std::fabs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y));
    }
  return a;
}

// Even-odd inside test over all contours (the clipper's own rule).
bool insideEvenOdd(const GpcPolygon& p, double x, double y)
{
  bool in = false;
  for (int c = 0; c < p.numContours; ++c)
  {
    const GpcContour& k = p.contour[c];
    for (int i = 0, j = k.numVertices - 1; i < k.numVertices; j = i++)
    {
      const GpcVertex& a = k.vertex[i];
      const GpcVertex& b = k.vertex[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
        in = !in;
    }
  }
  return in;
}

double distToSegment(const GpcVertex& a, const GpcVertex& b, double x, double y)
{
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0;
  t = std::max(0.0, std::min(1.0, t));
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

bool nearBoundary(const GpcPolygon& p, double x, double y, double eps)
{
  for (int c = 0; c < p.numContours; ++c)
    for (int i = 0; i < p.contour[c].numVertices; ++i)
      if (distToSegment(p.contour[c].vertex[i], p.contour[c].vertex[(i + 1) % p.contour[c].numVertices], x, y) < eps)
        return true;
  return false;
}

bool expectedInside(GpcOperation op, bool a, bool b)
{
  switch (op)
  {
  case kGpcDifference: return a && !b;
  case kGpcIntersection: return a && b;
  case kGpcXor: return a != b;
  case kGpcUnion: return a || b;
  }
  return false;
}

const GpcOperation kOps[] = {kGpcDifference, kGpcIntersection, kGpcXor, kGpcUnion};

struct ClipCase
{
  const char* name;
  std::function<void(Poly&, Poly&)> build;
  double intersectionArea;  // < 0: not known in closed form
};

Ring pentagram()
{
  Ring r;
  for (int i = 0; i < 5; ++i)
  {
    double a = M_PI / 2 + i * 4.0 * M_PI / 5.0;
    r.push_back({5.0 + 4.0 * std::cos(a), 5.0 + 4.0 * std::sin(a)});
  }
  return r;
}

std::vector<ClipCase> clipCases()
{
  return {
    {"overlapping squares", [](Poly& a, Poly& b) { a.add(rect(0, 0, 4, 4)); b.add(rect(2, 1, 6, 3)); }, 4.0},
    {"touching edges", [](Poly& a, Poly& b) { a.add(rect(0, 0, 2, 2)); b.add(rect(2, 0, 4, 2)); }, 0.0},
    {"shared vertex", [](Poly& a, Poly& b) { a.add(rect(0, 0, 2, 2)); b.add(rect(2, 2, 4, 4)); }, 0.0},
    {"identical", [](Poly& a, Poly& b) { a.add(rect(0, 0, 3, 3)); b.add(rect(0, 0, 3, 3)); }, 9.0},
    {"disjoint", [](Poly& a, Poly& b) { a.add(rect(0, 0, 1, 1)); b.add(rect(5, 5, 6, 6)); }, 0.0},
    {"contained", [](Poly& a, Poly& b) { a.add(rect(0, 0, 10, 10)); b.add(rect(2, 3, 4, 7)); }, 8.0},
    {"shared partial edge", [](Poly& a, Poly& b) { a.add(rect(0, 0, 4, 4)); b.add(rect(1, 4, 3, 6)); }, 0.0},
    {"square with hole vs bar",
     [](Poly& a, Poly& b) {
       a.add(rect(0, 0, 10, 10));
       a.add(rect(3, 3, 7, 7), true);
       b.add(rect(-1, 4, 11, 6));
     },
     2 * 3 * 2.0 + 0.0},
    {"many holes vs diamond",
     [](Poly& a, Poly& b) {
       a.add(rect(0, 0, 20, 20));
       for (int i = 0; i < 8; ++i)
         for (int j = 0; j < 8; ++j)
           a.add(rect(1 + 2.4 * i, 1 + 2.4 * j, 2 + 2.4 * i, 2 + 2.4 * j), true);
       b.add({{10, -3}, {23, 10}, {10, 23}, {-3, 10}});
     },
     -1.0},
    {"pentagram vs square", [](Poly& a, Poly& b) { a.add(pentagram()); b.add(rect(3, 2, 8, 6)); }, -1.0},
    {"bowtie vs rect",
     [](Poly& a, Poly& b) {
       a.add({{0, 0}, {4, 4}, {4, 0}, {0, 4}});
       b.add(rect(1, -1, 3, 5));
     },
     -1.0},
    {"two circles", [](Poly& a, Poly& b) { a.add(regular(0, 0, 3, 64)); b.add(regular(2, 0.5, 3, 57, 0.1)); }, -1.0},
    {"comb vs comb",
     [](Poly& a, Poly& b) {
       a.add({{0, 0}, {9, 0}, {9, 5}, {8, 5}, {8, 1}, {6, 1}, {6, 5}, {5, 5}, {5, 1}, {3, 1}, {3, 5}, {2, 5}, {2, 1}, {0, 1}});
       b.add({{0.5, 0.5}, {0.5, 6}, {9.5, 6}, {9.5, 3}, {1.5, 3}, {1.5, 0.5}});
     },
     -1.0},
  };
}

double clippedArea(GpcOperation op, Poly& a, Poly& b)
{
  Poly r;
  gpcPolygonClip(op, &a.p, &b.p, &r.p);
  return resultArea(r.p);
}

TEST(GpcClipperTest, OperationsAgreeWithSamplingAndAreas)
{
  for (const ClipCase& cc : clipCases())
  {
    SCOPED_TRACE(cc.name);
    Poly a, b;
    cc.build(a, b);
    for (GpcOperation op : kOps)
    {
      SCOPED_TRACE(int(op));
      Poly r;
      gpcPolygonClip(op, &a.p, &b.p, &r.p);
      for (int c = 0; c < r.p.numContours; ++c)
        EXPECT_GE(r.p.contour[c].numVertices, 3);
      // Sample a grid offset from the round coordinates of the cases.
      int mismatches = 0;
      for (double x = -4.0; x <= 24.0; x += 0.173)
        for (double y = -4.0; y <= 24.0; y += 0.191)
        {
          if (nearBoundary(a.p, x, y, 1e-6) || nearBoundary(b.p, x, y, 1e-6))
            continue;
          bool want = expectedInside(op, insideEvenOdd(a.p, x, y), insideEvenOdd(b.p, x, y));
          if (insideEvenOdd(r.p, x, y) != want)
            ++mismatches;
        }
      EXPECT_EQ(mismatches, 0);
    }
    // Areas: union = intersection + xor, A = (A - B) + (A and B).
    Poly empty;
    double areaA = clippedArea(kGpcUnion, a, empty);
    double areaI = clippedArea(kGpcIntersection, a, b);
    double areaD = clippedArea(kGpcDifference, a, b);
    double areaX = clippedArea(kGpcXor, a, b);
    double areaU = clippedArea(kGpcUnion, a, b);
    EXPECT_NEAR(areaU, areaI + areaX, 1e-9 * (1 + areaU));
    EXPECT_NEAR(areaA, areaD + areaI, 1e-9 * (1 + areaA));
    if (cc.intersectionArea >= 0)
    {
      EXPECT_NEAR(areaI, cc.intersectionArea, 1e-9);
    }
    // The strips cover the same area as the contours.
    for (GpcOperation op : kOps)
    {
      Strips s;
      gpcTristripClip(op, &a.p, &b.p, &s.t);
      EXPECT_NEAR(stripArea(s.t), clippedArea(op, a, b), 1e-9 * (1 + areaU)) << "strips of op " << int(op);
    }
  }
}

TEST(GpcClipperTest, DetectEqualReportsAReproducedClipContour)
{
  struct Case
  {
    Ring subject, clip;
    int equal;
  } cases[] = {
    {rect(0, 0, 1, 1), rect(0, 0, 1, 1), 1},
    {rect(0, 0, 1, 1), {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
    {rect(-5, -5, 5, 5), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},  // clip given clockwise
    {rect(2, 2, 3, 3), rect(0, 0, 10, 10), 0},
    {rect(0, 0, 4, 4), rect(2, 2, 6, 6), 0},
  };
  for (const Case& c : cases)
  {
    Poly s{c.subject}, k{c.clip}, r;
    EXPECT_EQ(gpcPolygonClipDetectEqual(kGpcIntersection, &s.p, &k.p, &r.p), c.equal);
    EXPECT_EQ(r.p.numContours, 1);
  }
  Poly s{rect(0, 0, 1, 1)}, k{rect(0, 0, 1, 1)}, r;
  EXPECT_EQ(gpcPolygonClipDetectEqual(kGpcUnion, &s.p, &k.p, &r.p), 0);
  EXPECT_EQ(gpcPolygonClipDetectEqual(kGpcIntersection, nullptr, &k.p, &r.p), 0);
}

TEST(GpcClipperTest, EmptyAndNullInputs)
{
  Poly square{rect(0, 0, 2, 2)}, empty;
  {
    Poly r;
    gpcPolygonClip(kGpcIntersection, &empty.p, &square.p, &r.p);
    EXPECT_EQ(r.p.numContours, 0);
    EXPECT_EQ(r.p.hole, nullptr);
    EXPECT_EQ(r.p.contour, nullptr);
    gpcPolygonClip(kGpcDifference, &empty.p, &square.p, &r.p);
    EXPECT_EQ(r.p.numContours, 0);
    gpcPolygonClip(kGpcIntersection, &square.p, &empty.p, &r.p);
    EXPECT_EQ(r.p.numContours, 0);
  }
  {
    // Union with nothing gives the square back; a vertex in a horizontal run goes.
    Poly withRun{{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}}, r;
    gpcPolygonClip(kGpcUnion, &withRun.p, &empty.p, &r.p);
    ASSERT_EQ(r.p.numContours, 1);
    EXPECT_EQ(r.p.contour[0].numVertices, 4);
    EXPECT_DOUBLE_EQ(resultArea(r.p), 4.0);
  }
  {
    Poly r;
    gpcPolygonClip(kGpcDifference, &square.p, &empty.p, &r.p);
    EXPECT_DOUBLE_EQ(resultArea(r.p), 4.0);
  }
  // Null arguments change nothing.
  GpcPolygon untouched = {7, nullptr, nullptr};
  gpcPolygonClip(kGpcUnion, nullptr, &square.p, &untouched);
  gpcPolygonClip(kGpcUnion, &square.p, nullptr, &untouched);
  gpcPolygonClip(kGpcUnion, &square.p, &square.p, nullptr);
  EXPECT_EQ(untouched.numContours, 7);
  gpcFreePolygon(nullptr);
  gpcFreeTristrip(nullptr);
  gpcAddContour(nullptr, nullptr, 0);
  GpcTristrip strips = {5, nullptr};
  gpcTristripClip(kGpcUnion, nullptr, &square.p, &strips);
  EXPECT_EQ(strips.numStrips, 5);
  gpcTristripClip(kGpcIntersection, &empty.p, &square.p, &strips);
  EXPECT_EQ(strips.numStrips, 0);
  EXPECT_EQ(strips.strip, nullptr);
}

TEST(GpcClipperTest, ContourOrderAndHoleFlags)
{
  {
    Poly a{rect(0, 0, 1, 1)}, b{rect(5, 0, 6, 1)}, r;
    gpcPolygonClip(kGpcUnion, &a.p, &b.p, &r.p);
    ASSERT_EQ(r.p.numContours, 2);
    // Both squares start at y = 0; the one started last (right) comes first.
    EXPECT_GE(r.p.contour[0].vertex[0].x, 5.0);
    EXPECT_LE(r.p.contour[1].vertex[0].x, 1.0);
  }
  {
    Poly outer{rect(0, 0, 10, 10)}, inner{rect(3, 3, 6, 6)}, r;
    gpcPolygonClip(kGpcDifference, &outer.p, &inner.p, &r.p);
    ASSERT_EQ(r.p.numContours, 2);
    int holes = r.p.hole[0] + r.p.hole[1];
    EXPECT_EQ(holes, 1);
    int holeIndex = r.p.hole[0] ? 0 : 1;
    EXPECT_DOUBLE_EQ(std::fabs(ringArea(r.p.contour[holeIndex])), 9.0);
    EXPECT_DOUBLE_EQ(resultArea(r.p), 91.0);
  }
}

TEST(GpcClipperTest, ResultMayBeAnInput)
{
  Poly a{rect(0, 0, 4, 4)}, b{rect(2, 2, 6, 6)};
  gpcPolygonClip(kGpcUnion, &a.p, &b.p, &a.p);
  EXPECT_DOUBLE_EQ(resultArea(a.p), 28.0);
  gpcPolygonClip(kGpcIntersection, &a.p, &b.p, &b.p);
  EXPECT_DOUBLE_EQ(resultArea(b.p), 16.0);
  Poly empty;
  gpcPolygonClip(kGpcIntersection, &a.p, &empty.p, &a.p);
  EXPECT_EQ(a.p.numContours, 0);
}

TEST(GpcClipperTest, DegenerateInputNeverBreaksTheSweep)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<std::pair<const char*, std::vector<Ring>>> inputs = {
    {"zero-length edges", {{{0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}}}},
    {"single point", {{{1, 1}}}},
    {"two points", {{{0, 0}, {1, 1}}}},
    {"all on one line", {{{0, 0}, {1, 0}, {3, 0}}}},
    {"empty contour", {{}, rect(0, 0, 1, 1)}},
    {"nan vertex", {{{0, 0}, {nan, 1}, {2, 0}, {2, 2}, {0, nan}, {0, 2}}}},
    {"all nan", {{{nan, nan}, {nan, 1}, {1, nan}}}},
    {"infinite vertex", {{{0, 0}, {inf, 0}, {2, 2}, {-inf, 3}}}},
    {"huge values", {{{-1e308, -1e308}, {1e308, -1e308}, {1e308, 1e308}, {-1e308, 1.7e308}}}},
    {"tiny values", {{{0, 0}, {1e-320, 0}, {1e-320, 1e-320}, {0, 1e-320}}}},
    {"spike", {{{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 9}, {2, 4}, {0, 4}}}},
    {"repeated ring", {rect(0, 0, 2, 2), rect(0, 0, 2, 2), rect(0, 0, 2, 2)}},
  };
  Poly other{rect(1, 1, 3, 3), {{0, 0}, {3, 3}, {3, 0}, {0, 3}}};
  for (const auto& input : inputs)
  {
    SCOPED_TRACE(input.first);
    Poly p;
    for (const Ring& r : input.second)
      p.add(r);
    for (GpcOperation op : kOps)
    {
      Poly r1, r2;
      gpcPolygonClip(op, &p.p, &other.p, &r1.p);
      gpcPolygonClip(op, &other.p, &p.p, &r2.p);
      Strips s;
      gpcTristripClip(op, &p.p, &other.p, &s.t);
      for (int c = 0; c < r1.p.numContours; ++c)
        EXPECT_GE(r1.p.contour[c].numVertices, 3);
    }
  }
  // Malformed records read as empty: negative counts and null arrays.
  GpcVertex v[3] = {{0, 0}, {1, 0}, {0, 1}};
  GpcContour contours[3] = {{-3, v}, {3, nullptr}, {3, v}};
  GpcPolygon odd = {3, nullptr, contours};
  Poly r;
  gpcPolygonClip(kGpcUnion, &odd, &other.p, &r.p);
  EXPECT_EQ(contours[0].numVertices, -3);
  GpcPolygon noArray = {4, nullptr, nullptr};
  gpcFreePolygon(&r.p);
  gpcPolygonClip(kGpcUnion, &noArray, &other.p, &r.p);
  EXPECT_NEAR(resultArea(r.p), clippedArea(kGpcUnion, other, other), 1e-12);
}

TEST(GpcClipperTest, ZeroLengthEdgesDoNotChangeTheArea)
{
  Poly clean{rect(0, 0, 2, 2)};
  Poly dup{{{0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}};
  Poly clip{rect(1, 1, 3, 3)};
  for (GpcOperation op : kOps)
    EXPECT_NEAR(clippedArea(op, dup, clip), clippedArea(op, clean, clip), 1e-12) << int(op);
}

TEST(GpcClipperTest, AllocationFailureThrowsAndLeavesInputsIntact)
{
  Poly a, b;
  a.add(regular(0, 0, 5, 40));
  a.add(rect(-1, -1, 1, 1), true);
  b.add(regular(2, 1, 5, 33));
  const double expected = clippedArea(kGpcXor, a, b);
  bool succeeded = false;
  for (int n = 1; n < 10000 && !succeeded; ++n)
  {
    Poly r;
    gpcFailAllocationAfter(n);
    try
    {
      gpcPolygonClip(kGpcXor, &a.p, &b.p, &r.p);
      succeeded = true;
      EXPECT_NEAR(resultArea(r.p), expected, 1e-9);
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eOutOfMemory);
      EXPECT_EQ(r.p.numContours, 0);
      EXPECT_EQ(a.p.contour[0].numVertices, 40);
    }
  }
  gpcFailAllocationAfter(0);
  EXPECT_TRUE(succeeded);
  // The strip clip and the utilities fail the same way.
  for (int n = 1; n < 10000; ++n)
  {
    Strips s;
    gpcFailAllocationAfter(n);
    try
    {
      gpcTristripClip(kGpcUnion, &a.p, &b.p, &s.t);
      break;
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eOutOfMemory);
      EXPECT_EQ(s.t.numStrips, 0);
    }
  }
  gpcFailAllocationAfter(1);
  Ring tri = {{0, 0}, {1, 0}, {0, 1}};
  GpcContour c = {3, tri.data()};
  EXPECT_THROW(gpcAddContour(&a.p, &c, 0), OdError);
  gpcFailAllocationAfter(0);
  EXPECT_EQ(a.p.numContours, 2);
}

TEST(GpcClipperTest, LargeOutlinesDoNotExhaustTheStack)
{
  // A ring with many local minima and a long crossing list per scanbeam.
  const int n = 200000;
  Ring wavy;
  for (int i = 0; i < n; ++i)
  {
    double a = 2.0 * M_PI * i / n;
    double r = 100.0 + 3.0 * std::sin(500.0 * a);
    wavy.push_back({r * std::cos(a), r * std::sin(a)});
  }
  Poly a{wavy}, b{regular(40, 0, 100, n / 2)};
  Poly r;
  gpcPolygonClip(kGpcIntersection, &a.p, &b.p, &r.p);
  EXPECT_GT(resultArea(r.p), 0.0);
  Poly u;
  gpcPolygonClip(kGpcUnion, &a.p, &b.p, &u.p);
  EXPECT_GT(resultArea(u.p), resultArea(r.p));
}

TEST(GpcClipperTest, StripsOfASquare)
{
  Poly square{rect(0, 0, 1, 1)};
  Strips s;
  gpcPolygonToTristrip(&square.p, &s.t);
  ASSERT_EQ(s.t.numStrips, 1);
  ASSERT_EQ(s.t.strip[0].numVertices, 4);
  const GpcVertex want[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(s.t.strip[0].vertex[i].x, want[i].x) << i;
    EXPECT_EQ(s.t.strip[0].vertex[i].y, want[i].y) << i;
  }
  // A region of no area gives no strip.
  Poly line{{{0, 0}, {1, 1}}};
  Strips none;
  gpcPolygonToTristrip(&line.p, &none.t);
  EXPECT_EQ(none.t.numStrips, 0);
  EXPECT_EQ(none.t.strip, nullptr);
}

TEST(GpcClipperTest, AddContour)
{
  Poly p;
  Ring tri = {{0, 0}, {1, 0}, {0, 1}};
  GpcContour c = {3, tri.data()};
  gpcAddContour(&p.p, &c, 1);
  tri[0].x = 9;  // the polygon holds a copy
  ASSERT_EQ(p.p.numContours, 1);
  EXPECT_EQ(p.p.hole[0], 1);
  EXPECT_EQ(p.p.contour[0].vertex[0].x, 0.0);
  GpcContour none = {0, nullptr};
  gpcAddContour(&p.p, &none, 0);
  ASSERT_EQ(p.p.numContours, 2);
  EXPECT_EQ(p.p.contour[1].numVertices, 0);
  EXPECT_EQ(p.p.contour[1].vertex, nullptr);
  EXPECT_EQ(p.p.contour[0].numVertices, 3);
}

std::string writeToString(const GpcPolygon& p, bool holes)
{
  std::FILE* f = std::tmpfile();
  gpcWritePolygon(f, holes, &p);
  std::string text;
  std::rewind(f);
  int ch;
  while ((ch = std::fgetc(f)) != EOF)
    text += char(ch);
  std::fclose(f);
  return text;
}

TEST(GpcClipperTest, TextFormatRoundTrip)
{
  Poly p{{{0, 0}, {1, 0}, {1, 1}}};
  std::string text = writeToString(p.p, false);
  EXPECT_EQ(text, "1\n3\n 0.000000000000000  0.000000000000000\n"
                  " 1.000000000000000  0.000000000000000\n"
                  " 1.000000000000000  1.000000000000000\n");
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  Poly back;
  gpcReadPolygon(f, false, &back.p);
  std::fclose(f);
  ASSERT_EQ(back.p.numContours, 1);
  EXPECT_EQ(back.p.hole[0], 0);
  ASSERT_EQ(back.p.contour[0].numVertices, 3);
  EXPECT_EQ(back.p.contour[0].vertex[1].x, 1.0);
  EXPECT_EQ(back.p.contour[0].vertex[2].y, 1.0);

  // With hole flags, negative values, and hostile or truncated text.
  Poly h;
  h.add({{-1.5, 2}, {3, -4}, {0, 0}}, true);
  EXPECT_EQ(writeToString(h.p, true),
            "1\n3\n1\n-1.500000000000000  2.000000000000000\n"
            " 3.000000000000000 -4.000000000000000\n 0.000000000000000  0.000000000000000\n");
  const char* hostile[] = {"", "-5\n", "2\n3\n0 0\n1", "1\n999999999\n", "x y z"};
  for (const char* t : hostile)
  {
    std::FILE* g = std::tmpfile();
    std::fputs(t, g);
    std::rewind(g);
    Poly q;
    gpcReadPolygon(g, true, &q.p);
    std::fclose(g);
    EXPECT_LE(q.p.numContours, 2) << t;
  }
  gpcReadPolygon(nullptr, false, &back.p);
  gpcWritePolygon(nullptr, false, &back.p);
}
}  // namespace
