// The point-on-curve 2d front.
#include "Ge/OdGePointOnCurve2d.h"

#include "OdGePointOnCurve2dImpl.h"

OdGePointOnCurve2d::OdGePointOnCurve2d()
{
  connectTo(new OdGePointOnCurve2dImpl());
}

OdGePointOnCurve2d::OdGePointOnCurve2d(const OdGeCurve2d& curve, double param)
{
  connectTo(new OdGePointOnCurve2dImpl(&curve, param));
}

// The source's implementation copies itself from its class's pool; it is of the
// front's class unless the front was assigned an entity of another kind.
OdGePointOnCurve2d::OdGePointOnCurve2d(const OdGePointOnCurve2d& source) : OdGePointEnt2d(source) {}

OdGePointOnCurve2dImpl* OdGePointOnCurve2d::pointImpl() const
{
  return static_cast<OdGePointOnCurve2dImpl*>(m_pImpl);
}

OdGePointOnCurve2d& OdGePointOnCurve2d::operator=(const OdGePointOnCurve2d& source)
{
  if (m_pImpl->type() == OdGe::kPointOnCurve2d && source.m_pImpl->type() == OdGe::kPointOnCurve2d)
    *pointImpl() = *source.pointImpl();
  else
    OdGeEntity2d::operator=(source);
  return *this;
}

const OdGeCurve2d* OdGePointOnCurve2d::curve() const
{
  return pointImpl()->curve();
}

double OdGePointOnCurve2d::parameter() const
{
  return pointImpl()->parameter();
}

OdGePoint2d OdGePointOnCurve2d::point() const
{
  return pointImpl()->point();
}

OdGeVector2d OdGePointOnCurve2d::deriv(int order) const
{
  return pointImpl()->deriv(order);
}

double OdGePointOnCurve2d::curvature() const
{
  return pointImpl()->curvature();
}

OdGePointOnCurve2d& OdGePointOnCurve2d::setCurve(const OdGeCurve2d& curve)
{
  pointImpl()->setCurve(curve);
  return *this;
}

OdGePointOnCurve2d& OdGePointOnCurve2d::setParameter(double param)
{
  pointImpl()->setParameter(param);
  return *this;
}

bool OdGePointOnCurve2d::isSingular(const OdGeTol& tol) const
{
  return deriv(1).isZeroLength(tol);
}

OdGePoint2d OdGePointOnCurve2d::point(double param)
{
  setParameter(param);
  return point();
}

OdGePoint2d OdGePointOnCurve2d::point(const OdGeCurve2d& curve, double param)
{
  setCurve(curve);
  setParameter(param);
  return point();
}

OdGeVector2d OdGePointOnCurve2d::deriv(int order, double param)
{
  setParameter(param);
  return deriv(order);
}

OdGeVector2d OdGePointOnCurve2d::deriv(int order, const OdGeCurve2d& curve, double param)
{
  setCurve(curve);
  setParameter(param);
  return deriv(order);
}

double OdGePointOnCurve2d::curvature(double param)
{
  setParameter(param);
  return curvature();
}
