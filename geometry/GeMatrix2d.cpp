// 2d matrices: products, tests, inverse and the transform builders.
#include <cmath>
#include <utility>

#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector2d.h"

const OdGeMatrix2d OdGeMatrix2d::kIdentity;

OdGeMatrix2d& OdGeMatrix2d::setToProduct(const OdGeMatrix2d& a, const OdGeMatrix2d& b)
{
  // Written into a temporary so that a or b may be this matrix.
  OdGeMatrix2d r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.entry[i][j] = a.entry[i][0] * b.entry[0][j] + a.entry[i][1] * b.entry[1][j] + a.entry[i][2] * b.entry[2][j];
  return *this = r;
}

OdGeMatrix2d& OdGeMatrix2d::postMultBy(const OdGeMatrix2d& right)
{
  return setToProduct(*this, right);
}

OdGeMatrix2d& OdGeMatrix2d::preMultBy(const OdGeMatrix2d& left)
{
  return setToProduct(left, *this);
}

OdGeMatrix2d OdGeMatrix2d::operator*(const OdGeMatrix2d& right) const
{
  OdGeMatrix2d r;
  return r.setToProduct(*this, right);
}

OdGeMatrix2d OdGeMatrix2d::transpose() const
{
  OdGeMatrix2d r(*this);
  return r.transposeIt();
}

OdGeMatrix2d& OdGeMatrix2d::transposeIt()
{
  std::swap(entry[0][1], entry[1][0]);
  std::swap(entry[0][2], entry[2][0]);
  std::swap(entry[1][2], entry[2][1]);
  return *this;
}

bool OdGeMatrix2d::isEqualTo(const OdGeMatrix2d& other, const OdGeTol& tol) const
{
  const double t = tol.equalVector();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!(std::fabs(entry[i][j] - other.entry[i][j]) <= t))
        return false;
  return true;
}

bool OdGeMatrix2d::isSingular(const OdGeTol& tol) const
{
  return std::fabs(det()) <= tol.equalPoint();
}

namespace
{
OdGeVector2d xColumn(const OdGeMatrix2d& m)
{
  return OdGeVector2d(m.entry[0][0], m.entry[1][0]);
}

OdGeVector2d yColumn(const OdGeMatrix2d& m)
{
  return OdGeVector2d(m.entry[0][1], m.entry[1][1]);
}
}  // namespace

bool OdGeMatrix2d::isScaledOrtho(const OdGeTol& tol) const
{
  return xColumn(*this).isPerpendicularTo(yColumn(*this), tol);
}

bool OdGeMatrix2d::isUniScaledOrtho(const OdGeTol& tol) const
{
  const OdGeVector2d x = xColumn(*this), y = yColumn(*this);
  if (x.isZeroLength(tol) || y.isZeroLength(tol) || !x.isPerpendicularTo(y, tol))
    return false;
  return std::fabs(x.length() - y.length()) <= tol.equalVector();
}

bool OdGeMatrix2d::isUniScaledOrtho(double& scale) const
{
  const OdGeTol& tol = OdGeContext::defaultTol;
  const OdGeVector2d x = xColumn(*this), y = yColumn(*this);
  if (x.isZeroLength(tol) || y.isZeroLength(tol) || !x.isPerpendicularTo(y, tol))
    return false;
  const double lx = x.length(), ly = y.length();
  scale = lx > ly ? lx : ly;
  return std::fabs(lx - ly) <= 1e-10;
}

double OdGeMatrix2d::scale() const
{
  const double lx = xColumn(*this).length(), ly = yColumn(*this).length();
  return lx > ly ? lx : ly;
}

OdGeMatrix2d OdGeMatrix2d::inverse() const
{
  const double(*m)[3] = entry;
  const double d = det();
  OdGeMatrix2d r;
  // A non-finite determinant is as unusable as a vanishing one.
  if (!(std::fabs(d) > 1e-100) || !std::isfinite(d))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return r;
  }
  r.entry[0][0] = m[1][1] / d;
  r.entry[0][1] = -m[0][1] / d;
  r.entry[1][0] = -m[1][0] / d;
  r.entry[1][1] = m[0][0] / d;
  r.entry[0][2] = (m[0][1] * m[1][2] - m[1][1] * m[0][2]) / d;
  r.entry[1][2] = -(m[1][2] * m[0][0] - m[0][2] * m[1][0]) / d;
  for (int i = 0; i < 2; ++i)
  {
    for (int j = 0; j < 3; ++j)
    {
      if (!std::isfinite(r.entry[i][j]))
      {
        OdGeContext::errorFunc(eInvalidInput);
        return OdGeMatrix2d();
      }
    }
  }
  return r;
}

