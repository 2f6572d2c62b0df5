// Tests of the 2d circular arc: construction, evaluation, measures,
// intersections, tangents, bounds, sampling and fillets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "../../geometry/OdGeCircArc2dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeRay2d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;

OdGeCircArc2dImpl& implOf(OdGeCircArc2d& arc)
{
  return *static_cast<OdGeCircArc2dImpl*>(arc.impl());
}
const OdGeCircArc2dImpl& implOf(const OdGeCircArc2d& arc)
{
  return *static_cast<const OdGeCircArc2dImpl*>(arc.impl());
}

// The signed sweep: negative for a clockwise arc.
double sweepOf(const OdGeCircArc2d& arc)
{
  const double w = arc.endAng() - arc.startAng();
  return arc.isClockWise() ? -w : w;
}

// The error code and the description as narrow text (-1 when nothing throws).
const auto errorOf = getest::errorOfNarrow;

void expectVec(const V2& actual, const V2& expected, double tol = 1e-12)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// Largest distance from a chord midpoint of the samples to the circle.
double maxChordDeviation(const OdGePoint2dArray& pts, const P2& c, double r)
{
  double dev = 0.0;
  for (unsigned i = 1; i < pts.length(); ++i)
  {
    const P2 m = pts[i - 1] + (pts[i] - pts[i - 1]) * 0.5;
    dev = std::max(dev, std::fabs(r - m.distanceTo(c)));
  }
  return dev;
}
}  // namespace

TEST(GeCircArc2d, DefaultArcAndKinds)
{
  const OdGeCircArc2d arc;
  expectNear(arc.startPoint(), P2(1, 0));
  expectNear(arc.endPoint(), P2(1, 0));
  EXPECT_TRUE(arc.isClosed());
  EXPECT_FALSE(arc.isClockWise());
  EXPECT_EQ(arc.startAng(), 0.0);
  EXPECT_DOUBLE_EQ(arc.endAng(), kTwoPi);
  OdGeInterval range(1e-6);
  arc.getInterval(range);
  EXPECT_TRUE(range.isBounded());
  EXPECT_EQ(range.lowerBound(), 0.0);
  EXPECT_DOUBLE_EQ(range.upperBound(), kTwoPi);
  EXPECT_EQ(range.tolerance(), 1e-6);

  EXPECT_EQ(arc.type(), OdGe::kCircArc2d);
  for (OdGe::EntityId k : {OdGe::kCircArc2d, OdGe::kCurve2d, OdGe::kEntity2d}) EXPECT_TRUE(arc.isKindOf(k));
  EXPECT_FALSE(arc.isKindOf(OdGe::kLinearEnt2d));
  double period = 0.0;
  EXPECT_TRUE(arc.isPeriodic(period));
  EXPECT_DOUBLE_EQ(period, kTwoPi);
  P2 p;
  EXPECT_TRUE(arc.hasStartPoint(p));
  expectNear(p, P2(1, 0));
}

TEST(GeCircArc2d, SixValueSetAndAngles)
{
  const P2 c(3, 4);
  // Clockwise: the angles run clockwise from the reference vector.
  OdGeCircArc2d cw(c, 1.0, 0.0, kPi / 2, V2(1, 0), true);
  EXPECT_TRUE(cw.isClockWise());
  EXPECT_EQ(cw.startAng(), 0.0);
  EXPECT_DOUBLE_EQ(cw.endAng(), kPi / 2);
  expectNear(cw.startPoint(), P2(4, 4));
  expectNear(cw.endPoint(), P2(3, 3));
  expectNear(cw.evalPoint(kPi / 2), cw.endPoint());

  const struct
  {
    double start, end;
    bool clockWise;
    double sweep;  // signed
  } cases[] = {
    {0.0, kPi / 2, false, kPi / 2},
    {1.0, 1.0, false, 0.0},  // equal angles: a degenerate arc, not a circle
    {0.0, 7.0, false, 7.0},  // beyond a turn in the arc's own direction: kept
    {kPi / 2, 0.0, false, 3 * kPi / 2},
    {kPi / 2, 0.0, true, -3 * kPi / 2},
    {0.0, kPi / 2, true, -kPi / 2},
    {0.0, -kPi / 2, true, -3 * kPi / 2},
  };
  for (const auto& k : cases)
  {
    const OdGeCircArc2d arc(c, 2.0, k.start, k.end, V2(0, 3), k.clockWise);
    EXPECT_NEAR(sweepOf(arc), k.sweep, 1e-12) << k.start << " " << k.end << " " << k.clockWise;
    expectVec(arc.refVec(), V2(0, 1));
  }
  EXPECT_FALSE(OdGeCircArc2d(c, 2.0, 1.0, 1.0).isClosed());

  // setAngles takes the difference as it is, whatever the direction.
  OdGeCircArc2d arc;
  arc.setAngles(1.0, 0.5);
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_THROW(arc.setRefVec(V2(0, 0)), OdError);
  EXPECT_THROW(OdGeCircArc2d(c, 1.0, 0.0, 1.0, V2(1e-11, 0)), OdError);
}

