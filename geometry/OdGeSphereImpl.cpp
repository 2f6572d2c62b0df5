// The sphere implementation: its definition data and the crossing with a line.
#include "OdGeSphereImpl.h"

#include <cmath>

#include "OdGeLinearEnt3dImpl.h"

namespace
{
const double kPi = 3.14159265358979323846;

OdGeVector3d unitAxis(const OdGeVector3d& axis)
{
  OdGeVector3d unit(axis);
  unit.normalize(OdGeContext::defaultTol);
  return unit;
}
}  // namespace

OdGeSphereImpl::OdGeSphereImpl()
    : m_radius(1.0),
      m_startAngleU(-kPi / 2),
      m_endAngleU(kPi / 2),
      m_startAngleV(-kPi),
      m_endAngleV(kPi),
      m_poleAxis(0.0, 0.0, 1.0),
      m_referenceAxis(1.0, 0.0, 0.0),
      m_flag(0)
{
}

OdGeSphereImpl::OdGeSphereImpl(double radius, const OdGePoint3d& center) : OdGeSphereImpl()
{
  m_radius = radius;
  m_center = center;
}

OdGeSphereImpl::OdGeSphereImpl(double radius, const OdGePoint3d& center,
                               const OdGeVector3d& poleAxis, const OdGeVector3d& referenceAxis,
                               double startAngleU, double endAngleU, double startAngleV,
                               double endAngleV)
    : OdGeSphereImpl()
{
  set(radius, center, poleAxis, referenceAxis, startAngleU, endAngleU, startAngleV, endAngleV);
}

bool OdGeSphereImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kSphere || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeSphereImpl::type() const
{
  return OdGe::kSphere;
}

OdGeEntity3dImpl* OdGeSphereImpl::copy() const
{
  return new OdGeSphereImpl(*this);
}

double OdGeSphereImpl::radius() const
{
  return std::fabs(m_radius);
}

OdGePoint3d OdGeSphereImpl::center() const
{
  return m_center;
}

void OdGeSphereImpl::getUAngles(double& start, double& end) const
{
  start = m_startAngleU;
  end = m_endAngleU;
}

void OdGeSphereImpl::getVAngles(double& start, double& end) const
{
  start = m_startAngleV;
  end = m_endAngleV;
}

OdGeVector3d OdGeSphereImpl::poleAxis() const
{
  return m_poleAxis;
}

OdGeVector3d OdGeSphereImpl::referenceAxis() const
{
  return m_referenceAxis;
}

OdGePoint3d OdGeSphereImpl::northPole() const
{
  return m_center + m_poleAxis * radius();
}

OdGePoint3d OdGeSphereImpl::southPole() const
{
  return m_center - m_poleAxis * radius();
}

bool OdGeSphereImpl::isOuterNormal() const
{
  return isNormalReversed() ? m_radius < 0.0 : m_radius > 0.0;
}

bool OdGeSphereImpl::isClosed(const OdGeTol& tol) const
{
  const double eps = tol.equalVector();
  return m_startAngleU <= -kPi / 2 + eps && m_endAngleU >= kPi / 2 - eps &&
         m_endAngleV - m_startAngleV >= 2 * kPi - eps;
}

void OdGeSphereImpl::setRadius(double radius)
{
  m_radius = radius;
}

void OdGeSphereImpl::setUAngles(double start, double end)
{
  m_startAngleU = start;
  m_endAngleU = end;
}

void OdGeSphereImpl::setVAngles(double start, double end)
{
  m_startAngleV = start;
  m_endAngleV = end;
}

void OdGeSphereImpl::set(double radius, const OdGePoint3d& center)
{
  m_radius = radius;
  m_center = center;
}

void OdGeSphereImpl::set(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
                         const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
                         double startAngleV, double endAngleV)
{
  m_radius = radius;
  m_center = center;
  m_poleAxis = unitAxis(poleAxis);
  m_referenceAxis = unitAxis(referenceAxis);
  m_startAngleU = startAngleU;
  m_endAngleU = endAngleU;
  m_startAngleV = startAngleV;
  m_endAngleV = endAngleV;
  m_flag = 0;
}

bool OdGeSphereImpl::intersectWith(const OdGeLinearEnt3dImpl& lineEnt, int& numInt, OdGePoint3d& p1,
                                   OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  const OdGeVector3d& dir = lineEnt.rawDirection();
  const double a = dir.lengthSqrd();
  if (!(a > 0.0)) return false;
  const double r = radius();
  // The foot of the perpendicular from the centre decides between a miss, a
  // tangent point and two crossings.
  const double tFoot = (m_center - lineEnt.pointOnLine()).dotProduct(dir) / a;
  const OdGePoint3d foot = lineEnt.pointOnLine() + dir * tFoot;
  const double dist = foot.distanceTo(m_center);
  OdGePoint3d candidates[2];
  int count = 0;
  if (std::fabs(dist - r) <= tol.equalPoint())
  {
    candidates[count++] = foot;
  }
  else if (dist < r)
  {
    const double half = std::sqrt(r * r - dist * dist) / std::sqrt(a);
    candidates[count++] = foot - dir * half;
    candidates[count++] = foot + dir * half;
  }
  for (int i = 0; i < count; ++i)
  {
    if (!lineEnt.isOn(candidates[i], tol)) continue;
    (numInt == 0 ? p1 : p2) = candidates[i];
    ++numInt;
  }
  return numInt > 0;
}

int OdGeSphereImpl::getFlag() const
{
  return m_flag;
}

void OdGeSphereImpl::setFlag(bool flag)
{
  m_flag = flag ? 1 : 0;
}
