// Tests of the gradient colouring of hatch fill meshes, the boundary crossing check and the fan normal.
#include <gtest/gtest.h>

#include <cmath>

#include "DbHatchExplode.h"
#include "DbHatchFillCache.h"
#include "DbHatchGradientColor.h"
#include "DbHatchSelfIntersection.h"
#include "OdDbHatch.h"
#include "OdError.h"

namespace
{
OdDbHatchGradientBox box10() { return OdDbHatchGradientBox{0.0, 0.0, 10.0, 10.0}; }

// A mesh of one triangle with the given corners and edge bytes.
OdDbHatchFillCache triangle(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c,
                            OdUInt8 e0 = 1, OdUInt8 e1 = 1, OdUInt8 e2 = 1)
{
  OdDbHatchFillCache cache;
  cache.m_vertices.append(OdGePoint3d(a.x, a.y, 0));
  cache.m_vertices.append(OdGePoint3d(b.x, b.y, 0));
  cache.m_vertices.append(OdGePoint3d(c.x, c.y, 0));
  cache.m_faceList.append(3);
  cache.m_faceList.append(0);
  cache.m_faceList.append(1);
  cache.m_faceList.append(2);
  cache.m_edgeVisibility.append(e0);
  cache.m_edgeVisibility.append(e1);
  cache.m_edgeVisibility.append(e2);
  return cache;
}

double meshArea(const OdDbHatchFillCache& cache)
{
  double sum = 0.0;
  for (unsigned f = 0; f + 3 < cache.m_faceList.size(); f += 4)
  {
    const OdGePoint3d& a = cache.m_vertices[cache.m_faceList[f + 1]];
    const OdGePoint3d& b = cache.m_vertices[cache.m_faceList[f + 2]];
    const OdGePoint3d& c = cache.m_vertices[cache.m_faceList[f + 3]];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
  }
  return sum;
}

OdUInt32 rgb(int r, int g, int b)
{
  OdCmEntityColor c;
  c.setRGB(OdUInt8(r), OdUInt8(g), OdUInt8(b));
  return c.color();
}
int red(const OdCmEntityColor& c) { return int((c.color() >> 16) & 0xFF); }

const int kBlack[3] = {0, 0, 0};
const int kWhite[3] = {255, 255, 255};
}  // namespace

