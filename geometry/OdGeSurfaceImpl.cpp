// The surface implementation base: the normal flag, projection, the identity
// reparameterisation and the not-implemented defaults.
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

bool OdGeSurfaceImpl::isOn(const OdGePoint3d&, OdGePoint2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
}

OdGePoint3d OdGeSurfaceImpl::closestPointTo(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("closestPointTo", type());
  return OdGePoint3d();
}

void OdGeSurfaceImpl::getClosestPointTo(const OdGePoint3d&, OdGePointOnSurface&,
                                        const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

double OdGeSurfaceImpl::distanceTo(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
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

OdGePoint3d OdGeSurfaceImpl::evalPoint(const OdGePoint2d&, int, OdGeVector3dArray&,
                                       OdGeVector3d&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}

// A class without paramOf fails there, so the error names "paramOf".
bool OdGeSurfaceImpl::project(const OdGePoint3d& point, OdGePoint3d& projPoint,
                              const OdGeTol&) const
{
  projPoint = evalPoint(paramOf(point, OdGeContext::defaultTol));
  return true;
}

OdResult OdGeSurfaceImpl::getReparameterization(bool& swapUV, double& uScale, double& vScale,
                                                double& uOffset, double& vOffset) const
{
  swapUV = false;
  uScale = 1.0;
  vScale = 1.0;
  uOffset = 0.0;
  vOffset = 0.0;
  return eOk;
}

OdResult OdGeSurfaceImpl::setReparameterization(bool, double, double, double, double,
                                                OdGeSurfaceImpl*&)
{
  odgeReportNotImplemented("setReparameterization", type());
  return eNotImplementedYet;
}

void OdGeSurfaceImpl::getEnvelopeForward(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const
{
  getEnvelope(intrvlU, intrvlV);
}

bool OdGeSurfaceImpl::setEnvelope(const OdGeInterval&, const OdGeInterval&)
{
  odgeReportNotImplemented("setEnvelope", type());
  return false;
}
