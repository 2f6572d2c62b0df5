// Segment geometry of 2d polylines: queries against hand-computed values, hostile parameters, biarcs and spline samples.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Db2dPolylineGeometry.h"

namespace poly2d_geometry_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Db2dPolylineSegments segments(std::vector<std::pair<OdGePoint2d, double>> pts, bool closed)
{
  std::vector<Db2dCurveVertex> v;
  for (const auto& p : pts)
  {
    Db2dCurveVertex c;
    c.point = p.first;
    c.bulge = p.second;
    v.push_back(c);
  }
  return Db2dPolylineSegments(v, closed);
}

void expectNear(const OdGePoint2d& a, const OdGePoint2d& b, double tol = 1e-9)
{
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

TEST(Poly2dGeometry, HalfCircleSegment)
{
  const Db2dPolylineSegments s = segments({{{0, 0}, 1.0}, {{2, 0}, 0.0}}, false);
  OdGePoint2d p;
  ASSERT_EQ(eOk, s.pointAtParam(0.5, p));
  expectNear(OdGePoint2d(1, -1), p);
  double d = 0;
  ASSERT_EQ(eOk, s.distAtParam(1.0, d));
  EXPECT_NEAR(kPi, d, 1e-12);
  OdGeVector2d v;
  ASSERT_EQ(eOk, s.firstDerivAtParam(0.0, v));
  EXPECT_NEAR(1.0, v.length(), 1e-12);
  EXPECT_NEAR(-1.0, v.y, 1e-12);  // counter-clockwise about (1,0) from (0,0): downwards
  ASSERT_EQ(eOk, s.firstDerivAtParam(1.0, v));
  EXPECT_NEAR(1.0, v.y, 1e-12);  // the tangent at the arc's end
  ASSERT_EQ(eOk, s.secondDerivAtParam(0.5, v));
  EXPECT_NEAR(0.0, v.x, 1e-12);
  EXPECT_NEAR(1.0, v.y, 1e-12);  // towards the centre
  double t = -1;
  ASSERT_EQ(eOk, s.paramAtPoint(OdGePoint2d(1, -1), t));
  EXPECT_NEAR(0.5, t, 1e-9);
  EXPECT_EQ(eInvalidInput, s.paramAtPoint(OdGePoint2d(1, 1), t));
  ASSERT_EQ(eOk, s.paramAtDist(kPi / 2, t));
  EXPECT_NEAR(0.5, t, 1e-12);
}

TEST(Poly2dGeometry, OpenAndClosedTriangles)
{
  const std::vector<std::pair<OdGePoint2d, double>> pts = {{{0, 0}, 0.0}, {{3, 0}, 0.0}, {{3, 4}, 0.0}};
  const Db2dPolylineSegments open = segments(pts, false);
  const Db2dPolylineSegments closed = segments(pts, true);
  double e = 0;
  ASSERT_EQ(eOk, open.endParam(e));
  EXPECT_EQ(2.0, e);
  ASSERT_EQ(eOk, closed.endParam(e));
  EXPECT_EQ(3.0, e);

  struct PointCase
  {
    const Db2dPolylineSegments* s;
    double param;
    OdResult res;
    OdGePoint2d point;
  };
  for (const PointCase& c : {PointCase{&open, 2.0, eOk, {3, 4}}, PointCase{&open, 2.5, eInvalidInput, {}},
                             PointCase{&open, 1.5, eOk, {3, 2}}, PointCase{&closed, 3.0, eOk, {0, 0}},
                             PointCase{&closed, 3.5, eOk, {1.5, 0}}, PointCase{&closed, 2.5, eOk, {1.5, 2}},
                             PointCase{&closed, 4.5, eInvalidInput, {}}, PointCase{&open, -1e-11, eOk, {0, 0}},
                             PointCase{&open, -1, eInvalidInput, {}}, PointCase{&open, kNaN, eInvalidInput, {}},
                             PointCase{&open, kInf, eInvalidInput, {}}, PointCase{&open, 1e300, eInvalidInput, {}},
                             PointCase{&closed, 3e9, eInvalidInput, {}}})
  {
    OdGePoint2d p(-7, -7);
    EXPECT_EQ(c.res, c.s->pointAtParam(c.param, p)) << c.param;
    if (c.res == eOk) { expectNear(c.point, p); }
  }

  struct DistCase
  {
    const Db2dPolylineSegments* s;
    double param;
    OdResult res;
    double dist;
  };
  for (const DistCase& c : {DistCase{&open, 2.0, eOk, 7.0}, DistCase{&open, 2.5, eInvalidInput, 0},
                            DistCase{&open, 1.5, eOk, 5.0}, DistCase{&closed, 3.0, eOk, 12.0},
                            DistCase{&closed, 2.5, eOk, 9.5}, DistCase{&closed, 3.5, eInvalidInput, 0},
                            DistCase{&open, kNaN, eInvalidInput, 0}, DistCase{&open, -kInf, eInvalidInput, 0}})
  {
    double d = -1;
    EXPECT_EQ(c.res, c.s->distAtParam(c.param, d)) << c.param;
    if (c.res == eOk) { EXPECT_NEAR(c.dist, d, 1e-12) << c.param; }
  }

  struct ParamCase
  {
    const Db2dPolylineSegments* s;
    double dist;
    OdResult res;
    double param;
  };
  for (const ParamCase& c :
       {ParamCase{&open, 5.0, eOk, 1.5}, ParamCase{&open, 7.0, eOk, 2.0}, ParamCase{&open, 7.5, eInvalidInput, 0},
        ParamCase{&closed, 13.5, eOk, 3.5}, ParamCase{&closed, 12.0, eOk, 3.0},
        ParamCase{&closed, 24.0 + 1.5, eOk, 6.5}, ParamCase{&closed, kNaN, eInvalidInput, 0},
        ParamCase{&closed, kInf, eInvalidInput, 0}, ParamCase{&closed, -1, eInvalidInput, 0}})
  {
    double t = -1;
    EXPECT_EQ(c.res, c.s->paramAtDist(c.dist, t)) << c.dist;
    if (c.res == eOk) { EXPECT_NEAR(c.param, t, 1e-9) << c.dist; }
  }
  // A distance of many laps is answered without walking them.
  double t = 0;
  ASSERT_EQ(eOk, closed.paramAtDist(12.0 * 1e12 + 3.0, t));
  EXPECT_NEAR(3e12 + 1.0, t, 1e-2);

  double a = 0;
  ASSERT_EQ(eOk, open.area(a));
  EXPECT_NEAR(6.0, a, 1e-12);
}

TEST(Poly2dGeometry, EmptyAndDegenerate)
{
  const Db2dPolylineSegments none = segments({}, false);
  double v = 0;
  OdGePoint2d p;
  OdGeVector2d d;
  EXPECT_EQ(eDegenerateGeometry, none.endParam(v));
  EXPECT_EQ(eDegenerateGeometry, none.distAtParam(0, v));
  EXPECT_EQ(eDegenerateGeometry, none.area(v));
  EXPECT_EQ(eDegenerateGeometry, none.paramAtDist(0, v));
  EXPECT_EQ(eInvalidInput, none.pointAtParam(0, p));
  EXPECT_EQ(eInvalidInput, none.firstDerivAtParam(0, d));
  EXPECT_EQ(eInvalidInput, none.secondDerivAtParam(0, d));
  EXPECT_EQ(eInvalidInput, none.paramAtPoint(p, v));

  const Db2dPolylineSegments one = segments({{{3, 4}, 0.0}}, false);
  EXPECT_EQ(eDegenerateGeometry, one.endParam(v));
  ASSERT_EQ(eOk, one.pointAtParam(0, p));
  expectNear(OdGePoint2d(3, 4), p);
  ASSERT_EQ(eOk, one.area(v));
  EXPECT_EQ(0.0, v);

  // A closed polyline of length 0 has no parameter for a positive distance.
  const Db2dPolylineSegments dot = segments({{{1, 1}, 0.0}, {{1, 1}, 0.0}}, true);
  EXPECT_EQ(eInvalidInput, dot.paramAtDist(1.0, v));
  ASSERT_EQ(eOk, dot.paramAtDist(0.0, v));
  EXPECT_EQ(0.0, v);
  // Zero-length segments add nothing to the parameter.
  const Db2dPolylineSegments repeated = segments({{{0, 0}, 0.0}, {{0, 0}, 0.0}, {{2, 0}, 0.0}}, false);
  ASSERT_EQ(eOk, repeated.paramAtDist(1.0, v));
  EXPECT_NEAR(1.5, v, 1e-12);
}

TEST(Poly2dGeometry, BulgesAndArea)
{
  // NaN and infinite bulges are straight segments.
  for (double bulge : {kNaN, kInf, -kInf, 5e-11})
  {
    const Db2dPolylineSegments s = segments({{{0, 0}, bulge}, {{2, 0}, 0.0}}, false);
    double d = 0;
    ASSERT_EQ(eOk, s.distAtParam(1.0, d));
    EXPECT_NEAR(2.0, d, 1e-12);
  }
  const std::vector<std::pair<OdGePoint2d, double>> square = {
      {{0, 0}, 0.0}, {{2, 0}, 0.0}, {{2, 2}, 0.0}, {{0, 2}, 1.0}};
  double a = 0;
  ASSERT_EQ(eOk, segments(square, true).area(a));
  EXPECT_NEAR(4.0 + kPi / 2, a, 1e-9);
  ASSERT_EQ(eOk, segments(square, false).area(a));
  EXPECT_NEAR(4.0, a, 1e-12);
  // Clockwise, with an inward closing arc: the absolute value.
  const std::vector<std::pair<OdGePoint2d, double>> cw = {
      {{0, 2}, 0.0}, {{2, 2}, 0.0}, {{2, 0}, 0.0}, {{0, 0}, 1.0}};
  ASSERT_EQ(eOk, segments(cw, true).area(a));
  EXPECT_NEAR(4.0 - kPi / 2, a, 1e-9);
}

TEST(Poly2dGeometry, Biarcs)
{
  const double r2 = std::sqrt(2.0);
  struct Case
  {
    OdGeVector2d t0, t1;
    bool made;
    OdGePoint2d joint;
    double b0, b1;
  };
  for (const Case& c : {Case{{1, 1}, {1, -1}, true, {1, r2 - 1}, -std::tan(kPi / 16), -std::tan(kPi / 16)},
                        Case{{1, 1}, {1, 1}, true, {1, 0}, -std::tan(kPi / 8), std::tan(kPi / 8)},
                        Case{{1, 1e-8}, {1, -1}, false, {}, 0, 0}, Case{{0, 0}, {1, -1}, false, {}, 0, 0}})
  {
    const Db2dBiarc b = oddb2dBiarc(OdGePoint2d(0, 0), OdGePoint2d(2, 0), c.t0, c.t1);
    EXPECT_EQ(c.made, b.made);
    if (!c.made) continue;
    expectNear(c.joint, b.joint);
    EXPECT_NEAR(c.b0, b.startBulge, 1e-12);
    EXPECT_NEAR(c.b1, b.endBulge, 1e-12);
    EXPECT_NEAR(b.startLength, b.endLength, 1e-9);
  }
  // A general inflection: the joint lies on both arcs, so the two bulged halves meet it.
  const Db2dBiarc b = oddb2dBiarc(OdGePoint2d(0, 0), OdGePoint2d(4, 0), OdGeVector2d(1, 1), OdGeVector2d(1, 0.3));
  ASSERT_TRUE(b.made);
  Db2dBulgeArc first, second;
  ASSERT_TRUE(oddb2dBulgeArc(OdGePoint2d(0, 0), b.joint, b.startBulge, first));
  ASSERT_TRUE(oddb2dBulgeArc(b.joint, OdGePoint2d(4, 0), b.endBulge, second));
  // Tangent continuity at the joint and at the ends.
  auto tangentAt = [](const Db2dBulgeArc& arc, double f) {
    const OdGeVector2d r = arc.pointAt(f) - arc.center;
    OdGeVector2d t = arc.sweep > 0 ? OdGeVector2d(-r.y, r.x) : OdGeVector2d(r.y, -r.x);
    return t / t.length();
  };
  const OdGeVector2d t0 = tangentAt(first, 0.0), tj0 = tangentAt(first, 1.0), tj1 = tangentAt(second, 0.0);
  EXPECT_NEAR(t0.x, 1 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(t0.y, 1 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(tj0.x, tj1.x, 1e-9);
  EXPECT_NEAR(tj0.y, tj1.y, 1e-9);
}

TEST(Poly2dGeometry, CurveFitTangents)
{
  const std::vector<OdGePoint2d> pts = {{0, 0}, {1, 1}, {2, 0}};
  std::vector<OdGeVector2d> t;
  oddb2dCurveFitTangents(pts, {false, false, false}, false, t);
  ASSERT_EQ(3u, t.size());
  EXPECT_NEAR(0.0, t[1].y, 1e-12);
  EXPECT_GT(t[1].x, 0.0);
  // Ends from the circle through the three points, centre (1,0).
  EXPECT_NEAR(0.0, t[0].x, 1e-12);
  EXPECT_GT(t[0].y, 0.0);
  EXPECT_NEAR(0.0, t[2].x, 1e-12);
  EXPECT_LT(t[2].y, 0.0);
  // A given tangent is kept.
  std::vector<OdGeVector2d> g = {OdGeVector2d(0, 0), OdGeVector2d(0, 5), OdGeVector2d(0, 0)};
  oddb2dCurveFitTangents(pts, {false, true, false}, false, g);
  EXPECT_EQ(OdGeVector2d(0, 5), g[1]);
  // Closed square: each corner tangent is the sum of the unit vectors of its sides.
  const std::vector<OdGePoint2d> sq = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  oddb2dCurveFitTangents(sq, {}, true, t);
  EXPECT_NEAR(1.0, t[1].x, 1e-12);
  EXPECT_NEAR(1.0, t[1].y, 1e-12);
  OdGeVector2d tan;
  EXPECT_FALSE(oddbCircleTangentAt({{0, 0}, {0, 0}, {1, 1}}, false, 0, 1, tan, 0));
  EXPECT_FALSE(oddbCircleTangentAt({{0, 0}, {1, 1}}, false, 0, 1, tan, 0));
  EXPECT_FALSE(oddbCircleTangentAt(pts, false, 1, -1, tan, 0));
}

TEST(Poly2dGeometry, SplineSamples)
{
  const std::vector<OdGePoint2d> four = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
  std::vector<OdGePoint2d> s = oddb2dSplineFitSamples(four, false, 3, 8);
  ASSERT_EQ(9u, s.size());
  expectNear(four.front(), s.front());
  expectNear(four.back(), s.back());
  // Three points, cubic: point 2 doubled, one span.
  s = oddb2dSplineFitSamples({{0, 0}, {1, 2}, {2, 0}}, false, 3, 4);
  EXPECT_EQ(5u, s.size());
  // Segment counts below 1 count as 1; huge counts are capped.
  EXPECT_EQ(2u, oddb2dSplineFitSamples(four, false, 3, 0).size());
  EXPECT_EQ(2u, oddb2dSplineFitSamples(four, false, 3, -5).size());
  EXPECT_LE(oddb2dSplineFitSamples(four, false, 2, 32767).size(), size_t(kMax2dPolylineFitSamples));
  EXPECT_TRUE(oddb2dSplineFitSamples({{0, 0}, {1, 1}}, false, 3, 8).empty());
  EXPECT_TRUE(oddb2dSplineFitSamples(four, false, 4, 8).empty());
  // Closed, quadratic: samples around the loop, none on the control points' average outside the hull.
  const std::vector<OdGePoint2d> five = {{0, 0}, {2, 0}, {3, 2}, {1, 3}, {-1, 2}};
  s = oddb2dSplineFitSamples(five, true, 2, 4);
  EXPECT_GE(s.size(), 19u);
  EXPECT_LE(s.size(), 20u);
  for (const OdGePoint2d& p : s)
  {
    EXPECT_GE(p.x, -1.0 - 1e-9);
    EXPECT_LE(p.x, 3.0 + 1e-9);
  }
}
}  // namespace poly2d_geometry_test
