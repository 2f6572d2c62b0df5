// Tests of the 2d bounding block and the 2d point entity base.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGePointEnt2dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
typedef OdGePoint2d P2;
typedef OdGeVector2d V2;
const double kPi = 3.14159265358979323846;

int codeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return int(error.code());
  }
  return -1;
}

void expectBox(const OdGeBoundBlock2d& block, const P2& lo, const P2& hi, double tol = 1e-12)
{
  P2 a, b;
  block.getMinMaxPoints(a, b);
  expectNear(a, lo, tol);
  expectNear(b, hi, tol);
}
}  // namespace

TEST(GeBoundBlock2d, ConstructionAndCorners)
{
  const OdGeBoundBlock2d origin;
  EXPECT_EQ(OdGe::kBoundBlock2d, origin.type());
  EXPECT_TRUE(origin.isBox());
  expectBox(origin, P2(0, 0), P2(0, 0));
  EXPECT_TRUE(origin.contains(P2(0, 0)));
  EXPECT_FALSE(origin.contains(P2(1e-12, 0)));

  expectBox(OdGeBoundBlock2d(P2(3, 1), P2(1, 2)), P2(1, 1), P2(3, 2));
  OdGeBoundBlock2d block(P2(3, 3), P2(1, 1));
  expectBox(block, P2(1, 1), P2(3, 3));
  // set keeps the order: reversed corners give a box that contains nothing and
  // restarts from the next point it is extended by.
  block.set(P2(3, 3), P2(1, 1));
  expectBox(block, P2(3, 3), P2(1, 1));
  EXPECT_FALSE(block.contains(P2(2, 2)));
  block.extend(P2(2, 2));
  expectBox(block, P2(2, 2), P2(2, 2));
  block.extend(P2(-1, 5)).extend(P2(0, 0));
  expectBox(block, P2(-1, 0), P2(2, 5));

  P2 base;
  V2 d1, d2;
  OdGeBoundBlock2d(P2(0, 0), P2(2, 1)).get(base, d1, d2);
  expectNear(base, P2(0, 0));
  EXPECT_EQ(2.0, d1.x);
  EXPECT_EQ(0.0, d1.y);
  EXPECT_EQ(0.0, d2.x);
  EXPECT_EQ(1.0, d2.y);

  OdGeBoundBlock2d box(P2(0, 0), P2(2, 1));
  box.swell(1.0);
  expectBox(box, P2(-1, -1), P2(3, 2));
}

