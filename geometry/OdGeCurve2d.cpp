// The 2d curve front: forwarding to the curve implementation.
#include "Ge/OdGeCurve2d.h"

#include "Ge/OdGeBoundBlock2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGePointOnCurve2d.h"
#include "OdGeCurve2dImpl.h"
#include "OdGeLine2dImpl.h"

namespace
{
inline OdGeCurve2dImpl* curveImpl(OdGeEntity2dImpl* pImpl)
{
  return static_cast<OdGeCurve2dImpl*>(pImpl);
}
}  // namespace

void OdGeCurve2d::getInterval(OdGeInterval& range) const
{
  curveImpl(m_pImpl)->getInterval(range);
}

void OdGeCurve2d::getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const
{
  curveImpl(m_pImpl)->getInterval(range, startPoint, endPoint);
}

OdGeCurve2d& OdGeCurve2d::reverseParam()
{
  curveImpl(m_pImpl)->reverseParam();
  return *this;
}

OdGeCurve2d& OdGeCurve2d::setInterval()
{
  curveImpl(m_pImpl)->setInterval();
  return *this;
}

bool OdGeCurve2d::setInterval(const OdGeInterval& range)
{
  return curveImpl(m_pImpl)->setInterval(range);
}

double OdGeCurve2d::distanceTo(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->distanceTo(pnt, tol);
}

double OdGeCurve2d::distanceTo(const OdGeCurve2d& curve, const OdGeTol& tol) const
{
  OdGePoint2d q(0.0, 0.0);
  const OdGePoint2d p = closestPointTo(curve, q, tol);
  return p.distanceTo(q);
}

OdGePoint2d OdGeCurve2d::closestPointTo(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->closestPointTo(pnt, tol);
}

OdGePoint2d OdGeCurve2d::closestPointTo(const OdGeCurve2d& curve2d, OdGePoint2d& pntOnOtherCrv,
                                        const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->closestPointTo(curve2d, pntOnOtherCrv, tol);
}

void OdGeCurve2d::getClosestPointTo(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv, const OdGeTol& tol) const
{
  pntOnCrv.setCurve(*this);
  curveImpl(m_pImpl)->getClosestPointTo(pnt, pntOnCrv, tol);
}

void OdGeCurve2d::getClosestPointTo(const OdGeCurve2d& curve2d, OdGePointOnCurve2d& pntOnThisCrv,
                                    OdGePointOnCurve2d& pntOnOtherCrv, const OdGeTol& tol) const
{
  pntOnThisCrv.setCurve(*this);
  pntOnOtherCrv.setCurve(curve2d);
  curveImpl(m_pImpl)->getClosestPointTo(curve2d, pntOnThisCrv, pntOnOtherCrv, tol);
}

bool OdGeCurve2d::getNormalPoint(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv, const OdGeTol& tol) const
{
  pntOnCrv.setCurve(*this);
  return curveImpl(m_pImpl)->getNormalPoint(pnt, pntOnCrv, tol);
}

bool OdGeCurve2d::isOn(const OdGePoint2d& pnt, double& param, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->isOn(pnt, param, tol);
}

bool OdGeCurve2d::isOn(double param, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->isOn(param, tol);
}

double OdGeCurve2d::paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->paramOf(pnt, tol);
}

void OdGeCurve2d::getTrimmedOffset(double distance, OdGeCurve2dPtrArray& offsetCurveList, int extensionType,
                                   const OdGeTol& tol) const
{
  curveImpl(m_pImpl)->getTrimmedOffset(distance, offsetCurveList, extensionType, tol);
}

bool OdGeCurve2d::isClosed(const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->isClosed(tol);
}

bool OdGeCurve2d::isPeriodic(double& period) const
{
  return curveImpl(m_pImpl)->isPeriodic(period);
}

bool OdGeCurve2d::isLinear(OdGeLine2d& line, const OdGeTol& tol) const
{
  // A line front whose implementation was replaced by another kind through a
  // base-class assignment gets a line implementation again first.
  if (line.type() != OdGe::kLine2d) line = OdGeLine2d();
  return curveImpl(m_pImpl)->isLinear(*static_cast<OdGeLine2dImpl*>(line.impl()), tol);
}

double OdGeCurve2d::length(double fromParam, double toParam, double tol) const
{
  return curveImpl(m_pImpl)->length(fromParam, toParam, tol);
}

double OdGeCurve2d::length(double tol) const
{
  return curveImpl(m_pImpl)->length(tol);
}

double OdGeCurve2d::paramAtLength(double datumParam, double length, bool posParamDir, double tol) const
{
  return curveImpl(m_pImpl)->paramAtLength(datumParam, length, tol, posParamDir);
}

