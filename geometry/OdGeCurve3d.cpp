// The 3d curve front: forwarding to the curve implementation and binding
// point-on-curve arguments to the curves they refer to.
#include "Ge/OdGeCurve3d.h"

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGePointOnCurve3d.h"
#include "OdGeCurve3dImpl.h"

OdGeCurve3dImpl* OdGeCurve3d::curveImpl() const
{
  return static_cast<OdGeCurve3dImpl*>(m_pImpl);
}

void OdGeCurve3d::getInterval(OdGeInterval& range) const
{
  curveImpl()->getInterval(range);
}

void OdGeCurve3d::getInterval(OdGeInterval& range, OdGePoint3d& startPoint,
                              OdGePoint3d& endPoint) const
{
  curveImpl()->getInterval(range, startPoint, endPoint);
}

OdGeCurve3d& OdGeCurve3d::reverseParam()
{
  curveImpl()->reverseParam();
  return *this;
}

OdGeCurve3d& OdGeCurve3d::setInterval()
{
  curveImpl()->setInterval();
  return *this;
}

bool OdGeCurve3d::setInterval(const OdGeInterval& range)
{
  return curveImpl()->setInterval(range);
}

double OdGeCurve3d::distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return curveImpl()->distanceTo(point, tol);
}

double OdGeCurve3d::distanceTo(const OdGeCurve3d& curve, const OdGeTol& tol) const
{
  return curveImpl()->distanceTo(curve, tol);
}

OdGePoint3d OdGeCurve3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return curveImpl()->closestPointTo(point, tol);
}

OdGePoint3d OdGeCurve3d::closestPointTo(const OdGeCurve3d& curve, OdGePoint3d& pntOnOtherCrv,
                                        const OdGeTol& tol) const
{
  return curveImpl()->closestPointTo(curve, pntOnOtherCrv, tol);
}

void OdGeCurve3d::getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                                    const OdGeTol& tol) const
{
  pntOnCrv.setCurve(*this);
  curveImpl()->getClosestPointTo(point, pntOnCrv, tol);
}

void OdGeCurve3d::getClosestPointTo(const OdGeCurve3d& curve, OdGePointOnCurve3d& pntOnThisCrv,
                                    OdGePointOnCurve3d& pntOnOtherCrv, const OdGeTol& tol) const
{
  pntOnThisCrv.setCurve(*this);
  pntOnOtherCrv.setCurve(curve);
  curveImpl()->getClosestPointTo(curve, pntOnThisCrv, pntOnOtherCrv, tol);
}

OdGePoint3d OdGeCurve3d::projClosestPointTo(const OdGePoint3d& point,
                                            const OdGeVector3d& projectDirection,
                                            const OdGeTol& tol) const
{
  return curveImpl()->projClosestPointTo(point, projectDirection, tol);
}

OdGePoint3d OdGeCurve3d::projClosestPointTo(const OdGeCurve3d& curve,
                                            const OdGeVector3d& projectDirection,
                                            OdGePoint3d& pntOnOtherCrv, const OdGeTol& tol) const
{
  return curveImpl()->projClosestPointTo(curve, projectDirection, pntOnOtherCrv, tol);
}

void OdGeCurve3d::getProjClosestPointTo(const OdGePoint3d& point,
                                        const OdGeVector3d& projectDirection,
                                        OdGePointOnCurve3d& pntOnCrv, const OdGeTol& tol) const
{
  curveImpl()->getProjClosestPointTo(point, projectDirection, pntOnCrv, tol);
}

void OdGeCurve3d::getProjClosestPointTo(const OdGeCurve3d& curve,
                                        const OdGeVector3d& projectDirection,
                                        OdGePointOnCurve3d& pntOnThisCrv,
                                        OdGePointOnCurve3d& pntOnOtherCrv, const OdGeTol& tol) const
{
  curveImpl()->getProjClosestPointTo(curve, projectDirection, pntOnThisCrv, pntOnOtherCrv, tol);
}

