// The unbounded 3d line: range, on-test, closest points and sampling.
#include "OdGeLine3dImpl.h"

#include <cmath>

#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGePointOnCurve3d.h"

// Line.

bool OdGeLine3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLine3d || OdGeLinearEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLine3dImpl::type() const
{
  return OdGe::kLine3d;
}

OdGeEntity3dImpl* OdGeLine3dImpl::copy() const
{
  return new OdGeLine3dImpl(*this);
}

bool OdGeLine3dImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  const OdGeVector3d unitDir = m_direction.normal(OdGeContext::defaultTol);
  const double t = tol.equalPoint();
  return unitDir.crossProduct(point - m_point).lengthSqrd() <= t * t;
}

void OdGeLine3dImpl::getInterval(OdGeInterval& range) const
{
  range.setUnbounded();
}

void OdGeLine3dImpl::getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                                       const OdGeTol&) const
{
  const OdGeVector3d v = point - m_point;
  const double a = v.length();
  const double b = m_direction.length();
  double param = 0.0;
  // Divided in two steps so that huge and tiny lengths do not overflow.
  if (std::fabs(a) > 1e-10 && std::fabs(b) > 1e-10)
    param = (v.dotProduct(m_direction) / (a * b)) * a / b;
  pntOnCrv.setParameter(param);
}

void OdGeLine3dImpl::getClosestPointTo(const OdGeCurve3d& curve, OdGePointOnCurve3d& pntOnThisCrv,
                                       OdGePointOnCurve3d& pntOnOtherCrv,
                                       const OdGeTol& tol) const
{
  if (curve.type() != OdGe::kLine3d)
  {
    OdGeLinearEnt3dImpl::getClosestPointTo(curve, pntOnThisCrv, pntOnOtherCrv, tol);
    return;
  }
  const OdGeLine3dImpl& other = *static_cast<const OdGeLine3dImpl*>(curve.impl());
  const double vt = tol.equalVector();
  if (other.m_direction.length() < vt)
  {
    pntOnOtherCrv.setParameter(0.0);
    getClosestPointTo(other.m_point, pntOnThisCrv, tol);
    return;
  }
  if (m_direction.length() < vt || isParallelTo(other, tol))
  {
    pntOnThisCrv.setParameter(0.0);
    curve.getClosestPointTo(m_point, pntOnOtherCrv, tol);
    return;
  }
  const OdGeVector3d d1 = evalPoint(1.0) - evalPoint(0.0);
  const OdGeVector3d d2 = other.evalPoint(1.0) - other.evalPoint(0.0);
  const OdGeVector3d w = other.m_point - m_point;
  const double A = d1.dotProduct(d1), B = d1.dotProduct(d2), E = d2.dotProduct(d2);
  const double C = B * B - A * E;
  if (std::fabs(C) < 1e-16)
  {
    pntOnOtherCrv.setParameter(0.0);
    getClosestPointTo(other.m_point, pntOnThisCrv, tol);
    return;
  }
  const double e = d1.dotProduct(w), g = d2.dotProduct(w);
  pntOnThisCrv.setParameter((B * g - E * e) / C);
  pntOnOtherCrv.setParameter((A * g - B * e) / C);
}

bool OdGeLine3dImpl::hasStartPoint(OdGePoint3d&) const
{
  return false;
}

bool OdGeLine3dImpl::hasEndPoint(OdGePoint3d&) const
{
  return false;
}

void OdGeLine3dImpl::appendSamplePoints(double fromParam, double toParam, double,
                                        OdGePoint3dArray& pointArray,
                                        OdGeDoubleArray* pParamArray) const
{
  // A straight line needs no subdivision.
  pointArray.append(evalPoint(fromParam));
  pointArray.append(evalPoint(toParam));
  if (pParamArray)
  {
    pParamArray->append(fromParam);
    pParamArray->append(toParam);
  }
}

OdGeLine3dImpl& OdGeLine3dImpl::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  m_point = point;
  m_direction = vect;
  return *this;
}

OdGeLine3dImpl& OdGeLine3dImpl::set(const OdGePoint3d& point1, const OdGePoint3d& point2)
{
  return set(point1, point2 - point1);
}
