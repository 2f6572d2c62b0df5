// The circular arc in space: construction, evaluation, parameters, sampling,
// transformation and extents.
#include "OdGeCircArc3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdGeEllipArc3dImpl.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double k2Pi = 2.0 * kPi;

// v rotated by `angle` about the axis k (normalised here; a zero axis leaves v).
OdGeVector3d rotatedAbout(const OdGeVector3d& v, double angle, const OdGeVector3d& axis)
{
  const double len = axis.length();
  if (!(len > 0.0)) return v;
  const OdGeVector3d k = axis / len;
  const double c = std::cos(angle), s = std::sin(angle);
  return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
}
}  // namespace

OdGeCircArc3dImpl::OdGeCircArc3dImpl()
    : m_normal(0.0, 0.0, 1.0),
      m_refVec(1.0, 0.0, 0.0),
      m_radius(1.0),
      m_startAngle(0.0),
      m_sweep(k2Pi),
      m_reversed(false),
      m_paramStart(0.0)
{
}

OdGeCircArc3dImpl::OdGeCircArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& normal,
                                     double radius)
    : m_radius(0.0), m_startAngle(0.0), m_sweep(k2Pi), m_reversed(false), m_paramStart(0.0)
{
  set(center, normal, radius);
}

OdGeCircArc3dImpl::OdGeCircArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& normal,
                                     const OdGeVector3d& refVec, double radius, double startAng,
                                     double endAng)
    : m_radius(0.0), m_startAngle(0.0), m_sweep(0.0), m_reversed(false), m_paramStart(0.0)
{
  set(center, normal, refVec, radius, startAng, endAng);
}

OdGeCircArc3dImpl::OdGeCircArc3dImpl(const OdGeCircArc3dImpl& source)
    : OdGeCurve3dImpl(source),
      m_radius(0.0),
      m_startAngle(0.0),
      m_sweep(0.0),
      m_reversed(false),
      m_paramStart(0.0)
{
  *this = source;
}

OdGeCircArc3dImpl::OdGeCircArc3dImpl(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                                     const OdGePoint3d& endPoint)
    : m_radius(0.0), m_startAngle(0.0), m_sweep(0.0), m_reversed(false), m_paramStart(0.0)
{
  if (setThreePoints(startPoint, pnt, endPoint) == 0) return;
  // Collinear or coincident points: the half circle on the chord, so that the
  // constructor always yields an arc from the first point.
  OdGeVector3d d = startPoint - endPoint;
  if (d.isZeroLength(OdGeContext::defaultTol)) d = startPoint - pnt;
  if (d.isZeroLength(OdGeContext::defaultTol))
  {
    *this = OdGeCircArc3dImpl();
    return;
  }
  const OdGeVector3d half = d * 0.5;
  OdGeVector3d perp;
  OdGeContext::orthoVectorFunc(half, perp);
  set(startPoint - half, perp, half, half.length(), 0.0, kPi);
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::operator=(const OdGeCircArc3dImpl& source)
{
  if (this != &source)
  {
    OdGeCurve3dImpl::operator=(source);
    m_center = source.m_center;
    m_normal = source.m_normal;
    m_refVec = source.m_refVec;
    m_radius = source.m_radius;
    m_startAngle = source.m_startAngle;
    m_sweep = source.m_sweep;
    m_reversed = source.m_reversed;
    m_paramStart = source.m_paramStart;
  }
  return *this;
}

bool OdGeCircArc3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCircArc3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCircArc3dImpl::type() const
{
  return OdGe::kCircArc3d;
}

OdGeEntity3dImpl* OdGeCircArc3dImpl::copy() const
{
  return new OdGeCircArc3dImpl(*this);
}

bool OdGeCircArc3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGeCircArc3dImpl& other = *static_cast<const OdGeCircArc3dImpl*>(pOther);
  if (std::fabs(m_startAngle - other.m_startAngle) > tol.equalPoint()) return false;
  if (std::fabs(m_sweep - other.m_sweep) > tol.equalPoint()) return false;
  if (!m_center.isEqualTo(other.m_center, tol)) return false;
  if (!m_refVec.isEqualTo(other.m_refVec, tol)) return false;
  return std::fabs(m_radius - other.m_radius) <= tol.equalVector();
}

