// Segment geometry of 2d polylines: bulge arcs, the curve queries over curve vertices, biarcs of curve
// fitting and the sample points of spline fitting.
#include "Db2dPolylineGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Ge/OdGeContext.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGePoint2dArray.h"
#include "OdError.h"

namespace
{
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;
const double kZero = 1e-10;

double cross(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return a.x * b.y - a.y * b.x;
}

// The unsigned angle between two vectors, in [0, pi].
double angleBetween(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return std::atan2(std::fabs(cross(a, b)), a.x * b.x + a.y * b.y);
}

OdGeVector2d rotated(const OdGeVector2d& v, double angle)
{
  const double c = std::cos(angle), s = std::sin(angle);
  return OdGeVector2d(v.x * c - v.y * s, v.x * s + v.y * c);
}

bool samePoint(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return (a - b).length() <= OdGeContext::defaultTol.equalPoint();
}
}  // namespace

const int kMax2dPolylineFitSamples = 1 << 20;

double oddb2dUsableBulge(double bulge)
{
  return std::isfinite(bulge) ? bulge : 0.0;
}

bool oddb2dIsStraightBulge(double bulge)
{
  return !std::isfinite(bulge) || std::fabs(bulge) <= kZero;
}

OdGePoint2d Db2dBulgeArc::pointAt(double fraction) const
{
  const double a = startAngle + sweep * fraction;
  return OdGePoint2d(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
}

double Db2dBulgeArc::length() const
{
  return radius * std::fabs(sweep);
}

double Db2dBulgeArc::signedSegmentArea() const
{
  const double s = std::fabs(sweep);
  const double a = 0.5 * radius * radius * (s - std::sin(s));
  return sweep < 0.0 ? -a : a;
}

bool oddb2dBulgeArc(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, Db2dBulgeArc& arc)
{
  if (oddb2dIsStraightBulge(bulge) || samePoint(a, b)) return false;
  const OdGeVector2d chord = b - a;
  const double len = chord.length();
  if (!(len > 0.0) || !std::isfinite(len)) return false;
  // The centre lies on the chord's perpendicular bisector, (1 - b^2) / (4 b) chord lengths to the
  // left of the chord.
  const OdGeVector2d left(-chord.y / len, chord.x / len);
  const double offset = len * (1.0 - bulge * bulge) / (4.0 * bulge);
  const OdGePoint2d mid(0.5 * (a.x + b.x), 0.5 * (a.y + b.y));
  arc.center = mid + left * offset;
  arc.radius = (a - arc.center).length();
  arc.startAngle = std::atan2(a.y - arc.center.y, a.x - arc.center.x);
  arc.sweep = 4.0 * std::atan(bulge);
  return std::isfinite(arc.radius) && std::isfinite(arc.center.x) && std::isfinite(arc.center.y);
}

Db2dPolylineSegments::Db2dPolylineSegments(std::vector<Db2dCurveVertex> vertices, bool closed)
    : m_vertices(std::move(vertices)), m_closed(closed)
{
  for (Db2dCurveVertex& v : m_vertices) v.bulge = oddb2dUsableBulge(v.bulge);
}

int Db2dPolylineSegments::numSegments() const
{
  const int n = numVertices();
  if (n == 0) return 0;
  return m_closed ? n : n - 1;
}

void Db2dPolylineSegments::segment(int k, OdGePoint2d& start, OdGePoint2d& end, double& bulge) const
{
  const int n = numVertices();
  start = m_vertices[k].point;
  end = m_vertices[(k + 1) % n].point;
  bulge = m_vertices[k].bulge;
}

double Db2dPolylineSegments::segmentLength(int k) const
{
  OdGePoint2d a, b;
  double bulge = 0.0;
  segment(k, a, b, bulge);
  Db2dBulgeArc arc;
  if (oddb2dBulgeArc(a, b, bulge, arc)) return arc.length();
  return (b - a).length();
}

bool Db2dPolylineSegments::splitParam(double param, int& k, double& f)
{
  if (!std::isfinite(param) || param < -kZero || param > double(INT_MAX)) return false;
  k = param <= 0.0 ? 0 : static_cast<int>(param);
  f = param - k;
  return true;
}

OdResult Db2dPolylineSegments::endParam(double& param) const
{
  const int segments = numSegments();
  if (segments == 0) return eDegenerateGeometry;
  param = segments;
  return eOk;
}

OdResult Db2dPolylineSegments::pointAtParam(double param, OdGePoint2d& point) const
{
  int k = 0;
  double f = 0.0;
  if (!splitParam(param, k, f)) return eInvalidInput;
  const int n = numVertices();
  if (n == 0) return eInvalidInput;
  // Closed: vertex n is vertex 0 again, and its segment is the first one.
  if (m_closed ? k > n : k > n - 1) return eInvalidInput;
  if (k == n) k = 0;
  if (f <= kZero)
  {
    point = m_vertices[k].point;
    return eOk;
  }
  if (!m_closed && k + 1 > n - 1) return eInvalidInput;
  OdGePoint2d a, b;
  double bulge = 0.0;
  segment(k, a, b, bulge);
  Db2dBulgeArc arc;
  if (oddb2dBulgeArc(a, b, bulge, arc))
    point = arc.pointAt(f);
  else
    point = a + (b - a) * f;
  return eOk;
}

OdResult Db2dPolylineSegments::paramAtPoint(const OdGePoint2d& point, double& param) const
{
  const int segments = numSegments();
  if (segments == 0) return eInvalidInput;
  for (int k = 0; k < segments; ++k)
  {
    OdGePoint2d a, b;
    double bulge = 0.0;
    segment(k, a, b, bulge);
    Db2dBulgeArc arc;
    if (!oddb2dBulgeArc(a, b, bulge, arc))
    {
      const OdGeVector2d g = b - a;
      const double len2 = g.x * g.x + g.y * g.y;
      if (std::sqrt(len2) <= OdGeContext::defaultTol.equalPoint())
      {
        if ((point - a).length() <= kZero)
        {
          param = k;
          return eOk;
        }
        continue;
      }
      const double u = (point - a).dotProduct(g) / len2;
      const double slack = kZero / std::sqrt(len2);
      if (u < -slack || u > 1.0 + slack) continue;
      if ((point - (a + g * u)).length() > kZero) continue;
      param = k + std::min(1.0, std::max(0.0, u));
      return eOk;
    }
    if (std::fabs((point - arc.center).length() - arc.radius) > kZero) continue;
    const double angle = std::atan2(point.y - arc.center.y, point.x - arc.center.x);
    double delta = arc.sweep > 0.0 ? angle - arc.startAngle : arc.startAngle - angle;
    delta = std::fmod(delta, kTwoPi);
    if (delta < 0.0) delta += kTwoPi;
    const double sweep = std::fabs(arc.sweep);
    const double slack = kZero / arc.radius;
    if (delta > sweep + slack)
    {
      if (kTwoPi - delta > slack) continue;
      delta = 0.0;
    }
    param = k + std::min(1.0, delta / sweep);
    return eOk;
  }
  return eInvalidInput;
}

OdResult Db2dPolylineSegments::distAtParam(double param, double& dist) const
{
  if (!std::isfinite(param) || param < -kZero) return eInvalidInput;
  const int n = numVertices();
  if (n == 0) return eDegenerateGeometry;
  double r = param, d = 0.0;
  for (int k = 0; k + 1 < n; ++k)
  {
    const double len = segmentLength(k);
    if (r > 1.0 + kZero)
    {
      d += len;
      r -= 1.0;
      continue;
    }
    dist = d + len * r;
    return eOk;
  }
  if (m_closed && r <= 1.0 + kZero)
  {
    dist = d + segmentLength(n - 1) * r;
    return eOk;
  }
  if (std::fabs(r) <= kZero)
  {
    dist = d;
    return eOk;
  }
  return eInvalidInput;
}

OdResult Db2dPolylineSegments::paramAtDist(double dist, double& param) const
{
  if (!std::isfinite(dist) || dist < -kZero) return eInvalidInput;
  const int n = numVertices();
  if (n == 0) return eDegenerateGeometry;
  const int segments = numSegments();
  double t = 0.0, r = dist;
  if (m_closed)
  {
    // Whole laps are counted, not walked: the walk below covers at most one.
    double perimeter = 0.0;
    for (int k = 0; k < segments; ++k) perimeter += segmentLength(k);
    if (dist > perimeter + kZero)
    {
      if (perimeter <= kZero || !std::isfinite(perimeter)) return eInvalidInput;
      const double laps = std::floor(dist / perimeter);
      r = std::max(0.0, dist - laps * perimeter);
      t = laps * n;
      if (!std::isfinite(t)) return eInvalidInput;
    }
  }
  for (int k = 0; k < segments; ++k)
  {
    const double len = segmentLength(k);
    if (r <= len + kZero)
    {
      if (len > kZero) t += std::min(1.0, r / len);
      param = t;
      return eOk;
    }
    t += 1.0;
    r -= len;
  }
  if (m_closed)
  {
    param = t;
    return eOk;
  }
  return eInvalidInput;
}

void Db2dPolylineSegments::derivAt(int k, double f, int order, OdGeVector2d& deriv) const
{
  OdGePoint2d a, b;
  double bulge = 0.0;
  segment(k, a, b, bulge);
  Db2dBulgeArc arc;
  if (!oddb2dBulgeArc(a, b, bulge, arc))
  {
    deriv = order == 1 ? OdGeVector2d(b - a) : OdGeVector2d(0.0, 0.0);
    return;
  }
  const OdGeVector2d radial = arc.pointAt(f) - arc.center;
  if (order == 2)
    deriv = -radial;
  else
    deriv = arc.sweep > 0.0 ? OdGeVector2d(-radial.y, radial.x) : OdGeVector2d(radial.y, -radial.x);
}

OdResult Db2dPolylineSegments::firstDerivAtParam(double param, OdGeVector2d& deriv) const
{
  int k = 0;
  double f = 0.0;
  if (!splitParam(param, k, f)) return eInvalidInput;
  const int n = numVertices();
  if (n == 0) return eInvalidInput;
  if (k != 0)
  {
    double end = 0.0;
    const OdResult res = endParam(end);
    if (res != eOk) return res;
    if (k + f > end + kZero) return eInvalidInput;
    if (std::fabs(end - k) <= kZero)
    {
      k -= 1;
      f = 1.0;
    }
  }
  if (m_closed ? k > n : k > n - 1) return eInvalidInput;
  if (k == n) k = 0;
  if (!m_closed && k + 1 > n - 1)
  {
    // The end of an open polyline: the last segment at its end.
    if (n < 2) return eInvalidInput;
    k = n - 2;
    f = 1.0;
  }
  derivAt(k, f, 1, deriv);
  return eOk;
}

OdResult Db2dPolylineSegments::secondDerivAtParam(double param, OdGeVector2d& deriv) const
{
  int k = 0;
  double f = 0.0;
  if (!splitParam(param, k, f)) return eInvalidInput;
  const int n = numVertices();
  if (n == 0) return eInvalidInput;
  if (m_closed ? k > n : k > n - 1) return eInvalidInput;
  if (k == n) k = 0;
  if (!m_closed && k + 1 > n - 1)
  {
    if (n < 2) return eInvalidInput;
    k = n - 2;
    f = 1.0;
  }
  derivAt(k, f, 2, deriv);
  return eOk;
}

OdResult Db2dPolylineSegments::area(double& area) const
{
  const int n = numVertices();
  if (n == 0) return eDegenerateGeometry;
  double sum = 0.0;
  const OdGePoint2d p0 = m_vertices[0].point;
  auto bulgeArea = [](const OdGePoint2d& a, const OdGePoint2d& c, double bulge) {
    Db2dBulgeArc arc;
    return oddb2dBulgeArc(a, c, bulge, arc) ? arc.signedSegmentArea() : 0.0;
  };
  for (int k = 0; k + 1 < n; ++k)
  {
    const OdGePoint2d& prev = m_vertices[k].point;
    const OdGePoint2d& p = m_vertices[k + 1].point;
    if (k > 0) sum += 0.5 * cross(prev - p0, p - p0);
    sum += bulgeArea(prev, p, m_vertices[k].bulge);
  }
  if (m_closed && n > 1) sum += bulgeArea(m_vertices[n - 1].point, p0, m_vertices[n - 1].bulge);
  area = std::fabs(sum);
  return eOk;
}

// Curve fitting

Db2dBiarc oddb2dBiarc(const OdGePoint2d& p0, const OdGePoint2d& p1, const OdGeVector2d& t0,
                      const OdGeVector2d& t1)
{
  Db2dBiarc result;
  const OdGeVector2d g = p1 - p0;
  const double len = g.length();
  if (!(len > kZero) || !std::isfinite(len)) return result;
  if (!(t0.length() > kZero) || !(t1.length() > kZero)) return result;
  double a0 = angleBetween(g, t0), a1 = angleBetween(g, t1);
  const double angleTol = 1e-6;
  if (a0 <= angleTol || a0 >= kPi - angleTol || a1 <= angleTol || a1 >= kPi - angleTol) return result;
  const bool s0 = cross(g, t0) > 0.0;
  const bool s1 = cross(g, t1) > 0.0;
  double sweep0 = 0.0, sweep1 = 0.0, r0 = 0.0, r1 = 0.0;
  OdGePoint2d joint;
  if (s0 != s1)
  {
    // Both arcs turn the same way.
    const double h0 = a0 / 2.0, h1 = a1 / 2.0;
    const double gamma = kPi - (h0 + h1);
    const double d0 = len * std::sin(h1) / std::sin(gamma);
    const double d1 = len * std::sin(h0) / std::sin(gamma);
    joint = p0 + rotated(g / len, s0 ? h0 : -h0) * d0;
    sweep0 = a0;
    sweep1 = a1;
    r0 = d0 * std::sin(kPi / 2.0 - h0) / std::sin(a0);
    r1 = d1 * std::sin(kPi / 2.0 - h1) / std::sin(a1);
  }
  else if (std::fabs(a0 - a1) <= kZero)
  {
    // Symmetric inflection.
    joint = OdGePoint2d(0.5 * (p0.x + p1.x), 0.5 * (p0.y + p1.y));
    const double e = kPi / 2.0 - a0;
    sweep0 = sweep1 = kPi - 2.0 * e;
    r0 = r1 = (len / 4.0) / std::cos(e);
  }
  else
  {
    // Inflection.
    a1 = kPi - a1;
    if (a0 + a1 > kPi)
    {
      a0 = kPi - a0;
      a1 = kPi - a1;
    }
    const double gamma = kPi - (a0 + a1);
    const double d0 = len * std::sin(a1) / std::sin(gamma);
    const double d1 = len * std::sin(a0) / std::sin(gamma);
    const double k = std::sqrt(d0 * d1);
    const double h = gamma / 2.0;
    r0 = (d0 * d0 + k * k - 2.0 * d0 * k * std::cos(h)) / (2.0 * k * std::sin(h));
    r1 = (d1 * d1 + k * k - 2.0 * d1 * k * std::cos(h)) / (2.0 * k * std::sin(h));
    const OdGeVector2d u0 = rotated(t0 / t0.length(), s0 ? -kPi / 2.0 : kPi / 2.0);
    const OdGeVector2d u1 = rotated(t1 / t1.length(), s1 ? kPi / 2.0 : -kPi / 2.0);
    const OdGePoint2d c0 = p0 + u0 * r0;
    const OdGePoint2d c1 = p1 + u1 * r1;
    const OdGeVector2d d = c1 - c0;
    joint = c0 + d * (r0 / (r0 + r1));
    auto signedAngle = [](const OdGeVector2d& from, const OdGeVector2d& to) {
      const double a = angleBetween(from, to);
      return cross(from, to) > 0.0 ? a : -a;
    };
    sweep0 = signedAngle(d, -u0);
    sweep1 = signedAngle(d, u1);
    if (sweep0 < 0.0) sweep0 += kTwoPi;
    if (sweep1 < 0.0) sweep1 += kTwoPi;
    if (!s0)
    {
      sweep0 = kTwoPi - sweep0;
      sweep1 = kTwoPi - sweep1;
    }
  }
  double b0 = std::tan(sweep0 / 4.0), b1 = std::tan(sweep1 / 4.0);
  if (s0) b0 = -b0;
  if (!s1) b1 = -b1;
  if (!std::isfinite(b0) || !std::isfinite(b1) || !std::isfinite(joint.x) || !std::isfinite(joint.y))
    return result;
  result.made = true;
  result.joint = joint;
  result.startBulge = b0;
  result.endBulge = b1;
  result.startLength = std::fabs(r0 * sweep0);
  result.endLength = std::fabs(r1 * sweep1);
  return result;
}

bool oddbCircleTangentAt(const std::vector<OdGePoint2d>& points, bool closed, int i, int direction,
                         OdGeVector2d& tangent, int which)
{
  const int m = static_cast<int>(points.size());
  if (m < 3 || i < 0 || i >= m) return false;
  if (!closed)
  {
    if (direction < 0 && !(i >= 2 && i <= m - 1)) return false;
    if (direction > 0 && !(i <= m - 3)) return false;
  }
  const OdGePoint2d& q0 = points[i];
  const OdGePoint2d& q1 = points[(i + m + direction) % m];
  const OdGePoint2d& q2 = points[(i + m + 2 * direction + m) % m];
  if (samePoint(q0, q1) || samePoint(q1, q2)) return false;
  const OdGeVector2d e0 = q1 - q0, e1 = q2 - q1, e2 = q2 - q0;
  const double k = cross(e0, e2) <= 0.0 ? 1.0 : -1.0;
  const double radius = e1.length() / (2.0 * std::sin(angleBetween(e0, e2)));
  const OdGeVector2d w = which == 0 ? e0 : e1;
  double c = (w.length() / 2.0) / radius;
  if (!std::isfinite(c)) c = 0.0;
  const double alpha = std::acos(std::max(-1.0, std::min(1.0, c)));
  tangent = rotated(w, (kPi / 2.0 - alpha) * k);
  if (direction < 0) tangent = -tangent;
  return true;
}

void oddb2dCurveFitTangents(const std::vector<OdGePoint2d>& points, const std::vector<bool>& given,
                            bool closed, std::vector<OdGeVector2d>& tangents)
{
  const int n = static_cast<int>(points.size());
  tangents.resize(n, OdGeVector2d(0.0, 0.0));
  if (n == 0) return;
  // Turn weights: the sine of the turn at the point before j.
  std::vector<double> weights(n, 0.0);
  for (int j = 0; j < n; ++j)
  {
    if (j < 2 && !closed) continue;
    const int q = j == 0 ? n - 1 : j - 1;
    const int r = j < 2 ? j + n - 2 : j - 2;
    OdGeVector2d u = points[q] - points[r % n], v = points[j] - points[q];
    const double lu = u.length(), lv = v.length();
    if (lu > OdGeContext::defaultTol.equalVector() && lv > OdGeContext::defaultTol.equalVector())
      weights[j] = std::fabs(cross(u / lu, v / lv));
  }
  for (int j = 0; j < n; ++j)
  {
    if (j < static_cast<int>(given.size()) && given[j]) continue;
    const int p = j == 0 ? n - 1 : j - 1;
    const int x = j == n - 1 ? 0 : j + 1;
    OdGeVector2d c(0.0, 0.0), e(0.0, 0.0);
    if (closed || j > 0) c = points[j] - points[p];
    if (closed || j < n - 1) e = points[x] - points[j];
    double lc = c.length(), le = e.length();
    if (lc > 1e-300) c /= lc; else lc = 0.0;
    if (le > 1e-300) e /= le; else le = 0.0;
    OdGeVector2d t(0.0, 0.0);
    if (lc != 0.0 && le != 0.0)
    {
      double b = weights[(j + 2) % n], a = weights[j];
      if (b == 0.0 && a == 0.0)
      {
        if (!oddbCircleTangentAt(points, closed, p, 1, t, 1)) t = OdGeVector2d(0.0, 0.0);
      }
      else
      {
        if (b == 0.0) b = 1.0;
        if (a == 0.0) a = 1.0;
        t = c * (b * le) + e * (a * lc);
      }
    }
    else if (lc != 0.0)
    {
      if (!oddbCircleTangentAt(points, closed, j, -1, t, 0)) t = OdGeVector2d(0.0, 0.0);
    }
    else if (le != 0.0)
    {
      if (!oddbCircleTangentAt(points, closed, j, 1, t, 0)) t = OdGeVector2d(0.0, 0.0);
    }
    tangents[j] = t;
  }
}

// Spline fitting

std::vector<OdGePoint2d> oddb2dSplineFitSamples(const std::vector<OdGePoint2d>& controlPoints, bool closed,
                                                int degree, int segments)
{
  std::vector<OdGePoint2d> samples;
  const std::int64_t n = static_cast<std::int64_t>(controlPoints.size());
  if (n < 3 || (degree != 2 && degree != 3)) return samples;
  const std::int64_t s = segments < 1 ? 1 : segments;
  OdGePoint2dArray points;
  for (const OdGePoint2d& p : controlPoints) points.append(p);
  OdGeDoubleArray knots;
  std::int64_t count = 0;
  if (closed)
  {
    for (int i = 0; i < degree; ++i) points.append(controlPoints[i]);
    const std::int64_t m = n + 2 * degree + 1;
    for (std::int64_t i = 0; i < m; ++i) knots.append(double(i) / double(m));
    count = s * n;
  }
  else
  {
    std::int64_t r = n - degree - 1;
    for (int i = 0; i <= degree; ++i) knots.append(0.0);
    if (r > 0)
      for (std::int64_t i = 0; i < r; ++i) knots.append(double(i + 1) / double(r + 1));
    else if (r < 0)
      points.insertAt(1, controlPoints[1]);
    for (int i = 0; i <= degree; ++i) knots.append(1.0);
    const std::int64_t spans = static_cast<std::int64_t>(points.size()) - degree;
    count = s * spans + 1;
  }
  count = std::min<std::int64_t>(count, kMax2dPolylineFitSamples);
  try
  {
    OdGeNurbCurve2d curve(degree, OdGeKnotVector(knots, 1e-9), points, closed);
    OdGePoint2dArray out;
    curve.getSamplePoints(static_cast<int>(count), out);
    samples.assign(out.begin(), out.end());
  }
  catch (const OdError&)
  {
    samples.clear();
  }
  return samples;
}
