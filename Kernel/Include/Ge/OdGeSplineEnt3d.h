// OdGeSplineEnt3d: the common front of spline curves (NURBS curves, 3d polylines).
#ifndef OD_GE_ODGESPLINEENT3D_H
#define OD_GE_ODGESPLINEENT3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeKnotVector;
class OdGeSplineEnt3dImpl;

// Definition data of a spline: degree, knots and control points. Indexes start
// at 0.
class OdGeSplineEnt3d : public OdGeCurve3d
{
 public:
  bool isRational() const;
  int degree() const;
  int order() const;
  int numKnots() const;
  double knotAt(int index) const;
  OdGeSplineEnt3d& setKnotAt(int index, double val);
  // The knot vector.
  OdGeKnotVector knots() const;
  int numControlPoints() const;
  OdGePoint3d controlPointAt(int index) const;
  OdGeSplineEnt3d& setControlPointAt(int index, const OdGePoint3d& point);
  double startParam() const;
  double endParam() const;
  OdGePoint3d startPoint() const;
  OdGePoint3d endPoint() const;
  bool hasFitData() const;

  OdGeSplineEnt3d& operator=(const OdGeSplineEnt3d& spline);

 protected:
  OdGeSplineEnt3d() {}
  OdGeSplineEnt3d(const OdGeSplineEnt3d& source) : OdGeCurve3d(source) {}

  OdGeSplineEnt3dImpl* splineImpl() const;
};

#endif  // OD_GE_ODGESPLINEENT3D_H
