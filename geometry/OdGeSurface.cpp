// Fronts of surfaces and planes, and the plane constants.
#include "Ge/OdGeSurface.h"

#include <new>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlanarEnt.h"
#include "Ge/OdGePlane.h"
#include "OdGeLine3dImpl.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGePlaneImpl.h"
#include "OdGeStaticImpl.h"

// Surface.

OdGeSurfaceImpl* OdGeSurface::surfaceImpl() const
{
  return static_cast<OdGeSurfaceImpl*>(m_pImpl);
}

OdGePoint2d OdGeSurface::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return surfaceImpl()->paramOf(point, tol);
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

OdGeSurface& OdGeSurface::operator=(const OdGeSurface& surface)
{
  OdGeEntity3d::operator=(surface);
  return *this;
}

// Planar entity.

OdGePlanarEntImpl* OdGePlanarEnt::planarImpl() const
{
  return static_cast<OdGePlanarEntImpl*>(m_pImpl);
}

bool OdGePlanarEnt::intersectWith(const OdGeLinearEnt3d& linEnt, OdGePoint3d& intPnt,
                                  const OdGeTol& tol) const
{
  return planarImpl()->intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(linEnt.impl()),
                                     intPnt, tol);
}

OdGePoint3d OdGePlanarEnt::pointOnPlane() const
{
  return planarImpl()->pointOnPlane();
}

OdGeVector3d OdGePlanarEnt::normal() const
{
  return planarImpl()->normal();
}

void OdGePlanarEnt::getCoefficients(double& a, double& b, double& c, double& d) const
{
  planarImpl()->getCoefficients(a, b, c, d);
}

void OdGePlanarEnt::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1,
                                   OdGeVector3d& axis2) const
{
  planarImpl()->getCoordSystem(origin, axis1, axis2);
}

OdGePlanarEnt& OdGePlanarEnt::operator=(const OdGePlanarEnt& plane)
{
  OdGeEntity3d::operator=(plane);
  return *this;
}

// Plane.

namespace
{
// A plane constant: an ordinary implementation in static storage, the static
// copy the constant is attached to, then the constant itself. The static copy is
// destroyed by the constant's destructor and frees nothing.
OdGePlaneImpl* makePlaneImpl(int which)
{
  static const OdGePlaneImpl s_planes[3] = {
      OdGePlaneImpl(OdGePoint3d::kOrigin, OdGeVector3d(1.0, 0.0, 0.0), OdGeVector3d(0.0, 1.0, 0.0)),
      OdGePlaneImpl(OdGePoint3d::kOrigin, OdGeVector3d(0.0, 1.0, 0.0), OdGeVector3d(0.0, 0.0, 1.0)),
      OdGePlaneImpl(OdGePoint3d::kOrigin, OdGeVector3d(0.0, 0.0, 1.0),
                    OdGeVector3d(1.0, 0.0, 0.0))};
  alignas(OdGeStaticImpl<OdGePlaneImpl>) static unsigned char
      s_storage[3][sizeof(OdGeStaticImpl<OdGePlaneImpl>)];
  return new (s_storage[which]) OdGeStaticImpl<OdGePlaneImpl>(s_planes[which]);
}

OdGePlaneImpl* planeImplOfKind(OdGeEntity3dImpl* pImpl, const char* method)
{
  if (pImpl->isKindOf(OdGe::kPlane)) return static_cast<OdGePlaneImpl*>(pImpl);
  odgeReportNotImplemented(method, pImpl->type());
  return nullptr;
}
}  // namespace

const OdGePlane OdGePlane::kXYPlane(makePlaneImpl(0));
const OdGePlane OdGePlane::kYZPlane(makePlaneImpl(1));
const OdGePlane OdGePlane::kZXPlane(makePlaneImpl(2));

OdGePlane::OdGePlane()
{
  connectTo(new OdGePlaneImpl());
}

// The source's implementation copies itself from its class's pool.
OdGePlane::OdGePlane(const OdGePlane& source) : OdGePlanarEnt(source) {}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  connectTo(new OdGePlaneImpl(origin, normal));
}

OdGePlane::OdGePlane(const OdGePoint3d& pntU, const OdGePoint3d& origin, const OdGePoint3d& pntV)
{
  connectTo(new OdGePlaneImpl(pntU, origin, pntV));
}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                     const OdGeVector3d& vAxis)
{
  connectTo(new OdGePlaneImpl(origin, uAxis, vAxis));
}

OdGePlane::OdGePlane(double a, double b, double c, double d)
{
  connectTo(new OdGePlaneImpl(a, b, c, d));
}

OdGePlane::OdGePlane(OdGePlaneImpl* pImpl)
{
  connectTo(pImpl);
}

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  if (OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "set")) pImpl->set(origin, normal);
  return *this;
}

OdGePlane& OdGePlane::set(const OdGePoint3d& pntU, const OdGePoint3d& origin,
                          const OdGePoint3d& pntV)
{
  if (OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "set")) pImpl->set(pntU, origin, pntV);
  return *this;
}

OdGePlane& OdGePlane::set(double a, double b, double c, double d)
{
  if (OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "set")) pImpl->set(a, b, c, d);
  return *this;
}

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                          const OdGeVector3d& vAxis)
{
  if (OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "set")) pImpl->set(origin, uAxis, vAxis);
  return *this;
}

bool OdGePlane::intersectWith(const OdGePlane& otherPlane, OdGeLine3d& resultLine,
                              const OdGeTol& tol) const
{
  OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "intersectWith");
  OdGePlaneImpl* pOther = planeImplOfKind(otherPlane.m_pImpl, "intersectWith");
  if (!pImpl || !pOther) return false;
  OdGeLine3dImpl line;
  if (!pImpl->intersectWith(*pOther, line, tol)) return false;
  resultLine.set(line.pointOnLine(), line.rawDirection());
  return true;
}

bool OdGePlane::intersectWith(const OdGeBoundedPlane& bndPlane, OdGeLineSeg3d& resultLineSeg,
                              const OdGeTol& tol) const
{
  OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "intersectWith");
  return pImpl ? pImpl->intersectWith(bndPlane, resultLineSeg, tol) : false;
}

double OdGePlane::signedDistanceTo(const OdGePoint3d& point) const
{
  return planarImpl()->signedDistanceTo(point);
}

bool OdGePlane::setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV)
{
  OdGePlaneImpl* pImpl = planeImplOfKind(m_pImpl, "setEnvelope");
  return pImpl ? pImpl->setEnvelope(intrvlU, intrvlV) : false;
}

OdGePlane& OdGePlane::operator=(const OdGePlane& plane)
{
  if (m_pImpl->type() == OdGe::kPlane && plane.m_pImpl->type() == OdGe::kPlane)
    *static_cast<OdGePlaneImpl*>(m_pImpl) = *static_cast<const OdGePlaneImpl*>(plane.m_pImpl);
  else
    OdGeEntity3d::operator=(plane);
  return *this;
}
