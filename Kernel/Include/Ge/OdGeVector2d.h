// OdGeVector2d: a direction or displacement in the plane.
#ifndef OD_GE_ODGEVECTOR2D_H
#define OD_GE_ODGEVECTOR2D_H

#include <cmath>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix2d.h"

// Two doubles, copied by value. Tolerance tests use the tolerance's vector
// value. Angles are in radians, counter-clockwise from the x axis.
class OdGeVector2d
{
public:
  constexpr OdGeVector2d() : x(0.0), y(0.0) {}
  constexpr OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const OdGeVector2d kIdentity;  // (0, 0)
  static const OdGeVector2d kXAxis;     // (1, 0)
  static const OdGeVector2d kYAxis;     // (0, 1)
  static const OdGeVector2d kZeroVector;  // (0, 0)

  OdGeVector2d& set(double xx, double yy)
  {
    x = xx;
    y = yy;
    return *this;
  }

  OdGeVector2d operator-() const { return OdGeVector2d(-x, -y); }
  OdGeVector2d& negate()
  {
    x = -x;
    y = -y;
    return *this;
  }
  OdGeVector2d operator+(const OdGeVector2d& v) const { return OdGeVector2d(x + v.x, y + v.y); }
  OdGeVector2d operator-(const OdGeVector2d& v) const { return OdGeVector2d(x - v.x, y - v.y); }
  OdGeVector2d& operator+=(const OdGeVector2d& v)
  {
    x += v.x;
    y += v.y;
    return *this;
  }
  OdGeVector2d& operator-=(const OdGeVector2d& v)
  {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  OdGeVector2d operator*(double s) const { return OdGeVector2d(x * s, y * s); }
  OdGeVector2d& operator*=(double s)
  {
    x *= s;
    y *= s;
    return *this;
  }
  OdGeVector2d operator/(double s) const { return OdGeVector2d(x / s, y / s); }
  OdGeVector2d& operator/=(double s)
  {
    x /= s;
    y /= s;
    return *this;
  }

  OdGeVector2d& setToProduct(const OdGeVector2d& v, double s) { return set(v.x * s, v.y * s); }
  OdGeVector2d& setToSum(const OdGeVector2d& a, const OdGeVector2d& b) { return set(a.x + b.x, a.y + b.y); }
  // Counter-clockwise by `angle` radians.
  OdGeVector2d& rotateBy(double angle);
  // Reflection across the direction of `line`; a zero `line` reports code 5.
  OdGeVector2d& mirror(const OdGeVector2d& line);
  double dotProduct(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
  // The z component of the 3d cross product: x * v.y - y * v.x.
  double crossProduct(const OdGeVector2d& v) const { return x * v.y - y * v.x; }

  // Length without overflow: the larger component magnitude m times
  // sqrt((x/m)^2 + (y/m)^2); 0 for the zero vector.
  double length() const;
  double lengthSqrd() const { return x * x + y * y; }

  // Divides by the length when it is strictly above the vector tolerance;
  // otherwise reports code 5 through the hook and leaves the vector should the
  // hook return.
  OdGeVector2d& normalize(const OdGeTol& tol = OdGeContext::defaultTol);
  // As above without the hook: status 0 when normalised, 1 when too short.
  OdGeVector2d& normalize(const OdGeTol& tol, int& status);
  OdGeVector2d normal(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // When the length is strictly above eps: divides by it and returns it;
  // otherwise returns 0 and leaves the vector.
  double normalizeGetLength(double eps = 1e-300);

  // The quarter turn counter-clockwise, (-y, x).
  OdGeVector2d perpVector() const { return OdGeVector2d(-y, x); }
  // Direction angle in [0, 2pi] (a tiny negative y rounds to exactly 2pi).
  // Vectors with no x component above 1e-10 and atan2 exactly 0, the zero vector
  // among them, answer 3pi/2.
  double angle() const;
  // Unsigned angle between the two vectors in [0, pi]; a zero vector reports
  // code 5 through the error hook.
  double angleTo(const OdGeVector2d& v) const;

  bool isZeroLength(const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    return lengthSqrd() <= tol.equalVector() * tol.equalVector();
  }
  bool isUnitLength(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The length of the difference at most the vector tolerance (a distance test,
  // not a component-wise one).
  bool isEqualTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    return OdGeVector2d(x - v.x, y - v.y).length() <= tol.equalVector();
  }
  bool operator==(const OdGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const OdGeVector2d& v) const { return !isEqualTo(v); }
  // The unit vectors within the tolerance of each other, direction allowed to
  // flip; two zero-length vectors are parallel, one zero-length vector against a
  // real direction reports code 5 through the error hook.
  bool isParallelTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Both normalised (code 5 for a zero-length one), then isEqualTo.
  bool isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Status forms: 1 (and false) when this vector is zero-length under `tol`,
  // 2 when `v` is, else 0 and the answer of the form without status.
  bool isParallelTo(const OdGeVector2d& v, const OdGeTol& tol, int& status) const;
  bool isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol, int& status) const;
  bool isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol, int& status) const;
  // |dot product of the vectors as they are| <= vectorTol (not normalised).
  bool isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    return std::fabs(dotProduct(v)) <= tol.equalVector();
  }

  // The 2x2 block of the matrix times this vector (no translation).
  OdGeVector2d& transformBy(const OdGeMatrix2d& m)
  {
    return set(m.entry[0][0] * x + m.entry[0][1] * y, m.entry[1][0] * x + m.entry[1][1] * y);
  }
  OdGeVector2d& setToProduct(const OdGeMatrix2d& m, const OdGeVector2d& v)
  {
    return *this = OdGeVector2d(v).transformBy(m);
  }

  double operator[](unsigned i) const { return i == 0 ? x : y; }
  double& operator[](unsigned i) { return i == 0 ? x : y; }

  double x;
  double y;
};

inline OdGeVector2d operator*(double s, const OdGeVector2d& v)
{
  return OdGeVector2d(v.x * s, v.y * s);
}

inline OdGeVector2d operator*(const OdGeMatrix2d& m, const OdGeVector2d& v)
{
  return OdGeVector2d(v).transformBy(m);
}

#endif  // OD_GE_ODGEVECTOR2D_H
