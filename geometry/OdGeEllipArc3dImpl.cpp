// The elliptical arc in space: construction, evaluation, parameters, containment,
// sampling, extents and projection.
#include "OdGeEllipArc3dImpl.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdGeCircArc3dImpl.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double k2Pi = 2.0 * kPi;
// More chords than any sensible deviation asks for over a few turns; a bound
// for absurd spans or deviations.
constexpr double kMaxArcSegments = 1.0e6;

// The representative of `t` at or above `s` (less than one turn above it).
double liftAbove(double t, double s)
{
  if (t < s)
  {
    t += std::ceil((s - t) / k2Pi) * k2Pi;
    if (t < s) t += k2Pi;
  }
  return t;
}

// The representative of `t` at or below `e` (less than one turn below it).
double dropBelow(double t, double e)
{
  if (t > e)
  {
    t -= std::ceil((t - e) / k2Pi) * k2Pi;
    if (t > e) t -= k2Pi;
  }
  return t;
}

// `t` moved by whole turns into [0, 2 pi].
double intoTurn(double t)
{
  if (!std::isfinite(t)) return t;
  t = std::fmod(t, k2Pi);
  if (t < 0.0) t += k2Pi;
  return t;
}

double signOf(double v)
{
  return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}
}  // namespace

int odgeArcSegmentCount(double sweep, double deviation, double radius)
{
  if (radius == 0.0) return 0;
  const double x = deviation / radius;
  double step;
  if (!(x > 0.0))
    step = kPi / 16.0;
  else if (x < 5e-6)
    step = k2Pi / 1000.0;
  else if (x >= 2.0)
    step = kPi / 2.0;
  else
    step = std::min(2.0 * std::acos(1.0 - x), kPi / 4.0);
  const double count = std::ceil(std::fabs(sweep) / step);
  if (!(count >= 0.0)) return 0;  // NaN span
  return static_cast<int>(std::min(count, kMaxArcSegments));
}

int odgeQuadraticRoots(double a, double b, double c, double roots[2])
{
  if (a == 0.0)
  {
    if (b == 0.0) return c == 0.0 ? -3 : -2;
    roots[0] = -c / b;
    return -1;
  }
  const double disc = b * b - 4.0 * a * c;
  if (disc == 0.0)
  {
    roots[0] = roots[1] = -b / (2.0 * a);
    return 1;
  }
  if (disc > 0.0)
  {
    // The larger-magnitude root first, the other from the product of the roots:
    // no cancellation.
    const double q = b >= 0.0 ? -0.5 * (b + std::sqrt(disc)) : -0.5 * (b - std::sqrt(disc));
    roots[0] = q / a;
    roots[1] = c / q;
    return 2;
  }
  roots[0] = -b * (0.5 / a);
  roots[1] = std::sqrt(-disc) * (0.5 / a);
  return 0;
}

OdGeEllipArc3dImpl::OdGeEllipArc3dImpl()
    : m_majorAxis(1.0, 0.0, 0.0),
      m_minorAxis(0.0, 1.0, 0.0),
      m_majorRadius(1.0),
      m_minorRadius(1.0),
      m_startAng(0.0),
      m_sweepAng(k2Pi)
{
}

OdGeEllipArc3dImpl::OdGeEllipArc3dImpl(const OdGeCircArc3d& arc)
    : m_majorRadius(0.0), m_minorRadius(0.0), m_startAng(0.0), m_sweepAng(0.0)
{
  set(arc);
}

OdGeEllipArc3dImpl::OdGeEllipArc3dImpl(const OdGeCircArc3dImpl& arc)
    : m_center(arc.center()),
      m_majorAxis(arc.refVec().normal(OdGeContext::defaultTol)),
      m_minorAxis(arc.normal().crossProduct(arc.refVec()).normal(OdGeContext::defaultTol)),
      m_majorRadius(arc.radius()),
      m_minorRadius(arc.radius()),
      m_startAng(arc.startAng()),
      m_sweepAng(arc.endAng() - arc.startAng())
{
}

OdGeEllipArc3dImpl::OdGeEllipArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                       const OdGeVector3d& minorAxis, double majorRadius,
                                       double minorRadius)
    : m_majorRadius(0.0), m_minorRadius(0.0), m_startAng(0.0), m_sweepAng(k2Pi)
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius);
}

