// Tests of 3d vectors, points and scales: lengths, tolerance rules, angles.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(GeVector3d, LengthWithoutOverflow)
{
  EXPECT_DOUBLE_EQ(OdGeVector3d(3e200, 4e200, 0).length(), 5e200);
  EXPECT_DOUBLE_EQ(OdGeVector3d(1e-200, 0, 0).length(), 1e-200);
  EXPECT_DOUBLE_EQ(OdGeVector3d(3e-200, 0, 4e-200).length(), 5e-200);
  EXPECT_EQ(OdGeVector3d(0, 0, 0).length(), 0.0);
  EXPECT_DOUBLE_EQ(OdGeVector3d(-2, 3, -6).length(), 7.0);
  // A NaN component does not read as zero.
  EXPECT_TRUE(std::isnan(OdGeVector3d(kNaN, 0, 0).length()));
  EXPECT_TRUE(std::isnan(OdGeVector3d(0, 0, kNaN).length()));
  EXPECT_TRUE(std::isinf(OdGeVector3d(std::numeric_limits<double>::infinity(), 1, 0).length()));
}

TEST(GeVector3d, ZeroLengthAtTheTolerance)
{
  const struct
  {
    OdGeVector3d v;
    bool zero;
  } cases[] = {
    {OdGeVector3d(1e-10, 0, 0), true},
    {OdGeVector3d(1.0000001e-10, 0, 0), false},
    {OdGeVector3d(0, -1e-10, 0), true},
    {OdGeVector3d(7e-11, 7e-11, 0), true},   // squared length 0.98e-20
    {OdGeVector3d(7.1e-11, 7.1e-11, 0), false},  // squared length 1.0082e-20
    {OdGeVector3d(0, 0, 0), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.v.isZeroLength(), c.zero) << c.v.x << " " << c.v.y;
  // Exact tests with the zero tolerance.
  EXPECT_TRUE(OdGeVector3d(0, 0, 0).isZeroLength(OdGeContext::zeroTol));
  EXPECT_FALSE(OdGeVector3d(1e-150, 0, 0).isZeroLength(OdGeContext::zeroTol));
}

TEST(GeVector3d, NormalizeIsStrictlyAboveTheTolerance)
{
  int status = -1;
  OdGeVector3d v(1e-10, 0, 0);
  v.normalize(OdGeContext::defaultTol, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(v.x, 1e-10);

  OdGeVector3d w(2e-10, 0, 0);
  w.normalize(OdGeContext::defaultTol, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(w.x, 1.0);

  // The reporting form: code 5, the vector left as it was.
  try
  {
    OdGeVector3d(0, 0, 0).normalize();
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eInvalidInput);
  }
  GeErrorRecorder recorder;
  OdGeVector3d u(1e-11, 0, 0);
  u.normalize();
  EXPECT_EQ(u.x, 1e-11);
  ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
  EXPECT_EQ(GeErrorRecorder::codes()[0], eInvalidInput);
  // A NaN vector is not normalisable either.
  OdGeVector3d n(kNaN, 1, 0);
  n.normalize(OdGeContext::defaultTol, status);
  EXPECT_EQ(status, 1);
}

TEST(GeVector3d, NormalizeGetLengthAndSetLength)
{
  OdGeVector3d v(0, 3, 4);
  EXPECT_DOUBLE_EQ(v.normalizeGetLength(), 5.0);
  expectNear(v, OdGeVector3d(0, 0.6, 0.8));
  OdGeVector3d z(0, 0, 0);
  EXPECT_EQ(z.normalizeGetLength(), 0.0);
  EXPECT_EQ(OdGeVector3d(1, 0, 0).normalizeGetLength(1.0), 0.0);  // strictly above eps
  expectNear(OdGeVector3d(0, 3, 4).setLength(10.0), OdGeVector3d(0, 6, 8));
  expectNear(OdGeVector3d(0, 0, 0).setLength(10.0), OdGeVector3d(0, 0, 0));
}

TEST(GeVector3d, UnitAndEqualTests)
{
  EXPECT_TRUE(OdGeVector3d(1 + 0.9e-10, 0, 0).isUnitLength());
  EXPECT_FALSE(OdGeVector3d(1 + 1.1e-10, 0, 0).isUnitLength());
  // The equality test is a box, not a distance: each component within 1e-10.
  EXPECT_TRUE(OdGeVector3d(1, 2, 3).isEqualTo(OdGeVector3d(1 + 9e-11, 2 - 9e-11, 3 + 9e-11)));
  EXPECT_FALSE(OdGeVector3d(1, 2, 3).isEqualTo(OdGeVector3d(1, 2, 3 + 2e-10)));
  EXPECT_TRUE(OdGeVector3d(1, 2, 3) == OdGeVector3d(1, 2, 3 + 5e-11));
  EXPECT_TRUE(OdGeVector3d(1, 2, 3) != OdGeVector3d(1, 2, 3.001));
  EXPECT_TRUE(OdGeVector3d(1, 2, 3).isEqualTo(OdGeVector3d(1, 2, 3.001), OdGeTol(1e-2)));
}

TEST(GeVector3d, ParallelAndCodirectional)
{
  const struct
  {
    OdGeVector3d a, b;
    bool parallel;
    bool codirectional;
    int status;
  } cases[] = {
    {OdGeVector3d(0, 0, 0), OdGeVector3d(0, 0, 0), true, true, 1},
    {OdGeVector3d(0, 0, 0), OdGeVector3d(1, 0, 0), false, false, 1},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0, 0), false, false, 2},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(-2, 0, 0), true, false, 0},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(5, 0, 0), true, true, 0},
    // The tolerance bounds each component of the difference of the unit vectors.
    {OdGeVector3d(1, 0, 0), OdGeVector3d(1, 0.9e-10, 0), true, true, 0},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(1, 1.1e-10, 0), false, false, 0},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(-1, 0.9e-10, 0), true, false, 0},
    {OdGeVector3d(1, 1, 0), OdGeVector3d(0, 1, 1), false, false, 0},
  };
  for (const auto& c : cases)
  {
    int status = -1;
    EXPECT_EQ(c.a.isParallelTo(c.b, OdGeContext::defaultTol, status), c.parallel);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(c.a.isCodirectionalTo(c.b, OdGeContext::defaultTol, status), c.codirectional);
    EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel);
    EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional);
  }
}

