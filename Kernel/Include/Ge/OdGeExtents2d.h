// OdGeExtents2d: an axis-aligned rectangle grown point by point.
#ifndef OD_GE_ODGEEXTENTS2D_H
#define OD_GE_ODGEEXTENTS2D_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint2dArray.h"

// The minimum and maximum corners. The empty value has the minimum (1e20, 1e20)
// and the maximum (-1e20, -1e20), so that the first point added becomes both
// corners.
class OdGeExtents2d
{
public:
  // The empty value.
  constexpr OdGeExtents2d() : m_min(1e20, 1e20), m_max(-1e20, -1e20) {}
  constexpr OdGeExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint) : m_min(minPoint), m_max(maxPoint) {}

  // The empty value.
  static const OdGeExtents2d kInvalid;

  const OdGePoint2d& minPoint() const { return m_min; }
  const OdGePoint2d& maxPoint() const { return m_max; }
  OdGeExtents2d& set(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
  {
    m_min = minPoint;
    m_max = maxPoint;
    return *this;
  }
  // The rectangle spanned by two opposite corners in any order.
  OdGeExtents2d& comparingSet(const OdGePoint2d& p1, const OdGePoint2d& p2);

  OdGeExtents2d& addPoint(const OdGePoint2d& p);
  OdGeExtents2d& addPoints(const OdGePoint2dArray& points);
  // An empty (invalid) other changes nothing.
  OdGeExtents2d& addExtents(const OdGeExtents2d& other);

  bool isValidExtents() const { return m_max.x >= m_min.x && m_max.y >= m_min.y; }

  // As for the 3d box: grown by the point tolerance on every side.
  bool contains(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool contains(const OdGeExtents2d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isDisjoint(const OdGeExtents2d& other, const OdGeTol& tol = OdGeContext::defaultTol) const;

  OdGePoint2d center() const { return OdGePoint2d((m_min.x + m_max.x) * 0.5, (m_min.y + m_max.y) * 0.5); }
  // The box of the four transformed corners; the empty value stays empty.
  OdGeExtents2d& transformBy(const OdGeMatrix2d& m);

  // The relation of two rectangles, as for OdGeExtents3d::intersectWith but
  // compared exactly, without a tolerance.
  int intersectWith(const OdGeExtents2d& other, OdGeExtents2d* pResult = nullptr) const;

private:
  OdGePoint2d m_min;
  OdGePoint2d m_max;
};

#endif  // OD_GE_ODGEEXTENTS2D_H
