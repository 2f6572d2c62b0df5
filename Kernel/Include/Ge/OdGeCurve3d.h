// OdGeCurve3d: the public interface of every 3d curve.
#ifndef OD_GE_ODGECURVE3D_H
#define OD_GE_ODGECURVE3D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeEntity3d.h"
#include "Ge/OdGeIntArray.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3dArray.h"
#include "OdSharedPtr.h"

class OdGeBoundBlock3d;
class OdGeCurve3dImpl;
class OdGeInterval;
class OdGeLine3d;
class OdGePointOnCurve3d;
class OdGeCurve3d;

// Curves shared by counted pointers (offset results, composite curve lists).
typedef OdArray<OdSharedPtr<OdGeCurve3d> > OdGeCurve3dPtrArray;

// Every operation forwards to the implementation's operation of the same name;
// an operation the implementation's class does not provide raises the
// not-implemented error (code 3, then OdError_GeNotImplemted naming the method
// and the kind). Parameters are the curve's own; tolerances default to
// OdGeContext::defaultTol.
class OdGeCurve3d : public OdGeEntity3d
{
 public:
  void getInterval(OdGeInterval& range) const;
  void getInterval(OdGeInterval& range, OdGePoint3d& startPoint, OdGePoint3d& endPoint) const;
  OdGeCurve3d& reverseParam();
  OdGeCurve3d& setInterval();
  bool setInterval(const OdGeInterval& range);

  double distanceTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  double distanceTo(const OdGeCurve3d& curve, const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint3d closestPointTo(const OdGePoint3d& point,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint3d closestPointTo(const OdGeCurve3d& curve, OdGePoint3d& pntOnOtherCrv,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Binds `pntOnCrv` to this curve before the query fills it.
  void getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Binds the first point to this curve and the second to `curve` first.
  void getClosestPointTo(const OdGeCurve3d& curve, OdGePointOnCurve3d& pntOnThisCrv,
                         OdGePointOnCurve3d& pntOnOtherCrv,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint3d projClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                                 const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint3d projClosestPointTo(const OdGeCurve3d& curve, const OdGeVector3d& projectDirection,
                                 OdGePoint3d& pntOnOtherCrv,
                                 const OdGeTol& tol = OdGeContext::defaultTol) const;
  // No binding: the point-on-curve keeps the curve it had.
  void getProjClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                             OdGePointOnCurve3d& pntOnCrv,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  void getProjClosestPointTo(const OdGeCurve3d& curve, const OdGeVector3d& projectDirection,
                             OdGePointOnCurve3d& pntOnThisCrv, OdGePointOnCurve3d& pntOnOtherCrv,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Binds `pntOnCrv` to this curve first.
  bool getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                      const OdGeTol& tol = OdGeContext::defaultTol) const;

  OdGeBoundBlock3d boundBlock() const;
  OdGeBoundBlock3d boundBlock(const OdGeInterval& range) const;
  OdGeBoundBlock3d orthoBoundBlock() const;
  OdGeBoundBlock3d orthoBoundBlock(const OdGeInterval& range) const;

  // New entities owned by the caller.
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGeEntity3d* orthoProject(const OdGePlane& projectionPlane,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;

  bool isOn(const OdGePoint3d& point, double& param,
            const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isOn(double param, const OdGeTol& tol = OdGeContext::defaultTol) const;
  using OdGeEntity3d::isOn;
  // The parameter of the point's projection onto the curve.
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // `extensionType`: how offset pieces are joined where they no longer meet.
  void getTrimmedOffset(double distance, const OdGeVector3d& planeNormal,
                        OdGeCurve3dPtrArray& offsetCurveList, int extensionType,
                        const OdGeTol& tol = OdGeContext::defaultTol) const;

  bool isClosed(const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isCoplanarWith(const OdGeCurve3d& curve, OdGePlane& plane,
                      const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isPeriodic(double& period) const;

  double length(double fromParam, double toParam, double tol = 1e-10) const;
  double length(double tol = 1e-10) const;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = 1e-10) const;
  bool area(double startParam, double endParam, double& value,
            const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isDegenerate(OdGe::EntityId& degenerateType,
                    const OdGeTol& tol = OdGeContext::defaultTol) const;
  // `pConvertedEntity` receives a new entity owned by the caller, or null.
  bool isDegenerate(OdGeEntity3d*& pConvertedEntity,
                    const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The two pieces are new curves owned by the caller (null when there is none).
  void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const;
  // `explodedCurves` receives curves; `newExplodedCurves[i]` is non-zero when the
  // i-th one is new and owned by the caller.
  bool explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves,
               OdGeIntArray& newExplodedCurves) const;
  // Binds `approxPntOnThisCrv` to this curve first.
  void getLocalClosestPoints(const OdGePoint3d& point, OdGePointOnCurve3d& approxPntOnThisCrv,
                             const OdGeInterval* nbhd = nullptr,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Binds the first point to this curve and the second to `otherCurve` first.
  void getLocalClosestPoints(const OdGeCurve3d& otherCurve, OdGePointOnCurve3d& approxPntOnThisCrv,
                             OdGePointOnCurve3d& approxPntOnOtherCrv,
                             const OdGeInterval* nbhd1 = nullptr,
                             const OdGeInterval* nbhd2 = nullptr,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool hasStartPoint(OdGePoint3d& startPoint) const;
  bool hasEndPoint(OdGePoint3d& endPoint) const;

  OdGePoint3d evalPoint(double param) const;
  // Point at `param`; `derivatives` receives the first `numDeriv` derivatives.
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const;

  void getSamplePoints(double fromParam, double toParam, double approxEps,
                       OdGePoint3dArray& pointArray, OdGeDoubleArray& paramArray) const;
  void getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const;
  void getSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                       OdGeDoubleArray& paramArray) const;
  void getSamplePoints(double fromParam, double toParam, double approxEps,
                       OdGePoint3dArray& pointArray, OdGeDoubleArray* pParamArray) const;
  void getSamplePoints(const OdGeInterval* pRange, double approxEps, OdGePoint3dArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;
  void appendSamplePoints(int numSample, OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;
  void appendSamplePoints(const OdGeInterval* pRange, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;

  // Between two base curves nothing is copied; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGeCurve3d& operator=(const OdGeCurve3d& curve);

 protected:
  // The composite curve keeps copies of curves in plain curve fronts.
  friend class OdGeCompositeCurve3dImpl;

  OdGeCurve3d() {}
  OdGeCurve3d(const OdGeCurve3d& source) : OdGeEntity3d(source) {}

  OdGeCurve3dImpl* curveImpl() const;
};

#endif  // OD_GE_ODGECURVE3D_H
