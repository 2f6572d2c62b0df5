// Tests of the 2d entity fronts and the 2d linear curves: lines, rays, segments.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "../../geometry/OdGeImplPool.h"
#include "../../geometry/OdGeLineSeg2dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeClipUtils.h"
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
using getest::errorOf;
using getest::notImplemented;
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

void expectPoint(const P2& got, double x, double y, double eps = 1e-12)
{
  EXPECT_NEAR(x, got.x, eps);
  EXPECT_NEAR(y, got.y, eps);
}

}  // namespace

TEST(GeEntity2dFront, KindsOfTheLinearFronts)
{
  const OdGeLine2d line;
  const OdGeRay2d ray;
  const OdGeLineSeg2d seg;
  struct Case
  {
    const OdGeEntity2d* entity;
    OdGe::EntityId kind;
  } cases[] = {{&line, OdGe::kLine2d}, {&ray, OdGe::kRay2d}, {&seg, OdGe::kLineSeg2d}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.kind, c.entity->type());
    for (OdGe::EntityId base : {c.kind, OdGe::kLinearEnt2d, OdGe::kCurve2d, OdGe::kEntity2d})
      EXPECT_TRUE(c.entity->isKindOf(base)) << c.kind << " " << base;
    for (OdGe::EntityId other : {OdGe::kLine2d, OdGe::kRay2d, OdGe::kLineSeg2d, OdGe::kEntity3d})
    {
      if (other != c.kind) { EXPECT_FALSE(c.entity->isKindOf(other)) << c.kind << " " << other; }
    }
  }
}

TEST(GeEntity2dFront, CopyEqualityAndAssignment)
{
  OdGeLineSeg2d seg(P2(1, 2), P2(3, 5));
  OdGeEntity2d* pCopy = seg.copy();
  EXPECT_EQ(OdGe::kLineSeg2d, pCopy->type());
  EXPECT_TRUE(pCopy->isEqualTo(seg));
  EXPECT_NE(pCopy->impl(), seg.impl());
  delete pCopy;

  // Different kinds are never equal, whatever the geometry.
  const OdGeLine2d line(P2(1, 2), V2(2, 3));
  const OdGeRay2d ray(P2(1, 2), V2(2, 3));
  EXPECT_FALSE(line.isEqualTo(ray));
  EXPECT_TRUE(line != ray);
  EXPECT_FALSE(line == ray);
  EXPECT_TRUE(line == OdGeLine2d(P2(1, 2), V2(2, 3)));

  // Same kind: in place, the implementation object stays.
  OdGeLineSeg2d target;
  OdGeEntity2dImpl* pBefore = target.impl();
  OdGeLineSeg2d source(P2(0, 0), P2(4, 0));
  source.setInterval(OdGeInterval(0.25, 0.75));
  target = source;
  EXPECT_EQ(pBefore, target.impl());
  expectPoint(target.startPoint(), 1, 0);
  expectPoint(target.endPoint(), 3, 0);

  // Through base references another kind replaces the implementation.
  OdGeLinearEnt2d& asLinear = target;
  asLinear = static_cast<const OdGeLinearEnt2d&>(ray);
  EXPECT_EQ(OdGe::kRay2d, target.type());
  // Set on the segment front brings a segment back.
  target.set(P2(0, 0), P2(1, 1));
  EXPECT_EQ(OdGe::kLineSeg2d, target.type());

  // connectTo with the held implementation keeps it alive; self-assignment is safe.
  OdGeEntity2dImpl* pHeld = target.impl();
  target.connectTo(pHeld);
  EXPECT_EQ(pHeld, target.impl());
  OdGeEntity2d& self = target;
  self = self;
  EXPECT_EQ(OdGe::kLineSeg2d, target.type());
  expectPoint(target.endPoint(), 1, 1);
}

TEST(GeEntity2dFront, SegmentsReuseTheirPoolNode)
{
  OdGeImplPool& pool = OdGeImplPoolOf<OdGeLineSeg2dImpl>::pool();
  {
    OdGeLineSeg2d warm;
  }
  const OdInt32 inUse = pool.m_nInUse;
  const OdInt32 freeCount = pool.m_nFree;
  {
    OdGeLineSeg2d seg(P2(0, 0), P2(1, 0));
    EXPECT_EQ(inUse + 1, pool.m_nInUse);
    EXPECT_EQ(freeCount - 1, pool.m_nFree);
  }
  EXPECT_EQ(inUse, pool.m_nInUse);
  EXPECT_EQ(freeCount, pool.m_nFree);
}

