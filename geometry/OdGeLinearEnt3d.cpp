// Fronts of the 3d linear entities: lines, rays, segments and the axis constants.
#include "Ge/OdGeLinearEnt3d.h"

#include <new>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlanarEnt.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeRay3d.h"
#include "OdGeLine3dImpl.h"
#include "OdGeLineSeg3dImpl.h"
#include "OdGePlanarEntImpl.h"
#include "OdGeRay3dImpl.h"
#include "OdGeStaticImpl.h"

namespace
{
// The implementation of a front, when it is of (or derived from) `kind`; else
// the not-implemented protocol runs on it and null is answered.
template <class Impl>
Impl* implOfKind(OdGeEntity3dImpl* pImpl, OdGe::EntityId kind, const char* method)
{
  if (pImpl->isKindOf(kind)) return static_cast<Impl*>(pImpl);
  odgeReportNotImplemented(method, pImpl->type());
  return nullptr;
}
}  // namespace

// Linear entity.

OdGeLinearEnt3dImpl* OdGeLinearEnt3d::linearImpl() const
{
  return static_cast<OdGeLinearEnt3dImpl*>(m_pImpl);
}

bool OdGeLinearEnt3d::intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& intPt,
                                    const OdGeTol& tol) const
{
  return linearImpl()->intersectWith(*line.linearImpl(), intPt, tol);
}

bool OdGeLinearEnt3d::intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& intPnt,
                                    const OdGeTol& tol) const
{
  return linearImpl()->intersectWith(*static_cast<const OdGePlanarEntImpl*>(plane.impl()), intPnt,
                                     tol);
}

bool OdGeLinearEnt3d::projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                        OdGePoint3d& pntOnThisLine, OdGePoint3d& pntOnOtherLine,
                                        const OdGeTol& tol) const
{
  return linearImpl()->projIntersectWith(line, projDir, pntOnThisLine, pntOnOtherLine, tol);
}

bool OdGeLinearEnt3d::overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*& overlap,
                              const OdGeTol& tol) const
{
  return linearImpl()->overlap(line, overlap, tol);
}

bool OdGeLinearEnt3d::isOn(const OdGePlane& plane, const OdGeTol& tol) const
{
  return linearImpl()->isOn(plane, tol);
}

bool OdGeLinearEnt3d::isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return linearImpl()->isParallelTo(*line.linearImpl(), tol);
}

bool OdGeLinearEnt3d::isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const
{
  return linearImpl()->isParallelTo(*static_cast<const OdGePlanarEntImpl*>(plane.impl()), tol);
}

bool OdGeLinearEnt3d::isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return linearImpl()->isPerpendicularTo(line, tol);
}

bool OdGeLinearEnt3d::isPerpendicularTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const
{
  return linearImpl()->isPerpendicularTo(plane, tol);
}

bool OdGeLinearEnt3d::isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return linearImpl()->isColinearTo(line, tol);
}

OdGePlane& OdGeLinearEnt3d::getPerpPlane(const OdGePoint3d& point, OdGePlane& plane) const
{
  return linearImpl()->getPerpPlane(point, plane);
}

OdGePoint3d OdGeLinearEnt3d::pointOnLine() const
{
  return linearImpl()->pointOnLine();
}

OdGeVector3d OdGeLinearEnt3d::direction() const
{
  return linearImpl()->direction();
}

OdGeLine3d& OdGeLinearEnt3d::getLine(OdGeLine3d& line) const
{
  return linearImpl()->getLine(line);
}

OdGeLinearEnt3d& OdGeLinearEnt3d::operator=(const OdGeLinearEnt3d& line)
{
  OdGeEntity3d::operator=(line);
  return *this;
}

// Line.

namespace
{
// An axis constant: an ordinary implementation in static storage, the static
// copy the constant is attached to, then the constant itself. The static copy is
// destroyed by the constant's destructor and frees nothing.
OdGeLine3dImpl* makeAxisImpl(int axis)
{
  static const OdGeLine3dImpl s_axes[3] = {
      OdGeLine3dImpl(OdGePoint3d::kOrigin, OdGeVector3d(1.0, 0.0, 0.0)),
      OdGeLine3dImpl(OdGePoint3d::kOrigin, OdGeVector3d(0.0, 1.0, 0.0)),
      OdGeLine3dImpl(OdGePoint3d::kOrigin, OdGeVector3d(0.0, 0.0, 1.0))};
  alignas(OdGeStaticImpl<OdGeLine3dImpl>) static unsigned char
      s_storage[3][sizeof(OdGeStaticImpl<OdGeLine3dImpl>)];
  return new (s_storage[axis]) OdGeStaticImpl<OdGeLine3dImpl>(s_axes[axis]);
}
}  // namespace

const OdGeLine3d OdGeLine3d::kXAxis(makeAxisImpl(0));
const OdGeLine3d OdGeLine3d::kYAxis(makeAxisImpl(1));
const OdGeLine3d OdGeLine3d::kZAxis(makeAxisImpl(2));

OdGeLine3d::OdGeLine3d()
{
  connectTo(new OdGeLine3dImpl());
}

// The source's implementation copies itself from its class's pool; it is of the
// front's class unless the front was assigned an entity of another kind.
OdGeLine3d::OdGeLine3d(const OdGeLine3d& source) : OdGeLinearEnt3d(source) {}

OdGeLine3d::OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  connectTo(new OdGeLine3dImpl(point, vect));
}

