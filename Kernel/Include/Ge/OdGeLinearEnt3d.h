// OdGeLinearEnt3d: the common front of 3d lines and line segments.
#ifndef OD_GE_ODGELINEARENT3D_H
#define OD_GE_ODGELINEARENT3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeLinearEnt3dImpl;

// A line through a point with a direction; derived fronts bound it.
class OdGeLinearEnt3d : public OdGeCurve3d
{
 public:
  // The crossing point of two linear entities: false when they are parallel or do
  // not meet within the tolerance's point value, or when the crossing point lies
  // outside either entity (each entity's own on-test).
  bool intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& intPt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // A point of the line (its stored point).
  OdGePoint3d pointOnLine() const;
  // The unit direction (the stored direction normalised).
  OdGeVector3d direction() const;

  OdGeLinearEnt3d& operator=(const OdGeLinearEnt3d& line);

 protected:
  OdGeLinearEnt3d() {}
  OdGeLinearEnt3d(const OdGeLinearEnt3d& source) : OdGeCurve3d(source) {}

  OdGeLinearEnt3dImpl* linearImpl() const;
};

#endif  // OD_GE_ODGELINEARENT3D_H
