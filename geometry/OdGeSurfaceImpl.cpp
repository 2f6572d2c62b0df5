// The surface implementation base: the normal reversal flag and default bodies.
#include "OdGeSurfaceImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"

bool OdGeSurfaceImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kSurface || OdGeEntity3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeSurfaceImpl::type() const
{
  return OdGe::kSurface;
}

OdGePoint2d OdGeSurfaceImpl::paramOf(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("paramOf", type());
  return OdGePoint2d();
}

bool OdGeSurfaceImpl::project(const OdGePoint3d& point, OdGePoint3d& projPoint,
                              const OdGeTol& tol) const
{
  projPoint = evalPoint(paramOf(point, tol));
  return true;
}

bool OdGeSurfaceImpl::isNormalReversed() const
{
  return m_bNormalReversed;
}

OdGeSurfaceImpl& OdGeSurfaceImpl::reverseNormal()
{
  m_bNormalReversed = !m_bNormalReversed;
  return *this;
}

void OdGeSurfaceImpl::getEnvelope(OdGeInterval&, OdGeInterval&) const
{
  odgeReportNotImplemented("getEnvelope", type());
}

bool OdGeSurfaceImpl::isClosedInU(const OdGeTol&) const
{
  odgeReportNotImplemented("isClosedInU", type());
  return false;
}

bool OdGeSurfaceImpl::isClosedInV(const OdGeTol&) const
{
  odgeReportNotImplemented("isClosedInV", type());
  return false;
}

OdGePoint3d OdGeSurfaceImpl::evalPoint(const OdGePoint2d&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}

OdGePoint3d OdGeSurfaceImpl::evalPoint(const OdGePoint2d&, int, OdGeVector3dArray&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}

OdGePoint3d OdGeSurfaceImpl::evalPoint(const OdGePoint2d& param, int derivOrd,
                                       OdGeVector3dArray& derivatives, OdGeVector3d& normal) const
{
  // The normal follows from the first partial derivatives.
  const OdGePoint3d point = evalPoint(param, derivOrd < 1 ? 1 : derivOrd, derivatives);
  if (derivatives.length() >= 2)
  {
    normal = derivatives[0].crossProduct(derivatives[1]);
    normal.normalizeGetLength(0.0);
    if (m_bNormalReversed) normal = -normal;
  }
  return point;
}
