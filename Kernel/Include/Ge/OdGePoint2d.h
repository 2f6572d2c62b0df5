// OdGePoint2d: a position in the plane.
#ifndef OD_GE_ODGEPOINT2D_H
#define OD_GE_ODGEPOINT2D_H

#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeVector2d.h"

class OdGeLine2d;

// Two doubles, copied by value. Two points are equal when the distance between
// them is at most the tolerance's point value.
class OdGePoint2d
{
public:
  constexpr OdGePoint2d() : x(0.0), y(0.0) {}
  constexpr OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  // (0, 0).
  static const OdGePoint2d kOrigin;

  OdGePoint2d& set(double xx, double yy)
  {
    x = xx;
    y = yy;
    return *this;
  }

  OdGePoint2d operator+(const OdGeVector2d& v) const { return OdGePoint2d(x + v.x, y + v.y); }
  OdGePoint2d operator-(const OdGeVector2d& v) const { return OdGePoint2d(x - v.x, y - v.y); }
  OdGePoint2d& operator+=(const OdGeVector2d& v)
  {
    x += v.x;
    y += v.y;
    return *this;
  }
  OdGePoint2d& operator-=(const OdGeVector2d& v)
  {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  // The vector from p to this point.
  OdGeVector2d operator-(const OdGePoint2d& p) const { return OdGeVector2d(x - p.x, y - p.y); }
  OdGePoint2d operator*(double s) const { return OdGePoint2d(x * s, y * s); }
  OdGePoint2d operator/(double s) const { return OdGePoint2d(x / s, y / s); }

  OdGeVector2d asVector() const { return OdGeVector2d(x, y); }

  // Euclidean distance (without overflow).
  double distanceTo(const OdGePoint2d& p) const { return (*this - p).length(); }
  // Distance at most the point tolerance.
  bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    return distanceTo(p) <= tol.equalPoint();
  }
  bool operator==(const OdGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const OdGePoint2d& p) const { return !isEqualTo(p); }

  // The affine transform (the bottom row is not looked at).
  OdGePoint2d& transformBy(const OdGeMatrix2d& m)
  {
    return set(m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2],
               m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2]);
  }
  OdGePoint2d& setToProduct(const OdGeMatrix2d& m, const OdGePoint2d& p)
  {
    *this = p;
    return transformBy(m);
  }
  // Counter-clockwise by `angle` radians about `wrtPoint`.
  OdGePoint2d& rotateBy(double angle, const OdGePoint2d& wrtPoint = kOrigin);
  // wrtPoint + factor * (this - wrtPoint).
  OdGePoint2d& scaleBy(double factor, const OdGePoint2d& wrtPoint = kOrigin)
  {
    return set((x - wrtPoint.x) * factor + wrtPoint.x, (y - wrtPoint.y) * factor + wrtPoint.y);
  }

  // The mirror image across the line (through the foot of the perpendicular,
  // default tolerance). A line with a zero direction mirrors through the origin.
  OdGePoint2d& mirror(const OdGeLine2d& line);

  double operator[](unsigned i) const { return i == 0 ? x : y; }
  double& operator[](unsigned i) { return i == 0 ? x : y; }

  double x;
  double y;
};

inline OdGePoint2d operator*(const OdGeMatrix2d& m, const OdGePoint2d& p)
{
  return OdGePoint2d(p).transformBy(m);
}

#endif  // OD_GE_ODGEPOINT2D_H
