// The geometry behind 3d polylines and meshes: segment walks, spline fit frames, polyface shells and polygon mesh nets, against hand-computed values and hostile counts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../../../../database/entities/polylines/Db3dPolylineChain.h"
#include "../../../../database/entities/polylines/Db3dPolylineSplineFit.h"
#include "../../../../database/entities/polylines/DbMeshPolyFaceShell.h"
#include "../../../../database/entities/polylines/DbMeshPolygonNet.h"
#include "Ge/OdGePlane.h"

namespace poly3d_geometry_test
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

OdGePoint3dArray points(std::initializer_list<OdGePoint3d> list)
{
  OdGePoint3dArray a;
  for (const OdGePoint3d& p : list) a.append(p);
  return a;
}

const OdGePoint3dArray kL = points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});

TEST(Poly3dChain, PointAtParam)
{
  struct Case
  {
    bool closed;
    double t;
    OdResult res;
    OdGePoint3d p;
  };
  for (const Case& c : {Case{false, 1.5, eOk, {10, 5, 0}}, Case{false, 0, eOk, {0, 0, 0}},
                        Case{false, 2, eOk, {10, 10, 0}}, Case{false, -1e-11, eOk, {0, 0, 0}},
                        Case{false, 3.5, eInvalidInput, {}}, Case{false, -0.5, eInvalidInput, {}},
                        Case{false, 2.5, eInvalidInput, {}}, Case{true, 2.5, eOk, {5, 5, 0}},
                        Case{true, 3, eOk, {0, 0, 0}}, Case{false, kNaN, eInvalidInput, {}},
                        Case{true, kInf, eInvalidInput, {}}, Case{true, 1e300, eInvalidInput, {}}})
  {
    SCOPED_TRACE(c.t);
    OdGePoint3d p(-99, -99, -99);
    EXPECT_EQ(c.res, Od3dPolylineChain(kL, c.closed).pointAtParam(c.t, p));
    if (c.res == eOk) { EXPECT_TRUE(p.isEqualTo(c.p)); }
  }
  OdGePoint3d p;
  EXPECT_EQ(eInvalidInput, Od3dPolylineChain(OdGePoint3dArray(), true).pointAtParam(0, p));
}

TEST(Poly3dChain, EndParamDistancesAndDerivatives)
{
  double v = -1;
  EXPECT_EQ(eOk, Od3dPolylineChain(kL, false).endParam(v));
  EXPECT_EQ(2.0, v);
  EXPECT_EQ(eOk, Od3dPolylineChain(kL, true).endParam(v));
  EXPECT_EQ(3.0, v);
  const OdGePoint3dArray one = points({{1, 2, 3}});
  EXPECT_EQ(eDegenerateGeometry, Od3dPolylineChain(one, false).endParam(v));
  EXPECT_EQ(0.0, v);
  EXPECT_EQ(eOk, Od3dPolylineChain(one, true).endParam(v));
  EXPECT_EQ(1.0, v);

  struct DistCase
  {
    bool closed;
    double t;
    OdResult res;
    double d;
  };
  for (const DistCase& c :
       {DistCase{false, 1.5, eOk, 15}, DistCase{false, 2 + 5e-11, eOk, 20}, DistCase{false, 2.1, eInvalidInput, 0},
        DistCase{true, 3, eOk, 20 + std::sqrt(200.0)}, DistCase{false, kNaN, eInvalidInput, 0},
        DistCase{true, 1e18, eInvalidInput, 0}})
  {
    SCOPED_TRACE(c.t);
    double d = -1;
    EXPECT_EQ(c.res, Od3dPolylineChain(kL, c.closed).distAtParam(c.t, d));
    if (c.res == eOk) { EXPECT_NEAR(c.d, d, 1e-6); }
  }
  struct ParamCase
  {
    bool closed;
    double d;
    OdResult res;
    double t;
  };
  const double lap = 20 + std::sqrt(200.0);
  for (const ParamCase& c : {ParamCase{false, 15, eOk, 1.5}, ParamCase{false, 20, eOk, 2},
                             ParamCase{false, 21, eInvalidInput, 0}, ParamCase{false, -1, eInvalidInput, 0},
                             ParamCase{true, lap / 2 + 10, eOk, 2.5}, ParamCase{true, lap, eOk, 3},
                             ParamCase{true, lap * 1.5, eInvalidInput, 0}, ParamCase{true, kInf, eInvalidInput, 0},
                             ParamCase{false, kNaN, eInvalidInput, 0}})
  {
    SCOPED_TRACE(c.d);
    double t = -1;
    EXPECT_EQ(c.res, Od3dPolylineChain(kL, c.closed).paramAtDist(c.d, t));
    if (c.res == eOk) { EXPECT_NEAR(c.t, t, 1e-9); }
  }
  struct DerivCase
  {
    bool closed;
    double t;
    OdResult res;
    OdGeVector3d v;
  };
  for (const DerivCase& c : {DerivCase{false, 0.3, eOk, {10, 0, 0}}, DerivCase{false, 2.0, eOk, {0, 10, 0}},
                             DerivCase{false, 2.5, eInvalidInput, {}}, DerivCase{true, 2.7, eOk, {-10, -10, 0}},
                             DerivCase{true, 4.5, eInvalidInput, {}}, DerivCase{true, kNaN, eInvalidInput, {}}})
  {
    SCOPED_TRACE(c.t);
    OdGeVector3d d;
    EXPECT_EQ(c.res, Od3dPolylineChain(kL, c.closed).firstDerivAtParam(c.t, d));
    if (c.res == eOk) { EXPECT_TRUE(d.isEqualTo(c.v)); }
  }
  OdGeVector3d d;
  EXPECT_EQ(eNullExtents, Od3dPolylineChain(OdGePoint3dArray(), false).firstDerivAtParam(0, d));
}