TEST(GeEntity2dFront, AxisConstantsAndTheirCopies)
{
  expectPoint(OdGeLine2d::kXAxis.pointOnLine(), 0, 0);
  EXPECT_TRUE(OdGeLine2d::kXAxis.direction().isEqualTo(V2(1, 0)));
  EXPECT_TRUE(OdGeLine2d::kYAxis.direction().isEqualTo(V2(0, 1)));
  OdGeLine2d copy(OdGeLine2d::kYAxis);
  copy.set(P2(1, 1), V2(1, 0));
  EXPECT_TRUE(OdGeLine2d::kYAxis.direction().isEqualTo(V2(0, 1)));
}

TEST(GeEntity2dFront, MotionsAndMirroring)
{
  struct Case
  {
    P2 base;
    V2 dir;
    P2 in;
    P2 out;
  } cases[] = {
      {P2(0, 1), V2(1, 0), P2(3, 5), P2(3, -3)},     // parallel to the x axis
      {P2(0, 0), V2(1, 1), P2(1, 0), P2(0, 1)},      // through the origin
      {P2(2, 0), V2(0, 3), P2(5, 7), P2(-1, 7)},     // vertical
      {P2(0, 2), V2(1, -1), P2(0, 0), P2(2, 2)},     // crosses the x axis at (2, 0)
  };
  for (const Case& c : cases)
  {
    const OdGeMatrix2d m = OdGeMatrix2d::mirroring(OdGeLine2d(c.base, c.dir));
    expectPoint(m * c.in, c.out.x, c.out.y, 1e-12);
  }
  // A zero direction reflects in the horizontal line through the point.
  expectPoint(OdGeMatrix2d::mirroring(OdGeLine2d(P2(0, 1), V2(0, 0))) * P2(3, 5), 3, -3);

  OdGeLineSeg2d seg(P2(1, 1), P2(2, 1));
  seg.mirror(OdGeLine2d::kXAxis);
  expectPoint(seg.startPoint(), 1, -1);
  expectPoint(seg.endPoint(), 2, -1);
  seg.translateBy(V2(1, 1)).rotateBy(M_PI / 2, P2(0, 0));
  expectPoint(seg.startPoint(), 0, 2);
  expectPoint(seg.endPoint(), 0, 3);
  seg.scaleBy(2.0);
  expectPoint(seg.endPoint(), 0, 6);
}

TEST(GeLinear2d, EvaluationParametersAndDirection)
{
  struct Case
  {
    P2 base;
    V2 dir;
    double t;
    P2 at;
  } cases[] = {
      {P2(1, 1), V2(2, 0), 0.5, P2(2, 1)},
      {P2(0, 0), V2(3, 4), 1.0, P2(3, 4)},
      {P2(-1, 2), V2(0, -0.5), -4.0, P2(-1, 4)},
  };
  for (const Case& c : cases)
  {
    const OdGeLine2d line(c.base, c.dir);
    expectPoint(line.evalPoint(c.t), c.at.x, c.at.y);
    EXPECT_NEAR(c.t, line.paramOf(c.at), 1e-12);
    EXPECT_NEAR(1.0, line.direction().length(), 1e-15);
    expectPoint(line.pointOnLine(), c.base.x, c.base.y);
  }
  // A zero direction: direction stays zero, paramOf is not finite, no crash.
  const OdGeLine2d zero;
  EXPECT_TRUE(zero.direction().isEqualTo(V2(0, 0)));
  EXPECT_FALSE(std::isfinite(zero.paramOf(P2(1, 1))));
  EXPECT_TRUE(zero.isOn(P2(0, 0)));
  EXPECT_FALSE(zero.isOn(P2(1e-3, 0)));
}

