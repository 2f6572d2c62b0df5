// The caching curve: a source curve's chord polyline, sampled once, answering
// points, lengths and parameters at lengths by interpolation between samples.
#include "Ge/OdGeCachingCurve3d.h"

#include <cmath>

#include "Ge/OdGeInterval.h"
#include "OdError.h"
#include "OdGeCachingCurve3dImpl.h"

namespace
{
// The operations a cache cannot answer fail at once, without the error hook.
[[noreturn]] void throwNotImplemented()
{
  throw OdError(eNotImplementedYet);
}

const double kCompareTol = 1e-10;
}  // namespace

OdGeCachingCurve3dImpl::OdGeCachingCurve3dImpl(const OdGeCurve3d& curve, double approxEps)
    : m_pSource(&curve), m_count(0)
{
  curve.appendSamplePoints(static_cast<const OdGeInterval*>(nullptr), approxEps, m_points,
                           &m_params);
  // A sampler that left the two arrays out of step is cut to their common part.
  OdUInt32 count = m_points.size();
  if (m_params.size() != count)
  {
    if (m_params.size() < count) count = m_params.size();
    m_points.resize(count);
    m_params.resize(count);
  }
  m_count = static_cast<OdInt32>(count);
  if (count > 1)
  {
    m_chords.resize(count - 1);
    const OdGePoint3d* pPoints = m_points.asArrayPtr();
    double* pChords = m_chords.begin();
    for (OdUInt32 i = 0; i + 1 < count; ++i) pChords[i] = pPoints[i].distanceTo(pPoints[i + 1]);
  }
}

OdGeCachingCurve3dImpl::OdGeCachingCurve3dImpl(const OdGeCachingCurve3dImpl& source)
    : OdGeCurve3dImpl(), m_pSource(nullptr), m_count(0)
{
  *this = source;
}

OdGeCachingCurve3dImpl& OdGeCachingCurve3dImpl::operator=(const OdGeCachingCurve3dImpl& source)
{
  // Array assignment raises the new buffer's count first: self-assignment is safe.
  OdGeCurve3dImpl::operator=(source);
  m_pSource = source.m_pSource;
  m_points = source.m_points;
  m_params = source.m_params;
  m_chords = source.m_chords;
  m_count = source.m_count;
  return *this;
}

bool OdGeCachingCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kExternalCurve3d || OdGeCurve3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCachingCurve3dImpl::type() const
{
  return OdGe::kExternalCurve3d;
}

OdGeEntity3dImpl* OdGeCachingCurve3dImpl::copy() const
{
  return new OdGeCachingCurve3dImpl(*this);
}

bool OdGeCachingCurve3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != OdGe::kExternalCurve3d) return false;
  const OdGeCachingCurve3dImpl& other = *static_cast<const OdGeCachingCurve3dImpl*>(pOther);
  if (m_pSource != other.m_pSource)
  {
    if (!m_pSource || !other.m_pSource || !m_pSource->isEqualTo(*other.m_pSource, tol))
      return false;
  }
  if (m_count != other.m_count || m_points.size() != other.m_points.size()) return false;
  for (OdUInt32 i = 0; i < m_points.size(); ++i)
    if (!m_points[i].isEqualTo(other.m_points[i], tol)) return false;
  if (m_params.size() != other.m_params.size()) return false;
  for (OdUInt32 i = 0; i < m_params.size(); ++i)
    if (!(std::fabs(m_params[i] - other.m_params[i]) <= kCompareTol)) return false;
  if (m_chords.size() != other.m_chords.size()) return false;
  for (OdUInt32 i = 0; i < m_chords.size(); ++i)
    if (!(std::fabs(m_chords[i] - other.m_chords[i]) <= kCompareTol)) return false;
  return true;
}

OdGeEntity3dImpl& OdGeCachingCurve3dImpl::transformBy(const OdGeMatrix3d&)
{
  throwNotImplemented();
}

OdGeCurve3dImpl& OdGeCachingCurve3dImpl::reverseParam()
{
  throwNotImplemented();
}

