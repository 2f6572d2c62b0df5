// B-spline basis functions and knot helpers against a plain Cox-de Boor reference
// on a table of knot vectors, plus their refusals and edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Ge/OdGeBSplineBasis.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
typedef std::vector<double> Knots;

OdGeKnotVector makeKnots(const Knots& values, double tol = 1e-9)
{
  return OdGeKnotVector(static_cast<int>(values.size()), values.data(), tol);
}

Knots toVector(const OdGeKnotVector& knots)
{
  Knots values;
  for (int i = 0; i < knots.length(); ++i)
    values.push_back(knots[i]);
  return values;
}

// ---- Reference: the textbook definitions, written independently ----

double refBasis(const Knots& k, int i, int p, double u)
{
  if (p == 0)
  {
    if (k[i] <= u && u < k[i + 1])
      return 1.0;
    // The last non-empty span is closed at the last knot.
    return (u == k.back() && k[i] < k[i + 1] && k[i + 1] == k.back()) ? 1.0 : 0.0;
  }
  double value = 0.0;
  if (k[i + p] != k[i])
    value += (u - k[i]) / (k[i + p] - k[i]) * refBasis(k, i, p - 1, u);
  if (k[i + p + 1] != k[i + 1])
    value += (k[i + p + 1] - u) / (k[i + p + 1] - k[i + 1]) * refBasis(k, i + 1, p - 1, u);
  return value;
}

// d^order/du^order N(i, p) by N' = p/(k[i+p]-k[i]) N(i,p-1) - p/(k[i+p+1]-k[i+1]) N(i+1,p-1).
double refDeriv(const Knots& k, int i, int p, double u, int order)
{
  if (order == 0)
    return refBasis(k, i, p, u);
  if (p == 0)
    return 0.0;
  double value = 0.0;
  if (k[i + p] != k[i])
    value += p / (k[i + p] - k[i]) * refDeriv(k, i, p - 1, u, order - 1);
  if (k[i + p + 1] != k[i + 1])
    value -= p / (k[i + p + 1] - k[i + 1]) * refDeriv(k, i + 1, p - 1, u, order - 1);
  return value;
}

struct KnotCase
{
  const char* name;
  int degree;
  Knots knots;
};

const KnotCase kKnotCases[] = {
    {"ClampedCubic", 3, {0, 0, 0, 0, 1, 2, 2, 2, 2}},
    {"ClampedCubicNonUniform", 3, {0, 0, 0, 0, 0.25, 1.5, 1.75, 4, 4, 4, 4}},
    {"UniformQuadratic", 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"QuadraticDoubleInteriorKnot", 2, {0, 0, 0, 1, 1, 2, 3, 3, 3}},
    {"CubicTripleInteriorKnot", 3, {-1, -1, -1, -1, 0.5, 0.5, 0.5, 2, 2, 2, 2}},
    {"Linear", 1, {0, 0, 1, 2, 3, 3}},
    {"Constant", 0, {0, 1, 2.5, 3}},
    {"Quintic", 5, {0, 0, 0, 0, 0, 0, 0.3, 0.9, 1.2, 2, 2, 2, 2, 2, 2}},
    {"BezierQuartic", 4, {10, 10, 10, 10, 10, 20, 20, 20, 20, 20}},
};

class OdGeBasisTable : public ::testing::TestWithParam<KnotCase>
{
protected:
  // Parameters across the range: every knot of the range, points between, and
  // both ends.
  std::vector<double> samples() const
  {
    const KnotCase& c = GetParam();
    const int p = c.degree;
    const int hi = static_cast<int>(c.knots.size()) - p - 1;
    std::vector<double> us;
    for (int i = p; i < hi; ++i)
    {
      const double a = c.knots[i], b = c.knots[i + 1];
      for (int s = 0; s < 7; ++s)
        us.push_back(a + (b - a) * s / 7.0);
    }
    us.push_back(c.knots[hi]);
    return us;
  }
  // Whether u sits on a knot (derivatives of low continuity jump there).
  bool nearKnot(double u) const
  {
    for (double k : GetParam().knots)
      if (std::fabs(u - k) < 1e-4) return true;
    return false;
  }
};

