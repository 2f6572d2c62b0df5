// Tests of the point-set utilities: plane fitting, normals, extents, slabs and volumes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointSetUtils.h"

namespace
{
OdGePoint3dArray points(std::initializer_list<OdGePoint3d> list)
{
  OdGePoint3dArray result;
  for (const OdGePoint3d& p : list) result.append(p);
  return result;
}
}  // namespace

TEST(GeFitPlane, TriangleTiesChooseYAxis)
{
  OdGePlane plane;
  ASSERT_EQ(0, odgeFitPlane(points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), plane));
  EXPECT_TRUE(plane.pointOnPlane().isEqualTo(OdGePoint3d(0, 0.5, 0)));
  EXPECT_TRUE(plane.normal().isEqualTo(OdGeVector3d(0, 0, -1)));
}

TEST(GeFitPlane, StatusCodes)
{
  struct Case
  {
    const char* name;
    OdGePoint3dArray pts;
    OdInt32 status;
  } cases[] = {
      {"empty", OdGePoint3dArray(), 13},
      {"collinear", points({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), 13},
      {"one point", points({{3, 4, 5}}), 14},
      {"two coincident", points({{1, 1, 1}, {1 + 1e-11, 1, 1}}), 14},
      {"two distinct", points({{0, 0, 0}, {1, 0, 0}}), 13},
      {"off plane", points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.01}}), 12},
      {"square", points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 0},
      {"nan", points({{0, 0, 0}, {1, 0, 0}, {NAN, 1, 0}}), 13},
  };
  for (const Case& c : cases)
  {
    OdGePlane plane;
    EXPECT_EQ(c.status, odgeFitPlane(c.pts, plane)) << c.name;
    OdGeVector3d normal(7, 7, 7);
    EXPECT_EQ(c.status, odgeFitPlaneNormal(c.pts, &normal)) << c.name;
    if (c.status != 0)
    {
      EXPECT_TRUE(normal.isEqualTo(OdGeVector3d(7, 7, 7))) << c.name;
    }
  }
  OdGePlane plane;
  EXPECT_EQ(13, odgeFitPlane(nullptr, 3, plane));
  const OdGePoint3d one(1, 2, 3);
  EXPECT_EQ(13, odgeFitPlane(&one, -1, plane));
}

TEST(GeFitPlane, OffPlaneLeavesPlaneSet)
{
  OdGePlane plane;
  ASSERT_EQ(12, odgeFitPlane(points({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0.01}}), plane));
  EXPECT_TRUE(plane.pointOnPlane().isEqualTo(OdGePoint3d(1, 0, 0)));
  EXPECT_NEAR(1.0, plane.normal().length(), 1e-12);
}

TEST(GeFitPlaneNormal, SignFollowsExtremePointsAndZIsExact)
{
  OdGeVector3d normal;
  ASSERT_EQ(0, odgeFitPlaneNormal(points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), &normal));
  EXPECT_TRUE(normal.isEqualTo(OdGeVector3d(0, 0, -1)));
  // The same square walked the other way yields the same normal.
  ASSERT_EQ(0, odgeFitPlaneNormal(points({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), &normal));
  EXPECT_TRUE(normal.isEqualTo(OdGeVector3d(0, 0, -1)));
  ASSERT_EQ(0, odgeFitPlaneNormal(points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), &normal));
  EXPECT_EQ(0.0, normal.x);
  EXPECT_EQ(0.0, normal.y);
  EXPECT_EQ(1.0, normal.z);
  EXPECT_EQ(0, odgeFitPlaneNormal(points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), nullptr));
  const OdGePoint3d tilted[] = {{0, 0, 0}, {0, 3, 0}, {0, 0, 2}};
  ASSERT_EQ(0, odgeFitPlaneNormal(tilted, 3, &normal));
  EXPECT_TRUE(normal.isParallelTo(OdGeVector3d(1, 0, 0)));
}

TEST(GeCurvesInPlane, SegmentsAndOtherKinds)
{
  OdGeLineSeg3d in(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0));
  OdGeLineSeg3d out(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  OdGeLine3d line(OdGePoint3d(0, 0, 5), OdGeVector3d(0, 0, 1));
  const OdGeCurve3d* inOnly[] = {&in, &line};
  EXPECT_EQ(0, odgeCurvesInPlane(inOnly, 2, OdGePlane::kXYPlane));
  const OdGeCurve3d* withOut[] = {&in, &out};
  EXPECT_EQ(12, odgeCurvesInPlane(withOut, 2, OdGePlane::kXYPlane));
  EXPECT_EQ(0, odgeCurvesInPlane(nullptr, 0, OdGePlane::kXYPlane));
}

TEST(GePointExtents, PointsAndEmpty)
{
  OdGePoint3d minPt, maxPt;
  odgePointExtents(points({{-1, -2, -3}}), minPt, maxPt);
  EXPECT_TRUE(minPt.isEqualTo(OdGePoint3d(-1, -2, -3)));
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d(-1, -2, -3)));
  odgePointExtents(points({{1, 5, -3}, {-1, 2, 4}}), minPt, maxPt);
  EXPECT_TRUE(minPt.isEqualTo(OdGePoint3d(-1, 2, -3)));
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d(1, 5, 4)));
  odgePointExtents(OdGePoint3dArray(), minPt, maxPt);
  EXPECT_EQ(DBL_MAX, minPt.x);
  EXPECT_EQ(-DBL_MAX, maxPt.z);
}

TEST(GeFindSlab, FirstValueNotBelow)
{
  const std::vector<float> values = {0.0f, 1.0f, 2.0f};
  EXPECT_EQ(2, odgeFindSlab(values, 0, OdGePoint3d(1.5, 0, 0)));
  EXPECT_EQ(-1, odgeFindSlab(values, 1, OdGePoint3d(0, 2.5, 0)));
  EXPECT_EQ(0, odgeFindSlab(values, 2, OdGePoint3d(0, 0, -1)));
  EXPECT_EQ(1, odgeFindSlab(values, 2, OdGePoint3d(0, 0, 1)));
  EXPECT_EQ(-1, odgeFindSlab(std::vector<float>(), 0, OdGePoint3d()));
  EXPECT_EQ(-1, odgeFindSlab(values, 3, OdGePoint3d()));
}

TEST(GeMeshVolume, TetrahedronAndBadLengths)
{
  const OdGePoint3d o(0, 0, 0), a(1, 0, 0), b(0, 1, 0), c(0, 0, 1);
  // Outward, counter-clockwise seen from outside.
  const OdGePoint3dArray tri = points({o, b, a, o, a, c, o, c, b, a, b, c});
  double volume = 0;
  ASSERT_EQ(0, odgeMeshVolume(tri, volume));
  EXPECT_NEAR(1.0 / 6.0, volume, 1e-15);
  const OdGePoint3d apex(5, -3, 2);
  ASSERT_EQ(0, odgeMeshVolume(tri, volume, &apex));
  EXPECT_NEAR(1.0 / 6.0, volume, 1e-12);
  OdGePoint3dArray eleven(tri);
  eleven.removeLast();
  volume = 42;
  EXPECT_EQ(13, odgeMeshVolume(eleven, volume));
  EXPECT_EQ(13, odgeMeshVolume(OdGePoint3dArray(), volume));
  EXPECT_EQ(42, volume);
  EXPECT_NEAR(-1.0 / 6.0, odgeTetraVolume(a, c, b), 1e-15);
}