TEST(GeVector3d, Perpendicular)
{
  const struct
  {
    OdGeVector3d a, b;
    bool perpendicular;
    int status;
  } cases[] = {
    {OdGeVector3d(0, 0, 0), OdGeVector3d(1, 2, 3), true, 1},
    {OdGeVector3d(0, 0, 0), OdGeVector3d(0, 0, 0), true, 1},
    {OdGeVector3d(1, 2, 3), OdGeVector3d(0, 0, 0), true, 2},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(0, 7, 0), true, 0},
    // The dot product of the unit vectors against 1e-10.
    {OdGeVector3d(1, 0, 0), OdGeVector3d(0.9e-10, 1, 0), true, 0},
    {OdGeVector3d(1, 0, 0), OdGeVector3d(1.1e-10, 1, 0), false, 0},
    {OdGeVector3d(1000, 0, 0), OdGeVector3d(0.9e-10, 1, 0), true, 0},
  };
  for (const auto& c : cases)
  {
    int status = -1;
    EXPECT_EQ(c.a.isPerpendicularTo(c.b, OdGeContext::defaultTol, status), c.perpendicular);
    EXPECT_EQ(status, c.status);
  }
}

TEST(GeVector3d, Angles)
{
  const OdGeVector3d x(1, 0, 0), y(0, 1, 0);
  EXPECT_DOUBLE_EQ(x.angleTo(y), kPi / 2);
  EXPECT_DOUBLE_EQ(x.angleTo(y, OdGeVector3d(0, 0, -1)), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(x.angleTo(y, OdGeVector3d(0, 0, 1)), kPi / 2);
  EXPECT_EQ(x.angleTo(OdGeVector3d(0, 0, 0)), 0.0);
  EXPECT_EQ(OdGeVector3d(0, 0, 0).angleTo(x), 0.0);
  EXPECT_DOUBLE_EQ(x.angleTo(-x), kPi);
  // Accurate near zero, where acos of a dot product would lose digits.
  EXPECT_NEAR(x.angleTo(OdGeVector3d(1, 1e-9, 0)), 1e-9, 1e-22);
}

TEST(GeVector3d, PerpProjectMirrorRotate)
{
  const OdGeVector3d v(1, 2, 3);
  const OdGeVector3d p = v.perpVector();
  EXPECT_NEAR(p.dotProduct(v), 0.0, 1e-12);
  EXPECT_NEAR(p.length(), 1.0, 1e-12);

  expectNear(v.orthoProject(OdGeVector3d(0, 0, 5)), OdGeVector3d(1, 2, 0));
  int status = -1;
  expectNear(v.orthoProject(OdGeVector3d(0, 0, 0), OdGeContext::defaultTol, status), v);
  EXPECT_EQ(status, 1);
  EXPECT_THROW(v.orthoProject(OdGeVector3d(0, 0, 0)), OdError);

  expectNear(OdGeVector3d(1, 2, 3).mirror(OdGeVector3d(0, 2, 0)), OdGeVector3d(1, -2, 3));
  expectNear(OdGeVector3d(1, 0, 0).rotateBy(kPi / 2, OdGeVector3d(0, 0, 1)), OdGeVector3d(0, 1, 0));
  expectNear(OdGeVector3d(1, 0, 0).rotateBy(kPi / 2, OdGeVector3d(0, 0, -1)), OdGeVector3d(0, -1, 0));

  // A huge angle reports code 5 and leaves the vector.
  GeErrorRecorder recorder;
  expectNear(OdGeVector3d(1, 0, 0).rotateBy(2e10, OdGeVector3d(0, 0, 1)), OdGeVector3d(1, 0, 0));
  ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
  EXPECT_EQ(GeErrorRecorder::codes()[0], eInvalidInput);
}

TEST(GeVector3d, TransformIgnoresTranslation)
{
  OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(5, 6, 7));
  m.entry[0][1] = 2.0;
  expectNear(OdGeVector3d(1, 1, 1).transformBy(m), OdGeVector3d(3, 1, 1));
  expectNear(m * OdGeVector3d(1, 1, 1), OdGeVector3d(3, 1, 1));
  expectNear(2.0 * OdGeVector3d(1, 2, 3), OdGeVector3d(2, 4, 6));
}

