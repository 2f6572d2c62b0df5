// The 3d curve implementation base: its forwarders and its not-implemented
// defaults. The generic sampling and measuring bodies live in
// OdGeCurve3dSampling.cpp, the polyline-approximation queries in
// OdGeCurve3dApprox.cpp.
#include "OdGeCurve3dImpl.h"

#include <cmath>

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGePlanarEnt.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePointOnCurve3d.h"

bool OdGeCurve3dImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCurve3d || OdGeEntity3dImpl::isKindOf(entType);
}

OdGe::EntityId OdGeCurve3dImpl::type() const
{
  return OdGe::kCurve3d;
}

void OdGeCurve3dImpl::getInterval(OdGeInterval&) const
{
  odgeReportNotImplemented("getInterval", type());
}

void OdGeCurve3dImpl::getInterval(OdGeInterval&, OdGePoint3d&, OdGePoint3d&) const
{
  odgeReportNotImplemented("getInterval", type());
}

OdGeCurve3dImpl& OdGeCurve3dImpl::reverseParam()
{
  odgeReportNotImplemented("reverseParam", type());
  return *this;
}

OdGeCurve3dImpl& OdGeCurve3dImpl::setInterval()
{
  odgeReportNotImplemented("setInterval", type());
  return *this;
}

bool OdGeCurve3dImpl::setInterval(const OdGeInterval&)
{
  odgeReportNotImplemented("setInterval", type());
  return false;
}

bool OdGeCurve3dImpl::isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const
{
  double param = 0.0;
  return isOn(pnt, param, tol);
}

double OdGeCurve3dImpl::distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return point.distanceTo(closestPointTo(point, tol));
}