// A closed chain whose points all coincide has no length to walk; a segment of
// length 0 inside a chain adds nothing.
TEST(Poly3dChain, ZeroLengths)
{
  const OdGePoint3dArray same = points({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  double v = -1;
  EXPECT_EQ(eInvalidInput, Od3dPolylineChain(same, true).paramAtDist(0, v));
  EXPECT_EQ(eInvalidInput, Od3dPolylineChain(same, true).distAtParam(1, v));
  const OdGePoint3dArray dup = points({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}});
  EXPECT_EQ(eOk, Od3dPolylineChain(dup, false).paramAtDist(0, v));
  EXPECT_EQ(0.0, v);
  EXPECT_EQ(eOk, Od3dPolylineChain(dup, false).paramAtDist(2.5, v));
  EXPECT_NEAR(1.5, v, 1e-12);
  EXPECT_FALSE(std::isnan(v));
}

TEST(Poly3dChain, ParamAtPoint)
{
  double t = -1;
  EXPECT_EQ(eOk, Od3dPolylineChain(kL, false).paramAtPoint(OdGePoint3d(10, 0, 0), t));
  EXPECT_EQ(1.0, t);
  EXPECT_EQ(eOk, Od3dPolylineChain(kL, false).paramAtPoint(OdGePoint3d(10, 2.5, 0), t));
  EXPECT_NEAR(1.25, t, 1e-12);
  EXPECT_EQ(eInvalidInput, Od3dPolylineChain(kL, false).paramAtPoint(OdGePoint3d(5, 5, 0), t));
  EXPECT_EQ(0.0, t);
  EXPECT_EQ(eOk, Od3dPolylineChain(kL, true).paramAtPoint(OdGePoint3d(5, 5, 0), t));
  EXPECT_NEAR(2.5, t, 1e-12);
  EXPECT_EQ(eNullExtents, Od3dPolylineChain(OdGePoint3dArray(), true).paramAtPoint(OdGePoint3d(), t));
}

TEST(Poly3dChain, PlaneOfPoints)
{
  OdGePlane plane;
  int planarity = -1;
  EXPECT_EQ(eOk, oddbPlaneOfPoints(kL, plane, planarity));
  EXPECT_EQ(1, planarity);
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kZAxis));
  EXPECT_EQ(eDegenerateGeometry, oddbPlaneOfPoints(points({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}), plane, planarity));
  EXPECT_EQ(2, planarity);
  EXPECT_EQ(eNonCoplanarGeometry,
            oddbPlaneOfPoints(points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), plane, planarity));
  EXPECT_EQ(0, planarity);
  EXPECT_EQ(eDegenerateGeometry, oddbPlaneOfPoints(OdGePoint3dArray(), plane, planarity));
}

