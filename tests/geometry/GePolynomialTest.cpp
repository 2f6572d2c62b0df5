// Tests of the closed-form polynomial root solvers and the coefficient helpers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Ge/OdGePolynomial.h"

namespace
{
OdGeDoubleArray arr(std::initializer_list<double> values)
{
  OdGeDoubleArray a;
  for (double v : values)
    a.append(v);
  return a;
}

std::vector<double> vec(const OdGeDoubleArray& a)
{
  return std::vector<double>(a.getPtr(), a.getPtr() + a.length());
}

// Coefficients (constant first) of the monic polynomial with the given real
// roots times the quadratic factors x^2 + p*x + q.
OdGeDoubleArray fromRoots(const std::vector<double>& roots,
                          const std::vector<std::pair<double, double>>& quadratics = {})
{
  OdGeDoubleArray poly = arr({1.0});
  OdGeDoubleArray next;
  for (double r : roots)
  {
    odgePolyMultiply(next, poly, arr({-r, 1.0}));
    poly = next;
  }
  for (const auto& q : quadratics)
  {
    odgePolyMultiply(next, poly, arr({q.second, q.first, 1.0}));
    poly = next;
  }
  return poly;
}

struct RootCase
{
  const char* name;
  std::vector<double> coeffs;  // monic polynomial's lower coefficients, a first
  std::vector<double> roots;   // in the solver's order
};

void expectRoots(const double* got, int count, const std::vector<double>& want, double tol,
                 const char* name)
{
  ASSERT_EQ(count, static_cast<int>(want.size())) << name;
  for (int k = 0; k < count; ++k)
    EXPECT_NEAR(got[k], want[static_cast<size_t>(k)], tol) << name << " root " << k;
}
}  // namespace

TEST(GePolynomialTest, QuadraticRootsInOrder)
{
  const RootCase cases[] = {
      {"double root x^2-2x+1", {-2.0, 1.0}, {1.0}},
      {"no root x^2+1", {0.0, 1.0}, {}},
      {"distinct x^2-5x+6", {-5.0, 6.0}, {3.0, 2.0}},
      {"tiny discriminant counts as double", {-2.0, 1.0 - 1e-12}, {1.0}},
  };
  for (const RootCase& c : cases)
  {
    double roots[2];
    const int n = odgeSolveQuadratic(roots, c.coeffs[0], c.coeffs[1]);
    expectRoots(roots, n, c.roots, 1e-12, c.name);
  }
}

TEST(GePolynomialTest, CubicKnownRoots)
{
  const RootCase cases[] = {
      {"distinct (x-1)(x-2)(x-3)", {-6.0, 11.0, -6.0}, {1.0, 3.0, 2.0}},
      {"triple at 0", {0.0, 0.0, 0.0}, {0.0, 0.0}},
      {"one real root x^3+x", {0.0, 1.0, 0.0}, {0.0}},
      {"double (x-1)^2(x+2)", {0.0, -3.0, 2.0}, {-2.0, 1.0}},
      {"double at 0 x^2(x+1)", {1.0, 0.0, 0.0}, {-1.0, 0.0}},
      {"triple (x-2)^3", {-6.0, 12.0, -8.0}, {2.0, 2.0}},
      // The complex pair +-0.01i lies close to the real axis but is no root.
      {"near pair (x-1)(x^2+1e-4)", {-1.0, 1e-4, -1e-4}, {1.0}},
      {"near pair (x-5)((x-1)^2+1e-6)", {-7.0, 11.000001, -5.000005}, {5.0}},
  };
  for (const RootCase& c : cases)
  {
    double roots[3];
    const int n = odgeSolveCubic(roots, c.coeffs[0], c.coeffs[1], c.coeffs[2]);
    expectRoots(roots, n, c.roots, 1e-7, c.name);
  }
}

TEST(GePolynomialTest, CubicReportsEveryDoubleRootAndNoFalseOne)
{
  std::mt19937 rng(1234);
  std::uniform_real_distribution<double> pos(-100.0, 100.0);
  std::uniform_real_distribution<double> expo(-6.0, 6.0);
  for (int trial = 0; trial < 2000; ++trial)
  {
    const double scale = std::pow(10.0, expo(rng));
    const double single = pos(rng) * scale;
    const double twice = pos(rng) * scale;
    // (x - single)(x - twice)^2: a true double root must come back, whichever
    // branch the rounding sends the solver down.
    OdGeDoubleArray c = fromRoots({single, twice, twice});
    double roots[3];
    int n = odgeSolveCubic(roots, c[2], c[1], c[0]);
    ASSERT_GE(n, 2) << single << " " << twice;
    const double m = std::max(std::fabs(single), std::fabs(twice));
    bool found = false;
    for (int k = 0; k < n; ++k)
      found = found || std::fabs(roots[k] - twice) <= 1e-6 * m;
    EXPECT_TRUE(found) << single << " " << twice;

    // (x - single)((x - re)^2 + im^2) with im at 1e-3 of the roots' size: only
    // the single root is real.
    const double re = twice;
    const double im = 1e-3 * std::max(m, std::fabs(re));
    c = fromRoots({single}, {{-2.0 * re, re * re + im * im}});
    n = odgeSolveCubic(roots, c[2], c[1], c[0]);
    ASSERT_EQ(n, 1) << single << " " << re << " " << im;
    EXPECT_NEAR(roots[0], single, 1e-6 * m);
  }
}

