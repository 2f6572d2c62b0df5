// OdGeRay2dImpl: the 2d half-line from its base point, parameters [0, +inf).
#ifndef OD_GE_RAY2DIMPL_H
#define OD_GE_RAY2DIMPL_H

#include "OdGeLinearEnt2dImpl.h"

class OdGeRay2dImpl : public OdGeLinearEnt2dImpl
{
  ODGE_DECLARE_POOLED(OdGeRay2dImpl)
 public:
  // From (0, 0) along (1, 0).
  OdGeRay2dImpl() : OdGeLinearEnt2dImpl(OdGePoint2d(0.0, 0.0), OdGeVector2d(1.0, 0.0)) {}
  OdGeRay2dImpl(const OdGePoint2d& point, const OdGeVector2d& vect) { set(point, vect); }
  OdGeRay2dImpl(const OdGePoint2d& point1, const OdGePoint2d& point2) { set(point1, point2); }
  explicit OdGeRay2dImpl(const OdGeLinearEnt2dImpl& source) : OdGeLinearEnt2dImpl(source) {}
  OdGeRay2dImpl(const OdGeRay2dImpl& source) = default;
  OdGeRay2dImpl& operator=(const OdGeRay2dImpl& source)
  {
    OdGeLinearEnt2dImpl::operator=(source);
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // Unbounded above, bounded below at 0; the tolerance stays the caller's.
  void getInterval(OdGeInterval& range) const override;
  using OdGeLinearEnt2dImpl::getInterval;
  bool isClosed(const OdGeTol& tol) const override;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;
  // As the linear entity's, except that a crossing behind the start is refused
  // before the range tests.
  bool intersectWith(const OdGeLinearEnt2dImpl& line, OdGePoint2d& intPnt, const OdGeTol& tol) const override;

  virtual OdGeRay2dImpl& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  virtual OdGeRay2dImpl& set(const OdGePoint2d& point1, const OdGePoint2d& point2);
};

#endif  // OD_GE_RAY2DIMPL_H
