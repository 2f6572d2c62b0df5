// Tests of the clip utilities that go through the polygon clipper: ring
// intersection and triangulation into shells.
#include <cmath>

#include <gtest/gtest.h>

#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePolygonClipper.h"
#include "Ge/OdGeVector3d.h"

namespace
{
double triangleArea2d(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST(GeClipPolygonClipperTest, TriangulatesIntoConsistentShells)
{
  struct Case
  {
    const char* name;
    std::vector<OdGePoint2d> ring;
    int triangles;  // -1: not fixed
    double area;
  } cases[] = {
    {"triangle", {{0, 0}, {2, 0}, {0, 2}}, 1, 2.0},
    {"convex quad", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, 2, 6.0},
    {"concave", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, -1, 10.0},
    {"bowtie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, -1, 2.0},
    {"clockwise", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 2, 6.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdInt32Array faces;
    OdGePoint2dArray vertices;
    int n = odgeTriangulatePolygonToShell2d(c.ring.data(), OdUInt32(c.ring.size()), faces, vertices);
    if (c.triangles >= 0)
    {
      EXPECT_EQ(n, c.triangles);
    }
    ASSERT_EQ(faces.size(), OdUInt32(4 * n));
    double area = 0.0;
    int positive = 0, negative = 0;
    for (int t = 0; t < n; ++t)
    {
      ASSERT_EQ(faces[OdUInt32(4 * t)], 3);
      for (int k = 1; k <= 3; ++k)
        ASSERT_LT(OdUInt32(faces[OdUInt32(4 * t + k)]), vertices.size());
      double a = triangleArea2d(vertices[OdUInt32(faces[OdUInt32(4 * t + 1)])],
                                vertices[OdUInt32(faces[OdUInt32(4 * t + 2)])],
                                vertices[OdUInt32(faces[OdUInt32(4 * t + 3)])]);
      area += std::fabs(a);
      (a > 0 ? positive : negative)++;
    }
    EXPECT_NEAR(area, c.area, 1e-12);
    // Every triangle keeps one orientation.
    EXPECT_TRUE(positive == 0 || negative == 0);

    // The 3d form writes the same shell through the transform.
    OdInt32Array faces3d;
    OdGePoint3dArray vertices3d;
    OdGeMatrix3d xform = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
    EXPECT_EQ(odgeTriangulatePolygonToShell(c.ring.data(), OdUInt32(c.ring.size()), faces3d, vertices3d, xform), n);
    ASSERT_EQ(vertices3d.size(), vertices.size());
    EXPECT_TRUE(faces3d == faces);
    for (OdUInt32 i = 0; i < vertices.size(); ++i)
    {
      EXPECT_EQ(vertices3d[i].x, vertices[i].x + 1);
      EXPECT_EQ(vertices3d[i].y, vertices[i].y + 2);
      EXPECT_EQ(vertices3d[i].z, 3.0);
    }
  }
}

TEST(GeClipPolygonClipperTest, EmptyAndDegenerateRingsGiveNoTriangles)
{
  const OdGePoint2d line[] = {{0, 0}, {1, 1}, {2, 2}};
  const OdGePoint2d two[] = {{0, 0}, {1, 1}};
  struct Case
  {
    const OdGePoint2d* points;
    OdUInt32 count;
  } cases[] = {{nullptr, 0}, {nullptr, 5}, {two, 0}, {two, 2}, {line, 3}};
  for (const Case& c : cases)
  {
    OdInt32Array faces;
    faces.push_back(7);
    OdGePoint2dArray vertices;
    vertices.push_back(OdGePoint2d(5, 5));
    EXPECT_EQ(odgeTriangulatePolygonToShell2d(c.points, c.count, faces, vertices), 0);
    EXPECT_EQ(faces.size(), 0u);
    EXPECT_EQ(vertices.size(), 0u);
    GpcTristrip strips = odgeTriangulateToStrips(c.points, c.count);
    EXPECT_EQ(strips.numStrips, 0);
    gpcFreeTristrip(&strips);
  }
  GpcPolygon p;
  odgeMakeClipperPolygon(p, nullptr, 4);
  ASSERT_EQ(p.numContours, 1);
  EXPECT_EQ(p.hole[0], 0);
  EXPECT_EQ(p.contour[0].numVertices, 0);
  EXPECT_EQ(p.contour[0].vertex, nullptr);
  gpcFreePolygon(&p);
}

TEST(GeClipPolygonClipperTest, IntersectsRings)
{
  const OdGePoint2d a[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const OdGePoint2d b[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
  const OdGePoint2d far[] = {{10, 10}, {11, 10}, {11, 11}, {10, 11}};
  const OdGePoint2d splitter[] = {{-1, 1}, {5, 1}, {5, 3}, {-1, 3}};
  const OdGePoint2d comb[] = {{0, 0}, {1, 0}, {1, 4}, {2, 4}, {2, 0}, {3, 0}, {3, 5}, {0, 5}};
  OdGePoint2dArray result;
  ASSERT_TRUE(odgeIntersectPolygons2d(a, 4, b, 4, result));
  ASSERT_EQ(result.size(), 4u);
  double area = 0.0;
  for (OdUInt32 i = 0; i < 4; ++i)
  {
    EXPECT_GE(result[i].x, 2.0);
    EXPECT_LE(result[i].x, 4.0);
    area += result[i].x * result[(i + 1) % 4].y - result[(i + 1) % 4].x * result[i].y;
  }
  EXPECT_DOUBLE_EQ(std::fabs(area) / 2, 4.0);

  // No intersection, a split into two parts, or too few points: false, and
  // the result is untouched.
  result.clear();
  result.push_back(OdGePoint2d(9, 9));
  EXPECT_FALSE(odgeIntersectPolygons2d(a, 4, far, 4, result));
  EXPECT_FALSE(odgeIntersectPolygons2d(comb, 8, splitter, 4, result));
  EXPECT_FALSE(odgeIntersectPolygons2d(a, 2, b, 4, result));
  EXPECT_FALSE(odgeIntersectPolygons2d(a, 4, nullptr, 4, result));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0], OdGePoint2d(9, 9));
}
}  // namespace
