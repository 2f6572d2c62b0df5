// The elliptical arc's intersections with lines, planes and other curves, and
// its closest point to a plane.
#include <algorithm>
#include <cmath>
#include <initializer_list>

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
#include "OdGeLineSeg3dImpl.h"
#include "OdGeLinearEnt3dImpl.h"
#include "OdGePlanarEntImpl.h"
#include "OdGePlaneImpl.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;

OdGePoint3d projectOntoPlane(const OdGePoint3d& point, const OdGePoint3d& origin,
                             const OdGeVector3d& unitNormal)
{
  return point - unitNormal * (point - origin).dotProduct(unitNormal);
}

void acceptPoint(const OdGePoint3d& point, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2)
{
  (numInt == 0 ? p1 : p2) = point;
  ++numInt;
}

// The ellipse as the image of the unit circle: P = C + x (b V) + y (a U). The
// frame needs two independent non-zero semi-diameters.
struct UnitCircleFrame
{
  OdGePoint3d center;
  OdGeVector3d xAxis;  // b V
  OdGeVector3d yAxis;  // a U
  bool valid;

  explicit UnitCircleFrame(const OdGeEllipArc3dImpl& arc)
      : center(arc.center()),
        xAxis(arc.minorAxis() * arc.minorRadius()),
        yAxis(arc.majorAxis() * arc.majorRadius())
  {
    valid = !xAxis.crossProduct(yAxis).isZeroLength(OdGeContext::zeroTol);
  }
  OdGePoint3d toWorld(double x, double y) const { return center + xAxis * x + yAxis * y; }
};
}  // namespace

OdGePoint3d OdGeEllipArc3dImpl::closestPointToPlanarEnt(const OdGePlanarEntImpl& plane,
                                                        OdGePoint3d& pointOnPlane,
                                                        const OdGeTol& tol) const
{
  const OdGeVector3d planeNormal = plane.normal().normal(OdGeContext::defaultTol);
  const OdGePoint3d origin = plane.pointOnPlane();
  const double tolPt = tol.equalPoint();
  const bool majorZero = std::fabs(m_majorRadius) <= tolPt;
  const bool minorZero = std::fabs(m_minorRadius) <= tolPt;
  const UnitCircleFrame frame(*this);
  if ((majorZero && minorZero) || planeNormal.isParallelTo(normal(), tol) || !frame.valid)
  {
    pointOnPlane = projectOntoPlane(m_center, origin, planeNormal);
    return m_center;
  }
  const auto height = [&](const OdGePoint3d& p) { return (p - origin).dotProduct(planeNormal); };
  if (majorZero || minorZero)
  {
    // A flat ellipse is its diameter along the other axis.
    const OdGeVector3d half = std::fabs(m_minorRadius) >= tol.equalVector()
                                  ? m_minorAxis * m_minorRadius
                                  : m_majorAxis * m_majorRadius;
    const OdGePoint3d s0 = m_center - half, s1 = m_center + half;
    const double h0 = height(s0), h1 = height(s1);
    OdGePoint3d answer;
    if ((h0 <= 0.0 && h1 >= 0.0) || (h0 >= 0.0 && h1 <= 0.0))
      answer = h0 == h1 ? s0 : s0 + (s1 - s0) * (h0 / (h0 - h1));
    else
      answer = std::fabs(h0) < std::fabs(h1) ? s0 : s1;
    pointOnPlane = projectOntoPlane(answer, origin, planeNormal);
    return answer;
  }
  // In the unit-circle frame the plane meets z = 0 in the line nx x + ny y = k.
  const double nx = planeNormal.dotProduct(frame.xAxis), ny = planeNormal.dotProduct(frame.yAxis);
  const double rho = std::sqrt(nx * nx + ny * ny);
  const double k = planeNormal.dotProduct(origin - m_center);
  const double wx = nx / rho, wy = ny / rho;
  const double d = k / rho;
  const OdGePoint3d s = startPoint(), e = endPoint();
  const auto endRule = [&]() { return std::fabs(height(s)) < std::fabs(height(e)) ? s : e; };
  if (std::fabs(d) <= 1.0)
  {
    const double h = std::sqrt(std::max(0.0, 1.0 - d * d));
    const OdGePoint3d q1 = frame.toWorld(d * wx + h * wy, d * wy - h * wx);
    const OdGePoint3d q2 = frame.toWorld(d * wx - h * wy, d * wy + h * wx);
    for (const OdGePoint3d& q : {q1, q2})
    {
      if (isOn(q, tol))
      {
        pointOnPlane = q;
        return q;
      }
    }
    const OdGePoint3d answer = endRule();
    pointOnPlane = projectOntoPlane(answer, origin, planeNormal);
    return answer;
  }
  const double sign = d > 0.0 ? 1.0 : -1.0;
  OdGePoint3d candidate = frame.toWorld(sign * wx, sign * wy);
  pointOnPlane = projectOntoPlane(candidate, origin, planeNormal);
  const double dist = std::fabs(height(candidate));
  if (std::fabs(height(s)) < dist || std::fabs(height(e)) < dist || !isOn(candidate, tol))
  {
    candidate = endRule();
    pointOnPlane = projectOntoPlane(candidate, origin, planeNormal);
  }
  return candidate;
}

