// Tests of the 3d matrix builders and vector conversions that take planes and lines.
#include <cmath>

#include <gtest/gtest.h>

#include "GeCoreTestSupport.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;

OdGeMatrix3d diag(double a, double b, double c)
{
  OdGeMatrix3d m;
  m.entry[0][0] = a;
  m.entry[1][1] = b;
  m.entry[2][2] = c;
  return m;
}
}  // namespace

TEST(GeMatrix3dPlanar, MirroringInThePrincipalPlanes)
{
  expectNear(OdGeMatrix3d::mirroring(OdGePlane::kXYPlane), diag(1, 1, -1), 0.0);
  expectNear(OdGeMatrix3d::mirroring(OdGePlane::kYZPlane), diag(-1, 1, 1), 0.0);
  expectNear(OdGeMatrix3d::mirroring(OdGePlane::kZXPlane), diag(1, -1, 1), 0.0);
  // An equal plane built elsewhere takes the general path to the same result.
  const OdGePlane xy(OdGePoint3d::kOrigin, OdGeVector3d(0, 0, 1));
  expectNear(OdGeMatrix3d::mirroring(xy), diag(1, 1, -1), 1e-15);
  const OdGePlane yz(OdGePoint3d::kOrigin, OdGeVector3d(1, 0, 0));
  expectNear(OdGeMatrix3d::mirroring(yz), diag(-1, 1, 1), 1e-15);
}

TEST(GeMatrix3dPlanar, MirroringInAGeneralPlane)
{
  const OdGePlane plane(OdGePoint3d(0, 0, 2), OdGeVector3d(0, 0, 5));
  expectNear(OdGeMatrix3d::mirroring(plane) * OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 1));
  const OdGePlane diagonal(OdGePoint3d(1, 0, 0), OdGeVector3d(1, 1, 0));
  const OdGeMatrix3d m = OdGeMatrix3d::mirroring(diagonal);
  expectNear(m * OdGePoint3d(0, 0, 7), OdGePoint3d(1, 1, 7));
  expectNear(m * m, OdGeMatrix3d::kIdentity, 1e-14);
  EXPECT_NEAR(m.det(), -1.0, 1e-14);
}

TEST(GeMatrix3dPlanar, MirroringInALineIsAHalfTurn)
{
  const OdGeLine3d zAxis(OdGePoint3d(1, 1, 0), OdGeVector3d(0, 0, 3));
  const OdGeMatrix3d m = OdGeMatrix3d::mirroring(zAxis);
  expectNear(m * OdGePoint3d(2, 1, 5), OdGePoint3d(0, 1, 5));
  expectNear(m * OdGePoint3d(1, 1, -4), OdGePoint3d(1, 1, -4));
  EXPECT_NEAR(m.det(), 1.0, 1e-14);
  const OdGeLine3d slanted(OdGePoint3d::kOrigin, OdGeVector3d(1, 1, 0));
  expectNear(OdGeMatrix3d::mirroring(slanted) * OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), 1e-15);
}

TEST(GeMatrix3dPlanar, Projection)
{
  const OdGePlane ground(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 0, 1));  // z = 1
  expectNear(OdGeMatrix3d::projection(ground, OdGeVector3d(0, 0, 1)) * OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 1));
  expectNear(OdGeMatrix3d::projection(ground, OdGeVector3d(1, 0, 1)) * OdGePoint3d(1, 2, 3), OdGePoint3d(-1, 2, 1));
  expectNear(OdGeMatrix3d::projection(ground, OdGeVector3d(0, 0, -7)) * OdGePoint3d(4, 5, -3), OdGePoint3d(4, 5, 1));
}

TEST(GeMatrix3dPlanar, ProjectionAlongThePlaneReportsInvalidInput)
{
  const OdGePlane ground(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 0, 1));
  EXPECT_THROW(OdGeMatrix3d::projection(ground, OdGeVector3d(1, 0, 0)), OdError);
  GeErrorRecorder recorder;
  const OdGeVector3d directions[] = {OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0, 0), OdGeVector3d(1, 1, 1e-11),
                                     OdGeVector3d(std::nan(""), 0, 1)};
  for (const OdGeVector3d& d : directions)
  {
    GeErrorRecorder::codes().clear();
    const OdGeMatrix3d m = OdGeMatrix3d::projection(ground, d);
    ASSERT_EQ(GeErrorRecorder::codes().size(), 1u);
    EXPECT_EQ(GeErrorRecorder::codes()[0], eInvalidInput);
    expectNear(m, OdGeMatrix3d::kIdentity, 0.0);
  }
  // Just outside the tolerance the projection is computed.
  GeErrorRecorder::codes().clear();
  OdGeMatrix3d::projection(ground, OdGeVector3d(1, 0, 1e-9));
  EXPECT_TRUE(GeErrorRecorder::codes().empty());
}

TEST(GeMatrix3dPlanar, PlaneCoordinateSystems)
{
  const OdGePlane plane(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 2, 0), OdGeVector3d(0, 0, 3));
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(plane);
  expectNear(toWorld.getCsOrigin(), OdGePoint3d(1, 2, 3));
  expectNear(toWorld.getCsXAxis(), OdGeVector3d(0, 1, 0));
  expectNear(toWorld.getCsYAxis(), OdGeVector3d(0, 0, 1));
  expectNear(toWorld.getCsZAxis(), OdGeVector3d(1, 0, 0));
  expectNear(OdGeMatrix3d::worldToPlane(plane) * OdGePoint3d(1, 3, 5), OdGePoint3d(1, 2, 0));
}

TEST(GeMatrix3dPlanar, VectorsInPlaneCoordinates)
{
  const OdGePlane plane(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 2, 0), OdGeVector3d(0, 0, 3));
  // set uses the axes as stored; convert2d the unit axes.
  expectNear(OdGeVector3d(plane, OdGeVector2d(1, 1)), OdGeVector3d(0, 2, 3));
  OdGeVector3d v;
  v.set(plane, OdGeVector2d(0.5, 0));
  expectNear(v, OdGeVector3d(0, 1, 0));
  const OdGeVector2d w = OdGeVector3d(7, 2, 3).convert2d(plane);
  EXPECT_NEAR(w.x, 2.0, 1e-15);
  EXPECT_NEAR(w.y, 3.0, 1e-15);
  EXPECT_NEAR(OdGeVector3d(0, 0, -1).angleOnPlane(plane), 3 * kPi / 2, 1e-15);
}
