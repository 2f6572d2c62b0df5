// Line algorithms shared by the 3d line, ray and segment: parameters, the
// on-test, closest points and the crossing of two lines.
#include "OdGeLinearEnt3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlane.h"
#include "OdGePlanarEntImpl.h"

bool OdGeLinearEnt3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLinearEnt3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLinearEnt3dImpl::type() const
{
  return OdGe::kLinearEnt3d;
}

bool OdGeLinearEnt3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeLinearEnt3dImpl* pLine = static_cast<const OdGeLinearEnt3dImpl*>(pOther);
  return m_point.isEqualTo(pLine->m_point, tol) &&
         m_direction.isEqualTo(pLine->m_direction, OdGeContext::defaultTol);
}

OdGeEntity3dImpl& OdGeLinearEnt3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  m_point.transformBy(xfm);
  m_direction.transformBy(xfm);
  return *this;
}

bool OdGeLinearEnt3dImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  if (m_direction.isZeroLength(tol)) return point.isEqualTo(m_point, tol);
  if (point.isEqualTo(m_point, tol)) return true;
  // |w x d| / |d| is the distance to the line; compared squared, without division.
  const OdGeVector3d cross = (point - m_point).crossProduct(m_direction);
  const double pt = tol.equalPoint();
  return cross.lengthSqrd() <= pt * pt * m_direction.lengthSqrd();
}

OdGeCurve3dImpl& OdGeLinearEnt3dImpl::reverseParam()
{
  m_direction.negate();
  return *this;
}

OdGePoint3d OdGeLinearEnt3dImpl::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  if (m_direction.isZeroLength(tol)) return m_point;
  OdGeInterval range(1e-12);
  getInterval(range);
  const double t = (point - m_point).dotProduct(m_direction) / m_direction.lengthSqrd();
  if (range.contains(t)) return m_point + m_direction * t;
  if (range.isBoundedAbove() && t > range.upperBound())
    return m_point + m_direction * range.upperBound();
  return m_point + m_direction * range.lowerBound();
}

OdGeBoundBlock3d OdGeLinearEnt3dImpl::orthoBoundBlock() const
{
  const OdGePoint3d end = m_point + m_direction;
  const OdGePoint3d minPoint(std::fmin(m_point.x, end.x), std::fmin(m_point.y, end.y),
                             std::fmin(m_point.z, end.z));
  const OdGePoint3d maxPoint(std::fmax(m_point.x, end.x), std::fmax(m_point.y, end.y),
                             std::fmax(m_point.z, end.z));
  return OdGeBoundBlock3d(minPoint, maxPoint);
}

bool OdGeLinearEnt3dImpl::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  if (!isOn(point, tol))
  {
    param = 0.0;
    return false;
  }
  param = paramOf(point, tol);
  return true;
}

bool OdGeLinearEnt3dImpl::isOn(double param, const OdGeTol& tol) const
{
  return isOn(evalPoint(param), tol);
}

double OdGeLinearEnt3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  // A degenerate line has one point: every point maps to its parameter 0.
  if (m_direction.isZeroLength(OdGeContext::defaultTol)) return 0.0;
  return (point - m_point).dotProduct(m_direction) / m_direction.lengthSqrd();
}

bool OdGeLinearEnt3dImpl::isClosed(const OdGeTol&) const
{
  return false;
}

bool OdGeLinearEnt3dImpl::isPlanar(OdGePlane& plane, const OdGeTol&) const
{
  plane.set(m_point, m_direction.perpVector());
  return true;
}

bool OdGeLinearEnt3dImpl::isLinear(OdGeLine3d& line, const OdGeTol&) const
{
  line.set(m_point, m_direction);
  return true;
}

bool OdGeLinearEnt3dImpl::isPeriodic(double&) const
{
  return false;
}

double OdGeLinearEnt3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                          double) const
{
  const double scale = m_direction.length();
  // A zero direction has no length to walk: the datum is the only parameter.
  if (!(scale > 0.0)) return datumParam;
  return posParamDir ? datumParam + length / scale : datumParam - length / scale;
}

OdGePoint3d OdGeLinearEnt3dImpl::evalPoint(double param) const
{
  return m_point + m_direction * param;
}

OdGePoint3d OdGeLinearEnt3dImpl::evalPoint(double param, int numDeriv,
                                           OdGeVector3dArray& derivatives) const
{
  if (numDeriv > 0)
  {
    derivatives.resize(static_cast<unsigned>(numDeriv));
    OdGeVector3d* pDeriv = derivatives.begin();
    pDeriv[0] = m_direction;
    for (int i = 1; i < numDeriv; ++i) pDeriv[i] = OdGeVector3d();
  }
  return evalPoint(param);
}