TEST(GeCircArc2d, ThreePoints)
{
  int status = -1;
  OdGeCircArc2d arc;
  arc.set(P2(0, 0), P2(1, 1), P2(2, 0), status);
  EXPECT_EQ(status, 0);
  expectNear(arc.center(), P2(1, 0));
  EXPECT_DOUBLE_EQ(arc.radius(), 1.0);
  expectVec(arc.refVec(), V2(-1, 0));
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_NEAR(sweepOf(arc), -kPi, 1e-12);
  expectNear(arc.evalPoint(kPi / 2), P2(1, 1));

  const struct
  {
    P2 a, b, e;
    P2 center;
    double radius, sweep;
  } cases[] = {
    {P2(1, 0), P2(0, 1), P2(-1, 0), P2(0, 0), 1.0, kPi},
    {P2(1, 0), P2(0, -1), P2(0, 1), P2(0, 0), 1.0, -3 * kPi / 2},
    {P2(5, 2), P2(2, 5), P2(-1, 2), P2(2, 2), 3.0, kPi},
    {P2(0, 0), P2(1, 1), P2(0, 2), P2(0, 1), 1.0, kPi},
    {P2(0, 0), P2(-1, 1), P2(0, 2), P2(0, 1), 1.0, -kPi},
  };
  for (const auto& k : cases)
  {
    const OdGeCircArc2d a(k.a, k.b, k.e);
    expectNear(a.center(), k.center);
    EXPECT_NEAR(a.radius(), k.radius, 1e-12);
    EXPECT_NEAR(sweepOf(a), k.sweep, 1e-12);
    expectNear(a.startPoint(), k.a);
    expectNear(a.endPoint(), k.e);
    EXPECT_TRUE(a.isOn(k.b));
  }

  // Colinear points: status 8 and nothing changed; without a status the half
  // circle on the end points; three equal points the default arc.
  OdGeCircArc2d kept(P2(7, 7), 2.0);
  kept.set(P2(0, 0), P2(1, 0), P2(3, 0), status);
  EXPECT_EQ(status, 8);
  expectNear(kept.center(), P2(7, 7));
  kept.set(P2(0, 0), P2(0, 0), P2(3, 0), status);
  EXPECT_EQ(status, 8);

  const OdGeCircArc2d half(P2(0, 0), P2(1, 0), P2(3, 0));
  expectNear(half.center(), P2(1.5, 0));
  EXPECT_DOUBLE_EQ(half.radius(), 1.5);
  expectNear(half.startPoint(), P2(0, 0));
  expectNear(half.endPoint(), P2(3, 0));
  EXPECT_NEAR(sweepOf(half), kPi, 1e-12);
  const OdGeCircArc2d back(P2(0, 0), P2(2, 0), P2(0, 0));
  expectNear(back.center(), P2(1, 0));
  const OdGeCircArc2d none(P2(4, 4), P2(4, 4), P2(4, 4));
  expectNear(none.center(), P2(0, 0));
  EXPECT_EQ(none.radius(), 1.0);
  EXPECT_TRUE(none.isClosed());
}

TEST(GeCircArc2d, BulgeArcs)
{
  const struct
  {
    double value;
    bool isHeight;
    P2 center;
    double radius, sweep;
    P2 mid;  // the point half way
  } cases[] = {
    {1.0, false, P2(1, 0), 1.0, kPi, P2(1, -1)},
    {-1.0, false, P2(1, 0), 1.0, -kPi, P2(1, 1)},
    {1.0, true, P2(1, 0), 1.0, kPi, P2(1, -1)},  // height 1 over a chord of 2
    {std::tan(kPi / 8), false, P2(1, 1), std::sqrt(2.0), kPi / 2, P2(1, 1 - std::sqrt(2.0))},
    {-std::tan(kPi / 8), false, P2(1, -1), std::sqrt(2.0), -kPi / 2, P2(1, std::sqrt(2.0) - 1)},
    {std::tan(3 * kPi / 8), false, P2(1, -1), std::sqrt(2.0), 3 * kPi / 2, P2(1, -1 - std::sqrt(2.0))},
  };
  for (const auto& k : cases)
  {
    const OdGeCircArc2d arc(P2(0, 0), P2(2, 0), k.value, k.isHeight);
    SCOPED_TRACE(k.value);
    expectNear(arc.center(), k.center);
    EXPECT_NEAR(arc.radius(), k.radius, 1e-12);
    EXPECT_NEAR(sweepOf(arc), k.sweep, 1e-12);
    expectNear(arc.startPoint(), P2(0, 0));
    expectNear(arc.endPoint(), P2(2, 0));
    expectNear(arc.evalPoint(std::fabs(k.sweep) / 2), k.mid);
  }

  EXPECT_EQ(errorOf([] { OdGeCircArc2d(P2(1, 1), P2(1, 1), 1.0); }).first, eInvalidInput);
  EXPECT_EQ(errorOf([] { OdGeCircArc2d(P2(0, 0), P2(2, 0), 1e-11); }).first, eInvalidInput);
  EXPECT_EQ(errorOf([] { OdGeCircArc2d(P2(0, 0), P2(2, 0), std::nan("")); }).first, eInvalidInput);
  GeErrorRecorder recorder;
  OdGeCircArc2d arc(P2(5, 5), 2.0);
  arc.set(P2(0, 0), P2(2, 0), 0.0, false);
  expectNear(arc.center(), P2(5, 5));
  EXPECT_EQ(GeErrorRecorder::codes(), std::vector<int>({eInvalidInput}));
}

