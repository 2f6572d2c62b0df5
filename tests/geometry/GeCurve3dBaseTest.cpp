// Tests of the 3d curve implementation base: forwarders, generic sampling,
// lengths, parameters at a length, closest points and the queries answered on
// a polyline approximation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../../geometry/OdGeCurve3dImpl.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGePlane.h"
#include "GeCoreTestSupport.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

// A curve given by a position function and its first derivative: it provides
// exactly what the base needs (interval, evaluation with derivatives, end
// points, paramOf, isOn for a parameter) and inherits everything else.
class FunctionCurveImpl : public OdGeCurve3dImpl
{
 public:
  using Position = std::function<OdGePoint3d(double)>;
  using Derivative = std::function<OdGeVector3d(double)>;
  // periodic: -1 not implemented, 0 false, 1 true.
  FunctionCurveImpl(Position pos, Derivative deriv, const OdGeInterval& range, int periodic = 0)
      : m_pos(std::move(pos)), m_deriv(std::move(deriv)), m_range(range), m_periodic(periodic)
  {
  }

  OdGeEntity3dImpl* copy() const override { return new FunctionCurveImpl(*this); }
  void getInterval(OdGeInterval& range) const override { range = m_range; }
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivs) const override
  {
    ++m_evaluations;
    derivs.clear();
    if (numDeriv >= 1) derivs.append(m_deriv(param));
    return m_pos(param);
  }
  using OdGeCurve3dImpl::evalPoint;
  bool hasStartPoint(OdGePoint3d& p) const override
  {
    if (!m_range.isBoundedBelow()) return false;
    p = m_pos(m_range.lowerBound());
    return true;
  }
  bool hasEndPoint(OdGePoint3d& p) const override
  {
    if (!m_range.isBoundedAbove()) return false;
    p = m_pos(m_range.upperBound());
    return true;
  }
  bool isOn(double param, const OdGeTol&) const override { return m_range.contains(param); }
  using OdGeCurve3dImpl::isOn;
  bool isPeriodic(double& period) const override
  {
    if (m_periodic < 0) return OdGeCurve3dImpl::isPeriodic(period);
    period = m_range.length();
    return m_periodic == 1;
  }
  // Dense search, then bisection on the distance: enough for smooth test curves.
  double paramOf(const OdGePoint3d& point, const OdGeTol&) const override
  {
    const double lo = m_range.isBoundedBelow() ? m_range.lowerBound() : -100.0;
    const double hi = m_range.isBoundedAbove() ? m_range.upperBound() : 100.0;
    const int n = 2000;
    double best = lo;
    double bestDist = 1e300;
    for (int i = 0; i <= n; ++i)
    {
      const double t = lo + (hi - lo) * i / n;
      const double d = m_pos(t).distanceTo(point);
      if (d < bestDist)
      {
        bestDist = d;
        best = t;
      }
    }
    double a = std::max(lo, best - (hi - lo) / n);
    double b = std::min(hi, best + (hi - lo) / n);
    for (int i = 0; i < 100; ++i)
    {
      const double m1 = a + (b - a) / 3.0;
      const double m2 = b - (b - a) / 3.0;
      if (m_pos(m1).distanceTo(point) < m_pos(m2).distanceTo(point))
        b = m2;
      else
        a = m1;
    }
    return (a + b) / 2.0;
  }

  mutable int m_evaluations = 0;

 private:
  Position m_pos;
  Derivative m_deriv;
  OdGeInterval m_range;
  int m_periodic;
};

// A public front over a test implementation.
class FunctionCurve : public OdGeCurve3d
{
 public:
  explicit FunctionCurve(FunctionCurveImpl* pImpl) { connectTo(pImpl); }
  const FunctionCurveImpl& impl() const { return *static_cast<FunctionCurveImpl*>(m_pImpl); }
};

FunctionCurveImpl* ellipse(double a, double b, double from, double to, int periodic = 1)
{
  return new FunctionCurveImpl(
      [a, b](double t) { return OdGePoint3d(a * std::cos(t), b * std::sin(t), 0.0); },
      [a, b](double t) { return OdGeVector3d(-a * std::sin(t), b * std::cos(t), 0.0); },
      OdGeInterval(from, to), periodic);
}

