// Axis-aligned boxes in the plane and in space.
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeExtents3d.h"

const OdGeExtents3d OdGeExtents3d::kInvalid;
const OdGeExtents2d OdGeExtents2d::kInvalid;

namespace
{
inline double minOf(double a, double b)
{
  return b < a ? b : a;
}

inline double maxOf(double a, double b)
{
  return b > a ? b : a;
}
}  // namespace

OdGeExtents3d& OdGeExtents3d::comparingSet(const OdGePoint3d& p1, const OdGePoint3d& p2)
{
  m_min.set(minOf(p1.x, p2.x), minOf(p1.y, p2.y), minOf(p1.z, p2.z));
  m_max.set(maxOf(p1.x, p2.x), maxOf(p1.y, p2.y), maxOf(p1.z, p2.z));
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addPoint(const OdGePoint3d& p)
{
  // An empty box takes the point itself, also one beyond the empty value's
  // corners of 1e20.
  if (!isValidExtents())
    return set(p, p);
  m_min.set(minOf(m_min.x, p.x), minOf(m_min.y, p.y), minOf(m_min.z, p.z));
  m_max.set(maxOf(m_max.x, p.x), maxOf(m_max.y, p.y), maxOf(m_max.z, p.z));
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addPoints(const OdGePoint3dArray& points)
{
  for (unsigned i = 0; i < points.size(); ++i)
    addPoint(points[i]);
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addExtents(const OdGeExtents3d& other)
{
  if (!other.isValidExtents())
    return *this;
  if (!isValidExtents())
    return *this = other;
  addPoint(other.m_min);
  return addPoint(other.m_max);
}

bool OdGeExtents3d::contains(const OdGePoint3d& p, const OdGeTol& tol) const
{
  const double t = tol.equalPoint();
  return p.x >= m_min.x - t && p.x <= m_max.x + t && p.y >= m_min.y - t && p.y <= m_max.y + t &&
         p.z >= m_min.z - t && p.z <= m_max.z + t;
}

bool OdGeExtents3d::contains(const OdGeExtents3d& other, const OdGeTol& tol) const
{
  return other.isValidExtents() && contains(other.m_min, tol) && contains(other.m_max, tol);
}

bool OdGeExtents3d::isDisjoint(const OdGeExtents3d& other, const OdGeTol& tol) const
{
  if (!isValidExtents() || !other.isValidExtents())
    return true;
  const double t = tol.equalPoint();
  return other.m_min.x > m_max.x + t || other.m_max.x < m_min.x - t || other.m_min.y > m_max.y + t ||
         other.m_max.y < m_min.y - t || other.m_min.z > m_max.z + t || other.m_max.z < m_min.z - t;
}

OdGeExtents3d& OdGeExtents3d::transformBy(const OdGeMatrix3d& m)
{
  if (!isValidExtents())
    return *this;
  OdGeExtents3d result;
  for (int i = 0; i < 8; ++i)
  {
    OdGePoint3d corner((i & 1) ? m_max.x : m_min.x, (i & 2) ? m_max.y : m_min.y, (i & 4) ? m_max.z : m_min.z);
    result.addPoint(corner.transformBy(m));
  }
  return *this = result;
}

OdGeExtents2d& OdGeExtents2d::comparingSet(const OdGePoint2d& p1, const OdGePoint2d& p2)
{
  m_min.set(minOf(p1.x, p2.x), minOf(p1.y, p2.y));
  m_max.set(maxOf(p1.x, p2.x), maxOf(p1.y, p2.y));
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addPoint(const OdGePoint2d& p)
{
  if (!isValidExtents())
    return set(p, p);
  m_min.set(minOf(m_min.x, p.x), minOf(m_min.y, p.y));
  m_max.set(maxOf(m_max.x, p.x), maxOf(m_max.y, p.y));
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addPoints(const OdGePoint2dArray& points)
{
  for (unsigned i = 0; i < points.size(); ++i)
    addPoint(points[i]);
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addExtents(const OdGeExtents2d& other)
{
  if (!other.isValidExtents())
    return *this;
  if (!isValidExtents())
    return *this = other;
  addPoint(other.m_min);
  return addPoint(other.m_max);
}

bool OdGeExtents2d::contains(const OdGePoint2d& p, const OdGeTol& tol) const
{
  const double t = tol.equalPoint();
  return p.x >= m_min.x - t && p.x <= m_max.x + t && p.y >= m_min.y - t && p.y <= m_max.y + t;
}

bool OdGeExtents2d::contains(const OdGeExtents2d& other, const OdGeTol& tol) const
{
  return other.isValidExtents() && contains(other.m_min, tol) && contains(other.m_max, tol);
}

bool OdGeExtents2d::isDisjoint(const OdGeExtents2d& other, const OdGeTol& tol) const
{
  if (!isValidExtents() || !other.isValidExtents())
    return true;
  const double t = tol.equalPoint();
  return other.m_min.x > m_max.x + t || other.m_max.x < m_min.x - t || other.m_min.y > m_max.y + t ||
         other.m_max.y < m_min.y - t;
}

OdGeExtents2d& OdGeExtents2d::transformBy(const OdGeMatrix2d& m)
{
  if (!isValidExtents())
    return *this;
  OdGeExtents2d result;
  for (int i = 0; i < 4; ++i)
  {
    OdGePoint2d corner((i & 1) ? m_max.x : m_min.x, (i & 2) ? m_max.y : m_min.y);
    result.addPoint(corner.transformBy(m));
  }
  return *this = result;
}
