// NURBS curve fit-data interpolation: the cubic definition through the fit
// points (with optional end tangents and smoothing within the fit tolerance),
// the periodic interpolation of closed fit data, fit data derived from a
// definition, and SISL's approximation of a point sequence.
#include <cmath>

#include "Ge/OdGeBSplineBasis.h"
#include "Ge/OdGeMatrix.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGeTridiagonalMatrix.h"
#include "OdError.h"
#include "OdGeNurbSisl.h"
#include "OdGe_NurbCurve3dImpl.h"

namespace
{
// Fit knots for c fit points: four zeros, the accumulated distances, and the
// last value three more times (c + 6 knots).
void makeFitKnots(const OdGePoint3dArray& q, int knotParam, OdGeDoubleArray& k)
{
  const int c = static_cast<int>(q.size());
  k.resize(static_cast<OdUInt32>(c + 6));
  for (int i = 0; i < 4; ++i)
    k[i] = 0.0;
  for (int i = 0; i <= c - 2; ++i)
  {
    double step;
    const double chord = q[i + 1].distanceTo(q[i]);
    if (knotParam == OdGe::kSqrtChord)
      step = std::sqrt(chord);
    else if (knotParam == OdGe::kUniform)
      step = 1.0;
    else
      step = chord;
    k[i + 4] = knotParam == OdGe::kUniform ? i + 1.0 : k[i + 3] + step;
  }
  k[c + 3] = k[c + 4] = k[c + 5] = k[c + 2];
}
}  // namespace

OdGeVector3d OdGe_NurbCurve3dImpl::firstDerivativeAt(double param) const
{
  const OdGeKnotVector& k = knots();
  const int deg = degree();
  OdGeVector3d result;
  const int n = numControlPoints();
  for (int i = 0; i < n; ++i)
  {
    const double d = odgeBasisFunctionDeriv(k, i, deg, param);
    if (d != 0.0)
      result += controlPointAt(i).asVector() * d;
  }
  return result;
}

