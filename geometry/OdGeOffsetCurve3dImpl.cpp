// The offset curve: evaluation with derivatives through the base curve.
#include "OdGeOffsetCurve3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdError.h"

OdGeOffsetCurve3dImpl::OdGeOffsetCurve3dImpl(const OdGeCurve3d* pBaseCurve,
                                             const OdGeVector3d& planeNormal, double offsetDistance)
    : m_pBaseCurve(pBaseCurve), m_normal(planeNormal), m_distance(offsetDistance), m_interval(1e-12)
{
  m_normal.normalize(OdGeContext::defaultTol);
  if (m_pBaseCurve) m_pBaseCurve->getInterval(m_interval);
}

OdGeOffsetCurve3dImpl::OdGeOffsetCurve3dImpl(const OdGeOffsetCurve3dImpl& source)
    : OdGeCurve3dImpl(source),
      m_pBaseCurve(source.m_pBaseCurve),
      m_normal(source.m_normal),
      m_distance(source.m_distance),
      m_interval(source.m_interval)
{
}

OdGeOffsetCurve3dImpl& OdGeOffsetCurve3dImpl::operator=(const OdGeOffsetCurve3dImpl& source)
{
  if (this == &source) return *this;
  OdGeCurve3dImpl::operator=(source);
  m_pBaseCurve = source.m_pBaseCurve;
  m_normal = source.m_normal;
  m_distance = source.m_distance;
  m_interval = source.m_interval;
  return *this;
}

bool OdGeOffsetCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kOffsetCurve3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeOffsetCurve3dImpl::type() const
{
  return OdGe::kOffsetCurve3d;
}

OdGeEntity3dImpl* OdGeOffsetCurve3dImpl::copy() const
{
  return new OdGeOffsetCurve3dImpl(*this);
}

bool OdGeOffsetCurve3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeOffsetCurve3dImpl& other = *static_cast<const OdGeOffsetCurve3dImpl*>(pOther);
  if (m_pBaseCurve != other.m_pBaseCurve)
  {
    if (!m_pBaseCurve || !other.m_pBaseCurve) return false;
    if (!m_pBaseCurve->isEqualTo(*other.m_pBaseCurve, tol)) return false;
  }
  if (!m_normal.isEqualTo(other.m_normal, tol)) return false;
  if (!(std::fabs(m_distance - other.m_distance) <= 1e-10)) return false;
  return m_interval.isEqualTo(other.m_interval);
}

void OdGeOffsetCurve3dImpl::getInterval(OdGeInterval& range) const
{
  range = m_interval;
}

bool OdGeOffsetCurve3dImpl::isPeriodic(double& period) const
{
  return m_pBaseCurve ? m_pBaseCurve->isPeriodic(period) : false;
}

bool OdGeOffsetCurve3dImpl::hasStartPoint(OdGePoint3d& startPoint) const
{
  if (!m_interval.isBoundedBelow()) return false;
  startPoint = evalPoint(m_interval.lowerBound());
  return true;
}

bool OdGeOffsetCurve3dImpl::hasEndPoint(OdGePoint3d& endPoint) const
{
  if (!m_interval.isBoundedAbove()) return false;
  endPoint = evalPoint(m_interval.upperBound());
  return true;
}

OdGePoint3d OdGeOffsetCurve3dImpl::evalPoint(double param) const
{
  OdGeVector3dArray derivs;
  const OdGePoint3d point = m_pBaseCurve->evalPoint(param, 1, derivs);
  if (derivs.isEmpty()) throw OdError_InvalidIndex();
  OdGeVector3d tangent = derivs[0];
  if (tangent.isZeroLength(OdGeContext::defaultTol)) return point;
  tangent.normalize(OdGeContext::defaultTol);
  return point + m_normal.crossProduct(tangent) * m_distance;
}

