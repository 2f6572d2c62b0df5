// Tests of the elliptical arc in space: construction, evaluation, principal axes,
// parameters, sampling, extents, projection and intersections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "../../geometry/OdGeEllipArc3dImpl.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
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

const OdGeEllipArc3dImpl& implOf(const OdGeEllipArc3d& arc)
{
  return *static_cast<const OdGeEllipArc3dImpl*>(arc.impl());
}

// The perimeter by the Gauss-Kummer series pi (a + b) sum (1/2 choose n)^2 h^n,
// h = ((a - b) / (a + b))^2, summed until the terms vanish.
double ellipsePerimeter(double a, double b)
{
  const double h = ((a - b) / (a + b)) * ((a - b) / (a + b));
  double sum = 1.0, binom = 1.0, power = 1.0;
  for (int n = 1; n < 400; ++n)
  {
    binom *= (0.5 - (n - 1)) / n;
    power *= h;
    const double term = binom * binom * power;
    sum += term;
    if (term < 1e-18) break;
  }
  return kPi * (a + b) * sum;
}

// The length of the polyline through the arc's samples.
double sampledLength(const OdGeEllipArc3d& arc, double from, double to, double eps)
{
  OdGePoint3dArray points;
  implOf(arc).appendSamplePoints(from, to, eps, points, nullptr);
  double length = 0.0;
  for (unsigned i = 1; i < points.size(); ++i) length += points[i].distanceTo(points[i - 1]);
  return length;
}
}  // namespace

TEST(GeEllipArc3d, DefaultIsTheUnitCircle)
{
  OdGeEllipArc3d arc;
  expectNear(arc.evalPoint(0.0), OdGePoint3d(1, 0, 0));
  expectNear(arc.evalPoint(kPi / 2.0), OdGePoint3d(0, 1, 0));
  EXPECT_TRUE(arc.isClosed());
  double period = 0.0;
  EXPECT_TRUE(arc.isPeriodic(period));
  EXPECT_DOUBLE_EQ(k2Pi, period);
  expectNear(arc.normal(), kZ);
  EXPECT_TRUE(arc.isCircular());
  EXPECT_EQ(OdGe::kEllipArc3d, arc.type());
}

TEST(GeEllipArc3d, AnglesAreOrderedByTheConstructorAndWrappedBySetAngles)
{
  const OdGePoint3d c(1, 2, 3);
  OdGeEllipArc3d swapped(c, kX, kY, 2.0, 1.0, 3.0, 1.0);
  EXPECT_EQ(1.0, swapped.startAng());
  EXPECT_EQ(3.0, swapped.endAng());
  OdGeEllipArc3d empty(c, kX, kY, 2.0, 1.0, 1.0, 1.0 + 5e-7);
  EXPECT_EQ(0.0, empty.endAng() - empty.startAng());
  const struct
  {
    double start, end, sweep;
  } cases[] = {{5.0, 1.0, 1.0 + k2Pi - 5.0},
               {1.0, 1.0, 0.0},
               {3.0 * kPi / 2.0, kPi / 2.0, kPi},
               {20.0, 1.0, 1.0 + 4.0 * k2Pi - 20.0}};
  for (const auto& t : cases)
  {
    OdGeEllipArc3d arc;
    arc.setAngles(t.start, t.end);
    EXPECT_EQ(t.start, arc.startAng());
    EXPECT_NEAR(t.sweep, arc.endAng() - arc.startAng(), 1e-13);
  }
}

TEST(GeEllipArc3d, PerimetersMatchTheSeries)
{
  const struct
  {
    double a, b;
  } cases[] = {{1.0, 1.0}, {2.0, 1.0}, {10.0, 0.5}, {3.0, 2.9}, {1.0, 0.01}, {1e4, 3e3}};
  for (const auto& c : cases)
  {
    const OdGeEllipArc3d ellipse(OdGePoint3d(5, -1, 2), OdGeVector3d(1, 1, 0),
                                 OdGeVector3d(-1, 1, 3), c.a, c.b);
    const double expected = ellipsePerimeter(c.a, c.b);
    // Chords within 1e-7 of the radius: about 1000 per turn, a relative shortfall
    // near 2e-6.
    EXPECT_NEAR(expected, sampledLength(ellipse, 0.0, k2Pi, 1e-7 * c.a), 1e-5 * expected)
        << c.a << " " << c.b;
  }
  EXPECT_NEAR(k2Pi, ellipsePerimeter(1.0, 1.0), 1e-15);
  // Ramanujan's second approximation agrees to ~5e-10 relative for a/b = 2.
  const double h = 1.0 / 9.0;
  EXPECT_NEAR(kPi * 3.0 * (1.0 + 3.0 * h / (10.0 + std::sqrt(4.0 - 3.0 * h))),
              ellipsePerimeter(2.0, 1.0), 1e-8);
}