TEST_P(OdGeBasisTable, SpanAndBasisRowMatchReferenceAndSumToOne)
{
  const KnotCase& c = GetParam();
  const OdGeKnotVector knots = makeKnots(c.knots);
  const int p = c.degree;
  const int hi = static_cast<int>(c.knots.size()) - p - 1;
  for (double u : samples())
  {
    SCOPED_TRACE(u);
    const int span = odgeFindSpan(knots, p, u);
    ASSERT_GE(span, p);
    ASSERT_LT(span, hi);
    EXPECT_LE(c.knots[span], u);
    EXPECT_TRUE(u < c.knots[span + 1] || (u == c.knots[hi] && span == hi - 1));
    EXPECT_LT(c.knots[span], c.knots[span + 1]);  // never an empty span

    OdGeDoubleArray N;
    odgeBasisFuns(span, p, knots, N, u);
    ASSERT_EQ(static_cast<unsigned>(p + 1), N.length());
    double sum = 0.0;
    for (int r = 0; r <= p; ++r)
    {
      EXPECT_NEAR(refBasis(c.knots, span - p + r, p, u), N[r], 1e-12);
      EXPECT_GE(N[r], -1e-14);
      sum += N[r];
    }
    EXPECT_NEAR(1.0, sum, 1e-12);
  }
}

TEST_P(OdGeBasisTable, DerivativeTableMatchesReferenceAndFiniteDifferences)
{
  const KnotCase& c = GetParam();
  const OdGeKnotVector knots = makeKnots(c.knots);
  const int p = c.degree;
  for (double u : samples())
  {
    SCOPED_TRACE(u);
    double** ders = nullptr;
    const int span = odgeDersBasisFuns(knots, p, p, ders, u);
    ASSERT_EQ(odgeFindSpan(knots, p, u), span);
    ASSERT_NE(nullptr, ders);
    EXPECT_EQ(nullptr, ders[p + 1]);
    OdGeDoubleArray N;
    odgeBasisFuns(span, p, knots, N, u);
    // The table evaluates the last span's polynomial at the end of the range. When
    // knots follow the range end, the reference takes the next span there, whose
    // derivatives above order p - s (s the end knot's multiplicity) differ.
    const int hi = static_cast<int>(c.knots.size()) - p - 1;
    int maxOrder = p;
    if (u == c.knots[hi] && c.knots[hi] != c.knots.back())
      maxOrder = p - static_cast<int>(std::count(c.knots.begin(), c.knots.end(), u));
    for (int k = 0; k <= maxOrder; ++k)
    {
      double sum = 0.0, largest = 0.0;
      for (int r = 0; r <= p; ++r)
      {
        const double expected = refDeriv(c.knots, span - p + r, p, u, k);
        EXPECT_NEAR(expected, ders[k][r], 1e-9 * (1.0 + std::fabs(expected)))
            << "order " << k << " function " << r;
        sum += ders[k][r];
        largest = std::fmax(largest, std::fabs(ders[k][r]));
      }
      // The functions sum to 1, so their derivatives sum to 0.
      EXPECT_NEAR(k == 0 ? 1.0 : 0.0, sum, 1e-12 * (1.0 + largest)) << "order " << k;
    }
    for (int r = 0; r <= p; ++r)
      EXPECT_NEAR(N[r], ders[0][r], 1e-14);

    // First derivatives against central differences inside a span.
    if (p >= 1 && !nearKnot(u))
    {
      const double h = 1e-6;
      for (int r = 0; r <= p; ++r)
      {
        const int i = span - p + r;
        const double fd =
            (refBasis(c.knots, i, p, u + h) - refBasis(c.knots, i, p, u - h)) / (2 * h);
        EXPECT_NEAR(fd, ders[1][r], 1e-5 * (1.0 + std::fabs(fd)));
      }
    }
    odgeFreeMatrix(ders);
    EXPECT_EQ(nullptr, ders);
  }
}

