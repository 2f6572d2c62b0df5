// Tests of the circular arc in space: construction, evaluation, parameters,
// sampling, extents, transformation and intersections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../../geometry/OdGeCircArc3dImpl.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "Ge/OdGeScale3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double k2Pi = 2.0 * kPi;
const OdGeVector3d kX(1.0, 0.0, 0.0), kY(0.0, 1.0, 0.0), kZ(0.0, 0.0, 1.0);

const OdGeCircArc3dImpl& implOf(const OdGeCircArc3d& arc)
{
  return *static_cast<const OdGeCircArc3dImpl*>(arc.impl());
}

int errorCodeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return 0;
}
}  // namespace

TEST(GeCircArc3d, DefaultIsTheUnitCircle)
{
  OdGeCircArc3d arc;
  expectNear(arc.center(), OdGePoint3d(0, 0, 0));
  expectNear(arc.normal(), kZ);
  expectNear(arc.refVec(), kX);
  EXPECT_EQ(1.0, arc.radius());
  EXPECT_EQ(0.0, arc.startAng());
  EXPECT_DOUBLE_EQ(k2Pi, arc.endAng());
  EXPECT_TRUE(arc.isClosed());
  double period = 0.0;
  EXPECT_TRUE(arc.isPeriodic(period));
  EXPECT_DOUBLE_EQ(k2Pi, period);
  EXPECT_EQ(OdGe::kCircArc3d, arc.type());
  EXPECT_TRUE(arc.isKindOf(OdGe::kCurve3d));
  expectNear(arc.evalPoint(kPi / 2.0), OdGePoint3d(0, 1, 0));
}

TEST(GeCircArc3d, SetAnglesAddsOneTurnOnlyWhenStartExceedsEnd)
{
  const struct
  {
    double start, end, sweep;
  } cases[] = {{3.0, 1.0, 1.0 - 3.0 + k2Pi}, {1.0, 1.0, 0.0}, {0.0, 10.0, 10.0}, {-1.0, 1.0, 2.0}};
  for (const auto& c : cases)
  {
    OdGeCircArc3d arc;
    arc.setAngles(c.start, c.end);
    EXPECT_EQ(c.start, arc.startAng());
    EXPECT_NEAR(c.sweep, arc.endAng() - arc.startAng(), 1e-14);
  }
}

TEST(GeCircArc3d, LengthsAndParameterAtLength)
{
  const struct
  {
    double radius, start, end;
  } cases[] = {{1.0, 0.0, k2Pi}, {2.5, 0.0, kPi / 3.0}, {10.0, 1.0, 4.0}, {1e-3, -kPi, kPi}};
  for (const auto& c : cases)
  {
    OdGeCircArc3d arc(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 1, 1), OdGeVector3d(1, -1, 0), c.radius,
                      c.start, c.end);
    EXPECT_NEAR(c.radius * (c.end - c.start), arc.length(c.start, c.end), 1e-12 * c.radius);
    EXPECT_NEAR(-c.radius * (c.end - c.start), arc.length(c.end, c.start), 1e-12 * c.radius);
    const double half = 0.5 * c.radius * (c.end - c.start);
    EXPECT_NEAR(0.5 * (c.start + c.end), arc.paramAtLength(c.start, half, true), 1e-12);
    EXPECT_NEAR(0.5 * (c.start + c.end), arc.paramAtLength(c.end, half, false), 1e-12);
  }
  // A point circle has nothing to travel along: the datum comes back.
  OdGeCircArc3d point(OdGePoint3d(), kZ, 0.0);
  EXPECT_EQ(0.5, point.paramAtLength(0.5, 1.0, true));
}

