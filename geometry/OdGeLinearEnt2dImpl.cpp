// 2d lines and rays: the shared carrier-line operations and the two kinds.
#include "OdGeLinearEnt2dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "OdGeLine2dImpl.h"
#include "OdGeRay2dImpl.h"

namespace
{
// The vector divided by its length when that is above 1e-300; else unchanged.
OdGeVector2d unitOf(const OdGeVector2d& v, double& len)
{
  OdGeVector2d u(v);
  len = u.normalizeGetLength(1e-300);
  return u;
}

// Parameter along b1 + t * d1 of the crossing with b2 + s * d2; c is the
// cross term d2.x * d1.y - d1.x * d2.y.
double crossingParam(const OdGePoint2d& b1, const OdGePoint2d& b2, const OdGeVector2d& d2, double c)
{
  return ((b2.y - b1.y) * d2.x - (b2.x - b1.x) * d2.y) / c;
}
}  // namespace

// ---------------------------------------------------------------------------
// OdGeLinearEnt2dImpl

OdGeLinearEnt2dImpl& OdGeLinearEnt2dImpl::operator=(const OdGeLinearEnt2dImpl& source)
{
  m_point = source.m_point;
  m_vect = source.m_vect;
  return *this;
}

bool OdGeLinearEnt2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLinearEnt2d || OdGeCurve2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLinearEnt2dImpl::type() const
{
  return OdGe::kLinearEnt2d;
}

bool OdGeLinearEnt2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeLinearEnt2dImpl* pLine = static_cast<const OdGeLinearEnt2dImpl*>(pOther);
  return m_point.isEqualTo(pLine->m_point, tol) && (m_vect - pLine->m_vect).length() <= tol.equalVector();
}

OdGeEntity2dImpl& OdGeLinearEnt2dImpl::transformBy(const OdGeMatrix2d& xfm)
{
  m_point.transformBy(xfm);
  m_vect.transformBy(xfm);
  return *this;
}

bool OdGeLinearEnt2dImpl::isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  const OdGeVector2d v = pnt - m_point;
  double len = 0.0;
  const OdGeVector2d u = unitOf(m_vect, len);
  if (!(len > 1e-300)) return pnt.isEqualTo(m_point, tol);
  return std::fabs(v.x * -u.y + v.y * u.x) <= tol.equalPoint();
}

void OdGeLinearEnt2dImpl::getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const
{
  getInterval(range);
  startPoint = m_point;
  endPoint = m_point + m_vect;
}

OdGeCurve2dImpl& OdGeLinearEnt2dImpl::reverseParam()
{
  m_vect.negate();
  return *this;
}

double OdGeLinearEnt2dImpl::paramOf(const OdGePoint2d& pnt, const OdGeTol&) const
{
  return (pnt - m_point).dotProduct(m_vect) / m_vect.lengthSqrd();
}

bool OdGeLinearEnt2dImpl::isPeriodic(double&) const
{
  return false;
}

OdGePoint2d OdGeLinearEnt2dImpl::evalPoint(double param) const
{
  return m_point + m_vect * param;
}

void OdGeLinearEnt2dImpl::appendSamplePoints(double fromParam, double toParam, double, OdGePoint2dArray& pointArray,
                                             OdGeDoubleArray* pParamArray) const
{
  pointArray.append(evalPoint(fromParam));
  pointArray.append(evalPoint(toParam));
  if (pParamArray)
  {
    pParamArray->append(fromParam);
    pParamArray->append(toParam);
  }
}

bool OdGeLinearEnt2dImpl::intersectWith(const OdGeLinearEnt2dImpl& line, OdGePoint2d& intPnt, const OdGeTol& tol) const
{
  const OdGeVector2d& d1 = m_vect;
  const OdGeVector2d& d2 = line.m_vect;
  const double c = d2.x * d1.y - d1.x * d2.y;
  const double e = tol.equalVector();
  // Also refuses NaN coordinates (the comparison is false).
  if (!(c * c > e * e * d1.lengthSqrd() * d2.lengthSqrd())) return false;
  const double t = crossingParam(m_point, line.m_point, d2, c);
  intPnt = m_point + d1 * t;
  return isInInterval(intPnt, tol) && line.isInInterval(intPnt, tol);
}

bool OdGeLinearEnt2dImpl::overlap(const OdGeLinearEnt2dImpl&, OdGeLinearEnt2d*&, const OdGeTol&) const
{
  odgeReportNotImplemented("overlap", type());
  return false;
}

bool OdGeLinearEnt2dImpl::isParallelTo(const OdGeLinearEnt2dImpl& line, const OdGeTol& tol) const
{
  const OdGeVector2d u1 = m_vect.normal(tol);
  const OdGeVector2d u2 = line.m_vect.normal(tol);
  const double e = tol.equalVector();
  return (u1 - u2).length() <= e || (u1 + u2).length() <= e;
}

bool OdGeLinearEnt2dImpl::isPerpendicularTo(const OdGeLinearEnt2dImpl& line, const OdGeTol& tol) const
{
  const double q = std::fabs(m_vect.dotProduct(line.m_vect)) / (m_vect.length() * line.m_vect.length());
  return q <= tol.equalVector();
}

