// OdGeOffsetCurve3dImpl: a base curve moved sideways in a plane by a fixed distance.
#ifndef OD_GE_OFFSETCURVE3DIMPL_H
#define OD_GE_OFFSETCURVE3DIMPL_H

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeVector3d.h"
#include "OdGeCurve3dImpl.h"

class OdGeMatrix3d;

// C(t) = P(t) + d (N x T(t)) / |T(t)| for the base curve's point P and first
// derivative T, the plane normal N and the signed distance d. The base curve is
// the caller's front, borrowed and never copied; the interval is taken from it
// at construction and not refreshed. Nothing is cached: every query evaluates
// the base curve.
class OdGeOffsetCurve3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeOffsetCurve3dImpl)
 public:
  // The normal is stored normalised (code 5 through the error hook when it has
  // no length); the interval is the base curve's.
  OdGeOffsetCurve3dImpl(const OdGeCurve3d* pBaseCurve, const OdGeVector3d& planeNormal,
                        double offsetDistance);
  OdGeOffsetCurve3dImpl(const OdGeOffsetCurve3dImpl& source);
  OdGeOffsetCurve3dImpl& operator=(const OdGeOffsetCurve3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Same kind, equal base curves, normals within the vector tolerance,
  // distances within 1e-10 and equal intervals.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  void getInterval(OdGeInterval& range) const override;
  using OdGeCurve3dImpl::getInterval;
  bool isPeriodic(double& period) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  // No offset where the base tangent vanishes.
  OdGePoint3d evalPoint(double param) const override;
  // The exact first and second derivatives; higher entries are zero.
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  // The base curve's samples, each moved onto the offset curve.
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve3dImpl::appendSamplePoints;

  virtual const OdGeCurve3d* curve() const;
  virtual OdGeVector3d normal() const;
  virtual double offsetDistance() const;
  // Not provided: the not-implemented errors "paramDirection", "transformation".
  virtual bool paramDirection() const;
  virtual OdGeMatrix3d transformation() const;
  // The interval stays the one taken at construction.
  virtual OdGeOffsetCurve3dImpl& setCurve(const OdGeCurve3d& baseCurve);
  // Stored as given, not normalised: its length scales the offset.
  virtual OdGeOffsetCurve3dImpl& setNormal(const OdGeVector3d& planeNormal);
  virtual OdGeOffsetCurve3dImpl& setOffsetDistance(double offsetDistance);

 private:
  const OdGeCurve3d* m_pBaseCurve;
  OdGeVector3d m_normal;
  double m_distance;
  OdGeInterval m_interval;
};

#endif  // OD_GE_OFFSETCURVE3DIMPL_H
