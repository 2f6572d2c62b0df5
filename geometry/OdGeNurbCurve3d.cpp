// The NURBS curve implementation: its data, construction, the set-definition
// operations, the fit-data accessors and setters, copying and comparison; and
// the OdGeNurbCurve3d front.
#include "Ge/OdGeNurbCurve3d.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePolyline3d.h"
#include "OdError.h"
#include "OdGeNurbSisl.h"
#include "OdGe_NurbCurve3dImpl.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;

void reportError(OdResult code)
{
  OdGeContext::errorFunc(code);
}

bool knotsAreOrdered(const double* knots, int count)
{
  for (int i = 0; i < count; ++i)
  {
    if (!std::isfinite(knots[i]))
      return false;
    if (i + 1 < count && knots[i] > knots[i + 1])
      return false;
  }
  return true;
}

bool relativelyEqual(double a, double b)
{
  const double scale = std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
  return std::fabs(a - b) <= 1e-12 * scale;
}
}  // namespace

// ---- Construction ----

void OdGe_NurbCurve3dImpl::initEmpty(int dimension)
{
  m_pCurve = nullptr;
  m_dimension = dimension == 2 ? 2 : 3;
  m_interval = OdGeInterval(1e-12);
  m_knots = OdGeKnotVector(1.0e-9);
  m_fitTolerance = OdGeContext::defaultTol;
  m_periodic = false;
  m_startTangentDefined = false;
  m_endTangentDefined = false;
  m_knotParam = OdGe::kChord;
  m_evalMode = false;
  m_knotsOnly = false;
  m_knotsOnlyDegree = 0;
  m_storedFlag = 0;
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl()
{
  initEmpty(3);
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int dimension)
{
  initEmpty(dimension);
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGe_NurbCurve3dImpl& source)
    : OdGeSplineEnt3dImpl(source)
{
  initEmpty(source.m_dimension);
  *this = source;
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                                           const OdGePoint3dArray& controlPoints, bool isPeriodic)
{
  initEmpty(3);
  setDefinition(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                                           const OdGePoint3dArray& controlPoints,
                                           const OdGeDoubleArray& weights, bool isPeriodic)
{
  initEmpty(3);
  try
  {
    setDefinition(degree, knots, controlPoints, weights, isPeriodic);
  }
  catch (...)
  {
    releaseRecord();
    throw;
  }
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int degree, const OdGeKnotVector& knots,
                                           const OdGePoint3d* controlPoints,
                                           OdUInt32 numControlPoints, const double* weights,
                                           OdUInt32 numWeights, bool isPeriodic)
{
  initEmpty(3);
  OdGePoint3dArray points;
  OdGeDoubleArray weightArray;
  if (controlPoints && numControlPoints > 0)
    odgeNurbAssign(points, controlPoints, numControlPoints);
  if (numWeights > 0)
  {
    // A weight list shorter than the point list cannot be read for every point.
    if (!weights || numWeights < numControlPoints)
      throw OdError_InvalidIndex();
    odgeNurbAssign(weightArray, weights, numWeights);
  }
  try
  {
    setDefinition(degree, knots, points, weightArray, isPeriodic);
  }
  catch (...)
  {
    releaseRecord();
    throw;
  }
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(int, const OdGePolyline3d& fitPolyline, bool isPeriodic)
{
  initEmpty(3);
  OdGePoint3dArray points;
  const int count = fitPolyline.numFitPoints();
  points.reserve(count > 0 ? static_cast<OdUInt32>(count) : 0u);
  for (int i = 0; i < count; ++i)
    points.append(fitPolyline.fitPointAt(i));
  setFitPoints(points);
  m_periodic = isPeriodic;
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent,
                                           bool startTangentDefined, bool endTangentDefined,
                                           const OdGeTol& fitTolerance)
{
  initEmpty(3);
  setFitPoints(fitPoints);
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_startTangentDefined = startTangentDefined;
  m_endTangentDefined = endTangentDefined;
  m_fitTolerance = fitTolerance;
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints,
                                           const OdGeTol& fitTolerance)
{
  initEmpty(3);
  setFitPoints(fitPoints);
  m_fitTolerance = fitTolerance;
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3dArray& fitTangents,
                                           const OdGeTol& fitTolerance, bool)
{
  initEmpty(3);
  try
  {
    buildHermite(fitPoints, fitTangents, fitTolerance);
  }
  catch (...)
  {
    releaseRecord();
    throw;
  }
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGeEllipArc3d& ellipse, int numSpans)
{
  initEmpty(3);
  try
  {
    buildFromArc(ellipse, numSpans);
  }
  catch (...)
  {
    releaseRecord();
    throw;
  }
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGeLineSeg3d& lineSeg)
{
  initEmpty(3);
  buildFromLine(lineSeg);
}

OdGe_NurbCurve3dImpl::OdGe_NurbCurve3dImpl(const OdGePoint3dArray& fitPoints,
                                           const OdGeVector3d& startTangent,
                                           const OdGeVector3d& endTangent,
                                           bool startTangentDefined, bool endTangentDefined,
                                           OdGe::OdGeKnotParameterization knotParam,
                                           const OdGeTol& fitTolerance)
{
  initEmpty(3);
  setFitData(fitPoints, startTangent, endTangent, knotParam, fitTolerance);
  m_startTangentDefined = startTangentDefined;
  m_endTangentDefined = endTangentDefined;
}

OdGe_NurbCurve3dImpl::~OdGe_NurbCurve3dImpl()
{
  releaseRecord();
}

// ---- The cubic Hermite, arc and segment constructions ----

void OdGe_NurbCurve3dImpl::buildHermite(const OdGePoint3dArray& points,
                                        const OdGeVector3dArray& tangents, const OdGeTol& tol)
{
  const int m = static_cast<int>(points.size());
  if (m <= 1)
    return;
  if (tol.equalPoint() > OdGeContext::defaultTol.equalPoint())
    odgeReportNotImplemented("OdGe_NurbCurve3dImpl", type());
  // A tangent per point; a shorter list is a caller error.
  if (static_cast<int>(tangents.size()) < m)
    throw OdError_InvalidIndex();
  OdGeDoubleArray lengths;
  lengths.resize(static_cast<OdUInt32>(m));
  lengths[0] = 0.0;
  for (int i = 1; i < m; ++i)
    lengths[i] = lengths[i - 1] + points[i].distanceTo(points[i - 1]);
  OdGeKnotVector knots(1.0e-9);
  for (int i = 0; i < 4; ++i)
    knots.append(0.0);
  for (int i = 1; i < m; ++i)
  {
    knots.append(lengths[i]);
    knots.append(lengths[i]);
  }
  knots.append(lengths[m - 1]);
  knots.append(lengths[m - 1]);
  OdGePoint3dArray cps;
  cps.resize(static_cast<OdUInt32>(2 * m));
  cps[0] = points[0];
  cps[1] = points[0] + tangents[0] * (lengths[1] / 3.0);
  for (int i = 1; i + 1 < m; ++i)
  {
    cps[2 * i] = points[i] - tangents[i] * ((lengths[i] - lengths[i - 1]) / 3.0);
    cps[2 * i + 1] = points[i] + tangents[i] * ((lengths[i + 1] - lengths[i]) / 3.0);
  }
  cps[2 * m - 2] = points[m - 1] - tangents[m - 1] * ((lengths[m - 1] - lengths[m - 2]) / 3.0);
  cps[2 * m - 1] = points[m - 1];
  setDefinition(3, knots, cps, OdGeDoubleArray(), false);
}

void OdGe_NurbCurve3dImpl::buildFromArc(const OdGeEllipArc3d& arc, int minSpans)
{
  const double s = arc.startAng();
  const double e = arc.endAng();
  const double w = e - s;
  if (!std::isfinite(w))
  {
    reportError(eInvalidInput);
    return;
  }
  int spans = w <= kHalfPi ? 1 : (w <= kPi ? 2 : (w <= 3.0 * kHalfPi ? 3 : 4));
  // A huge requested count would only exhaust memory; a few thousand spans
  // already reproduce any arc to rounding.
  spans = std::max(spans, std::min(minSpans, 4096));
  const double d = w / spans;
  const double c = std::cos(d / 2.0);
  const OdGePoint3d center = arc.center();
  const OdGeVector3d major = arc.majorAxis() * arc.majorRadius();
  const OdGeVector3d minor = arc.minorAxis() * arc.minorRadius();
  auto pointAt = [&](double a) { return center + major * std::cos(a) + minor * std::sin(a); };
  auto tangentAt = [&](double a) { return major * -std::sin(a) + minor * std::cos(a); };

  OdGePoint3dArray cps;
  OdGeDoubleArray weights;
  cps.append(pointAt(s));
  weights.append(1.0);
  for (int j = 1; j <= spans; ++j)
  {
    const double a0 = s + (j - 1) * d;
    const double a1 = s + j * d;
    const OdGePoint3d p0 = pointAt(a0), p1 = pointAt(a1);
    const OdGeVector3d t0 = tangentAt(a0), t1 = tangentAt(a1);
    // The middle control point is where the end tangents meet.
    OdGePoint3d middle = pointAt(a0 + d / 2.0);
    const OdGeVector3d n = t0.crossProduct(t1);
    const double nn = n.lengthSqrd();
    if (nn > 0.0 && !t0.isParallelTo(t1))
    {
      const OdGeVector3d r = p1 - p0;
      const double u = r.crossProduct(t1).dotProduct(n) / nn;
      const double v = r.crossProduct(t0).dotProduct(n) / nn;
      const OdGePoint3d q0 = p0 + t0 * u;
      const OdGePoint3d q1 = p1 + t1 * v;
      if (q0.isEqualTo(q1))
        middle = q0;
    }
    cps.append(middle);
    weights.append(c);
    cps.append(p1);
    weights.append(1.0);
  }
  OdGeKnotVector knots(1.0e-9);
  for (int i = 0; i < 3; ++i)
    knots.append(s);
  for (int j = 1; j < spans; ++j)
  {
    knots.append(s + j * d);
    knots.append(s + j * d);
  }
  for (int i = 0; i < 3; ++i)
    knots.append(e);
  setDefinition(2, knots, cps, weights, false);
}

void OdGe_NurbCurve3dImpl::buildFromLine(const OdGeLineSeg3d& line)
{
  OdGeInterval range;
  line.getInterval(range);
  const double lower = range.lowerBound();
  const double upper = range.upperBound();
  OdGePoint3d start = line.startPoint();
  OdGePoint3d end = line.endPoint();
  double endParam = 0.0;
  SISLCurve* pCurve = nullptr;
  int status = 0;
  s1602(&start.x, &end.x, 2, m_dimension, lower, &endParam, &pCurve, &status);
  if (!pCurve)
    return;  // an empty curve: SISL could not make the line
  pCurve->et[2] = upper;
  pCurve->et[3] = upper;
  adoptRecord(pCurve);
}

// ---- Record ownership ----

void OdGe_NurbCurve3dImpl::releaseRecord()
{
  if (m_pCurve)
  {
    freeCurve(m_pCurve);
    m_pCurve = nullptr;
  }
}

void OdGe_NurbCurve3dImpl::adoptRecord(SISLCurve* pCurve)
{
  if (pCurve == m_pCurve)
    return;
  releaseRecord();
  m_pCurve = pCurve;
}

void OdGe_NurbCurve3dImpl::clearPieces()
{
  if (!m_fitPieces.isEmpty())
    m_fitPieces.clear();
}

SISLCurve* OdGe_NurbCurve3dImpl::sislCurve() const
{
  ensureDefinition();
  return m_pCurve;
}

void OdGe_NurbCurve3dImpl::ensureDefinition() const
{
  if (!m_pCurve && !m_knotsOnly && m_fitPoints.size() >= 2)
    const_cast<OdGe_NurbCurve3dImpl*>(this)->computeFromFitData();
}

void OdGe_NurbCurve3dImpl::dropDefinition()
{
  if (m_knotParam == OdGe::kCustomParameterization)
  {
    if (m_knots.isEmpty() && m_pCurve)
      m_knots = OdGeKnotVector(m_pCurve->in + m_pCurve->ik, m_pCurve->et, 1.0e-9);
  }
  else if (!m_knots.isEmpty())
    m_knots = OdGeKnotVector(1.0e-9);
  releaseRecord();
  m_periodic = false;
  m_knotsOnly = false;
}

// ---- Set definition ----

void OdGe_NurbCurve3dImpl::setDefinition(int degree, const OdGeKnotVector& knots,
                                         const OdGePoint3dArray& controlPoints,
                                         const OdGeDoubleArray& weights, bool periodic)
{
  const int n = static_cast<int>(controlPoints.size());
  const int k = knots.length();
  bool accepted = degree >= 0 && degree < 64 &&
                  (n == 0 || k == n + degree + 1 || k == n || (periodic && k == n + 1));
  if (accepted && !weights.isEmpty())
    accepted = static_cast<int>(weights.size()) == n;
  if (!accepted)
  {
    reportError(eGeneralModelingFailure);
    return;
  }
  setDefinitionCore(degree, knots.getPtr(), k, controlPoints.getPtr(), n, knots.tolerance(),
                    weights.isEmpty() ? nullptr : weights.getPtr(), periodic, true);
}

void OdGe_NurbCurve3dImpl::setDefinitionCore(int degree, const double* knots, int numKnots,
                                             const OdGePoint3d* points, int numPoints,
                                             double knotTolerance, const double* weights,
                                             bool periodic, bool purgeFirst)
{
  if (purgeFirst)
    purgeFitData();
  m_interval.set();
  if (numPoints <= 0)
  {
    releaseRecord();
    m_knotsOnly = true;
    m_knotsOnlyDegree = degree;
    m_knots = OdGeKnotVector(numKnots, knots, 1.0e-9);
    return;
  }
  m_knotsOnly = false;
  const int p = degree;
  // Degree 0 is refused as well: the spline library's record constructor
  // copies overlapping memory for order 1, and no drawing curve has that form.
  if (p < 1 || !knotsAreOrdered(knots, numKnots))
  {
    reportError(eGeneralModelingFailure);
    return;
  }
  // Coordinates and weights must be usable numbers: a zero or negative weight
  // puts the curve at infinity (or through a pole) and NaN poisons every answer.
  for (int i = 0; i < numPoints; ++i)
  {
    const OdGePoint3d& pt = points[i];
    const bool finite = std::isfinite(pt.x) && std::isfinite(pt.y) && std::isfinite(pt.z);
    const bool weightOk = !weights || (std::isfinite(weights[i]) && weights[i] > 0.0);
    if (!finite || !weightOk)
    {
      reportError(eGeneralModelingFailure);
      return;
    }
  }

  // Knot layout.
  OdGeDoubleArray layoutKnots;
  OdGePoint3dArray unwrappedPoints;
  OdGeDoubleArray unwrappedWeights;
  const double* useKnots = knots;
  const OdGePoint3d* usePoints = points;
  const double* useWeights = weights;
  int n = numPoints;
  if (periodic && numKnots - 1 == n && p > 0 && n >= p)
  {
    // The closed curve is unwrapped: the last p points repeat in front.
    unwrappedPoints.resize(static_cast<OdUInt32>(n + p));
    for (int i = 0; i < n; ++i)
      unwrappedPoints[p + i] = points[i];
    for (int i = 0; i < p; ++i)
      unwrappedPoints[i] = points[n - p + i];
    if (weights)
    {
      unwrappedWeights.resize(static_cast<OdUInt32>(n + p));
      for (int i = 0; i < n; ++i)
        unwrappedWeights[p + i] = weights[i];
      for (int i = 0; i < p; ++i)
        unwrappedWeights[i] = weights[n - p + i];
      useWeights = unwrappedWeights.getPtr();
    }
    const int k = numKnots;
    layoutKnots.resize(static_cast<OdUInt32>(n + 2 * p + 1));
    for (int i = 0; i < k; ++i)
      layoutKnots[p + i] = knots[i];
    for (int j = 0; j < p; ++j)
    {
      // Both ends repeat the knot intervals of the other end (the index into the
      // given knots wraps for a short vector).
      layoutKnots[p + k + j] = layoutKnots[p + k - 1 + j] + (knots[(j + 1) % k] - knots[j % k]);
      const int a = ((k - 1 - j) % k + k) % k;
      const int b = ((k - 2 - j) % k + k) % k;
      layoutKnots[p - 1 - j] = layoutKnots[p - j] - (knots[a] - knots[b]);
    }
    n += p;
    usePoints = unwrappedPoints.getPtr();
    useKnots = layoutKnots.getPtr();
  }
  else if (numKnots == n && n >= 1)
  {
    layoutKnots.resize(static_cast<OdUInt32>(n + p + 1));
    for (int i = 0; i <= p; ++i)
      layoutKnots[i] = knots[0];
    for (int i = p + 1; i <= n - 1; ++i)
      layoutKnots[i] = knots[i - 1];
    for (int i = n; i <= n + p; ++i)
      layoutKnots[i] = knots[numKnots - 1];
    useKnots = layoutKnots.getPtr();
  }
  else if (numKnots != n + p + 1)
  {
    reportError(eGeneralModelingFailure);
    return;
  }
  // A first span of length 0 (knot p equal to knot p + 1) leaves the first
  // basis function zero on the whole domain: drop it with its control point.
  // The spline library would do the same, but by copying overlapping memory.
  while (n > p + 1 && useKnots[p] == useKnots[p + 1])
  {
    ++useKnots;
    ++usePoints;
    if (useWeights) ++useWeights;
    --n;
  }
  // A B-spline needs at least order control points (SISL reads beyond otherwise)
  // and a domain that is more than one parameter value.
  if (n < p + 1 || !(useKnots[p] < useKnots[n]))
  {
    reportError(eGeneralModelingFailure);
    return;
  }

  releaseRecord();
  const int dim = m_dimension;
  const int stride = useWeights ? dim + 1 : dim;
  OdGeDoubleArray coefficients;
  coefficients.resize(static_cast<OdUInt32>(n * stride));
  for (int i = 0; i < n; ++i)
  {
    const double w = useWeights ? useWeights[i] : 1.0;
    for (int j = 0; j < dim; ++j)
      coefficients[i * stride + j] = usePoints[i][static_cast<unsigned>(j)] * w;
    if (useWeights)
      coefficients[i * stride + dim] = w;
  }
  m_pCurve = newCurve(n, p + 1, const_cast<double*>(useKnots), coefficients.begin(),
                      useWeights ? 2 : 1, dim, 1);
  if (!m_pCurve)
  {
    reportError(eGeneralModelingFailure);
    return;
  }

  // The record may hold fewer control points than given (the library drops
  // empty spans at the end as well): read its own count from here on.
  n = m_pCurve->in;
  // Clamping: the record must start and end with full-multiplicity knots.
  const double t = knotTolerance > 1e-8 ? knotTolerance : 1e-8;
  const double* et = m_pCurve->et;
  const int last = n + p;
  const bool leftOpen = std::fabs(et[0] - et[p]) > t;
  const bool rightOpen = std::fabs(et[n] - et[last]) > t;
  if ((leftOpen || rightOpen) && !(relativelyEqual(et[0], et[p]) && relativelyEqual(et[n], et[last])))
  {
    const double startValue = et[p];
    const double endValue = et[n];
    if (rightOpen)
    {
      SISLCurve* pFirst = nullptr;
      SISLCurve* pSecond = nullptr;
      int status = 0;
      s1710(m_pCurve, endValue, &pFirst, &pSecond, &status);
      if (pSecond)
        freeCurve(pSecond);
      if (pFirst)
        adoptRecord(pFirst);
    }
    if (leftOpen && m_pCurve)
    {
      // SISL's subdivision copies overlapping memory when it cuts at the very
      // start of the range, so the start is clamped on the reversed curve, cut
      // at its end, and turned back.
      const double sum = m_pCurve->et[0] + m_pCurve->et[m_pCurve->in + m_pCurve->ik - 1];
      s1706(m_pCurve);
      SISLCurve* pFirst = nullptr;
      SISLCurve* pSecond = nullptr;
      int status = 0;
      s1710(m_pCurve, sum - startValue, &pFirst, &pSecond, &status);
      if (pSecond)
        freeCurve(pSecond);
      if (pFirst)
        adoptRecord(pFirst);
      s1706(m_pCurve);
      // The mirror back uses the shortened knot range: shift the parameters so
      // the range starts where it did.
      const double shift = startValue - m_pCurve->et[m_pCurve->ik - 1];
      for (int i = 0; i < m_pCurve->in + m_pCurve->ik; ++i)
        m_pCurve->et[i] += shift;
      refreshRecord();
    }
  }
  m_periodic = periodic;
  if (periodic)
    makeClosed();
}

void OdGe_NurbCurve3dImpl::set(int degree, const OdGePoint3dArray& controlPoints,
                               const OdGeKnotVector& knots, const OdGeDoubleArray& weights,
                               const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                               const OdGeVector3d& endTangent, bool startTangentDefined,
                               bool endTangentDefined, bool periodic, const OdGeTol& fitTolerance)
{
  setDefinition(degree, knots, controlPoints, weights, periodic);
  setFitPoints(fitPoints);
  clearPieces();
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_startTangentDefined = startTangentDefined;
  m_endTangentDefined = endTangentDefined;
  m_fitTolerance = fitTolerance;
}

// ---- Fit data ----

void OdGe_NurbCurve3dImpl::setFitPoints(const OdGePoint3dArray& points)
{
  m_fitPoints.clear();
  m_fitPoints.reserve(points.size());
  int removed = 0;
  for (OdUInt32 i = 0; i < points.size(); ++i)
  {
    if (!m_fitPoints.isEmpty() && points[i].isEqualTo(m_fitPoints.last()))
    {
      // The fit knot of a dropped duplicate goes with it.
      if (m_knotParam == OdGe::kCustomParameterization && !m_knots.isEmpty())
      {
        m_knots.removeAt(static_cast<int>(i) + 3 - removed);
        ++removed;
      }
      continue;
    }
    m_fitPoints.append(points[i]);
  }
}

int OdGe_NurbCurve3dImpl::numFitPoints() const
{
  return static_cast<int>(m_fitPoints.size());
}

bool OdGe_NurbCurve3dImpl::getFitKnotParameterization(
    OdGe::OdGeKnotParameterization& knotParam) const
{
  knotParam = static_cast<OdGe::OdGeKnotParameterization>(m_knotParam);
  return true;
}

bool OdGe_NurbCurve3dImpl::getFitPointAt(int index, OdGePoint3d& point) const
{
  if (index < 0 || index >= numFitPoints())
    return false;
  point = m_fitPoints[static_cast<OdUInt32>(index)];
  return true;
}

bool OdGe_NurbCurve3dImpl::getFitTolerance(OdGeTol& fitTolerance) const
{
  fitTolerance = m_fitTolerance;
  return !m_fitPoints.isEmpty();
}

bool OdGe_NurbCurve3dImpl::getFitTangents(OdGeVector3d& startTangent,
                                          OdGeVector3d& endTangent) const
{
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return m_startTangentDefined || m_endTangentDefined;
}

bool OdGe_NurbCurve3dImpl::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                                          bool& startTangentDefined,
                                          bool& endTangentDefined) const
{
  startTangentDefined = m_startTangentDefined;
  endTangentDefined = m_endTangentDefined;
  return getFitTangents(startTangent, endTangent);
}

bool OdGe_NurbCurve3dImpl::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance,
                                      bool& tangentsExist, OdGeVector3d& startTangent,
                                      OdGeVector3d& endTangent) const
{
  fitPoints = m_fitPoints;
  fitTolerance = m_fitTolerance;
  tangentsExist = true;
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return !m_fitPoints.isEmpty();
}

bool OdGe_NurbCurve3dImpl::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance,
                                      bool& tangentsExist, OdGeVector3d& startTangent,
                                      OdGeVector3d& endTangent,
                                      OdGe::OdGeKnotParameterization& knotParam) const
{
  if (m_fitPoints.isEmpty())
    return false;
  getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent);
  tangentsExist = m_startTangentDefined || m_endTangentDefined;
  knotParam = static_cast<OdGe::OdGeKnotParameterization>(m_knotParam);
  return true;
}