TEST(GeVector3d, LargestElement)
{
  EXPECT_EQ(OdGeVector3d(1, 1, 1).largestElement(), 2u);
  EXPECT_EQ(OdGeVector3d(2, 2, 1).largestElement(), 1u);
  EXPECT_EQ(OdGeVector3d(-3, 2, 1).largestElement(), 0u);
  EXPECT_EQ(OdGeVector3d(0, -5, 1).largestElement(), 1u);
}

TEST(GePoint3d, EqualityIsADistanceTest)
{
  const OdGePoint3d p(1, 2, 3);
  // Squared distance against pointTol squared: (7e-11, 7e-11) is within 1e-10.
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d(1 + 7e-11, 2 + 7e-11, 3)));
  EXPECT_FALSE(p.isEqualTo(OdGePoint3d(1 + 7.1e-11, 2 + 7.1e-11, 3)));
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d(1, 2, 3 + 1e-3), OdGeTol(1e-10, 1e-3)));
  EXPECT_FALSE(p.isEqualTo(OdGePoint3d(1, 2, 3 + 1e-3), OdGeTol(1e-3, 1e-10)));
  EXPECT_DOUBLE_EQ(OdGePoint3d(1, 1, 1).distanceTo(OdGePoint3d(4, 5, 1)), 5.0);
  EXPECT_EQ(OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 0));
}

