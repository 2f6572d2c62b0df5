// Tests of hatch pattern evaluation into dashes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Ge/OdGeHatch.h"
#include "Ge/OdGeHatchDashTaker.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeTol.h"

using namespace OdGeHatch;

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Dash
{
  OdGePoint2d a;
  OdGePoint2d b;
};

class Collector : public OdGeHatchDashTaker
{
public:
  explicit Collector(size_t stopAt = 0) : m_stopAt(stopAt) {}
  bool addDash(const OdGePoint2d& start, const OdGePoint2d& end) override
  {
    dashes.push_back(Dash{start, end});
    return m_stopAt == 0 || dashes.size() < m_stopAt;
  }
  std::vector<Dash> dashes;

private:
  size_t m_stopAt;
};

struct Region
{
  OdArray<OdGeLineSeg2d> segments;
  OdArray<int> loopIndex;
  OdArray<int> loopTypes;
  std::vector<OdGePoint2dArray> loops;

  void addLoop(const std::vector<OdGePoint2d>& pts, int type)
  {
    const int loop = static_cast<int>(loopTypes.size());
    loopTypes.append(type);
    OdGePoint2dArray copy;
    for (size_t i = 0; i < pts.size(); ++i)
    {
      segments.append(OdGeLineSeg2d(pts[i], pts[(i + 1) % pts.size()]));
      loopIndex.append(loop);
      copy.append(pts[i]);
    }
    loops.push_back(copy);
  }
  void addRect(double x0, double y0, double x1, double y1, int type)
  {
    addLoop({OdGePoint2d(x0, y0), OdGePoint2d(x1, y0), OdGePoint2d(x1, y1), OdGePoint2d(x0, y1)},
            type);
  }
  // 0 outside, 1 inside, 2 on the boundary of loop k.
  int classify(size_t k, const OdGePoint2d& p) const
  {
    return odgePointInPolygon2d(p, loops[k].getPtr(), loops[k].size(), OdGeTol(1e-9));
  }
};

OdHatchPatternLine family(double angleDeg, double spacing, std::vector<double> dashes = {},
                          OdGePoint2d base = OdGePoint2d())
{
  OdHatchPatternLine line;
  line.m_dLineAngle = angleDeg * M_PI / 180.0;
  line.m_basePoint = base;
  // The offset is given in the pattern's own frame: along the line, then across.
  const double a = line.m_dLineAngle;
  line.m_patternOffset = OdGeVector2d(-std::sin(a) * spacing, std::cos(a) * spacing);
  for (double d : dashes)
    line.m_dashes.append(d);
  return line;
}

OdResult evaluate(const Region& r, const OdHatchPattern& pattern, int rule, Collector& c,
                  unsigned maxDashes = 10000000u)
{
  return odgeEvaluateHatchPattern(pattern, r.segments, r.loopIndex, r.loopTypes, OdGeTol(), rule,
                                  maxDashes, &c);
}

double length(const Dash& d) { return d.a.distanceTo(d.b); }
}  // namespace

TEST(GeHatchPattern, ContinuousHorizontalLines)
{
  Region r;
  r.addRect(0, 0, 10, 10, kExternal);
  OdHatchPattern p;
  p.append(family(0, 1));
  Collector c;
  ASSERT_EQ(evaluate(r, p, kNormal, c), eOk);
  ASSERT_EQ(c.dashes.size(), 9u);  // none along y = 0 or y = 10
  std::vector<bool> seen(11, false);
  for (const Dash& d : c.dashes)
  {
    EXPECT_NEAR(d.a.y, d.b.y, 1e-9);
    const int y = static_cast<int>(std::lround(d.a.y));
    EXPECT_NEAR(d.a.y, y, 1e-9);
    ASSERT_TRUE(y >= 1 && y <= 9);
    seen[static_cast<size_t>(y)] = true;
    // The dash runs along the pattern direction, +x.
    EXPECT_NEAR(d.a.x, 0.0, 1e-9);
    EXPECT_NEAR(d.b.x, 10.0, 1e-9);
  }
  for (int y = 1; y <= 9; ++y)
    EXPECT_TRUE(seen[static_cast<size_t>(y)]) << y;
}

