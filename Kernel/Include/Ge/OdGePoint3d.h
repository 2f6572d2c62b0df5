// OdGePoint3d: a position in space.
#ifndef OD_GE_ODGEPOINT3D_H
#define OD_GE_ODGEPOINT3D_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeVector3d.h"

class OdGePlanarEnt;
class OdGePlane;
class OdGePoint2d;

// Three doubles, copied by value. Two points are equal when the squared distance
// between them does not exceed the square of the tolerance's point value.
class OdGePoint3d
{
public:
  constexpr OdGePoint3d() : x(0.0), y(0.0), z(0.0) {}
  constexpr OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  // (0, 0, 0).
  static const OdGePoint3d kOrigin;

  OdGePoint3d& set(double xx, double yy, double zz)
  {
    x = xx;
    y = yy;
    z = zz;
    return *this;
  }

  OdGePoint3d operator+(const OdGeVector3d& v) const { return OdGePoint3d(x + v.x, y + v.y, z + v.z); }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return OdGePoint3d(x - v.x, y - v.y, z - v.z); }
  OdGePoint3d& operator+=(const OdGeVector3d& v)
  {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  OdGePoint3d& operator-=(const OdGeVector3d& v)
  {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  // The vector from p to this point.
  OdGeVector3d operator-(const OdGePoint3d& p) const { return OdGeVector3d(x - p.x, y - p.y, z - p.z); }
  OdGePoint3d operator*(double s) const { return OdGePoint3d(x * s, y * s, z * s); }
  OdGePoint3d operator/(double s) const { return OdGePoint3d(x / s, y / s, z / s); }

  // The vector from the origin.
  OdGeVector3d asVector() const { return OdGeVector3d(x, y, z); }

  // Euclidean distance (without overflow).
  double distanceTo(const OdGePoint3d& p) const { return (*this - p).length(); }
  // Squared distance at most pointTol^2.
  bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::defaultTol) const
  {
    return (*this - p).isZeroLength(OdGeTol(tol.equalPoint()));
  }
  bool operator==(const OdGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const OdGePoint3d& p) const { return !isEqualTo(p); }

  // Full 4x4 transform: the result is divided by the homogeneous coordinate of
  // the bottom row when that row is not (0, 0, 0, 1).
  OdGePoint3d& transformBy(const OdGeMatrix3d& m);
  OdGePoint3d& setToProduct(const OdGeMatrix3d& m, const OdGePoint3d& p)
  {
    *this = p;
    return transformBy(m);
  }

  // The point moved along `vect` onto the plane (default tolerance). A direction
  // parallel to the plane reports code 148 ("Invalid axis"); should the hook
  // return, the origin is answered.
  OdGePoint3d project(const OdGePlane& plane, const OdGeVector3d& vect) const;
  // The foot of the perpendicular on the plane.
  OdGePoint3d orthoProject(const OdGePlane& plane) const;
  // The point's coordinates in the plane's system: ((p - origin) . axis1,
  // (p - origin) . axis2) with the axes as the plane gives them (not normalised).
  OdGePoint2d convert2d(const OdGePlanarEnt& plane) const;
  // The mirror image in the plane.
  OdGePoint3d& mirror(const OdGePlane& plane);

  double operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }

  double x;
  double y;
  double z;
};

inline OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m)
{
  const double* r0 = m.entry[0];
  const double* r1 = m.entry[1];
  const double* r2 = m.entry[2];
  const double* r3 = m.entry[3];
  const double nx = r0[0] * x + r0[1] * y + r0[2] * z + r0[3];
  const double ny = r1[0] * x + r1[1] * y + r1[2] * z + r1[3];
  const double nz = r2[0] * x + r2[1] * y + r2[2] * z + r2[3];
  // The affine case is nearly every call; the division is for projections.
  if (r3[0] == 0.0 && r3[1] == 0.0 && r3[2] == 0.0 && r3[3] == 1.0)
    return set(nx, ny, nz);
  const double w = r3[0] * x + r3[1] * y + r3[2] * z + r3[3];
  return set(nx / w, ny / w, nz / w);
}

inline OdGePoint3d operator*(const OdGeMatrix3d& m, const OdGePoint3d& p)
{
  return OdGePoint3d(p).transformBy(m);
}

#endif  // OD_GE_ODGEPOINT3D_H
