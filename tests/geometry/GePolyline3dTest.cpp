// Tests of the 3d polyline: evaluation along its length, vertex access,
// measurements and tests, splitting, sampling and intersections.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGePolyline3dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeCompositeCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "Ge/OdGeRay3d.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

OdGePolyline3dImpl polyline(std::initializer_list<OdGePoint3d> vertices)
{
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : vertices) points.append(p);
  return OdGePolyline3dImpl(points);
}

OdGePolyline3d publicPolyline(std::initializer_list<OdGePoint3d> vertices)
{
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : vertices) points.append(p);
  return OdGePolyline3d(points);
}

int errorCode(const std::function<void()>& call, OdString* pText = nullptr)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    if (pText) *pText = error.description();
    return error.code();
  }
  return -1;
}

// A curve front over an implementation made by the test.
class TestCurve : public OdGeCurve3d
{
 public:
  explicit TestCurve(OdGeCurve3dImpl* pImpl) { connectTo(pImpl); }
};

// An arc of radius r about the origin in the xy plane, parameterised by angle,
// over the given interval; only what the curve base needs to sample it.
class ArcImpl : public OdGeCurve3dImpl
{
 public:
  ArcImpl(double radius, const OdGeInterval& range) : m_radius(radius), m_range(range) {}
  OdGeEntity3dImpl* copy() const override { return new ArcImpl(*this); }
  void getInterval(OdGeInterval& range) const override { range = m_range; }
  OdGePoint3d evalPoint(double t, int numDeriv, OdGeVector3dArray& derivs) const override
  {
    derivs.clear();
    if (numDeriv >= 1) derivs.append(OdGeVector3d(-std::sin(t), std::cos(t), 0.0) * m_radius);
    return OdGePoint3d(m_radius * std::cos(t), m_radius * std::sin(t), 0.0);
  }
  using OdGeCurve3dImpl::evalPoint;
  bool hasStartPoint(OdGePoint3d& p) const override
  {
    p = OdGeCurve3dImpl::evalPoint(m_range.lowerBound());
    return m_range.isBoundedBelow();
  }
  bool hasEndPoint(OdGePoint3d& p) const override
  {
    p = OdGeCurve3dImpl::evalPoint(m_range.upperBound());
    return m_range.isBoundedAbove();
  }

 private:
  double m_radius;
  OdGeInterval m_range;
};
}  // namespace

TEST(GePolyline3d, EvaluationAlongTheLength)
{
  const OdGePolyline3dImpl pl = polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  OdGeInterval range(0.5);
  pl.getInterval(range);
  EXPECT_TRUE(range.isBounded());
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(7.0, range.upperBound());
  EXPECT_EQ(1e-12, range.tolerance());
  EXPECT_EQ(OdGe::kPolyline3d, pl.type());
  EXPECT_TRUE(pl.isKindOf(OdGe::kSplineEnt3d));
  EXPECT_FALSE(pl.isKindOf(OdGe::kNurbCurve3d));
  expectNear(pl.evalPoint(5.0), OdGePoint3d(3, 2, 0));

  // A parameter on an interior vertex: the segment before it without
  // derivatives, the segment after it with them.
  int seg = -5;
  expectNear(pl.evalPointAndSegment(3.0, seg), OdGePoint3d(3, 0, 0));
  EXPECT_EQ(0, seg);
  OdGeVector3dArray derivs;
  expectNear(pl.evalPoint(3.0, 1, derivs), OdGePoint3d(3, 0, 0));
  ASSERT_EQ(1u, derivs.size());
  expectNear(derivs[0], OdGeVector3d(0, 1, 0));

  expectNear(pl.evalPoint(2.0, 0, derivs), OdGePoint3d(2, 0, 0));
  EXPECT_TRUE(derivs.isEmpty());
  pl.evalPoint(2.0, 3, derivs);
  ASSERT_EQ(3u, derivs.size());
  expectNear(derivs[0], OdGeVector3d(1, 0, 0));
  expectNear(derivs[1], OdGeVector3d());
  expectNear(derivs[2], OdGeVector3d());

  EXPECT_DOUBLE_EQ(7.0, pl.length(0.0, 7.0, 1e-10));
  EXPECT_DOUBLE_EQ(-8.0, pl.paramAtLength(2.0, 10.0, false, 1e-10));
  EXPECT_DOUBLE_EQ(12.0, pl.paramAtLength(2.0, 10.0, true, 1e-10));
  double period = 42.0;
  EXPECT_FALSE(pl.isPeriodic(period));
  EXPECT_EQ(42.0, period);
  OdGePoint3d end;
  EXPECT_TRUE(pl.hasEndPoint(end));
  expectNear(end, OdGePoint3d(3, 4, 0));
}

