// Fronts of the planar entities and planes, and the plane constants.
#include "Ge/OdGePlanarEnt.h"

#include <new>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlane.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGePlaneImpl.h"
#include "OdGeStaticImpl.h"

namespace
{
inline const OdGeLinearEnt3dImpl& linearImplOf(const OdGeLinearEnt3d& line)
{
  return *static_cast<const OdGeLinearEnt3dImpl*>(line.impl());
}

inline const OdGePlanarEntImpl& planarImplOf(const OdGePlanarEnt& plane)
{
  return *static_cast<const OdGePlanarEntImpl*>(plane.impl());
}
}  // namespace

// Planar entity.

OdGePlanarEntImpl* OdGePlanarEnt::planarImpl() const
{
  return static_cast<OdGePlanarEntImpl*>(m_pImpl);
}

bool OdGePlanarEnt::intersectWith(const OdGeLinearEnt3d& linEnt, OdGePoint3d& intPnt,
                                  const OdGeTol& tol) const
{
  return planarImpl()->intersectWith(linearImplOf(linEnt), intPnt, tol);
}

OdGePoint3d OdGePlanarEnt::closestPointToLinearEnt(const OdGeLinearEnt3d& line,
                                                   OdGePoint3d& pntOnLine,
                                                   const OdGeTol& tol) const
{
  return planarImpl()->closestPointToLinearEnt(linearImplOf(line), pntOnLine, tol);
}

OdGePoint3d OdGePlanarEnt::closestPointToPlanarEnt(const OdGePlanarEnt& otherPlane,
                                                   OdGePoint3d& pntOnOtherPlane,
                                                   const OdGeTol& tol) const
{
  return planarImpl()->closestPointToPlanarEnt(planarImplOf(otherPlane), pntOnOtherPlane, tol);
}

bool OdGePlanarEnt::isParallelTo(const OdGeLinearEnt3d& linEnt, const OdGeTol& tol) const
{
  return planarImpl()->isParallelTo(linearImplOf(linEnt), tol);
}

bool OdGePlanarEnt::isParallelTo(const OdGePlanarEnt& otherPlane, const OdGeTol& tol) const
{
  return planarImpl()->isParallelTo(planarImplOf(otherPlane), tol);
}

bool OdGePlanarEnt::isPerpendicularTo(const OdGeLinearEnt3d& linEnt, const OdGeTol& tol) const
{
  return planarImpl()->isPerpendicularTo(linEnt, tol);
}

bool OdGePlanarEnt::isPerpendicularTo(const OdGePlanarEnt& otherPlane, const OdGeTol& tol) const
{
  return planarImpl()->isPerpendicularTo(otherPlane, tol);
}

bool OdGePlanarEnt::isCoplanarTo(const OdGePlanarEnt& otherPlane, const OdGeTol& tol) const
{
  return planarImpl()->isCoplanarTo(otherPlane, tol);
}

void OdGePlanarEnt::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1,
                                   OdGeVector3d& axis2) const
{
  planarImpl()->getCoordSystem(origin, axis1, axis2);
}

void OdGePlanarEnt::get(OdGePoint3d& pntU, OdGePoint3d& origin, OdGePoint3d& pntV) const
{
  planarImpl()->get(pntU, origin, pntV);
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

void OdGePlanarEnt::get(OdGePoint3d& origin, OdGeVector3d& unitAxis1,
                        OdGeVector3d& unitAxis2) const
{
  planarImpl()->get(origin, unitAxis1, unitAxis2);
}

bool OdGePlanarEnt::project(const OdGePoint3d& point, const OdGeVector3d& projDir,
                            OdGePoint3d& projPoint, const OdGeTol& tol) const
{
  return planarImpl()->project(point, projDir, projPoint, tol);
}

OdGePlanarEnt& OdGePlanarEnt::operator=(const OdGePlanarEnt& plane)
{
  if (m_pImpl && plane.m_pImpl && m_pImpl->type() == OdGe::kPlanarEnt &&
      plane.m_pImpl->type() == OdGe::kPlanarEnt)
    *planarImpl() = planarImplOf(plane);
  else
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
  return pImpl->intersectWith(*pOther, resultLine, tol);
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
  return planarImpl()->setEnvelope(intrvlU, intrvlV);
}

OdGePlane& OdGePlane::operator=(const OdGePlane& plane)
{
  if (m_pImpl->type() == OdGe::kPlane && plane.m_pImpl->type() == OdGe::kPlane)
    *static_cast<OdGePlaneImpl*>(m_pImpl) = *static_cast<const OdGePlaneImpl*>(plane.m_pImpl);
  else
    OdGeEntity3d::operator=(plane);
  return *this;
}