TEST(GeCircArc3d, PointsAndDerivativesOfATiltedCircle)
{
  const OdGeVector3d normal = OdGeVector3d(0, -1, 1).normal();
  const OdGePoint3d center(1, -2, 0.5);
  const double r = 3.0;
  OdGeCircArc3d arc(center, normal, kX, r, 0.0, k2Pi);
  const OdGeVector3d y = normal.crossProduct(kX);
  for (double a : {0.0, 0.3, kPi / 2.0, 2.0, 4.5})
  {
    OdGeVector3dArray derivs;
    const OdGePoint3d p = arc.evalPoint(a, 5, derivs);
    expectNear(p, center + kX * (r * std::cos(a)) + y * (r * std::sin(a)), 1e-12);
    expectNear(arc.evalPoint(a), p, 1e-12);
    ASSERT_EQ(5u, derivs.size());
    expectNear(derivs[0], kX * (-r * std::sin(a)) + y * (r * std::cos(a)), 1e-12);
    expectNear(derivs[1], kX * (-r * std::cos(a)) - y * (r * std::sin(a)), 1e-12);
    expectNear(derivs[2], -derivs[0], 1e-12);
    expectNear(derivs[3], -derivs[1], 1e-12);
    expectNear(derivs[4], derivs[0], 1e-12);
    EXPECT_NEAR(r, (p - center).length(), 1e-12);
    EXPECT_NEAR(0.0, (p - center).dotProduct(normal), 1e-12);
  }
  OdGeVector3dArray none;
  none.append(kX);
  arc.evalPoint(0.0, 0, none);
  EXPECT_TRUE(none.isEmpty());
}

