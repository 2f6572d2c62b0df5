// Tests of the 3d linear entities: lines, rays and segments.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeLine3dImpl.h"
#include "../../geometry/OdGeLineSeg3dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointOnCurve3d.h"
#include "Ge/OdGePosition3d.h"
#include "Ge/OdGeRay3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
OdString notImplementedText(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNotImplementedYet, error.code());
    return error.description();
  }
  ADD_FAILURE() << "no error";
  return OdString();
}

const OdGeLinearEnt3dImpl& implOf(const OdGeEntity3d& entity)
{
  return *static_cast<const OdGeLinearEnt3dImpl*>(entity.impl());
}
}  // namespace

TEST(GeLinearEnt3d, OnTestAndParameters)
{
  const OdGeLine3d line(OdGePoint3d(1, 1, 0), OdGeVector3d(2, 0, 0));
  const OdGeTol tol(1e-10, 1e-3);
  // A point exactly at the point tolerance is on; a hair farther is off.
  EXPECT_TRUE(implOf(line).OdGeLinearEnt3dImpl::isOn(OdGePoint3d(7, 1.001, 0), tol));
  EXPECT_FALSE(implOf(line).OdGeLinearEnt3dImpl::isOn(OdGePoint3d(7, 1.0010001, 0), tol));
  EXPECT_DOUBLE_EQ(3.0, line.paramOf(OdGePoint3d(7, 5, 0)));
  EXPECT_DOUBLE_EQ(-0.5, line.paramOf(OdGePoint3d(0, 1, 0)));

  // A zero direction: every point has parameter 0, and isOn with a parameter
  // writes 0 on failure too.
  const OdGeLineSeg3d point(OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(0.0, point.paramOf(OdGePoint3d(9, 9, 9)));
  double param = 5.0;
  EXPECT_TRUE(point.isOn(OdGePoint3d(1, 2, 3), param));
  EXPECT_EQ(0.0, param);
  param = 5.0;
  EXPECT_FALSE(point.isOn(OdGePoint3d(1, 2, 4), param));
  EXPECT_EQ(0.0, param);

  // paramAtLength walks in units of the direction's length.
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGeVector3d(3, 4, 0));
  EXPECT_DOUBLE_EQ(0.0, seg.paramAtLength(2, 10, false));
  EXPECT_DOUBLE_EQ(4.0, seg.paramAtLength(2, 10, true));
  EXPECT_EQ(2.0, point.paramAtLength(2, 10, true));
}

TEST(GeLinearEnt3d, ParallelAndPerpendicular)
{
  const OdGeLine3d a(OdGePoint3d(0, 0, 0), OdGeVector3d(2, 0, 0));
  const OdGeLine3d opposite(OdGePoint3d(0, 0, 0), OdGeVector3d(-5, 0, 0));
  const OdGeLine3d across(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 3));
  const OdGeLine3d zero(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 0));
  EXPECT_TRUE(a.isParallelTo(opposite));
  EXPECT_FALSE(a.isParallelTo(across));
  EXPECT_TRUE(a.isPerpendicularTo(across));
  EXPECT_FALSE(a.isPerpendicularTo(opposite));
  // A zero direction is perpendicular to everything and parallel to nothing.
  EXPECT_TRUE(a.isPerpendicularTo(zero));
  EXPECT_FALSE(a.isParallelTo(zero));
  EXPECT_FALSE(zero.isParallelTo(zero));
}