OdGeEllipArc3dImpl::OdGeEllipArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                       const OdGeVector3d& minorAxis, double majorRadius,
                                       double minorRadius, double startAng, double endAng)
    : m_majorRadius(0.0), m_minorRadius(0.0), m_startAng(0.0), m_sweepAng(0.0)
{
  if (startAng > endAng) std::swap(startAng, endAng);
  // A nearly empty range is an empty arc, never a full ellipse.
  if (std::fabs(endAng - startAng) < 1e-6) endAng = startAng;
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::operator=(const OdGeEllipArc3dImpl& source)
{
  if (this != &source)
  {
    OdGeCurve3dImpl::operator=(source);
    m_center = source.m_center;
    m_majorAxis = source.m_majorAxis;
    m_minorAxis = source.m_minorAxis;
    m_majorRadius = source.m_majorRadius;
    m_minorRadius = source.m_minorRadius;
    m_startAng = source.m_startAng;
    m_sweepAng = source.m_sweepAng;
  }
  return *this;
}

bool OdGeEllipArc3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kEllipArc3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeEllipArc3dImpl::type() const
{
  return OdGe::kEllipArc3d;
}

OdGeEntity3dImpl* OdGeEllipArc3dImpl::copy() const
{
  return new OdGeEllipArc3dImpl(*this);
}

bool OdGeEllipArc3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeEllipArc3dImpl& o = *static_cast<const OdGeEllipArc3dImpl*>(pOther);
  return m_center.isEqualTo(o.m_center, tol) && m_majorAxis.isEqualTo(o.m_majorAxis, tol) &&
         std::fabs(m_majorRadius - o.m_majorRadius) <= tol.equalVector() &&
         m_minorAxis.isEqualTo(o.m_minorAxis, tol) &&
         std::fabs(m_minorRadius - o.m_minorRadius) <= tol.equalVector() &&
         std::fabs(m_startAng - o.m_startAng) <= tol.equalPoint() &&
         std::fabs(m_sweepAng - o.m_sweepAng) <= tol.equalPoint();
}

OdGeEntity3dImpl& OdGeEllipArc3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  m_center.transformBy(xfm);
  OdGeVector3d major = m_majorAxis * m_majorRadius;
  OdGeVector3d minor = m_minorAxis * m_minorRadius;
  major.transformBy(xfm);
  minor.transformBy(xfm);
  if (major.lengthSqrd() < minor.lengthSqrd())
  {
    // The longer semi-diameter goes first; the quarter-turn shift keeps every
    // point where it was.
    const OdGeVector3d oldMajor = major;
    major = minor;
    minor = -oldMajor;
    m_startAng -= kPi / 2.0;
    if (m_startAng < 0.0) m_startAng += k2Pi;
  }
  m_majorRadius = major.normalizeGetLength(1e-300);
  m_majorAxis = major;
  m_minorRadius = minor.normalizeGetLength(1e-300);
  m_minorAxis = minor;
  return *this;
}

void OdGeEllipArc3dImpl::getInterval(OdGeInterval& range) const
{
  range.set(m_startAng, m_startAng + m_sweepAng);
}

void OdGeEllipArc3dImpl::getInterval(OdGeInterval& range, OdGePoint3d& startPt,
                                     OdGePoint3d& endPt) const
{
  getInterval(range);
  if (range.isBoundedBelow()) startPt = startPoint();
  if (range.isBoundedAbove()) endPt = endPoint();
}

OdGeCurve3dImpl& OdGeEllipArc3dImpl::reverseParam()
{
  const double s = startAng(), e = endAng();
  m_majorAxis.negate();
  setAngles(kPi - e, kPi - s);
  return *this;
}

bool OdGeEllipArc3dImpl::setInterval(const OdGeInterval& range)
{
  if (!range.isBounded()) return false;
  setAngles(range.lowerBound(), range.upperBound());
  return true;
}

bool OdGeEllipArc3dImpl::isClosed(const OdGeTol& tol) const
{
  return std::max(m_majorRadius, m_minorRadius) * std::fabs(m_sweepAng - k2Pi) <= tol.equalPoint();
}

bool OdGeEllipArc3dImpl::isPlanar(OdGePlane& plane, const OdGeTol&) const
{
  getPlane(plane);
  return true;
}

bool OdGeEllipArc3dImpl::isLinear(OdGeLine3d&, const OdGeTol&) const
{
  return false;
}

bool OdGeEllipArc3dImpl::isPeriodic(double& period) const
{
  period = k2Pi;
  return isClosed(OdGeContext::defaultTol);
}

bool OdGeEllipArc3dImpl::hasStartPoint(OdGePoint3d& point) const
{
  point = evalPoint(m_startAng);
  return true;
}

