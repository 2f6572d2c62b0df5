// Tests of the 2d polyline with bulges, its sampling and the segment chain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGePolyline2d.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
using getest::errorOf;
using getest::notImplemented;
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

OdGePoint2dArray points(std::initializer_list<P2> list)
{
  OdGePoint2dArray result;
  for (const P2& p : list) result.append(p);
  return result;
}

OdGeDoubleArray doubles(std::initializer_list<double> list)
{
  OdGeDoubleArray result;
  for (double d : list) result.append(d);
  return result;
}

// The polyline front has no bulge accessor: bulged cases use segment chains,
// which share the polyline's implementation apart from the closed flag.
OdGePolyline2d polyline(std::initializer_list<P2> vertices)
{
  return OdGePolyline2d(points(vertices));
}

// A segment chain with these vertices, bulges and closed flag.
OdGeSegmentChain2d chain(std::initializer_list<P2> vertices, std::initializer_list<double> bulges, bool closed)
{
  OdGeSegmentChain2d result;
  result.vertices() = points(vertices);
  result.bulges() = doubles(bulges);
  result.setClosed(closed);
  return result;
}

double upperOf(const OdGeCurve2d& curve)
{
  OdGeInterval range;
  curve.getInterval(range);
  EXPECT_TRUE(range.isBounded());
  EXPECT_EQ(0.0, range.lowerBound());
  return range.upperBound();
}


// Largest distance of the chords between consecutive samples from the circle
// through centre with radius r.
double maxChordDeviation(const OdGePoint2dArray& samples, const P2& centre, double r)
{
  double worst = 0.0;
  for (unsigned i = 1; i < samples.length(); ++i)
  {
    const P2 mid((samples[i - 1].x + samples[i].x) / 2, (samples[i - 1].y + samples[i].y) / 2);
    worst = std::max(worst, r - mid.distanceTo(centre));
  }
  return worst;
}
}  // namespace

TEST(GePolyline2d, EmptyPolyline)
{
  const OdGePolyline2d empty;
  EXPECT_EQ(OdGe::kPolyline2d, empty.type());
  EXPECT_TRUE(empty.isKindOf(OdGe::kSplineEnt2d));
  EXPECT_TRUE(empty.isKindOf(OdGe::kCurve2d));
  EXPECT_TRUE(empty.isClosed());
  P2 p;
  EXPECT_FALSE(empty.hasStartPoint(p));
  EXPECT_FALSE(empty.hasEndPoint(p));
  EXPECT_EQ(0.0, empty.startParam());
  EXPECT_EQ(0.0, empty.endParam());
  EXPECT_EQ(0.0, upperOf(empty));
  EXPECT_EQ(0, empty.numFitPoints());
  OdGePoint2dArray samples;
  OdGeDoubleArray params;
  empty.getSamplePoints(0.0, 0.0, 0.01, samples, params);
  EXPECT_EQ(0u, samples.length());
  EXPECT_EQ(28, errorOf([&] { empty.startPoint(); }).first);
  EXPECT_EQ(28, errorOf([&] { empty.fitPointAt(0); }).first);
  // Evaluating where there is nothing fails with an error, not a crash.
  EXPECT_NE(-1, errorOf([&] { empty.evalPoint(1.0); }).first);
  double area = -1.0;
  EXPECT_TRUE(empty.area(0.0, 0.0, area));
  EXPECT_EQ(0.0, area);
}

TEST(GePolyline2d, ClosedSquareLengthAndArea)
{
  for (int orientation = 0; orientation < 2; ++orientation)
  {
    const double side = 3.0;
    const OdGePolyline2d square =
        orientation == 0 ? polyline({P2(0, 0), P2(side, 0), P2(side, side), P2(0, side), P2(0, 0)})
                         : polyline({P2(0, 0), P2(0, side), P2(side, side), P2(side, 0), P2(0, 0)});
    EXPECT_TRUE(square.isClosed());
    const double total = upperOf(square);
    EXPECT_DOUBLE_EQ(4 * side, total);
    double area = 0.0;
    EXPECT_TRUE(square.area(0.0, total, area));
    EXPECT_DOUBLE_EQ(side * side, area);
    EXPECT_TRUE(square.area(1.0, 1.0, area));  // equal bounds: the whole loop
    EXPECT_DOUBLE_EQ(side * side, area);
    EXPECT_DOUBLE_EQ(0.0, square.startParam());
    EXPECT_DOUBLE_EQ(total, square.endParam());
    // Closed: the figure repeats with its length as period.
    expectNear(square.evalPoint(total + 4.0), square.evalPoint(4.0));
    expectNear(square.evalPoint(5 * total + 0.5), square.evalPoint(0.5), 1e-9);
  }
  EXPECT_DOUBLE_EQ(-1.0, odgeSignedBulgedLoopArea(points({P2(0, 0), P2(0, 1), P2(1, 1), P2(1, 0)}),
                                                  OdGeDoubleArray()));
}

