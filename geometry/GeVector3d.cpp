// 3d vectors, points and scales: the operations too large to inline.
#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"

const OdGeVector3d OdGeVector3d::kZero(0.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kXAxis(1.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kYAxis(0.0, 1.0, 0.0);
const OdGeVector3d OdGeVector3d::kZAxis(0.0, 0.0, 1.0);
const OdGePoint3d OdGePoint3d::kOrigin(0.0, 0.0, 0.0);
const OdGeScale3d OdGeScale3d::kIdentity(1.0, 1.0, 1.0);

OdGeVector3d& OdGeVector3d::normalize(const OdGeTol& tol, int& status)
{
  const double len = length();
  if (len > tol.equalVector())
  {
    x /= len;
    y /= len;
    z /= len;
    status = 0;
  }
  else
  {
    status = 1;
  }
  return *this;
}

OdGeVector3d& OdGeVector3d::normalize(const OdGeTol& tol)
{
  int status = 0;
  normalize(tol, status);
  if (status != 0)
    OdGeContext::errorFunc(eInvalidInput);
  return *this;
}

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const
{
  return OdGeVector3d(*this).normalize(tol);
}

double OdGeVector3d::normalizeGetLength(double eps)
{
  const double len = length();
  if (!(len > eps))
    return 0.0;
  x /= len;
  y /= len;
  z /= len;
  return len;
}

OdGeVector3d& OdGeVector3d::setLength(double len)
{
  normalizeGetLength(1e-300);
  return *this *= len;
}

bool OdGeVector3d::isUnitLength(const OdGeTol& tol) const
{
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

namespace
{
// One body for the parallel and codirectional tests; `mayFlip` allows the
// second direction to be reversed.
bool parallelTest(const OdGeVector3d& a, const OdGeVector3d& b, const OdGeTol& tol, int& status,
                  bool mayFlip)
{
  const double la = a.length();
  const double lb = b.length();
  const double t = tol.equalVector();
  if (!(la > t))
  {
    status = 1;
    return !(lb > t);
  }
  if (!(lb > t))
  {
    status = 2;
    return false;
  }
  status = 0;
  const OdGeVector3d ua = a / la;
  const OdGeVector3d ub = b / lb;
  if (ua.isEqualTo(ub, tol))
    return true;
  return mayFlip && ua.isEqualTo(-ub, tol);
}
}  // namespace

bool OdGeVector3d::isParallelTo(const OdGeVector3d& v, const OdGeTol& tol, int& status) const
{
  return parallelTest(*this, v, tol, status, true);
}

bool OdGeVector3d::isParallelTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  int status = 0;
  return parallelTest(*this, v, tol, status, true);
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol, int& status) const
{
  return parallelTest(*this, v, tol, status, false);
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  int status = 0;
  return parallelTest(*this, v, tol, status, false);
}

bool OdGeVector3d::isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol, int& status) const
{
  OdGeVector3d u1(*this);
  u1.normalize(tol, status);
  if (status != 0)
    return true;
  OdGeVector3d u2(v);
  u2.normalize(tol, status);
  if (status != 0)
  {
    status = 2;
    return true;
  }
  return std::fabs(u1.dotProduct(u2)) <= tol.equalVector();
}

bool OdGeVector3d::isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
  int status = 0;
  return isPerpendicularTo(v, tol, status);
}

double OdGeVector3d::angleTo(const OdGeVector3d& v) const
{
  OdGeVector3d u1(*this);
  OdGeVector3d u2(v);
  const double l1 = u1.normalizeGetLength(1e-300);
  const double l2 = u2.normalizeGetLength(1e-300);
  if (std::fabs(l1) <= 1e-10 || std::fabs(l2) <= 1e-10)
    return 0.0;
  // atan2 of the sine and cosine stays accurate near 0 and pi, where acos of
  // the dot product loses half its digits.
  return std::atan2(u1.crossProduct(u2).length(), u1.dotProduct(u2));
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const
{
  const double angle = angleTo(v);
  if (reference.dotProduct(crossProduct(v)) < -1e-10)
    return 2.0 * M_PI - angle;
  return angle;
}

OdGeVector3d OdGeVector3d::perpVector() const
{
  OdGeVector3d out;
  OdGeContext::orthoVectorFunc(*this, out);
  return out;
}

OdGeVector3d OdGeVector3d::orthoProject(const OdGeVector3d& planeNormal) const
{
  const OdGeVector3d n = planeNormal.normal(OdGeContext::defaultTol);
  return *this - n * dotProduct(n);
}

OdGeVector3d OdGeVector3d::orthoProject(const OdGeVector3d& planeNormal, const OdGeTol& tol,
                                        int& status) const
{
  OdGeVector3d n(planeNormal);
  n.normalize(tol, status);
  if (status != 0)
    return *this;
  return *this - n * dotProduct(n);
}

OdGeVector3d& OdGeVector3d::mirror(const OdGeVector3d& planeNormal)
{
  const OdGeVector3d n = planeNormal.normal(OdGeContext::defaultTol);
  return *this -= n * (2.0 * dotProduct(n));
}

OdGeVector3d& OdGeVector3d::rotateBy(double angle, const OdGeVector3d& axis)
{
  return transformBy(OdGeMatrix3d::rotation(angle, axis, OdGePoint3d::kOrigin));
}

unsigned OdGeVector3d::largestElement() const
{
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  return ax > ay ? (ax > az ? 0u : 2u) : (ay > az ? 1u : 2u);
}

OdGeScale3d OdGeScale3d::inverse() const
{
  // A reciprocal of zero would be infinite and poison every product after it.
  if (sx == 0.0 || sy == 0.0 || sz == 0.0)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  return OdGeScale3d(1.0 / sx, 1.0 / sy, 1.0 / sz);
}

bool OdGeScale3d::isUniform(const OdGeTol& tol) const
{
  const double ax = std::fabs(sx), ay = std::fabs(sy), az = std::fabs(sz);
  return std::fabs(ax - ay) <= tol.equalVector() && std::fabs(ay - az) <= tol.equalVector();
}

bool OdGeScale3d::isEqualTo(const OdGeScale3d& s, const OdGeTol& tol) const
{
  const double t = tol.equalVector();
  return std::fabs(sx - s.sx) <= t && std::fabs(sy - s.sy) <= t && std::fabs(sz - s.sz) <= t;
}

OdGeMatrix3d& OdGeScale3d::getMatrix(OdGeMatrix3d& m) const
{
  return m.setToScaling(*this, OdGePoint3d::kOrigin);
}

OdGeScale3d::operator OdGeMatrix3d() const
{
  OdGeMatrix3d m;
  return getMatrix(m);
}

OdGeScale3d& OdGeScale3d::extractScale(const OdGeMatrix3d& m)
{
  sx = m.getCsXAxis().length();
  sy = m.getCsYAxis().length();
  sz = m.getCsZAxis().length();
  return *this;
}

OdGeScale3d& OdGeScale3d::removeScale(OdGeMatrix3d& m)
{
  extractScale(m);
  if (!(m.det() > 0.0))
    sx = -sx;
  // A zero column has no direction to keep; dividing by it would fill the
  // matrix with NaN.
  if (sx == 0.0 || sy == 0.0 || sz == 0.0)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis, zAxis;
  m.getCoordSystem(origin, xAxis, yAxis, zAxis);
  m.setCoordSystem(origin, xAxis / sx, yAxis / sy, zAxis / sz);
  return *this;
}