TEST(GeEllipArc3d, LengthOfAnEllipseWithNaNAxesEnds)
{
  // The integration of the speed must stop on values that never converge.
  GeErrorRecorder recorder;
  const double nan = std::nan("");
  const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), OdGeVector3d(nan, 0, 0), OdGeVector3d(0, 1, 0),
                               2.0, 1.0);
  const double length = ellipse.length(0.0, 1.0);
  EXPECT_TRUE(std::isnan(length) || length >= 0.0);
}

TEST(GeEllipArc3d, SegmentAreas)
{
  const OdGeEllipArc3d ellipse(OdGePoint3d(), kX, kY, 3.0, 2.0);
  const struct
  {
    double from, to, area;
  } cases[] = {{0.0, k2Pi, kPi * 6.0},
               {0.0, kPi, kPi * 3.0},
               {kPi, 0.0, -kPi * 3.0},
               {1.0, 1.0 + kPi / 2.0, (kPi / 2.0 - 1.0) * 3.0}};
  for (const auto& c : cases)
  {
    double value = 0.0;
    EXPECT_TRUE(ellipse.area(c.from, c.to, value));
    EXPECT_NEAR(c.area, value, 1e-12);
  }
  double value = 42.0;
  EXPECT_FALSE(OdGeEllipArc3d().area(0.0, 7.0, value));
  EXPECT_EQ(42.0, value);
  EXPECT_TRUE(OdGeEllipArc3d().area(0.0, kPi, value));
  EXPECT_NEAR(kPi / 2.0, value, 1e-15);
}

TEST(GeEllipArc3d, PointsAndDerivatives)
{
  const OdGePoint3d c(1, 2, 3);
  const OdGeVector3d u = OdGeVector3d(1, 1, 0).normal(), v = OdGeVector3d(-1, 1, 1).normal();
  const OdGeEllipArc3d arc(c, u, v, 4.0, 1.5);
  for (double t : {0.0, 0.7, 2.0, -1.0, 5.5})
  {
    OdGeVector3dArray d;
    const OdGePoint3d p = arc.evalPoint(t, 5, d);
    expectNear(p, c + u * (4.0 * std::cos(t)) + v * (1.5 * std::sin(t)), 1e-12);
    ASSERT_EQ(5u, d.size());
    expectNear(d[0], u * (-4.0 * std::sin(t)) + v * (1.5 * std::cos(t)), 1e-12);
    expectNear(d[1], (p - c) * -1.0, 1e-12);
    expectNear(d[2], -d[0], 1e-12);
    expectNear(d[3], p - c, 1e-12);
    expectNear(d[4], d[0], 1e-12);
    expectNear(arc.tangentAt(t), d[0].normal(), 1e-12);
  }
  OdGeVector3dArray d;
  d.append(kX);
  arc.evalPoint(0.0, 0, d);
  EXPECT_TRUE(d.isEmpty());
}

TEST(GeEllipArc3d, ReverseParamKeepsThePoints)
{
  OdGeEllipArc3d arc(OdGePoint3d(), kX, kY, 2.0, 1.0, 0.0, kPi / 2.0);
  arc.reverseParam();
  expectNear(arc.majorAxis(), -kX);
  EXPECT_NEAR(kPi / 2.0, arc.startAng(), 1e-15);
  EXPECT_NEAR(kPi / 2.0, arc.endAng() - arc.startAng(), 1e-15);
  expectNear(arc.startPoint(), OdGePoint3d(0, 1, 0), 1e-15);
  expectNear(arc.endPoint(), OdGePoint3d(2, 0, 0), 1e-15);
}