OdGeMatrix2d& OdGeMatrix2d::invert()
{
  return *this = inverse();
}

OdGeMatrix2d& OdGeMatrix2d::setTranslation(const OdGeVector2d& v)
{
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

OdGeVector2d OdGeMatrix2d::translation() const
{
  return OdGeVector2d(entry[0][2], entry[1][2]);
}

OdGeMatrix2d& OdGeMatrix2d::setCoordSystem(const OdGePoint2d& origin, const OdGeVector2d& xAxis,
                                           const OdGeVector2d& yAxis)
{
  setToIdentity();
  entry[0][0] = xAxis.x;
  entry[1][0] = xAxis.y;
  entry[0][1] = yAxis.x;
  entry[1][1] = yAxis.y;
  entry[0][2] = origin.x;
  entry[1][2] = origin.y;
  return *this;
}

void OdGeMatrix2d::getCoordSystem(OdGePoint2d& origin, OdGeVector2d& xAxis, OdGeVector2d& yAxis) const
{
  xAxis = xColumn(*this);
  yAxis = yColumn(*this);
  origin.set(entry[0][2], entry[1][2]);
}

OdGeMatrix2d& OdGeMatrix2d::setToTranslation(const OdGeVector2d& v)
{
  setToIdentity();
  return setTranslation(v);
}

OdGeMatrix2d OdGeMatrix2d::translation(const OdGeVector2d& v)
{
  OdGeMatrix2d m;
  return m.setTranslation(v);
}

OdGeMatrix2d& OdGeMatrix2d::setToRotation(double angle, const OdGePoint2d& center)
{
  const double co = std::cos(angle);
  const double si = std::sin(angle);
  const double cx = center.x, cy = center.y;
  entry[0][0] = co;
  entry[0][1] = -si;
  entry[0][2] = cx - co * cx + si * cy;
  entry[1][0] = si;
  entry[1][1] = co;
  entry[1][2] = cy - si * cx - co * cy;
  entry[2][0] = 0.0;
  entry[2][1] = 0.0;
  entry[2][2] = 1.0;
  return *this;
}

OdGeMatrix2d OdGeMatrix2d::rotation(double angle, const OdGePoint2d& center)
{
  OdGeMatrix2d m;
  return m.setToRotation(angle, center);
}

OdGeMatrix2d& OdGeMatrix2d::setToScaling(double scale, const OdGePoint2d& center)
{
  *this = kIdentity;
  entry[0][0] = scale;
  entry[1][1] = scale;
  entry[0][2] = center.x - center.x * scale;
  entry[1][2] = center.y - scale * center.y;
  return *this;
}

OdGeMatrix2d OdGeMatrix2d::scaling(double scale, const OdGePoint2d& center)
{
  OdGeMatrix2d m;
  return m.setToScaling(scale, center);
}

OdGeMatrix2d& OdGeMatrix2d::setToMirroring(const OdGePoint2d& point)
{
  // T(p) * diag(-1, -1, 1) * T(-p).
  OdGeMatrix2d flip;
  flip.entry[0][0] = -1.0;
  flip.entry[1][1] = -1.0;
  return *this = translation(point.asVector()) * flip * translation(-point.asVector());
}

OdGeMatrix2d OdGeMatrix2d::mirroring(const OdGePoint2d& point)
{
  OdGeMatrix2d m;
  return m.setToMirroring(point);
}

OdGeMatrix2d& OdGeMatrix2d::setToAlignCoordSystems(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromXAxis,
                                                   const OdGeVector2d& fromYAxis, const OdGePoint2d& toOrigin,
                                                   const OdGeVector2d& toXAxis, const OdGeVector2d& toYAxis)
{
  OdGeMatrix2d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis);
  return *this = to * from.invert();
}

OdGeMatrix2d OdGeMatrix2d::alignCoordSystems(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromXAxis,
                                             const OdGeVector2d& fromYAxis, const OdGePoint2d& toOrigin,
                                             const OdGeVector2d& toXAxis, const OdGeVector2d& toYAxis)
{
  OdGeMatrix2d m;
  return m.setToAlignCoordSystems(fromOrigin, fromXAxis, fromYAxis, toOrigin, toXAxis, toYAxis);
}
