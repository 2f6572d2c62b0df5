// Tests of boxes and parameter intervals.
#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeInterval.h"

TEST(GeExtents3d, EmptyValueAndGrowth)
{
  OdGeExtents3d e;
  EXPECT_FALSE(e.isValidExtents());
  EXPECT_EQ(e.minPoint().x, 1e20);
  EXPECT_EQ(e.maxPoint().z, -1e20);
  e.addPoint(OdGePoint3d(1, 2, 3));
  EXPECT_TRUE(e.isValidExtents());
  expectNear(e.minPoint(), OdGePoint3d(1, 2, 3), 0.0);
  expectNear(e.maxPoint(), OdGePoint3d(1, 2, 3), 0.0);
  e.addPoint(OdGePoint3d(-1, 5, 3));
  expectNear(e.minPoint(), OdGePoint3d(-1, 2, 3), 0.0);
  expectNear(e.maxPoint(), OdGePoint3d(1, 5, 3), 0.0);

  // A point beyond the empty value's corners is taken as it is.
  OdGeExtents3d far;
  far.addPoint(OdGePoint3d(1e25, -1e25, 0));
  expectNear(far.minPoint(), OdGePoint3d(1e25, -1e25, 0), 0.0);

  OdGeExtents3d other(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 1, 1));
  e.addExtents(other);
  expectNear(e.minPoint(), OdGePoint3d(-1, 0, 0), 0.0);
  expectNear(e.maxPoint(), OdGePoint3d(10, 5, 3), 0.0);
  // Empty extents change nothing and take the other's value.
  e.addExtents(OdGeExtents3d());
  expectNear(e.maxPoint(), OdGePoint3d(10, 5, 3), 0.0);
  OdGeExtents3d empty;
  empty.addExtents(other);
  expectNear(empty.minPoint(), other.minPoint(), 0.0);

  OdGePoint3dArray points;
  points.append(OdGePoint3d(1, 1, 1));
  points.append(OdGePoint3d(-2, 4, 0));
  OdGeExtents3d fromArray;
  fromArray.addPoints(points);
  expectNear(fromArray.minPoint(), OdGePoint3d(-2, 1, 0), 0.0);
  OdGeExtents3d none;
  none.addPoints(OdGePoint3dArray());
  EXPECT_FALSE(none.isValidExtents());
}

TEST(GeExtents3d, ContainsDisjointTransform)
{
  const OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  EXPECT_TRUE(box.contains(OdGePoint3d(1 + 1e-10, 0.5, 0.5)));
  EXPECT_FALSE(box.contains(OdGePoint3d(1 + 1e-9, 0.5, 0.5)));
  EXPECT_TRUE(box.contains(OdGeExtents3d(OdGePoint3d(0.2, 0.2, 0.2), OdGePoint3d(0.8, 0.8, 1))));
  EXPECT_FALSE(box.contains(OdGeExtents3d()));
  EXPECT_FALSE(box.isDisjoint(OdGeExtents3d(OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2))));
  EXPECT_TRUE(box.isDisjoint(OdGeExtents3d(OdGePoint3d(1.1, 0, 0), OdGePoint3d(2, 2, 2))));
  EXPECT_TRUE(box.isDisjoint(OdGeExtents3d()));

  OdGeExtents3d rotated = box;
  rotated.transformBy(OdGeMatrix3d::rotation(3.14159265358979323846 / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin));
  expectNear(rotated.minPoint(), OdGePoint3d(-1, 0, 0));
  expectNear(rotated.maxPoint(), OdGePoint3d(0, 1, 1));
  OdGeExtents3d empty;
  empty.transformBy(OdGeMatrix3d::scaling(-1.0, OdGePoint3d::kOrigin));
  EXPECT_FALSE(empty.isValidExtents());
  OdGeExtents3d c;
  c.comparingSet(OdGePoint3d(3, 0, 5), OdGePoint3d(1, 2, 4));
  expectNear(c.minPoint(), OdGePoint3d(1, 0, 4), 0.0);
  expectNear(c.center(), OdGePoint3d(2, 1, 4.5), 0.0);
}