TEST(GeCircArc3d, ParameterOfPointsAroundAQuarterArc)
{
  OdGeCircArc3d quarter(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi / 2.0);
  const struct
  {
    OdGePoint3d point;
    double param;
  } cases[] = {
      {OdGePoint3d(0, 0, 0), 0.0},
      {OdGePoint3d(0, 0, 7), 0.0},
      {OdGePoint3d(std::cos(0.4), std::sin(0.4), 2.0), 0.4},
      {OdGePoint3d(std::cos(-0.01), std::sin(-0.01), 0), -0.01},
      {OdGePoint3d(-1, 0, 0), kPi},
      {OdGePoint3d(0, -1, 0), -kPi / 2.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(c.param, quarter.paramOf(c.point), 1e-12) << c.point.x << " " << c.point.y;
}

TEST(GeCircArc3d, ReverseParamKeepsThePointsAndRestoresOnSecondCall)
{
  OdGeCircArc3d arc(OdGePoint3d(1, 1, 0), kZ, kX, 2.0, 0.0, kPi / 2.0);
  const OdGePoint3d start = arc.startPoint(), end = arc.endPoint();
  arc.reverseParam();
  OdGeInterval range;
  arc.getInterval(range);
  EXPECT_NEAR(0.0, range.lowerBound(), 1e-15);
  EXPECT_NEAR(kPi / 2.0, range.upperBound(), 1e-15);
  expectNear(arc.evalPoint(0.0), end, 1e-12);
  expectNear(arc.evalPoint(kPi / 2.0), start, 1e-12);
  expectNear(arc.evalPoint(kPi / 6.0),
             OdGePoint3d(1, 1, 0) + OdGeVector3d(std::cos(kPi / 3.0), std::sin(kPi / 3.0), 0) * 2.0,
             1e-12);
  EXPECT_NEAR(kPi / 6.0, arc.paramOf(arc.evalPoint(kPi / 6.0)), 1e-12);
  double param = -1.0;
  EXPECT_TRUE(arc.isOn(arc.evalPoint(0.3), param));
  EXPECT_NEAR(0.3, param, 1e-12);
  arc.reverseParam();
  EXPECT_TRUE(implOf(arc).isEqualTo(
      OdGeCircArc3d(OdGePoint3d(1, 1, 0), kZ, kX, 2.0, 0.0, kPi / 2.0).impl(), OdGeTol(0.0, 0.0)));
  expectNear(arc.normal(), kZ, 0.0);
  EXPECT_FALSE(implOf(arc).isReversed());
}

TEST(GeCircArc3d, OnTestAcceptsTheIntervalToleranceAndScalesWithTheRadius)
{
  OdGeCircArc3d quarter(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi / 2.0);
  double param = 0.0;
  EXPECT_TRUE(quarter.isOn(OdGePoint3d(std::cos(-5e-13), std::sin(-5e-13), 0), param));
  EXPECT_FALSE(quarter.isOn(OdGePoint3d(std::cos(-1e-9), std::sin(-1e-9), 0), param));
  EXPECT_FALSE(quarter.isOn(OdGePoint3d(0.5, 0.5, 0)));
  EXPECT_FALSE(quarter.isOn(OdGePoint3d(-1, 0, 0)));
  // At 1e9 the coordinates cannot hold 1e-10: the test uses r * 2^-50.
  const double big = 1e9;
  OdGeCircArc3d huge(OdGePoint3d(), kZ, kX, big, 0.0, k2Pi);
  EXPECT_TRUE(huge.isOn(huge.evalPoint(1.234)));
}

TEST(GeCircArc3d, ThreePointArcs)
{
  const struct
  {
    OdGePoint3d a, b, c;
    OdGePoint3d center;
    double radius, sweep;
  } cases[] = {
      {OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0), OdGePoint3d(0, 0, 0), 1.0,
       kPi},
      {OdGePoint3d(2, 0, 5), OdGePoint3d(0, 2, 5), OdGePoint3d(0, -2, 5), OdGePoint3d(0, 0, 5), 2.0,
       1.5 * kPi},
      {OdGePoint3d(1, 1, 1), OdGePoint3d(3, 1, 1), OdGePoint3d(3, 3, 3), OdGePoint3d(2, 2, 2),
       std::sqrt(3.0), kPi},
  };
  for (const auto& c : cases)
  {
    int status = -1;
    OdGeCircArc3d arc;
    arc.set(c.a, c.b, c.c, status);
    EXPECT_EQ(0, status);
    expectNear(arc.center(), c.center, 1e-12);
    EXPECT_NEAR(c.radius, arc.radius(), 1e-12);
    EXPECT_NEAR(c.sweep, arc.endAng() - arc.startAng(), 1e-12);
    expectNear(arc.startPoint(), c.a, 1e-12);
    expectNear(arc.endPoint(), c.c, 1e-12);
    EXPECT_TRUE(arc.isOn(c.b));
    OdGeCircArc3d built(c.a, c.b, c.c);
    EXPECT_TRUE(built.isEqualTo(arc));
  }
}

TEST(GeCircArc3d, ColinearPointsAreRefusedBySetAndHalvedByTheConstructor)
{
  const OdGePoint3d a(0, 0, 0), b(1, 0, 0), c(2, 0, 0);
  OdGeCircArc3d arc(OdGePoint3d(5, 5, 5), kZ, 3.0);
  int status = 0;
  arc.set(a, b, c, status);
  EXPECT_EQ(8, status);
  EXPECT_EQ(eInvalidInput, errorCodeOf([&] { arc.set(a, b, c); }));
  EXPECT_EQ(eInvalidInput, errorCodeOf([&] { arc.set(a, a, a); }));

  OdGeCircArc3d half(a, b, c);
  expectNear(half.center(), OdGePoint3d(1, 0, 0), 1e-15);
  EXPECT_NEAR(1.0, half.radius(), 1e-15);
  expectNear(half.startPoint(), a, 1e-15);
  expectNear(half.endPoint(), c, 1e-15);
  EXPECT_NEAR(kPi, half.endAng() - half.startAng(), 1e-15);

  OdGeCircArc3d toSecond(a, OdGePoint3d(0, 4, 0), a);
  expectNear(toSecond.startPoint(), a, 1e-15);
  expectNear(toSecond.endPoint(), OdGePoint3d(0, 4, 0), 1e-14);

  OdGeCircArc3d same(c, c, c);
  EXPECT_TRUE(same.isEqualTo(OdGeCircArc3d()));
}

TEST(GeCircArc3d, TransformationsMapTheArcOntoItsImage)
{
  const OdGeCircArc3d original(OdGePoint3d(1, 2, 0), kZ, kX, 2.0, 0.5, 2.0);
  const struct
  {
    const char* name;
    OdGeMatrix3d matrix;
  } cases[] = {
      {"rotation", OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3), OdGePoint3d(4, 0, 1))},
      {"translation", OdGeMatrix3d::translation(OdGeVector3d(3, -1, 8))},
      {"uniform scale", OdGeMatrix3d::scaling(2.5, OdGePoint3d(1, 1, 1))},
      {"mirror", OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d(3, 0, 0), OdGeVector3d(1, 1, 0)))},
  };
  for (const auto& c : cases)
  {
    OdGeCircArc3d arc(original);
    arc.transformBy(c.matrix);
    for (double t : {0.5, 1.0, 2.0})
    {
      OdGePoint3d expected = original.evalPoint(t);
      expected.transformBy(c.matrix);
      const OdGePoint3d moved = arc.evalPoint(arc.startAng() + (t - 0.5));
      expectNear(moved, expected, 1e-12);
    }
    EXPECT_NEAR(1.5, arc.endAng() - arc.startAng(), 1e-15) << c.name;
    EXPECT_NEAR(1.0, arc.normal().length(), 1e-15);
  }
  OdGeCircArc3d empty(OdGePoint3d(), kZ, kX, 1.0, 1.0, 1.0);
  empty.transformBy(OdGeMatrix3d::translation(kX));
  EXPECT_EQ(0.0, empty.startAng());
  EXPECT_DOUBLE_EQ(k2Pi, empty.endAng());
  OdGeCircArc3d stretched;
  stretched.transformBy(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d()));
  EXPECT_DOUBLE_EQ(2.0, stretched.radius());
}

