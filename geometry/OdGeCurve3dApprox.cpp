// Generic curve queries answered on a polyline approximation of the curve:
// bounding box, linearity, planarity, area and intersection with another curve.
// The answers come from the sample polyline and are not refined on the curve;
// the polyline implementation does the measuring.
#include <utility>

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGePlane.h"
#include "OdError.h"
#include "OdGeCurve3dImpl.h"
#include "OdGePolyline3dImpl.h"

// Sampled with epsilon 0, as finely as the subdivision allows.
OdGeBoundBlock3d OdGeCurve3dImpl::orthoBoundBlock() const
{
  const OdGePolyline3dImpl approximation(*this, 0.0);
  return approximation.orthoBoundBlock();
}

bool OdGeCurve3dImpl::isLinear(OdGeLine3d& line, const OdGeTol& tol) const
{
  const OdGePolyline3dImpl approximation(*this, tol.equalPoint());
  return approximation.isLinear(line, tol);
}

// The sample polyline of a curve is tested with its turns aligned, so a curve
// that bends both ways in its plane, or a small one, keeps its true normal.
bool OdGeCurve3dImpl::isPlanar(OdGePlane& plane, const OdGeTol& tol) const
{
  const OdGePolyline3dImpl approximation(*this, tol.equalPoint());
  if (approximation.numFitPoints() == 2)
  {
    // The subdivision found the curve flat between its ends: three samples
    // tell a straight curve from one that closes on itself.
    OdGePoint3dArray samples;
    appendSamplePoints(3, samples, nullptr);
    if (samples.length() < 3) throw OdError_InvalidIndex();
    const OdGeVector3d e0 = samples[1] - samples[0];
    const OdGeVector3d e1 = samples[2] - samples[1];
    if (e0.isCodirectionalTo(e1, OdGeContext::defaultTol))
    {
      plane.set(samples[0], OdGeVector3d(0.0, 0.0, 1.0));
      return true;
    }
    return odgePolylinePlane(samples, plane, tol, OdGePolylineNormalRule::kAlignedTurns);
  }
  return odgePolylinePlane(approximation.points(), plane, tol,
                           OdGePolylineNormalRule::kAlignedTurns);
}

bool OdGeCurve3dImpl::area(double startParam, double endParam, double& value,
                           const OdGeTol& tol) const
{
  const OdGePolyline3dImpl approximation(*this, tol.equalPoint());
  // Planarity first: a curve out of plane gets no evaluation at the parameters.
  OdGePlane plane;
  if (!odgePolylinePlane(approximation.points(), plane, tol, OdGePolylineNormalRule::kAlignedTurns))
    return false;
  double from = startParam;
  double to = endParam;
  if (startParam != endParam)
  {
    // The approximation's parameter is its length from the first vertex. With
    // fewer than two vertices there is no length: the whole (empty) polyline.
    from = to = 0.0;
    if (approximation.numFitPoints() >= 2)
    {
      from = approximation.paramOf(evalPoint(startParam), tol);
      to = approximation.paramOf(evalPoint(endParam), tol);
    }
    // The part between the two points, whichever comes first along the curve.
    if (from > to) std::swap(from, to);
  }
  return approximation.areaWithRule(from, to, value, tol, OdGePolylineNormalRule::kAlignedTurns);
}

bool OdGeCurve3dImpl::intersectWith(const OdGeCurve3d& otherCurve, OdGePoint3dArray& intPoints,
                                    OdGeDoubleArray& paramsOnThis, OdGeDoubleArray& paramsOnOther,
                                    OdGeIntervalArray&, OdGeIntervalArray&,
                                    const OdGeTol& tol) const
{
  OdGePoint3dArray thisPoints;
  OdGePoint3dArray otherPoints;
  getSamplePoints(nullptr, tol.equalPoint(), thisPoints, nullptr);
  otherCurve.getSamplePoints(nullptr, tol.equalPoint(), otherPoints, nullptr);
  if (thisPoints.length() < 2 || otherPoints.length() < 2) return false;
  if (!odgeIntersectVertexRuns(thisPoints, otherPoints, intPoints, tol)) return false;
  // Every point of the array gets its parameters, earlier ones included.
  paramsOnThis.clear();
  paramsOnOther.clear();
  for (unsigned i = 0; i < intPoints.length(); ++i)
  {
    paramsOnThis.append(paramOf(intPoints[i], tol));
    paramsOnOther.append(otherCurve.paramOf(intPoints[i], tol));
  }
  return true;
}
