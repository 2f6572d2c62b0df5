// OdGePointOnCurve3d: a point given by a curve and a parameter on it.
#ifndef OD_GE_ODGEPOINTONCURVE3D_H
#define OD_GE_ODGEPOINTONCURVE3D_H

#include "Ge/OdGePointEnt3d.h"
#include "Ge/OdGeVector3d.h"

class OdGeCurve3d;
class OdGePointOnCurve3dImpl;

// The curve is referred to, not owned; it must outlive every evaluation here.
// The forms that take a parameter (and a curve) store them, then answer as the
// plain form; the object keeps the new values.
class OdGePointOnCurve3d : public OdGePointEnt3d
{
 public:
  // No curve, parameter 0.
  OdGePointOnCurve3d();
  OdGePointOnCurve3d(const OdGeCurve3d& curve, double param = 0.0);
  OdGePointOnCurve3d(const OdGePointOnCurve3d& source);

  // Null when no curve is set.
  const OdGeCurve3d* curve() const;
  double parameter() const;
  // The curve evaluated at the parameter; without a curve, code 255 through the
  // error hook and the origin.
  OdGePoint3d point() const;
  OdGePoint3d point(double param);
  OdGePoint3d point(const OdGeCurve3d& curve, double param);
  // Derivative of the given order at the parameter (not provided by the plain
  // implementation: the not-implemented error).
  OdGeVector3d deriv(int order) const;
  OdGeVector3d deriv(int order, double param);
  OdGeVector3d deriv(int order, const OdGeCurve3d& curve, double param);
  // Not provided by the plain implementation: the not-implemented error.
  bool isSingular(const OdGeTol& tol = OdGeContext::defaultTol) const;
  double curvature() const;
  double curvature(double param);

  OdGePointOnCurve3d& setCurve(const OdGeCurve3d& curve);
  OdGePointOnCurve3d& setParameter(double param);

  // Between two points on curves the curve and parameter are copied in place.
  OdGePointOnCurve3d& operator=(const OdGePointOnCurve3d& source);

 private:
  OdGePointOnCurve3dImpl* pointImpl() const;
};

#endif  // OD_GE_ODGEPOINTONCURVE3D_H