void OdGe_NurbCurve3dImpl::computeFromFitData()
{
  const int c = static_cast<int>(m_fitPoints.size());
  if (c < 2 || m_knotParam == OdGe::kNotDefinedKnotParam)
    return;

  // Pieces of a curve converted from a definition with C0 knots: each piece is
  // interpolated on its own and the control polygons are joined.
  if (m_knotParam == OdGe::kCustomParameterization && !m_fitPieces.isEmpty())
  {
    OdGePoint3dArray all;
    for (OdUInt32 i = 0; i < m_fitPieces.size(); ++i)
    {
      const OdGeNurbFitPiece& piece = m_fitPieces[i];
      OdGe_NurbCurve3dImpl temp(m_dimension);
      temp.m_knotParam = OdGe::kCustomParameterization;
      temp.setFitPoints(piece.m_fitPoints);
      temp.m_startTangent = piece.m_startTangent;
      temp.m_endTangent = piece.m_endTangent;
      temp.m_startTangentDefined = true;
      temp.m_endTangentDefined = true;
      temp.m_knots = piece.m_knots;
      temp.computeFromFitData();
      const int count = temp.numControlPoints();
      const bool lastPiece = i + 1 == m_fitPieces.size();
      for (int j = 0; j < count - (lastPiece ? 0 : 1); ++j)
        all.append(temp.controlPointAt(j));
    }
    setDefinitionCore(3, m_knots.getPtr(), m_knots.length(), all.getPtr(),
                      static_cast<int>(all.size()), m_knots.tolerance(), nullptr, false, false);
    return;
  }

  OdGeDoubleArray k;
  if (m_knotParam == OdGe::kCustomParameterization && m_knots.length() == c + 6)
    odgeNurbAssign(k, m_knots.getPtr(), c + 6);
  else
  {
    if (m_knotParam == OdGe::kCustomParameterization)
    {
      // Custom knots of the wrong count: chord length instead.
      m_knotParam = OdGe::kChord;
      m_knots = OdGeKnotVector(1.0e-9);
    }
    makeFitKnots(m_fitPoints, m_knotParam, k);
  }
  const OdGeKnotVector knotVector(k, 1.0e-10);

  // Right-hand sides.
  OdGePoint3dArray rhs;
  rhs.resize(static_cast<OdUInt32>(c + 2), OdGePoint3d::kOrigin);
  rhs[0] = m_fitPoints[0];
  if (m_startTangentDefined)
    rhs[1] = OdGePoint3d::kOrigin + m_startTangent * ((k[4] - k[3]) / 3.0);
  for (int i = 2; i <= c - 1; ++i)
    rhs[i] = m_fitPoints[i - 1];
  if (m_endTangentDefined)
    rhs[c] = OdGePoint3d::kOrigin + m_endTangent * ((k[c + 2] - k[c + 1]) / 3.0);
  rhs[c + 1] = m_fitPoints[c - 1];

  // The band, row by row: 2, 3 ... 3, 2 coefficients.
  OdGeTridiagonalMatrix matrix;
  matrix.m_n = static_cast<unsigned>(c + 2);
  matrix.m_values.resize(static_cast<OdUInt32>(3 * c + 4));
  double* band = matrix.m_values.begin();
  int pos = 0;
  band[pos++] = 1.0;
  band[pos++] = 0.0;
  if (m_startTangentDefined)
  {
    band[pos++] = -1.0;
    band[pos++] = 1.0;
    band[pos++] = 0.0;
  }
  else
  {
    for (int j = 0; j < 3; ++j)
      band[pos++] = odgeBasisFunctionDeriv2(knotVector, j, 3, k[0]);
  }
  for (int i = 1; i <= c - 2; ++i)
    for (int j = 0; j < 3; ++j)
      band[pos++] = odgeBasisFunction(knotVector, i + j, 3, k[i + 3]);
  if (m_endTangentDefined)
  {
    band[pos++] = 0.0;
    band[pos++] = -1.0;
    band[pos++] = 1.0;
  }
  else
  {
    for (int j = 0; j < 3; ++j)
      band[pos++] = odgeBasisFunctionDeriv2(knotVector, c - 1 + j, 3, k[c + 2]);
  }
  band[pos++] = 0.0;
  band[pos++] = 1.0;
  matrix.m_pValues = band;
  OdGePoint3dArray solution;
  solution.resize(static_cast<OdUInt32>(c + 2));
  if (!matrix.solve(rhs, solution))
  {
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return;
  }
  setDefinitionCore(3, k.getPtr(), c + 6, solution.getPtr(), c + 2, 1e-10, nullptr, false, false);
  if (!m_pCurve)
    return;

  // Smoothing within the fit tolerance: interior fit points move toward the
  // Bezier between the ends by at most the tolerance, and the curve through the
  // moved points replaces the interpolation.
  if (!(m_fitTolerance.equalPoint() > OdGeContext::defaultTol.equalPoint()) || c <= 2)
    return;
  double start, end;
  recordRange(start, end);
  const OdGeVector3d s = m_startTangentDefined ? m_startTangent : firstDerivativeAt(start + 1e-10);
  const OdGeVector3d e = m_endTangentDefined ? m_endTangent : firstDerivativeAt(end - 1e-10);
  const double h = (end - start) / 3.0;
  const OdGePoint3d& q0 = m_fitPoints[0];
  const OdGePoint3d& qn = m_fitPoints[c - 1];
  const OdGePoint3d b1 = q0 + s * h;
  const OdGePoint3d b2 = qn - e * h;
  double tau = m_fitTolerance.equalPoint();
  if (q0.isEqualTo(qn))
  {
    double far = 0.0;
    for (int i = 1; i < c; ++i)
      far = std::max(far, q0.distanceTo(m_fitPoints[i]));
    tau = std::min(tau, 0.9 * far);
  }
  OdGePoint3dArray moved;
  moved.resize(static_cast<OdUInt32>(c));
  moved[0] = q0;
  moved[c - 1] = qn;
  for (int i = 1; i < c - 1; ++i)
  {
    const double u = (m_pCurve->et[i + 3] - start) / (end - start);
    const double v = 1.0 - u;
    const OdGePoint3d bez = OdGePoint3d::kOrigin + q0.asVector() * (v * v * v) +
                            b1.asVector() * (3.0 * v * v * u) + b2.asVector() * (3.0 * v * u * u) +
                            qn.asVector() * (u * u * u);
    const OdGeVector3d toward = bez - m_fitPoints[i];
    const double dist = toward.length();
    moved[i] = dist <= tau ? bez : m_fitPoints[i] + toward * (tau / dist);
  }
  OdGe_NurbCurve3dImpl temp(m_dimension);
  temp.setFitDataCore(moved, s, e, OdGeContext::defaultTol);
  temp.setFitKnotParameterization(
      static_cast<OdGe::OdGeKnotParameterization>(m_knotParam == OdGe::kCustomParameterization
                                                      ? OdGe::kChord
                                                      : m_knotParam));
  temp.ensureDefinition();
  if (temp.m_pCurve)
  {
    SISLCurve* pCopy = copyCurve(temp.m_pCurve);
    if (!pCopy)
      throw OdError(eOutOfMemory);
    adoptRecord(pCopy);
  }
}

