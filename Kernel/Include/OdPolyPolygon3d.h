// OdPolyPolygon3d: several contours of 3d points kept in one point array.
#ifndef OD_ODPOLYPOLYGON3D_H
#define OD_ODPOLYPOLYGON3D_H

#include "Ge/OdGePoint3dArray.h"
#include "OdArray.h"

// The points of all contours follow one another in points(); counts() holds the
// number of points of each contour, in order. A copy is a deep copy.
class OdPolyPolygon3d
{
 public:
  OdPolyPolygon3d() = default;
  virtual ~OdPolyPolygon3d() = default;
  OdPolyPolygon3d(const OdPolyPolygon3d&) = default;
  OdPolyPolygon3d& operator=(const OdPolyPolygon3d&) = default;

  OdGePoint3dArray& points() { return m_points; }
  const OdGePoint3dArray& points() const { return m_points; }
  OdArray<int>& counts() { return m_counts; }
  const OdArray<int>& counts() const { return m_counts; }

  // Number of contours.
  unsigned numContours() const { return m_counts.size(); }
  bool isEmpty() const { return m_counts.isEmpty(); }
  // Removes every contour (the arrays keep their storage).
  void clear()
  {
    m_points.clear();
    m_counts.clear();
  }
  // Starts a new, empty contour; appendPoint adds to it.
  void startContour() { m_counts.append(0); }
  // Adds a point to the last contour (starting one when there is none).
  void appendPoint(const OdGePoint3d& point)
  {
    if (m_counts.isEmpty()) m_counts.append(0);
    m_points.append(point);
    ++m_counts[m_counts.size() - 1];
  }

 protected:
  OdGePoint3dArray m_points;
  OdArray<int> m_counts;
};

#endif  // OD_ODPOLYPOLYGON3D_H
