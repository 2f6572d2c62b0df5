// Tests of 3d matrices: products, tests, inverse with its singularity rules and
// the builders.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;

OdGeMatrix3d sampleAffine()
{
  OdGeMatrix3d m = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3), OdGePoint3d(4, -5, 6));
  m.postMultBy(OdGeMatrix3d::scaling(OdGeScale3d(2, 3, 0.5), OdGePoint3d(1, 1, 1)));
  return m;
}

int expectOneCode()
{
  EXPECT_EQ(GeErrorRecorder::codes().size(), 1u);
  return GeErrorRecorder::codes().empty() ? 0 : GeErrorRecorder::codes()[0];
}
}  // namespace

TEST(GeMatrix3d, IdentityAndProducts)
{
  const OdGeMatrix3d id;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(id.entry[i][j], i == j ? 1.0 : 0.0);
  EXPECT_TRUE(OdGeMatrix3d::kIdentity == id);

  const OdGeMatrix3d t = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  const OdGeMatrix3d s = OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin);
  // Points are column vectors: (t * s) p scales first.
  expectNear((t * s) * OdGePoint3d(1, 1, 1), OdGePoint3d(3, 4, 5));
  expectNear((s * t) * OdGePoint3d(1, 1, 1), OdGePoint3d(4, 6, 8));

  // Aliased products.
  OdGeMatrix3d a = t;
  a.setToProduct(a, a);
  expectNear(a, OdGeMatrix3d::translation(OdGeVector3d(2, 4, 6)));
  OdGeMatrix3d b = t;
  b.preMultBy(s);
  expectNear(b, s * t);
  OdGeMatrix3d c = t;
  c *= s;
  expectNear(c, t * s);

  OdGeMatrix3d m = sampleAffine();
  const OdGeMatrix3d tr = m.transpose();
  EXPECT_EQ(tr.entry[0][3], m.entry[3][0]);
  EXPECT_EQ(tr.entry[2][1], m.entry[1][2]);
  m.transposeIt().transposeIt();
  expectNear(m, sampleAffine(), 0.0);
}

TEST(GeMatrix3d, EqualityAndPerspective)
{
  OdGeMatrix3d m;
  m.entry[2][3] = 1e-10;
  EXPECT_TRUE(m == OdGeMatrix3d::kIdentity);
  m.entry[2][3] = 1.1e-10;
  EXPECT_TRUE(m != OdGeMatrix3d::kIdentity);

  OdGeMatrix3d p;
  EXPECT_FALSE(p.isPerspective());
  p.entry[3][2] = 1e-10;
  EXPECT_FALSE(p.isPerspective());
  p.entry[3][2] = 1e-9;
  EXPECT_TRUE(p.isPerspective());
  OdGeMatrix3d w;
  w.entry[3][3] = 5.0;  // m33 is not looked at
  EXPECT_FALSE(w.isPerspective());
}

TEST(GeMatrix3d, SingularAndOrthoTests)
{
  EXPECT_FALSE(OdGeMatrix3d::kIdentity.isSingular());
  OdGeMatrix3d m;
  m.setCoordSystem(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 1));
  EXPECT_TRUE(m.isSingular());
  m.setCoordSystem(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(0, 0, 1e-11));
  EXPECT_TRUE(m.isSingular());
  EXPECT_TRUE(m.isScaledOrtho());  // a zero column counts as perpendicular
  EXPECT_FALSE(m.isUniScaledOrtho());

  const OdGeMatrix3d r = OdGeMatrix3d::rotation(0.3, OdGeVector3d(1, 1, 0), OdGePoint3d(1, 2, 3));
  EXPECT_TRUE(r.isUniScaledOrtho());
  EXPECT_TRUE((r * OdGeMatrix3d::scaling(3.0, OdGePoint3d::kOrigin)).isUniScaledOrtho());
  const OdGeMatrix3d ns = r * OdGeMatrix3d::scaling(OdGeScale3d(1, 2, 3), OdGePoint3d::kOrigin);
  EXPECT_TRUE(ns.isScaledOrtho());
  EXPECT_FALSE(ns.isUniScaledOrtho());
  EXPECT_NEAR(ns.scale(), 3.0, 1e-12);

  OdGeMatrix3d skew;
  skew.entry[0][1] = 0.5;
  EXPECT_FALSE(skew.isScaledOrtho());
  skew.entry[2][0] = -7.0;
  EXPECT_EQ(skew.maxAbsEntry(), 7.0);
  EXPECT_DOUBLE_EQ(OdGeMatrix3d::scaling(OdGeScale3d(2, 3, 4), OdGePoint3d(1, 1, 1)).det(), 24.0);
}

