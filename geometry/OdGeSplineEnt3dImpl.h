// OdGeSplineEnt3dImpl: the base of the spline curve implementations.
#ifndef OD_GE_SPLINEENT3DIMPL_H
#define OD_GE_SPLINEENT3DIMPL_H

#include "Ge/OdGeKnotVector.h"
#include "OdGeCurve3dImpl.h"

// The operations behind OdGeSplineEnt3d; the base provides none of them.
class OdGeSplineEnt3dImpl : public OdGeCurve3dImpl
{
 public:
  OdGeSplineEnt3dImpl() {}
  OdGeSplineEnt3dImpl(const OdGeSplineEnt3dImpl& source) = default;
  OdGeSplineEnt3dImpl& operator=(const OdGeSplineEnt3dImpl&) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;

  virtual bool isRational() const;
  virtual int degree() const;
  virtual int order() const;
  virtual int numKnots() const;
  virtual double knotAt(int index) const;
  virtual OdGeSplineEnt3dImpl& setKnotAt(int index, double val);
  virtual OdGeKnotVector knots() const;
  virtual int numControlPoints() const;
  virtual OdGePoint3d controlPointAt(int index) const;
  virtual OdGeSplineEnt3dImpl& setControlPointAt(int index, const OdGePoint3d& point);
  virtual double startParam() const;
  virtual double endParam() const;
  virtual OdGePoint3d startPoint() const;
  virtual OdGePoint3d endPoint() const;
  virtual bool hasFitData() const;
};

#endif  // OD_GE_SPLINEENT3DIMPL_H