bool OdGeEllipArc3dImpl::intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt,
                                       OdGePoint3d& p1, OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  if (std::fabs(m_sweepAng) <= 1e-10 || m_majorAxis.isZeroLength(tol) ||
      std::fabs(m_majorRadius) <= tol.equalVector() || m_minorAxis.isZeroLength(tol) ||
      std::fabs(m_minorRadius) <= tol.equalVector())
    return false;
  // Principal axes make the ellipse x^2/Rx^2 + y^2/Ry^2 = 1 in its plane frame.
  OdGeEllipArc3dImpl e(*this);
  int status = 0;
  e.toPrincipalAxes(OdGeContext::defaultTol, status);
  if (status != 0) return false;
  const OdGeVector3d xAxis = e.m_majorAxis, yAxis = e.m_minorAxis;
  const double rx = std::fabs(e.m_majorRadius), ry = std::fabs(e.m_minorRadius);
  const auto toLocal = [&](const OdGePoint3d& p)
  {
    const OdGeVector3d d = p - m_center;
    return OdGePoint3d(d.dotProduct(xAxis), d.dotProduct(yAxis), 0.0);
  };
  const auto toWorld = [&](double x, double y) { return m_center + xAxis * x + yAxis * y; };

  // The line is taken in its orthogonal projection onto the arc's plane.
  const OdGePoint3d q0 = toLocal(line.pointOnLine());
  const OdGePoint3d q1 = toLocal(line.pointOnLine() + line.rawDirection());
  OdGePoint3d candidates[2];
  int count = 0;
  if (q0.isEqualTo(q1, tol))
  {
    // Along the normal: it pierces the plane at one point.
    candidates[count++] = toWorld(q0.x, q0.y);
  }
  else
  {
    // |p' + s d'|^2 = 1 in the coordinates scaled to the unit circle.
    OdGeVector3d dir = q1 - q0;
    dir /= dir.length();
    const double px = q0.x / rx, py = q0.y / ry, dx = dir.x / rx, dy = dir.y / ry;
    const double qa = dx * dx + dy * dy, qb = px * dx + py * dy, qc = px * px + py * py - 1.0;
    const double foot = -qb / qa;
    const double disc = qb * qb - qa * qc;
    const double fx = q0.x + dir.x * foot, fy = q0.y + dir.y * foot;
    const double rho = std::sqrt((fx / rx) * (fx / rx) + (fy / ry) * (fy / ry));
    const double half = disc > 0.0 ? std::sqrt(disc) / qa : 0.0;
    // Closer than the point tolerance to touching: the one tangent point.
    const double gap = rho > 0.0 ? std::fabs(rho - 1.0) * std::sqrt(fx * fx + fy * fy) / rho : 1.0;
    if (half <= tol.equalPoint() && (disc >= 0.0 || gap <= tol.equalPoint()))
    {
      candidates[count++] = rho > 0.0 ? toWorld(fx / rho, fy / rho) : toWorld(fx, fy);
    }
    else if (disc > 0.0)
    {
      // Farther along the line's direction first.
      candidates[count++] = toWorld(q0.x + dir.x * (foot + half), q0.y + dir.y * (foot + half));
      candidates[count++] = toWorld(q0.x + dir.x * (foot - half), q0.y + dir.y * (foot - half));
    }
  }
  // Bounded entities (segments and rays) must hold the point; every point must
  // lie in the arc's range.
  const bool bounded = line.type() == OdGe::kLineSeg3d || line.type() == OdGe::kRay3d;
  for (int i = 0; i < count; ++i)
  {
    if (bounded && !line.isOn(candidates[i], tol)) continue;
    if (!isInSweep(candidates[i], OdGeContext::defaultTol)) continue;
    if (count == 1 && !isOn(candidates[i], tol) && q0.isEqualTo(q1, tol)) continue;
    acceptPoint(candidates[i], numInt, p1, p2);
  }
  return numInt > 0;
}

