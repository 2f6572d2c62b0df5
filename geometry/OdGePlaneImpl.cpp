// The plane implementation: construction and the crossing of two planes.
#include "OdGePlaneImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeLine3d.h"

OdGePlaneImpl::OdGePlaneImpl()
{
  m_axis1.set(1.0, 0.0, 0.0);
  m_axis2.set(0.0, 1.0, 0.0);
  m_normal.set(0.0, 0.0, 1.0);
}

bool OdGePlaneImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPlane || OdGePlanarEntImpl::isKindOf(entType);
}

OdGe::EntityId OdGePlaneImpl::type() const
{
  return OdGe::kPlane;
}

OdGeEntity3dImpl* OdGePlaneImpl::copy() const
{
  return new OdGePlaneImpl(*this);
}

bool OdGePlaneImpl::intersectWith(const OdGePlaneImpl& otherPlane, OdGeLine3d& resultLine,
                                  const OdGeTol& tol) const
{
  const OdGeVector3d dir = m_normal.crossProduct(otherPlane.m_normal);
  if (dir.isZeroLength(tol)) return false;
  // A direction in this plane across the crossing line, walked from this
  // origin until it meets the other plane.
  const OdGeVector3d across = m_normal.crossProduct(dir).normal(OdGeContext::defaultTol);
  const double s = otherPlane.m_normal.dotProduct(otherPlane.m_origin - m_origin) /
                   otherPlane.m_normal.dotProduct(across);
  resultLine.set(m_origin + across * s, dir);
  return true;
}

bool OdGePlaneImpl::intersectWith(const OdGeBoundedPlane&, OdGeLineSeg3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("intersectWith", type());
  return false;
}

OdGePlaneImpl& OdGePlaneImpl::set(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  OdGeVector3d unitNormal(normal);
  int status = 0;
  unitNormal.normalize(OdGeContext::defaultTol, status);
  if (status != 0)
  {
    // A zero normal fixes no plane; should the hook return, nothing changes.
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  OdGeVector3d axis1;
  OdGeContext::orthoVectorFunc(unitNormal, axis1);
  m_origin = origin;
  m_normal = unitNormal;
  m_axis1 = axis1;
  m_axis2 = normal.crossProduct(axis1);
  return *this;
}

OdGePlaneImpl& OdGePlaneImpl::set(const OdGePoint3d& pntU, const OdGePoint3d& origin,
                                  const OdGePoint3d& pntV)
{
  return set(origin, pntU - origin, pntV - origin);
}

OdGePlaneImpl& OdGePlaneImpl::set(double a, double b, double c, double d)
{
  const OdGeVector3d n(a, b, c);
  const double lenSq = n.lengthSqrd();
  if (!(lenSq > 0.0) || !std::isfinite(lenSq) || !std::isfinite(d))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  return set(OdGePoint3d::kOrigin - n * (d / lenSq), n);
}

OdGePlaneImpl& OdGePlaneImpl::set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                                  const OdGeVector3d& vAxis)
{
  OdGeVector3d unitU(uAxis), unitV(vAxis);
  int statusU = 0, statusV = 0;
  unitU.normalize(OdGeContext::defaultTol, statusU);
  unitV.normalize(OdGeContext::defaultTol, statusV);
  const OdGeVector3d normal = unitU.crossProduct(unitV);
  // Zero or parallel axes span no plane; a zero normal would put every point on
  // it, so they are refused and, should the hook return, nothing changes.
  if (statusU != 0 || statusV != 0 || normal.isZeroLength(OdGeContext::defaultTol))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  m_origin = origin;
  m_axis1 = uAxis;
  m_axis2 = vAxis;
  m_normal = normal;
  return *this;
}
