// NURBS curve editing: transformation, reversal, interval, splitting, trimming,
// joining, knot, control point and weight edits, degree elevation, closing and
// moving the curve through a point.
#include <cmath>

#include "Ge/OdGeBSplineBasis.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "OdError.h"
#include "OdGeNurbSisl.h"
#include "OdGe_NurbCurve3dImpl.h"

namespace
{
void reportError(OdResult code)
{
  OdGeContext::errorFunc(code);
}

// A record rebuilt from the arrays of another; SISL caches boxes and directions
// in a record, so a record whose coefficients were written in place is replaced
// by a fresh one.
SISLCurve* freshRecord(const SISLCurve* pCurve)
{
  double* coefficients = pCurve->ikind == 2 ? pCurve->rcoef : pCurve->ecoef;
  return newCurve(pCurve->in, pCurve->ik, pCurve->et, coefficients, pCurve->ikind, pCurve->idim, 1);
}

// Wraps a SISL record into a new public curve of the given dimension.
OdGeNurbCurve3d* makeFront(SISLCurve* pCurve, int dimension, bool periodic)
{
  OdGeNurbCurve3d* pFront = new OdGeNurbCurve3d();
  OdGe_NurbCurve3dImpl* pImpl = static_cast<OdGe_NurbCurve3dImpl*>(pFront->impl());
  pImpl->adoptSislCurve(pCurve, dimension, periodic);
  return pFront;
}
}  // namespace

void OdGe_NurbCurve3dImpl::adoptSislCurve(SISLCurve* pCurve, int dimension, bool periodic)
{
  purgeFitData();
  m_dimension = dimension == 2 ? 2 : 3;
  m_interval.set();
  adoptRecord(pCurve);
  m_knotsOnly = false;
  m_periodic = periodic;
}

void OdGe_NurbCurve3dImpl::refreshRecord()
{
  if (!m_pCurve)
    return;
  SISLCurve* pFresh = freshRecord(m_pCurve);
  if (!pFresh)
    throw OdError(eOutOfMemory);
  adoptRecord(pFresh);
}

// ---- Transformation and reversal ----

OdGeEntity3dImpl& OdGe_NurbCurve3dImpl::transformBy(const OdGeMatrix3d& xfm)
{
  const OdGeTol& tol = OdGeContext::defaultTol;
  if (hasFitData() && xfm.isUniScaledOrtho(tol) && !xfm.isPerspective(tol))
  {
    const double startLength = m_startTangent.length();
    const double endLength = m_endTangent.length();
    for (OdUInt32 i = 0; i < m_fitPoints.size(); ++i)
      m_fitPoints[i].transformBy(xfm);
    m_startTangent.transformBy(xfm);
    m_endTangent.transformBy(xfm);
    OdArray<double> pieceLengths;
    for (OdUInt32 i = 0; i < m_fitPieces.size(); ++i)
    {
      OdGeNurbFitPiece& piece = m_fitPieces[i];
      pieceLengths.append(piece.m_startTangent.length());
      pieceLengths.append(piece.m_endTangent.length());
      for (OdUInt32 j = 0; j < piece.m_fitPoints.size(); ++j)
        piece.m_fitPoints[j].transformBy(xfm);
      piece.m_startTangent.transformBy(xfm);
      piece.m_endTangent.transformBy(xfm);
    }
    // Rebuild with the knots of the current definition, so the parameters stay.
    const int former = m_knotParam;
    m_knotParam = OdGe::kCustomParameterization;
    const OdGeNurbFitPieceArray pieces = m_fitPieces;
    dropDefinition();
    m_fitPieces = pieces;
    computeFromFitData();
    m_knotParam = former;
    const OdGeTol unitTol(1e-10, 1e-10);
    auto rescale = [&unitTol](OdGeVector3d& v, double len) {
      if (v.isZeroLength(unitTol))
        return;
      v.normalize(unitTol);
      v *= len;
    };
    rescale(m_startTangent, startLength);
    rescale(m_endTangent, endLength);
    for (OdUInt32 i = 0; i < m_fitPieces.size(); ++i)
    {
      rescale(m_fitPieces[i].m_startTangent, pieceLengths[2 * i]);
      rescale(m_fitPieces[i].m_endTangent, pieceLengths[2 * i + 1]);
    }
    return *this;
  }
  purgeFitData();
  if (!m_pCurve)
    return *this;
  const int n = m_pCurve->in;
  const int dim = m_pCurve->idim;
  const auto& e = xfm.entry;
  if (m_pCurve->ikind == 2)
  {
    double* r = m_pCurve->rcoef;
    for (int i = 0; i < n; ++i, r += dim + 1)
    {
      const double hx = r[0], hy = r[1], hz = dim == 3 ? r[2] : 0.0, w = r[dim];
      double out[4];
      for (int row = 0; row < 4; ++row)
        out[row] = e[row][0] * hx + e[row][1] * hy + e[row][2] * hz + e[row][3] * w;
      // The new weight is the fourth component; the point keeps its projection.
      r[0] = out[0];
      r[1] = out[1];
      if (dim == 3)
        r[2] = out[2];
      r[dim] = out[3];
    }
  }
  else
  {
    const bool projective = std::fabs(e[3][0]) > tol.equalVector() ||
                            std::fabs(e[3][1]) > tol.equalVector() ||
                            std::fabs(e[3][2]) > tol.equalVector() ||
                            std::fabs(e[3][3] - 1.0) > tol.equalVector();
    double* c = m_pCurve->ecoef;
    for (int i = 0; i < n; ++i, c += dim)
    {
      const double x = c[0], y = c[1], z = dim == 3 ? c[2] : 0.0;
      double out[3];
      for (int row = 0; row < 3; ++row)
        out[row] = e[row][0] * x + e[row][1] * y + e[row][2] * z + e[row][3];
      if (projective)
      {
        const double w = e[3][0] * x + e[3][1] * y + e[3][2] * z + e[3][3];
        for (double& v : out)
          v /= w;
      }
      for (int j = 0; j < dim; ++j)
        c[j] = out[j];
    }
  }
  refreshRecord();
  return *this;
}