bool OdGeCurve3d::getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                                 const OdGeTol& tol) const
{
  pntOnCrv.setCurve(*this);
  return curveImpl()->getNormalPoint(point, pntOnCrv, tol);
}

OdGeBoundBlock3d OdGeCurve3d::boundBlock() const
{
  return curveImpl()->boundBlock();
}

OdGeBoundBlock3d OdGeCurve3d::boundBlock(const OdGeInterval& range) const
{
  return curveImpl()->boundBlock(range);
}

OdGeBoundBlock3d OdGeCurve3d::orthoBoundBlock() const
{
  return curveImpl()->orthoBoundBlock();
}

OdGeBoundBlock3d OdGeCurve3d::orthoBoundBlock(const OdGeInterval& range) const
{
  return curveImpl()->orthoBoundBlock(range);
}

OdGeEntity3d* OdGeCurve3d::project(const OdGePlane& projectionPlane,
                                   const OdGeVector3d& projectDirection, const OdGeTol& tol) const
{
  return curveImpl()->project(projectionPlane, projectDirection, tol);
}

OdGeEntity3d* OdGeCurve3d::orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol) const
{
  return curveImpl()->orthoProject(projectionPlane, tol);
}

bool OdGeCurve3d::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const
{
  return curveImpl()->isOn(point, param, tol);
}

bool OdGeCurve3d::isOn(double param, const OdGeTol& tol) const
{
  return curveImpl()->isOn(param, tol);
}

double OdGeCurve3d::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
  return curveImpl()->paramOf(point, tol);
}

void OdGeCurve3d::getTrimmedOffset(double distance, const OdGeVector3d& planeNormal,
                                   OdGeCurve3dPtrArray& offsetCurveList, int extensionType,
                                   const OdGeTol& tol) const
{
  curveImpl()->getTrimmedOffset(distance, planeNormal, offsetCurveList, extensionType, tol);
}

bool OdGeCurve3d::isClosed(const OdGeTol& tol) const
{
  return curveImpl()->isClosed(tol);
}

bool OdGeCurve3d::isPlanar(OdGePlane& plane, const OdGeTol& tol) const
{
  return curveImpl()->isPlanar(plane, tol);
}

bool OdGeCurve3d::isLinear(OdGeLine3d& line, const OdGeTol& tol) const
{
  return curveImpl()->isLinear(line, tol);
}

bool OdGeCurve3d::isCoplanarWith(const OdGeCurve3d& curve, OdGePlane& plane,
                                 const OdGeTol& tol) const
{
  return curveImpl()->isCoplanarWith(curve, plane, tol);
}

bool OdGeCurve3d::isPeriodic(double& period) const
{
  return curveImpl()->isPeriodic(period);
}

double OdGeCurve3d::length(double fromParam, double toParam, double tol) const
{
  return curveImpl()->length(fromParam, toParam, tol);
}

double OdGeCurve3d::length(double tol) const
{
  return curveImpl()->length(tol);
}

double OdGeCurve3d::paramAtLength(double datumParam, double length, bool posParamDir,
                                  double tol) const
{
  return curveImpl()->paramAtLength(datumParam, length, posParamDir, tol);
}

bool OdGeCurve3d::area(double startParam, double endParam, double& value, const OdGeTol& tol) const
{
  return curveImpl()->area(startParam, endParam, value, tol);
}

bool OdGeCurve3d::isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const
{
  return curveImpl()->isDegenerate(degenerateType, tol);
}

bool OdGeCurve3d::isDegenerate(OdGeEntity3d*& pConvertedEntity, const OdGeTol& tol) const
{
  return curveImpl()->isDegenerate(pConvertedEntity, tol);
}

void OdGeCurve3d::getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const
{
  curveImpl()->getSplitCurves(param, piece1, piece2);
}

