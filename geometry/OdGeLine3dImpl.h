// OdGeLine3dImpl: the implementation of the unbounded 3d line.
#ifndef OD_GE_LINE3DIMPL_H
#define OD_GE_LINE3DIMPL_H

#include "Ge/OdGeIntervalArray.h"
#include "OdGeLinearEnt3dImpl.h"

// The whole real line is its parameter range; it has no start or end point.
class OdGeLine3dImpl : public OdGeLinearEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGeLine3dImpl)
 public:
  // Point and direction (0, 0, 0).
  OdGeLine3dImpl() {}
  OdGeLine3dImpl(const OdGePoint3d& point, const OdGeVector3d& vect) { set(point, vect); }
  // Direction point2 - point1.
  OdGeLine3dImpl(const OdGePoint3d& point1, const OdGePoint3d& point2) { set(point1, point2); }
  OdGeLine3dImpl(const OdGeLine3dImpl& source) : OdGeLinearEnt3dImpl(source) {}
  OdGeLine3dImpl& operator=(const OdGeLine3dImpl& source)
  {
    OdGeLinearEnt3dImpl::operator=(source);
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Within the point tolerance of the line; the direction is normalised with the
  // default tolerance first, so a zero direction reports code 5.
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::isOn;
  // Unbounded on both sides (bounds 0), the interval's tolerance kept.
  void getInterval(OdGeInterval& range) const override;
  using OdGeLinearEnt3dImpl::getInterval;
  // The parameter of the foot of the perpendicular (0 when the point is at the
  // line's point or the direction is zero).
  void getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                         const OdGeTol& tol) const override;
  // With another infinite line: the feet of the common perpendicular; other
  // kinds are not provided.
  void getClosestPointTo(const OdGeCurve3d& curve, OdGePointOnCurve3d& pntOnThisCrv,
                         OdGePointOnCurve3d& pntOnOtherCrv, const OdGeTol& tol) const override;
  // No start and no end point: false.
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  // The points at fromParam and toParam, nothing between.
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeLinearEnt3dImpl::appendSamplePoints;

  // Intersection with another curve, by the other's kind (see
  // OdGeLineIntersect3d.h); appends to the arrays, true when anything was found.
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points,
                     OdGeDoubleArray& params, OdGeDoubleArray& curveParams,
                     OdGeIntervalArray& overlaps, OdGeIntervalArray& curveOverlaps,
                     const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::intersectWith;

  // Point and direction stored as given.
  virtual OdGeLine3dImpl& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  // Direction point2 - point1.
  virtual OdGeLine3dImpl& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
};

#endif  // OD_GE_LINE3DIMPL_H