TEST(GePolyline3d, ParametersJustOutsideTheRange)
{
  const OdGePolyline3dImpl pl = polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  struct Case
  {
    double param;
    bool ok;
    OdGePoint3d point;
    int seg;
  };
  const Case cases[] = {{-1e-11, true, {0, 0, 0}, 0},
                        {-1e-9, false, {0, 0, 0}, 77},
                        {7.0 + 5e-11, true, {3, 4, 0}, 1},
                        {7.001, false, {0, 0, 0}, 77},
                        {std::nan(""), false, {0, 0, 0}, 77}};
  for (const Case& c : cases)
  {
    int seg = 77;
    if (!c.ok)
    {
      EXPECT_EQ(eInvalidInput, errorCode([&] { pl.evalPointAndSegment(c.param, seg); }))
          << c.param;
      GeErrorRecorder recorder;
      expectNear(pl.evalPointAndSegment(c.param, seg), OdGePoint3d::kOrigin);
      EXPECT_EQ(std::vector<int>({5}), GeErrorRecorder::codes()) << c.param;
    }
    else
    {
      expectNear(pl.evalPointAndSegment(c.param, seg), c.point);
    }
    EXPECT_EQ(c.seg, seg) << c.param;
  }

  GeErrorRecorder recorder;
  EXPECT_DOUBLE_EQ(-3.0, pl.length(5.0, 2.0, 1e-10));
  EXPECT_EQ(std::vector<int>({5}), GeErrorRecorder::codes());
}