TEST(GeCircArc3d, SamplingUsesEqualChordsWithinTheDeviation)
{
  const struct
  {
    double radius, eps;
    unsigned count;
  } cases[] = {{1.0, 0.0, 33}, {2.0, 0.02, 24}, {1.0, 0.1, 9}, {1.0, 1e-7, 1001}, {5.0, 1e-3, 0}};
  for (const auto& c : cases)
  {
    OdGeCircArc3d circle(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 1), c.radius);
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    points.append(OdGePoint3d(9, 9, 9));
    implOf(circle).appendSamplePoints(0.0, k2Pi, c.eps, points, &params);
    ASSERT_EQ(points.size(), params.size() + 1);
    EXPECT_EQ(OdGePoint3d(9, 9, 9), points[0]);
    if (c.count)
    {
      EXPECT_EQ(c.count, params.size());
    }
    expectNear(points[points.size() - 1], points[1], 1e-12 * c.radius);
    for (unsigned i = 1; i < points.size(); ++i)
    {
      expectNear(points[i], circle.evalPoint(params[i - 1]), 1e-12 * c.radius);
      if (i + 1 < points.size() && c.eps > 0.0)
      {
        const OdGePoint3d mid = points[i] + (points[i + 1] - points[i]) * 0.5;
        // Below 5e-6 of the radius the step stays at 1000 chords a turn.
        const double allowed = std::max(c.eps, 5e-6 * c.radius);
        EXPECT_LE(c.radius - (mid - circle.center()).length(), allowed * (1.0 + 1e-9));
      }
    }
  }
  OdGeCircArc3d point(OdGePoint3d(1, 1, 1), kZ, 0.0);
  OdGePoint3dArray points;
  implOf(point).appendSamplePoints(0.0, k2Pi, 0.01, points, nullptr);
  ASSERT_EQ(1u, points.size());
  expectNear(points[0], OdGePoint3d(1, 1, 1));
  // An absurd span is bounded, not an endless allocation.
  points.clear();
  implOf(OdGeCircArc3d()).appendSamplePoints(0.0, 1e300, 1e-7, points, nullptr);
  EXPECT_LE(points.size(), 1000001u);
}

TEST(GeCircArc3d, ExtentsOfArcsAndCircles)
{
  const OdGeVector3d normal = OdGeVector3d(1, 2, 2) / 3.0;
  const struct
  {
    OdGeCircArc3d arc;
    OdGePoint3d min, max;
  } cases[] = {
      {OdGeCircArc3d(), OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 0)},
      {OdGeCircArc3d(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi / 2.0), OdGePoint3d(0, 0, 0),
       OdGePoint3d(1, 1, 0)},
      {OdGeCircArc3d(OdGePoint3d(1, 1, 1), kZ, kX, 2.0, kPi / 4.0, 3.0 * kPi / 4.0),
       OdGePoint3d(1 - std::sqrt(2.0), 1 + std::sqrt(2.0), 1),
       OdGePoint3d(1 + std::sqrt(2.0), 3, 1)},
      {OdGeCircArc3d(OdGePoint3d(1, 2, 3), normal, 2.0),
       OdGePoint3d(1, 2, 3) - OdGeVector3d(std::sqrt(1 - normal.x * normal.x),
                                           std::sqrt(1 - normal.y * normal.y),
                                           std::sqrt(1 - normal.z * normal.z)) *
                                  2.0,
       OdGePoint3d(1, 2, 3) + OdGeVector3d(std::sqrt(1 - normal.x * normal.x),
                                           std::sqrt(1 - normal.y * normal.y),
                                           std::sqrt(1 - normal.z * normal.z)) *
                                  2.0},
      {OdGeCircArc3d(OdGePoint3d(4, 5, 6), kZ, 1e-11), OdGePoint3d(4, 5, 6), OdGePoint3d(4, 5, 6)},
  };
  for (const auto& c : cases)
  {
    OdGePoint3d minPt, maxPt;
    c.arc.orthoBoundBlock().getMinMaxPoints(minPt, maxPt);
    expectNear(minPt, c.min, 1e-12);
    expectNear(maxPt, c.max, 1e-12);
    OdGeExtents3d extents;
    c.arc.getGeomExtents(extents);
    expectNear(extents.minPoint(), c.min, 1e-12);
    expectNear(extents.maxPoint(), c.max, 1e-12);
  }
}

