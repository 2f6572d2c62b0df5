// The bounded 3d line segment implementation.
#include "OdGeLineSeg3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointOnCurve3d.h"

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::operator=(const OdGeLineSeg3dImpl& source)
{
  if (this != &source)
  {
    OdGeLinearEnt3dImpl::operator=(source);
    m_lower = source.m_lower;
    m_upper = source.m_upper;
  }
  return *this;
}

bool OdGeLineSeg3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLineSeg3d || OdGeLinearEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLineSeg3dImpl::type() const
{
  return OdGe::kLineSeg3d;
}

OdGeEntity3dImpl* OdGeLineSeg3dImpl::copy() const
{
  return new OdGeLineSeg3dImpl(*this);
}

bool OdGeLineSeg3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!OdGeLinearEnt3dImpl::isEqualTo(pOther, tol)) return false;
  const OdGeLineSeg3dImpl* pSeg = static_cast<const OdGeLineSeg3dImpl*>(pOther);
  return m_lower == pSeg->m_lower && m_upper == pSeg->m_upper;
}

OdGeEntity3dImpl& OdGeLineSeg3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  m_point.transformBy(xfm);
  if (!m_direction.isZeroLength(OdGeContext::defaultTol)) m_direction.transformBy(xfm);
  return *this;
}

bool OdGeLineSeg3dImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  if (!OdGeLinearEnt3dImpl::isOn(point, tol)) return false;
  const OdGePoint3d start = startPoint();
  const OdGePoint3d end = endPoint();
  if (point.isEqualTo(start, tol) || point.isEqualTo(end, tol)) return true;
  return (point - start).dotProduct(point - end) < 0.0;
}

void OdGeLineSeg3dImpl::getInterval(OdGeInterval& range) const
{
  range.set(m_lower, m_upper);
}

void OdGeLineSeg3dImpl::getInterval(OdGeInterval& range, OdGePoint3d& startPnt,
                                    OdGePoint3d& endPnt) const
{
  getInterval(range);
  startPnt = startPoint();
  endPnt = endPoint();
}

OdGeCurve3dImpl& OdGeLineSeg3dImpl::reverseParam()
{
  m_point += m_direction * (m_lower + m_upper);
  m_direction.negate();
  return *this;
}

OdGeCurve3dImpl& OdGeLineSeg3dImpl::setInterval()
{
  m_lower = 0.0;
  m_upper = 1.0;
  return *this;
}

bool OdGeLineSeg3dImpl::setInterval(const OdGeInterval& range)
{
  m_lower = range.lowerBound();
  m_upper = range.upperBound();
  return true;
}

double OdGeLineSeg3dImpl::distanceTo(const OdGePoint3d& point, const OdGeTol&) const
{
  const double lenSq = m_direction.lengthSqrd();
  // A zero-length segment is its point.
  if (!(lenSq > 0.0)) return point.distanceTo(m_point);
  const double t = (point - m_point).dotProduct(m_direction) / lenSq;
  if (t < 0.0) return point.distanceTo(m_point);
  if (t > 1.0) return point.distanceTo(m_point + m_direction);
  return point.distanceTo(m_point + m_direction * t);
}

bool OdGeLineSeg3dImpl::getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                                       const OdGeTol& tol) const
{
  const OdGePoint3d start = startPoint();
  const OdGePoint3d end = endPoint();
  const double a = point.distanceTo(start);
  const double b = point.distanceTo(end);
  const double len = start.distanceTo(end);
  // A zero-length segment has no perpendicular: its start point is the foot.
  if (!(len > 1e-10))
  {
    if (!isOn(start, tol)) return false;
    pntOnCrv.setParameter(0.0);
    return true;
  }
  // Signed distance of the foot from the start, by the law of cosines.
  const double x = (a * a + len * len - b * b) / (2.0 * len);
  const OdGePoint3d foot = start + (end - start) * (x / len);
  if (!isOn(foot, tol)) return false;
  pntOnCrv.setParameter(foot.distanceTo(start) / len);
  return true;
}

