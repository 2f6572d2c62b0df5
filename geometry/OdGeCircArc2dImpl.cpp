// The 2d circular arc: data, construction, evaluation and the curve operations
// that follow from the data.
#include "OdGeCircArc2dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeMatrix2d.h"
#include "OdError.h"
#include "OdGeLine2dImpl.h"

namespace
{
const double kTwoPi = 2.0 * M_PI;

// x reduced into [0, 2pi) with floor.
inline double reduceAngle(double x)
{
  return x - std::floor(x / kTwoPi) * kTwoPi;
}

// The signed angle of v from u in (-pi, pi]: the unsigned angle, negative when
// u x v is not positive. A zero v (a point at the centre) has no angle; the
// caller decides what that means.
inline double signedAngle(const OdGeVector2d& u, const OdGeVector2d& v)
{
  const double a = u.angleTo(v);
  return u.crossProduct(v) > 0.0 ? a : -a;
}
}  // namespace

OdGeCircArc2dImpl::OdGeCircArc2dImpl()
  : m_center(0.0, 0.0), m_refVec(OdGeVector2d::kXAxis), m_radius(1.0), m_startAng(0.0), m_sweep(kTwoPi)
{
}

OdGeCircArc2dImpl::OdGeCircArc2dImpl(const OdGePoint2d& center, double radius)
  : m_center(center), m_refVec(OdGeVector2d::kXAxis), m_radius(radius), m_startAng(0.0), m_sweep(kTwoPi)
{
}

OdGeCircArc2dImpl::OdGeCircArc2dImpl(const OdGePoint2d& center, double radius, double startAng, double endAng,
                                     const OdGeVector2d& refVec, bool isClockWise)
  : OdGeCircArc2dImpl()
{
  set(center, radius, startAng, endAng, refVec, isClockWise);
}

OdGeCircArc2dImpl::OdGeCircArc2dImpl(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                     const OdGePoint2d& endPoint)
  : OdGeCircArc2dImpl()
{
  set(startPoint, point, endPoint);
}

OdGeCircArc2dImpl::OdGeCircArc2dImpl(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value,
                                     bool isHeight)
  : OdGeCircArc2dImpl()
{
  set(startPoint, endPoint, value, isHeight);
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::operator=(const OdGeCircArc2dImpl& source)
{
  if (this != &source)
  {
    m_center = source.m_center;
    m_refVec = source.m_refVec;
    m_radius = source.m_radius;
    m_startAng = source.m_startAng;
    m_sweep = source.m_sweep;
  }
  return *this;
}

// ---------------------------------------------------------------------------
// Entity operations

bool OdGeCircArc2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCircArc2d || OdGeCurve2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCircArc2dImpl::type() const
{
  return OdGe::kCircArc2d;
}

OdGeEntity2dImpl* OdGeCircArc2dImpl::copy() const
{
  return new OdGeCircArc2dImpl(*this);
}

bool OdGeCircArc2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeCircArc2dImpl& o = *static_cast<const OdGeCircArc2dImpl*>(pOther);
  if (!(std::fabs(m_startAng - o.m_startAng) <= tol.equalPoint())) return false;
  if (!(std::fabs(m_sweep - o.m_sweep) <= tol.equalPoint())) return false;
  if (!m_center.isEqualTo(o.m_center, tol)) return false;
  if (!((m_refVec - o.m_refVec).length() <= tol.equalVector())) return false;
  return std::fabs(m_radius - o.m_radius) <= tol.equalVector();
}

OdGeEntity2dImpl& OdGeCircArc2dImpl::transformBy(const OdGeMatrix2d& xfm)
{
  m_center.transformBy(xfm);
  m_refVec.transformBy(xfm);
  m_refVec.normalize(OdGeContext::defaultTol);
  m_radius *= xfm.scale();
  const OdGeVector2d xCol(xfm.entry[0][0], xfm.entry[1][0]);
  const OdGeVector2d yCol(xfm.entry[0][1], xfm.entry[1][1]);
  // A mirroring matrix turns the direction of travel round.
  if (xCol.crossProduct(yCol) < 0.0)
  {
    m_startAng = -m_startAng;
    m_sweep = -m_sweep;
  }
  return *this;
}

bool OdGeCircArc2dImpl::isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  const OdGeVector2d v = pnt - m_center;
  const double d = v.length();
  if (!(std::fabs(d - m_radius) <= tol.equalPoint())) return false;
  if (std::fabs(m_radius) <= tol.equalVector()) return true;
  // The centre itself can lie within the point tolerance of a tiny circle; it
  // has no angle, but it is as close to every point of the arc as to any.
  if (v.isZeroLength(OdGeContext::zeroTol)) return true;
  const double a = signedAngle(m_refVec, v);
  const double e = tol.equalPoint() / m_radius;
  // The angle travelled from the start in the arc's direction, in [0, 2pi); it
  // is on the arc up to the sweep, or just before the start, each widened by
  // the tolerance. Reducing by whole turns serves every stored start angle, also
  // clockwise arcs whose end lies beyond a turn from the reference vector.
  const double t = reduceAngle(m_sweep > 0.0 ? a - m_startAng : m_startAng - a);
  return t <= std::fabs(m_sweep) + e || t >= kTwoPi - e;
}

