// Tests of the cylinder front and the parts of its implementation it reaches.
#include <gtest/gtest.h>

#include <cmath>

#include "Ge/OdGeCylinder.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePoint2d.h"
#include "GeCoreTestSupport.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
const OdGeVector3d kX(1.0, 0.0, 0.0), kY(0.0, 1.0, 0.0), kZ(0.0, 0.0, 1.0);

OdGeCylinder unitCylinder(double startAng, double endAng)
{
  return OdGeCylinder(1.0, OdGePoint3d(), kZ, kX, OdGeInterval(0.0, 1.0), startAng, endAng);
}
}  // namespace

TEST(GeCylinder, DefaultCylinder)
{
  OdGeCylinder cylinder;
  EXPECT_EQ(2.0, cylinder.radius());
  expectNear(cylinder.axisOfSymmetry(), kY);
  expectNear(cylinder.refAxis(), kX);
  expectNear(cylinder.evalPoint(OdGePoint2d(0, 0)), OdGePoint3d(2, 0, 0));
  // axis x refAxis is (0, 0, -1): the angle pi/2 points down z.
  expectNear(cylinder.evalPoint(OdGePoint2d(0, kPi / 2.0)), OdGePoint3d(0, 0, -2));
  expectNear(cylinder.evalPoint(OdGePoint2d(1, 0)), OdGePoint3d(2, 2, 0));
  EXPECT_TRUE(cylinder.isClosedInV());
  EXPECT_FALSE(cylinder.isClosedInU());
  OdGeInterval u, v;
  cylinder.getEnvelope(u, v);
  EXPECT_FALSE(u.isBoundedBelow());
  EXPECT_FALSE(u.isBoundedAbove());
  EXPECT_EQ(-kPi, v.lowerBound());
  EXPECT_EQ(kPi, v.upperBound());
  EXPECT_EQ(OdGe::kCylinder, cylinder.type());
  EXPECT_TRUE(cylinder.isKindOf(OdGe::kSurface));
}

TEST(GeCylinder, ParametersFitTheAngleRange)
{
  const OdGeCylinder quarter = unitCylinder(0.0, kPi / 2.0);
  EXPECT_FALSE(quarter.isClosed());
  const struct
  {
    OdGePoint3d point;
    OdGePoint2d param;
  } cases[] = {{OdGePoint3d(-1, 0, 0.5), OdGePoint2d(0.5, kPi)},
               {OdGePoint3d(0, -1, 0.25), OdGePoint2d(0.25, -kPi / 2.0)},
               {OdGePoint3d(0, 0, 2), OdGePoint2d(2, 0)},
               {OdGePoint3d(3, 3, 0), OdGePoint2d(0, kPi / 4.0)}};
  for (const auto& c : cases) expectNear(quarter.paramOf(c.point), c.param, 1e-12);
}

TEST(GeCylinder, SettersKeepTheirRules)
{
  OdGeCylinder cylinder;
  cylinder.setAngles(1.0, -1.0);
  double start = 0.0, end = 0.0;
  cylinder.getAngles(start, end);
  EXPECT_EQ(-1.0, start);
  EXPECT_EQ(1.0, end);
  cylinder.setRadius(-3.0);
  EXPECT_EQ(3.0, cylinder.radius());
  EXPECT_TRUE(cylinder.isOuterNormal());
  cylinder.setIsOuterNormal(false);
  EXPECT_FALSE(cylinder.isOuterNormal());
  OdGeVector3dArray derivs;
  OdGeVector3d normal;
  const OdGePoint3d p = cylinder.evalPoint(OdGePoint2d(0, 0), 1, derivs, normal);
  expectNear(p, OdGePoint3d(3, 0, 0));
  expectNear(normal, -kX);
  cylinder.reverseNormal();
  EXPECT_TRUE(cylinder.isOuterNormal());
  cylinder.setHeight(OdGeInterval(5.0, 1.0));
  OdGeInterval height;
  cylinder.getHeight(height);
  EXPECT_EQ(1.0, height.lowerBound());
  EXPECT_EQ(5.0, height.upperBound());
  EXPECT_DOUBLE_EQ(3.0 * 1.5, cylinder.heightAt(1.5));
  // The reference axis keeps its direction; the axis is made perpendicular to it.
  cylinder.set(1.0, OdGePoint3d(), OdGeVector3d(1, 0, 1), kX, OdGeInterval(), -kPi, kPi);
  expectNear(cylinder.refAxis(), kX);
  expectNear(cylinder.axisOfSymmetry(), kZ);
}

