// Dense solvers of OdGeMatrix: inversion, relaxed Jacobi iteration and reduction of
// tridiagonal systems.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix.h"
#include "Ge/OdGeVector.h"
#include "OdError.h"

namespace
{
const double kSingularFill = 1e300;

bool isFinitePoint(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

bool OdGeMatrix::invert()
{
  const unsigned int n = m_n;
  if (n == 0)
    return true;

  // An infinite or NaN entry makes every later step meaningless: refuse it
  // like a singular matrix before anything is eliminated.
  double largest = 0.0;
  bool finite = true;
  for (size_type k = 0; k < length(); ++k)
  {
    const double v = std::fabs(getPtr()[k]);
    if (!std::isfinite(v))
      finite = false;
    else
      largest = std::max(largest, v);
  }
  // A pivot that is zero up to the rounding of the elimination means a singular
  // matrix; accepting it would turn rounding noise into a huge inverse.
  const double singular = std::max(1e-99, static_cast<double>(n) * DBL_EPSILON * largest);

  std::vector<int> first(n), second(n);
  for (unsigned int k = 0; k < n; ++k)
    first[k] = second[k] = static_cast<int>(k);

  for (unsigned int step = 0; step < n; ++step)
  {
    double best = -1.0;
    unsigned int P = 0, Q = 0;
    if (finite)
    {
      for (unsigned int p = n; p-- > 0;)
      {
        if (first[p] == -1)
          continue;
        for (unsigned int q = n; q-- > 0;)
        {
          if (second[q] == -1)
            continue;
          const double v = std::fabs(entryAt(p, q));
          if (v > best)
          {
            best = v;
            P = p;
            Q = q;
          }
        }
      }
    }
    if (!(best >= singular))
    {
      for (unsigned int k = 0; k < n; ++k)
        if (first[k] != -1)
          for (unsigned int j = 0; j < n; ++j)
            entry(k, j) = kSingularFill;
      for (unsigned int k = 0; k < n; ++k)
        if (second[k] != -1)
          for (unsigned int i = 0; i < n; ++i)
            entry(i, k) = kSingularFill;
      return false;
    }

    const unsigned int r = static_cast<unsigned int>(first[P]);
    const unsigned int c = static_cast<unsigned int>(second[Q]);
    for (unsigned int j = n; j-- > 0;)
      std::swap(entry(c, j), entry(P, j));
    for (unsigned int i = n; i-- > 0;)
      std::swap(entry(i, r), entry(i, Q));
    first[P] = first[c];
    second[Q] = second[r];
    second[r] = -1;
    first[c] = -1;

    const double pivot = entryAt(c, r);
    entry(c, r) = 1.0;
    for (unsigned int i = n; i-- > 0;)
    {
      if (i == c)
        continue;
      const double f = entryAt(i, r) / pivot;
      entry(i, r) = 0.0;
      for (unsigned int j = n; j-- > 0;)
        entry(i, j) -= f * entryAt(c, j);
    }
    for (unsigned int j = n; j-- > 0;)
      entry(c, j) /= pivot;
  }
  return true;
}

void OdGeMatrix::solveJacobi(const OdGeVector& b, OdGeVector& x, double relaxation,
                             double tolerance) const
{
  const unsigned int n = m_n;
  x = b;
  // A zero or non-finite diagonal gives no iteration at all, only infinities.
  for (unsigned int i = 0; i < n; ++i)
  {
    const double d = entryAt(i, i);
    if (d == 0.0 || !std::isfinite(d))
    {
      OdGeContext::errorFunc(eGeneralModelingFailure);
      return;
    }
  }

  OdGeMatrix J(*this);
  OdGeVector c(b);
  for (unsigned int i = 0; i < n; ++i)
  {
    const double d = entryAt(i, i);
    for (unsigned int j = 0; j < n; ++j)
    {
      if (j == i)
        J.entry(i, i) = 0.0;
      else
        J.entry(j, i) /= -d;
    }
    c[i] /= d;
  }

  double change = 0.0;
  for (int sweep = 0; sweep < 501; ++sweep)
  {
    const OdGeVector xOld(x);
    OdGeVector t(xOld);
    t.transformBy(J);
    t += c;
    x = t;
    x *= relaxation;
    OdGeVector damped(xOld);
    damped *= 1.0 - relaxation;
    x += damped;

    change = 0.0;
    bool finite = true;
    const OdGeVector& cx = x;
    for (size_type k = 0; k < cx.length(); ++k)
    {
      const double d = std::fabs(xOld[k] - cx[k]);
      if (!std::isfinite(d))
        finite = false;
      else
        change = std::max(change, d);
    }
    // A diverged or NaN iterate would otherwise look settled (NaN compares
    // below any tolerance test written the other way round).
    if (!finite)
    {
      OdGeContext::errorFunc(eGeneralModelingFailure);
      return;
    }
    if (change <= tolerance)
      return;
  }
  if (change >= 1.0)
    OdGeContext::errorFunc(eGeneralModelingFailure);
}

bool OdGeMatrix::eliminateIsolatedUnknown(OdGePoint3d*& rhs, OdGePoint3d*& x)
{
  const unsigned int n = m_n;
  if (n == 0)
    return false;

  bool frontIsolated = true;
  for (unsigned int i = 1; i < n && frontIsolated; ++i)
    frontIsolated = entryAt(i, 0) == 0.0;
  if (frontIsolated && entryAt(0, 0) != 0.0)
  {
    const double d = entryAt(0, 0);
    x[0].set(rhs[0].x / d, rhs[0].y / d, rhs[0].z / d);
    ++x;
    ++rhs;
    OdGeMatrix minor(n - 1);
    for (unsigned int i = 1; i < n; ++i)
    {
      const double e = entryAt(0, i);
      rhs[i - 1].x -= x[-1].x * e;
      rhs[i - 1].y -= x[-1].y * e;
      rhs[i - 1].z -= x[-1].z * e;
      for (unsigned int j = 1; j < n; ++j)
        minor.entry(j - 1, i - 1) = entryAt(j, i);
    }
    *this = minor;
    return true;
  }

  bool backIsolated = true;
  for (unsigned int i = 0; i + 1 < n && backIsolated; ++i)
    backIsolated = entryAt(i, n - 1) == 0.0;
  if (!backIsolated || entryAt(n - 1, n - 1) == 0.0)
    return false;
  const double d = entryAt(n - 1, n - 1);
  x[n - 1].set(rhs[n - 1].x / d, rhs[n - 1].y / d, rhs[n - 1].z / d);
  OdGeMatrix minor(n - 1);
  for (unsigned int k = 0; k + 1 < n; ++k)
  {
    const double e = entryAt(n - 1, k);
    rhs[k].x -= x[n - 1].x * e;
    rhs[k].y -= x[n - 1].y * e;
    rhs[k].z -= x[n - 1].z * e;
    for (unsigned int i = 0; i + 1 < n; ++i)
      minor.entry(i, k) = entryAt(i, k);
  }
  *this = minor;
  return true;
}

void OdGeMatrix::solveTridiagonal(const OdGePoint3dArray& rhs, OdGePoint3dArray& x) const
{
  const unsigned int n = m_n;
  // The reduction works through raw cursors: both arrays must really hold n points.
  if (rhs.length() < n || x.length() < n)
    throw OdError_InvalidIndex();
  if (n == 0)
    return;

  // Work on private copies so that a system found unsolvable leaves x as it was.
  OdGeMatrix M(*this);
  OdGePoint3dArray R(rhs);
  OdGePoint3dArray X(x);
  OdGePoint3d* pr = R.begin();
  OdGePoint3d* px = X.begin();

  unsigned int m = n;
  while (m > 0 && M.eliminateIsolatedUnknown(pr, px))
    --m;

  if (m > 0)
  {
    // A single unknown left over has a zero coefficient: no solution.
    bool solvable = m >= 2 && M.entryAt(0, 0) != 0.0;
    if (solvable)
    {
      std::vector<double> gamma(m - 1);
      std::vector<OdGePoint3d> y(m - 1);
      double den = M.entryAt(0, 0);
      gamma[0] = -M.entryAt(1, 0) / den;
      y[0].set(pr[0].x / den, pr[0].y / den, pr[0].z / den);
      for (unsigned int i = 1; i + 1 < m && solvable; ++i)
      {
        const double a = M.entryAt(i - 1, i);
        den = a * gamma[i - 1] + M.entryAt(i, i);
        solvable = den != 0.0;
        gamma[i] = -M.entryAt(i + 1, i) / den;
        y[i].set((pr[i].x - a * y[i - 1].x) / den, (pr[i].y - a * y[i - 1].y) / den,
                 (pr[i].z - a * y[i - 1].z) / den);
      }
      if (solvable)
      {
        const double a = M.entryAt(m - 2, m - 1);
        den = a * gamma[m - 2] + M.entryAt(m - 1, m - 1);
        solvable = den != 0.0;
        px[m - 1].set((pr[m - 1].x - a * y[m - 2].x) / den, (pr[m - 1].y - a * y[m - 2].y) / den,
                      (pr[m - 1].z - a * y[m - 2].z) / den);
        for (unsigned int i = m - 1; i-- > 0;)
          px[i].set(gamma[i] * px[i + 1].x + y[i].x, gamma[i] * px[i + 1].y + y[i].y,
                    gamma[i] * px[i + 1].z + y[i].z);
      }
    }
    if (!solvable)
    {
      OdGeContext::errorFunc(eGeneralModelingFailure);
      return;
    }
  }

  for (unsigned int k = 0; k < n; ++k)
  {
    if (!isFinitePoint(X.getPtr()[k]))
    {
      OdGeContext::errorFunc(eGeneralModelingFailure);
      return;
    }
  }
  x = X;
}
