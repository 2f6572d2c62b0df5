// The 2d NURBS curve operations that go to SISL or rebuild curves: crossings
// with a line, area, splitting.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ge/OdGeNurbCurve2d.h"
#include "Ge/OdGeNurbCurve3d.h"
#include "Ge/OdGePolyline2d.h"
#include "OdGeLinearEnt2dImpl.h"
#include "OdGeNurbSisl.h"
#include "OdGe_NurbCurve2dImpl.h"
#include "OdGe_NurbCurve3dImpl.h"

bool OdGe_NurbCurve2dImpl::intersectWith(const OdGeLinearEnt2dImpl& line, OdGePoint2dArray& points,
                                         const OdGeTol& tol, OdGeDoubleArray* pParams) const
{
  SISLCurve* pCurve = m_pCurve->sislCurve();
  if (!pCurve) return false;
  const OdGePoint2d base = line.pointOnLine();
  OdGeVector2d dir = line.direction();
  const double dirLength = dir.length();
  if (!(dirLength > 0.0) || !std::isfinite(dirLength) || !std::isfinite(base.x) ||
      !std::isfinite(base.y))
  {
    // No line to cross: nothing is asked of the library.
    points.clear();
    if (pParams) pParams->clear();
    return false;
  }
  dir /= dirLength;
  double point[2] = {base.x, base.y};
  double normal[2] = {-dir.y, dir.x};
  int numPoints = 0;
  double* pParamValues = nullptr;
  int numCurves = 0;
  SISLIntcurve** pCurves = nullptr;
  int status = 0;
  s1850(pCurve, point, normal, 2, 0.0, tol.equalPoint(), &numPoints, &pParamValues, &numCurves,
        &pCurves, &status);
  if (numPoints < 0 || !pParamValues) numPoints = 0;
  // Release the library's results however the evaluation below ends.
  struct Release
  {
    double*& m_pParams;
    SISLIntcurve**& m_pCurves;
    int m_numCurves;
    ~Release()
    {
      std::free(m_pParams);
      if (m_pCurves) freeIntcrvlist(m_pCurves, m_numCurves);
    }
  } release{pParamValues, pCurves, numCurves};

  points.resize(static_cast<OdUInt32>(numPoints));
  if (pParams) pParams->resize(static_cast<OdUInt32>(numPoints));
  if (numPoints < 1) return false;
  for (int i = 0; i < numPoints; ++i)
  {
    points[static_cast<OdUInt32>(i)] = evalPoint(pParamValues[i]);
    if (pParams) (*pParams)[static_cast<OdUInt32>(i)] = pParamValues[i];
  }
  return true;
}

namespace
{
// Nodes and weights of 8-point Gauss-Legendre quadrature on [-1, 1].
const double kGaussNodes[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                               -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                               0.7966664774136267,  0.9602898564975363};
const double kGaussWeights[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                 0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                 0.2223810344533745, 0.1012285362903763};

// Twice the area swept by the segment from the reference point to the curve
// point, (p - ref) x p', integrated over [a, b].
struct SweptArea
{
  const OdGe_NurbCurve3dImpl& curve;
  OdGePoint3d ref;
  OdGeVector3dArray derivs;

  double gauss(double a, double b)
  {
    const double half = 0.5 * (b - a), mid = 0.5 * (a + b);
    double sum = 0.0;
    for (int i = 0; i < 8; ++i)
    {
      const OdGePoint3d p = curve.evalPoint(mid + half * kGaussNodes[i], 1, derivs);
      const OdGeVector3d& d = derivs[0];
      sum += kGaussWeights[i] * ((p.x - ref.x) * d.y - (p.y - ref.y) * d.x);
    }
    return sum * half;
  }

