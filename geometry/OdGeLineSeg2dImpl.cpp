// The bounded 2d line segment implementation.
#include "OdGeLineSeg2dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeLine2d.h"
#include "OdGeLine2dImpl.h"

bool OdGeLineSeg2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLineSeg2d || OdGeLinearEnt2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLineSeg2dImpl::type() const
{
  return OdGe::kLineSeg2d;
}

OdGeEntity2dImpl* OdGeLineSeg2dImpl::copy() const
{
  return new OdGeLineSeg2dImpl(*this);
}

bool OdGeLineSeg2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!OdGeLinearEnt2dImpl::isEqualTo(pOther, tol)) return false;
  const OdGeLineSeg2dImpl* pSeg = static_cast<const OdGeLineSeg2dImpl*>(pOther);
  return m_lower == pSeg->m_lower && m_upper == pSeg->m_upper;
}

bool OdGeLineSeg2dImpl::isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  if (!OdGeLinearEnt2dImpl::isOn(pnt, tol)) return false;
  const OdGePoint2d start = startPoint();
  const OdGePoint2d end = endPoint();
  if (pnt.isEqualTo(start, tol) || pnt.isEqualTo(end, tol)) return true;
  return (pnt - start).dotProduct(pnt - end) < 0.0;
}

void OdGeLineSeg2dImpl::getInterval(OdGeInterval& range) const
{
  range.set(m_lower, m_upper);
}

void OdGeLineSeg2dImpl::getInterval(OdGeInterval& range, OdGePoint2d& start, OdGePoint2d& end) const
{
  getInterval(range);
  start = startPoint();
  end = endPoint();
}

OdGeCurve2dImpl& OdGeLineSeg2dImpl::reverseParam()
{
  m_point += m_vect * (m_lower + m_upper);
  m_vect.negate();
  return *this;
}

OdGeCurve2dImpl& OdGeLineSeg2dImpl::setInterval()
{
  m_lower = 0.0;
  m_upper = 1.0;
  return *this;
}

bool OdGeLineSeg2dImpl::setInterval(const OdGeInterval& range)
{
  m_lower = range.lowerBound();
  m_upper = range.upperBound();
  return true;
}

bool OdGeLineSeg2dImpl::isClosed(const OdGeTol&) const
{
  return false;
}

double OdGeLineSeg2dImpl::length(double fromParam, double toParam, double) const
{
  return m_vect.length() * (toParam - fromParam);
}

double OdGeLineSeg2dImpl::length(double) const
{
  return m_vect.length() * (m_upper - m_lower);
}

bool OdGeLineSeg2dImpl::hasStartPoint(OdGePoint2d& start) const
{
  start = startPoint();
  return true;
}

bool OdGeLineSeg2dImpl::hasEndPoint(OdGePoint2d& end) const
{
  end = endPoint();
  return true;
}

OdGeLineSeg2dImpl& OdGeLineSeg2dImpl::set(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  setBaseAndVect(point, vect);
  setInterval();
  return *this;
}

OdGeLineSeg2dImpl& OdGeLineSeg2dImpl::set(const OdGePoint2d& start, const OdGePoint2d& end)
{
  setBaseAndVect(start, end - start);
  setInterval();
  return *this;
}

OdGeLineSeg2dImpl& OdGeLineSeg2dImpl::set(const OdGeCurve2d&, const OdGeCurve2d&, double&, double&, bool&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGeLineSeg2dImpl& OdGeLineSeg2dImpl::set(const OdGeCurve2d&, const OdGePoint2d&, double&, bool&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

void OdGeLineSeg2dImpl::getBisector(OdGeLine2d& line) const
{
  const OdGeVector2d u = direction();
  OdGeEntity2dImpl* pImpl = line.impl();
  const OdGeVector2d turned(-u.y, u.x);
  if (pImpl->isKindOf(OdGe::kLine2d))
    static_cast<OdGeLine2dImpl*>(pImpl)->set(midPoint(), turned);
  else
    static_cast<OdGeLinearEnt2dImpl*>(pImpl)->setBaseAndVect(midPoint(), turned);
}

OdGePoint2d OdGeLineSeg2dImpl::baryComb(double blendCoeff) const
{
  return evalPoint(m_lower + blendCoeff * (m_upper - m_lower));
}

OdGePoint2d OdGeLineSeg2dImpl::startPoint() const
{
  return m_lower != 0.0 ? evalPoint(m_lower) : m_point;
}

OdGePoint2d OdGeLineSeg2dImpl::midPoint() const
{
  return evalPoint((m_lower + m_upper) * 0.5);
}

OdGePoint2d OdGeLineSeg2dImpl::endPoint() const
{
  return m_upper != 1.0 ? evalPoint(m_upper) : m_point + m_vect;
}
