// OdGePlane: an unbounded plane.
#ifndef OD_GE_ODGEPLANE_H
#define OD_GE_ODGEPLANE_H

#include "Ge/OdGePlanarEnt.h"

class OdGeBoundedPlane;
class OdGeLine3d;
class OdGeLineSeg3d;
class OdGePlaneImpl;

class OdGePlane : public OdGePlanarEnt
{
 public:
  // Through the origin with axes (1, 0, 0) and (0, 1, 0); (0, 1, 0) and
  // (0, 0, 1); (0, 0, 1) and (1, 0, 0).
  static const OdGePlane kXYPlane;
  static const OdGePlane kYZPlane;
  static const OdGePlane kZXPlane;

  // The XY plane.
  OdGePlane();
  OdGePlane(const OdGePlane& source);
  // Through `origin` with `normal` (normalised; code 5 for a zero normal); axis1
  // is a unit vector perpendicular to it and axis2 = normal x axis1.
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  // Through `origin` with axes pntU - origin and pntV - origin.
  OdGePlane(const OdGePoint3d& pntU, const OdGePoint3d& origin, const OdGePoint3d& pntV);
  // Axes as given; the normal is unit uAxis x unit vAxis, so it has unit length
  // only for perpendicular axes. Zero or parallel axes report code 5.
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);
  // a x + b y + c z + d = 0; (a, b, c) must not be zero.
  OdGePlane(double a, double b, double c, double d);
  // Attaches `pImpl` without copying (used for the plane constants).
  explicit OdGePlane(OdGePlaneImpl* pImpl);

  OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& normal);
  OdGePlane& set(const OdGePoint3d& pntU, const OdGePoint3d& origin, const OdGePoint3d& pntV);
  OdGePlane& set(double a, double b, double c, double d);
  OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);

  using OdGePlanarEnt::intersectWith;
  // The line where the two planes meet, with the direction thisNormal x
  // otherNormal (its length is the sine of their angle); false when they are
  // parallel.
  bool intersectWith(const OdGePlane& otherPlane, OdGeLine3d& resultLine,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not provided: raises the not-implemented error "intersectWith".
  bool intersectWith(const OdGeBoundedPlane& bndPlane, OdGeLineSeg3d& resultLineSeg,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // (point - origin) . normal.
  double signedDistanceTo(const OdGePoint3d& point) const;
  // Stores the two parameter ranges; true.
  bool setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV);

  // Between two planes the values are copied in place; otherwise a copy of the
  // other's implementation replaces this one's.
  OdGePlane& operator=(const OdGePlane& plane);
};

#endif  // OD_GE_ODGEPLANE_H