TEST(GeCircArc2d, EvaluationAndDerivatives)
{
  const OdGeCircArc2d arcs[] = {
    OdGeCircArc2d(P2(1, 2), 3.0, 0.3, 2.0, V2(1, 1), false),
    OdGeCircArc2d(P2(1, 2), 3.0, 0.3, 2.0, V2(1, 1), true),
    OdGeCircArc2d(P2(-4, 0), 0.5, 5.0, 1.0, V2(0, -1), false),
  };
  for (const OdGeCircArc2d& arc : arcs)
  {
    const double len = arc.endAng() - arc.startAng();
    for (double t : {0.0, 0.4, len / 2, len})
    {
      OdGeVector2dArray d;
      const P2 p = arc.evalPoint(t, 4, d);
      expectNear(p, arc.evalPoint(t));
      ASSERT_EQ(d.length(), 4u);
      const V2 radial = p - arc.center();
      EXPECT_NEAR(radial.length(), arc.radius(), 1e-12);
      EXPECT_NEAR(d[0].length(), arc.radius(), 1e-12);
      EXPECT_NEAR(d[0].dotProduct(radial), 0.0, 1e-12);
      // The first derivative points the way the parameter grows.
      const double h = 1e-6;
      const V2 fd = (arc.evalPoint(t + h) - arc.evalPoint(t - h)) / (2 * h);
      expectVec(d[0], fd, 1e-7);
      expectVec(d[1], (-radial));
      expectVec(d[2], (-d[0]));
      expectVec(d[3], radial);
    }
    expectNear(arc.evalPoint(0.0), arc.startPoint());
    expectNear(arc.evalPoint(arc.endAng() - arc.startAng()), arc.endPoint());
  }
  OdGeVector2dArray d(3);
  d.append(V2(9, 9));
  OdGeCircArc2d().evalPoint(0.0, 0, d);
  EXPECT_EQ(d.length(), 0u);
  OdGeCircArc2d().evalPoint(0.0, -3, d);
  EXPECT_EQ(d.length(), 0u);
}

TEST(GeCircArc2d, ParamOfAndIsOn)
{
  const OdGeCircArc2d arcs[] = {
    OdGeCircArc2d(P2(1, 2), 3.0, 0.3, 2.0, V2(1, 1), false),
    OdGeCircArc2d(P2(1, 2), 3.0, 0.3, 2.0, V2(1, 1), true),
    OdGeCircArc2d(P2(0, 0), 2.0, 1.0, 7.0, V2(0, 1), true),
    // Clockwise past the reference direction, and a stored start below 0.
    OdGeCircArc2d(P2(0, 0), 1.0, 5.0, 8.0, V2(1, 0), true),
    OdGeCircArc2d(P2(0, 0), 1.0).setAngles(-1.0, 1.0),
  };
  for (const OdGeCircArc2d& arc : arcs)
  {
    const double len = arc.endAng() - arc.startAng();
    SCOPED_TRACE(len);
    EXPECT_NEAR(arc.paramOf(arc.startPoint()), 0.0, 1e-12);
    EXPECT_NEAR(arc.paramOf(arc.endPoint()), len, 1e-12);
    for (double t : {0.1, 0.5, 1.2, len - 0.01})
    {
      EXPECT_NEAR(arc.paramOf(arc.evalPoint(t)), t, 1e-12);
      double param = -1.0;
      EXPECT_TRUE(arc.isOn(arc.evalPoint(t), param));
      EXPECT_NEAR(param, t, 1e-12);
      EXPECT_TRUE(arc.isOn(arc.evalPoint(t)));
    }
    // Off the circle, and on it outside the angular range.
    EXPECT_FALSE(arc.isOn(arc.center() + (arc.evalPoint(0.5) - arc.center()) * 1.001));
    EXPECT_FALSE(arc.isOn(arc.evalPoint(-0.1)));
    EXPECT_FALSE(arc.isOn(arc.evalPoint(len + 0.1)));
    // Within the point tolerance beyond the ends.
    EXPECT_TRUE(arc.isOn(arc.evalPoint(len + 1e-12)));
    EXPECT_TRUE(arc.isOn(arc.evalPoint(-1e-12)));
  }
  // A point at the centre has no angle: paramOf reports invalid input, and the
  // on-curve test with a parameter says false.
  const OdGeCircArc2d arc;
  EXPECT_THROW(arc.paramOf(P2(0, 0)), OdError);
  double param = 0.25;
  EXPECT_FALSE(arc.isOn(P2(0, 0), param));
  EXPECT_EQ(param, 0.25);
}

TEST(GeCircArc2d, ReverseComplementAndIntervals)
{
  OdGeCircArc2d arc(P2(1, 1), 2.0, 0.5, 2.0, V2(0, 1), false);
  const P2 s = arc.startPoint(), e = arc.endPoint();
  arc.reverseParam();
  expectNear(arc.startPoint(), e);
  expectNear(arc.endPoint(), s);
  EXPECT_TRUE(arc.isClockWise());
  expectNear(arc.evalPoint(0.3), OdGeCircArc2d(P2(1, 1), 2.0, 0.5, 2.0, V2(0, 1), false).evalPoint(1.5 - 0.3));
  arc.reverseParam();
  expectNear(arc.startPoint(), s);
  expectNear(arc.endPoint(), e);
  EXPECT_FALSE(arc.isClockWise());

  // The complement runs from the same start to the same end the other way.
  OdGeCircArc2d quarter(P2(0, 0), 1.0, 0.0, kPi / 2);
  quarter.setToComplement();
  EXPECT_TRUE(quarter.isClockWise());
  EXPECT_NEAR(sweepOf(quarter), -3 * kPi / 2, 1e-12);
  expectNear(quarter.startPoint(), P2(1, 0));
  expectNear(quarter.endPoint(), P2(0, 1));
  OdGeCircArc2d circle;
  circle.setToComplement();
  EXPECT_NEAR(sweepOf(circle), -kTwoPi, 1e-12);

  OdGeCircArc2dImpl& impl = implOf(arc);
  OdGeInterval range;
  P2 untouched(9, 9);
  impl.getInterval(range, untouched, untouched);
  EXPECT_DOUBLE_EQ(range.lowerBound(), 0.5);
  EXPECT_DOUBLE_EQ(range.upperBound(), 2.0);
  expectNear(untouched, P2(9, 9));
  EXPECT_FALSE(arc.setInterval(OdGeInterval(true, 1.0)));
  EXPECT_TRUE(arc.setInterval(OdGeInterval(0.25, 1.0)));
  EXPECT_DOUBLE_EQ(arc.startAng(), 0.25);
  EXPECT_DOUBLE_EQ(arc.endAng(), 1.0);
  // The interval with end points round-trips.
  impl.getInterval(range, untouched, untouched);
  EXPECT_TRUE(arc.setInterval(range));
  EXPECT_DOUBLE_EQ(arc.startAng(), 0.25);
  EXPECT_DOUBLE_EQ(arc.endAng(), 1.0);
  arc.reverseParam();
  arc.setInterval();
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_TRUE(arc.isClosed());
}

