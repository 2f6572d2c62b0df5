// Tests of the 2d elliptical arc: construction, evaluation, measures,
// intersections, extents, sampling and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeRay2d.h"
#include "../../geometry/OdGeEllipArc2dImpl.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;

void expectVec(const V2& actual, const V2& expected, double tol = 1e-12)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// The error code and the description as narrow text (-1 when nothing throws).
const auto errorOf = getest::errorOfNarrow;

double sweepOf(const OdGeEllipArc2d& arc)
{
  return arc.endAng() - arc.startAng();
}

// The implicit equation of the arc's ellipse at a point (0 on it).
double ellipseResidual(const OdGeEllipArc2d& arc, const P2& p)
{
  const V2 v = p - arc.center();
  const double x = v.dotProduct(arc.majorAxis()) / arc.majorRadius();
  const double y = v.dotProduct(arc.minorAxis()) / arc.minorRadius();
  return x * x + y * y - 1.0;
}
}  // namespace

TEST(GeEllipArc2d, DefaultIsTheUnitCircle)
{
  const OdGeEllipArc2d arc;
  EXPECT_EQ(arc.type(), OdGe::kEllipArc2d);
  for (OdGe::EntityId k : {OdGe::kEllipArc2d, OdGe::kCurve2d, OdGe::kEntity2d}) EXPECT_TRUE(arc.isKindOf(k));
  expectNear(arc.evalPoint(kPi / 2), P2(0, 1));
  EXPECT_EQ(arc.majorRadius(), 1.0);
  EXPECT_EQ(arc.minorRadius(), 1.0);
  EXPECT_TRUE(arc.isCircular());
  EXPECT_FALSE(arc.isClockWise());
  OdGeInterval range;
  arc.getInterval(range);
  EXPECT_EQ(range.lowerBound(), 0.0);
  EXPECT_DOUBLE_EQ(range.upperBound(), kTwoPi);
  EXPECT_TRUE(arc.isClosed());
  double period = 0.0;
  EXPECT_TRUE(arc.isPeriodic(period));
  EXPECT_DOUBLE_EQ(period, kTwoPi);

  const OdGeEllipArc2d full(P2(1, 2), V2(0, 2), V2(-3, 0), 2.0, 1.0);
  EXPECT_EQ(full.startAng(), 0.0);
  EXPECT_DOUBLE_EQ(full.endAng(), kTwoPi);
  expectVec(full.majorAxis(), V2(0, 1));
  expectVec(full.minorAxis(), V2(-1, 0));
  expectNear(full.startPoint(), P2(1, 4));
}

TEST(GeEllipArc2d, SetAnglesKeepsTheSweepPositive)
{
  const struct
  {
    double start, end, sweep;
  } cases[] = {
    {1.0, 1.0, 0.0},
    {1.0, 0.5, 0.5 + kTwoPi - 1.0},
    {0.0, 10.0, 10.0},
    {3.0, -20.0, -20.0 + 4 * kTwoPi - 3.0},
    {-1.0, 1.0, 2.0},
  };
  for (const auto& k : cases)
  {
    OdGeEllipArc2d arc;
    arc.setAngles(k.start, k.end);
    EXPECT_EQ(arc.startAng(), k.start);
    EXPECT_NEAR(sweepOf(arc), k.sweep, 1e-12) << k.start << " " << k.end;
  }
  OdGeEllipArc2d arc;
  arc.setAngles(1e300, -1e300);  // no endless raising
  EXPECT_GE(sweepOf(arc), 0.0);
}

