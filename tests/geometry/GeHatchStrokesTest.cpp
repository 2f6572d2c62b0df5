// Tests of hatch stroke positions and stroke generation along a sweep line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Ge/OdGeEqualStepHatchStrokes.h"
#include "Ge/OdGeFillShell.h"
#include "Ge/OdGeHatch.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeNonEqualStepHatchStrokes.h"
#include "Ge/OdGeSwLnPair.h"
#include "Ge/OdGeTol.h"
#include "GeHatchTestSupport.h"
#include "OdError.h"

using namespace OdGeHatch;

namespace
{
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

typedef HatchTestBoundary Boundary;

struct Stroke
{
  double x0, y0, x1, y1;
};

std::vector<Stroke> run(const Boundary& b, OdGeHatchStrokes& strokes, int fillRule, int axis = 0,
                        OdArray<OdGeSwLnPair>* pairs = nullptr)
{
  OdArray<OdGeLineSeg2d> out;
  const OdGeTol tol;
  if (axis == 0)
    odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &strokes, fillRule, false,
                                out, tol, pairs);
  else
    odgeGenerateHatchStrokes<1>(b.segments, b.loopIndex, b.loopTypes, &strokes, fillRule, false,
                                out, tol, pairs);
  std::vector<Stroke> result;
  for (unsigned i = 0; i < out.size(); ++i)
  {
    const OdGePoint2d s = out[i].startPoint(), e = out[i].endPoint();
    result.push_back(Stroke{s.x, s.y, e.x, e.y});
  }
  return result;
}

// The strokes at x, as (y0, y1) intervals in output order.
std::vector<std::pair<double, double> > at(const std::vector<Stroke>& s, double x)
{
  std::vector<std::pair<double, double> > r;
  for (const Stroke& k : s)
    if (std::fabs(k.x0 - x) < 1e-9)
      r.push_back({k.y0, k.y1});
  return r;
}
}  // namespace

// ---- Stroke positions ----

TEST(GeHatchStrokes, EqualStepPositions)
{
  struct Case
  {
    double base, step, from, first;
  } cases[] = {
      {0.5, 2, 3, 4.5}, {0.5, 2, -3.5, -3.5}, {0.5, 2, 4.5, 4.5}, {0.5, 2, 4.6, 6.5},
      {0, 0.25, 0, 0},  {0, 0.25, -0.1, 0},   {10, 3, -1, 1},
  };
  for (const Case& c : cases)
  {
    OdGeEqualStepHatchStrokes s(c.base, c.step);
    EXPECT_NEAR(s.firstStroke(c.from), c.first, 1e-12) << c.base << " " << c.step << " " << c.from;
    EXPECT_DOUBLE_EQ(s.nextStroke(c.first), c.first + c.step);
  }
}

TEST(GeHatchStrokes, NonEqualStepPositions)
{
  OdGeNonEqualStepHatchStrokes empty(0.0, OdGeDoubleArray());
  EXPECT_EQ(empty.firstStroke(0.0), kInf);
  EXPECT_EQ(empty.current(), -1);
  EXPECT_EQ(empty.nextStroke(0.0), kInf);

  OdGeDoubleArray offsets;
  offsets.append(1.0);
  offsets.append(2.0);
  offsets.append(3.0);
  OdGeNonEqualStepHatchStrokes s(1.0, offsets);
  EXPECT_EQ(s.base(), 1.0);
  EXPECT_EQ(s.current(), -1);
  EXPECT_EQ(s.firstStroke(1.5), 2.0);
  EXPECT_EQ(s.current(), 1);
  EXPECT_EQ(s.firstStroke(1.0), 1.0);
  EXPECT_EQ(s.nextStroke(2.0), 3.0);
  EXPECT_EQ(s.current(), 2);
  EXPECT_EQ(s.nextStroke(3.0), kInf);
  EXPECT_EQ(s.nextStroke(2.0), 3.0);  // answers depend on the argument only
  EXPECT_EQ(s.firstStroke(3.5), kInf);
  EXPECT_EQ(s.current(), -1);
  EXPECT_EQ(s.nextStroke(-10.0), 1.0);
}

// ---- Stroke generation ----

TEST(GeHatchStrokeGeneration, UnitSquareGivesStrokesFromTheStartOfTheStrip)
{
  Boundary b;
  b.addRect(0, 0, 1, 1, kExternal);
  OdGeEqualStepHatchStrokes steps(0.0, 0.25);
  const std::vector<Stroke> s = run(b, steps, kNormal);
  ASSERT_EQ(s.size(), 4u);
  for (size_t i = 0; i < s.size(); ++i)
  {
    EXPECT_NEAR(s[i].x0, 0.25 * static_cast<double>(i), 1e-12);
    EXPECT_EQ(s[i].x0, s[i].x1);
    EXPECT_NEAR(s[i].y0, 0.0, 1e-12);
    EXPECT_NEAR(s[i].y1, 1.0, 1e-12);
  }
}