TEST(GeLinearEnt3d, LineLineIntersection)
{
  OdGePoint3d pt(-7, -7, -7);
  const OdGeLine3d a(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  // Coinciding lines with opposite directions are parallel: no single point.
  EXPECT_FALSE(a.intersectWith(OdGeLine3d(OdGePoint3d(5, 0, 0), OdGeVector3d(-1, 0, 0)), pt));
  // Skew lines 0.5 apart: false and the point untouched.
  EXPECT_FALSE(a.intersectWith(OdGeLine3d(OdGePoint3d(3, 1, 0.5), OdGeVector3d(0, 1, 0)), pt));
  expectNear(pt, OdGePoint3d(-7, -7, -7), 0.0);

  struct Case
  {
    OdGePoint3d point;
    OdGeVector3d dir;
    OdGePoint3d expected;
  } cases[] = {
      {OdGePoint3d(3, 1, 0), OdGeVector3d(0, 2, 0), OdGePoint3d(3, 0, 0)},
      {OdGePoint3d(-2, -4, 7), OdGeVector3d(1, 2, -3.5), OdGePoint3d(-0, 0, 0)},
      {OdGePoint3d(10, 5, 5), OdGeVector3d(1, 1, 1), OdGePoint3d(5, 0, 0)},
  };
  for (const Case& c : cases)
  {
    ASSERT_TRUE(a.intersectWith(OdGeLine3d(c.point, c.dir), pt)) << c.point.x;
    expectNear(pt, c.expected, 1e-12);
  }
  // The other's point on this line is answered exactly.
  const OdGePoint3d onA(0.1 + 0.2, 0, 0);
  ASSERT_TRUE(a.intersectWith(OdGeLine3d(onA, OdGeVector3d(1, 1, 0)), pt));
  EXPECT_EQ(onA.x, pt.x);

  // Segments and rays apply their bounds on both sides.
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  EXPECT_FALSE(seg.intersectWith(OdGeLine3d(OdGePoint3d(3, 1, 0), OdGeVector3d(0, 1, 0)), pt));
  EXPECT_TRUE(OdGeLine3d(OdGePoint3d(3, 1, 0), OdGeVector3d(0, 1, 0)).intersectWith(a, pt));
  const OdGeRay3d ray(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 1, 0));
  EXPECT_FALSE(ray.intersectWith(a, pt));
  EXPECT_FALSE(a.intersectWith(ray, pt));
  const OdGeRay3d down(OdGePoint3d(1, 1, 0), OdGeVector3d(0, -1, 0));
  ASSERT_TRUE(a.intersectWith(down, pt));
  expectNear(pt, OdGePoint3d(1, 0, 0));
}

TEST(GeLinearEnt3d, DerivativesBoxAndTransform)
{
  const OdGeLineSeg3d seg(OdGePoint3d(1, 2, 3), OdGeVector3d(-2, 0.5, -4));
  OdGeVector3dArray derivs;
  derivs.resize(5, OdGeVector3d(9, 9, 9));
  expectNear(seg.evalPoint(2.0, 3, derivs), OdGePoint3d(-3, 3, -5));
  ASSERT_EQ(3u, derivs.length());
  expectNear(derivs[0], OdGeVector3d(-2, 0.5, -4), 0.0);
  expectNear(derivs[1], OdGeVector3d(), 0.0);
  expectNear(derivs[2], OdGeVector3d(), 0.0);
  seg.evalPoint(0.0, 0, derivs);
  EXPECT_EQ(3u, derivs.length());

  // The box spans parameters 0 and 1 with ordered corners.
  OdGePoint3d minPt, maxPt;
  seg.orthoBoundBlock().getMinMaxPoints(minPt, maxPt);
  expectNear(minPt, OdGePoint3d(-1, 2, -1), 0.0);
  expectNear(maxPt, OdGePoint3d(1, 2.5, 3), 0.0);

  OdGeLine3d line(OdGePoint3d(1, 0, 0), OdGeVector3d(0, 2, 0));
  line.transformBy(OdGeMatrix3d::translation(OdGeVector3d(0, 0, 5)) * OdGeMatrix3d::scaling(3.0, OdGePoint3d::kOrigin));
  expectNear(line.pointOnLine(), OdGePoint3d(3, 0, 5));
  expectNear(implOf(line).rawDirection(), OdGeVector3d(0, 6, 0));
  line.reverseParam();
  expectNear(line.direction(), OdGeVector3d(0, -1, 0));

  OdGePlane plane;
  ASSERT_TRUE(line.isPlanar(plane));
  EXPECT_TRUE(plane.isOn(OdGePoint3d(3, 100, 5)));
  line.getPerpPlane(OdGePoint3d(1, 2, 3), plane);
  EXPECT_NEAR(2.0, std::fabs(plane.signedDistanceTo(OdGePoint3d(1, 4, 3))), 1e-12);
}

