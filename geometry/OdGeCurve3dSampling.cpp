// Generic sampling and measuring of 3d curves: adaptive and counted sampling,
// length, parameter at a length and the closest point to a point. They use only
// getInterval, evalPoint, isClosed and isPeriodic of the curve.
#include <cfloat>
#include <cmath>

#include "Ge/OdGeInterval.h"
#include "OdError.h"
#include "OdGeCurve3dImpl.h"

namespace
{
// The two interior test fractions of the flatness test. They add up to 1 and
// are deliberately not 1/3 and 2/3, so that test points do not fall on the
// parameters of the next subdivision level.
constexpr double kTestFraction1 = 0.3102637180713;
constexpr double kTestFraction2 = 0.6897362819287;

// Depth 0 to 20 subdivide: one call appends at most 2^21 - 1 interior points.
constexpr int kMaxSubdivisionDepth = 20;

// Points equal when their distance is at most eps (compared squared, so a
// negative eps acts as its magnitude).
inline bool withinEps(const OdGePoint3d& a, const OdGePoint3d& b, double eps)
{
  return (a - b).lengthSqrd() <= eps * eps;
}

inline bool isFinitePoint(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

inline OdGePoint3d blend(const OdGePoint3d& a, double wa, const OdGePoint3d& b, double wb)
{
  return OdGePoint3d(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z);
}

// The point of segment [a, b] nearest to `p`; a degenerate segment gives a.
OdGePoint3d closestOnChord(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& p)
{
  const OdGeVector3d d = b - a;
  const double len2 = d.lengthSqrd();
  if (!(len2 > 0.0)) return a;
  double t = (p - a).dotProduct(d) / len2;
  if (!(t > 0.0)) return a;  // also NaN
  if (t >= 1.0) return b;
  return a + d * t;
}
}  // namespace

void OdGeCurve3dImpl::appendSubdividedPoints(double t0, double t1, double approxEps, int depth,
                                             OdGePoint3dArray& pointArray,
                                             OdGeDoubleArray* pParamArray) const
{
  if (depth > kMaxSubdivisionDepth) return;
  // The ends are evaluated again at every level: caching them would cost the
  // arguments of every call and evaluations are cheap for most curves.
  const OdGePoint3d p0 = evalPoint(t0);
  const OdGePoint3d p1 = evalPoint(t1);
  const double tm = (t0 + t1) * 0.5;
  const OdGePoint3d pm = evalPoint(tm);
  // A curve that evaluates to NaN or infinity would fail every flatness test
  // and be walked to the depth limit; there is nothing to refine on it.
  if (!isFinitePoint(p0) || !isFinitePoint(p1) || !isFinitePoint(pm)) return;
  // Each test compares the curve point with the chord point at the same
  // fraction, so a straight piece with a non-uniform parameter counts as curved.
  const bool flat = withinEps(pm, blend(p0, 0.5, p1, 0.5), approxEps) &&
                    withinEps(evalPoint(kTestFraction1 * t0 + kTestFraction2 * t1),
                              blend(p0, kTestFraction1, p1, kTestFraction2), approxEps) &&
                    withinEps(evalPoint(kTestFraction2 * t0 + kTestFraction1 * t1),
                              blend(p0, kTestFraction2, p1, kTestFraction1), approxEps);
  if (flat) return;
  appendSubdividedPoints(t0, tm, approxEps, depth + 1, pointArray, pParamArray);
  pointArray.append(pm);
  if (pParamArray) pParamArray->append(tm);
  appendSubdividedPoints(tm, t1, approxEps, depth + 1, pointArray, pParamArray);
}

void OdGeCurve3dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                         OdGePoint3dArray& pointArray,
                                         OdGeDoubleArray* pParamArray) const
{
  if (approxEps == 0.0) approxEps = 1e-15;
  pointArray.append(evalPoint(fromParam));
  if (pParamArray) pParamArray->append(fromParam);
  // Parameters that are not finite leave nothing to subdivide: every flatness
  // test would fail and the walk would run to the depth limit for nothing.
  if (std::isfinite(fromParam) && std::isfinite(toParam))
    appendSubdividedPoints(fromParam, toParam, approxEps, 0, pointArray, pParamArray);
  pointArray.append(evalPoint(toParam));
  if (pParamArray) pParamArray->append(toParam);
}

void OdGeCurve3dImpl::appendSamplePoints(const OdGeInterval* pRange, double approxEps,
                                         OdGePoint3dArray& pointArray,
                                         OdGeDoubleArray* pParamArray) const
{
  OdGeInterval range(1e-12);
  if (pRange)
    range = *pRange;
  else
    getInterval(range);
  if (!range.isBounded()) return;
  appendSamplePoints(range.lowerBound(), range.upperBound(), approxEps, pointArray, pParamArray);
}

