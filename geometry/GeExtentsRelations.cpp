// Relations between axis-aligned boxes, the passage between 3d and 2d boxes and
// the doubled signed area of a ring.
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGePointSetUtils.h"

namespace
{
// The relation values.
enum
{
  kEmptyIntersection = 0,
  kApart = 1,
  kThisContainsOther = 2,
  kOtherContainsThis = 3,
  kOverlap = 4
};

inline double minOf(double a, double b)
{
  return b < a ? b : a;
}

inline double maxOf(double a, double b)
{
  return b > a ? b : a;
}
}  // namespace

int OdGeExtents3d::intersectWith(const OdGeExtents3d& other, OdGeExtents3d* pResult) const
{
  if (pResult)
  {
    const OdGePoint3d lo(maxOf(m_min.x, other.m_min.x), maxOf(m_min.y, other.m_min.y),
                         maxOf(m_min.z, other.m_min.z));
    const OdGePoint3d hi(minOf(m_max.x, other.m_max.x), minOf(m_max.y, other.m_max.y),
                         minOf(m_max.z, other.m_max.z));
    pResult->set(lo, hi);
    return pResult->isValidExtents() ? kOverlap : kEmptyIntersection;
  }
  const double t = OdGeContext::defaultTol.equalPoint();
  for (unsigned i = 0; i < 3; ++i)
    if (other.m_min[i] - t > m_max[i]) return kApart;
  for (unsigned i = 0; i < 3; ++i)
    if (m_min[i] > other.m_max[i] + t) return kApart;
  bool thisContains = true, otherContains = true;
  for (unsigned i = 0; i < 3; ++i)
  {
    thisContains = thisContains && m_min[i] <= other.m_min[i] + t && m_max[i] >= other.m_max[i] - t;
    otherContains = otherContains && other.m_min[i] <= m_min[i] + t && other.m_max[i] >= m_max[i] - t;
  }
  if (thisContains) return kThisContainsOther;
  if (otherContains) return kOtherContainsThis;
  return kOverlap;
}

void OdGeExtents3d::toExtents2d(OdGeExtents2d& extents, int axes) const
{
  const unsigned xAxis = static_cast<unsigned>(axes) & 3u;
  const unsigned yAxis = (static_cast<unsigned>(axes) >> 2) & 3u;
  extents.set(OdGePoint2d(m_min[xAxis], m_min[yAxis]), OdGePoint2d(m_max[xAxis], m_max[yAxis]));
}

OdGeExtents3d& OdGeExtents3d::setFromExtents2d(const OdGeExtents2d& extents, int axes)
{
  const unsigned xAxis = static_cast<unsigned>(axes) & 3u;
  const unsigned yAxis = (static_cast<unsigned>(axes) >> 2) & 3u;
  OdGePoint3d lo, hi;
  lo[xAxis] = extents.minPoint().x;
  lo[yAxis] = extents.minPoint().y;
  hi[xAxis] = extents.maxPoint().x;
  hi[yAxis] = extents.maxPoint().y;
  return set(lo, hi);
}

int OdGeExtents2d::intersectWith(const OdGeExtents2d& other, OdGeExtents2d* pResult) const
{
  if (pResult)
  {
    pResult->set(OdGePoint2d(maxOf(m_min.x, other.m_min.x), maxOf(m_min.y, other.m_min.y)),
                 OdGePoint2d(minOf(m_max.x, other.m_max.x), minOf(m_max.y, other.m_max.y)));
    return pResult->isValidExtents() ? kOverlap : kEmptyIntersection;
  }
  if (other.m_min.x > m_max.x || other.m_min.y > m_max.y || m_min.x > other.m_max.x ||
      m_min.y > other.m_max.y)
    return kApart;
  if (other.m_min.x >= m_min.x && other.m_min.y >= m_min.y && m_max.x >= other.m_max.x &&
      m_max.y >= other.m_max.y)
    return kThisContainsOther;
  if (m_min.x >= other.m_min.x && m_min.y >= other.m_min.y && other.m_max.x >= m_max.x &&
      other.m_max.y >= m_max.y)
    return kOtherContainsThis;
  return kOverlap;
}

double odgeTwiceSignedAreaXY(const OdGePoint3dArray& points)
{
  return odgePolygonSignedArea(points);
}