TEST(GeHatchPattern, DashesAndDotsFollowTheSequence)
{
  Region r;
  r.addRect(0, 0, 10, 10, kExternal);
  {
    OdHatchPattern p;
    p.append(family(0, 1, {1, -1}));
    Collector c;
    ASSERT_EQ(evaluate(r, p, kNormal, c), eOk);
    EXPECT_EQ(c.dashes.size(), 9u * 5u);
    for (const Dash& d : c.dashes)
    {
      EXPECT_NEAR(length(d), 1.0, 1e-9);
      const double x0 = std::min(d.a.x, d.b.x);
      EXPECT_NEAR(x0, 2.0 * std::round(x0 / 2.0), 1e-9);  // starts at even x
    }
  }
  {
    // Shifted so that the boundary cuts dashes: the cut ones get shorter,
    // none has zero length.
    OdHatchPattern p;
    p.append(family(0, 1, {1, -1}, OdGePoint2d(1.5, 0.0)));
    Collector c;
    ASSERT_EQ(evaluate(r, p, kNormal, c), eOk);
    int shortOnes = 0;
    for (const Dash& d : c.dashes)
    {
      EXPECT_GT(length(d), 1e-9);
      EXPECT_LE(length(d), 1.0 + 1e-9);
      if (length(d) < 1.0 - 1e-9)
        ++shortOnes;
    }
    EXPECT_EQ(c.dashes.size(), 9u * 6u);
    EXPECT_EQ(shortOnes, 18);  // [0, 0.5] and [9.5, 10] on every line
  }
  {
    OdHatchPattern p;
    p.append(family(0, 1, {0, -1}));
    Collector c;
    ASSERT_EQ(evaluate(r, p, kNormal, c), eOk);
    // x = 1 .. 9 on every line; the dot at x = 0 lies on the line's start,
    // where rounding of the rotation decides; a new pass of the sequence
    // starts only below the line's end, so none at x = 10.
    std::vector<int> perX(11, 0);
    for (const Dash& d : c.dashes)
    {
      EXPECT_EQ(d.a.x, d.b.x);
      EXPECT_EQ(d.a.y, d.b.y);
      const long x = std::lround(d.a.x);
      EXPECT_NEAR(d.a.x, static_cast<double>(x), 1e-9);
      ASSERT_TRUE(x >= 0 && x <= 9) << d.a.x;
      ++perX[static_cast<size_t>(x)];
    }
    for (int x = 1; x <= 9; ++x)
      EXPECT_EQ(perX[static_cast<size_t>(x)], 9) << x;
  }
}

TEST(GeHatchPattern, ResultsAndRefusals)
{
  Region r;
  r.addRect(0, 0, 10, 10, kExternal);
  {
    // An offset along the lines: no spacing, nothing to do.
    OdHatchPattern p;
    OdHatchPatternLine line = family(0, 1);
    line.m_patternOffset = OdGeVector2d(3.0, 0.0);
    p.append(line);
    Collector c;
    EXPECT_EQ(evaluate(r, p, kNormal, c), eOk);
    EXPECT_TRUE(c.dashes.empty());
  }
  {
    OdHatchPattern p;
    p.append(family(0, 1, {1, -1}));
    Collector c(3);
    EXPECT_EQ(evaluate(r, p, kNormal, c), eExtendedError);
    EXPECT_EQ(c.dashes.size(), 3u);
  }
  {
    OdHatchPattern p;
    p.append(family(0, 1));
    Collector c;
    EXPECT_EQ(evaluate(r, p, kNormal, c, 0), eHatchTooDense);
    EXPECT_TRUE(c.dashes.empty());
  }
  {
    // The first family is given before the second is refused.
    OdHatchPattern p;
    p.append(family(0, 1));
    p.append(family(90, 1e-3));
    Collector c;
    EXPECT_EQ(evaluate(r, p, kNormal, c, 1000), eHatchTooDense);
    EXPECT_EQ(c.dashes.size(), 9u);
  }
  {
    Collector c;
    OdHatchPattern p;
    p.append(family(0, 1));
    EXPECT_EQ(odgeEvaluateHatchPattern(p, r.segments, r.loopIndex, r.loopTypes, OdGeTol(), kNormal,
                                       100, nullptr),
              eInvalidInput);
  }
}