// One segment from (0, 0) to (2, 0): its arc by bulge b has radius
// (1 + b^2) / (2 |b|), included angle 4 atan b and its middle at (1, -b).
TEST(GePolyline2d, BulgedSegmentAgainstClosedForms)
{
  const double bulges[] = {1.0, -1.0, 0.5, -0.25, 2.0, 1e-3, -7.0};
  for (double b : bulges)
  {
    SCOPED_TRACE(b);
    const OdGeSegmentChain2d seg = chain({P2(0, 0), P2(2, 0)}, {b}, false);
    const double r = (1 + b * b) / (2 * std::fabs(b));
    const double len = r * 4 * std::atan(std::fabs(b));
    const double total = upperOf(seg);
    EXPECT_NEAR(len, total, 1e-12 * len);
    expectNear(seg.evalPoint(0.0), P2(0, 0));
    expectNear(seg.evalPoint(total / 2), P2(1, -b), 1e-12);
    expectNear(seg.evalPoint(total), P2(2, 0), 1e-12);
    // Every evaluated point lies on the circle through the vertices.
    const P2 centre(1, -b + (b > 0 ? r : -r));
    for (int i = 0; i <= 8; ++i)
      EXPECT_NEAR(r, seg.evalPoint(total * i / 8).distanceTo(centre), 1e-12 * r);
    // The parameter of a point is its arc length from the start.
    EXPECT_NEAR(total / 2, seg.paramOf(P2(1, -b)), 1e-9);
    EXPECT_NEAR(total / 3, seg.paramOf(seg.evalPoint(total / 3)), 1e-9);
    // The area between the arc and its chord, signed by the turning direction.
    const double a = 4 * std::atan(std::fabs(b));
    const double chordArea = r * r * (a - std::sin(a)) / 2;
    EXPECT_NEAR(b > 0 ? chordArea : -chordArea,
                odgeSignedBulgedLoopArea(seg.vertices(), seg.bulges()), 1e-12 * (1 + chordArea));
    double area = 0.0;
    EXPECT_TRUE(seg.area(0.0, total, area));
    EXPECT_NEAR(chordArea, area, 1e-12 * (1 + chordArea));
  }
}

// A circle of radius R about c, as two half circles of bulge 1.
TEST(GePolyline2d, CircleOfTwoHalfBulges)
{
  struct Case
  {
    double r;
    P2 c;
  } cases[] = {{1.0, P2(1, 0)}, {2.5, P2(-3, 4)}, {1e-3, P2(100, 100)}, {1e4, P2(0, 0)}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.r);
    const P2 a(k.c.x - k.r, k.c.y), b(k.c.x + k.r, k.c.y);
    const double tol = 1e-12 * (1 + k.r);
    // As a closed chain of two vertices and as a plain polyline repeating its start.
    const OdGeSegmentChain2d closedChain = chain({a, b}, {1.0, 1.0}, true);
    const OdGeSegmentChain2d openChain = chain({a, b, a}, {1.0, 1.0}, false);
    for (const OdGeSegmentChain2d* pCircle : {&closedChain, &openChain})
    {
      const OdGeSegmentChain2d& circle = *pCircle;
      const double total = upperOf(circle);
      EXPECT_NEAR(2 * kPi * k.r, total, tol * 10);
      double area = 0.0;
      EXPECT_TRUE(circle.area(0.0, total, area));
      EXPECT_NEAR(kPi * k.r * k.r, area, 1e-12 * (1 + k.r * k.r));
      EXPECT_NEAR(kPi * k.r * k.r, odgeSignedBulgedLoopArea(circle.vertices(), circle.bulges()),
                  1e-12 * (1 + k.r * k.r));
      // Counter-clockwise from the leftmost point: bottom, right, top.
      expectNear(circle.evalPoint(total / 4), P2(k.c.x, k.c.y - k.r), tol);
      expectNear(circle.evalPoint(total / 2), b, tol);
      expectNear(circle.evalPoint(3 * total / 4), P2(k.c.x, k.c.y + k.r), tol);
      if (pCircle == &closedChain)
        expectNear(circle.evalPoint(total + total / 4), P2(k.c.x, k.c.y - k.r), tol * 10);
      else
        EXPECT_EQ(5, errorOf([&] { circle.evalPoint(total + total / 4); }).first);
    }
    // The clockwise circle has the negative signed area.
    EXPECT_NEAR(-kPi * k.r * k.r, odgeSignedBulgedLoopArea(points({a, b}), doubles({-1.0, -1.0})),
                1e-12 * (1 + k.r * k.r));
  }
}

