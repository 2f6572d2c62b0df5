// Parameter intervals.
#include <cmath>

#include "Ge/OdGeInterval.h"

OdGeInterval& OdGeInterval::set(double lower, double upper)
{
  // Stored as given: a reversed pair stays reversed (an empty range).
  setLower(lower);
  return setUpper(upper);
}

OdGeInterval& OdGeInterval::set(bool boundedBelow, double bound)
{
  m_upper = bound;
  if (boundedBelow)
    m_lower = bound;
  m_boundedBelow = boundedBelow ? 1 : 0;
  m_boundedAbove = boundedBelow ? 0 : 1;
  return *this;
}

OdGeInterval& OdGeInterval::set()
{
  m_boundedBelow = 0;
  m_boundedAbove = 0;
  return *this;
}

OdGeInterval& OdGeInterval::setLower(double lower)
{
  m_lower = lower;
  m_boundedBelow = 1;
  return *this;
}

OdGeInterval& OdGeInterval::setUpper(double upper)
{
  m_upper = upper;
  m_boundedAbove = 1;
  return *this;
}

bool OdGeInterval::isSingleton() const
{
  const double len = m_upper - m_lower;
  return isBounded() && -m_tol <= len && len <= m_tol;
}

bool OdGeInterval::contains(double value) const
{
  if (isBoundedBelow() && !(value >= m_lower - m_tol))
    return false;
  if (isBoundedAbove() && !(value <= m_upper + m_tol))
    return false;
  return !std::isnan(value);
}

bool OdGeInterval::isEqualTo(const OdGeInterval& other) const
{
  // A fixed 1e-10 on both stored bounds, whatever the flags and tolerances say.
  if (m_boundedBelow != other.m_boundedBelow || m_boundedAbove != other.m_boundedAbove)
    return false;
  const double dl = m_lower - other.m_lower, du = m_upper - other.m_upper;
  return -1e-10 <= dl && dl <= 1e-10 && -1e-10 <= du && du <= 1e-10;
}

namespace
{
// a and b within t of each other (inclusive).
inline bool within(double a, double b, double t)
{
  const double d = a - b;
  return -t <= d && d <= t;
}
}  // namespace

OdGeInterval& OdGeInterval::setUnbounded()
{
  m_lower = 0.0;
  m_upper = 0.0;
  return set();
}

double OdGeInterval::boundValue() const
{
  if (isBoundedAbove()) return m_upper;
  if (isBoundedBelow()) return m_lower;
  return 0.0;
}

bool OdGeInterval::isEqualAtUpper(const OdGeInterval& other) const
{
  if (!isBoundedAbove() && !other.isBoundedAbove()) return true;
  if (isBoundedAbove() != other.isBoundedAbove()) return false;
  return within(m_upper, other.m_upper, m_tol > other.m_tol ? m_tol : other.m_tol);
}

bool OdGeInterval::isEqualAtUpper(double value) const
{
  return isBoundedAbove() && within(m_upper, value, m_tol);
}

bool OdGeInterval::isEqualAtLower(const OdGeInterval& other) const
{
  if (!isBoundedBelow() && !other.isBoundedBelow()) return true;
  if (isBoundedBelow() != other.isBoundedBelow()) return false;
  return within(m_lower, other.m_lower, m_tol > other.m_tol ? m_tol : other.m_tol);
}

bool OdGeInterval::isEqualAtLower(double value) const
{
  return isBoundedBelow() && within(m_lower, value, m_tol);
}

bool OdGeInterval::contains(const OdGeInterval& other) const
{
  const double tol = m_tol > other.m_tol ? m_tol : other.m_tol;
  if (isBounded()) return other.isBounded() && contains(other.m_lower) && contains(other.m_upper);
  if (isBoundedBelow()) return other.isBoundedBelow() && other.m_lower > m_lower - tol;
  if (isBoundedAbove()) return other.isBoundedAbove() && m_upper + tol > other.m_upper;
  return true;
}

