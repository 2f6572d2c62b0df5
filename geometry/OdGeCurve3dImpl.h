// OdGeCurve3dImpl: the base of the 3d curve implementations.
#ifndef OD_GE_CURVE3DIMPL_H
#define OD_GE_CURVE3DIMPL_H

#include "Ge/OdGeCurve3d.h"
#include "OdGeEntity3dImpl.h"

class OdGeBoundBlock3d;
class OdGeInterval;
class OdGeLine3d;
class OdGePointOnCurve3d;

// The virtual operations behind OdGeCurve3d, in the front's order. The base
// provides none of them: each answers through the not-implemented protocol. It
// holds no data, so its assignment copies nothing.
class OdGeCurve3dImpl : public OdGeEntity3dImpl
{
 public:
  OdGeCurve3dImpl() {}
  OdGeCurve3dImpl(const OdGeCurve3dImpl& source) : OdGeEntity3dImpl(source) {}
  OdGeCurve3dImpl& operator=(const OdGeCurve3dImpl&) { return *this; }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  virtual void getInterval(OdGeInterval& range) const;
  virtual void getInterval(OdGeInterval& range, OdGePoint3d& startPoint,
                           OdGePoint3d& endPoint) const;
  virtual OdGeCurve3dImpl& reverseParam();
  virtual OdGeCurve3dImpl& setInterval();
  virtual bool setInterval(const OdGeInterval& range);
  virtual double distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual double distanceTo(const OdGeCurve3d& curve, const OdGeTol& tol) const;
  virtual OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual OdGePoint3d closestPointTo(const OdGeCurve3d& curve, OdGePoint3d& pntOnOtherCrv,
                                     const OdGeTol& tol) const;
  virtual void getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                                 const OdGeTol& tol) const;
  virtual void getClosestPointTo(const OdGeCurve3d& curve, OdGePointOnCurve3d& pntOnThisCrv,
                                 OdGePointOnCurve3d& pntOnOtherCrv, const OdGeTol& tol) const;
  virtual OdGePoint3d projClosestPointTo(const OdGePoint3d& point,
                                         const OdGeVector3d& projectDirection,
                                         const OdGeTol& tol) const;
  virtual OdGePoint3d projClosestPointTo(const OdGeCurve3d& curve,
                                         const OdGeVector3d& projectDirection,
                                         OdGePoint3d& pntOnOtherCrv, const OdGeTol& tol) const;
  virtual void getProjClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                                     OdGePointOnCurve3d& pntOnCrv, const OdGeTol& tol) const;
  virtual void getProjClosestPointTo(const OdGeCurve3d& curve, const OdGeVector3d& projectDirection,
                                     OdGePointOnCurve3d& pntOnThisCrv,
                                     OdGePointOnCurve3d& pntOnOtherCrv, const OdGeTol& tol) const;
  virtual bool getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                              const OdGeTol& tol) const;
  virtual OdGeBoundBlock3d boundBlock() const;
  virtual OdGeBoundBlock3d boundBlock(const OdGeInterval& range) const;
  virtual OdGeBoundBlock3d orthoBoundBlock() const;
  virtual OdGeBoundBlock3d orthoBoundBlock(const OdGeInterval& range) const;
  virtual OdGeEntity3d* project(const OdGePlane& projectionPlane,
                                const OdGeVector3d& projectDirection, const OdGeTol& tol) const;
  virtual OdGeEntity3d* orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol) const;
  virtual bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const;
  virtual bool isOn(double param, const OdGeTol& tol) const;
  using OdGeEntity3dImpl::isOn;
  virtual double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual void getTrimmedOffset(double distance, const OdGeVector3d& planeNormal,
                                OdGeCurve3dPtrArray& offsetCurveList, int extensionType,
                                const OdGeTol& tol) const;
  virtual bool isClosed(const OdGeTol& tol) const;
  virtual bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const;
  virtual bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const;
  virtual bool isCoplanarWith(const OdGeCurve3d& curve, OdGePlane& plane, const OdGeTol& tol) const;
  virtual bool isPeriodic(double& period) const;
  virtual double length(double fromParam, double toParam, double tol) const;
  virtual double length(double tol) const;
  virtual double paramAtLength(double datumParam, double length, bool posParamDir,
                               double tol) const;
  virtual bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const;
  virtual bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const;
  virtual bool isDegenerate(OdGeEntity3d*& pConvertedEntity, const OdGeTol& tol) const;
  virtual void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const;
  virtual bool explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves,
                       OdGeIntArray& newExplodedCurves) const;
  virtual void getLocalClosestPoints(const OdGePoint3d& point, OdGePointOnCurve3d& approxPnt,
                                     const OdGeInterval* nbhd, const OdGeTol& tol) const;
  virtual void getLocalClosestPoints(const OdGeCurve3d& otherCurve,
                                     OdGePointOnCurve3d& approxPntOnThisCrv,
                                     OdGePointOnCurve3d& approxPntOnOtherCrv,
                                     const OdGeInterval* nbhd1, const OdGeInterval* nbhd2,
                                     const OdGeTol& tol) const;
  virtual bool hasStartPoint(OdGePoint3d& startPoint) const;
  virtual bool hasEndPoint(OdGePoint3d& endPoint) const;
  virtual OdGePoint3d evalPoint(double param) const;
  virtual OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const;
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps,
                               OdGePoint3dArray& pointArray, OdGeDoubleArray& paramArray) const;
  virtual void getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const;
  virtual void getSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                               OdGeDoubleArray& paramArray) const;
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps,
                               OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const;
  virtual void getSamplePoints(const OdGeInterval* pRange, double approxEps,
                               OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const;
  virtual void appendSamplePoints(double fromParam, double toParam, double approxEps,
                                  OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const;
  virtual void appendSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                                  OdGeDoubleArray* pParamArray) const;
  virtual void appendSamplePoints(const OdGeInterval* pRange, double approxEps,
                                  OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const;
  // Polyline approximation of the curve over `range` within `approxEps`, used by
  // the implementations' own algorithms; appends the points (and parameters).
  virtual void appendPolylineApprox(const OdGeInterval& range, double approxEps,
                                    OdGePoint3dArray& pointArray,
                                    OdGeDoubleArray* pParamArray) const;
};

#endif  // OD_GE_CURVE3DIMPL_H