TEST(GePolyline2d, EvaluationBeyondTheEnds)
{
  const OdGePolyline2d open = polyline({P2(0, 0), P2(1, 0), P2(1, 2)});
  const double total = upperOf(open);
  EXPECT_DOUBLE_EQ(3.0, total);
  expectNear(open.evalPoint(0.5), P2(0.5, 0));
  expectNear(open.evalPoint(2.0), P2(1, 1));
  expectNear(open.evalPoint(total + 1e-11), P2(1, 2));
  EXPECT_EQ(5, errorOf([&] { open.evalPoint(total + 1e-9); }).first);
  EXPECT_EQ(5, errorOf([&] { open.evalPoint(-0.1); }).first);
  EXPECT_EQ(5, errorOf([&] { open.evalPoint(kNaN); }).first);
  EXPECT_EQ(5, errorOf([&] { open.evalPoint(std::numeric_limits<double>::infinity()); }).first);
  // A closed chain takes any huge parameter modulo its length, at once.
  const OdGeSegmentChain2d loop = chain({P2(0, 0), P2(1, 0), P2(1, 1)}, {}, true);
  expectNear(loop.evalPoint(1e12 * upperOf(loop) + 0.5), P2(0.5, 0), 1e-3);
  // Half the first segment beyond the total length: that segment's middle.
  expectNear(loop.evalPoint(upperOf(loop) + 0.5), P2(0.5, 0), 1e-12);
}

TEST(GePolyline2d, ParamOfPoints)
{
  const OdGeSegmentChain2d path = chain({P2(0, 0), P2(2, 0), P2(2, 2), P2(4, 2)}, {0.0, 1.0}, false);
  const double total = upperOf(path);
  EXPECT_NEAR(2 + kPi + 2, total, 1e-12);
  const double params[] = {0.0, 0.7, 2.0, 2.0 + kPi / 3, 2.0 + kPi, 3.0 + kPi, total};
  for (double t : params)
  {
    SCOPED_TRACE(t);
    EXPECT_NEAR(t, path.paramOf(path.evalPoint(t)), 1e-9);
    double param = -1.0;
    EXPECT_TRUE(path.isOn(path.evalPoint(t), param));
    EXPECT_NEAR(t, param, 1e-9);
  }
  // The half circle from (2, 0) to (2, 2) bulges to the right, through (3, 1).
  EXPECT_NEAR(2 + kPi / 2, path.paramOf(P2(3, 1)), 1e-9);
  EXPECT_EQ(5, errorOf([&] { path.paramOf(P2(1, 1)); }).first);
  double param = 7.0;
  EXPECT_FALSE(path.isOn(P2(1, 1), param));
  EXPECT_EQ(7.0, param);
}

TEST(GePolyline2d, SamplingStraightPieces)
{
  const OdGePolyline2d path = polyline({P2(0, 0), P2(1, 0), P2(1, 2), P2(4, 2), P2(4, 6)});
  const double total = upperOf(path);
  EXPECT_DOUBLE_EQ(10.0, total);
  OdGePoint2dArray samples;
  OdGeDoubleArray params;
  // The whole open polyline: exactly its vertices and their parameters.
  path.getSamplePoints(0.0, total, 0.01, samples, params);
  ASSERT_EQ(5u, samples.length());
  ASSERT_EQ(5u, params.length());
  const double expectedParams[] = {0, 1, 3, 6, 10};
  for (unsigned i = 0; i < 5; ++i)
  {
    EXPECT_EQ(path.fitPointAt(int(i)).x, samples[i].x);
    EXPECT_EQ(path.fitPointAt(int(i)).y, samples[i].y);
    EXPECT_DOUBLE_EQ(expectedParams[i], params[i]);
  }
  path.getSamplePoints(0.0, 0.0, 0.01, samples, nullptr);
  EXPECT_EQ(5u, samples.length());
  // Inside one straight segment: its two end points.
  path.getSamplePoints(3.5, 5.0, 0.01, samples, params);
  ASSERT_EQ(2u, samples.length());
  expectNear(samples[0], P2(1.5, 2));
  expectNear(samples[1], P2(3, 2));
  EXPECT_DOUBLE_EQ(3.5, params[0]);
  EXPECT_DOUBLE_EQ(5.0, params[1]);
  // From inside segment 1 to vertex 3 exactly: the point at from, vertex 2, vertex 3.
  path.getSamplePoints(2.0, 6.0, 0.01, samples, params);
  ASSERT_EQ(3u, samples.length());
  expectNear(samples[0], P2(1, 1));
  expectNear(samples[1], P2(1, 2));
  expectNear(samples[2], P2(4, 2));
  EXPECT_DOUBLE_EQ(6.0, params[2]);
  // Outside the interval or reversed: nothing.
  path.getSamplePoints(total + 1, total + 2, 0.01, samples, params);
  EXPECT_EQ(0u, samples.length());
  path.getSamplePoints(5.0, 4.0, 0.01, samples, params);
  EXPECT_EQ(0u, samples.length());
  path.getSamplePoints(kNaN, 4.0, 0.01, samples, params);
  EXPECT_EQ(0u, samples.length());
  // Appending keeps what the arrays held.
  OdGePoint2dArray more = points({P2(-5, -5)});
  path.appendSamplePoints(0.0, total, 0.01, more);
  EXPECT_EQ(6u, more.length());
  EXPECT_EQ(-5.0, more[0].x);
}