std::vector<double> knots(const Od3dPolylineSplineFit& fit)
{
  std::vector<double> k;
  for (int i = 0; i < fit.knots().length(); ++i) k.push_back(fit.knots()[i]);
  return k;
}

void expectKnots(const std::vector<double>& expected, const Od3dPolylineSplineFit& fit)
{
  const std::vector<double> actual = knots(fit);
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 1e-12) << i;
}

TEST(Poly3dSplineFit, KnotsAndSampleCounts)
{
  const OdGePoint3dArray four = points({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
  const Od3dPolylineSplineFit cubic(four, 3, false, 8);
  expectKnots({0, 0, 0, 0, 1, 1, 1, 1}, cubic);
  EXPECT_EQ(9, cubic.sampleCount());
  OdGePoint3dArray samples;
  cubic.samplePoints(samples);
  ASSERT_EQ(9u, samples.size());
  EXPECT_TRUE(samples[0].isEqualTo(four[0]));
  EXPECT_TRUE(samples[8].isEqualTo(four[3]));

  const OdGePoint3dArray five = points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}});
  const Od3dPolylineSplineFit quad(five, 2, false, 4);
  expectKnots({0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1}, quad);
  EXPECT_EQ(13, quad.sampleCount());

  const Od3dPolylineSplineFit three(points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), 3, false, 6);
  expectKnots({0, 0, 0, 0, 1, 1, 1, 1}, three);
  EXPECT_EQ(4u, three.controlPoints().size());
  EXPECT_TRUE(three.controlPoints()[2].isEqualTo(OdGePoint3d(1, 1, 0)));
  EXPECT_EQ(7, three.sampleCount());

  const Od3dPolylineSplineFit closed(four, 2, true, 8);
  EXPECT_EQ(6u, closed.controlPoints().size());
  EXPECT_TRUE(closed.controlPoints()[5].isEqualTo(four[1]));
  std::vector<double> expected;
  for (int i = 0; i < 9; ++i) expected.push_back(i / 9.0);
  expectKnots(expected, closed);
  EXPECT_EQ(32, closed.sampleCount());
  closed.samplePoints(samples);
  ASSERT_EQ(32u, samples.size());
  EXPECT_TRUE(samples[31].isEqualTo(samples[0]));
}

