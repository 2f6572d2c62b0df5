// OdGeLinearEnt3dImpl: the line data and algorithms shared by the 3d line, ray and segment.
#ifndef OD_GE_LINEARENT3DIMPL_H
#define OD_GE_LINEARENT3DIMPL_H

#include "OdGeCurve3dImpl.h"

class OdGeLinearEnt3d;
class OdGePlanarEnt;
class OdGePlanarEntImpl;

// A point (the point at parameter 0) and a direction (the step from parameter 0
// to 1, stored as given, any length, possibly zero); parameter t gives
// point + t * direction. This class keeps no bounds: every operation that needs
// them asks the object's own getInterval or isOn, so a segment or a ray applies
// its own range.
class OdGeLinearEnt3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeLinearEnt3dImpl)
 public:
  // Point and direction (0, 0, 0).
  OdGeLinearEnt3dImpl() {}
  OdGeLinearEnt3dImpl(const OdGePoint3d& point, const OdGeVector3d& direction)
      : m_point(point), m_direction(direction)
  {
  }
  OdGeLinearEnt3dImpl(const OdGeLinearEnt3dImpl& source) : OdGeCurve3dImpl(source)
  {
    *this = source;
  }
  OdGeLinearEnt3dImpl& operator=(const OdGeLinearEnt3dImpl& source)
  {
    if (this != &source)
    {
      OdGeCurve3dImpl::operator=(source);
      m_point = source.m_point;
      m_direction = source.m_direction;
    }
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // Same kind, points equal under `tol`, directions equal component by component
  // within the default tolerance (whatever `tol` says).
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  // The point by the whole matrix, the direction by its 3x3 part.
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;
  // Within the point tolerance of the infinite line (of the point itself for a
  // zero direction); no bounds applied.
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol) const override;
  // Negates the direction; the point stays.
  OdGeCurve3dImpl& reverseParam() override;
  // The foot of the perpendicular clamped to the object's interval (getInterval).
  OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeCurve3dImpl::closestPointTo;
  // The box of the points at parameters 0 and 1, whatever the interval.
  OdGeBoundBlock3d orthoBoundBlock() const override;
  using OdGeCurve3dImpl::orthoBoundBlock;
  // isOn(point, tol); `param` gets paramOf when true, 0 when false.
  bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const override;
  bool isOn(double param, const OdGeTol& tol) const override;
  // ((point - origin) . direction) / |direction|^2, unclamped; 0 for a zero direction.
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  // A plane through the point holding the line.
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const override;
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  // datumParam +- length / |direction|.
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  OdGePoint3d evalPoint(double param) const override;
  // The derivative array gets exactly numDeriv entries: the direction, then zeros.
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;

  // The crossing point of two linear entities, within the bounds of both; false
  // for parallel (also coinciding) or passing lines, `intPt` then untouched.
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, OdGePoint3d& intPt,
                             const OdGeTol& tol) const;
  // The plane's answer for this entity.
  virtual bool intersectWith(const OdGePlanarEntImpl& plane, OdGePoint3d& intPnt,
                             const OdGeTol& tol) const;
  using OdGeCurve3dImpl::intersectWith;
  // Not provided (not-implemented error).
  virtual bool projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                 OdGePoint3d& pntOnThisLine, OdGePoint3d& pntOnOtherLine,
                                 const OdGeTol& tol) const;
  // Not provided here (the segment provides it).
  virtual bool overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*& overlap,
                       const OdGeTol& tol) const;
  // Not provided.
  virtual bool isOn(const OdGePlane& plane, const OdGeTol& tol) const;
  using OdGeCurve3dImpl::isOn;
  // Unit directions equal or opposite within the vector tolerance; false when
  // either direction is zero under it.
  virtual bool isParallelTo(const OdGeLinearEnt3dImpl& line, const OdGeTol& tol) const;
  // Not provided.
  virtual bool isParallelTo(const OdGePlanarEntImpl& plane, const OdGeTol& tol) const;
  // The directions are perpendicular (a zero one counts as perpendicular).
  virtual bool isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const;
  // Not provided.
  virtual bool isPerpendicularTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const;
  // Not provided.
  virtual bool isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const;
  // The plane through `point` with the stored direction as its normal.
  virtual OdGePlane& getPerpPlane(const OdGePoint3d& point, OdGePlane& plane) const;
  // The stored point.
  virtual OdGePoint3d pointOnLine() const;
  // The stored direction normalised with the default tolerance; a zero-length
  // one is returned as stored.
  virtual OdGeVector3d direction() const;
  // The line through pointOnLine() along direction().
  virtual OdGeLine3d& getLine(OdGeLine3d& line) const;

  // The stored direction (not normalised).
  const OdGeVector3d& rawDirection() const { return m_direction; }

 protected:
  OdGePoint3d m_point;
  OdGeVector3d m_direction;
};

#endif  // OD_GE_LINEARENT3DIMPL_H
