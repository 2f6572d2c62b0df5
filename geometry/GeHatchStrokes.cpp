// Stroke positions of hatches: evenly spaced and listed.
#include "Ge/OdGeEqualStepHatchStrokes.h"
#include "Ge/OdGeNonEqualStepHatchStrokes.h"

#include <cmath>
#include <limits>

double OdGeEqualStepHatchStrokes::firstStroke(double from)
{
  return m_base - std::floor((m_base - from) / m_step) * m_step;
}

double OdGeEqualStepHatchStrokes::nextStroke(double current)
{
  return current + m_step;
}

double OdGeNonEqualStepHatchStrokes::firstStroke(double from)
{
  const double* p = m_offsets.getPtr();
  const OdInt32 n = static_cast<OdInt32>(m_offsets.size());
  // The list is ascending: the first entry not below `from` by bisection.
  OdInt32 lo = 0, hi = n;
  while (lo < hi)
  {
    const OdInt32 mid = lo + (hi - lo) / 2;
    if (p[mid] < from)
      lo = mid + 1;
    else
      hi = mid;
  }
  // A NaN entry compares neither way; step past anything that is not >= from.
  while (lo < n && !(p[lo] >= from))
    ++lo;
  if (lo >= n)
  {
    m_current = -1;
    return std::numeric_limits<double>::infinity();
  }
  m_current = lo;
  return p[lo];
}

double OdGeNonEqualStepHatchStrokes::nextStroke(double current)
{
  const double* p = m_offsets.getPtr();
  const OdInt32 n = static_cast<OdInt32>(m_offsets.size());
  OdInt32 lo = 0, hi = n;
  while (lo < hi)
  {
    const OdInt32 mid = lo + (hi - lo) / 2;
    if (p[mid] <= current)
      lo = mid + 1;
    else
      hi = mid;
  }
  while (lo < n && !(p[lo] > current))
    ++lo;
  if (lo >= n)
  {
    m_current = -1;
    return std::numeric_limits<double>::infinity();
  }
  m_current = lo;
  return p[lo];
}
