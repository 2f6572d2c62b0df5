// Tests of 2d vectors, points, scales and matrices.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeScale2d.h"
#include "Ge/OdGeVector2d.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;

OdGeMatrix2d diag(double a, double b)
{
  OdGeMatrix2d m;
  m.entry[0][0] = a;
  m.entry[1][1] = b;
  return m;
}
}  // namespace

TEST(GeVector2d, LengthAndNormalize)
{
  EXPECT_DOUBLE_EQ(OdGeVector2d(3e200, 4e200).length(), 5e200);
  EXPECT_DOUBLE_EQ(OdGeVector2d(-3e-200, 4e-200).length(), 5e-200);
  EXPECT_EQ(OdGeVector2d(0, 0).length(), 0.0);
  EXPECT_TRUE(std::isnan(OdGeVector2d(std::nan(""), 0).length()));
  EXPECT_EQ(OdGeVector2d(3, 4).lengthSqrd(), 25.0);

  OdGeVector2d v(3, 4);
  v.normalize();
  EXPECT_DOUBLE_EQ(v.x, 0.6);
  EXPECT_DOUBLE_EQ(v.y, 0.8);
  EXPECT_THROW(OdGeVector2d(1e-10, 0).normalize(), OdError);
  GeErrorRecorder recorder;
  OdGeVector2d small(1e-11, 0);
  small.normalize();
  EXPECT_EQ(small.x, 1e-11);
  ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
  EXPECT_EQ(GeErrorRecorder::codes()[0], eInvalidInput);
}

TEST(GeVector2d, AnglesAndPerpendiculars)
{
  const struct
  {
    OdGeVector2d v;
    double angle;
  } cases[] = {
    {OdGeVector2d(1, 0), 0.0},
    {OdGeVector2d(0, 1), kPi / 2},
    {OdGeVector2d(-1, 0), kPi},
    {OdGeVector2d(0, -2), 3 * kPi / 2},
    // No direction: the zero vector and a tiny positive x answer 3pi/2.
    {OdGeVector2d(0, 0), 3 * kPi / 2},
    {OdGeVector2d(1e-11, 0), 3 * kPi / 2},
    {OdGeVector2d(-1e-11, 0), kPi},
    // A tiny negative angle rounds up to exactly 2pi.
    {OdGeVector2d(1, -1e-300), 2 * kPi},
  };
  for (const auto& c : cases)
  {
    const double a = c.v.angle();
    EXPECT_EQ(a, c.angle) << c.v.x << " " << c.v.y;
    EXPECT_GE(a, 0.0);
    EXPECT_LE(a, 2 * kPi);
  }
  EXPECT_DOUBLE_EQ(OdGeVector2d(1, 0).angleTo(OdGeVector2d(0, -1)), kPi / 2);
  EXPECT_DOUBLE_EQ(OdGeVector2d(1, 0).angleTo(OdGeVector2d(-1, 0)), kPi);
  EXPECT_EQ(OdGeVector2d(1, 0).angleTo(OdGeVector2d(2, 0)), 0.0);
  // A zero vector has no direction to measure from.
  EXPECT_THROW(OdGeVector2d(1, 0).angleTo(OdGeVector2d(0, 0)), OdError);
  EXPECT_THROW(OdGeVector2d(0, 0).angleTo(OdGeVector2d(1, 0)), OdError);

  const OdGeVector2d p = OdGeVector2d(2, 3).perpVector();
  EXPECT_EQ(p.x, -3.0);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(OdGeVector2d(2, 3).dotProduct(OdGeVector2d(4, -1)), 5.0);
  EXPECT_EQ(OdGeVector2d(1, 0).crossProduct(OdGeVector2d(0, 1)), 1.0);
}

