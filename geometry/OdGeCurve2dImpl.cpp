// The generic bodies of the 2d curve implementations.
#include "OdGeCurve2dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGePointOnCurve2d.h"
#include "OdError.h"
#include "OdGeLine2dImpl.h"
#include "OdGePolyline2dImpl.h"

namespace
{
// Interval tolerance of the ranges the library reads for itself.
const double kRangeTol = 1e-12;

void reportInvalidInput()
{
  OdGeContext::errorFunc(eInvalidInput);
}
}  // namespace

bool OdGeCurve2dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCurve2d || OdGeEntity2dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCurve2dImpl::type() const
{
  return OdGe::kCurve2d;
}

bool OdGeCurve2dImpl::isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  double param = 0.0;
  return isOn(pnt, param, tol);
}

void OdGeCurve2dImpl::getInterval(OdGeInterval&) const
{
  odgeReportNotImplemented("getInterval", type());
}

void OdGeCurve2dImpl::getInterval(OdGeInterval&, OdGePoint2d&, OdGePoint2d&) const
{
  odgeReportNotImplemented("getInterval", type());
}

OdGeCurve2dImpl& OdGeCurve2dImpl::reverseParam()
{
  odgeReportNotImplemented("reverseParam", type());
  return *this;
}

OdGeCurve2dImpl& OdGeCurve2dImpl::setInterval()
{
  odgeReportNotImplemented("setInterval", type());
  return *this;
}

bool OdGeCurve2dImpl::setInterval(const OdGeInterval&)
{
  odgeReportNotImplemented("setInterval", type());
  return false;
}