TEST(GePolyline3d, RepeatedVerticesAndSingleVertex)
{
  // A zero-length middle segment.
  const OdGePolyline3dImpl middle = polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  int seg = -5;
  expectNear(middle.evalPointAndSegment(1.0, seg), OdGePoint3d(1, 0, 0));
  EXPECT_EQ(0, seg);
  OdGeVector3dArray derivs;
  expectNear(middle.evalPoint(1.0, 1, derivs), OdGePoint3d(1, 0, 0));
  expectNear(derivs[0], OdGeVector3d(0, 1, 0));

  // A zero-length first segment.
  const OdGePolyline3dImpl first = polyline({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  expectNear(first.evalPointAndSegment(0.0, seg), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(0, seg);
  expectNear(first.evalPoint(0.0, 1, derivs), OdGePoint3d(0, 0, 0));
  expectNear(derivs[0], OdGeVector3d(1, 0, 0));

  // A repeated last vertex: the end still belongs to the last segment with a
  // direction.
  const OdGePolyline3dImpl last = polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  expectNear(last.evalPoint(1.0, 1, derivs), OdGePoint3d(1, 0, 0));
  expectNear(derivs[0], OdGeVector3d(1, 0, 0));
  expectNear(last.evalPoint(1.0), OdGePoint3d(1, 0, 0));

  // All vertices equal: points, but no direction.
  const OdGePolyline3dImpl same = polyline({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
  expectNear(same.evalPoint(0.0), OdGePoint3d(2, 2, 2));
  EXPECT_EQ(eInvalidInput, errorCode([&] { same.evalPoint(0.0, 1, derivs); }));

  const OdGePolyline3dImpl single = polyline({{4, 5, 6}});
  OdGeInterval range;
  single.getInterval(range);
  EXPECT_TRUE(range.isBounded());
  EXPECT_EQ(0.0, range.upperBound());
  expectNear(single.evalPointAndSegment(0.0, seg), OdGePoint3d(4, 5, 6));
  EXPECT_EQ(-1, seg);
  EXPECT_EQ(eInvalidInput, errorCode([&] { single.evalPoint(0.0, 1, derivs); }));

  const OdGePolyline3dImpl empty;
  empty.getInterval(range);
  EXPECT_FALSE(range.isBounded());
  OdGePoint3d p;
  EXPECT_FALSE(empty.hasStartPoint(p));
  EXPECT_FALSE(empty.hasEndPoint(p));
  EXPECT_EQ(eInvalidInput, errorCode([&] { empty.evalPointAndSegment(0.0, seg); }));
  EXPECT_EQ(0, OdGePolyline3dImpl(-3, nullptr).numFitPoints());
}

TEST(GePolyline3d, VertexAccessKeepsTheParameterisation)
{
  OdGePolyline3d pl = publicPolyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  for (int index : {-1, 3})
    EXPECT_EQ(eInvalidIndex, errorCode([&] { pl.fitPointAt(index); })) << index;
  // Out of range: code 5 through the hook, and then an invalid index.
  EXPECT_EQ(eInvalidInput, errorCode([&] { pl.setFitPointAt(3, OdGePoint3d()); }));
  {
    GeErrorRecorder recorder;
    EXPECT_EQ(eInvalidIndex, errorCode([&] { pl.setFitPointAt(-1, OdGePoint3d()); }));
    EXPECT_EQ(std::vector<int>({5}), GeErrorRecorder::codes());
  }

  const OdGePolyline3d before(pl);
  pl.setFitPointAt(1, OdGePoint3d(3, 0, 10));
  expectNear(pl.fitPointAt(1), OdGePoint3d(3, 0, 10));
  // The copy shared the vertices until the write.
  expectNear(before.fitPointAt(1), OdGePoint3d(3, 0, 0));
  OdGeInterval range;
  pl.getInterval(range);
  EXPECT_EQ(7.0, range.upperBound());
  expectNear(pl.evalPoint(5.0), OdGePoint3d(3, 2, 5));
}

TEST(GePolyline3d, EqualityAndCopies)
{
  const OdGePolyline3d pl = publicPolyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  const OdGePolyline3d copy(pl);
  EXPECT_NE(pl.impl(), copy.impl());
  EXPECT_TRUE(pl.isEqualTo(copy));
  EXPECT_FALSE(pl.isEqualTo(publicPolyline({{0, 0, 0}, {3, 0, 1e-9}, {3, 4, 0}})));
  EXPECT_TRUE(pl.isEqualTo(publicPolyline({{0, 0, 0}, {3, 0, 1e-9}, {3, 4, 0}}), OdGeTol(1e-6)));
  EXPECT_FALSE(pl.isEqualTo(publicPolyline({{3, 4, 0}, {3, 0, 0}, {0, 0, 0}})));
  EXPECT_FALSE(pl.isEqualTo(publicPolyline({{0, 0, 0}, {3, 0, 0}})));
  const OdGePolyline3d palindrome = publicPolyline({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}});
  EXPECT_TRUE(palindrome.isEqualTo(publicPolyline({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}})));
  EXPECT_FALSE(pl.isEqualTo(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 0, 0))));

  // Assignment between polylines copies in place.
  OdGePolyline3d target;
  const void* pImpl = target.impl();
  target = pl;
  EXPECT_EQ(pImpl, target.impl());
  EXPECT_TRUE(target.isEqualTo(pl));
}

TEST(GePolyline3d, UnprovidedOperationsNameThePolyline)
{
  OdGePolyline3d pl = publicPolyline({{0, 0, 0}, {1, 0, 0}});
  const std::function<void()> calls[] = {
      [&] { pl.degree(); }, [&] { pl.transformBy(OdGeMatrix3d()); }, [&] { pl.reverseParam(); },
      [&] { pl.controlPointAt(5); }, [&] { pl.translateBy(OdGeVector3d(1, 0, 0)); }};
  const wchar_t* names[] = {L"degree", L"transformBy", L"reverseParam", L"controlPointAt",
                            L"transformBy"};
  for (int i = 0; i < 5; ++i)
  {
    OdString text;
    EXPECT_EQ(eNotImplementedYet, errorCode(calls[i], &text));
    EXPECT_GE(text.find(names[i]), 0) << i;
    EXPECT_GE(text.find(L"kPolyline3d"), 0) << i;
  }
}

TEST(GePolyline3d, ConstructionFromACurve)
{
  // A quarter circle of radius 2: the vertices are its samples, in order.
  const TestCurve arc(new ArcImpl(2.0, OdGeInterval(0.0, kPi / 2)));
  const OdGePolyline3d pl(arc, 1e-3);
  ASSERT_GE(pl.numFitPoints(), 3);
  expectNear(pl.fitPointAt(0), OdGePoint3d(2, 0, 0));
  expectNear(pl.fitPointAt(pl.numFitPoints() - 1), OdGePoint3d(0, 2, 0), 1e-12);
  for (int i = 0; i < pl.numFitPoints(); ++i)
    EXPECT_NEAR(2.0, pl.fitPointAt(i).asVector().length(), 1e-12);
  OdGeInterval range;
  pl.getInterval(range);
  // Chords are shorter than the arc, but not by much at this deviation.
  EXPECT_LT(range.upperBound(), kPi);
  EXPECT_GT(range.upperBound(), kPi - 1e-2);

  // An unbounded curve cannot be approximated.
  const TestCurve open(new ArcImpl(1.0, OdGeInterval(true, 0.0)));
  EXPECT_EQ(eInvalidInput, errorCode([&] { OdGePolyline3d bad(open, 1e-3); }));
  GeErrorRecorder recorder;
  const OdGePolyline3d bad(open, 1e-3);
  EXPECT_EQ(0, bad.numFitPoints());
  EXPECT_EQ(std::vector<int>({5}), GeErrorRecorder::codes());
}

TEST(GePolyline3dMeasures, ClosestParameter)
{
  const OdGePolyline3dImpl pl = polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  const OdGeTol tol;
  EXPECT_DOUBLE_EQ(1.5, pl.paramOf(OdGePoint3d(1, 0.5, 7), tol));
  EXPECT_DOUBLE_EQ(0.0, pl.paramOf(OdGePoint3d(-3, -1, 0), tol));
  EXPECT_DOUBLE_EQ(2.0, pl.paramOf(OdGePoint3d(1, 9, 0), tol));
  // On the shared vertex: the end of the earlier segment.
  EXPECT_DOUBLE_EQ(1.0, pl.paramOf(OdGePoint3d(1, 0, 0), tol));
  // Equally far from three sides of a square: the earliest one wins.
  const OdGePolyline3dImpl square = polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  EXPECT_DOUBLE_EQ(1.0, square.paramOf(OdGePoint3d(1, 1, 0), tol));

  EXPECT_DOUBLE_EQ(0.5, polyline({{0, 0, 0}, {1, 0, 0}}).paramOf(OdGePoint3d(0.5, 3, 0), tol));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { polyline({{0, 0, 0}}).paramOf(OdGePoint3d(), tol); }));

  // The closest point itself comes from the curve base over the vertices.
  const OdGePolyline3d front = publicPolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  expectNear(front.closestPointTo(OdGePoint3d(1.5, 0.5, 2)), OdGePoint3d(1, 0.5, 0));
  EXPECT_NEAR(std::sqrt(0.25 + 4.0), front.distanceTo(OdGePoint3d(1.5, 0.5, 2)), 1e-12);
}