// Segment counts below 1 count as 1; huge products are capped, never wrapped.
TEST(Poly3dSplineFit, HostileSegmentCounts)
{
  const OdGePoint3dArray four = points({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
  struct Case
  {
    int segments;
    bool closed;
    int expected;
  };
  for (const Case& c : {Case{0, false, 2}, Case{-32768, false, 2}, Case{-5, true, 4}, Case{32767, true, 131068}})
  {
    SCOPED_TRACE(c.segments);
    EXPECT_EQ(c.expected, Od3dPolylineSplineFit(four, 3, c.closed, c.segments).sampleCount());
  }
  OdGePoint3dArray many;
  for (int i = 0; i < 70000; ++i) many.append(OdGePoint3d(i, i % 2, 0));
  EXPECT_EQ(int(Od3dPolylineSplineFit::kMaxSamples), Od3dPolylineSplineFit(many, 3, true, 32767).sampleCount());
}

TEST(PolyFaceShell, FaceListEdgesAndMarkers)
{
  for (bool splframe : {false, true})
  {
    OdPolyFaceShellData shell(4, 2, splframe, true);
    for (int i = 0; i < 4; ++i) shell.addVertex(OdGePoint3d(i, i * i, 0));
    const OdInt16 a[4] = {1, 2, 3, 4}, b[4] = {1, -3, 4, 0};
    EXPECT_TRUE(shell.addFace(a, 1, nullptr, true));
    EXPECT_TRUE(shell.addFace(b, 2, nullptr, true));
    EXPECT_EQ((std::vector<OdInt32>{4, 0, 1, 2, 3, 3, 0, 2, 3}),
              std::vector<OdInt32>(shell.faceList().begin(), shell.faceList().end()));
    const std::vector<OdUInt8> vis(shell.edgeVisibility().begin(), shell.edgeVisibility().end());
    EXPECT_EQ((splframe ? std::vector<OdUInt8>(7, 1) : std::vector<OdUInt8>{1, 1, 1, 1, 1, 0, 1}), vis);
    EXPECT_EQ((std::vector<OdGsMarker>{6, 10, 14, 18, 22, 26, 30}),
              std::vector<OdGsMarker>(shell.edgeMarkers().begin(), shell.edgeMarkers().end()));
    EXPECT_EQ((std::vector<OdGsMarker>{5, 9}),
              std::vector<OdGsMarker>(shell.faceMarkers().begin(), shell.faceMarkers().end()));
    EXPECT_TRUE(shell.isDrawable());
  }
}

TEST(PolyFaceShell, CornerRulesAndOutOfRangeNumbers)
{
  struct Case
  {
    OdInt16 n[4];
    bool added;
    std::vector<OdInt32> list;
  };
  // Numbers outside 1 .. the vertices added so far leave the face out;
  // -32768 is taken in 32 bits.
  for (const Case& c : {Case{{1, 2, 3, 3}, true, {3, 0, 1, 2}}, Case{{1, 2, 0, 4}, true, {2, 0, 1}},
                        Case{{0, 1, 2, 3}, false, {}}, Case{{1, 2, 5, 0}, false, {}}, Case{{1, -5, 2, 0}, false, {}},
                        Case{{1, 2, -32768, 0}, false, {}}, Case{{1, 2, 3, 32767}, false, {}}})
  {
    OdPolyFaceShellData shell(4, 1, false, false);
    for (int i = 0; i < 4; ++i) shell.addVertex(OdGePoint3d(i, 0, 0));
    EXPECT_EQ(c.added, shell.addFace(c.n, 0, nullptr, true));
    EXPECT_EQ(c.list, std::vector<OdInt32>(shell.faceList().begin(), shell.faceList().end()));
    EXPECT_TRUE(shell.edgeMarkers().isEmpty());
  }
  OdPolyFaceShellData two(2, 1, false, true);
  two.addVertex(OdGePoint3d());
  two.addVertex(OdGePoint3d(1, 0, 0));
  const OdInt16 f[4] = {1, 2, 0, 0};
  EXPECT_TRUE(two.addFace(f, 0, nullptr, true));
  EXPECT_FALSE(two.isDrawable());

  OdPolyFaceCorners corners;
  const OdInt16 tri[4] = {1, -2, 3, 0};
  ASSERT_TRUE(oddbPolyFaceExplodeCorners(tri, 3, corners));
  EXPECT_EQ(3, corners.count);
  EXPECT_EQ(2, corners.vertex[3]);
  EXPECT_EQ(corners.edgeVisible[2], corners.edgeVisible[3]);
  EXPECT_FALSE(corners.edgeVisible[1]);
  EXPECT_FALSE(oddbPolyFaceExplodeCorners(tri, 2, corners));
}

TEST(PolyFaceShell, SubentIndex)
{
  OdArray<OdInt16> faces;
  for (OdInt16 n : {1, 2, 3, 4, 1, 3, 4, 0}) faces.append(n);
  struct Case
  {
    int type;
    OdGsMarker index;
    bool exists;
  };
  for (const Case& c : {Case{1, 2, true}, Case{1, 3, false}, Case{2, 7, true}, Case{2, 8, false},
                        Case{3, 4, true}, Case{2, -1, false}, Case{1, -1, false}})
    EXPECT_EQ(c.exists, oddbPolyFaceSubentIndexExists(2, faces, 6, c.type, c.index)) << c.type << " " << c.index;
  EXPECT_FALSE(oddbPolyFaceSubentIndexExists(2, OdArray<OdInt16>(), 0, 1, 1));
}

TEST(PolygonMeshNet, RowsColumnsAndFill)
{
  OdGePoint3dArray pos;
  OdArray<OdUInt8> kinds;
  for (int i = 0; i < 12; ++i)
  {
    pos.append(OdGePoint3d(i % 4, i / 4, 0));
    kinds.append(0);
  }
  OdPolygonMeshNet net;
  ASSERT_EQ(eOk, oddbPolygonMeshNetOfKind(pos, kinds, 3, 4, 0, false, false, net));
  EXPECT_EQ(3, net.rows);
  EXPECT_EQ(4, net.columns);
  EXPECT_EQ(0, net.fillCount);
  ASSERT_EQ(eOk, oddbPolygonMeshNetOfKind(pos, kinds, 3, 4, 0, false, true, net));
  EXPECT_EQ(5, net.columns);
  EXPECT_TRUE(net.points[4].isEqualTo(net.points[0]));
  ASSERT_EQ(eOk, oddbPolygonMeshNetOfKind(pos, kinds, 3, 4, 0, true, false, net));
  EXPECT_EQ(4, net.rows);
  EXPECT_TRUE(net.points[12].isEqualTo(net.points[0]));

  pos.removeLast();
  kinds.removeLast();
  ASSERT_EQ(eOk, oddbPolygonMeshNetOfKind(pos, kinds, 3, 4, 0, false, false, net));
  EXPECT_EQ(1, net.fillCount);
  EXPECT_TRUE(net.points[11].isEqualTo(OdGePoint3d::kOrigin));
  OdArray<OdUInt8> vis;
  net.faceVisibility(vis);
  EXPECT_EQ((std::vector<OdUInt8>{1, 1, 1, 1, 1, 0}), std::vector<OdUInt8>(vis.begin(), vis.end()));

  // Counts from a file larger than the vertices present use what is there.
  ASSERT_EQ(eOk, oddbPolygonMeshNetOfKind(pos, kinds, 32767, 4, 0, false, false, net));
  EXPECT_EQ(3, net.rows);
  EXPECT_EQ(eDegenerateGeometry, oddbPolygonMeshNetOfKind(pos, kinds, 32767, 32767, 0, false, false, net));
  EXPECT_EQ(eDegenerateGeometry, oddbPolygonMeshNetOfKind(pos, kinds, -3, 4, 0, false, false, net));
  EXPECT_EQ(eDegenerateGeometry, oddbPolygonMeshNetOfKind(pos, kinds, 3, 4, 1, false, false, net));
  EXPECT_EQ(0, net.rows);

  EXPECT_EQ(17, oddbPolygonMeshSubentCount(3, 4, 2));
  EXPECT_EQ(6, oddbPolygonMeshSubentCount(3, 4, 1));
  EXPECT_EQ(12, oddbPolygonMeshSubentCount(3, 4, 3));
}
}  // namespace poly3d_geometry_test

namespace poly3d_geometry_test
{
// The clamped surface passes through the corners of its net; a net in a
// plane gives points in it; parameters outside the domain are clamped.
TEST(PolygonMeshNet, BSplineSurfacePoints)
{
  OdGePoint3dArray net;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) net.append(OdGePoint3d(c, r, 2));
  OdArray<double> u, v;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) u.append(k);
  for (double k : {0.0, 0.0, 0.0, 0.5, 1.0, 1.0, 1.0}) v.append(k);
  struct Case
  {
    double s, t;
    OdGePoint3d p;
  };
  for (const Case& c : {Case{0, 0, {0, 0, 2}}, Case{1, 1, {3, 2, 2}}, Case{1, 0, {0, 2, 2}}, Case{0.5, 0.5, {1.5, 1, 2}},
                        Case{-4, 9, {3, 0, 2}}, Case{kNaN, kNaN, {0, 0, 2}}})
  {
    const OdGePoint3d p = oddbBSplineSurfacePoint(2, 2, 3, 4, net, u, v, c.s, c.t);
    EXPECT_TRUE(p.isEqualTo(c.p)) << c.s << " " << c.t << " " << p.x << " " << p.y << " " << p.z;
  }
  // Nets or knots too short for the degrees give the origin.
  EXPECT_EQ(OdGePoint3d::kOrigin, oddbBSplineSurfacePoint(2, 2, 4, 4, net, u, v, 0.5, 0.5));
  EXPECT_EQ(OdGePoint3d::kOrigin, oddbBSplineSurfacePoint(3, 2, 3, 4, net, u, v, 0.5, 0.5));
}
}  // namespace poly3d_geometry_test
