// NURBS curve evaluation and queries: points and derivatives through SISL's
// evaluator, parameters of points, ranges, closedness, planarity, straightness,
// degeneracy, length, display sampling and the definition accessors.
#include <cmath>
#include <utility>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePosition3d.h"
#include "Ge/OdGePointSetUtils.h"
#include "OdError.h"
#include "OdGeNurbSisl.h"
#include "OdGe_NurbCurve3dImpl.h"

namespace
{
// Evaluation buffers up to this many values live on the stack.
constexpr int kStackValues = 64;
}  // namespace

// ---- Definition accessors ----

bool OdGe_NurbCurve3dImpl::isRational() const
{
  ensureDefinition();
  return m_pCurve && m_pCurve->ikind == 2;
}

int OdGe_NurbCurve3dImpl::degree() const
{
  ensureDefinition();
  if (m_knotsOnly)
    return m_knotsOnlyDegree;
  return m_pCurve ? m_pCurve->ik - 1 : 0;
}

int OdGe_NurbCurve3dImpl::order() const
{
  return degree() + 1;
}

int OdGe_NurbCurve3dImpl::numKnots() const
{
  ensureDefinition();
  if (m_knotsOnly)
    return m_knots.length();
  return m_pCurve ? m_pCurve->in + m_pCurve->ik : 0;
}

const OdGeKnotVector& OdGe_NurbCurve3dImpl::knots() const
{
  ensureDefinition();
  if (m_knotsOnly)
    return m_knots;
  if (m_pCurve)
    m_knots.set(m_pCurve->in + m_pCurve->ik, m_pCurve->et, 1.0e-9);
  else
    m_knots = OdGeKnotVector(1.0e-9);
  return m_knots;
}

double OdGe_NurbCurve3dImpl::knotAt(int index) const
{
  ensureDefinition();
  if (m_knotsOnly)
    return m_knots[index];
  if (!m_pCurve || index < 0 || index >= m_pCurve->in + m_pCurve->ik)
    throw OdError_InvalidIndex();
  return m_pCurve->et[index];
}

int OdGe_NurbCurve3dImpl::numControlPoints() const
{
  ensureDefinition();
  return m_pCurve ? m_pCurve->in : 0;
}

OdGePoint3d OdGe_NurbCurve3dImpl::controlPointAt(int index) const
{
  ensureDefinition();
  if (!m_pCurve || index < 0 || index >= m_pCurve->in)
    throw OdError_InvalidIndex();
  return pointFrom(m_pCurve->ecoef + index * m_pCurve->idim);
}

int OdGe_NurbCurve3dImpl::numWeights() const
{
  return isRational() ? m_pCurve->in : 0;
}

double OdGe_NurbCurve3dImpl::weightAt(int index) const
{
  if (!isRational() || index < 0 || index >= m_pCurve->in)
    throw OdError_InvalidIndex();
  const int stride = m_pCurve->idim + 1;
  return m_pCurve->rcoef[index * stride + m_pCurve->idim];
}

void OdGe_NurbCurve3dImpl::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                             OdGeKnotVector& knots,
                                             OdGePoint3dArray& controlPoints,
                                             OdGeDoubleArray& weights) const
{
  ensureDefinition();
  periodic = m_periodic;
  if (!m_pCurve)
  {
    rational = false;
    degree = 0;
    knots.setLogicalLength(0);
    controlPoints.clear();
    weights.clear();
    return;
  }
  const int n = m_pCurve->in;
  rational = m_pCurve->ikind == 2;
  degree = m_pCurve->ik - 1;
  controlPoints.resize(static_cast<OdUInt32>(n));
  for (int i = 0; i < n; ++i)
    controlPoints[i] = pointFrom(m_pCurve->ecoef + i * m_pCurve->idim);
  if (rational)
  {
    weights.resize(static_cast<OdUInt32>(n));
    const int stride = m_pCurve->idim + 1;
    for (int i = 0; i < n; ++i)
      weights[i] = m_pCurve->rcoef[i * stride + m_pCurve->idim];
  }
  else
    weights.clear();
  // The caller's knot vector keeps its tolerance.
  knots.set(n + m_pCurve->ik, m_pCurve->et, knots.tolerance());
}

void OdGe_NurbCurve3dImpl::recordRange(double& start, double& end) const
{
  if (!m_pCurve)
  {
    start = end = 0.0;
    return;
  }
  start = m_pCurve->et[m_pCurve->ik - 1];
  end = m_pCurve->et[m_pCurve->in];
}

double OdGe_NurbCurve3dImpl::startParam() const
{
  ensureDefinition();
  if (m_interval.isBoundedBelow())
    return m_interval.lowerBound();
  double start, end;
  recordRange(start, end);
  return start;
}