TEST(GeHatchPattern, DensityRefusalCannotBeBypassed)
{
  Region r;
  r.addRect(0, 0, 10, 10, kExternal);
  // Periods below 1e-6 but above the point tolerance still count their dashes.
  for (double dash : {1e-7, 5e-8, 1e-9})
  {
    OdHatchPattern p;
    p.append(family(0, 1, {dash, -dash}));
    Collector c;
    EXPECT_EQ(evaluate(r, p, kNormal, c, 100000), eHatchTooDense) << dash;
    EXPECT_TRUE(c.dashes.empty());
  }
  {
    // A sequence of gaps draws nothing and ends.
    OdHatchPattern p;
    p.append(family(0, 1, {-1e-9, -1e-9}));
    Collector c;
    EXPECT_EQ(evaluate(r, p, kNormal, c, 100), eOk);
    EXPECT_TRUE(c.dashes.empty());
  }
  {
    // Far from the origin one pass of the sequence is below the spacing of
    // doubles: each line gives up instead of repeating forever.
    Region far;
    far.addRect(0, 1e18, 10, 1e18 + 4096, kExternal);
    OdHatchPattern p;
    p.append(family(90, 1, {1, -1}));
    Collector c;
    EXPECT_EQ(evaluate(far, p, kNormal, c, 100000000u), eOk);
    EXPECT_LE(c.dashes.size(), 9u * 2048u);
  }
}

TEST(GeHatchPattern, WorkBeyondTheDashLimitIsRefused)
{
  // Work that gives few or no dashes still counts: strokes between the teeth of
  // a comb and long runs of gaps along a stroke.
  Region comb;
  std::vector<OdGePoint2d> teeth;
  const int kTeeth = 2000;
  for (int i = 0; i < kTeeth; ++i)
  {
    teeth.push_back(OdGePoint2d(i, 0));
    teeth.push_back(OdGePoint2d(i + 0.5, 10));
  }
  teeth.push_back(OdGePoint2d(kTeeth, 0));
  teeth.push_back(OdGePoint2d(kTeeth, -1));
  teeth.push_back(OdGePoint2d(0, -1));
  comb.addLoop(teeth, kExternal);
  std::vector<double> gaps(1, 1.0);
  gaps.insert(gaps.end(), 100000, -1e-4);

  struct Case
  {
    const char* what;
    const Region* region;
    OdHatchPattern pattern;
    unsigned maxDashes;
    OdResult expected;
  };
  Region square;
  square.addRect(0, 0, 10, 10, kExternal);
  std::vector<Case> cases;
  {
    // Horizontal lines cross every tooth: 100 lines of 2000 strokes each.
    OdHatchPattern p;
    p.append(family(0, 0.1));
    cases.push_back({"comb", &comb, p, 10000, eHatchTooDense});
    cases.push_back({"comb within a larger limit", &comb, p, 100000000u, eOk});
  }
  {
    OdHatchPattern p;
    p.append(family(0, 1, gaps));
    cases.push_back({"one dash and 1e5 gaps per period", &square, p, 100, eHatchTooDense});
  }
  {
    // A sequence of gaps only gives nothing and costs nothing.
    OdHatchPattern p;
    p.append(family(0, 1e-9, {-1e-3, -1e-3}));
    cases.push_back({"gaps only at a tiny spacing", &square, p, 10, eOk});
  }
  for (const Case& c : cases)
  {
    Collector collector;
    EXPECT_EQ(evaluate(*c.region, c.pattern, kNormal, collector, c.maxDashes), c.expected)
        << c.what;
    EXPECT_LE(collector.dashes.size(), std::size_t(c.maxDashes)) << c.what;
  }
}