TEST(GeMatrix3d, InverseOfAffineMatrices)
{
  const OdGeMatrix3d m = sampleAffine();
  expectNear(m * m.inverse(), OdGeMatrix3d::kIdentity, 1e-12);
  expectNear(m.inverse() * m, OdGeMatrix3d::kIdentity, 1e-12);
  OdGeMatrix3d n = m;
  n.invert();
  expectNear(n, m.inverse(), 0.0);

  // The threshold form leaves the bottom row the caller put there.
  OdGeMatrix3d result;
  result.entry[3][0] = 42.0;
  ASSERT_TRUE(m.inverse(result, 1e-10));
  EXPECT_EQ(result.entry[3][0], 42.0);

  // |det| equal to the threshold succeeds; below it fails and leaves the result.
  const OdGeMatrix3d half = OdGeMatrix3d::scaling(0.5, OdGePoint3d::kOrigin);  // det 0.125
  OdGeMatrix3d r1;
  EXPECT_TRUE(half.inverse(r1, 0.125));
  OdGeMatrix3d r2 = OdGeMatrix3d::translation(OdGeVector3d(9, 9, 9));
  EXPECT_FALSE(half.inverse(r2, 0.13));
  EXPECT_EQ(r2.entry[0][3], 9.0);
}

TEST(GeMatrix3d, InverseSingularityThresholds)
{
  // det about 1e-270: succeeds.
  const OdGeMatrix3d big = OdGeMatrix3d::scaling(1e-90, OdGePoint3d::kOrigin).inverse();
  expectNear(big, OdGeMatrix3d::scaling(1e90, OdGePoint3d::kOrigin), 1e78);
  // det about 1e-330: code 147.
  try
  {
    OdGeMatrix3d::scaling(1e-110, OdGePoint3d::kOrigin).inverse();
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eDegenerateGeometry);
  }
  // The tolerance form throws code 5 directly, whatever the hook.
  GeErrorRecorder recorder;
  OdGeMatrix3d zero;
  zero.entry[0][0] = zero.entry[1][1] = zero.entry[2][2] = 0.0;
  try
  {
    zero.inverse(OdGeContext::defaultTol);
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(e.code(), eInvalidInput);
  }
  EXPECT_TRUE(GeErrorRecorder::codes().empty());
  EXPECT_THROW(OdGeMatrix3d::scaling(1e-4, OdGePoint3d::kOrigin).inverse(OdGeTol(1e-10, 1e-11)), OdError);
  EXPECT_NO_THROW(OdGeMatrix3d::scaling(1e-3, OdGePoint3d::kOrigin).inverse(OdGeTol(1e-10, 1e-9)));

  // With a returning hook the zero matrix reports 147 and gives the identity.
  const OdGeMatrix3d inv = zero.inverse();
  EXPECT_EQ(expectOneCode(), eDegenerateGeometry);
  expectNear(inv, OdGeMatrix3d::kIdentity, 0.0);
}

TEST(GeMatrix3d, InverseNeverPassesNaNOn)
{
  GeErrorRecorder recorder;
  OdGeMatrix3d m;
  m.entry[1][2] = std::numeric_limits<double>::quiet_NaN();
  const OdGeMatrix3d inv = m.inverse();
  EXPECT_EQ(expectOneCode(), eDegenerateGeometry);
  expectNear(inv, OdGeMatrix3d::kIdentity, 0.0);

  // A threshold of zero on the zero matrix must not divide by zero.
  OdGeMatrix3d zero;
  zero.entry[0][0] = zero.entry[1][1] = zero.entry[2][2] = 0.0;
  OdGeMatrix3d r;
  EXPECT_FALSE(zero.inverse(r, 0.0));
  // Entries that overflow in the inverse.
  OdGeMatrix3d tiny = OdGeMatrix3d::scaling(1e-100, OdGePoint3d::kOrigin);
  tiny.entry[0][3] = 1e300;
  EXPECT_FALSE(tiny.inverse(r, 1e-300));
}

TEST(GeMatrix3d, PerspectiveMatrixIsInvertedAsAFull4x4Matrix)
{
  OdGeMatrix3d p = sampleAffine();
  p.entry[3][0] = 0.01;
  p.entry[3][1] = -0.02;
  p.entry[3][2] = 0.25;
  p.entry[3][3] = 2.0;
  const OdGeMatrix3d inv = p.inverse();
  expectNear(p * inv, OdGeMatrix3d::kIdentity, 1e-12);
  expectNear(inv * p, OdGeMatrix3d::kIdentity, 1e-12);
  // A point survives the round trip through the projection.
  OdGePoint3d q(1.5, -2, 0.75);
  OdGePoint3d back = q;
  back.transformBy(p).transformBy(inv);
  expectNear(back, q, 1e-12);

  // A singular projective matrix (bottom row equal to the first row) reports 147.
  OdGeMatrix3d s;
  s.entry[3][0] = 1.0;
  s.entry[3][3] = 0.0;
  EXPECT_THROW(s.inverse(), OdError);
}

