// B-spline basis functions, knot-span search and knot-vector helpers.
#include "Ge/OdGeBSplineBasis.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeKnotVector.h"
#include "OdError.h"

namespace
{
// Snapping distance of parameters to the ends of the range, and the smallest knot
// difference the derivative table divides by. Absolute, not the knot tolerance.
const double kParamSnap = 1e-10;
const double kMinDivisor = 1e-10;

// Degree p needs p + 1 control points and so 2(p + 1) knots; anything less (or a
// negative degree) would send the span search and the basis rows past the knots.
bool acceptKnotCount(const OdGeKnotVector& knots, int degree)
{
  if (degree < 0 || static_cast<std::int64_t>(knots.length()) < 2 * (static_cast<std::int64_t>(degree) + 1))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return false;
  }
  return true;
}

// Knot i with the index checked in 64 bits: span and degree arithmetic on hostile
// values must not overflow before the knot vector gets to check it.
double knotAt(const OdGeKnotVector& knots, std::int64_t i)
{
  if (i < 0 || i >= knots.length())
    throw OdError_InvalidIndex();
  return knots[static_cast<int>(i)];
}

double guardedDivide(double numerator, double divisor)
{
  return std::fabs(divisor) > kMinDivisor ? numerator / divisor : 0.0;
}

// Frees a matrix from odgeAllocMatrix when leaving scope.
class MatrixHolder
{
public:
  MatrixHolder(int rows, int cols) : m_matrix(odgeAllocMatrix(rows, cols)) {}
  ~MatrixHolder() { odgeFreeMatrix(m_matrix); }
  MatrixHolder(const MatrixHolder&) = delete;
  MatrixHolder& operator=(const MatrixHolder&) = delete;
  double* operator[](int row) const { return m_matrix[row]; }
  double** release() { return std::exchange(m_matrix, nullptr); }

private:
  double** m_matrix;
};

OdGeDoubleArray workArray(int size)
{
  OdGeDoubleArray values;
  values.resize(static_cast<OdGeDoubleArray::size_type>(size), 0.0);
  return values;
}

// Value, first and second derivative of N(i, p)(u), computed level by level
// (degree 0 up to p) over the functions N(i + j, q) the recursion reaches. The
// terms are those of the Cox-de Boor recursion, each evaluated as the recursion
// does, so the results equal it; the naive recursion takes 2^p calls.
struct BasisValue
{
  double value;
  double deriv;
  double deriv2;
};

BasisValue evaluateBasis(const OdGeKnotVector& knots, int i, int p, double u)
{
  const std::int64_t first = i;
  const std::int64_t last = first + p + 1;
  if (first < 0 || last >= knots.length())
    throw OdError_InvalidIndex();
  const double t = knots.tolerance();
  const double lastKnot = knots[knots.length() - 1];

  OdGeDoubleArray N = workArray(p + 1), D1 = workArray(p + 1), D2 = workArray(p + 1);
  for (int j = 0; j <= p; ++j)
  {
    const double a = knots[i + j];
    const double b = knots[i + j + 1];
    // The last non-empty span is closed at the end of the knots; an empty span
    // never holds u, at the end or elsewhere.
    if (u == b && u == lastKnot && a < b)
      N[j] = 1.0;
    else
      N[j] = (a <= u && u < b) ? 1.0 : 0.0;
  }
  for (int q = 1; q <= p; ++q)
  {
    for (int j = 0; j + q <= p; ++j)
    {
      const int idx = i + j;
      const double ki = knots[idx];
      const double kiq = knots[idx + q];
      const double ki1 = knots[idx + 1];
      const double kiq1 = knots[idx + q + 1];
      const double dA = kiq - ki;
      const double dB = kiq1 - ki1;
      const bool useA = std::fabs(dA) > t;
      const bool useB = std::fabs(dB) > t;

      double value = 0.0, deriv = 0.0, deriv2 = 0.0;
      if (useA)
      {
        value += N[j] * (u - ki) / dA;
        deriv += (D1[j] * (u - ki) + N[j]) / dA;
        deriv2 += (D2[j] * (u - ki) + 2.0 * D1[j]) / dA;
      }
      if (useB)
      {
        value += (kiq1 - u) * N[j + 1] / dB;
        deriv += (D1[j + 1] * (kiq1 - u) - N[j + 1]) / dB;
        deriv2 += (D2[j + 1] * (kiq1 - u) - 2.0 * D1[j + 1]) / dB;
      }
      // Level q overwrites entry j only after entries j and j + 1 of level q - 1
      // were read, so one array per quantity suffices.
      N[j] = value;
      D1[j] = deriv;
      D2[j] = deriv2;
    }
  }
  return BasisValue{N[0], D1[0], D2[0]};
}

