// The segment walks of the 3d polyline's curve and the plane of a point set.
#include "Db3dPolylineChain.h"

#include <cmath>

#include "Ge/OdGePlane.h"

namespace
{
const double kTol = Od3dPolylineChain::kTol;

// The fraction along a -> b of the point p when p lies on the segment within
// 1e-10; false otherwise. A segment of length 0 holds the points at its start.
bool segmentHolds(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& p, double& fraction)
{
  const OdGeVector3d d = b - a;
  const double length = d.length();
  if (!(length > kTol))
  {
    fraction = 0.0;
    return a.distanceTo(p) <= kTol;
  }
  const double s = d.dotProduct(p - a) / length;
  if (!(s >= -kTol && s <= length + kTol)) return false;
  const OdGePoint3d foot = a + d * (s / length);
  if (!(foot.distanceTo(p) <= kTol)) return false;
  fraction = s / length;
  if (fraction < 0.0) fraction = 0.0;
  if (fraction > 1.0) fraction = 1.0;
  return true;
}
}  // namespace

bool Od3dPolylineChain::isUsableParam(double param) const
{
  return param >= -kTol && param < double(m_points.size()) + 1.0;
}

double Od3dPolylineChain::perimeter() const
{
  double sum = 0.0;
  const unsigned n = m_points.size();
  for (unsigned i = 1; i < n; ++i) sum += m_points[i].distanceTo(m_points[i - 1]);
  if (m_closed && n > 0) sum += m_points[0].distanceTo(m_points[n - 1]);
  return sum;
}

OdResult Od3dPolylineChain::endParam(double& param) const
{
  const unsigned n = m_points.size();
  const unsigned value = (n > 0 && !m_closed) ? n - 1 : n;
  param = double(value);
  return value == 0 ? eDegenerateGeometry : eOk;
}

OdResult Od3dPolylineChain::pointAtParam(double param, OdGePoint3d& point) const
{
  if (!isUsableParam(param)) return eInvalidInput;
  const unsigned count = m_points.size();
  if (count == 0) return eInvalidInput;
  // From here on 0 <= n <= count.
  const unsigned n = param < 0.0 ? 0u : unsigned(param);
  const double f = param - double(n);
  unsigned at = n;
  if (at >= count)
  {
    if (at != count || !m_closed) return eInvalidInput;
    at = 0;
  }
  if (f <= kTol)
  {
    point = m_points[at];
    return eOk;
  }
  unsigned next = at + 1;
  if (next >= count)
  {
    if (!m_closed) return eInvalidInput;
    next = 0;
  }
  point = m_points[at] + (m_points[next] - m_points[at]) * f;
  return eOk;
}

OdResult Od3dPolylineChain::paramAtPoint(const OdGePoint3d& point, double& param) const
{
  param = 0.0;
  const unsigned count = m_points.size();
  if (count == 0) return eNullExtents;
  double fraction = 0.0;
  for (unsigned k = 0; k + 1 < count; ++k)
  {
    if (segmentHolds(m_points[k], m_points[k + 1], point, fraction))
    {
      param = double(k) + fraction;
      return eOk;
    }
  }
  if (m_closed && segmentHolds(m_points[count - 1], m_points[0], point, fraction))
  {
    param = double(count - 1) + fraction;
    return eOk;
  }
  return eInvalidInput;
}

OdResult Od3dPolylineChain::distAtParam(double param, double& dist) const
{
  dist = 0.0;
  if (!isUsableParam(param)) return eInvalidInput;
  const unsigned count = m_points.size();
  if (count == 0) return eDegenerateGeometry;
  if (m_closed && !(perimeter() > 0.0)) return eInvalidInput;
  double t = param;
  for (unsigned i = 1; i < count; ++i)
  {
    const double length = m_points[i].distanceTo(m_points[i - 1]);
    if (t <= 1.0 + kTol)
    {
      dist += length * t;
      return eOk;
    }
    dist += length;
    t -= 1.0;
  }
  if (m_closed && t <= 1.0 + kTol)
  {
    dist += m_points[0].distanceTo(m_points[count - 1]) * t;
    return eOk;
  }
  return std::fabs(t) <= kTol ? eOk : eInvalidInput;
}

