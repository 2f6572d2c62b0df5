// OdGePointOnCurve2d: a point given by a 2d curve and a parameter on it.
#ifndef OD_GE_ODGEPOINTONCURVE2D_H
#define OD_GE_ODGEPOINTONCURVE2D_H

#include "Ge/OdGePointEnt2d.h"

class OdGeCurve2d;
class OdGePointOnCurve2dImpl;

// Keeps the address of a curve front it does not own: the curve must outlive
// every later evaluation, and copying the point copies the address only. The
// closest-point queries of the curves fill such points.
class OdGePointOnCurve2d : public OdGePointEnt2d
{
 public:
  // No curve, parameter 0.
  OdGePointOnCurve2d();
  OdGePointOnCurve2d(const OdGeCurve2d& curve, double param = 0.0);
  OdGePointOnCurve2d(const OdGePointOnCurve2d& source);

  // In place between two points on curves; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGePointOnCurve2d& operator=(const OdGePointOnCurve2d& source);

  // The bound curve front (null when unbound).
  const OdGeCurve2d* curve() const;
  double parameter() const;
  // The curve's point at the parameter; without a curve code 255 through the
  // error hook.
  OdGePoint2d point() const;
  // Not provided by the implementation: the not-implemented error ("deriv").
  OdGeVector2d deriv(int order) const;
  // Not provided by the implementation: the not-implemented error ("curvature").
  double curvature() const;
  OdGePointOnCurve2d& setCurve(const OdGeCurve2d& curve);
  OdGePointOnCurve2d& setParameter(double param);

  // Whether the first derivative is of zero length (so, through deriv, not
  // implemented in effect).
  bool isSingular(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The forms below store the parameter (and the curve) first, then evaluate;
  // what they stored stays even when the evaluation throws.
  OdGePoint2d point(double param);
  OdGePoint2d point(const OdGeCurve2d& curve, double param);
  OdGeVector2d deriv(int order, double param);
  OdGeVector2d deriv(int order, const OdGeCurve2d& curve, double param);
  double curvature(double param);

 private:
  OdGePointOnCurve2dImpl* pointImpl() const;
};

#endif  // OD_GE_ODGEPOINTONCURVE2D_H