void OdGeCurve3dImpl::appendSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                                         OdGeDoubleArray* pParamArray) const
{
  OdGeInterval range(1e-12);
  getInterval(range);
  if (!range.isBounded() || numSample <= 0) return;
  const double lower = range.lowerBound();
  const double upper = range.upperBound();
  pointArray.append(evalPoint(lower));
  if (pParamArray) pParamArray->append(lower);
  if (numSample == 1) return;

  // Accumulated by repeated addition, as callers that rebuild the parameters
  // the same way expect.
  const double step = range.length() / (numSample - 1);
  double param = lower;
  for (int i = 0; i < numSample - 2; ++i)
  {
    param += step;
    pointArray.append(evalPoint(param));
    if (pParamArray) pParamArray->append(param);
  }

  bool appendEnd = true;
  if (isClosed(OdGeContext::defaultTol))
  {
    // A periodic curve (or one that cannot tell) repeats its start point at the
    // end; a closed curve with a corner there keeps both.
    bool periodic = false;
    try
    {
      double period = 0.0;
      periodic = isPeriodic(period);
    }
    catch (const OdError& error)
    {
      if (error.code() != eNotImplementedYet) throw;
      periodic = true;
    }
    if (periodic)
      appendEnd = false;
    else
    {
      OdGeVector3dArray startDerivs;
      OdGeVector3dArray endDerivs;
      evalPoint(lower, 1, startDerivs);
      evalPoint(upper, 1, endDerivs);
      appendEnd = !startDerivs[0].isEqualTo(endDerivs[0], OdGeContext::defaultTol);
    }
  }
  if (appendEnd)
  {
    pointArray.append(evalPoint(upper));
    if (pParamArray) pParamArray->append(upper);
  }
}

void OdGeCurve3dImpl::getSamplePoints(double fromParam, double toParam, double approxEps,
                                      OdGePoint3dArray& pointArray,
                                      OdGeDoubleArray& paramArray) const
{
  pointArray.clear();
  paramArray.clear();
  appendSamplePoints(fromParam, toParam, approxEps, pointArray, &paramArray);
}

void OdGeCurve3dImpl::getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const
{
  pointArray.clear();
  appendSamplePoints(numSample, pointArray, nullptr);
}

void OdGeCurve3dImpl::getSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                                      OdGeDoubleArray& paramArray) const
{
  pointArray.clear();
  paramArray.clear();
  appendSamplePoints(numSample, pointArray, &paramArray);
}

void OdGeCurve3dImpl::getSamplePoints(double fromParam, double toParam, double approxEps,
                                      OdGePoint3dArray& pointArray,
                                      OdGeDoubleArray* pParamArray) const
{
  pointArray.clear();
  if (pParamArray) pParamArray->clear();
  appendSamplePoints(fromParam, toParam, approxEps, pointArray, pParamArray);
}

void OdGeCurve3dImpl::getSamplePoints(const OdGeInterval* pRange, double approxEps,
                                      OdGePoint3dArray& pointArray,
                                      OdGeDoubleArray* pParamArray) const
{
  OdGeInterval range(1e-12);
  if (pRange)
    range = *pRange;
  else
    getInterval(range);
  if (!range.isBounded())
  {
    pointArray.clear();
    if (pParamArray) pParamArray->clear();
    return;
  }
  getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, pointArray, pParamArray);
}

void OdGeCurve3dImpl::appendPolylineApprox(const OdGeInterval& range, double approxEps,
                                           OdGePoint3dArray& pointArray,
                                           OdGeDoubleArray* pParamArray) const
{
  appendSamplePoints(&range, approxEps, pointArray, pParamArray);
}

// The tolerance is not used: the samples are taken as finely as the
// subdivision allows (unless the class samples by its own method).
double OdGeCurve3dImpl::length(double fromParam, double toParam, double) const
{
  OdGePoint3dArray points;
  getSamplePoints(fromParam, toParam, 0.0, points, nullptr);
  double total = 0.0;
  for (unsigned i = 1; i < points.length(); ++i) total += points[i - 1].distanceTo(points[i]);
  return total;
}

double OdGeCurve3dImpl::paramAtLength(double datumParam, double length, bool posParamDir,
                                      double tol) const
{
  OdGeInterval range(1e-12);
  getInterval(range);
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  if (posParamDir)
  {
    getSamplePoints(datumParam, range.upperBound(), tol, points, params);
    double walked = 0.0;
    for (unsigned i = 1; i < points.length(); ++i)
    {
      const double next = walked + points[i - 1].distanceTo(points[i]);
      if (next > length)
        return params[i - 1] + (length - walked) * (params[i] - params[i - 1]) / (next - walked);
      walked = next;
    }
    return range.upperBound();
  }

  // Backwards from the datum, sampled as finely as the subdivision allows.
  getSamplePoints(range.lowerBound(), datumParam, 0.0, points, params);
  double walked = 0.0;
  for (unsigned i = points.length(); i-- > 1;)
  {
    const double next = walked + points[i].distanceTo(points[i - 1]);
    if (next > length)
      return params[i] - (length - walked) * (params[i] - params[i - 1]) / (next - walked);
    walked = next;
  }
  if (length > walked + tol) OdGeContext::errorFunc(eInvalidInput);
  return range.lowerBound();
}

OdGePoint3d OdGeCurve3dImpl::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  OdGePoint3d closest;
  OdGeInterval range(1e-12);
  getInterval(range);
  if (!range.isBounded())
  {
    OdGeContext::errorFunc(eNotImplementedYet);
    return closest;
  }
  OdGePoint3dArray points;
  OdGeDoubleArray params;
  getSamplePoints(range.lowerBound(), range.upperBound(), tol.equalPoint(), points, params);
  if (points.isEmpty())
  {
    OdGeContext::errorFunc(eDegenerateGeometry);
    return closest;
  }
  // A sampling of one point (only an overriding class can give one) answers it.
  if (points.length() == 1) return points[0];
  // Squared distances pick the chord; of chords at equal distance the first wins.
  double best = DBL_MAX;
  for (unsigned i = 1; i < points.length(); ++i)
  {
    const OdGePoint3d candidate = closestOnChord(points[i - 1], points[i], point);
    const double dist2 = (candidate - point).lengthSqrd();
    if (dist2 < best)
    {
      best = dist2;
      closest = candidate;
    }
  }
  return closest;
}