OdGeCurve3dImpl& OdGe_NurbCurve3dImpl::reverseParam()
{
  clearPieces();
  ensureDefinition();
  double first = 0.0, last = 0.0;
  if (m_pCurve)
  {
    first = m_pCurve->et[0];
    last = m_pCurve->et[m_pCurve->in + m_pCurve->ik - 1];
    s1706(m_pCurve);
    refreshRecord();
    // An interval of the old parameters maps to the mirrored ones.
    if (m_interval.isBounded())
      m_interval.set(first + last - m_interval.upperBound(), first + last - m_interval.lowerBound());
  }
  // The fit data describes the reversed curve: points reversed, the end
  // tangents exchanged and pointing the new way.
  const OdGeVector3d start = m_startTangent;
  m_startTangent = -m_endTangent;
  m_endTangent = -start;
  std::swap(m_startTangentDefined, m_endTangentDefined);
  const int count = static_cast<int>(m_fitPoints.size());
  for (int i = 0, j = count - 1; i < j; ++i, --j)
    std::swap(m_fitPoints[i], m_fitPoints[j]);
  if (m_knotParam == OdGe::kCustomParameterization && !m_knots.isEmpty())
  {
    const double sum = m_knots[0] + m_knots[m_knots.length() - 1];
    m_knots.reverse();
    for (int i = 0; i < m_knots.length(); ++i)
      m_knots[i] += sum;
  }
  return *this;
}

bool OdGe_NurbCurve3dImpl::setInterval(const OdGeInterval& range)
{
  if (!range.isBounded())
    return false;
  ensureDefinition();
  if (!isClosedOrPeriodic(m_fitTolerance))
  {
    double start, end;
    recordRange(start, end);
    if (range.lowerBound() < start || range.upperBound() > end)
      return false;
  }
  m_interval = range;
  return true;
}

// ---- Splitting, trimming, joining ----

