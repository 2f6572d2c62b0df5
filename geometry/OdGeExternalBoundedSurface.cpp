// The external bounded surface front: pooled construction and forwarding.
#include "Ge/OdGeExternalBoundedSurface.h"

#include "OdGeExternalBoundedSurfaceImpl.h"

OdGeExternalBoundedSurface::OdGeExternalBoundedSurface()
{
  connectTo(new OdGeExternalBoundedSurfaceImpl());
}

OdGeExternalBoundedSurface::OdGeExternalBoundedSurface(const OdGeExternalBoundedSurface& source)
    : OdGeSurface()
{
  OdGeExternalBoundedSurfaceImpl* pImpl = new OdGeExternalBoundedSurfaceImpl();
  connectTo(pImpl);
  *pImpl = *source.boundedImpl();
}

OdGeExternalBoundedSurface::OdGeExternalBoundedSurface(void* pSurface, int kind, bool makeCopy)
{
  connectTo(new OdGeExternalBoundedSurfaceImpl(pSurface, kind, makeCopy));
}

OdGeExternalBoundedSurfaceImpl* OdGeExternalBoundedSurface::boundedImpl() const
{
  return static_cast<OdGeExternalBoundedSurfaceImpl*>(m_pImpl);
}

int OdGeExternalBoundedSurface::externalSurfaceKind() const
{
  return boundedImpl()->getObjectKind();
}

bool OdGeExternalBoundedSurface::isDefined() const
{
  return boundedImpl()->isDefined();
}

void OdGeExternalBoundedSurface::getExternalSurface(void*& pSurface) const
{
  boundedImpl()->getExternalSurface(pSurface);
}

void OdGeExternalBoundedSurface::getBaseSurface(OdGeSurface*& pSurface) const
{
  boundedImpl()->getBaseSurface(pSurface);
}

void OdGeExternalBoundedSurface::getBaseSurface(OdGeExternalSurface& surface) const
{
  boundedImpl()->getBaseSurface(surface);
}

bool OdGeExternalBoundedSurface::isPlane() const
{
  return boundedImpl()->isPlane();
}

bool OdGeExternalBoundedSurface::isSphere() const
{
  return boundedImpl()->isSphere();
}

bool OdGeExternalBoundedSurface::isCylinder() const
{
  return boundedImpl()->isCylinder();
}

bool OdGeExternalBoundedSurface::isCone() const
{
  return boundedImpl()->isCone();
}

bool OdGeExternalBoundedSurface::isEllipCylinder() const
{
  return boundedImpl()->isEllipCylinder();
}

bool OdGeExternalBoundedSurface::isEllipCone() const
{
  return boundedImpl()->isEllipCone();
}

bool OdGeExternalBoundedSurface::isTorus() const
{
  return boundedImpl()->isTorus();
}

bool OdGeExternalBoundedSurface::isNurbs() const
{
  return boundedImpl()->isNurbs();
}

bool OdGeExternalBoundedSurface::isExternalSurface() const
{
  return boundedImpl()->isExternalSurface();
}

int OdGeExternalBoundedSurface::numContours() const
{
  return boundedImpl()->numContours();
}

void OdGeExternalBoundedSurface::getContours(int& numContours, void*& pContours) const
{
  boundedImpl()->getContours(numContours, pContours);
}

bool OdGeExternalBoundedSurface::isOwnerOfSurface() const
{
  return boundedImpl()->isOwnerOfSurface();
}

OdGeExternalBoundedSurface& OdGeExternalBoundedSurface::set(void* pSurface, int kind, bool makeCopy)
{
  boundedImpl()->set(pSurface, kind, makeCopy);
  return *this;
}

OdGeExternalBoundedSurface& OdGeExternalBoundedSurface::setToOwnSurface()
{
  boundedImpl()->makeOwnCopy();
  return *this;
}

OdGeExternalBoundedSurface& OdGeExternalBoundedSurface::operator=(
    const OdGeExternalBoundedSurface& surface)
{
  if (m_pImpl && surface.m_pImpl && m_pImpl->type() == OdGe::kExternalBoundedSurface &&
      surface.m_pImpl->type() == OdGe::kExternalBoundedSurface)
    *boundedImpl() = *surface.boundedImpl();
  else
    OdGeEntity3d::operator=(surface);
  return *this;
}
