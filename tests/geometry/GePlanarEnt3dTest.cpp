// Tests of planes, point projections and mirrors, extents relations and ring areas.
#include <gtest/gtest.h>

#include <cmath>

#include "../../geometry/OdGePlanarEntImpl.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointSetUtils.h"
#include "Ge/OdGeRay3d.h"
#include "Ge/OdGeTorus.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"

TEST(GePlane, ConstructionFrames)
{
  OdGePlane plane(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 5));
  OdGePoint3d origin;
  OdGeVector3d axis1, axis2;
  plane.getCoordSystem(origin, axis1, axis2);
  expectNear(plane.normal(), OdGeVector3d(0, 0, 1));
  expectNear(axis1, OdGeVector3d(1, 0, 0));
  expectNear(axis2, OdGeVector3d(0, 5, 0));
  const OdGePoint3d p(4, -7, 3);
  expectNear(plane.evalPoint(plane.paramOf(p)), p);
  expectNear(plane.paramOf(p), OdGePoint2d(3, -1.8));

  plane.set(OdGePoint3d(), OdGeVector3d(1, 0, 0));
  plane.getCoordSystem(origin, axis1, axis2);
  expectNear(axis1, OdGeVector3d(0, 1, 0));
  expectNear(axis2, OdGeVector3d(0, 0, 1));

  // Three points with the middle one as the origin; swapping the outer two
  // reverses the normal.
  plane.set(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(0, 1, 0));
  expectNear(plane.normal(), OdGeVector3d(0, 0, 1));
  plane.set(OdGePoint3d(0, 1, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  expectNear(plane.normal(), OdGeVector3d(0, 0, -1));

  // Axes at 45 degrees: the normal is the product of the unit axes, sin 45 long,
  // and signed distances scale with it.
  plane.set(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(1, 1, 0));
  EXPECT_NEAR(std::sqrt(0.5), plane.normal().length(), 1e-15);
  EXPECT_NEAR(std::sqrt(0.5) * 2, plane.signedDistanceTo(OdGePoint3d(5, 5, 2)), 1e-15);

  double a, b, c, d;
  OdGePlane(OdGePoint3d(0, 0, 5), OdGeVector3d(0, 0, 1)).getCoefficients(a, b, c, d);
  EXPECT_EQ(0.0, a);
  EXPECT_EQ(0.0, b);
  EXPECT_EQ(1.0, c);
  EXPECT_EQ(-5.0, d);

  OdGePoint3d uPnt, vPnt;
  OdGePlane(OdGePoint3d(1, 1, 1), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 3)).get(uPnt, origin, vPnt);
  expectNear(uPnt, OdGePoint3d(3, 1, 1));
  expectNear(vPnt, OdGePoint3d(1, 1, 4));
  OdGeVector3d unit1, unit2;
  OdGePlane(OdGePoint3d(1, 1, 1), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 3)).get(origin, unit1, unit2);
  expectNear(unit2, OdGeVector3d(0, 0, 1));
}

TEST(GePlane, DegenerateInputReportsInvalidInput)
{
  // Coincident points give a zero axis; with the default hook that throws.
  try
  {
    OdGePlane plane(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1), OdGePoint3d(0, 1, 0));
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eInvalidInput, error.code());
  }
  GeErrorRecorder recorder;
  OdGePlane plane(OdGePoint3d(0, 0, 7), OdGeVector3d(0, 0, 1));
  plane.set(OdGePoint3d(), OdGeVector3d());
  // Three distinct points on one line span no plane either.
  plane.set(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  EXPECT_EQ(std::vector<int>({5, 5}), GeErrorRecorder::codes());
  EXPECT_NEAR(7.0, plane.pointOnPlane().z, 0.0);
}

