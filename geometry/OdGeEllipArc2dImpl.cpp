// The 2d elliptical arc implementation.
#include "OdGeEllipArc2dImpl.h"

#include <cmath>

#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "OdGeCircArc2dImpl.h"
#include "OdGeLinearEnt2dImpl.h"

namespace
{
const double kTwoPi = 2.0 * M_PI;

// Nearest whole number, halves rounded up.
inline double roundHalfUp(double x)
{
  const double f = std::floor(x);
  return x - f >= 0.5 ? f + 1.0 : f;
}

// The angle phi of a direction from the major axis turned into the ellipse's
// parametric angle for the radius ratio k = minor / major, kept within half a
// turn of phi.
double parametricAngle(double phi, double k)
{
  if (std::fabs(phi) <= 1e-10) return 0.0;
  double theta = std::atan2(std::sin(phi), k * std::cos(phi));
  if (theta < phi && phi - theta >= M_PI)
    theta += roundHalfUp((phi - theta) / kTwoPi) * kTwoPi;
  else if (theta >= phi && theta - phi >= M_PI)
    theta -= roundHalfUp((theta - phi) / kTwoPi) * kTwoPi;
  return theta;
}

// The signed angle of v from the axis, in (-pi, pi]; a zero v (a point at the
// centre) has no angle and reports invalid input through angleTo.
inline double signedAngleFrom(const OdGeVector2d& axis, const OdGeVector2d& v)
{
  const double a = axis.angleTo(v);
  return axis.crossProduct(v) > 0.0 ? a : -a;
}

// Roots of a x^2 + b x + c = 0 for a != 0: a discriminant of exactly 0 gives one
// root, a negative one none, else two (computed without cancellation).
int solveQuadratic(double a, double b, double c, double roots[2])
{
  const double d = b * b - 4.0 * a * c;
  if (d == 0.0)
  {
    roots[0] = roots[1] = -b / (2.0 * a);
    return 1;
  }
  if (!(d > 0.0)) return 0;
  const double q = -0.5 * (b + (b < 0.0 ? -std::sqrt(d) : std::sqrt(d)));
  roots[0] = q / a;
  roots[1] = c / q;
  return 2;
}

// More steps than this would only exhaust memory.
const double kMaxSampleSteps = 1 << 20;
}  // namespace

OdGeEllipArc2dImpl::OdGeEllipArc2dImpl()
  : m_center(0.0, 0.0),
    m_majorAxis(OdGeVector2d::kXAxis),
    m_minorAxis(OdGeVector2d::kYAxis),
    m_majorRadius(1.0),
    m_minorRadius(1.0),
    m_startAng(0.0),
    m_sweep(kTwoPi)
{
}

OdGeEllipArc2dImpl::OdGeEllipArc2dImpl(const OdGeCircArc2dImpl& arc)
  : m_majorRadius(0.0), m_minorRadius(0.0), m_startAng(0.0), m_sweep(0.0)
{
  set(arc);
}

OdGeEllipArc2dImpl::OdGeEllipArc2dImpl(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                       const OdGeVector2d& minorAxis, double majorRadius, double minorRadius)
  : m_majorRadius(0.0), m_minorRadius(0.0), m_startAng(0.0), m_sweep(0.0)
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius);
}

OdGeEllipArc2dImpl::OdGeEllipArc2dImpl(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                       const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                       double startAng, double endAng)
  : m_majorRadius(0.0), m_minorRadius(0.0), m_startAng(0.0), m_sweep(0.0)
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

// ---------------------------------------------------------------------------
// Entity operations

bool OdGeEllipArc2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEllipArc2d || OdGeCurve2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeEllipArc2dImpl::type() const
{
  return OdGe::kEllipArc2d;
}

OdGeEntity2dImpl* OdGeEllipArc2dImpl::copy() const
{
  return new OdGeEllipArc2dImpl(*this);
}