FunctionCurveImpl* segment(const OdGePoint3d& p0, const OdGePoint3d& p1, double from = 0.0,
                           double to = 1.0)
{
  const OdGeVector3d d = p1 - p0;
  return new FunctionCurveImpl([p0, d](double t) { return p0 + d * t; }, [d](double) { return d; },
                               OdGeInterval(from, to), 0);
}

// Straight, but parameterised by t squared.
FunctionCurveImpl* squaredSegment()
{
  return new FunctionCurveImpl([](double t) { return OdGePoint3d(t * t, 0.0, 0.0); },
                               [](double t) { return OdGeVector3d(2.0 * t, 0.0, 0.0); },
                               OdGeInterval(0.0, 1.0), 0);
}

FunctionCurveImpl* helix()
{
  return new FunctionCurveImpl(
      [](double t) { return OdGePoint3d(std::cos(t), std::sin(t), 0.2 * t); },
      [](double t) { return OdGeVector3d(-std::sin(t), std::cos(t), 0.2); },
      OdGeInterval(0.0, 2.0 * kPi), 0);
}

FunctionCurveImpl* unboundedLine()
{
  return new FunctionCurveImpl([](double t) { return OdGePoint3d(t, 0.0, 0.0); },
                               [](double) { return OdGeVector3d(1.0, 0.0, 0.0); }, OdGeInterval(),
                               0);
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
}  // namespace

TEST(GeCurve3dBaseSampling, StraightSegmentGivesItsEnds)
{
  const FunctionCurve seg(segment(OdGePoint3d(1, 2, 3), OdGePoint3d(4, -2, 7)));
  for (double eps : {0.0, 1e-12, 0.5})
  {
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    seg.getSamplePoints(0.0, 1.0, eps, points, &params);
    ASSERT_EQ(2u, points.length()) << eps;
    expectNear(points[0], OdGePoint3d(1, 2, 3));
    expectNear(points[1], OdGePoint3d(4, -2, 7));
    EXPECT_EQ(0.0, params[0]);
    EXPECT_EQ(1.0, params[1]);
  }
  // The same line with a non-proportional parameter counts as curved.
  const FunctionCurve squared(squaredSegment());
  OdGePoint3dArray points;
  squared.getSamplePoints(0.0, 1.0, 1e-3, points, nullptr);
  EXPECT_GT(points.length(), 2u);
}

TEST(GeCurve3dBaseSampling, ChordsOfCircleStayWithinDeviation)
{
  const double radius = 3.0;
  const FunctionCurve circle(ellipse(radius, radius, 0.0, 2.0 * kPi));
  for (double eps : {1e-1, 1e-3, 1e-6})
  {
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    circle.getSamplePoints(0.0, 2.0 * kPi, eps, points, params);
    ASSERT_EQ(points.length(), params.length());
    ASSERT_GE(points.length(), 3u);
    EXPECT_EQ(0.0, params.first());
    EXPECT_EQ(2.0 * kPi, params.last());
    for (unsigned i = 1; i < points.length(); ++i)
    {
      ASSERT_LT(params[i - 1], params[i]);
      // The largest deviation of a circle from a chord is at its middle.
      const double mid = (params[i - 1] + params[i]) / 2.0;
      const OdGePoint3d chordMid = points[i - 1] + (points[i] - points[i - 1]) / 2.0;
      EXPECT_LE(circle.evalPoint(mid).distanceTo(chordMid), eps * (1.0 + 1e-9));
      expectNear(points[i], circle.evalPoint(params[i]), 1e-12);
    }
    // Not needlessly fine: a chord of half the angle would pass the test too.
    const double step = 2.0 * std::acos(1.0 - eps / radius);
    EXPECT_LE(points.length(), 2.0 * (2.0 * kPi / step) + 2.0) << eps;
  }
}