TEST_P(OdGeBasisTable, SingleFunctionsMatchReferenceAndFiniteDifferences)
{
  const KnotCase& c = GetParam();
  const OdGeKnotVector knots = makeKnots(c.knots);
  const int p = c.degree;
  const int count = static_cast<int>(c.knots.size()) - p - 1;  // functions of degree p
  for (double u : samples())
  {
    SCOPED_TRACE(u);
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
    {
      const double value = odgeBasisFunction(knots, i, p, u);
      EXPECT_NEAR(refBasis(c.knots, i, p, u), value, 1e-12) << "N(" << i << ")";
      sum += value;
      const double d1 = refDeriv(c.knots, i, p, u, 1);
      const double d2 = refDeriv(c.knots, i, p, u, 2);
      EXPECT_NEAR(d1, odgeBasisFunctionDeriv(knots, i, p, u), 1e-9 * (1.0 + std::fabs(d1)));
      EXPECT_NEAR(p >= 2 ? d2 : 0.0, odgeBasisFunctionDeriv2(knots, i, p, u),
                  1e-9 * (1.0 + std::fabs(d2)));
      if (p >= 2 && !nearKnot(u))
      {
        const double h = 1e-5;
        const double fd = (odgeBasisFunctionDeriv(knots, i, p, u + h) -
                           odgeBasisFunctionDeriv(knots, i, p, u - h)) /
                          (2 * h);
        EXPECT_NEAR(fd, odgeBasisFunctionDeriv2(knots, i, p, u), 1e-4 * (1.0 + std::fabs(fd)));
      }
    }
    EXPECT_NEAR(1.0, sum, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Knots, OdGeBasisTable, ::testing::ValuesIn(kKnotCases),
                         [](const ::testing::TestParamInfo<KnotCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Span search ----

TEST(OdGeFindSpan, SnapsWithinTenToTheMinusTenAndRefusesBeyond)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 0, 0, 1, 2, 2, 2, 2});
  struct Case
  {
    double u;
    int span;
  };
  const Case cases[] = {
      {1.0, 4},         {0.0, 3},          {0.5, 3},          {2.0, 4},
      {2.0 + 5e-11, 4}, {2.0 - 5e-11, 4},  {-5e-11, 3},       {2.0 + 1e-9, -1},
      {-1e-9, -1},      {1e300, -1},       {-HUGE_VAL, -1},   {std::nan(""), -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.span, odgeFindSpan(knots, 3, c.u)) << c.u;
}

TEST(OdGeFindSpan, KnotsOutOfOrderEndTheSearch)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 5, 4, 3, 2, 1, 9, 9});
  for (double u : {0.5, 1.5, 2.5, 3.5, 4.5, 6.0, 8.0})
  {
    const int span = odgeFindSpan(knots, 1, u);
    EXPECT_TRUE(span == -1 || (knots[span] <= u && u < knots[span + 1])) << u;
  }
}

// ---- Refusals ----

std::vector<OdResult> g_errors;
void recordError(OdResult code)
{
  g_errors.push_back(code);
}

class OdGeBasisRefusal : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_errors.clear();
    m_previous = OdGeContext::errorFunc;
  }
  void TearDown() override { OdGeContext::errorFunc = m_previous; }
  void (*m_previous)(OdResult) = nullptr;
};

// Degree 3 needs 8 knots; 7 or a negative degree are refused with code 5. With
// the default hook that is an OdError; with a hook that returns, the fallback.
TEST_F(OdGeBasisRefusal, KnotCountsTooSmallForTheDegree)
{
  const OdGeKnotVector seven = makeKnots({0, 0, 0, 0, 1, 1, 1});
  const OdGeKnotVector eight = makeKnots({0, 0, 0, 0, 1, 1, 1, 1});
  double** ders = nullptr;
  OdGeDoubleArray N;

  auto codeOf = [](auto&& f) {
    try
    {
      f();
    }
    catch (const OdError& e)
    {
      return e.code();
    }
    return eOk;
  };
  EXPECT_EQ(eInvalidInput, codeOf([&] { odgeFindSpan(seven, 3, 0.5); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { odgeFindSpan(eight, -1, 0.5); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { odgeBasisFuns(3, 3, seven, N, 0.5); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { odgeDersBasisFuns(seven, 3, 1, ders, 0.5); }));
  EXPECT_EQ(nullptr, ders);
  EXPECT_EQ(eInvalidInput, codeOf([&] {
              OdGeKnotVector k;
              odgeSetClampedUniformKnots(k, 3, 7, 0, 1);
            }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { odgeBasisFunction(makeKnots({0, 1, 2, 3}), 0, 3, 0.5); }));
  EXPECT_EQ(eOk, codeOf([&] { odgeFindSpan(eight, 3, 0.5); }));

  OdGeContext::errorFunc = &recordError;
  EXPECT_EQ(-1, odgeFindSpan(seven, 3, 0.5));
  odgeBasisFuns(3, 3, seven, N, 0.5);
  EXPECT_EQ(4u, N.length());
  EXPECT_EQ(0.0, N[0] + N[1] + N[2] + N[3]);
  EXPECT_EQ(-1, odgeDersBasisFuns(seven, 3, 1, ders, 0.5));
  EXPECT_EQ(nullptr, ders);
  OdGeKnotVector untouched = makeKnots({5, 6});
  odgeSetClampedUniformKnots(untouched, 2, 5, 0, 1);
  EXPECT_EQ((Knots{5, 6}), toVector(untouched));
  EXPECT_EQ(0.0, odgeBasisFunctionDeriv(makeKnots({0, 1, 2}), 0, 3, 0.5));
  EXPECT_EQ(std::vector<OdResult>(5, eInvalidInput), g_errors);
}

TEST(OdGeBasisFunction, IndexOutsideTheKnotsThrowsInvalidIndex)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 0, 1, 2, 2, 2});
  for (int i : {-1, 4, INT_MAX})
  {
    try
    {
      odgeBasisFunction(knots, i, 2, 0.5);
      ADD_FAILURE() << "no error for " << i;
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(eInvalidIndex, e.code());
    }
  }
  OdGeDoubleArray N;
  EXPECT_THROW(odgeBasisFuns(INT_MAX, 2, knots, N, 0.5), OdError_InvalidIndex);
  EXPECT_THROW(odgeBasisFuns(0, 2, knots, N, 0.5), OdError_InvalidIndex);
}