TEST(GeCylinder, IntersectionsWithLines)
{
  const struct
  {
    const char* name;
    OdGeCylinder cylinder;
    OdGeLinearEnt3d* pLine;
    int count;
    OdGePoint3d p1, p2;
  } cases[] = {
      {"across", unitCylinder(-kPi, kPi), new OdGeLine3d(OdGePoint3d(-5, 0, 0.5), kX), 2,
       OdGePoint3d(-1, 0, 0.5), OdGePoint3d(1, 0, 0.5)},
      {"across a quarter", unitCylinder(0.0, kPi / 2.0),
       new OdGeLine3d(OdGePoint3d(-5, 0, 0.5), kX), 1, OdGePoint3d(1, 0, 0.5), OdGePoint3d()},
      {"above the height", unitCylinder(-kPi, kPi), new OdGeLine3d(OdGePoint3d(-5, 0, 1.5), kX), 0,
       OdGePoint3d(), OdGePoint3d()},
      {"tangent", unitCylinder(-kPi, kPi), new OdGeLine3d(OdGePoint3d(1, -5, 0.5), kY), 1,
       OdGePoint3d(1, 0, 0.5), OdGePoint3d()},
      {"short segment", unitCylinder(-kPi, kPi),
       new OdGeLineSeg3d(OdGePoint3d(-0.5, 0, 0.5), OdGePoint3d(0.5, 0, 0.5)), 0, OdGePoint3d(),
       OdGePoint3d()},
      {"along the axis, off the surface", unitCylinder(-kPi, kPi),
       new OdGeLine3d(OdGePoint3d(1.0 + 1e-12, 0, 0), kZ), 0, OdGePoint3d(), OdGePoint3d()},
      {"along the axis, on the surface", unitCylinder(-kPi, kPi),
       new OdGeLine3d(OdGePoint3d(1, 0, 7), kZ), 2, OdGePoint3d(1, 0, 0), OdGePoint3d(1, 0, 1)},
  };
  for (const auto& c : cases)
  {
    int count = -1;
    OdGePoint3d p1(7, 7, 7), p2(7, 7, 7);
    EXPECT_EQ(c.count > 0, c.cylinder.intersectWith(*c.pLine, count, p1, p2)) << c.name;
    EXPECT_EQ(c.count, count) << c.name;
    if (c.count > 0) expectNear(p1, c.p1, 1e-12);
    if (c.count > 1) expectNear(p2, c.p2, 1e-12);
    if (c.count == 0) expectNear(p1, OdGePoint3d(), 0.0);
    delete c.pLine;
  }
  // Unbounded height: a line on the surface along the axis has no isolated points.
  int count = 0;
  OdGePoint3d p1, p2;
  EXPECT_FALSE(OdGeCylinder(1.0, OdGePoint3d(), kZ)
                   .intersectWith(OdGeLine3d(OdGePoint3d(1, 0, 0), kZ), count, p1, p2));
}

TEST(GeCylinder, ProjectionAndAssignment)
{
  const OdGeCylinder cylinder = unitCylinder(0.0, kPi / 2.0);
  OdGePoint3d projected;
  EXPECT_TRUE(cylinder.project(OdGePoint3d(-3, 0, 0.5), projected));
  expectNear(projected, OdGePoint3d(-1, 0, 0.5));
  EXPECT_FALSE(cylinder.project(OdGePoint3d(0, 0, 0.5), projected));
  EXPECT_FALSE(cylinder.project(OdGePoint3d(3, 0, 2), projected));

  OdGeCylinder target;
  const OdGeEntity3dImpl* pBefore = target.impl();
  target = cylinder;
  EXPECT_EQ(pBefore, target.impl());
  EXPECT_TRUE(target.isEqualTo(cylinder));
  OdGeCylinder copy(cylinder);
  EXPECT_NE(cylinder.impl(), copy.impl());
  EXPECT_TRUE(copy.isEqualTo(cylinder));
}