TEST(GeCurve3dBaseSampling, AppendKeepsContentsAndHandlesDegenerateRanges)
{
  const FunctionCurve circle(ellipse(1.0, 1.0, 0.0, 2.0 * kPi));
  OdGePoint3dArray points;
  points.append(OdGePoint3d(9, 9, 9));
  OdGeDoubleArray params;
  circle.appendSamplePoints(1.0, 1.0, 0.1, points, &params);
  ASSERT_EQ(3u, points.length());
  EXPECT_EQ(OdGePoint3d(9, 9, 9), points[0]);
  expectNear(points[1], points[2], 0.0);
  EXPECT_EQ(std::vector<double>({1.0, 1.0}), std::vector<double>(params.begin(), params.end()));

  // A reversed range walks backwards.
  circle.getSamplePoints(kPi, 0.0, 0.01, points, &params);
  EXPECT_EQ(kPi, params.first());
  EXPECT_EQ(0.0, params.last());
  for (unsigned i = 1; i < params.length(); ++i) EXPECT_GT(params[i - 1], params[i]);

  // NaN parameters give the two end evaluations, without a walk.
  circle.getSamplePoints(std::nan(""), 1.0, 0.01, points, nullptr);
  EXPECT_EQ(2u, points.length());
}

TEST(GeCurve3dBaseSampling, IntervalFormsAndUnboundedCurves)
{
  const FunctionCurve line(unboundedLine());
  OdGePoint3dArray points;
  points.append(OdGePoint3d());
  OdGeDoubleArray params;
  params.append(1.0);
  line.appendSamplePoints(nullptr, 0.1, points, &params);
  EXPECT_EQ(1u, points.length());
  line.getSamplePoints(nullptr, 0.1, points, &params);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_TRUE(params.isEmpty());
  line.getSamplePoints(5, points);
  EXPECT_TRUE(points.isEmpty());

  // An explicit interval overrides the curve's own.
  const OdGeInterval part(2.0, 3.0);
  line.getSamplePoints(&part, 0.1, points, &params);
  ASSERT_EQ(2u, points.length());
  expectNear(points[0], OdGePoint3d(2, 0, 0));
  expectNear(points[1], OdGePoint3d(3, 0, 0));
}

TEST(GeCurve3dBaseSampling, SamplingByNumber)
{
  struct Case
  {
    const char* name;
    FunctionCurveImpl* pImpl;
    int count;
    unsigned expected;
  };
  // A closed curve with a corner where it meets itself: a circle traversed at
  // a speed that differs at its two ends.
  FunctionCurveImpl* corner = new FunctionCurveImpl(
      [](double t) { return OdGePoint3d(std::cos(t * t), std::sin(t * t), 0.0); },
      [](double t) { return OdGeVector3d(-2 * t * std::sin(t * t), 2 * t * std::cos(t * t), 0.0); },
      OdGeInterval(0.0, std::sqrt(2.0 * kPi)), 0);
  const Case cases[] = {
      {"full ellipse", ellipse(2, 1, 0, 2 * kPi, 1), 8, 7},
      {"half ellipse", ellipse(2, 1, 0, kPi, 1), 8, 8},
      {"smooth closed, not periodic", ellipse(2, 1, 0, 2 * kPi, 0), 8, 7},
      {"closed, periodicity unknown", ellipse(2, 1, 0, 2 * kPi, -1), 8, 7},
      {"closed with a corner", corner, 8, 8},
      {"one sample", ellipse(2, 1, 0, kPi, 1), 1, 1},
      {"two samples", ellipse(2, 1, 0, kPi, 1), 2, 2},
      {"no samples", ellipse(2, 1, 0, kPi, 1), 0, 0},
      {"negative count", ellipse(2, 1, 0, kPi, 1), -3, 0},
  };
  for (const Case& c : cases)
  {
    const FunctionCurve curve(c.pImpl);
    OdGePoint3dArray points;
    OdGeDoubleArray params;
    curve.getSamplePoints(c.count, points, params);
    EXPECT_EQ(c.expected, points.length()) << c.name;
    ASSERT_EQ(points.length(), params.length()) << c.name;
    if (!points.isEmpty()) expectNear(points[0], curve.evalPoint(0.0));
    for (unsigned i = 0; i < points.length(); ++i)
      expectNear(points[i], curve.evalPoint(params[i]));
  }
  const FunctionCurve half(ellipse(2, 1, 0, kPi, 1));
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  half.getSamplePoints(5, points, params);
  EXPECT_NEAR(kPi / 4.0, params[1], 1e-15);
  EXPECT_EQ(kPi, params[4]);
}

