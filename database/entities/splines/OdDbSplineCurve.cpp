// Splines as curves: parameters, points, derivatives, lengths, area, reversal, geometry curves, splitting and explode.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Ge/OdGeBSplineBasis.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeEllipArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLineSeg3d.h"
#include "OdDbSpline.h"
#include "OdDbSplineImpl.h"
#include "OdDbSplinePE.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSplinePE, OdRxObject)

namespace
{
// Arc lengths are never asked for more closely than this.
const double kMinLengthTol = 1e-10;

OdDbSplinePEPtr splineExtension(const OdDbSpline* pSpline)
{
  const OdRxClass* pDesc = OdDbSplinePE::classDesc();
  if (!pDesc) return OdDbSplinePEPtr();
  OdRxObjectPtr pX(pSpline->queryInterface(pDesc), kOdRxObjAttach);
  return OdDbSplinePEPtr(static_cast<OdDbSplinePE*>(pX.get()));
}

bool withinKnots(const OdDbSplineImpl* pImpl, double param)
{
  return pImpl->numKnots() > 0 && param >= pImpl->startParam() - 1e-10 && param <= pImpl->endParam() + 1e-10;
}
}  // namespace

OdResult OdDbSpline::startParam(double& startParam) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numKnots() == 0) return eDegenerateGeometry;
  startParam = pImpl->OdGeSplineEnt3d::startParam();
  return eOk;
}

OdResult OdDbSpline::endParam(double& endParam) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numKnots() == 0) return eDegenerateGeometry;
  endParam = pImpl->OdGeSplineEnt3d::endParam();
  return eOk;
}

OdResult OdDbSpline::startPoint(OdGePoint3d& startPoint) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numControlPoints() == 0) return eDegenerateGeometry;
  startPoint = pImpl->OdGeSplineEnt3d::startPoint();
  return eOk;
}

OdResult OdDbSpline::endPoint(OdGePoint3d& endPoint) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numControlPoints() == 0) return eDegenerateGeometry;
  endPoint = pImpl->OdGeSplineEnt3d::endPoint();
  return eOk;
}

OdResult OdDbSpline::pointAtParam(double param, OdGePoint3d& pointOnCurve) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (!withinKnots(pImpl, param)) return eInvalidInput;
  pointOnCurve = pImpl->OdGeCurve3d::evalPoint(param);
  return eOk;
}

OdResult OdDbSpline::paramAtPoint(const OdGePoint3d& pointOnCurve, double& param) const
{
  assertReadEnabled();
  OdDbSplinePEPtr pX = splineExtension(this);
  if (!pX.isNull()) return pX->getParamAtPoint(this, pointOnCurve, param);
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numKnots() == 0) return eDegenerateGeometry;
  param = pImpl->OdGeCurve3d::paramOf(pointOnCurve);
  if (withinKnots(pImpl, param) && pImpl->OdGeCurve3d::evalPoint(param).isEqualTo(pointOnCurve)) return eOk;
  return eInvalidInput;
}

OdResult OdDbSpline::distAtParam(double param, double& dist) const
{
  assertReadEnabled();
  if (std::isnan(param)) return eInvalidInput;
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numKnots() == 0) return eDegenerateGeometry;
  const double start = pImpl->OdGeSplineEnt3d::startParam(), end = pImpl->OdGeSplineEnt3d::endParam();
  const double t = std::min(std::max(param, start), end);
  double polygon = 0.0;
  for (int i = 1; i < pImpl->numControlPoints(); ++i)
    polygon += pImpl->controlPointAt(i).distanceTo(pImpl->controlPointAt(i - 1));
  const double tol = std::max(kMinLengthTol, std::min(1e-6 * polygon, 0.01));
  dist = pImpl->OdGeCurve3d::length(start, t, tol);
  return eOk;
}

