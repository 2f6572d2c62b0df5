// OdGePointOnCurve3d: a point given by a curve and a parameter on it.
#ifndef OD_GE_ODGEPOINTONCURVE3D_H
#define OD_GE_ODGEPOINTONCURVE3D_H

#include "Ge/OdGePointEnt3d.h"

class OdGeCurve3d;
class OdGePointOnCurve3dImpl;

// The curve is referred to, not owned; it must outlive its use here.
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
  // Store the parameter (and the curve), then answer as point().
  OdGePoint3d point(double param);
  OdGePoint3d point(const OdGeCurve3d& curve, double param);

  OdGePointOnCurve3d& setCurve(const OdGeCurve3d& curve);
  OdGePointOnCurve3d& setParameter(double param);

  OdGePointOnCurve3d& operator=(const OdGePointOnCurve3d& source);

 private:
  OdGePointOnCurve3dImpl* pointImpl() const;
};

#endif  // OD_GE_ODGEPOINTONCURVE3D_H