TEST(GePolyline3dMeasures, PlanarityAndArea)
{
  const OdGeTol tol;
  const OdGePolyline3dImpl square =
      polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
  const OdGePolyline3dImpl reversed =
      polyline({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
  OdGePlane plane;
  ASSERT_TRUE(square.isPlanar(plane, tol));
  expectNear(plane.pointOnPlane(), OdGePoint3d(0, 0, 0));
  expectNear(plane.normal(), OdGeVector3d(0, 0, 1));
  struct Case
  {
    double from, to, area;
  };
  const Case cases[] = {{0, 0, 1.0}, {0, 4, 1.0}, {0.5, 2.5, 0.5}, {1, 3, 0.5}, {0.5, 0.75, 0.0}};
  for (const OdGePolyline3dImpl* pl : {&square, &reversed})
  {
    for (const Case& c : cases)
    {
      double value = -1.0;
      ASSERT_TRUE(pl->area(c.from, c.to, value, tol));
      EXPECT_NEAR(c.area, value, 1e-12) << c.from << " " << c.to;
    }
  }

  // The last vertex leaves the plane of the others.
  double value = -7.0;
  const OdGePolyline3dImpl bent = polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 1}});
  EXPECT_FALSE(bent.isPlanar(plane, tol));
  EXPECT_FALSE(bent.area(0, 0, value, tol));
  EXPECT_EQ(-7.0, value);

  // Collinear vertices: planar in a plane holding their line, no area.
  const OdGePolyline3dImpl straight = polyline({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  ASSERT_TRUE(straight.isPlanar(plane, tol));
  expectNear(plane.pointOnPlane(), OdGePoint3d(0, 0, 0));
  expectNear(plane.normal(), OdGeVector3d(1, 0, 0).perpVector());
  ASSERT_TRUE(straight.area(0, 0, value, tol));
  EXPECT_EQ(0.0, value);

  // All vertices in one point: the xy orientation.
  ASSERT_TRUE(polyline({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}}).isPlanar(plane, tol));
  expectNear(plane.pointOnPlane(), OdGePoint3d(2, 3, 4));
  expectNear(plane.normal(), OdGeVector3d(0, 0, 1));
  EXPECT_FALSE(OdGePolyline3dImpl().isPlanar(plane, tol));

  // Regular polygons tilted out of the xy plane against the closed form
  // n/2 r^2 sin(2 pi / n).
  const OdGeMatrix3d tilt =
      OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 1, 0), OdGePoint3d(0, 0, 0));
  for (int n : {3, 4, 7, 64})
  {
    OdGePoint3dArray ring;
    for (int i = 0; i <= n; ++i)
    {
      OdGePoint3d p(3.0 * std::cos(2 * kPi * i / n), 3.0 * std::sin(2 * kPi * i / n), 1.0);
      ring.append(p.transformBy(tilt));
    }
    const OdGePolyline3dImpl pl(ring);
    ASSERT_TRUE(pl.area(0, 0, value, OdGeTol(1e-9)));
    EXPECT_NEAR(0.5 * n * 9.0 * std::sin(2 * kPi / n), value, 1e-9) << n;
  }
}

TEST(GePolyline3dMeasures, PolygonAreaHelper)
{
  OdGePoint3dArray points;
  EXPECT_EQ(eInvalidIndex, errorCode([&] { odgePlanarPolygonArea(points); }));
  points.append(OdGePoint3d(1, 1, 1));
  EXPECT_EQ(0.0, odgePlanarPolygonArea(points));
  points.append(OdGePoint3d(5, 1, 1));
  EXPECT_EQ(0.0, odgePlanarPolygonArea(points));
  points.append(OdGePoint3d(5, 1, 4));
  EXPECT_DOUBLE_EQ(6.0, odgePlanarPolygonArea(points));
}