double OdGe_NurbCurve3dImpl::endParam() const
{
  ensureDefinition();
  if (m_interval.isBoundedAbove())
    return m_interval.upperBound();
  double start, end;
  recordRange(start, end);
  return end;
}

void OdGe_NurbCurve3dImpl::getInterval(OdGeInterval& range) const
{
  range.set(startParam(), endParam());
}

void OdGe_NurbCurve3dImpl::getInterval(OdGeInterval& range, OdGePoint3d& startPnt,
                                       OdGePoint3d& endPnt) const
{
  getInterval(range);
  startPnt = startPoint();
  endPnt = endPoint();
}

OdGePoint3d OdGe_NurbCurve3dImpl::startPoint() const
{
  return evalPoint(startParam());
}

OdGePoint3d OdGe_NurbCurve3dImpl::endPoint() const
{
  return evalPoint(endParam());
}

bool OdGe_NurbCurve3dImpl::hasStartPoint(OdGePoint3d& point) const
{
  point = startPoint();
  return true;
}

bool OdGe_NurbCurve3dImpl::hasEndPoint(OdGePoint3d& point) const
{
  point = endPoint();
  return true;
}

// ---- Evaluation ----

OdGePoint3d OdGe_NurbCurve3dImpl::pointFrom(const double* values) const
{
  return m_dimension == 2 ? OdGePoint3d(values[0], values[1], 0.0)
                          : OdGePoint3d(values[0], values[1], values[2]);
}

bool OdGe_NurbCurve3dImpl::isClosedOrPeriodic(const OdGeTol& tol) const
{
  if (!m_pCurve)
    return false;
  double period = 0.0;
  if (isPeriodic(period))
    return true;
  int status = 0;
  s1364(m_pCurve, tol.equalPoint(), &status);
  return status == 1;
}

double OdGe_NurbCurve3dImpl::clampParam(double param) const
{
  double start, end;
  recordRange(start, end);
  if (start > end)
  {
    OdGeContext::errorFunc(eNotApplicable);
    return 0.0;
  }
  if ((param < start || param > end) && end > start && isClosedOrPeriodic(m_fitTolerance))
  {
    const double period = end - start;
    param += std::ceil((start - param) / period) * period;
  }
  if (param < start)
    param = start;
  else if (param > end)
    param = end;
  return param;
}

bool OdGe_NurbCurve3dImpl::evaluate(double param, int numDeriv, int& hint, double* out) const
{
  if (!std::isfinite(param))
  {
    // Nothing to evaluate at: a NaN or infinite parameter is a caller error.
    OdGeContext::errorFunc(eInvalidInput);
    return false;
  }
  const double t = clampParam(param);
  int status = 0;
  s1221(m_pCurve, numDeriv, t, &hint, out, &status);
  if (status < 0)
  {
    // SISL could not evaluate: report instead of handing out its buffer.
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return false;
  }
  return true;
}

OdGePoint3d OdGe_NurbCurve3dImpl::evalPoint(double param) const
{
  // The knot span of the previous call is the search hint of this one.
  return evalPoint(param, m_evalHint);
}

OdGePoint3d OdGe_NurbCurve3dImpl::evalPoint(double param, int& hint) const
{
  // The hot path of drawing: a parameter inside the range of an existing
  // record goes straight to SISL (which checks the hint, so any hint gives the
  // same point). NaN fails both comparisons and takes the checked path.
  const SISLCurve* pCurve = m_pCurve;
  if (pCurve && param >= pCurve->et[pCurve->ik - 1] && param <= pCurve->et[pCurve->in])
  {
    double values[3];
    int status = 0;
    s1221(const_cast<SISLCurve*>(pCurve), 0, param, &hint, values, &status);
    if (status >= 0)
      return m_dimension == 2 ? OdGePoint3d(values[0], values[1], 0.0)
                              : OdGePoint3d(values[0], values[1], values[2]);
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return OdGePoint3d::kOrigin;
  }
  ensureDefinition();
  if (!m_pCurve)
    return OdGePoint3d::kOrigin;
  double values[4];
  if (!evaluate(param, 0, hint, values))
    return OdGePoint3d::kOrigin;
  return pointFrom(values);
}