TEST(GePlane, LineCrossingsAndClosestPoints)
{
  const OdGePlane& xy = OdGePlane::kXYPlane;
  OdGePoint3d pt(9, 9, 9), onLine;
  // Parallel within the point tolerance: no crossing, the point untouched; the
  // closest point is the projection of the bound nearer the plane.
  const OdGeLineSeg3d flat(OdGePoint3d(0, 0, 2), OdGePoint3d(4, 0, 2 + 1e-11));
  EXPECT_FALSE(xy.intersectWith(flat, pt));
  expectNear(pt, OdGePoint3d(9, 9, 9), 0.0);
  expectNear(xy.closestPointToLinearEnt(flat, onLine), OdGePoint3d(0, 0, 0));
  expectNear(onLine, OdGePoint3d(0, 0, 2));
  const OdGeLineSeg3d tilted(OdGePoint3d(0, 0, 2), OdGePoint3d(4, 0, 3));
  expectNear(xy.closestPointToLinearEnt(tilted, onLine), OdGePoint3d(0, 0, 0));
  // A parallel infinite line: its bounds are both 0.
  expectNear(xy.closestPointToLinearEnt(OdGeLine3d(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 0)),
                                        onLine),
             OdGePoint3d(1, 2, 0));

  // A ray pointing away: false, yet the carrier's crossing is written.
  const OdGeRay3d away(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 1, 1));
  EXPECT_FALSE(xy.intersectWith(away, pt));
  expectNear(pt, OdGePoint3d(1, 0, 0));
  const OdGeRay3d toward(OdGePoint3d(1, 1, 1), OdGeVector3d(0, -1, -1));
  ASSERT_TRUE(xy.intersectWith(toward, pt));
  expectNear(xy.closestPointToLinearEnt(toward, onLine), OdGePoint3d(1, 0, 0));
  expectNear(onLine, OdGePoint3d(1, 0, 0));
  // The linear entity's own form hands over to the plane.
  ASSERT_TRUE(toward.intersectWith(xy, pt));
  expectNear(pt, OdGePoint3d(1, 0, 0));

  EXPECT_TRUE(xy.isParallelTo(flat, OdGeTol(1e-9)));
  EXPECT_FALSE(xy.isParallelTo(tilted));
  EXPECT_TRUE(xy.isPerpendicularTo(OdGeLine3d(OdGePoint3d(), OdGeVector3d(0, 0, -3))));
  EXPECT_FALSE(xy.isPerpendicularTo(tilted));

  // Projection along a direction.
  OdGePoint3d proj(5, 5, 5);
  EXPECT_FALSE(xy.project(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 1, 0), proj));
  expectNear(proj, OdGePoint3d(5, 5, 5), 0.0);
  ASSERT_TRUE(xy.project(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, -1), proj));
  expectNear(proj, OdGePoint3d(4, 2, 0));
}

TEST(GePlane, PlanePairs)
{
  const OdGePlane& xy = OdGePlane::kXYPlane;
  const OdGePlane above(OdGePoint3d(3, 4, 2), OdGeVector3d(0, 0, -1));
  OdGeLine3d line(OdGePoint3d(7, 7, 7), OdGeVector3d(1, 1, 1));
  EXPECT_FALSE(xy.intersectWith(above, line));
  expectNear(line.pointOnLine(), OdGePoint3d(7, 7, 7), 0.0);
  EXPECT_TRUE(xy.isParallelTo(above));
  EXPECT_FALSE(xy.isCoplanarTo(above));
  EXPECT_TRUE(above.isCoplanarTo(OdGePlane(OdGePoint3d(-9, 1, 2), OdGeVector3d(0, 0, 1))));
  OdGePoint3d onOther;
  const OdGePoint3d onThis = xy.closestPointToPlanarEnt(above, onOther);
  EXPECT_TRUE(xy.isOn(onThis));
  EXPECT_TRUE(above.isOn(onOther));
  EXPECT_NEAR(2.0, onThis.distanceTo(onOther), 1e-12);

  // A shallow crossing: the direction's length is the sine of the angle.
  const double angle = 0.01;
  const OdGePlane shallow(OdGePoint3d(0, 0, 1), OdGeVector3d(0, -std::sin(angle), std::cos(angle)));
  ASSERT_TRUE(xy.intersectWith(shallow, line));
  EXPECT_NEAR(std::sin(angle), (line.evalPoint(1.0) - line.evalPoint(0.0)).length(), 1e-15);
  EXPECT_TRUE(xy.isOn(line.pointOnLine(), OdGeTol(1e-9)));
  EXPECT_TRUE(shallow.isOn(line.pointOnLine(), OdGeTol(1e-9)));
  const OdGePoint3d crossing = xy.closestPointToPlanarEnt(shallow, onOther);
  EXPECT_TRUE(shallow.isOn(crossing, OdGeTol(1e-9)));
  EXPECT_TRUE(xy.isOn(crossing, OdGeTol(1e-9)));
  EXPECT_TRUE(xy.isPerpendicularTo(OdGePlane::kYZPlane));
  EXPECT_FALSE(xy.isPerpendicularTo(shallow));
}

