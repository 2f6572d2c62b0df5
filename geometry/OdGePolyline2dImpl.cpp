// The 2d polyline with bulges: interval, evaluation, parameters, areas.
#include "OdGePolyline2dImpl.h"

#include <algorithm>
#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGePolyline2d.h"
#include "OdError.h"
#include "OdGeBulgeSegment2d.h"

namespace
{
// Interval tolerance of the ranges the library reads for itself.
const double kRangeTol = 1e-12;

void reportInvalidInput()
{
  OdGeContext::errorFunc(eInvalidInput);
}
}  // namespace

OdGePolyline2dImpl::OdGePolyline2dImpl(const OdGePolyline2dImpl& source)
    : OdGeSplineEnt2dImpl(source), m_bulges(source.m_bulges), m_vertices(source.m_vertices)
{
}

OdGePolyline2dImpl::OdGePolyline2dImpl(const OdGePoint2dArray& points) : m_vertices(points) {}

OdGePolyline2dImpl::OdGePolyline2dImpl(const OdGeCurve2dImpl& curve, double approxEps)
{
  OdGeInterval range(kRangeTol);
  curve.getInterval(range);
  if (!range.isBounded())
  {
    reportInvalidInput();
    return;
  }
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, m_vertices, nullptr);
}

OdGePolyline2dImpl::OdGePolyline2dImpl(const OdGeKnotVector&, const OdGePoint2dArray&)
{
  odgeReportNotImplemented("OdGePolyline2dImpl", type());
}

OdGePolyline2dImpl& OdGePolyline2dImpl::operator=(const OdGePolyline2dImpl& source)
{
  if (this != &source)
  {
    OdGeSplineEnt2dImpl::operator=(source);
    m_bulges = source.m_bulges;
    m_vertices = source.m_vertices;
  }
  return *this;
}

bool OdGePolyline2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kPolyline2d || OdGeSplineEnt2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGePolyline2dImpl::type() const
{
  return OdGe::kPolyline2d;
}

OdGeEntity2dImpl* OdGePolyline2dImpl::copy() const
{
  return new OdGePolyline2dImpl(*this);
}

bool OdGePolyline2dImpl::isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type()) return false;
  const OdGePolyline2dImpl& other = *static_cast<const OdGePolyline2dImpl*>(pOther);
  const unsigned nb = m_bulges.length();
  const unsigned nv = m_vertices.length();
  if (nb != other.m_bulges.length() || nv != other.m_vertices.length()) return false;
  const double* b1 = m_bulges.getPtr();
  const double* b2 = other.m_bulges.getPtr();
  for (unsigned i = 0; i < nb; ++i)
  {
    if (!(std::fabs(b1[i] - b2[i]) <= tol.equalPoint())) return false;
  }
  const OdGePoint2d* v1 = m_vertices.getPtr();
  const OdGePoint2d* v2 = other.m_vertices.getPtr();
  for (unsigned i = 0; i < nv; ++i)
  {
    if (!v1[i].isEqualTo(v2[i], tol)) return false;
  }
  return true;
}

OdGeEntity2dImpl& OdGePolyline2dImpl::transformBy(const OdGeMatrix2d& xfm)
{
  for (OdGePoint2d& v : m_vertices) v.transformBy(xfm);
  OdGePoint2d origin;
  OdGeVector2d xAxis, yAxis;
  xfm.getCoordSystem(origin, xAxis, yAxis);
  // A mirroring turns every arc the other way round.
  if (xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0.0)
  {
    for (double& b : m_bulges) b = -b;
  }
  return *this;
}

void OdGePolyline2dImpl::getInterval(OdGeInterval& range) const
{
  const OdGeTol& tol = OdGeContext::defaultTol;
  const double bulgeTol = tol.equalVector();
  const unsigned n = m_vertices.length();
  const OdGePoint2d* v = m_vertices.getPtr();
  double sum = 0.0;
  for (unsigned i = 0; i + 1 < n; ++i)
  {
    if (v[i].isEqualTo(v[i + 1], tol)) continue;
    sum += OdGeBulgeSegment2d(v[i], v[i + 1], OdGeBulgeSegment2d::bulgeAt(m_bulges, i), bulgeTol).length();
  }
  if (n > 0 && isClosed(tol) && !v[n - 1].isEqualTo(v[0], tol))
    sum += OdGeBulgeSegment2d(v[n - 1], v[0], OdGeBulgeSegment2d::bulgeAt(m_bulges, n - 1), bulgeTol).length();
  range.set(0.0, sum);
}