TEST(GePolynomialTest, DepressedQuarticKnownRoots)
{
  const RootCase cases[] = {
      {"biquadratic y^4-5y^2+4", {-5.0, 0.0, 4.0}, {2.0, -2.0, 1.0, -1.0}},
      {"biquadratic double y^4-2y^2+1", {-2.0, 0.0, 1.0}, {1.0, -1.0}},
      {"no root y^4+1", {0.0, 0.0, 1.0}, {}},
      {"one positive z: y^4+y^2-2", {1.0, 0.0, -2.0}, {1.0, -1.0}},
  };
  for (const RootCase& c : cases)
  {
    double roots[4];
    const int n = odgeSolveDepressedQuartic(roots, c.coeffs[0], c.coeffs[1], c.coeffs[2]);
    expectRoots(roots, n, c.roots, 1e-12, c.name);
  }
}

TEST(GePolynomialTest, SolvePolynomialKnownCases)
{
  struct Case
  {
    const char* name;
    OdGeDoubleArray coeffs;
    std::vector<double> roots;  // sorted
  };
  const Case cases[] = {
      {"linear 2x-4", arr({-4.0, 2.0}), {2.0}},
      {"quadratic 2(x-2)(x-3)", arr({12.0, -10.0, 2.0}), {2.0, 3.0}},
      {"quadratic none", arr({1.0, 0.0, 3.0}), {}},
      {"cubic 3(x-1)(x-2)(x-3)", arr({-18.0, 33.0, -18.0, 3.0}), {1.0, 2.0, 3.0}},
      {"quartic (x-1)(x-2)(x+1)(x+3)", fromRoots({1.0, 2.0, -1.0, -3.0}), {-3.0, -1.0, 1.0, 2.0}},
      {"quartic with root 0", fromRoots({0.0, 1.0, 2.0, 4.0}), {0.0, 1.0, 2.0, 4.0}},
      {"quartic no real root", fromRoots({}, {{0.0, 1.0}, {2.0, 5.0}}), {}},
      {"quartic two real", fromRoots({-1.5, 0.5}, {{1.0, 1.0}}), {-1.5, 0.5}},
      {"one coefficient", arr({3.0}), {}},
      {"empty", OdGeDoubleArray(), {}},
      {"six coefficients", arr({1.0, 2.0, 3.0, 4.0, 5.0, 6.0}), {}},
  };
  for (const Case& c : cases)
  {
    OdGeDoubleArray roots = arr({9.0, 9.0, 9.0, 9.0, 9.0, 9.0});
    odgeSolvePolynomial(c.coeffs, roots);
    std::vector<double> got = vec(roots);
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), c.roots.size()) << c.name;
    for (size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], c.roots[k], 1e-9) << c.name << " root " << k;
  }
  // With a3 != 0 and a0 = 0 the root 0 comes first.
  OdGeDoubleArray roots;
  odgeSolvePolynomial(fromRoots({0.0, 1.0, 2.0, 4.0}), roots);
  ASSERT_EQ(roots.length(), 4u);
  EXPECT_EQ(roots[0], 0.0);
}

// Random polynomials of degree 1 to 4 built from known real roots and complex
// pairs: every real root is found, and every reported root satisfies the
// polynomial.
TEST(GePolynomialTest, RandomPolynomialsCheckedBySubstitution)
{
  std::mt19937 rng(42);
  std::uniform_real_distribution<double> val(-10.0, 10.0);
  std::uniform_real_distribution<double> lead(0.5, 4.0);
  for (int trial = 0; trial < 3000; ++trial)
  {
    const int degree = 1 + trial % 4;
    const int pairs = degree >= 2 ? static_cast<int>(rng() % (degree / 2 + 1)) : 0;
    std::vector<double> real;
    std::vector<std::pair<double, double>> quad;
    for (int k = 0; k < degree - 2 * pairs; ++k)
    {
      // Keep roots at least 0.5 apart so that they are well conditioned.
      double r;
      bool ok;
      do
      {
        r = val(rng);
        ok = true;
        for (double s : real)
          ok = ok && std::fabs(r - s) > 0.5;
      } while (!ok);
      real.push_back(r);
    }
    for (int k = 0; k < pairs; ++k)
    {
      const double re = val(rng), im = 0.5 + std::fabs(val(rng));
      quad.push_back({-2.0 * re, re * re + im * im});
    }
    OdGeDoubleArray c = fromRoots(real, quad);
    const double l = lead(rng) * (rng() % 2 ? 1.0 : -1.0);
    for (OdGeDoubleArray::size_type k = 0; k < c.length(); ++k)
      c[k] *= l;

    OdGeDoubleArray roots;
    odgeSolvePolynomial(c, roots);
    ASSERT_EQ(roots.length(), real.size()) << "trial " << trial;
    double size = 0.0;
    for (OdGeDoubleArray::size_type k = 0; k < c.length(); ++k)
      size += std::fabs(c[k]) * std::pow(10.0, static_cast<double>(k));
    for (OdGeDoubleArray::size_type k = 0; k < roots.length(); ++k)
      EXPECT_LE(std::fabs(odgePolyEvaluate(c, roots[k])), 1e-10 * size) << "trial " << trial;
    for (double r : real)
    {
      double nearest = std::numeric_limits<double>::infinity();
      for (OdGeDoubleArray::size_type k = 0; k < roots.length(); ++k)
        nearest = std::min(nearest, std::fabs(roots[k] - r));
      EXPECT_LE(nearest, 1e-7) << "trial " << trial << " root " << r;
    }
  }
}

