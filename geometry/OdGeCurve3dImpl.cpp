// The default bodies of the 3d curve implementation base: it provides none of
// the curve operations, so each answers through the not-implemented protocol.
#include "OdGeCurve3dImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"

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

double OdGeCurve3dImpl::distanceTo(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

double OdGeCurve3dImpl::distanceTo(const OdGeCurve3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("distanceTo", type());
  return 0.0;
}

OdGePoint3d OdGeCurve3dImpl::closestPointTo(const OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("closestPointTo", type());
  return OdGePoint3d();
}

OdGePoint3d OdGeCurve3dImpl::closestPointTo(const OdGeCurve3d&, OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("closestPointTo", type());
  return OdGePoint3d();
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

OdGePoint3d OdGeCurve3dImpl::projClosestPointTo(const OdGePoint3d&, const OdGeVector3d&,
                                                const OdGeTol&) const
{
  odgeReportNotImplemented("projClosestPointTo", type());
  return OdGePoint3d();
}

OdGePoint3d OdGeCurve3dImpl::projClosestPointTo(const OdGeCurve3d&, const OdGeVector3d&,
                                                OdGePoint3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("projClosestPointTo", type());
  return OdGePoint3d();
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

OdGeBoundBlock3d OdGeCurve3dImpl::orthoBoundBlock() const
{
  odgeReportNotImplemented("orthoBoundBlock", type());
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

bool OdGeCurve3dImpl::isOn(const OdGePoint3d&, double&, const OdGeTol&) const
{
  odgeReportNotImplemented("isOn", type());
  return false;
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

bool OdGeCurve3dImpl::isClosed(const OdGeTol&) const
{
  odgeReportNotImplemented("isClosed", type());
  return false;
}

bool OdGeCurve3dImpl::isPlanar(OdGePlane&, const OdGeTol&) const
{
  odgeReportNotImplemented("isPlanar", type());
  return false;
}

bool OdGeCurve3dImpl::isLinear(OdGeLine3d&, const OdGeTol&) const
{
  odgeReportNotImplemented("isLinear", type());
  return false;
}

bool OdGeCurve3dImpl::isCoplanarWith(const OdGeCurve3d&, OdGePlane&, const OdGeTol&) const
{
  odgeReportNotImplemented("isCoplanarWith", type());
  return false;
}

bool OdGeCurve3dImpl::isPeriodic(double&) const
{
  odgeReportNotImplemented("isPeriodic", type());
  return false;
}

double OdGeCurve3dImpl::length(double, double, double) const
{
  odgeReportNotImplemented("length", type());
  return 0.0;
}

double OdGeCurve3dImpl::length(double) const
{
  odgeReportNotImplemented("length", type());
  return 0.0;
}

double OdGeCurve3dImpl::paramAtLength(double, double, bool, double) const
{
  odgeReportNotImplemented("paramAtLength", type());
  return 0.0;
}

bool OdGeCurve3dImpl::area(double, double, double&, const OdGeTol&) const
{
  odgeReportNotImplemented("area", type());
  return false;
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

OdGePoint3d OdGeCurve3dImpl::evalPoint(double) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}

OdGePoint3d OdGeCurve3dImpl::evalPoint(double, int, OdGeVector3dArray&) const
{
  odgeReportNotImplemented("evalPoint", type());
  return OdGePoint3d();
}

void OdGeCurve3dImpl::getSamplePoints(double, double, double, OdGePoint3dArray&,
                                      OdGeDoubleArray&) const
{
  odgeReportNotImplemented("getSamplePoints", type());
}

void OdGeCurve3dImpl::getSamplePoints(int, OdGePoint3dArray&) const
{
  odgeReportNotImplemented("getSamplePoints", type());
}

void OdGeCurve3dImpl::getSamplePoints(int, OdGePoint3dArray&, OdGeDoubleArray&) const
{
  odgeReportNotImplemented("getSamplePoints", type());
}

void OdGeCurve3dImpl::getSamplePoints(double, double, double, OdGePoint3dArray&,
                                      OdGeDoubleArray*) const
{
  odgeReportNotImplemented("getSamplePoints", type());
}

void OdGeCurve3dImpl::getSamplePoints(const OdGeInterval*, double, OdGePoint3dArray&,
                                      OdGeDoubleArray*) const
{
  odgeReportNotImplemented("getSamplePoints", type());
}

void OdGeCurve3dImpl::appendSamplePoints(double, double, double, OdGePoint3dArray&,
                                         OdGeDoubleArray*) const
{
  odgeReportNotImplemented("appendSamplePoints", type());
}

void OdGeCurve3dImpl::appendSamplePoints(int, OdGePoint3dArray&, OdGeDoubleArray*) const
{
  odgeReportNotImplemented("appendSamplePoints", type());
}

void OdGeCurve3dImpl::appendSamplePoints(const OdGeInterval*, double, OdGePoint3dArray&,
                                         OdGeDoubleArray*) const
{
  odgeReportNotImplemented("appendSamplePoints", type());
}

void OdGeCurve3dImpl::appendPolylineApprox(const OdGeInterval&, double, OdGePoint3dArray&,
                                           OdGeDoubleArray*) const
{
  odgeReportNotImplemented("appendPolylineApprox", type());
}
