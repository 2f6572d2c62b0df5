// Compact tridiagonal system and its elimination solver with pivot tests.
#include "Ge/OdGeTridiagonalMatrix.h"

#include <cmath>

#include "OdError.h"

namespace
{
// NaN fails both comparisons.
bool pivotPasses(double den)
{
  return den > 1e-16 || den < -1e-16;
}

bool isFinitePoint(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

bool OdGeTridiagonalMatrix::solve(OdGePoint3dArray& rhs, OdGePoint3dArray& x)
{
  const unsigned int n = m_n;
  if (n == 0)
    return true;
  // The band is read through a raw pointer: refuse one that cannot hold it.
  if (m_pValues == nullptr || m_values.length() < 3ull * n - 2)
    return false;
  if (rhs.length() < n || x.length() < n)
    throw OdError_InvalidIndex();

  const double* v = m_pValues;
  const OdGePoint3d* d = rhs.getPtr();
  const double b0 = v[0];
  if (!pivotPasses(b0))
    return false;

  if (n == 1)
  {
    const OdGePoint3d x0(d[0].x / b0, d[0].y / b0, d[0].z / b0);
    if (!isFinitePoint(x0))
      return false;
    x[0] = x0;
    return true;
  }

  OdGeDoubleArray gamma;
  gamma.resize(n - 1, 0.0);
  OdGePoint3dArray y;
  y.resize(n - 1, OdGePoint3d());
  double* g = gamma.begin();
  OdGePoint3d* yy = y.begin();

  g[0] = -v[1] / b0;
  yy[0].set(d[0].x / b0, d[0].y / b0, d[0].z / b0);
  for (unsigned int k = 1; k + 1 < n; ++k)
  {
    const double a = v[3 * k - 1];
    const double den = a * g[k - 1] + v[3 * k];
    if (!pivotPasses(den))
      return false;
    g[k] = -v[3 * k + 1] / den;
    yy[k].set((d[k].x - a * yy[k - 1].x) / den, (d[k].y - a * yy[k - 1].y) / den,
              (d[k].z - a * yy[k - 1].z) / den);
  }
  const double a = v[3 * n - 4];
  const double den = a * g[n - 2] + v[3 * n - 3];
  if (!pivotPasses(den))
    return false;
  const OdGePoint3d last((d[n - 1].x - a * yy[n - 2].x) / den, (d[n - 1].y - a * yy[n - 2].y) / den,
                         (d[n - 1].z - a * yy[n - 2].z) / den);
  if (!isFinitePoint(last))
    return false;

  // Back substitution in place of y, so that x is only written once the whole
  // solution is known to be finite.
  OdGePoint3d next = last;
  for (unsigned int k = n - 1; k-- > 0;)
  {
    yy[k].set(g[k] * next.x + yy[k].x, g[k] * next.y + yy[k].y, g[k] * next.z + yy[k].z);
    if (!isFinitePoint(yy[k]))
      return false;
    next = yy[k];
  }
  x[n - 1] = last;
  for (unsigned int k = 0; k + 1 < n; ++k)
    x[k] = yy[k];
  return true;
}