OdGePoint3d OdGeOffsetCurve3dImpl::evalPoint(double param, int numDeriv,
                                             OdGeVector3dArray& derivatives) const
{
  OdGeVector3dArray base;
  const int baseDerivs = numDeriv < 1 ? 1 : (numDeriv == 1 ? 2 : 3);
  const OdGePoint3d point = m_pBaseCurve->evalPoint(param, baseDerivs, base);
  if (base.isEmpty()) throw OdError_InvalidIndex();
  const OdGeVector3d& t = base[0];
  const double s2 = t.dotProduct(t);
  // Where the base tangent vanishes the offset direction is undefined: the
  // base point and derivatives stand for the offset curve's.
  if (!(s2 > 0.0))
  {
    if (numDeriv >= 1)
    {
      derivatives.resize(static_cast<unsigned>(numDeriv));
      for (int i = 0; i < numDeriv; ++i)
        derivatives[i] = i < static_cast<int>(base.length()) ? base[i] : OdGeVector3d();
    }
    return point;
  }
  const double s = std::sqrt(s2);
  const double k = m_distance / s;
  const OdGeVector3d nt = m_normal.crossProduct(t);
  if (numDeriv >= 1)
  {
    derivatives.resize(static_cast<unsigned>(numDeriv));
    for (int i = 2; i < numDeriv; ++i) derivatives[i] = OdGeVector3d(0.0, 0.0, 0.0);
    if (base.length() < 2) throw OdError_InvalidIndex();
    const OdGeVector3d& a = base[1];
    const OdGeVector3d na = m_normal.crossProduct(a);
    const double q = t.dotProduct(a) / s2;
    const OdGeVector3d w = na - nt * q;
    derivatives[0] = t + w * k;
    if (numDeriv >= 2)
    {
      if (base.length() < 3) throw OdError_InvalidIndex();
      const OdGeVector3d& b = base[2];
      const double ta = t.dotProduct(a);
      const double q1 = ((t.dotProduct(b) + a.dotProduct(a)) * s2 - 2.0 * ta * ta) / (s2 * s2);
      const OdGeVector3d nb = m_normal.crossProduct(b);
      derivatives[1] = a + (nb - na * q - nt * q1 - w * q) * k;
    }
  }
  return point + nt * k;
}

void OdGeOffsetCurve3dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                               OdGePoint3dArray& pointArray,
                                               OdGeDoubleArray* pParamArray) const
{
  OdGeDoubleArray localParams;
  OdGeDoubleArray& params = pParamArray ? *pParamArray : localParams;
  const unsigned firstPoint = pointArray.length();
  const unsigned firstParam = params.length();
  m_pBaseCurve->appendSamplePoints(fromParam, toParam, approxEps, pointArray, &params);
  for (unsigned i = 0; firstPoint + i < pointArray.length(); ++i)
    pointArray[firstPoint + i] = evalPoint(params[firstParam + i]);
}

const OdGeCurve3d* OdGeOffsetCurve3dImpl::curve() const
{
  return m_pBaseCurve;
}

OdGeVector3d OdGeOffsetCurve3dImpl::normal() const
{
  return m_normal;
}

double OdGeOffsetCurve3dImpl::offsetDistance() const
{
  return m_distance;
}

bool OdGeOffsetCurve3dImpl::paramDirection() const
{
  odgeReportNotImplemented("paramDirection", type());
  return false;
}

OdGeMatrix3d OdGeOffsetCurve3dImpl::transformation() const
{
  odgeReportNotImplemented("transformation", type());
  return OdGeMatrix3d();
}

OdGeOffsetCurve3dImpl& OdGeOffsetCurve3dImpl::setCurve(const OdGeCurve3d& baseCurve)
{
  m_pBaseCurve = &baseCurve;
  return *this;
}

OdGeOffsetCurve3dImpl& OdGeOffsetCurve3dImpl::setNormal(const OdGeVector3d& planeNormal)
{
  m_normal = planeNormal;
  return *this;
}

OdGeOffsetCurve3dImpl& OdGeOffsetCurve3dImpl::setOffsetDistance(double offsetDistance)
{
  m_distance = offsetDistance;
  return *this;
}