OdGePoint3d OdGe_NurbCurve3dImpl::evalPoint(double param, int numDeriv,
                                            OdGeVector3dArray& derivatives) const
{
  ensureDefinition();
  // Derivatives beyond a million are a caller error, not a request to honour.
  if (!m_pCurve || numDeriv < 0 || numDeriv > (1 << 20))
  {
    derivatives.clear();
    if (m_pCurve)
      OdGeContext::errorFunc(eInvalidInput);
    return OdGePoint3d::kOrigin;
  }
  // Derivatives above the degree vanish: SISL computes up to the order only.
  const int computed = numDeriv < m_pCurve->ik ? numDeriv : m_pCurve->ik;
  const int dim = m_pCurve->idim;
  const int count = (computed + 1) * dim;
  double stackValues[kStackValues];
  OdGeDoubleArray heapValues;
  double* values = stackValues;
  if (count > kStackValues)
  {
    heapValues.resize(static_cast<OdUInt32>(count));
    values = heapValues.begin();
  }
  if (!evaluate(param, computed, m_evalHint, values))
  {
    derivatives.clear();
    return OdGePoint3d::kOrigin;
  }
  derivatives.resize(static_cast<OdUInt32>(numDeriv));
  for (int k = 1; k <= numDeriv; ++k)
  {
    if (k > computed)
    {
      derivatives[k - 1] = OdGeVector3d();
      continue;
    }
    const double* d = values + k * dim;
    derivatives[k - 1] = dim == 2 ? OdGeVector3d(d[0], d[1], 0.0) : OdGeVector3d(d[0], d[1], d[2]);
  }
  return pointFrom(values);
}

// ---- Queries ----

double OdGe_NurbCurve3dImpl::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
  ensureDefinition();
  if (!m_pCurve)
    return 0.0;
  double coords[3] = {point.x, point.y, point.z};
  double param = 0.0, distance = 0.0;
  int status = 0;
  s1957(m_pCurve, coords, m_pCurve->idim, 0.0, tol.equalPoint(), &param, &distance, &status);
  if (status >= 0 && distance <= tol.equalPoint())
    return param;
  int numPoints = 0, numCurves = 0;
  double* params = nullptr;
  SISLIntcurve** curves = nullptr;
  int globalStatus = 0;
  s1953(m_pCurve, coords, m_pCurve->idim, 0.0, tol.equalPoint(), &numPoints, &params, &numCurves,
        &curves, &globalStatus);
  if (globalStatus >= 0 && numPoints > 0 && params)
    param = params[0];
  else if (globalStatus >= 0 && numCurves > 0 && curves && curves[0] && curves[0]->epar1)
    param = curves[0]->epar1[0];
  if (params)
    free(params);
  if (curves)
    freeIntcrvlist(curves, numCurves);
  return param;
}

bool OdGe_NurbCurve3dImpl::isOn(double param, const OdGeTol& tol) const
{
  const double p = tol.equalPoint();
  return startParam() + p < param && param < endParam() - p;
}

bool OdGe_NurbCurve3dImpl::isClosed(const OdGeTol& tol) const
{
  ensureDefinition();
  if (!m_pCurve)
    return false;
  if (!m_interval.isBounded() && m_fitPoints.size() > 0)
  {
    if (m_fitPoints.first().isEqualTo(m_fitPoints.last(), tol))
      return true;
  }
  return startPoint().isEqualTo(endPoint(), tol);
}

bool OdGe_NurbCurve3dImpl::isPeriodic(double& period) const
{
  if (m_periodic)
  {
    period = endParam() - startParam();
    return true;
  }
  period = 0.0;
  return false;
}

bool OdGe_NurbCurve3dImpl::isPlanar(OdGePlane& plane, const OdGeTol& tol) const
{
  if (m_dimension == 2)
    return true;
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knotVector;
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(degree, rational, periodic, knotVector, points, weights);
  return odgeFitPlane(points, plane, tol) == 0;
}

bool OdGe_NurbCurve3dImpl::isLinear(OdGeLine3d& line, const OdGeTol& tol) const
{
  if (isClosed(tol))
    return false;
  ensureDefinition();
  if (!m_pCurve)
    return false;
  const OdGePoint3d start = startPoint();
  const OdGePoint3d end = endPoint();
  // Every control point within the point tolerance of the line through the ends
  // (of the start point when both ends coincide).
  const OdGeVector3d dir = end - start;
  const double dirSq = dir.lengthSqrd();
  const double limitSq = tol.equalPoint() * tol.equalPoint();
  const int n = m_pCurve->in;
  for (int i = 0; i < n; ++i)
  {
    const OdGeVector3d r = controlPointAt(i) - start;
    const double distSq =
        dirSq > 0.0 ? r.crossProduct(dir).lengthSqrd() / dirSq : r.lengthSqrd();
    if (distSq > limitSq)
      return false;
  }
  const OdGeLine3d candidate(start, end);
  line = candidate;
  return true;
}