OdGeEntity3dImpl& OdGeCircArc3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  m_center.transformBy(xfm);
  const OdGeVector3d oldNormal = m_normal;
  const OdGeVector3d oldRefVec = m_refVec;
  m_normal.transformBy(xfm);
  m_refVec.transformBy(xfm);
  m_radius *= xfm.scale();
  // A mirroring turns the sense of rotation; negating the normal keeps the image
  // counter-clockwise about it.
  if (xfm.det() < 0.0) m_normal.negate();
  m_normal.normalize(OdGeContext::defaultTol);
  m_refVec.normalize(OdGeContext::defaultTol);
  if (std::fmod(m_sweep, k2Pi) < 1e-10)
  {
    m_startAngle = 0.0;
    m_sweep = k2Pi;
  }
  else
  {
    OdGeVector3d startDir = rotatedAbout(oldRefVec, m_startAngle, oldNormal);
    startDir.transformBy(xfm);
    m_startAngle = m_refVec.angleTo(startDir, m_normal);
  }
  return *this;
}

bool OdGeCircArc3dImpl::isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const
{
  double param = 0.0;
  return isOn(pnt, param, tol);
}

void OdGeCircArc3dImpl::getInterval(OdGeInterval& range) const
{
  const double lower = m_reversed ? m_paramStart : m_startAngle;
  range.set(lower, lower + m_sweep);
}

void OdGeCircArc3dImpl::getInterval(OdGeInterval& range, OdGePoint3d& startPt,
                                    OdGePoint3d& endPt) const
{
  getInterval(range);
  startPt = startPoint();
  endPt = endPoint();
}

OdGeCurve3dImpl& OdGeCircArc3dImpl::reverseParam()
{
  const double oldStart = m_startAngle;
  const double oldEnd = m_startAngle + m_sweep;
  m_normal.negate();
  m_refVec.negate();
  m_reversed = !m_reversed;
  if (m_reversed)
  {
    m_paramStart = oldStart;
    setAngles(kPi - oldEnd, kPi - oldStart);
  }
  else
  {
    setAngles(m_paramStart, m_paramStart + m_sweep);
    m_paramStart = 0.0;
  }
  return *this;
}

OdGeCurve3dImpl& OdGeCircArc3dImpl::setInterval()
{
  if (m_reversed)
  {
    m_startAngle = -kPi;
    m_sweep = k2Pi;
    m_paramStart = 0.0;
  }
  else
  {
    m_startAngle = 0.0;
    m_sweep = k2Pi;
  }
  return *this;
}

bool OdGeCircArc3dImpl::setInterval(const OdGeInterval& range)
{
  if (!range.isBounded()) return false;
  setAngles(range.lowerBound(), range.upperBound());
  if (m_reversed)
  {
    m_paramStart = m_startAngle;
    const double start = m_startAngle, end = m_startAngle + m_sweep;
    setAngles(kPi - end, kPi - start);
  }
  return true;
}

OdGeBoundBlock3d OdGeCircArc3dImpl::orthoBoundBlock() const
{
  OdGeExtents3d extents;
  getGeomExtents(extents);
  return OdGeBoundBlock3d(extents.minPoint(), extents.maxPoint());
}

