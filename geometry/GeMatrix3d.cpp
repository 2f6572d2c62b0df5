// 3d matrices: products, tests, inverse and the transform builders.
#include <cmath>

#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"

const OdGeMatrix3d OdGeMatrix3d::kIdentity;

OdGeMatrix3d& OdGeMatrix3d::setToProduct(const OdGeMatrix3d& a, const OdGeMatrix3d& b)
{
  // Written into a temporary so that a or b may be this matrix.
  OdGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
  {
    for (int j = 0; j < 4; ++j)
    {
      r.entry[i][j] = a.entry[i][0] * b.entry[0][j] + a.entry[i][1] * b.entry[1][j] +
                      a.entry[i][2] * b.entry[2][j] + a.entry[i][3] * b.entry[3][j];
    }
  }
  return *this = r;
}

OdGeMatrix3d& OdGeMatrix3d::postMultBy(const OdGeMatrix3d& right)
{
  return setToProduct(*this, right);
}

OdGeMatrix3d& OdGeMatrix3d::preMultBy(const OdGeMatrix3d& left)
{
  return setToProduct(left, *this);
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& right) const
{
  OdGeMatrix3d r;
  return r.setToProduct(*this, right);
}

OdGeMatrix3d OdGeMatrix3d::transpose() const
{
  OdGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.entry[i][j] = entry[j][i];
  return r;
}

OdGeMatrix3d& OdGeMatrix3d::transposeIt()
{
  return *this = transpose();
}

bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& other, const OdGeTol& tol) const
{
  const double t = tol.equalVector();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!(std::fabs(entry[i][j] - other.entry[i][j]) <= t))
        return false;
  return true;
}

double OdGeMatrix3d::det() const
{
  const double(*m)[4] = entry;
  return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] -
         m[0][2] * m[1][1] * m[2][0] - m[0][1] * m[1][0] * m[2][2] - m[0][0] * m[1][2] * m[2][1];
}

bool OdGeMatrix3d::isPerspective(const OdGeTol& tol) const
{
  const double t = tol.equalVector();
  return std::fabs(entry[3][0]) > t || std::fabs(entry[3][1]) > t || std::fabs(entry[3][2]) > t;
}

bool OdGeMatrix3d::isSingular(const OdGeTol& tol) const
{
  const OdGeVector3d x = getCsXAxis(), y = getCsYAxis(), z = getCsZAxis();
  if (x.isZeroLength(tol) || y.isZeroLength(tol) || z.isZeroLength(tol))
    return true;
  return x.isParallelTo(y, tol) || y.isParallelTo(z, tol) || z.isParallelTo(x, tol);
}

bool OdGeMatrix3d::isScaledOrtho(const OdGeTol& tol) const
{
  const OdGeVector3d x = getCsXAxis(), y = getCsYAxis(), z = getCsZAxis();
  return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) && z.isPerpendicularTo(x, tol);
}

bool OdGeMatrix3d::isUniScaledOrtho(const OdGeTol& tol) const
{
  const double a = getCsXAxis().length(), b = getCsYAxis().length(), c = getCsZAxis().length();
  const double t = tol.equalVector();
  if (!(std::fabs(a - b) <= t && std::fabs(a - c) <= t && std::fabs(b - c) <= t))
    return false;
  return isScaledOrtho(tol);
}

double OdGeMatrix3d::scale() const
{
  double m = getCsXAxis().lengthSqrd();
  const double ly = getCsYAxis().lengthSqrd(), lz = getCsZAxis().lengthSqrd();
  if (ly > m)
    m = ly;
  if (lz > m)
    m = lz;
  return std::sqrt(m);
}

double OdGeMatrix3d::maxAbsEntry() const
{
  double m = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(entry[i][j]) > m)
        m = std::fabs(entry[i][j]);
  return m;
}