TEST(GeExtents2d, EmptyValueAndGrowth)
{
  OdGeExtents2d e;
  EXPECT_FALSE(e.isValidExtents());
  EXPECT_EQ(e.minPoint().y, 1e20);
  e.addPoint(OdGePoint2d(2, 3)).addPoint(OdGePoint2d(-1, 7));
  expectNear(e.minPoint(), OdGePoint2d(-1, 3), 0.0);
  expectNear(e.maxPoint(), OdGePoint2d(2, 7), 0.0);
  EXPECT_TRUE(e.contains(OdGePoint2d(0, 5)));
  EXPECT_FALSE(e.contains(OdGePoint2d(3, 5)));
  OdGeExtents2d o;
  o.addExtents(e);
  EXPECT_TRUE(o.isValidExtents());
  EXPECT_TRUE(e.contains(o));
  EXPECT_TRUE(e.isDisjoint(OdGeExtents2d(OdGePoint2d(5, 5), OdGePoint2d(6, 6))));
  o.transformBy(OdGeMatrix2d::translation(OdGeVector2d(10, 0)));
  expectNear(o.minPoint(), OdGePoint2d(9, 3), 0.0);
}

TEST(GeInterval, BoundsFlagsAndLength)
{
  const OdGeInterval unbounded(1e-6);
  EXPECT_TRUE(unbounded.isUnbounded());
  EXPECT_FALSE(unbounded.isBounded());
  EXPECT_EQ(unbounded.length(), -1.0);
  EXPECT_EQ(unbounded.tolerance(), 1e-6);
  EXPECT_EQ(OdGeInterval().tolerance(), 1e-12);
  EXPECT_TRUE(unbounded.contains(1e300));

  OdGeInterval i(2.0, 5.0);
  EXPECT_TRUE(i.isBounded());
  EXPECT_FALSE(i.isUnbounded());
  EXPECT_EQ(i.lowerBound(), 2.0);
  EXPECT_EQ(i.upperBound(), 5.0);
  EXPECT_EQ(i.length(), 3.0);
  EXPECT_TRUE(i.contains(5.0 + 1e-12));
  EXPECT_FALSE(i.contains(5.0 + 1e-9));
  EXPECT_FALSE(i.contains(std::nan("")));

  // Bounds are stored as given: a reversed pair is another (empty) interval.
  const OdGeInterval reversed(5.0, 2.0);
  EXPECT_EQ(reversed.lowerBound(), 5.0);
  EXPECT_EQ(reversed.upperBound(), 2.0);
  EXPECT_EQ(reversed.length(), -3.0);
  EXPECT_FALSE(reversed == i);
  EXPECT_FALSE(reversed.contains(3.0));

  const OdGeInterval below(true, 1.0);
  // The one bound is stored on both sides.
  EXPECT_EQ(below.upperBound(), 1.0);
  EXPECT_EQ(below.lowerBound(), 1.0);
  EXPECT_TRUE(below.isBoundedBelow());
  EXPECT_FALSE(below.isBoundedAbove());
  EXPECT_TRUE(below.isUnbounded());
  EXPECT_EQ(below.length(), -1.0);
  EXPECT_TRUE(below.contains(1e10));
  EXPECT_FALSE(below.contains(0.5));

  OdGeInterval j;
  j.setUpper(3.0);
  j.setLower(4.0);  // beyond the upper bound: neither bound moves
  EXPECT_TRUE(j.isBounded());
  EXPECT_EQ(j.upperBound(), 3.0);
  EXPECT_EQ(j.length(), -1.0);
  EXPECT_FALSE(j.isSingleton());
  j.setLower(3.0 + 1e-13);
  EXPECT_TRUE(j.isSingleton());
  j.set();
  EXPECT_TRUE(j.isUnbounded());
}

TEST(GeInterval, EqualityUsesAFixedMarginOnTheStoredBounds)
{
  // The tolerances take no part, the flags must match, and the stored bounds are
  // compared on unbounded sides too.
  const struct
  {
    OdGeInterval a, b;
    bool equal;
  } cases[] = {
    {OdGeInterval(0.0, 1.0, 1e-12), OdGeInterval(0.0, 1.0, 1e-6), true},
    {OdGeInterval(0.0, 1.0), OdGeInterval(5e-11, 1.0), true},
    {OdGeInterval(0.0, 1.0), OdGeInterval(2e-10, 1.0), false},
    {OdGeInterval(0.0, 1.0, 1e-3), OdGeInterval(0.0, 1.0 + 1e-9, 1e-3), false},
    {OdGeInterval(true, 5.0), OdGeInterval(true, 5.0), true},
    {OdGeInterval(true, 5.0), OdGeInterval(false, 5.0), false},
    {OdGeInterval(true, 5.0), OdGeInterval(5.0, 5.0), false},
    {OdGeInterval(1e-12), OdGeInterval(1e-3), true},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.lowerBound() << " " << c.b.lowerBound();
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
  OdGeInterval stale(0.0, 1.0);
  stale.set();  // unbounded, bounds kept
  EXPECT_FALSE(stale == OdGeInterval());
}