TEST(GeHatchStrokeGeneration, IslandsUnderEachFillRule)
{
  struct Case
  {
    int islandType;
    int fillRule;
    bool split;
  } cases[] = {
      {kDefault, kNormal, true},   {kDefault, kIgnore, false},   {kDefault, kOuter, false},
      {kOutermost, kOuter, true},  {kOutermost, kIgnore, false}, {kOutermost, kNormal, true},
      {kExternal, kIgnore, true},  {kDefault, 7, false},
  };
  for (const Case& c : cases)
  {
    Boundary b;
    b.addRect(0, 0, 10, 10, kExternal);
    b.addRect(3, 3, 7, 7, c.islandType);
    OdGeEqualStepHatchStrokes steps(0.5, 1.0);
    const std::vector<Stroke> s = run(b, steps, c.fillRule);
    if (c.fillRule == 7)
    {
      EXPECT_TRUE(s.empty());
      continue;
    }
    const auto through = at(s, 5.5);
    const auto outside = at(s, 1.5);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_NEAR(outside[0].first, 0.0, 1e-12);
    EXPECT_NEAR(outside[0].second, 10.0, 1e-12);
    if (c.split)
    {
      ASSERT_EQ(through.size(), 2u) << c.islandType << " rule " << c.fillRule;
      EXPECT_NEAR(through[0].second, 3.0, 1e-12);
      EXPECT_NEAR(through[1].first, 7.0, 1e-12);
    }
    else
      EXPECT_EQ(through.size(), 1u) << c.islandType << " rule " << c.fillRule;
  }
}

TEST(GeHatchStrokeGeneration, TextBoxCutsAGapWhateverTheParity)
{
  // A text box inside an island inside the region: under kNormal the island's
  // inside is filled again, and the box cuts a gap in that fill.
  for (int rule : {kNormal, kOuter, kIgnore})
  {
    Boundary b;
    b.addRect(0, 0, 10, 10, kExternal);
    b.addRect(4, 4, 6, 6, kExternal | kTextbox);
    OdGeEqualStepHatchStrokes steps(0.5, 1.0);
    const std::vector<Stroke> s = run(b, steps, rule);
    const auto through = at(s, 5.5);
    ASSERT_EQ(through.size(), 2u) << "rule " << rule;
    EXPECT_NEAR(through[0].first, 0.0, 1e-12);
    EXPECT_NEAR(through[0].second, 4.0, 1e-12);
    EXPECT_NEAR(through[1].first, 6.0, 1e-12);
    EXPECT_NEAR(through[1].second, 10.0, 1e-12);
  }
  // Inside an island under kNormal: the box cuts the island's inner fill.
  Boundary b;
  b.addRect(0, 0, 10, 10, kExternal);
  b.addRect(2, 2, 8, 8, kOutermost);
  b.addRect(3, 3, 7, 7, kDefault);
  b.addRect(4, 4, 6, 6, kExternal | kTextbox);
  OdGeEqualStepHatchStrokes steps(0.5, 1.0);
  const auto through = at(run(b, steps, kNormal), 5.5);
  ASSERT_EQ(through.size(), 4u);
  EXPECT_NEAR(through[1].first, 3.0, 1e-12);
  EXPECT_NEAR(through[1].second, 4.0, 1e-12);
  EXPECT_NEAR(through[2].first, 6.0, 1e-12);
  EXPECT_NEAR(through[2].second, 7.0, 1e-12);
}

TEST(GeHatchStrokeGeneration, AxisOneIsTransposedAndPairsNameInputSegments)
{
  Boundary b;
  b.addRect(0, 0, 4, 2, kExternal);  // segments 0 bottom, 1 right, 2 top, 3 left
  OdGeEqualStepHatchStrokes steps(0.5, 1.0);
  OdArray<OdGeSwLnPair> pairs;
  const std::vector<Stroke> s = run(b, steps, kNormal, 1, &pairs);
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(pairs.size(), s.size());
  for (size_t i = 0; i < s.size(); ++i)
  {
    EXPECT_NEAR(s[i].y0, 0.5 + static_cast<double>(i), 1e-12);
    EXPECT_EQ(s[i].y0, s[i].y1);
    EXPECT_NEAR(s[i].x0, 0.0, 1e-12);
    EXPECT_NEAR(s[i].x1, 4.0, 1e-12);
    EXPECT_EQ(pairs[static_cast<unsigned>(i)].lower, 3);
    EXPECT_EQ(pairs[static_cast<unsigned>(i)].upper, 1);
  }
}

