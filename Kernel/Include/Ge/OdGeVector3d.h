// OdGeVector3d: a direction or displacement in space.
#ifndef OD_GE_ODGEVECTOR3D_H
#define OD_GE_ODGEVECTOR3D_H

#include <cmath>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix3d.h"

class OdGePlanarEnt;
class OdGeVector2d;

// Three doubles, copied by value. Tolerance tests use the tolerance's vector
// value. Tests that take an int& status set it to 0 when both vectors were
// usable, 1 when this vector was too short, 2 when the argument was too short.
// Angles are in radians.
class OdGeVector3d
{
public:
  constexpr OdGeVector3d() : x(0.0), y(0.0), z(0.0) {}
  constexpr OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The vector w.x * axis1 + w.y * axis2 of the plane's axes as stored.
  OdGeVector3d(const OdGePlanarEnt& plane, const OdGeVector2d& w);

  static const OdGeVector3d kZero;
  static const OdGeVector3d kXAxis;
  static const OdGeVector3d kYAxis;
  static const OdGeVector3d kZAxis;

  OdGeVector3d& set(double xx, double yy, double zz)
  {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }

  // Arithmetic.
  OdGeVector3d operator-() const { return OdGeVector3d(-x, -y, -z); }
  OdGeVector3d& negate()
  {
    x = -x;
    y = -y;
    z = -z;
    return *this;
  }
  OdGeVector3d operator+(const OdGeVector3d& v) const { return OdGeVector3d(x + v.x, y + v.y, z + v.z); }
  OdGeVector3d operator-(const OdGeVector3d& v) const { return OdGeVector3d(x - v.x, y - v.y, z - v.z); }
  OdGeVector3d& operator+=(const OdGeVector3d& v)
  {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  OdGeVector3d& operator-=(const OdGeVector3d& v)
  {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  OdGeVector3d operator*(double s) const { return OdGeVector3d(x * s, y * s, z * s); }
  OdGeVector3d& operator*=(double s)
  {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  OdGeVector3d operator/(double s) const { return OdGeVector3d(x / s, y / s, z / s); }
  OdGeVector3d& operator/=(double s)
  {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  OdGeVector3d crossProduct(const OdGeVector3d& v) const
  {
    return OdGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
  }

  // Euclidean length without overflow or underflow: the largest component
  // magnitude m times sqrt((x/m)^2 + (y/m)^2 + (z/m)^2); 0 for the zero vector.
  double length() const;
  // x^2 + y^2 + z^2.
  double lengthSqrd() const { return x * x + y * y + z * z; }

  // Divides by the length when it is strictly above the vector tolerance (status
  // 0); otherwise leaves the vector and sets status 1.
  OdGeVector3d& normalize(const OdGeTol& tol, int& status);
  // As above; a too-short vector reports code 5 through the hook and is left as
  // it is should the hook return.
  OdGeVector3d& normalize(const OdGeTol& tol = OdGeContext::defaultTol);
  // A normalised copy (code 5 on a too-short vector).
  OdGeVector3d normal(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // When the length is strictly above eps: divides by it and returns it;
  // otherwise returns 0 and leaves the vector.
  double normalizeGetLength(double eps = 1e-300);
  // Scales the vector to the given length (a vector of length 1e-300 or less is
  // only multiplied by it).
  OdGeVector3d& setLength(double length);

  // x^2 + y^2 + z^2 <= vectorTol^2.
  bool isZeroLength(const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    return lengthSqrd() <= tol.equalVector() * tol.equalVector();
  }
  // |length - 1| <= vectorTol.
  bool isUnitLength(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Each component difference at most the vector tolerance (a box test).
  bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    const double t = tol.equalVector();
    return std::fabs(x - v.x) <= t && std::fabs(y - v.y) <= t && std::fabs(z - v.z) <= t;
  }
  bool operator==(const OdGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const OdGeVector3d& v) const { return !isEqualTo(v); }

  // Unit vectors equal within the tolerance, the direction allowed to flip. Two
  // too-short vectors are parallel; one too-short vector is not parallel to a
  // usable one.
  bool isParallelTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isParallelTo(const OdGeVector3d& v, const OdGeTol& tol, int& status) const;
  // As isParallelTo with the same direction required.
  bool isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol, int& status) const;
  // |u1 . u2| <= vectorTol for the unit vectors; a too-short vector counts as
  // perpendicular to anything.
  bool isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol, int& status) const;

  // Unsigned angle in [0, pi]; 0 when either vector is (nearly) zero.
  double angleTo(const OdGeVector3d& v) const;
  // Angle in [0, 2pi) measured counter-clockwise about `reference`.
  double angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const;

  // A unit perpendicular chosen by OdGeContext::orthoVectorFunc.
  OdGeVector3d perpVector() const;

  // The component in the plane of the normal (code 5 for a too-short normal).
  OdGeVector3d orthoProject(const OdGeVector3d& planeNormal) const;
  // As above; a too-short normal sets status 1 and returns this vector.
  OdGeVector3d orthoProject(const OdGeVector3d& planeNormal, const OdGeTol& tol, int& status) const;
  // Reflection in the plane of the normal (code 5 for a too-short normal).
  OdGeVector3d& mirror(const OdGeVector3d& planeNormal);
  // Rotation about an axis through the origin (code 5 for |angle| > 1e10 or a
  // zero axis).
  OdGeVector3d& rotateBy(double angle, const OdGeVector3d& axis);

  // The 3x3 block of the matrix times this vector (no translation, no perspective).
  OdGeVector3d& transformBy(const OdGeMatrix3d& m)
  {
    return *this = OdGeVector3d(m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2] * z,
                                m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2] * z,
                                m.entry[2][0] * x + m.entry[2][1] * y + m.entry[2][2] * z);
  }
  OdGeVector3d& setToProduct(const OdGeMatrix3d& m, const OdGeVector3d& v)
  {
    return *this = OdGeVector3d(v).transformBy(m);
  }

  // w.x * axis1 + w.y * axis2 with the plane's axes as stored (not normalised).
  OdGeVector3d& set(const OdGePlanarEnt& plane, const OdGeVector2d& w);
  // The components (v . a1, v . a2) along the plane's unit axes.
  OdGeVector2d convert2d(const OdGePlanarEnt& plane) const;
  // The direction angle in [0, 2pi) of convert2d (plane).
  double angleOnPlane(const OdGePlanarEnt& plane) const;

  // Index of the component of largest magnitude; ties go to the later index.
  unsigned largestElement() const;

  double operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }

  double x;
  double y;
  double z;
};

inline OdGeVector3d operator*(double s, const OdGeVector3d& v)
{
  return OdGeVector3d(v.x * s, v.y * s, v.z * s);
}

inline OdGeVector3d operator*(const OdGeMatrix3d& m, const OdGeVector3d& v)
{
  return OdGeVector3d(v).transformBy(m);
}

inline double OdGeVector3d::length() const
{
  // A NaN component must not read as zero length: only exact zeros take the
  // early exit, and a NaN then carries through the divisions.
  if (x == 0.0 && y == 0.0 && z == 0.0)
    return 0.0;
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  double m = ax > ay ? ax : ay;
  if (az > m)
    m = az;
  if (std::isinf(m))
    return m;
  const double qx = x / m, qy = y / m, qz = z / m;
  return m * std::sqrt(qx * qx + qy * qy + qz * qz);
}

#endif  // OD_GE_ODGEVECTOR3D_H