TEST(GeCurve3dBaseMeasures, LengthAgainstClosedForms)
{
  const FunctionCurve seg(segment(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 12)));
  for (double tol : {1e-10, 1e-3, 1.0}) EXPECT_NEAR(13.0, seg.length(0.0, 1.0, tol), 1e-12);
  EXPECT_NEAR(13.0, seg.length(), 1e-12);

  const FunctionCurve circle(ellipse(2.0, 2.0, 0.0, 2.0 * kPi));
  EXPECT_NEAR(4.0 * kPi, circle.length(), 1e-8);

  // The generic length of a reversed or empty range.
  EXPECT_NEAR(13.0, seg.length(1.0, 0.0), 1e-12);
  EXPECT_EQ(0.0, circle.length(1.0, 1.0));

  OdString text;
  const FunctionCurve line(unboundedLine());
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { line.length(); }, &text));
  EXPECT_EQ(OdString(L"Not implemented yet method length for Ge type kCurve3d"), text);
}

TEST(GeCurve3dBaseMeasures, ParamAtLength)
{
  // Radius 2: the arc length is twice the angle.
  const FunctionCurve circle(ellipse(2.0, 2.0, 0.0, 2.0 * kPi));
  EXPECT_NEAR(kPi / 2.0, circle.paramAtLength(0.0, kPi, true, 1e-8), 1e-6);
  EXPECT_NEAR(1.0 + kPi / 4.0, circle.paramAtLength(1.0, kPi / 2.0, true, 1e-8), 1e-6);
  EXPECT_EQ(0.5, circle.paramAtLength(0.5, 0.0, true, 1e-8));
  EXPECT_EQ(2.0 * kPi, circle.paramAtLength(0.0, 100.0, true, 1e-8));
  EXPECT_NEAR(kPi, circle.paramAtLength(3.0 * kPi / 2.0, kPi, false, 1e-8), 1e-6);

  // Backwards by exactly the whole length reaches the lower bound; beyond it by
  // more than the tolerance is invalid input.
  const FunctionCurve seg(segment(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0), 1.0, 3.0));
  EXPECT_EQ(1.0, seg.paramAtLength(3.0, 4.0, false, 1e-10));
  EXPECT_NEAR(2.5, seg.paramAtLength(3.0, 1.0, false, 1e-10), 1e-12);
  EXPECT_EQ(eInvalidInput, errorCode([&] { seg.paramAtLength(3.0, 4.1, false, 1e-10); }));
  {
    GeErrorRecorder recorder;
    EXPECT_EQ(1.0, seg.paramAtLength(3.0, 4.1, false, 1e-10));
    EXPECT_EQ(std::vector<int>({eInvalidInput}), GeErrorRecorder::codes());
  }
  EXPECT_EQ(1.0, seg.paramAtLength(3.0, 4.05, false, 0.1));
}

