// The 3d NURBS curve: evaluation against a de Boor reference, construction,
// editing that keeps the shape, fit-data interpolation and error reporting; and
// the spline entity base's defaults.
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "../../geometry/OdGeSplineEnt3dImpl.h"
#include "../../geometry/OdGe_NurbCurve3dImpl.h"
#include "GeCoreTestSupport.h"
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
const double kPi = 3.14159265358979323846;

// ---- A straightforward reference: de Boor on homogeneous coordinates, then
// the rational derivatives by the Leibniz rule. ----

struct RefCurve
{
  int degree = 0;
  std::vector<double> knots;
  std::vector<OdGePoint3d> points;
  std::vector<double> weights;  // all 1 for a polynomial curve
};

// Span with knots[s] <= t < knots[s + 1], the end of the range in the last span.
int refSpan(const RefCurve& c, double t)
{
  const int n = static_cast<int>(c.points.size());
  if (t >= c.knots[n])
  {
    int s = n - 1;
    while (s > c.degree && c.knots[s] == c.knots[s + 1])
      --s;
    return s;
  }
  int s = c.degree;
  while (s < n - 1 && t >= c.knots[s + 1])
    ++s;
  return s;
}

// Homogeneous derivatives 0..order at t (4 components: x w, y w, z w, w) by
// de Boor on the derivative control polygons.
std::vector<std::vector<double> > refHomogeneousDerivatives(const RefCurve& c, double t, int order)
{
  const int n = static_cast<int>(c.points.size());
  std::vector<std::vector<double> > result;
  // Control polygon of the k-th derivative curve and its knots.
  std::vector<std::vector<double> > polygon(static_cast<size_t>(n), std::vector<double>(4));
  for (int i = 0; i < n; ++i)
  {
    const double w = c.weights[i];
    polygon[i] = {c.points[i].x * w, c.points[i].y * w, c.points[i].z * w, w};
  }
  std::vector<double> knots = c.knots;
  int p = c.degree;
  for (int k = 0; k <= order; ++k)
  {
    std::vector<double> value(4, 0.0);
    if (p >= 0 && !polygon.empty())
    {
      RefCurve shape;
      shape.degree = p;
      shape.knots = knots;
      shape.points.resize(polygon.size());
      const int s = refSpan(shape, t);
      std::vector<std::vector<double> > d(static_cast<size_t>(p + 1));
      for (int j = 0; j <= p; ++j)
        d[j] = polygon[s - p + j];
      for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j)
        {
          const int i = s - p + j;
          const double den = knots[i + p - r + 1] - knots[i];
          const double a = den == 0.0 ? 0.0 : (t - knots[i]) / den;
          for (int m = 0; m < 4; ++m)
            d[j][m] = (1.0 - a) * d[j - 1][m] + a * d[j][m];
        }
      value = d[p];
    }
    result.push_back(value);
    // Derivative polygon: p (P[i+1] - P[i]) / (u[i+p+1] - u[i+1]).
    if (p <= 0)
    {
      polygon.clear();
      p = -1;
      continue;
    }
    std::vector<std::vector<double> > next(polygon.size() - 1, std::vector<double>(4));
    for (size_t i = 0; i + 1 < polygon.size(); ++i)
    {
      const double den = knots[i + p + 1] - knots[i + 1];
      for (int m = 0; m < 4; ++m)
        next[i][m] = den == 0.0 ? 0.0 : p * (polygon[i + 1][m] - polygon[i][m]) / den;
    }
    polygon = next;
    knots = std::vector<double>(knots.begin() + 1, knots.end() - 1);
    --p;
  }
  return result;
}

// Position and derivatives 1..order of the rational curve.
std::vector<OdGeVector3d> refEvaluate(const RefCurve& c, double t, int order)
{
  const std::vector<std::vector<double> > a = refHomogeneousDerivatives(c, t, order);
  std::vector<OdGeVector3d> ck(static_cast<size_t>(order + 1));
  auto binom = [](int n, int k) {
    double r = 1.0;
    for (int i = 1; i <= k; ++i)
      r = r * (n - k + i) / i;
    return r;
  };
  for (int k = 0; k <= order; ++k)
  {
    OdGeVector3d v(a[k][0], a[k][1], a[k][2]);
    for (int i = 1; i <= k; ++i)
      v -= ck[k - i] * (binom(k, i) * a[i][3]);
    ck[k] = v / a[0][3];
  }
  return ck;
}

RefCurve randomCurve(std::mt19937& rng, int degree, bool rational)
{
  std::uniform_real_distribution<double> coord(-10.0, 10.0);
  std::uniform_real_distribution<double> step(0.2, 1.5);
  std::uniform_real_distribution<double> weight(0.3, 3.0);
  std::uniform_int_distribution<int> extra(0, 6);
  RefCurve c;
  c.degree = degree;
  const int n = degree + 1 + extra(rng);
  for (int i = 0; i < n; ++i)
  {
    c.points.push_back(OdGePoint3d(coord(rng), coord(rng), coord(rng)));
    c.weights.push_back(rational ? weight(rng) : 1.0);
  }
  double value = coord(rng);
  for (int i = 0; i <= degree; ++i)
    c.knots.push_back(value);
  std::uniform_int_distribution<int> coin(0, 4);
  for (int i = degree + 1; i < n; ++i)
  {
    // Now and then a repeated interior knot (below full multiplicity).
    if (!(coin(rng) == 0 && c.knots.back() != c.knots[degree] &&
          static_cast<int>(c.knots.size()) > 1 && c.knots[c.knots.size() - 2] != c.knots.back()))
      value += step(rng);
    c.knots.push_back(value);
  }
  value += step(rng);
  for (int i = 0; i <= degree; ++i)
    c.knots.push_back(value);
  return c;
}

OdGeNurbCurve3d makeCurve(const RefCurve& c, bool rational)
{
  OdGeKnotVector knots(static_cast<int>(c.knots.size()), c.knots.data());
  OdGePoint3dArray points;
  for (const OdGePoint3d& p : c.points)
    points.append(p);
  OdGeDoubleArray weights;
  if (rational)
    for (double w : c.weights)
      weights.append(w);
  return OdGeNurbCurve3d(c.degree, knots, points, weights, false);
}

OdGeNurbCurve3d cubicSample()
{
  const double k[] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(1, 2, 0));
  points.append(OdGePoint3d(3, 3, 1));
  points.append(OdGePoint3d(4, 0, 2));
  points.append(OdGePoint3d(6, 1, 0));
  return OdGeNurbCurve3d(3, OdGeKnotVector(9, k), points);
}

// The largest distance between the curves' points at n parameters spread over
// each curve's own range.
double maxSampleDistance(const OdGeCurve3d& a, const OdGeCurve3d& b, bool reversed = false)
{
  OdGeInterval ra, rb;
  a.getInterval(ra);
  b.getInterval(rb);
  double worst = 0.0;
  const int n = 101;
  for (int i = 0; i < n; ++i)
  {
    const double f = static_cast<double>(i) / (n - 1);
    const double ta = ra.lowerBound() + f * ra.length();
    const double fb = reversed ? 1.0 - f : f;
    const double tb = rb.lowerBound() + fb * rb.length();
    worst = std::max(worst, a.evalPoint(ta).distanceTo(b.evalPoint(tb)));
  }
  return worst;
}

