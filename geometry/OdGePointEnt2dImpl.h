// OdGePointEnt2dImpl: the base of the 2d point entity implementations.
#ifndef OD_GE_POINTENT2DIMPL_H
#define OD_GE_POINTENT2DIMPL_H

#include "OdGeEntity2dImpl.h"

// Holds no point of its own: every geometric operation answers with the
// not-implemented error; the derived kinds say how their point is given.
class OdGePointEnt2dImpl : public OdGeEntity2dImpl
{
  ODGE_DECLARE_POOLED(OdGePointEnt2dImpl)
 public:
  OdGePointEnt2dImpl() {}
  OdGePointEnt2dImpl(const OdGePointEnt2dImpl& source) : OdGeEntity2dImpl(source) {}
  OdGePointEnt2dImpl& operator=(const OdGePointEnt2dImpl&) { return *this; }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // A bare point entity cannot be copied: not implemented ("copy").
  OdGeEntity2dImpl* copy() const override;

  // Not implemented here ("point2d").
  virtual OdGePoint2d point2d() const;
  // point2d through the virtual table.
  operator OdGePoint2d() const { return point2d(); }
};

#endif  // OD_GE_POINTENT2DIMPL_H