TEST(GeEllipArc2d, AxesAndNormalisation)
{
  OdGeEllipArc2d arc;
  arc.setAxes(V2(3, 0), V2(0, -0.5));
  expectVec(arc.majorAxis(), V2(1, 0));
  expectVec(arc.minorAxis(), V2(0, -1));
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_EQ(errorOf([&] { arc.setAxes(V2(1e-11, 0), V2(0, 1)); }).first, eInvalidInput);
  // The seven-value set normalises without a threshold: only a zero axis fails.
  const OdGeEllipArc2d tiny(P2(0, 0), V2(1e-11, 0), V2(0, 1e-11), 1.0, 1.0, 0.0, 1.0);
  expectVec(tiny.majorAxis(), V2(1, 0));
  EXPECT_EQ(errorOf([] { OdGeEllipArc2d(P2(0, 0), V2(0, 0), V2(0, 1), 1.0, 1.0, 0.0, 1.0); }).first,
            eInvalidInput);
  // The implementation's five-value set (the full ellipse) normalises under the
  // default tolerance; the front's goes through the seven-value one.
  EXPECT_EQ(errorOf([] { OdGeEllipArc2dImpl(P2(0, 0), V2(1e-11, 0), V2(0, 1), 1.0, 1.0); }).first, eInvalidInput);
  EXPECT_DOUBLE_EQ(OdGeEllipArc2d(P2(0, 0), V2(1e-11, 0), V2(0, 1), 1.0, 1.0).endAng(), kTwoPi);
  // Radii are stored as given.
  arc.setMajorRadius(-2.0).setMinorRadius(0.0);
  EXPECT_EQ(arc.majorRadius(), -2.0);
  EXPECT_EQ(arc.minorRadius(), 0.0);
}

TEST(GeEllipArc2d, ReverseParam)
{
  OdGeEllipArc2d arc(P2(0, 0), V2(1, 0), V2(0, 1), 1.0, 1.0, 0.0, kPi / 2);
  arc.reverseParam();
  expectVec(arc.minorAxis(), V2(0, -1));
  EXPECT_DOUBLE_EQ(arc.startAng(), 3 * kPi / 2);
  expectNear(arc.startPoint(), P2(0, 1));
  expectNear(arc.endPoint(), P2(1, 0));
  EXPECT_NEAR(arc.paramOf(P2(0, 1)), 0.0, 1e-12);

  const OdGeEllipArc2d source(P2(1, -1), V2(1, 1), V2(-1, 1), 3.0, 1.5, 0.7, 2.9);
  OdGeEllipArc2d reversed(source);
  reversed.reverseParam();
  for (double t : {0.0, 0.5, 1.1, 2.2}) expectNear(reversed.evalPoint(t), source.evalPoint(2.2 - t));
}

TEST(GeEllipArc2d, FromCircularArcs)
{
  // Radius 2, clockwise from 0 to pi/2 with the reference vector (0, 1).
  const OdGeCircArc2d cw(P2(1, 1), 2.0, 0.0, kPi / 2, V2(0, 1), true);
  const OdGeEllipArc2d fromCw(cw);
  expectVec(fromCw.majorAxis(), V2(1, 0));
  expectVec(fromCw.minorAxis(), V2(0, -1));
  EXPECT_NEAR(fromCw.startAng(), -kPi / 2, 1e-12);
  EXPECT_NEAR(sweepOf(fromCw), kPi / 2, 1e-12);

  const OdGeCircArc2d arcs[] = {cw,
                                OdGeCircArc2d(P2(-2, 3), 1.5, 0.3, 2.0, V2(1, 1), false),
                                OdGeCircArc2d(P2(0, 0), 1.0, 4.0, 6.0, V2(-1, -2), true),
                                OdGeCircArc2d(P2(5, 5), 0.5)};
  for (const OdGeCircArc2d& circ : arcs)
  {
    OdGeEllipArc2d ellip;
    ellip.set(circ);
    const double len = circ.endAng() - circ.startAng();
    EXPECT_NEAR(sweepOf(ellip), len, 1e-12);
    EXPECT_TRUE(ellip.isCircular());
    for (double t : {0.0, len / 3, len}) expectNear(ellip.evalPoint(t), circ.evalPoint(t));
  }
}