bool OdGe_NurbCurve3dImpl::hasFitData() const
{
  return !m_fitPoints.isEmpty();
}

bool OdGe_NurbCurve3dImpl::evalMode() const
{
  return m_evalMode;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setEvalMode(bool evalMode)
{
  m_evalMode = evalMode;
  return *this;
}

bool OdGe_NurbCurve3dImpl::getParamsOfC1Discontinuity(OdGeDoubleArray&, const OdGeTol&) const
{
  odgeReportNotImplemented("getParamsOfC1Discontinuity", type());
  return false;
}

bool OdGe_NurbCurve3dImpl::getParamsOfG1Discontinuity(OdGeDoubleArray&, const OdGeTol&) const
{
  odgeReportNotImplemented("getParamsOfG1Discontinuity", type());
  return false;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeNonPeriodic()
{
  odgeReportNotImplemented("makeNonPeriodic", type());
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeOpen()
{
  odgeReportNotImplemented("makeOpen", type());
  return *this;
}

bool OdGe_NurbCurve3dImpl::setFitPointAt(int index, const OdGePoint3d& point)
{
  if (index < 0 || index >= numFitPoints())
    return false;
  clearPieces();
  m_fitPoints[static_cast<OdUInt32>(index)] = point;
  dropDefinition();
  return true;
}

bool OdGe_NurbCurve3dImpl::addFitPointAt(int index, const OdGePoint3d& point)
{
  clearPieces();
  const int count = numFitPoints();
  if (index < 0 || index > count)
    return false;
  if (count > 0)
  {
    const OdGeTol pointTol(m_fitTolerance.equalPoint(), m_fitTolerance.equalPoint());
    const OdGePoint3d& other = m_fitPoints[static_cast<OdUInt32>(index == count ? count - 1 : index)];
    if (point.isEqualTo(other, pointTol))
      return true;
  }
  m_fitPoints.insertAt(static_cast<OdUInt32>(index), point);
  dropDefinition();
  return true;
}

bool OdGe_NurbCurve3dImpl::deleteFitPointAt(int index)
{
  clearPieces();
  if (index < 0 || index >= numFitPoints())
    return false;
  m_fitPoints.removeAt(static_cast<OdUInt32>(index));
  dropDefinition();
  return true;
}

bool OdGe_NurbCurve3dImpl::setFitTolerance(const OdGeTol& fitTol)
{
  if (m_fitPoints.isEmpty())
    return false;
  m_fitTolerance = fitTol;
  dropDefinition();
  return true;
}

bool OdGe_NurbCurve3dImpl::setFitKnotParameterization(OdGe::OdGeKnotParameterization knotParam)
{
  clearPieces();
  if (m_fitPoints.isEmpty())
    return false;
  if (knotParam == OdGe::kCustomParameterization)
    knots();
  m_knotParam = knotParam;
  dropDefinition();
  return true;
}

bool OdGe_NurbCurve3dImpl::setFitTangents(const OdGeVector3d& startTangent,
                                          const OdGeVector3d& endTangent)
{
  return setFitTangents(startTangent, endTangent, !startTangent.isZeroLength(),
                        !endTangent.isZeroLength());
}

bool OdGe_NurbCurve3dImpl::setFitTangents(const OdGeVector3d& startTangent,
                                          const OdGeVector3d& endTangent,
                                          bool startTangentDefined, bool endTangentDefined)
{
  clearPieces();
  if (m_fitPoints.isEmpty())
    return false;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_startTangentDefined = startTangentDefined;
  m_endTangentDefined = endTangentDefined;
  dropDefinition();
  return true;
}

void OdGe_NurbCurve3dImpl::setFitDataCore(const OdGePoint3dArray& fitPoints,
                                          const OdGeVector3d& startTangent,
                                          const OdGeVector3d& endTangent, const OdGeTol& fitTol)
{
  dropDefinition();
  setFitPoints(fitPoints);
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_startTangentDefined = !startTangent.isZeroLength();
  m_endTangentDefined = !endTangent.isZeroLength();
  m_fitTolerance = fitTol;
  clearPieces();
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(const OdGeKnotVector& fitKnots,
                                                       const OdGePoint3dArray& fitPoints,
                                                       const OdGeVector3d& startTangent,
                                                       const OdGeVector3d& endTangent,
                                                       const OdGeTol& fitTol, bool isPeriodic)
{
  if (fitKnots.length() != static_cast<int>(fitPoints.size()) + 6)
  {
    clearPieces();
    reportError(eInvalidInput);
    return *this;
  }
  m_knots = fitKnots;
  m_knotParam = OdGe::kCustomParameterization;
  setFitDataCore(fitPoints, startTangent, endTangent, fitTol);
  m_periodic = isPeriodic;
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(int, const OdGePoint3dArray& fitPoints,
                                                       const OdGeTol& fitTol)
{
  dropDefinition();
  setFitPoints(fitPoints);
  m_fitTolerance = fitTol;
  clearPieces();
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setFitData(const OdGePoint3dArray& fitPoints,
                                                       const OdGeVector3d& startTangent,
                                                       const OdGeVector3d& endTangent,
                                                       OdGe::OdGeKnotParameterization knotParam,
                                                       const OdGeTol& fitTol)
{
  setFitDataCore(fitPoints, startTangent, endTangent, fitTol);
  setFitKnotParameterization(knotParam);
  return *this;
}

bool OdGe_NurbCurve3dImpl::purgeFitData()
{
  if (m_fitPoints.isEmpty())
    return false;
  ensureDefinition();
  m_fitPoints.clear();
  m_startTangentDefined = false;
  m_endTangentDefined = false;
  m_startTangent = OdGeVector3d();
  m_endTangent = OdGeVector3d();
  clearPieces();
  return true;
}

// ---- Copy, comparison ----

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::operator=(const OdGe_NurbCurve3dImpl& source)
{
  if (this == &source)
    return *this;
  OdGeSplineEnt3dImpl::operator=(source);
  SISLCurve* pCopy = source.m_pCurve ? copyCurve(source.m_pCurve) : nullptr;
  if (source.m_pCurve && !pCopy)
    throw OdError(eOutOfMemory);
  adoptRecord(pCopy);
  m_dimension = source.m_dimension;
  m_interval = source.m_interval;
  m_knots = source.m_knots;
  m_fitPoints = source.m_fitPoints;
  m_startTangent = source.m_startTangent;
  m_endTangent = source.m_endTangent;
  m_fitTolerance = source.m_fitTolerance;
  m_periodic = source.m_periodic;
  m_startTangentDefined = source.m_startTangentDefined;
  m_endTangentDefined = source.m_endTangentDefined;
  m_knotParam = source.m_knotParam;
  m_evalMode = source.m_evalMode;
  m_knotsOnly = source.m_knotsOnly;
  m_knotsOnlyDegree = source.m_knotsOnlyDegree;
  m_fitPieces = source.m_fitPieces;
  m_storedFlag = source.m_storedFlag;
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::assignDefinition(const OdGe_NurbCurve3dImpl& source)
{
  if (this == &source)
    return *this;
  SISLCurve* pCopy = source.m_pCurve ? copyCurve(source.m_pCurve) : nullptr;
  if (source.m_pCurve && !pCopy)
    throw OdError(eOutOfMemory);
  adoptRecord(pCopy);
  m_dimension = source.m_dimension;
  m_knots = source.m_knots;
  m_knotsOnly = source.m_knotsOnly;
  m_knotsOnlyDegree = source.m_knotsOnlyDegree;
  clearPieces();
  return *this;
}

bool OdGe_NurbCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kNurbCurve3d || OdGeSplineEnt3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGe_NurbCurve3dImpl::type() const
{
  return OdGe::kNurbCurve3d;
}

OdGeEntity3dImpl* OdGe_NurbCurve3dImpl::copy() const
{
  return new OdGe_NurbCurve3dImpl(*this);
}

bool OdGe_NurbCurve3dImpl::isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const
{
  if (!pOther || pOther->type() != type())
    return false;
  const OdGe_NurbCurve3dImpl& other = *static_cast<const OdGe_NurbCurve3dImpl*>(pOther);
  if (other.m_dimension != m_dimension)
    return false;
  const double intervalTol = std::max(m_interval.tolerance(), other.m_interval.tolerance());
  auto sideEqual = [intervalTol](bool boundedA, double a, bool boundedB, double b) {
    if (boundedA != boundedB)
      return false;
    return !boundedA || std::fabs(a - b) <= intervalTol;
  };
  if (!sideEqual(m_interval.isBoundedBelow(), m_interval.lowerBound(),
                 other.m_interval.isBoundedBelow(), other.m_interval.lowerBound()) ||
      !sideEqual(m_interval.isBoundedAbove(), m_interval.upperBound(),
                 other.m_interval.isBoundedAbove(), other.m_interval.upperBound()))
    return false;
  if (m_periodic != other.m_periodic || m_evalMode != other.m_evalMode)
    return false;
  if (hasFitData())
  {
    if (!other.hasFitData() || m_fitPoints.size() != other.m_fitPoints.size())
      return false;
    for (OdUInt32 i = 0; i < m_fitPoints.size(); ++i)
      if (!m_fitPoints[i].isEqualTo(other.m_fitPoints[i]))
        return false;
    return m_startTangent.isEqualTo(other.m_startTangent, tol) &&
           m_endTangent.isEqualTo(other.m_endTangent, tol) &&
           std::fabs(m_fitTolerance.equalPoint() - other.m_fitTolerance.equalPoint()) <=
               tol.equalPoint() &&
           m_startTangentDefined == other.m_startTangentDefined &&
           m_endTangentDefined == other.m_endTangentDefined && m_knotParam == other.m_knotParam;
  }
  int degreeA = 0, degreeB = 0;
  bool rationalA = false, rationalB = false, periodicA = false, periodicB = false;
  OdGeKnotVector knotsA, knotsB;
  OdGePoint3dArray pointsA, pointsB;
  OdGeDoubleArray weightsA, weightsB;
  getDefinitionData(degreeA, rationalA, periodicA, knotsA, pointsA, weightsA);
  other.getDefinitionData(degreeB, rationalB, periodicB, knotsB, pointsB, weightsB);
  if (degreeA != degreeB || pointsA.size() != pointsB.size() ||
      weightsA.size() != weightsB.size() || knotsA.length() != knotsB.length())
    return false;
  for (OdUInt32 i = 0; i < pointsA.size(); ++i)
    if (!pointsA[i].isEqualTo(pointsB[i]))
      return false;
  for (OdUInt32 i = 0; i < weightsA.size(); ++i)
    if (weightsA[i] != weightsB[i])
      return false;
  for (int i = 0; i < knotsA.length(); ++i)
    if (std::fabs(knotsA[i] - knotsB[i]) > tol.equalPoint())
      return false;
  return true;
}

// ---- Front ----

OdGeNurbCurve3d::OdGeNurbCurve3d()
{
  connectTo(new OdGe_NurbCurve3dImpl());
}

// The source's implementation copies itself from its class's pool.
OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeNurbCurve3d& source) : OdGeSplineEnt3d(source) {}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, knots, controlPoints, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3dArray& controlPoints,
                                 const OdGeDoubleArray& weights, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, knots, controlPoints, weights, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots,
                                 const OdGePoint3d* controlPoints, OdUInt32 numControlPoints,
                                 const double* weights, OdUInt32 numWeights, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, knots, controlPoints, numControlPoints, weights,
                                     numWeights, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGePolyline3d& fitPolyline, bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(degree, fitPolyline, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                                 const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, startTangent, endTangent, startTangentDefined,
                                     endTangentDefined, fitTolerance));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                                 const OdGeVector3dArray& fitTangents, const OdGeTol& fitTolerance,
                                 bool isPeriodic)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, fitTangents, fitTolerance, isPeriodic));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, fitTolerance));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeLineSeg3d& lineSeg)
{
  connectTo(new OdGe_NurbCurve3dImpl(lineSeg));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeEllipArc3d& ellipse, int numSpans)
{
  connectTo(new OdGe_NurbCurve3dImpl(ellipse, numSpans));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints,
                                 const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 OdGe::OdGeKnotParameterization knotParam,
                                 const OdGeTol& fitTolerance)
{
  connectTo(new OdGe_NurbCurve3dImpl(fitPoints, startTangent, endTangent, startTangentDefined,
                                     endTangentDefined, knotParam, fitTolerance));
}