TEST(GeEllipArc3d, TransformationsAndPrincipalAxes)
{
  OdGeEllipArc3d stretched;
  stretched.transformBy(OdGeMatrix3d::scaling(OdGeScale3d(1, 3, 1), OdGePoint3d()));
  expectNear(stretched.majorAxis(), kY);
  expectNear(stretched.minorAxis(), -kX);
  EXPECT_NEAR(3.0, stretched.majorRadius(), 1e-15);
  EXPECT_NEAR(1.0, stretched.minorRadius(), 1e-15);
  EXPECT_NEAR(3.0 * kPi / 2.0, stretched.startAng(), 1e-15);
  expectNear(stretched.evalPoint(stretched.startAng()), OdGePoint3d(1, 0, 0), 1e-15);

  // A shear leaves conjugate axes; the principal axes keep every point.
  OdGeMatrix3d shear;
  shear.entry[0][1] = 1.0;
  OdGeEllipArc3d sheared(OdGePoint3d(1, 1, 0), kX, kY, 1.0, 1.0, 0.5, 2.5);
  sheared.transformBy(shear);
  EXPECT_FALSE(sheared.isCircular());
  const OdGePoint3d start = sheared.startPoint(), end = sheared.endPoint(),
                    mid = sheared.evalPoint(sheared.startAng() + 1.0);
  OdResult status = eInvalidInput;
  sheared.makeAxesOrthogonal(OdGeContext::defaultTol, status);
  EXPECT_EQ(eOk, status);
  EXPECT_NEAR(0.0, sheared.majorAxis().dotProduct(sheared.minorAxis()), 1e-12);
  EXPECT_GE(sheared.majorRadius(), sheared.minorRadius());
  // The shear x += y maps the unit circle to an ellipse with semi-axes (sqrt5 +- 1)/2.
  EXPECT_NEAR((std::sqrt(5.0) + 1.0) / 2.0, sheared.majorRadius(), 1e-12);
  EXPECT_NEAR((std::sqrt(5.0) - 1.0) / 2.0, sheared.minorRadius(), 1e-12);
  expectNear(sheared.startPoint(), start, 1e-12);
  expectNear(sheared.endPoint(), end, 1e-12);
  EXPECT_TRUE(sheared.isOn(mid));
  expectNear(sheared.normal(), kZ, 1e-12);

  OdGeEllipArc3d full(OdGePoint3d(), kX, OdGeVector3d(1, 1, 0), 2.0, 1.0);
  full.makeAxesOrthogonal();
  EXPECT_DOUBLE_EQ(k2Pi, full.endAng() - full.startAng());

  OdGeEllipArc3d perpendicular(OdGePoint3d(), kY, kX, 1.0, 3.0);
  perpendicular.makeAxesOrthogonal(OdGeContext::defaultTol, status);
  EXPECT_EQ(eOk, status);
  expectNear(perpendicular.majorAxis(), kY, 0.0);
  EXPECT_EQ(1.0, perpendicular.majorRadius());

  OdGeEllipArc3dImpl parallel(OdGePoint3d(), kX, kX, 1.0, 2.0);
  int code = 0;
  parallel.toPrincipalAxes(OdGeContext::defaultTol, code);
  EXPECT_EQ(13, code);
  GeErrorRecorder recorder;
  parallel.toPrincipalAxes(OdGeContext::defaultTol);
  ASSERT_EQ(1u, GeErrorRecorder::codes().size());
  EXPECT_EQ(eDegenerateGeometry, GeErrorRecorder::codes()[0]);
}

TEST(GeEllipArc3d, EqualityIsFieldByField)
{
  const OdGeEllipArc3d a(OdGePoint3d(), kX, kY, 2.0, 1.0, 0.5, 1.5);
  OdGeEllipArc3d b(a);
  EXPECT_TRUE(a.isEqualTo(b));
  b.setAngles(0.5 + k2Pi, 1.5 + k2Pi);
  EXPECT_FALSE(a.isEqualTo(b));
  OdGeEllipArc3d c;
  const OdGeEntity3dImpl* pBefore = c.impl();
  c = a;
  EXPECT_EQ(pBefore, c.impl());
  EXPECT_TRUE(c.isEqualTo(a));
}