TEST(GeEllipArc2d, ParamOfRoundTrip)
{
  const OdGeEllipArc2d arcs[] = {
    OdGeEllipArc2d(P2(1, 2), V2(1, 0), V2(0, 1), 3.0, 1.0, 0.2, 5.0),
    OdGeEllipArc2d(P2(1, 2), V2(1, 1), V2(1, -1), 3.0, 1.0, 0.2, 5.0),  // clockwise
    OdGeEllipArc2d(P2(0, 0), V2(0, 1), V2(-1, 0), 2.0, 0.5, -1.0, 1.0),
  };
  for (const OdGeEllipArc2d& arc : arcs)
  {
    const double len = sweepOf(arc);
    for (double t : {0.0, 0.3, 1.0, 2.5, len - 0.01})
    {
      if (t > len) continue;
      EXPECT_NEAR(arc.paramOf(arc.evalPoint(t)), t, 1e-9) << t;
      double param = -1.0;
      EXPECT_TRUE(arc.isOn(arc.evalPoint(t), param));
      EXPECT_NEAR(param, t, 1e-9);
    }
    // A point of the ellipse outside the arc gets a parameter beyond the sweep
    // and is not on it.
    if (len < kTwoPi - 0.1)
    {
      const P2 outside = arc.evalPoint(len + 0.05);
      EXPECT_GT(arc.paramOf(outside), len);
      EXPECT_FALSE(arc.isOn(outside));
    }
    EXPECT_TRUE(arc.isOn(len));
    EXPECT_FALSE(arc.isOn(len + 1e-13));
    EXPECT_FALSE(arc.isOn(-1e-13));
  }
}

TEST(GeEllipArc2d, LengthsAndAreas)
{
  // Perimeter of the ellipse with semi-axes 2 and 1 (complete elliptic integral).
  const double perimeter = 9.688448220547675;
  const OdGeEllipArc2d full(P2(3, 3), V2(1, 1), V2(-1, 1), 2.0, 1.0);
  // The chords of the default sampling fall short by a few parts in 1e5.
  EXPECT_NEAR(full.length(), perimeter, perimeter * 5e-5);
  EXPECT_LT(full.length(), perimeter);
  // Equal bounds sample the whole arc.
  EXPECT_NEAR(full.length(1.0, 1.0), perimeter, perimeter * 5e-5);
  // A quarter of the ellipse is a quarter of the perimeter.
  EXPECT_NEAR(full.length(0.0, kPi / 2), perimeter / 4, perimeter * 5e-5);
  const OdGeEllipArc2d circle(P2(0, 0), V2(1, 0), V2(0, 1), 3.0, 3.0);
  EXPECT_NEAR(circle.length(), kTwoPi * 3.0, kTwoPi * 3.0 * 5e-5);
  const double at = circle.paramAtLength(0.0, 3.0 * 1.0, true);
  EXPECT_NEAR(at, 1.0, 1e-4);

  const struct
  {
    double from, to;
    bool ok;
    double area;
  } cases[] = {{0.0, kPi, true, kPi / 2 * 2.0}, {0.0, kPi / 2, true, (kPi / 2 - 1) * 0.5 * 2.0},
               {kPi, 0.0, true, -kPi / 2 * 2.0}, {0.0, kTwoPi + 0.1, false, -1.0}};
  for (const auto& k : cases)
  {
    double area = -1.0;
    EXPECT_EQ(full.area(k.from, k.to, area), k.ok);
    EXPECT_NEAR(area, k.area, 1e-12);
  }
}

TEST(GeEllipArc2d, Sampling)
{
  OdGePoint2dArray pts;
  OdGeDoubleArray params;
  OdGeEllipArc2d().getSamplePoints(0.0, 0.0, 0.0, pts, params);
  ASSERT_EQ(pts.length(), 250u);
  ASSERT_EQ(params.length(), 250u);
  expectNear(pts.first(), P2(1, 0));
  expectNear(pts.last(), P2(1, 0), 1e-12);
  EXPECT_EQ(params.first(), 0.0);
  EXPECT_NEAR(params.last(), kTwoPi, 1e-12);

  const OdGeEllipArc2d arc(P2(1, 2), V2(1, 1), V2(1, -1), 4.0, 1.0, 0.5, 4.0);
  for (double eps : {1e-1, 1e-3})
  {
    pts.clear();
    params.clear();
    arc.appendSamplePoints(0.5, 3.0, eps, pts, &params);
    expectNear(pts.first(), arc.evalPoint(0.5));
    expectNear(pts.last(), arc.evalPoint(3.0), 1e-12);
    for (unsigned i = 0; i < pts.length(); ++i)
    {
      expectNear(pts[i], arc.evalPoint(params[i]), 1e-12);
      EXPECT_NEAR(ellipseResidual(arc, pts[i]), 0.0, 1e-12);
    }
    // Chords stay within the deviation (the steps are finer than a circle's).
    for (unsigned i = 1; i < pts.length(); ++i)
    {
      const P2 mid = arc.evalPoint((params[i - 1] + params[i]) / 2);
      const P2 chordMid = pts[i - 1] + (pts[i] - pts[i - 1]) * 0.5;
      EXPECT_LE(mid.distanceTo(chordMid), eps);
    }
  }
  // A zero major radius gives one sample; bad ranges none.
  pts.clear();
  OdGeEllipArc2d flat(P2(2, 2), V2(1, 0), V2(0, 1), 0.0, 1.0, 0.0, 1.0);
  flat.appendSamplePoints(0.0, 1.0, 0.1, pts);
  ASSERT_EQ(pts.length(), 1u);
  expectNear(pts[0], P2(2, 2));
  pts.clear();
  OdGeEllipArc2d().appendSamplePoints(0.0, std::nan(""), 0.1, pts);
  EXPECT_EQ(pts.length(), 0u);
}

