// Straight and bulged segments of 2d polylines.
#include "OdGeBulgeSegment2d.h"

#include <cmath>

double OdGeBulgeSegment2d::bulgeAt(const OdGeDoubleArray& bulges, unsigned index)
{
  if (index >= bulges.length()) return 0.0;
  const double bulge = bulges.getPtr()[index];
  return std::isfinite(bulge) ? bulge : 0.0;
}

void OdGeBulgeSegment2d::set(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, double bulgeTol)
{
  m_start = start;
  m_end = end;
  m_length = (end - start).length();
  m_bArc = false;
  m_sweep = 0.0;
  m_radius = 0.0;
  // Coinciding vertices span no arc: the segment is a point, whatever the bulge.
  // Bulges the arc cannot take (not above the vector tolerance) are straight too.
  const double minBulge = OdGeContext::defaultTol.equalVector();
  if (!std::isfinite(bulge) || !(std::fabs(bulge) > bulgeTol) || !(std::fabs(bulge) > minBulge) ||
      !std::isfinite(m_length) || start.isEqualTo(end, OdGeContext::defaultTol))
    return;
  m_arc.set(start, end, bulge, false);
  m_radius = m_arc.radius();
  m_sweep = 4.0 * std::atan(bulge);
  const double length = m_radius * std::fabs(m_sweep);
  // A bulge so large that the circle cannot be represented stays a chord.
  if (!std::isfinite(length)) return;
  m_length = length;
  m_bArc = true;
}

OdGePoint2d OdGeBulgeSegment2d::pointAt(double q) const
{
  if (!m_bArc)
  {
    if (q == 1.0) return m_end;
    return m_start + (m_end - m_start) * q;
  }
  if (q == 0.0) return m_start;
  if (q == std::fabs(m_sweep)) return m_end;
  return m_arc.evalPoint(q);
}

double OdGeBulgeSegment2d::paramOf(const OdGePoint2d& point) const
{
  if (!m_bArc)
  {
    const OdGeVector2d dir = m_end - m_start;
    const double len2 = dir.lengthSqrd();
    return len2 > 0.0 ? (point - m_start).dotProduct(dir) / len2 : 0.0;
  }
  // The centre has no angle; it is on no arc that isOn accepts here.
  if (point.isEqualTo(m_arc.center(), OdGeContext::zeroTol)) return 0.0;
  const double a = m_arc.paramOf(point, OdGeContext::defaultTol);
  const double sweep = std::fabs(m_sweep);
  if (a <= sweep) return a;
  // Beyond the sweep (a point just before the start within tolerance comes out
  // near a full turn): the nearer end.
  return 2.0 * 3.14159265358979323846 - a < a - sweep ? 0.0 : sweep;
}

bool OdGeBulgeSegment2d::isOn(const OdGePoint2d& point, const OdGeTol& tol) const
{
  if (point.isEqualTo(m_start, tol) || point.isEqualTo(m_end, tol)) return true;
  if (!m_bArc)
  {
    const OdGeVector2d dir = m_end - m_start;
    const double len2 = dir.lengthSqrd();
    if (!(len2 > 0.0)) return false;
    const double t = (point - m_start).dotProduct(dir) / len2;
    if (t < 0.0 || t > 1.0) return false;
    return point.distanceTo(m_start + dir * t) <= tol.equalPoint();
  }
  return m_arc.isOn(point, tol);
}

double OdGeBulgeSegment2d::chordArea() const
{
  if (!m_bArc) return 0.0;
  double area = 0.0;
  m_arc.area(0.0, std::fabs(m_sweep), area, OdGeContext::defaultTol);
  return area;
}

void OdGeBulgeSegment2d::appendSamples(double qFrom, double qTo, double approxEps, OdGePoint2dArray& points,
                                       OdGeDoubleArray* pParams, double paramBase) const
{
  if (!m_bArc || qFrom == qTo)
  {
    points.append(pointAt(qFrom));
    points.append(pointAt(qTo));
    if (pParams)
    {
      const double scale = m_bArc ? m_radius : m_length;
      pParams->append(paramBase + scale * qFrom);
      pParams->append(paramBase + scale * qTo);
    }
    return;
  }
  const unsigned firstPoint = points.length();
  const unsigned firstParam = pParams ? pParams->length() : 0;
  m_arc.appendSamplePoints(qFrom, qTo, approxEps, points, pParams);
  if (points.length() == firstPoint) return;
  // The arc's sampler rotates step by step: put the vertices back exactly.
  if (qFrom == 0.0) points[firstPoint] = m_start;
  if (qTo == std::fabs(m_sweep)) points.last() = m_end;
  if (pParams)
  {
    // The arc reports its angles, which decrease along a clockwise arc.
    const double scale = m_sweep < 0.0 ? -m_radius : m_radius;
    const unsigned n = pParams->length();
    double* params = pParams->begin();
    for (unsigned i = firstParam; i < n; ++i) params[i] = paramBase + scale * params[i];
    params[firstParam] = paramBase + m_radius * qFrom;
    params[n - 1] = paramBase + m_radius * qTo;
  }
}