bool OdGeEllipArc2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeEllipArc2dImpl& o = *static_cast<const OdGeEllipArc2dImpl*>(pOther);
  const double tv = tol.equalVector(), tp = tol.equalPoint();
  return m_center.isEqualTo(o.m_center, tol) && m_majorAxis.isEqualTo(o.m_majorAxis, tol) &&
         std::fabs(m_majorRadius - o.m_majorRadius) <= tv && m_minorAxis.isEqualTo(o.m_minorAxis, tol) &&
         std::fabs(m_minorRadius - o.m_minorRadius) <= tv && std::fabs(m_startAng - o.m_startAng) <= tp &&
         std::fabs(m_sweep - o.m_sweep) <= tp;
}

OdGeEntity2dImpl& OdGeEllipArc2dImpl::transformBy(const OdGeMatrix2d& xfm)
{
  OdGePoint2d c = m_center;
  OdGePoint2d s = startPoint(), e = endPoint();
  OdGePoint2d pA = m_center + m_majorAxis * m_majorRadius;
  OdGePoint2d pB = m_center + m_minorAxis * m_minorRadius;
  c.transformBy(xfm);
  s.transformBy(xfm);
  e.transformBy(xfm);
  pA.transformBy(xfm);
  pB.transformBy(xfm);
  setCenter(c);
  const OdGeVector2d vA = pA - c, vB = pB - c;
  // The longer image becomes the major axis; the turn keeps the orientation.
  if (vB.lengthSqrd() <= vA.lengthSqrd())
  {
    m_majorAxis = vA;
    m_minorAxis = vB;
  }
  else
  {
    m_majorAxis = vB;
    m_minorAxis = -vA;
  }
  m_minorRadius = m_minorAxis.normalizeGetLength(1e-300);
  m_majorRadius = m_majorAxis.normalizeGetLength(1e-300);
  if (std::fabs(m_sweep - kTwoPi) <= 1e-10) return *this;

  const double k = m_minorRadius / m_majorRadius;
  // A collapsed ellipse maps its ends onto the centre; they have no angle then.
  auto angleOf = [&](const OdGeVector2d& v) {
    const double phi = v.isZeroLength(OdGeContext::zeroTol) ? 0.0 : signedAngleFrom(m_majorAxis, v);
    return parametricAngle(phi, k);
  };
  double start = angleOf(s - c), end = angleOf(e - c);
  if (m_majorAxis.crossProduct(m_minorAxis) < 0.0)
  {
    start = -start;
    end = -end;
  }
  if (start < 0.0)
  {
    start += kTwoPi;
    end += kTwoPi;
  }
  setAngles(start, end);
  return *this;
}

// ---------------------------------------------------------------------------
// Curve operations

void OdGeEllipArc2dImpl::getInterval(OdGeInterval& range) const
{
  range.set(0.0, m_sweep);
}

OdGeCurve2dImpl& OdGeEllipArc2dImpl::reverseParam()
{
  m_minorAxis.negate();
  m_startAng = kTwoPi - (m_startAng + m_sweep);
  return *this;
}

bool OdGeEllipArc2dImpl::isOn(double param, const OdGeTol&) const
{
  return 0.0 <= param && param <= m_sweep;
}

double OdGeEllipArc2dImpl::paramOf(const OdGePoint2d& pnt, const OdGeTol&) const
{
  const double phi = signedAngleFrom(m_majorAxis, pnt - m_center);
  double theta = parametricAngle(phi, m_minorRadius / m_majorRadius);
  if (isClockWise()) theta = -theta;
  const double p = theta - m_startAng;
  const double r = p - std::floor(p / kTwoPi) * kTwoPi;
  // The start itself, a rounding error away, would otherwise come out as a
  // whole turn.
  return r > kTwoPi - 1e-12 ? 0.0 : r;
}

bool OdGeEllipArc2dImpl::isClosed(const OdGeTol& tol) const
{
  const double r = m_majorRadius > m_minorRadius ? m_majorRadius : m_minorRadius;
  return r * std::fabs(m_sweep - kTwoPi) <= tol.equalPoint();
}

bool OdGeEllipArc2dImpl::isPeriodic(double& period) const
{
  period = kTwoPi;
  return isClosed(OdGeContext::defaultTol);
}

bool OdGeEllipArc2dImpl::area(double startParam, double endParam, double& value, const OdGeTol&) const
{
  const double d = endParam - startParam;
  if (!(std::fabs(d) <= kTwoPi)) return false;
  value = (d - std::sin(d)) * 0.5 * m_majorRadius * m_minorRadius;
  return true;
}

