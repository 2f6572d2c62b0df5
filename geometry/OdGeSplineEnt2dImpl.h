// OdGeSplineEnt2dImpl: the base of the 2d spline curve implementations.
#ifndef OD_GE_SPLINEENT2DIMPL_H
#define OD_GE_SPLINEENT2DIMPL_H

#include "Ge/OdGeKnotVector.h"
#include "OdGeCurve2dImpl.h"

// The operations behind OdGeSplineEnt2d; the base provides none of them (each
// reports not implemented with its own name). The range sampler stays abstract.
class OdGeSplineEnt2dImpl : public OdGeCurve2dImpl
{
 public:
  OdGeSplineEnt2dImpl() {}
  OdGeSplineEnt2dImpl(const OdGeSplineEnt2dImpl& source) : OdGeCurve2dImpl(source) {}
  OdGeSplineEnt2dImpl& operator=(const OdGeSplineEnt2dImpl&) { return *this; }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;

  virtual bool isRational() const;
  virtual int degree() const;
  virtual int order() const;
  virtual int numKnots() const;
  virtual OdGeKnotVector knots() const;
  virtual int numControlPoints() const;
  virtual int continuityAtKnot(int index, const OdGeTol& tol) const;
  virtual double startParam() const;
  virtual double endParam() const;
  virtual OdGePoint2d startPoint() const;
  virtual OdGePoint2d endPoint() const;
  virtual bool hasFitData() const;
  virtual double knotAt(int index) const;
  virtual OdGeSplineEnt2dImpl& setKnotAt(int index, double val);
  virtual OdGePoint2d controlPointAt(int index) const;
  virtual OdGeSplineEnt2dImpl& setControlPointAt(int index, const OdGePoint2d& point);
};

#endif  // OD_GE_SPLINEENT2DIMPL_H