namespace
{
double det3(double a00, double a01, double a02, double a10, double a11, double a12, double a20,
            double a21, double a22)
{
  return a00 * (a11 * a22 - a12 * a21) - a01 * (a10 * a22 - a12 * a20) + a02 * (a10 * a21 - a11 * a20);
}

bool allFinite(const double (*m)[4], int rows)
{
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < 4; ++j)
      if (!std::isfinite(m[i][j]))
        return false;
  return true;
}

// The inverse of a projective matrix: adjugate over the 4x4 determinant.
bool inverseProjective(const OdGeMatrix3d& src, OdGeMatrix3d& result, double threshold)
{
  const double(*m)[4] = src.entry;
  double cof[4][4];
  for (int i = 0; i < 4; ++i)
  {
    for (int j = 0; j < 4; ++j)
    {
      // The minor without row i and column j.
      double minor[3][3];
      for (int r = 0, mr = 0; r < 4; ++r)
      {
        if (r == i)
          continue;
        for (int c = 0, mc = 0; c < 4; ++c)
        {
          if (c == j)
            continue;
          minor[mr][mc++] = m[r][c];
        }
        ++mr;
      }
      const double d = det3(minor[0][0], minor[0][1], minor[0][2], minor[1][0], minor[1][1],
                            minor[1][2], minor[2][0], minor[2][1], minor[2][2]);
      cof[i][j] = ((i + j) % 2 == 0) ? d : -d;
    }
  }
  const double d4 = m[0][0] * cof[0][0] + m[0][1] * cof[0][1] + m[0][2] * cof[0][2] + m[0][3] * cof[0][3];
  if (!std::isfinite(d4) || threshold > std::fabs(d4) || d4 == 0.0)
    return false;
  OdGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.entry[i][j] = cof[j][i] / d4;
  if (!allFinite(r.entry, 4))
    return false;
  result = r;
  return true;
}
}  // namespace

bool OdGeMatrix3d::inverse(OdGeMatrix3d& result, double threshold) const
{
  const double(*m)[4] = entry;
  // A projective matrix inverted as if it were affine would be plainly wrong.
  if (m[3][0] != 0.0 || m[3][1] != 0.0 || m[3][2] != 0.0 || m[3][3] != 1.0)
    return inverseProjective(*this, result, threshold);

  const double d = det();
  // A zero or non-finite determinant has no inverse whatever the threshold
  // (a threshold of 0 would otherwise divide by zero).
  if (!std::isfinite(d) || threshold > std::fabs(d) || d == 0.0)
    return false;
  double r[3][4];
  r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / d;
  r[0][1] = -(m[0][1] * m[2][2] - m[0][2] * m[2][1]) / d;
  r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / d;
  r[1][0] = -(m[1][0] * m[2][2] - m[1][2] * m[2][0]) / d;
  r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / d;
  r[1][2] = -(m[0][0] * m[1][2] - m[0][2] * m[1][0]) / d;
  r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / d;
  r[2][1] = -(m[0][0] * m[2][1] - m[0][1] * m[2][0]) / d;
  r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / d;
  // The translation t solves A t = -b (Cramer's rule, b the old translation).
  const double b0 = -m[0][3], b1 = -m[1][3], b2 = -m[2][3];
  r[0][3] = det3(b0, m[0][1], m[0][2], b1, m[1][1], m[1][2], b2, m[2][1], m[2][2]) / d;
  r[1][3] = det3(m[0][0], b0, m[0][2], m[1][0], b1, m[1][2], m[2][0], b2, m[2][2]) / d;
  r[2][3] = det3(m[0][0], m[0][1], b0, m[1][0], m[1][1], b1, m[2][0], m[2][1], b2) / d;
  if (!allFinite(r, 3))
    return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      result.entry[i][j] = r[i][j];
  return true;
}

OdGeMatrix3d OdGeMatrix3d::inverse() const
{
  OdGeMatrix3d result;
  if (!inverse(result, 1e-300))
  {
    OdGeContext::errorFunc(eDegenerateGeometry);
    return OdGeMatrix3d();
  }
  return result;
}

