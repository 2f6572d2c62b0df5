// OdGePointEnt3dImpl: the base of the 3d point entity implementations.
#ifndef OD_GE_POINTENT3DIMPL_H
#define OD_GE_POINTENT3DIMPL_H

#include "OdGeEntity3dImpl.h"

// No data of its own; point3d is supplied by the derived classes.
class OdGePointEnt3dImpl : public OdGeEntity3dImpl
{
  ODGE_DECLARE_POOLED(OdGePointEnt3dImpl)
 public:
  OdGePointEnt3dImpl() {}
  OdGePointEnt3dImpl(const OdGePointEnt3dImpl& source) = default;
  OdGePointEnt3dImpl& operator=(const OdGePointEnt3dImpl&) { return *this; }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  virtual OdGePoint3d point3d() const;
  virtual operator OdGePoint3d() const;
};

#endif  // OD_GE_POINTENT3DIMPL_H
