// OdGeCurve3dImpl: the base of the 3d curve implementations.
#ifndef OD_GE_CURVE3DIMPL_H
#define OD_GE_CURVE3DIMPL_H

#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeIntervalArray.h"
#include "OdGeEntity3dImpl.h"

class OdGeBoundBlock3d;
class OdGeInterval;
class OdGeLine3d;
class OdGePointOnCurve3d;

// The virtual operations behind OdGeCurve3d, in the front's order. The base
// holds no data, so its assignment copies nothing. Each operation has one of
// three kinds of default body:
// - a forwarder that answers through other operations of the same object
//   (isOn, distanceTo a point, closestPointTo a curve, projClosestPointTo,
//   isClosed, isCoplanarWith, length over the whole interval, evalPoint);
// - a generic algorithm built on getInterval, evalPoint, isClosed and
//   isPeriodic: adaptive and counted sampling, length, paramAtLength and
//   closestPointTo a point; and, through a polyline approximation of the
//   samples, orthoBoundBlock, isLinear, isPlanar, area and intersectWith. These
//   answers come from the sample polyline and are not refined on the curve;
// - the not-implemented protocol for everything else.
// A curve class needs getInterval, evalPoint with derivatives, hasStartPoint,
// hasEndPoint, paramOf and isOn for a parameter to get the generic rest.
class OdGeCurve3dImpl : public OdGeEntity3dImpl
{
 public:
  OdGeCurve3dImpl() {}
  OdGeCurve3dImpl(const OdGeCurve3dImpl& source) : OdGeEntity3dImpl(source) {}
  OdGeCurve3dImpl& operator=(const OdGeCurve3dImpl&) { return *this; }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // isOn with a parameter out-argument that is thrown away.
  bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const override;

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
  // Intersection points with `otherCurve` (appended to `intPoints`; the two
  // parameter arrays are refilled for every point of `intPoints`). The generic
  // body intersects the two sample polylines and reports no overlaps.
  virtual bool intersectWith(const OdGeCurve3d& otherCurve, OdGePoint3dArray& intPoints,
                             OdGeDoubleArray& paramsOnThis, OdGeDoubleArray& paramsOnOther,
                             OdGeIntervalArray& overlapsOnThis, OdGeIntervalArray& overlapsOnOther,
                             const OdGeTol& tol) const;

 protected:
  // The subdivision step of adaptive sampling: appends the interior samples of
  // [t0, t1] (not its ends) in order, down to a depth of 20.
  void appendSubdividedPoints(double t0, double t1, double approxEps, int depth,
                              OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const;
};

#endif  // OD_GE_CURVE3DIMPL_H