TEST(GeEllipArc3d, ParameterOfPoints)
{
  const OdGeEllipArc3d quarter(OdGePoint3d(), kX, kY, 1.0, 1.0, 0.0, kPi / 2.0);
  const struct
  {
    OdGePoint3d point;
    double param;
  } cases[] = {{OdGePoint3d(0, 0, 0), 0.0},
               {OdGePoint3d(0, 0, 3), 0.0},
               {OdGePoint3d(1, -0.01, 0), -0.01},
               {OdGePoint3d(0, -1, 0), -kPi / 2.0},
               {OdGePoint3d(-1, -1, 0), -3 * kPi / 4.0},
               {OdGePoint3d(0.5, 0.5, 9), kPi / 4.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(c.param, quarter.paramOf(c.point), 1e-4) << c.point.x << " " << c.point.y;
  // Conjugate axes read the angle through the dual basis.
  const OdGeEllipArc3d skew(OdGePoint3d(1, 0, 0), kX, OdGeVector3d(1, 1, 0).normal(), 2.0, 1.0);
  for (double t : {0.1, 1.0, 3.0, 5.0}) EXPECT_NEAR(t, skew.paramOf(skew.evalPoint(t)), 1e-12);
}

TEST(GeEllipArc3d, OnSweepAndInsideTests)
{
  const OdGeEllipArc3d quarter(OdGePoint3d(), kX, kY, 2.0, 1.0, 0.0, kPi / 2.0);
  EXPECT_TRUE(quarter.isOn(quarter.startPoint()));
  EXPECT_TRUE(quarter.isOn(quarter.evalPoint(1.0)));
  EXPECT_FALSE(quarter.isOn(quarter.evalPoint(3.0)));
  EXPECT_FALSE(quarter.isOn(OdGePoint3d(1, 0.5, 0)));
  EXPECT_FALSE(quarter.isOn(quarter.evalPoint(1.0) + kZ * 1e-3));
  const OdGeEllipArc3dImpl& impl = implOf(quarter);
  EXPECT_TRUE(impl.isInSweep(OdGePoint3d(100, 100, 0), OdGeContext::defaultTol));
  EXPECT_FALSE(impl.isInSweep(OdGePoint3d(-100, 100, 0), OdGeContext::defaultTol));
  EXPECT_TRUE(quarter.isInside(OdGePoint3d()));
  EXPECT_TRUE(quarter.isInside(quarter.evalPoint(3.0)));
  EXPECT_TRUE(quarter.isInside(OdGePoint3d(-1.5, 0.2, 0)));
  EXPECT_FALSE(quarter.isInside(OdGePoint3d(-1.5, 0.9, 0)));
  EXPECT_FALSE(quarter.isInside(OdGePoint3d(0.1, 0.1, 0.1)));
}

TEST(GeEllipArc3d, SamplingCountsAndDeviation)
{
  const struct
  {
    double a, b, from, to, eps;
    unsigned count;
  } cases[] = {{1.0, 1.0, 0.0, kPi, 0.5, 5},   {1.0, 1.0, 0.0, k2Pi, 1e-7, 1001},
               {0.0, 0.0, 0.0, k2Pi, 0.1, 1},  {3.0, 1.0, 0.5, 2.0, 0.01, 0},
               {1.0, 5.0, 0.0, k2Pi, 0.01, 0}, {2.0, 1.0, 1.0, 1.0, 0.01, 1}};
  for (const auto& c : cases)
  {
    const OdGeEllipArc3d arc(OdGePoint3d(1, 1, 1), kX, OdGeVector3d(0, 1, 1), c.a, c.b);
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    implOf(arc).appendSamplePoints(c.from, c.to, c.eps, points, &params);
    ASSERT_EQ(points.size(), params.size());
    if (c.count)
    {
      EXPECT_EQ(c.count, points.size());
    }
    EXPECT_EQ(c.from, params[0]);
    if (points.size() > 1)
    {
      EXPECT_NEAR(c.to, params[params.size() - 1], 1e-12);
    }
    for (unsigned i = 0; i < points.size(); ++i)
    {
      expectNear(points[i], arc.evalPoint(params[i]), 1e-12);
      if (i == 0 || c.eps <= 0.0) continue;
      // Every chord stays within the deviation of the curve at its middle parameter.
      const OdGePoint3d chordMid = points[i - 1] + (points[i] - points[i - 1]) * 0.5;
      const OdGePoint3d curveMid = arc.evalPoint(0.5 * (params[i - 1] + params[i]));
      // Below 5e-6 of the radius the step stays at 1000 chords a turn.
      const double allowed = std::max(c.eps, 5e-6 * std::max(c.a, c.b));
      EXPECT_LE(chordMid.distanceTo(curveMid), allowed * (1.0 + 1e-9));
    }
  }
  EXPECT_EQ(0, odgeArcSegmentCount(1.0, 0.1, 0.0));
  EXPECT_EQ(32, odgeArcSegmentCount(k2Pi, 0.0, 1.0));
  EXPECT_EQ(4, odgeArcSegmentCount(k2Pi, 5.0, 1.0));
  EXPECT_EQ(0, odgeArcSegmentCount(std::nan(""), 0.1, 1.0));
  EXPECT_EQ(1000000, odgeArcSegmentCount(1e300, 0.1, 1.0));
}

TEST(GeEllipArc3d, ExtentsOfArcsAndEllipses)
{
  const OdGeVector3d u = OdGeVector3d(1, 2, 2) / 3.0, v = OdGeVector3d(2, 1, -2) / 3.0;
  const double a = 3.0, b = 1.5;
  OdGeVector3d half;
  for (int i = 0; i < 3; ++i) half[i] = std::sqrt(a * a * u[i] * u[i] + b * b * v[i] * v[i]);
  const OdGePoint3d c(1, 2, 3);
  const struct
  {
    OdGeEllipArc3d arc;
    OdGePoint3d min, max;
  } cases[] = {
      {OdGeEllipArc3d(), OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 0)},
      {OdGeEllipArc3d(OdGePoint3d(), kX, kY, 1.0, 1.0, 0.0, kPi / 2.0), OdGePoint3d(0, 0, 0),
       OdGePoint3d(1, 1, 0)},
      {OdGeEllipArc3d(c, u, v, a, b), c - half, c + half},
      {OdGeEllipArc3d(OdGePoint3d(), kX, kY, 2.0, 0.0), OdGePoint3d(-2, 0, 0),
       OdGePoint3d(2, 0, 0)},
      {OdGeEllipArc3d(c, kX, kY, 0.0, 0.0), c, c},
  };
  for (const auto& t : cases)
  {
    OdGePoint3d minPt, maxPt;
    t.arc.orthoBoundBlock().getMinMaxPoints(minPt, maxPt);
    expectNear(minPt, t.min, 1e-12);
    expectNear(maxPt, t.max, 1e-12);
  }
  // A valid box is only grown.
  OdGeExtents3d extents(OdGePoint3d(-5, 0, 0), OdGePoint3d(0, 0, 0));
  OdGeEllipArc3d().inflateExtents(extents);
  expectNear(extents.minPoint(), OdGePoint3d(-5, -1, 0));
  expectNear(extents.maxPoint(), OdGePoint3d(1, 1, 0));
}

TEST(GeEllipArc3d, Projection)
{
  OdGeEntity3d* pEntity = OdGeEllipArc3d().project(OdGePlane(OdGePoint3d(), kZ), kZ);
  ASSERT_NE(nullptr, pEntity);
  ASSERT_EQ(OdGe::kEllipArc3d, pEntity->type());
  const OdGeEllipArc3d& circle = *static_cast<OdGeEllipArc3d*>(pEntity);
  EXPECT_NEAR(1.0, circle.majorRadius(), 1e-15);
  expectNear(circle.evalPoint(0.0), OdGePoint3d(0, 1, 0), 1e-15);
  delete pEntity;

  pEntity = OdGeEllipArc3d().project(OdGePlane(OdGePoint3d(5, 0, 0), kX), kX);
  ASSERT_NE(nullptr, pEntity);
  ASSERT_EQ(OdGe::kLineSeg3d, pEntity->type());
  const OdGeLineSeg3d& segment = *static_cast<OdGeLineSeg3d*>(pEntity);
  expectNear(segment.startPoint(), OdGePoint3d(5, -1, 0), 1e-15);
  expectNear(segment.endPoint(), OdGePoint3d(5, 1, 0), 1e-15);
  delete pEntity;

  // A circle seen obliquely onto a tilted plane: every projected point lies on the result.
  const OdGeEllipArc3d arc(OdGePoint3d(1, 0, 0), kX, kY, 2.0, 1.0, 0.3, 2.0);
  const OdGePlane target(OdGePoint3d(0, 0, -4), OdGeVector3d(0, 1, 3));
  const OdGeVector3d dir(0.2, -0.1, 1.0);
  pEntity = arc.project(target, dir);
  ASSERT_NE(nullptr, pEntity);
  const OdGeEllipArc3d& image = *static_cast<OdGeEllipArc3d*>(pEntity);
  for (double t : {0.3, 1.0, 2.0})
  {
    OdGePoint3d p = arc.evalPoint(t);
    const double k =
        (target.pointOnPlane() - p).dotProduct(target.normal()) / dir.dotProduct(target.normal());
    p += dir * k;
    EXPECT_TRUE(image.isOn(p, OdGeTol(1e-9))) << t;
  }
  expectNear(image.startPoint(),
             arc.startPoint() +
                 dir * ((target.pointOnPlane() - arc.startPoint()).dotProduct(target.normal()) /
                        dir.dotProduct(target.normal())),
             1e-9);
  delete pEntity;

  GeErrorRecorder recorder;
  EXPECT_EQ(nullptr, OdGeEllipArc3d().project(OdGePlane(OdGePoint3d(), kZ), kX));
  ASSERT_EQ(1u, GeErrorRecorder::codes().size());
  EXPECT_EQ(eInvalidAxis, GeErrorRecorder::codes()[0]);
}

TEST(GeEllipArc3d, IntersectionsWithLines)
{
  const double s = std::sqrt(0.75);
  const OdGeEllipArc3d circle;
  const OdGeEllipArc3d quarter(OdGePoint3d(), kX, kY, 1.0, 1.0, 0.0, kPi / 2.0);
  const OdGeEllipArc3d ellipse(OdGePoint3d(1, 1, 0), kX, kY, 2.0, 1.0);
  const struct
  {
    const char* name;
    const OdGeEllipArc3d* pArc;
    OdGeLinearEnt3d* pLine;
    int count;
    OdGePoint3d p1, p2;
  } cases[] = {
      {"y = 0.5", &circle, new OdGeLine3d(OdGePoint3d(0, 0.5, 0), kX), 2, OdGePoint3d(s, 0.5, 0),
       OdGePoint3d(-s, 0.5, 0)},
      {"tangent x = 1", &circle, new OdGeLine3d(OdGePoint3d(1, 0, 0), kY), 1, OdGePoint3d(1, 0, 0),
       OdGePoint3d()},
      {"quarter, x = 0.5", &quarter, new OdGeLine3d(OdGePoint3d(0.5, -3, 0), kY), 1,
       OdGePoint3d(0.5, s, 0), OdGePoint3d()},
      {"segment inside", &circle, new OdGeLineSeg3d(OdGePoint3d(0, 0.5, 0), OdGePoint3d(2, 0.5, 0)),
       1, OdGePoint3d(s, 0.5, 0), OdGePoint3d()},
      {"above the plane", &circle, new OdGeLine3d(OdGePoint3d(0, 0.5, 1), kX), 2,
       OdGePoint3d(s, 0.5, 0), OdGePoint3d(-s, 0.5, 0)},
      {"along the normal", &circle, new OdGeLine3d(OdGePoint3d(0, 1, 4), kZ), 1,
       OdGePoint3d(0, 1, 0), OdGePoint3d()},
      {"diagonal", &ellipse, new OdGeLine3d(OdGePoint3d(1, 1, 0), OdGeVector3d(2, 1, 0)), 2,
       OdGePoint3d(1 + std::sqrt(2.0), 1 + std::sqrt(0.5), 0),
       OdGePoint3d(1 - std::sqrt(2.0), 1 - std::sqrt(0.5), 0)},
      {"missing", &ellipse, new OdGeLine3d(OdGePoint3d(0, 3, 0), kX), 0, OdGePoint3d(),
       OdGePoint3d()},
  };
  for (const auto& c : cases)
  {
    int count = -1;
    OdGePoint3d p1(7, 7, 7), p2(7, 7, 7);
    EXPECT_EQ(c.count > 0, c.pArc->intersectWith(*c.pLine, count, p1, p2)) << c.name;
    EXPECT_EQ(c.count, count) << c.name;
    if (c.count > 0) expectNear(p1, c.p1, 1e-9);
    if (c.count > 1) expectNear(p2, c.p2, 1e-9);
    if (c.count == 0) expectNear(p1, OdGePoint3d(7, 7, 7), 0.0);
    delete c.pLine;
  }
}

TEST(GeEllipArc3d, IntersectionsWithPlanesAndClosestPoint)
{
  const double s = std::sqrt(0.75);
  const OdGeEllipArc3d circle;
  int count = -1;
  OdGePoint3d p1, p2;
  EXPECT_TRUE(circle.intersectWith(OdGePlane(OdGePoint3d(0.5, 0, 0), kX), count, p1, p2));
  ASSERT_EQ(2, count);
  EXPECT_NEAR(0.5, p1.x, 1e-12);
  EXPECT_NEAR(0.5, p2.x, 1e-12);
  EXPECT_NEAR(0.0, p1.y + p2.y, 1e-12);
  EXPECT_NEAR(s, std::fabs(p1.y), 1e-12);
  EXPECT_FALSE(circle.intersectWith(OdGePlane(OdGePoint3d(2, 0, 0), kX), count, p1, p2));
  EXPECT_EQ(0, count);
  EXPECT_FALSE(circle.intersectWith(OdGePlane(OdGePoint3d(0, 0, 1), kZ), count, p1, p2));
  // An ellipse cut by a slanted plane through its centre.
  const OdGeEllipArc3d ellipse(OdGePoint3d(0, 0, 0), kX, kY, 3.0, 1.0);
  EXPECT_TRUE(
      ellipse.intersectWith(OdGePlane(OdGePoint3d(), OdGeVector3d(1, -1, 1)), count, p1, p2));
  ASSERT_EQ(2, count);
  for (const OdGePoint3d& p : {p1, p2})
  {
    EXPECT_NEAR(p.x, p.y, 1e-12);
    EXPECT_TRUE(ellipse.isOn(p));
  }

  OdGePoint3d onPlane;
  expectNear(circle.closestPointToPlane(OdGePlane(OdGePoint3d(0, 0, 5), kZ), onPlane),
             OdGePoint3d());
  expectNear(onPlane, OdGePoint3d(0, 0, 5));
  // A tilted ellipse above the plane: its lowest point.
  const OdGeEllipArc3d tilted(OdGePoint3d(0, 0, 10), kX, OdGeVector3d(0, 1, 1).normal(), 2.0, 4.0);
  const OdGePoint3d lowest = tilted.closestPointToPlane(OdGePlane(OdGePoint3d(), kZ), onPlane);
  EXPECT_NEAR(10.0 - 4.0 * std::sqrt(0.5), lowest.z, 1e-12);
  expectNear(onPlane, OdGePoint3d(lowest.x, lowest.y, 0), 1e-12);
  // Crossing the plane: a point of both.
  const OdGePoint3d cut = tilted.closestPointToPlane(OdGePlane(OdGePoint3d(0, 0, 9), kZ), onPlane);
  EXPECT_NEAR(9.0, cut.z, 1e-12);
  EXPECT_TRUE(tilted.isOn(cut));
}

TEST(GeEllipArc3d, QuadraticRoots)
{
  const struct
  {
    double a, b, c;
    int result;
    double r0, r1;
  } cases[] = {{1, -3, 2, 2, 2, 1},  {1, 2, 1, 1, -1, -1}, {1, 0, 1, 0, 0, 1},
               {0, 2, -4, -1, 2, 9}, {0, 0, 1, -2, 9, 9},  {0, 0, 0, -3, 9, 9}};
  for (const auto& c : cases)
  {
    double roots[2] = {9, 9};
    EXPECT_EQ(c.result, odgeQuadraticRoots(c.a, c.b, c.c, roots));
    EXPECT_EQ(c.r0, roots[0]);
    EXPECT_EQ(c.r1, roots[1]);
  }
}

TEST(GeEllipArc3d, CurveIntersectionDispatchesOnTheOtherKind)
{
  const OdGeEllipArc3d ellipse(OdGePoint3d(), kX, kY, 2.0, 1.0);
  const OdGeEllipArc3dImpl& impl = implOf(ellipse);
  OdGePoint3dArray points;
  OdGeDoubleArray params, otherParams;
  OdGeIntervalArray overlaps, otherOverlaps;
  const OdGeLineSeg3d segment(OdGePoint3d(-3, 0, 0), OdGePoint3d(3, 0, 0));
  EXPECT_TRUE(impl.intersectWith(segment, points, params, otherParams, overlaps, otherOverlaps,
                                 OdGeContext::defaultTol));
  ASSERT_EQ(2u, points.size());
  for (unsigned i = 0; i < 2; ++i)
  {
    expectNear(ellipse.evalPoint(params[i]), points[i], 1e-12);
    expectNear(segment.evalPoint(otherParams[i]), points[i], 1e-12);
  }
  OdGePoint3dArray vertices;
  vertices.append(OdGePoint3d(0, -3, 0));
  vertices.append(OdGePoint3d(0, 0, 0));
  vertices.append(OdGePoint3d(0, 3, 0));
  const OdGePolyline3d polyline(vertices);
  points.clear();
  params.clear();
  otherParams.clear();
  EXPECT_TRUE(impl.intersectWith(polyline, points, params, otherParams, overlaps, otherOverlaps,
                                 OdGeContext::defaultTol));
  ASSERT_EQ(2u, points.size());
  expectNear(points[0], OdGePoint3d(0, -1, 0), 1e-12);
  EXPECT_NEAR(2.0, otherParams[0], 1e-12);
  EXPECT_NEAR(3.0 * kPi / 2.0, params[0], 1e-12);
  expectNear(points[1], OdGePoint3d(0, 1, 0), 1e-12);
  EXPECT_NEAR(4.0, otherParams[1], 1e-12);
}

TEST(GeEllipArc3d, ConicPairsMeetAtKnownPoints)
{
  const OdGeCircArc3d unitCircle;
  const double r8 = std::sqrt(0.8), r2 = std::sqrt(0.2);
  const OdGeEllipArc3d wide(OdGePoint3d(), kX, kY, 2.0, 0.5);
  const OdGeEllipArc3d lying(OdGePoint3d(), kX, kY, 2.0, 1.0);
  const OdGeEllipArc3d standing(OdGePoint3d(), kY, -kX, 2.0, 1.0);
  const OdGeCircArc3d upright(OdGePoint3d(), kX, 1.0);
  const OdGeCircArc3d upperHalf(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi);
  const struct
  {
    const char* name;
    const OdGeCurve3d* pFirst;
    const OdGeCurve3d* pSecond;
    std::vector<OdGePoint3d> expected;
  } cases[] = {
      {"circle and ellipse",
       &wide,
       &unitCircle,
       {OdGePoint3d(r8, r2, 0), OdGePoint3d(-r8, r2, 0), OdGePoint3d(-r8, -r2, 0),
        OdGePoint3d(r8, -r2, 0)}},
      {"crossed ellipses",
       &lying,
       &standing,
       {OdGePoint3d(r8, r8, 0), OdGePoint3d(-r8, r8, 0), OdGePoint3d(-r8, -r8, 0),
        OdGePoint3d(r8, -r8, 0)}},
      {"touching", &lying, &unitCircle, {OdGePoint3d(0, 1, 0), OdGePoint3d(0, -1, 0)}},
      {"different planes", &lying, &upright, {OdGePoint3d(0, 1, 0), OdGePoint3d(0, -1, 0)}},
      {"half circle", &wide, &upperHalf, {OdGePoint3d(r8, r2, 0), OdGePoint3d(-r8, r2, 0)}},
      {"same ellipse", &lying, &lying, {}},
  };
  for (const auto& c : cases)
  {
    for (int order = 0; order < 2; ++order)
    {
      const OdGeCurve3d& first = order == 0 ? *c.pFirst : *c.pSecond;
      const OdGeCurve3d& second = order == 0 ? *c.pSecond : *c.pFirst;
      const OdGeCurve3dImpl& impl = *static_cast<const OdGeCurve3dImpl*>(first.impl());
      OdGePoint3dArray points;
      OdGeDoubleArray params, otherParams;
      OdGeIntervalArray overlaps, otherOverlaps;
      EXPECT_EQ(!c.expected.empty(),
                impl.intersectWith(second, points, params, otherParams, overlaps, otherOverlaps,
                                   OdGeContext::defaultTol))
          << c.name;
      ASSERT_EQ(c.expected.size(), points.size()) << c.name << " " << order;
      ASSERT_EQ(points.size(), params.size());
      ASSERT_EQ(points.size(), otherParams.size());
      for (const OdGePoint3d& e : c.expected)
      {
        bool matched = false;
        for (unsigned i = 0; i < points.size(); ++i)
        {
          if (points[i].distanceTo(e) > 1e-9) continue;
          matched = true;
          expectNear(first.evalPoint(params[i]), points[i], 1e-9);
          expectNear(second.evalPoint(otherParams[i]), points[i], 1e-9);
        }
        EXPECT_TRUE(matched) << c.name << " misses " << e.x << " " << e.y << " " << e.z;
      }
    }
  }
}

TEST(GeEllipArc3d, LengthsParametersAtLengthAndClosestPoints)
{
  const struct
  {
    double a, b;
  } cases[] = {{2.0, 1.0}, {5.0, 0.2}, {1.0, 1.0}, {20.0, 1.0}};
  for (const auto& c : cases)
  {
    const OdGeEllipArc3d ellipse(OdGePoint3d(1, 2, 3), kY, kZ, c.a, c.b);
    const double expected = ellipsePerimeter(c.a, c.b);
    EXPECT_NEAR(expected, ellipse.length(), 1e-10 * expected) << c.a << " " << c.b;
    // The half turn is half the perimeter by symmetry; three turns are three.
    EXPECT_NEAR(0.5 * expected, ellipse.length(0.0, kPi), 1e-10 * expected);
    EXPECT_NEAR(-0.5 * expected, ellipse.length(kPi, 0.0), 1e-10 * expected);
    EXPECT_NEAR(3.0 * expected, ellipse.length(-1.0, -1.0 + 3.0 * k2Pi), 1e-9 * expected);
    EXPECT_NEAR(kPi, ellipse.paramAtLength(0.0, 0.5 * expected, true), 1e-9);
    EXPECT_NEAR(kPi, ellipse.paramAtLength(k2Pi, 0.5 * expected, false), 1e-9);
    EXPECT_DOUBLE_EQ(k2Pi, ellipse.paramAtLength(0.0, 2.0 * expected, true));
    const double t = 0.7;
    const OdGeVector3d outward = ellipse.tangentAt(t).crossProduct(ellipse.normal());
    const OdGePoint3d outside = ellipse.evalPoint(t) + outward * 0.5 * c.b;
    expectNear(ellipse.closestPointTo(outside), ellipse.evalPoint(t), 1e-9 * c.a);
  }
  // Nearly flat, where the series converges too slowly: between 4a and 4a + 4b.
  const double flat = OdGeEllipArc3d(OdGePoint3d(), kX, kY, 100.0, 0.01).length();
  EXPECT_GT(flat, 400.0);
  EXPECT_LT(flat, 400.04);
  const OdGeCircArc3d circle(OdGePoint3d(1, 1, 1), kX, 2.0);
  EXPECT_NEAR(4.0 * kPi, circle.length(), 1e-12);
  expectNear(circle.closestPointTo(OdGePoint3d(5, 1, 4)), OdGePoint3d(1, 1, 3), 1e-12);
  EXPECT_NEAR(std::sqrt(16.0 + 1.0), circle.distanceTo(OdGePoint3d(5, 1, 4)), 1e-12);
  // Beyond the arc's range the nearer end answers.
  const OdGeCircArc3d quarter(OdGePoint3d(), kZ, kX, 1.0, 0.0, kPi / 2.0);
  expectNear(quarter.closestPointTo(OdGePoint3d(3, -1, 0)), OdGePoint3d(1, 0, 0), 1e-12);
  expectNear(quarter.closestPointTo(OdGePoint3d(-1, 3, 2)), OdGePoint3d(0, 1, 0), 1e-12);
}

TEST(GeEllipArc3d, HostileValuesGiveDefinedAnswers)
{
  // Reports through the error hook are fine; a crash, a hang or UB is not.
  GeErrorRecorder recorder;
  const double nan = std::nan(""), huge = 1e300;
  OdGeEllipArc3d arc;
  arc.setAngles(huge, 1.0);
  EXPECT_GE(arc.endAng(), arc.startAng());
  const OdGePoint3d probe(0.3, 0.4, 0);
  (void)arc.paramOf(probe);
  (void)arc.isOn(probe);
  OdGeEllipArc3d broken(OdGePoint3d(nan, 0, 0), kX, kY, nan, 1.0, nan, 1.0);
  OdGePoint3dArray points;
  implOf(broken).appendSamplePoints(nan, 1.0, 0.1, points, nullptr);
  EXPECT_EQ(1u, points.size());
  (void)broken.paramOf(probe);
  (void)broken.isOn(probe);
  (void)broken.length(nan, 1.0);
  OdGeExtents3d extents;
  broken.inflateExtents(extents);

  OdGeCircArc3d circle(OdGePoint3d(), kZ, kX, nan, nan, 1.0);
  points.clear();
  static_cast<const OdGeCurve3dImpl*>(circle.impl())
      ->appendSamplePoints(0.0, nan, 0.1, points, nullptr);
  EXPECT_EQ(1u, points.size());
  (void)circle.paramOf(probe);
  (void)circle.isOn(probe);
  int count = 0;
  OdGePoint3d p1, p2;
  EXPECT_FALSE(circle.intersectWith(OdGeLine3d(OdGePoint3d(), kX), count, p1, p2));
}