bool OdGeEllipArc2dImpl::hasStartPoint(OdGePoint2d& point) const
{
  point = startPoint();
  return true;
}

bool OdGeEllipArc2dImpl::hasEndPoint(OdGePoint2d& point) const
{
  point = endPoint();
  return true;
}

OdGePoint2d OdGeEllipArc2dImpl::evalPoint(double param) const
{
  const double a = m_startAng + param;
  return m_center + m_majorAxis * (m_majorRadius * std::cos(a)) + m_minorAxis * (m_minorRadius * std::sin(a));
}

void OdGeEllipArc2dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                            OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  const double eps = approxEps > 0.0 ? approxEps : m_minorRadius / 500.0;
  if (fromParam == toParam)
  {
    fromParam = 0.0;
    toParam = m_sweep;
  }
  const double span = toParam - fromParam;
  // No finite range, no points (rather than an endless count).
  if (!std::isfinite(span) || !std::isfinite(fromParam)) return;
  double steps = 0.0;
  if (m_majorRadius != 0.0)
  {
    steps = std::ceil(std::fabs(span) / (odgeArcSampleStep(eps / std::fabs(m_majorRadius)) / 5.0));
    if (!(steps >= 0.0)) steps = 0.0;
    if (steps > kMaxSampleSteps) steps = kMaxSampleSteps;
  }
  const unsigned n = static_cast<unsigned>(steps);
  const double step = n > 0 ? span / n : 0.0;
  pointArray.reserve(pointArray.length() + n + 1);
  if (pParamArray) pParamArray->reserve(pParamArray->length() + n + 1);
  // One sine-cosine pair for the first angle and one for the step; the rest
  // turn by the step.
  const double a0 = m_startAng + fromParam;
  double c = std::cos(a0), s = std::sin(a0);
  const double cs = std::cos(step), ss = std::sin(step);
  const OdGeVector2d A = m_majorAxis * m_majorRadius, B = m_minorAxis * m_minorRadius;
  for (unsigned k = 0; k <= n; ++k)
  {
    pointArray.append(m_center + A * c + B * s);
    if (pParamArray) pParamArray->append(fromParam + k * step);
    const double c1 = c * cs - s * ss;
    s = c * ss + s * cs;
    c = c1;
  }
}

// ---------------------------------------------------------------------------
// Own operations