OdGeCurve3dImpl& OdGeCachingCurve3dImpl::setInterval()
{
  throwNotImplemented();
}

bool OdGeCachingCurve3dImpl::setInterval(const OdGeInterval&)
{
  throwNotImplemented();
}

OdGeEntity3d* OdGeCachingCurve3dImpl::project(const OdGePlane&, const OdGeVector3d&,
                                              const OdGeTol&) const
{
  OdGeContext::errorFunc(eNotImplementedYet);
  return nullptr;
}

double OdGeCachingCurve3dImpl::paramOf(const OdGePoint3d&, const OdGeTol&) const
{
  throwNotImplemented();
}

bool OdGeCachingCurve3dImpl::isPlanar(OdGePlane&, const OdGeTol&) const
{
  throwNotImplemented();
}

bool OdGeCachingCurve3dImpl::isLinear(OdGeLine3d&, const OdGeTol&) const
{
  throwNotImplemented();
}

bool OdGeCachingCurve3dImpl::isPeriodic(double&) const
{
  throwNotImplemented();
}

void OdGeCachingCurve3dImpl::getSplitCurves(double, OdGeCurve3d*&, OdGeCurve3d*&) const
{
  throwNotImplemented();
}

void OdGeCachingCurve3dImpl::appendSamplePoints(double, double, double, OdGePoint3dArray&,
                                                OdGeDoubleArray*) const
{
  throwNotImplemented();
}

void OdGeCachingCurve3dImpl::getInterval(OdGeInterval& range) const
{
  range.set(m_params.first(), m_params.last());
}

bool OdGeCachingCurve3dImpl::hasStartPoint(OdGePoint3d& startPoint) const
{
  if (m_count <= 0) return false;
  startPoint = m_points[0];
  return true;
}

bool OdGeCachingCurve3dImpl::hasEndPoint(OdGePoint3d& endPoint) const
{
  if (m_count <= 0) return false;
  endPoint = m_points[static_cast<OdUInt32>(m_count - 1)];
  return true;
}

