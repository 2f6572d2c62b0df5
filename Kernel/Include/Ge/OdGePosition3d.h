// OdGePosition3d: a point in space as a geometry entity.
#ifndef OD_GE_ODGEPOSITION3D_H
#define OD_GE_ODGEPOSITION3D_H

#include "Ge/OdGePointEnt3d.h"

// A position held by value; read it through the point-entity conversion.
// Transformations are not provided (the not-implemented error).
class OdGePosition3d : public OdGePointEnt3d
{
 public:
  // The origin.
  OdGePosition3d();
  OdGePosition3d(const OdGePoint3d& point);
  OdGePosition3d(double x, double y, double z);
  OdGePosition3d(const OdGePosition3d& source);

  OdGePosition3d& set(const OdGePoint3d& point);
  OdGePosition3d& set(double x, double y, double z);

  // Between two positions the point is copied in place; otherwise a copy of the
  // other's implementation replaces this one's.
  OdGePosition3d& operator=(const OdGePosition3d& pos);
};

#endif  // OD_GE_ODGEPOSITION3D_H