TEST(GePolyline3dMeasures, LinearityAndBoundBlock)
{
  const OdGeTol tol;
  OdGeLine3d line;
  ASSERT_TRUE(polyline({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}).isLinear(line, tol));
  EXPECT_TRUE(line.isOn(OdGePoint3d(-5, 0, 0)));
  expectNear(line.pointOnLine(), OdGePoint3d(0, 0, 0));
  expectNear(line.direction(), OdGeVector3d(1, 0, 0));
  EXPECT_FALSE(polyline({{0, 0, 0}, {1, 1e-6, 0}, {3, 0, 0}}).isLinear(line, tol));
  EXPECT_TRUE(polyline({{0, 0, 0}, {1, 1e-6, 0}, {3, 0, 0}}).isLinear(line, OdGeTol(1e-5)));
  EXPECT_TRUE(polyline({{0, 0, 0}, {7, 1, 0}}).isLinear(line, tol));
  EXPECT_TRUE(polyline({{7, 1, 0}}).isLinear(line, tol));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { OdGePolyline3dImpl().isLinear(line, tol); }));

  const OdGeBoundBlock3d box = polyline({{1, 5, 0}, {-2, 0, 3}, {0, 1, 1}}).orthoBoundBlock();
  OdGePoint3d lo, hi;
  box.getMinMaxPoints(lo, hi);
  expectNear(lo, OdGePoint3d(-2, 0, 0));
  expectNear(hi, OdGePoint3d(1, 5, 3));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { OdGePolyline3dImpl().orthoBoundBlock(); }));
}

TEST(GePolyline3dMeasures, SplitCurves)
{
  const OdGePolyline3dImpl pl = polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  struct Case
  {
    double param;
    std::vector<OdGePoint3d> first, second;
  };
  const Case cases[] = {
      {1.5, {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}}, {{1, 0.5, 0}, {1, 1, 0}}},
      {1.0, {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}},
      {0.0, {}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
      {std::nan(""), {}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
      {2.0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {}},
      {5.0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {}},
  };
  for (const Case& c : cases)
  {
    OdGeCurve3d* pieces[2] = {reinterpret_cast<OdGeCurve3d*>(1), reinterpret_cast<OdGeCurve3d*>(1)};
    pl.getSplitCurves(c.param, pieces[0], pieces[1]);
    const std::vector<OdGePoint3d>* expected[2] = {&c.first, &c.second};
    for (int k = 0; k < 2; ++k)
    {
      if (expected[k]->empty())
      {
        EXPECT_EQ(nullptr, pieces[k]) << c.param << " piece " << k;
        continue;
      }
      ASSERT_NE(nullptr, pieces[k]) << c.param << " piece " << k;
      ASSERT_EQ(OdGe::kPolyline3d, pieces[k]->type());
      const OdGePolyline3d* piece = static_cast<OdGePolyline3d*>(pieces[k]);
      ASSERT_EQ(static_cast<int>(expected[k]->size()), piece->numFitPoints()) << c.param;
      for (int i = 0; i < piece->numFitPoints(); ++i)
        expectNear(piece->fitPointAt(i), (*expected[k])[static_cast<size_t>(i)]);
      OdGeInterval range;
      piece->getInterval(range);
      EXPECT_EQ(0.0, range.lowerBound());
      delete piece;
    }
  }
}

TEST(GePolyline3dMeasures, SamplePointsAreVerticesAndCuts)
{
  const OdGePolyline3dImpl pl = polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  struct Case
  {
    double from, to;
    std::vector<OdGePoint3d> points;
    std::vector<double> params;
  };
  const Case cases[] = {
      {0.5, 1.5, {{0.5, 0, 0}, {1, 0, 0}, {1, 0.5, 0}}, {0.5, 1, 1.5}},
      {0.0, 2.0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 1, 2}},
      // A start on the shared vertex is taken once.
      {1.0, 2.0, {{1, 0, 0}, {1, 1, 0}}, {1, 2}},
      {0.0, 1.0, {{0, 0, 0}, {1, 0, 0}}, {0, 1}},
      {0.25, 0.75, {{0.25, 0, 0}, {0.75, 0, 0}}, {0.25, 0.75}},
  };
  for (const Case& c : cases)
  {
    for (double eps : {0.0, 1e-6, 10.0})
    {
      OdGePoint3dArray points;
      points.append(OdGePoint3d(9, 9, 9));
      OdGeDoubleArray params;
      params.append(-1.0);
      pl.appendSamplePoints(c.from, c.to, eps, points, &params);
      ASSERT_EQ(c.points.size() + 1, points.size()) << c.from << " " << c.to;
      ASSERT_EQ(points.size(), params.size());
      expectNear(points[0], OdGePoint3d(9, 9, 9));
      for (size_t i = 0; i < c.points.size(); ++i)
      {
        expectNear(points[static_cast<OdUInt32>(i + 1)], c.points[i]);
        EXPECT_DOUBLE_EQ(c.params[i], params[static_cast<OdUInt32>(i + 1)]);
      }
    }
  }
  OdGePoint3dArray points;
  polyline({{4, 4, 4}}).appendSamplePoints(0.0, 0.0, 0.0, points, nullptr);
  ASSERT_EQ(1u, points.size());
  EXPECT_EQ(eInvalidIndex,
            errorCode([&] { OdGePolyline3dImpl().appendSamplePoints(0, 0, 0, points, nullptr); }));
}