void OdGe_NurbCurve3dImpl::closedFitInterpolation()
{
  clearPieces();
  if (m_fitPoints.size() < 2)
    return;
  if (m_fitPoints.first().isEqualTo(m_fitPoints.last()))
  {
    if (!m_startTangent.isZeroLength() && !m_endTangent.isZeroLength() &&
        m_startTangent.isEqualTo(m_endTangent))
      return;
  }
  else
    m_fitPoints.append(m_fitPoints[0]);
  const int b = static_cast<int>(m_fitPoints.size());
  m_startTangent = OdGeVector3d();
  m_endTangent = OdGeVector3d();
  m_startTangentDefined = false;
  m_endTangentDefined = false;
  m_fitTolerance = OdGeTol(0.0, 0.0);
  if (m_knotParam == OdGe::kNotDefinedKnotParam)
    return;
  OdGeDoubleArray k;
  double knotTolerance = 1e-10;
  if (m_knotParam == OdGe::kCustomParameterization)
  {
    odgeNurbAssign(k, m_knots.getPtr(), m_knots.length());
    knotTolerance = m_knots.tolerance();
  }
  else
    makeFitKnots(m_fitPoints, m_knotParam, k);
  const int length = static_cast<int>(k.size());
  if (length != b + 6)
  {
    // A stored knot vector of the wrong size cannot carry this fit data.
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return;
  }
  // The three knots past the end repeat the first intervals, the three before
  // the start the last ones.
  for (int e = 3; e >= 1; --e)
  {
    k[length - e] = k[length - e - 1] + (k[7 - e] - k[6 - e]);
    k[e - 1] = k[e] - (k[length + e - 7] - k[length + e - 8]);
  }
  const OdGeKnotVector knotVector(k, knotTolerance);
  const int size = b + 2;
  OdGeMatrix matrix(static_cast<unsigned>(size));
  for (OdUInt32 i = 0; i < matrix.size(); ++i)
    matrix[i] = 0.0;
  OdGePoint3dArray rhs;
  rhs.resize(static_cast<OdUInt32>(size), OdGePoint3d::kOrigin);
  for (int j = 0; j <= b - 2; ++j)
  {
    for (int l = j; l <= j + 2; ++l)
      matrix.entry(static_cast<unsigned>(l), static_cast<unsigned>(j)) =
          odgeBasisFunction(knotVector, l, 3, k[j + 3]);
    rhs[j] = m_fitPoints[j];
  }
  for (int kk = 0; kk < 3; ++kk)
  {
    const unsigned row = static_cast<unsigned>(b - 1 + kk);
    matrix.entry(static_cast<unsigned>(kk), row) = 1.0;
    matrix.entry(static_cast<unsigned>(b - 1 + kk), row) = -1.0;
  }
  OdGePoint3dArray solution;
  solution.resize(static_cast<OdUInt32>(size));
  if (!matrix.invert() || !matrix.multiplyPoints(rhs, solution))
  {
    OdGeContext::errorFunc(eGeneralModelingFailure);
    return;
  }
  setDefinitionCore(3, k.getPtr(), length, solution.getPtr(), size, knotTolerance, nullptr, true,
                    false);
}

