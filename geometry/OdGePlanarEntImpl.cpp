// Flat surfaces: parameters, projections, signed distances and the crossings
// with lines and other planes.
#include "OdGePlanarEntImpl.h"

#include <cmath>

#include "Ge/OdGeLinearEnt3d.h"
#include "Ge/OdGePlanarEnt.h"
#include "OdGeLinearEnt3dImpl.h"

OdGePlanarEntImpl& OdGePlanarEntImpl::operator=(const OdGePlanarEntImpl& source)
{
  if (this != &source)
  {
    OdGeSurfaceImpl::operator=(source);
    m_origin = source.m_origin;
    m_axis1 = source.m_axis1;
    m_axis2 = source.m_axis2;
    m_normal = source.m_normal;
    m_intervalU = source.m_intervalU;
    m_intervalV = source.m_intervalV;
  }
  return *this;
}

bool OdGePlanarEntImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPlanarEnt || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGePlanarEntImpl::type() const
{
  return OdGe::kPlanarEnt;
}

bool OdGePlanarEntImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGePlanarEntImpl& other = *static_cast<const OdGePlanarEntImpl*>(pOther);
  return m_origin.isEqualTo(other.m_origin, tol) && m_axis1.isEqualTo(other.m_axis1, tol) &&
         m_axis2.isEqualTo(other.m_axis2, tol) && m_normal.isEqualTo(other.m_normal, tol);
}

OdGeEntity3dImpl& OdGePlanarEntImpl::transformBy(const OdGeMatrix3d& xfm)
{
  const bool reversed = isNormalReversed();
  m_origin.transformBy(xfm);
  m_axis1.transformBy(xfm);
  m_axis2.transformBy(xfm);
  m_normal = m_axis1.crossProduct(m_axis2).normal(OdGeContext::defaultTol);
  if (reversed) m_normal.negate();
  return *this;
}

bool OdGePlanarEntImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return std::fabs(signedDistanceTo(point)) <= tol.equalPoint();
}

OdGePoint2d OdGePlanarEntImpl::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  const OdGeVector3d w = point - m_origin;
  // A zero axis spans nothing: its parameter is 0 rather than a division by 0.
  const double len1 = m_axis1.lengthSqrd();
  const double len2 = m_axis2.lengthSqrd();
  return OdGePoint2d(len1 > 0.0 ? w.dotProduct(m_axis1) / len1 : 0.0,
                     len2 > 0.0 ? w.dotProduct(m_axis2) / len2 : 0.0);
}

bool OdGePlanarEntImpl::isNormalReversed() const
{
  const OdGeVector3d axesNormal = m_axis1.crossProduct(m_axis2).normal(OdGeContext::defaultTol);
  return !m_normal.isEqualTo(axesNormal, OdGeTol(1e-10));
}

OdGeSurfaceImpl& OdGePlanarEntImpl::reverseNormal()
{
  m_normal.negate();
  return *this;
}

void OdGePlanarEntImpl::getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const
{
  intrvlU = m_intervalU;
  intrvlV = m_intervalV;
}

bool OdGePlanarEntImpl::isClosedInU(const OdGeTol&) const
{
  return false;
}

bool OdGePlanarEntImpl::isClosedInV(const OdGeTol&) const
{
  return false;
}

OdGePoint3d OdGePlanarEntImpl::evalPoint(const OdGePoint2d& param) const
{
  return m_origin + m_axis1 * param.x + m_axis2 * param.y;
}

OdGePoint3d OdGePlanarEntImpl::evalPoint(const OdGePoint2d& param, int,
                                         OdGeVector3dArray& derivatives,
                                         OdGeVector3d& normal) const
{
  derivatives.clear();
  normal = m_normal;
  return evalPoint(param);
}

bool OdGePlanarEntImpl::project(const OdGePoint3d& point, OdGePoint3d& projPoint,
                                const OdGeTol&) const
{
  projPoint = point + m_normal * m_normal.dotProduct(m_origin - point);
  return true;
}

bool OdGePlanarEntImpl::setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV)
{
  m_intervalU = intrvlU;
  m_intervalV = intrvlV;
  return true;
}

bool OdGePlanarEntImpl::intersectWith(const OdGeLinearEnt3dImpl& line, OdGePoint3d& intPnt,
                                      const OdGeTol& tol) const
{
  const OdGePoint3d p0 = line.pointOnLine();
  const OdGeVector3d dir = line.direction();
  const double h = m_normal.dotProduct(dir);
  const double t = tol.equalPoint();
  if (h >= -t && h <= t) return false;
  intPnt = p0 + dir * (m_normal.dotProduct(m_origin - p0) / h);
  return line.isOn(intPnt, tol);
}