bool OdGeEllipArc2dImpl::intersectWith(const OdGeLinearEnt2dImpl& line, int& numInt, OdGePoint2d& p1,
                                       OdGePoint2d& p2, const OdGeTol& tol) const
{
  const double a = m_majorRadius, b = m_minorRadius;
  const double r = tol.equalPoint();
  if (m_sweep <= 1e-10 || m_majorAxis.isZeroLength(tol) || m_minorAxis.isZeroLength(tol) ||
      !(std::fabs(a) > tol.equalVector()) || !(std::fabs(b) > tol.equalVector()))
    return false;

  // Frame coordinates: P = centre + x * majorAxis + y * minorAxis. The axes are
  // unit and normally perpendicular, but a shear leaves them oblique.
  const double det = m_majorAxis.crossProduct(m_minorAxis);
  const bool oblique = std::fabs(det) > 1e-300;
  auto toFrame = [&](const OdGePoint2d& P, double& x, double& y) {
    const OdGeVector2d v = P - m_center;
    if (oblique)
    {
      x = v.crossProduct(m_minorAxis) / det;
      y = m_majorAxis.crossProduct(v) / det;
    }
    else
    {
      x = v.dotProduct(m_majorAxis);
      y = v.dotProduct(m_minorAxis);
    }
  };
  auto toWorld = [&](double x, double y) { return m_center + m_majorAxis * x + m_minorAxis * y; };

  numInt = 0;
  const OdGePoint2d P0 = line.pointOnLine();
  const OdGePoint2d P1 = P0 + line.direction();
  // A candidate must lie on the linear entity's own part of its carrier: the
  // on-line test alone would let a ray accept points behind its start.
  auto accepts = [&](const OdGePoint2d& X) { return line.isOn(X, tol) && line.isInInterval(X, tol); };
  // Candidates in order; each one the line accepts counts, and the first
  // accepted one always ends up in p1.
  auto offer = [&](const OdGePoint2d& X, bool second) {
    if (second)
    {
      p2 = X;
      if (accepts(X)) (numInt++ == 0 ? p1 : p2) = X;
    }
    else
    {
      p1 = X;
      if (accepts(X)) ++numInt;
    }
  };
  if (P0.isEqualTo(P1, tol))
  {
    // A line without a direction meets the arc only in its base point.
    if (isOn(P0, tol) && accepts(P0))
    {
      numInt = 1;
      p1 = P0;
    }
  }
  else
  {
    double x0, y0, x1, y1;
    toFrame(P0, x0, y0);
    toFrame(P1, x1, y1);
    if (std::fabs(x0 - x1) > r && std::fabs(y0 - y1) > r)
    {
      const double m = (y0 - y1) / (x0 - x1);
      const double q = y0 - x0 * m;
      double roots[2];
      const int n = solveQuadratic(m * m + b * b / (a * a), 2.0 * m * q, q * q - b * b, roots);
      if (n >= 1) offer(toWorld(roots[0], m * roots[0] + q), false);
      if (n == 2) offer(toWorld(roots[1], m * roots[1] + q), true);
    }
    else if (std::fabs(x0 - x1) > r)
    {
      // Parallel to the major axis.
      const double y = y0;
      if (-(b + r) <= y && y <= b + r)
      {
        const double t = 1.0 - y * y / (b * b);
        const double X = std::fabs(a * std::sqrt(t > 0.0 ? t : 0.0));
        offer(toWorld(X, y), false);
        if (std::fabs(X) > r) offer(toWorld(-X, y), true);
      }
    }
    else
    {
      // Parallel to the minor axis.
      const double x = x0;
      if (-(a + r) <= x && x <= a + r)
      {
        const double t = a * a - x * x;
        const double Y = std::sqrt(t > 0.0 ? t : 0.0) * b / a;
        offer(toWorld(x, Y), false);
        if (std::fabs(Y) > r) offer(toWorld(x, -Y), true);
      }
    }
  }

  // Keep only the points within the arc's own range.
  if (numInt != 0)
  {
    const bool c1 = isOn(p1, tol);
    if (numInt != 2 || !isOn(p2, tol)) numInt = 1;
    if (!c1)
    {
      --numInt;
      if (numInt == 1) p1 = p2;
    }
  }
  return numInt != 0;
}

bool OdGeEllipArc2dImpl::isCircular(const OdGeTol& tol) const
{
  if (std::fabs(m_majorAxis.dotProduct(m_minorAxis)) > tol.equalVector()) return false;
  return std::fabs(m_majorRadius - m_minorRadius) <= tol.equalPoint();
}

bool OdGeEllipArc2dImpl::isInside(const OdGePoint2d& point, const OdGeTol& tol) const
{
  const OdGeVector2d v = point - m_center;
  const double d = v.length();
  const double t = tol.equalPoint();
  if (m_minorRadius + t > d) return true;
  if (d >= m_majorRadius + t) return false;
  // Only degenerate radii get here with the centre itself, which has no angle.
  if (v.isZeroLength(OdGeContext::zeroTol)) return true;
  const double theta = parametricAngle(m_majorAxis.angleTo(v), m_minorRadius / m_majorRadius);
  const OdGeVector2d onEllipse =
      m_majorAxis * (m_majorRadius * std::cos(theta)) + m_minorAxis * (m_minorRadius * std::sin(theta));
  return onEllipse.length() + t > d;
}

OdGePoint2d OdGeEllipArc2dImpl::center() const
{
  return m_center;
}

double OdGeEllipArc2dImpl::minorRadius() const
{
  return m_minorRadius;
}

double OdGeEllipArc2dImpl::majorRadius() const
{
  return m_majorRadius;
}

OdGeVector2d OdGeEllipArc2dImpl::minorAxis() const
{
  return m_minorAxis;
}

OdGeVector2d OdGeEllipArc2dImpl::majorAxis() const
{
  return m_majorAxis;
}

double OdGeEllipArc2dImpl::startAng() const
{
  return m_startAng;
}

