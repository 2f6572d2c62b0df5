// The point on a 3d curve: a curve reference and a parameter, evaluated on demand.
#include "OdGePointOnCurve3dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeCurve3d.h"

OdGePointOnCurve3dImpl& OdGePointOnCurve3dImpl::operator=(const OdGePointOnCurve3dImpl& source)
{
  if (this != &source)
  {
    OdGePointEnt3dImpl::operator=(source);
    m_pCurve = source.m_pCurve;
    m_param = source.m_param;
  }
  return *this;
}

bool OdGePointOnCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPointOnCurve3d || OdGePointEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePointOnCurve3dImpl::type() const
{
  return OdGe::kPointOnCurve3d;
}

OdGeEntity3dImpl* OdGePointOnCurve3dImpl::copy() const
{
  return new OdGePointOnCurve3dImpl(*this);
}

// Comparing curves needs both: two points without a curve are equal when their
// parameters are, a point with a curve never equals one without.
bool OdGePointOnCurve3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGePointOnCurve3dImpl& other = *static_cast<const OdGePointOnCurve3dImpl*>(pOther);
  const double diff = m_param - other.m_param;
  if (!(diff <= tol.equalPoint() && -diff <= tol.equalPoint())) return false;
  if (!m_pCurve || !other.m_pCurve) return m_pCurve == other.m_pCurve;
  if (m_pCurve == other.m_pCurve) return true;
  return m_pCurve->isEqualTo(*other.m_pCurve, tol);
}

const OdGeCurve3d* OdGePointOnCurve3dImpl::curve() const
{
  return m_pCurve;
}

double OdGePointOnCurve3dImpl::parameter() const
{
  return m_param;
}

OdGePoint3d OdGePointOnCurve3dImpl::point() const
{
  if (!m_pCurve)
  {
    OdGeContext::errorFunc(eNotInitializedYet);
    return OdGePoint3d::kOrigin;
  }
  return m_pCurve->evalPoint(m_param);
}

OdGePoint3d OdGePointOnCurve3dImpl::point(double param)
{
  m_param = param;
  return point();
}

OdGePoint3d OdGePointOnCurve3dImpl::point(const OdGeCurve3d& curve, double param)
{
  m_pCurve = &curve;
  m_param = param;
  return point();
}

OdGeVector3d OdGePointOnCurve3dImpl::deriv(int) const
{
  odgeReportNotImplemented("deriv", type());
  return OdGeVector3d(0.0, 0.0, 0.0);
}

OdGeVector3d OdGePointOnCurve3dImpl::deriv(int order, double param)
{
  m_param = param;
  return deriv(order);
}

OdGeVector3d OdGePointOnCurve3dImpl::deriv(int order, const OdGeCurve3d& curve, double param)
{
  m_pCurve = &curve;
  m_param = param;
  return deriv(order);
}

bool OdGePointOnCurve3dImpl::isSingular(const OdGeTol&) const
{
  odgeReportNotImplemented("isSingular", type());
  return false;
}

double OdGePointOnCurve3dImpl::curvature() const
{
  odgeReportNotImplemented("curvature", type());
  return 0.0;
}

double OdGePointOnCurve3dImpl::curvature(double param)
{
  m_param = param;
  return curvature();
}

OdGePointOnCurve3dImpl& OdGePointOnCurve3dImpl::setCurve(const OdGeCurve3d& curve)
{
  m_pCurve = &curve;
  return *this;
}

OdGePointOnCurve3dImpl& OdGePointOnCurve3dImpl::setParameter(double param)
{
  m_param = param;
  return *this;
}