TEST(GeLinear2d, IntersectionsRespectEachRange)
{
  const OdGeLine2d vertical(P2(2, -1), P2(2, 1));
  struct Case
  {
    const char* name;
    const OdGeLinearEnt2d* a;
    const OdGeLinearEnt2d* b;
    bool hit;
    P2 at;
  };
  const OdGeRay2d ray(P2(0, 0), V2(1, 0));
  const OdGeLine2d behind(P2(-5, -1), P2(-5, 1));
  const OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  const OdGeLineSeg2d shortSeg(P2(0, 0), P2(1, 0));
  const OdGeLineSeg2d touching(P2(1, 0), P2(1, 5));
  const OdGeLine2d parallel(P2(0, 1), V2(3, 0));
  const OdGeLine2d zero(P2(2, 0), V2(0, 0));
  const OdGeLine2d nanLine(P2(kNaN, 0), V2(0, 1));
  const Case cases[] = {
      {"ray x vertical", &ray, &vertical, true, P2(2, 0)},
      {"ray x line behind it", &ray, &behind, false, P2()},
      {"line behind x ray", &behind, &ray, false, P2()},
      {"segment x vertical", &seg, &vertical, true, P2(2, 0)},
      {"short segment x vertical", &shortSeg, &vertical, false, P2()},
      {"segments meeting at an end", &shortSeg, &touching, true, P2(1, 0)},
      {"parallel", &seg, &parallel, false, P2()},
      {"zero direction", &vertical, &zero, false, P2()},
      {"NaN base point", &ray, &nanLine, false, P2()},
  };
  for (const Case& c : cases)
  {
    P2 x(7, 7);
    EXPECT_EQ(c.hit, c.a->intersectWith(*c.b, x)) << c.name;
    if (c.hit) expectPoint(x, c.at.x, c.at.y);
  }
  // A miss by parallel directions leaves the point as it was.
  P2 untouched(7, 7);
  seg.intersectWith(parallel, untouched);
  expectPoint(untouched, 7, 7);
}

TEST(GeLinear2d, RelationsAndDerivedLines)
{
  const OdGeLine2d a(P2(0, 0), V2(2, 0));
  const OdGeLine2d b(P2(0, 5), V2(-1, 0));  // parallel, distinct, opposite
  const OdGeLine2d c(P2(1, 1), V2(0, 3));
  EXPECT_TRUE(a.isParallelTo(b));
  EXPECT_TRUE(a.isColinearTo(b));
  EXPECT_FALSE(a.isParallelTo(c));
  EXPECT_TRUE(a.isPerpendicularTo(c));
  EXPECT_FALSE(a.isPerpendicularTo(b));
  EXPECT_FALSE(a.isPerpendicularTo(OdGeLine2d()));  // zero direction: undefined, false
  EXPECT_EQ(eInvalidInput, errorOf([&] { a.isParallelTo(OdGeLine2d()); }).first);

  OdGeLine2d perp;
  a.getPerpLine(P2(3, 4), perp);
  expectPoint(perp.pointOnLine(), 3, 4);
  expectPoint(perp.evalPoint(1.0), 3, 2);  // direction (0, -2)

  OdGeLine2d carrier;
  OdGeLineSeg2d(P2(1, 1), P2(3, 1)).getLine(carrier);
  EXPECT_EQ(OdGe::kLine2d, carrier.type());
  expectPoint(carrier.evalPoint(1.0), 3, 1);
  EXPECT_TRUE(carrier.isOn(P2(-100, 1)));

  OdGeLinearEnt2d* pOverlap = nullptr;
  EXPECT_EQ(notImplemented("overlap", "kLine2d"), errorOf([&] { a.overlap(b, pOverlap); }).second);
}