bool OdGeCurve3d::explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves,
                          OdGeIntArray& newExplodedCurves) const
{
  return curveImpl()->explode(explodedCurves, newExplodedCurves);
}

void OdGeCurve3d::getLocalClosestPoints(const OdGePoint3d& point,
                                        OdGePointOnCurve3d& approxPntOnThisCrv,
                                        const OdGeInterval* nbhd, const OdGeTol& tol) const
{
  approxPntOnThisCrv.setCurve(*this);
  curveImpl()->getLocalClosestPoints(point, approxPntOnThisCrv, nbhd, tol);
}

void OdGeCurve3d::getLocalClosestPoints(const OdGeCurve3d& otherCurve,
                                        OdGePointOnCurve3d& approxPntOnThisCrv,
                                        OdGePointOnCurve3d& approxPntOnOtherCrv,
                                        const OdGeInterval* nbhd1, const OdGeInterval* nbhd2,
                                        const OdGeTol& tol) const
{
  approxPntOnThisCrv.setCurve(*this);
  approxPntOnOtherCrv.setCurve(otherCurve);
  curveImpl()->getLocalClosestPoints(otherCurve, approxPntOnThisCrv, approxPntOnOtherCrv, nbhd1,
                                     nbhd2, tol);
}

bool OdGeCurve3d::hasStartPoint(OdGePoint3d& startPoint) const
{
  return curveImpl()->hasStartPoint(startPoint);
}

bool OdGeCurve3d::hasEndPoint(OdGePoint3d& endPoint) const
{
  return curveImpl()->hasEndPoint(endPoint);
}

OdGePoint3d OdGeCurve3d::evalPoint(double param) const
{
  return curveImpl()->evalPoint(param);
}

OdGePoint3d OdGeCurve3d::evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const
{
  return curveImpl()->evalPoint(param, numDeriv, derivatives);
}

void OdGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  OdGePoint3dArray& pointArray, OdGeDoubleArray& paramArray) const
{
  curveImpl()->getSamplePoints(fromParam, toParam, approxEps, pointArray, paramArray);
}

void OdGeCurve3d::getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const
{
  curveImpl()->getSamplePoints(numSample, pointArray);
}

void OdGeCurve3d::getSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                                  OdGeDoubleArray& paramArray) const
{
  curveImpl()->getSamplePoints(numSample, pointArray, paramArray);
}

void OdGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  curveImpl()->getSamplePoints(fromParam, toParam, approxEps, pointArray, pParamArray);
}

void OdGeCurve3d::getSamplePoints(const OdGeInterval* pRange, double approxEps,
                                  OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  curveImpl()->getSamplePoints(pRange, approxEps, pointArray, pParamArray);
}

void OdGeCurve3d::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                     OdGePoint3dArray& pointArray,
                                     OdGeDoubleArray* pParamArray) const
{
  curveImpl()->appendSamplePoints(fromParam, toParam, approxEps, pointArray, pParamArray);
}

void OdGeCurve3d::appendSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                                     OdGeDoubleArray* pParamArray) const
{
  curveImpl()->appendSamplePoints(numSample, pointArray, pParamArray);
}

void OdGeCurve3d::appendSamplePoints(const OdGeInterval* pRange, double approxEps,
                                     OdGePoint3dArray& pointArray,
                                     OdGeDoubleArray* pParamArray) const
{
  curveImpl()->appendSamplePoints(pRange, approxEps, pointArray, pParamArray);
}

OdGeCurve3d& OdGeCurve3d::operator=(const OdGeCurve3d& curve)
{
  // Two base curve implementations hold no data: their assignment copies nothing.
  if (m_pImpl && curve.m_pImpl && m_pImpl->type() == OdGe::kCurve3d &&
      curve.m_pImpl->type() == OdGe::kCurve3d)
    *curveImpl() = *curve.curveImpl();
  else
    OdGeEntity3d::operator=(curve);
  return *this;
}