TEST(GeCurve3dBaseMeasures, ClosestPointOnSamplePolyline)
{
  const FunctionCurve circle(ellipse(2.0, 2.0, 0.0, kPi));
  const OdGeTol tol(1e-6, 1e-6);
  const OdGePoint3d near = circle.closestPointTo(OdGePoint3d(3, 3, 1), tol);
  expectNear(near, OdGePoint3d(std::sqrt(2.0), std::sqrt(2.0), 0), 1e-5);
  EXPECT_NEAR(std::sqrt((3 - std::sqrt(2.0)) * (3 - std::sqrt(2.0)) * 2 + 1),
              circle.distanceTo(OdGePoint3d(3, 3, 1), tol), 1e-5);
  // Beyond the end of an open curve: the end point.
  expectNear(circle.closestPointTo(OdGePoint3d(-5, -1, 0), tol), OdGePoint3d(-2, 0, 0), 1e-12);

  const FunctionCurve line(unboundedLine());
  OdString text;
  EXPECT_EQ(eNotImplementedYet,
            errorCode([&] { line.closestPointTo(OdGePoint3d(1, 1, 1)); }, &text));
  {
    GeErrorRecorder recorder;
    EXPECT_EQ(OdGePoint3d(), line.closestPointTo(OdGePoint3d(1, 1, 1)));
    EXPECT_EQ(std::vector<int>({eNotImplementedYet}), GeErrorRecorder::codes());
  }
}

TEST(GeCurve3dBaseForwarders, OnTestsAndClosedness)
{
  const FunctionCurve arc(ellipse(1.0, 1.0, 0.0, kPi / 2.0));
  double param = -1.0;
  EXPECT_TRUE(arc.isOn(OdGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0), param));
  EXPECT_NEAR(kPi / 4.0, param, 1e-7);
  EXPECT_FALSE(arc.isOn(OdGePoint3d(-1, 0, 0), param));
  EXPECT_FALSE(arc.isOn(OdGePoint3d(0.5, 0.5, 0)));
  EXPECT_TRUE(arc.isOn(OdGePoint3d(0, 1, 0)));
  EXPECT_FALSE(arc.isClosed());
  const FunctionCurve circle(ellipse(1.0, 1.0, 0.0, 2.0 * kPi));
  EXPECT_TRUE(circle.isClosed());

  // The start point is on the curve even where isOn of its parameter says no.
  class RejectingImpl : public FunctionCurveImpl
  {
   public:
    RejectingImpl()
        : FunctionCurveImpl([](double t) { return OdGePoint3d(std::cos(t), std::sin(t), 0.0); },
                            [](double t) { return OdGeVector3d(-std::sin(t), std::cos(t), 0.0); },
                            OdGeInterval(0.0, kPi), 1)
    {
    }
    bool isOn(double, const OdGeTol&) const override { return false; }
    using FunctionCurveImpl::isOn;
    double paramOf(const OdGePoint3d&, const OdGeTol&) const override { return 42.0; }
  };
  const FunctionCurve rejecting(new RejectingImpl());
  EXPECT_TRUE(rejecting.isOn(OdGePoint3d(1, 0, 0), param));
  EXPECT_EQ(42.0, param);
  EXPECT_FALSE(rejecting.isOn(OdGePoint3d(0, 1, 0), param));

  // Without a start point a curve is not closed, whatever its end point.
  const FunctionCurve line(unboundedLine());
  EXPECT_FALSE(line.isClosed());

  OdString text;
  OdGePoint3d other;
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { arc.closestPointTo(circle, other); }, &text));
  EXPECT_EQ(OdString(L"Not implemented yet method getClosestPointTo for Ge type kCurve3d"), text);
}

TEST(GeCurve3dBaseApprox, BoundingBlockSpansTheBulge)
{
  const FunctionCurve arc(ellipse(2.0, 1.0, 0.0, kPi));
  const OdGeBoundBlock3d block = arc.orthoBoundBlock();
  EXPECT_TRUE(block.isBox());
  OdGePoint3d lo, hi;
  block.getMinMaxPoints(lo, hi);
  expectNear(lo, OdGePoint3d(-2, 0, 0), 1e-9);
  expectNear(hi, OdGePoint3d(2, 1, 0), 1e-9);

  const FunctionCurve line(unboundedLine());
  EXPECT_EQ(eInvalidInput, errorCode([&] { line.orthoBoundBlock(); }));
}