TEST(GePolyline3dIntersect, PolylineWithPolyline)
{
  const OdGePolyline3d a = publicPolyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  struct Case
  {
    OdGePolyline3d other;
    std::vector<OdGePoint3d> points;
    std::vector<double> paramsA, paramsB;
  };
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
      {publicPolyline({{1, -1, 0}, {1, 1, 0}}), {{1, 0, 0}}, {1}, {1}},
      {publicPolyline({{3, 1, 0}, {1, 1, 0}}), {{2, 1, 0}}, {3}, {1}},
      // Through the shared vertex of the first polyline: once per segment.
      {publicPolyline({{3, -1, 0}, {1, 1, 0}}), {{2, 0, 0}, {2, 0, 0}}, {2, 2}, {r2, r2}},
      // Through a shared vertex of the second polyline: once.
      {publicPolyline({{1, -1, 0}, {1, 0, 0}, {1, 1, 0}}), {{1, 0, 0}}, {1}, {1}},
      // Two crossings, in the order of the first polyline.
      {publicPolyline({{0.5, 1, 0}, {3, 1, 0}, {3, -1, 0}, {0.5, -1, 0}, {0.5, 1, 0}}),
       {{0.5, 0, 0}, {2, 1, 0}},
       {0.5, 3},
       {8, 1.5}},
      {publicPolyline({{0, 5, 0}, {5, 5, 0}}), {}, {}, {}},
      // Out of the plane: no crossing.
      {publicPolyline({{1, -1, 1}, {1, 1, 1}}), {}, {}, {}},
      // The collinear overlap is not reported; the touch of the second
      // segment's start is.
      {publicPolyline({{1, 0, 0}, {3, 0, 0}}), {{2, 0, 0}}, {2}, {1}},
      {publicPolyline({{1, 0, 0}}), {}, {}, {}},
  };
  for (const Case& c : cases)
  {
    OdGePoint3dArray points;
    points.append(OdGePoint3d(7, 7, 7));
    OdGeDoubleArray paramsA, paramsB;
    paramsA.append(-1.0);
    paramsB.append(-2.0);
    OdGeIntervalArray overlapsA, overlapsB;
    const bool found =
        odgeIntersectPolylines(a, c.other, points, paramsA, paramsB, overlapsA, overlapsB, OdGeTol());
    EXPECT_EQ(!c.points.empty(), found);
    ASSERT_EQ(c.points.size() + 1, points.size());
    ASSERT_EQ(points.size(), paramsA.size());
    ASSERT_EQ(points.size(), paramsB.size());
    EXPECT_TRUE(overlapsA.isEmpty() && overlapsB.isEmpty());
    EXPECT_EQ(-1.0, paramsA[0]);
    for (size_t i = 0; i < c.points.size(); ++i)
    {
      const OdUInt32 k = static_cast<OdUInt32>(i + 1);
      expectNear(points[k], c.points[i], 1e-12);
      EXPECT_NEAR(c.paramsA[i], paramsA[k], 1e-12);
      EXPECT_NEAR(c.paramsB[i], paramsB[k], 1e-12);
    }
  }
}