bool OdGeEllipArc3dImpl::intersectWith(const OdGePlanarEntImpl& plane, int& numInt, OdGePoint3d& p1,
                                       OdGePoint3d& p2, const OdGeTol& tol) const
{
  numInt = 0;
  p1 = p2 = OdGePoint3d::kOrigin;
  if (std::fabs(m_minorRadius) <= tol.equalPoint() || std::fabs(m_majorRadius) <= tol.equalPoint())
    return false;
  const UnitCircleFrame frame(*this);
  const OdGeVector3d planeNormal = plane.normal().normal(OdGeContext::defaultTol);
  if (!frame.valid || planeNormal.isParallelTo(normal(), tol)) return false;
  const double nx = planeNormal.dotProduct(frame.xAxis), ny = planeNormal.dotProduct(frame.yAxis);
  const double rho = std::sqrt(nx * nx + ny * ny);
  if (!(rho > 0.0)) return false;
  const double d = planeNormal.dotProduct(plane.pointOnPlane() - m_center) / rho;
  if (std::fabs(d) > 1.0) return false;
  const double wx = nx / rho, wy = ny / rho;
  const double h = std::sqrt(std::max(0.0, 1.0 - d * d));
  const OdGePoint3d candidates[2] = {frame.toWorld(d * wx + h * wy, d * wy - h * wx),
                                     frame.toWorld(d * wx - h * wy, d * wy + h * wx)};
  for (const OdGePoint3d& q : candidates)
  {
    if (isOn(q, tol)) acceptPoint(q, numInt, p1, p2);
  }
  return numInt > 0;
}

