// Point entity fronts: the base, the point on a curve and the point on a surface.
#include "Ge/OdGePointEnt3d.h"

#include "Ge/OdGePointOnCurve3d.h"
#include "Ge/OdGePointOnSurface.h"
#include "OdGePointOnCurve3dImpl.h"
#include "OdGePointOnSurfaceImpl.h"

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

// Point on a curve.

OdGePointOnCurve3d::OdGePointOnCurve3d()
{
  connectTo(new OdGePointOnCurve3dImpl());
}

OdGePointOnCurve3d::OdGePointOnCurve3d(const OdGeCurve3d& curve, double param)
{
  connectTo(new OdGePointOnCurve3dImpl(&curve, param));
}

// The source's implementation copies itself from its class's pool; it is of the
// front's class unless the front was assigned an entity of another kind.
OdGePointOnCurve3d::OdGePointOnCurve3d(const OdGePointOnCurve3d& source) : OdGePointEnt3d(source) {}

OdGePointOnCurve3dImpl* OdGePointOnCurve3d::pointImpl() const
{
  return static_cast<OdGePointOnCurve3dImpl*>(m_pImpl);
}

const OdGeCurve3d* OdGePointOnCurve3d::curve() const
{
  return pointImpl()->curve();
}

double OdGePointOnCurve3d::parameter() const
{
  return pointImpl()->parameter();
}

OdGePoint3d OdGePointOnCurve3d::point() const
{
  return pointImpl()->point();
}

OdGePoint3d OdGePointOnCurve3d::point(double param)
{
  pointImpl()->setParameter(param);
  return pointImpl()->point();
}

OdGePoint3d OdGePointOnCurve3d::point(const OdGeCurve3d& curve, double param)
{
  pointImpl()->setCurve(curve);
  pointImpl()->setParameter(param);
  return pointImpl()->point();
}

OdGePointOnCurve3d& OdGePointOnCurve3d::setCurve(const OdGeCurve3d& curve)
{
  pointImpl()->setCurve(curve);
  return *this;
}

OdGePointOnCurve3d& OdGePointOnCurve3d::setParameter(double param)
{
  pointImpl()->setParameter(param);
  return *this;
}

OdGePointOnCurve3d& OdGePointOnCurve3d::operator=(const OdGePointOnCurve3d& source)
{
  if (m_pImpl && source.m_pImpl && m_pImpl->type() == OdGe::kPointOnCurve3d &&
      source.m_pImpl->type() == OdGe::kPointOnCurve3d)
    *pointImpl() = *source.pointImpl();
  else
    OdGeEntity3d::operator=(source);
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
