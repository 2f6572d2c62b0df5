// The circular cylinder patch: construction, parameters, evaluation and the
// crossing with a line.
#include "OdGeCylinderImpl.h"

#include <cmath>

#include "OdGeLinearEnt3dImpl.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double k2Pi = 2.0 * kPi;
}  // namespace

OdGeCylinderImpl::OdGeCylinderImpl()
    : m_radius(2.0),
      m_startAngle(-kPi),
      m_endAngle(kPi),
      m_height(1e-12),
      m_axisOfSymmetry(0.0, 1.0, 0.0),
      m_refAxis(1.0, 0.0, 0.0)
{
}

OdGeCylinderImpl::OdGeCylinderImpl(double radius, const OdGePoint3d& origin,
                                   const OdGeVector3d& axisOfSymmetry)
    : m_radius(0.0), m_startAngle(0.0), m_endAngle(0.0), m_height(1e-12)
{
  set(radius, origin, axisOfSymmetry);
}

OdGeCylinderImpl::OdGeCylinderImpl(double radius, const OdGePoint3d& origin,
                                   const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                                   const OdGeInterval& height, double startAng, double endAng)
    : m_radius(0.0), m_startAngle(0.0), m_endAngle(0.0), m_height(1e-12)
{
  set(radius, origin, axisOfSymmetry, refAxis, height, startAng, endAng);
}

OdGeCylinderImpl::OdGeCylinderImpl(const OdGeCylinderImpl& source)
    : OdGeSurfaceImpl(source), m_radius(0.0), m_startAngle(0.0), m_endAngle(0.0)
{
  *this = source;
}

OdGeCylinderImpl& OdGeCylinderImpl::operator=(const OdGeCylinderImpl& source)
{
  if (this != &source)
  {
    OdGeSurfaceImpl::operator=(source);
    m_radius = source.m_radius;
    m_startAngle = source.m_startAngle;
    m_endAngle = source.m_endAngle;
    m_height = source.m_height;
    m_axisOfSymmetry = source.m_axisOfSymmetry;
    m_refAxis = source.m_refAxis;
    m_origin = source.m_origin;
  }
  return *this;
}

bool OdGeCylinderImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCylinder || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCylinderImpl::type() const
{
  return OdGe::kCylinder;
}

OdGeEntity3dImpl* OdGeCylinderImpl::copy() const
{
  return new OdGeCylinderImpl(*this);
}

bool OdGeCylinderImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeCylinderImpl& other = *static_cast<const OdGeCylinderImpl*>(pOther);
  OdGeInterval u1, v1, u2, v2;
  getEnvelope(u1, v1);
  other.getEnvelope(u2, v2);
  const double w = tol.equalPoint();
  if (std::fabs(m_radius - other.m_radius) > w) return false;
  if (std::fabs(v1.lowerBound() - v2.lowerBound()) > w) return false;
  if (std::fabs(v1.upperBound() - v2.upperBound()) > w) return false;
  if (std::fabs(u1.lowerBound() - u2.lowerBound()) > w) return false;
  if (std::fabs(u1.upperBound() - u2.upperBound()) > w) return false;
  return m_axisOfSymmetry.isEqualTo(other.m_axisOfSymmetry, OdGeContext::defaultTol) &&
         m_refAxis.isEqualTo(other.m_refAxis, OdGeContext::defaultTol) &&
         m_origin.isEqualTo(other.m_origin, OdGeContext::defaultTol);
}

OdGePoint2d OdGeCylinderImpl::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  const double r = std::fabs(m_radius);
  const OdGeVector3d d = point - m_origin;
  const double h = d.dotProduct(m_axisOfSymmetry);
  const OdGeVector3d w = d - m_axisOfSymmetry * h;
  const double u = r > 0.0 ? h / r : 0.0;
  const double rho = w.length();
  double a = 0.0;
  if (rho > 0.0)
  {
    const double c = m_refAxis.dotProduct(w) / rho;
    a = c > 1.0 ? 0.0 : (c < -1.0 ? kPi : std::acos(c));
  }
  if (m_axisOfSymmetry.dotProduct(m_refAxis.crossProduct(w)) < -1e-10) a = k2Pi - a;
  if (a > kPi) a -= k2Pi;
  const double s = m_startAngle, e = m_endAngle;
  if (a < s)
  {
    a = s - std::fmod(s - a, k2Pi);
    if (a < s) a += k2Pi;
  }
  if (a > e)
  {
    a = e + std::fmod(a - e, k2Pi);
    if (a > e) a -= k2Pi;
  }
  if (a < s && s - a > std::fabs(e - a - k2Pi)) a += k2Pi;
  return OdGePoint2d(u, a);
}

