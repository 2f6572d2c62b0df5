// OdGeLineSeg2d: parameter, on-test and intersection of 2d line segments.
#include "Ge/OdGeLineSeg2d.h"

#include <cmath>

double OdGeLineSeg2d::paramOf(const OdGePoint2d& p, const OdGeTol&) const
{
  const double l2 = m_dir.lengthSqrd();
  if (l2 == 0.0)
    return 0.0;
  return (p - m_start).dotProduct(m_dir) / l2;
}

bool OdGeLineSeg2d::isOn(const OdGePoint2d& p, const OdGeTol& tol) const
{
  const double len = m_dir.length();
  if (len == 0.0)
    return p.isEqualTo(m_start, tol);
  if (std::fabs(m_dir.crossProduct(p - m_start)) / len > tol.equalPoint())
    return false;
  const OdGePoint2d end = endPoint();
  if (p.isEqualTo(m_start, tol) || p.isEqualTo(end, tol))
    return true;
  return (p - m_start).dotProduct(p - end) < 0.0;
}

bool OdGeLineSeg2d::intersectWith(const OdGeLineSeg2d& other, OdGePoint2d& intPnt, const OdGeTol& tol) const
{
  const OdGeVector2d& d1 = m_dir;
  const OdGeVector2d& d2 = other.m_dir;
  const double cr = d1.crossProduct(d2);
  const double v = tol.equalVector();
  if (!(cr * cr > d1.lengthSqrd() * d2.lengthSqrd() * v * v))
    return false;
  const double t = (other.m_start - m_start).crossProduct(d2) / cr;
  const OdGePoint2d x = m_start + d1 * t;
  if (!isOn(x, tol) || !other.isOn(x, tol))
    return false;
  intPnt = x;
  return true;
}