TEST(GeCircArc2d, TransformsKeepAnArc)
{
  // A mirror maps the end points to their images and flips the direction.
  const OdGeLine2d mirrors[] = {OdGeLine2d(P2(0, 0), V2(1, 0)), OdGeLine2d(P2(0, 3), V2(1, 1)),
                                OdGeLine2d(P2(-2, 0), V2(0, 1))};
  for (const OdGeLine2d& line : mirrors)
  {
    for (bool cw : {false, true})
    {
      const OdGeCircArc2d source(P2(1, 2), 1.5, 0.4, 2.5, V2(1, 2), cw);
      OdGeCircArc2d arc(source);
      arc.mirror(line);
      const OdGeMatrix2d m = OdGeMatrix2d::mirroring(line);
      expectNear(arc.startPoint(), m * source.startPoint(), 1e-12);
      expectNear(arc.endPoint(), m * source.endPoint(), 1e-12);
      expectNear(arc.evalPoint(1.0), m * source.evalPoint(1.0), 1e-12);
      EXPECT_NE(arc.isClockWise(), cw);
      EXPECT_DOUBLE_EQ(arc.radius(), 1.5);
    }
  }

  OdGeCircArc2d arc(P2(1, 0), 1.0, 0.0, kPi / 2);
  arc.rotateBy(kPi / 2, P2(0, 0));
  expectNear(arc.center(), P2(0, 1));
  expectNear(arc.startPoint(), P2(0, 2));
  arc.translateBy(V2(1, 1));
  expectNear(arc.center(), P2(1, 2));
  arc.scaleBy(2.0, P2(1, 2));
  EXPECT_DOUBLE_EQ(arc.radius(), 2.0);
  expectNear(arc.startPoint(), P2(1, 4));
  // A non-uniform scale keeps an arc with the larger scale as its radius.
  OdGeMatrix2d stretch;
  stretch.entry[0][0] = 3.0;
  arc.transformBy(stretch);
  EXPECT_DOUBLE_EQ(arc.radius(), 6.0);
  // A matrix that collapses the reference vector cannot keep a direction.
  OdGeMatrix2d collapse;
  collapse.entry[0][0] = 0.0;
  collapse.entry[1][1] = 0.0;
  EXPECT_THROW(arc.transformBy(collapse), OdError);
}

TEST(GeCircArc2d, EqualityAndAssignment)
{
  const OdGeCircArc2d a(P2(1, 1), 2.0, 0.5, 2.0);
  OdGeCircArc2d b(a);
  EXPECT_TRUE(a.isEqualTo(b));
  b.setRadius(2.0 + 1e-9);
  EXPECT_FALSE(a.isEqualTo(b));
  EXPECT_TRUE(a.isEqualTo(b, OdGeTol(1e-8, 1e-10)));
  b = a;
  b.setAngles(0.5, 2.0 + 1e-9);
  EXPECT_FALSE(a.isEqualTo(b));
  EXPECT_TRUE(a.isEqualTo(b, OdGeTol(1e-10, 1e-8)));
  EXPECT_FALSE(a.isEqualTo(OdGeLineSeg2d(P2(0, 0), P2(1, 1))));

  // Assignment between arcs keeps the target's implementation object; through
  // curve references another kind replaces it.
  OdGeCircArc2d target;
  OdGeEntity2dImpl* const pImpl = target.impl();
  target = a;
  EXPECT_EQ(target.impl(), pImpl);
  EXPECT_TRUE(target.isEqualTo(a));
  const OdGeLineSeg2d seg(P2(0, 0), P2(1, 1));
  static_cast<OdGeCurve2d&>(target) = seg;
  EXPECT_EQ(target.type(), OdGe::kLineSeg2d);
  EXPECT_TRUE(target.isEqualTo(seg));
}

TEST(GeCircArc2d, LengthsAndAreas)
{
  const struct
  {
    double radius, start, end;
    bool cw;
  } cases[] = {{1.0, 0.0, kTwoPi, false}, {2.5, 0.0, kPi, false}, {3.0, 0.2, 1.0, true}, {0.5, 1.0, 6.0, false}};
  for (const auto& k : cases)
  {
    const OdGeCircArc2d arc(P2(3, -1), k.radius, k.start, k.end, V2(1, 0), k.cw);
    const double sweep = k.end - k.start;
    EXPECT_NEAR(arc.length(), k.radius * sweep, 1e-12);
    EXPECT_NEAR(arc.length(0.1, 0.6), k.radius * 0.5, 1e-12);
    EXPECT_NEAR(arc.length(0.6, 0.1), -k.radius * 0.5, 1e-12);
    EXPECT_NEAR(arc.paramAtLength(0.2, k.radius * 0.3, true), 0.5, 1e-12);
    EXPECT_NEAR(arc.paramAtLength(0.5, k.radius * 0.3, false), 0.2, 1e-12);
    double area = -1.0;
    EXPECT_TRUE(arc.area(0.0, sweep, area));
    const double expected = k.radius * k.radius * (sweep - std::sin(sweep)) / 2;
    EXPECT_NEAR(area, expected, 1e-12);
  }
  // Half circle of radius 1; equal parameters take the whole (signed) sweep.
  const OdGeCircArc2d half(P2(0, 0), 1.0, 0.0, kPi);
  double area = 0.0;
  EXPECT_TRUE(half.area(0.0, kPi, area));
  EXPECT_NEAR(area, kPi / 2, 1e-12);
  EXPECT_TRUE(half.area(1.0, 1.0, area));
  EXPECT_NEAR(area, kPi / 2, 1e-12);
  EXPECT_TRUE(half.area(0.0, kPi + kTwoPi * 3, area));
  EXPECT_NEAR(area, kPi / 2, 1e-9);
  const OdGeCircArc2d cwHalf(P2(0, 0), 1.0, 0.0, kPi, V2(1, 0), true);
  EXPECT_TRUE(cwHalf.area(2.0, 2.0, area));
  EXPECT_NEAR(area, -kPi / 2, 1e-12);
}