OdGePoint3d OdGePlanarEntImpl::closestPointToLinearEnt(const OdGeLinearEnt3dImpl& line,
                                                       OdGePoint3d& pntOnLine,
                                                       const OdGeTol& tol) const
{
  OdGePoint3d crossing;
  if (intersectWith(line, crossing, tol))
  {
    pntOnLine = crossing;
    return crossing;
  }
  OdGeInterval range(1e-12);
  line.getInterval(range);
  const double d1 = std::fabs(signedDistanceTo(line.evalPoint(range.lowerBound())));
  const double d2 = std::fabs(signedDistanceTo(line.evalPoint(range.upperBound())));
  pntOnLine = line.evalPoint(d2 > d1 ? range.lowerBound() : range.upperBound());
  OdGePoint3d result;
  project(pntOnLine, result, OdGeContext::defaultTol);
  return result;
}

OdGePoint3d OdGePlanarEntImpl::closestPointToPlanarEnt(const OdGePlanarEntImpl& otherPlane,
                                                       OdGePoint3d& pntOnOtherPlane,
                                                       const OdGeTol& tol) const
{
  double a1, b1, c1, d1, a2, b2, c2, d2;
  getCoefficients(a1, b1, c1, d1);
  otherPlane.getCoefficients(a2, b2, c2, d2);
  const OdGeVector3d n(a1, b1, c1), m(a2, b2, c2);
  const double B = n.dotProduct(n), C = m.dotProduct(m), o = n.dotProduct(m);
  const double D = B * C - o * o;
  const double t = tol.equalPoint();
  if (std::fabs(D) > t)
  {
    // The point of the crossing line nearest the world origin.
    const double k1 = (C * d1 - o * d2) / D;
    const double k2 = (B * d2 - o * d1) / D;
    const OdGePoint3d p = OdGePoint3d::kOrigin - (n * k1 + m * k2);
    pntOnOtherPlane = p;
    return p;
  }
  const double f = signedDistanceTo(otherPlane.pointOnPlane());
  const double g = otherPlane.signedDistanceTo(m_origin);
  OdGePoint3d result;
  if (std::fabs(f) - std::fabs(g) < -t)
  {
    otherPlane.project(m_origin, pntOnOtherPlane, OdGeContext::defaultTol);
    return m_origin;
  }
  pntOnOtherPlane = otherPlane.pointOnPlane();
  project(pntOnOtherPlane, result, OdGeContext::defaultTol);
  return result;
}

bool OdGePlanarEntImpl::isParallelTo(const OdGeLinearEnt3dImpl& line, const OdGeTol& tol) const
{
  return m_normal.isPerpendicularTo(line.direction(), tol);
}

bool OdGePlanarEntImpl::isParallelTo(const OdGePlanarEntImpl& otherPlane, const OdGeTol& tol) const
{
  return m_normal.isParallelTo(otherPlane.normal(), tol);
}

bool OdGePlanarEntImpl::isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const
{
  return m_normal.isParallelTo(line.direction(), tol);
}

bool OdGePlanarEntImpl::isPerpendicularTo(const OdGePlanarEnt& otherPlane,
                                          const OdGeTol& tol) const
{
  return m_normal.isPerpendicularTo(otherPlane.normal(), tol);
}

bool OdGePlanarEntImpl::isCoplanarTo(const OdGePlanarEnt& otherPlane, const OdGeTol& tol) const
{
  if (!m_normal.isParallelTo(otherPlane.normal(), tol)) return false;
  return std::fabs((m_origin - otherPlane.pointOnPlane()).dotProduct(m_normal)) <= tol.equalPoint();
}

void OdGePlanarEntImpl::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1,
                                       OdGeVector3d& axis2) const
{
  origin = m_origin;
  axis1 = m_axis1;
  axis2 = m_axis2;
}

void OdGePlanarEntImpl::get(OdGePoint3d& pntU, OdGePoint3d& origin, OdGePoint3d& pntV) const
{
  pntU = m_origin + m_axis1;
  origin = m_origin;
  pntV = m_origin + m_axis2;
}

OdGePoint3d OdGePlanarEntImpl::pointOnPlane() const
{
  return m_origin;
}

OdGeVector3d OdGePlanarEntImpl::normal() const
{
  return m_normal;
}

void OdGePlanarEntImpl::getCoefficients(double& a, double& b, double& c, double& d) const
{
  a = m_normal.x;
  b = m_normal.y;
  c = m_normal.z;
  d = -m_normal.dotProduct(m_origin.asVector());
}

void OdGePlanarEntImpl::get(OdGePoint3d& origin, OdGeVector3d& unitAxis1,
                            OdGeVector3d& unitAxis2) const
{
  origin = m_origin;
  unitAxis1 = m_axis1.normal(OdGeContext::defaultTol);
  unitAxis2 = m_axis2.normal(OdGeContext::defaultTol);
}

double OdGePlanarEntImpl::signedDistanceTo(const OdGePoint3d& point) const
{
  return (point - m_origin).dotProduct(m_normal);
}

bool OdGePlanarEntImpl::project(const OdGePoint3d& point, const OdGeVector3d& projDir,
                                OdGePoint3d& projPoint, const OdGeTol& tol) const
{
  const double h = m_normal.dotProduct(projDir);
  if (std::fabs(h) < tol.equalVector()) return false;
  projPoint = point + projDir * (m_normal.dotProduct(m_origin - point) / h);
  return true;
}