TEST(GeRay2d, RangeAndEnds)
{
  OdGeRay2d ray;
  expectPoint(ray.evalPoint(2), 2, 0);
  EXPECT_TRUE(ray.isOn(P2(-5, 0)));  // the whole carrier line
  OdGeInterval range(0.5);
  ray.getInterval(range);
  EXPECT_TRUE(range.isBoundedBelow());
  EXPECT_FALSE(range.isBoundedAbove());
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(0.5, range.tolerance());
  P2 start, end(9, 9);
  EXPECT_TRUE(ray.hasStartPoint(start));
  EXPECT_FALSE(ray.hasEndPoint(end));
  expectPoint(end, 9, 9);
  EXPECT_FALSE(ray.isClosed());
  double param = 0.0;
  EXPECT_TRUE(ray.isOn(P2(3, 0), param));
  EXPECT_NEAR(3.0, param, 1e-12);
  EXPECT_FALSE(ray.isOn(P2(-3, 0), param));
  EXPECT_EQ(notImplemented("length", "kRay2d"), errorOf([&] { ray.length(); }).second);
  EXPECT_NEAR(5.0, ray.length(2.0, 7.0), 1e-12);

  OdGePoint2dArray points;
  OdGeDoubleArray params;
  ray.getSamplePoints(2.0, 7.0, 1e-6, points, params);
  ASSERT_EQ(2u, points.length());
  expectPoint(points[1], 7, 0);
  EXPECT_EQ(7.0, params[1]);
  ray.appendSamplePoints(5, points);  // unbounded: nothing
  EXPECT_EQ(2u, points.length());

  OdGeRay2d turned(P2(1, 1), V2(1, 0));
  turned.reverseParam();
  expectPoint(turned.evalPoint(1.0), 0, 1);
  expectPoint(turned.pointOnLine(), 1, 1);
}

TEST(GeLineSeg2d, BoundsEndsAndReversal)
{
  OdGeLineSeg2d def;
  expectPoint(def.startPoint(), 0, 0);
  expectPoint(def.endPoint(), 0, 0);

  OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  expectPoint(seg.midPoint(), 2, 0);
  expectPoint(seg.baryComb(0.25), 1, 0);
  EXPECT_EQ(4.0, seg.length());
  EXPECT_EQ(-2.0, seg.length(1.0, 0.5));
  OdGeInterval range;
  seg.getInterval(range);
  EXPECT_TRUE(range.isBounded());
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(1.0, range.upperBound());

  EXPECT_TRUE(seg.setInterval(OdGeInterval(0.25, 0.75)));
  expectPoint(seg.startPoint(), 1, 0);
  expectPoint(seg.endPoint(), 3, 0);
  EXPECT_EQ(2.0, seg.length());
  EXPECT_FALSE(seg.isOn(P2(0.5, 0)));
  EXPECT_TRUE(seg.isOn(P2(1, 0)));
  P2 x;
  EXPECT_FALSE(seg.intersectWith(OdGeLine2d(P2(0.5, -1), V2(0, 1)), x));
  seg.set(P2(0, 0), P2(4, 0));  // set resets the interval
  expectPoint(seg.endPoint(), 4, 0);

  seg.reverseParam();
  expectPoint(seg.pointOnLine(), 4, 0);
  expectPoint(seg.startPoint(), 4, 0);
  expectPoint(seg.endPoint(), 0, 0);
  OdGeLineSeg2d bounded(P2(0, 0), P2(4, 0));
  bounded.setInterval(OdGeInterval(0.25, 0.5));
  const P2 before = bounded.evalPoint(0.3);
  bounded.reverseParam();
  expectPoint(bounded.evalPoint(0.75 - 0.3), before.x, before.y);
}

