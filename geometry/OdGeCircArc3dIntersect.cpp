// The circular arc's intersections with lines, arcs, planes and other curves,
// and its closest point to a plane.
#include <cmath>

#include "Ge/OdGeCircArc3d.h"
#include "GeArcPolylineIntersect.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePolyline3d.h"
#include "OdGeCircArc3dImpl.h"
#include "OdGeEllipArc3dImpl.h"
#include "OdGeLine3dImpl.h"
#include "OdGeLineSeg3dImpl.h"
#include "OdGePlaneImpl.h"

namespace
{
// The orthogonal projection of a point onto a plane given by a point and a unit
// normal.
OdGePoint3d projectOntoPlane(const OdGePoint3d& point, const OdGePoint3d& origin,
                             const OdGeVector3d& unitNormal)
{
  return point - unitNormal * (point - origin).dotProduct(unitNormal);
}

// Stores an accepted point into p1, then p2.
void acceptPoint(const OdGePoint3d& point, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2)
{
  (numInt == 0 ? p1 : p2) = point;
  ++numInt;
}
}  // namespace

OdGePoint3d OdGeCircArc3dImpl::closestPointToPlanarEnt(const OdGePlanarEntImpl& plane,
                                                       OdGePoint3d& pointOnPlane,
                                                       const OdGeTol& tol) const
{
  const OdGeVector3d planeNormal = plane.normal().normal(OdGeContext::defaultTol);
  const OdGePoint3d origin = plane.pointOnPlane();
  const OdGeVector3d n = m_normal.normal(OdGeContext::defaultTol);
  OdGeVector3d w = planeNormal - n * planeNormal.dotProduct(n);
  if (w.isZeroLength(tol))
  {
    // Parallel planes: every point of the arc is equally near.
    const OdGePoint3d start = startPoint();
    pointOnPlane = projectOntoPlane(start, origin, planeNormal);
    return start;
  }
  w.normalize(OdGeContext::defaultTol);
  const OdGePoint3d pPlus = m_center + w * m_radius;
  const OdGePoint3d pMinus = m_center - w * m_radius;
  const double dPlus = (pPlus - origin).dotProduct(planeNormal);
  const double dMinus = (pMinus - origin).dotProduct(planeNormal);
  const OdGePoint3d start = startPoint(), end = endPoint();
  OdGePoint3d answer;
  if ((dPlus >= 0.0 && dMinus >= 0.0) || (dPlus <= 0.0 && dMinus <= 0.0))
  {
    const OdGePoint3d candidate = std::fabs(dMinus) > std::fabs(dPlus) ? pPlus : pMinus;
    if (isOn(candidate, tol))
    {
      answer = candidate;
    }
    else
    {
      // The distance grows with the angle from the extreme point: the nearer end
      // by angle wins.
      const OdGeVector3d dir = candidate - m_center;
      answer = (start - m_center).angleTo(dir) <= (end - m_center).angleTo(dir) ? start : end;
    }
  }
  else
  {
    // The circle crosses the plane: a point of the arc on the common line.
    const OdGePlaneImpl arcPlane(m_center, n);
    const OdGePlaneImpl other(origin, planeNormal);
    OdGeLine3d common;
    int numInt = 0;
    OdGePoint3d p1, p2;
    if (arcPlane.intersectWith(other, common, tol) &&
        intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(common.impl()), numInt, p1, p2, tol))
    {
      pointOnPlane = p1;
      return p1;
    }
    const double hStart = std::fabs((start - origin).dotProduct(planeNormal));
    const double hEnd = std::fabs((end - origin).dotProduct(planeNormal));
    answer = hStart <= hEnd ? start : end;
  }
  pointOnPlane = projectOntoPlane(answer, origin, planeNormal);
  return answer;
}

bool OdGeCircArc3dImpl::intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                                      OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  // The line against the sphere of the circle; points off the arc's plane then
  // fail the arc's own test.
  const OdGeVector3d u = line.rawDirection().normal(OdGeContext::zeroTol);
  if (u.isZeroLength(OdGeContext::zeroTol)) return false;
  const OdGeVector3d d = line.pointOnLine() - m_center;
  const double b = d.dotProduct(u);
  const double w = b * b - (d.lengthSqrd() - m_radius * m_radius);
  if (!(w > -tol.equalPoint())) return false;
  const OdGePoint3d foot = line.pointOnLine() - u * b;
  OdGePoint3d candidates[2];
  int count = 0;
  if (w <= tol.equalPoint())
  {
    candidates[count++] = foot;
  }
  else
  {
    const double h = std::sqrt(w);
    candidates[count++] = foot + u * h;
    candidates[count++] = foot - u * h;
  }
  for (int i = 0; i < count; ++i)
  {
    if (isOn(candidates[i], tol) && line.isOn(candidates[i], tol))
      acceptPoint(candidates[i], numInt, p1, p2);
  }
  return numInt > 0;
}