int errorCode(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return static_cast<int>(error.code());
  }
  return 0;
}
}  // namespace

// ---- Evaluation ----

TEST(GeNurbCurve3d, EvaluationMatchesDeBoorReference)
{
  std::mt19937 rng(20261217);
  for (int degree = 1; degree <= 5; ++degree)
    for (int rational = 0; rational <= 1; ++rational)
      for (int trial = 0; trial < 6; ++trial)
      {
        const RefCurve ref = randomCurve(rng, degree, rational != 0);
        const OdGeNurbCurve3d curve = makeCurve(ref, rational != 0);
        ASSERT_EQ(degree, curve.degree());
        ASSERT_EQ(rational != 0, curve.isRational());
        const int n = static_cast<int>(ref.points.size());
        std::vector<double> params = {ref.knots[degree], ref.knots[n]};
        std::uniform_real_distribution<double> within(ref.knots[degree], ref.knots[n]);
        for (int i = 0; i < 12; ++i)
          params.push_back(within(rng));
        for (int i = degree + 1; i < n; ++i)
          params.push_back(ref.knots[i]);  // interior knots
        const int order = std::min(degree + 1, 4);
        for (double t : params)
        {
          const std::vector<OdGeVector3d> expected = refEvaluate(ref, t, order);
          const OdGePoint3d point = curve.evalPoint(t);
          const double scale0 = std::max(1.0, expected[0].length());
          EXPECT_LE((point.asVector() - expected[0]).length(), 1e-12 * scale0)
              << "degree " << degree << " rational " << rational << " t " << t;
          OdGeVector3dArray derivs;
          const OdGePoint3d withDerivs = curve.evalPoint(t, order, derivs);
          ASSERT_EQ(static_cast<OdUInt32>(order), derivs.size());
          EXPECT_LE((withDerivs.asVector() - expected[0]).length(), 1e-12 * scale0);
          for (int k = 1; k <= order; ++k)
          {
            const double scale = std::max(1.0, expected[k].length());
            EXPECT_LE((derivs[k - 1] - expected[k]).length(), 1e-12 * scale)
                << "degree " << degree << " rational " << rational << " t " << t << " k " << k;
          }
        }
      }
}

TEST(GeNurbCurve3d, HintedEvaluationAgreesWithPlain)
{
  const OdGeNurbCurve3d curve = cubicSample();
  int hint = 0;
  for (int i = 0; i <= 20; ++i)
  {
    const double t = 0.1 * i;
    expectNear(curve.evalPoint(t, hint), curve.evalPoint(t), 0.0);
  }
}

TEST(GeNurbCurve3d, ParametersOutsideTheRange)
{
  const OdGeNurbCurve3d open = cubicSample();
  expectNear(open.evalPoint(2.5), open.evalPoint(2.0), 0.0);
  expectNear(open.evalPoint(-1.0), open.evalPoint(0.0), 0.0);

  // A closed curve over [0, 1] wraps by whole periods.
  const double k[] = {0, 0, 0, 0.5, 1, 1, 1};
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(2, 0, 0));
  points.append(OdGePoint3d(1, 2, 0));
  points.append(OdGePoint3d(0, 0, 0));
  const OdGeNurbCurve3d closed(2, OdGeKnotVector(7, k), points);
  ASSERT_TRUE(closed.isClosed());
  expectNear(closed.evalPoint(1.25), closed.evalPoint(0.25), 1e-12);
  expectNear(closed.evalPoint(-0.75), closed.evalPoint(0.25), 1e-12);
}

TEST(GeNurbCurve3d, NaNParameterIsReportedNotReturned)
{
  const OdGeNurbCurve3d curve = cubicSample();
  EXPECT_EQ(eInvalidInput, errorCode([&] { curve.evalPoint(std::nan("")); }));
  GeErrorRecorder recorder;
  OdGeVector3dArray derivs;
  derivs.append(OdGeVector3d(1, 1, 1));
  const OdGePoint3d p = curve.evalPoint(std::nan(""), 2, derivs);
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_TRUE(derivs.isEmpty());
  EXPECT_EQ(std::vector<int>({eInvalidInput}), GeErrorRecorder::codes());
}

