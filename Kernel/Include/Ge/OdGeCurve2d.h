// OdGeCurve2d: the public operations shared by every 2d curve.
#ifndef OD_GE_ODGECURVE2D_H
#define OD_GE_ODGECURVE2D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeEntity2d.h"
#include "Ge/OdGeIntArray.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeVector2dArray.h"
#include "OdSharedPtr.h"

class OdGeBoundBlock2d;
class OdGeInterval;
class OdGeLine2d;
class OdGePointOnCurve2d;
class OdGeCurve2d;

// Curves shared by counted pointers (offset results).
typedef OdArray<OdSharedPtr<OdGeCurve2d> > OdGeCurve2dPtrArray;

// Each operation forwards to the curve implementation; an operation that the
// curve's kind does not provide throws OdError_GeNotImplemted naming it.
class OdGeCurve2d : public OdGeEntity2d
{
 public:
  using OdGeEntity2d::isOn;

  void getInterval(OdGeInterval& range) const;
  void getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const;
  OdGeCurve2d& reverseParam();
  // Restores the kind's default interval.
  OdGeCurve2d& setInterval();
  bool setInterval(const OdGeInterval& range);
  double distanceTo(const OdGePoint2d& pnt, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Distance between closestPointTo's two points.
  double distanceTo(const OdGeCurve2d& curve, const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint2d closestPointTo(const OdGePoint2d& pnt, const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint2d closestPointTo(const OdGeCurve2d& curve2d, OdGePoint2d& pntOnOtherCrv,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The point-on-curve records are bound to this curve (and the second one to
  // `curve2d`) before the query fills them: each keeps the address of its curve
  // front, which must outlive it.
  void getClosestPointTo(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  void getClosestPointTo(const OdGeCurve2d& curve2d, OdGePointOnCurve2d& pntOnThisCrv,
                         OdGePointOnCurve2d& pntOnOtherCrv, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool getNormalPoint(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv,
                      const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isOn(const OdGePoint2d& pnt, double& param, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isOn(double param, const OdGeTol& tol = OdGeContext::defaultTol) const;
  double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // `extensionType`: how offset pieces are joined where they no longer meet.
  void getTrimmedOffset(double distance, OdGeCurve2dPtrArray& offsetCurveList, int extensionType,
                        const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isClosed(const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isPeriodic(double& period) const;
  // Fills `line` with the line through the curve's ends when the curve is straight.
  bool isLinear(OdGeLine2d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  double length(double fromParam, double toParam, double tol = OdGeContext::defaultTol.equalPoint()) const;
  double length(double tol = OdGeContext::defaultTol.equalPoint()) const;
  // The parameter at arc length `length` from `datumParam`.
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = OdGeContext::defaultTol.equalPoint()) const;
  bool area(double startParam, double endParam, double& value,
            const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isDegenerate(OdGeEntity2d*& pConvertedEntity, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The two pieces are new heap objects owned by the caller.
  void getSplitCurves(double param, OdGeCurve2d*& piece1, OdGeCurve2d*& piece2) const;
  // `explodedCurves` receives curves; `newExplodedCurves[i]` is non-zero when the
  // i-th one is new and owned by the caller.
  bool explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves, OdGeIntArray& newExplodedCurves) const;
  // Binds `approxPntOnThisCrv` (approximation in, result out) to this curve first.
  void getLocalClosestPoints(const OdGePoint2d& point, OdGePointOnCurve2d& approxPntOnThisCrv,
                             const OdGeInterval* nbhd = nullptr,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Binds the first point to this curve and the second to `otherCurve` first.
  void getLocalClosestPoints(const OdGeCurve2d& otherCurve, OdGePointOnCurve2d& approxPntOnThisCrv,
                             OdGePointOnCurve2d& approxPntOnOtherCrv, const OdGeInterval* nbhd1 = nullptr,
                             const OdGeInterval* nbhd2 = nullptr,
                             const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGeBoundBlock2d boundBlock() const;
  OdGeBoundBlock2d boundBlock(const OdGeInterval& range) const;
  // Axis-aligned blocks.
  OdGeBoundBlock2d orthoBoundBlock() const;
  OdGeBoundBlock2d orthoBoundBlock(const OdGeInterval& range) const;
  bool hasStartPoint(OdGePoint2d& startPoint) const;
  bool hasEndPoint(OdGePoint2d& endPoint) const;
  OdGePoint2d evalPoint(double param) const;
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const;
  void getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                       OdGeDoubleArray& paramArray) const;
  void getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const;
  void getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                       OdGeDoubleArray* pParamArray) const;
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;
  void appendSamplePoints(int numSample, OdGePoint2dArray& pointArray) const;

  // In place only when both are bare curve implementations; otherwise the
  // generic assignment (this front takes a copy of the other's kind).
  OdGeCurve2d& operator=(const OdGeCurve2d& curve);

 protected:
  OdGeCurve2d() {}
  OdGeCurve2d(const OdGeCurve2d& source) : OdGeEntity2d(source) {}
  explicit OdGeCurve2d(OdGeEntity2dImpl* pImpl) : OdGeEntity2d(pImpl) {}
};

#endif  // OD_GE_ODGECURVE2D_H
