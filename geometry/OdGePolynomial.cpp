// Closed-form real roots of polynomials of degree one to four and coefficient helpers.
#include "Ge/OdGePolynomial.h"

#include <algorithm>
#include <cmath>

namespace
{
// A pair of complex cubic roots r +- i*s is reported as a real double root only
// when the polynomial and its slope both vanish at r, measured against the size
// of the roots (rootScale): the slope there is s^2. A fixed bound on s would
// invent a root for x^3 - x^2 + 1e-4x - 1e-4 and miss true double roots of
// large polynomials, whose rounding noise grows with their size.
const double kDoubleRootValueTol = 1e-12;
const double kDoubleRootSlopeTol = 1e-10;

// The magnitude roots of x^3 + a*x^2 + b*x + c live at, with x itself included.
double rootScale(double x, double a, double b, double c)
{
  return std::max(std::max(std::fabs(x), std::fabs(a)),
                  std::max(std::sqrt(std::fabs(b)), std::cbrt(std::fabs(c))));
}

bool isCubicDoubleRoot(double x, double a, double b, double c)
{
  const double value = ((x + a) * x + b) * x + c;
  const double slope = (3.0 * x + 2.0 * a) * x + b;
  const double m = rootScale(x, a, b, c);
  // Comparisons written so that NaN fails them.
  return std::fabs(value) <= kDoubleRootValueTol * m * m * m &&
         std::fabs(slope) <= kDoubleRootSlopeTol * m * m;
}
}  // namespace

int odgeSolveQuadratic(double* roots, double a, double b)
{
  const double d = a * a - 4.0 * b;
  if (std::fabs(d) < 1e-10)
  {
    roots[0] = -a / 2.0;
    return 1;
  }
  if (d < 0.0)
    return 0;
  const double s = std::sqrt(d);
  roots[0] = (s - a) / 2.0;
  roots[1] = (-a - s) / 2.0;
  return 2;
}

int odgeSolveCubic(double* roots, double a, double b, double c)
{
  const double q = (a * a - 3.0 * b) / 9.0;
  const double r = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
  const double r2 = r * r;
  const double q3 = q * q * q;
  const double third = a / 3.0;
  if (q3 > r2)
  {
    // Three real roots: the trigonometric form.
    const double t = r / (q * std::sqrt(q));
    double theta;
    if (t <= -1.0)
      theta = 3.14159265358979323846;
    else if (t >= 1.0)
      theta = 0.0;
    else
      theta = std::acos(t);
    const double m = -2.0 * std::sqrt(q);
    const double twoPiThirds = 2.0943951023931953;
    roots[0] = m * std::cos(theta / 3.0) - third;
    roots[1] = m * std::cos(theta / 3.0 + twoPiThirds) - third;
    roots[2] = m * std::cos(theta / 3.0 - twoPiThirds) - third;
    return 3;
  }
  // Cardano: one real root and a complex pair. r2 >= q3 here, so the root's
  // argument is never negative.
  const double u = std::pow(std::fabs(r) + std::sqrt(r2 - q3), 0.3333333333333333);
  const double A = r >= 0.0 ? -u : u;
  const double B = std::fabs(A) > 1e-10 ? q / A : 0.0;
  roots[0] = A + B - third;
  // The complex pair -(A + B)/2 - a/3 +- i*(sqrt(3)/2)(A - B) is a real double
  // root when its imaginary part is rounding noise. Whether it is depends on the
  // size of the roots, so the test is made on the polynomial, relative to that
  // size, and not on |A - B| against a fixed bound.
  const double candidate = -(A + B) / 2.0 - third;
  if (isCubicDoubleRoot(candidate, a, b, c))
  {
    roots[1] = candidate;
    return 2;
  }
  return 1;
}

int odgeSolveDepressedQuartic(double* roots, double p, double q, double r)
{
  if (q == 0.0)
  {
    // Biquadratic: z = y^2.
    double z[2];
    const int nz = odgeSolveQuadratic(z, p, r);
    int count = 0;
    if (nz == 0)
      return 0;
    if (z[0] >= 0.0)
    {
      roots[count++] = std::sqrt(z[0]);
      roots[count++] = -std::sqrt(z[0]);
    }
    if (nz == 2 && z[1] >= 0.0)
    {
      roots[count++] = std::sqrt(z[1]);
      roots[count++] = -std::sqrt(z[1]);
    }
    return count;
  }
  // Descartes: (y^2 + s*y + t)(y^2 - s*y + v) with s^2 = e a root of the
  // resolvent cubic.
  const int nc = odgeSolveCubic(roots, 2.0 * p, p * p - 4.0 * r, -q * q);
  double e = roots[0];
  if (nc == 3)
    e = std::max(roots[0], std::max(roots[1], roots[2]));
  if (e < 0.0)
    return 0;
  const double s = std::sqrt(e);
  const int k1 = odgeSolveQuadratic(roots, s, (p + e - q / s) / 2.0);
  const int k2 = odgeSolveQuadratic(roots + k1, -s, (p + e + q / s) / 2.0);
  return k1 + k2;
}

