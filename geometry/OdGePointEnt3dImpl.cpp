// Point entity implementations: the plain base, the point on a surface and the
// plain position (the point on a curve has its own file).
#include "OdGePointEnt3dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeSurface.h"
#include "OdGePointOnSurfaceImpl.h"
#include "OdGePosition3dImpl.h"

bool OdGePointEnt3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPointEnt3d || OdGeEntity3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePointEnt3dImpl::type() const
{
  return OdGe::kPointEnt3d;
}

OdGePoint3d OdGePointEnt3dImpl::point3d() const
{
  odgeReportNotImplemented("point3d", type());
  return OdGePoint3d();
}

OdGePointEnt3dImpl::operator OdGePoint3d() const
{
  return point3d();
}

OdGePointOnSurfaceImpl& OdGePointOnSurfaceImpl::operator=(const OdGePointOnSurfaceImpl& source)
{
  if (this != &source)
  {
    m_pSurface = source.m_pSurface;
    m_param = source.m_param;
  }
  return *this;
}

bool OdGePointOnSurfaceImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPointOnSurface || OdGePointEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePointOnSurfaceImpl::type() const
{
  return OdGe::kPointOnSurface;
}

OdGeEntity3dImpl* OdGePointOnSurfaceImpl::copy() const
{
  return new OdGePointOnSurfaceImpl(*this);
}

const OdGeSurface* OdGePointOnSurfaceImpl::surface() const
{
  return m_pSurface;
}

OdGePoint2d OdGePointOnSurfaceImpl::parameter() const
{
  return m_param;
}

OdGePoint3d OdGePointOnSurfaceImpl::point() const
{
  if (!m_pSurface)
  {
    OdGeContext::errorFunc(eNotInitializedYet);
    return OdGePoint3d::kOrigin;
  }
  return m_pSurface->evalPoint(m_param);
}

OdGePoint3d OdGePointOnSurfaceImpl::point(const OdGePoint2d& param)
{
  m_param = param;
  return point();
}

OdGePoint3d OdGePointOnSurfaceImpl::point(const OdGeSurface& surface, const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return point();
}

// The families without a body of their own: the plain form raises the
// not-implemented error; the others store their arguments and call it.
#define ODGE_POINT_ON_SURFACE_FAMILY(Result, name, ...)  \
  Result OdGePointOnSurfaceImpl::name(__VA_ARGS__) const \
  {                                                      \
    odgeReportNotImplemented(#name, type());             \
    return Result();                                     \
  }

ODGE_POINT_ON_SURFACE_FAMILY(OdGeVector3d, normal)
ODGE_POINT_ON_SURFACE_FAMILY(OdGeVector3d, uDeriv, int)
ODGE_POINT_ON_SURFACE_FAMILY(OdGeVector3d, vDeriv, int)
ODGE_POINT_ON_SURFACE_FAMILY(OdGeVector3d, mixedPartial)
ODGE_POINT_ON_SURFACE_FAMILY(OdGeVector3d, tangentVector, const OdGeVector2d&)
ODGE_POINT_ON_SURFACE_FAMILY(OdGeVector2d, inverseTangentVector, const OdGeVector3d&)

#undef ODGE_POINT_ON_SURFACE_FAMILY

OdGeVector3d OdGePointOnSurfaceImpl::normal(const OdGePoint2d& param)
{
  m_param = param;
  return normal();
}

OdGeVector3d OdGePointOnSurfaceImpl::normal(const OdGeSurface& surface, const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return normal();
}

OdGeVector3d OdGePointOnSurfaceImpl::uDeriv(int order, const OdGePoint2d& param)
{
  m_param = param;
  return uDeriv(order);
}

OdGeVector3d OdGePointOnSurfaceImpl::uDeriv(int order, const OdGeSurface& surface,
                                            const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return uDeriv(order);
}

OdGeVector3d OdGePointOnSurfaceImpl::vDeriv(int order, const OdGePoint2d& param)
{
  m_param = param;
  return vDeriv(order);
}

OdGeVector3d OdGePointOnSurfaceImpl::vDeriv(int order, const OdGeSurface& surface,
                                            const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return vDeriv(order);
}

OdGeVector3d OdGePointOnSurfaceImpl::mixedPartial(const OdGePoint2d& param)
{
  m_param = param;
  return mixedPartial();
}

OdGeVector3d OdGePointOnSurfaceImpl::mixedPartial(const OdGeSurface& surface,
                                                  const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return mixedPartial();
}

OdGeVector3d OdGePointOnSurfaceImpl::tangentVector(const OdGeVector2d& vec,
                                                   const OdGePoint2d& param)
{
  m_param = param;
  return tangentVector(vec);
}

OdGeVector3d OdGePointOnSurfaceImpl::tangentVector(const OdGeVector2d& vec,
                                                   const OdGeSurface& surface,
                                                   const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return tangentVector(vec);
}

OdGeVector2d OdGePointOnSurfaceImpl::inverseTangentVector(const OdGeVector3d& vec,
                                                          const OdGePoint2d& param)
{
  m_param = param;
  return inverseTangentVector(vec);
}

OdGeVector2d OdGePointOnSurfaceImpl::inverseTangentVector(const OdGeVector3d& vec,
                                                          const OdGeSurface& surface,
                                                          const OdGePoint2d& param)
{
  m_pSurface = &surface;
  m_param = param;
  return inverseTangentVector(vec);
}

void OdGePointOnSurfaceImpl::setSurface(const OdGeSurface& surface)
{
  m_pSurface = &surface;
}

void OdGePointOnSurfaceImpl::setParameter(const OdGePoint2d& param)
{
  m_param = param;
}

OdGePoint3d OdGePointOnSurfaceImpl::point3d() const
{
  return point();
}

// Position.

bool OdGePosition3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPosition3d || OdGePointEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePosition3dImpl::type() const
{
  return OdGe::kPosition3d;
}

OdGeEntity3dImpl* OdGePosition3dImpl::copy() const
{
  return new OdGePosition3dImpl(*this);
}

bool OdGePosition3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  return m_point.isEqualTo(static_cast<const OdGePosition3dImpl*>(pOther)->m_point, tol);
}

OdGePoint3d OdGePosition3dImpl::point3d() const
{
  return m_point;
}

OdGePosition3dImpl& OdGePosition3dImpl::set(const OdGePoint3d& point)
{
  m_point = point;
  return *this;
}

OdGePosition3dImpl& OdGePosition3dImpl::set(double x, double y, double z)
{
  m_point.set(x, y, z);
  return *this;
}
