// Two-dimensional point and extents values used by the translator base.
//
// The geometry library is not part of the build yet; these are the smallest
// value types the writers need. They keep the interface of the library's 2d
// point and extents, so switching over means replacing the two definitions
// below by aliases of the library's types.
#ifndef CX_WRITERGEOMETRY_H
#define CX_WRITERGEOMETRY_H

struct WrPoint2d
{
  double x = 0.0;
  double y = 0.0;
  constexpr WrPoint2d() = default;
  constexpr WrPoint2d(double xx, double yy) : x(xx), y(yy) {}
};

// Extents start invalid: minimum (1e20, 1e20), maximum (-1e20, -1e20).
class WrExtents2d
{
 public:
  constexpr WrExtents2d() = default;
  constexpr WrExtents2d(const WrPoint2d& minPt, const WrPoint2d& maxPt) : m_min(minPt), m_max(maxPt)
  {
  }

  constexpr const WrPoint2d& minPoint() const { return m_min; }
  constexpr const WrPoint2d& maxPoint() const { return m_max; }

  // Both corners as given, without ordering them.
  void set(const WrPoint2d& minPt, const WrPoint2d& maxPt)
  {
    m_min = minPt;
    m_max = maxPt;
  }

  // An invalid extents becomes the point; a valid one grows to include it.
  void addPoint(const WrPoint2d& pt)
  {
    if (!isValidExtents())
    {
      m_min = pt;
      m_max = pt;
      return;
    }
    if (pt.x < m_min.x) m_min.x = pt.x;
    if (pt.y < m_min.y) m_min.y = pt.y;
    if (pt.x > m_max.x) m_max.x = pt.x;
    if (pt.y > m_max.y) m_max.y = pt.y;
  }

  constexpr bool isValidExtents() const { return m_max.x >= m_min.x && m_max.y >= m_min.y; }

 private:
  WrPoint2d m_min{1e20, 1e20};
  WrPoint2d m_max{-1e20, -1e20};
};

#endif  // CX_WRITERGEOMETRY_H
