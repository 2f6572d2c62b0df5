// The 2d circular arc: intersections, tangents, measures, extents and sampling.
#include <cmath>

#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeLine2d.h"
#include "OdGeCircArc2dImpl.h"
#include "OdGeLinearEnt2dImpl.h"

namespace
{
const double kTwoPi = 2.0 * M_PI;

// More steps than this would only exhaust memory; a sweep of that many turns is
// sampled more coarsely instead.
const double kMaxSampleSteps = 1 << 20;

// The parameter of a point on the arc for the intersection filters. A candidate
// at the centre (a circle of radius 0) has no angle; it stands for the start.
double candidateParam(const OdGeCircArc2dImpl& arc, const OdGePoint2d& point)
{
  if ((point - arc.center()).isZeroLength(OdGeContext::zeroTol)) return 0.0;
  return arc.paramOf(point, OdGeContext::defaultTol);
}
}  // namespace

double odgeArcSampleStep(double ratio)
{
  if (!(ratio > 0.0)) return M_PI / 16.0;  // NaN too
  if (ratio < 5e-6) return kTwoPi / 1000.0;
  if (1.0 - ratio <= -1.0) return M_PI / 2.0;
  const double a = 2.0 * std::acos(1.0 - ratio);
  return a > M_PI / 4.0 ? M_PI / 4.0 : a;
}

// ---------------------------------------------------------------------------
// Measures

double OdGeCircArc2dImpl::length(double fromParam, double toParam, double) const
{
  return (toParam - fromParam) * m_radius;
}

double OdGeCircArc2dImpl::length(double) const
{
  return std::fabs(m_sweep) * m_radius;
}

double OdGeCircArc2dImpl::paramAtLength(double datumParam, double len, double, bool posParamDir) const
{
  return posParamDir ? datumParam + len / m_radius : datumParam - len / m_radius;
}

bool OdGeCircArc2dImpl::area(double startParam, double endParam, double& value, const OdGeTol&) const
{
  double a = std::fabs(endParam - startParam);
  // Whole turns add nothing between the arc and its chord.
  if (a > kTwoPi) a = std::fmod(a, kTwoPi);
  if (std::fabs(a) <= 1e-10) a = m_sweep;
  value = m_radius * m_radius * (a - std::sin(a)) / 2.0;
  return true;
}

bool OdGeCircArc2dImpl::isInside(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return (point - m_center).length() < m_radius + tol.equalPoint();
}

// ---------------------------------------------------------------------------
// Tangents

bool OdGeCircArc2dImpl::tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol) const
{
  const OdGeVector2d v = point - m_center;
  if (!(std::fabs(v.length() - m_radius) <= tol.equalPoint())) return false;
  line.set(point, v.perpVector());
  return true;
}

bool OdGeCircArc2dImpl::tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol, int& status) const
{
  const OdGeVector2d v = point - m_center;
  const double d = v.length();
  if (!(std::fabs(d - m_radius) <= tol.equalPoint()))
  {
    status = d < m_radius ? 11 : 9;
    return false;
  }
  line.set(point, v.perpVector());
  status = 10;
  return true;
}

// ---------------------------------------------------------------------------
// Intersections