TEST(GeBoundBlock2d, ContainsTable)
{
  const OdGeBoundBlock2d box(P2(0, 0), P2(2, 1));
  // A parallelogram with base (1, 1) and sides (2, 1), (-1, 2).
  const OdGeBoundBlock2d par(P2(1, 1), V2(2, 1), V2(-1, 2));
  EXPECT_FALSE(par.isBox());
  const struct
  {
    P2 p;
    bool inBox;
    bool inPar;
  } cases[] = {
      {P2(0, 0), true, false},  {P2(2, 1), true, false},       {P2(1, 0.5), true, false},
      {P2(1, 1), true, true},   {P2(1.5, 1), true, false},     {P2(1.5, 2), false, true},
      {P2(2, 3), false, true},  {P2(0.5, 1), true, false},    {P2(3, 3.9), false, false},
      {P2(2, 1.5), false, true}, {P2(-0.1, 0), false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
    EXPECT_EQ(c.inBox, box.contains(c.p));
    EXPECT_EQ(c.inPar, par.contains(c.p));
  }
  expectBox(par, P2(0, 1), P2(3, 4));
  // Parallel sides span nothing: invalid input, not a guess.
  EXPECT_EQ(5, codeOf([] { OdGeBoundBlock2d(P2(0, 0), V2(1, 1), V2(2, 2)).contains(P2(0, 0)); }));
  EXPECT_EQ(5, codeOf([] { OdGeBoundBlock2d(P2(0, 0), V2(0, 0), V2(0, 1)).contains(P2(0, 0)); }));
}

TEST(GeBoundBlock2d, Disjointness)
{
  const OdGeBoundBlock2d unit(P2(0, 0), P2(1, 1));
  EXPECT_FALSE(unit.isDisjoint(OdGeBoundBlock2d(P2(1, 0), P2(2, 1))));  // touching
  EXPECT_TRUE(unit.isDisjoint(OdGeBoundBlock2d(P2(1.5, 0), P2(2, 1))));
  EXPECT_TRUE(unit.isDisjoint(OdGeBoundBlock2d(P2(0, -2), P2(1, -1))));
  EXPECT_FALSE(unit.isDisjoint(OdGeBoundBlock2d(P2(0.5, 0.5), P2(5, 5))));
  // One parallelogram goes by its box; two are never reported disjoint.
  const OdGeBoundBlock2d far1(P2(10, 10), V2(1, 1), V2(-1, 1));
  const OdGeBoundBlock2d far2(P2(-10, -10), V2(1, 1), V2(-1, 1));
  EXPECT_TRUE(unit.isDisjoint(far1));
  EXPECT_TRUE(far1.isDisjoint(unit));
  EXPECT_FALSE(far1.isDisjoint(far2));
  EXPECT_FALSE(unit.isDisjoint(OdGeBoundBlock2d(P2(1.5, -0.5), V2(1, 1), V2(-1, 1))));
}

TEST(GeBoundBlock2d, Transformations)
{
  // A rotation keeps the exact rectangle as a parallelogram.
  OdGeBoundBlock2d rotated(P2(0, 0), P2(2, 1));
  const double a = kPi / 6;
  rotated.rotateBy(a);
  EXPECT_FALSE(rotated.isBox());
  P2 base;
  V2 d1, d2;
  rotated.get(base, d1, d2);
  expectNear(base, P2(0, 0));
  EXPECT_NEAR(2 * std::cos(a), d1.x, 1e-12);
  EXPECT_NEAR(2 * std::sin(a), d1.y, 1e-12);
  EXPECT_NEAR(-std::sin(a), d2.x, 1e-12);
  EXPECT_NEAR(std::cos(a), d2.y, 1e-12);
  expectBox(rotated, P2(-std::sin(a), 0), P2(2 * std::cos(a), 2 * std::sin(a) + std::cos(a)));
  // A shear makes the sides oblique: the block becomes the box around them.
  OdGeBoundBlock2d sheared(P2(0, 0), P2(2, 1));
  OdGeMatrix2d shear;
  shear.entry[0][1] = 0.5;
  sheared.transformBy(shear);
  EXPECT_TRUE(sheared.isBox());
  expectBox(sheared, P2(0, 0), P2(2.5, 1));
  // Translation moves both forms.
  OdGeBoundBlock2d moved(P2(0, 0), P2(2, 1));
  moved.translateBy(V2(1, -1));
  expectBox(moved, P2(1, -1), P2(3, 0));
  EXPECT_TRUE(moved.isBox());
  rotated.translateBy(V2(1, 1));
  rotated.get(base, d1, d2);
  expectNear(base, P2(1, 1));
  // Uniform scaling and the identity leave a box as a parallelogram.
  OdGeBoundBlock2d scaled(P2(1, 1), P2(2, 3));
  scaled.scaleBy(2.0);
  EXPECT_FALSE(scaled.isBox());
  expectBox(scaled, P2(2, 2), P2(4, 6));
  scaled.setToBox(true);
  EXPECT_TRUE(scaled.isBox());
  expectBox(scaled, P2(2, 2), P2(4, 6));
  // Mirroring: the parallelogram of the mirrored rectangle.
  OdGeBoundBlock2d mirrored(P2(1, 1), P2(2, 3));
  mirrored.transformBy(OdGeMatrix2d::mirroring(P2(0, 0)));
  expectBox(mirrored, P2(-2, -3), P2(-1, -1));
}

TEST(GeBoundBlock2d, ParallelogramExtendAndSwell)
{
  // Perpendicular sides stay a parallelogram that holds the old block and the point.
  const double s = std::sqrt(0.5);
  OdGeBoundBlock2d diamond(P2(0, 0), V2(s, s), V2(-s, s));
  diamond.extend(P2(0, 3));
  EXPECT_FALSE(diamond.isBox());
  EXPECT_TRUE(diamond.contains(P2(0, 3)));
  EXPECT_TRUE(diamond.contains(P2(0, 0)));
  EXPECT_TRUE(diamond.contains(P2(s, s)));
  EXPECT_FALSE(diamond.contains(P2(0, 3.1)));
  // Oblique sides end as a box holding both.
  OdGeBoundBlock2d oblique(P2(0, 0), V2(2, 0), V2(1, 1));
  oblique.extend(P2(-1, -1));
  EXPECT_TRUE(oblique.isBox());
  EXPECT_TRUE(oblique.contains(P2(-1, -1)));
  EXPECT_TRUE(oblique.contains(P2(3, 1)));
  // Swell moves every side of a parallelogram outwards by the distance.
  OdGeBoundBlock2d par(P2(0, 0), V2(s * 2, s * 2), V2(-s, s));
  par.swell(0.5);
  EXPECT_TRUE(par.contains(P2(-0.5 * s - 0.5 * s + 1e-9, -0.5 * s + 0.5 * s)));
  P2 base;
  V2 d1, d2;
  par.get(base, d1, d2);
  EXPECT_NEAR(3.0, d1.length(), 1e-12);
  EXPECT_NEAR(2.0, d2.length(), 1e-12);
  expectNear(base, P2(0, 0) - V2(s, s) * 0.5 - V2(-s, s) * 0.5, 1e-12);
}

TEST(GeBoundBlock2d, EqualityCopiesAndAssignment)
{
  OdGeBoundBlock2d a(P2(0, 0), P2(1, 1));
  OdGeBoundBlock2d b(P2(0, 0), P2(1, 1));
  EXPECT_TRUE(a.isEqualTo(b));
  // Equal corners but different leftover sides are not equal.
  b.setToBox(false).set(P2(0, 0), P2(1, 1));
  EXPECT_TRUE(b.isBox());
  EXPECT_FALSE(a.isEqualTo(b));
  const OdGeBoundBlock2d par(P2(0, 0), V2(1, 0), V2(0, 1));
  EXPECT_FALSE(a.isEqualTo(par));
  const void* pImpl = a.impl();
  a = par;
  EXPECT_EQ(pImpl, a.impl());
  EXPECT_TRUE(a.isEqualTo(par));
  EXPECT_FALSE(a.isBox());
  const OdGeBoundBlock2d c(a);
  EXPECT_TRUE(c.isEqualTo(par));
  EXPECT_EQ(3, codeOf([&] { c.isOn(P2(0, 0)); }));
}

TEST(GePointEnt2d, BareImplementation)
{
  OdGePointEnt2dImpl point;
  EXPECT_EQ(OdGe::kPointEnt2d, point.type());
  EXPECT_TRUE(point.isKindOf(OdGe::kPointEnt2d));
  EXPECT_TRUE(point.isKindOf(OdGe::kEntity2d));
  EXPECT_FALSE(point.isKindOf(OdGe::kCurve2d));
  EXPECT_FALSE(point.isEqualTo(&point, OdGeContext::defaultTol));
  EXPECT_EQ(3, codeOf([&] { point.copy(); }));
  EXPECT_EQ(3, codeOf([&] { point.transformBy(OdGeMatrix2d()); }));
  EXPECT_EQ(3, codeOf([&] { point.translateBy(V2(1, 0)); }));
  EXPECT_EQ(3, codeOf([&] { point.isOn(P2(), OdGeContext::defaultTol); }));
  EXPECT_EQ(3, codeOf([&] { point.point2d(); }));
  EXPECT_EQ(3, codeOf([&] { P2 p = point; (void)p; }));
  try
  {
    point.point2d();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(OdString(L"Not implemented yet method point2d for Ge type kPointEnt2d"), error.description());
  }
}