TEST(GeCircArc3d, TangentLinesAndInsideTest)
{
  OdGeCircArc3d circle(OdGePoint3d(1, 0, 0), kZ, 1.0);
  OdGeLine3d line;
  int status = 0;
  EXPECT_TRUE(circle.tangent(OdGePoint3d(2, 0, 0), line, OdGeContext::defaultTol, status));
  EXPECT_EQ(10, status);
  expectNear(line.pointOnLine(), OdGePoint3d(2, 0, 0));
  expectNear(line.direction(), kY);
  EXPECT_FALSE(circle.tangent(OdGePoint3d(1.5, 0, 0), line, OdGeContext::defaultTol, status));
  EXPECT_EQ(11, status);
  EXPECT_FALSE(circle.tangent(OdGePoint3d(3, 0, 0), line, OdGeContext::defaultTol, status));
  EXPECT_EQ(9, status);
  EXPECT_TRUE(circle.isInside(OdGePoint3d(1.5, 0.5, 0)));
  EXPECT_TRUE(circle.isInside(OdGePoint3d(2, 0, 0)));
  EXPECT_FALSE(circle.isInside(OdGePoint3d(1.5, 0, 0.1)));
  EXPECT_FALSE(circle.isInside(OdGePoint3d(3, 0, 0)));
}

TEST(GeCircArc3d, ZeroVectorsAreInvalidInput)
{
  OdGeCircArc3d arc;
  EXPECT_EQ(eInvalidInput, errorCodeOf([&] { arc.set(OdGePoint3d(), OdGeVector3d(), 1.0); }));
  EXPECT_EQ(eInvalidInput,
            errorCodeOf([&] { arc.set(OdGePoint3d(), kZ, OdGeVector3d(), 1.0, 0.0, 1.0); }));
  // The tiny but non-zero vectors of this form are still accepted.
  arc.set(OdGePoint3d(), kZ * 1e-20, kX * 1e-20, 1.0, 0.0, 1.0);
  expectNear(arc.normal(), kZ);
}

TEST(GeCircArc3d, IntersectionsWithLinesRaysAndSegments)
{
  const OdGeCircArc3d circle;
  const struct
  {
    const char* name;
    OdGeLinearEnt3d* pLine;
    int count;
    OdGePoint3d p1, p2;
  } cases[] = {
      {"through centre", new OdGeLine3d(OdGePoint3d(-5, 0, 0), kX), 2, OdGePoint3d(1, 0, 0),
       OdGePoint3d(-1, 0, 0)},
      {"tangent", new OdGeLine3d(OdGePoint3d(1, 5, 0), kY), 1, OdGePoint3d(1, 0, 0), OdGePoint3d()},
      {"piercing the plane", new OdGeLine3d(OdGePoint3d(0, 0, -1), OdGeVector3d(0, 1, 1)), 1,
       OdGePoint3d(0, 1, 0), OdGePoint3d()},
      {"segment inside", new OdGeLineSeg3d(OdGePoint3d(-0.5, 0, 0), OdGePoint3d(0.5, 0, 0)), 0,
       OdGePoint3d(), OdGePoint3d()},
      {"segment through one", new OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 3, 0)), 1,
       OdGePoint3d(0, 1, 0), OdGePoint3d()},
      {"missing line", new OdGeLine3d(OdGePoint3d(0, 2, 0), kX), 0, OdGePoint3d(), OdGePoint3d()},
  };
  for (const auto& c : cases)
  {
    int count = -1;
    OdGePoint3d p1(7, 7, 7), p2(7, 7, 7);
    EXPECT_EQ(c.count > 0, circle.intersectWith(*c.pLine, count, p1, p2)) << c.name;
    EXPECT_EQ(c.count, count) << c.name;
    if (c.count > 0) expectNear(p1, c.p1, 1e-12);
    if (c.count > 1) expectNear(p2, c.p2, 1e-12);
    if (c.count == 0) expectNear(p1, OdGePoint3d(7, 7, 7), 0.0);
    delete c.pLine;
  }
  // The arc's range cuts the points.
  OdGeCircArc3d upper(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi);
  int count = 0;
  OdGePoint3d p1, p2;
  EXPECT_TRUE(upper.intersectWith(OdGeLine3d(OdGePoint3d(0.5, -5, 0), kY), count, p1, p2));
  EXPECT_EQ(1, count);
  expectNear(p1, OdGePoint3d(0.5, std::sqrt(0.75), 0), 1e-12);
}