TEST(GeHatchPattern, DegenerateBoundaries)
{
  OdHatchPattern p;
  p.append(family(45, 1, {1, -0.5}));
  {
    Region empty;
    Collector c;
    EXPECT_EQ(evaluate(empty, p, kNormal, c, 0), eOk);
    EXPECT_TRUE(c.dashes.empty());
  }
  {
    Region nan;
    nan.addLoop({OdGePoint2d(0, 0), OdGePoint2d(kNaN, 1), OdGePoint2d(0, 5)}, kExternal);
    Collector c;
    EXPECT_EQ(evaluate(nan, p, kNormal, c), eInvalidInput);
    EXPECT_TRUE(c.dashes.empty());
  }
  {
    // Zero-length edges do not disturb the pairing.
    Region r;
    r.addLoop({OdGePoint2d(0, 0), OdGePoint2d(0, 0), OdGePoint2d(5, 0), OdGePoint2d(5, 0),
               OdGePoint2d(5, 5), OdGePoint2d(0, 5), OdGePoint2d(0, 5)},
              kExternal);
    Collector c;
    EXPECT_EQ(evaluate(r, p, kNormal, c), eOk);
    EXPECT_FALSE(c.dashes.empty());
    for (const Dash& d : c.dashes)
    {
      const OdGePoint2d m((d.a.x + d.b.x) / 2, (d.a.y + d.b.y) / 2);
      EXPECT_NE(r.classify(0, m), 0);
    }
  }
}

namespace
{
// Samples every dash and checks each sample against the expected region; also
// counts the samples that fall into each of the named test areas.
void expectInside(const Region& r, const std::vector<Dash>& dashes,
                  const std::function<bool(const OdGePoint2d&)>& inRegion, const char* what)
{
  ASSERT_FALSE(dashes.empty()) << what;
  for (const Dash& d : dashes)
  {
    for (double t : {0.5, 0.01, 0.99})
    {
      const OdGePoint2d m(d.a.x + (d.b.x - d.a.x) * t, d.a.y + (d.b.y - d.a.y) * t);
      bool onBoundary = false;
      for (size_t k = 0; k < r.loops.size(); ++k)
        onBoundary = onBoundary || r.classify(k, m) == 2;
      EXPECT_TRUE(onBoundary || inRegion(m))
          << what << ": dash (" << d.a.x << ", " << d.a.y << ") - (" << d.b.x << ", " << d.b.y
          << ") at t " << t;
    }
  }
}
}  // namespace