bool OdGe_NurbCurve3dImpl::isDegenerate(OdGeEntity3d*& pConvertedEntity, const OdGeTol& tol) const
{
  pConvertedEntity = nullptr;
  ensureDefinition();
  if (!m_pCurve || m_pCurve->in == 0)
    return true;
  int degenerate = 0, status = 0;
  s1451(m_pCurve, tol.equalPoint(), &degenerate, &status);
  if (status < 0 || !degenerate)
    return false;
  pConvertedEntity = new OdGePosition3d(controlPointAt(0));
  return true;
}

bool OdGe_NurbCurve3dImpl::isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const
{
  OdGeEntity3d* pEntity = nullptr;
  if (!isDegenerate(pEntity, tol))
    return false;
  if (pEntity)
  {
    degenerateType = pEntity->type();
    delete pEntity;
  }
  return true;
}

double OdGe_NurbCurve3dImpl::length(double fromParam, double toParam, double tol) const
{
  ensureDefinition();
  if (!m_pCurve)
    return 0.0;
  if (fromParam > toParam)
    std::swap(fromParam, toParam);
  OdGe_NurbCurve3dImpl trimmed(*this);
  trimmed.hardTrimByParams(fromParam, toParam);
  if (!trimmed.m_pCurve)
    return 0.0;
  double result = 0.0;
  int status = 0;
  s1251(trimmed.m_pCurve, tol > 1e-6 ? tol : 1e-6, &result, &status);
  return result;
}

OdGeBoundBlock3d OdGe_NurbCurve3dImpl::orthoBoundBlock() const
{
  OdGePoint3dArray samples;
  appendSamplePoints(startParam(), endParam(), 1e-6, samples, nullptr);
  if (samples.isEmpty())
    return OdGeBoundBlock3d();
  OdGePoint3d lo = samples[0], hi = samples[0];
  for (OdUInt32 i = 1; i < samples.size(); ++i)
  {
    const OdGePoint3d& p = samples[i];
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
  }
  return OdGeBoundBlock3d(lo, hi);
}

void OdGe_NurbCurve3dImpl::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                              OdGePoint3dArray& pointArray,
                                              OdGeDoubleArray* pParamArray) const
{
  ensureDefinition();
  if (!m_pCurve)
    return;
  if (!std::isfinite(fromParam) || !std::isfinite(toParam) || std::isnan(approxEps))
  {
    OdGeContext::errorFunc(eInvalidInput);
    return;
  }
  // The largest side of the control points' box.
  const int n = m_pCurve->in;
  const int dim = m_pCurve->idim;
  double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
  for (int j = 0; j < dim; ++j)
    lo[j] = hi[j] = m_pCurve->ecoef[j];
  for (int i = 1; i < n; ++i)
    for (int j = 0; j < dim; ++j)
    {
      const double v = m_pCurve->ecoef[i * dim + j];
      lo[j] = std::min(lo[j], v);
      hi[j] = std::max(hi[j], v);
    }
  const double box = std::max(hi[0] - lo[0], std::max(hi[1] - lo[1], hi[2] - lo[2]));
  double deviation;
  if (approxEps < 0.0)
    deviation = -approxEps;
  else if (approxEps == 0.0)
    deviation = box / 1000.0;
  else
    deviation = std::max(box * 1e-8, approxEps);
  deviation = std::max(deviation, 5e-10);

  double start, end;
  recordRange(start, end);
  const double period = end - start;
  if (!(period > 1e-10))
    return;
  if (fromParam > toParam && isClosedOrPeriodic(OdGeTol(deviation, deviation)))
  {
    // Walk forward across the seam of a closed curve. Whole periods at once, so a
    // far-away start cannot loop for long.
    toParam += std::ceil((fromParam - toParam) / period) * period;
  }
  if (approxEps >= 0.0 && box == 0.0)
  {
    pointArray.append(evalPoint(fromParam));
    pointArray.append(evalPoint(toParam));
    if (pParamArray)
    {
      pParamArray->append(fromParam);
      pParamArray->append(toParam);
    }
    return;
  }
  const OdGePoint3d first = pointFrom(m_pCurve->ecoef);
  if (first.asVector().lengthSqrd() > 1e10)
  {
    // Far from the origin the subdivision's chord tests lose digits: sample a
    // copy moved to the origin and move the points back.
    OdGe_NurbCurve3dImpl moved(*this);
    moved.purgeFitData();
    moved.transformBy(OdGeMatrix3d::translation(-first.asVector()));
    const OdUInt32 before = pointArray.size();
    moved.OdGeCurve3dImpl::appendSamplePoints(fromParam, toParam, deviation, pointArray,
                                              pParamArray);
    const OdGeVector3d back = first.asVector();
    for (OdUInt32 i = before; i < pointArray.size(); ++i)
      pointArray[i] += back;
    return;
  }
  OdGeCurve3dImpl::appendSamplePoints(fromParam, toParam, deviation, pointArray, pParamArray);
}