TEST(GePolyline2d, SamplingArcsWithinTolerance)
{
  const double eps[] = {0.0, 1e-1, 1e-2, 1e-4, 1e-6};
  for (double e : eps)
  {
    SCOPED_TRACE(e);
    // A half circle of radius 5 about (5, 0), clockwise above the chord.
    const OdGeSegmentChain2d arc = chain({P2(0, 0), P2(10, 0)}, {-1.0}, false);
    const double total = upperOf(arc);
    OdGePoint2dArray samples;
    OdGeDoubleArray params;
    arc.getSamplePoints(0.0, total, e, samples, params);
    ASSERT_GE(samples.length(), 3u);
    ASSERT_EQ(samples.length(), params.length());
    EXPECT_EQ(0.0, samples.first().x);
    EXPECT_EQ(10.0, samples.last().x);
    EXPECT_EQ(0.0, samples.last().y);
    // Relative deviations below 5e-6 are capped at 1000 steps per full turn;
    // no tolerance gives the default density of pi/16 steps.
    if (e > 0)
      EXPECT_LE(maxChordDeviation(samples, P2(5, 0), 5.0), std::max(e, 5.0 * (1 - std::cos(kPi / 1000)) * (1 + 1e-6)));
    else
      EXPECT_EQ(17u, samples.length());
    for (unsigned i = 0; i < samples.length(); ++i)
    {
      EXPECT_NEAR(5.0, samples[i].distanceTo(P2(5, 0)), 1e-12);
      EXPECT_GE(samples[i].y, -1e-12);
      expectNear(arc.evalPoint(params[i]), samples[i], 1e-9);
      if (i > 0)
      {
        EXPECT_GT(params[i], params[i - 1]);
      }
    }
    EXPECT_NEAR(total, params.last(), 1e-12);
    // A piece of the arc: its ends are the points at the range's bounds.
    arc.getSamplePoints(1.0, 9.0, e, samples, params);
    expectNear(samples.first(), arc.evalPoint(1.0), 1e-12);
    expectNear(samples.last(), arc.evalPoint(9.0), 1e-12);
    EXPECT_NEAR(1.0, params.first(), 1e-12);
    EXPECT_NEAR(9.0, params.last(), 1e-12);
  }
}

TEST(GePolyline2d, SamplingClosedFigures)
{
  // The whole closed polyline ends with a copy of its first point, bit for bit.
  const OdGeSegmentChain2d circle = chain({P2(0, 0), P2(2, 0), P2(0, 0)}, {0.3, 0.3}, false);
  OdGePoint2dArray samples;
  circle.getSamplePoints(0.0, 0.0, 1e-3, samples, nullptr);
  ASSERT_GE(samples.length(), 3u);
  EXPECT_EQ(samples.first().x, samples.last().x);
  EXPECT_EQ(samples.first().y, samples.last().y);
  // A closed chain whose last vertex differs from the first samples its closing
  // segment too, as an arc when the bulges hold an entry for it.
  const OdGeSegmentChain2d triangle = chain({P2(0, 0), P2(1, 0), P2(1, 1)}, {}, true);
  OdGeDoubleArray params;
  triangle.getSamplePoints(0.0, 0.0, 1e-3, samples, params);
  ASSERT_EQ(4u, samples.length());
  expectNear(samples[3], P2(0, 0));
  EXPECT_NEAR(2 + std::sqrt(2.0), params[3], 1e-12);
  const OdGeSegmentChain2d capped = chain({P2(0, 0), P2(1, 0), P2(1, 1)}, {0, 0, 1}, true);
  capped.getSamplePoints(0.0, 0.0, 1e-3, samples, nullptr);
  EXPECT_GT(samples.length(), 4u);
  EXPECT_EQ(0.0, samples.last().x);
  EXPECT_EQ(0.0, samples.last().y);
  // The closing half circle bulges away from the triangle (up and left).
  ASSERT_GT(samples.length(), 3u);
  expectNear(samples[2], P2(1, 1));
  OdGePoint2dArray closingArc;
  for (unsigned i = 2; i < samples.length(); ++i) closingArc.append(samples[i]);
  EXPECT_LE(maxChordDeviation(closingArc, P2(0.5, 0.5), std::sqrt(0.5)), 1e-3);
  for (unsigned i = 3; i + 1 < samples.length(); ++i)
  {
    EXPECT_NEAR(std::sqrt(0.5), samples[i].distanceTo(P2(0.5, 0.5)), 1e-12);
    EXPECT_LT(samples[i].x, samples[i].y);
  }
}