OdResult OdDbSpline::paramAtDist(double dist, double& param) const
{
  assertReadEnabled();
  if (!std::isfinite(dist)) return eInvalidInput;
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numKnots() == 0) return eDegenerateGeometry;
  try
  {
    param = pImpl->paramAtLength(pImpl->OdGeSplineEnt3d::startParam(), dist, true, kMinLengthTol);
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

OdResult OdDbSpline::firstDerivAtParam(double param, OdGeVector3d& firstDeriv) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (!withinKnots(pImpl, param)) return eInvalidInput;
  OdGeVector3dArray derivatives;
  pImpl->OdGeCurve3d::evalPoint(param, 1, derivatives);
  if (derivatives.length() < 1) return eInvalidInput;
  firstDeriv = derivatives[0];
  return eOk;
}

OdResult OdDbSpline::secondDerivAtParam(double param, OdGeVector3d& secondDeriv) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (!withinKnots(pImpl, param)) return eInvalidInput;
  OdGeVector3dArray derivatives;
  pImpl->OdGeCurve3d::evalPoint(param, 2, derivatives);
  if (derivatives.length() < 2) return eInvalidInput;
  secondDeriv = derivatives[1];
  return eOk;
}

OdResult OdDbSpline::area(double& area) const
{
  assertReadEnabled();
  OdDbSplinePEPtr pX = splineExtension(this);
  if (!pX.isNull()) return pX->getArea(this, area);
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  const int numControl = pImpl->numControlPoints();
  if (numControl == 0) return eDegenerateGeometry;
  OdGePoint3d low = pImpl->controlPointAt(0), high = low;
  for (int i = 1; i < numControl; ++i)
  {
    const OdGePoint3d p = pImpl->controlPointAt(i);
    low.set(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high.set(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
  const double t = std::max(1e-4 * low.distanceTo(high), kMinLengthTol);
  double value = 0.0;
  if (!pImpl->OdGeCurve3d::area(0.0, 0.0, value, OdGeTol(t, t))) return eNotApplicable;
  area = value;
  return eOk;
}

OdResult OdDbSpline::reverseCurve()
{
  assertWriteEnabled();
  OdDbSplineImpl::getImpl(this)->OdGeCurve3d::reverseParam();
  return eOk;
}

OdResult OdDbSpline::toGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const
{
  assertReadEnabled();
  pGeCurve = static_cast<OdGeCurve3d*>(OdDbSplineImpl::getImpl(this)->curve().copy());
  return eOk;
}

OdResult OdDbSpline::setFromGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d*, const OdGeTol&)
{
  assertWriteEnabled();
  std::unique_ptr<OdGeNurbCurve3d> pMade;
  const OdGeNurbCurve3d* pNurbs = nullptr;
  switch (geCurve.type())
  {
    case OdGe::kCircArc3d:
      pMade.reset(new OdGeNurbCurve3d(OdGeEllipArc3d(static_cast<const OdGeCircArc3d&>(geCurve)), 0));
      break;
    case OdGe::kEllipArc3d: pMade.reset(new OdGeNurbCurve3d(static_cast<const OdGeEllipArc3d&>(geCurve), 0)); break;
    case OdGe::kLineSeg3d: pMade.reset(new OdGeNurbCurve3d(static_cast<const OdGeLineSeg3d&>(geCurve))); break;
    case OdGe::kNurbCurve3d: pNurbs = static_cast<const OdGeNurbCurve3d*>(&geCurve); break;
    default: return eNotImplementedYet;
  }
  if (pMade) pNurbs = pMade.get();
  // A curve without definition or fit data, or of a degree no file can hold,
  // would make a spline nothing can draw or write.
  if ((pNurbs->numControlPoints() == 0 && pNurbs->numFitPoints() < 2) ||
      (pNurbs->numControlPoints() > 0 && pNurbs->degree() > kOdDbMaxSplineDegree))
    return eInvalidInput;
  OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  pImpl->curve() = *pNurbs;
  pImpl->invalidatePlanarity();
  return eOk;
}

OdResult OdDbSpline::splitAtParams(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  OdGeDoubleArray sorted(params);
  std::sort(sorted.begin(), sorted.end());
  curveSegments.clear();
  curveSegments.reserve(sorted.length() + 1);
  std::unique_ptr<OdGeCurve3d> pRest(static_cast<OdGeCurve3d*>(pImpl->curve().copy()));
  OdGeInterval interval;
  pImpl->OdGeCurve3d::getInterval(interval);
  const double tol = pImpl->numKnots() > 0 ? pImpl->knots().tolerance() : 1e-9;
  // A piece of the curve as a new spline with this spline's properties.
  auto appendPiece = [&](const OdGeCurve3d* pPiece) {
    const OdGeNurbCurve3d* pNurbs = static_cast<const OdGeNurbCurve3d*>(pPiece);
    int degree = 0;
    bool rational = false, periodic = false;
    OdGeKnotVector knots(1e-9);
    OdGePoint3dArray controlPoints;
    OdGeDoubleArray weights;
    pNurbs->getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
    OdDbSplinePtr pSpline = OdDbSpline::createObject();
    pSpline->copyPropertiesFrom(this);
    pSpline->setNurbsData(degree, rational, false, periodic, controlPoints, knots, weights, pImpl->m_controlPtTol);
    curveSegments.append(OdRxObjectPtr(pSpline.get()));
  };
  for (OdGeDoubleArray::size_type i = 0; i < sorted.length(); ++i)
  {
    const double t = sorted[i];
    if (!(t >= interval.lowerBound() + tol)) continue;
    if (t > interval.upperBound() - tol) break;
    if (i > 0 && std::fabs(t - sorted[i - 1]) <= 1e-10) continue;
    OdGeCurve3d* pFirst = nullptr;
    OdGeCurve3d* pSecond = nullptr;
    pRest->getSplitCurves(t, pFirst, pSecond);
    std::unique_ptr<OdGeCurve3d> first(pFirst), second(pSecond);
    if (!first && !second) break;
    if (first && second)
    {
      appendPiece(first.get());
      pRest = std::move(second);
    }
    else
      pRest = first ? std::move(first) : std::move(second);
  }
  appendPiece(pRest.get());
  return eOk;
}

OdResult OdDbSpline::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  const OdDbSplineImpl* pImpl = OdDbSplineImpl::getImpl(this);
  if (pImpl->numControlPoints() == 0) return eNotApplicable;
  const OdGeKnotVector knots = pImpl->knots();
  const int degree = pImpl->degree();
  OdGeDoubleArray distinct;
  OdGeIntArray multiplicities;
  knots.getDistinctKnots(distinct, &multiplicities);
  OdGeDoubleArray corners;
  for (OdGeDoubleArray::size_type i = 1; i + 1 < distinct.length(); ++i)
  {
    if (multiplicities[i] < degree) continue;
    const int span = odgeFindSpan(knots, degree, distinct[i]);
    const int e = span - degree;
    if (span < 0 || e < 0 || e + 1 >= pImpl->numControlPoints()) continue;
    const OdGePoint3d p = pImpl->controlPointAt(e);
    int f = e - 1;
    while (f > 0 && pImpl->controlPointAt(f).isEqualTo(p)) --f;
    const OdGePoint3d a = pImpl->controlPointAt(f < 0 ? 0 : f);
    const OdGePoint3d b = pImpl->controlPointAt(e + 1);
    if (!(b - a).isParallelTo(p - a)) corners.append(distinct[i]);
  }
  if (corners.isEmpty()) return eNotApplicable;
  OdRxObjectPtrArray pieces;
  const OdResult res = splitAtParams(corners, pieces);
  if (res != eOk) return res;
  for (const OdRxObjectPtr& pPiece : pieces) entitySet.append(pPiece);
  return eOk;
}