TEST(GePolyline3dIntersect, CurveIntersectionDispatch)
{
  const OdGePolyline3d a = publicPolyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  const OdGeCurve3dImpl* pImpl = static_cast<const OdGeCurve3dImpl*>(a.impl());
  OdGePoint3dArray points;
  OdGeDoubleArray paramsA, paramsB;
  OdGeIntervalArray overlapsA, overlapsB;
  const OdGeTol tol;

  ASSERT_TRUE(pImpl->intersectWith(publicPolyline({{3, 1, 0}, {1, 1, 0}}), points, paramsA,
                                   paramsB, overlapsA, overlapsB, tol));
  ASSERT_EQ(1u, points.size());
  expectNear(points[0], OdGePoint3d(2, 1, 0));
  EXPECT_NEAR(3.0, paramsA[0], 1e-12);
  EXPECT_NEAR(1.0, paramsB[0], 1e-12);

  // A line segment: each parameter on its own curve.
  points.clear();
  paramsA.clear();
  paramsB.clear();
  ASSERT_TRUE(pImpl->intersectWith(OdGeLineSeg3d(OdGePoint3d(1, -1, 0), OdGePoint3d(1, 3, 0)),
                                   points, paramsA, paramsB, overlapsA, overlapsB, tol));
  ASSERT_EQ(1u, points.size());
  expectNear(points[0], OdGePoint3d(1, 0, 0));
  EXPECT_NEAR(1.0, paramsA[0], 1e-12);
  EXPECT_NEAR(0.25, paramsB[0], 1e-12);

  // An infinite line, a circle and the same circle as an ellipse: each point
  // with its length on the polyline and its parameter on the other curve.
  struct Case
  {
    const OdGeCurve3d* pOther;
    std::vector<OdGePoint3d> points;
    std::vector<double> paramsA, paramsB;
  };
  const OdGeLine3d line(OdGePoint3d(1, -5, 0), OdGePoint3d(1, 5, 0));
  const OdGeCircArc3d circle(OdGePoint3d(2, 0, 0), OdGeVector3d(0, 0, 1), 1.0);
  const OdGeEllipArc3d ellipse(OdGePoint3d(2, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0),
                               1.0, 1.0);
  const Case cases[] = {
      {&line, {{1, 0, 0}}, {1}, {0.5}},
      {&circle, {{1, 0, 0}, {2, 1, 0}}, {1, 3}, {circle.paramOf(OdGePoint3d(1, 0, 0)), kPi / 2}},
      {&ellipse, {{1, 0, 0}, {2, 1, 0}}, {1, 3}, {kPi, kPi / 2}},
  };
  for (const Case& c : cases)
  {
    points.clear();
    paramsA.clear();
    paramsB.clear();
    ASSERT_TRUE(pImpl->intersectWith(*c.pOther, points, paramsA, paramsB, overlapsA, overlapsB,
                                     tol))
        << c.pOther->type();
    ASSERT_EQ(c.points.size(), points.size()) << c.pOther->type();
    ASSERT_EQ(points.size(), paramsA.size());
    ASSERT_EQ(points.size(), paramsB.size());
    for (size_t i = 0; i < c.points.size(); ++i)
    {
      const OdUInt32 k = static_cast<OdUInt32>(i);
      expectNear(points[k], c.points[i], 1e-9);
      EXPECT_NEAR(c.paramsA[i], paramsA[k], 1e-9) << c.pOther->type();
      EXPECT_NEAR(c.paramsB[i], paramsB[k], 1e-9) << c.pOther->type();
    }
  }

  // A NURBS circle: its parameters are its own paramOf of each point.
  const OdGeNurbCurve3d nurbCircle(ellipse);
  points.clear();
  paramsA.clear();
  paramsB.clear();
  ASSERT_TRUE(
      pImpl->intersectWith(nurbCircle, points, paramsA, paramsB, overlapsA, overlapsB, tol));
  ASSERT_EQ(2u, points.size());
  ASSERT_EQ(2u, paramsB.size());
  expectNear(points[0], OdGePoint3d(1, 0, 0), 1e-6);
  expectNear(points[1], OdGePoint3d(2, 1, 0), 1e-6);
  EXPECT_NEAR(1.0, paramsA[0], 1e-6);
  EXPECT_NEAR(3.0, paramsA[1], 1e-6);
  for (OdUInt32 i = 0; i < 2; ++i) expectNear(nurbCircle.evalPoint(paramsB[i]), points[i], 1e-6);
  EXPECT_TRUE(overlapsA.isEmpty() && overlapsB.isEmpty());

  // Kinds without a pairwise routine: false, nothing appended.
  const OdGeCompositeCurve3d composite;
  const OdGeRay3d ray(OdGePoint3d(1, -1, 0), OdGePoint3d(1, 1, 0));
  for (const OdGeCurve3d* pOther : {static_cast<const OdGeCurve3d*>(&composite),
                                    static_cast<const OdGeCurve3d*>(&ray)})
  {
    points.clear();
    paramsA.clear();
    paramsB.clear();
    EXPECT_FALSE(pImpl->intersectWith(*pOther, points, paramsA, paramsB, overlapsA, overlapsB, tol));
    EXPECT_TRUE(points.isEmpty() && paramsA.isEmpty() && paramsB.isEmpty());
  }

  // Fewer than two vertices: no segment, no point.
  const OdGePolyline3d dot = publicPolyline({{1, 0, 0}});
  EXPECT_FALSE(static_cast<const OdGeCurve3dImpl*>(dot.impl())
                   ->intersectWith(a, points, paramsA, paramsB, overlapsA, overlapsB, tol));
  EXPECT_TRUE(points.isEmpty());
}