TEST(GeLineSeg2d, OnTestsEqualityAndBisector)
{
  const OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  const OdGeTol tol(1e-6);
  struct Case
  {
    P2 p;
    bool on;
  } cases[] = {
      {P2(2, 0), true},          {P2(4 + 1e-7, 0), true},   {P2(4 + 1e-3, 0), false},
      {P2(-1e-7, 1e-7), true},   {P2(2, 1e-3), false},      {P2(kNaN, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.on, seg.isOn(c.p, tol)) << c.p.x << "," << c.p.y;

  OdGeLineSeg2d other(P2(0, 0), P2(4, 0));
  EXPECT_TRUE(seg.isEqualTo(other));
  other.setInterval(OdGeInterval(0.0, 1.0 + 1e-15));
  EXPECT_FALSE(seg.isEqualTo(other));  // bounds compare exactly

  OdGeLine2d bisector;
  seg.getBisector(bisector);
  expectPoint(bisector.pointOnLine(), 2, 0);
  EXPECT_TRUE(bisector.direction().isEqualTo(V2(0, 1), OdGeTol(1e-12)));

  // A zero-length segment accepts only its own point.
  const OdGeLineSeg2d dot(P2(1, 1), P2(1, 1));
  EXPECT_TRUE(dot.isOn(P2(1, 1)));
  EXPECT_FALSE(dot.isOn(P2(1, 1.5)));
  P2 x;
  EXPECT_FALSE(dot.intersectWith(OdGeLine2d::kXAxis, x));

  bool ok = false;
  double p1 = 0, p2 = 0;
  OdGeLineSeg2d target;
  EXPECT_EQ(notImplemented("set", "kLineSeg2d"), errorOf([&] { target.set(seg, other, p1, p2, ok); }).second);
  EXPECT_EQ(notImplemented("getClosestPointTo", "kLineSeg2d"),
            errorOf([&] { seg.closestPointTo(P2(1, 1)); }).second);
}

TEST(GeCurve2dGeneric, SamplingAtACount)
{
  const OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  struct Case
  {
    int count;
    unsigned expected;
  } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 2}, {5, 5}};
  for (const Case& c : cases)
  {
    OdGePoint2dArray points;
    points.append(P2(9, 9));
    seg.appendSamplePoints(c.count, points);
    ASSERT_EQ(c.expected + 1, points.length()) << c.count;
    if (c.expected)
    {
      expectPoint(points[1], 0, 0);
      expectPoint(points.last(), 4, 0);
    }
    seg.getSamplePoints(c.count, points);
    EXPECT_EQ(c.expected, points.length());
  }
  OdGePoint2dArray points;
  seg.getSamplePoints(5, points);
  expectPoint(points[2], 2, 0);
}

TEST(GeCurve2dGeneric, ParameterTestsAndLinearity)
{
  const OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  EXPECT_TRUE(seg.isOn(1.0 + 1e-12, OdGeTol(1.0)));
  EXPECT_FALSE(seg.isOn(1.0 + 2e-12, OdGeTol(1.0)));
  EXPECT_TRUE(seg.isOn(-1e-12));
  double param = 42.0;
  EXPECT_TRUE(seg.isOn(P2(1, 0), param));
  EXPECT_NEAR(0.25, param, 1e-15);
  EXPECT_FALSE(seg.isOn(P2(5, 0), param));

  OdGeLine2d line;
  EXPECT_TRUE(seg.isLinear(line));
  expectPoint(line.pointOnLine(), 0, 0);
  expectPoint(line.evalPoint(1.0), 4, 0);
  EXPECT_EQ(eInvalidInput, errorOf([&] { OdGeRay2d().isLinear(line); }).first);

  // Area through the polyline approximation: a straight piece encloses nothing;
  // an unbounded curve has no approximation.
  double area = 42.0;
  EXPECT_TRUE(seg.area(0, 1, area));
  EXPECT_NEAR(0.0, area, 1e-12);
  EXPECT_EQ(eInvalidInput, errorOf([&] { OdGeRay2d().area(0, 1, area); }).first);
}

TEST(GeCurve2dGeneric, ParameterAtLength)
{
  // Direction length 4 over [0, 1]: parameter = arc length / 4.
  const OdGeLineSeg2d seg(P2(0, 0), P2(4, 0));
  struct Case
  {
    double datum;
    double length;
    bool forward;
    double expected;
  } cases[] = {
      {0.0, 1.0, true, 0.25},  {0.25, 2.0, true, 0.75}, {0.5, 0.0, true, 0.5},
      {0.0, 10.0, true, 1.0},  // beyond the end: the upper bound
      {1.0, 1.0, false, 0.75}, {0.5, 2.0, false, 0.0},
      {0.5, 2.0 + 1e-11, false, 0.0},  // beyond the start within the tolerance
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, seg.paramAtLength(c.datum, c.length, c.forward), 1e-12)
        << c.datum << " " << c.length << " " << c.forward;
  EXPECT_EQ(eInvalidInput, errorOf([&] { seg.paramAtLength(0.5, 2.5, false); }).first);
  EXPECT_EQ(eInvalidInput, errorOf([&] { seg.paramAtLength(0.5, kNaN, false); }).first);
  // NaN forward: no sum exceeds it, the upper bound comes back.
  EXPECT_EQ(1.0, seg.paramAtLength(0.0, kNaN, true));
}