OdGeLine3d::OdGeLine3d(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  connectTo(new OdGeLine3dImpl(point1, point2));
}

OdGeLine3d::OdGeLine3d(OdGeLine3dImpl* pImpl)
{
  connectTo(pImpl);
}

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  if (OdGeLine3dImpl* pImpl = implOfKind<OdGeLine3dImpl>(m_pImpl, OdGe::kLine3d, "set"))
    pImpl->set(point, vect);
  return *this;
}

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  if (OdGeLine3dImpl* pImpl = implOfKind<OdGeLine3dImpl>(m_pImpl, OdGe::kLine3d, "set"))
    pImpl->set(point1, point2);
  return *this;
}

OdGeLine3d& OdGeLine3d::operator=(const OdGeLine3d& line)
{
  if (m_pImpl->type() == OdGe::kLine3d && line.m_pImpl->type() == OdGe::kLine3d)
    *static_cast<OdGeLine3dImpl*>(m_pImpl) = *static_cast<const OdGeLine3dImpl*>(line.m_pImpl);
  else
    OdGeEntity3d::operator=(line);
  return *this;
}

// Ray.

OdGeRay3d::OdGeRay3d()
{
  connectTo(new OdGeRay3dImpl());
}

OdGeRay3d::OdGeRay3d(const OdGeRay3d& source) : OdGeLinearEnt3d(source) {}

OdGeRay3d::OdGeRay3d(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  connectTo(new OdGeRay3dImpl(point, vect));
}

OdGeRay3d::OdGeRay3d(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  connectTo(new OdGeRay3dImpl(point1, point2));
}

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  if (OdGeRay3dImpl* pImpl = implOfKind<OdGeRay3dImpl>(m_pImpl, OdGe::kRay3d, "set"))
    pImpl->set(point, vect);
  return *this;
}

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  if (OdGeRay3dImpl* pImpl = implOfKind<OdGeRay3dImpl>(m_pImpl, OdGe::kRay3d, "set"))
    pImpl->set(point1, point2);
  return *this;
}

OdGeRay3d& OdGeRay3d::operator=(const OdGeRay3d& ray)
{
  if (m_pImpl->type() == OdGe::kRay3d && ray.m_pImpl->type() == OdGe::kRay3d)
    *static_cast<OdGeRay3dImpl*>(m_pImpl) = *static_cast<const OdGeRay3dImpl*>(ray.m_pImpl);
  else
    OdGeEntity3d::operator=(ray);
  return *this;
}

// Line segment.

OdGeLineSeg3d::OdGeLineSeg3d()
{
  connectTo(new OdGeLineSeg3dImpl());
}

// The source's implementation copies itself from its class's pool; it is of the
// front's class unless the front was assigned an entity of another kind.
OdGeLineSeg3d::OdGeLineSeg3d(const OdGeLineSeg3d& source) : OdGeLinearEnt3d(source) {}

OdGeLineSeg3d::OdGeLineSeg3d(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
{
  connectTo(new OdGeLineSeg3dImpl(startPoint, endPoint));
}

OdGeLineSeg3d::OdGeLineSeg3d(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  connectTo(new OdGeLineSeg3dImpl(point, vect));
}

#define ODGE_SEG_IMPL(method) implOfKind<OdGeLineSeg3dImpl>(m_pImpl, OdGe::kLineSeg3d, method)

void OdGeLineSeg3d::getBisector(OdGePlane& plane) const
{
  if (OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("getBisector")) pImpl->getBisector(plane);
}

OdGePoint3d OdGeLineSeg3d::baryComb(double blendCoeff) const
{
  OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("baryComb");
  return pImpl ? pImpl->baryComb(blendCoeff) : OdGePoint3d();
}

OdGePoint3d OdGeLineSeg3d::startPoint() const
{
  OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("startPoint");
  return pImpl ? pImpl->startPoint() : OdGePoint3d();
}

OdGePoint3d OdGeLineSeg3d::midPoint() const
{
  OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("midPoint");
  return pImpl ? pImpl->midPoint() : OdGePoint3d();
}

OdGePoint3d OdGeLineSeg3d::endPoint() const
{
  OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("endPoint");
  return pImpl ? pImpl->endPoint() : OdGePoint3d();
}

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  if (OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("set")) pImpl->set(point, vect);
  return *this;
}

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
{
  if (OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("set")) pImpl->set(startPoint, endPoint);
  return *this;
}

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                  double& param1, double& param2, bool& success)
{
  if (OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("set"))
    pImpl->set(curve1, curve2, param1, param2, success);
  return *this;
}

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param,
                                  bool& success)
{
  if (OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("set")) pImpl->set(curve, point, param, success);
  return *this;
}

double OdGeLineSeg3d::perpDistanceTo(const OdGePoint3d& point) const
{
  OdGeLineSeg3dImpl* pImpl = ODGE_SEG_IMPL("perpDistanceTo");
  return pImpl ? pImpl->distanceToLine(point) : 0.0;
}

#undef ODGE_SEG_IMPL

OdGeLineSeg3d& OdGeLineSeg3d::operator=(const OdGeLineSeg3d& line)
{
  if (m_pImpl->type() == OdGe::kLineSeg3d && line.m_pImpl->type() == OdGe::kLineSeg3d)
    *static_cast<OdGeLineSeg3dImpl*>(m_pImpl) =
        *static_cast<const OdGeLineSeg3dImpl*>(line.m_pImpl);
  else
    OdGeEntity3d::operator=(line);
  return *this;
}