bool OdGeCircArc3dImpl::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  const double kIntervalTol = 1e-12;
  OdGeInterval range(kIntervalTol);
  getInterval(range);
  const double t = paramOf(point, OdGeContext::defaultTol);
  if (!(range.lowerBound() - kIntervalTol <= t && t <= range.upperBound() + kIntervalTol))
    return false;
  // Far from the origin the coordinates themselves carry rounding of about
  // r * 2^-50; a smaller point tolerance could never be met.
  OdGeTol pointTol(tol);
  const double floorTol = std::fabs(m_radius) * 8.881784197001252e-16;
  if (pointTol.equalPoint() < floorTol) pointTol.setEqualPoint(floorTol);
  if (!evalPoint(t).isEqualTo(point, pointTol)) return false;
  param = t;
  return true;
}

double OdGeCircArc3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
  const OdGeVector3d n = m_normal.normal(OdGeContext::defaultTol);
  const OdGeVector3d d = point - m_center;
  const OdGeVector3d w = d - n * d.dotProduct(n);
  if (w.lengthSqrd() <= tol.equalVector() * tol.equalVector()) return 0.0;
  double a = m_refVec.angleTo(w, n);
  const double s = m_startAngle, e = m_startAngle + m_sweep;
  if (a < s)
  {
    a = s - std::fmod(s - a, k2Pi);
    if (a < s) a += k2Pi;
  }
  if (a > e)
  {
    a = std::fmod(a - e, k2Pi) + e;
    if (a > e) a -= k2Pi;
  }
  // Outside the range: the representative next to the nearer end.
  if (a < s && s - a > std::fabs(e - a - k2Pi)) a += k2Pi;
  return paramOfAngle(a);
}

bool OdGeCircArc3dImpl::isClosed(const OdGeTol& tol) const
{
  return std::fabs(m_radius) * std::fabs(m_sweep - k2Pi) <= tol.equalPoint();
}

bool OdGeCircArc3dImpl::isPlanar(OdGePlane& plane, const OdGeTol&) const
{
  getPlane(plane);
  return true;
}

bool OdGeCircArc3dImpl::isLinear(OdGeLine3d&, const OdGeTol&) const
{
  return false;
}

bool OdGeCircArc3dImpl::isPeriodic(double& period) const
{
  period = k2Pi;
  return isClosed(OdGeContext::defaultTol);
}

double OdGeCircArc3dImpl::length(double fromParam, double toParam, double) const
{
  return (toParam - fromParam) * m_radius;
}

double OdGeCircArc3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                        double) const
{
  // A point circle has no length to travel: stay at the datum.
  if (m_radius == 0.0) return datumParam;
  const double step = length / m_radius;
  return posParamDir ? datumParam + step : datumParam - step;
}

bool OdGeCircArc3dImpl::hasStartPoint(OdGePoint3d& point) const
{
  point = startPoint();
  return true;
}

bool OdGeCircArc3dImpl::hasEndPoint(OdGePoint3d& point) const
{
  point = endPoint();
  return true;
}

OdGePoint3d OdGeCircArc3dImpl::pointAtAngle(double angle) const
{
  const OdGeVector3d y = m_normal.crossProduct(m_refVec);
  return m_center + m_refVec * (m_radius * std::cos(angle)) + y * (m_radius * std::sin(angle));
}

OdGePoint3d OdGeCircArc3dImpl::evalPoint(double param) const
{
  return pointAtAngle(angleOf(param));
}

OdGePoint3d OdGeCircArc3dImpl::evalPoint(double param, int numDeriv,
                                         OdGeVector3dArray& derivatives) const
{
  const OdGeVector3d x = m_refVec.normal(OdGeContext::defaultTol);
  const OdGeVector3d y = m_normal.crossProduct(m_refVec).normal(OdGeContext::defaultTol);
  const double a = angleOf(param);
  const double rc = m_radius * std::cos(a), rs = m_radius * std::sin(a);
  if (numDeriv >= 0)
  {
    derivatives.resize(numDeriv);
    OdGeVector3d* pOut = derivatives.begin();
    for (int i = 0; i < numDeriv; ++i)
    {
      switch (i % 4)
      {
        case 0:
          pOut[i] = x * -rs + y * rc;
          break;
        case 1:
          pOut[i] = x * -rc - y * rs;
          break;
        case 2:
          pOut[i] = x * rs - y * rc;
          break;
        default:
          pOut[i] = x * rc + y * rs;
          break;
      }
    }
  }
  return m_center + x * rc + y * rs;
}