bool OdGeLineSeg3dImpl::isPeriodic(double&) const
{
  return false;
}

double OdGeLineSeg3dImpl::length(double fromParam, double toParam, double) const
{
  return m_direction.length() * (toParam - fromParam);
}

double OdGeLineSeg3dImpl::length(double) const
{
  return m_direction.length() * (m_upper - m_lower);
}

bool OdGeLineSeg3dImpl::hasStartPoint(OdGePoint3d& startPnt) const
{
  startPnt = startPoint();
  return true;
}

bool OdGeLineSeg3dImpl::hasEndPoint(OdGePoint3d& endPnt) const
{
  endPnt = endPoint();
  return true;
}

void OdGeLineSeg3dImpl::appendSamplePoints(double fromParam, double toParam, double,
                                           OdGePoint3dArray& pointArray,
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

bool OdGeLineSeg3dImpl::overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*&,
                                const OdGeTol& tol) const
{
  const OdGePoint3d start = startPoint();
  const OdGePoint3d end = endPoint();
  if (start.isEqualTo(end, tol)) return false;
  const OdGeVector3d otherDir = line.direction();
  if (otherDir.isZeroLength(tol)) return false;
  if (!direction().isParallelTo(otherDir, tol)) return false;
  if (line.isOn(start, tol) || line.isOn(end, tol)) return true;
  return isOn(line.pointOnLine(), tol);
}

OdGeVector3d OdGeLineSeg3dImpl::direction() const
{
  OdGeVector3d unitDir(m_direction);
  unitDir.normalizeGetLength(0.0);
  return unitDir;
}

OdGePlane& OdGeLineSeg3dImpl::getBisector(OdGePlane& plane) const
{
  return plane.set(midPoint(), direction());
}

OdGePoint3d OdGeLineSeg3dImpl::baryComb(double blendCoeff) const
{
  return evalPoint(m_lower + blendCoeff * (m_upper - m_lower));
}

OdGePoint3d OdGeLineSeg3dImpl::startPoint() const
{
  // Exactly the stored point for the usual range, without rounding.
  return m_lower == 0.0 ? m_point : evalPoint(m_lower);
}

OdGePoint3d OdGeLineSeg3dImpl::midPoint() const
{
  return evalPoint((m_lower + m_upper) * 0.5);
}

OdGePoint3d OdGeLineSeg3dImpl::endPoint() const
{
  return m_upper == 1.0 ? m_point + m_direction : evalPoint(m_upper);
}

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  m_point = point;
  m_direction = vect;
  setInterval();
  return *this;
}

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::set(const OdGePoint3d& startPnt, const OdGePoint3d& endPnt)
{
  return set(startPnt, endPnt - startPnt);
}

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::set(const OdGeCurve3d&, const OdGeCurve3d&, double&, double&,
                                          bool&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::set(const OdGeCurve3d&, const OdGePoint3d&, double&, bool&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

double OdGeLineSeg3dImpl::distanceToLine(const OdGePoint3d& point) const
{
  const OdGePoint3d start = startPoint();
  const OdGePoint3d end = endPoint();
  const double a = point.distanceTo(start);
  const double b = point.distanceTo(end);
  const double len = start.distanceTo(end);
  const double eps = 1e-10;
  // At an end, on the segment, or a degenerate segment: no height.
  if (std::fabs(a) <= eps || std::fabs(b) <= eps || std::fabs(len) <= eps ||
      std::fabs(a + b - len) <= eps)
    return 0.0;
  // Law of cosines at the start point; the height over the line follows.
  const double c = (len * len + a * a - b * b) / (2.0 * len * a);
  if (c >= 1.0 || c <= -1.0 || std::fabs(1.0 - c) <= eps || std::fabs(c + 1.0) <= eps) return 0.0;
  return std::sqrt(std::fabs(a * a * (1.0 - c * c)));
}