TEST(GeLinearEnt3d, NotProvidedOperationsNameTheKind)
{
  const OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  const OdGeLine3d line(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  OdGePoint3d p1, p2;
  EXPECT_EQ(OdString(L"Not implemented yet method projIntersectWith for Ge type kLineSeg3d"),
            notImplementedText([&] { seg.projIntersectWith(line, OdGeVector3d::kZAxis, p1, p2); }));
  EXPECT_EQ(OdString(L"Not implemented yet method isColinearTo for Ge type kLine3d"),
            notImplementedText([&] { line.isColinearTo(seg); }));
  OdGeLinearEnt3d* pOverlap = nullptr;
  EXPECT_EQ(OdString(L"Not implemented yet method overlap for Ge type kLine3d"),
            notImplementedText([&] { line.overlap(seg, pOverlap); }));
  EXPECT_EQ(OdString(L"Not implemented yet method isParallelTo for Ge type kLine3d"),
            notImplementedText([&] { line.isParallelTo(OdGePlane::kXYPlane); }));
  const OdGeRay3d ray(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  OdGePointOnCurve3d pnt;
  EXPECT_EQ(OdString(L"Not implemented yet method getClosestPointTo for Ge type kRay3d"),
            notImplementedText([&] { ray.getClosestPointTo(OdGePoint3d(), pnt); }));
}

TEST(GeLineSeg3d, RangeEndsAndLength)
{
  OdGeLineSeg3d seg(OdGePoint3d(0.1, 0.2, 0.3), OdGePoint3d(0.7, 0.9, 1.3));
  // The ends of a fresh segment are the given points, not evaluated ones.
  EXPECT_EQ(0.1, seg.startPoint().x);
  EXPECT_EQ(0.1 + (0.7 - 0.1), seg.endPoint().x);
  const double full = OdGePoint3d(0.1, 0.2, 0.3).distanceTo(OdGePoint3d(0.7, 0.9, 1.3));
  EXPECT_NEAR(full, seg.length(), 1e-15);

  ASSERT_TRUE(seg.setInterval(OdGeInterval(0.25, 0.75)));
  EXPECT_NEAR(full / 2, seg.length(), 1e-15);
  expectNear(seg.startPoint(), OdGePoint3d(0.25, 0.375, 0.55), 1e-15);
  expectNear(seg.endPoint(), OdGePoint3d(0.55, 0.725, 1.05), 1e-15);
  OdGeInterval range(0.5);
  seg.getInterval(range);
  EXPECT_EQ(0.25, range.lowerBound());
  EXPECT_EQ(0.75, range.upperBound());
  EXPECT_EQ(0.5, range.tolerance());
  // Signed, unclamped length between parameters.
  EXPECT_NEAR(-full, seg.length(1.0, 0.0), 1e-15);

  const OdGePoint3d start = seg.startPoint(), end = seg.endPoint();
  seg.reverseParam();
  expectNear(seg.startPoint(), end, 1e-15);
  expectNear(seg.endPoint(), start, 1e-15);
  seg.getInterval(range);
  EXPECT_EQ(0.25, range.lowerBound());

  OdGePoint3d s, e;
  EXPECT_TRUE(seg.hasStartPoint(s));
  EXPECT_TRUE(seg.hasEndPoint(e));
  expectNear(s, end, 1e-15);
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  seg.getSamplePoints(0.25, 0.75, 1e-3, points, &params);
  ASSERT_EQ(2u, points.length());
  expectNear(points[1], start, 1e-15);
}

TEST(GeLineSeg3d, OnDistanceAndClosestPoint)
{
  OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  EXPECT_TRUE(seg.isOn(OdGePoint3d(2, 0, 0)));
  EXPECT_TRUE(seg.isOn(OdGePoint3d(2 + 5e-11, 0, 0)));
  EXPECT_FALSE(seg.isOn(OdGePoint3d(2 + 1e-9, 0, 0)));
  EXPECT_FALSE(seg.isOn(OdGePoint3d(-1e-9, 0, 0)));

  // With the range [0, 2] the distance still measures to origin + direction
  // while the closest point follows the range.
  seg.setInterval(OdGeInterval(0.0, 2.0));
  EXPECT_NEAR(3.0, seg.distanceTo(OdGePoint3d(5, 0, 0)), 1e-12);
  expectNear(seg.closestPointTo(OdGePoint3d(5, 0, 0)), OdGePoint3d(4, 0, 0));
  expectNear(seg.closestPointTo(OdGePoint3d(-5, 1, 0)), OdGePoint3d(0, 0, 0));
  expectNear(seg.closestPointTo(OdGePoint3d(1.5, 1, 0)), OdGePoint3d(1.5, 0, 0));
  EXPECT_NEAR(1.0, seg.distanceTo(OdGePoint3d(1, 1, 0)), 1e-12);

  // The normal point: none before the start (the point-on-curve untouched);
  // above the middle the fraction 0.5.
  const OdGeLineSeg3d unit(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0));
  OdGePointOnCurve3d pnt(unit, 0.125);
  EXPECT_FALSE(unit.getNormalPoint(OdGePoint3d(-1, 3, 0), pnt));
  EXPECT_EQ(0.125, pnt.parameter());
  ASSERT_TRUE(unit.getNormalPoint(OdGePoint3d(2, 3, 1), pnt));
  EXPECT_NEAR(0.5, pnt.parameter(), 1e-12);

  // Distance to the carrier line: 0 on the segment, the height beyond its end.
  EXPECT_EQ(0.0, unit.perpDistanceTo(OdGePoint3d(1, 0, 0)));
  EXPECT_NEAR(3.0, unit.perpDistanceTo(OdGePoint3d(7, 3, 0)), 1e-12);
}

TEST(GeLineSeg3d, OverlapAndEquality)
{
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  const OdGeLineSeg3d touching(OdGePoint3d(2, 0, 0), OdGePoint3d(5, 0, 0));
  const OdGeLineSeg3d apart(OdGePoint3d(3, 0, 0), OdGePoint3d(5, 0, 0));
  const OdGeLineSeg3d inside(OdGePoint3d(-1, 0, 0), OdGePoint3d(9, 0, 0));
  const OdGeLineSeg3d zero(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 0, 0));
  OdGeLinearEnt3d* pOverlap = nullptr;
  EXPECT_TRUE(a.overlap(touching, pOverlap));
  EXPECT_FALSE(a.overlap(apart, pOverlap));
  EXPECT_TRUE(a.overlap(inside, pOverlap));
  EXPECT_FALSE(zero.overlap(a, pOverlap));
  EXPECT_FALSE(a.overlap(zero, pOverlap));
  EXPECT_EQ(nullptr, pOverlap);

  OdGeLineSeg3d b(a);
  EXPECT_TRUE(a.isEqualTo(b));
  b.setInterval(OdGeInterval(0.0, 1.0 + 1e-15));
  EXPECT_FALSE(a.isEqualTo(b));
  EXPECT_FALSE(a.isEqualTo(OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d(2, 0, 0))));

  OdGePlane bisector;
  a.getBisector(bisector);
  expectNear(bisector.pointOnPlane(), OdGePoint3d(1, 0, 0));
  expectNear(bisector.normal(), OdGeVector3d(1, 0, 0));
}

