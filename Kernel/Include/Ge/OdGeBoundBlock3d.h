// OdGeBoundBlock3d: an axis-aligned box answered by the bounding queries of curves.
#ifndef OD_GE_ODGEBOUNDBLOCK3D_H
#define OD_GE_ODGEBOUNDBLOCK3D_H

#include "Ge/OdGePoint3d.h"

// Minimum and maximum corner. A default block is the box of the origin.
class OdGeBoundBlock3d
{
 public:
  OdGeBoundBlock3d() {}
  OdGeBoundBlock3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
      : m_min(minPoint), m_max(maxPoint)
  {
  }

  void getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
  {
    minPoint = m_min;
    maxPoint = m_max;
  }
  OdGeBoundBlock3d& set(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
  {
    m_min = minPoint;
    m_max = maxPoint;
    return *this;
  }

 private:
  OdGePoint3d m_min;
  OdGePoint3d m_max;
};

#endif  // OD_GE_ODGEBOUNDBLOCK3D_H