TEST(GePlane, NormalOrientationAndEvaluation)
{
  OdGePlane plane(OdGePoint3d(1, 0, 0), OdGeVector3d(0, 2, 0), OdGeVector3d(0, 0, 3));
  EXPECT_FALSE(plane.isNormalReversed());
  plane.reverseNormal();
  EXPECT_TRUE(plane.isNormalReversed());
  expectNear(plane.normal(), OdGeVector3d(-1, 0, 0));
  plane.rotateBy(1.0, OdGeVector3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  EXPECT_TRUE(plane.isNormalReversed());

  OdGeVector3dArray derivs;
  derivs.append(OdGeVector3d(1, 1, 1));
  OdGeVector3d normal;
  const OdGePoint3d pt = plane.evalPoint(OdGePoint2d(1, 1), 1, derivs, normal);
  EXPECT_EQ(0u, derivs.length());
  expectNear(normal, plane.normal(), 0.0);
  EXPECT_TRUE(plane.isOn(pt));
  EXPECT_FALSE(plane.isClosedInU());

  OdGePoint3d foot;
  ASSERT_TRUE(OdGePlane::kXYPlane.project(OdGePoint3d(1, 2, 3), foot));
  expectNear(foot, OdGePoint3d(1, 2, 0));

  // The planar entity itself cannot copy itself.
  const OdGePlanarEntImpl bare;
  EXPECT_THROW(bare.copy(), OdError);
  const OdGePlane copy(plane);
  EXPECT_TRUE(copy.isEqualTo(plane));
  EXPECT_FALSE(copy.isEqualTo(OdGePlane::kXYPlane));
}

TEST(GePointProjection, ProjectionsAndMirrors)
{
  const OdGePlane plane(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 0, 1));
  expectNear(OdGePoint3d(2, 3, 5).project(plane, OdGeVector3d(1, 0, 1)), OdGePoint3d(-2, 3, 1));
  expectNear(OdGePoint3d(2, 3, 5).orthoProject(plane), OdGePoint3d(2, 3, 1));
  try
  {
    OdGePoint3d(2, 3, 5).project(plane, OdGeVector3d(1, 0, 0));
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eInvalidAxis, error.code());
  }

  OdGePoint3d onPlane(4, 4, 1);
  expectNear(onPlane.mirror(plane), OdGePoint3d(4, 4, 1));
  OdGePoint3d off(4, 4, 3.5);
  expectNear(off.mirror(plane), OdGePoint3d(4, 4, -1.5));

  // Plane coordinates scale with the axes' lengths.
  const OdGePlane scaled(OdGePoint3d(1, 1, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 3, 0));
  expectNear(OdGePoint3d(2, 3, 7).convert2d(scaled), OdGePoint2d(2, 6));

  OdGePoint2d p(3, 1);
  expectNear(p.mirror(OdGeLine2d(OdGePoint2d(0, 0), OdGeVector2d(1, 1))), OdGePoint2d(1, 3));
  OdGePoint2d q(3, 1);
  expectNear(q.mirror(OdGeLine2d(OdGePoint2d(0, 2), OdGeVector2d(5, 0))), OdGePoint2d(3, 3));
  // A line without a direction mirrors through the origin.
  OdGePoint2d r(3, 1);
  expectNear(r.mirror(OdGeLine2d(OdGePoint2d(5, 5), OdGeVector2d(0, 0))), OdGePoint2d(-3, -1));
}