TEST(GeCurve2dGeneric, ClipArraysCopyTheirSegments)
{
  OdGeLineSeg2dArray pieces;
  pieces.append(OdGeLineSeg2d(P2(0, 0), P2(1, 0)));
  OdGeLineSeg2dArray copy = pieces;
  copy[0].set(P2(5, 5), P2(6, 6));
  expectPoint(pieces[0].endPoint(), 1, 0);
  expectPoint(copy[0].endPoint(), 6, 6);
  for (int i = 0; i < 40; ++i) copy.append(OdGeLineSeg2d(P2(i, 0), P2(i, 1)));
  expectPoint(copy[40].startPoint(), 39, 0);
}

TEST(GeIntervalRelations, IntersectHullAndDisjoint)
{
  const OdGeInterval a(0.0, 1.0), b(1.0, 2.0), c(1.0 + 1e-13, 2.0);
  OdGeInterval r(5.0, 6.0);
  EXPECT_TRUE(a.intersectWith(b, r));
  EXPECT_EQ(1.0, r.lowerBound());
  EXPECT_EQ(1.0, r.upperBound());
  EXPECT_FALSE(a.isDisjoint(b));
  r.set(5.0, 6.0);
  EXPECT_FALSE(a.intersectWith(c, r));  // strict test, no tolerance
  EXPECT_EQ(5.0, r.lowerBound());       // untouched
  EXPECT_FALSE(a.isDisjoint(c));        // tolerant test
  EXPECT_TRUE(a.isDisjoint(OdGeInterval(3.0, 4.0)));
  EXPECT_FALSE(a.isDisjoint(OdGeInterval()));

  const OdGeInterval below(true, 0.5);
  EXPECT_TRUE(a.intersectWith(below, r));
  EXPECT_TRUE(r.isBounded());
  EXPECT_EQ(0.5, r.lowerBound());
  EXPECT_EQ(1.0, r.upperBound());
  a.getHull(below, r);
  EXPECT_TRUE(r.isBoundedBelow());
  EXPECT_FALSE(r.isBoundedAbove());
  EXPECT_EQ(0.0, r.lowerBound());

  EXPECT_TRUE(OdGeInterval(0.0, 10.0).contains(OdGeInterval(2.0, 5.0)));
  EXPECT_FALSE(OdGeInterval(0.0, 10.0).contains(below));
  EXPECT_TRUE(below.contains(OdGeInterval(0.5, 7.0)));
  EXPECT_TRUE(OdGeInterval().contains(below));
  EXPECT_TRUE(a.meetsAtUpper(b));
  EXPECT_FALSE(a.meetsAtUpper(OdGeInterval(1.1, 2.0)));
  EXPECT_TRUE(OdGeInterval(0.0, 2.0).overlapAtUpper(OdGeInterval(1.0, 3.0), r));
  EXPECT_EQ(1.0, r.lowerBound());
  EXPECT_EQ(2.0, r.upperBound());
  EXPECT_FALSE(OdGeInterval(1.0, 2.0).overlapAtUpper(OdGeInterval(0.0, 3.0), r));  // covers both ends
  EXPECT_TRUE(a.isEqualAtUpper(OdGeInterval(0.5, 1.0 + 1e-13)));
  EXPECT_TRUE(below.isEqualAtUpper(OdGeInterval()));
  EXPECT_TRUE(below.isEqualAtLower(0.5 + 1e-13));
  EXPECT_FALSE(below.isEqualAtUpper(0.5));
  EXPECT_EQ(0.5, below.boundValue());
  EXPECT_EQ(1.0, a.boundValue());
  EXPECT_EQ(0.0, OdGeInterval().boundValue());
}