double OdGeCurve2dImpl::distanceTo(const OdGePoint2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

double OdGeCurve2dImpl::distanceTo(const OdGeCurve2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

// Both closest-point forms go through getClosestPointTo, so a kind without it
// reports that name.
OdGePoint2d OdGeCurve2dImpl::closestPointTo(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  OdGePointOnCurve2d pntOnCrv;
  getClosestPointTo(pnt, pntOnCrv, tol);
  return pntOnCrv.point();
}

OdGePoint2d OdGeCurve2dImpl::closestPointTo(const OdGeCurve2d& curve2d, OdGePoint2d& pntOnOtherCrv,
                                            const OdGeTol& tol) const
{
  OdGePointOnCurve2d pntOnThisCrv, pntOnOther;
  getClosestPointTo(curve2d, pntOnThisCrv, pntOnOther, tol);
  pntOnOtherCrv = pntOnOther.point();
  return pntOnThisCrv.point();
}

void OdGeCurve2dImpl::getClosestPointTo(const OdGePoint2d&, OdGePointOnCurve2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

void OdGeCurve2dImpl::getClosestPointTo(const OdGeCurve2d&, OdGePointOnCurve2d&, OdGePointOnCurve2d&,
                                        const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

bool OdGeCurve2dImpl::getNormalPoint(const OdGePoint2d&, OdGePointOnCurve2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("getNormalPoint", type());
  return false;
}

bool OdGeCurve2dImpl::isOn(const OdGePoint2d& pnt, double& param, const OdGeTol& tol) const
{
  try
  {
    param = paramOf(pnt, tol);
  }
  catch (const OdError& e)
  {
    if (e.code() == eInvalidInput) return false;
    throw;
  }
  OdGePoint2d startPoint, endPoint;
  if (hasStartPoint(startPoint) && startPoint.isEqualTo(pnt, tol)) return true;
  if (hasEndPoint(endPoint) && endPoint.isEqualTo(pnt, tol)) return true;
  if (!isOn(param, tol)) return false;
  return evalPoint(param).isEqualTo(pnt, tol);
}

bool OdGeCurve2dImpl::isOn(double param, const OdGeTol&) const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  return range.contains(param);
}

double OdGeCurve2dImpl::paramOf(const OdGePoint2d&, const OdGeTol&) const
{
  odgeReportNotImplemented("paramOf", type());
  return 0.0;
}

void OdGeCurve2dImpl::getTrimmedOffset(double, OdGeCurve2dPtrArray&, int, const OdGeTol&) const
{
  odgeReportNotImplemented("getTrimmedOffset", type());
}

bool OdGeCurve2dImpl::isClosed(const OdGeTol& tol) const
{
  OdGePoint2d startPoint, endPoint;
  if (!hasStartPoint(startPoint) || !hasEndPoint(endPoint)) return false;
  return startPoint.isEqualTo(endPoint, tol);
}

bool OdGeCurve2dImpl::isPeriodic(double&) const
{
  odgeReportNotImplemented("isPeriodic", type());
  return false;
}

bool OdGeCurve2dImpl::isLinear(OdGeLine2dImpl& line, const OdGeTol& tol) const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  if (!range.isBounded())
  {
    reportInvalidInput();
    return false;
  }
  OdGePoint2dArray points;
  getSamplePoints(range.lowerBound(), range.upperBound(), tol.equalPoint(), points, nullptr);
  if (points.isEmpty()) throw OdError_InvalidIndex();
  line.set(points.first(), points.last());
  const unsigned n = points.length();
  for (unsigned i = 1; i + 1 < n; ++i)
  {
    if (!line.isOn(points[i], tol)) return false;
  }
  return true;
}

double OdGeCurve2dImpl::length(double fromParam, double toParam, double) const
{
  OdGePoint2dArray points;
  getSamplePoints(fromParam, toParam, 0.0, points, nullptr);
  double sum = 0.0;
  for (unsigned i = 1; i < points.length(); ++i) sum += points[i - 1].distanceTo(points[i]);
  return sum;
}

double OdGeCurve2dImpl::length(double tol) const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  if (!range.isBounded())
  {
    odgeReportNotImplemented("length", type());
    return 0.0;
  }
  return length(range.lowerBound(), range.upperBound(), tol);
}

double OdGeCurve2dImpl::paramAtLength(double datumParam, double len, double tol, bool posParamDir) const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  OdGePoint2dArray points;
  OdGeDoubleArray params;
  if (posParamDir)
  {
    getSamplePoints(datumParam, range.upperBound(), tol, points, params);
    double sum = 0.0;
    const unsigned n = points.length() < params.length() ? points.length() : params.length();
    for (unsigned i = 1; i < n; ++i)
    {
      const double prev = sum;
      sum += points[i - 1].distanceTo(points[i]);
      if (sum > len)
        return params[i - 1] + (len - prev) * (params[i] - params[i - 1]) / (sum - prev);
    }
    return range.upperBound();
  }
  getSamplePoints(range.lowerBound(), datumParam, 0.0, points, params);
  double sum = 0.0;
  const int n = int(points.length() < params.length() ? points.length() : params.length());
  for (int k = n - 2; k >= 0; --k)
  {
    const double prev = sum;
    sum += points[k + 1].distanceTo(points[k]);
    if (sum > len)
      return params[k + 1] - (len - prev) * (params[k + 1] - params[k]) / (sum - prev);
  }
  // NaN lengths fall through here too and are refused.
  if (!(len <= sum + tol)) reportInvalidInput();
  return range.lowerBound();
}

// Through the polyline approximation, which reads equal start and end as the
// whole closed figure: a closed curve asked over its whole interval arrives
// there as start = end = lower bound.
bool OdGeCurve2dImpl::area(double startParam, double endParam, double& value, const OdGeTol& tol) const
{
  const double eps = tol.equalPoint();
  OdGePolyline2dImpl approximation(*this, eps);
  if (std::fabs(startParam - endParam) > eps && isClosed(tol))
  {
    OdGeInterval range(1e-12);
    getInterval(range);
    const double lower = range.lowerBound(), upper = range.upperBound();
    if (endParam > upper - eps) endParam = upper;
    if (std::fabs(endParam - upper) < eps) endParam = lower;
    if (std::fabs(startParam - lower) < eps) startParam = lower;
  }
  if (!(std::fabs(startParam - endParam) > eps)) endParam = startParam;
  return approximation.area(startParam, endParam, value, tol);
}

bool OdGeCurve2dImpl::isDegenerate(OdGe::EntityId&, const OdGeTol&) const
{
  odgeReportNotImplemented("isDegenerate", type());
  return false;
}