// The polyline's own planarity rule on awkward vertex runs, and how it differs
// from the rule used on the sample polylines of curves.
TEST(GePolyline3dMeasures, PlanesOfAwkwardPolylines)
{
  const OdGeTol tol;
  const double nan = std::nan("");
  struct Case
  {
    const char* name;
    OdGePoint3dArray points;
    bool planar;
    OdGeVector3d normal;  // checked when planar
    double wholeArea;     // checked when planar
  };
  auto run = [](std::initializer_list<OdGePoint3d> vertices) {
    OdGePoint3dArray points;
    for (const OdGePoint3d& p : vertices) points.append(p);
    return points;
  };
  const Case cases[] = {
      // A slight right turn, then a strong left one: the longest running sum
      // of the turns sets the sense.
      {"S", run({{0, 0, 0}, {1, 0.1, 0}, {2, 0.1, 0}, {3, 2, 0}, {4, 4, 0}}), true,
       OdGeVector3d(0, 0, 1), 3.8},
      {"tilted loop", run({{0, 0, 0}, {2, 0, 1}, {2, 1, 1}, {0, 1, 0}, {0, 0, 0}}), true,
       OdGeVector3d(-1, 0, 2) / std::sqrt(5.0), std::sqrt(5.0)},
      {"helix", run({{1, 0, 0}, {0, 1, 0.25}, {-1, 0, 0.5}, {0, -1, 0.75}, {1, 0, 1}}), false,
       OdGeVector3d(), 0.0},
      {"back and forth", run({{1, 2, 3}, {3, 2, 3}, {0, 2, 3}, {1, 2, 3}}), true,
       OdGeVector3d(1, 0, 0).perpVector(), 0.0},
      {"two equal", run({{1, 2, 3}, {1, 2, 3}}), true, OdGeVector3d(0, 0, 1), 0.0},
      // Turns within the vector tolerance count as none: a plane through the
      // first segment, no vertex tested.
      {"small", run({{0, 0, 0}, {1e-6, 0, 0}, {1e-6, 1e-6, 0}, {1e-6, 1e-6, 1e-6}}), true,
       OdGeVector3d(1, 0, 0).perpVector(), 8.6602540378443861e-13},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdGePolyline3dImpl pl(c.points);
    OdGePlane plane(OdGePoint3d(7, 7, 7), OdGeVector3d(1, 0, 0));
    ASSERT_EQ(c.planar, pl.isPlanar(plane, tol));
    expectNear(plane.pointOnPlane(), c.points[0]);
    double value = -1.0;
    ASSERT_EQ(c.planar, pl.area(0.0, 0.0, value, tol));
    if (!c.planar)
    {
      EXPECT_EQ(-1.0, value);
      continue;
    }
    expectNear(plane.normal(), c.normal, 1e-12);
    EXPECT_NEAR(c.wholeArea, value, 1e-12);
  }

  // The same small run is not planar for the rule of curve samples, which
  // weighs the turns against the edge lengths; both rules agree on the others.
  OdGePlane plane;
  EXPECT_FALSE(odgePolylinePlane(cases[5].points, plane, tol,
                                 OdGePolylineNormalRule::kAlignedTurns));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(cases[i].planar, odgePolylinePlane(cases[i].points, plane, tol,
                                                 OdGePolylineNormalRule::kAlignedTurns))
        << cases[i].name;
  // The first turn sets the sense under the aligned rule.
  ASSERT_TRUE(odgePolylinePlane(cases[0].points, plane, tol, OdGePolylineNormalRule::kAlignedTurns));
  expectNear(plane.normal(), OdGeVector3d(0, 0, -1));
  EXPECT_FALSE(odgePolylinePlane(OdGePoint3dArray(), plane, tol,
                                 OdGePolylineNormalRule::kAlignedTurns));

  // NaN vertices: a NaN beside good ones fails no test and yields a NaN area;
  // with no usable vertex the plane cannot be formed and invalid input is reported.
  const OdGePolyline3dImpl holed = polyline({{0, 0, 0}, {1, 0, 0}, {nan, 0, 0}, {1, 1, 0}});
  ASSERT_TRUE(holed.isPlanar(plane, tol));
  expectNear(plane.normal(), OdGeVector3d(1, 0, 0).perpVector());
  OdGeLine3d line;
  EXPECT_FALSE(holed.isLinear(line, tol));
  const OdGePolyline3dImpl lost = polyline({{nan, 0, 0}, {nan, 0, 0}, {nan, 0, 0}});
  EXPECT_EQ(eInvalidInput, errorCode([&] { lost.isPlanar(plane, tol); }));
  EXPECT_FALSE(lost.isLinear(line, tol));
}