TEST(GePolynomialTest, NonFiniteInputEndsWithoutCrash)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const OdGeDoubleArray inputs[] = {
      arr({nan, 1.0}),           arr({1.0, nan, 1.0}),      arr({1.0, 2.0, inf, 1.0}),
      arr({nan, nan, nan, nan, 1.0}), arr({1.0, 2.0, 3.0, inf, 1.0}), arr({1.0, 0.0, 0.0, 0.0, 0.0}),
      arr({-inf, 0.0, 0.0, 0.0, 1.0}), arr({1.0, 2.0, 3.0, 4.0, nan}),
  };
  for (const OdGeDoubleArray& c : inputs)
  {
    OdGeDoubleArray roots;
    odgeSolvePolynomial(c, roots);
    EXPECT_LE(roots.length(), 4u);
  }
  double roots[4];
  EXPECT_LE(odgeSolveCubic(roots, nan, 0.0, 0.0), 3);
  EXPECT_LE(odgeSolveCubic(roots, 0.0, inf, -inf), 3);
  EXPECT_LE(odgeSolveDepressedQuartic(roots, nan, nan, nan), 4);
  EXPECT_LE(odgeSolveQuadratic(roots, nan, 1.0), 2);
}

TEST(GePolynomialTest, CoefficientHelpers)
{
  OdGeDoubleArray c = arr({1.0, 2.0, 1e-13, 0.0});
  odgePolyTrim(c, 1e-12);
  EXPECT_EQ(vec(c), (std::vector<double>{1.0, 2.0}));
  OdGeDoubleArray zeros = arr({0.0, 0.0});
  odgePolyTrim(zeros, 1e-12);
  EXPECT_TRUE(zeros.isEmpty());

  OdGeDoubleArray r;
  odgePolyMultiply(r, arr({1.0, 1.0}), arr({-1.0, 1.0}));
  EXPECT_EQ(vec(r), (std::vector<double>{-1.0, 0.0, 1.0}));
  odgePolyMultiply(r, arr({1.0, 2.0, 3.0}), OdGeDoubleArray());
  EXPECT_EQ(vec(r), (std::vector<double>{0.0, 0.0}));
  odgePolyMultiply(r, OdGeDoubleArray(), OdGeDoubleArray());
  EXPECT_TRUE(r.isEmpty());

  odgePolyDerivative(arr({5.0, 3.0, 2.0}), r);
  EXPECT_EQ(vec(r), (std::vector<double>{3.0, 4.0}));
  odgePolyDerivative(arr({5.0}), r);
  EXPECT_TRUE(r.isEmpty());

  odgePolyAdd(r, arr({1.0, 2.0}), arr({10.0, 20.0, 30.0}));
  EXPECT_EQ(vec(r), (std::vector<double>{11.0, 22.0, 30.0}));
  odgePolyAdd(r, arr({1.0, 2.0, 3.0}), arr({1.0}));
  EXPECT_EQ(vec(r), (std::vector<double>{2.0, 2.0, 3.0}));

  EXPECT_EQ(odgePolyEvaluate(arr({1.0, -3.0, 2.0}), 2.0), 3.0);
  EXPECT_EQ(odgePolyEvaluate(OdGeDoubleArray(), 2.0), 0.0);

  c = arr({2.0, 4.0, -2.0});
  odgePolyMakeMonic(c);
  EXPECT_EQ(vec(c), (std::vector<double>{-1.0, -2.0, 1.0}));

  EXPECT_EQ(odgePolyMaxCoefficient(arr({-100.0, 3.0, -7.0})), 7.0);
  EXPECT_EQ(odgePolyMaxCoefficient(arr({-100.0})), 0.0);

  // Writing to a copy leaves the array it shares a buffer with alone.
  OdGeDoubleArray original = arr({2.0, 4.0});
  OdGeDoubleArray copy = original;
  odgePolyMakeMonic(copy);
  EXPECT_EQ(vec(original), (std::vector<double>{2.0, 4.0}));
}
