// OdGeScale2d: scale factors along x and y.
#ifndef OD_GE_ODGESCALE2D_H
#define OD_GE_ODGESCALE2D_H

#include "Ge/OdGeContext.h"

class OdGeMatrix2d;

// Two doubles, copied by value; comparisons use the tolerance's vector value.
class OdGeScale2d
{
public:
  constexpr OdGeScale2d() : sx(1.0), sy(1.0) {}
  constexpr explicit OdGeScale2d(double factor) : sx(factor), sy(factor) {}
  constexpr OdGeScale2d(double xFactor, double yFactor) : sx(xFactor), sy(yFactor) {}

  // (1, 1).
  static const OdGeScale2d kIdentity;

  OdGeScale2d& set(double xFactor, double yFactor)
  {
    sx = xFactor;
    sy = yFactor;
    return *this;
  }

  OdGeScale2d operator*(const OdGeScale2d& s) const { return OdGeScale2d(sx * s.sx, sy * s.sy); }
  OdGeScale2d& operator*=(const OdGeScale2d& s) { return *this = *this * s; }
  OdGeScale2d& setToProduct(const OdGeScale2d& a, const OdGeScale2d& b) { return *this = a * b; }
  OdGeScale2d operator*(double f) const { return OdGeScale2d(sx * f, sy * f); }
  OdGeScale2d& operator*=(double f) { return *this = *this * f; }
  OdGeScale2d& setToProduct(const OdGeScale2d& s, double f) { return *this = s * f; }

  // Reciprocals of the factors; a zero factor reports code 5 through the hook
  // and, should the hook return, the scale is left unchanged.
  OdGeScale2d inverse() const;
  OdGeScale2d& invert() { return *this = inverse(); }

  // |sx| - |sy| within the vector tolerance (signs ignored).
  bool isUniform(const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isEqualTo(const OdGeScale2d& s, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool operator==(const OdGeScale2d& s) const { return isEqualTo(s); }
  bool operator!=(const OdGeScale2d& s) const { return !isEqualTo(s); }

  // m = scaling by the factors about the origin; returns m.
  OdGeMatrix2d& getMatrix(OdGeMatrix2d& m) const;

  double operator[](unsigned i) const { return i == 0 ? sx : sy; }
  double& operator[](unsigned i) { return i == 0 ? sx : sy; }

  double sx;
  double sy;
};

inline OdGeScale2d operator*(double f, const OdGeScale2d& s)
{
  return s * f;
}

#endif  // OD_GE_ODGESCALE2D_H