bool OdGeCircArc2dImpl::intersectWith(const OdGeLinearEnt2dImpl& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                      const OdGeTol& tol) const
{
  const OdGeTol& gTol = OdGeContext::defaultTol;
  OdGePoint2d P, Q;
  if (line.hasStartPoint(P) && line.hasEndPoint(Q))
  {
    if (P.isEqualTo(Q, gTol)) return false;
    // A segment whose ends both lie inside the circle (or on it) cannot cross
    // it; its end points on the circle are not reported.
    if (isInside(P, gTol) && isInside(Q, gTol)) return false;
  }
  else
  {
    P = line.pointOnLine();
    Q = P + line.direction() * 10.0;
    if (P.isEqualTo(Q, gTol)) return false;
  }

  // The carrier line dy * x + dx * y + K = 0 in coordinates centred on c.
  const OdGePoint2d& c = m_center;
  const double dy = Q.y - P.y, dx = P.x - Q.x;
  const double K = dy * (c.x - P.x) + dx * (c.y - P.y);
  const double L = dx * dx + dy * dy;
  const double R = m_radius;
  // Solve for the coordinate along which the line runs more steeply.
  const bool solveY = std::fabs(dx) <= std::fabs(dy);
  const double B = solveY ? 2.0 * K * dx : 2.0 * K * dy;
  const double C = solveY ? K * K - dy * dy * R * R : K * K - dx * dx * R * R;
  const double D = B * B - 4.0 * L * C;
  if (!(D >= 0.0))
  {
    numInt = 0;
    return false;
  }
  const double sq = std::sqrt(D);
  const double roots[2] = {(-B - sq) / (2.0 * L), (sq - B) / (2.0 * L)};
  OdGePoint2d X[2];
  for (int i = 0; i < 2; ++i)
  {
    const double r = roots[i];
    X[i] = solveY ? OdGePoint2d(c.x + (-dx * r - K) / dy, c.y + r) : OdGePoint2d(c.x + r, c.y + (-dy * r - K) / dx);
  }

  numInt = 0;
  OdGeInterval range(1e-12);
  line.getInterval(range);
  const double sweep = std::fabs(m_sweep);
  for (int i = 0; i < 2; ++i)
  {
    if (!(std::fabs(candidateParam(*this, X[i])) < sweep)) continue;
    if (!range.contains(line.paramOf(X[i], gTol))) continue;
    (numInt == 0 ? p1 : p2) = X[i];
    ++numInt;
  }
  // A tangent line gives the same point twice.
  if (numInt > 0 && X[0].isEqualTo(X[1], tol)) numInt = 1;
  return numInt > 0;
}

bool OdGeCircArc2dImpl::intersectWith(const OdGeCircArc2dImpl& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                      const OdGeTol& tol) const
{
  const double t = tol.equalVector();
  numInt = 0;
  p1.set(0.0, 0.0);
  p2.set(0.0, 0.0);
  const OdGePoint2d c = center();
  const OdGeVector2d d = arc.center() - c;
  const double R = radius(), R2 = arc.radius();
  const double D2 = d.lengthSqrd();
  if (D2 <= t && std::fabs(R - R2) <= t) return false;  // the same circle
  const double S = R + R2;
  if (D2 - S * S > t) return false;  // too far apart
  const double E = R - R2;
  if (D2 - E * E < -t) return false;  // one inside the other
  // Radii of opposite signs can cancel; such circles have no crossing to scale to.
  if (S == 0.0) return false;

  OdGePoint2d candidates[2];
  int count = 0;
  if (S * S <= D2)
  {
    candidates[count++] = c + d * (R / S);  // touching from outside
  }
  else if (D2 <= E * E)
  {
    candidates[count++] = c + d * (R / E);  // touching from inside
  }
  else
  {
    const double a = ((R * R - R2 * R2) / D2 + 1.0) / 2.0;
    const OdGePoint2d M = c + d * a;
    const double hh = R * R / D2 - a * a;
    const double h = hh > 0.0 ? std::sqrt(hh) : 0.0;
    const OdGeVector2d n(d.y, -d.x);
    candidates[count++] = M - n * h;
    candidates[count++] = M + n * h;
  }
  // From the last to the first: with two crossings, p1 is the one on the right
  // of the line from this centre to the other.
  for (int i = count - 1; i >= 0; --i)
  {
    if (!isOn(candidates[i], tol) || !arc.isOn(candidates[i], tol)) continue;
    (numInt == 0 ? p1 : p2) = candidates[i];
    ++numInt;
  }
  return numInt > 0;
}

// ---------------------------------------------------------------------------
// Bounds, extents and sampling