bool OdGeEllipArc3dImpl::projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                           int& numInt, OdGePoint3d& pntOnArc1,
                                           OdGePoint3d& pntOnArc2, OdGePoint3d& pntOnLine1,
                                           OdGePoint3d& pntOnLine2, const OdGeTol& tol) const
{
  numInt = 0;
  pntOnArc1 = pntOnArc2 = pntOnLine1 = pntOnLine2 = OdGePoint3d::kOrigin;
  const OdGeMatrix3d toView = OdGeMatrix3d::worldToPlane(projDir);
  OdGeEllipArc3dImpl copy(*this);
  copy.transformBy(toView);
  copy.setAngles(0.0, 2.0 * kPi);
  OdGeEntity3d* pProjected = copy.project(OdGePlane::kXYPlane, OdGeVector3d(0.0, 0.0, -1.0), tol);
  if (!pProjected) return false;
  if (!pProjected->isKindOf(OdGe::kEllipArc3d))
  {
    delete pProjected;
    return false;
  }
  const OdGeEllipArc3dImpl& flat = *static_cast<const OdGeEllipArc3dImpl*>(pProjected->impl());
  // The segment from the line's point at 0 to that at 1 keeps its parameterisation.
  OdGePoint3d s0 = line.evalPoint(0.0), s1 = line.evalPoint(1.0);
  s0.transformBy(toView);
  s1.transformBy(toView);
  s0.z = s1.z = 0.0;
  bool result = false;
  if (!s0.isEqualTo(s1, tol))
  {
    const OdGeLine3d flatLine(s0, s1);
    int count = 0;
    OdGePoint3d q[2];
    flat.intersectWith(*static_cast<const OdGeLinearEnt3dImpl*>(flatLine.impl()), count, q[0], q[1],
                       tol);
    OdGeMatrix3d fromView = toView;
    fromView.invert();
    const OdGeVector3d n = normal();
    const double rate = projDir.dotProduct(n);
    for (int i = 0; i < count; ++i)
    {
      OdGePoint3d onArc = fromView * q[i];
      if (std::fabs(rate) > 1e-300)
        onArc = onArc - projDir * ((onArc - m_center).dotProduct(n) / rate);
      const OdGePoint3d onLine = line.evalPoint(flatLine.paramOf(q[i], tol));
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

bool odgeIntersectEllipArcPolyline(const OdGeEllipArc3d& arc, const OdGePolyline3d& polyline,
                                   OdGePoint3dArray& points, OdGeDoubleArray& arcParams,
                                   OdGeDoubleArray& polylineParams)
{
  const OdGeEllipArc3dImpl& arcImpl = *static_cast<const OdGeEllipArc3dImpl*>(arc.impl());
  return odgeIntersectArcPolylineSegments(arcImpl, polyline, points, arcParams, polylineParams);
}

bool OdGeEllipArc3dImpl::intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                                       OdGeDoubleArray& params, OdGeDoubleArray& otherParams,
                                       OdGeIntervalArray& overlaps,
                                       OdGeIntervalArray& otherOverlaps, const OdGeTol& tol) const
{
  const OdGeEntity3dImpl* pOther = curve.impl();
  if (!pOther) return false;
  switch (pOther->type())
  {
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
      const OdGeEllipArc3d front(m_center, m_majorAxis, m_minorAxis, m_majorRadius, m_minorRadius,
                                 m_startAng, m_startAng + m_sweepAng);
      return odgeIntersectEllipArcPolyline(front, static_cast<const OdGePolyline3d&>(curve), points,
                                           params, otherParams);
    }
    case OdGe::kCircArc3d:
    case OdGe::kEllipArc3d:
    {
      const OdGeEllipArc3dImpl other =
          pOther->type() == OdGe::kCircArc3d
              ? OdGeEllipArc3dImpl(*static_cast<const OdGeCircArc3dImpl*>(pOther))
              : *static_cast<const OdGeEllipArc3dImpl*>(pOther);
      const unsigned before = points.size();
      if (!odgeIntersectConicArcs(*this, other, points, tol)) return false;
      const OdGeCurve3dImpl& otherCurve = *static_cast<const OdGeCurve3dImpl*>(pOther);
      for (unsigned i = before; i < points.size(); ++i)
      {
        params.append(paramOf(points[i], tol));
        otherParams.append(otherCurve.paramOf(points[i], tol));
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

namespace
{
// In the plane of `a` (principal axes): f(t) = (x/ra)^2 + (y/rb)^2 - 1 at the
// point of `b` at angle t, 0 where b crosses a's ellipse.
struct ConicGap
{
  OdGePoint3d center;
  OdGeVector3d u, v;
  double ra, rb;
  const OdGeEllipArc3dImpl* pB;

  double operator()(double t) const
  {
    const OdGeVector3d d = pB->evalPoint(t) - center;
    const double x = d.dotProduct(u) / ra, y = d.dotProduct(v) / rb;
    return x * x + y * y - 1.0;
  }
};

// Bisection of a sign change of f in [t0, t1].
double bisectRoot(const ConicGap& f, double t0, double t1, double f0)
{
  for (int i = 0; i < 80 && t1 - t0 > 1e-15; ++i)
  {
    const double tm = 0.5 * (t0 + t1);
    const double fm = f(tm);
    if ((fm < 0.0) == (f0 < 0.0))
    {
      t0 = tm;
      f0 = fm;
    }
    else
    {
      t1 = tm;
    }
  }
  return 0.5 * (t0 + t1);
}

// Golden-section search for the minimum of |f| in [t0, t1].
double minimiseGap(const ConicGap& f, double t0, double t1)
{
  const double g = 0.6180339887498949;
  double x1 = t1 - g * (t1 - t0), x2 = t0 + g * (t1 - t0);
  double f1 = std::fabs(f(x1)), f2 = std::fabs(f(x2));
  for (int i = 0; i < 100 && t1 - t0 > 1e-14; ++i)
  {
    if (f1 < f2)
    {
      t1 = x2;
      x2 = x1;
      f2 = f1;
      x1 = t1 - g * (t1 - t0);
      f1 = std::fabs(f(x1));
    }
    else
    {
      t0 = x1;
      x1 = x2;
      f1 = f2;
      x2 = t0 + g * (t1 - t0);
      f2 = std::fabs(f(x2));
    }
  }
  return 0.5 * (t0 + t1);
}
}  // namespace

bool odgeIntersectConicArcs(const OdGeEllipArc3dImpl& a, const OdGeEllipArc3dImpl& b,
                            OdGePoint3dArray& points, const OdGeTol& tol)
{
  OdGePoint3d found[4];
  int numFound = 0;
  const auto addFound = [&](const OdGePoint3d& p)
  {
    for (int i = 0; i < numFound; ++i)
      if (found[i].isEqualTo(p, tol)) return;
    if (numFound < 4) found[numFound++] = p;
  };
  OdGePlane planeA;
  a.getPlane(planeA);
  const bool coplanar =
      a.normal().isParallelTo(b.normal(), tol) &&
      std::fabs((b.center() - a.center()).dotProduct(a.normal())) <= tol.equalPoint();
  if (!coplanar)
  {
    // Two conics in different planes meet only on the line of the planes: the
    // points of b on a's plane that lie on a.
    const OdGePlaneImpl& planeImpl = *static_cast<const OdGePlaneImpl*>(planeA.impl());
    int numInt = 0;
    OdGePoint3d q[2];
    b.intersectWith(planeImpl, numInt, q[0], q[1], tol);
    for (int i = 0; i < numInt; ++i) addFound(q[i]);
  }
  else
  {
    OdGeEllipArc3dImpl principal(a);
    int status = 0;
    principal.toPrincipalAxes(OdGeContext::defaultTol, status);
    if (status != 0) return false;
    const ConicGap f{principal.center(),
                     principal.majorAxis(),
                     principal.minorAxis(),
                     std::fabs(principal.majorRadius()),
                     std::fabs(principal.minorRadius()),
                     &b};
    if (!(f.ra > tol.equalPoint()) || !(f.rb > tol.equalPoint())) return false;
    // A gap of f corresponds to a distance of about f min(ra, rb) / 2.
    const double gapTol = 2.0 * tol.equalPoint() / std::min(f.ra, f.rb);
    const int kSteps = 720;
    const double step = 2.0 * kPi / kSteps;
    double values[kSteps + 1];
    bool everywhereZero = true;
    for (int i = 0; i <= kSteps; ++i)
    {
      values[i] = f(i * step);
      if (std::fabs(values[i]) > gapTol) everywhereZero = false;
    }
    // The same conic: overlaps, no isolated points.
    if (everywhereZero) return false;
    for (int i = 0; i < kSteps; ++i)
    {
      const double t0 = i * step, t1 = t0 + step;
      if (values[i] == 0.0)
      {
        addFound(b.evalPoint(t0));
      }
      else if ((values[i] < 0.0) != (values[i + 1] < 0.0) && values[i + 1] != 0.0)
      {
        addFound(b.evalPoint(bisectRoot(f, t0, t1, values[i])));
      }
      else
      {
        // Touching: a local minimum of |f| that does not change sign (the turn
        // wraps: the value before angle 0 is the one before 2 pi).
        const int before = i > 0 ? i - 1 : kSteps - 1;
        const double prev = std::fabs(values[before]), cur = std::fabs(values[i]),
                     next = std::fabs(values[i + 1]);
        if (cur <= prev && cur <= next && (values[before] < 0.0) == (values[i] < 0.0))
        {
          const double t = minimiseGap(f, t0 - step, t1);
          if (std::fabs(f(t)) <= gapTol) addFound(b.evalPoint(t));
        }
      }
    }
  }
  bool any = false;
  for (int i = 0; i < numFound; ++i)
  {
    if (!a.isOn(found[i], tol) || !b.isOn(found[i], tol)) continue;
    points.append(found[i]);
    any = true;
  }
  return any;
}
