// OdGeLine3dImpl: the implementation of the unbounded 3d line.
#ifndef OD_GE_LINE3DIMPL_H
#define OD_GE_LINE3DIMPL_H

#include "OdGeLinearEnt3dImpl.h"

class OdGeLine3dImpl : public OdGeLinearEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGeLine3dImpl)
 public:
  // Through the origin along (1, 0, 0).
  OdGeLine3dImpl() {}
  OdGeLine3dImpl(const OdGePoint3d& point, const OdGeVector3d& vect) { set(point, vect); }
  OdGeLine3dImpl(const OdGePoint3d& point1, const OdGePoint3d& point2) { set(point1, point2); }
  OdGeLine3dImpl(const OdGeLine3dImpl& source) = default;
  OdGeLine3dImpl& operator=(const OdGeLine3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Within the tolerance's point value of the line.
  bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const override;
  bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const override;
  using OdGeLinearEnt3dImpl::isOn;
  // Unbounded in both directions.
  void getInterval(OdGeInterval& range) const override;
  using OdGeLinearEnt3dImpl::getInterval;

  OdGeLine3dImpl& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  // Direction point2 - point1.
  OdGeLine3dImpl& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
};

#endif  // OD_GE_LINE3DIMPL_H