OdUInt32 OdGeCachingCurve3dImpl::findSegment(double param) const
{
  if (m_count <= 0) throw OdError(eDegenerateGeometry);
  const double* pParams = m_params.asArrayPtr();
  const double eps = OdGeContext::defaultTol.equalVector();
  OdUInt32 lo = 0;
  OdUInt32 hi = static_cast<OdUInt32>(m_count - 1);
  while (lo + 1 < hi)
  {
    if (pParams[lo] > param + eps || pParams[hi] < param - eps) throw OdError(eDegenerateGeometry);
    if (param < pParams[lo]) param = pParams[lo];
    if (param > pParams[hi]) param = pParams[hi];
    const OdUInt32 mid = (lo + hi) / 2;
    if (pParams[mid] < param)
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

OdGePoint3d OdGeCachingCurve3dImpl::pointOnChord(OdUInt32 index, double param) const
{
  const OdGePoint3d* pPoints = m_points.asArrayPtr();
  // A single sample has no chord: it is the whole curve.
  if (index + 1 >= static_cast<OdUInt32>(m_count)) return pPoints[index];
  const double* pParams = m_params.asArrayPtr();
  const double span = pParams[index + 1] - pParams[index];
  // Two samples at one parameter: the chord has no parameter length to divide.
  if (span == 0.0) return pPoints[index];
  const double f = (param - pParams[index]) / span;
  return pPoints[index] + (pPoints[index + 1] - pPoints[index]) * f;
}

OdGePoint3d OdGeCachingCurve3dImpl::evalPoint(double param) const
{
  return pointOnChord(findSegment(param), param);
}

OdGePoint3d OdGeCachingCurve3dImpl::evalPoint(double param, int numDeriv,
                                              OdGeVector3dArray& derivatives) const
{
  const OdUInt32 index = findSegment(param);
  if (numDeriv > 0)
  {
    derivatives.resize(static_cast<OdUInt32>(numDeriv));
    OdGeVector3d* pDerivs = derivatives.begin();
    for (int k = 0; k < numDeriv; ++k) pDerivs[k] = OdGeVector3d();
    if (index + 1 < static_cast<OdUInt32>(m_count))
    {
      const double span = m_params[index + 1] - m_params[index];
      if (span != 0.0) pDerivs[0] = (m_points[index + 1] - m_points[index]) / span;
    }
  }
  return pointOnChord(index, param);
}

double OdGeCachingCurve3dImpl::length(double fromParam, double toParam, double) const
{
  const OdUInt32 a = findSegment(fromParam);
  const OdUInt32 b = findSegment(toParam);
  if (m_count < 2) return 0.0;
  const double* pParams = m_params.asArrayPtr();
  const double* pChords = m_chords.asArrayPtr();
  // The part of chord i between two parameters, in proportion to its span.
  auto partOf = [&](OdUInt32 i, double from, double to) {
    const double span = pParams[i + 1] - pParams[i];
    return span == 0.0 ? 0.0 : pChords[i] * (to - from) / span;
  };
  if (a == b) return partOf(a, fromParam, toParam);
  double sum = 0.0;
  for (OdUInt32 i = a + 1; i < b; ++i) sum += pChords[i];
  return sum + partOf(b, pParams[b], toParam) + partOf(a, fromParam, pParams[a + 1]);
}

double OdGeCachingCurve3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                             double) const
{
  const double eps = OdGeContext::defaultTol.equalVector();
  if (length >= -eps && length <= eps) return datumParam;
  OdUInt32 seg = findSegment(datumParam);
  const OdUInt32 count = static_cast<OdUInt32>(m_count);
  if (seg + 1 >= count) throw OdError_InvalidIndex();
  const OdGePoint3d* pPoints = m_points.asArrayPtr();
  const double* pParams = m_params.asArrayPtr();
  const double* pChords = m_chords.asArrayPtr();
  const OdGePoint3d datumPoint = pointOnChord(seg, datumParam);
  double remaining = length;
  if (posParamDir)
  {
    double t = datumPoint.distanceTo(pPoints[seg + 1]);
    if (t + eps > remaining)
      return t == 0.0 ? datumParam : datumParam + (pParams[seg + 1] - datumParam) * remaining / t;
    for (;;)
    {
      remaining -= t;
      ++seg;
      if (seg + 1 >= count) return pParams[count - 1];
      t = pChords[seg];
      if (remaining > t + eps) continue;
      return t == 0.0 ? pParams[seg]
                      : pParams[seg] + (pParams[seg + 1] - pParams[seg]) * remaining / t;
    }
  }
  double t = datumPoint.distanceTo(pPoints[seg]);
  if (t + eps > remaining)
    return t == 0.0 ? datumParam : datumParam - (datumParam - pParams[seg]) * remaining / t;
  for (;;)
  {
    remaining -= t;
    if (seg == 0) return pParams[0];
    --seg;
    t = pChords[seg];
    if (remaining > t + eps) continue;
    return t == 0.0 ? pParams[seg + 1]
                    : pParams[seg + 1] - (pParams[seg + 1] - pParams[seg]) * remaining / t;
  }
}

// Front.

OdGeCachingCurve3d::OdGeCachingCurve3d(const OdGeCurve3d& curve, double approxEps)
{
  connectTo(new OdGeCachingCurve3dImpl(curve, approxEps));
}

// The source's implementation copies itself (sharing its samples).
OdGeCachingCurve3d::OdGeCachingCurve3d(const OdGeCachingCurve3d& source) : OdGeCurve3d(source) {}

OdGeCachingCurve3dImpl* OdGeCachingCurve3d::cachingImpl() const
{
  return static_cast<OdGeCachingCurve3dImpl*>(m_pImpl);
}

const OdGeCurve3d* OdGeCachingCurve3d::sourceCurve() const
{
  return cachingImpl()->sourceCurve();
}

OdGeCachingCurve3d& OdGeCachingCurve3d::operator=(const OdGeCachingCurve3d& source)
{
  *cachingImpl() = *source.cachingImpl();
  return *this;
}
