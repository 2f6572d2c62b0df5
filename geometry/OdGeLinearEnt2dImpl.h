// OdGeLinearEnt2dImpl: the carrier line shared by 2d lines, rays and segments.
#ifndef OD_GE_LINEARENT2DIMPL_H
#define OD_GE_LINEARENT2DIMPL_H

#include "OdGeCurve2dImpl.h"

class OdGeLine2d;
class OdGeLinearEnt2d;

// The point base + t * direction stands for parameter t. The direction is kept as
// given (any length, zero allowed): its length is the parameter scale.
class OdGeLinearEnt2dImpl : public OdGeCurve2dImpl
{
 public:
  OdGeLinearEnt2dImpl() {}
  OdGeLinearEnt2dImpl(const OdGePoint2d& point, const OdGeVector2d& vect) : m_point(point), m_vect(vect) {}
  OdGeLinearEnt2dImpl(const OdGeLinearEnt2dImpl& source) = default;
  OdGeLinearEnt2dImpl& operator=(const OdGeLinearEnt2dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // Same kind, base points within the point tolerance, directions within the
  // vector tolerance.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm) override;
  // Distance from the carrier line (a zero direction: equality with the base point).
  bool isOn(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  using OdGeCurve2dImpl::isOn;
  void getInterval(OdGeInterval& range, OdGePoint2d& startPoint, OdGePoint2d& endPoint) const override;
  using OdGeCurve2dImpl::getInterval;
  // Negates the direction; the base point stays.
  OdGeCurve2dImpl& reverseParam() override;
  // (pnt - base) . direction / |direction|^2; not finite for a zero direction.
  double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  OdGePoint2d evalPoint(double param) const override;
  using OdGeCurve2dImpl::evalPoint;
  // The two end parameters only; approxEps is not used.
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve2dImpl::appendSamplePoints;

  // Crossing of the two carrier lines when they are not parallel, kept only when
  // it lies in this entity's range and then in the other's.
  virtual bool intersectWith(const OdGeLinearEnt2dImpl& line, OdGePoint2d& intPnt, const OdGeTol& tol) const;
  virtual bool overlap(const OdGeLinearEnt2dImpl& line, OdGeLinearEnt2d*& overlap, const OdGeTol& tol) const;
  // Reports invalid input for a direction not longer than the vector tolerance.
  virtual bool isParallelTo(const OdGeLinearEnt2dImpl& line, const OdGeTol& tol) const;
  virtual bool isPerpendicularTo(const OdGeLinearEnt2dImpl& line, const OdGeTol& tol) const;
  // Parallel carrier lines (coincidence is not tested).
  virtual bool isColinearTo(const OdGeLinearEnt2dImpl& line, const OdGeTol& tol) const;
  // Base point `point`, direction turned a quarter turn clockwise.
  virtual void getPerpLine(const OdGePoint2d& point, OdGeLinearEnt2dImpl& line) const;
  virtual OdGePoint2d pointOnLine() const;
  // The direction scaled to unit length (unchanged when not above 1e-300).
  virtual OdGeVector2d direction() const;
  virtual void getLine(OdGeLine2d& line) const;
  // Whether a point of the carrier line lies in the part this entity covers.
  virtual bool isInInterval(const OdGePoint2d& point, const OdGeTol& tol) const;

  // The stored direction, as given.
  const OdGeVector2d& vect() const { return m_vect; }
  const OdGePoint2d& basePoint() const { return m_point; }
  void setBaseAndVect(const OdGePoint2d& point, const OdGeVector2d& vect)
  {
    m_point = point;
    m_vect = vect;
  }

 protected:
  OdGePoint2d m_point;
  OdGeVector2d m_vect;
};

#endif  // OD_GE_LINEARENT2DIMPL_H
