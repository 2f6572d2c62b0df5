// The point on a 2d curve: a curve front's address and a parameter on it.
#include "OdGePointOnCurve2dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCurve2d.h"
#include "OdError.h"

OdGePointOnCurve2dImpl::OdGePointOnCurve2dImpl(const OdGePointOnCurve2dImpl& source)
  : OdGePointEnt2dImpl(source), m_pCurve(nullptr), m_param(0.0)
{
  *this = source;
}

OdGePointOnCurve2dImpl& OdGePointOnCurve2dImpl::operator=(const OdGePointOnCurve2dImpl& source)
{
  if (this != &source)
  {
    OdGePointEnt2dImpl::operator=(source);
    m_pCurve = source.m_pCurve;
    m_param = source.m_param;
  }
  return *this;
}

bool OdGePointOnCurve2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPointOnCurve2d || OdGePointEnt2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePointOnCurve2dImpl::type() const
{
  return OdGe::kPointOnCurve2d;
}

OdGeEntity2dImpl* OdGePointOnCurve2dImpl::copy() const
{
  return new OdGePointOnCurve2dImpl(*this);
}

bool OdGePointOnCurve2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGePointOnCurve2dImpl* p = static_cast<const OdGePointOnCurve2dImpl*>(pOther);
  const double d = m_param - p->m_param;
  if (d > tol.equalPoint() || d < -tol.equalPoint()) return false;
  // Without both curves there is nothing to compare the parameters on.
  if (!m_pCurve || !p->m_pCurve) return false;
  return m_pCurve->isEqualTo(*p->m_pCurve, tol);
}

OdGePoint2d OdGePointOnCurve2dImpl::point2d() const
{
  return OdGePointEnt2dImpl::point2d();
}

const OdGeCurve2d* OdGePointOnCurve2dImpl::curve() const
{
  return m_pCurve;
}

double OdGePointOnCurve2dImpl::parameter() const
{
  return m_param;
}

OdGePoint2d OdGePointOnCurve2dImpl::point() const
{
  if (!m_pCurve)
  {
    OdGeContext::errorFunc(eNotInitializedYet);
    return OdGePoint2d();
  }
  return m_pCurve->evalPoint(m_param);
}

OdGePoint2d OdGePointOnCurve2dImpl::point(double param)
{
  m_param = param;
  return point();
}

OdGePoint2d OdGePointOnCurve2dImpl::point(const OdGeCurve2d& curve, double param)
{
  m_pCurve = &curve;
  m_param = param;
  return point();
}

OdGeVector2d OdGePointOnCurve2dImpl::deriv(int) const
{
  odgeReportNotImplemented("deriv", type());
  return OdGeVector2d();
}

OdGeVector2d OdGePointOnCurve2dImpl::deriv(int order, double param)
{
  m_param = param;
  return deriv(order);
}

OdGeVector2d OdGePointOnCurve2dImpl::deriv(int order, const OdGeCurve2d& curve, double param)
{
  m_pCurve = &curve;
  m_param = param;
  return deriv(order);
}

bool OdGePointOnCurve2dImpl::isSingular(const OdGeTol&) const
{
  odgeReportNotImplemented("isSingular", type());
  return false;
}

double OdGePointOnCurve2dImpl::curvature() const
{
  odgeReportNotImplemented("curvature", type());
  return 0.0;
}

double OdGePointOnCurve2dImpl::curvature(double param)
{
  m_param = param;
  return curvature();
}

OdGePointOnCurve2dImpl& OdGePointOnCurve2dImpl::setCurve(const OdGeCurve2d& curve)
{
  m_pCurve = &curve;
  return *this;
}

OdGePointOnCurve2dImpl& OdGePointOnCurve2dImpl::setParameter(double param)
{
  m_param = param;
  return *this;
}