TEST(GeCircArc3d, IntersectionsOfTwoArcs)
{
  const double s = std::sqrt(0.75);
  const struct
  {
    const char* name;
    OdGeCircArc3d a, b;
    int count;
    OdGePoint3d p1, p2;
  } cases[] = {
      {"touching outside", OdGeCircArc3d(), OdGeCircArc3d(OdGePoint3d(2, 0, 0), kZ, 1.0), 1,
       OdGePoint3d(1, 0, 0), OdGePoint3d()},
      {"crossing", OdGeCircArc3d(), OdGeCircArc3d(OdGePoint3d(1, 0, 0), kZ, 1.0), 2,
       OdGePoint3d(0.5, s, 0), OdGePoint3d(0.5, -s, 0)},
      {"same circle", OdGeCircArc3d(), OdGeCircArc3d(), 0, OdGePoint3d(), OdGePoint3d()},
      {"touching inside", OdGeCircArc3d(OdGePoint3d(), kZ, 2.0),
       OdGeCircArc3d(OdGePoint3d(1, 0, 0), kZ, 1.0), 1, OdGePoint3d(2, 0, 0), OdGePoint3d()},
      {"apart", OdGeCircArc3d(), OdGeCircArc3d(OdGePoint3d(3, 0, 0), kZ, 1.0), 0, OdGePoint3d(),
       OdGePoint3d()},
      {"nested", OdGeCircArc3d(OdGePoint3d(), kZ, 3.0),
       OdGeCircArc3d(OdGePoint3d(0.5, 0, 0), kZ, 1.0), 0, OdGePoint3d(), OdGePoint3d()},
      {"other plane", OdGeCircArc3d(), OdGeCircArc3d(OdGePoint3d(0.5, 0, 0), kX, s), 2,
       OdGePoint3d(0.5, s, 0), OdGePoint3d(0.5, -s, 0)},
      {"concentric, planes crossing", OdGeCircArc3d(), OdGeCircArc3d(OdGePoint3d(), kY, 1.0), 2,
       OdGePoint3d(1, 0, 0), OdGePoint3d(-1, 0, 0)},
      {"half arcs", OdGeCircArc3d(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi),
       OdGeCircArc3d(OdGePoint3d(1, 0, 0), kZ, 1.0), 1, OdGePoint3d(0.5, s, 0), OdGePoint3d()},
  };
  for (const auto& c : cases)
  {
    int count = -1;
    OdGePoint3d p1(7, 7, 7), p2(7, 7, 7);
    EXPECT_EQ(c.count > 0, c.a.intersectWith(c.b, count, p1, p2)) << c.name;
    EXPECT_EQ(c.count, count) << c.name;
    if (c.count > 0)
    {
      // Order within a pair is not part of the answer.
      const bool swapped = c.count == 2 && p1.distanceTo(c.p1) > 1e-6;
      expectNear(swapped ? p2 : p1, c.p1, 1e-9);
      if (c.count > 1) expectNear(swapped ? p1 : p2, c.p2, 1e-9);
    }
  }
}

TEST(GeCircArc3d, IntersectionsWithPlanes)
{
  const double s = std::sqrt(0.75);
  const OdGeCircArc3d circle;
  const struct
  {
    const char* name;
    OdGePlane plane;
    int count;
    OdGePoint3d p1, p2;
  } cases[] = {
      {"x = 0.5", OdGePlane(OdGePoint3d(0.5, 0, 0), kX), 2, OdGePoint3d(0.5, s, 0),
       OdGePoint3d(0.5, -s, 0)},
      {"x = 1 touches", OdGePlane(OdGePoint3d(1, 0, 0), kX), 2, OdGePoint3d(1, 0, 0),
       OdGePoint3d(1, 0, 0)},
      {"z = 0 holds it", OdGePlane(OdGePoint3d(), kZ), 0, OdGePoint3d(), OdGePoint3d()},
      {"x = 2 misses", OdGePlane(OdGePoint3d(2, 0, 0), kX), 0, OdGePoint3d(), OdGePoint3d()},
      {"through the centre", OdGePlane(OdGePoint3d(), kY), 2, OdGePoint3d(-1, 0, 0),
       OdGePoint3d(1, 0, 0)},
      {"slanted", OdGePlane(OdGePoint3d(0.5, 0, 0), OdGeVector3d(1, 0, 1)), 2,
       OdGePoint3d(0.5, s, 0), OdGePoint3d(0.5, -s, 0)},
  };
  for (const auto& c : cases)
  {
    int count = -1;
    OdGePoint3d p1(7, 7, 7), p2(7, 7, 7);
    EXPECT_EQ(c.count > 0, circle.intersectWith(c.plane, count, p1, p2)) << c.name;
    EXPECT_EQ(c.count, count) << c.name;
    if (c.count == 0) expectNear(p1, OdGePoint3d(), 0.0);
    const bool swapped = c.count == 2 && p1.distanceTo(c.p1) > 1e-6;
    if (c.count > 0) expectNear(swapped ? p2 : p1, c.p1, 1e-12);
    if (c.count > 1) expectNear(swapped ? p1 : p2, c.p2, 1e-12);
  }
}

