// OdGeLinearEnt3d: the common front of 3d lines, rays and line segments.
#ifndef OD_GE_ODGELINEARENT3D_H
#define OD_GE_ODGELINEARENT3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeLinearEnt3dImpl;
class OdGePlanarEnt;

// A point and a direction (any length); parameter t gives point + t * direction.
// The derived fronts bound it: a line not at all, a ray at t >= 0, a segment by
// its parameter range.
class OdGeLinearEnt3d : public OdGeCurve3d
{
 public:
  // The crossing point of two linear entities, lying on both (each entity's own
  // bounds). False for parallel entities (coinciding ones included) and for
  // lines that pass each other farther than the point tolerance; `intPt` is then
  // untouched.
  bool intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& intPt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The crossing point with a plane (the plane's answer).
  bool intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& intPnt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not provided: raise the not-implemented error.
  bool projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                         OdGePoint3d& pntOnThisLine, OdGePoint3d& pntOnOtherLine,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Provided by segments only (a yes-or-no answer; `overlap` is not written).
  bool overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*& overlap,
               const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not provided: raise the not-implemented error.
  bool isOn(const OdGePlane& plane, const OdGeTol& tol = OdGeContext::defaultTol) const;
  using OdGeCurve3d::isOn;
  // Unit directions equal or opposite within the vector tolerance; false when
  // either direction is zero-length.
  bool isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not provided: raise the not-implemented error.
  bool isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The directions are perpendicular; a zero-length one counts as perpendicular.
  bool isPerpendicularTo(const OdGeLinearEnt3d& line,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not provided: raise the not-implemented error.
  bool isPerpendicularTo(const OdGePlanarEnt& plane,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Not provided: raise the not-implemented error.
  bool isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The plane through `point` whose normal is the direction.
  OdGePlane& getPerpPlane(const OdGePoint3d& point, OdGePlane& plane) const;
  // A point of the line (its stored point).
  OdGePoint3d pointOnLine() const;
  // The unit direction; a zero-length direction is returned as it is.
  OdGeVector3d direction() const;
  // The infinite line through pointOnLine() along direction().
  OdGeLine3d& getLine(OdGeLine3d& line) const;

  OdGeLinearEnt3d& operator=(const OdGeLinearEnt3d& line);

 protected:
  OdGeLinearEnt3d() {}
  OdGeLinearEnt3d(const OdGeLinearEnt3d& source) : OdGeCurve3d(source) {}

  OdGeLinearEnt3dImpl* linearImpl() const;
};

#endif  // OD_GE_ODGELINEARENT3D_H