// ---------------------------------------------------------------------------
// Curve operations

void OdGeCircArc2dImpl::getInterval(OdGeInterval& range) const
{
  range.set(0.0, std::fabs(m_sweep));
}

void OdGeCircArc2dImpl::getInterval(OdGeInterval& range, OdGePoint2d&, OdGePoint2d&) const
{
  range.set(m_startAng, m_startAng + std::fabs(m_sweep));
}

OdGeCurve2dImpl& OdGeCircArc2dImpl::reverseParam()
{
  const double b = m_startAng + m_sweep;
  m_startAng = reduceAngle(b);
  m_sweep = -m_sweep;
  return *this;
}

OdGeCurve2dImpl& OdGeCircArc2dImpl::setInterval()
{
  m_startAng = 0.0;
  m_sweep = isClockWise() ? -kTwoPi : kTwoPi;
  return *this;
}

bool OdGeCircArc2dImpl::setInterval(const OdGeInterval& range)
{
  if (!range.isBounded()) return false;
  const bool clockWise = isClockWise();
  // The interval's bounds are the start and end angles (as getInterval with end
  // points reports them): the sweep is their difference, not the upper bound.
  const double sweep = range.upperBound() - range.lowerBound();
  m_startAng = range.lowerBound();
  m_sweep = clockWise ? -sweep : sweep;
  return true;
}

double OdGeCircArc2dImpl::paramOf(const OdGePoint2d& pnt, const OdGeTol&) const
{
  // A point at the centre reports invalid input through angleTo.
  const double a = signedAngle(m_refVec, pnt - m_center);
  const double d = m_sweep > 0.0 ? a - m_startAng : -(a - m_startAng);
  if (d >= 0.0 && d < kTwoPi) return d;
  if (d >= kTwoPi) return d - kTwoPi;
  const double r = (std::trunc(std::fabs(d) / kTwoPi) + 1.0) * kTwoPi + d;
  // A point a rounding error before the start would round up to a whole turn,
  // outside the half-open range: it is the start.
  return r > kTwoPi - 1e-12 ? 0.0 : r;
}

bool OdGeCircArc2dImpl::isClosed(const OdGeTol& tol) const
{
  // The magnitude of the radius: a negative one still draws a circle.
  return std::fabs(std::fabs(m_sweep) - kTwoPi) * std::fabs(m_radius) <= tol.equalPoint();
}

bool OdGeCircArc2dImpl::isPeriodic(double& period) const
{
  period = kTwoPi;
  return isClosed(OdGeContext::defaultTol);
}

bool OdGeCircArc2dImpl::hasStartPoint(OdGePoint2d& point) const
{
  point = startPoint();
  return true;
}

bool OdGeCircArc2dImpl::hasEndPoint(OdGePoint2d& point) const
{
  point = endPoint();
  return true;
}

OdGePoint2d OdGeCircArc2dImpl::evalPoint(double param) const
{
  const double f = m_sweep > 0.0 ? m_startAng + param : m_startAng - param;
  return m_center + (m_refVec * m_radius).rotateBy(f);
}

OdGePoint2d OdGeCircArc2dImpl::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const
{
  const bool ccw = m_sweep > 0.0;
  const OdGeVector2d& u = m_refVec;
  const OdGeVector2d v = ccw ? u.perpVector() : -u.perpVector();
  const double f = ccw ? param + m_startAng : param - m_startAng;
  const int n = numDeriv > 0 ? numDeriv : 0;
  derivatives.resize(n, OdGeVector2d());
  // The k-th derivative turns the radius vector on by k quarter turns.
  double c = std::cos(f), s = std::sin(f);
  const OdGePoint2d point = m_center + (u * c + v * s) * m_radius;
  for (int k = 0; k < n; ++k)
  {
    const double t = c;
    c = -s;
    s = t;
    derivatives[k] = (u * c + v * s) * m_radius;
  }
  return point;
}

// ---------------------------------------------------------------------------
// Own queries and setters

OdGePoint2d OdGeCircArc2dImpl::center() const
{
  return m_center;
}

double OdGeCircArc2dImpl::radius() const
{
  return m_radius;
}

double OdGeCircArc2dImpl::startAng() const
{
  return m_sweep > 0.0 ? m_startAng : reduceAngle(-m_startAng);
}

double OdGeCircArc2dImpl::endAng() const
{
  return startAng() + std::fabs(m_sweep);
}

bool OdGeCircArc2dImpl::isClockWise() const
{
  return m_sweep < 0.0;
}