TEST(GePolyline2d, PartialAreas)
{
  // The open square path: the piece between two parameters closed by its chord.
  const OdGePolyline2d path = polyline({P2(0, 0), P2(1, 0), P2(1, 1), P2(0, 1)});
  double area = -1.0;
  EXPECT_TRUE(path.area(0.5, 2.5, area));
  EXPECT_NEAR(0.5, area, 1e-12);
  EXPECT_TRUE(path.area(1.0, 2.0, area));  // a single straight segment
  EXPECT_NEAR(0.0, area, 1e-12);
  EXPECT_TRUE(path.area(0.0, 2.0, area));
  EXPECT_NEAR(0.5, area, 1e-12);
  EXPECT_TRUE(path.area(0.5, 100.0, area));  // the end is cut to the total length
  EXPECT_NEAR(0.75, area, 1e-12);
  // From the total length on there is no piece.
  area = -1.0;
  EXPECT_FALSE(path.area(3.0, 4.0, area));
  EXPECT_FALSE(path.area(-1.0, 1.0, area));
  EXPECT_FALSE(path.area(2.0, 1.0, area));
  EXPECT_EQ(-1.0, area);
  EXPECT_TRUE(path.area(3.0, 3.0, area));  // equal bounds: the whole loop
  EXPECT_NEAR(1.0, area, 1e-12);

  // Pieces of a half circle of radius 1: the circular segment of the angle.
  const OdGeSegmentChain2d half = chain({P2(0, 0), P2(2, 0)}, {1.0}, false);
  const double angles[] = {kPi / 6, kPi / 2, 2.0, kPi - 1e-3};
  for (double a : angles)
  {
    EXPECT_TRUE(half.area(0.0, a, area));
    EXPECT_NEAR((a - std::sin(a)) / 2, area, 1e-12);
    EXPECT_TRUE(half.area(kPi - a, kPi, area));
    EXPECT_NEAR((a - std::sin(a)) / 2, area, 1e-12);
  }
  // A piece spanning a bulged and a straight segment.
  const OdGeSegmentChain2d dome = chain({P2(0, 0), P2(2, 0), P2(2, -3)}, {1.0, 0.0}, false);
  EXPECT_TRUE(dome.area(kPi / 2, kPi + 3, area));
  // The triangle (1, -1), (2, 0), (2, -3) less the quarter circle's segment,
  // which bulges into it.
  EXPECT_NEAR(1.5 - (kPi / 2 - 1) / 2, area, 1e-12);
}

TEST(GePolyline2d, LengthsAndParamAtLength)
{
  const OdGeSegmentChain2d half = chain({P2(0, 0), P2(2, 0), P2(5, 4)}, {1.0}, false);
  const double total = upperOf(half);
  EXPECT_NEAR(kPi + 5, total, 1e-12);
  // The curve base sums chords of the default arc sampling: 16 chords per half turn.
  const double chords = 32 * std::sin(kPi / 32);
  EXPECT_NEAR(chords + 5, half.length(), 1e-12);
  EXPECT_NEAR(5.0, half.length(kPi, total), 1e-12);
  EXPECT_NEAR(0.0, half.length(1.0, 1.0 + 1e-3) - 1e-3, 1e-6);
  EXPECT_NEAR(kPi + 2.5, half.paramAtLength(kPi, 2.5), 1e-12);
  EXPECT_NEAR(kPi + 2.5, half.paramAtLength(total, 2.5, false), 1e-12);
  EXPECT_NEAR(1.0, half.paramAtLength(0.0, 1.0, true, 1e-9), 1e-5);
  EXPECT_DOUBLE_EQ(total, half.paramAtLength(0.0, 100.0));
  EXPECT_EQ(5, errorOf([&] { half.paramAtLength(1.0, 2.0, false); }).first);
}

