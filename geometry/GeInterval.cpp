// Parameter intervals.
#include <cmath>

#include "Ge/OdGeInterval.h"

OdGeInterval& OdGeInterval::set(double lower, double upper)
{
  // Bounds given the wrong way round still describe the same range.
  if (upper < lower)
  {
    const double t = lower;
    lower = upper;
    upper = t;
  }
  m_lower = lower;
  m_upper = upper;
  m_boundedBelow = 1;
  m_boundedAbove = 1;
  return *this;
}

OdGeInterval& OdGeInterval::set(bool boundedBelow, double bound)
{
  if (boundedBelow)
  {
    m_lower = bound;
    m_boundedBelow = 1;
    m_boundedAbove = 0;
  }
  else
  {
    m_upper = bound;
    m_boundedBelow = 0;
    m_boundedAbove = 1;
  }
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
  if (isBoundedAbove() && m_upper < lower)
    m_upper = lower;
  return *this;
}

OdGeInterval& OdGeInterval::setUpper(double upper)
{
  m_upper = upper;
  m_boundedAbove = 1;
  if (isBoundedBelow() && m_lower > upper)
    m_lower = upper;
  return *this;
}

bool OdGeInterval::isSingleton() const
{
  return isBounded() && std::fabs(m_upper - m_lower) <= m_tol;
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
  if (m_boundedBelow != other.m_boundedBelow || m_boundedAbove != other.m_boundedAbove)
    return false;
  if (isBoundedBelow() && !(std::fabs(m_lower - other.m_lower) <= m_tol))
    return false;
  if (isBoundedAbove() && !(std::fabs(m_upper - other.m_upper) <= m_tol))
    return false;
  return true;
}