void OdGeCircArc3dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                           OdGePoint3dArray& pointArray,
                                           OdGeDoubleArray* pParamArray) const
{
  const double a0 = angleOf(fromParam);
  const double span = angleOf(toParam) - a0;
  const int n = odgeArcSegmentCount(span, approxEps, std::fabs(m_radius));
  const int count = n + 1;
  const double step = n > 0 ? span / n : 0.0;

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
  // One pair of sines and cosines for the start and one for the step; the rest by
  // the angle-addition rotation, so every chord of a full circle is the same.
  const OdGeVector3d x = m_refVec * m_radius;
  const OdGeVector3d y = m_normal.crossProduct(m_refVec) * m_radius;
  const double cStep = std::cos(step), sStep = std::sin(step);
  double c = std::cos(a0), s = std::sin(a0);
  double param = fromParam;
  for (int k = 0; k < count; ++k)
  {
    pPoints[k] = m_center + x * c + y * s;
    if (pParams) pParams[k] = param;
    const double cNext = c * cStep - s * sStep;
    s = s * cStep + c * sStep;
    c = cNext;
    param += step;
  }
}

OdGePoint3d OdGeCircArc3dImpl::startPoint() const
{
  return m_center + rotatedAbout(m_refVec * m_radius, m_startAngle, m_normal);
}

OdGePoint3d OdGeCircArc3dImpl::endPoint() const
{
  return m_center + rotatedAbout(m_refVec * m_radius, m_startAngle + m_sweep, m_normal);
}

void OdGeCircArc3dImpl::getPlane(OdGePlane& plane) const
{
  plane.set(m_center, m_normal);
}

bool OdGeCircArc3dImpl::isInside(const OdGePoint3d& point, const OdGeTol& tol) const
{
  OdGePlane plane;
  getPlane(plane);
  if (!plane.isOn(point, tol)) return false;
  return (point - m_center).length() < m_radius + tol.equalPoint();
}

bool OdGeCircArc3dImpl::tangent(const OdGePoint3d& point, OdGeLine3d& line,
                                const OdGeTol& tol) const
{
  int status = 0;
  return tangent(point, line, tol, status);
}