TEST(GeLine3d, ClosestPointsAndSampling)
{
  const OdGeLine3d line(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 2));
  EXPECT_TRUE(line.isOn(OdGePoint3d(0, 0, 5)));
  OdGePointOnCurve3d pnt;
  line.getClosestPointTo(OdGePoint3d(1, 0, 4), pnt);
  EXPECT_EQ(&line, pnt.curve());
  EXPECT_NEAR(2.0, pnt.parameter(), 1e-12);
  OdGeInterval range(0.25);
  line.getInterval(range);
  EXPECT_FALSE(range.isBoundedBelow() || range.isBoundedAbove());
  EXPECT_EQ(0.25, range.tolerance());
  OdGePoint3d end;
  EXPECT_FALSE(line.hasStartPoint(end));
  EXPECT_FALSE(line.hasEndPoint(end));

  // Skew lines: the feet of the common perpendicular.
  const OdGeLine3d skew(OdGePoint3d(1, -1, 3), OdGeVector3d(0, 0.5, 0));
  OdGePointOnCurve3d onThis, onOther;
  line.getClosestPointTo(skew, onThis, onOther);
  EXPECT_NEAR(1.5, onThis.parameter(), 1e-12);
  EXPECT_NEAR(2.0, onOther.parameter(), 1e-12);
  expectNear(onOther.point(), OdGePoint3d(1, 0, 3), 1e-12);
  // Parallel lines: parameter 0 on this one, the projection on the other.
  const OdGeLine3d parallel(OdGePoint3d(1, 0, 10), OdGeVector3d(0, 0, -1));
  line.getClosestPointTo(parallel, onThis, onOther);
  EXPECT_EQ(0.0, onThis.parameter());
  EXPECT_NEAR(10.0, onOther.parameter(), 1e-12);

  OdGePoint3dArray points;
  OdGeDoubleArray params;
  line.appendSamplePoints(1.0, 1.0, 0.1, points, &params);
  ASSERT_EQ(2u, points.length());
  expectNear(points[0], points[1], 0.0);
  EXPECT_EQ(1.0, params[0]);
  EXPECT_EQ(1.0, params[1]);

  // The line's own on-test normalises its direction: a zero one reports code 5.
  GeErrorRecorder recorder;
  const OdGeLine3d degenerate(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 0));
  degenerate.isOn(OdGePoint3d(1, 0, 0));
  EXPECT_EQ(std::vector<int>({5}), GeErrorRecorder::codes());
}

