// Point entity fronts: the base, the point on a surface and the position (the
// point on a curve has its own file).
#include "Ge/OdGePointEnt3d.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGePointOnSurface.h"
#include "Ge/OdGePosition3d.h"
#include "OdGePointOnSurfaceImpl.h"
#include "OdGePosition3dImpl.h"

OdGePoint3d OdGePointEnt3d::point3d() const
{
  return static_cast<OdGePointEnt3dImpl*>(m_pImpl)->point3d();
}

OdGePointEnt3d::operator OdGePoint3d() const
{
  return static_cast<OdGePointEnt3dImpl*>(m_pImpl)->operator OdGePoint3d();
}

OdGePointEnt3d& OdGePointEnt3d::operator=(const OdGePointEnt3d& pnt)
{
  if (m_pImpl && pnt.m_pImpl && m_pImpl->type() == OdGe::kPointEnt3d &&
      pnt.m_pImpl->type() == OdGe::kPointEnt3d)
    *static_cast<OdGePointEnt3dImpl*>(m_pImpl) =
        *static_cast<const OdGePointEnt3dImpl*>(pnt.m_pImpl);
  else
    OdGeEntity3d::operator=(pnt);
  return *this;
}

// Point on a surface.

OdGePointOnSurface::OdGePointOnSurface()
{
  connectTo(new OdGePointOnSurfaceImpl());
}

OdGePointOnSurface::OdGePointOnSurface(const OdGeSurface& surface)
{
  connectTo(new OdGePointOnSurfaceImpl(&surface));
}

OdGePointOnSurface::OdGePointOnSurface(const OdGeSurface& surface, const OdGePoint2d& param)
{
  connectTo(new OdGePointOnSurfaceImpl(&surface, param));
}

// The source's implementation copies itself from its class's pool; it is of the
// front's class unless the front was assigned an entity of another kind.
OdGePointOnSurface::OdGePointOnSurface(const OdGePointOnSurface& source) : OdGePointEnt3d(source) {}

OdGePointOnSurfaceImpl* OdGePointOnSurface::pointImpl() const
{
  return static_cast<OdGePointOnSurfaceImpl*>(m_pImpl);
}

const OdGeSurface* OdGePointOnSurface::surface() const
{
  return pointImpl()->surface();
}

OdGePoint2d OdGePointOnSurface::parameter() const
{
  return pointImpl()->parameter();
}

OdGePoint3d OdGePointOnSurface::point() const
{
  return pointImpl()->point();
}

OdGePoint3d OdGePointOnSurface::point(const OdGePoint2d& param)
{
  return pointImpl()->point(param);
}

OdGePoint3d OdGePointOnSurface::point(const OdGeSurface& surface, const OdGePoint2d& param)
{
  return pointImpl()->point(surface, param);
}

#define ODGE_FORWARD_FAMILY(Result, name, Arg, arg)                                              \
  Result OdGePointOnSurface::name(Arg arg) const                                                 \
  {                                                                                              \
    return pointImpl()->name(arg);                                                               \
  }                                                                                              \
  Result OdGePointOnSurface::name(Arg arg, const OdGePoint2d& param)                             \
  {                                                                                              \
    return pointImpl()->name(arg, param);                                                        \
  }                                                                                              \
  Result OdGePointOnSurface::name(Arg arg, const OdGeSurface& surface, const OdGePoint2d& param) \
  {                                                                                              \
    return pointImpl()->name(arg, surface, param);                                               \
  }

ODGE_FORWARD_FAMILY(OdGeVector3d, uDeriv, int, order)
ODGE_FORWARD_FAMILY(OdGeVector3d, vDeriv, int, order)
ODGE_FORWARD_FAMILY(OdGeVector3d, tangentVector, const OdGeVector2d&, vec)
ODGE_FORWARD_FAMILY(OdGeVector2d, inverseTangentVector, const OdGeVector3d&, vec)

#undef ODGE_FORWARD_FAMILY

OdGeVector3d OdGePointOnSurface::normal() const
{
  return pointImpl()->normal();
}

OdGeVector3d OdGePointOnSurface::normal(const OdGePoint2d& param)
{
  return pointImpl()->normal(param);
}

OdGeVector3d OdGePointOnSurface::normal(const OdGeSurface& surface, const OdGePoint2d& param)
{
  return pointImpl()->normal(surface, param);
}

OdGeVector3d OdGePointOnSurface::mixedPartial() const
{
  return pointImpl()->mixedPartial();
}

OdGeVector3d OdGePointOnSurface::mixedPartial(const OdGePoint2d& param)
{
  return pointImpl()->mixedPartial(param);
}

OdGeVector3d OdGePointOnSurface::mixedPartial(const OdGeSurface& surface, const OdGePoint2d& param)
{
  return pointImpl()->mixedPartial(surface, param);
}

OdGePointOnSurface& OdGePointOnSurface::setSurface(const OdGeSurface& surface)
{
  pointImpl()->setSurface(surface);
  return *this;
}

OdGePointOnSurface& OdGePointOnSurface::setParameter(const OdGePoint2d& param)
{
  pointImpl()->setParameter(param);
  return *this;
}

OdGePointOnSurface& OdGePointOnSurface::operator=(const OdGePointOnSurface& source)
{
  if (m_pImpl && source.m_pImpl && m_pImpl->type() == OdGe::kPointOnSurface &&
      source.m_pImpl->type() == OdGe::kPointOnSurface)
    *pointImpl() = *source.pointImpl();
  else
    OdGeEntity3d::operator=(source);
  return *this;
}

// Position.

OdGePosition3d::OdGePosition3d()
{
  connectTo(new OdGePosition3dImpl());
}

OdGePosition3d::OdGePosition3d(const OdGePoint3d& point)
{
  connectTo(new OdGePosition3dImpl(point));
}

OdGePosition3d::OdGePosition3d(double x, double y, double z)
{
  connectTo(new OdGePosition3dImpl(x, y, z));
}

OdGePosition3d::OdGePosition3d(const OdGePosition3d& source) : OdGePointEnt3d(source) {}

OdGePosition3d& OdGePosition3d::set(const OdGePoint3d& point)
{
  if (m_pImpl->isKindOf(OdGe::kPosition3d))
    static_cast<OdGePosition3dImpl*>(m_pImpl)->set(point);
  else
    odgeReportNotImplemented("set", m_pImpl->type());
  return *this;
}

OdGePosition3d& OdGePosition3d::set(double x, double y, double z)
{
  if (m_pImpl->isKindOf(OdGe::kPosition3d))
    static_cast<OdGePosition3dImpl*>(m_pImpl)->set(x, y, z);
  else
    odgeReportNotImplemented("set", m_pImpl->type());
  return *this;
}

OdGePosition3d& OdGePosition3d::operator=(const OdGePosition3d& pos)
{
  if (m_pImpl && pos.m_pImpl && m_pImpl->type() == OdGe::kPosition3d &&
      pos.m_pImpl->type() == OdGe::kPosition3d)
    *static_cast<OdGePosition3dImpl*>(m_pImpl) =
        *static_cast<const OdGePosition3dImpl*>(pos.m_pImpl);
  else
    OdGeEntity3d::operator=(pos);
  return *this;
}
