// The front of every surface.
#include "Ge/OdGeSurface.h"

#include "Ge/OdGeInterval.h"
#include "OdGeSurfaceImpl.h"

// Surface.

OdGeSurfaceImpl* OdGeSurface::surfaceImpl() const
{
  return static_cast<OdGeSurfaceImpl*>(m_pImpl);
}

OdGePoint2d OdGeSurface::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return surfaceImpl()->paramOf(point, tol);
}

bool OdGeSurface::isOn(const OdGePoint3d& point, OdGePoint2d& paramPoint, const OdGeTol& tol) const
{
  return surfaceImpl()->isOn(point, paramPoint, tol);
}

OdGePoint3d OdGeSurface::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return surfaceImpl()->closestPointTo(point, tol);
}

void OdGeSurface::getClosestPointTo(const OdGePoint3d& point, OdGePointOnSurface& result,
                                    const OdGeTol& tol) const
{
  surfaceImpl()->getClosestPointTo(point, result, tol);
}

double OdGeSurface::distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return surfaceImpl()->distanceTo(point, tol);
}

bool OdGeSurface::project(const OdGePoint3d& point, OdGePoint3d& projPoint,
                          const OdGeTol& tol) const
{
  return surfaceImpl()->project(point, projPoint, tol);
}

bool OdGeSurface::isNormalReversed() const
{
  return surfaceImpl()->isNormalReversed();
}

OdGeSurface& OdGeSurface::reverseNormal()
{
  surfaceImpl()->reverseNormal();
  return *this;
}

void OdGeSurface::getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const
{
  surfaceImpl()->getEnvelope(intrvlU, intrvlV);
}

bool OdGeSurface::isClosedInU(const OdGeTol& tol) const
{
  return surfaceImpl()->isClosedInU(tol);
}

bool OdGeSurface::isClosedInV(const OdGeTol& tol) const
{
  return surfaceImpl()->isClosedInV(tol);
}

OdGePoint3d OdGeSurface::evalPoint(const OdGePoint2d& param) const
{
  return surfaceImpl()->evalPoint(param);
}

OdGePoint3d OdGeSurface::evalPoint(const OdGePoint2d& param, int derivOrd,
                                   OdGeVector3dArray& derivatives) const
{
  return surfaceImpl()->evalPoint(param, derivOrd, derivatives);
}

OdGePoint3d OdGeSurface::evalPoint(const OdGePoint2d& param, int derivOrd,
                                   OdGeVector3dArray& derivatives, OdGeVector3d& normal) const
{
  return surfaceImpl()->evalPoint(param, derivOrd, derivatives, normal);
}

OdResult OdGeSurface::getReparameterization(bool& swapUV, double& uScale, double& vScale,
                                            double& uOffset, double& vOffset) const
{
  return surfaceImpl()->getReparameterization(swapUV, uScale, vScale, uOffset, vOffset);
}

// The implementation answers eOk with a replacement when it had to change
// class; anything else leaves this front's implementation in place.
OdResult OdGeSurface::setReparameterization(bool swapUV, double uScale, double vScale,
                                            double uOffset, double vOffset)
{
  OdGeSurfaceImpl* pReplacement = nullptr;
  const OdResult result =
      surfaceImpl()->setReparameterization(swapUV, uScale, vScale, uOffset, vOffset, pReplacement);
  if (result == eOk && pReplacement) connectTo(pReplacement);
  return result;
}

void OdGeSurface::getEnvelopeForward(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const
{
  surfaceImpl()->getEnvelopeForward(intrvlU, intrvlV);
}

bool OdGeSurface::setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV)
{
  return surfaceImpl()->setEnvelope(intrvlU, intrvlV);
}

// Between two plain surfaces only the normal flag is copied, in place.
OdGeSurface& OdGeSurface::operator=(const OdGeSurface& surface)
{
  if (m_pImpl && surface.m_pImpl && m_pImpl->type() == OdGe::kSurface &&
      surface.m_pImpl->type() == OdGe::kSurface)
    *surfaceImpl() = *surface.surfaceImpl();
  else
    OdGeEntity3d::operator=(surface);
  return *this;
}