bool OdGeEllipArc3dImpl::hasEndPoint(OdGePoint3d& point) const
{
  point = evalPoint(m_startAng + m_sweepAng);
  return true;
}

OdGePoint3d OdGeEllipArc3dImpl::evalPoint(double param) const
{
  return pointAt(param);
}

OdGePoint3d OdGeEllipArc3dImpl::evalPoint(double param, int numDeriv,
                                          OdGeVector3dArray& derivatives) const
{
  const double s = std::sin(param), c = std::cos(param);
  if (numDeriv >= 0)
  {
    derivatives.resize(numDeriv);
    OdGeVector3d* pOut = derivatives.begin();
    const OdGeVector3d u = m_majorAxis * m_majorRadius, v = m_minorAxis * m_minorRadius;
    for (int i = 1; i <= numDeriv; ++i)
    {
      switch (i % 4)
      {
        case 1:
          pOut[i - 1] = u * -s + v * c;
          break;
        case 2:
          pOut[i - 1] = u * -c - v * s;
          break;
        case 3:
          pOut[i - 1] = u * s - v * c;
          break;
        default:
          pOut[i - 1] = u * c + v * s;
          break;
      }
    }
  }
  return m_center + m_majorAxis * (m_majorRadius * c) + m_minorAxis * (m_minorRadius * s);
}

OdGeVector3d OdGeEllipArc3dImpl::normal() const
{
  OdGeVector3d n = m_majorAxis.crossProduct(m_minorAxis);
  const double len = n.length();
  if (!(len > 1e-300)) return m_majorAxis.perpVector();
  return n / len;
}

OdGePoint3d OdGeEllipArc3dImpl::startPoint() const
{
  return pointAt(startAng());
}