bool OdGeCircArc3dImpl::tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol,
                                int& status) const
{
  const double d = point.distanceTo(m_center);
  if (std::fabs(d - m_radius) > tol.equalPoint())
  {
    status = d < m_radius ? 11 : 9;
    return false;
  }
  line.set(point, rotatedAbout(point - m_center, kPi / 2.0, m_normal));
  status = 10;
  return true;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::setCenter(const OdGePoint3d& center)
{
  m_center = center;
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::setAxes(const OdGeVector3d& normal,
                                              const OdGeVector3d& refVec)
{
  m_normal = normal;
  m_refVec = refVec;
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::setRadius(double radius)
{
  m_radius = radius;
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::setAngles(double startAng, double endAng)
{
  m_startAngle = startAng;
  if (startAng > endAng) endAng += k2Pi;
  m_sweep = endAng - startAng;
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                          double radius)
{
  m_center = center;
  m_normal = normal.normal(OdGeContext::defaultTol);
  OdGeContext::orthoVectorFunc(normal, m_refVec);
  m_radius = radius;
  m_startAngle = 0.0;
  m_sweep = k2Pi;
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                          const OdGeVector3d& refVec, double radius,
                                          double startAng, double endAng)
{
  m_center = center;
  m_normal = normal.normal(OdGeContext::zeroTol);
  m_refVec = refVec.normal(OdGeContext::zeroTol);
  m_radius = radius;
  return setAngles(startAng, endAng);
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::set(const OdGePoint3d& startPt, const OdGePoint3d& pnt,
                                          const OdGePoint3d& endPt)
{
  if (setThreePoints(startPt, pnt, endPt) != 0) OdGeContext::errorFunc(eInvalidInput);
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::set(const OdGePoint3d& startPt, const OdGePoint3d& pnt,
                                          const OdGePoint3d& endPt, int& status)
{
  status = setThreePoints(startPt, pnt, endPt);
  return *this;
}

int OdGeCircArc3dImpl::setThreePoints(const OdGePoint3d& startPt, const OdGePoint3d& pnt,
                                      const OdGePoint3d& endPt)
{
  const OdGeVector3d n = (pnt - startPt).crossProduct(endPt - pnt);
  m_normal = n;
  const double len = n.length();
  if (!(len > OdGeContext::defaultTol.equalVector())) return 8;
  m_normal = n / len;
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  OdGeMatrix3d toPlane = toWorld;
  toPlane.invert();
  const OdGePoint3d a = toPlane * startPt, b = toPlane * pnt, c = toPlane * endPt;
  // The circumcentre in the plane frame, relative to the first point; the points
  // turn counter-clockwise there because the frame's z axis is their normal.
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double d = 2.0 * (bx * cy - by * cx);
  if (!(std::fabs(d) > 0.0) || !std::isfinite(d)) return 8;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
  if (!std::isfinite(ux) || !std::isfinite(uy)) return 8;
  // From the centre: towards the first point (ref) and the third point.
  const double rx = -ux, ry = -uy, ex = cx - ux, ey = cy - uy;
  const double radius = std::sqrt(rx * rx + ry * ry);
  if (!(radius > 0.0)) return 8;
  double sweep = std::atan2(rx * ey - ry * ex, rx * ex + ry * ey);
  if (sweep <= 0.0) sweep += k2Pi;
  m_center = toWorld * OdGePoint3d(a.x + ux, a.y + uy, a.z);
  m_refVec = OdGeVector3d(rx / radius, ry / radius, 0.0).transformBy(toWorld);
  m_radius = radius;
  m_startAngle = 0.0;
  m_sweep = sweep;
  return 0;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::set(const OdGeCurve3d&, const OdGeCurve3d&, double, double&,
                                          double&, bool& success)
{
  success = false;
  odgeReportNotImplemented("set", type());
  return *this;
}

OdGeCircArc3dImpl& OdGeCircArc3dImpl::set(const OdGeCurve3d&, const OdGeCurve3d&,
                                          const OdGeCurve3d&, double&, double&, double&,
                                          bool& success)
{
  success = false;
  odgeReportNotImplemented("set", type());
  return *this;
}

void OdGeCircArc3dImpl::getGeomExtents(OdGeExtents3d& extents) const
{
  if (std::fabs(m_radius) > 1e-10)
  {
    OdGeEllipArc3dImpl ellipse(*this);
    ellipse.addToExtents(extents);
  }
  else
  {
    extents.set(m_center, m_center);
  }
}

OdGePoint3d OdGeCircArc3dImpl::closestPointTo(const OdGePoint3d& point, const OdGeTol&) const
{
  const OdGeVector3d n = m_normal.normal(OdGeContext::defaultTol);
  const OdGeVector3d d = point - m_center;
  const OdGeVector3d w = d - n * d.dotProduct(n);
  // On the axis every point of the circle is equally near: the start point.
  if (w.isZeroLength(OdGeContext::defaultTol)) return startPoint();
  const OdGePoint3d foot = m_center + w.normal(OdGeContext::zeroTol) * std::fabs(m_radius);
  double param = 0.0;
  if (isOn(foot, param, OdGeContext::defaultTol)) return foot;
  const OdGePoint3d start = startPoint(), end = endPoint();
  return start.distanceTo(point) <= end.distanceTo(point) ? start : end;
}