void OdGeCylinderImpl::getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const
{
  const double r = std::fabs(m_radius);
  if (m_height.isBounded() && r > 0.0)
    intrvlU.set(m_height.lowerBound() / r, m_height.upperBound() / r);
  else
    intrvlU = OdGeInterval(1e-12);
  intrvlV.set(m_startAngle, m_endAngle);
}

bool OdGeCylinderImpl::isClosedInU(const OdGeTol&) const
{
  return false;
}

bool OdGeCylinderImpl::isClosedInV(const OdGeTol& tol) const
{
  return isClosed(tol);
}

OdGePoint3d OdGeCylinderImpl::evalPoint(const OdGePoint2d& param) const
{
  const double r = std::fabs(m_radius);
  const OdGeVector3d third = m_axisOfSymmetry.crossProduct(m_refAxis);
  return m_origin + m_axisOfSymmetry * (param.x * r) +
         (m_refAxis * std::cos(param.y) + third * std::sin(param.y)) * r;
}

OdGePoint3d OdGeCylinderImpl::evalPoint(const OdGePoint2d& param, int, OdGeVector3dArray&,
                                        OdGeVector3d& normal) const
{
  const double r = std::fabs(m_radius);
  const OdGeVector3d third = m_axisOfSymmetry.crossProduct(m_refAxis);
  const OdGeVector3d radial = m_refAxis * std::cos(param.y) + third * std::sin(param.y);
  normal = radial * (isOuterNormal() ? r : -r);
  // A zero normal (radius 0) stays zero without an error.
  if (!normal.isZeroLength(OdGeContext::zeroTol)) normal.normalize(OdGeContext::zeroTol);
  return m_origin + m_axisOfSymmetry * (param.x * r) + radial * r;
}

bool OdGeCylinderImpl::project(const OdGePoint3d& point, OdGePoint3d& projPoint,
                               const OdGeTol&) const
{
  const OdGeVector3d d = point - m_origin;
  const double h = d.dotProduct(m_axisOfSymmetry);
  if (!m_height.contains(h)) return false;
  const OdGeVector3d w = d - m_axisOfSymmetry * h;
  if (w.isZeroLength(OdGeContext::defaultTol)) return false;
  projPoint =
      m_origin + m_axisOfSymmetry * h + w.normal(OdGeContext::defaultTol) * std::fabs(m_radius);
  return true;
}

bool OdGeCylinderImpl::setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV)
{
  const double r = std::fabs(m_radius);
  setHeight(OdGeInterval(intrvlU.lowerBound() * r, intrvlU.upperBound() * r, 1e-12));
  setAngles(intrvlV.lowerBound(), intrvlV.upperBound());
  return true;
}

double OdGeCylinderImpl::radius() const
{
  return std::fabs(m_radius);
}

OdGePoint3d OdGeCylinderImpl::origin() const
{
  return m_origin;
}

void OdGeCylinderImpl::getAngles(double& startAng, double& endAng) const
{
  startAng = m_startAngle;
  endAng = m_endAngle;
}

void OdGeCylinderImpl::getHeight(OdGeInterval& height) const
{
  height = m_height;
}

double OdGeCylinderImpl::heightAt(double u) const
{
  return u * std::fabs(m_radius);
}

OdGeVector3d OdGeCylinderImpl::axisOfSymmetry() const
{
  return m_axisOfSymmetry;
}

OdGeVector3d OdGeCylinderImpl::refAxis() const
{
  return m_refAxis;
}

bool OdGeCylinderImpl::isOuterNormal() const
{
  return m_bNormalReversed ? m_radius < 0.0 : m_radius >= 0.0;
}

bool OdGeCylinderImpl::isClosed(const OdGeTol&) const
{
  return m_endAngle - m_startAngle - k2Pi >= -1e-10;
}

OdGeCylinderImpl& OdGeCylinderImpl::setRadius(double radius)
{
  // The stored sign carries the normal side; the caller's sign is not taken.
  m_radius = m_radius < 0.0 ? -std::fabs(radius) : std::fabs(radius);
  return *this;
}

OdGeCylinderImpl& OdGeCylinderImpl::setAngles(double startAng, double endAng)
{
  m_startAngle = std::min(startAng, endAng);
  m_endAngle = std::max(startAng, endAng);
  return *this;
}

