// Planar surface data: frame, coefficients, on-test and the crossing with a line.
#include "OdGePlanarEntImpl.h"

#include <cmath>

#include "OdGeLinearEnt3dImpl.h"

OdGePlanarEntImpl::OdGePlanarEntImpl()
    : m_axis1(1.0, 0.0, 0.0),
      m_axis2(0.0, 1.0, 0.0),
      m_normal(0.0, 0.0, 1.0),
      m_intervalU(1e-12),
      m_intervalV(1e-12)
{
}

bool OdGePlanarEntImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPlanarEnt || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGePlanarEntImpl::type() const
{
  return OdGe::kPlanarEnt;
}

bool OdGePlanarEntImpl::isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const
{
  return std::fabs(signedDistanceTo(pnt)) <= tol.equalPoint();
}

void OdGePlanarEntImpl::getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const
{
  intrvlU = m_intervalU;
  intrvlV = m_intervalV;
}

OdGePoint3d OdGePlanarEntImpl::evalPoint(const OdGePoint2d& param) const
{
  return m_origin + m_axis1 * param.x + m_axis2 * param.y;
}

OdGePoint3d OdGePlanarEntImpl::evalPoint(const OdGePoint2d& param, int derivOrd,
                                         OdGeVector3dArray& derivatives) const
{
  derivatives.clear();
  if (derivOrd >= 1)
  {
    derivatives.append(m_axis1);
    derivatives.append(m_axis2);
  }
  // Second and higher derivatives of a plane vanish: (d+1) entries per order d.
  for (int order = 2; order <= derivOrd; ++order)
    for (int i = 0; i <= order; ++i) derivatives.append(OdGeVector3d());
  return evalPoint(param);
}

bool OdGePlanarEntImpl::intersectWith(const OdGeLinearEnt3dImpl& linEnt, OdGePoint3d& intPnt,
                                      const OdGeTol& tol) const
{
  const OdGeVector3d& dir = linEnt.rawDirection();
  const double unitDot = m_normal.dotProduct(linEnt.direction());
  if (!(std::fabs(unitDot) > tol.equalPoint())) return false;
  const double t =
      (m_origin - linEnt.pointOnLine()).dotProduct(m_normal) / m_normal.dotProduct(dir);
  const OdGePoint3d crossing = linEnt.pointOnLine() + dir * t;
  if (!linEnt.isOn(crossing, tol)) return false;
  intPnt = crossing;
  return true;
}

void OdGePlanarEntImpl::getCoefficients(double& a, double& b, double& c, double& d) const
{
  a = m_normal.x;
  b = m_normal.y;
  c = m_normal.z;
  d = -m_normal.dotProduct(m_origin.asVector());
}

void OdGePlanarEntImpl::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1,
                                       OdGeVector3d& axis2) const
{
  origin = m_origin;
  axis1 = m_axis1;
  axis2 = m_axis2;
}

void OdGePlanarEntImpl::setFrame(const OdGePoint3d& origin, const OdGeVector3d& axis1,
                                 const OdGeVector3d& axis2)
{
  OdGeVector3d normal = axis1.crossProduct(axis2);
  int status = 0;
  normal.normalize(OdGeContext::defaultTol, status);
  if (status != 0)
  {
    // Parallel axes span no plane; should the hook return, nothing changes.
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  m_origin = origin;
  m_axis1 = axis1;
  m_axis2 = axis2;
  m_normal = normal;
}
