// OdGeSplineEnt2d: the common front of 2d spline curves (NURBS curves,
// polylines, segment chains).
#ifndef OD_GE_ODGESPLINEENT2D_H
#define OD_GE_ODGESPLINEENT2D_H

#include "Ge/OdGeCurve2d.h"

class OdGeKnotVector;
class OdGeSplineEnt2dImpl;

// Definition data of a spline: degree, knots and control points. Indexes start
// at 0. Which operations a kind answers is up to the kind; the others throw
// OdError_GeNotImplemted naming the operation.
class OdGeSplineEnt2d : public OdGeCurve2d
{
 public:
  bool isRational() const;
  int degree() const;
  int order() const;
  int numKnots() const;
  // The knot vector.
  OdGeKnotVector knots() const;
  int numControlPoints() const;
  int continuityAtKnot(int index, const OdGeTol& tol = OdGeContext::defaultTol) const;
  double startParam() const;
  double endParam() const;
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;
  bool hasFitData() const;
  double knotAt(int index) const;
  OdGeSplineEnt2d& setKnotAt(int index, double val);
  OdGePoint2d controlPointAt(int index) const;
  OdGeSplineEnt2d& setControlPointAt(int index, const OdGePoint2d& point);

  // Nothing to copy between two bare spline implementations; otherwise (in
  // practice always) a copy of the other's implementation replaces this one's.
  OdGeSplineEnt2d& operator=(const OdGeSplineEnt2d& spline);

 protected:
  OdGeSplineEnt2d() {}
  OdGeSplineEnt2d(const OdGeSplineEnt2d& source) : OdGeCurve2d(source) {}

  OdGeSplineEnt2dImpl* splineImpl() const;
};

#endif  // OD_GE_ODGESPLINEENT2D_H