TEST(GeCurve3dBaseApprox, LinearityAndPlanarity)
{
  const OdGeTol tol(1e-9, 1e-9);
  for (const OdGePoint3d& end : {OdGePoint3d(3, 4, 5), OdGePoint3d(0, 0, 7)})
  {
    const FunctionCurve seg(segment(OdGePoint3d(1, 1, 1), end));
    OdGeLine3d line;
    ASSERT_TRUE(seg.isLinear(line, tol));
    EXPECT_TRUE(line.isOn(OdGePoint3d(1, 1, 1)));
    EXPECT_TRUE(line.isOn(end));
    OdGePlane plane;
    ASSERT_TRUE(seg.isPlanar(plane, tol));
    expectNear(plane.normal(), OdGeVector3d(0, 0, 1));
    expectNear(plane.pointOnPlane(), OdGePoint3d(1, 1, 1));
  }

  const FunctionCurve circle(ellipse(2.0, 1.0, 0.0, 2.0 * kPi));
  OdGeLine3d line;
  EXPECT_FALSE(circle.isLinear(line, tol));
  OdGePlane plane;
  ASSERT_TRUE(circle.isPlanar(plane, tol));
  EXPECT_NEAR(1.0, std::fabs(plane.normal().z), 1e-12);

  // Tilted S-curve: the bends in both directions do not cancel the normal.
  const OdGeVector3d u(1, 0, 1), v(0, 1, 0);
  const FunctionCurve wave(new FunctionCurveImpl(
      [u, v](double t) { return OdGePoint3d() + u * t + v * std::sin(t); },
      [u, v](double t) { return u + v * std::cos(t); }, OdGeInterval(0.0, 4.0 * kPi), 0));
  ASSERT_TRUE(wave.isPlanar(plane, tol));
  EXPECT_TRUE(plane.normal().isParallelTo(u.crossProduct(v), OdGeTol(1e-9)));

  // A helix leaves every plane; the out-plane is still set.
  const FunctionCurve spiral(helix());
  OdGePlane out(OdGePoint3d(7, 7, 7), OdGeVector3d(1, 0, 0));
  EXPECT_FALSE(spiral.isPlanar(out, tol));
  expectNear(out.pointOnPlane(), OdGePoint3d(1, 0, 0));
}

TEST(GeCurve3dBaseApprox, AreaOfPlanarCurves)
{
  const OdGeTol tol(1e-7, 1e-7);
  const FunctionCurve circle(ellipse(3.0, 2.0, 0.0, 2.0 * kPi));
  double area = 0.0;
  ASSERT_TRUE(circle.area(0.0, 0.0, area, tol));
  EXPECT_NEAR(6.0 * kPi, area, 1e-5);
  // Half the ellipse with its closing chord through the centre.
  ASSERT_TRUE(circle.area(0.0, kPi, area, tol));
  EXPECT_NEAR(3.0 * kPi, area, 1e-5);
  ASSERT_TRUE(circle.area(0.0, 2.0 * kPi, area, tol));
  EXPECT_NEAR(6.0 * kPi, area, 1e-5);

  const FunctionCurve spiral(helix());
  area = -1.0;
  EXPECT_FALSE(spiral.area(0.0, 1.0, area, tol));
  EXPECT_EQ(-1.0, area);
}

