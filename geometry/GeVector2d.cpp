// 2d vectors, points and scales: the operations too large to inline.
#include <cmath>

#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeScale2d.h"
#include "Ge/OdGeVector2d.h"

const OdGeVector2d OdGeVector2d::kIdentity(0.0, 0.0);
const OdGeVector2d OdGeVector2d::kXAxis(1.0, 0.0);
const OdGeVector2d OdGeVector2d::kYAxis(0.0, 1.0);
const OdGeVector2d OdGeVector2d::kZeroVector(0.0, 0.0);
const OdGePoint2d OdGePoint2d::kOrigin(0.0, 0.0);
const OdGeScale2d OdGeScale2d::kIdentity(1.0, 1.0);

double OdGeVector2d::length() const
{
  // Only exact zeros take the early exit: a NaN component carries through.
  if (x == 0.0 && y == 0.0)
    return 0.0;
  const double ax = std::fabs(x), ay = std::fabs(y);
  const double m = ax > ay ? ax : ay;
  if (std::isinf(m))
    return m;
  const double qx = x / m, qy = y / m;
  return m * std::sqrt(qx * qx + qy * qy);
}

OdGeVector2d& OdGeVector2d::normalize(const OdGeTol& tol, int& status)
{
  const double len = length();
  if (len > tol.equalVector())
  {
    x /= len;
    y /= len;
    status = 0;
  }
  else
  {
    status = 1;
  }
  return *this;
}

OdGeVector2d& OdGeVector2d::normalize(const OdGeTol& tol)
{
  int status = 0;
  normalize(tol, status);
  if (status != 0)
    OdGeContext::errorFunc(eInvalidInput);
  return *this;
}

OdGeVector2d OdGeVector2d::normal(const OdGeTol& tol) const
{
  return OdGeVector2d(*this).normalize(tol);
}

double OdGeVector2d::normalizeGetLength(double eps)
{
  const double len = length();
  if (!(len > eps))
    return 0.0;
  x /= len;
  y /= len;
  return len;
}

double OdGeVector2d::angle() const
{
  const double a = std::atan2(y, x);
  // A tiny negative angle rounds up to exactly 2pi; callers accept the closed range.
  if (a < 0.0)
    return a + 2.0 * M_PI;
  if (a != 0.0)
    return a;  // also NaN
  // atan2 gives exactly 0 along the positive x axis and for vectors too short to
  // have a direction; those (the zero vector among them) answer 3pi/2.
  if (std::fabs(x) > 1e-10)
    return x < 0.0 ? M_PI : 0.0;
  return y <= 1e-10 ? 1.5 * M_PI : 0.5 * M_PI;
}

double OdGeVector2d::angleTo(const OdGeVector2d& v) const
{
  // A zero vector has no direction: normalising it reports invalid input.
  const OdGeVector2d u1 = normal(OdGeContext::zeroTol);
  const OdGeVector2d u2 = v.normal(OdGeContext::zeroTol);
  const double d = u1.dotProduct(u2);
  if (d >= 1.0)
    return 0.0;
  if (d <= -1.0)
    return M_PI;
  return std::acos(d);
}

bool OdGeVector2d::isUnitLength(const OdGeTol& tol) const
{
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool OdGeVector2d::isParallelTo(const OdGeVector2d& v, const OdGeTol& tol) const
{
  if (isZeroLength(tol) && v.isZeroLength(tol))
    return true;
  // One zero vector against a real direction reports invalid input here.
  const OdGeVector2d u1 = normal(tol);
  const OdGeVector2d u2 = v.normal(tol);
  const double t = tol.equalVector();
  return (u1 - u2).length() <= t || (u1 + u2).length() <= t;
}

bool OdGeVector2d::isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol) const
{
  return normal(tol).isEqualTo(v.normal(tol), tol);
}

namespace
{
// Status of the test forms: 1 for a zero-length first vector, 2 for the second.
int zeroStatus(const OdGeVector2d& a, const OdGeVector2d& b, const OdGeTol& tol)
{
  if (a.isZeroLength(tol)) return 1;
  if (b.isZeroLength(tol)) return 2;
  return 0;
}
}  // namespace

bool OdGeVector2d::isParallelTo(const OdGeVector2d& v, const OdGeTol& tol, int& status) const
{
  status = zeroStatus(*this, v, tol);
  return status == 0 && isParallelTo(v, tol);
}

bool OdGeVector2d::isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol, int& status) const
{
  status = zeroStatus(*this, v, tol);
  return status == 0 && isCodirectionalTo(v, tol);
}

bool OdGeVector2d::isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol, int& status) const
{
  status = zeroStatus(*this, v, tol);
  return status == 0 && isPerpendicularTo(v, tol);
}

OdGeVector2d& OdGeVector2d::rotateBy(double angle)
{
  const double c = std::cos(angle), s = std::sin(angle);
  return set(c * x - s * y, c * y + s * x);
}

OdGeVector2d& OdGeVector2d::mirror(const OdGeVector2d& line)
{
  const OdGeVector2d u = line.normal(OdGeTol(0.0));
  // A returning error hook leaves u unnormalised; only reflect across a unit vector.
  if (!(std::fabs(u.lengthSqrd() - 1.0) < 1e-9)) return *this;
  const double d = 2.0 * dotProduct(u);
  return set(d * u.x - x, d * u.y - y);
}

OdGeScale2d OdGeScale2d::inverse() const
{
  // A reciprocal of zero would be infinite and poison every product after it.
  if (sx == 0.0 || sy == 0.0)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  return OdGeScale2d(1.0 / sx, 1.0 / sy);
}

bool OdGeScale2d::isUniform(const OdGeTol& tol) const
{
  return std::fabs(std::fabs(sx) - std::fabs(sy)) <= tol.equalVector();
}

bool OdGeScale2d::isEqualTo(const OdGeScale2d& s, const OdGeTol& tol) const
{
  return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector();
}

OdGeMatrix2d& OdGeScale2d::getMatrix(OdGeMatrix2d& m) const
{
  m.setToIdentity();
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  return m;
}

OdGePoint2d& OdGePoint2d::rotateBy(double angle, const OdGePoint2d& wrtPoint)
{
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = x - wrtPoint.x, dy = y - wrtPoint.y;
  return set(dx * c - dy * s + wrtPoint.x, dy * c + dx * s + wrtPoint.y);
}
