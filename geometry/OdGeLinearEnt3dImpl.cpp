// Line data shared by the 3d line and segment implementations: parameters,
// evaluation and the crossing of two lines.
#include "OdGeLinearEnt3dImpl.h"

#include <cmath>

bool OdGeLinearEnt3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kLinearEnt3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeLinearEnt3dImpl::type() const
{
  return OdGe::kLinearEnt3d;
}

double OdGeLinearEnt3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  const double lenSq = m_direction.lengthSqrd();
  // A degenerate line has one point: every point maps to its parameter 0.
  if (!(lenSq > 0.0)) return 0.0;
  return (point - m_point).dotProduct(m_direction) / lenSq;
}

OdGePoint3d OdGeLinearEnt3dImpl::evalPoint(double param) const
{
  return m_point + m_direction * param;
}

OdGeVector3d OdGeLinearEnt3dImpl::direction() const
{
  OdGeVector3d dir(m_direction);
  dir.normalizeGetLength(0.0);
  return dir;
}

double OdGeLinearEnt3dImpl::distanceToLine(const OdGePoint3d& point) const
{
  const OdGeVector3d diff = point - m_point;
  const double len = m_direction.length();
  if (!(len > 0.0)) return diff.length();
  return diff.crossProduct(m_direction).length() / len;
}

bool OdGeLinearEnt3dImpl::intersectWith(const OdGeLinearEnt3dImpl& line, OdGePoint3d& intPt,
                                        const OdGeTol& tol) const
{
  const OdGeVector3d& d1 = m_direction;
  const OdGeVector3d& d2 = line.m_direction;
  const OdGeVector3d cross = d1.crossProduct(d2);
  const double crossSq = cross.lengthSqrd();
  const double vt = tol.equalVector();
  // Parallel (or degenerate) lines do not cross in one point.
  if (!(crossSq > d1.lengthSqrd() * d2.lengthSqrd() * vt * vt)) return false;
  // The closest points of the two lines; they must coincide within the point
  // tolerance for the lines to meet.
  const OdGeVector3d w = line.m_point - m_point;
  const double t1 = w.crossProduct(d2).dotProduct(cross) / crossSq;
  const double t2 = w.crossProduct(d1).dotProduct(cross) / crossSq;
  const OdGePoint3d p1 = m_point + d1 * t1;
  const OdGePoint3d p2 = line.m_point + d2 * t2;
  if (!p1.isEqualTo(p2, tol)) return false;
  intPt = p1;
  return isOn(intPt, tol) && line.isOn(intPt, tol);
}