double OdGePolyline2dImpl::paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  const unsigned n = m_vertices.length();
  const OdGePoint2d* v = m_vertices.getPtr();
  const bool closed = isClosed(OdGeContext::defaultTol);
  double sum = 0.0;
  for (unsigned i = 0; i < n; ++i)
  {
    unsigned j = i + 1;
    if (j == n)
    {
      if (!closed) break;
      j = 0;
    }
    const OdGeBulgeSegment2d seg(v[i], v[j], OdGeBulgeSegment2d::bulgeAt(m_bulges, i));
    if (seg.isOn(pnt, tol))
    {
      if (pnt.isEqualTo(v[i], tol)) return sum;
      double q = seg.paramOf(pnt) / seg.paramLength();
      if (q > 1.0) q = 1.0;
      if (!(q >= 0.0)) q = 0.0;
      return sum + seg.length() * q;
    }
    sum += seg.length();
  }
  if (n > 0 && pnt.isEqualTo(v[n - 1], OdGeContext::defaultTol)) return sum;
  reportInvalidInput();
  return 0.0;
}

bool OdGePolyline2dImpl::isClosed(const OdGeTol& tol) const
{
  if (m_vertices.isEmpty()) return true;
  return m_vertices.first().isEqualTo(m_vertices.last(), tol);
}

bool OdGePolyline2dImpl::isPeriodic(double&) const
{
  return false;
}

bool OdGePolyline2dImpl::hasStartPoint(OdGePoint2d& startPoint) const
{
  if (m_vertices.isEmpty()) return false;
  startPoint = m_vertices.first();
  return true;
}

bool OdGePolyline2dImpl::hasEndPoint(OdGePoint2d& endPoint) const
{
  if (m_vertices.isEmpty()) return false;
  endPoint = m_vertices.last();
  return true;
}

OdGePoint2d OdGePolyline2dImpl::evalPoint(double param) const
{
  if (!(param >= 0.0) || !std::isfinite(param))
  {
    reportInvalidInput();
    return m_vertices.isEmpty() ? OdGePoint2d() : m_vertices.first();
  }
  const unsigned n = m_vertices.length();
  const OdGePoint2d* v = m_vertices.getPtr();
  const bool closed = isClosed(OdGeContext::defaultTol);
  double remaining = param;
  for (int pass = 0; pass < 2; ++pass)
  {
    double total = 0.0;
    for (unsigned i = 0; i < n; ++i)
    {
      unsigned j = i + 1;
      if (j == n)
      {
        if (!closed) break;
        j = 0;
      }
      const OdGeBulgeSegment2d seg(v[i], v[j], OdGeBulgeSegment2d::bulgeAt(m_bulges, i));
      const double len = seg.length();
      if (remaining <= len)
      {
        if (!(len > 0.0)) return v[i];
        return seg.pointAt(remaining / len * seg.paramLength());
      }
      remaining -= len;
      total += len;
    }
    // A closed chain repeats with its length as period; the remainder is taken
    // at once rather than walking the chain once per period.
    if (!closed || !(total > 0.0) || remaining == param) break;
    remaining = std::fmod(param, total);
  }
  // (Also refuses a parameter that a non-finite vertex made NaN.)
  if (!(std::fabs(remaining) <= 1e-10)) reportInvalidInput();
  return m_vertices.last();
}

double OdGePolyline2dImpl::startParam() const
{
  return 0.0;
}

double OdGePolyline2dImpl::endParam() const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  return range.upperBound();
}

OdGePoint2d OdGePolyline2dImpl::startPoint() const
{
  return m_vertices.first();
}

OdGePoint2d OdGePolyline2dImpl::endPoint() const
{
  return m_vertices.last();
}

int OdGePolyline2dImpl::numFitPoints() const
{
  return int(m_vertices.length());
}

OdGePoint2d OdGePolyline2dImpl::fitPointAt(int index) const
{
  if (index < 0) throw OdError_InvalidIndex();
  return m_vertices[unsigned(index)];
}

OdGePolyline2dImpl& OdGePolyline2dImpl::setFitPointAt(int index, const OdGePoint2d& point)
{
  if (index < 0 || unsigned(index) >= m_vertices.length())
  {
    reportInvalidInput();
    return *this;
  }
  m_vertices[unsigned(index)] = point;
  return *this;
}