OdGeMatrix3d& OdGeMatrix3d::invert()
{
  return *this = inverse();
}

OdGeMatrix3d OdGeMatrix3d::inverse(const OdGeTol& tol) const
{
  OdGeMatrix3d result;
  if (!inverse(result, tol.equalPoint()))
    throw OdError(eInvalidInput);
  return result;
}

OdGeMatrix3d& OdGeMatrix3d::zeroSmallEntries(const OdGeTol& tol)
{
  const double t = tol.equalPoint();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (entry[i][j] >= -t && entry[i][j] <= t)
        entry[i][j] = 0.0;
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                           const OdGeVector3d& yAxis, const OdGeVector3d& zAxis)
{
  entry[0][0] = xAxis.x, entry[0][1] = yAxis.x, entry[0][2] = zAxis.x, entry[0][3] = origin.x;
  entry[1][0] = xAxis.y, entry[1][1] = yAxis.y, entry[1][2] = zAxis.y, entry[1][3] = origin.y;
  entry[2][0] = xAxis.z, entry[2][1] = yAxis.z, entry[2][2] = zAxis.z, entry[2][3] = origin.z;
  entry[3][0] = 0.0, entry[3][1] = 0.0, entry[3][2] = 0.0, entry[3][3] = 1.0;
  return *this;
}

void OdGeMatrix3d::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                                  OdGeVector3d& zAxis) const
{
  origin = getCsOrigin();
  xAxis = getCsXAxis();
  yAxis = getCsYAxis();
  zAxis = getCsZAxis();
}

OdGePoint3d OdGeMatrix3d::getCsOrigin() const
{
  return OdGePoint3d(entry[0][3], entry[1][3], entry[2][3]);
}

OdGeVector3d OdGeMatrix3d::getCsXAxis() const
{
  return OdGeVector3d(entry[0][0], entry[1][0], entry[2][0]);
}

OdGeVector3d OdGeMatrix3d::getCsYAxis() const
{
  return OdGeVector3d(entry[0][1], entry[1][1], entry[2][1]);
}

OdGeVector3d OdGeMatrix3d::getCsZAxis() const
{
  return OdGeVector3d(entry[0][2], entry[1][2], entry[2][2]);
}

OdGeVector3d OdGeMatrix3d::translation() const
{
  return OdGeVector3d(entry[0][3], entry[1][3], entry[2][3]);
}