OdGePoint3d OdGeEllipArc3dImpl::endPoint() const
{
  return pointAt(endAng());
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::setCenter(const OdGePoint3d& center)
{
  m_center = center;
  return *this;
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::setMinorRadius(double radius)
{
  m_minorRadius = radius;
  return *this;
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::setMajorRadius(double radius)
{
  m_majorRadius = radius;
  return *this;
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::setAxisVectors(const OdGeVector3d& majorAxis,
                                                       const OdGeVector3d& minorAxis)
{
  m_majorAxis = majorAxis.normal(OdGeContext::defaultTol);
  m_minorAxis = minorAxis.normal(OdGeContext::defaultTol);
  return *this;
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::setAngles(double startAng, double endAng)
{
  m_startAng = startAng;
  // One step to the first end above the start, not a loop: a huge start angle
  // cannot stall here.
  if (startAng > endAng) endAng = liftAbove(endAng, startAng);
  m_sweepAng = endAng - startAng;
  return *this;
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::set(const OdGePoint3d& center,
                                            const OdGeVector3d& majorAxis,
                                            const OdGeVector3d& minorAxis, double majorRadius,
                                            double minorRadius)
{
  m_center = center;
  m_majorAxis = majorAxis;
  m_minorAxis = minorAxis;
  m_majorAxis.normalize(OdGeContext::defaultTol);
  m_minorAxis.normalize(OdGeContext::defaultTol);
  m_majorRadius = majorRadius;
  m_minorRadius = minorRadius;
  m_startAng = 0.0;
  m_sweepAng = k2Pi;
  return *this;
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::set(const OdGePoint3d& center,
                                            const OdGeVector3d& majorAxis,
                                            const OdGeVector3d& minorAxis, double majorRadius,
                                            double minorRadius, double startAng, double endAng)
{
  set(center, majorAxis, minorAxis, majorRadius, minorRadius);
  return setAngles(startAng, endAng);
}

OdGeEllipArc3dImpl& OdGeEllipArc3dImpl::set(const OdGeCircArc3d& arc)
{
  m_center = arc.center();
  m_majorAxis = arc.refVec().normal(OdGeContext::defaultTol);
  m_minorAxis = arc.normal().crossProduct(arc.refVec()).normal(OdGeContext::defaultTol);
  m_majorRadius = m_minorRadius = arc.radius();
  m_startAng = arc.startAng();
  m_sweepAng = arc.endAng() - arc.startAng();
  return *this;
}

void OdGeEllipArc3dImpl::toPrincipalAxes(const OdGeTol& tol, int& status)
{
  const double eps = tol.equalPoint();
  OdGeVector3d a = m_majorAxis * m_majorRadius;
  OdGeVector3d b = m_minorAxis * m_minorRadius;
  const auto degenerate = [eps](const OdGeVector3d& x, const OdGeVector3d& y)
  {
    return x.crossProduct(y).lengthSqrd() <= eps * eps * x.lengthSqrd() * y.lengthSqrd() ||
           x.lengthSqrd() <= eps * eps || y.lengthSqrd() <= eps * eps;
  };
  status = 13;
  if (degenerate(a, b)) return;
  status = 0;
  if (std::fabs(a.dotProduct(b)) <= eps) return;

  const OdGePoint3d oldStart = startPoint(), oldEnd = endPoint();
  const OdGeVector3d a0 = a, b0 = b;
  const double d = a0.lengthSqrd() - b0.lengthSqrd();
  if (std::fabs(d) > eps)
  {
    const double k = 2.0 * a0.dotProduct(b0) / d;
    const double r = std::sqrt(k * k + 1.0);
    const double c1 = std::sqrt(0.5 + 0.5 / r), s1 = std::sqrt(std::max(0.0, 1.0 - c1 * c1));
    const double c2 = std::sqrt(std::max(0.0, 0.5 - 0.5 / r)),
                 s2 = std::sqrt(std::max(0.0, 1.0 - c2 * c2));
    const OdGeVector3d x1 = a0 * s1 + b0 * c1, y1 = b0 * c1 - a0 * s1;
    const OdGeVector3d x2 = a0 * s2 + b0 * c2, y2 = b0 * c2 - a0 * s2;
    a = y1.length() <= x1.length() ? x1 : y1;
    b = y1.length() < x1.length() ? y1 : x1;
    for (const OdGeVector3d* p : {&x2, &y2})
    {
      if (p->length() > a.length()) a = *p;
      if (p->length() < b.length()) b = *p;
    }
  }
  else
  {
    a = (a0 + b0) * 0.7071067811865476;
    b = (a0 - b0) * 0.7071067811865476;
  }
  if (a.lengthSqrd() < b.lengthSqrd()) std::swap(a, b);
  const OdGeVector3d n0 = a0.crossProduct(b0);
  OdGeVector3d n1 = a.crossProduct(b);
  if (n0.lengthSqrd() > eps * eps && n1.lengthSqrd() > eps * eps &&
      n0.isCodirectionalTo(-n1, OdGeTol(eps, eps)))
  {
    b.negate();
    n1.negate();
  }
  status = 13;
  if (degenerate(a, b)) return;
  const bool closed = isClosed(OdGeContext::defaultTol);
  int normStatus = 0;
  n1.normalize(OdGeContext::defaultTol, normStatus);
  if (normStatus != 0) return;

  OdGeMatrix3d toLocal;
  toLocal.setCoordSystem(m_center, a, b, n1);
  toLocal.invert();
  m_majorRadius = a.normalizeGetLength(1e-300);
  m_majorAxis = a;
  m_minorRadius = b.normalizeGetLength(1e-300);
  m_minorAxis = b;
  const OdGeVector3d xAxis(1.0, 0.0, 0.0), zAxis(0.0, 0.0, 1.0);
  double s = xAxis.angleTo((toLocal * oldStart).asVector(), zAxis);
  double e = xAxis.angleTo((toLocal * oldEnd).asVector(), zAxis);
  if (s >= k2Pi) s -= k2Pi;
  if (s < 0.0)
  {
    s += k2Pi;
    e += k2Pi;
  }
  if (e < s) e += k2Pi;
  m_startAng = s;
  m_sweepAng = closed ? k2Pi : e - s;
  status = 0;
}

void OdGeEllipArc3dImpl::toPrincipalAxes(const OdGeTol& tol)
{
  int status = 0;
  toPrincipalAxes(tol, status);
  if (status != 0) OdGeContext::errorFunc(eDegenerateGeometry);
}

OdGeVector3d OdGeEllipArc3dImpl::tangentAt(double angle) const
{
  const OdGeVector3d d = m_majorAxis * (-m_majorRadius * std::sin(angle)) +
                         m_minorAxis * (m_minorRadius * std::cos(angle));
  return d.normal(OdGeContext::defaultTol);
}

// ---------------------------------------------------------------------------
// Parameters and containment

double OdGeEllipArc3dImpl::rawAngleOf(const OdGePoint3d& point, double perpTol) const
{
  const OdGeVector3d d = point - m_center;
  const double a = m_majorRadius, b = m_minorRadius;
  if (std::fabs(b * m_majorAxis.dotProduct(m_minorAxis)) > perpTol)
  {
    // Conjugate axes: the cosine and sine come from the dual basis.
    const OdGeVector3d n = normal();
    const OdGeVector3d c1 = m_majorAxis.crossProduct(n), c2 = m_minorAxis.crossProduct(n);
    const double da = a * m_majorAxis.dotProduct(c2), db = b * m_minorAxis.dotProduct(c1);
    if (std::fabs(da) > 1e-10 && std::fabs(db) > 1e-10)
      return std::atan2(c1.dotProduct(d) / db, c2.dotProduct(d) / da);
    return 0.0;
  }
  // atan2(y / b, x / a) with both arguments scaled by |a b|: the same angle,
  // and a defined one for a zero radius.
  return std::atan2(m_minorAxis.dotProduct(d) * std::fabs(a) * signOf(b),
                    m_majorAxis.dotProduct(d) * std::fabs(b) * signOf(a));
}

double OdGeEllipArc3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol&) const
{
  OdGeVector3d n = m_majorAxis.crossProduct(m_minorAxis);
  const double len = n.length();
  if (len > 0.0) n /= len;
  const OdGePoint3d foot = m_center + n * (point - m_center).dotProduct(n);
  if (point.isEqualTo(foot, OdGeContext::defaultTol)) return 0.0;
  double t = rawAngleOf(point, 1e-10);
  const double s = m_startAng, e = m_startAng + m_sweepAng;
  if (!std::isfinite(s) || !std::isfinite(e)) return t;
  t = liftAbove(t, s);
  if (t <= e) return t;
  const double t2 = dropBelow(t - k2Pi, e);
  if (t2 >= s) return t2;
  return s - t2 <= t - e ? t2 : t;
}

bool OdGeEllipArc3dImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  if (point.isEqualTo(startPoint(), tol) || point.isEqualTo(endPoint(), tol)) return true;
  const OdGeVector3d n = normal();
  if (std::fabs((point - m_center).dotProduct(n)) > tol.equalPoint()) return false;
  double t = rawAngleOf(point, tol.equalPoint());
  if (!pointAt(t).isEqualTo(point, tol)) return false;
  const double s = m_startAng, e = m_startAng + m_sweepAng;
  t = dropBelow(liftAbove(t, s), e);
  if (t >= s) return true;
  return point.isEqualTo(pointAt(s), tol) || point.isEqualTo(pointAt(e), tol);
}

bool OdGeEllipArc3dImpl::isInSweep(const OdGePoint3d& point, const OdGeTol& tol) const
{
  const double s = m_startAng, e = m_startAng + m_sweepAng;
  const double t = dropBelow(liftAbove(paramOf(point, OdGeContext::defaultTol), s), e);
  if (t >= s) return true;
  return point.isEqualTo(pointAt(s), tol) || point.isEqualTo(pointAt(e), tol);
}

bool OdGeEllipArc3dImpl::isPointInside(const OdGePoint3d& point, const OdGeTol& tol) const
{
  const double r = (point - m_center).length();
  if (r <= tol.equalPoint()) return true;
  if (std::fabs((point - m_center).dotProduct(normal())) > tol.equalPoint()) return false;
  const OdGePoint3d onEllipse = pointAt(paramOf(point, tol));
  return r < (onEllipse - m_center).length() + tol.equalPoint();
}

bool OdGeEllipArc3dImpl::isCircular(const OdGeTol& tol) const
{
  return std::fabs(m_majorAxis.dotProduct(m_minorAxis)) <= tol.equalVector() &&
         std::fabs(m_majorRadius - m_minorRadius) <= tol.equalPoint();
}

void OdGeEllipArc3dImpl::getPlane(OdGePlane& plane) const
{
  plane.set(m_center, m_majorAxis, m_minorAxis);
}

bool OdGeEllipArc3dImpl::area(double startParam, double endParam, double& value,
                              const OdGeTol&) const
{
  const double d = endParam - startParam;
  if (!(std::fabs(d) <= k2Pi)) return false;
  value = (d - std::sin(d)) * 0.5 * m_majorRadius * m_minorRadius;
  return true;
}

// ---------------------------------------------------------------------------
// Sampling

void OdGeEllipArc3dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                            OdGePoint3dArray& pointArray,
                                            OdGeDoubleArray* pParamArray) const
{
  // The chord rule of the larger radius keeps every chord within the deviation,
  // whichever of the two positions holds it.
  const double radius = std::max(std::fabs(m_majorRadius), std::fabs(m_minorRadius));
  const int n = odgeArcSegmentCount(toParam - fromParam, approxEps, radius);
  const int count = n + 1;
  const double step = n > 0 ? (toParam - fromParam) / n : 0.0;
  const unsigned base = pointArray.size();
  pointArray.resize(base + count);
  OdGePoint3d* pPoints = pointArray.begin() + base;
  double* pParams = nullptr;
  if (pParamArray)
  {
    const unsigned paramBase = pParamArray->size();
    pParamArray->resize(paramBase + count);
    pParams = pParamArray->begin() + paramBase;
  }
  const OdGeVector3d u = m_majorAxis * m_majorRadius, v = m_minorAxis * m_minorRadius;
  const double cStep = std::cos(step), sStep = std::sin(step);
  double c = std::cos(fromParam), s = std::sin(fromParam);
  double param = fromParam;
  for (int k = 0; k < count; ++k)
  {
    pPoints[k] = m_center + u * c + v * s;
    if (pParams) pParams[k] = param;
    const double cNext = c * cStep - s * sStep;
    s = s * cStep + c * sStep;
    c = cNext;
    param += step;
  }
}

// ---------------------------------------------------------------------------
// Extents

OdResult OdGeEllipArc3dImpl::tangentParamsParallelTo(OdGeDoubleArray& params,
                                                     const OdGeVector3d& direction) const
{
  const double s0 = intoTurn(m_startAng);
  const OdGeVector3d n = normal();
  const OdGeVector3d xAxis = m_minorAxis * m_minorRadius, yAxis = m_majorAxis * -m_majorRadius;
  // In the frame (b V, -a U, -N) the first derivative at t is (cos t, sin t, 0).
  if (xAxis.crossProduct(yAxis).isZeroLength(OdGeContext::zeroTol)) return eDegenerateGeometry;
  OdGeMatrix3d toLocal;
  toLocal.setCoordSystem(OdGePoint3d::kOrigin, xAxis, yAxis, -n);
  toLocal.invert();
  OdGeVector3d v = toLocal * direction;
  const double scale = std::max(m_majorRadius, m_minorRadius);
  v.x *= scale;
  v.y *= scale;
  v.z = 0.0;
  if (v.isZeroLength(OdGeContext::defaultTol)) return eDegenerateGeometry;
  double t = std::atan2(v.y, v.x);
  if (t < 0.0) t += k2Pi;
  const double candidates[2] = {t, t + kPi - std::floor((t + kPi) / k2Pi) * k2Pi};
  for (double c : candidates)
  {
    const double offset = intoTurn(c - s0);
    if (offset >= 0.0 && offset <= m_sweepAng) params.append(c);
  }
  return eOk;
}

void OdGeEllipArc3dImpl::extremeParamsForPlane(const OdGePlanarEnt& plane,
                                               OdGeDoubleArray& params) const
{
  tangentParamsParallelTo(params, plane.normal().crossProduct(normal()));
}

void OdGeEllipArc3dImpl::addToExtents(OdGeExtents3d& extents) const
{
  const bool majorDegenerate =
      m_majorAxis.isZeroLength(OdGeContext::defaultTol) || std::fabs(m_majorRadius) <= 1e-10;
  const bool minorDegenerate =
      m_minorAxis.isZeroLength(OdGeContext::defaultTol) || std::fabs(m_minorRadius) <= 1e-10;
  if (majorDegenerate && minorDegenerate)
  {
    extents.addPoint(m_center);
    return;
  }
  OdGeDoubleArray params;
  params.reserve(8);
  if (majorDegenerate)
  {
    params.append(kPi / 2.0);
    params.append(-kPi / 2.0);
  }
  else if (minorDegenerate)
  {
    params.append(0.0);
    params.append(kPi);
  }
  else
  {
    if (m_majorAxis.isParallelTo(m_minorAxis, OdGeContext::defaultTol))
    {
      const double t = std::atan2(m_minorRadius, m_majorRadius);
      params.append(t);
      params.append(t + kPi);
    }
    else
    {
      // Extreme along z, x and y: where the tangent lies in the XY, YZ and ZX planes.
      const OdGeVector3d n = normal();
      const OdGeVector3d planeNormals[3] = {
          OdGeVector3d(0.0, 0.0, 1.0), OdGeVector3d(1.0, 0.0, 0.0), OdGeVector3d(0.0, 1.0, 0.0)};
      for (const OdGeVector3d& planeNormal : planeNormals)
        tangentParamsParallelTo(params, planeNormal.crossProduct(n));
    }
    if (std::fabs(m_sweepAng) < k2Pi)
    {
      params.append(m_startAng);
      params.append(m_startAng + m_sweepAng);
    }
  }
  double previous = 0.0;
  for (unsigned i = 0; i < params.size(); ++i)
  {
    if (i > 0 && params[i] == previous) continue;
    previous = params[i];
    extents.addPoint(pointAt(params[i]));
  }
}

OdGeBoundBlock3d OdGeEllipArc3dImpl::orthoBoundBlock() const
{
  OdGeExtents3d extents;
  addToExtents(extents);
  return OdGeBoundBlock3d(extents.minPoint(), extents.maxPoint());
}

// ---------------------------------------------------------------------------
// Projection

OdGeEntity3d* OdGeEllipArc3dImpl::project(const OdGePlane& projectionPlane,
                                          const OdGeVector3d& projectDirection,
                                          const OdGeTol& tol) const
{
  const OdGeVector3d planeNormal = projectionPlane.normal();
  const OdGePoint3d origin = projectionPlane.pointOnPlane();
  const double rate = projectDirection.dotProduct(planeNormal);
  // The direction must reach the plane (the line through the centre meets it).
  if (!(std::fabs(rate) > OdGeContext::defaultTol.equalPoint() * projectDirection.length()) ||
      projectDirection.isZeroLength(OdGeContext::zeroTol))
  {
    OdGeContext::errorFunc(eInvalidAxis);
    return nullptr;
  }
  const auto along = [&](const OdGePoint3d& p)
  { return p + projectDirection * ((origin - p).dotProduct(planeNormal) / rate); };
  const OdGePoint3d sp = along(startPoint()), ep = along(endPoint());
  const OdGeVector3d n = normal();
  if (!projectDirection.isPerpendicularTo(n, tol))
  {
    const OdGePoint3d cp = along(m_center);
    const OdGePoint3d ap = along(m_center + m_majorAxis * m_majorRadius);
    const OdGePoint3d bp = along(m_center + m_minorAxis * m_minorRadius);
    OdGeVector3d major = ap - cp, minor = bp - cp;
    if (major.length() <= minor.length())
    {
      major = bp - cp;
      minor = cp - ap;
    }
    OdGeEllipArc3d* pArc = new OdGeEllipArc3d(cp, major, minor, major.length(), minor.length());
    if (!isClosed(OdGeContext::defaultTol))
    {
      double ps = pArc->paramOf(sp, OdGeContext::defaultTol);
      double pe = pArc->paramOf(ep, OdGeContext::defaultTol);
      if (ps < 0.0)
      {
        ps += k2Pi;
        pe += k2Pi;
      }
      pArc->setAngles(ps, pe);
    }
    return pArc;
  }
  // Seen edge-on the arc is a segment, limited by the points where its tangent
  // runs along the direction.
  OdGeDoubleArray params;
  tangentParamsParallelTo(params, projectDirection);
  if (params.isEmpty()) return new OdGeLineSeg3d(sp, ep);
  const OdGePoint3d q = along(pointAt(params[0]));
  if (params.size() == 1)
  {
    if ((q - sp).length() < (q - ep).length()) return new OdGeLineSeg3d(q, ep);
    return new OdGeLineSeg3d(sp, q);
  }
  return new OdGeLineSeg3d(q, along(pointAt(params[1])));
}

OdGeEntity3d* OdGeEllipArc3dImpl::orthoProject(const OdGePlane& projectionPlane,
                                               const OdGeTol& tol) const
{
  return project(projectionPlane, projectionPlane.normal(), tol);
}

// ---------------------------------------------------------------------------
// Length and closest point: the sampled answers of the curve base are refined on
// the ellipse itself, which has a smooth speed and a cheap derivative.

namespace
{
// Speed |P'(t)| of the ellipse.
struct EllipseSpeed
{
  OdGeVector3d u, v;  // a U, b V
  double operator()(double t) const { return (u * -std::sin(t) + v * std::cos(t)).length(); }
};

double adaptiveSimpson(const EllipseSpeed& f, double a, double b, double fa, double fm, double fb,
                       double whole, double eps, int depth)
{
  const double m = 0.5 * (a + b);
  const double lm = 0.5 * (a + m), rm = 0.5 * (m + b);
  const double flm = f(lm), frm = f(rm);
  const double left = (m - a) / 6.0 * (fa + 4.0 * flm + fm);
  const double right = (b - m) / 6.0 * (fm + 4.0 * frm + fb);
  const double diff = left + right - whole;
  // A value that is not finite (NaN axes) never converges: stop there.
  if (depth <= 0 || !std::isfinite(diff) || std::fabs(diff) <= 15.0 * eps)
    return left + right + (std::isfinite(diff) ? diff / 15.0 : 0.0);
  return adaptiveSimpson(f, a, m, fa, flm, fm, left, 0.5 * eps, depth - 1) +
         adaptiveSimpson(f, m, b, fm, frm, fb, right, 0.5 * eps, depth - 1);
}
}  // namespace

double OdGeEllipArc3dImpl::length(double fromParam, double toParam, double) const
{
  if (!std::isfinite(fromParam) || !std::isfinite(toParam)) return 0.0;
  const double sign = toParam < fromParam ? -1.0 : 1.0;
  double a = std::min(fromParam, toParam);
  const double b = std::max(fromParam, toParam);
  const EllipseSpeed f{m_majorAxis * m_majorRadius, m_minorAxis * m_minorRadius};
  const double scale = std::max(std::fabs(m_majorRadius), std::fabs(m_minorRadius));
  if (!(scale > 0.0)) return 0.0;
  // Pieces of at most an eighth of a turn resolve the peaks of the speed.
  const auto integrate = [&](double t0, double t1)
  {
    const int pieces = std::max(1, static_cast<int>(std::ceil((t1 - t0) / (kPi / 4.0))));
    const double h = (t1 - t0) / pieces;
    double sum = 0.0;
    for (int i = 0; i < pieces; ++i)
    {
      const double p0 = t0 + i * h, p1 = i + 1 == pieces ? t1 : p0 + h;
      const double f0 = f(p0), fm = f(0.5 * (p0 + p1)), f1 = f(p1);
      const double whole = (p1 - p0) / 6.0 * (f0 + 4.0 * fm + f1);
      sum += adaptiveSimpson(f, p0, p1, f0, fm, f1, whole, 1e-13 * scale, 40);
    }
    return sum;
  };
  // Whole turns have one length each.
  const double turns = std::floor((b - a) / k2Pi);
  double total = 0.0;
  if (turns >= 1.0)
  {
    total = turns * integrate(0.0, k2Pi);
    a = b - std::fmod(b - a, k2Pi);
  }
  return sign * (total + integrate(a, b));
}

double OdGeEllipArc3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                         double) const
{
  const EllipseSpeed f{m_majorAxis * m_majorRadius, m_minorAxis * m_minorRadius};
  const double dir = posParamDir ? 1.0 : -1.0;
  const double bound = posParamDir ? m_startAng + m_sweepAng : m_startAng;
  const double available = std::fabs(this->length(datumParam, bound, 0.0));
  if (!(length < available)) return bound;
  if (!(length > 0.0)) return datumParam;
  // Newton on the arc length, kept inside [datum, bound] by bisection.
  double lo = std::min(datumParam, bound), hi = std::max(datumParam, bound);
  double t = datumParam + dir * (std::fabs(bound - datumParam) * length / available);
  for (int i = 0; i < 60; ++i)
  {
    const double g = std::fabs(this->length(datumParam, t, 0.0)) - length;
    if (std::fabs(g) <= 1e-13 * std::max(1.0, length)) break;
    if ((g > 0.0) == posParamDir)
      hi = t;
    else
      lo = t;
    const double speed = f(t);
    double next = speed > 0.0 ? t - dir * g / speed : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    t = next;
  }
  return t;
}

OdGePoint3d OdGeEllipArc3dImpl::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  const OdGePoint3d sampled = OdGeCurve3dImpl::closestPointTo(point, tol);
  const double s = m_startAng, e = m_startAng + m_sweepAng;
  double t = paramOf(sampled, OdGeContext::defaultTol);
  t = std::min(std::max(t, s), e);
  // Newton on g(t) = (P(t) - point) . P'(t), the derivative of half the squared
  // distance; kept within the arc.
  const OdGeVector3d u = m_majorAxis * m_majorRadius, v = m_minorAxis * m_minorRadius;
  for (int i = 0; i < 30; ++i)
  {
    const double c = std::cos(t), sn = std::sin(t);
    const OdGeVector3d d = (m_center + u * c + v * sn) - point;
    const OdGeVector3d d1 = u * -sn + v * c, d2 = u * -c - v * sn;
    const double g = d.dotProduct(d1), g1 = d1.lengthSqrd() + d.dotProduct(d2);
    if (!(g1 > 0.0)) break;
    const double next = std::min(std::max(t - g / g1, s), e);
    if (std::fabs(next - t) <= 1e-15 * std::max(1.0, std::fabs(t)))
    {
      t = next;
      break;
    }
    t = next;
  }
  const OdGePoint3d refined = pointAt(t);
  return refined.distanceTo(point) <= sampled.distanceTo(point) ? refined : sampled;
}