bool OdGePolyline2dImpl::area(double startParam, double endParam, double& value, const OdGeTol&) const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  if (startParam == endParam || (startParam == 0.0 && endParam == range.upperBound()))
  {
    value = std::fabs(odgeSignedBulgedLoopArea(m_vertices, m_bulges));
    return true;
  }
  const unsigned n = m_vertices.length();
  if (!(startParam >= 0.0 && startParam <= endParam) || n < 2) return false;
  const OdGePoint2d* v = m_vertices.getPtr();

  // End parameters of the segments between the first and the last vertex.
  OdGeDoubleArray ends;
  ends.resize(n - 1);
  double* c = ends.begin();
  double sum = 0.0;
  for (unsigned i = 0; i + 1 < n; ++i)
  {
    sum += OdGeBulgeSegment2d(v[i], v[i + 1], OdGeBulgeSegment2d::bulgeAt(m_bulges, i), 0.0).length();
    c[i] = sum;
  }
  const double total = c[n - 2];
  if (startParam >= total - 1e-10) return false;
  if (endParam > total + 1e-10) endParam = total;
  const unsigned s = unsigned(std::lower_bound(c, c + (n - 1), startParam) - c);
  unsigned e = unsigned(std::lower_bound(c, c + (n - 1), endParam) - c);
  if (e > n - 2) e = n - 2;

  // The point at offset t into segment k and the bulge of the arc from it to the
  // segment's end (toEnd) or from the segment's start to it (!toEnd).
  auto pieceEnd = [&](unsigned k, double param, bool toEnd, double& bulge) -> OdGePoint2d {
    const double before = k == 0 ? 0.0 : c[k - 1];
    const double len = c[k] - before;
    bulge = 0.0;
    if (std::fabs(len) <= 1e-10) return v[k];
    const double t = param - before;
    const OdGeBulgeSegment2d seg(v[k], v[k + 1], OdGeBulgeSegment2d::bulgeAt(m_bulges, k));
    if (!seg.isArc()) return v[k] + (v[k + 1] - v[k]) * (t / len);
    const double sweep = seg.paramLength();
    const double q = (t / len) * sweep;
    bulge = std::tan((toEnd ? sweep - q : q) / 4.0);
    if (seg.isClockWise()) bulge = -bulge;
    return seg.pointAt(q);
  };

  double startBulge = 0.0, endBulge = 0.0;
  OdGePoint2dArray loop;
  OdGeDoubleArray loopBulges;
  loop.reserve(e - s + 2);
  loop.append(pieceEnd(s, startParam, true, startBulge));
  if (s == e)
  {
    const OdGePoint2d endPoint = pieceEnd(e, endParam, false, endBulge);
    loop.append(endPoint);
    const OdGeBulgeSegment2d seg(v[s], v[s + 1], OdGeBulgeSegment2d::bulgeAt(m_bulges, s));
    if (seg.isArc() && seg.length() > 0.0)
    {
      double bulge = std::tan(((endParam - startParam) / seg.length()) * seg.paramLength() / 4.0);
      if (seg.isClockWise()) bulge = -bulge;
      loopBulges.append(bulge);
      loopBulges.append(0.0);
    }
  }
  else
  {
    loopBulges.reserve(e - s + 2);
    loopBulges.append(startBulge);
    for (unsigned k = s + 1; k <= e; ++k)
    {
      loop.append(v[k]);
      if (k < e) loopBulges.append(OdGeBulgeSegment2d::bulgeAt(m_bulges, k));
    }
    loop.append(pieceEnd(e, endParam, false, endBulge));
    loopBulges.append(endBulge);
    loopBulges.append(0.0);
  }
  value = std::fabs(odgeSignedBulgedLoopArea(loop, loopBulges));
  return true;
}

void OdGePolyline2dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                            OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  appendSamples(false, fromParam, toParam, approxEps, pointArray, pParamArray);
}

double odgeSignedBulgedLoopArea(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges)
{
  const unsigned n = vertices.length();
  if (n < 2) return 0.0;
  const OdGePoint2d* v = vertices.getPtr();
  const OdGeTol& tol = OdGeContext::defaultTol;
  double area = 0.0;
  for (unsigned i = 0; i < n; ++i)
  {
    const unsigned j = i + 1 == n ? 0 : i + 1;
    if (v[i].isEqualTo(v[j], tol)) continue;
    const double bulge = OdGeBulgeSegment2d::bulgeAt(bulges, i);
    if (bulge != 0.0)
    {
      const OdGeBulgeSegment2d arc(v[i], v[j], bulge, 0.0);
      area += arc.isClockWise() ? -arc.chordArea() : arc.chordArea();
    }
    // The triangle fan from vertex 0 (segment 0 adds a degenerate triangle).
    if (i > 0) area += 0.5 * (v[i] - v[0]).crossProduct(v[j] - v[0]);
  }
  return area;
}
