// OdGePosition3dImpl: the implementation of a plain 3d position.
#ifndef OD_GE_POSITION3DIMPL_H
#define OD_GE_POSITION3DIMPL_H

#include "OdGePointEnt3dImpl.h"

// A point held by value. Transformations and the on-test are not provided.
class OdGePosition3dImpl : public OdGePointEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGePosition3dImpl)
 public:
  // The origin.
  OdGePosition3dImpl() {}
  explicit OdGePosition3dImpl(const OdGePoint3d& point) { set(point); }
  OdGePosition3dImpl(double x, double y, double z) { set(x, y, z); }
  OdGePosition3dImpl(const OdGePosition3dImpl& source) : OdGePointEnt3dImpl(source)
  {
    *this = source;
  }
  OdGePosition3dImpl& operator=(const OdGePosition3dImpl& source)
  {
    if (this != &source)
    {
      OdGePointEnt3dImpl::operator=(source);
      m_point = source.m_point;
    }
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Another position whose point equals this one under the point tolerance.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  OdGePoint3d point3d() const override;

  virtual OdGePosition3dImpl& set(const OdGePoint3d& point);
  virtual OdGePosition3dImpl& set(double x, double y, double z);

 private:
  OdGePoint3d m_point;
};

#endif  // OD_GE_POSITION3DIMPL_H