void OdGe_NurbCurve3dImpl::getSplitCurves(double param, OdGeCurve3d*& piece1,
                                          OdGeCurve3d*& piece2) const
{
  piece1 = nullptr;
  piece2 = nullptr;
  ensureDefinition();
  if (!m_pCurve)
    return;
  double start, end;
  recordRange(start, end);
  if (std::fabs(param - start) <= 1e-9)
    param = start;
  else if (std::fabs(param - end) <= 1e-9)
    param = end;
  else if (!(param > start && param < end))
  {
    reportError(eInvalidInput);
    return;
  }
  SISLCurve* pFirst = nullptr;
  SISLCurve* pSecond = nullptr;
  int status = 0;
  // A cut at an end leaves the whole curve on one side (SISL's subdivision is
  // not asked: it copies overlapping memory for a cut at the start).
  if (param == start)
    pSecond = copyCurve(m_pCurve);
  else if (param == end)
    pFirst = copyCurve(m_pCurve);
  else
    s1710(m_pCurve, param, &pFirst, &pSecond, &status);
  auto wrap = [this](SISLCurve* pCurve) -> OdGeCurve3d* {
    if (!pCurve)
      return nullptr;
    OdGeNurbCurve3d* pFront = makeFront(pCurve, m_dimension, false);
    if (m_periodic && pFront->isClosed())
      static_cast<OdGe_NurbCurve3dImpl*>(pFront->impl())->m_periodic = true;
    return pFront;
  };
  piece1 = wrap(pFirst);
  piece2 = wrap(pSecond);
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::hardTrimByParams(double newStartParam,
                                                             double newEndParam)
{
  purgeFitData();
  ensureDefinition();
  if (!m_pCurve)
    return *this;
  double start, end;
  recordRange(start, end);
  if (!(newStartParam >= start) || !(newEndParam <= end) || newStartParam > newEndParam)
  {
    reportError(eInvalidInput);
    return *this;
  }
  if (std::fabs(newStartParam - newEndParam) <= 1e-10)
  {
    dropDefinition();
    return *this;
  }
  // Splits the curve at a parameter and keeps the part after it (or before).
  auto keepSide = [this](double at, bool keepAfter) {
    SISLCurve* pFirst = nullptr;
    SISLCurve* pSecond = nullptr;
    int status = 0;
    s1710(m_pCurve, at, &pFirst, &pSecond, &status);
    SISLCurve* pKept = keepAfter ? pSecond : pFirst;
    SISLCurve* pDropped = keepAfter ? pFirst : pSecond;
    if (pDropped)
      freeCurve(pDropped);
    if (pKept)
      adoptRecord(pKept);
    m_periodic = false;
  };
  if (std::fabs(newStartParam - start) > 1e-10)
    keepSide(newStartParam, true);
  if (std::fabs(newEndParam - end) > 1e-10)
    keepSide(newEndParam, false);
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::joinWith(const OdGe_NurbCurve3dImpl& curve)
{
  purgeFitData();
  ensureDefinition();
  curve.ensureDefinition();
  if (!m_pCurve || !curve.m_pCurve || m_pCurve->idim != curve.m_pCurve->idim ||
      isClosed(OdGeContext::defaultTol) || curve.isClosed(OdGeContext::defaultTol) ||
      !endPoint().isEqualTo(curve.startPoint()))
  {
    reportError(eInvalidInput);
    return *this;
  }
  SISLCurve* pJoined = nullptr;
  int status = 0;
  s1715(m_pCurve, curve.m_pCurve, 1, 0, &pJoined, &status);
  if (!pJoined || status < 0)
  {
    if (pJoined)
      freeCurve(pJoined);
    reportError(eInvalidInput);
    return *this;
  }
  adoptRecord(pJoined);
  return *this;
}

// ---- Knots, control points, weights ----

OdGeSplineEnt3dImpl& OdGe_NurbCurve3dImpl::setKnotAt(int index, double val)
{
  purgeFitData();
  ensureDefinition();
  if (!m_pCurve || index < 0 || index >= m_pCurve->in + m_pCurve->ik)
    throw OdError_InvalidIndex();
  m_pCurve->et[index] = val;
  refreshRecord();
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::insertKnot(double newKnot)
{
  ensureDefinition();
  if (!m_pCurve || !std::isfinite(newKnot))
    return *this;
  SISLCurve* pNew = nullptr;
  int status = 0;
  s1017(m_pCurve, &pNew, newKnot, &status);
  if (pNew && status >= 0)
    adoptRecord(pNew);
  else if (pNew)
    freeCurve(pNew);
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::addKnot(double newKnot)
{
  ensureDefinition();
  if (!m_pCurve)
    return *this;
  const int count = m_pCurve->in + m_pCurve->ik;
  for (int i = 0; i < count; ++i)
    if (std::fabs(m_pCurve->et[i] - newKnot) <= 1.0e-9)
      return *this;
  return insertKnot(newKnot);
}

OdGeSplineEnt3dImpl& OdGe_NurbCurve3dImpl::setControlPointAt(int index, const OdGePoint3d& point)
{
  ensureDefinition();
  if (!m_pCurve || index < 0 || index >= m_pCurve->in)
    throw OdError_InvalidIndex();
  purgeFitData();
  const int dim = m_pCurve->idim;
  for (int j = 0; j < dim; ++j)
    m_pCurve->ecoef[index * dim + j] = point[static_cast<unsigned>(j)];
  if (m_pCurve->ikind == 2)
  {
    double* r = m_pCurve->rcoef + index * (dim + 1);
    for (int j = 0; j < dim; ++j)
      r[j] = point[static_cast<unsigned>(j)] * r[dim];
  }
  refreshRecord();
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::setWeightAt(int index, double weight)
{
  ensureDefinition();
  if (!m_pCurve || index < 0 || index >= m_pCurve->in)
    throw OdError_InvalidIndex();
  if (!(weight > 0.0) || !std::isfinite(weight))
  {
    // A zero, negative or NaN weight has no point to stand for.
    reportError(eGeneralModelingFailure);
    return *this;
  }
  purgeFitData();
  if (m_pCurve->ikind != 2)
    makeRational(1.0);
  if (!m_pCurve || m_pCurve->ikind != 2)
    return *this;
  const int dim = m_pCurve->idim;
  double* r = m_pCurve->rcoef + index * (dim + 1);
  const double* p = m_pCurve->ecoef + index * dim;
  for (int j = 0; j < dim; ++j)
    r[j] = p[j] * weight;
  r[dim] = weight;
  refreshRecord();
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeRational(double weight)
{
  purgeFitData();
  if (!m_pCurve)
    return *this;
  int deg = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knotVector(1.0e-9);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(deg, rational, periodic, knotVector, points, weights);
  weights.resize(points.size());
  for (OdUInt32 i = 0; i < weights.size(); ++i)
    weights[i] = weight;
  setDefinition(deg, knotVector, points, weights, periodic);
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::elevateDegree(int plusDegree)
{
  ensureDefinition();
  if (!m_pCurve || plusDegree <= 0 || plusDegree > 60)
    return *this;
  SISLCurve* pNew = nullptr;
  int status = 0;
  s1750(m_pCurve, m_pCurve->ik + plusDegree, &pNew, &status);
  if (pNew && status >= 0)
    adoptRecord(pNew);
  else if (pNew)
    freeCurve(pNew);
  return *this;
}

bool OdGe_NurbCurve3dImpl::addControlPointAt(double newKnot, const OdGePoint3d& point,
                                             double weight)
{
  ensureDefinition();
  if (!m_pCurve)
    return false;
  int q = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector k(1.0e-9);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(q, rational, periodic, k, points, weights);
  const int length = k.length();
  if (!(newKnot > k[0]) || !(newKnot < k[length - 1]))
    return false;
  const int c = odgeFindSpan(k, q, newKnot);
  if (c < 0)
    return false;
  const double h = k[c + 1] - k[c];
  int index = c - q + 1;
  if ((c == q && newKnot - k[c] > h / 3.0) ||
      (c == length - q - 2 && h / 3.0 > k[length - q - 1] - newKnot))
    ++index;
  points.insertAt(static_cast<OdUInt32>(index), point);
  if (rational)
    weights.insertAt(static_cast<OdUInt32>(index), weight);
  k.insert(newKnot);
  purgeFitData();
  setDefinition(q, k, points, weights, periodic);
  return true;
}

bool OdGe_NurbCurve3dImpl::deleteControlPointAt(int index)
{
  ensureDefinition();
  if (!m_pCurve || index < 0 || index >= m_pCurve->in)
    return false;
  int q = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector k(1.0e-9);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(q, rational, periodic, k, points, weights);
  const int m = k.length();
  int knotIndex = index + q + 1;
  if (knotIndex < q + 3)
    knotIndex = q + 1;
  else if (knotIndex > m - q - 2)
    knotIndex = m - q - 2;
  points.removeAt(static_cast<OdUInt32>(index));
  if (rational)
    weights.removeAt(static_cast<OdUInt32>(index));
  k.removeAt(knotIndex);
  purgeFitData();
  setDefinition(q, k, points, weights, periodic);
  return true;
}

// ---- Closing ----

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makeClosed()
{
  if (isClosed(OdGeTol(1e-10, 1e-10)))
    return *this;
  const int n = static_cast<int>(m_fitPoints.size());
  if (n > 0)
  {
    clearPieces();
    const int deg = 3;
    if (m_knotParam == OdGe::kCustomParameterization && m_knots.length() > deg + 1)
    {
      const int v = m_knots.length() - deg;
      m_knots.insertAt(v - 1, (m_knots[v - 2] + m_knots[v - 1]) / 2.0, 1);
    }
    if (!m_startTangentDefined)
    {
      m_startTangent = m_fitPoints[n > 1 ? 1 : 0] - m_fitPoints[n - 1];
      m_startTangent.normalize();
      m_startTangentDefined = true;
    }
    m_endTangent = m_startTangent;
    m_endTangentDefined = true;
    m_fitPoints.append(m_fitPoints[0]);
    dropDefinition();
    purgeFitData();
    m_periodic = true;
    return *this;
  }
  if (!m_pCurve)
    return *this;
  if (m_pCurve->ik - 1 < 3)
    elevateDegree(3 - (m_pCurve->ik - 1));
  OdGeVector3dArray d0, d1;
  evalPoint(startParam(), 1, d0);
  evalPoint(endParam(), 1, d1);
  if (d0.isEmpty() || d1.isEmpty())
    return *this;
  int q = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector k(1.0e-9);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(q, rational, periodic, k, points, weights);
  const int count = static_cast<int>(points.size());
  const OdGePoint3d p0 = points[0];
  const OdGePoint3d pn = points[count - 1];
  // The lines (P0, -d0) and (Pn, d1) at their closest points: a and b in units
  // of the two direction vectors.
  const OdGeVector3d u = -d0[0];
  const OdGeVector3d v = d1[0];
  const OdGeVector3d w0 = p0 - pn;
  const double aa = u.dotProduct(u), bb = u.dotProduct(v), cc = v.dotProduct(v);
  const double dd = u.dotProduct(w0), ee = v.dotProduct(w0);
  const double denom = aa * cc - bb * bb;
  double a = 0.0, b = 0.0;
  if (std::fabs(denom) > 1e-300 && std::isfinite(denom))
  {
    a = (bb * ee - cc * dd) / denom;
    b = (aa * ee - bb * dd) / denom;
  }
  double f;
  if (a == 0.0 && b == 0.0)
    f = 0.0;
  else if (a < 0.0 && b < 0.0)
    f = 4.0;
  else
  {
    const double x = a >= 0.0 ? (b >= 0.0 ? std::min(a, b) : std::min(a, 1.0)) : b;
    f = x > 0.0 ? 0.64 * x : 4.0;
  }
  const double l = p0.distanceTo(pn);
  points.append(pn + d1[0] * f);
  points.append(p0 - d0[0] * f);
  points.append(p0);
  if (rational)
  {
    const double lastWeight = weights[count - 1];
    weights.append(lastWeight);
    weights.append(lastWeight);
    weights.append(lastWeight);
    weights[0] = lastWeight;
  }
  const double t = k[k.length() - 1];
  k.setLogicalLength(count + 3 + q + 1);
  for (int i = count + 3; i <= count + q + 3; ++i)
    k[i] = t + l;
  setDefinition(q, k, points, weights, false);
  m_periodic = true;
  return *this;
}

OdGe_NurbCurve3dImpl& OdGe_NurbCurve3dImpl::makePeriodic()
{
  return makeClosed();
}

void OdGe_NurbCurve3dImpl::convertToPeriodic()
{
  if (hasFitData())
  {
    closedFitInterpolation();
    return;
  }
  ensureDefinition();
  if (!m_pCurve || isClosed(OdGeContext::defaultTol))
    return;
  int q = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector k(1.0e-9);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(q, rational, periodic, k, points, weights);
  const int n = static_cast<int>(points.size());
  OdGeKnotVector uniform(1.0e-9);
  for (int i = 0; i <= n; ++i)
    uniform.append(i);
  setDefinition(q, uniform, points, weights, true);
}

bool OdGe_NurbCurve3dImpl::modifyPositionAndTangent(double param, const OdGePoint3d& point,
                                                    const OdGeVector3d* pTangent)
{
  ensureDefinition();
  if (!m_pCurve)
    return false;
  int q = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector k(1.0e-9);
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  getDefinitionData(q, rational, periodic, k, points, weights);
  const int r = pTangent ? 2 : 1;
  if (q + 1 < r || !std::isfinite(param))
    return false;
  double** ders = nullptr;
  const int c = odgeDersBasisFuns(k, q, r - 1, ders, param);
  if (c < 0)
    return false;
  const int cols = q + 1;
  OdGeDoubleArray a;
  a.resize(static_cast<OdUInt32>(r * cols));
  if (!rational)
  {
    for (int row = 0; row < r; ++row)
      for (int j = 0; j < cols; ++j)
        a[row * cols + j] = ders[row][j];
  }
  else
  {
    double wSum = 0.0, wDer = 0.0;
    for (int j = 0; j < cols; ++j)
    {
      wSum += ders[0][j] * weights[c - q + j];
      if (r == 2)
        wDer += ders[1][j] * weights[c - q + j];
    }
    for (int j = 0; j < cols; ++j)
    {
      const double wj = weights[c - q + j];
      const double rj = ders[0][j] * wj / wSum;
      a[j] = rj;
      if (r == 2)
        a[cols + j] = (ders[1][j] * wj - wDer * rj) / wSum;
    }
  }
  odgeFreeMatrix(ders);

  // Pseudo-inverse B = A^T (A A^T)^-1, (q + 1) x r.
  OdGeDoubleArray b;
  b.resize(static_cast<OdUInt32>(cols * r));
  if (r == 1)
  {
    double s = 0.0;
    for (int j = 0; j < cols; ++j)
      s += a[j] * a[j];
    if (!(s > 0.0))
      return false;
    for (int j = 0; j < cols; ++j)
      b[j] = a[j] / s;
  }
  else
  {
    OdGeMatrix2d m;
    if (cols == r)
    {
      m.entry[0][0] = a[0];
      m.entry[0][1] = a[1];
      m.entry[1][0] = a[cols];
      m.entry[1][1] = a[cols + 1];
      m.invert();
      for (int j = 0; j < cols; ++j)
        for (int kk = 0; kk < r; ++kk)
          b[j * r + kk] = m.entry[j][kk];
    }
    else
    {
      double s00 = 0.0, s01 = 0.0, s11 = 0.0;
      for (int j = 0; j < cols; ++j)
      {
        s00 += a[j] * a[j];
        s01 += a[j] * a[cols + j];
        s11 += a[cols + j] * a[cols + j];
      }
      m.entry[0][0] = s00;
      m.entry[0][1] = s01;
      m.entry[1][0] = s01;
      m.entry[1][1] = s11;
      m.invert();
      for (int j = 0; j < cols; ++j)
        for (int kk = 0; kk < r; ++kk)
          b[j * r + kk] = a[j] * m.entry[0][kk] + a[cols + j] * m.entry[1][kk];
    }
  }
  OdGeVector3d diff[2];
  diff[0] = point - evalPoint(param);
  if (r == 2)
  {
    OdGeVector3dArray derivs;
    evalPoint(param, 1, derivs);
    diff[1] = *pTangent - (derivs.isEmpty() ? OdGeVector3d() : derivs[0]);
  }
  for (int j = 0; j < cols; ++j)
  {
    OdGeVector3d move;
    for (int kk = 0; kk < r; ++kk)
      move += diff[kk] * b[j * r + kk];
    points[c - q + j] += move;
  }
  setDefinition(q, k, points, weights, periodic);
  return true;
}