bool OdGeCurve2d::area(double startParam, double endParam, double& value, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->area(startParam, endParam, value, tol);
}

bool OdGeCurve2d::isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->isDegenerate(degenerateType, tol);
}

bool OdGeCurve2d::isDegenerate(OdGeEntity2d*& pConvertedEntity, const OdGeTol& tol) const
{
  return curveImpl(m_pImpl)->isDegenerate(pConvertedEntity, tol);
}

void OdGeCurve2d::getSplitCurves(double param, OdGeCurve2d*& piece1, OdGeCurve2d*& piece2) const
{
  curveImpl(m_pImpl)->getSplitCurves(param, piece1, piece2);
}

bool OdGeCurve2d::explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves,
                          OdGeIntArray& newExplodedCurves) const
{
  return curveImpl(m_pImpl)->explode(explodedCurves, newExplodedCurves);
}

void OdGeCurve2d::getLocalClosestPoints(const OdGePoint2d& point, OdGePointOnCurve2d& approxPntOnThisCrv,
                                        const OdGeInterval* nbhd, const OdGeTol& tol) const
{
  approxPntOnThisCrv.setCurve(*this);
  curveImpl(m_pImpl)->getLocalClosestPoints(point, approxPntOnThisCrv, nbhd, tol);
}

void OdGeCurve2d::getLocalClosestPoints(const OdGeCurve2d& otherCurve, OdGePointOnCurve2d& approxPntOnThisCrv,
                                        OdGePointOnCurve2d& approxPntOnOtherCrv, const OdGeInterval* nbhd1,
                                        const OdGeInterval* nbhd2, const OdGeTol& tol) const
{
  approxPntOnThisCrv.setCurve(*this);
  approxPntOnOtherCrv.setCurve(otherCurve);
  curveImpl(m_pImpl)->getLocalClosestPoints(otherCurve, approxPntOnThisCrv, approxPntOnOtherCrv, nbhd1, nbhd2,
                                            tol);
}

OdGeBoundBlock2d OdGeCurve2d::boundBlock() const
{
  return curveImpl(m_pImpl)->boundBlock();
}

OdGeBoundBlock2d OdGeCurve2d::boundBlock(const OdGeInterval& range) const
{
  return curveImpl(m_pImpl)->boundBlock(range);
}

OdGeBoundBlock2d OdGeCurve2d::orthoBoundBlock() const
{
  return curveImpl(m_pImpl)->orthoBoundBlock();
}

OdGeBoundBlock2d OdGeCurve2d::orthoBoundBlock(const OdGeInterval& range) const
{
  return curveImpl(m_pImpl)->orthoBoundBlock(range);
}

bool OdGeCurve2d::hasStartPoint(OdGePoint2d& startPoint) const
{
  return curveImpl(m_pImpl)->hasStartPoint(startPoint);
}

bool OdGeCurve2d::hasEndPoint(OdGePoint2d& endPoint) const
{
  return curveImpl(m_pImpl)->hasEndPoint(endPoint);
}

OdGePoint2d OdGeCurve2d::evalPoint(double param) const
{
  return curveImpl(m_pImpl)->evalPoint(param);
}

OdGePoint2d OdGeCurve2d::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const
{
  return curveImpl(m_pImpl)->evalPoint(param, numDeriv, derivatives);
}

void OdGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  OdGePoint2dArray& pointArray, OdGeDoubleArray& paramArray) const
{
  curveImpl(m_pImpl)->getSamplePoints(fromParam, toParam, approxEps, pointArray, paramArray);
}

void OdGeCurve2d::getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const
{
  curveImpl(m_pImpl)->getSamplePoints(numSample, pointArray);
}

void OdGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  curveImpl(m_pImpl)->getSamplePoints(fromParam, toParam, approxEps, pointArray, pParamArray);
}

void OdGeCurve2d::appendSamplePoints(double fromParam, double toParam, double approxEps,
                                     OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const
{
  curveImpl(m_pImpl)->appendSamplePoints(fromParam, toParam, approxEps, pointArray, pParamArray);
}

void OdGeCurve2d::appendSamplePoints(int numSample, OdGePoint2dArray& pointArray) const
{
  curveImpl(m_pImpl)->appendSamplePoints(numSample, pointArray);
}

OdGeCurve2d& OdGeCurve2d::operator=(const OdGeCurve2d& curve)
{
  if (m_pImpl->type() == OdGe::kCurve2d && curve.m_pImpl->type() == OdGe::kCurve2d)
    *curveImpl(m_pImpl) = *curveImpl(curve.m_pImpl);
  else
    OdGeEntity2d::operator=(curve);
  return *this;
}