double OdGeCurve3dImpl::distanceTo(const OdGeCurve3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

// The point-on-curve objects go in as constructed, with no curve attached: the
// overriding getClosestPointTo stores what it finds in them.
OdGePoint3d OdGeCurve3dImpl::closestPointTo(const OdGeCurve3d& curve, OdGePoint3d& pntOnOtherCrv,
                                            const OdGeTol& tol) const
{
  OdGePointOnCurve3d onThis;
  OdGePointOnCurve3d onOther;
  getClosestPointTo(curve, onThis, onOther, tol);
  pntOnOtherCrv = onOther.point();
  return onThis.point();
}

void OdGeCurve3dImpl::getClosestPointTo(const OdGePoint3d&, OdGePointOnCurve3d&,
                                        const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

void OdGeCurve3dImpl::getClosestPointTo(const OdGeCurve3d&, OdGePointOnCurve3d&,
                                        OdGePointOnCurve3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("getClosestPointTo", type());
}

OdGePoint3d OdGeCurve3dImpl::projClosestPointTo(const OdGePoint3d& point,
                                                const OdGeVector3d& projectDirection,
                                                const OdGeTol& tol) const
{
  OdGePointOnCurve3d onThis;
  getProjClosestPointTo(point, projectDirection, onThis, tol);
  return onThis.point();
}

OdGePoint3d OdGeCurve3dImpl::projClosestPointTo(const OdGeCurve3d& curve,
                                                const OdGeVector3d& projectDirection,
                                                OdGePoint3d& pntOnOtherCrv,
                                                const OdGeTol& tol) const
{
  OdGePointOnCurve3d onThis;
  OdGePointOnCurve3d onOther;
  getProjClosestPointTo(curve, projectDirection, onThis, onOther, tol);
  pntOnOtherCrv = onOther.point();
  return onThis.point();
}

void OdGeCurve3dImpl::getProjClosestPointTo(const OdGePoint3d&, const OdGeVector3d&,
                                            OdGePointOnCurve3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("getProjClosestPointTo", type());
}

void OdGeCurve3dImpl::getProjClosestPointTo(const OdGeCurve3d&, const OdGeVector3d&,
                                            OdGePointOnCurve3d&, OdGePointOnCurve3d&,
                                            const OdGeTol&) const
{
  odgeReportNotImplemented("getProjClosestPointTo", type());
}

bool OdGeCurve3dImpl::getNormalPoint(const OdGePoint3d&, OdGePointOnCurve3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("getNormalPoint", type());
  return false;
}

OdGeBoundBlock3d OdGeCurve3dImpl::boundBlock() const
{
  odgeReportNotImplemented("boundBlock", type());
  return OdGeBoundBlock3d();
}

OdGeBoundBlock3d OdGeCurve3dImpl::boundBlock(const OdGeInterval&) const
{
  odgeReportNotImplemented("boundBlock", type());
  return OdGeBoundBlock3d();
}

OdGeBoundBlock3d OdGeCurve3dImpl::orthoBoundBlock(const OdGeInterval&) const
{
  odgeReportNotImplemented("orthoBoundBlock", type());
  return OdGeBoundBlock3d();
}

OdGeEntity3d* OdGeCurve3dImpl::project(const OdGePlane&, const OdGeVector3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("project", type());
  return nullptr;
}

OdGeEntity3d* OdGeCurve3dImpl::orthoProject(const OdGePlane&, const OdGeTol&) const
{
  odgeReportNotImplemented("orthoProject", type());
  return nullptr;
}

// The parameter comes from paramOf under the default tolerance whatever `tol`
// is; the end points are accepted before the parameter is tested, so a point
// equal to an end is on the curve even where isOn of its parameter says no.
bool OdGeCurve3dImpl::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  param = paramOf(point, OdGeContext::defaultTol);
  OdGePoint3d end;
  if (hasStartPoint(end) && end.isEqualTo(point, tol)) return true;
  if (hasEndPoint(end) && end.isEqualTo(point, tol)) return true;
  if (!isOn(param, tol)) return false;
  return evalPoint(param).isEqualTo(point, tol);
}

bool OdGeCurve3dImpl::isOn(double, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
}

double OdGeCurve3dImpl::paramOf(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("paramOf", type());
  return 0.0;
}

void OdGeCurve3dImpl::getTrimmedOffset(double, const OdGeVector3d&, OdGeCurve3dPtrArray&, int,
                                       const OdGeTol&) const
{
  odgeReportNotImplemented("getTrimmedOffset", type());
}

bool OdGeCurve3dImpl::isClosed(const OdGeTol& tol) const
{
  OdGePoint3d startPoint;
  OdGePoint3d endPoint;
  if (!hasStartPoint(startPoint) || !hasEndPoint(endPoint)) return false;
  return startPoint.isEqualTo(endPoint, tol);
}

// Two planes coincide when their normals are parallel and the other plane's
// origin lies in this one, both under `tol`.
bool OdGeCurve3dImpl::isCoplanarWith(const OdGeCurve3d& curve, OdGePlane& plane,
                                     const OdGeTol& tol) const
{
  OdGePlane thisPlane;
  if (!isPlanar(thisPlane, tol)) return false;
  OdGePlane otherPlane;
  if (!curve.isPlanar(otherPlane, tol)) return false;
  if (!thisPlane.normal().isParallelTo(otherPlane.normal(), tol)) return false;
  if (std::fabs(thisPlane.signedDistanceTo(otherPlane.pointOnPlane())) > tol.equalPoint())
    return false;
  plane = thisPlane;
  return true;
}

bool OdGeCurve3dImpl::isPeriodic(double&) const
{
  odgeReportNotImplemented("isPeriodic", type());
  return false;
}

double OdGeCurve3dImpl::length(double tol) const
{
  OdGeInterval range;
  getInterval(range);
  if (!range.isBounded()) odgeReportNotImplemented("length", type());
  return length(range.lowerBound(), range.upperBound(), tol);
}

bool OdGeCurve3dImpl::isDegenerate(OdGe::EntityId&, const OdGeTol&) const
{
  odgeReportNotImplemented("isDegenerate", type());
  return false;
}

bool OdGeCurve3dImpl::isDegenerate(OdGeEntity3d*&, const OdGeTol&) const
{
  odgeReportNotImplemented("isDegenerate", type());
  return false;
}

void OdGeCurve3dImpl::getSplitCurves(double, OdGeCurve3d*&, OdGeCurve3d*&) const
{
  odgeReportNotImplemented("getSplitCurves", type());
}

bool OdGeCurve3dImpl::explode(OdArray<void*, OdMemoryAllocator<void*> >&, OdGeIntArray&) const
{
  odgeReportNotImplemented("explode", type());
  return false;
}

void OdGeCurve3dImpl::getLocalClosestPoints(const OdGePoint3d&, OdGePointOnCurve3d&,
                                            const OdGeInterval*, const OdGeTol&) const
{
  odgeReportNotImplemented("getLocalClosestPoints", type());
}

void OdGeCurve3dImpl::getLocalClosestPoints(const OdGeCurve3d&, OdGePointOnCurve3d&,
                                            OdGePointOnCurve3d&, const OdGeInterval*,
                                            const OdGeInterval*, const OdGeTol&) const
{
  odgeReportNotImplemented("getLocalClosestPoints", type());
}

bool OdGeCurve3dImpl::hasStartPoint(OdGePoint3d&) const
{
  odgeReportNotImplemented("hasStartPoint", type());
  return false;
}

bool OdGeCurve3dImpl::hasEndPoint(OdGePoint3d&) const
{
  odgeReportNotImplemented("hasEndPoint", type());
  return false;
}

OdGePoint3d OdGeCurve3dImpl::evalPoint(double param) const
{
  OdGeVector3dArray derivatives;
  return evalPoint(param, 0, derivatives);
}

OdGePoint3d OdGeCurve3dImpl::evalPoint(double, int, OdGeVector3dArray&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}