bool OdGeCircArc3dImpl::intersectWith(const OdGeCircArc3dImpl& arc, int& numInt, OdGePoint3d& p1,
                                      OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  p1 = p2 = OdGePoint3d::kOrigin;
  const double r1 = std::fabs(m_radius), r2 = std::fabs(arc.m_radius);
  if (m_center.distanceTo(arc.m_center) > r1 + r2 + tol.equalPoint()) return false;

  // Work in this arc's plane frame: the other arc enters through its sphere, so
  // arcs in different planes meet correctly.
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal) *
                               OdGeMatrix3d::translation(OdGePoint3d::kOrigin - m_center);
  OdGeCircArc3dImpl a(*this), b(arc);
  a.transformBy(toPlane);
  b.transformBy(toPlane);
  const OdGePoint3d c1 = a.m_center, c2 = b.m_center;
  const double z = c2.z - c1.z;
  if (std::fabs(z) > r2) return false;
  const double dRad = std::sqrt(std::max(0.0, r2 * r2 - z * z));
  const double eRad = r1;
  const double dx = c2.x - c1.x, dy = c2.y - c1.y;
  const double k = dx * dx + dy * dy;
  OdGePoint3d candidates[2];
  int count = 0;
  if (std::fabs(k) <= tol.equalVector() && std::fabs(eRad - dRad) <= tol.equalVector())
  {
    // One circle: for concentric equal circles in different planes the crossings
    // lie on the line of the two planes; in one plane there are no isolated points.
    if (m_normal.isParallelTo(arc.m_normal, tol)) return false;
    const OdGePlaneImpl otherPlane(arc.m_center, arc.m_normal);
    OdGePoint3d q1, q2;
    int n = 0;
    intersectWith(otherPlane, n, q1, q2, tol);
    for (int i = 0; i < n; ++i)
    {
      const OdGePoint3d& q = i == 0 ? q1 : q2;
      if (arc.isOn(q, tol)) acceptPoint(q, numInt, p1, p2);
    }
    return numInt > 0;
  }
  const double sum = eRad + dRad, diff = eRad - dRad;
  if (k - sum * sum > 2.0 * tol.equalPoint()) return false;
  if (k - diff * diff < -2.0 * tol.equalPoint()) return false;
  const OdGeVector3d delta(dx, dy, 0.0);
  if (k >= sum * sum)
  {
    candidates[count++] = c1 + delta * (eRad / sum);
  }
  else if (k <= diff * diff)
  {
    candidates[count++] = c1 + delta * (eRad / diff);
  }
  else
  {
    const double o = ((eRad * eRad - dRad * dRad) / k + 1.0) / 2.0;
    const OdGePoint3d foot = c1 + delta * o;
    const double h = std::sqrt(std::max(0.0, eRad * eRad / k - o * o));
    candidates[count++] = foot + OdGeVector3d(-dy, dx, 0.0) * h;
    candidates[count++] = foot + OdGeVector3d(dy, -dx, 0.0) * h;
  }
  OdGeMatrix3d toWorld = toPlane;
  toWorld.invert();
  for (int i = 0; i < count; ++i)
  {
    if (a.isOn(candidates[i], tol) && b.isOn(candidates[i], tol))
      acceptPoint(toWorld * candidates[i], numInt, p1, p2);
  }
  return numInt > 0;
}