TEST(GePolyline2d, TransformationsTurnBulges)
{
  OdGeSegmentChain2d path = chain({P2(0, 0), P2(2, 0), P2(2, 2)}, {1.0, -0.5}, false);
  const double total = upperOf(path);
  const P2 before = path.evalPoint(total / 3);
  path.transformBy(OdGeMatrix2d::rotation(0.7, P2(1, 1)));
  EXPECT_EQ(1.0, path.bulges()[0]);
  expectNear(path.evalPoint(total / 3), P2(before).rotateBy(0.7, P2(1, 1)), 1e-12);
  path.transformBy(OdGeMatrix2d::rotation(-0.7, P2(1, 1)));
  path.mirror(OdGeLine2d(P2(0, 3), V2(1, 0)));
  EXPECT_EQ(-1.0, path.bulges()[0]);
  EXPECT_EQ(0.5, path.bulges()[1]);
  expectNear(path.evalPoint(total / 3), P2(before.x, 6 - before.y), 1e-12);
  EXPECT_NEAR(total, upperOf(path), 1e-12);
}

TEST(GePolyline2d, EqualityCopiesAndAssignment)
{
  const OdGeSegmentChain2d noBulges = chain({P2(0, 0), P2(1, 0)}, {}, false);
  const OdGeSegmentChain2d zeroBulges = chain({P2(0, 0), P2(1, 0)}, {0.0}, false);
  EXPECT_FALSE(noBulges.isEqualTo(zeroBulges));
  EXPECT_TRUE(zeroBulges.isEqualTo(chain({P2(0, 0), P2(1, 1e-11)}, {1e-11}, false)));
  EXPECT_FALSE(zeroBulges.isEqualTo(chain({P2(0, 0), P2(1, 0)}, {0.0}, true)));

  const OdGePolyline2d a = polyline({P2(0, 0), P2(1, 0), P2(3, 3)});
  OdGePolyline2d b = polyline({P2(5, 5), P2(6, 6)});
  const void* pImplBefore = b.impl();
  b = a;
  EXPECT_EQ(pImplBefore, b.impl());
  EXPECT_TRUE(b.isEqualTo(a));
  const OdGePolyline2d c(a);
  EXPECT_TRUE(c.isEqualTo(a));
  EXPECT_NE(a.impl(), c.impl());
  b.setFitPointAt(0, P2(-1, -1));
  expectNear(b.fitPointAt(0), P2(-1, -1));
  expectNear(a.fitPointAt(0), P2(0, 0));  // the arrays were shared copy-on-write
  EXPECT_EQ(5, errorOf([&] { b.setFitPointAt(3, P2()); }).first);
  EXPECT_EQ(5, errorOf([&] { b.setFitPointAt(-1, P2()); }).first);
  EXPECT_EQ(28, errorOf([&] { b.fitPointAt(3); }).first);
  EXPECT_EQ(28, errorOf([&] { b.fitPointAt(-1); }).first);

  // Through base-class references the kinds differ: the generic assignment.
  OdGeLineSeg2d seg(P2(0, 0), P2(1, 1));
  OdGeCurve2d& target = seg;
  target = static_cast<const OdGeCurve2d&>(a);
  EXPECT_EQ(OdGe::kPolyline2d, seg.type());
}

TEST(GePolyline2d, ApproximationOfOtherCurves)
{
  const OdGeLineSeg2d seg(P2(1, 1), P2(4, 5));
  const OdGePolyline2d approx(seg, 1e-3);
  ASSERT_EQ(2, approx.numFitPoints());
  expectNear(approx.fitPointAt(1), P2(4, 5));
  EXPECT_DOUBLE_EQ(5.0, upperOf(approx));
  const OdGeSegmentChain2d chainApprox(seg, 1e-3);
  EXPECT_FALSE(chainApprox.isClosed());
  EXPECT_EQ(5, errorOf([] { OdGePolyline2d p(OdGeLine2d(P2(0, 0), V2(1, 0)), 1e-3); }).first);
  EXPECT_EQ(5, errorOf([] { OdGeSegmentChain2d p(OdGeLine2d(P2(0, 0), V2(1, 0)), 1e-3); }).first);
  const std::pair<int, OdString> failure =
      errorOf([] { OdGePolyline2d p{OdGeKnotVector(), OdGePoint2dArray()}; });
  EXPECT_EQ(3, failure.first);
  EXPECT_EQ(notImplemented("OdGePolyline2dImpl", "kPolyline2d"), failure.second);
  EXPECT_EQ(notImplemented("OdGeSegmentChain2dImpl", "???"),
            errorOf([] { OdGeSegmentChain2d p{OdGeKnotVector(), OdGePoint2dArray()}; }).second);
  // Straightness through the curve base's approximation.
  OdGeLine2d line;
  EXPECT_TRUE(polyline({P2(0, 0), P2(1, 1), P2(3, 3)}).isLinear(line));
  EXPECT_TRUE(line.isOn(P2(7, 7)));
  EXPECT_FALSE(polyline({P2(0, 0), P2(1, 1), P2(3, 2)}).isLinear(line));
  EXPECT_FALSE(chain({P2(0, 0), P2(2, 0)}, {0.1}, false).isLinear(line));
}

