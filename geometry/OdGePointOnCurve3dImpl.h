// OdGePointOnCurve3dImpl: the implementation of a point given by a curve and a parameter.
#ifndef OD_GE_POINTONCURVE3DIMPL_H
#define OD_GE_POINTONCURVE3DIMPL_H

#include "OdGePointEnt3dImpl.h"

class OdGeCurve3d;

// The curve pointer (not owned; null when none) and the parameter.
class OdGePointOnCurve3dImpl : public OdGePointEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGePointOnCurve3dImpl)
 public:
  OdGePointOnCurve3dImpl() : m_pCurve(nullptr), m_param(0.0) {}
  OdGePointOnCurve3dImpl(const OdGeCurve3d* pCurve, double param) : m_pCurve(pCurve), m_param(param)
  {
  }
  OdGePointOnCurve3dImpl(const OdGePointOnCurve3dImpl& source) = default;
  OdGePointOnCurve3dImpl& operator=(const OdGePointOnCurve3dImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  const OdGeCurve3d* curve() const { return m_pCurve; }
  double parameter() const { return m_param; }
  // The curve at the parameter; without a curve, code 255 through the error hook
  // and the origin.
  virtual OdGePoint3d point() const;
  virtual void setCurve(const OdGeCurve3d& curve) { m_pCurve = &curve; }
  virtual void setParameter(double param) { m_param = param; }
  OdGePoint3d point3d() const override { return point(); }

 private:
  const OdGeCurve3d* m_pCurve;
  double m_param;
};

#endif  // OD_GE_POINTONCURVE3DIMPL_H