bool OdGeLinearEnt3dImpl::intersectWith(const OdGeLinearEnt3dImpl& line, OdGePoint3d& intPt,
                                        const OdGeTol& tol) const
{
  if (isParallelTo(line, tol)) return false;
  // The other's point on this entity answers at once.
  if (isOn(line.m_point, tol))
  {
    intPt = line.m_point;
    return true;
  }
  if (m_direction.isZeroLength(tol) || line.m_direction.isZeroLength(tol)) return false;
  const OdGeVector3d dirA = m_direction.normal(OdGeContext::defaultTol);
  const OdGeVector3d dirB = line.m_direction.normal(OdGeContext::defaultTol);
  const OdGeVector3d n = dirA.crossProduct(dirB).normal(OdGeContext::defaultTol);
  const OdGeVector3d w = line.m_point - m_point;
  // Lines that pass each other at more than the point tolerance do not meet.
  if (std::fabs(w.dotProduct(n)) > tol.equalPoint()) return false;
  // In the frame (point; dirA, dirB, n) the other line runs parallel to the
  // second axis through (a, b); both lines meet at (a, 0), the point at
  // parameter a of this line. a follows from Cramer's rule.
  const OdGeVector3d bn = line.m_direction.crossProduct(n);
  const double det = m_direction.dotProduct(bn);
  if (!(std::fabs(det) > 0.0)) return false;
  const OdGePoint3d crossing = m_point + m_direction * (w.dotProduct(bn) / det);
  intPt = crossing;
  if (type() != OdGe::kLine3d && !isOn(crossing, tol)) return false;
  if (line.type() == OdGe::kLine3d) return true;
  return line.isOn(crossing, tol);
}

bool OdGeLinearEnt3dImpl::intersectWith(const OdGePlanarEntImpl& plane, OdGePoint3d& intPnt,
                                        const OdGeTol& tol) const
{
  return plane.intersectWith(*this, intPnt, tol);
}

bool OdGeLinearEnt3dImpl::projIntersectWith(const OdGeLinearEnt3d&, const OdGeVector3d&,
                                            OdGePoint3d&, OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("projIntersectWith", type());
  return false;
}

bool OdGeLinearEnt3dImpl::overlap(const OdGeLinearEnt3d&, OdGeLinearEnt3d*&, const OdGeTol&) const
{
  odgeReportNotImplemented("overlap", type());
  return false;
}

bool OdGeLinearEnt3dImpl::isOn(const OdGePlane&, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
}

bool OdGeLinearEnt3dImpl::isParallelTo(const OdGeLinearEnt3dImpl& line, const OdGeTol& tol) const
{
  OdGeVector3d u(m_direction), v(line.m_direction);
  int statusU = 0, statusV = 0;
  u.normalize(tol, statusU);
  v.normalize(tol, statusV);
  if (statusU != 0 || statusV != 0) return false;
  const double vt = tol.equalVector();
  return (u - v).length() <= vt || (u + v).length() <= vt;
}

bool OdGeLinearEnt3dImpl::isParallelTo(const OdGePlanarEntImpl&, const OdGeTol&) const
{
  odgeReportNotImplemented("isParallelTo", type());
  return false;
}

bool OdGeLinearEnt3dImpl::isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return direction().isPerpendicularTo(line.direction(), tol);
}

bool OdGeLinearEnt3dImpl::isPerpendicularTo(const OdGePlanarEnt&, const OdGeTol&) const
{
  odgeReportNotImplemented("isPerpendicularTo", type());
  return false;
}

bool OdGeLinearEnt3dImpl::isColinearTo(const OdGeLinearEnt3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("isColinearTo", type());
  return false;
}

OdGePlane& OdGeLinearEnt3dImpl::getPerpPlane(const OdGePoint3d& point, OdGePlane& plane) const
{
  return plane.set(point, m_direction);
}

OdGePoint3d OdGeLinearEnt3dImpl::pointOnLine() const
{
  return m_point;
}

OdGeVector3d OdGeLinearEnt3dImpl::direction() const
{
  if (m_direction.isZeroLength(OdGeContext::defaultTol)) return m_direction;
  return m_direction.normal(OdGeContext::defaultTol);
}

OdGeLine3d& OdGeLinearEnt3dImpl::getLine(OdGeLine3d& line) const
{
  return line.set(pointOnLine(), direction());
}