OdGeVector2d OdGeCircArc2dImpl::refVec() const
{
  return m_refVec;
}

OdGePoint2d OdGeCircArc2dImpl::startPoint() const
{
  return m_center + (m_refVec * m_radius).rotateBy(m_startAng);
}

OdGePoint2d OdGeCircArc2dImpl::endPoint() const
{
  return m_center + (m_refVec * m_radius).rotateBy(m_startAng + m_sweep);
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::setCenter(const OdGePoint2d& center)
{
  m_center = center;
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::setRadius(double radius)
{
  m_radius = radius;
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::setAngles(double startAng, double endAng)
{
  m_startAng = startAng;
  m_sweep = endAng - startAng;
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::setToComplement()
{
  if (isClosed(OdGeContext::defaultTol))
    m_sweep = -m_sweep;
  else
    m_sweep -= kTwoPi;
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::setRefVec(const OdGeVector2d& vect)
{
  // Should the error hook return, the vector is kept as it came.
  m_refVec = vect;
  m_refVec.normalize(OdGeContext::defaultTol);
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGePoint2d& center, double radius)
{
  setCenter(center);
  return setRadius(radius);
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                                          const OdGeVector2d& refVec, bool isClockWise)
{
  m_center = center;
  m_refVec = refVec;
  m_refVec.normalize(OdGeContext::defaultTol);
  m_radius = radius;
  if (isClockWise)
  {
    m_startAng = -startAng;
    m_sweep = startAng - endAng;
    if (m_sweep > 0.0) m_sweep = std::fmod(m_sweep, kTwoPi) - kTwoPi;
  }
  else
  {
    m_startAng = startAng;
    m_sweep = endAng - startAng;
    if (m_sweep < 0.0) m_sweep = std::fmod(m_sweep, kTwoPi) + kTwoPi;
  }
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                          const OdGePoint2d& endPoint, int& status)
{
  // The centre is where the perpendicular bisectors of the two chords meet.
  const OdGeVector2d chord1 = point - startPoint, chord2 = endPoint - point;
  const OdGeLine2dImpl bisector1(startPoint + chord1 * 0.5, chord1.perpVector());
  const OdGeLine2dImpl bisector2(point + chord2 * 0.5, chord2.perpVector());
  OdGePoint2d center;
  if (!bisector1.intersectWith(bisector2, center, OdGeContext::defaultTol))
  {
    status = 8;
    return *this;
  }
  m_center = center;
  const OdGeVector2d first = startPoint - center, second = endPoint - center;
  m_refVec = first;
  m_startAng = 0.0;
  m_sweep = std::atan2(first.crossProduct(second), first.dotProduct(second));
  m_radius = m_refVec.normalizeGetLength(1e-300);
  if (chord1.crossProduct(chord2) > 0.0)
  {
    if (m_sweep < 0.0) m_sweep += kTwoPi;
  }
  else if (m_sweep > 0.0)
  {
    m_sweep -= kTwoPi;
  }
  status = 0;
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                          const OdGePoint2d& endPoint)
{
  int status = 0;
  set(startPoint, point, endPoint, status);
  if (status == 0) return *this;
  OdGeVector2d d = startPoint - endPoint;
  if (d.isZeroLength(OdGeContext::defaultTol)) d = startPoint - point;
  if (d.isZeroLength(OdGeContext::defaultTol))
  {
    // All three points coincide: nothing to go by but the default arc.
    *this = OdGeCircArc2dImpl();
    return *this;
  }
  d /= 2.0;
  return set(startPoint - d, d.length(), 0.0, M_PI, d, false);
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value,
                                          bool isHeight)
{
  if (startPoint.isEqualTo(endPoint, OdGeContext::defaultTol))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  const OdGeVector2d h = (startPoint - endPoint) / 2.0;
  const double bulge = isHeight ? value / h.length() : value;
  // Also refuses a NaN bulge.
  if (!(std::fabs(bulge) > OdGeContext::defaultTol.equalVector()))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return *this;
  }
  OdGeVector2d m = h + h.perpVector() * ((1.0 / bulge - bulge) / 2.0);
  m_center = startPoint - m;
  m_radius = m.normalizeGetLength(1e-300);
  m_refVec = m;
  m_startAng = 0.0;
  m_sweep = 4.0 * std::atan(bulge);
  return *this;
}

OdGeCircArc2dImpl& OdGeCircArc2dImpl::set(const OdGeCurve2d&, const OdGeCurve2d&, const OdGeCurve2d&, double&,
                                          double&, double&, bool&)
{
  odgeReportNotImplemented("set", type());
  return *this;
}

double OdGeCircArc2dImpl::startAngFromXAxis() const
{
  double a = m_refVec.angle() + m_startAng;
  if (isClockWise()) a = -a;
  return reduceAngle(a);
}

double OdGeCircArc2dImpl::endAngFromXAxis() const
{
  return startAngFromXAxis() + std::fabs(m_sweep);
}
