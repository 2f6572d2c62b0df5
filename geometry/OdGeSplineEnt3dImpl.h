// OdGeSplineEnt3dImpl: the base of the spline curve implementations.
#ifndef OD_GE_SPLINEENT3DIMPL_H
#define OD_GE_SPLINEENT3DIMPL_H

#include "Ge/OdGeKnotVector.h"
#include "OdGeCurve3dImpl.h"

// The operations behind OdGeSplineEnt3d. The base holds no data and provides
// none of the spline operations: each answers through the not-implemented
// protocol and, when a host hook returns, gives its neutral result. Every curve
// operation behaves as the curve base's.
class OdGeSplineEnt3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeSplineEnt3dImpl)
 public:
  OdGeSplineEnt3dImpl() {}
  OdGeSplineEnt3dImpl(const OdGeSplineEnt3dImpl& source) : OdGeCurve3dImpl(source) {}
  OdGeSplineEnt3dImpl& operator=(const OdGeSplineEnt3dImpl& source)
  {
    if (this != &source)
      OdGeCurve3dImpl::operator=(source);
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  virtual bool isRational() const;
  virtual int degree() const;
  virtual int order() const;
  virtual int numKnots() const;
  // The knot vector; the default (after a returning hook) is an empty vector.
  virtual const OdGeKnotVector& knots() const;
  virtual int numControlPoints() const;
  virtual int continuityAtKnot() const;
  virtual double startParam() const;
  virtual double endParam() const;
  virtual OdGePoint3d startPoint() const;
  virtual OdGePoint3d endPoint() const;
  virtual bool hasFitData() const;
  virtual double knotAt(int index) const;
  virtual OdGeSplineEnt3dImpl& setKnotAt(int index, double val);
  virtual OdGePoint3d controlPointAt(int index) const;
  virtual OdGeSplineEnt3dImpl& setControlPointAt(int index, const OdGePoint3d& point);
};

#endif  // OD_GE_SPLINEENT3DIMPL_H