bool OdGeInterval::isDisjoint(const OdGeInterval& other) const
{
  if ((!isBoundedBelow() && !isBoundedAbove()) || (!other.isBoundedBelow() && !other.isBoundedAbove()))
    return false;
  if (isBoundedAbove() && other.contains(m_upper)) return false;
  if (other.isBoundedAbove() && contains(other.m_upper)) return false;
  if (isBoundedBelow() && other.contains(m_lower)) return false;
  if (other.isBoundedBelow()) return !contains(other.m_lower);
  return true;
}

bool OdGeInterval::intersectWith(const OdGeInterval& other, OdGeInterval& result) const
{
  if (isBoundedAbove() && other.isBoundedBelow() && other.m_lower > m_upper) return false;
  if (isBoundedBelow() && other.isBoundedAbove() && m_lower > other.m_upper) return false;
  result.setUnbounded();
  if (isBoundedAbove() && other.isBoundedAbove())
    result.setUpper(m_upper < other.m_upper ? m_upper : other.m_upper);
  else if (isBoundedAbove())
    result.setUpper(m_upper);
  else if (other.isBoundedAbove())
    result.setUpper(other.m_upper);
  if (isBoundedBelow() && other.isBoundedBelow())
    result.setLower(m_lower > other.m_lower ? m_lower : other.m_lower);
  else if (isBoundedBelow())
    result.setLower(m_lower);
  else if (other.isBoundedBelow())
    result.setLower(other.m_lower);
  return true;
}

void OdGeInterval::getHull(const OdGeInterval& other, OdGeInterval& result) const
{
  result.setUnbounded();
  if (isBoundedAbove() && other.isBoundedAbove()) result.setUpper(m_upper > other.m_upper ? m_upper : other.m_upper);
  if (isBoundedBelow() && other.isBoundedBelow()) result.setLower(m_lower < other.m_lower ? m_lower : other.m_lower);
}

bool OdGeInterval::meetsAtUpper(const OdGeInterval& other) const
{
  return isBoundedAbove() && other.isBoundedBelow() && within(m_upper, other.m_lower, m_tol);
}

bool OdGeInterval::overlapAtUpper(const OdGeInterval& other, OdGeInterval& result) const
{
  if (!isBoundedAbove() || !other.isBoundedBelow()) return false;
  if (isSingleton() || other.isSingleton()) return false;
  if (!other.contains(m_upper) || !contains(other.m_lower)) return false;
  if (isBoundedBelow() && other.contains(m_lower)) return false;
  result.set(other.m_lower, m_upper);
  return true;
}

int OdGeInterval::subtract(const OdGeInterval& other, OdGeInterval& first, OdGeInterval& second) const
{
  const bool sameUpper = within(m_upper, other.m_upper, m_tol);
  const bool sameLower = within(m_lower, other.m_lower, m_tol);
  if (sameUpper && sameLower) return 0;
  int count = 0;
  if (!sameLower && m_lower < other.m_lower)
  {
    first.set(m_lower, other.m_lower);
    ++count;
  }
  if (!sameUpper && m_upper > other.m_upper)
  {
    (count == 0 ? first : second).set(other.m_upper, m_upper);
    ++count;
  }
  return count;
}

bool OdGeInterval::shiftIntoPeriod(double period, double& param) const
{
  if (!isBounded()) return true;
  // A period of 0, below 0 or not finite would divide by zero or never move.
  if (period > 0.0 && std::isfinite(period) && std::isfinite(param))
  {
    if (param < m_lower - m_tol)
      param += (std::floor((m_lower - param) / period) + 1.0) * period;
    else if (param > m_upper + m_tol)
      param -= (std::floor((param - m_upper) / period) + 1.0) * period;
  }
  return m_lower - m_tol <= param && param <= m_upper + m_tol;
}