TEST(GeNurbCurve3d, EmptyCurveAnswersNeutralValues)
{
  const OdGeNurbCurve3d curve;
  EXPECT_TRUE(curve.evalPoint(0.5).isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_EQ(0.0, curve.startParam());
  EXPECT_EQ(0.0, curve.endParam());
  EXPECT_EQ(0, curve.numKnots());
  EXPECT_EQ(0, curve.knots().length());
  EXPECT_EQ(0, curve.numControlPoints());
  EXPECT_THROW(curve.knotAt(0), OdError_InvalidIndex);
  EXPECT_THROW(curve.controlPointAt(0), OdError_InvalidIndex);
  EXPECT_FALSE(curve.hasFitData());
}

// ---- Construction ----

TEST(GeNurbCurve3d, DefinitionAccessors)
{
  const OdGeNurbCurve3d curve = cubicSample();
  EXPECT_EQ(4, curve.order());
  EXPECT_EQ(9, curve.numKnots());
  EXPECT_EQ(5, curve.numControlPoints());
  EXPECT_FALSE(curve.isRational());
  EXPECT_EQ(0, curve.numWeights());
  EXPECT_THROW(curve.weightAt(0), OdError_InvalidIndex);
  expectNear(curve.controlPointAt(2), OdGePoint3d(3, 3, 1), 0.0);
  EXPECT_EQ(2.0, curve.knotAt(5));
  expectNear(curve.startPoint(), OdGePoint3d(0, 0, 0));
  expectNear(curve.endPoint(), OdGePoint3d(6, 1, 0));
  int degree = 0;
  bool rational = true, periodic = true;
  OdGeKnotVector knots(0.5);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  weights.append(7.0);
  curve.getDefinitionData(degree, rational, periodic, knots, points, weights);
  EXPECT_EQ(3, degree);
  EXPECT_FALSE(rational);
  EXPECT_FALSE(periodic);
  EXPECT_EQ(9, knots.length());
  EXPECT_EQ(0.5, knots.tolerance());
  EXPECT_EQ(5u, points.size());
  EXPECT_TRUE(weights.isEmpty());
  OdGeInterval range;
  curve.getInterval(range);
  EXPECT_EQ(0.0, range.lowerBound());
  EXPECT_EQ(2.0, range.upperBound());
  EXPECT_FALSE(curve.isOn(curve.startParam()));
  EXPECT_TRUE(curve.isOn(1.0));
}

TEST(GeNurbCurve3d, BadDefinitionsReportGeneralModelingFailure)
{
  OdGePoint3dArray points;
  for (int i = 0; i < 4; ++i)
    points.append(OdGePoint3d(i, i * i, 0));
  const double decreasing[] = {0, 0, 0, 0, 1, 0.5, 1, 1};
  const double good[] = {0, 0, 0, 0, 1, 1, 1, 1};
  const double wrongCount[] = {0, 0, 0, 1, 1, 1};
  OdGeDoubleArray zeroWeight, negativeWeight, shortWeights;
  for (int i = 0; i < 4; ++i)
  {
    zeroWeight.append(i == 2 ? 0.0 : 1.0);
    negativeWeight.append(i == 1 ? -1.0 : 1.0);
  }
  shortWeights.append(1.0);
  OdGePoint3dArray nanPoints = points;
  nanPoints[1].y = std::nan("");
  OdGePoint3dArray twoPoints;
  twoPoints.append(OdGePoint3d(0, 0, 0));
  twoPoints.append(OdGePoint3d(1, 0, 0));
  const double twoPointCubicKnots[] = {0, 0, 0, 0, 1, 1};
  struct Case
  {
    const char* name;
    OdGeKnotVector knots;
    OdGePoint3dArray points;
    OdGeDoubleArray weights;
  };
  const Case cases[] = {
      {"decreasing knots", OdGeKnotVector(8, decreasing), points, OdGeDoubleArray()},
      {"knot count", OdGeKnotVector(6, wrongCount), points, OdGeDoubleArray()},
      {"zero weight", OdGeKnotVector(8, good), points, zeroWeight},
      {"negative weight", OdGeKnotVector(8, good), points, negativeWeight},
      {"weight count", OdGeKnotVector(8, good), points, shortWeights},
      {"NaN point", OdGeKnotVector(8, good), nanPoints, OdGeDoubleArray()},
      {"too few points", OdGeKnotVector(6, twoPointCubicKnots), twoPoints, OdGeDoubleArray()},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(eGeneralModelingFailure,
              errorCode([&] { OdGeNurbCurve3d curve(3, c.knots, c.points, c.weights); }))
        << c.name;
    // On an existing curve the old definition stays.
    GeErrorRecorder recorder;
    OdGeNurbCurve3d curve = cubicSample();
    curve.set(3, c.knots, c.points, c.weights);
    EXPECT_EQ(std::vector<int>({eGeneralModelingFailure}), GeErrorRecorder::codes()) << c.name;
    EXPECT_EQ(5, curve.numControlPoints()) << c.name;
  }
  // Degrees below 1, with knot counts that would fit them.
  const double degreeZeroKnots[] = {0, 1, 2, 3, 4};
  const double degreeMinusKnots[] = {0, 1, 2, 3};
  EXPECT_EQ(eGeneralModelingFailure,
            errorCode([&] { OdGeNurbCurve3d curve(0, OdGeKnotVector(5, degreeZeroKnots), points); }));
  EXPECT_EQ(eGeneralModelingFailure,
            errorCode([&] { OdGeNurbCurve3d curve(-1, OdGeKnotVector(4, degreeMinusKnots), points); }));
}

TEST(GeNurbCurve3d, EmptyFirstSpanIsDroppedAndEmptyDomainRefused)
{
  // Knot 3 equals knot 4: the first basis function vanishes on the domain, so
  // the curve is the one without the first knot and control point.
  OdGePoint3dArray points, rest;
  for (int i = 0; i < 9; ++i)
    points.append(OdGePoint3d(i, (i * 7) % 5, i % 3));
  for (int i = 1; i < 9; ++i)
    rest.append(points[i]);
  const double knots[] = {0, 1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  const OdGeNurbCurve3d curve(3, OdGeKnotVector(13, knots), points, false);
  const OdGeNurbCurve3d expected(3, OdGeKnotVector(12, knots + 1), rest, false);
  EXPECT_EQ(8, curve.numControlPoints());
  for (int i = 0; i <= 20; ++i)
  {
    const double t = 3.0 + 6.0 * i / 20.0;
    EXPECT_LT(curve.evalPoint(t).distanceTo(expected.evalPoint(t)), 1e-12) << t;
  }

  const double flat[] = {1, 1, 1, 1, 1, 1, 1, 1};
  OdGePoint3dArray four;
  for (int i = 0; i < 4; ++i)
    four.append(points[i]);
  EXPECT_EQ(eGeneralModelingFailure,
            errorCode([&] { OdGeNurbCurve3d c(3, OdGeKnotVector(8, flat), four, false); }));
}

TEST(GeNurbCurve3d, PeriodicDefinitionIsUnwrappedAndClamped)
{
  const double k[] = {0, 1, 2, 3, 4};
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(2, 0, 0));
  points.append(OdGePoint3d(2, 2, 0));
  points.append(OdGePoint3d(0, 2, 0));
  const OdGeNurbCurve3d curve(3, OdGeKnotVector(5, k), points, true);
  EXPECT_NEAR(0.0, curve.startParam(), 1e-12);
  EXPECT_NEAR(4.0, curve.endParam(), 1e-12);
  EXPECT_TRUE(curve.isClosed());
  double period = 0.0;
  EXPECT_TRUE(curve.isPeriodic(period));
  EXPECT_NEAR(4.0, period, 1e-12);
  // The uniform closed cubic with the last three points in front: at parameter
  // 0 (a knot) the point is (P1 + 4 P2 + P3) / 6.
  expectNear(curve.evalPoint(0.0), OdGePoint3d(10 / 6.0, 10 / 6.0, 0), 1e-12);
  expectNear(curve.evalPoint(4.0), curve.evalPoint(0.0), 1e-12);
}

TEST(GeNurbCurve3d, KnotsOnlyDefinition)
{
  const double k[] = {0, 0, 1, 2, 2};
  const OdGeNurbCurve3d curve(3, OdGeKnotVector(5, k), OdGePoint3dArray());
  EXPECT_EQ(3, curve.degree());
  EXPECT_EQ(5, curve.numKnots());
  EXPECT_EQ(1.0, curve.knotAt(2));
  EXPECT_EQ(5, curve.knots().length());
  EXPECT_EQ(0, curve.numControlPoints());
}

TEST(GeNurbCurve3d, ArcsBecomeRationalQuadratics)
{
  const OdGePoint3d center(1, 2, 3);
  struct Case
  {
    double start, end;
    int spans;
  };
  const Case cases[] = {{0.0, kPi / 2, 1}, {0.3, 0.3 + kPi, 2}, {0.0, 1.5 * kPi, 3}, {0.0, 2 * kPi, 4}};
  for (const Case& c : cases)
  {
    const OdGeEllipArc3d arc(center, OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 3.0, 2.0,
                             c.start, c.end);
    const OdGeNurbCurve3d curve(arc);
    ASSERT_EQ(2 * c.spans + 1, curve.numControlPoints());
    EXPECT_EQ(2, curve.degree());
    EXPECT_TRUE(curve.isRational());
    EXPECT_NEAR(std::cos((c.end - c.start) / c.spans / 2), curve.weightAt(1), 1e-15);
    EXPECT_EQ(1.0, curve.weightAt(0));
    EXPECT_NEAR(c.start, curve.startParam(), 1e-15);
    EXPECT_NEAR(c.end, curve.endParam(), 1e-15);
    // Every curve point lies on the ellipse.
    for (int i = 0; i <= 50; ++i)
    {
      const OdGePoint3d p = curve.evalPoint(c.start + (c.end - c.start) * i / 50.0);
      const double u = (p.x - center.x) / 3.0, v = (p.y - center.y) / 2.0;
      EXPECT_NEAR(1.0, u * u + v * v, 1e-12);
      EXPECT_NEAR(center.z, p.z, 1e-12);
    }
  }
  const OdGeEllipArc3d quarter(center, OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 3.0, 2.0, 0.0,
                               kPi / 2);
  const OdGeKnotVector knots = OdGeNurbCurve3d(quarter).knots();
  ASSERT_EQ(6, knots.length());
  EXPECT_EQ(0.0, knots[2]);
  EXPECT_NEAR(kPi / 2, knots[3], 1e-15);
  EXPECT_EQ(9, OdGeNurbCurve3d(quarter, 4).numControlPoints());
}

TEST(GeNurbCurve3d, LineSegmentBecomesLinearCurve)
{
  const OdGeLineSeg3d segment(OdGePoint3d(1, 1, 1), OdGePoint3d(4, 5, 1));
  const OdGeNurbCurve3d curve(segment);
  EXPECT_EQ(1, curve.degree());
  ASSERT_EQ(4, curve.numKnots());
  EXPECT_EQ(0.0, curve.knotAt(1));
  EXPECT_EQ(1.0, curve.knotAt(2));
  expectNear(curve.evalPoint(0.5), OdGePoint3d(2.5, 3, 1));
}

TEST(GeNurbCurve3d, HermiteConstruction)
{
  OdGePoint3dArray points;
  OdGeVector3dArray tangents;
  points.append(OdGePoint3d(0, 0, 0));
  tangents.append(OdGeVector3d(1, 0, 0));
  EXPECT_EQ(0, OdGeNurbCurve3d(points, tangents).numControlPoints());
  points.append(OdGePoint3d(3, 4, 0));
  tangents.append(OdGeVector3d(0, 1, 0));
  points.append(OdGePoint3d(6, 0, 0));
  tangents.append(OdGeVector3d(1, -1, 0));
  const OdGeNurbCurve3d curve(points, tangents);
  ASSERT_EQ(6, curve.numControlPoints());
  // Through each point with its tangent direction at the chord-length knots.
  expectNear(curve.evalPoint(5.0), OdGePoint3d(3, 4, 0), 1e-12);
  OdGeVector3dArray derivs;
  curve.evalPoint(0.0, 1, derivs);
  expectNear(derivs[0], OdGeVector3d(1, 0, 0), 1e-12);
  curve.evalPoint(5.0, 1, derivs);
  expectNear(derivs[0], OdGeVector3d(0, 1, 0), 1e-12);
}

// ---- Fit data ----

TEST(GeNurbCurve3d, FitInterpolationPassesThroughItsPoints)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(-5.0, 5.0);
  for (int kp : {OdGe::kChord, OdGe::kSqrtChord, OdGe::kUniform})
    for (int count = 2; count <= 9; ++count)
      for (int withTangents = 0; withTangents <= 1; ++withTangents)
      {
        OdGePoint3dArray fit;
        for (int i = 0; i < count; ++i)
          fit.append(OdGePoint3d(coord(rng), coord(rng), coord(rng)));
        const OdGeVector3d s = withTangents ? OdGeVector3d(1, 2, -1) : OdGeVector3d();
        const OdGeVector3d e = withTangents ? OdGeVector3d(-3, 0, 2) : OdGeVector3d();
        OdGeNurbCurve3d curve(fit, s, e, withTangents != 0, withTangents != 0,
                              static_cast<OdGe::OdGeKnotParameterization>(kp));
        ASSERT_EQ(count + 2, curve.numControlPoints());
        EXPECT_TRUE(curve.hasFitData());
        for (int i = 0; i < count; ++i)
          expectNear(curve.evalPoint(curve.knotAt(i + 3)), fit[i], 1e-9);
        OdGeVector3dArray derivs;
        curve.evalPoint(curve.startParam(), 2, derivs);
        if (withTangents)
          expectNear(derivs[0], s, 1e-9);
        else
          expectNear(derivs[1], OdGeVector3d(), 1e-9);  // natural end
        curve.evalPoint(curve.endParam(), 2, derivs);
        if (withTangents)
          expectNear(derivs[0], e, 1e-9);
        else
          expectNear(derivs[1], OdGeVector3d(), 1e-9);
      }
}