void odgeSolvePolynomial(const OdGeDoubleArray& coeffs, OdGeDoubleArray& roots)
{
  double found[4];
  int count = 0;
  switch (coeffs.length())
  {
  case 2:
    found[0] = -coeffs[0] / coeffs[1];
    count = 1;
    break;
  case 3:
    count = odgeSolveQuadratic(found, coeffs[1] / coeffs[2], coeffs[0] / coeffs[2]);
    break;
  case 4:
    count = odgeSolveCubic(found, coeffs[2] / coeffs[3], coeffs[1] / coeffs[3], coeffs[0] / coeffs[3]);
    break;
  case 5:
  {
    const double lead = coeffs[4];
    const double a3 = coeffs[3] / lead;
    const double a2 = coeffs[2] / lead;
    const double a1 = coeffs[1] / lead;
    const double a0 = coeffs[0] / lead;
    if (a3 == 0.0)
    {
      count = odgeSolveDepressedQuartic(found, a2, a1, a0);
    }
    else if (a0 == 0.0)
    {
      found[0] = 0.0;
      count = 1 + odgeSolveCubic(found + 1, a3, a2, a1);
    }
    else
    {
      const double h = a3 / 4.0;
      const double h2 = h * h;
      count = odgeSolveDepressedQuartic(found, a2 - 6.0 * h2, a1 - 2.0 * a2 * h + 8.0 * h2 * h,
                                        a0 - a1 * h + a2 * h2 - 3.0 * h2 * h2);
      for (int k = 0; k < count; ++k)
        found[k] -= h;
    }
    break;
  }
  default:
    break;
  }
  roots.resize(static_cast<OdGeDoubleArray::size_type>(count));
  for (int k = 0; k < count; ++k)
    roots[static_cast<OdGeDoubleArray::size_type>(k)] = found[k];
}

double odgePolyEvaluate(const OdGeDoubleArray& coeffs, double x)
{
  double sum = 0.0;
  double power = 1.0;
  for (OdGeDoubleArray::size_type k = 0; k < coeffs.length(); ++k)
  {
    sum += coeffs[k] * power;
    power *= x;
  }
  return sum;
}

void odgePolyAdd(OdGeDoubleArray& result, const OdGeDoubleArray& a, const OdGeDoubleArray& b)
{
  const OdGeDoubleArray& longer = a.length() >= b.length() ? a : b;
  const OdGeDoubleArray::size_type shorter = std::min(a.length(), b.length());
  result.resize(longer.length());
  for (OdGeDoubleArray::size_type k = 0; k < longer.length(); ++k)
    result[k] = k < shorter ? a[k] + b[k] : longer[k];
}

void odgePolyMultiply(OdGeDoubleArray& result, const OdGeDoubleArray& a, const OdGeDoubleArray& b)
{
  if (a.isEmpty() && b.isEmpty())
  {
    result.clear();
    return;
  }
  result.resize(a.length() + b.length() - 1);
  for (OdGeDoubleArray::size_type k = 0; k < result.length(); ++k)
    result[k] = 0.0;
  for (OdGeDoubleArray::size_type i = 0; i < a.length(); ++i)
    for (OdGeDoubleArray::size_type j = 0; j < b.length(); ++j)
      result[i + j] += a[i] * b[j];
}

void odgePolyTrim(OdGeDoubleArray& coeffs, double tol)
{
  OdGeDoubleArray::size_type n = coeffs.length();
  while (n > 0 && std::fabs(coeffs[n - 1]) < tol)
    --n;
  coeffs.resize(n);
}

void odgePolyMakeMonic(OdGeDoubleArray& coeffs)
{
  if (coeffs.isEmpty())
    return;
  const double lead = coeffs.last();
  for (OdGeDoubleArray::size_type k = 0; k < coeffs.length(); ++k)
    coeffs[k] /= lead;
}

double odgePolyMaxCoefficient(const OdGeDoubleArray& coeffs)
{
  double best = 0.0;
  for (OdGeDoubleArray::size_type k = 1; k < coeffs.length(); ++k)
    best = std::max(best, std::fabs(coeffs[k]));
  return best;
}

void odgePolyDerivative(const OdGeDoubleArray& coeffs, OdGeDoubleArray& deriv)
{
  if (coeffs.length() < 2)
  {
    deriv.clear();
    return;
  }
  deriv.resize(coeffs.length() - 1);
  for (OdGeDoubleArray::size_type k = 1; k < coeffs.length(); ++k)
    deriv[k - 1] = static_cast<double>(k) * coeffs[k];
}
