// Tests of the 3d bounding block: both forms, their conversions, transformations
// and the containment and separation tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;

void expectCorners(const OdGeBoundBlock3d& block, const OdGePoint3d& lo, const OdGePoint3d& hi,
                   double tol = 1e-12)
{
  OdGePoint3d minPoint, maxPoint;
  block.getMinMaxPoints(minPoint, maxPoint);
  expectNear(minPoint, lo, tol);
  expectNear(maxPoint, hi, tol);
  expectNear(block.minPoint(), lo, tol);
  expectNear(block.maxPoint(), hi, tol);
}

int errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return -1;
}
}  // namespace

TEST(GeBoundBlock3d, EmptyBoxAndExtend)
{
  OdGeBoundBlock3d block;
  EXPECT_TRUE(block.isBox());
  EXPECT_EQ(OdGe::kBoundBlock3d, block.type());
  expectCorners(block, OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20));
  EXPECT_FALSE(block.contains(OdGePoint3d()));
  block.extend(OdGePoint3d(1, 2, 3));
  expectCorners(block, OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3));
  block.extend(OdGePoint3d(-1, 5, 3));
  expectCorners(block, OdGePoint3d(-1, 2, 3), OdGePoint3d(1, 5, 3));
  EXPECT_TRUE(block.contains(OdGePoint3d(0, 3, 3)));
  EXPECT_TRUE(block.contains(OdGePoint3d(1 + 1e-11, 3, 3)));
  EXPECT_FALSE(block.contains(OdGePoint3d(1 + 1e-9, 3, 3)));

  // Unsorted corners are kept; such a box is empty and restarts at extend.
  block.set(OdGePoint3d(2, 0, 0), OdGePoint3d(1, 1, 1));
  expectCorners(block, OdGePoint3d(2, 0, 0), OdGePoint3d(1, 1, 1));
  EXPECT_FALSE(block.contains(OdGePoint3d(1.5, 0.5, 0.5)));
  block.extend(OdGePoint3d(7, 7, 7));
  expectCorners(block, OdGePoint3d(7, 7, 7), OdGePoint3d(7, 7, 7));

  OdGeBoundBlock3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  box.swell(1.0);
  expectCorners(box, OdGePoint3d(-1, -1, -1), OdGePoint3d(2, 2, 2));
  box.swell(-2.0);
  EXPECT_FALSE(box.contains(box.center()));
}

TEST(GeBoundBlock3d, ParallelepipedFromSides)
{
  OdGeBoundBlock3d block(OdGePoint3d(1, 1, 1), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 4, 0),
                         OdGeVector3d(0, 0, 6));
  EXPECT_FALSE(block.isBox());
  expectNear(block.center(), OdGePoint3d(2, 3, 4));
  expectCorners(block, OdGePoint3d(1, 1, 1), OdGePoint3d(3, 5, 7));
  OdGePoint3d base;
  OdGeVector3d s1, s2, s3;
  block.get(base, s1, s2, s3);
  expectNear(base, OdGePoint3d(1, 1, 1));
  expectNear(s1, OdGeVector3d(2, 0, 0));
  expectNear(s2, OdGeVector3d(0, 4, 0));
  expectNear(s3, OdGeVector3d(0, 0, 6));
  EXPECT_TRUE(block.contains(OdGePoint3d(3, 5, 7)));
  EXPECT_FALSE(block.contains(OdGePoint3d(3.1, 5, 7)));

  // Zero sides take perpendicular directions; three zero sides give a point box.
  block.set(OdGePoint3d(1, 2, 3), OdGeVector3d(), OdGeVector3d(), OdGeVector3d());
  EXPECT_TRUE(block.isBox());
  expectCorners(block, OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3));
  block.set(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 2), OdGeVector3d(), OdGeVector3d());
  expectCorners(block, OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 2));
  block.set(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 0), OdGeVector3d(-1, 1, 0), OdGeVector3d());
  expectCorners(block, OdGePoint3d(-1, 0, 0), OdGePoint3d(1, 2, 0));

  // Parallel or coplanar sides are invalid and leave the block as it was.
  const OdGeBoundBlock3d before(block);
  EXPECT_EQ(eInvalidInput, errorCode(
                               [&]
                               {
                                 block.set(OdGePoint3d(), OdGeVector3d(1, 0, 0),
                                           OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 1));
                               }));
  EXPECT_EQ(eInvalidInput, errorCode(
                               [&]
                               {
                                 block.set(OdGePoint3d(), OdGeVector3d(1, 0, 0),
                                           OdGeVector3d(0, 1, 0), OdGeVector3d(1, 1, 0));
                               }));
  EXPECT_TRUE(block.isEqualTo(before));
  EXPECT_EQ(eInvalidInput, errorCode(
                               [&]
                               {
                                 OdGeBoundBlock3d bad(OdGePoint3d(), OdGeVector3d(0, 3, 0),
                                                      OdGeVector3d(0, -1, 0), OdGeVector3d());
                               }));
}