TEST(GeExtentsRelations, Boxes3d)
{
  const OdGeExtents3d unit(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  struct Case
  {
    OdGeExtents3d other;
    int expected;
  } cases[] = {
      {unit, 2},
      {OdGeExtents3d(OdGePoint3d(0.2, 0.2, 0.2), OdGePoint3d(0.8, 0.8, 0.8)), 2},
      {OdGeExtents3d(OdGePoint3d(-1, -1, -1), OdGePoint3d(2, 2, 2)), 3},
      {OdGeExtents3d(OdGePoint3d(0.5, 0.5, 0.5), OdGePoint3d(2, 2, 2)), 4},
      {OdGeExtents3d(OdGePoint3d(1 + 5e-11, 0, 0), OdGePoint3d(2, 1, 1)), 4},
      {OdGeExtents3d(OdGePoint3d(1 + 1e-9, 0, 0), OdGePoint3d(2, 1, 1)), 1},
      {OdGeExtents3d(OdGePoint3d(0, 0, -3), OdGePoint3d(1, 1, -2)), 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, unit.intersectWith(c.other)) << c.other.minPoint().x;

  OdGeExtents3d common;
  EXPECT_EQ(4, unit.intersectWith(unit, &common));
  expectNear(common.minPoint(), unit.minPoint(), 0.0);
  expectNear(common.maxPoint(), unit.maxPoint(), 0.0);
  EXPECT_EQ(4, unit.intersectWith(cases[3].other, &common));
  expectNear(common.minPoint(), OdGePoint3d(0.5, 0.5, 0.5), 0.0);
  EXPECT_EQ(0, unit.intersectWith(cases[4].other, &common));

  // Axes code: x from the z axis (2), y from the x axis (0).
  const OdGeExtents3d box(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  OdGeExtents2d flat;
  box.toExtents2d(flat, 2 | (0 << 2));
  expectNear(flat.minPoint(), OdGePoint2d(3, 1), 0.0);
  expectNear(flat.maxPoint(), OdGePoint2d(6, 4), 0.0);
  OdGeExtents3d back(OdGePoint3d(9, 9, 9), OdGePoint3d(9, 9, 9));
  back.setFromExtents2d(flat, 2 | (0 << 2));
  expectNear(back.minPoint(), OdGePoint3d(1, 0, 3), 0.0);
  expectNear(back.maxPoint(), OdGePoint3d(4, 0, 6), 0.0);
}

TEST(GeExtentsRelations, Boxes2dAreExact)
{
  const OdGeExtents2d unit(OdGePoint2d(0, 0), OdGePoint2d(1, 1));
  EXPECT_EQ(1, unit.intersectWith(OdGeExtents2d(OdGePoint2d(1 + 5e-11, 0), OdGePoint2d(2, 1))));
  EXPECT_EQ(4, unit.intersectWith(OdGeExtents2d(OdGePoint2d(1, 0), OdGePoint2d(2, 1))));
  EXPECT_EQ(2, unit.intersectWith(unit));
  EXPECT_EQ(3, unit.intersectWith(OdGeExtents2d(OdGePoint2d(-1, 0), OdGePoint2d(1, 2))));
  OdGeExtents2d common;
  EXPECT_EQ(0, unit.intersectWith(OdGeExtents2d(OdGePoint2d(2, 2), OdGePoint2d(3, 3)), &common));
  EXPECT_EQ(4, unit.intersectWith(OdGeExtents2d(OdGePoint2d(0.5, -1), OdGePoint2d(3, 0.5)), &common));
  expectNear(common.minPoint(), OdGePoint2d(0.5, 0), 0.0);
  expectNear(common.maxPoint(), OdGePoint2d(1, 0.5), 0.0);
}

TEST(GeExtentsRelations, TwiceSignedAreaOfRings)
{
  auto ring = [](std::initializer_list<OdGePoint3d> pts) {
    OdGePoint3dArray a;
    for (const OdGePoint3d& p : pts) a.append(p);
    return a;
  };
  const OdGePoint3d a(0, 0, 0), b(1, 0, 5), c(1, 1, 0), d(0, 1, -5);
  EXPECT_DOUBLE_EQ(2.0, odgeTwiceSignedAreaXY(ring({a, b, c, d})));
  EXPECT_DOUBLE_EQ(2.0, odgeTwiceSignedAreaXY(ring({a, b, c, d, a})));
  EXPECT_DOUBLE_EQ(-2.0, odgeTwiceSignedAreaXY(ring({a, d, c, b})));
  EXPECT_DOUBLE_EQ(0.0, odgeTwiceSignedAreaXY(ring({c})));
  // A triangle of base 4 and height 3: area 6.
  EXPECT_DOUBLE_EQ(12.0, odgeTwiceSignedAreaXY(ring({OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0),
                                                     OdGePoint3d(1, 3, 0)})));
  EXPECT_THROW(odgeTwiceSignedAreaXY(OdGePoint3dArray()), OdError_InvalidIndex);
}

TEST(GeTorusFront, ShapesAnglesAndRadii)
{
  struct Case
  {
    double bigR, r;
    bool ring, horn, outer, inner, degenerate;
  } cases[] = {
      {2, 1, true, false, false, false, false},
      {1, 1, false, true, false, false, true},
      {1, 2, false, false, true, false, true},
      {-1, 2, false, false, false, true, true},
  };
  for (const Case& c : cases)
  {
    const OdGeTorus torus(c.bigR, c.r, OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 1));
    EXPECT_EQ(c.ring, torus.isRingShaped()) << c.bigR << " " << c.r;
    EXPECT_EQ(c.ring, torus.hasHole()) << c.bigR << " " << c.r;
    EXPECT_EQ(c.horn, torus.isHornShaped()) << c.bigR << " " << c.r;
    EXPECT_EQ(c.outer, torus.isOuterSpindle()) << c.bigR << " " << c.r;
    EXPECT_EQ(c.inner, torus.isInnerSpindle()) << c.bigR << " " << c.r;
    EXPECT_EQ(c.degenerate, torus.isDegenerateShape()) << c.bigR << " " << c.r;
  }

  OdGeTorus torus;
  EXPECT_EQ(OdGe::kTorus, torus.type());
  EXPECT_TRUE(torus.isKindOf(OdGe::kSurface));
  EXPECT_EQ(1.0, torus.majorRadius());
  EXPECT_EQ(0.5, torus.minorRadius());
  double start = 0, end = 0;
  torus.getAnglesInU(start, end);
  EXPECT_NEAR(-3.14159265358979, start, 1e-12);
  EXPECT_NEAR(3.14159265358979, end, 1e-12);
  torus.setVReversed(true);
  torus.setAnglesInV(0.5, 1.0);
  torus.getAnglesInV(start, end);
  EXPECT_NEAR(0.5, start, 1e-15);
  EXPECT_NEAR(1.0, end, 1e-15);
  torus.setVReversed(false);
  torus.getAnglesInV(start, end);
  EXPECT_NEAR(-1.0, start, 1e-15);
  EXPECT_NEAR(-0.5, end, 1e-15);

  torus.reverseNormal();
  EXPECT_EQ(-0.5, torus.minorRadius());
  EXPECT_FALSE(torus.hasOuterNormal());

  torus.set(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 0, 2), OdGeVector3d(1, 0, 0), 5, 2, 0.1, 0.2, 0.3,
            0.4);
  expectNear(torus.center(), OdGePoint3d(1, 1, 1));
  expectNear(torus.axisOfSymmetry(), OdGeVector3d(0, 0, 1));
  expectNear(torus.refAxis(), OdGeVector3d(1, 0, 0));
  torus.getAnglesInV(start, end);
  EXPECT_NEAR(0.3, start, 1e-15);
  EXPECT_NEAR(0.4, end, 1e-15);

  OdGeTorus other;
  const void* pImpl = other.impl();
  other = torus;
  EXPECT_EQ(pImpl, other.impl());
  EXPECT_EQ(5.0, other.majorRadius());
}
