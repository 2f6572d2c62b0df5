// OdGeExtents3d: an axis-aligned box grown point by point.
#ifndef OD_GE_ODGEEXTENTS3D_H
#define OD_GE_ODGEEXTENTS3D_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGePoint3dArray.h"

class OdGeExtents2d;

// The minimum and maximum corners. The empty value has the minimum
// (1e20, 1e20, 1e20) and the maximum (-1e20, -1e20, -1e20), so that the first
// point added becomes both corners.
class OdGeExtents3d
{
public:
  // The empty value.
  constexpr OdGeExtents3d() : m_min(1e20, 1e20, 1e20), m_max(-1e20, -1e20, -1e20) {}
  constexpr OdGeExtents3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint) : m_min(minPoint), m_max(maxPoint) {}

  // The empty value.
  static const OdGeExtents3d kInvalid;

  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  // Stores the corners as given.
  OdGeExtents3d& set(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
  {
    m_min = minPoint;
    m_max = maxPoint;
    return *this;
  }
  // The box spanned by two opposite corners in any order.
  OdGeExtents3d& comparingSet(const OdGePoint3d& p1, const OdGePoint3d& p2);

  // Grows the box to hold the point (an empty box becomes the point).
  OdGeExtents3d& addPoint(const OdGePoint3d& p);
  OdGeExtents3d& addPoints(const OdGePoint3dArray& points);
  // Grows the box to hold the other box; an empty (invalid) other changes nothing.
  OdGeExtents3d& addExtents(const OdGeExtents3d& other);

  // The maximum at least the minimum on all three axes (false for the empty value).
  bool isValidExtents() const { return m_max.x >= m_min.x && m_max.y >= m_min.y && m_max.z >= m_min.z; }

  // The point within the box grown by the point tolerance on every side.
  bool contains(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The other box within this box grown by the point tolerance.
  bool contains(const OdGeExtents3d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The boxes are apart by more than the point tolerance on some axis; an
  // invalid box is disjoint from everything.
  bool isDisjoint(const OdGeExtents3d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;

  OdGePoint3d center() const
  {
    return OdGePoint3d((m_min.x + m_max.x) * 0.5, (m_min.y + m_max.y) * 0.5, (m_min.z + m_max.z) * 0.5);
  }
  // The box of the eight transformed corners; the empty value stays empty.
  OdGeExtents3d& transformBy(const OdGeMatrix3d& m);

  // The relation of two boxes. With `pResult`, the common part goes there
  // (maximum of the minima, minimum of the maxima) and the answer is 4 when it is
  // not empty, else 0. Without, under the default point tolerance: 1 apart, 2
  // this contains the other (equal boxes too), 3 the other contains this one, 4
  // they overlap.
  int intersectWith(const OdGeExtents3d& other, OdGeExtents3d* pResult = nullptr) const;
  // The 2d box on two of the axes: bits 0-1 of `axes` name the axis taken as x,
  // bits 2-3 the axis taken as y (0 = x, 1 = y, 2 = z).
  void toExtents2d(OdGeExtents2d& extents, int axes) const;
  // Both corners become the origin, then take the 2d box's values on the two
  // axes named as for toExtents2d.
  OdGeExtents3d& setFromExtents2d(const OdGeExtents2d& extents, int axes);

private:
  OdGePoint3d m_min;
  OdGePoint3d m_max;
};

#endif  // OD_GE_ODGEEXTENTS3D_H
