// Tests of the clip utilities: predicates, half-space clipping, splitting and segment clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Ge/OdGeClipUtils.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"

namespace
{
typedef OdGePoint2d P2;
typedef OdGePoint3d P3;
const OdGeTol kTol(1e-6);

OdGePoint2dArray arr2(std::initializer_list<P2> pts)
{
  OdGePoint2dArray a;
  for (const P2& p : pts)
    a.append(p);
  return a;
}

OdGePoint3dArray arr3(std::initializer_list<P3> pts)
{
  OdGePoint3dArray a;
  for (const P3& p : pts)
    a.append(p);
  return a;
}

void expectPoints2(const OdGePoint2dArray& got, std::initializer_list<P2> want)
{
  ASSERT_EQ(got.length(), want.size());
  OdUInt32 i = 0;
  for (const P2& w : want)
  {
    EXPECT_NEAR(got[i].x, w.x, 1e-9) << "point " << i;
    EXPECT_NEAR(got[i].y, w.y, 1e-9) << "point " << i;
    ++i;
  }
}

void expectPoints3(const OdGePoint3dArray& got, std::initializer_list<P3> want)
{
  ASSERT_EQ(got.length(), want.size());
  OdUInt32 i = 0;
  for (const P3& w : want)
  {
    EXPECT_TRUE(got[i].isEqualTo(w, OdGeTol(1e-9)))
      << "point " << i << ": " << got[i].x << "," << got[i].y << "," << got[i].z;
    ++i;
  }
}

// ------------------------------------------------------------------ predicates

TEST(GeClipPredicatesTest, PointNearSegment)
{
  struct Case
  {
    P2 a, b, p;
    bool near;
  };
  const Case cases[] = {
    {P2(0, 0), P2(2, 0), P2(1, 0), true},
    {P2(0, 0), P2(2, 0), P2(1, 5e-7), true},
    {P2(0, 0), P2(2, 0), P2(1, 2e-6), false},
    {P2(0, 0), P2(2, 0), P2(2 + 5e-7, 0), true},
    {P2(0, 0), P2(2, 0), P2(-1e-5, 0), false},
    {P2(1, 1), P2(1, 1), P2(1, 1 + 5e-7), true},  // a point-like segment
    {P2(1, 1), P2(1, 1), P2(2, 1), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(odgeIsPointNearSegment2d(c.a, c.b, c.p, kTol), c.near) << c.p.x << "," << c.p.y;
}

TEST(GeClipPredicatesTest, SegmentsIntersectXY)
{
  struct Case
  {
    const char* what;
    P3 p1, p2, p3, p4;
    bool meet, meetWithPoint;
    P2 point;
  };
  const Case cases[] = {
    {"proper crossing", P3(0, 0, 0), P3(2, 2, 0), P3(0, 2, 0), P3(2, 0, 0), true, true, P2(1, 1)},
    {"crossing, z ignored", P3(0, 0, 5), P3(2, 2, -5), P3(0, 2, 1), P3(2, 0, 9), true, true, P2(1, 1)},
    {"touching at an end", P3(0, 0, 0), P3(1, 0, 0), P3(1, 0, 0), P3(1, 3, 0), true, true, P2(1, 0)},
    {"T junction", P3(0, 0, 0), P3(2, 0, 0), P3(1, 0, 0), P3(1, 3, 0), true, true, P2(1, 0)},
    {"collinear overlap", P3(0, 0, 0), P3(2, 0, 0), P3(1, 0, 0), P3(3, 0, 0), true, false, P2()},
    {"parallel apart", P3(0, 0, 0), P3(2, 0, 0), P3(0, 1, 0), P3(2, 1, 0), false, false, P2()},
    {"apart", P3(0, 0, 0), P3(1, 1, 0), P3(3, 0, 0), P3(2, 1, 0), false, false, P2()},
    {"reversed directions", P3(2, 2, 0), P3(0, 0, 0), P3(2, 0, 0), P3(0, 2, 0), true, true, P2(1, 1)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(odgeSegmentsIntersectXY(c.p1, c.p2, c.p3, c.p4, kTol), c.meet);
    OdGePoint3d x(7, 7, 42);
    EXPECT_EQ(odgeSegmentsIntersectXY(c.p1, c.p2, c.p3, c.p4, kTol, &x), c.meetWithPoint);
    if (c.meetWithPoint)
    {
      EXPECT_NEAR(x.x, c.point.x, 1e-12);
      EXPECT_NEAR(x.y, c.point.y, 1e-12);
      EXPECT_EQ(x.z, 42.0);
    }
  }
}

TEST(GeClipPredicatesTest, EdgeCrossesLeftRay)
{
  EXPECT_TRUE(odgeEdgeCrossesLeftRay(P2(0, 0), P2(0, 2), P2(1, 1), kTol));
  EXPECT_FALSE(odgeEdgeCrossesLeftRay(P2(2, 0), P2(2, 2), P2(1, 1), kTol));
  EXPECT_FALSE(odgeEdgeCrossesLeftRay(P2(0, 0), P2(5, 0), P2(9, 0), kTol));  // horizontal
  EXPECT_FALSE(odgeEdgeCrossesLeftRay(P2(0, 2), P2(0, 4), P2(1, 1), kTol));  // above
}

TEST(GeClipPredicatesTest, PointInPolygon)
{
  const P2 square[] = {P2(0, 0), P2(4, 0), P2(4, 4), P2(0, 4)};
  const P2 withRepeat[] = {P2(0, 0), P2(4, 0), P2(4, 0), P2(4, 4), P2(0, 4)};
  // A polygon with a horizontal edge at the ray's height and a notch.
  const P2 notch[] = {P2(0, 0), P2(4, 0), P2(4, 4), P2(3, 4), P2(3, 2), P2(1, 2), P2(1, 4), P2(0, 4)};
  struct Case
  {
    const char* what;
    const P2* pts;
    OdUInt32 count;
    P2 p;
    int want;
  };
  const Case cases[] = {
    {"inside", square, 4, P2(1, 1), 1},
    {"outside", square, 4, P2(5, 1), 0},
    {"outside left", square, 4, P2(-1, 2), 0},
    {"on an edge", square, 4, P2(2, 0), 2},
    {"near an edge", square, 4, P2(2, 4 + 5e-7), 2},
    {"on a vertex", square, 4, P2(4, 4), 2},
    {"at a vertex's height", square, 4, P2(2, 4 - 1e-3), 1},
    {"repeated vertex", withRepeat, 5, P2(2, 2), 1},
    {"notch: in the left arm at the notch's floor height", notch, 8, P2(0.5, 2), 1},
    {"notch: in the notch", notch, 8, P2(2, 3), 0},
    {"notch: on the notch floor", notch, 8, P2(2, 2), 2},
    {"notch: right of the notch at its height", notch, 8, P2(3.5, 3), 1},
    {"count 0", square, 0, P2(1, 1), 0},
    {"count 1, at its vertex", square, 1, P2(0, 0), 0},
    {"null points", nullptr, 4, P2(1, 1), 0},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(odgePointInPolygon2d(c.p, c.pts, c.count, kTol), c.want) << c.what;
    if (!c.pts || c.count == 0)
      continue;
    OdUInt32Array idx;
    OdGePoint2dArray pts;
    for (OdUInt32 i = 0; i < c.count; ++i)
    {
      pts.append(c.pts[i]);
      idx.append(c.count - 1 - i);  // the same ring backwards
    }
    EXPECT_EQ(odgePointInIndexedPolygon2d(c.p, idx, pts, kTol), c.want) << c.what << " (indexed)";
  }
}

TEST(GeClipPredicatesTest, IndexedPolygonChecksIndices)
{
  const OdGePoint2dArray pts = arr2({P2(0, 0), P2(4, 0), P2(4, 4)});
  OdUInt32Array idx;
  EXPECT_EQ(odgePointInIndexedPolygon2d(P2(1, 1), idx, pts, kTol), 0);
  idx.append(0);
  idx.append(1);
  idx.append(7);
  EXPECT_THROW(odgePointInIndexedPolygon2d(P2(3, 1), idx, pts, kTol), OdError_InvalidIndex);
}

TEST(GeClipPredicatesTest, SelfIntersection)
{
  struct Case
  {
    const char* what;
    std::vector<P2> pts;
    bool want;
  };
  const Case cases[] = {
    {"triangle", {P2(0, 0), P2(1, 0), P2(0, 1)}, false},
    {"square", {P2(0, 0), P2(1, 0), P2(1, 1), P2(0, 1)}, false},
    {"figure eight", {P2(0, 0), P2(2, 2), P2(2, 0), P2(0, 2)}, true},
    {"pentagon with a crossing closing edge", {P2(0, 0), P2(4, 0), P2(4, 4), P2(2, -1), P2(0, 4)}, true},
    {"vertex touching a far edge", {P2(0, 0), P2(4, 0), P2(4, 4), P2(2, 0), P2(0, 4)}, true},
    {"concave, simple", {P2(0, 0), P2(4, 0), P2(4, 4), P2(2, 1), P2(0, 4)}, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(odgeIsPolygonSelfIntersecting2d(c.pts.data(), OdUInt32(c.pts.size()), kTol), c.want) << c.what;
    std::vector<P3> p3;
    for (const P2& p : c.pts)
      p3.push_back(P3(p.x, p.y, 3.0));
    EXPECT_EQ(odgeIsPolygonSelfIntersectingXY(p3.data(), OdUInt32(p3.size()), kTol), c.want) << c.what;
  }
  EXPECT_FALSE(odgeIsPolygonSelfIntersecting2d(nullptr, 5, kTol));
}

TEST(GeClipPredicatesTest, InsertSelfIntersections)
{
  // A figure eight in the middle of a longer array: the crossing appears twice,
  // the elements around the stretch stay in place relative to it.
  OdGePoint3dArray pts = arr3({P3(9, 9, 9), P3(0, 0, 0), P3(2, 2, 0), P3(2, 0, 0), P3(0, 2, 0), P3(8, 8, 8)});
  EXPECT_EQ(odgeInsertSelfIntersectionsXY(pts, 1, 4, kTol), 6u);
  expectPoints3(pts, {P3(9, 9, 9), P3(0, 0, 0), P3(1, 1, 0), P3(2, 2, 0), P3(2, 0, 0), P3(1, 1, 0), P3(0, 2, 0),
                      P3(8, 8, 8)});
  EXPECT_FALSE(odgeIsPolygonSelfIntersectingXY(pts.getPtr() + 1, 6, OdGeTol(0.0)) &&
               odgeInsertSelfIntersectionsXY(pts, 1, 6, kTol) != 6u);
  EXPECT_EQ(odgeInsertSelfIntersectionsXY(pts, 1, 6, kTol), 6u);
  EXPECT_EQ(pts.length(), 8u);

  // The crossing edge is the closing edge: the point goes after the first edge's
  // start and before the ring's first vertex.
  OdGePoint3dArray wrap = arr3({P3(0, 0, 0), P3(4, 0, 0), P3(4, 4, 0), P3(2, -1, 0), P3(0, 4, 0)});
  const OdUInt32 n = odgeInsertSelfIntersectionsXY(wrap, 0, 5, kTol);
  EXPECT_GE(n, 7u);
  EXPECT_EQ(n, wrap.length());
  EXPECT_FALSE(odgeInsertSelfIntersectionsXY(wrap, 0, n, kTol) != n);

  // Out-of-range stretches and short rings are returned unchanged.
  OdGePoint3dArray small = arr3({P3(0, 0, 0), P3(2, 2, 0), P3(2, 0, 0), P3(0, 2, 0)});
  EXPECT_EQ(odgeInsertSelfIntersectionsXY(small, 1, 4, kTol), 4u);
  EXPECT_EQ(odgeInsertSelfIntersectionsXY(small, 0, 3, kTol), 3u);
  EXPECT_EQ(small.length(), 4u);

  // A star with many crossings at several heights ends and leaves a simple ring
  // in the sense that no further proper crossing is found.
  OdGePoint3dArray star;
  for (int i = 0; i < 7; ++i)
  {
    const double a = 2.0 * M_PI * (3 * i % 7) / 7.0;
    star.append(P3(std::cos(a), std::sin(a), 0.0));
  }
  const OdUInt32 m = odgeInsertSelfIntersectionsXY(star, 0, 7, kTol);
  EXPECT_EQ(m, 7u + 2u * 14u);
  EXPECT_EQ(odgeInsertSelfIntersectionsXY(star, 0, m, kTol), m);

  // With a zero tolerance a crossing recomputed next to an inserted vertex can
  // differ from it in the last bit; the rescan still ends, with at most one
  // insertion per possible crossing of the original ring.
  OdGePoint3dArray exact;
  for (int i = 0; i < 7; ++i)
  {
    const double a = 2.0 * M_PI * (3 * i % 7) / 7.0 + 0.1;
    exact.append(P3(1e3 * std::cos(a), 1e3 * std::sin(a), 0.0));
  }
  const OdUInt32 k = odgeInsertSelfIntersectionsXY(exact, 0, 7, OdGeTol(0.0));
  EXPECT_LE(k, 7u + 2u * 14u);
  EXPECT_EQ(k, exact.length());
}

TEST(GeClipPredicatesTest, TrianglePlaneAndPointInTriangle)
{
  const P3 tri[3] = {P3(0, 0, 2), P3(4, 0, 2), P3(0, 4, 2)};
  OdGeVector3d n;
  double d = 0;
  odgeTrianglePlane(tri, n, d);
  EXPECT_NEAR(n.x, 0, 1e-15);
  EXPECT_NEAR(n.y, 0, 1e-15);
  EXPECT_NEAR(n.z, 1, 1e-15);
  EXPECT_NEAR(d, -2, 1e-15);

  struct Case
  {
    P3 p;
    bool testPlane, want;
  };
  const Case cases[] = {
    {P3(1, 1, 2), true, true},        {P3(1, 1, 3), true, false},  {P3(1, 1, 3), false, true},
    {P3(2, 0, 2), true, true},        {P3(0, 0, 2), true, true},   {P3(2, 2, 2), true, true},
    {P3(5, 0, 2), true, false},       {P3(3, 3, 2), true, false},  {P3(-1, 1, 2), true, false},
    {P3(2, -1e-7, 2), true, true},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(odgeIsPointInTriangle(tri, c.p, kTol, &n, c.testPlane, d), c.want) << c.p.x << "," << c.p.y << "," << c.p.z;
    EXPECT_EQ(odgeIsPointInTriangle(tri, c.p, kTol, nullptr, c.testPlane, 12345.0), c.want);
  }
}

TEST(GeClipPredicatesTest, SegmentTriangle)
{
  const P3 tri[3] = {P3(0, 0, 0), P3(4, 0, 0), P3(0, 4, 0)};
  OdGePoint3d x;
  double u = -1;
  ASSERT_TRUE(odgeIntersectSegmentTriangle(tri, P3(1, 1, -1), P3(1, 1, 3), kTol, x, u, 0.0, nullptr));
  EXPECT_TRUE(x.isEqualTo(P3(1, 1, 0)));
  EXPECT_DOUBLE_EQ(u, 0.25);
  // Ending on the plane: the end point itself with parameter exactly 1, or 0.
  ASSERT_TRUE(odgeIntersectSegmentTriangle(tri, P3(1, 1, 3), P3(1, 1, 1e-9), kTol, x, u, 0.0, nullptr));
  EXPECT_EQ(u, 1.0);
  EXPECT_EQ(x.z, 1e-9);
  ASSERT_TRUE(odgeIntersectSegmentTriangle(tri, P3(1, 2, 0), P3(1, 1, 3), kTol, x, u, 0.0, nullptr));
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(x.y, 2.0);
  EXPECT_FALSE(odgeIntersectSegmentTriangle(tri, P3(1, 1, 1), P3(2, 1, 1), kTol, x, u, 0.0, nullptr));
  EXPECT_FALSE(odgeIntersectSegmentTriangle(tri, P3(5, 5, -1), P3(5, 5, 1), kTol, x, u, 0.0, nullptr));
  EXPECT_FALSE(odgeIntersectSegmentTriangle(tri, P3(1, 1, 1), P3(1, 1, 3), kTol, x, u, 0.0, nullptr));
}

TEST(GeClipPredicatesTest, TriangleTriangle)
{
  const P3 a[3] = {P3(0, 0, 0), P3(1, 0, 0), P3(0, 1, 0)};
  const P3 sharedEdge[3] = {P3(0, 0, 0), P3(1, 0, 0), P3(0, 0, 1)};
  const P3 big[3] = {P3(0, 0, 0), P3(2, 0, 0), P3(0, 2, 0)};
  const P3 crossing[3] = {P3(0.5, 0.2, -1), P3(0.5, 0.2, 1), P3(0.5, 1.2, 1)};
  const P3 touching[3] = {P3(0.5, 0.5, 0), P3(1, 2, 1), P3(-1, 2, 1)};
  const P3 coplanar[3] = {P3(0.2, 0.2, 0), P3(3, 0.2, 0), P3(0.2, 3, 0)};
  const P3 above[3] = {P3(0, 0, 1), P3(1, 0, 1), P3(0, 1, 1)};
  struct Case
  {
    const char* what;
    const P3* A;
    const P3* B;
    int want;
  };
  const Case cases[] = {
    {"shared edge", a, sharedEdge, 3}, {"crossing", big, crossing, 2}, {"touching in a point", big, touching, 1},
    {"coplanar overlap", big, coplanar, 0}, {"parallel", a, above, 0},  {"null", nullptr, a, 0},
  };
  for (const Case& c : cases)
  {
    OdGePoint3d p1, p2;
    EXPECT_EQ(odgeIntersectTriangles(c.A, c.B, kTol, p1, p2, nullptr, 0, 0, nullptr), c.want) << c.what;
  }
  OdGePoint3d p1, p2;
  ASSERT_EQ(odgeIntersectTriangles(big, crossing, kTol, p1, p2, nullptr, 0, 0, nullptr), 2);
  EXPECT_TRUE(p1.isEqualTo(P3(0.5, 0.2, 0)));
  EXPECT_TRUE(p2.isEqualTo(P3(0.5, 0.7, 0)));
  EXPECT_TRUE(odgeParamsAtEnds(1e-7, 1 - 1e-7, kTol));
  EXPECT_FALSE(odgeParamsAtEnds(0.5, 1, kTol));
}

// -------------------------------------------------------- half-space clipping

TEST(GeClipHalfSpaceTest, SegmentByPlane)
{
  const P3 o(1, 0, 0);
  const OdGeVector3d n(1, 0, 0);
  P3 s(2, 0, 0), e(3, 1, 0);
  EXPECT_FALSE(odgeClipSegmentByPlane(s, e, o, n));
  EXPECT_TRUE(s.isEqualTo(P3(2, 0, 0)) && e.isEqualTo(P3(3, 1, 0)));
  s.set(0, 0, 0);
  e.set(-1, 5, 0);
  EXPECT_TRUE(odgeClipSegmentByPlane(s, e, o, n));
  EXPECT_TRUE(s.isEqualTo(P3::kOrigin) && e.isEqualTo(P3::kOrigin));
  s.set(0, 0, 0);
  e.set(2, 2, 0);
  EXPECT_TRUE(odgeClipSegmentByPlane(s, e, o, n));
  EXPECT_TRUE(s.isEqualTo(P3(1, 1, 0)));
  EXPECT_TRUE(e.isEqualTo(P3(2, 2, 0)));
  s.set(2, 2, 0);
  e.set(0, 0, 0);
  EXPECT_TRUE(odgeClipSegmentByPlane(s, e, o, n));
  EXPECT_TRUE(s.isEqualTo(P3(2, 2, 0)));
  EXPECT_TRUE(e.isEqualTo(P3(1, 1, 0)));
  // A degenerate normal never reports an error.
  s.set(0, 0, 0);
  e.set(2, 0, 0);
  EXPECT_FALSE(odgeClipSegmentByPlane(s, e, o, OdGeVector3d(0, 0, 0)));
}

TEST(GeClipHalfSpaceTest, PolygonByPlane)
{
  const OdGePoint3dArray square = arr3({P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 2, 0)});
  struct Case
  {
    const char* what;
    OdGePoint3dArray polygon;
    P3 origin;
    OdGeVector3d normal;
    std::initializer_list<P3> want;
  };
  const Case cases[] = {
    {"wholly kept", square, P3(-1, 0, 0), OdGeVector3d(1, 0, 0), {P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 2, 0)}},
    {"wholly removed", square, P3(3, 0, 0), OdGeVector3d(1, 0, 0), {}},
    {"cut in half", square, P3(1, 0, 0), OdGeVector3d(1, 0, 0), {P3(1, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(1, 2, 0)}},
    {"corner cut off", square, P3(0, 1, 0), OdGeVector3d(1, 1, 0),
     {P3(1, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 2, 0), P3(0, 1, 0)}},
    {"vertex on the plane stays single", arr3({P3(0, 0, 0), P3(2, 0, 0), P3(1, 2, 0)}), P3(1, 0, 0),
     OdGeVector3d(1, 0, 0), {P3(1, 0, 0), P3(2, 0, 0), P3(1, 2, 0)}},
    {"vertex at the world origin on the kept side", square, P3(-1, 0, 0), OdGeVector3d(1, 1, 0),
     {P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 2, 0)}},
    {"closing duplicate dropped", arr3({P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 0, 0)}), P3(-1, 0, 0),
     OdGeVector3d(1, 0, 0), {P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0)}},
    {"empty", OdGePoint3dArray(), P3(0, 0, 0), OdGeVector3d(1, 0, 0), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGePoint3dArray result;
    odgeClipPolygonByPlane(c.polygon, result, c.origin, c.normal);
    expectPoints3(result, c.want);
    EXPECT_EQ(result.physicalLength(), result.length());
  }
}

TEST(GeClipHalfSpaceTest, PolygonByHalfPlane2d)
{
  const P2 tri[] = {P2(0, 0), P2(4, 0), P2(0, 4)};
  OdGePoint2dArray r;
  // Keep x >= 1: the edge from (0,0) to (4,0) starts behind the line and gives
  // the crossing and its end; the edge from (4,0) to (0,4) ends behind and gives
  // its start and the crossing.
  odgeClipPolygonByHalfPlane2d(tri, 3, r, P2(1, 0), OdGeVector2d(1, 0));
  expectPoints2(r, {P2(1, 0), P2(4, 0), P2(1, 3)});
  odgeClipPolygonByHalfPlane2d(tri, 3, r, P2(5, 0), OdGeVector2d(1, 0));
  EXPECT_TRUE(r.isEmpty());
  odgeClipPolygonByHalfPlane2d(tri, 3, r, P2(-1, 0), OdGeVector2d(1, 0));
  expectPoints2(r, {P2(0, 0), P2(4, 0), P2(0, 4)});
  odgeClipPolygonByHalfPlane2d(nullptr, 3, r, P2(-1, 0), OdGeVector2d(1, 0));
  EXPECT_TRUE(r.isEmpty());
}

TEST(GeClipHalfSpaceTest, ProjectBoundary)
{
  // The plane z = x + 1.
  const OdGePlane plane(P3(0, 0, 1), OdGeVector3d(-1, 0, 1));
  const P2 corners[] = {P2(0, 0), P2(2, 3)};
  OdGePoint2dArray r;
  r.append(P2(99, 99));
  odgeProjectBoundaryToPlane(corners, 2, r, plane, OdGeMatrix3d::kIdentity);
  expectPoints2(r, {P2(0, 0), P2(0, 3), P2(2, 3), P2(2, 0)});

  // Rotating about the y axis by 90 degrees maps (x, y, z) to (z, y, -x), so the
  // projected z (x + 1) becomes the new x.
  const OdGeMatrix3d rot = OdGeMatrix3d::rotation(M_PI / 2, OdGeVector3d::kYAxis, P3::kOrigin);
  odgeProjectBoundaryToPlane(corners, 2, r, plane, rot);
  expectPoints2(r, {P2(1, 0), P2(1, 3), P2(3, 3), P2(3, 0)});

  const P2 tri[] = {P2(0, 0), P2(1, 0), P2(0, 1)};
  OdGePoint2dArray t;
  odgeProjectBoundaryToPlane(tri, 3, t, plane, rot);
  expectPoints2(t, {P2(1, 0), P2(2, 0), P2(1, 1)});
  // The xy plane: only the transform applies, also to a two-point boundary.
  odgeProjectBoundaryToPlane(corners, 2, r, OdGePlane(), OdGeMatrix3d::translation(OdGeVector3d(1, 1, 0)));
  expectPoints2(r, {P2(1, 1), P2(1, 4), P2(3, 4), P2(3, 1)});
}

TEST(GeClipHalfSpaceTest, SectionClipBoundary)
{
  const P2 corners[] = {P2(0, 0), P2(4, 4)};
  // A plane parallel to xy at z = 2.
  const OdGePlane level(P3(0, 0, 2), OdGeVector3d::kZAxis);
  struct LevelCase
  {
    bool front;
    double frontZ;
    bool back;
    double backZ;
    bool empty;
  };
  const LevelCase levels[] = {{false, 0, false, 0, false}, {true, 1, true, 3, false}, {true, 2.5, false, 0, true},
                              {false, 0, true, 1.5, true}, {true, 3, true, 1, true}};
  for (const LevelCase& c : levels)
  {
    OdGePoint2dArray r;
    odgeSectionClipBoundary(corners, 2, r, level, OdGeMatrix3d::kIdentity, c.front, c.frontZ, c.back, c.backZ);
    EXPECT_EQ(r.isEmpty(), c.empty) << c.frontZ << " " << c.backZ;
    if (!c.empty)
    {
      EXPECT_EQ(r.length(), 4u);
    }
  }

  // The tilted plane z = x, seen through a rotation about y so that z keeps an
  // in-view component: front 1 and back 3 keep the band 1 <= x <= 3.
  const OdGePlane tilted(P3(0, 0, 0), OdGeVector3d(-1, 0, 1));
  const OdGeMatrix3d view = OdGeMatrix3d::rotation(M_PI / 4, OdGeVector3d::kYAxis, P3::kOrigin);
  OdGePoint2dArray r;
  odgeSectionClipBoundary(corners, 2, r, tilted, view, true, 1.0, true, 3.0);
  ASSERT_EQ(r.length(), 4u);
  const P3 want[] = {P3(1, 0, 1), P3(1, 4, 1), P3(3, 4, 3), P3(3, 0, 3)};
  for (const P3& w : want)
  {
    const P3 v = view * w;
    bool found = false;
    for (OdUInt32 i = 0; i < r.length(); ++i)
      found = found || r[i].isEqualTo(P2(v.x, v.y), OdGeTol(1e-9));
    EXPECT_TRUE(found) << w.x << "," << w.y;
  }
}

// ----------------------------------------------------------- splitting

TEST(GeSplitPolygonTest, ByPlane)
{
  const P3 o(1, 0, 0);
  const OdGeVector3d n(1, 0, 0);
  const OdGePoint3dArray square = arr3({P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 2, 0)});
  OdGePoint3dArrayArray pieces;
  EXPECT_TRUE(odgeSplitPolygonByPlane(square, pieces, o, n));
  ASSERT_EQ(pieces.length(), 1u);
  expectPoints3(pieces[0], {P3(1, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(1, 2, 0)});

  // Wholly kept: appended unchanged after the earlier pieces; wholly removed: nothing.
  EXPECT_FALSE(odgeSplitPolygonByPlane(square, pieces, P3(-1, 0, 0), n));
  ASSERT_EQ(pieces.length(), 2u);
  expectPoints3(pieces[1], {P3(0, 0, 0), P3(2, 0, 0), P3(2, 2, 0), P3(0, 2, 0)});
  EXPECT_TRUE(odgeSplitPolygonByPlane(square, pieces, P3(3, 0, 0), n));
  EXPECT_EQ(pieces.length(), 2u);

  // All vertices equal on the kept side; an empty polygon.
  OdGePoint3dArrayArray more;
  EXPECT_FALSE(odgeSplitPolygonByPlane(arr3({P3(5, 5, 5), P3(5, 5, 5), P3(5, 5, 5)}), more, o, n));
  ASSERT_EQ(more.length(), 1u);
  EXPECT_EQ(more[0].length(), 3u);
  EXPECT_FALSE(odgeSplitPolygonByPlane(OdGePoint3dArray(), more, o, n));
  EXPECT_EQ(more.length(), 1u);
}

TEST(GeSplitPolygonTest, UShapeGivesTwoPieces)
{
  // Keep y >= 2 of a U open upwards.
  const OdGePoint3dArray u = arr3({P3(0, -1, 0), P3(3, -1, 0), P3(3, 3, 0), P3(2, 3, 0), P3(2, 0, 0), P3(1, 0, 0),
                                   P3(1, 3, 0), P3(0, 3, 0)});
  OdGePoint3dArrayArray pieces;
  EXPECT_TRUE(odgeSplitPolygonByPlane(u, pieces, P3(0, 2, 0), OdGeVector3d(0, 1, 0)));
  ASSERT_EQ(pieces.length(), 2u);
  expectPoints3(pieces[0], {P3(3, 2, 0), P3(3, 3, 0), P3(2, 3, 0), P3(2, 2, 0)});
  expectPoints3(pieces[1], {P3(1, 2, 0), P3(1, 3, 0), P3(0, 3, 0), P3(0, 2, 0)});
}

TEST(GeSplitPolygonTest, TouchingVertexKeepsTheOutline)
{
  // (3, 1) lies on the cut y = 1 between two kept neighbours: the piece runs on
  // through it and keeps every kept vertex.
  const OdGePoint2dArray poly = arr2({P2(0, 0), P2(4, 0), P2(4, 3), P2(3, 1), P2(2, 3), P2(0, 3)});
  OdGePoint2dArrayArray pieces;
  EXPECT_TRUE(odgeSplitPolygonByLine2d(poly, pieces, P2(0, 1), OdGeVector2d(0, 1)));
  ASSERT_EQ(pieces.length(), 1u);
  expectPoints2(pieces[0], {P2(4, 1), P2(4, 3), P2(3, 1), P2(2, 3), P2(0, 3), P2(0, 1)});

  // An entry exactly at a vertex starts the piece at that vertex.
  const OdGePoint2dArray corner = arr2({P2(0, 0), P2(2, 1), P2(2, 3), P2(0, 3)});
  OdGePoint2dArrayArray p2;
  EXPECT_TRUE(odgeSplitPolygonByLine2d(corner, p2, P2(0, 1), OdGeVector2d(0, 1)));
  ASSERT_EQ(p2.length(), 1u);
  expectPoints2(p2[0], {P2(2, 1), P2(2, 3), P2(0, 3), P2(0, 1)});
}

TEST(GeSplitPolygonTest, SeveralPolygons2dAnd3d)
{
  OdGePoint2dArrayArray polys;
  polys.append(arr2({P2(0, 0), P2(2, 0), P2(2, 2), P2(0, 2)}));
  polys.append(arr2({P2(5, 5), P2(6, 5), P2(6, 6)}));
  OdGePoint2dArrayArray pieces;
  EXPECT_TRUE(odgeSplitPolygonsByLine2d(polys, pieces, P2(1, 0), OdGeVector2d(1, 0)));
  ASSERT_EQ(pieces.length(), 2u);
  expectPoints2(pieces[0], {P2(1, 0), P2(2, 0), P2(2, 2), P2(1, 2)});
  EXPECT_EQ(pieces[1].length(), 3u);
  OdGePoint2dArrayArray none;
  EXPECT_FALSE(odgeSplitPolygonsByLine2d(polys, none, P2(-10, 0), OdGeVector2d(1, 0)));
  EXPECT_EQ(none.length(), 2u);

  OdGePoint3dArrayArray polys3;
  polys3.append(arr3({P3(0, 0, 0), P3(0, 0, 2), P3(0, 2, 2), P3(0, 2, 0)}));
  OdGePoint3dArrayArray pieces3;
  EXPECT_TRUE(odgeSplitPolygonsByPlane(polys3, pieces3, P3(0, 0, 1), OdGeVector3d(0, 0, 1)));
  ASSERT_EQ(pieces3.length(), 1u);
  expectPoints3(pieces3[0], {P3(0, 0, 1), P3(0, 0, 2), P3(0, 2, 2), P3(0, 2, 1)});
}

// ------------------------------------------------------- segment clipping

void expectSegs(const OdGeLineSeg2dArray& got, std::initializer_list<std::pair<P2, P2> > want)
{
  ASSERT_EQ(got.length(), want.size());
  OdUInt32 i = 0;
  for (const auto& w : want)
  {
    EXPECT_TRUE(got[i].startPoint().isEqualTo(w.first, OdGeTol(1e-9)))
      << "piece " << i << " starts at " << got[i].startPoint().x << "," << got[i].startPoint().y;
    EXPECT_TRUE(got[i].endPoint().isEqualTo(w.second, OdGeTol(1e-9)))
      << "piece " << i << " ends at " << got[i].endPoint().x << "," << got[i].endPoint().y;
    ++i;
  }
}

TEST(GeClipSegmentTest, ByPolygon)
{
  const OdGePoint2dArray square = arr2({P2(0, 0), P2(4, 0), P2(4, 4), P2(0, 4)});
  // A U open at the top: (1..3, 1..4) is cut out.
  const OdGePoint2dArray u = arr2({P2(0, 0), P2(4, 0), P2(4, 4), P2(3, 4), P2(3, 1), P2(1, 1), P2(1, 4), P2(0, 4)});
  struct Case
  {
    const char* what;
    OdGePoint2dArray poly;
    P2 s, e;
    bool result;
    std::initializer_list<std::pair<P2, P2> > want;
  };
  const Case cases[] = {
    {"wholly inside", square, P2(1, 1), P2(3, 2), false, {{P2(1, 1), P2(3, 2)}}},
    {"wholly outside", square, P2(5, 5), P2(7, 6), true, {}},
    {"through", square, P2(-1, 2), P2(5, 2), true, {{P2(0, 2), P2(4, 2)}}},
    {"from inside out", square, P2(2, 2), P2(6, 2), true, {{P2(2, 2), P2(4, 2)}}},
    {"from the boundary inwards", square, P2(0, 2), P2(2, 2), true, {{P2(0, 2), P2(2, 2)}}},
    {"from the boundary outwards", square, P2(0, 2), P2(-2, 2), true, {}},
    {"through a vertex", square, P2(-1, -1), P2(2, 2), true, {{P2(0, 0), P2(2, 2)}}},
    {"diagonal through two vertices", square, P2(-1, -1), P2(5, 5), true, {{P2(0, 0), P2(4, 4)}}},
    {"touching a corner from outside", square, P2(-1, 3), P2(1, 5), true, {}},
    {"entering at a corner", square, P2(-1, 5), P2(1, 3), true, {{P2(0, 4), P2(1, 3)}}},
    {"touching a corner, ending beyond", square, P2(-2, 2), P2(2, -2), true, {}},
    {"across the U's two arms", u, P2(-1, 2), P2(5, 2), true, {{P2(0, 2), P2(1, 2)}, {P2(3, 2), P2(4, 2)}}},
    {"along the bottom edge", square, P2(-1, 0), P2(5, 0), true, {{P2(0, 0), P2(4, 0)}}},
    {"empty polygon", OdGePoint2dArray(), P2(0, 0), P2(1, 1), true, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2dArray pieces;
    EXPECT_EQ(odgeClipSegmentByPolygon2d(OdGeLineSeg2d(c.s, c.e), c.poly, pieces, kTol), c.result);
    expectSegs(pieces, c.want);
  }
  // Pieces are appended.
  OdGeLineSeg2dArray pieces;
  pieces.append(OdGeLineSeg2d());
  odgeClipSegmentByPolygon2d(OdGeLineSeg2d(P2(1, 1), P2(2, 2)), square, pieces, kTol);
  EXPECT_EQ(pieces.length(), 2u);
}

TEST(GeClipSegmentTest, CrossingsWithinToleranceCountAsOne)
{
  // Two vertices 1e-7 apart where the segment crosses.
  const OdGePoint2dArray poly = arr2({P2(0, 0), P2(2, 0), P2(2, 1), P2(2 + 1e-7, 1), P2(2 + 1e-7, 3), P2(0, 3)});
  OdGeLineSeg2dArray pieces;
  odgeClipSegmentByPolygon2d(OdGeLineSeg2d(P2(-1, 1), P2(5, 1)), poly, pieces, kTol);
  ASSERT_EQ(pieces.length(), 1u);
  EXPECT_TRUE(pieces[0].startPoint().isEqualTo(P2(0, 1), OdGeTol(1e-9)));
  EXPECT_NEAR(pieces[0].endPoint().x, 2.0, 1e-6);
}

TEST(GeClipSegmentTest, ByRegion)
{
  OdGePoint2dArrayArray region;
  region.append(arr2({P2(0, 0), P2(10, 0), P2(10, 10), P2(0, 10)}));
  region.append(arr2({P2(4, 4), P2(6, 4), P2(6, 6), P2(4, 6)}));
  struct Case
  {
    const char* what;
    P2 s, e;
    std::initializer_list<std::pair<P2, P2> > want;
  };
  const Case cases[] = {
    {"across the hole", P2(-1, 5), P2(11, 5), {{P2(0, 5), P2(4, 5)}, {P2(6, 5), P2(10, 5)}}},
    {"ending in the hole", P2(1, 5), P2(5, 5), {{P2(1, 5), P2(4, 5)}}},
    {"missing the hole", P2(1, 1), P2(9, 1), {{P2(1, 1), P2(9, 1)}}},
    {"along the hole's edge", P2(1, 4), P2(9, 4), {{P2(1, 4), P2(9, 4)}}},
    {"zero length", P2(1, 1), P2(1, 1), {}},
    {"outside", P2(20, 20), P2(30, 30), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdGeLineSeg2dArray pieces;
    pieces.append(OdGeLineSeg2d());
    odgeClipSegmentByRegion2d(OdGeLineSeg2d(c.s, c.e), region, pieces, kTol);
    expectSegs(pieces, c.want);
  }
  OdGeLineSeg2dArray pieces;
  odgeClipSegmentByRegion2d(OdGeLineSeg2d(P2(0, 0), P2(1, 1)), OdGePoint2dArrayArray(), pieces, kTol);
  EXPECT_TRUE(pieces.isEmpty());
  // Two holes along the way.
  region.append(arr2({P2(7, 4), P2(8, 4), P2(8, 6), P2(7, 6)}));
  odgeClipSegmentByRegion2d(OdGeLineSeg2d(P2(-1, 5), P2(11, 5)), region, pieces, kTol);
  expectSegs(pieces, {{P2(0, 5), P2(4, 5)}, {P2(6, 5), P2(7, 5)}, {P2(8, 5), P2(10, 5)}});
}
}  // namespace
