// The plane implementation: setting the frame, plane-plane crossing and envelope.
#include "OdGePlaneImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "OdGeLine3dImpl.h"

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

OdGePlaneImpl& OdGePlaneImpl::set(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  OdGeVector3d unitNormal(normal);
  int status = 0;
  unitNormal.normalize(OdGeContext::defaultTol, status);
  if (status != 0)
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  OdGeVector3d axis1;
  OdGeContext::orthoVectorFunc(unitNormal, axis1);
  m_origin = origin;
  m_normal = unitNormal;
  m_axis1 = axis1;
  m_axis2 = unitNormal.crossProduct(axis1);
  return *this;
}

OdGePlaneImpl& OdGePlaneImpl::set(const OdGePoint3d& pntU, const OdGePoint3d& origin,
                                  const OdGePoint3d& pntV)
{
  setFrame(origin, pntU - origin, pntV - origin);
  return *this;
}

OdGePlaneImpl& OdGePlaneImpl::set(double a, double b, double c, double d)
{
  const OdGeVector3d n(a, b, c);
  const double lenSq = n.lengthSqrd();
  if (!(lenSq > 0.0) || !std::isfinite(lenSq))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  return set(OdGePoint3d::kOrigin - n * (d / lenSq), n);
}

OdGePlaneImpl& OdGePlaneImpl::set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                                  const OdGeVector3d& vAxis)
{
  setFrame(origin, uAxis, vAxis);
  return *this;
}

bool OdGePlaneImpl::intersectWith(const OdGePlaneImpl& otherPlane, OdGeLine3dImpl& resultLine,
                                  const OdGeTol& tol) const
{
  const OdGeVector3d& n1 = m_normal;
  const OdGeVector3d& n2 = otherPlane.m_normal;
  if (n1.isParallelTo(n2, tol)) return false;
  OdGeVector3d dir = n1.crossProduct(n2);
  const double c = n1.dotProduct(n2);
  const double denom = 1.0 - c * c;
  if (!(denom > 0.0)) return false;
  // The point of the line closest to the world origin lies in the span of the
  // two unit normals: x = a * n1 + b * n2 with n1 . x = h1 and n2 . x = h2.
  const double h1 = n1.dotProduct(m_origin.asVector());
  const double h2 = n2.dotProduct(otherPlane.m_origin.asVector());
  const double a = (h1 - h2 * c) / denom;
  const double b = (h2 - h1 * c) / denom;
  dir.normalizeGetLength(0.0);
  resultLine.set(OdGePoint3d::kOrigin + n1 * a + n2 * b, dir);
  return true;
}

bool OdGePlaneImpl::intersectWith(const OdGeBoundedPlane&, OdGeLineSeg3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("intersectWith", type());
  return false;
}

bool OdGePlaneImpl::setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV)
{
  m_intervalU = intrvlU;
  m_intervalV = intrvlV;
  return true;
}