bool OdGeCurve2dImpl::isDegenerate(OdGeEntity2d*&, const OdGeTol&) const
{
  odgeReportNotImplemented("isDegenerate", type());
  return false;
}

void OdGeCurve2dImpl::getSplitCurves(double, OdGeCurve2d*&, OdGeCurve2d*&) const
{
  odgeReportNotImplemented("getSplitCurves", type());
}

bool OdGeCurve2dImpl::explode(OdArray<void*, OdMemoryAllocator<void*> >&, OdGeIntArray&) const
{
  odgeReportNotImplemented("explode", type());
  return false;
}

void OdGeCurve2dImpl::getLocalClosestPoints(const OdGePoint2d&, OdGePointOnCurve2d&, const OdGeInterval*,
                                            const OdGeTol&) const
{
  odgeReportNotImplemented("getLocalClosestPoints", type());
}

void OdGeCurve2dImpl::getLocalClosestPoints(const OdGeCurve2d&, OdGePointOnCurve2d&, OdGePointOnCurve2d&,
                                            const OdGeInterval*, const OdGeInterval*, const OdGeTol&) const
{
  odgeReportNotImplemented("getLocalClosestPoints", type());
}

OdGeBoundBlock2d OdGeCurve2dImpl::boundBlock() const
{
  odgeReportNotImplemented("boundBlock", type());
  return OdGeBoundBlock2d();
}

OdGeBoundBlock2d OdGeCurve2dImpl::boundBlock(const OdGeInterval&) const
{
  odgeReportNotImplemented("boundBlock", type());
  return OdGeBoundBlock2d();
}

OdGeBoundBlock2d OdGeCurve2dImpl::orthoBoundBlock() const
{
  odgeReportNotImplemented("orthoBoundBlock", type());
  return OdGeBoundBlock2d();
}

OdGeBoundBlock2d OdGeCurve2dImpl::orthoBoundBlock(const OdGeInterval&) const
{
  odgeReportNotImplemented("orthoBoundBlock", type());
  return OdGeBoundBlock2d();
}

bool OdGeCurve2dImpl::hasStartPoint(OdGePoint2d&) const
{
  odgeReportNotImplemented("hasStartPoint", type());
  return false;
}

bool OdGeCurve2dImpl::hasEndPoint(OdGePoint2d&) const
{
  odgeReportNotImplemented("hasEndPoint", type());
  return false;
}

OdGePoint2d OdGeCurve2dImpl::evalPoint(double param) const
{
  OdGeVector2dArray derivatives;
  return evalPoint(param, 0, derivatives);
}

OdGePoint2d OdGeCurve2dImpl::evalPoint(double, int, OdGeVector2dArray&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint2d();
}

void OdGeCurve2dImpl::getSamplePoints(double fromParam, double toParam, double approxEps,
                                      OdGePoint2dArray& pointArray, OdGeDoubleArray& paramArray) const
{
  pointArray.clear();
  paramArray.clear();
  appendSamplePoints(fromParam, toParam, approxEps, pointArray, &paramArray);
}

void OdGeCurve2dImpl::getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const
{
  pointArray.clear();
  appendSamplePoints(numSample, pointArray);
}

void OdGeCurve2dImpl::getSamplePoints(double fromParam, double toParam, double approxEps,
                                      OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  pointArray.clear();
  if (pParamArray) pParamArray->clear();
  appendSamplePoints(fromParam, toParam, approxEps, pointArray, pParamArray);
}

void OdGeCurve2dImpl::appendSamplePoints(int numSample, OdGePoint2dArray& pointArray) const
{
  OdGeInterval range(kRangeTol);
  getInterval(range);
  if (!range.isBounded() || numSample < 2) return;
  const double lower = range.lowerBound();
  const double step = (range.upperBound() - lower) / (numSample - 1);
  pointArray.append(evalPoint(lower));
  double t = lower;
  for (int i = 0; i < numSample - 2; ++i)
  {
    t += step;
    pointArray.append(evalPoint(t));
  }
  if (!isClosed(OdGeContext::defaultTol)) pointArray.append(evalPoint(range.upperBound()));
}