TEST(GePolyline2d, OperationsPolylinesDoNotProvide)
{
  const OdGePolyline2d path = polyline({P2(0, 0), P2(1, 0)});
  EXPECT_EQ(notImplemented("getClosestPointTo", "kPolyline2d"),
            errorOf([&] { path.closestPointTo(P2(0.5, 1)); }).second);
  EXPECT_EQ(notImplemented("distanceTo", "kPolyline2d"), errorOf([&] { path.distanceTo(P2(0.5, 1)); }).second);
  EXPECT_EQ(notImplemented("degree", "kPolyline2d"), errorOf([&] { path.degree(); }).second);
  OdGeVector2dArray derivs;
  EXPECT_EQ(notImplemented("evalPoint", "kPolyline2d"), errorOf([&] { path.evalPoint(0.5, 1, derivs); }).second);
  double period = 0;
  EXPECT_FALSE(path.isPeriodic(period));
  const OdGeSegmentChain2d loop = chain({P2(0, 0), P2(1, 0)}, {}, true);
  EXPECT_EQ(notImplemented("getClosestPointTo", "???"), errorOf([&] { loop.closestPointTo(P2(0.5, 1)); }).second);
}

// Zero-length segments, single vertices and bad bulges give defined answers.
TEST(GePolyline2d, DegenerateInput)
{
  // Repeated vertices, one of them with a bulge.
  const OdGeSegmentChain2d dup = chain({P2(0, 0), P2(0, 0), P2(2, 0), P2(2, 0), P2(2, 1)}, {0.5, 1.0, 3.0},
                                       false);
  const double total = upperOf(dup);
  EXPECT_NEAR(kPi + 1, total, 1e-12);
  expectNear(dup.evalPoint(0.0), P2(0, 0));
  expectNear(dup.evalPoint(kPi / 2), P2(1, -1), 1e-12);
  expectNear(dup.evalPoint(total), P2(2, 1));
  OdGePoint2dArray samples;
  OdGeDoubleArray params;
  dup.getSamplePoints(0.0, total, 1e-3, samples, params);
  ASSERT_GE(samples.length(), 3u);
  expectNear(samples.last(), P2(2, 1));
  double area = 0;
  EXPECT_TRUE(dup.area(0.0, total, area));
  EXPECT_NEAR(kPi / 2 + 1, area, 1e-12);
  EXPECT_TRUE(dup.area(0.5, total, area));

  // A single vertex: no length, evaluation at 0 gives the vertex, no samples.
  const OdGePolyline2d single = polyline({P2(3, 4)});
  EXPECT_EQ(0.0, upperOf(single));
  expectNear(single.evalPoint(0.0), P2(3, 4));
  EXPECT_EQ(5, errorOf([&] { single.evalPoint(1.0); }).first);
  single.getSamplePoints(0.0, 0.0, 1e-3, samples, params);
  EXPECT_EQ(0u, samples.length());
  EXPECT_NEAR(0.0, single.paramOf(P2(3, 4)), 0.0);
  EXPECT_TRUE(single.area(0.0, 0.0, area));
  EXPECT_EQ(0.0, area);

  // Bulges that are not finite count as straight segments.
  const double bad[] = {kNaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double b : bad)
  {
    const OdGeSegmentChain2d seg = chain({P2(0, 0), P2(3, 4)}, {b}, false);
    EXPECT_DOUBLE_EQ(5.0, upperOf(seg));
    expectNear(seg.evalPoint(2.5), P2(1.5, 2));
    EXPECT_DOUBLE_EQ(0.0, odgeSignedBulgedLoopArea(seg.vertices(), seg.bulges()));
    seg.getSamplePoints(0.0, 5.0, 1e-3, samples, nullptr);
    EXPECT_EQ(2u, samples.length());
  }
  // A huge bulge: nearly a full circle, still finite and sampled in bounded steps.
  const OdGeSegmentChain2d huge = chain({P2(0, 0), P2(1e-3, 0)}, {1e12}, false);
  EXPECT_TRUE(std::isfinite(upperOf(huge)));
  huge.getSamplePoints(0.0, 0.0, 0.0, samples, nullptr);
  EXPECT_LE(samples.length(), 100001u);
  // A vertex with NaN coordinates: errors or NaN answers, no hang.
  const OdGeSegmentChain2d nanPath = chain({P2(0, 0), P2(kNaN, 1), P2(2, 2)}, {0.5, 0.5}, true);
  OdGeInterval nanRange;
  nanPath.getInterval(nanRange);
  EXPECT_NE(-1, errorOf([&] { nanPath.evalPoint(1.0); }).first);
  nanPath.getSamplePoints(0.0, 1.0, 1e-3, samples, params);
  nanPath.getSamplePoints(0.0, 0.0, 1e-3, samples, nullptr);
  EXPECT_LE(samples.length(), 4u);
  nanPath.area(0.0, 0.0, area);
  // A closed chain of coincident vertices has nothing to repeat.
  const OdGeSegmentChain2d dot = chain({P2(1, 1), P2(1, 1)}, {1.0, 1.0}, true);
  EXPECT_EQ(0.0, upperOf(dot));
  expectNear(dot.evalPoint(0.0), P2(1, 1));
  EXPECT_EQ(5, errorOf([&] { dot.evalPoint(5.0); }).first);
  EXPECT_DOUBLE_EQ(0.0, odgeSignedBulgedLoopArea(dot.vertices(), dot.bulges()));
}