OdGe_NurbCurve3dImpl* OdGeNurbCurve3d::nurbImpl() const
{
  return static_cast<OdGe_NurbCurve3dImpl*>(m_pImpl);
}

int OdGeNurbCurve3d::numFitPoints() const
{
  return nurbImpl()->numFitPoints();
}

bool OdGeNurbCurve3d::getFitPointAt(int index, OdGePoint3d& point) const
{
  return nurbImpl()->getFitPointAt(index, point);
}

bool OdGeNurbCurve3d::getFitTolerance(OdGeTol& fitTolerance) const
{
  return nurbImpl()->getFitTolerance(fitTolerance);
}

bool OdGeNurbCurve3d::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const
{
  return nurbImpl()->getFitTangents(startTangent, endTangent);
}

bool OdGeNurbCurve3d::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                                     bool& startTangentDefined, bool& endTangentDefined) const
{
  return nurbImpl()->getFitTangents(startTangent, endTangent, startTangentDefined,
                                    endTangentDefined);
}

bool OdGeNurbCurve3d::getFitKnotParameterization(OdGe::OdGeKnotParameterization& knotParam) const
{
  return nurbImpl()->getFitKnotParameterization(knotParam);
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance,
                                 bool& tangentsExist, OdGeVector3d& startTangent,
                                 OdGeVector3d& endTangent) const
{
  return nurbImpl()->getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent);
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTolerance,
                                 bool& tangentsExist, OdGeVector3d& startTangent,
                                 OdGeVector3d& endTangent,
                                 OdGe::OdGeKnotParameterization& knotParam) const
{
  return nurbImpl()->getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent,
                                knotParam);
}