TEST(GeMatrix3d, ZeroSmallEntries)
{
  OdGeMatrix3d m;
  m.entry[0][1] = -1e-11;
  m.entry[0][2] = 1.0000001e-10;
  m.entry[1][0] = 1e-10;
  m.zeroSmallEntries();
  EXPECT_EQ(m.entry[0][1], 0.0);
  EXPECT_FALSE(std::signbit(m.entry[0][1]));
  EXPECT_EQ(m.entry[0][2], 1.0000001e-10);
  EXPECT_EQ(m.entry[1][0], 0.0);
}

TEST(GeMatrix3d, CoordinateSystems)
{
  OdGeMatrix3d m;
  m.setCoordSystem(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0), OdGeVector3d(0, 0, 1));
  m.entry[3][0] = 0.5;
  m.setCoordSystem(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0), OdGeVector3d(0, 0, 1));
  EXPECT_EQ(m.entry[3][0], 0.0);  // bottom row reset
  OdGePoint3d o;
  OdGeVector3d x, y, z;
  m.getCoordSystem(o, x, y, z);
  expectNear(o, OdGePoint3d(1, 2, 3));
  expectNear(x, OdGeVector3d(0, 1, 0));
  expectNear(y, OdGeVector3d(-1, 0, 0));
  expectNear(m.translation(), OdGeVector3d(1, 2, 3));
  expectNear(m * OdGePoint3d(1, 0, 0), OdGePoint3d(1, 3, 3));
  m.setTranslation(OdGeVector3d(0, 0, 0));
  expectNear(m.getCsOrigin(), OdGePoint3d::kOrigin);
}

TEST(GeMatrix3d, Rotation)
{
  expectNear(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(0, 0, 1), OdGePoint3d::kOrigin) * OdGePoint3d(1, 0, 0),
             OdGePoint3d(0, 1, 0));
  expectNear(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(0, 0, -1), OdGePoint3d::kOrigin) * OdGePoint3d(1, 0, 0),
             OdGePoint3d(0, -1, 0));
  // A non-unit axis along z takes the general path with the same result.
  expectNear(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(0, 0, 2), OdGePoint3d::kOrigin) * OdGePoint3d(1, 0, 0),
             OdGePoint3d(0, 1, 0));
  expectNear(OdGeMatrix3d::rotation(kPi, OdGeVector3d(0, 0, 1), OdGePoint3d(1, 1, 0)) * OdGePoint3d(0, 0, 5),
             OdGePoint3d(2, 2, 5));
  expectNear(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(1, 0, 0), OdGePoint3d::kOrigin) * OdGePoint3d(0, 1, 0),
             OdGePoint3d(0, 0, 1));
  expectNear(OdGeMatrix3d::rotation(2 * kPi / 3, OdGeVector3d(1, 1, 1), OdGePoint3d::kOrigin) * OdGePoint3d(1, 0, 0),
             OdGePoint3d(0, 1, 0));

  // Below 1e-10 the result is exactly the identity.
  const OdGeMatrix3d small = OdGeMatrix3d::rotation(5e-11, OdGeVector3d(1, 2, 3), OdGePoint3d(7, 8, 9));
  expectNear(small, OdGeMatrix3d::kIdentity, 0.0);

  EXPECT_THROW(OdGeMatrix3d::rotation(2e10, OdGeVector3d(0, 0, 1), OdGePoint3d::kOrigin), OdError);
  EXPECT_THROW(OdGeMatrix3d::rotation(1.0, OdGeVector3d(0, 0, 0), OdGePoint3d::kOrigin), OdError);
  GeErrorRecorder recorder;
  const OdGeMatrix3d huge = OdGeMatrix3d::rotation(2e10, OdGeVector3d(0, 0, 1), OdGePoint3d::kOrigin);
  EXPECT_EQ(expectOneCode(), eInvalidInput);
  expectNear(huge, OdGeMatrix3d::kIdentity, 0.0);
  GeErrorRecorder::codes().clear();
  const OdGeMatrix3d nan =
    OdGeMatrix3d::rotation(std::numeric_limits<double>::quiet_NaN(), OdGeVector3d(0, 0, 1), OdGePoint3d::kOrigin);
  EXPECT_EQ(expectOneCode(), eInvalidInput);
  expectNear(nan, OdGeMatrix3d::kIdentity, 0.0);
}