// The single-function entry points need p + 2 knots at least (N(0, p) reads knot
// p + 1).
bool acceptSingleKnotCount(const OdGeKnotVector& knots, int p)
{
  if (static_cast<std::int64_t>(knots.length()) < static_cast<std::int64_t>(p) + 2)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return false;
  }
  return true;
}
}  // namespace

int odgeFindSpan(const OdGeKnotVector& knots, int degree, double u)
{
  if (!acceptKnotCount(knots, degree))
    return -1;
  if (std::isnan(u))
    return -1;
  const int count = knots.length();
  int hi = count - degree - 1;
  int lo = degree;
  if (std::fabs(u - knots[hi]) <= kParamSnap)
    u = knots[hi];
  else if (std::fabs(u - knots[lo]) <= kParamSnap)
    u = knots[lo];
  if (std::fabs(u - knots[hi]) <= kParamSnap)
    return hi - 1;
  if (u > knots[hi] || u < knots[lo])
    return -1;
  int mid = (count - 1) / 2;
  while (u < knots[mid] || u >= knots[mid + 1])
  {
    // With ordered knots knots[lo] <= u < knots[hi] holds throughout and the search
    // ends before lo and hi meet; knots out of order would keep it going for ever.
    if (hi - lo <= 1)
      return -1;
    if (u < knots[mid])
      hi = mid;
    else
      lo = mid;
    mid = (lo + hi) / 2;
  }
  return mid;
}

void odgeBasisFuns(int span, int degree, const OdGeKnotVector& knots, OdGeDoubleArray& N, double u)
{
  if (!acceptKnotCount(knots, degree))
  {
    N.clear();
    if (degree >= 0)
      N.resize(static_cast<OdGeDoubleArray::size_type>(degree) + 1, 0.0);
    return;
  }
  OdGeDoubleArray left = workArray(degree + 1), right = workArray(degree + 1);
  N.resize(static_cast<OdGeDoubleArray::size_type>(degree) + 1, 0.0);
  N[0] = 1.0;
  for (int j = 1; j <= degree; ++j)
  {
    left[j] = u - knotAt(knots, static_cast<std::int64_t>(span) + 1 - j);
    right[j] = knotAt(knots, static_cast<std::int64_t>(span) + j) - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r)
    {
      const double temp = N[r] / (right[r + 1] + left[j - r]);
      N[r] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    N[j] = saved;
  }
}

int odgeDersBasisFuns(const OdGeKnotVector& knots, int degree, int numDerivs, double**& ders,
                      double u)
{
  const int span = odgeFindSpan(knots, degree, u);
  if (span < 0)
    return span;
  const int p = degree;
  // Rows above the degree would be zero and the table has none; rows between the
  // requested order and the degree stay zero.
  const int n = numDerivs < 0 ? 0 : (numDerivs > p ? p : numDerivs);

  MatrixHolder result(p + 1, p + 1);
  MatrixHolder ndu(p + 1, p + 1);
  MatrixHolder a(2, p + 1);
  OdGeDoubleArray left = workArray(p + 1), right = workArray(p + 1);

  ndu[0][0] = 1.0;
  for (int j = 1; j <= p; ++j)
  {
    left[j] = u - knots[span + 1 - j];
    right[j] = knots[span + j] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r)
    {
      ndu[j][r] = right[r + 1] + left[j - r];
      const double temp = guardedDivide(ndu[r][j - 1], ndu[j][r]);
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  for (int j = 0; j <= p; ++j)
    result[0][j] = ndu[j][p];

  // The same knot differences as above are divisors here; a zero-length interval
  // gives a zero term, as it did in the table.
  for (int r = 0; r <= p; ++r)
  {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= n; ++k)
    {
      double d = 0.0;
      const int rk = r - k;
      const int pk = p - k;
      if (r >= k)
      {
        a[s2][0] = guardedDivide(a[s1][0], ndu[pk + 1][rk]);
        d = a[s2][0] * ndu[rk][pk];
      }
      const int j1 = rk >= -1 ? 1 : -rk;
      const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j)
      {
        a[s2][j] = guardedDivide(a[s1][j] - a[s1][j - 1], ndu[pk + 1][rk + j]);
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk)
      {
        a[s2][k] = guardedDivide(-a[s1][k - 1], ndu[pk + 1][r]);
        d += a[s2][k] * ndu[r][pk];
      }
      result[k][r] = d;
      std::swap(s1, s2);
    }
  }
  double f = p;
  for (int k = 1; k <= n; ++k)
  {
    for (int j = 0; j <= p; ++j)
      result[k][j] *= f;
    f *= (p - k);
  }
  ders = result.release();
  return span;
}

double odgeBasisFunction(const OdGeKnotVector& knots, int i, int p, double u)
{
  if (p < 0 || !acceptSingleKnotCount(knots, p))
    return 0.0;
  return evaluateBasis(knots, i, p, u).value;
}

double odgeBasisFunctionDeriv(const OdGeKnotVector& knots, int i, int p, double u)
{
  if (p <= 0 || !acceptSingleKnotCount(knots, p))
    return 0.0;
  return evaluateBasis(knots, i, p, u).deriv;
}