OdGeBoundBlock2d OdGeCircArc2dImpl::boundBlock() const
{
  const OdGePoint2d S = startPoint(), E = endPoint();
  OdGeVector2d chord = E - S;
  const OdGePoint2d m = S + chord * 0.5;
  const double R = m_radius;
  const double w = std::fabs(m_sweep);
  if (std::fabs(w - M_PI) <= 1e-10)
  {
    const OdGeVector2d side = S - m_center;
    return OdGeBoundBlock2d(S, chord, isClockWise() ? -side.perpVector() : side.perpVector());
  }
  if (w < M_PI)
  {
    OdGeVector2d v = m - m_center;
    const double l = v.normalizeGetLength(1e-300);
    return OdGeBoundBlock2d(S, chord, v * (R - l));
  }
  OdGeVector2d v = m_center - m;
  const double lv = v.normalizeGetLength(1e-300);
  double l = chord.normalizeGetLength(1e-300);
  // A closed arc has no chord to stretch: the diameter across the start runs
  // perpendicular to the radius there instead.
  if (l == 0.0) chord = v.perpVector();
  const double k = R - l / 2.0;
  const OdGePoint2d base = S - chord * k;
  return OdGeBoundBlock2d(base, (E + chord * k) - base, v * (lv + R));
}

void OdGeCircArc2dImpl::getGeomExtents(OdGeExtents2d& extents) const
{
  const double a = startAngFromXAxis();
  const double b = a + std::fabs(m_sweep);
  double angles[6];
  int count = 0;
  for (int q = 0; q < 4; ++q)
  {
    const double f = q * M_PI / 2.0;
    if ((a < f && f < b) || (a < f + kTwoPi && f + kTwoPi < b)) angles[count++] = f;
  }
  angles[count++] = a;
  angles[count++] = b;
  // A clockwise arc measures its angles clockwise from the x axis.
  const double ySign = isClockWise() ? -1.0 : 1.0;
  for (int i = 0; i < count; ++i)
  {
    const OdGePoint2d p(m_center.x + m_radius * std::cos(angles[i]),
                        m_center.y + ySign * m_radius * std::sin(angles[i]));
    if (extents.isValidExtents())
      extents.addPoint(p);
    else
      extents.set(p, p);
  }
}

void OdGeCircArc2dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                           OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  double f0, g;
  if (fromParam == 0.0 && toParam == 0.0)
  {
    f0 = m_startAng;
    g = m_sweep;
  }
  else if (m_sweep >= 0.0)
  {
    g = toParam - fromParam;
    f0 = fromParam + m_startAng;
  }
  else
  {
    g = fromParam - toParam;
    f0 = m_startAng - fromParam;
  }
  // No finite range, no points (rather than an endless count).
  if (!std::isfinite(g) || !std::isfinite(f0)) return;

  const double R = std::fabs(m_radius);
  double steps = 1.0;
  if (R > 1e-10)
  {
    steps = std::ceil(std::fabs(g) / odgeArcSampleStep(approxEps / R));
    if (!(steps >= 1.0)) steps = 1.0;
    if (steps > kMaxSampleSteps) steps = kMaxSampleSteps;
  }
  const unsigned n = static_cast<unsigned>(steps);
  const double e = g / n;
  const double ce = std::cos(e), se = std::sin(e);
  OdGeVector2d r = (m_refVec * m_radius).rotateBy(f0);

  pointArray.reserve(pointArray.length() + n + 1);
  if (pParamArray) pParamArray->reserve(pParamArray->length() + n + 1);
  pointArray.append(m_center + r);
  if (pParamArray) pParamArray->append(f0);
  for (unsigned i = 0; i < n; ++i)
  {
    r.set(ce * r.x - se * r.y, se * r.x + ce * r.y);
    f0 += e;
    pointArray.append(m_center + r);
    if (pParamArray) pParamArray->append(f0);
  }
}