// ---- Single functions: degrees where the recursion ends ----

TEST(OdGeBasisFunction, EveryDegreeEnds)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 0, 1, 2, 3, 3, 3});
  for (int p : {INT_MIN, -3, -1})
  {
    EXPECT_EQ(0.0, odgeBasisFunction(knots, 0, p, 0.5));
    EXPECT_EQ(0.0, odgeBasisFunctionDeriv(knots, 0, p, 0.5));
    EXPECT_EQ(0.0, odgeBasisFunctionDeriv2(knots, 0, p, 0.5));
  }
  EXPECT_EQ(0.0, odgeBasisFunctionDeriv(knots, 2, 0, 0.5));
  EXPECT_EQ(0.0, odgeBasisFunctionDeriv2(knots, 2, 0, 0.5));
  EXPECT_EQ(0.0, odgeBasisFunctionDeriv2(knots, 2, 1, 0.5));
  EXPECT_EQ(1.0, odgeBasisFunction(knots, 2, 0, 0.5));

  // A high degree evaluates level by level, not in 2^p recursive calls.
  Knots many(41, 0.0);
  for (int i = 0; i < 41; ++i)
    many.push_back(1.0);
  const OdGeKnotVector bezier = makeKnots(many);
  double sum = 0.0;
  for (int i = 0; i <= 40; ++i)
    sum += odgeBasisFunction(bezier, i, 40, 0.3);
  EXPECT_NEAR(1.0, sum, 1e-12);
  // Bernstein: N(0, 40)(0.3) = 0.7^40.
  const double bernstein = std::pow(0.7, 40);
  EXPECT_NEAR(bernstein, odgeBasisFunction(bezier, 0, 40, 0.3), bernstein * 1e-12);
}

TEST(OdGeBasisFunction, DegreeZeroAtTheLastKnot)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 0, 0, 1, 2, 2, 2, 2});
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(i == 4 ? 1.0 : 0.0, odgeBasisFunction(knots, i, 0, 2.0)) << i;
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(i == 3 ? 1.0 : 0.0, odgeBasisFunction(knots, i, 0, 0.0)) << i;
}

TEST(OdGeBasisFunction, KnotTolerancedDifferencesDropTerms)
{
  // Inside the short span [1, 1.05], N(1, 1) rises from the knot 1.05 ...
  const Knots values = {0, 0, 1, 1.05, 2, 2};
  EXPECT_NEAR(0.6, odgeBasisFunction(makeKnots(values, 0.0), 1, 1, 1.02), 1e-12);
  EXPECT_NEAR(-20.0, odgeBasisFunctionDeriv(makeKnots(values, 0.0), 1, 1, 1.02), 1e-9);
  // ... unless the knot tolerance makes 1 and 1.05 one knot: the term is dropped.
  EXPECT_EQ(0.0, odgeBasisFunction(makeKnots(values, 0.1), 1, 1, 1.02));
  EXPECT_EQ(0.0, odgeBasisFunctionDeriv(makeKnots(values, 0.1), 1, 1, 1.02));
}

