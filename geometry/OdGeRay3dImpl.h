// OdGeRay3dImpl: the implementation of the 3d ray (half-line).
#ifndef OD_GE_RAY3DIMPL_H
#define OD_GE_RAY3DIMPL_H

#include "OdGeLinearEnt3dImpl.h"

// The half-line from its point along its direction: parameters t >= 0.
class OdGeRay3dImpl : public OdGeLinearEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGeRay3dImpl)
 public:
  // Point and direction (0, 0, 0).
  OdGeRay3dImpl() {}
  OdGeRay3dImpl(const OdGePoint3d& point, const OdGeVector3d& vect) { set(point, vect); }
  // From point1 through point2.
  OdGeRay3dImpl(const OdGePoint3d& point1, const OdGePoint3d& point2) { set(point1, point2); }
  OdGeRay3dImpl(const OdGeRay3dImpl& source) : OdGeLinearEnt3dImpl(source) {}
  OdGeRay3dImpl& operator=(const OdGeRay3dImpl& source)
  {
    OdGeLinearEnt3dImpl::operator=(source);
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // On the carrier line and at the ray's point or ahead of it.
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::isOn;
  // Bounded below at 0, unbounded above (both bounds 0); tolerance kept.
  void getInterval(OdGeInterval& range) const override;
  using OdGeLinearEnt3dImpl::getInterval;
  // The ray's point; true.
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  // No end point: false.
  bool hasEndPoint(OdGePoint3d& endPoint) const override;

  virtual OdGeRay3dImpl& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  virtual OdGeRay3dImpl& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
};

#endif  // OD_GE_RAY3DIMPL_H