  // Bisects until the halves agree with the whole within `eps`.
  double adaptive(double a, double b, double whole, double eps, int depth)
  {
    const double m = 0.5 * (a + b);
    const double left = gauss(a, m), right = gauss(m, b);
    if (depth <= 0 || std::fabs(left + right - whole) <= eps || !std::isfinite(whole))
      return left + right;
    return adaptive(a, m, left, 0.5 * eps, depth - 1) + adaptive(m, b, right, 0.5 * eps, depth - 1);
  }
};
}  // namespace

// SISL's area routine (s1241) first clamps the curve through its subdivision,
// which copies overlapping memory (undefined behaviour that the address
// sanitizer stops on). The same quantity, the signed area swept between the
// whole curve and the reference point, is therefore integrated here span by
// span; only a non-finite result falls back to the sampled polygon.
bool OdGe_NurbCurve2dImpl::area(double startParam, double endParam, double& value,
                                const OdGeTol& tol) const
{
  SISLCurve* pCurve = m_pCurve->sislCurve();
  if (!pCurve) return false;
  const OdGePoint2d reference = evalPoint(startParam);
  const double first = m_pCurve->startParam(), last = m_pCurve->endParam();
  const OdGeKnotVector& knots = m_pCurve->knots();
  SweptArea swept{*m_pCurve, OdGePoint3d(reference.x, reference.y, 0.0), OdGeVector3dArray()};
  const double eps = std::max(tol.equalPoint(), 1e-14) * 1e-3;
  double twice = 0.0;
  double spanStart = first;
  for (int i = 0; i <= knots.length() && std::isfinite(twice); ++i)
  {
    const double spanEnd = i < knots.length() ? std::min(knots[i], last) : last;
    if (!(spanEnd > spanStart)) continue;
    twice += swept.adaptive(spanStart, spanEnd, swept.gauss(spanStart, spanEnd), eps, 12);
    spanStart = spanEnd;
  }
  if (std::isfinite(twice))
  {
    value = 0.5 * twice;
    return true;
  }
  OdGePoint2dArray samples;
  appendSamplePoints(startParam, endParam, tol.equalPoint(), samples, nullptr);
  value = odgeSignedBulgedLoopArea(samples, OdGeDoubleArray());
  return true;
}

void OdGe_NurbCurve2dImpl::getSplitCurves(double param, OdGeCurve2d*& piece1,
                                          OdGeCurve2d*& piece2) const
{
  OdGeCurve3d* pieces3d[2] = {nullptr, nullptr};
  piece1 = nullptr;
  piece2 = nullptr;
  m_pCurve->getSplitCurves(param, pieces3d[0], pieces3d[1]);
  OdGeKnotVector knots(1.0e-9);
  OdGePoint3dArray points3d;
  OdGePoint2dArray points2d;
  OdGeDoubleArray weights;
  OdGeCurve2d** outputs[2] = {&piece1, &piece2};
  try
  {
    for (int i = 0; i < 2; ++i)
    {
      if (!pieces3d[i]) continue;
      int degree = 0;
      bool rational = false, periodic = false;
      static_cast<OdGeNurbCurve3d*>(pieces3d[i])
          ->getDefinitionData(degree, rational, periodic, knots, points3d, weights);
      points2d.resize(points3d.size());
      for (OdUInt32 j = 0; j < points3d.size(); ++j) points2d[j].set(points3d[j].x, points3d[j].y);
      OdGeNurbCurve2d* pPiece = new OdGeNurbCurve2d();
      *outputs[i] = pPiece;
      // The weights alone say whether the piece is rational.
      pPiece->set(degree, knots, points2d, weights, periodic);
      delete static_cast<OdGeNurbCurve3d*>(pieces3d[i]);
      pieces3d[i] = nullptr;
    }
  }
  catch (...)
  {
    delete static_cast<OdGeNurbCurve3d*>(pieces3d[0]);
    delete static_cast<OdGeNurbCurve3d*>(pieces3d[1]);
    delete static_cast<OdGeNurbCurve2d*>(piece1);
    delete static_cast<OdGeNurbCurve2d*>(piece2);
    piece1 = nullptr;
    piece2 = nullptr;
    throw;
  }
}