TEST(GeSegmentChain2d, ClosingAndFlags)
{
  EXPECT_TRUE(OdGeSegmentChain2d(points({P2(0, 0), P2(1, 0), P2(1, 1), P2(0, 0)})).isClosed());
  EXPECT_FALSE(OdGeSegmentChain2d(points({P2(0, 0), P2(1, 0), P2(1, 1)})).isClosed());
  EXPECT_EQ(28, errorOf([] { OdGeSegmentChain2d c((OdGePoint2dArray())); }).first);

  const OdGeSegmentChain2d tri = chain({P2(0, 0), P2(1, 0), P2(1, 1)}, {}, true);
  EXPECT_EQ(82, int(tri.type()));
  EXPECT_TRUE(tri.isKindOf(OdGe::kPolyline2d));
  EXPECT_TRUE(tri.isClosed(OdGeTol(1e-300)));
  EXPECT_NEAR(2 + std::sqrt(2.0), upperOf(tri), 1e-12);
  EXPECT_DOUBLE_EQ(2.0, upperOf(polyline({P2(0, 0), P2(1, 0), P2(1, 1)})));
  // Closed from a point array repeating its start: no closing segment is added.
  EXPECT_DOUBLE_EQ(4.0, upperOf(OdGeSegmentChain2d(points({P2(0, 0), P2(1, 0), P2(1, 1), P2(0, 1), P2(0, 0)}))));

  double area = 0;
  const OdGeSegmentChain2d capped = chain({P2(0, 0), P2(1, 0), P2(1, 1)}, {0, 0, 1}, true);
  EXPECT_TRUE(capped.area(0.0, upperOf(capped), area));
  EXPECT_NEAR(0.5 + kPi / 4, area, 1e-12);
  EXPECT_NEAR(2 + kPi * std::sqrt(0.5), upperOf(capped), 1e-12);
  // The closing arc is walked: its middle lies up and left of the chord.
  expectNear(capped.evalPoint(2 + kPi * std::sqrt(0.5) / 2), P2(0.5 - 0.5, 0.5 + 0.5), 1e-12);

  EXPECT_FALSE(chain({P2(0, 0)}, {0.0, 1e-11, -1e-11}, false).hasBulges());
  EXPECT_TRUE(chain({P2(0, 0)}, {0.0, 2e-10}, false).hasBulges());
  EXPECT_TRUE(chain({P2(0, 0)}, {-2e-10}, false).hasBulges());

  OdGeSegmentChain2d target;
  const void* pImpl = target.impl();
  target = tri;
  EXPECT_EQ(pImpl, target.impl());
  EXPECT_TRUE(target.isClosed());
  EXPECT_TRUE(target.isEqualTo(tri));
  target.vertices()[0] = P2(-1, 0);
  expectNear(tri.vertices()[0], P2(0, 0));
  const OdGeSegmentChain2d copy(tri);
  EXPECT_TRUE(copy.isClosed());
  EXPECT_TRUE(copy.isEqualTo(tri));
}