TEST(GeRay3d, HalfLine)
{
  OdGeRay3d ray(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0));
  EXPECT_EQ(OdGe::kRay3d, ray.type());
  EXPECT_TRUE(ray.isKindOf(OdGe::kLinearEnt3d));
  EXPECT_TRUE(ray.isOn(OdGePoint3d(-1e-11, 0, 0)));
  EXPECT_FALSE(ray.isOn(OdGePoint3d(-1, 0, 0)));
  EXPECT_TRUE(ray.isOn(OdGePoint3d(100, 0, 0)));
  OdGeInterval range;
  ray.getInterval(range);
  EXPECT_TRUE(range.isBoundedBelow());
  EXPECT_FALSE(range.isBoundedAbove());
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(0.0, range.upperBound());
  OdGePoint3d start(5, 5, 5);
  EXPECT_TRUE(ray.hasStartPoint(start));
  expectNear(start, OdGePoint3d(0, 0, 0), 0.0);
  EXPECT_FALSE(ray.hasEndPoint(start));
  // The closest point stops at the start.
  expectNear(ray.closestPointTo(OdGePoint3d(-3, 2, 0)), OdGePoint3d(0, 0, 0));
  expectNear(ray.closestPointTo(OdGePoint3d(3, 2, 0)), OdGePoint3d(3, 0, 0));

  OdGeRay3d other(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 2, 1));
  const void* pImpl = other.impl();
  other = ray;
  EXPECT_EQ(pImpl, other.impl());
  EXPECT_TRUE(other.isEqualTo(ray));
}

TEST(GePosition3d, PointEntity)
{
  OdGePosition3d pos(1, 2, 3);
  EXPECT_EQ(OdGe::kPosition3d, pos.type());
  EXPECT_TRUE(pos.isKindOf(OdGe::kPointEnt3d));
  EXPECT_TRUE(pos.isKindOf(OdGe::kEntity3d));
  EXPECT_FALSE(pos.isKindOf(OdGe::kPointOnCurve3d));
  expectNear(OdGePoint3d(pos), OdGePoint3d(1, 2, 3), 0.0);
  pos.set(4, 5, 6);
  expectNear(pos.point3d(), OdGePoint3d(4, 5, 6), 0.0);

  EXPECT_TRUE(pos.isEqualTo(OdGePosition3d(OdGePoint3d(4, 5, 6 + 1e-11))));
  EXPECT_FALSE(pos.isEqualTo(OdGePosition3d(OdGePoint3d(4, 5, 6 + 1e-9))));

  OdGePosition3d other;
  const void* pImpl = other.impl();
  other = pos;
  EXPECT_EQ(pImpl, other.impl());
  expectNear(other.point3d(), OdGePoint3d(4, 5, 6), 0.0);
  const OdGePosition3d copy(pos);
  EXPECT_NE(pos.impl(), copy.impl());

  EXPECT_EQ(OdString(L"Not implemented yet method transformBy for Ge type kPosition3d"),
            notImplementedText([&] { pos.transformBy(OdGeMatrix3d()); }));
}