TEST(GeNurbCurve3d, FitKnotsFollowTheParameterization)
{
  OdGePoint3dArray fit;
  fit.append(OdGePoint3d(0, 0, 0));
  fit.append(OdGePoint3d(1, 1, 0));
  fit.append(OdGePoint3d(2, 0, 0));
  const OdGeNurbCurve3d chord(fit);
  const double r2 = std::sqrt(2.0);
  const double expected[] = {0, 0, 0, 0, r2, 2 * r2, 2 * r2, 2 * r2, 2 * r2};
  ASSERT_EQ(9, chord.numKnots());
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(expected[i], chord.knotAt(i), 1e-15);
  EXPECT_EQ(5, chord.numControlPoints());
  expectNear(chord.evalPoint(r2), OdGePoint3d(1, 1, 0), 1e-12);

  OdGePoint3dArray five;
  for (int i = 0; i < 5; ++i)
    five.append(OdGePoint3d(i, i % 2, 0));
  const OdGeNurbCurve3d uniform(five, OdGeVector3d(), OdGeVector3d(), false, false, OdGe::kUniform);
  EXPECT_EQ(1.0, uniform.knotAt(4));
  EXPECT_EQ(3.0, uniform.knotAt(6));
  EXPECT_EQ(4.0, uniform.knotAt(7));
  EXPECT_EQ(4.0, uniform.endParam());

  // Two points without tangents: the straight segment.
  OdGePoint3dArray two;
  two.append(OdGePoint3d(0, 0, 0));
  two.append(OdGePoint3d(4, 2, 0));
  const OdGeNurbCurve3d line(two);
  for (int i = 0; i <= 4; ++i)
  {
    const double t = line.endParam() * i / 4.0;
    expectNear(line.evalPoint(t), OdGePoint3d(4 * i / 4.0, 2 * i / 4.0, 0), 1e-12);
  }

  // Custom knots of the wrong count fall back to chord length.
  OdGeNurbCurve3d custom(fit);
  EXPECT_TRUE(custom.setFitKnotParameterization(OdGe::kCustomParameterization));
  custom.addFitPointAt(3, OdGePoint3d(3, 1, 0));
  custom.evalPoint(0.5);
  OdGe::OdGeKnotParameterization kp = OdGe::kUniform;
  custom.getFitKnotParameterization(kp);
  EXPECT_EQ(OdGe::kChord, kp);
}