TEST(GeVector2d, PerpendicularUsesTheUnnormalisedDotProduct)
{
  const struct
  {
    OdGeVector2d a, b;
    bool perpendicular;
  } cases[] = {
    {OdGeVector2d(1, 0), OdGeVector2d(0, 1), true},
    {OdGeVector2d(1, 0), OdGeVector2d(1e-10, 1), true},
    {OdGeVector2d(1, 0), OdGeVector2d(1.1e-10, 1), false},
    // Long vectors scale the dot product: not perpendicular although close in angle.
    {OdGeVector2d(1000, 0), OdGeVector2d(1e-14, 1), true},
    {OdGeVector2d(1000, 0), OdGeVector2d(1e-12, 1), false},
    {OdGeVector2d(0, 0), OdGeVector2d(1, 1), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular) << c.a.x << " " << c.b.x;
}

TEST(GeVector2d, EqualAndParallel)
{
  // The length of the difference counts, not each component.
  EXPECT_TRUE(OdGeVector2d(1, 2) == OdGeVector2d(1 + 0.7e-10, 2 - 0.7e-10));
  EXPECT_FALSE(OdGeVector2d(1, 2) == OdGeVector2d(1 + 0.9e-10, 2 - 0.9e-10));
  EXPECT_FALSE(OdGeVector2d(1, 2) == OdGeVector2d(1 + 1.1e-10, 2));
  EXPECT_TRUE(OdGeVector2d(0, 0).isEqualTo(OdGeVector2d(1e-10, 0)));
  EXPECT_FALSE(OdGeVector2d(0, 0).isEqualTo(OdGeVector2d(1e-10, 1e-10)));
  EXPECT_TRUE(OdGeVector2d(1, 0).isParallelTo(OdGeVector2d(-3, 0)));
  EXPECT_FALSE(OdGeVector2d(1, 0).isCodirectionalTo(OdGeVector2d(-3, 0)));
  EXPECT_TRUE(OdGeVector2d(0, 0).isParallelTo(OdGeVector2d(0, 0)));
  // One zero vector against a direction cannot be normalised.
  EXPECT_THROW(OdGeVector2d(0, 0).isParallelTo(OdGeVector2d(1, 0)), OdError);
  int status = -1;
  EXPECT_FALSE(OdGeVector2d(0, 0).isParallelTo(OdGeVector2d(0, 0), OdGeContext::defaultTol, status));
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(OdGeVector2d(1, 0).isParallelTo(OdGeVector2d(0, 0), OdGeContext::defaultTol, status));
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(OdGeVector2d(0, 0).isZeroLength());
  EXPECT_TRUE(OdGeVector2d(1, 0).isUnitLength());
}

TEST(GePoint2d, EqualityAndDistance)
{
  // The distance, not the components, against the point tolerance.
  const OdGePoint2d p(0, 0);
  EXPECT_TRUE(p.isEqualTo(OdGePoint2d(6e-11, 7.9e-11)));
  EXPECT_FALSE(p.isEqualTo(OdGePoint2d(6e-11, 8.1e-11)));
  EXPECT_TRUE(p.isEqualTo(OdGePoint2d(0.0005, 0), OdGeTol(1e-10, 1e-3)));
  EXPECT_DOUBLE_EQ(OdGePoint2d(1, 1).distanceTo(OdGePoint2d(4, 5)), 5.0);
  EXPECT_TRUE(OdGePoint2d::kOrigin == OdGePoint2d(0, 0));
  EXPECT_TRUE(OdGeVector2d::kXAxis == OdGeVector2d(1, 0));
}

TEST(GeMatrix2d, ProductsAndTranspose)
{
  const OdGeMatrix2d t = OdGeMatrix2d::translation(OdGeVector2d(1, 2));
  const OdGeMatrix2d s = OdGeMatrix2d::scaling(2.0, OdGePoint2d::kOrigin);
  expectNear((t * s) * OdGePoint2d(1, 1), OdGePoint2d(3, 4));
  OdGeMatrix2d a = t;
  a.setToProduct(a, a);
  expectNear(a, OdGeMatrix2d::translation(OdGeVector2d(2, 4)));
  OdGeMatrix2d b = t;
  b.preMultBy(s);
  expectNear(b, s * t);

  OdGeMatrix2d m = OdGeMatrix2d::rotation(0.3, OdGePoint2d(1, 2));
  m.entry[2][0] = 7.0;
  const OdGeMatrix2d orig = m;
  EXPECT_EQ(m.transpose().entry[0][2], 7.0);
  m.transposeIt().transposeIt();
  expectNear(m, orig, 0.0);
  EXPECT_TRUE(orig == m);
  m.entry[0][0] += 2e-10;
  EXPECT_TRUE(orig != m);
}

TEST(GeMatrix2d, InverseThreshold)
{
  // det 1e-98 succeeds; about 1e-102 reports code 5.
  const OdGeMatrix2d ok = OdGeMatrix2d::scaling(1e-49, OdGePoint2d::kOrigin).inverse();
  EXPECT_NEAR(ok.entry[0][0], 1e49, 1e35);
  EXPECT_THROW(OdGeMatrix2d::scaling(1e-51, OdGePoint2d::kOrigin).inverse(), OdError);
  GeErrorRecorder recorder;
  const OdGeMatrix2d bad = OdGeMatrix2d::scaling(1e-51, OdGePoint2d::kOrigin).inverse();
  expectNear(bad, OdGeMatrix2d::kIdentity, 0.0);
  ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
  EXPECT_EQ(GeErrorRecorder::codes()[0], eInvalidInput);

  // NaN never passes on silently.
  GeErrorRecorder::codes().clear();
  OdGeMatrix2d n;
  n.entry[0][1] = std::numeric_limits<double>::quiet_NaN();
  expectNear(n.inverse(), OdGeMatrix2d::kIdentity, 0.0);
  EXPECT_EQ(GeErrorRecorder::codes().size(), 1u);
}

TEST(GeMatrix2d, InverseComposes)
{
  OdGeMatrix2d m = OdGeMatrix2d::rotation(0.4, OdGePoint2d(3, -1)) * OdGeMatrix2d::scaling(2.5, OdGePoint2d(1, 1));
  m.entry[0][1] += 0.3;  // a shear
  expectNear(m * m.inverse(), OdGeMatrix2d::kIdentity, 1e-12);
  OdGeMatrix2d i = m;
  i.invert();
  expectNear(i * m, OdGeMatrix2d::kIdentity, 1e-12);
}

TEST(GeMatrix2d, SingularAndOrthoTests)
{
  // The point value of the tolerance decides: det 1e-4 against 1e-3.
  EXPECT_TRUE(diag(0.01, 0.01).isSingular(OdGeTol(1e-10, 1e-3)));
  EXPECT_FALSE(diag(0.01, 0.01).isSingular(OdGeTol(1e-3, 1e-10)));
  EXPECT_DOUBLE_EQ(diag(2, 3).det(), 6.0);

  double scale = 0.0;
  EXPECT_TRUE(diag(2, 2).isUniScaledOrtho(scale));
  EXPECT_EQ(scale, 2.0);
  EXPECT_FALSE(diag(2, 3).isUniScaledOrtho(scale));
  EXPECT_EQ(scale, 3.0);
  scale = -1.0;
  EXPECT_FALSE(diag(0, 3).isUniScaledOrtho(scale));
  EXPECT_EQ(scale, -1.0);  // not written when a test fails early
  EXPECT_TRUE(diag(2, 2).isUniScaledOrtho());
  EXPECT_FALSE(diag(2, 3).isUniScaledOrtho());
  EXPECT_TRUE(diag(2, 3).isScaledOrtho());
  EXPECT_EQ(diag(2, -3).scale(), 3.0);
  OdGeMatrix2d shear;
  shear.entry[0][1] = 0.5;
  EXPECT_FALSE(shear.isScaledOrtho());
}

TEST(GeMatrix2d, Builders)
{
  expectNear(OdGeMatrix2d::rotation(kPi, OdGePoint2d(1, 1)) * OdGePoint2d(0, 0), OdGePoint2d(2, 2));
  expectNear(OdGeMatrix2d::rotation(kPi / 2, OdGePoint2d::kOrigin) * OdGePoint2d(1, 0), OdGePoint2d(0, 1));
  expectNear(OdGeMatrix2d::scaling(3.0, OdGePoint2d(1, 1)) * OdGePoint2d(2, 2), OdGePoint2d(4, 4));
  expectNear(OdGeMatrix2d::mirroring(OdGePoint2d(1, 2)) * OdGePoint2d(0, 0), OdGePoint2d(2, 4));
  expectNear(OdGeMatrix2d::translation(OdGeVector2d(1, -1)) * OdGePoint2d(1, 1), OdGePoint2d(2, 0));

  OdGeMatrix2d cs;
  cs.setCoordSystem(OdGePoint2d(5, 6), OdGeVector2d(0, 1), OdGeVector2d(-1, 0));
  OdGePoint2d o;
  OdGeVector2d x, y;
  cs.getCoordSystem(o, x, y);
  expectNear(o, OdGePoint2d(5, 6));
  EXPECT_TRUE(x == OdGeVector2d(0, 1) && y == OdGeVector2d(-1, 0));
  EXPECT_TRUE(cs.translation() == OdGeVector2d(5, 6));

  const OdGeMatrix2d align =
    OdGeMatrix2d::alignCoordSystems(OdGePoint2d(1, 0), OdGeVector2d(1, 0), OdGeVector2d(0, 1), OdGePoint2d(0, 5),
                                    OdGeVector2d(0, 1), OdGeVector2d(-1, 0));
  expectNear(align * OdGePoint2d(2, 0), OdGePoint2d(0, 6));
  EXPECT_THROW(OdGeMatrix2d::alignCoordSystems(OdGePoint2d(), OdGeVector2d(1, 0), OdGeVector2d(2, 0), OdGePoint2d(),
                                               OdGeVector2d(1, 0), OdGeVector2d(0, 1)),
               OdError);

  // Vectors ignore the translation column.
  EXPECT_TRUE(OdGeMatrix2d::translation(OdGeVector2d(4, 4)) * OdGeVector2d(1, 0) == OdGeVector2d(1, 0));
}

TEST(GeScale2d, Operations)
{
  EXPECT_TRUE(OdGeScale2d(2, -2).isUniform());
  EXPECT_FALSE(OdGeScale2d(2, -2) == OdGeScale2d(2, 2));
  EXPECT_TRUE(OdGeScale2d(2, 4).inverse() == OdGeScale2d(0.5, 0.25));
  EXPECT_THROW(OdGeScale2d(0, 1).inverse(), OdError);
  OdGeMatrix2d m;
  OdGeScale2d(2, 3).getMatrix(m);
  expectNear(m * OdGePoint2d(1, 1), OdGePoint2d(2, 3));
}
