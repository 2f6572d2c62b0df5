// OdGeScale3d: scale factors along x, y and z.
#ifndef OD_GE_ODGESCALE3D_H
#define OD_GE_ODGESCALE3D_H

#include "Ge/OdGeContext.h"

class OdGeMatrix3d;

// Three doubles, copied by value; comparisons use the tolerance's vector value.
class OdGeScale3d
{
public:
  constexpr OdGeScale3d() : sx(1.0), sy(1.0), sz(1.0) {}
  constexpr explicit OdGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr OdGeScale3d(double xFactor, double yFactor, double zFactor) : sx(xFactor), sy(yFactor), sz(zFactor) {}

  // (1, 1, 1).
  static const OdGeScale3d kIdentity;

  OdGeScale3d& set(double xFactor, double yFactor, double zFactor)
  {
    sx = xFactor;
    sy = yFactor;
    sz = zFactor;
    return *this;
  }

  // Component-wise products.
  OdGeScale3d operator*(const OdGeScale3d& s) const { return OdGeScale3d(sx * s.sx, sy * s.sy, sz * s.sz); }
  OdGeScale3d& operator*=(const OdGeScale3d& s) { return *this = *this * s; }
  OdGeScale3d& setToProduct(const OdGeScale3d& a, const OdGeScale3d& b) { return *this = a * b; }
  OdGeScale3d operator*(double f) const { return OdGeScale3d(sx * f, sy * f, sz * f); }
  OdGeScale3d& operator*=(double f) { return *this = *this * f; }
  OdGeScale3d& setToProduct(const OdGeScale3d& s, double f) { return *this = s * f; }

  // Reciprocals of the three factors. A zero factor has none: it reports code 5
  // through the hook and, should the hook return, the scale is left unchanged.
  OdGeScale3d inverse() const;
  OdGeScale3d& invert() { return *this = inverse(); }

  // |sx| - |sy| and |sy| - |sz| both within the vector tolerance (signs ignored).
  bool isUniform(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Each factor difference at most the vector tolerance.
  bool isEqualTo(const OdGeScale3d& s, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool operator==(const OdGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const OdGeScale3d& s) const { return !isEqualTo(s); }

  // m = scaling by the factors about the origin; returns m.
  OdGeMatrix3d& getMatrix(OdGeMatrix3d& m) const;
  operator OdGeMatrix3d() const;

  // The lengths of the matrix's axis columns.
  OdGeScale3d& extractScale(const OdGeMatrix3d& m);
  // extractScale (sx negated when the 3x3 determinant is not positive), then the
  // matrix is rebuilt from its origin and its axes divided by the factors. A zero
  // factor reports code 5 through the hook and leaves the matrix unchanged.
  OdGeScale3d& removeScale(OdGeMatrix3d& m);

  double operator[](unsigned i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double& operator[](unsigned i) { return i == 0 ? sx : (i == 1 ? sy : sz); }

  double sx;
  double sy;
  double sz;
};

inline OdGeScale3d operator*(double f, const OdGeScale3d& s)
{
  return s * f;
}

#endif  // OD_GE_ODGESCALE3D_H