bool OdGeNurbCurve3d::setFitPointAt(int index, const OdGePoint3d& point)
{
  return nurbImpl()->setFitPointAt(index, point);
}

bool OdGeNurbCurve3d::addFitPointAt(int index, const OdGePoint3d& point)
{
  return nurbImpl()->addFitPointAt(index, point);
}

bool OdGeNurbCurve3d::deleteFitPointAt(int index)
{
  return nurbImpl()->deleteFitPointAt(index);
}

bool OdGeNurbCurve3d::setFitTolerance(const OdGeTol& fitTol)
{
  return nurbImpl()->setFitTolerance(fitTol);
}

bool OdGeNurbCurve3d::setFitKnotParameterization(OdGe::OdGeKnotParameterization knotParam)
{
  return nurbImpl()->setFitKnotParameterization(knotParam);
}

bool OdGeNurbCurve3d::setFitTangents(const OdGeVector3d& startTangent,
                                     const OdGeVector3d& endTangent)
{
  return nurbImpl()->setFitTangents(startTangent, endTangent);
}

bool OdGeNurbCurve3d::setFitTangents(const OdGeVector3d& startTangent,
                                     const OdGeVector3d& endTangent, bool startTangentDefined,
                                     bool endTangentDefined)
{
  return nurbImpl()->setFitTangents(startTangent, endTangent, startTangentDefined,
                                    endTangentDefined);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGeKnotVector& fitKnots,
                                             const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol,
                                             bool isPeriodic)
{
  nurbImpl()->setFitData(fitKnots, fitPoints, startTangent, endTangent, fitTol, isPeriodic);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(3, fitPoints, fitTol);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent,
                                             OdGe::OdGeKnotParameterization knotParam,
                                             const OdGeTol& fitTol)
{
  nurbImpl()->setFitData(fitPoints, startTangent, endTangent, knotParam, fitTol);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol)
{
  nurbImpl()->setFitDataCore(fitPoints, startTangent, endTangent, fitTol);
  return *this;
}