TEST(GeCircArc2d, InsideAndTangents)
{
  const OdGeCircArc2d arc(P2(1, 1), 1.0, 0.0, kPi / 2);
  EXPECT_TRUE(arc.isInside(P2(1, 1)));
  EXPECT_TRUE(arc.isInside(P2(2, 1)));  // on the circle, inside the strict test
  EXPECT_TRUE(arc.isInside(P2(1, 0)));  // the whole circle counts, not the arc
  EXPECT_FALSE(arc.isInside(P2(2.001, 1)));

  const struct
  {
    P2 point;
    bool ok;
    int status;
  } cases[] = {{P2(1.5, 1), false, 11}, {P2(3, 1), false, 9}, {P2(1, 2), true, 10}, {P2(1, 0), true, 10}};
  for (const auto& k : cases)
  {
    OdGeLine2d line(P2(7, 7), V2(1, 0));
    int status = -1;
    EXPECT_EQ(arc.tangent(k.point, line, OdGeContext::defaultTol, status), k.ok);
    EXPECT_EQ(status, k.status);
    EXPECT_EQ(arc.tangent(k.point, line), k.ok);
    if (k.ok)
    {
      expectNear(line.pointOnLine(), k.point);
      EXPECT_NEAR(line.direction().dotProduct(k.point - arc.center()), 0.0, 1e-12);
    }
    else
    {
      expectNear(line.pointOnLine(), P2(7, 7));
    }
  }
}