OdGeMatrix3d& OdGeMatrix3d::setTranslation(const OdGeVector3d& v)
{
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToTranslation(const OdGeVector3d& v)
{
  setToIdentity();
  return setTranslation(v);
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& v)
{
  OdGeMatrix3d m;
  return m.setTranslation(v);
}

OdGeMatrix3d& OdGeMatrix3d::setToScaling(double scale, const OdGePoint3d& center)
{
  return setToScaling(OdGeScale3d(scale), center);
}

OdGeMatrix3d OdGeMatrix3d::scaling(double scale, const OdGePoint3d& center)
{
  OdGeMatrix3d m;
  return m.setToScaling(scale, center);
}

OdGeMatrix3d& OdGeMatrix3d::setToScaling(const OdGeScale3d& scale, const OdGePoint3d& center)
{
  *this = kIdentity;
  entry[0][0] = scale.sx;
  entry[1][1] = scale.sy;
  entry[2][2] = scale.sz;
  entry[0][3] = center.x - scale.sx * center.x;
  entry[1][3] = center.y - scale.sy * center.y;
  entry[2][3] = center.z - scale.sz * center.z;
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::scaling(const OdGeScale3d& scale, const OdGePoint3d& center)
{
  OdGeMatrix3d m;
  return m.setToScaling(scale, center);
}

OdGeMatrix3d& OdGeMatrix3d::setToRotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center)
{
  setToIdentity();
  if (std::fabs(angle) < 1e-10)
    return *this;
  // A NaN or infinite angle has no rotation either; it is reported like a huge one.
  if (!(std::fabs(angle) <= 1e10))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  OdGeMatrix3d rz;
  rz.entry[0][0] = c;
  rz.entry[0][1] = -s;
  rz.entry[1][0] = s;
  rz.entry[1][1] = c;
  const OdGeVector3d toCenter = center.asVector();
  if (axis.isEqualTo(OdGeVector3d::kZAxis, OdGeContext::defaultTol))
    return *this = translation(toCenter) * rz * translation(-toCenter);
  return *this = translation(toCenter) * planeToWorld(axis) * rz * worldToPlane(axis) *
                 translation(-toCenter);
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center)
{
  OdGeMatrix3d m;
  return m.setToRotation(angle, axis, center);
}

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGePoint3d& point)
{
  // T(p) * diag(-1, -1, -1) * T(-p), which is x' = 2p - x.
  setToIdentity();
  entry[0][0] = entry[1][1] = entry[2][2] = -1.0;
  entry[0][3] = point.x + point.x;
  entry[1][3] = point.y + point.y;
  entry[2][3] = point.z + point.z;
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePoint3d& point)
{
  OdGeMatrix3d m;
  return m.setToMirroring(point);
}

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGeVector3d& normal)
{
  // The arbitrary-axis rule of object coordinate systems: near the z axis the
  // x axis comes from the world y axis, elsewhere from the world z axis. The
  // plane of most entities is the world's own: no work for it.
  if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0 && std::isfinite(normal.z))
    return setToIdentity();
  const OdGeVector3d n = normal.normal(OdGeContext::defaultTol);
  const double kNearZ = 1.0 / 64.0;
  const OdGeVector3d& reference =
    (std::fabs(n.x) < kNearZ && std::fabs(n.y) < kNearZ) ? OdGeVector3d::kYAxis : OdGeVector3d::kZAxis;
  const OdGeVector3d x = reference.crossProduct(n).normal(OdGeContext::defaultTol);
  const OdGeVector3d y = n.crossProduct(x);
  return setCoordSystem(OdGePoint3d::kOrigin, x, y, n);
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
  OdGeMatrix3d m;
  return m.setToPlaneToWorld(normal);
}

OdGeMatrix3d& OdGeMatrix3d::setToWorldToPlane(const OdGeVector3d& normal)
{
  setToPlaneToWorld(normal);
  return invert();
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal)
{
  OdGeMatrix3d m;
  return m.setToWorldToPlane(normal);
}

OdGeMatrix3d& OdGeMatrix3d::setToAlignCoordSystems(
  const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis, const OdGeVector3d& fromYAxis,
  const OdGeVector3d& fromZAxis, const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
  const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis)
{
  OdGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  return *this = to * from.invert();
}

OdGeMatrix3d OdGeMatrix3d::alignCoordSystems(
  const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis, const OdGeVector3d& fromYAxis,
  const OdGeVector3d& fromZAxis, const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
  const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis)
{
  OdGeMatrix3d m;
  return m.setToAlignCoordSystems(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis,
                                  toYAxis, toZAxis);
}

OdGeMatrix2d OdGeMatrix3d::convertToPlaneMatrix(OdGeVector3d& normal, double& elevation) const
{
  const OdGeVector3d oldNormal = normal;
  normal.transformBy(*this);
  normal.normalize(OdGeContext::defaultTol);
  const OdGeMatrix3d b = worldToPlane(normal) * *this * planeToWorld(oldNormal);
  OdGePoint3d p(0.0, 0.0, elevation);
  p.transformBy(b);
  elevation = p.z;
  OdGeMatrix2d r;
  r.entry[0][0] = b.entry[0][0];
  r.entry[0][1] = b.entry[0][1];
  r.entry[0][2] = p.x;
  r.entry[1][0] = b.entry[1][0];
  r.entry[1][1] = b.entry[1][1];
  r.entry[1][2] = p.y;
  return r;
}