// ---- Derivative table details ----

TEST(OdGeDersBasisFuns, FewerDerivativesLeaveHigherRowsZero)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 0, 0, 1, 2, 2, 2, 2});
  for (int numDerivs : {-2, 0, 1, 3, 7})
  {
    double** ders = nullptr;
    ASSERT_EQ(3, odgeDersBasisFuns(knots, 3, numDerivs, ders, 0.4));
    const int rows = numDerivs < 0 ? 0 : (numDerivs > 3 ? 3 : numDerivs);
    for (int k = rows + 1; k <= 3; ++k)
      for (int r = 0; r <= 3; ++r)
        EXPECT_EQ(0.0, ders[k][r]);
    if (rows >= 1)
    {
      EXPECT_NEAR(refDeriv({0, 0, 0, 0, 1, 2, 2, 2, 2}, 0, 3, 0.4, 1), ders[1][0], 1e-12);
    }
    odgeFreeMatrix(ders);
  }
  double* marker[1] = {nullptr};
  double** untouched = marker;
  EXPECT_EQ(-1, odgeDersBasisFuns(knots, 3, 2, untouched, 3.0));
  EXPECT_EQ(marker, untouched);
}

// A knot of multiplicity above the degree inside the range leaves a zero-length
// interval next to the span the end parameter falls into: no division by zero.
TEST(OdGeDersBasisFuns, ZeroLengthIntervalGivesZeroTerms)
{
  const OdGeKnotVector knots = makeKnots({0, 0, 1, 1, 1});
  double** ders = nullptr;
  const int span = odgeDersBasisFuns(knots, 1, 1, ders, 1.0);
  ASSERT_EQ(2, span);  // the last span of the range [0, 1], here empty
  for (int k = 0; k <= 1; ++k)
    for (int r = 0; r <= 1; ++r)
      EXPECT_TRUE(std::isfinite(ders[k][r])) << k << "," << r;
  odgeFreeMatrix(ders);
}

// ---- Knot-vector helpers ----