TEST(GePoint3d, TransformDividesByTheHomogeneousCoordinate)
{
  OdGeMatrix3d m;
  m.entry[3][2] = 1.0;  // w = z + 1
  m.entry[0][3] = 2.0;
  OdGePoint3d p(4, 6, 1);
  p.transformBy(m);
  expectNear(p, OdGePoint3d(3, 3, 0.5));
  expectNear(OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3)) * OdGePoint3d(1, 1, 1), OdGePoint3d(2, 3, 4));
}

TEST(GeScale3d, Operations)
{
  EXPECT_TRUE(OdGeScale3d(2, -2, 2).isUniform());
  EXPECT_FALSE(OdGeScale3d(2, -2, 2).isEqualTo(OdGeScale3d(2, 2, 2)));
  EXPECT_FALSE(OdGeScale3d(2, 2.001, 2).isUniform());
  const OdGeScale3d s = OdGeScale3d(1, 2, 3) * OdGeScale3d(2, 2, 2);
  EXPECT_TRUE(s == OdGeScale3d(2, 4, 6));
  EXPECT_TRUE(2.0 * OdGeScale3d(1, 2, 3) == OdGeScale3d(2, 4, 6));
  EXPECT_TRUE(OdGeScale3d(2, 4, 8).inverse() == OdGeScale3d(0.5, 0.25, 0.125));
  OdGeMatrix3d m;
  OdGeScale3d(2, 3, 4).getMatrix(m);
  expectNear(m * OdGePoint3d(1, 1, 1), OdGePoint3d(2, 3, 4));
  EXPECT_TRUE(OdGeMatrix3d(OdGeScale3d(2, 3, 4)) == m);
}

TEST(GeScale3d, ZeroFactorInverseReportsInvalidInput)
{
  EXPECT_THROW(OdGeScale3d(1, 0, 1).inverse(), OdError);
  GeErrorRecorder recorder;
  OdGeScale3d s(2, 0, 4);
  s.invert();
  EXPECT_TRUE(s == OdGeScale3d(2, 0, 4));
  ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
  EXPECT_EQ(GeErrorRecorder::codes()[0], eInvalidInput);
}

TEST(GeScale3d, ExtractAndRemoveScale)
{
  OdGeMatrix3d m;
  m.setCoordSystem(OdGePoint3d(1, 2, 3), OdGeVector3d(-2, 0, 0), OdGeVector3d(0, 3, 0), OdGeVector3d(0, 0, 4));
  OdGeScale3d s;
  s.removeScale(m);
  EXPECT_TRUE(s == OdGeScale3d(-2, 3, 4));
  expectNear(m.getCsXAxis(), OdGeVector3d(1, 0, 0));
  expectNear(m.getCsYAxis(), OdGeVector3d(0, 1, 0));
  expectNear(m.getCsZAxis(), OdGeVector3d(0, 0, 1));
  expectNear(m.getCsOrigin(), OdGePoint3d(1, 2, 3));

  OdGeScale3d e;
  e.extractScale(OdGeMatrix3d::scaling(OdGeScale3d(2, 3, 4), OdGePoint3d(5, 5, 5)));
  EXPECT_TRUE(e == OdGeScale3d(2, 3, 4));
}

TEST(GeScale3d, RemoveScaleOfAZeroColumnReportsInvalidInput)
{
  OdGeMatrix3d m = OdGeMatrix3d::scaling(OdGeScale3d(2, 0, 4), OdGePoint3d::kOrigin);
  const OdGeMatrix3d before = m;
  EXPECT_THROW(OdGeScale3d().removeScale(m), OdError);
  GeErrorRecorder recorder;
  OdGeScale3d s;
  s.removeScale(m);
  EXPECT_EQ(GeErrorRecorder::codes().size(), 1u);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(m.entry[i][j], before.entry[i][j]);
}