TEST(GeIntervalRelations, SubtractAndShiftIntoPeriod)
{
  const OdGeInterval whole(0.0, 10.0);
  struct Case
  {
    OdGeInterval other;
    int pieces;
    double first[2];
    double second[2];
  } cases[] = {
      {OdGeInterval(2.0, 5.0), 2, {0.0, 2.0}, {5.0, 10.0}},
      {OdGeInterval(0.0, 5.0), 1, {5.0, 10.0}, {0, 0}},
      {OdGeInterval(5.0, 10.0), 1, {0.0, 5.0}, {0, 0}},
      {OdGeInterval(0.0, 10.0 + 1e-13), 0, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases)
  {
    OdGeInterval first, second;
    ASSERT_EQ(c.pieces, whole.subtract(c.other, first, second));
    if (c.pieces > 0)
    {
      EXPECT_EQ(c.first[0], first.lowerBound());
      EXPECT_EQ(c.first[1], first.upperBound());
    }
    if (c.pieces > 1)
    {
      EXPECT_EQ(c.second[0], second.lowerBound());
      EXPECT_EQ(c.second[1], second.upperBound());
    }
  }

  struct Shift
  {
    double lower, upper, period, param;
    bool inside;
    double result;
  } shifts[] = {
      {0, 10, 10, -0.5, true, 9.5}, {0, 10, 10, 25, true, 5}, {0, 3, 10, 5, false, -5},
      {0, 10, 0, 25, false, 25},  // no period: nothing moves
      {0, 10, 10, kNaN, false, kNaN},
  };
  for (const Shift& s : shifts)
  {
    double p = s.param;
    EXPECT_EQ(s.inside, OdGeInterval(s.lower, s.upper).shiftIntoPeriod(s.period, p)) << s.param;
    if (std::isnan(s.result))
      EXPECT_TRUE(std::isnan(p));
    else
      EXPECT_DOUBLE_EQ(s.result, p);
  }
  double p = 3.0;
  EXPECT_TRUE(OdGeInterval(true, 0.0).shiftIntoPeriod(1.0, p));
  EXPECT_EQ(3.0, p);
  OdGeInterval u(2.0, 3.0, 1e-6);
  u.setUnbounded();
  EXPECT_TRUE(u.isUnbounded());
  EXPECT_EQ(1e-6, u.tolerance());
  EXPECT_EQ(0.0, u.upperBound());
}

TEST(GeVector2dOps, RotateMirrorAndStatusForms)
{
  V2 v(1, 0);
  v.rotateBy(M_PI / 2);
  EXPECT_NEAR(0.0, v.x, 1e-15);
  EXPECT_NEAR(1.0, v.y, 1e-15);
  v.set(1, 1).mirror(V2(2, 0));
  EXPECT_NEAR(1.0, v.x, 1e-15);
  EXPECT_NEAR(-1.0, v.y, 1e-15);
  EXPECT_EQ(eInvalidInput, errorOf([&] { V2(1, 1).mirror(V2(0, 0)); }).first);
  EXPECT_TRUE(V2().setToSum(V2(1, 2), V2(3, 4)).isEqualTo(V2(4, 6)));
  EXPECT_TRUE(V2().setToProduct(V2(1, 2), 3).isEqualTo(V2(3, 6)));
  EXPECT_TRUE(V2::kZeroVector.isEqualTo(V2(0, 0)));

  struct Case
  {
    V2 a, b;
    int status;
    bool parallel, codirectional, perpendicular;
  } cases[] = {
      {V2(0, 0), V2(0, 0), 1, false, false, false},
      {V2(1, 0), V2(0, 0), 2, false, false, false},
      {V2(1, 0), V2(-2, 0), 0, true, false, false},
      {V2(1, 0), V2(3, 0), 0, true, true, false},
      {V2(1, 0), V2(0, 5), 0, false, false, true},
  };
  for (const Case& c : cases)
  {
    int s1 = -1, s2 = -1, s3 = -1;
    EXPECT_EQ(c.parallel, c.a.isParallelTo(c.b, OdGeContext::defaultTol, s1));
    EXPECT_EQ(c.codirectional, c.a.isCodirectionalTo(c.b, OdGeContext::defaultTol, s2));
    EXPECT_EQ(c.perpendicular, c.a.isPerpendicularTo(c.b, OdGeContext::defaultTol, s3));
    EXPECT_EQ(c.status, s1);
    EXPECT_EQ(c.status, s2);
    EXPECT_EQ(c.status, s3);
  }
}

TEST(GePoint2dOps, RotateAndScaleAboutAPoint)
{
  expectPoint(P2(2, 1).rotateBy(M_PI / 2, P2(1, 1)), 1, 2, 1e-15);
  expectPoint(P2(1, 0).rotateBy(M_PI), -1, 0, 1e-15);
  expectPoint(P2(3, 3).scaleBy(2.0, P2(1, 1)), 5, 5, 0.0);
  expectPoint(P2(3, -3).scaleBy(-1.0), -3, 3, 0.0);
}