bool OdGeCircArc3dImpl::intersectWith(const OdGePlanarEntImpl& plane, int& numInt, OdGePoint3d& p1,
                                      OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  p1 = p2 = OdGePoint3d::kOrigin;
  const OdGeVector3d n = m_normal.normal(OdGeContext::defaultTol);
  const OdGeVector3d planeNormal = plane.normal().normal(OdGeContext::defaultTol);
  if (n.isParallelTo(planeNormal, tol)) return false;
  // The direction within the arc's plane across the line of the two planes; the
  // foot of the perpendicular from the centre onto that line follows directly,
  // also when the centre lies on the plane.
  const OdGeVector3d across =
      (planeNormal - n * planeNormal.dotProduct(n)).normal(OdGeContext::defaultTol);
  const double height = (m_center - plane.pointOnPlane()).dotProduct(planeNormal);
  const double rate = across.dotProduct(planeNormal);
  if (!(std::fabs(rate) > 0.0)) return false;
  const OdGePoint3d foot = m_center - across * (height / rate);
  const double dist = foot.distanceTo(m_center);
  const double r = std::fabs(m_radius);
  if (dist > r) return false;
  const double h = std::sqrt(r * r - dist * dist);
  OdGeVector3d u = foot - m_center;
  if (u.isZeroLength(OdGeContext::defaultTol)) u = across;
  OdGeVector3d w = n.crossProduct(u);
  // Keep w exactly within the arc's plane.
  w = (w - n * w.dotProduct(n)).normal(OdGeContext::defaultTol);
  const OdGePoint3d candidates[2] = {foot + w * h, foot - w * h};
  for (int i = 0; i < 2; ++i)
  {
    if (isOn(candidates[i], tol)) acceptPoint(candidates[i], numInt, p1, p2);
  }
  return numInt > 0;
}

bool OdGeCircArc3dImpl::projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                          int& numInt, OdGePoint3d& pntOnArc1,
                                          OdGePoint3d& pntOnArc2, OdGePoint3d& pntOnLine1,
                                          OdGePoint3d& pntOnLine2, const OdGeTol& tol) const
{
  numInt = 0;
  pntOnArc1 = pntOnArc2 = pntOnLine1 = pntOnLine2 = OdGePoint3d::kOrigin;
  const OdGeMatrix3d toView = OdGeMatrix3d::worldToPlane(projDir);
  OdGeCircArc3dImpl arc(*this);
  arc.transformBy(toView);
  // The segment from the line's point at parameter 0 to that at 1 keeps the
  // line's parameterisation through the flattening.
  OdGePoint3d s0 = line.evalPoint(0.0), s1 = line.evalPoint(1.0);
  s0.transformBy(toView);
  s1.transformBy(toView);
  s0.z = 0.0;
  s1.z = 0.0;
  if (s0.isEqualTo(s1, tol)) return false;

  const OdGeVector3d minor =
      arc.m_refVec.crossProduct(arc.m_normal).normal(OdGeContext::defaultTol);
  const OdGeEllipArc3d circle(arc.m_center, arc.m_refVec, minor, std::fabs(m_radius),
                              std::fabs(m_radius));
  OdGeEntity3d* pProjected = circle.project(OdGePlane::kXYPlane, OdGeVector3d(0.0, 0.0, -1.0), tol);
  if (!pProjected) return false;
  bool result = false;
  if (pProjected->isKindOf(OdGe::kEllipArc3d))
  {
    const OdGeEllipArc3d& ellipse = *static_cast<const OdGeEllipArc3d*>(pProjected);
    const OdGeLine3d flat(s0, s1);
    int count = 0;
    OdGePoint3d q[2];
    ellipse.intersectWith(flat, count, q[0], q[1], tol);
    OdGeMatrix3d fromView = toView;
    fromView.invert();
    const OdGeVector3d n = m_normal.normal(OdGeContext::defaultTol);
    OdGePlane arcPlane;
    getPlane(arcPlane);
    for (int i = 0; i < count; ++i)
    {
      const double lineParam = flat.paramOf(q[i], tol);
      OdGePoint3d world = fromView * q[i];
      // Back along the projection direction onto the arc's plane, then onto the circle.
      const double rate = projDir.dotProduct(n);
      if (std::fabs(rate) > 1e-300)
        world = world - projDir * ((world - m_center).dotProduct(n) / rate);
      OdGeVector3d radial = world - m_center;
      if (radial.isZeroLength(OdGeContext::zeroTol)) continue;
      const OdGePoint3d onArc =
          m_center + radial.normal(OdGeContext::zeroTol) * std::fabs(m_radius);
      const OdGePoint3d onLine = line.evalPoint(lineParam);
      if (!isOn(onArc, tol) || !line.isOn(onLine, tol)) continue;
      if (numInt == 0)
      {
        pntOnArc1 = onArc;
        pntOnLine1 = onLine;
      }
      else
      {
        pntOnArc2 = onArc;
        pntOnLine2 = onLine;
      }
      ++numInt;
    }
    result = numInt > 0;
  }
  delete pProjected;
  return result;
}