TEST(DbHatchGradientColor, ParameterOfEachKind)
{
  struct Case
  {
    const char* what;
    int kind;
    bool inverted;
    OdGePoint2d point;
    double expected;
  };
  const Case cases[] = {
      {"linear at the left side", OdDbHatch::kGradientLinear, false, OdGePoint2d(0, 3), 0.0},
      {"linear at the right side", OdDbHatch::kGradientLinear, false, OdGePoint2d(10, 3), 1.0},
      {"linear in the middle", OdDbHatch::kGradientLinear, false, OdGePoint2d(5, 7), 0.5},
      {"inverted linear swaps the ends", OdDbHatch::kGradientLinear, true, OdGePoint2d(0, 3), 1.0},
      {"linear beyond the box is clamped", OdDbHatch::kGradientLinear, false, OdGePoint2d(20, 3), 1.0},
      {"spherical at the centre", OdDbHatch::kGradientSpherical, false, OdGePoint2d(5, 5), 1.0},
      {"spherical on the circle", OdDbHatch::kGradientSpherical, false, OdGePoint2d(10, 5), 0.0},
      {"spherical beyond the circle", OdDbHatch::kGradientSpherical, false, OdGePoint2d(10, 10), 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(oddbHatchGradientParameter(c.kind, c.inverted, box10(), 0.0, 0.0, c.point), c.expected, 1e-12)
        << c.what;
  for (int kind : {0, 6, -1})
    EXPECT_THROW(oddbHatchGradientParameter(kind, false, box10(), 0.0, 0.0, OdGePoint2d(1, 1)), OdError) << kind;
  // A box without width or height gives the first colour, not a number.
  const OdDbHatchGradientBox flat{0.0, 0.0, 0.0, 0.0};
  for (int kind = OdDbHatch::kGradientSpherical; kind <= OdDbHatch::kGradientCylinder; ++kind)
  {
    const double t = oddbHatchGradientParameter(kind, false, flat, 0.3, 0.2, OdGePoint2d(0, 0));
    EXPECT_TRUE(t >= 0.0 && t <= 1.0) << kind;
  }
}

TEST(DbHatchGradientColor, BlendRoundsHalfUp)
{
  EXPECT_EQ(oddbHatchBlendGradientColor(0.0, 10, 20, 30, 200, 210, 220).color(),
            rgb(10, 20, 30));
  EXPECT_EQ(oddbHatchBlendGradientColor(1.0, 10, 20, 30, 200, 210, 220).color(),
            rgb(200, 210, 220));
  const OdCmEntityColor half = oddbHatchBlendGradientColor(0.5, 0, 0, 0, 255, 255, 255);
  EXPECT_EQ(red(half), 128);
  EXPECT_EQ(oddbHatchBlendGradientColor(std::nan(""), 1, 2, 3, 9, 9, 9).color(), rgb(1, 2, 3));
}

TEST(DbHatchGradientColor, LinearColoursTheVerticesOnly)
{
  OdDbHatchFillCache cache = triangle(OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(5, 10));
  oddbHatchApplyGradient(cache, OdDbHatch::kGradientLinear, false, 0.0, 0.0, kBlack, kWhite);
  ASSERT_EQ(cache.m_vertices.size(), 3u);
  ASSERT_EQ(cache.m_vertexColors.size(), 3u);
  EXPECT_EQ(red(cache.m_vertexColors[0]), 0);
  EXPECT_EQ(red(cache.m_vertexColors[1]), 255);
  EXPECT_EQ(red(cache.m_vertexColors[2]), 128);
  EXPECT_THROW(oddbHatchApplyGradient(cache, OdDbHatch::kGradientUnknown, false, 0, 0, kBlack, kWhite), OdError);
}

TEST(DbHatchGradientColor, RefinedKindsCoverTheTriangleWithOneColourPerVertex)
{
  for (int kind : {OdDbHatch::kGradientSpherical, OdDbHatch::kGradientHemispherical, OdDbHatch::kGradientCurved, OdDbHatch::kGradientCylinder})
    for (double angle : {0.0, 0.7})
    {
      OdDbHatchFillCache cache = triangle(OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10));
      oddbHatchApplyGradient(cache, kind, false, angle, 0.0, kBlack, kWhite);
      EXPECT_GT(cache.m_faceList.size(), 4u) << kind;
      EXPECT_EQ(cache.m_vertexColors.size(), cache.m_vertices.size()) << kind;
      EXPECT_EQ(cache.m_edgeVisibility.size() * 4, cache.m_faceList.size() * 3) << kind;
      EXPECT_NEAR(meshArea(cache), 50.0, 1e-6) << kind << " " << angle;
      for (unsigned i = 0; i < cache.m_edgeVisibility.size(); ++i) EXPECT_LE(cache.m_edgeVisibility[i], 1);
    }
}

TEST(DbHatchGradientColor, TriangleOrientationDoesNotChangeTheRefinement)
{
  const OdGePoint2d a(1, 1), b(9, 2), c(4, 8);
  OdDbHatchFillCache ccw = triangle(a, b, c, 1, 0, 7);
  OdDbHatchFillCache cw = triangle(a, c, b, 7, 0, 1);
  oddbHatchApplyGradient(ccw, OdDbHatch::kGradientSpherical, false, 0.0, 0.0, kBlack, kWhite);
  oddbHatchApplyGradient(cw, OdDbHatch::kGradientSpherical, false, 0.0, 0.0, kBlack, kWhite);
  ASSERT_EQ(ccw.m_vertices.size(), cw.m_vertices.size());
  for (unsigned i = 0; i < ccw.m_vertices.size(); ++i) EXPECT_TRUE(ccw.m_vertices[i].isEqualTo(cw.m_vertices[i]));
  EXPECT_EQ(ccw.m_edgeVisibility, cw.m_edgeVisibility);
}

namespace
{
struct Boundary
{
  OdArray<OdGeLineSeg2d> segments;
  OdArray<int> loopNumbers;
  OdArray<OdInt32> loopTypes;
  void add(std::initializer_list<OdGePoint2d> points, OdInt32 type = 1)
  {
    const int loop = int(loopTypes.size());
    loopTypes.append(type);
    const std::vector<OdGePoint2d> p(points);
    for (size_t i = 0; i < p.size(); ++i)
    {
      segments.append(OdGeLineSeg2d(p[i], p[(i + 1) % p.size()]));
      loopNumbers.append(loop);
    }
  }
};
}  // namespace

TEST(DbHatchSelfIntersection, CrossingsWithinAndBetweenLoops)
{
  struct Case
  {
    const char* what;
    Boundary boundary;
    bool ok;
    bool cross;
  };
  std::vector<Case> cases;
  {
    Boundary b;
    b.add({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)});
    cases.push_back({"square", b, true, false});
    b.add({OdGePoint2d(3, 3), OdGePoint2d(6, 3), OdGePoint2d(6, 6), OdGePoint2d(3, 6)});
    cases.push_back({"square with a hole", b, true, false});
    b.add({OdGePoint2d(8, 8), OdGePoint2d(12, 8), OdGePoint2d(12, 12), OdGePoint2d(8, 12)});
    cases.push_back({"a third loop across the first", b, true, true});
  }
  {
    Boundary b;
    b.add({OdGePoint2d(0, 0), OdGePoint2d(10, 10), OdGePoint2d(10, 0), OdGePoint2d(0, 10)});
    cases.push_back({"figure eight", b, false, false});
  }
  {
    Boundary b;
    b.add({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(5, 0)});
    cases.push_back({"a loop doubling back on itself", b, true, false});
    Boundary touching;
    touching.add({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(5, 0), OdGePoint2d(5, 5)});
    cases.push_back({"a loop touching itself", touching, false, false});
  }
  {
    Boundary b;
    b.add({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10)}, 0x20 | 1);
    cases.push_back({"open loop", b, false, false});
  }
  {
    Boundary b;
    b.add({OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10)}, 0x100);
    cases.push_back({"only a duplicate", b, false, false});
    b.add({OdGePoint2d(20, 0), OdGePoint2d(30, 0), OdGePoint2d(30, 10)}, 0x88);
    cases.push_back({"and a text island", b, false, false});
  }
  {
    Boundary b;
    b.loopTypes.append(1);
    cases.push_back({"no segments", b, false, false});
  }
  for (const Case& c : cases)
  {
    bool cross = true;
    EXPECT_EQ(oddbHatchCheckSelfIntersection(c.boundary.loopTypes, c.boundary.segments, c.boundary.loopNumbers, cross),
              c.ok)
        << c.what;
    EXPECT_EQ(cross, c.cross) << c.what;
  }
}

TEST(DbHatchSelfIntersection, PointBelowSegmentIgnoresDirection)
{
  for (const OdGeLineSeg2d& s : {OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(2, 0)),
                                 OdGeLineSeg2d(OdGePoint2d(2, 0), OdGePoint2d(0, 0))})
  {
    EXPECT_TRUE(oddbHatchPointBelowSegment(s.startPoint(), s.endPoint(), OdGePoint2d(1, -1)));
    EXPECT_FALSE(oddbHatchPointBelowSegment(s.startPoint(), s.endPoint(), OdGePoint2d(1, 1)));
    EXPECT_FALSE(oddbHatchPointBelowSegment(s.startPoint(), s.endPoint(), OdGePoint2d(1, 0)));
  }
}

TEST(DbHatchExplode, FanNormal)
{
  const OdGePoint3d square[] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0),
                                OdGePoint3d(0, 1, 0)};
  EXPECT_TRUE(odgeFanNormal(4, square).isEqualTo(OdGeVector3d(0, 0, -1)));
  const OdGePoint3d line[] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(2, 0, 0)};
  EXPECT_TRUE(odgeFanNormal(3, line).isZeroLength());
}