OdResult Od3dPolylineChain::paramAtDist(double dist, double& param) const
{
  if (!(dist >= -kTol)) return eInvalidInput;  // NaN too
  const unsigned count = m_points.size();
  if (count == 0) return eDegenerateGeometry;
  if (m_closed)
  {
    // One lap at most; the perimeter is computed once.
    const double lap = perimeter();
    if (!(lap > 0.0) || !(dist <= lap + kTol)) return eInvalidInput;
  }
  else if (!std::isfinite(dist))
    return eInvalidInput;
  param = 0.0;
  double d = dist;
  const auto step = [&](const OdGePoint3d& from, const OdGePoint3d& to) -> bool {
    const double length = from.distanceTo(to);
    if (d <= length + kTol)
    {
      // A segment of length 0 adds nothing.
      if (length > 0.0)
      {
        double f = d / length;
        param += f < 0.0 ? 0.0 : f;
      }
      return true;
    }
    param += 1.0;
    d -= length;
    return false;
  };
  for (unsigned i = 1; i < count; ++i)
    if (step(m_points[i - 1], m_points[i])) return eOk;
  if (m_closed && step(m_points[count - 1], m_points[0])) return eOk;
  return std::fabs(d) <= kTol ? eOk : eInvalidInput;
}

OdResult Od3dPolylineChain::firstDerivAtParam(double param, OdGeVector3d& deriv) const
{
  if (!isUsableParam(param)) return eInvalidInput;
  const unsigned count = m_points.size();
  if (count == 0) return eNullExtents;
  const unsigned n = param < 0.0 ? 0u : unsigned(param);
  if (n + 1 < count)
  {
    deriv = m_points[n + 1] - m_points[n];
    return eOk;
  }
  // Past the open chain's segments: i is their number.
  const unsigned i = count - 1;
  if (m_closed)
  {
    if (!(param <= double(i) + 1.0 + kTol)) return eInvalidInput;
    deriv = m_points[0] - m_points[i];
    return eOk;
  }
  if (!(std::fabs(param - double(i)) <= kTol)) return eInvalidInput;
  deriv = i > 0 ? m_points[i] - m_points[i - 1] : OdGeVector3d(0.0, 0.0, 0.0);
  return eOk;
}

OdResult oddbPlaneOfPoints(const OdGePoint3dArray& points, OdGePlane& plane, int& planarity)
{
  const double tol = 1e-10;
  const unsigned n = points.size();
  planarity = 2;
  if (n == 0) return eDegenerateGeometry;
  // The point farthest from the first one, then the point farthest from the
  // line through both: a stable triangle spanning the set.
  const OdGePoint3d origin = points[0];
  unsigned far1 = 0;
  double best = 0.0;
  for (unsigned i = 1; i < n; ++i)
  {
    const double d = origin.distanceTo(points[i]);
    if (d > best)
    {
      best = d;
      far1 = i;
    }
  }
  if (!(best > tol)) return eDegenerateGeometry;
  const OdGeVector3d axis = (points[far1] - origin) / best;
  OdGeVector3d normal;
  best = 0.0;
  for (unsigned i = 1; i < n; ++i)
  {
    const OdGeVector3d cross = axis.crossProduct(points[i] - origin);
    const double d = cross.length();
    if (d > best)
    {
      best = d;
      normal = cross;
    }
  }
  if (!(best > tol)) return eDegenerateGeometry;
  normal /= best;
  for (unsigned i = 1; i < n; ++i)
  {
    if (!(std::fabs(normal.dotProduct(points[i] - origin)) <= tol))
    {
      planarity = 0;
      return eNonCoplanarGeometry;
    }
  }
  plane.set(origin, normal);
  planarity = 1;
  return eOk;
}