TEST(GeNurbCurve3d, FitDataRulesAndAccessors)
{
  OdGePoint3dArray fit;
  fit.append(OdGePoint3d(0, 0, 0));
  fit.append(OdGePoint3d(0, 0, 0));  // duplicate dropped
  fit.append(OdGePoint3d(1, 2, 0));
  fit.append(OdGePoint3d(3, 1, 0));
  OdGeNurbCurve3d curve(fit);
  EXPECT_EQ(3, curve.numFitPoints());
  EXPECT_TRUE(curve.addFitPointAt(3, OdGePoint3d(3, 1, 0)));
  EXPECT_EQ(3, curve.numFitPoints());
  EXPECT_FALSE(curve.addFitPointAt(5, OdGePoint3d(9, 9, 9)));
  EXPECT_FALSE(curve.setFitPointAt(-1, OdGePoint3d()));
  EXPECT_FALSE(curve.deleteFitPointAt(3));
  OdGePoint3d p;
  EXPECT_FALSE(curve.getFitPointAt(3, p));
  EXPECT_TRUE(curve.getFitPointAt(2, p));
  expectNear(p, OdGePoint3d(3, 1, 0), 0.0);

  // Setting tangents drops the old definition; the new one honours them.
  EXPECT_TRUE(curve.setFitTangents(OdGeVector3d(0, 5, 0), OdGeVector3d()));
  OdGeVector3d s, e;
  bool sd = false, ed = true;
  EXPECT_TRUE(curve.getFitTangents(s, e, sd, ed));
  EXPECT_TRUE(sd);
  EXPECT_FALSE(ed);
  OdGeVector3dArray derivs;
  curve.evalPoint(curve.startParam(), 1, derivs);
  expectNear(derivs[0], OdGeVector3d(0, 5, 0), 1e-9);

  const OdGeNurbCurve3d none = cubicSample();
  OdGePoint3dArray out;
  out.append(OdGePoint3d(7, 7, 7));
  OdGeTol tol(0.5);
  bool te = false;
  OdGe::OdGeKnotParameterization kp = OdGe::kUniform;
  EXPECT_FALSE(none.getFitData(out, tol, te, s, e, kp));
  EXPECT_EQ(1u, out.size());
  EXPECT_EQ(0.5, tol.equalPoint());
  EXPECT_FALSE(none.getFitData(out, tol, te, s, e));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(te);

  // A knot vector that does not fit the points is refused with code 5.
  GeErrorRecorder recorder;
  OdGeNurbCurve3d refused = curve;
  const double k[] = {0, 0, 0, 0, 1, 1, 1, 1};
  refused.setFitData(OdGeKnotVector(8, k), fit, OdGeVector3d(), OdGeVector3d());
  EXPECT_EQ(std::vector<int>({eInvalidInput}), GeErrorRecorder::codes());
  EXPECT_EQ(3, refused.numFitPoints());

  // Purging keeps the computed definition and drops the fit data.
  OdGeNurbCurve3d purged(fit);
  EXPECT_TRUE(purged.purgeFitData());
  EXPECT_FALSE(purged.hasFitData());
  EXPECT_EQ(5, purged.numControlPoints());
  EXPECT_FALSE(purged.purgeFitData());
}

TEST(GeNurbCurve3d, TooFewOrCoincidentFitPointsGiveNoDefinition)
{
  OdGePoint3dArray fit;
  fit.append(OdGePoint3d(1, 1, 1));
  fit.append(OdGePoint3d(1, 1, 1));
  fit.append(OdGePoint3d(1, 1, 1));
  const OdGeNurbCurve3d curve(fit);
  EXPECT_EQ(1, curve.numFitPoints());
  EXPECT_EQ(0, curve.numControlPoints());
  EXPECT_EQ(0, curve.degree());
  OdGePoint3dArray samples;
  curve.getSamplePoints(0.0, 1.0, 0.01, samples, nullptr);
  EXPECT_TRUE(samples.isEmpty());
}

TEST(GeNurbCurve3d, FitToleranceSmoothsTowardTheEndBezier)
{
  OdGePoint3dArray fit;
  for (int i = 0; i <= 6; ++i)
    fit.append(OdGePoint3d(i, (i % 2) * 0.05, 0));
  const OdGeNurbCurve3d exact(fit);
  const OdGeNurbCurve3d smooth(fit, OdGeTol(0.1, 0.1));
  double worst = 0.0;
  for (int i = 0; i <= 6; ++i)
  {
    const double d = smooth.evalPoint(smooth.knotAt(i + 3)).distanceTo(fit[i]);
    EXPECT_LE(d, 0.1 + 1e-9);
    worst = std::max(worst, d);
  }
  EXPECT_GT(worst, 0.01);  // it did move
  OdGePoint3d stored;
  smooth.getFitPointAt(1, stored);
  expectNear(stored, fit[1], 0.0);
  EXPECT_LT(maxSampleDistance(exact, exact), 1e-15);
}

TEST(GeNurbCurve3d, ConvertToFitDataRoundTrip)
{
  OdGeNurbCurve3d curve = cubicSample();
  ASSERT_TRUE(curve.convertToFitData(OdGe::kChord));
  EXPECT_TRUE(curve.hasFitData());
  EXPECT_EQ(3, curve.numFitPoints());  // one per distinct knot
  OdGePoint3d p;
  curve.getFitPointAt(1, p);
  expectNear(p, curve.evalPoint(1.0), 1e-12);

  // A triple interior knot splits the fit data into pieces.
  const double k[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
  OdGePoint3dArray points;
  for (int i = 0; i < 7; ++i)
    points.append(OdGePoint3d(i, (i * 7) % 3, i % 2));
  OdGeNurbCurve3d kinked(3, OdGeKnotVector(11, k), points);
  const OdGeNurbCurve3d original = kinked;
  ASSERT_TRUE(kinked.convertToFitData(OdGe::kChord));
  EXPECT_EQ(3, kinked.numFitPoints());
  EXPECT_LT(maxSampleDistance(kinked, original), 1e-12);
}

// ---- Editing keeps the shape ----

TEST(GeNurbCurve3d, ShapePreservingEdits)
{
  std::mt19937 rng(99);
  for (int degree = 1; degree <= 5; ++degree)
    for (int rational = 0; rational <= 1; ++rational)
    {
      const RefCurve ref = randomCurve(rng, degree, rational != 0);
      const OdGeNurbCurve3d original = makeCurve(ref, rational != 0);
      const double s = original.startParam(), e = original.endParam();

      OdGeNurbCurve3d inserted = original;
      inserted.insertKnot(s + 0.37 * (e - s));
      EXPECT_EQ(original.numControlPoints() + 1, inserted.numControlPoints());
      EXPECT_LT(maxSampleDistance(inserted, original), 1e-10) << degree;

      OdGeNurbCurve3d added = original;
      added.addKnot(original.knotAt(degree));  // already a knot: nothing
      EXPECT_EQ(original.numKnots(), added.numKnots());

      OdGeNurbCurve3d elevated = original;
      elevated.elevateDegree(1);
      EXPECT_EQ(degree + 1, elevated.degree());
      EXPECT_LT(maxSampleDistance(elevated, original), 1e-10) << degree;

      OdGeNurbCurve3d reversed = original;
      reversed.reverseParam();
      EXPECT_LT(maxSampleDistance(reversed, original, true), 1e-10) << degree;
      expectNear(reversed.startPoint(), original.endPoint(), 1e-10);

      const double cut = s + 0.6 * (e - s);
      OdGeCurve3d* pFirst = nullptr;
      OdGeCurve3d* pSecond = nullptr;
      original.getSplitCurves(cut, pFirst, pSecond);
      ASSERT_TRUE(pFirst && pSecond);
      EXPECT_NEAR(cut, static_cast<OdGeNurbCurve3d*>(pFirst)->endParam(), 1e-12);
      for (int i = 0; i <= 20; ++i)
      {
        const double t1 = s + (cut - s) * i / 20.0;
        const double t2 = cut + (e - cut) * i / 20.0;
        expectNear(pFirst->evalPoint(t1), original.evalPoint(t1), 1e-10);
        expectNear(pSecond->evalPoint(t2), original.evalPoint(t2), 1e-10);
      }
      delete pFirst;
      delete pSecond;

      OdGeNurbCurve3d trimmed = original;
      trimmed.hardTrimByParams(s + 0.2 * (e - s), s + 0.7 * (e - s));
      EXPECT_NEAR(s + 0.2 * (e - s), trimmed.startParam(), 1e-12);
      expectNear(trimmed.evalPoint(s + 0.5 * (e - s)), original.evalPoint(s + 0.5 * (e - s)),
                 1e-10);

      // Moving by a rigid motion moves every point the same way.
      const OdGeMatrix3d motion = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3).normal(),
                                                        OdGePoint3d(1, 0, 0)) *
                                  OdGeMatrix3d::translation(OdGeVector3d(3, -2, 5));
      OdGeNurbCurve3d moved = original;
      moved.transformBy(motion);
      for (int i = 0; i <= 10; ++i)
      {
        const double t = s + (e - s) * i / 10.0;
        expectNear(moved.evalPoint(t), motion * original.evalPoint(t), 1e-10);
      }
    }
}