TEST(GeHatchPattern, NestedLoopsGiveDashesOnlyInsideUnderEachRule)
{
  // A square with a square hole, an island in the hole and a hole in the island.
  Region r;
  r.addRect(0, 0, 20, 20, kExternal);
  r.addRect(4, 4, 16, 16, kOutermost);
  r.addRect(7, 7, 13, 13, kDefault);
  r.addRect(9, 9, 11, 11, kDefault);
  auto in = [&](size_t k, const OdGePoint2d& p) { return r.classify(k, p) == 1; };
  OdHatchPattern patterns[3];
  patterns[0].append(family(45, 3.175 / 8));                  // continuous, ANSI31-like
  patterns[1].append(family(45, 0.3, {0.5, -0.25, 0, -0.25}));  // dashes and dots
  patterns[2].append(family(0, 0.5, {1, -0.5}, OdGePoint2d(0.1, 0.2)));
  patterns[2].append(family(90, 0.5, {1, -0.5}, OdGePoint2d(0.1, 0.2)));
  for (const OdHatchPattern& p : patterns)
  {
    Collector normal, outer, ignore;
    ASSERT_EQ(evaluate(r, p, kNormal, normal), eOk);
    ASSERT_EQ(evaluate(r, p, kOuter, outer), eOk);
    ASSERT_EQ(evaluate(r, p, kIgnore, ignore), eOk);
    expectInside(r, normal.dashes, [&](const OdGePoint2d& m) {
      int depth = 0;
      for (size_t k = 0; k < 4; ++k)
        depth += in(k, m) ? 1 : 0;
      return depth % 2 == 1;
    }, "normal");
    expectInside(r, outer.dashes, [&](const OdGePoint2d& m) { return in(0, m) && !in(1, m); },
                 "outer");
    expectInside(r, ignore.dashes, [&](const OdGePoint2d& m) { return in(0, m); }, "ignore");
    // Each rule also reaches the areas it fills.
    auto reaches = [&](const std::vector<Dash>& ds, double x, double y) {
      // Some dash passes within 0.5 of (x, y).
      const OdGePoint2d q(x, y);
      for (const Dash& d : ds)
      {
        const OdGeVector2d e = d.b - d.a;
        const double l2 = e.lengthSqrd();
        double t = l2 > 0 ? (q - d.a).dotProduct(e) / l2 : 0.0;
        t = std::max(0.0, std::min(1.0, t));
        if (q.distanceTo(d.a + e * t) < 0.5)
          return true;
      }
      return false;
    };
    EXPECT_TRUE(reaches(normal.dashes, 8, 10));   // the island's ring
    EXPECT_FALSE(reaches(outer.dashes, 8, 10));
    EXPECT_TRUE(reaches(ignore.dashes, 10, 10));  // the innermost hole
    EXPECT_FALSE(reaches(normal.dashes, 10, 10));
  }
}

TEST(GeHatchPattern, SelfTouchingBoundaries)
{
  // Two squares meeting at one corner, as one loop.
  Region bow;
  bow.addLoop({OdGePoint2d(0, 0), OdGePoint2d(5, 0), OdGePoint2d(5, 5), OdGePoint2d(10, 5),
               OdGePoint2d(10, 10), OdGePoint2d(5, 10), OdGePoint2d(5, 5), OdGePoint2d(0, 5)},
              kExternal);
  // A square with a hole reached along a slit of zero width, as one loop.
  Region slit;
  slit.addLoop({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10),
                OdGePoint2d(0, 5), OdGePoint2d(3, 5), OdGePoint2d(3, 7), OdGePoint2d(7, 7),
                OdGePoint2d(7, 3), OdGePoint2d(3, 3), OdGePoint2d(3, 5), OdGePoint2d(0, 5)},
               kExternal);
  // A bow tie: the loop crosses itself at (5, 5).
  Region tie;
  tie.addLoop({OdGePoint2d(0, 0), OdGePoint2d(10, 10), OdGePoint2d(10, 0), OdGePoint2d(0, 10)},
              kExternal);
  OdHatchPattern patterns[3];
  patterns[0].append(family(45, 0.25));
  patterns[1].append(family(0, 0.5, {0.75, -0.25}));
  patterns[2].append(family(135, 0.2, {0.3, -0.1, 0, -0.1}, OdGePoint2d(0.05, 0.0)));
  for (const Region* r : {&bow, &slit, &tie})
  {
    for (const OdHatchPattern& p : patterns)
    {
      for (int rule : {kNormal, kOuter, kIgnore})
      {
        Collector c;
        ASSERT_EQ(evaluate(*r, p, rule, c), eOk);
        expectInside(*r, c.dashes, [&](const OdGePoint2d& m) { return r->classify(0, m) == 1; },
                     r == &bow ? "touching squares" : r == &slit ? "slit" : "bow tie");
        if (r == &slit)
        {
          for (const Dash& d : c.dashes)
          {
            const OdGePoint2d m((d.a.x + d.b.x) / 2, (d.a.y + d.b.y) / 2);
            EXPECT_FALSE(m.x > 3 + 1e-6 && m.x < 7 - 1e-6 && m.y > 3 + 1e-6 && m.y < 7 - 1e-6);
          }
        }
      }
    }
  }
}