bool OdGe_NurbCurve3dImpl::convertToFitData(OdGe::OdGeKnotParameterization knotParam)
{
  if (!m_pCurve)
    return false;
  // Degrees above 3 are read from the curve itself: SISL's cubic approximation
  // (s1343) copies overlapping memory inside its knot removal, so it is not
  // called. Fit points at the distinct knots and the end derivatives describe
  // the curve as well; lower degrees are raised to 3 first.
  if (m_pCurve->ik - 1 < 3)
    elevateDegree(3 - (m_pCurve->ik - 1));
  if (!m_pCurve)
    return false;
  const int curveDegree = m_pCurve->ik - 1;
  purgeFitData();
  const int n = m_pCurve->in;
  OdGeDoubleArray distinct;
  OdGeIntArray multiplicities;
  knots().getDistinctKnots(distinct, &multiplicities);

  clearPieces();
  if (distinct.size() >= 3)
  {
    OdGeNurbCurve3d* pRest = new OdGeNurbCurve3d();
    static_cast<OdGe_NurbCurve3dImpl*>(pRest->impl())->assignDefinition(*this);
    bool split = false;
    for (OdUInt32 i = 1; i + 1 < distinct.size(); ++i)
    {
      if (multiplicities[i] != curveDegree)
        continue;
      OdGeCurve3d* pFirst = nullptr;
      OdGeCurve3d* pSecond = nullptr;
      pRest->getSplitCurves(distinct[i], pFirst, pSecond);
      if (!pFirst || !pSecond)
      {
        delete pFirst;
        delete pSecond;
        m_fitPieces.clear();
        split = false;
        break;
      }
      OdGe_NurbCurve3dImpl* pPiece = static_cast<OdGe_NurbCurve3dImpl*>(pFirst->impl());
      pPiece->convertToFitData(knotParam);
      OdGeNurbFitPiece record;
      pPiece->getFitData(record.m_fitPoints, record.m_fitTolerance, record.m_tangentsExist,
                         record.m_startTangent, record.m_endTangent);
      record.m_knots = pPiece->knots();
      m_fitPieces.append(record);
      delete pFirst;
      delete pRest;
      pRest = static_cast<OdGeNurbCurve3d*>(pSecond);
      split = true;
    }
    if (split)
    {
      OdGe_NurbCurve3dImpl* pPiece = static_cast<OdGe_NurbCurve3dImpl*>(pRest->impl());
      pPiece->convertToFitData(knotParam);
      OdGeNurbFitPiece record;
      pPiece->getFitData(record.m_fitPoints, record.m_fitTolerance, record.m_tangentsExist,
                         record.m_startTangent, record.m_endTangent);
      record.m_knots = pPiece->knots();
      m_fitPieces.append(record);
    }
    delete pRest;
  }

  OdGePoint3dArray fit;
  fit.reserve(distinct.size());
  for (OdUInt32 i = 0; i < distinct.size(); ++i)
  {
    if (i == 0)
      fit.append(controlPointAt(0));
    else if (i + 1 == distinct.size())
      fit.append(controlPointAt(n - 1));
    else
      fit.append(evalPoint(distinct[i]));
  }
  m_fitPoints = fit;
  m_startTangentDefined = false;
  m_endTangentDefined = false;
  const OdGeVector3d startDiff = controlPointAt(1) - controlPointAt(0);
  const OdGeVector3d endDiff = controlPointAt(n - 1) - controlPointAt(n - 2);
  OdGeVector3dArray derivs;
  double rangeStart = 0.0, rangeEnd = 0.0;
  recordRange(rangeStart, rangeEnd);
  if (!startDiff.isZeroLength())
  {
    evalPoint(rangeStart, 1, derivs);
    if (!derivs.isEmpty())
    {
      m_startTangent = derivs[0];
      m_startTangentDefined = true;
    }
  }
  if (!endDiff.isZeroLength())
  {
    evalPoint(rangeEnd, 1, derivs);
    if (!derivs.isEmpty())
    {
      m_endTangent = derivs[0];
      m_endTangentDefined = true;
    }
  }
  m_knotParam = knotParam;
  return true;
}

bool OdGe_NurbCurve3dImpl::setFromApproximation(const OdGePoint3dArray& points,
                                                const OdGeDoubleArray& params,
                                                const OdGeVector3dArray& tangents, double tol)
{
  releaseRecord();
  const int count = static_cast<int>(points.size());
  if (count < 2)
    return false;
  if (params.isEmpty() || static_cast<int>(params.size()) < count)
    throw OdError_InvalidIndex();
  OdGeDoubleArray coords;
  coords.resize(static_cast<OdUInt32>(3 * count));
  for (int i = 0; i < count; ++i)
    for (unsigned j = 0; j < 3; ++j)
      coords[3 * i + j] = points[i][j];
  // SISL reads a derivative per point; without given tangents they are
  // estimated from the neighbouring points.
  OdGeDoubleArray tangentCoords;
  tangentCoords.resize(static_cast<OdUInt32>(3 * count));
  if (!tangents.isEmpty() && static_cast<int>(tangents.size()) < count)
    throw OdError_InvalidIndex();
  for (int i = 0; i < count; ++i)
  {
    OdGeVector3d d;
    if (!tangents.isEmpty())
      d = tangents[i];
    else
    {
      const int a = i > 0 ? i - 1 : i;
      const int b = i + 1 < count ? i + 1 : i;
      const double dt = params[b] - params[a];
      if (dt != 0.0)
        d = (points[b] - points[a]) / dt;
    }
    for (unsigned j = 0; j < 3; ++j)
      tangentCoords[3 * i + j] = d[j];
  }
  double* pTangents = tangentCoords.begin();
  double eps[3] = {tol, tol, tol};
  double maxError[3] = {0.0, 0.0, 0.0};
  OdGeDoubleArray paramCopy;
  odgeNurbAssign(paramCopy, params.getPtr(), count);
  SISLCurve* pCurve = nullptr;
  int status = 0;
  s1342(coords.begin(), paramCopy.begin(), count, 3, 3, pTangents, eps, 1, 1, 1e-6, 10,
        &pCurve, maxError, &status);
  if (status < 0 || !pCurve)
  {
    if (pCurve)
      freeCurve(pCurve);
    return false;
  }
  m_dimension = 3;
  adoptRecord(pCurve);
  return true;
}