TEST(GeBoundBlock3d, FormChangesAndTransformations)
{
  // A quarter turn about z: transformBy ends axis-aligned and gives a box again.
  const OdGeMatrix3d quarter = OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d());
  OdGeBoundBlock3d block(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 1, 1));
  block.transformBy(quarter);
  EXPECT_TRUE(block.isBox());
  expectCorners(block, OdGePoint3d(-1, 0, 0), OdGePoint3d(0, 2, 1));

  OdGeBoundBlock3d rotated(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 1, 1));
  rotated.rotateBy(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d());
  EXPECT_FALSE(rotated.isBox());
  expectCorners(rotated, OdGePoint3d(-1, 0, 0), OdGePoint3d(0, 2, 1));

  // An eighth turn stays a parallelepiped; its hull grows.
  OdGeBoundBlock3d tilted(OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 1));
  tilted.transformBy(OdGeMatrix3d::rotation(kPi / 4, OdGeVector3d::kZAxis, OdGePoint3d()));
  EXPECT_FALSE(tilted.isBox());
  const double r = std::sqrt(2.0);
  expectCorners(tilted, OdGePoint3d(-r, -r, 0), OdGePoint3d(r, r, 1));
  tilted.setToBox(true);
  EXPECT_TRUE(tilted.isBox());
  expectCorners(tilted, OdGePoint3d(-r, -r, 0), OdGePoint3d(r, r, 1));
  tilted.setToBox(false);
  EXPECT_FALSE(tilted.isBox());
  expectNear(tilted.center(), OdGePoint3d(0, 0, 0.5));
  expectCorners(tilted, OdGePoint3d(-r, -r, 0), OdGePoint3d(r, r, 1));

  // Scaling a parallelepiped and scaling the box's corners agree.
  OdGeBoundBlock3d pp(OdGePoint3d(0, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 2, 0),
                      OdGeVector3d(0, 0, 2));
  pp.scaleBy(2.0, OdGePoint3d());
  expectNear(pp.center(), OdGePoint3d(2, 2, 2));
  expectCorners(pp, OdGePoint3d(0, 0, 0), OdGePoint3d(4, 4, 4));
  OdGeBoundBlock3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 2));
  box.scaleBy(2.0, OdGePoint3d());
  expectCorners(box, OdGePoint3d(0, 0, 0), OdGePoint3d(4, 4, 4));
  box.translateBy(OdGeVector3d(1, 0, -1));
  expectCorners(box, OdGePoint3d(1, 0, -1), OdGePoint3d(5, 4, 3));
  pp.translateBy(OdGeVector3d(1, 0, -1));
  expectCorners(pp, OdGePoint3d(1, 0, -1), OdGePoint3d(5, 4, 3));

  // Mirroring keeps the shape and makes a parallelepiped.
  OdGeBoundBlock3d mirrored(OdGePoint3d(1, 1, 1), OdGePoint3d(2, 3, 4));
  mirrored.mirror(OdGePlane(OdGePoint3d(), OdGeVector3d::kXAxis));
  EXPECT_FALSE(mirrored.isBox());
  expectCorners(mirrored, OdGePoint3d(-2, 1, 1), OdGePoint3d(-1, 3, 4));
}