// Curve-pair routines of the circular arc: each appends the points with their
// parameters on both curves.
bool odgeIntersectCircArcs(const OdGeCircArc3d& arc1, const OdGeCircArc3d& arc2,
                           OdGePoint3dArray& points, OdGeDoubleArray& params1,
                           OdGeDoubleArray& params2, OdGeIntervalArray&, OdGeIntervalArray&,
                           const OdGeTol& tol)
{
  int numInt = 0;
  OdGePoint3d q[2];
  if (!arc1.intersectWith(arc2, numInt, q[0], q[1], tol)) return false;
  for (int i = 0; i < numInt; ++i)
  {
    points.append(q[i]);
    params1.append(arc1.paramOf(q[i], tol));
    params2.append(arc2.paramOf(q[i], tol));
  }
  return true;
}

bool odgeIntersectCircArcPolyline(const OdGeCircArc3d& arc, const OdGePolyline3d& polyline,
                                  OdGePoint3dArray& points, OdGeDoubleArray& arcParams,
                                  OdGeDoubleArray& polylineParams, OdGeIntervalArray&,
                                  OdGeIntervalArray&, const OdGeTol&)
{
  const OdGeCircArc3dImpl& arcImpl = *static_cast<const OdGeCircArc3dImpl*>(arc.impl());
  return odgeIntersectArcPolylineSegments(arcImpl, polyline, points, arcParams, polylineParams);
}

bool OdGeCircArc3dImpl::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                      OdGeDoubleArray& params, OdGeDoubleArray& otherParams,
                                      OdGeIntervalArray& overlaps, OdGeIntervalArray& otherOverlaps,
                                      const OdGeTol& tol) const
{
  const OdGeEntity3dImpl* pOther = curve.impl();
  if (!pOther) return false;
  switch (pOther->type())
  {
    case OdGe::kCircArc3d:
    {
      const OdGeCircArc3dImpl& other = *static_cast<const OdGeCircArc3dImpl*>(pOther);
      int numInt = 0;
      OdGePoint3d q[2];
      if (!intersectWith(other, numInt, q[0], q[1], tol)) return false;
      for (int i = 0; i < numInt; ++i)
      {
        points.append(q[i]);
        params.append(paramOf(q[i], tol));
        otherParams.append(other.paramOf(q[i], tol));
      }
      return true;
    }
    case OdGe::kLine3d:
    case OdGe::kLineSeg3d:
    case OdGe::kRay3d:
    {
      const OdGeLinearEnt3dImpl& line = *static_cast<const OdGeLinearEnt3dImpl*>(pOther);
      int numInt = 0;
      OdGePoint3d q[2];
      if (!intersectWith(line, numInt, q[0], q[1], tol)) return false;
      for (int i = 0; i < numInt; ++i)
      {
        points.append(q[i]);
        params.append(paramOf(q[i], tol));
        otherParams.append(line.paramOf(q[i], tol));
      }
      return true;
    }
    case OdGe::kPolyline3d:
    {
      // The routine works on the arc's own points; parameters come from this arc.
      const OdGeCircArc3d front(m_center, m_normal, m_refVec, m_radius, m_startAngle,
                                m_startAngle + m_sweep);
      OdGeDoubleArray arcParams;
      const unsigned before = points.size();
      const bool found =
          odgeIntersectCircArcPolyline(front, static_cast<const OdGePolyline3d&>(curve), points,
                                       arcParams, otherParams, overlaps, otherOverlaps, tol);
      for (unsigned i = before; i < points.size(); ++i)
        params.append(paramOf(points[i], OdGeContext::defaultTol));
      return found;
    }
    case OdGe::kEllipArc3d:
    {
      const OdGeEllipArc3dImpl& other = *static_cast<const OdGeEllipArc3dImpl*>(pOther);
      const unsigned before = points.size();
      if (!odgeIntersectConicArcs(OdGeEllipArc3dImpl(*this), other, points, tol)) return false;
      for (unsigned i = before; i < points.size(); ++i)
      {
        params.append(paramOf(points[i], tol));
        otherParams.append(other.paramOf(points[i], tol));
      }
      return true;
    }
    case OdGe::kNurbCurve3d:
      // No closed form for this pair: the curve base intersects the sample polylines.
      return OdGeCurve3dImpl::intersectWith(curve, points, params, otherParams, overlaps,
                                            otherOverlaps, tol);
    default:
      return false;
  }
}