TEST(GeCircArc3d, ClosestPointToAPlane)
{
  OdGePoint3d onPlane;
  const OdGePlane ground(OdGePoint3d(), kZ);
  OdGeCircArc3d raised(OdGePoint3d(0, 0, 5), kZ, kX, 1.0, 0.0, k2Pi);
  expectNear(raised.closestPointToPlanarEnt(ground, onPlane), OdGePoint3d(1, 0, 5), 1e-12);
  expectNear(onPlane, OdGePoint3d(1, 0, 0), 1e-12);

  const double c45 = std::sqrt(0.5);
  OdGeCircArc3d tilted(OdGePoint3d(0, 0, 5), OdGeVector3d(0, -c45, c45), 3.0);
  const OdGePoint3d lowest = tilted.closestPointToPlanarEnt(ground, onPlane);
  EXPECT_NEAR(5.0 - 3.0 * c45, lowest.z, 1e-12);
  expectNear(onPlane, OdGePoint3d(lowest.x, lowest.y, 0), 1e-12);
  // A partial arc away from the lowest point answers its nearer end.
  OdGeCircArc3d upperHalf(OdGePoint3d(0, 0, 5), kX, kY, 1.0, 0.0, kPi);
  const OdGePoint3d end = upperHalf.closestPointToPlanarEnt(ground, onPlane);
  EXPECT_NEAR(5.0, end.z, 1e-12);
  // A circle crossing the plane: a point on both.
  OdGeCircArc3d crossing(OdGePoint3d(0, 0, 0.5), kX, 1.0);
  const OdGePoint3d cut = crossing.closestPointToPlanarEnt(ground, onPlane);
  EXPECT_NEAR(0.0, cut.z, 1e-12);
  expectNear(onPlane, cut, 1e-12);
}

TEST(GeCircArc3d, ProjectedIntersectionWithALine)
{
  const double s = std::sqrt(0.75);
  const OdGeCircArc3d circle;
  const OdGeLine3d above(OdGePoint3d(0, 0.5, 3), kX);
  int count = 0;
  OdGePoint3d a1, a2, l1, l2;
  EXPECT_TRUE(circle.projIntersectWith(above, kZ, count, a1, a2, l1, l2));
  ASSERT_EQ(2, count);
  const bool swapped = a1.x < 0.0;
  expectNear(swapped ? a2 : a1, OdGePoint3d(s, 0.5, 0), 1e-9);
  expectNear(swapped ? a1 : a2, OdGePoint3d(-s, 0.5, 0), 1e-9);
  expectNear(swapped ? l2 : l1, OdGePoint3d(s, 0.5, 3), 1e-9);
  expectNear(swapped ? l1 : l2, OdGePoint3d(-s, 0.5, 3), 1e-9);
  // Seen along a direction in the circle's plane it is a segment: nothing crosses.
  EXPECT_FALSE(
      circle.projIntersectWith(OdGeLine3d(OdGePoint3d(0, 5, 0), kZ), kX, count, a1, a2, l1, l2));
  EXPECT_EQ(0, count);
}

