// The point-on-curve front: a pooled implementation and forwarding.
#include "Ge/OdGePointOnCurve3d.h"

#include "OdGePointOnCurve3dImpl.h"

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
  return pointImpl()->point(param);
}

OdGePoint3d OdGePointOnCurve3d::point(const OdGeCurve3d& curve, double param)
{
  return pointImpl()->point(curve, param);
}

OdGeVector3d OdGePointOnCurve3d::deriv(int order) const
{
  return pointImpl()->deriv(order);
}

OdGeVector3d OdGePointOnCurve3d::deriv(int order, double param)
{
  return pointImpl()->deriv(order, param);
}

OdGeVector3d OdGePointOnCurve3d::deriv(int order, const OdGeCurve3d& curve, double param)
{
  return pointImpl()->deriv(order, curve, param);
}

bool OdGePointOnCurve3d::isSingular(const OdGeTol& tol) const
{
  return pointImpl()->isSingular(tol);
}

double OdGePointOnCurve3d::curvature() const
{
  return pointImpl()->curvature();
}

double OdGePointOnCurve3d::curvature(double param)
{
  return pointImpl()->curvature(param);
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