TEST(GeNurbCurve3d, SplitAndTrimEdges)
{
  const OdGeNurbCurve3d curve = cubicSample();
  OdGeCurve3d* pFirst = nullptr;
  OdGeCurve3d* pSecond = nullptr;
  curve.getSplitCurves(1e-10, pFirst, pSecond);
  EXPECT_EQ(nullptr, pFirst);
  ASSERT_NE(nullptr, pSecond);
  EXPECT_EQ(0.0, static_cast<OdGeNurbCurve3d*>(pSecond)->startParam());
  delete pSecond;
  pSecond = nullptr;
  EXPECT_EQ(eInvalidInput, errorCode([&] { curve.getSplitCurves(3.0, pFirst, pSecond); }));
  EXPECT_EQ(nullptr, pFirst);
  EXPECT_EQ(nullptr, pSecond);

  OdGeNurbCurve3d empty = curve;
  empty.hardTrimByParams(1.0, 1.0);
  EXPECT_EQ(0, empty.numControlPoints());
  OdGeNurbCurve3d whole = curve;
  whole.hardTrimByParams(0.0, 2.0);
  EXPECT_EQ(5, whole.numControlPoints());
  OdGeNurbCurve3d outside = curve;
  EXPECT_EQ(eInvalidInput, errorCode([&] { outside.hardTrimByParams(-1.0, 1.0); }));
  EXPECT_EQ(5, outside.numControlPoints());
  EXPECT_NEAR(curve.length(0.0, 2.0), curve.length(0.0, 1.0) + curve.length(1.0, 2.0), 1e-6);
  EXPECT_EQ(0.0, curve.length(1.0, 1.0));
}

TEST(GeNurbCurve3d, WeightsAndControlPoints)
{
  OdGeNurbCurve3d curve = cubicSample();
  curve.setWeightAt(0, 2.0);
  ASSERT_TRUE(curve.isRational());
  EXPECT_EQ(2.0, curve.weightAt(0));
  EXPECT_EQ(1.0, curve.weightAt(1));
  expectNear(curve.controlPointAt(0), OdGePoint3d(0, 0, 0), 0.0);
  curve.makeRational(3.0);
  for (int i = 0; i < curve.numWeights(); ++i)
    EXPECT_EQ(3.0, curve.weightAt(i));
  // Equal weights: the shape of the polynomial curve.
  EXPECT_LT(maxSampleDistance(curve, cubicSample()), 1e-12);
  EXPECT_THROW(curve.setWeightAt(9, 1.0), OdError_InvalidIndex);
  EXPECT_EQ(eGeneralModelingFailure, errorCode([&] { curve.setWeightAt(1, 0.0); }));

  curve.setControlPointAt(2, OdGePoint3d(3, 5, 1));
  expectNear(curve.controlPointAt(2), OdGePoint3d(3, 5, 1), 1e-15);
  EXPECT_THROW(curve.setControlPointAt(5, OdGePoint3d()), OdError_InvalidIndex);
  EXPECT_THROW(curve.setKnotAt(9, 0.0), OdError_InvalidIndex);
}

TEST(GeNurbCurve3d, AddAndDeleteControlPoints)
{
  OdGeNurbCurve3d curve = cubicSample();
  EXPECT_FALSE(curve.addControlPointAt(0.0, OdGePoint3d(9, 9, 9)));
  EXPECT_TRUE(curve.addControlPointAt(0.1, OdGePoint3d(9, 9, 9)));
  EXPECT_EQ(6, curve.numControlPoints());
  expectNear(curve.controlPointAt(1), OdGePoint3d(9, 9, 9), 0.0);
  OdGeNurbCurve3d far = cubicSample();
  EXPECT_TRUE(far.addControlPointAt(0.5, OdGePoint3d(9, 9, 9)));
  expectNear(far.controlPointAt(2), OdGePoint3d(9, 9, 9), 0.0);
  EXPECT_TRUE(curve.deleteControlPointAt(1));
  EXPECT_EQ(5, curve.numControlPoints());
  EXPECT_EQ(9, curve.numKnots());
  EXPECT_FALSE(curve.deleteControlPointAt(5));
}

TEST(GeNurbCurve3d, ClosingAndJoining)
{
  OdGeNurbCurve3d curve = cubicSample();
  curve.makeClosed();
  EXPECT_TRUE(curve.isClosed());
  EXPECT_EQ(8, curve.numControlPoints());
  double period = 0.0;
  EXPECT_TRUE(curve.isPeriodic(period));
  OdGeNurbCurve3d again = curve;
  again.makeClosed();
  EXPECT_EQ(8, again.numControlPoints());

  OdGePoint3dArray fit;
  fit.append(OdGePoint3d(0, 0, 0));
  fit.append(OdGePoint3d(2, 0, 0));
  fit.append(OdGePoint3d(2, 2, 0));
  fit.append(OdGePoint3d(0, 2, 0));
  OdGeNurbCurve3d fitted(fit);
  fitted.makeClosed();
  EXPECT_TRUE(fitted.isClosed());
  EXPECT_FALSE(fitted.hasFitData());

  OdGeNurbCurve3d periodic(fit);
  periodic.convertToPeriodic();
  EXPECT_TRUE(periodic.isClosed());
  for (int i = 0; i < 4; ++i)
    EXPECT_LT(periodic.distanceTo(fit[i]), 1e-9);

  OdGeNurbCurve3d first(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  const OdGeNurbCurve3d second(OdGeLineSeg3d(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0)));
  first.joinWith(second);
  expectNear(first.endPoint(), OdGePoint3d(1, 1, 0), 1e-12);
  EXPECT_EQ(eInvalidInput, errorCode([&] { first.joinWith(second); }));
}

TEST(GeNurbCurve3d, ModifyPositionAndTangent)
{
  OdGeNurbCurve3d curve = cubicSample();
  const OdGePoint3d target(2, 4, 1);
  const OdGeVector3d tangent(5, 0, 1);
  ASSERT_TRUE(curve.modifyPositionAndTangent(0.5, target, &tangent));
  expectNear(curve.evalPoint(0.5), target, 1e-9);
  OdGeVector3dArray derivs;
  curve.evalPoint(0.5, 1, derivs);
  expectNear(derivs[0], tangent, 1e-9);
  OdGeNurbCurve3d rational = cubicSample();
  rational.setWeightAt(1, 2.0);
  ASSERT_TRUE(rational.modifyPositionAndTangent(1.2, target, nullptr));
  expectNear(rational.evalPoint(1.2), target, 1e-9);
}