TEST(GeCircArc3d, CurveIntersectionDispatchesOnTheOtherKind)
{
  const OdGeCircArc3d circle;
  const OdGeCircArc3dImpl& impl = implOf(circle);
  OdGePoint3dArray points;
  OdGeDoubleArray params, otherParams;
  OdGeIntervalArray overlaps, otherOverlaps;
  const OdGeLineSeg3d segment(OdGePoint3d(-2, 0, 0), OdGePoint3d(2, 0, 0));
  EXPECT_TRUE(impl.intersectWith(segment, points, params, otherParams, overlaps, otherOverlaps,
                                 OdGeContext::defaultTol));
  ASSERT_EQ(2u, points.size());
  ASSERT_EQ(2u, params.size());
  ASSERT_EQ(2u, otherParams.size());
  for (unsigned i = 0; i < 2; ++i)
  {
    expectNear(circle.evalPoint(params[i]), points[i], 1e-12);
    expectNear(segment.evalPoint(otherParams[i]), points[i], 1e-12);
  }
  const OdGeCircArc3d other(OdGePoint3d(1, 0, 0), kZ, 1.0);
  EXPECT_TRUE(impl.intersectWith(other, points, params, otherParams, overlaps, otherOverlaps,
                                 OdGeContext::defaultTol));
  ASSERT_EQ(4u, points.size());
  for (unsigned i = 2; i < 4; ++i)
  {
    expectNear(circle.evalPoint(params[i]), points[i], 1e-12);
    expectNear(other.evalPoint(otherParams[i]), points[i], 1e-12);
  }
  // An open polyline: its first leg crosses the circle twice, its second misses it.
  OdGePoint3dArray square;
  square.append(OdGePoint3d(0, -2, 0));
  square.append(OdGePoint3d(0, 2, 0));
  square.append(OdGePoint3d(2, 2, 0));
  const OdGePolyline3d polyline(square);
  points.clear();
  params.clear();
  otherParams.clear();
  EXPECT_TRUE(impl.intersectWith(polyline, points, params, otherParams, overlaps, otherOverlaps,
                                 OdGeContext::defaultTol));
  ASSERT_EQ(2u, points.size());
  expectNear(points[0], OdGePoint3d(0, 1, 0), 1e-12);
  EXPECT_NEAR(3.0, otherParams[0], 1e-12);
  EXPECT_NEAR(kPi / 2.0, params[0], 1e-12);
  expectNear(points[1], OdGePoint3d(0, -1, 0), 1e-12);
  EXPECT_NEAR(1.0, otherParams[1], 1e-12);
  EXPECT_TRUE(overlaps.isEmpty());
}

TEST(GeCircArc3d, AssignmentCopiesInPlace)
{
  OdGeCircArc3d a, b(OdGePoint3d(1, 2, 3), kX, 4.0);
  const OdGeEntity3dImpl* pBefore = a.impl();
  a = b;
  EXPECT_EQ(pBefore, a.impl());
  EXPECT_TRUE(a.isEqualTo(b));
  OdGeCircArc3d c(b);
  EXPECT_NE(b.impl(), c.impl());
  EXPECT_TRUE(c.isEqualTo(b));
  OdGeCircArc3d moved(b);
  moved.setCenter(OdGePoint3d(0, 0, 0));
  EXPECT_FALSE(moved.isEqualTo(b));
}

TEST(GeCircArc3d, PolylineVertexOnTheCircleIsReportedOnce)
{
  OdGePoint3dArray vertices;
  vertices.append(OdGePoint3d(0, 0, 0));
  vertices.append(OdGePoint3d(1, 0, 0));
  vertices.append(OdGePoint3d(1, 1, 0));
  const OdGePolyline3d polyline(vertices);
  OdGePoint3dArray points;
  OdGeDoubleArray arcParams, polylineParams;
  OdGeIntervalArray overlaps, otherOverlaps;
  EXPECT_TRUE(odgeIntersectCircArcPolyline(OdGeCircArc3d(), polyline, points, arcParams,
                                           polylineParams, overlaps, otherOverlaps,
                                           OdGeContext::defaultTol));
  ASSERT_EQ(1u, points.size());
  expectNear(points[0], OdGePoint3d(1, 0, 0), 1e-12);
  EXPECT_NEAR(1.0, polylineParams[0], 1e-12);
  EXPECT_NEAR(0.0, arcParams[0], 1e-12);
  EXPECT_FALSE(odgeIntersectCircArcPolyline(OdGeCircArc3d(OdGePoint3d(5, 5, 0), kZ, 1.0), polyline,
                                            points, arcParams, polylineParams, overlaps,
                                            otherOverlaps, OdGeContext::defaultTol));
  EXPECT_EQ(1u, points.size());
}