bool OdGeLinearEnt2dImpl::isColinearTo(const OdGeLinearEnt2dImpl& line, const OdGeTol& tol) const
{
  return isParallelTo(line, tol);
}

void OdGeLinearEnt2dImpl::getPerpLine(const OdGePoint2d& point, OdGeLinearEnt2dImpl& line) const
{
  line.m_point = point;
  line.m_vect.set(m_vect.y, -m_vect.x);
}

OdGePoint2d OdGeLinearEnt2dImpl::pointOnLine() const
{
  return m_point;
}

OdGeVector2d OdGeLinearEnt2dImpl::direction() const
{
  double len = 0.0;
  return unitOf(m_vect, len);
}

void OdGeLinearEnt2dImpl::getLine(OdGeLine2d& line) const
{
  static_cast<OdGeLinearEnt2dImpl*>(line.impl())->setBaseAndVect(m_point, m_vect);
}

bool OdGeLinearEnt2dImpl::isInInterval(const OdGePoint2d& point, const OdGeTol& tol) const
{
  OdGeInterval range(0.0);
  getInterval(range);
  if (range.contains(paramOf(point, tol))) return true;
  OdGePoint2d endPoint;
  if (hasStartPoint(endPoint) && point.isEqualTo(endPoint, tol)) return true;
  if (hasEndPoint(endPoint)) return point.isEqualTo(endPoint, tol);
  return false;
}

// ---------------------------------------------------------------------------
// OdGeLine2dImpl

bool OdGeLine2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLine2d || OdGeLinearEnt2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLine2dImpl::type() const
{
  return OdGe::kLine2d;
}

OdGeEntity2dImpl* OdGeLine2dImpl::copy() const
{
  // Always a pooled line, also when this one is a static constant's.
  return new OdGeLine2dImpl(static_cast<const OdGeLinearEnt2dImpl&>(*this));
}

void OdGeLine2dImpl::getInterval(OdGeInterval& range) const
{
  range.set();
}

double OdGeLine2dImpl::distanceTo(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  // A line without a direction is its base point.
  if (m_vect.isZeroLength(OdGeContext::zeroTol)) return pnt.distanceTo(m_point);
  return pnt.distanceTo(evalPoint(paramOf(pnt, tol)));
}

bool OdGeLine2dImpl::isClosed(const OdGeTol&) const
{
  return false;
}

bool OdGeLine2dImpl::hasStartPoint(OdGePoint2d&) const
{
  return false;
}

bool OdGeLine2dImpl::hasEndPoint(OdGePoint2d&) const
{
  return false;
}

bool OdGeLine2dImpl::isInInterval(const OdGePoint2d&, const OdGeTol&) const
{
  return true;
}

OdGeLine2dImpl& OdGeLine2dImpl::set(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  setBaseAndVect(point, vect);
  return *this;
}

OdGeLine2dImpl& OdGeLine2dImpl::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  setBaseAndVect(point1, point2 - point1);
  return *this;
}

// ---------------------------------------------------------------------------
// OdGeRay2dImpl

bool OdGeRay2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kRay2d || OdGeLinearEnt2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeRay2dImpl::type() const
{
  return OdGe::kRay2d;
}

OdGeEntity2dImpl* OdGeRay2dImpl::copy() const
{
  return new OdGeRay2dImpl(*this);
}

void OdGeRay2dImpl::getInterval(OdGeInterval& range) const
{
  range.set();
  range.setLower(0.0);
}

bool OdGeRay2dImpl::isClosed(const OdGeTol&) const
{
  return false;
}

bool OdGeRay2dImpl::hasStartPoint(OdGePoint2d& startPoint) const
{
  startPoint = m_point;
  return true;
}

bool OdGeRay2dImpl::hasEndPoint(OdGePoint2d&) const
{
  return false;
}

bool OdGeRay2dImpl::intersectWith(const OdGeLinearEnt2dImpl& line, OdGePoint2d& intPnt, const OdGeTol& tol) const
{
  const OdGeVector2d& d1 = m_vect;
  const OdGeVector2d& d2 = line.vect();
  const double c = d2.x * d1.y - d1.x * d2.y;
  if (!(std::fabs(c) > d1.lengthSqrd() * tol.equalVector())) return false;
  const double t = crossingParam(m_point, line.basePoint(), d2, c);
  if (!(t >= 0.0)) return false;
  intPnt = m_point + d1 * t;
  return isInInterval(intPnt, tol) && line.isInInterval(intPnt, tol);
}

OdGeRay2dImpl& OdGeRay2dImpl::set(const OdGePoint2d& point, const OdGeVector2d& vect)
{
  setBaseAndVect(point, vect);
  return *this;
}

OdGeRay2dImpl& OdGeRay2dImpl::set(const OdGePoint2d& point1, const OdGePoint2d& point2)
{
  setBaseAndVect(point1, point2 - point1);
  return *this;
}