OdGeCylinderImpl& OdGeCylinderImpl::setHeight(const OdGeInterval& height)
{
  m_height = height;
  OdGeInterval u(1e-12), v(1e-12);
  getEnvelope(u, v);
  if (u.isBounded() && u.lowerBound() > u.upperBound())
    m_height.set(m_height.upperBound(), m_height.lowerBound());
  return *this;
}

OdGeCylinderImpl& OdGeCylinderImpl::set(double radius, const OdGePoint3d& origin,
                                        const OdGeVector3d& axisOfSymmetry)
{
  return set(radius, origin, axisOfSymmetry, axisOfSymmetry.perpVector(), OdGeInterval(1e-12), -kPi,
             kPi);
}

OdGeCylinderImpl& OdGeCylinderImpl::set(double radius, const OdGePoint3d& origin,
                                        const OdGeVector3d& axisOfSymmetry,
                                        const OdGeVector3d& refAxis, const OdGeInterval& height,
                                        double startAng, double endAng)
{
  m_origin = origin;
  setRadius(radius);
  setHeight(height);
  setAngles(startAng, endAng);
  m_refAxis = refAxis;
  m_refAxis.normalize(OdGeContext::defaultTol);
  // The reference axis keeps its direction; the axis is made perpendicular to it.
  m_axisOfSymmetry = axisOfSymmetry;
  if (m_axisOfSymmetry.isParallelTo(m_refAxis, OdGeContext::defaultTol))
    m_axisOfSymmetry = m_refAxis.perpVector();
  else
    m_axisOfSymmetry = m_refAxis.crossProduct(m_axisOfSymmetry).crossProduct(m_refAxis);
  m_axisOfSymmetry.normalize(OdGeContext::defaultTol);
  return *this;
}

bool OdGeCylinderImpl::intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                                     OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  p1 = p2 = OdGePoint3d::kOrigin;
  const OdGePoint3d lp = line.pointOnLine();
  const OdGeVector3d dir = line.direction();
  if (dir.isZeroLength(OdGeContext::zeroTol)) return false;
  const OdGeVector3d x = m_refAxis;
  const OdGeVector3d y = m_axisOfSymmetry.crossProduct(m_refAxis).normal(OdGeContext::defaultTol);
  const OdGeVector3d z = m_axisOfSymmetry;
  OdGeVector3d l(dir.dotProduct(x), dir.dotProduct(y), dir.dotProduct(z));
  const double len = l.length();
  if (!(len > 0.0)) return false;
  l /= len;
  const OdGeVector3d q = lp - m_origin;
  const double qx = q.dotProduct(x), qy = q.dotProduct(y);
  const double r2 = m_radius * m_radius;
  OdGeInterval angles(m_startAngle, m_endAngle, 1e-12);
  if (m_startAngle == -kPi && m_endAngle == kPi) angles.setUnbounded();
  const auto accept = [&](double t, bool testRanges)
  {
    const OdGePoint3d candidate = lp + dir * t;
    if (testRanges)
    {
      const OdGePoint2d uv = paramOf(candidate, tol);
      if (!m_height.contains(heightAt(uv.x)) || !angles.contains(uv.y)) return false;
    }
    if (!line.isOn(candidate, tol)) return false;
    (numInt == 0 ? p1 : p2) = candidate;
    ++numInt;
    return true;
  };
  if (std::fabs(l.z) < 1.0 - tol.equalVector())
  {
    const double a = l.x * l.x + l.y * l.y;
    const double b = l.x * qx + l.y * qy;
    const double disc = b * b - (qx * qx + qy * qy - r2) * a;
    if (disc < -tol.equalPoint()) return false;
    if (disc <= tol.equalPoint())
    {
      accept(-b / (a * len), true);
    }
    else
    {
      const double s = std::sqrt(disc);
      accept((-b - s) / (a * len), true);
      accept((-b + s) / (a * len), true);
    }
    return numInt > 0;
  }
  // Along the axis: only a line lying on the surface meets it, at the two ends
  // of a bounded height.
  if (qx * qx + qy * qy != r2 || !m_height.isBounded()) return false;
  const double h0 = q.dotProduct(m_axisOfSymmetry);
  const double t1 = (m_height.lowerBound() - h0) / (len * l.z);
  const double t2 = (m_height.upperBound() - h0) / (len * l.z);
  const OdGePoint2d uv = paramOf(lp + dir * t1, tol);
  if (!angles.contains(uv.y)) return false;
  accept(t1, false);
  accept(t2, false);
  return numInt > 0;
}

void OdGeCylinderImpl::setOuterNormal(bool isOuterNormal)
{
  m_radius = isOuterNormal ? std::fabs(m_radius) : -std::fabs(m_radius);
}
