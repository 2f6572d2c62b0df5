// The bounded 3d line segment implementation.
#include "OdGeLineSeg3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGePlane.h"

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::operator=(const OdGeLineSeg3dImpl& source)
{
  if (this != &source)
  {
    OdGeLinearEnt3dImpl::operator=(source);
    m_interval = source.m_interval;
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

bool OdGeLineSeg3dImpl::isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const
{
  const OdGePoint3d start = startPoint();
  if (m_direction.lengthSqrd() == 0.0) return pnt.isEqualTo(m_point, tol);
  if (distanceToLine(pnt) > tol.equalPoint()) return false;
  const OdGePoint3d end = endPoint();
  if (pnt.isEqualTo(start, tol) || pnt.isEqualTo(end, tol)) return true;
  return (pnt - start).dotProduct(pnt - end) < 0.0;
}

bool OdGeLineSeg3dImpl::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  if (!isOn(point, tol)) return false;
  param = paramOf(point, tol);
  return true;
}

void OdGeLineSeg3dImpl::getInterval(OdGeInterval& range) const
{
  range = m_interval;
}

void OdGeLineSeg3dImpl::getInterval(OdGeInterval& range, OdGePoint3d& startPnt,
                                    OdGePoint3d& endPnt) const
{
  range = m_interval;
  startPnt = startPoint();
  endPnt = endPoint();
}

double OdGeLineSeg3dImpl::length(double fromParam, double toParam, double) const
{
  return m_direction.length() * std::fabs(toParam - fromParam);
}

double OdGeLineSeg3dImpl::length(double tol) const
{
  return length(m_interval.lowerBound(), m_interval.upperBound(), tol);
}

double OdGeLineSeg3dImpl::paramAtLength(double datumParam, double len, bool posParamDir,
                                        double) const
{
  const double dirLen = m_direction.length();
  if (!(dirLen > 0.0)) return datumParam;
  return posParamDir ? datumParam + len / dirLen : datumParam - len / dirLen;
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

void OdGeLineSeg3dImpl::getBisector(OdGePlane& plane) const
{
  plane.set(midPoint(), m_direction);
}

OdGePoint3d OdGeLineSeg3dImpl::baryComb(double blendCoeff) const
{
  const double lower = m_interval.lowerBound();
  return evalPoint(lower + blendCoeff * (m_interval.upperBound() - lower));
}

OdGePoint3d OdGeLineSeg3dImpl::startPoint() const
{
  return evalPoint(m_interval.lowerBound());
}

OdGePoint3d OdGeLineSeg3dImpl::midPoint() const
{
  return baryComb(0.5);
}

OdGePoint3d OdGeLineSeg3dImpl::endPoint() const
{
  return evalPoint(m_interval.upperBound());
}

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::set(const OdGePoint3d& point, const OdGeVector3d& vect)
{
  m_point = point;
  m_direction = vect;
  m_interval.set(0.0, 1.0);
  return *this;
}

OdGeLineSeg3dImpl& OdGeLineSeg3dImpl::set(const OdGePoint3d& startPnt, const OdGePoint3d& endPnt)
{
  m_point = startPnt;
  m_direction = endPnt - startPnt;
  m_interval.set(0.0, 1.0);
  return *this;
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

double OdGeLineSeg3dImpl::perpDistanceTo(const OdGePoint3d& point) const
{
  const OdGePoint3d start = startPoint();
  const OdGePoint3d end = endPoint();
  const double len = start.distanceTo(end);
  const double a = end.distanceTo(point);
  const double b = start.distanceTo(point);
  const double eps = 1e-10;
  if (std::fabs(b) > eps && std::fabs(a) > eps && std::fabs(len) > eps &&
      std::fabs(a + b - len) > eps)
  {
    // Law of cosines at the start point; the height over the line follows.
    const double c = (len * len + b * b - a * a) / (2.0 * len * b);
    if (!(c >= 1.0 || c <= -1.0 || std::fabs(c - 1.0) <= eps || std::fabs(c + 1.0) <= eps))
      return std::sqrt(std::fabs(b * b * (1.0 - c * c)));
  }
  return 0.0;
}
