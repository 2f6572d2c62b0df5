// OdGeLine2dImpl: the unbounded 2d line.
#ifndef OD_GE_LINE2DIMPL_H
#define OD_GE_LINE2DIMPL_H

#include "OdGeLinearEnt2dImpl.h"

class OdGeLine2dImpl : public OdGeLinearEnt2dImpl
{
  ODGE_DECLARE_POOLED(OdGeLine2dImpl)
 public:
  // Base point (0, 0), direction (0, 0).
  OdGeLine2dImpl() {}
  OdGeLine2dImpl(const OdGePoint2d& point, const OdGeVector2d& vect) : OdGeLinearEnt2dImpl(point, vect) {}
  explicit OdGeLine2dImpl(const OdGeLinearEnt2dImpl& source) : OdGeLinearEnt2dImpl(source) {}
  OdGeLine2dImpl(const OdGeLine2dImpl& source) = default;
  OdGeLine2dImpl& operator=(const OdGeLinearEnt2dImpl& source)
  {
    OdGeLinearEnt2dImpl::operator=(source);
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  void getInterval(OdGeInterval& range) const override;
  using OdGeLinearEnt2dImpl::getInterval;
  // Distance to the line's point at the point's parameter.
  double distanceTo(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  using OdGeLinearEnt2dImpl::distanceTo;
  bool isClosed(const OdGeTol& tol) const override;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;
  bool isInInterval(const OdGePoint2d& point, const OdGeTol& tol) const override;

  virtual OdGeLine2dImpl& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  virtual OdGeLine2dImpl& set(const OdGePoint2d& point1, const OdGePoint2d& point2);
};

#endif  // OD_GE_LINE2DIMPL_H
