// OdGeRay3d: a 3d ray, the half-line from a point along a direction.
#ifndef OD_GE_ODGERAY3D_H
#define OD_GE_ODGERAY3D_H

#include "Ge/OdGeLinearEnt3d.h"

class OdGeRay3dImpl;

// Parameters t >= 0 give point + t * direction (the direction as stored).
class OdGeRay3d : public OdGeLinearEnt3d
{
 public:
  // Point and direction (0, 0, 0).
  OdGeRay3d();
  OdGeRay3d(const OdGeRay3d& source);
  OdGeRay3d(const OdGePoint3d& point, const OdGeVector3d& vect);
  // From point1 through point2.
  OdGeRay3d(const OdGePoint3d& point1, const OdGePoint3d& point2);

  OdGeRay3d& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  OdGeRay3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);

  // Between two rays the values are copied in place; otherwise a copy of the
  // other's implementation replaces this one's.
  OdGeRay3d& operator=(const OdGeRay3d& ray);
};

#endif  // OD_GE_ODGERAY3D_H