TEST(GeHatchStrokeGeneration, ShortIntervalsAreNotEmitted)
{
  // A sliver triangle: near its apex the inside is shorter than the tolerance.
  Boundary b;
  b.addLoop({OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(0, 1e-9)}, kExternal);
  OdGeDoubleArray at;
  at.append(0.5);
  at.append(0.85);
  at.append(1.0 - 1e-4);
  OdGeNonEqualStepHatchStrokes listed(0.5, at);
  const std::vector<Stroke> s = run(b, listed, kNormal);
  ASSERT_EQ(s.size(), 2u);  // 1e-9 * 1e-4 is below the point tolerance
  for (const Stroke& k : s)
    EXPECT_GT(k.y1 - k.y0, 1e-10);
}

TEST(GeHatchStrokeGeneration, PositionRunsThatDoNotAdvanceStop)
{
  Boundary b;
  b.addRect(0, 0, 10, 10, kExternal);
  // Zero, negative and non-numeric steps; a step lost in the magnitude of the
  // positions; a list with a NaN.
  struct Case
  {
    double base, step;
  } cases[] = {{0, 0}, {0, -1}, {0.5, kNaN}, {0.5, kInf}, {kNaN, 1.0}};
  for (const Case& c : cases)
  {
    OdGeEqualStepHatchStrokes steps(c.base, c.step);
    const std::vector<Stroke> s = run(b, steps, kNormal);
    EXPECT_LE(s.size(), 1u) << c.base << " " << c.step;
  }
  // Far from the origin the step is below the spacing of doubles.
  Boundary far;
  far.addRect(1e17, 0, 1e17 + 4096, 10, kExternal);
  OdGeEqualStepHatchStrokes tiny(0.0, 1.0);
  EXPECT_LE(run(far, tiny, kNormal).size(), 4096u);

  OdGeDoubleArray offsets;
  offsets.append(1.0);
  offsets.append(kNaN);
  offsets.append(3.0);
  OdGeNonEqualStepHatchStrokes listed(1.0, offsets);
  EXPECT_EQ(run(b, listed, kNormal).size(), 2u);
}

TEST(GeHatchStrokeGeneration, DegenerateInput)
{
  OdGeEqualStepHatchStrokes steps(0.0, 1.0);
  {
    Boundary empty;
    EXPECT_TRUE(run(empty, steps, kNormal).empty());
  }
  {
    // Vertical and zero-length segments only.
    Boundary b;
    b.addLoop({OdGePoint2d(1, 0), OdGePoint2d(1, 5)}, kExternal);
    b.addLoop({OdGePoint2d(2, 2), OdGePoint2d(2, 2), OdGePoint2d(2, 2)}, kExternal);
    EXPECT_TRUE(run(b, steps, kNormal).empty());
  }
  {
    Boundary b;
    b.addLoop({OdGePoint2d(0, 0), OdGePoint2d(4, kNaN), OdGePoint2d(4, 4)}, kExternal);
    try
    {
      run(b, steps, kNormal);
      FAIL() << "NaN accepted";
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eInvalidInput);
    }
  }
  {
    Boundary b;
    b.addRect(0, 0, 1, 1, kExternal);
    b.loopIndex[0] = 3;
    EXPECT_THROW(run(b, steps, kNormal), OdError_InvalidIndex);
    b.loopIndex.removeLast();
    EXPECT_THROW(run(b, steps, kNormal), OdError_InvalidIndex);
  }
  {
    Boundary b;
    b.addRect(0, 0, 1, 1, kExternal);
    OdArray<OdGeLineSeg2d> out;
    EXPECT_THROW(odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, nullptr, kNormal,
                                             false, out, OdGeTol()),
                 OdError);
    EXPECT_THROW(odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &steps, kNormal,
                                             true, out, OdGeTol()),
                 OdError);
  }
}

TEST(GeHatchStrokeGeneration, OutputIsEmptiedFirst)
{
  Boundary b;
  b.addRect(0, 0, 1, 1, kExternal);
  OdGeEqualStepHatchStrokes steps(0.0, 0.5);
  OdArray<OdGeLineSeg2d> out;
  out.append(OdGeLineSeg2d(OdGePoint2d(5, 5), OdGePoint2d(6, 6)));
  odgeGenerateHatchStrokes<0>(b.segments, b.loopIndex, b.loopTypes, &steps, kNormal, false, out,
                              OdGeTol());
  EXPECT_EQ(out.size(), 2u);
}