TEST(GeBoundBlock3d, ExtendParallelepipedMovesOneFace)
{
  OdGeBoundBlock3d block(OdGePoint3d(0, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 2, 0),
                         OdGeVector3d(0, 0, 2));
  block.extend(OdGePoint3d(5, 1, 1));
  expectCorners(block, OdGePoint3d(0, 0, 0), OdGePoint3d(5, 2, 2));
  block.extend(OdGePoint3d(1, -3, 1));
  expectCorners(block, OdGePoint3d(0, -3, 0), OdGePoint3d(5, 2, 2));
  block.extend(OdGePoint3d(1, 1, 1));
  expectCorners(block, OdGePoint3d(0, -3, 0), OdGePoint3d(5, 2, 2));
}

TEST(GeBoundBlock3d, Disjointness)
{
  const OdGeBoundBlock3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  const OdGeBoundBlock3d touching(OdGePoint3d(1, 0, 0), OdGePoint3d(2, 1, 1));
  const OdGeBoundBlock3d apart(OdGePoint3d(1.001, 0, 0), OdGePoint3d(2, 1, 1));
  EXPECT_FALSE(a.isDisjoint(touching));
  EXPECT_FALSE(touching.isDisjoint(a));
  EXPECT_TRUE(a.isDisjoint(apart));
  EXPECT_TRUE(apart.isDisjoint(a));

  // Two thin skew rods: only the cross product of their long axes parts them.
  const OdGeBoundBlock3d e1(OdGePoint3d(-5, -0.01, -0.01), OdGeVector3d(10, 0, 0),
                            OdGeVector3d(0, 0.02, 0), OdGeVector3d(0, 0, 0.02));
  const double h = 1.0 / std::sqrt(2.0);
  const OdGeVector3d b1(0, h, h), b2(h, -0.5, 0.5), b3(-h, -0.5, 0.5);
  auto rod = [&](const OdGePoint3d& centre)
  {
    const OdGeVector3d s1 = b1 * 10.0, s2 = b2 * 0.02, s3 = b3 * 0.02;
    return OdGeBoundBlock3d(centre - (s1 + s2 + s3) / 2.0, s1, s2, s3);
  };
  EXPECT_TRUE(e1.isDisjoint(rod(OdGePoint3d(0, 0, 0.1))));
  EXPECT_TRUE(rod(OdGePoint3d(0, 0, 0.1)).isDisjoint(e1));
  EXPECT_FALSE(e1.isDisjoint(rod(OdGePoint3d(0, 0, 0.01))));
  // A box and a parallelepiped, both ways.
  EXPECT_FALSE(a.isDisjoint(e1));
  EXPECT_FALSE(e1.isDisjoint(a));
  const OdGeBoundBlock3d far(OdGePoint3d(20, 20, 20), OdGePoint3d(21, 21, 21));
  EXPECT_TRUE(far.isDisjoint(e1));
  EXPECT_TRUE(e1.isDisjoint(far));
}

TEST(GeBoundBlock3d, CopiesAndEquality)
{
  OdGeBoundBlock3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3));
  OdGeBoundBlock3d b(a);
  EXPECT_TRUE(a.isEqualTo(b));
  b.extend(OdGePoint3d(5, 5, 5));
  EXPECT_FALSE(a.isEqualTo(b));
  OdGeBoundBlock3d c;
  c = b;
  EXPECT_TRUE(c.isEqualTo(b));
  b.setToBox(false);
  EXPECT_FALSE(c.isEqualTo(b));
  c = b;
  EXPECT_FALSE(c.isBox());
  EXPECT_TRUE(c.isEqualTo(b));
  c = c;
  EXPECT_TRUE(c.isEqualTo(b));
  std::unique_ptr<OdGeEntity3d> pCopy(c.copy());
  EXPECT_EQ(OdGe::kBoundBlock3d, pCopy->type());
  EXPECT_TRUE(pCopy->isEqualTo(c));
}