TEST(GeCurve3dBaseApprox, IntersectionThroughSamplePolylines)
{
  const OdGeTol tol(1e-6, 1e-6);
  const FunctionCurve circle(ellipse(2.0, 2.0, 0.0, 2.0 * kPi));
  const FunctionCurve seg(segment(OdGePoint3d(-3, 1, 0), OdGePoint3d(3, 1, 0)));
  OdGePoint3dArray points;
  OdGeDoubleArray onThis, onOther;
  OdGeIntervalArray overlapsThis, overlapsOther;
  const OdGeCurve3dImpl& impl = circle.impl();
  ASSERT_TRUE(impl.intersectWith(seg, points, onThis, onOther, overlapsThis, overlapsOther, tol));
  ASSERT_EQ(2u, points.length());
  ASSERT_EQ(2u, onThis.length());
  ASSERT_EQ(2u, onOther.length());
  const double x = std::sqrt(3.0);
  for (unsigned i = 0; i < 2; ++i)
  {
    EXPECT_NEAR(1.0, points[i].y, 1e-12);
    EXPECT_NEAR(x, std::fabs(points[i].x), 1e-5);
    expectNear(circle.evalPoint(onThis[i]), points[i], 1e-5);
    expectNear(seg.evalPoint(onOther[i]), points[i], 1e-5);
  }
  EXPECT_TRUE(overlapsThis.isEmpty());
  EXPECT_TRUE(overlapsOther.isEmpty());

  // Disjoint curves change nothing.
  const FunctionCurve far(segment(OdGePoint3d(-3, 5, 0), OdGePoint3d(3, 5, 0)));
  EXPECT_FALSE(impl.intersectWith(far, points, onThis, onOther, overlapsThis, overlapsOther, tol));
  EXPECT_EQ(2u, points.length());
  EXPECT_EQ(2u, onThis.length());
  // Touching at a shared sample vertex is recorded once.
  const FunctionCurve a(segment(OdGePoint3d(1, -1, 0), OdGePoint3d(1, 1, 0)));
  const FunctionCurve b(new FunctionCurveImpl(
      [](double t) { return t < 1.0 ? OdGePoint3d(t, 1.0 - t, 0) : OdGePoint3d(t, t - 1.0, 0); },
      [](double t) { return t < 1.0 ? OdGeVector3d(1, -1, 0) : OdGeVector3d(1, 1, 0); },
      OdGeInterval(0.0, 2.0), 0));
  points.clear();
  ASSERT_TRUE(a.impl().intersectWith(b, points, onThis, onOther, overlapsThis, overlapsOther, tol));
  EXPECT_EQ(1u, points.length());
  expectNear(points[0], OdGePoint3d(1, 0, 0), 1e-9);
}