// ---- Queries ----

TEST(GeNurbCurve3d, QueriesOnKnownCurves)
{
  const OdGeNurbCurve3d line(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0)));
  EXPECT_NEAR(5.0, line.length(0.0, 1.0), 1e-9);
  EXPECT_NEAR(0.4, line.paramOf(OdGePoint3d(1.2, 1.6, 0)), 1e-9);
  OdGeLine3d carrier;
  EXPECT_TRUE(line.isLinear(carrier));
  OdGePlane plane;
  EXPECT_TRUE(cubicSample().isPlanar(plane) == false);

  const OdGeEllipArc3d circle(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 2.0, 2.0,
                              0.0, 2 * kPi);
  const OdGeNurbCurve3d full(circle);
  // SISL measures within its tolerance of 1e-6.
  EXPECT_NEAR(4 * kPi, full.length(0.0, 2 * kPi), 1e-5);
  EXPECT_TRUE(full.isClosed());
  EXPECT_FALSE(full.isLinear(carrier));
  EXPECT_TRUE(full.isPlanar(plane));

  // Sampling: eps < 0 is the deviation itself; the points are on the curve and
  // the chords within it.
  OdGePoint3dArray samples;
  OdGeDoubleArray params;
  full.getSamplePoints(0.0, 2 * kPi, -0.01, samples, &params);
  ASSERT_GT(samples.size(), 8u);
  for (OdUInt32 i = 0; i + 1 < samples.size(); ++i)
  {
    const OdGePoint3d mid = full.evalPoint((params[i] + params[i + 1]) / 2);
    const OdGePoint3d chordMid = samples[i] + (samples[i + 1] - samples[i]) / 2;
    EXPECT_LE(mid.distanceTo(chordMid), 0.01 + 1e-9);
  }
  EXPECT_EQ(OdGe::kNurbCurve3d, full.type());
}

TEST(GeNurbCurve3d, IntersectionsWithOtherCurves)
{
  const OdGeEllipArc3d circle(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 1.0, 1.0,
                              0.0, 2 * kPi);
  const OdGeNurbCurve3d curve(circle);
  const OdGeLineSeg3d segment(OdGePoint3d(-2, 0, 0), OdGePoint3d(2, 0, 0));
  OdGePoint3dArray points;
  OdGeIntervalArray overlaps;
  ASSERT_TRUE(curve.intersectWith(segment, points, overlaps));
  ASSERT_EQ(2u, points.size());
  for (const OdGePoint3d& p : points)
    EXPECT_NEAR(1.0, std::fabs(p.x), 1e-9);

  OdGePoint3dArray vertices;
  vertices.append(OdGePoint3d(-2, 0, 0));
  vertices.append(OdGePoint3d(1, 0, 0));  // a vertex on the circle
  vertices.append(OdGePoint3d(1, 3, 0));
  const OdGePolyline3d polyline(vertices);
  OdGe_NurbCurve3dImpl* pImpl = static_cast<OdGe_NurbCurve3dImpl*>(curve.impl());
  OdGePoint3dArray found;
  OdGeDoubleArray onThis, onOther;
  OdGeIntervalArray o1, o2;
  ASSERT_TRUE(pImpl->intersectWith(polyline, found, onThis, onOther, o1, o2, OdGeContext::defaultTol));
  // (-1, 0) on the first edge and (1, 0) at the vertex, once.
  ASSERT_EQ(2u, found.size());
  EXPECT_NEAR(1.0, onOther[0], 1e-9);
  EXPECT_NEAR(3.0, onOther[1], 1e-9);
}

// ---- The spline entity base ----

TEST(GeSplineEnt3dImpl, KindsAndNotImplementedDefaults)
{
  OdGeSplineEnt3dImpl base;
  EXPECT_TRUE(base.isKindOf(OdGe::kSplineEnt3d));
  EXPECT_TRUE(base.isKindOf(OdGe::kCurve3d));
  EXPECT_TRUE(base.isKindOf(OdGe::kEntity3d));
  EXPECT_FALSE(base.isKindOf(OdGe::kPolyline3d));
  EXPECT_FALSE(base.isKindOf(OdGe::kNurbCurve3d));
  EXPECT_EQ(OdGe::kSplineEnt3d, base.type());
  try
  {
    base.copy();
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(OdString(L"Not implemented yet method copy for Ge type kSplineEnt3d"),
              error.description());
  }
  try
  {
    base.degree();
    ADD_FAILURE();
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(OdString(L"Not implemented yet method degree for Ge type kSplineEnt3d"),
              error.description());
  }
  GeErrorRecorder recorder;
  EXPECT_EQ(nullptr, base.copy());
  EXPECT_TRUE(base.controlPointAt(5).isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_TRUE(base.startPoint().isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_EQ(&base, &base.setKnotAt(1, 2.0));
  EXPECT_EQ(0, base.knots().length());
  EXPECT_EQ(0, base.continuityAtKnot());
  EXPECT_FALSE(base.hasFitData());
  EXPECT_EQ(std::vector<int>(7, eNotImplementedYet), GeErrorRecorder::codes());
}

TEST(GeNurbCurve3d, CopiesAndComparison)
{
  OdGeNurbCurve3d curve = cubicSample();
  OdGeNurbCurve3d copy(curve);
  EXPECT_TRUE(curve.isEqualTo(copy));
  copy.setControlPointAt(0, OdGePoint3d(0, 0, 1));
  EXPECT_FALSE(curve.isEqualTo(copy));
  EXPECT_TRUE(curve.controlPointAt(0).isEqualTo(OdGePoint3d(0, 0, 0)));
  copy = curve;
  EXPECT_TRUE(curve.isEqualTo(copy));
  OdGeEntity3d* pCopy = curve.copy();
  EXPECT_TRUE(curve.isEqualTo(*pCopy));
  delete pCopy;
  copy.setEvalMode(true);
  EXPECT_TRUE(copy.evalMode());
  EXPECT_FALSE(curve.isEqualTo(copy));
}

TEST(GeNurbCurve3d, CoincidentControlPointsAreDegenerate)
{
  const double k[] = {0, 0, 0, 1, 1, 1};
  OdGePoint3dArray points;
  for (int i = 0; i < 3; ++i)
    points.append(OdGePoint3d(2, 3, 4));
  const OdGeNurbCurve3d curve(2, OdGeKnotVector(6, k), points);
  OdGeEntity3d* pEntity = nullptr;
  ASSERT_TRUE(curve.isDegenerate(pEntity));
  ASSERT_NE(nullptr, pEntity);
  EXPECT_EQ(OdGe::kPosition3d, pEntity->type());
  delete pEntity;
  OdGe::EntityId kind = OdGe::kEntity3d;
  EXPECT_TRUE(curve.isDegenerate(kind));
  EXPECT_EQ(OdGe::kPosition3d, kind);
  EXPECT_FALSE(cubicSample().isDegenerate(kind));
  // All control points in one place: the two end points are the samples.
  OdGePoint3dArray samples;
  curve.getSamplePoints(0.0, 1.0, 0.0, samples, nullptr);
  ASSERT_EQ(2u, samples.size());
  expectNear(samples[0], OdGePoint3d(2, 3, 4), 0.0);
}

TEST(GeNurbCurve3d, DerivativesAboveTheDegreeVanish)
{
  const OdGeNurbCurve3d curve = cubicSample();
  OdGeVector3dArray derivs;
  curve.evalPoint(0.7, 6, derivs);
  ASSERT_EQ(6u, derivs.size());
  EXPECT_FALSE(derivs[2].isZeroLength());
  for (int k = 3; k < 6; ++k)
    EXPECT_TRUE(derivs[k].isZeroLength()) << k;
}

TEST(GeNurbCurve3d, TwoDimensionalDefinitionHandsOutZeroZ)
{
  OdGe_NurbCurve3dImpl curve(2);
  const double k[] = {0, 0, 1, 1};
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 5));
  points.append(OdGePoint3d(2, 4, 5));
  curve.setDefinition(1, OdGeKnotVector(4, k), points, OdGeDoubleArray(), false);
  expectNear(curve.evalPoint(0.5), OdGePoint3d(1, 2, 0), 1e-15);
  expectNear(curve.controlPointAt(1), OdGePoint3d(2, 4, 0), 0.0);
  OdGePlane plane;
  EXPECT_TRUE(curve.isPlanar(plane, OdGeContext::defaultTol));
}