bool OdGeNurbCurve3d::purgeFitData()
{
  return nurbImpl()->purgeFitData();
}

void OdGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        OdGeKnotVector& knots, OdGePoint3dArray& controlPoints,
                                        OdGeDoubleArray& weights) const
{
  nurbImpl()->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
}

int OdGeNurbCurve3d::numWeights() const
{
  return nurbImpl()->numWeights();
}

double OdGeNurbCurve3d::weightAt(int index) const
{
  return nurbImpl()->weightAt(index);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setWeightAt(int index, double weight)
{
  nurbImpl()->setWeightAt(index, weight);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeRational(double weight)
{
  nurbImpl()->makeRational(weight);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::set(int degree, const OdGeKnotVector& knots,
                                      const OdGePoint3dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic)
{
  nurbImpl()->setDefinition(degree, knots, controlPoints, weights, isPeriodic);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::set(
    int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
    const OdGeDoubleArray& weights, bool isPeriodic, const OdGePoint3dArray& fitPoints,
    const OdGeVector3d& startTangent, const OdGeVector3d& endTangent, bool startTangentDefined,
    bool endTangentDefined, OdGe::OdGeKnotParameterization knotParam, const OdGeTol& fitTol)
{
  OdGe_NurbCurve3dImpl* pImpl = nurbImpl();
  pImpl->set(degree, controlPoints, knots, weights, fitPoints, startTangent, endTangent,
             startTangentDefined, endTangentDefined, isPeriodic, fitTol);
  pImpl->storeFitKnotParameterization(knotParam);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::addKnot(double newKnot)
{
  nurbImpl()->addKnot(newKnot);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::insertKnot(double newKnot)
{
  nurbImpl()->insertKnot(newKnot);
  return *this;
}

bool OdGeNurbCurve3d::addControlPointAt(double newKnot, const OdGePoint3d& point, double weight)
{
  return nurbImpl()->addControlPointAt(newKnot, point, weight);
}

bool OdGeNurbCurve3d::deleteControlPointAt(int index)
{
  return nurbImpl()->deleteControlPointAt(index);
}

OdGeNurbCurve3d& OdGeNurbCurve3d::elevateDegree(int plusDegree)
{
  nurbImpl()->elevateDegree(plusDegree);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::joinWith(const OdGeNurbCurve3d& curve)
{
  nurbImpl()->joinWith(*curve.nurbImpl());
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::hardTrimByParams(double newStartParam, double newEndParam)
{
  nurbImpl()->hardTrimByParams(newStartParam, newEndParam);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeClosed()
{
  nurbImpl()->makeClosed();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makePeriodic()
{
  nurbImpl()->makePeriodic();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeNonPeriodic()
{
  nurbImpl()->makeNonPeriodic();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeOpen()
{
  nurbImpl()->makeOpen();
  return *this;
}

bool OdGeNurbCurve3d::getParamsOfC1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const
{
  return nurbImpl()->getParamsOfC1Discontinuity(params, tol);
}

bool OdGeNurbCurve3d::getParamsOfG1Discontinuity(OdGeDoubleArray& params, const OdGeTol& tol) const
{
  return nurbImpl()->getParamsOfG1Discontinuity(params, tol);
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param, int& hint) const
{
  return nurbImpl()->evalPoint(param, hint);
}

bool OdGeNurbCurve3d::convertToCubicFit()
{
  OdGe::OdGeKnotParameterization knotParam = OdGe::kChord;
  nurbImpl()->getFitKnotParameterization(knotParam);
  return nurbImpl()->convertToFitData(knotParam);
}

bool OdGeNurbCurve3d::convertToFitData(OdGe::OdGeKnotParameterization knotParam)
{
  return nurbImpl()->convertToFitData(knotParam);
}

bool OdGeNurbCurve3d::convertToPeriodic()
{
  nurbImpl()->convertToPeriodic();
  return true;
}

bool OdGeNurbCurve3d::modifyPositionAndTangent(double param, const OdGePoint3d& point,
                                               const OdGeVector3d* pDeriv)
{
  return nurbImpl()->modifyPositionAndTangent(param, point, pDeriv);
}

int OdGeNurbCurve3d::storedFlag() const
{
  return nurbImpl()->storedFlag();
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setStoredFlag(int value)
{
  nurbImpl()->setStoredFlag(value);
  return *this;
}

bool OdGeNurbCurve3d::evalMode() const
{
  return nurbImpl()->evalMode();
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setEvalMode(bool evalMode)
{
  nurbImpl()->setEvalMode(evalMode);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::operator=(const OdGeNurbCurve3d& source)
{
  if (this == &source)
    return *this;
  if (m_pImpl && source.m_pImpl && m_pImpl->type() == OdGe::kNurbCurve3d &&
      source.m_pImpl->type() == OdGe::kNurbCurve3d)
    *nurbImpl() = *source.nurbImpl();
  else
    OdGeEntity3d::operator=(source);
  return *this;
}