// The planes and areas the sample polyline gives for curves that are hard on a
// planarity test: bends both ways, a tilted loop, a curve too small for an
// absolute threshold, one that runs back over itself, and isolated NaN points.
TEST(GeCurve3dBaseApprox, PlanesOfAwkwardCurves)
{
  const OdGeTol tol(1e-9, 1e-9);
  const OdGeMatrix3d tilt =
      OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 1, 0), OdGePoint3d(0, 0, 0));
  const double nan = std::nan("");
  struct Case
  {
    const char* name;
    FunctionCurveImpl* pImpl;
    bool planar;
    OdGeVector3d normal;  // checked when planar
    double wholeArea;     // checked when planar; area(0, pi) is checked both ways
  };
  const Case cases[] = {
      // A small bend to the left, then a large one to the right: the first
      // turn sets the normal's sense.
      {"S",
       new FunctionCurveImpl(
           [](double t) {
             return OdGePoint3d(t, t < kPi ? 0.3 * std::sin(t) : -std::sin(t - kPi), 0);
           },
           [](double t) {
             return OdGeVector3d(1, t < kPi ? 0.3 * std::cos(t) : -std::cos(t - kPi), 0);
           },
           OdGeInterval(0.0, 2 * kPi), 0),
       true, OdGeVector3d(0, 0, -1), 1.4},
      {"tilted loop",
       new FunctionCurveImpl(
           [tilt](double t) {
             return OdGePoint3d(2 * std::cos(t), std::sin(t), 1).transformBy(tilt);
           },
           [tilt](double t) {
             return OdGeVector3d(-2 * std::sin(t), std::cos(t), 0).transformBy(tilt);
           },
           OdGeInterval(0.0, 2 * kPi), 0),
       true, tilt * OdGeVector3d::kZAxis, 2 * kPi},
      {"helix", helix(), false, OdGeVector3d(), 0.0},
      // Turns far below the vector tolerance, yet not a straight curve.
      {"small helix",
       new FunctionCurveImpl(
           [](double t) { return OdGePoint3d(1e-4 * std::cos(t), 1e-4 * std::sin(t), 1e-6 * t); },
           [](double t) { return OdGeVector3d(-1e-4 * std::sin(t), 1e-4 * std::cos(t), 1e-6); },
           OdGeInterval(0.0, 2 * kPi), 0),
       false, OdGeVector3d(), 0.0},
      // Straight, out and back, starting with a very short piece: a plane holds
      // the line.
      {"back and forth",
       new FunctionCurveImpl([](double t) { return OdGePoint3d(1 + std::sin(t), 2, 3); },
                             [](double t) { return OdGeVector3d(std::cos(t), 0, 0); },
                             OdGeInterval(0.0, 2 * kPi), 0),
       true, OdGeVector3d(1, 0, 0).perpVector(), 0.0},
      {"NaN inside",
       new FunctionCurveImpl(
           [nan](double t) {
             return t > 0.4 && t < 0.6 ? OdGePoint3d(nan, 0, 0) : OdGePoint3d(t, t * t, 0);
           },
           [](double t) { return OdGeVector3d(1, 2 * t, 0); }, OdGeInterval(0.0, 1.0), 0),
       true, OdGeVector3d(0, 0, 1), 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const FunctionCurve curve(c.pImpl);
    OdGePlane plane(OdGePoint3d(7, 7, 7), OdGeVector3d(1, 0, 0));
    ASSERT_EQ(c.planar, curve.isPlanar(plane, tol));
    if (c.planar) expectNear(plane.pointOnPlane(), curve.evalPoint(0.0), 1e-12);
    double whole = -1.0;
    double forward = -1.0;
    double backward = -1.0;
    ASSERT_EQ(c.planar, curve.area(0.0, 0.0, whole, tol));
    ASSERT_EQ(c.planar, curve.area(0.0, kPi, forward, tol));
    ASSERT_EQ(c.planar, curve.area(kPi, 0.0, backward, tol));
    if (!c.planar)
    {
      EXPECT_EQ(-1.0, whole);
      continue;
    }
    EXPECT_TRUE(plane.normal().isEqualTo(c.normal, OdGeTol(1e-9))) << plane.normal().x << " "
                                                                    << plane.normal().y << " "
                                                                    << plane.normal().z;
    EXPECT_NEAR(c.wholeArea, whole, 1e-6);
    // Parameters in either order give the part between them.
    EXPECT_EQ(forward, backward);
  }
  // Half the tilted ellipse with its chord through the centre.
  const FunctionCurve loop(new FunctionCurveImpl(
      [tilt](double t) { return OdGePoint3d(2 * std::cos(t), std::sin(t), 1).transformBy(tilt); },
      [tilt](double t) { return OdGeVector3d(-2 * std::sin(t), std::cos(t), 0).transformBy(tilt); },
      OdGeInterval(0.0, 2 * kPi), 0));
  double half = 0.0;
  ASSERT_TRUE(loop.area(kPi, 0.0, half, tol));
  EXPECT_NEAR(kPi, half, 1e-6);

  // A curve that stays in one point has no three distinct samples.
  const FunctionCurve dot(new FunctionCurveImpl([](double) { return OdGePoint3d(1, 2, 3); },
                                                [](double) { return OdGeVector3d(); },
                                                OdGeInterval(0.0, 1.0), 0));
  OdGePlane plane;
  EXPECT_EQ(eInvalidIndex, errorCode([&] { dot.isPlanar(plane, tol); }));
  double value = -1.0;
  ASSERT_TRUE(dot.area(0.0, 1.0, value, tol));
  EXPECT_EQ(0.0, value);

  // NaN everywhere: an answer or invalid input, never a crash.
  const FunctionCurve lost(new FunctionCurveImpl([nan](double) { return OdGePoint3d(nan, 0, 0); },
                                                 [nan](double) { return OdGeVector3d(nan, 0, 0); },
                                                 OdGeInterval(0.0, 1.0), 0));
  const int planarCode = errorCode([&] { lost.isPlanar(plane, tol); });
  EXPECT_TRUE(planarCode == -1 || planarCode == eInvalidInput) << planarCode;
  const int areaCode = errorCode([&] { lost.area(0.0, 1.0, value, tol); });
  EXPECT_TRUE(areaCode == -1 || areaCode == eInvalidInput) << areaCode;
}