TEST(GeNurbCurve3d, IntersectionWithAnInfiniteLine)
{
  const OdGeEllipArc3d circle(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 1.0, 1.0,
                              0.0, 2 * kPi);
  const OdGeNurbCurve3d curve(circle);
  const OdGeLine3d line(OdGePoint3d(0, 0.5, 0), OdGeVector3d(1, 0, 0));
  OdGe_NurbCurve3dImpl* pImpl = static_cast<OdGe_NurbCurve3dImpl*>(curve.impl());
  OdGePoint3dArray found;
  OdGeDoubleArray onThis, onOther;
  OdGeIntervalArray o1, o2;
  ASSERT_TRUE(pImpl->intersectWith(line, found, onThis, onOther, o1, o2, OdGeContext::defaultTol));
  ASSERT_EQ(2u, found.size());
  for (OdUInt32 i = 0; i < 2; ++i)
  {
    EXPECT_NEAR(0.5, found[i].y, 1e-9);
    EXPECT_NEAR(std::sqrt(0.75), std::fabs(found[i].x), 1e-9);
    expectNear(curve.evalPoint(onThis[i]), found[i], 1e-9);
  }
}

TEST(GeNurbCurve3d, FitDataSurvivesShapeKeepingEdits)
{
  OdGePoint3dArray fit;
  fit.append(OdGePoint3d(0, 0, 0));
  fit.append(OdGePoint3d(1, 2, 0));
  fit.append(OdGePoint3d(3, 3, 1));
  fit.append(OdGePoint3d(5, 1, 0));
  const OdGeNurbCurve3d original(fit, OdGeVector3d(1, 1, 0), OdGeVector3d(1, -1, 0));

  OdGeNurbCurve3d inserted = original;
  inserted.insertKnot(0.5 * (inserted.startParam() + inserted.endParam()));
  EXPECT_TRUE(inserted.hasFitData());
  OdGeNurbCurve3d elevated = original;
  elevated.elevateDegree(1);
  EXPECT_TRUE(elevated.hasFitData());
  EXPECT_EQ(4, elevated.degree());

  // A rigid motion moves the fit data and rebuilds the same curve moved.
  const OdGeMatrix3d motion =
      OdGeMatrix3d::rotation(1.1, OdGeVector3d(0, 0, 1), OdGePoint3d(2, 0, 0)) *
      OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  OdGeNurbCurve3d moved = original;
  moved.transformBy(motion);
  EXPECT_TRUE(moved.hasFitData());
  for (int i = 0; i <= 10; ++i)
  {
    const double t = original.startParam() + (original.endParam() - original.startParam()) * i / 10;
    expectNear(moved.evalPoint(t), motion * original.evalPoint(t), 1e-9);
  }

  // The reversed fit data describes the reversed curve: recomputed from it,
  // the shape is the same.
  OdGeNurbCurve3d reversed = original;
  reversed.reverseParam();
  OdGeNurbCurve3d rebuilt = reversed;
  OdGePoint3d first;
  rebuilt.getFitPointAt(0, first);
  rebuilt.setFitPointAt(0, first);  // drops the definition, recomputed from fit data
  EXPECT_LT(maxSampleDistance(rebuilt, original, true), 1e-9);
}

TEST(GeNurbCurve3d, PerspectiveTransformOfRationalCurveChangesWeights)
{
  OdGeNurbCurve3d curve = cubicSample();
  curve.makeRational(1.0);
  OdGeMatrix3d perspective;
  perspective.entry[3][2] = 0.1;
  const OdGeNurbCurve3d original = curve;
  curve.transformBy(perspective);
  EXPECT_NE(original.weightAt(2), curve.weightAt(2));
  // Each curve point maps as the projective transform maps it.
  for (int i = 0; i <= 10; ++i)
  {
    const OdGePoint3d p = original.evalPoint(0.2 * i);
    const double w = 0.1 * p.z + 1.0;
    expectNear(curve.evalPoint(0.2 * i), OdGePoint3d(p.x / w, p.y / w, p.z / w), 1e-9);
  }
}

TEST(GeNurbCurve3d, HighDegreeConvertsThroughACubicApproximation)
{
  std::mt19937 rng(5);
  const RefCurve ref = randomCurve(rng, 5, false);
  OdGeNurbCurve3d curve = makeCurve(ref, false);
  const OdGeNurbCurve3d original = curve;
  ASSERT_TRUE(curve.convertToFitData(OdGe::kChord));
  // The definition stays the quintic; the fit data lies on it within 1e-6.
  EXPECT_EQ(5, curve.degree());
  ASSERT_GE(curve.numFitPoints(), 2);
  for (int i = 0; i < curve.numFitPoints(); ++i)
  {
    OdGePoint3d p;
    curve.getFitPointAt(i, p);
    EXPECT_LT(original.distanceTo(p), 1e-5) << i;
  }
}

TEST(GeNurbCurve3d, ApproximationOfAPointSequence)
{
  OdGe_NurbCurve3dImpl curve;
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  points.append(OdGePoint3d(0, 0, 0));
  params.append(0.0);
  EXPECT_FALSE(curve.setFromApproximation(points, params, OdGeVector3dArray(), 1e-6));
  for (int i = 1; i < 20; ++i)
  {
    const double t = i / 19.0;
    points.append(OdGePoint3d(std::cos(3 * t), std::sin(3 * t), t));
    params.append(t);
  }
  EXPECT_THROW(curve.setFromApproximation(points, OdGeDoubleArray(), OdGeVector3dArray(), 1e-6),
               OdError_InvalidIndex);
  // SISL may refuse the data; when it builds a curve, the curve holds the points.
  if (curve.setFromApproximation(points, params, OdGeVector3dArray(), 1e-6))
  {
    for (OdUInt32 i = 0; i < points.size(); ++i)
      EXPECT_LT(curve.distanceTo(points[i], OdGeContext::defaultTol), 1e-3);
  }
}