TEST(GeEllipArc2d, IntersectionsWithLines)
{
  const OdGeTol& tol = OdGeContext::defaultTol;
  // The full ellipse with major axis (0, 1) crossed by the x axis.
  const OdGeEllipArc2d ellipse(P2(0, 0), V2(0, 1), V2(-1, 0), 2.0, 1.0);
  int n = -1;
  P2 p1, p2;
  EXPECT_TRUE(ellipse.intersectWith(OdGeLine2d(P2(0, 0), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
  expectNear(p1, P2(-1, 0));
  expectNear(p2, P2(1, 0));
  // Along the major axis, and an oblique line against the implicit equation.
  EXPECT_TRUE(ellipse.intersectWith(OdGeLine2d(P2(0, 5), V2(0, -1)), n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(std::fabs(p1.y), 2.0, 1e-12);
  EXPECT_NEAR(p1.y, -p2.y, 1e-12);
  const OdGeLine2d oblique(P2(0.2, 0.1), V2(1, 2));
  EXPECT_TRUE(ellipse.intersectWith(oblique, n, p1, p2));
  EXPECT_EQ(n, 2);
  for (const P2& p : {p1, p2})
  {
    EXPECT_NEAR(ellipseResidual(ellipse, p), 0.0, 1e-12);
    EXPECT_TRUE(oblique.isOn(p, tol));
  }
  // A tangent line touches once; a line that passes by misses.
  EXPECT_TRUE(ellipse.intersectWith(OdGeLine2d(P2(1, 0), V2(0, 1)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(1, 0));
  EXPECT_FALSE(ellipse.intersectWith(OdGeLine2d(P2(1.5, 0), V2(0, 1)), n, p1, p2));
  EXPECT_EQ(n, 0);

  // A segment that reaches only one crossing gives that one in p1.
  const OdGeEllipArc2d circle;
  EXPECT_TRUE(circle.intersectWith(OdGeLineSeg2d(P2(0, 0), P2(2, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(1, 0));
  EXPECT_TRUE(circle.intersectWith(OdGeLineSeg2d(P2(0, 0), P2(-2, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(-1, 0));
  // A ray keeps only the crossing ahead of its start.
  EXPECT_TRUE(circle.intersectWith(OdGeRay2d(P2(0, 0.5), V2(1, 1)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_GT(p1.x, 0.0);
  EXPECT_NEAR(ellipseResidual(circle, p1), 0.0, 1e-12);

  // The arc's range limits the points.
  const OdGeEllipArc2d upper(P2(0, 0), V2(1, 0), V2(0, 1), 2.0, 1.0, 0.0, kPi);
  EXPECT_TRUE(upper.intersectWith(OdGeLine2d(P2(0, 0.5), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(upper.intersectWith(OdGeLine2d(P2(0, -0.5), V2(1, 0)), n, p1, p2));
  EXPECT_TRUE(upper.intersectWith(OdGeLine2d(P2(1, -5), V2(0, 1)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_GT(p1.y, 0.0);

  // Degenerate arcs answer false and write nothing.
  n = -7;
  const OdGeEllipArc2d none(P2(0, 0), V2(1, 0), V2(0, 1), 2.0, 1.0, 1.0, 1.0);
  EXPECT_FALSE(none.intersectWith(OdGeLine2d(P2(0, 0), V2(1, 0)), n, p1, p2));
  const OdGeEllipArc2d flat(P2(0, 0), V2(1, 0), V2(0, 1), 2.0, 0.0);
  EXPECT_FALSE(flat.intersectWith(OdGeLine2d(P2(0, 0), V2(1, 0)), n, p1, p2));
  EXPECT_EQ(n, -7);
  // A line without a direction meets the arc only at its base point.
  EXPECT_TRUE(circle.intersectWith(OdGeLine2d(P2(0, 1), V2(0, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  expectNear(p1, P2(0, 1));
  EXPECT_FALSE(circle.intersectWith(OdGeLine2d(P2(0, 0), V2(0, 0)), n, p1, p2));
}

TEST(GeEllipArc2d, CircularAndInside)
{
  EXPECT_TRUE(OdGeEllipArc2d(P2(0, 0), V2(1, 0), V2(0, 1), 1.0, 1.0 + 1e-12).isCircular());
  EXPECT_FALSE(OdGeEllipArc2d(P2(0, 0), V2(1, 0), V2(0, 1), 1.0, 1.1).isCircular());
  EXPECT_FALSE(OdGeEllipArc2d(P2(0, 0), V2(1, 0), V2(1, 1), 1.0, 1.0).isCircular());

  const OdGeEllipArc2d arc(P2(1, 1), V2(1, 1), V2(-1, 1), 3.0, 1.0, 0.0, 0.5);
  const V2 major = arc.majorAxis(), minor = arc.minorAxis();
  const struct
  {
    P2 point;
    bool inside;
  } cases[] = {
    {P2(1, 1), true},
    {P2(1, 1) + major * 4.0, false},
    {P2(1, 1) + major * 2.9, true},
    {P2(1, 1) + minor * 1.1, false},
    {P2(1, 1) + minor * 0.9, true},
    {P2(1, 1) + major * 2.0 + minor * 0.7, true},   // (2/3)^2 + 0.7^2 < 1
    {P2(1, 1) + major * 2.0 + minor * 0.8, false},  // (2/3)^2 + 0.8^2 > 1
    {P2(1, 1) - major * 2.0 + minor * 0.7, true},   // the whole ellipse counts
  };
  for (const auto& k : cases) EXPECT_EQ(arc.isInside(k.point), k.inside) << k.point.x << " " << k.point.y;
}

TEST(GeEllipArc2d, TransformsAndExtents)
{
  const OdGeEllipArc2d source(P2(1, 2), V2(1, 0), V2(0, 1), 3.0, 1.0, 0.5, 2.5);
  // Similarities and axis-aligned stretches map the arc's points onto the
  // transformed arc's points.
  OdGeMatrix2d stretch;
  stretch.entry[0][0] = 0.2;
  stretch.entry[1][1] = 2.0;
  const OdGeMatrix2d matrices[] = {OdGeMatrix2d::rotation(0.7, P2(3, -1)), OdGeMatrix2d::translation(V2(4, 5)),
                                   OdGeMatrix2d::scaling(2.5, P2(1, 1)), OdGeMatrix2d::mirroring(OdGeLine2d(P2(0, 1), V2(1, 2))),
                                   stretch};
  for (const OdGeMatrix2d& m : matrices)
  {
    OdGeEllipArc2d arc(source);
    arc.transformBy(m);
    expectNear(arc.startPoint(), m * source.startPoint(), 1e-12);
    expectNear(arc.endPoint(), m * source.endPoint(), 1e-12);
    expectNear(arc.center(), m * source.center(), 1e-12);
    EXPECT_GE(arc.majorRadius(), arc.minorRadius());
    EXPECT_NEAR(ellipseResidual(arc, m * source.evalPoint(1.3)), 0.0, 1e-12);
  }
  OdGeEllipArc2d mirrored(source);
  mirrored.mirror(OdGeLine2d(P2(0, 0), V2(1, 0)));
  EXPECT_TRUE(mirrored.isClockWise());
  OdGeEllipArc2d stretched(source);
  stretched.transformBy(stretch);
  EXPECT_DOUBLE_EQ(stretched.majorRadius(), 2.0);
  EXPECT_DOUBLE_EQ(stretched.minorRadius(), 0.6);
  expectVec(stretched.majorAxis(), V2(0, 1));
  expectVec(stretched.minorAxis(), V2(-1, 0));
  OdGeEllipArc2d circle;
  circle.transformBy(stretch);
  EXPECT_DOUBLE_EQ(sweepOf(circle), kTwoPi);

  // Extents: the full axis-aligned ellipse, and arcs against dense samples.
  OdGeExtents2d ext;
  OdGeEllipArc2d(P2(0, 0), V2(1, 0), V2(0, 1), 2.0, 1.0).addToExtents(ext);
  expectNear(ext.minPoint(), P2(-2, -1));
  expectNear(ext.maxPoint(), P2(2, 1));
  const OdGeEllipArc2d arcs[] = {
    OdGeEllipArc2d(P2(1, 2), V2(1, 1), V2(-1, 1), 3.0, 1.0),
    OdGeEllipArc2d(P2(1, 2), V2(1, 1), V2(1, -1), 3.0, 1.0, 0.5, 4.0),
    OdGeEllipArc2d(P2(-3, 0), V2(0.3, 1), V2(-1, 0.3), 2.0, 1.5, 5.0, 7.0),
  };
  for (const OdGeEllipArc2d& arc : arcs)
  {
    OdGeExtents2d e;
    arc.addToExtents(e);
    OdGePoint2dArray pts;
    arc.getSamplePoints(0.0, 0.0, 1e-9, pts, nullptr);
    OdGeExtents2d sampled;
    sampled.addPoints(pts);
    expectNear(e.minPoint(), sampled.minPoint(), 1e-6);
    expectNear(e.maxPoint(), sampled.maxPoint(), 1e-6);
  }

  // Tangents parallel to the x axis of the axis-aligned ellipse: at the top and
  // the bottom, within the arc only.
  OdGeDoubleArray params;
  OdGeEllipArc2d(P2(0, 0), V2(1, 0), V2(0, 1), 2.0, 1.0).appendTangentParams(params, V2(1, 0));
  ASSERT_EQ(params.length(), 2u);
  EXPECT_NEAR(std::sin(params[0]) * std::sin(params[1]), -1.0, 1e-12);
  params.clear();
  OdGeEllipArc2d(P2(0, 0), V2(1, 0), V2(0, 1), 2.0, 1.0, 0.0, 2.0).appendTangentParams(params, V2(1, 0));
  ASSERT_EQ(params.length(), 1u);
  EXPECT_NEAR(params[0], kPi / 2, 1e-12);
}

TEST(GeEllipArc2d, EqualityAssignmentAndUnprovided)
{
  const OdGeEllipArc2d a(P2(1, 2), V2(1, 1), V2(-1, 1), 3.0, 1.0, 0.5, 2.5);
  OdGeEllipArc2d b(a);
  EXPECT_TRUE(a.isEqualTo(b));
  b.setMinorRadius(1.0 + 1e-9);
  EXPECT_FALSE(a.isEqualTo(b));
  OdGeEllipArc2d target;
  OdGeEntity2dImpl* const pImpl = target.impl();
  target = a;
  EXPECT_EQ(target.impl(), pImpl);
  EXPECT_TRUE(target.isEqualTo(a));
  static_cast<OdGeCurve2d&>(target) = OdGeCircArc2d();
  EXPECT_EQ(target.type(), OdGe::kCircArc2d);

  const auto closest = errorOf([&] { a.closestPointTo(P2(0, 0)); });
  EXPECT_EQ(closest.first, eNotImplementedYet);
  EXPECT_NE(closest.second.find("getClosestPointTo"), std::string::npos);
  EXPECT_NE(closest.second.find("kEllipArc2d"), std::string::npos);
  OdGeVector2dArray d;
  EXPECT_NE(errorOf([&] { a.evalPoint(0.0, 1, d); }).second.find("evalPoint"), std::string::npos);
  OdGeInterval range;
  P2 s, e;
  EXPECT_NE(errorOf([&] { a.getInterval(range, s, e); }).second.find("getInterval"), std::string::npos);
  EXPECT_NE(errorOf([&] { b.setInterval(); }).second.find("setInterval"), std::string::npos);
}
