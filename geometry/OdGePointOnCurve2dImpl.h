// OdGePointOnCurve2dImpl: a parameter on a 2d curve front that it does not own.
#ifndef OD_GE_POINTONCURVE2DIMPL_H
#define OD_GE_POINTONCURVE2DIMPL_H

#include "OdGePointEnt2dImpl.h"

class OdGeCurve2d;

// Keeps the address of the caller's curve front and evaluates through it, so
// the curve must outlive every evaluation. Copies share the address.
class OdGePointOnCurve2dImpl : public OdGePointEnt2dImpl
{
  ODGE_DECLARE_POOLED(OdGePointOnCurve2dImpl)
 public:
  // No curve, parameter 0.
  OdGePointOnCurve2dImpl() : m_pCurve(nullptr), m_param(0.0) {}
  OdGePointOnCurve2dImpl(const OdGeCurve2d* pCurve, double param) : m_pCurve(pCurve), m_param(param) {}
  OdGePointOnCurve2dImpl(const OdGePointOnCurve2dImpl& source);
  OdGePointOnCurve2dImpl& operator=(const OdGePointOnCurve2dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // Same kind, parameters within the point tolerance, and equal curves (same
  // kind and equal implementations); false when either has no curve.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // Not implemented ("point2d"): the point comes from point().
  OdGePoint2d point2d() const override;

  virtual const OdGeCurve2d* curve() const;
  virtual double parameter() const;
  // The curve's evalPoint at the parameter; without a curve code 255 through
  // the error hook (the origin should the hook return).
  virtual OdGePoint2d point() const;
  // The forms below store first and then evaluate; what they stored stays even
  // when the evaluation throws.
  virtual OdGePoint2d point(double param);
  virtual OdGePoint2d point(const OdGeCurve2d& curve, double param);
  // Not implemented ("deriv").
  virtual OdGeVector2d deriv(int order) const;
  virtual OdGeVector2d deriv(int order, double param);
  virtual OdGeVector2d deriv(int order, const OdGeCurve2d& curve, double param);
  // Not implemented ("isSingular").
  virtual bool isSingular(const OdGeTol& tol) const;
  // Not implemented ("curvature").
  virtual double curvature() const;
  virtual double curvature(double param);
  virtual OdGePointOnCurve2dImpl& setCurve(const OdGeCurve2d& curve);
  virtual OdGePointOnCurve2dImpl& setParameter(double param);

 private:
  const OdGeCurve2d* m_pCurve;
  double m_param;
};

#endif  // OD_GE_POINTONCURVE2DIMPL_H
