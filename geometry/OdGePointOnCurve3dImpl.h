// OdGePointOnCurve3dImpl: the implementation of a point given by a curve and a parameter.
#ifndef OD_GE_POINTONCURVE3DIMPL_H
#define OD_GE_POINTONCURVE3DIMPL_H

#include "Ge/OdGeVector3d.h"
#include "OdGePointEnt3dImpl.h"

class OdGeCurve3d;

// The curve (a front, referred to and never owned; null when none) and the
// parameter. The point is evaluated from the curve on demand. The overloads
// that take a parameter or a curve store them first, then answer as the plain
// form.
class OdGePointOnCurve3dImpl : public OdGePointEnt3dImpl
{
  ODGE_DECLARE_POOLED(OdGePointOnCurve3dImpl)
 public:
  OdGePointOnCurve3dImpl() : m_pCurve(nullptr), m_param(0.0) {}
  explicit OdGePointOnCurve3dImpl(const OdGeCurve3d* pCurve, double param = 0.0)
      : m_pCurve(pCurve), m_param(param)
  {
  }
  OdGePointOnCurve3dImpl(const OdGePointOnCurve3dImpl& source)
      : OdGePointEnt3dImpl(source), m_pCurve(source.m_pCurve), m_param(source.m_param)
  {
  }
  OdGePointOnCurve3dImpl& operator=(const OdGePointOnCurve3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Same kind, parameters within the point tolerance, and equal curves (both
  // null, or both set and equal as entities).
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  OdGePoint3d point3d() const override { return point(); }

  virtual const OdGeCurve3d* curve() const;
  virtual double parameter() const;
  // The curve at the parameter; without a curve, code 255 (eNotInitializedYet)
  // through the error hook and the origin.
  virtual OdGePoint3d point() const;
  virtual OdGePoint3d point(double param);
  virtual OdGePoint3d point(const OdGeCurve3d& curve, double param);
  // Not provided: the not-implemented error "deriv"; the zero vector.
  virtual OdGeVector3d deriv(int order) const;
  virtual OdGeVector3d deriv(int order, double param);
  virtual OdGeVector3d deriv(int order, const OdGeCurve3d& curve, double param);
  // Not provided: "isSingular"; false.
  virtual bool isSingular(const OdGeTol& tol) const;
  // Not provided: "curvature"; 0.
  virtual double curvature() const;
  virtual double curvature(double param);
  virtual OdGePointOnCurve3dImpl& setCurve(const OdGeCurve3d& curve);
  virtual OdGePointOnCurve3dImpl& setParameter(double param);

 private:
  const OdGeCurve3d* m_pCurve;
  double m_param;
};

#endif  // OD_GE_POINTONCURVE3DIMPL_H
