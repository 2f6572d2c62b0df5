// OdGeCurve2dImpl: the abstract base of the 2d curve implementation classes.
#ifndef OD_GE_CURVE2DIMPL_H
#define OD_GE_CURVE2DIMPL_H

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeVector2dArray.h"
#include "Ge/OdGeDoubleArray.h"
#include "OdGeEntity2dImpl.h"

class OdGeBoundBlock2d;
class OdGeCurve2d;
class OdGeEntity2d;
class OdGeLine2dImpl;
class OdGePointOnCurve2d;

// Generic bodies work only through the object's own virtual operations (its
// interval, evaluation and sampling), so each kind inherits them on top of what
// it provides; everything else answers with the not-implemented error.
class OdGeCurve2dImpl : public OdGeEntity2dImpl
{
 public:
  OdGeCurve2dImpl() {}
  OdGeCurve2dImpl(const OdGeCurve2dImpl& source) : OdGeEntity2dImpl(source) {}
  OdGeCurve2dImpl& operator=(const OdGeCurve2dImpl&) { return *this; }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // isOn with a scratch parameter.
  bool isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const override;

  virtual void getInterval(OdGeInterval& range) const;
  virtual void getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const;
  virtual OdGeCurve2dImpl& reverseParam();
  virtual OdGeCurve2dImpl& setInterval();
  virtual bool setInterval(const OdGeInterval& range);
  virtual double distanceTo(const OdGePoint2d& pnt, const OdGeTol& tol) const;
  virtual double distanceTo(const OdGeCurve2d& curve, const OdGeTol& tol) const;
  // Through getClosestPointTo (so a kind without it reports that name).
  virtual OdGePoint2d closestPointTo(const OdGePoint2d& pnt, const OdGeTol& tol) const;
  virtual OdGePoint2d closestPointTo(const OdGeCurve2d& curve2d, OdGePoint2d& pntOnOtherCrv,
                                     const OdGeTol& tol) const;
  virtual void getClosestPointTo(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv,
                                 const OdGeTol& tol) const;
  virtual void getClosestPointTo(const OdGeCurve2d& curve2d, OdGePointOnCurve2d& pntOnThisCrv,
                                 OdGePointOnCurve2d& pntOnOtherCrv, const OdGeTol& tol) const;
  virtual bool getNormalPoint(const OdGePoint2d& pnt, OdGePointOnCurve2d& pntOnCrv,
                              const OdGeTol& tol) const;
  // paramOf, then the end points, then the interval and the evaluated point.
  // An invalid-input error of paramOf gives false.
  virtual bool isOn(const OdGePoint2d& pnt, double& param, const OdGeTol& tol) const;
  // Whether the interval (tolerance 1e-12) contains the parameter; `tol` is unused.
  virtual bool isOn(double param, const OdGeTol& tol) const;
  virtual double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const;
  // Not implemented here ("getTrimmedOffset").
  virtual void getTrimmedOffset(double distance, OdGeCurve2dPtrArray& offsetCurveList, int extensionType,
                                const OdGeTol& tol) const;
  virtual bool isClosed(const OdGeTol& tol) const;
  virtual bool isPeriodic(double& period) const;
  // Approximates the curve by sample points within the point tolerance and tests
  // that the inner ones lie on the line through the first and the last.
  virtual bool isLinear(OdGeLine2dImpl& line, const OdGeTol& tol) const;
  // Sum of the chords between samples taken with the kind's default density.
  virtual double length(double fromParam, double toParam, double tol) const;
  virtual double length(double tol) const;
  virtual double paramAtLength(double datumParam, double length, double tol, bool posParamDir) const;
  virtual bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const;
  virtual bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const;
  virtual bool isDegenerate(OdGeEntity2d*& pConvertedEntity, const OdGeTol& tol) const;
  virtual void getSplitCurves(double param, OdGeCurve2d*& piece1, OdGeCurve2d*& piece2) const;
  // Not implemented here ("explode", "getLocalClosestPoints").
  virtual bool explode(OdArray<void*, OdMemoryAllocator<void*> >& explodedCurves,
                       OdGeIntArray& newExplodedCurves) const;
  virtual void getLocalClosestPoints(const OdGePoint2d& point, OdGePointOnCurve2d& approxPnt,
                                     const OdGeInterval* nbhd, const OdGeTol& tol) const;
  virtual void getLocalClosestPoints(const OdGeCurve2d& otherCurve, OdGePointOnCurve2d& approxPntOnThisCrv,
                                     OdGePointOnCurve2d& approxPntOnOtherCrv, const OdGeInterval* nbhd1,
                                     const OdGeInterval* nbhd2, const OdGeTol& tol) const;
  // Not implemented here ("boundBlock", "orthoBoundBlock").
  virtual OdGeBoundBlock2d boundBlock() const;
  virtual OdGeBoundBlock2d boundBlock(const OdGeInterval& range) const;
  virtual OdGeBoundBlock2d orthoBoundBlock() const;
  virtual OdGeBoundBlock2d orthoBoundBlock(const OdGeInterval& range) const;
  virtual bool hasStartPoint(OdGePoint2d& startPoint) const;
  virtual bool hasEndPoint(OdGePoint2d& endPoint) const;
  // The derivative form with no derivatives.
  virtual OdGePoint2d evalPoint(double param) const;
  virtual OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const;
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps,
                               OdGePoint2dArray& pointArray, OdGeDoubleArray& paramArray) const;
  virtual void getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const;
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps,
                               OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const;
  // Appends points from fromParam to toParam (both included); each kind samples
  // in its own way.
  virtual void appendSamplePoints(double fromParam, double toParam, double approxEps,
                                  OdGePoint2dArray& pointArray, OdGeDoubleArray* pParamArray) const = 0;
  // Evenly spaced parameters over a bounded interval; a closed curve omits the
  // end. Nothing for a count below 2 or an unbounded interval.
  virtual void appendSamplePoints(int numSample, OdGePoint2dArray& pointArray) const;
};

#endif  // OD_GE_CURVE2DIMPL_H