TEST(GeMatrix3d, ScalingAndMirroringAboutAPoint)
{
  expectNear(OdGeMatrix3d::scaling(2.0, OdGePoint3d(1, 1, 1)) * OdGePoint3d(2, 3, 4), OdGePoint3d(3, 5, 7));
  expectNear(OdGeMatrix3d::scaling(OdGeScale3d(1, 2, 3), OdGePoint3d(1, 1, 1)) * OdGePoint3d(2, 2, 2),
             OdGePoint3d(2, 3, 4));
  expectNear(OdGeMatrix3d::mirroring(OdGePoint3d(1, 2, 3)) * OdGePoint3d(0, 0, 0), OdGePoint3d(2, 4, 6));
}

TEST(GeMatrix3d, PlaneToWorldArbitraryAxis)
{
  expectNear(OdGeMatrix3d::planeToWorld(OdGeVector3d(0, 0, 1)), OdGeMatrix3d::kIdentity, 0.0);
  // Near the z axis the x axis comes from world y x n: about (1, 0, -0.01).
  const OdGeMatrix3d a = OdGeMatrix3d::planeToWorld(OdGeVector3d(0.01, 0, 1));
  EXPECT_GT(a.getCsXAxis().x, 0.99);
  EXPECT_LT(a.getCsXAxis().z, 0.0);
  // Farther away from z x n: the x axis is (0, 1, 0).
  const OdGeMatrix3d b = OdGeMatrix3d::planeToWorld(OdGeVector3d(0.02, 0, 1));
  expectNear(b.getCsXAxis(), OdGeVector3d(0, 1, 0));
  for (const OdGeMatrix3d* m : {&a, &b})
  {
    EXPECT_TRUE(m->isUniScaledOrtho());
    EXPECT_NEAR(m->det(), 1.0, 1e-12);
  }
  const OdGeVector3d n(1, 2, 3);
  expectNear(OdGeMatrix3d::worldToPlane(n) * OdGeMatrix3d::planeToWorld(n), OdGeMatrix3d::kIdentity, 1e-12);
  expectNear(OdGeMatrix3d::planeToWorld(n).getCsZAxis(), n.normal());
  EXPECT_THROW(OdGeMatrix3d::planeToWorld(OdGeVector3d(0, 0, 0)), OdError);
}

TEST(GeMatrix3d, AlignCoordSystems)
{
  const OdGeMatrix3d m = OdGeMatrix3d::alignCoordSystems(
    OdGePoint3d(1, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(0, 0, 1), OdGePoint3d(0, 0, 5),
    OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0), OdGeVector3d(0, 0, 1));
  expectNear(m * OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 5));
  expectNear(m * OdGePoint3d(2, 0, 0), OdGePoint3d(0, 1, 5));
  // A degenerate source system reports 147.
  EXPECT_THROW(OdGeMatrix3d::alignCoordSystems(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0), OdGeVector3d(1, 0, 0),
                                               OdGeVector3d(0, 0, 1), OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0),
                                               OdGeVector3d(0, 1, 0), OdGeVector3d(0, 0, 1)),
               OdError);
}

TEST(GeMatrix3d, ConvertToPlaneMatrix)
{
  // A rotation about z keeps the plane; the 2d matrix is the same rotation.
  OdGeVector3d normal(0, 0, 1);
  double elevation = 2.0;
  const OdGeMatrix3d rz = OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(0, 0, 1), OdGePoint3d::kOrigin) *
                          OdGeMatrix3d::translation(OdGeVector3d(0, 0, 3));
  const OdGeMatrix2d m2 = rz.convertToPlaneMatrix(normal, elevation);
  expectNear(normal, OdGeVector3d(0, 0, 1));
  EXPECT_NEAR(elevation, 5.0, 1e-12);
  expectNear(m2 * OdGePoint2d(1, 0), OdGePoint2d(0, 1));

  // A mirror in z flips the normal; in the new plane's coordinates the points
  // land where the 3d transform puts them.
  OdGeVector3d n2(0, 0, 1);
  double e2 = 1.0;
  const OdGeMatrix3d flip = OdGeMatrix3d::scaling(OdGeScale3d(1, 1, -1), OdGePoint3d::kOrigin);
  const OdGeMatrix2d f2 = flip.convertToPlaneMatrix(n2, e2);
  expectNear(n2, OdGeVector3d(0, 0, -1));
  EXPECT_NEAR(e2, 1.0, 1e-12);
  const OdGePoint2d p2 = f2 * OdGePoint2d(3, 4);
  OdGePoint3d world(p2.x, p2.y, e2);
  world.transformBy(OdGeMatrix3d::planeToWorld(n2));
  expectNear(world, flip * OdGePoint3d(3, 4, 1), 1e-12);
}