TEST(GeCircArc2d, IntersectionsWithLines)
{
  const OdGeCircArc2d circle(P2(0, 0), 1.0);
  int n = -7;
  P2 p1, p2;
  // Through the centre: two points, the smaller x first.
  EXPECT_TRUE(circle.intersectWith(OdGeLine2d(P2(-5, 0), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
  expectNear(p1, P2(-1, 0));
  expectNear(p2, P2(1, 0));
  // Solved for y on a steep line: the smaller y first.
  EXPECT_TRUE(circle.intersectWith(OdGeLine2d(P2(0, 3), V2(0, -2)), n, p1, p2));
  EXPECT_EQ(n, 2);
  expectNear(p1, P2(0, -1));
  expectNear(p2, P2(0, 1));
  // A tangent line: one point.
  EXPECT_TRUE(circle.intersectWith(OdGeLine2d(P2(4, 1), V2(-1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(0, 1));
  // A missing line: count 0.
  n = -7;
  EXPECT_FALSE(circle.intersectWith(OdGeLine2d(P2(0, 2), V2(1, 1e-3)), n, p1, p2));
  EXPECT_EQ(n, 0);
  // An oblique line against the closed form.
  EXPECT_TRUE(circle.intersectWith(OdGeLine2d(P2(0, 0.5), V2(1, 1)), n, p1, p2));
  EXPECT_EQ(n, 2);
  for (const P2& p : {p1, p2})
  {
    EXPECT_NEAR(p.asVector().length(), 1.0, 1e-12);
    EXPECT_NEAR(p.y - p.x, 0.5, 1e-12);
  }

  // Segments with both ends inside, both ends on the circle, or coincident
  // ends: false, nothing written.
  n = -7;
  EXPECT_FALSE(circle.intersectWith(OdGeLineSeg2d(P2(-0.5, 0), P2(0.5, 0)), n, p1, p2));
  EXPECT_FALSE(circle.intersectWith(OdGeLineSeg2d(P2(-1, 0), P2(1, 0)), n, p1, p2));
  EXPECT_FALSE(circle.intersectWith(OdGeLineSeg2d(P2(3, 0), P2(3, 0)), n, p1, p2));
  EXPECT_EQ(n, -7);
  // A segment from inside to outside, and one that passes by.
  EXPECT_TRUE(circle.intersectWith(OdGeLineSeg2d(P2(0, 0), P2(0, 5)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(0, 1));
  EXPECT_FALSE(circle.intersectWith(OdGeLineSeg2d(P2(2, -1), P2(2, 1)), n, p1, p2));
  EXPECT_EQ(n, 0);
  // A ray reaches only what lies ahead of it.
  EXPECT_TRUE(circle.intersectWith(OdGeRay2d(P2(0, 0), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(1, 0));

  // The arc's own range limits the points; its end point is not reported.
  const OdGeCircArc2d upper(P2(0, 0), 1.0, 0.0, kPi);
  EXPECT_TRUE(upper.intersectWith(OdGeLine2d(P2(0, 0.5), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(upper.intersectWith(OdGeLine2d(P2(0, -0.5), V2(1, 0)), n, p1, p2));
  EXPECT_TRUE(upper.intersectWith(OdGeLine2d(P2(0, 0), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(1, 0));
  const OdGeCircArc2d cwUpper(P2(0, 0), 1.0, 0.0, kPi, V2(-1, 0), true);
  EXPECT_TRUE(cwUpper.intersectWith(OdGeLine2d(P2(0, 0.5), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);

  // A line without a direction meets nothing.
  EXPECT_FALSE(circle.intersectWith(OdGeLine2d(P2(0, 0), V2(0, 0)), n, p1, p2));
}

TEST(GeCircArc2d, IntersectionsWithArcs)
{
  const struct
  {
    P2 c1;
    double r1;
    P2 c2;
    double r2;
    int count;
    P2 p1, p2;
  } cases[] = {
    {P2(0, 0), 1.0, P2(0, 0), 1.0, 0, P2(0, 0), P2(0, 0)},                             // same circle
    {P2(0, 0), 1.0, P2(2, 0), 1.0, 1, P2(1, 0), P2(0, 0)},                             // touching outside
    {P2(0, 0), 1.0, P2(1, 0), 1.0, 2, P2(0.5, -std::sqrt(0.75)), P2(0.5, std::sqrt(0.75))},
    {P2(0, 0), 1.0, P2(0, 1), 1.0, 2, P2(std::sqrt(0.75), 0.5), P2(-std::sqrt(0.75), 0.5)},
    {P2(0, 0), 2.0, P2(1, 0), 1.0, 1, P2(2, 0), P2(0, 0)},                             // touching inside
    {P2(0, 0), 3.0, P2(1, 0), 1.0, 0, P2(0, 0), P2(0, 0)},                             // nested
    {P2(0, 0), 1.0, P2(3, 0), 1.0, 0, P2(0, 0), P2(0, 0)},                             // apart
    {P2(0, 0), 5.0, P2(8, 0), 5.0, 2, P2(4, -3), P2(4, 3)},
  };
  for (const auto& k : cases)
  {
    const OdGeCircArc2d a(k.c1, k.r1), b(k.c2, k.r2);
    int n = -1;
    P2 p1(7, 7), p2(7, 7);
    EXPECT_EQ(a.intersectWith(b, n, p1, p2), k.count > 0);
    EXPECT_EQ(n, k.count);
    expectNear(p1, k.p1, 1e-12);
    expectNear(p2, k.p2, 1e-12);
  }
  // Arcs keep only their own crossings.
  const OdGeCircArc2d upper(P2(0, 0), 5.0, 0.0, kPi), lower(P2(8, 0), 5.0, kPi, kTwoPi);
  int n = -1;
  P2 p1, p2;
  EXPECT_FALSE(upper.intersectWith(lower, n, p1, p2));
  EXPECT_EQ(n, 0);
  const OdGeCircArc2d left(P2(8, 0), 5.0, kPi / 2, 3 * kPi / 2);
  EXPECT_TRUE(upper.intersectWith(left, n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(4, 3));
}

TEST(GeCircArc2d, SamplingWithinADeviation)
{
  const struct
  {
    double eps;
    unsigned points;
  } counts[] = {{0.0, 33}, {1e-7, 1001}, {2.0, 5}, {5.0, 5}, {-1.0, 33}};
  for (const auto& k : counts)
  {
    OdGePoint2dArray pts;
    OdGeDoubleArray params;
    OdGeCircArc2d().getSamplePoints(0.0, 0.0, k.eps, pts, params);
    EXPECT_EQ(pts.length(), k.points) << k.eps;
    EXPECT_EQ(params.length(), k.points);
    expectNear(pts.first(), P2(1, 0));
    expectNear(pts.last(), P2(1, 0), 1e-12);
    EXPECT_NEAR(params.last(), kTwoPi, 1e-12);
  }

  // Chords stay within the deviation for arcs of either direction.
  for (bool cw : {false, true})
  {
    const OdGeCircArc2d arc(P2(2, -3), 4.0, 0.3, 4.0, V2(1, 1), cw);
    for (double eps : {1e-1, 1e-2, 1e-3, 1e-4})
    {
      OdGePoint2dArray pts;
      OdGeDoubleArray params;
      arc.getSamplePoints(0.0, 0.0, eps, pts, params);
      EXPECT_LE(maxChordDeviation(pts, arc.center(), 4.0), eps * 1.0000001);
      expectNear(pts.first(), arc.startPoint());
      expectNear(pts.last(), arc.endPoint(), 1e-12);
      for (unsigned i = 0; i < pts.length(); ++i) EXPECT_NEAR(pts[i].distanceTo(arc.center()), 4.0, 1e-12);
      // Parameters are the angles from the reference vector.
      const V2 u = arc.refVec();
      for (unsigned i = 0; i < pts.length(); ++i)
        expectNear(pts[i], arc.center() + (u * 4.0).rotateBy(params[i]), 1e-12);
    }
    // A part of the range: from the point at 1 to the point at 2.5.
    OdGePoint2dArray pts;
    arc.getSamplePoints(1.0, 2.5, 0.01, pts, nullptr);
    expectNear(pts.first(), arc.evalPoint(1.0));
    expectNear(pts.last(), arc.evalPoint(2.5), 1e-12);
  }

  // Appending keeps what the arrays hold; a radius of 0 gives the two ends.
  OdGePoint2dArray pts;
  pts.append(P2(9, 9));
  OdGeCircArc2d(P2(1, 1), 0.0).appendSamplePoints(0.0, 0.0, 0.1, pts);
  ASSERT_EQ(pts.length(), 3u);
  expectNear(pts[1], P2(1, 1));
  expectNear(pts[2], P2(1, 1));
  // Ranges without a finite span give nothing rather than endless points.
  pts.clear();
  OdGeCircArc2d().appendSamplePoints(0.0, std::numeric_limits<double>::infinity(), 0.1, pts);
  OdGeCircArc2d().appendSamplePoints(std::nan(""), 1.0, 0.1, pts);
  EXPECT_EQ(pts.length(), 0u);
  OdGeCircArc2d().appendSamplePoints(0.0, 1e300, 0.0, pts);
  EXPECT_LE(pts.length(), (1u << 20) + 1);

  const struct
  {
    double ratio, step;
  } steps[] = {{0.0, kPi / 16},
               {-1.0, kPi / 16},
               {std::nan(""), kPi / 16},
               {4e-6, kTwoPi / 1000},
               {2.0, kPi / 2},
               {1.0, kPi / 4},
               {0.01, 2 * std::acos(0.99)}};
  for (const auto& k : steps) EXPECT_DOUBLE_EQ(odgeArcSampleStep(k.ratio), k.step) << k.ratio;
}

TEST(GeCircArc2d, ExtentsAndBoundBlock)
{
  const struct
  {
    P2 c;
    double r, start, end;
    V2 ref;
    bool cw;
  } arcs[] = {
    {P2(0, 0), 1.0, 0.0, kPi / 2, V2(1, 0), false},   {P2(0, 0), 1.0, 0.0, kTwoPi, V2(1, 0), false},
    {P2(2, 3), 2.0, 0.5, 2.0, V2(1, 1), true},        {P2(-1, 0), 1.5, 1.0, 6.0, V2(0, 1), false},
    {P2(0, 0), 1.0, 0.0, kPi, V2(1, 0), false},       {P2(5, 5), 0.5, 3.0, 3.5, V2(-1, 0), true},
    {P2(1, 1), 3.0, 0.0, kTwoPi, V2(0, -1), true},    {P2(0, 0), 2.0, 4.0, 8.5, V2(1, 0), false},
  };
  for (const auto& k : arcs)
  {
    const OdGeCircArc2d arc(k.c, k.r, k.start, k.end, k.ref, k.cw);
    SCOPED_TRACE(k.start);
    OdGeExtents2d ext;
    arc.addToExtents(ext);
    OdGePoint2dArray pts;
    arc.getSamplePoints(0.0, 0.0, 1e-7, pts, nullptr);
    OdGeExtents2d sampled;
    sampled.addPoints(pts);
    // The finest sampling steps 2pi/1000, which misses a quadrant point by at
    // most the sagitta of such a step.
    expectNear(ext.minPoint(), sampled.minPoint(), k.r * 5e-6);
    expectNear(ext.maxPoint(), sampled.maxPoint(), k.r * 5e-6);

    // The bound block is a parallelogram holding every point of the arc.
    P2 base;
    V2 d1, d2;
    implOf(arc).boundBlock().get(base, d1, d2);
    const double det = d1.crossProduct(d2);
    ASSERT_GT(std::fabs(det), 1e-12);
    for (unsigned i = 0; i < pts.length(); ++i)
    {
      const V2 v = pts[i] - base;
      const double s = v.crossProduct(d2) / det, t = d1.crossProduct(v) / det;
      EXPECT_GE(s, -1e-9);
      EXPECT_LE(s, 1 + 1e-9);
      EXPECT_GE(t, -1e-9);
      EXPECT_LE(t, 1 + 1e-9);
    }
  }
  OdGeExtents2d quarter;
  OdGeCircArc2d(P2(0, 0), 1.0, 0.0, kPi / 2).addToExtents(quarter);
  expectNear(quarter.minPoint(), P2(0, 0));
  expectNear(quarter.maxPoint(), P2(1, 1));
  OdGeExtents2d grown(P2(5, 5), P2(6, 6));
  OdGeCircArc2d().addToExtents(grown);
  expectNear(grown.minPoint(), P2(-1, -1));
  expectNear(grown.maxPoint(), P2(6, 6));

  // Half circle: the rectangle of the diameter and the radius.
  P2 base;
  V2 d1, d2;
  implOf(OdGeCircArc2d(P2(0, 0), 1.0, 0.0, kPi)).boundBlock().get(base, d1, d2);
  expectNear(base, P2(1, 0));
  expectVec(d1, V2(-2, 0));
  expectVec(d2, V2(0, 1));
}

TEST(GeCircArc2d, DegenerateRadius)
{
  const OdGeCircArc2d dot(P2(2, 3), 0.0);
  expectNear(dot.startPoint(), P2(2, 3));
  expectNear(dot.evalPoint(1.0), P2(2, 3));
  EXPECT_TRUE(dot.isOn(P2(2, 3)));
  EXPECT_FALSE(dot.isOn(P2(2, 3.1)));
  EXPECT_EQ(dot.length(), 0.0);
  EXPECT_TRUE(dot.isClosed());
  int n = -1;
  P2 p1, p2;
  EXPECT_TRUE(dot.intersectWith(OdGeLine2d(P2(0, 3), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(2, 3));
  EXPECT_FALSE(dot.intersectWith(OdGeLine2d(P2(0, 4), V2(1, 0)), n, p1, p2));
  OdGeExtents2d ext;
  dot.addToExtents(ext);
  expectNear(ext.minPoint(), P2(2, 3));
  expectNear(ext.maxPoint(), P2(2, 3));
  // A tiny circle within the point tolerance holds its centre.
  const OdGeCircArc2d tiny(P2(0, 0), 1e-4, 0.0, 1.0);
  EXPECT_TRUE(tiny.isOn(P2(0, 0), OdGeTol(1e-10, 1e-3)));
  // Opposite radii cancel: no crossing to report, no division by zero.
  const OdGeCircArc2d neg(P2(0, 0), -1.0);
  EXPECT_FALSE(OdGeCircArc2d(P2(0, 0), 1.0).intersectWith(neg, n, p1, p2));
}

TEST(GeCircArc2d, Fillets)
{
  const OdGeTol& tol = OdGeContext::defaultTol;
  // Two lines y = 0 and x = 0 with hints on their positive halves.
  {
    const OdGeLine2d xAxis(P2(0, 0), V2(1, 0)), yAxis(P2(0, 0), V2(0, 1));
    for (double r : {1.0, -1.0})
    {
      OdGeCircArc2d arc;
      double param1 = 5.0, param2 = 5.0;
      bool success = false;
      arc.set(xAxis, yAxis, r, param1, param2, success);
      ASSERT_TRUE(success);
      expectNear(arc.center(), P2(1, 1));
      EXPECT_DOUBLE_EQ(arc.radius(), 1.0);
      expectNear(arc.startPoint(), P2(1, 0));
      expectNear(arc.endPoint(), P2(0, 1));
      EXPECT_FALSE(arc.isClockWise());
      EXPECT_NEAR(arc.endAng() - arc.startAng(), 3 * kPi / 2, 1e-12);
      EXPECT_NEAR(param1, 1.0, 1e-12);
      EXPECT_NEAR(param2, 1.0, 1e-12);
    }
  }
  // Parallel lines, and segments whose offsets do not meet: no fillet, nothing
  // changed.
  {
    OdGeCircArc2d arc(P2(9, 9), 2.0);
    double param1 = 0.5, param2 = 0.25;
    bool success = true;
    arc.set(OdGeLine2d(P2(0, 0), V2(1, 0)), OdGeLine2d(P2(0, 3), V2(-2, 0)), 1.0, param1, param2, success);
    EXPECT_FALSE(success);
    arc.set(OdGeLineSeg2d(P2(0, 0), P2(1, 0)), OdGeLineSeg2d(P2(5, 1), P2(5, 9)), 1.0, param1, param2, success);
    EXPECT_FALSE(success);
    expectNear(arc.center(), P2(9, 9));
    EXPECT_EQ(param1, 0.5);
    EXPECT_EQ(param2, 0.25);
  }
  // Two circles of radius 3 whose centres are 4 apart: the fillet of radius 1
  // sits inside both, touching them at (3, 0) and (1, 0).
  for (double r : {1.0, -1.0})
  {
    const OdGeCircArc2d a(P2(0, 0), 3.0), b(P2(4, 0), 3.0);
    OdGeCircArc2d arc;
    double param1 = 0.0, param2 = kPi;
    bool success = false;
    arc.set(a, b, r, param1, param2, success);
    ASSERT_TRUE(success);
    expectNear(arc.center(), P2(2, 0));
    EXPECT_DOUBLE_EQ(arc.radius(), 1.0);
    expectNear(arc.startPoint(), P2(3, 0));
    expectNear(arc.endPoint(), P2(1, 0));
    EXPECT_NEAR(param1, 0.0, 1e-12);
    EXPECT_NEAR(param2, kPi, 1e-12);
  }
  // A circle and a line: a fillet of radius 2 between the circle of radius 1 at
  // (0, 3) and the x axis, on the side of the line hint.
  {
    const OdGeCircArc2d circle(P2(0, 3), 1.0);
    const OdGeLine2d xAxis(P2(0, 0), V2(1, 0));
    OdGeCircArc2d arc;
    double param1 = 3 * kPi / 2, param2 = 5.0;
    bool success = false;
    arc.set(circle, xAxis, -2.0, param1, param2, success);
    ASSERT_TRUE(success);
    const P2 C(2 * std::sqrt(2.0), 2);
    expectNear(arc.center(), C, 1e-12);
    EXPECT_DOUBLE_EQ(arc.radius(), 2.0);
    const P2 onCircle = P2(0, 3) + (C - P2(0, 3)) / 3.0;
    expectNear(arc.startPoint(), onCircle, 1e-12);
    expectNear(arc.endPoint(), P2(C.x, 0), 1e-12);
    EXPECT_NEAR(param1, circle.paramOf(onCircle), 1e-12);
    EXPECT_NEAR(param2, C.x, 1e-12);
    EXPECT_TRUE(circle.isOn(arc.startPoint(), tol));
    // The same with the curves the other way round writes the parameters to
    // their own curves.
    double q1 = 5.0, q2 = 3 * kPi / 2;
    arc.set(xAxis, circle, -2.0, q1, q2, success);
    ASSERT_TRUE(success);
    EXPECT_NEAR(q1, C.x, 1e-12);
    EXPECT_NEAR(q2, param1, 1e-12);
  }
  // Curves of other kinds, and a fillet of no size, give no fillet.
  {
    OdGeCircArc2d arc;
    double param1 = 0.0, param2 = 0.0;
    bool success = true;
    const OdGeLine2d xAxis(P2(0, 0), V2(1, 0)), yAxis(P2(0, 0), V2(0, 1));
    arc.set(xAxis, yAxis, 0.0, param1, param2, success);
    EXPECT_FALSE(success);
  }
}

TEST(GeCircArc2d, UnprovidedOperations)
{
  OdGeCircArc2d arc;
  const auto closest = errorOf([&] { arc.closestPointTo(P2(2, 0)); });
  EXPECT_EQ(closest.first, eNotImplementedYet);
  EXPECT_NE(closest.second.find("getClosestPointTo"), std::string::npos);
  EXPECT_NE(closest.second.find("kCircArc2d"), std::string::npos);
  double p1 = 0, p2 = 0, p3 = 0;
  bool success = false;
  const auto three = errorOf([&] { arc.set(arc, arc, arc, p1, p2, p3, success); });
  EXPECT_EQ(three.first, eNotImplementedYet);
  EXPECT_NE(three.second.find("set"), std::string::npos);
  EXPECT_EQ(errorOf([&] { arc.distanceTo(P2(0, 0)); }).first, eNotImplementedYet);
}