double OdGeEllipArc2dImpl::endAng() const
{
  return startAng() + m_sweep;
}

OdGePoint2d OdGeEllipArc2dImpl::startPoint() const
{
  return evalPoint(0.0);
}

OdGePoint2d OdGeEllipArc2dImpl::endPoint() const
{
  return evalPoint(m_sweep);
}

bool OdGeEllipArc2dImpl::isClockWise() const
{
  return m_majorAxis.x * m_minorAxis.y - m_majorAxis.y * m_minorAxis.x < 0.0;
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::setCenter(const OdGePoint2d& center)
{
  m_center = center;
  return *this;
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::setMinorRadius(double radius)
{
  m_minorRadius = radius;
  return *this;
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::setMajorRadius(double radius)
{
  m_majorRadius = radius;
  return *this;
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis)
{
  m_majorAxis = majorAxis.normal(OdGeContext::defaultTol);
  m_minorAxis = minorAxis.normal(OdGeContext::defaultTol);
  return *this;
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::setAngles(double startAng, double endAng)
{
  m_startAng = startAng;
  // Whole turns at once (a turn at a time would never end for huge angles),
  // then one more for what rounding leaves; where a turn is below the
  // resolution of the angles, the sweep is 0.
  if (startAng > endAng)
  {
    endAng += std::ceil((startAng - endAng) / kTwoPi) * kTwoPi;
    if (startAng > endAng) endAng += kTwoPi;
    if (startAng > endAng) endAng = startAng;
  }
  m_sweep = endAng - startAng;
  return *this;
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                             const OdGeVector2d& minorAxis, double majorRadius, double minorRadius)
{
  m_center = center;
  m_majorAxis = majorAxis.normal(OdGeContext::defaultTol);
  m_minorAxis = minorAxis.normal(OdGeContext::defaultTol);
  m_majorRadius = majorRadius;
  m_minorRadius = minorRadius;
  return setAngles(0.0, kTwoPi);
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                             const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                             double startAng, double endAng)
{
  m_center = center;
  m_majorAxis = majorAxis.normal(OdGeContext::zeroTol);
  m_minorAxis = minorAxis.normal(OdGeContext::zeroTol);
  m_majorRadius = majorRadius;
  m_minorRadius = minorRadius;
  return setAngles(startAng, endAng);
}

OdGeEllipArc2dImpl& OdGeEllipArc2dImpl::set(const OdGeCircArc2dImpl& arc)
{
  m_center = arc.center();
  m_majorAxis = OdGeVector2d::kXAxis;
  m_minorAxis = OdGeVector2d::kYAxis;
  m_majorRadius = m_minorRadius = arc.radius();
  double w = arc.refVec().angle();
  if (arc.isClockWise())
  {
    m_minorAxis.set(0.0, -1.0);
    w = -w;
  }
  return setAngles(arc.startAng() + w, arc.endAng() + w);
}

void OdGeEllipArc2dImpl::appendTangentParams(OdGeDoubleArray& params, const OdGeVector2d& d) const
{
  const OdGeVector2d A = m_majorAxis * m_majorRadius, B = m_minorAxis * m_minorRadius;
  const double c = A.y * d.x - A.x * d.y;
  const double f = B.x * d.y - B.y * d.x;
  const double g = std::sqrt(f * f + c * c);
  double thetas[2] = {0.0, M_PI};
  if (std::fabs(f) > 1e-10)
  {
    thetas[0] = 2.0 * std::atan2(c + g, f);
    thetas[1] = 2.0 * std::atan2(c - g, f);
  }
  for (double theta : thetas)
  {
    double p = theta - m_startAng;
    if (p < 0.0) p += std::ceil(-p / kTwoPi) * kTwoPi;
    if (p <= m_sweep) params.append(p);
  }
}

void OdGeEllipArc2dImpl::addToExtents(OdGeExtents2d& extents) const
{
  OdGeDoubleArray params(6);
  appendTangentParams(params, OdGeVector2d(1.0, 0.0));
  appendTangentParams(params, OdGeVector2d(0.0, 1.0));
  params.append(0.0);
  params.append(m_sweep);
  for (unsigned i = 0; i < params.length(); ++i) extents.addPoint(evalPoint(params[i]));
}