double odgeBasisFunctionDeriv2(const OdGeKnotVector& knots, int i, int p, double u)
{
  // Every degree ends here: the recursion for p stops at p - 1 = 1 (and a degree
  // of 0 or below has no second derivative to recurse into).
  if (p <= 1 || !acceptSingleKnotCount(knots, p))
    return 0.0;
  return evaluateBasis(knots, i, p, u).deriv2;
}

void odgeSetClampedUniformKnots(OdGeKnotVector& knots, int degree, int numKnots, double start,
                                double end)
{
  if (degree < 0 || static_cast<std::int64_t>(numKnots) < 2 * (static_cast<std::int64_t>(degree) + 1))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  knots.setLogicalLength(numKnots);
  for (int i = 0; i <= degree; ++i)
  {
    knots[i] = start;
    knots[numKnots - 1 - i] = end;
  }
  const int interior = numKnots - 2 * (degree + 1);
  for (int i = 0; i < interior; ++i)
    knots[degree + 1 + i] = (i + 1) * (end - start) / (interior + 1) + start;
}

void odgeRescaleKnots(OdGeKnotVector& knots, double start, double end)
{
  const int count = knots.length();
  if (count == 0)
    return;
  const double first = knots[0];
  const double last = knots[count - 1];
  // Equal end knots leave nothing to scale by: 0/0 would fill the vector with NaN.
  double scale = (end - start) / (last - first);
  if (!std::isfinite(scale))
    scale = 0.0;
  double previousOld = first;
  knots[0] = start;
  for (int i = 1; i < count; ++i)
  {
    const double old = knots[i];
    const double difference = old - previousOld;
    knots[i] = knots[i - 1] + (difference == 0.0 ? 0.0 : difference * scale);
    previousOld = old;
  }
}

int odgeBinomial(OdGeIntArray& cache, int& rows, int n, int k)
{
  if (k < 0 || k > n)
    return 0;
  if (n == 0)
    return 1;
  const std::int64_t e = n;  // max(n, k) with 0 <= k <= n
  if (rows < e)
  {
    const std::uint64_t size = static_cast<std::uint64_t>(e + 6) * static_cast<std::uint64_t>(e + 7) / 2;
    if (size > 0xFFFFFFFFull)
      throw OdError(eOutOfMemory);
    cache.resize(static_cast<OdGeIntArray::size_type>(size), 0);
    if (rows < 0)
    {
      cache[0] = cache[1] = cache[2] = 1;
      rows = 1;
    }
    for (std::int64_t i = static_cast<std::int64_t>(rows) + 1; i <= e + 5; ++i)
    {
      const std::uint64_t base = static_cast<std::uint64_t>(i * (i + 1) / 2);
      const std::uint64_t previous = static_cast<std::uint64_t>((i - 1) * i / 2);
      cache[static_cast<OdGeIntArray::size_type>(base)] = 1;
      cache[static_cast<OdGeIntArray::size_type>(base + i)] = 1;
      for (std::int64_t j = 1; j < i; ++j)
      {
        // Rows from 34 on leave the int range: such entries saturate.
        const std::int64_t sum =
            static_cast<std::int64_t>(cache[static_cast<OdGeIntArray::size_type>(previous + j - 1)]) +
            cache[static_cast<OdGeIntArray::size_type>(previous + j)];
        cache[static_cast<OdGeIntArray::size_type>(base + j)] =
            sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
      }
    }
    rows = static_cast<int>(e + 5);
  }
  const std::uint64_t at = static_cast<std::uint64_t>(e * (e + 1) / 2 + k);
  if (at >= cache.length())
    throw OdError_InvalidIndex();
  const OdGeIntArray& readOnly = cache;
  return readOnly[static_cast<OdGeIntArray::size_type>(at)];
}

double** odgeAllocMatrix(int rows, int cols)
{
  const std::size_t r = rows > 0 ? static_cast<std::size_t>(rows) : 0;
  const std::size_t c = cols > 0 ? static_cast<std::size_t>(cols) : 0;
  if (c != 0 && r > SIZE_MAX / sizeof(double) / c)
    throw OdError(eOutOfMemory);
  double** matrix = nullptr;
  try
  {
    matrix = new double*[r + 1];
    matrix[r] = nullptr;
    if (r != 0)
    {
      double* block = new double[r * c]();
      for (std::size_t i = 0; i < r; ++i)
        matrix[i] = block + i * c;
    }
  }
  catch (const std::bad_alloc&)
  {
    delete[] matrix;
    throw OdError(eOutOfMemory);
  }
  return matrix;
}

void odgeFreeMatrix(double**& matrix)
{
  if (!matrix)
    return;
  delete[] matrix[0];  // the block, or the terminating null of an empty matrix
  delete[] matrix;
  matrix = nullptr;
}