TEST(OdGeKnotHelpers, ClampedUniformKnots)
{
  struct Case
  {
    int degree, count;
    double start, end;
    Knots expected;
  };
  const Case cases[] = {
      {3, 8, 0, 1, {0, 0, 0, 0, 1, 1, 1, 1}},
      {3, 10, 0, 1, {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1}},
      {1, 5, -2, 4, {-2, -2, 1, 4, 4}},
      {0, 3, 0, 2, {0, 1, 2}},
  };
  for (const Case& c : cases)
  {
    OdGeKnotVector knots = makeKnots({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    odgeSetClampedUniformKnots(knots, c.degree, c.count, c.start, c.end);
    const Knots got = toVector(knots);
    ASSERT_EQ(c.expected.size(), got.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_DOUBLE_EQ(c.expected[i], got[i]) << i;
  }
}

TEST(OdGeKnotHelpers, RescaleKnots)
{
  struct Case
  {
    Knots knots;
    double start, end;
    Knots expected;
  };
  const Case cases[] = {
      {{0, 0, 1, 3, 4, 4}, 0, 1, {0, 0, 0.25, 0.75, 1, 1}},
      {{10, 12, 20}, -1, 1, {-1, -0.6, 1}},
      {{2, 3}, 5, 5, {5, 5}},
      // Equal first and last knots: nothing to scale by, no NaN.
      {{3, 3, 3, 3}, 0, 1, {0, 0, 0, 0}},
      {{1, 2, 1}, 0, 1, {0, 0, 0}},
      {{}, 0, 1, {}},
  };
  for (const Case& c : cases)
  {
    OdGeKnotVector knots = makeKnots(c.knots);
    const OdGeKnotVector sharer = knots;
    odgeRescaleKnots(knots, c.start, c.end);
    const Knots got = toVector(knots);
    ASSERT_EQ(c.expected.size(), got.size());
    for (std::size_t i = 0; i < got.size(); ++i)
    {
      EXPECT_FALSE(std::isnan(got[i]));
      EXPECT_DOUBLE_EQ(c.expected[i], got[i]) << i;
    }
    EXPECT_EQ(c.knots, toVector(sharer));  // copies never see the change
  }
}

TEST(OdGeKnotHelpers, Binomial)
{
  OdGeIntArray cache;
  int rows = -1;
  EXPECT_EQ(10, odgeBinomial(cache, rows, 5, 2));
  EXPECT_EQ(10, rows);
  EXPECT_EQ(66u, cache.length());
  EXPECT_EQ(1, odgeBinomial(cache, rows, 0, 0));
  EXPECT_EQ(0, odgeBinomial(cache, rows, 3, 4));
  EXPECT_EQ(0, odgeBinomial(cache, rows, 3, -1));
  EXPECT_EQ(0, odgeBinomial(cache, rows, -2, -1));
  EXPECT_EQ(10, rows);  // nothing grew for those

  // Pascal's triangle against the product formula.
  for (int n = 0; n <= 30; ++n)
  {
    double c = 1.0;
    for (int k = 0; k <= n; ++k)
    {
      EXPECT_EQ(static_cast<int>(std::llround(c)), odgeBinomial(cache, rows, n, k)) << n << "," << k;
      c = c * (n - k) / (k + 1);
    }
  }
  EXPECT_EQ(34, rows);  // grown in steps to 16, 22, 28 and 34
  // Beyond the int range the entries saturate instead of overflowing.
  EXPECT_EQ(INT_MAX, odgeBinomial(cache, rows, 40, 20));
  EXPECT_EQ(40, odgeBinomial(cache, rows, 40, 1));

  OdGeIntArray fresh;
  int freshRows = -1;
  EXPECT_EQ(1, odgeBinomial(fresh, freshRows, 0, 0));
  EXPECT_EQ(-1, freshRows);
  EXPECT_EQ(1, odgeBinomial(fresh, freshRows, 1, 1));
  EXPECT_EQ(6, freshRows);
}

TEST(OdGeKnotHelpers, MatrixLayout)
{
  double** m = odgeAllocMatrix(3, 4);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(nullptr, m[3]);
  for (int r = 0; r < 3; ++r)
  {
    EXPECT_EQ(m[0] + r * 4, m[r]);
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(0.0, m[r][c]);
  }
  m[2][3] = 5.0;
  odgeFreeMatrix(m);
  EXPECT_EQ(nullptr, m);
  odgeFreeMatrix(m);  // null: nothing

  for (int rows : {0, -4})
  {
    double** empty = odgeAllocMatrix(rows, 3);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(nullptr, empty[0]);
    odgeFreeMatrix(empty);
  }
  double** noColumns = odgeAllocMatrix(2, 0);
  EXPECT_EQ(nullptr, noColumns[2]);
  odgeFreeMatrix(noColumns);
}

TEST(OdGeKnotVector, CopiesShareUntilWritten)
{
  OdGeKnotVector a = makeKnots({0, 1, 2});
  EXPECT_EQ(1e-9, a.tolerance());
  OdGeKnotVector b = a;
  b[1] = 5.0;
  EXPECT_EQ((Knots{0, 1, 2}), toVector(a));
  EXPECT_EQ((Knots{0, 5, 2}), toVector(b));
  const OdGeKnotVector& readOnly = a;
  EXPECT_THROW((void)readOnly[3], OdError_InvalidIndex);
  EXPECT_THROW((void)a[-1], OdError_InvalidIndex);
  a.setLogicalLength(5);
  EXPECT_EQ((Knots{0, 1, 2, 0, 0}), toVector(a));
}
}  // namespace

// The curve-curve intersection is forwarded to the implementation: two curves
// without a definition have nothing to intersect (false, no error, the output
// arrays emptied).
namespace
{
std::vector<OdResult> g_intersectErrors;
void recordIntersectError(OdResult code)
{
  g_intersectErrors.push_back(code);
}

TEST(OdGeNurbCurve3dIntersect, ForwardsToTheImplementation)
{
  const OdGeNurbCurve3d curve, other;
  OdGePoint3dArray points;
  points.append(OdGePoint3d(1, 2, 3));
  OdGeIntervalArray intervals;
  intervals.append(OdGeInterval(0.0, 1.0));
  void (*previous)(OdResult) = OdGeContext::errorFunc;
  OdGeContext::errorFunc = &recordIntersectError;
  g_intersectErrors.clear();
  EXPECT_FALSE(curve.intersectWith(other, points, intervals, OdGeTol(1e-6)));
  OdGeContext::errorFunc = previous;
  EXPECT_TRUE(g_intersectErrors.empty());
  EXPECT_TRUE(points.isEmpty());
  EXPECT_TRUE(intervals.isEmpty());
}
}  // namespace
