// OdGePointEnt3d: the base front of the 3d point entities.
#ifndef OD_GE_ODGEPOINTENT3D_H
#define OD_GE_ODGEPOINTENT3D_H

#include "Ge/OdGeEntity3d.h"
#include "Ge/OdGePoint3d.h"

// A point entity answers its position; the derived fronts say how it is given.
class OdGePointEnt3d : public OdGeEntity3d
{
 public:
  // The point (the implementation's point3d).
  OdGePoint3d point3d() const;
  operator OdGePoint3d() const;

  // Between two plain point entities there is nothing to copy; otherwise a copy
  // of the other's implementation replaces this one's.
  OdGePointEnt3d& operator=(const OdGePointEnt3d& pnt);

 protected:
  OdGePointEnt3d() {}
  OdGePointEnt3d(const OdGePointEnt3d& source) : OdGeEntity3d(source) {}
};

#endif  // OD_GE_ODGEPOINTENT3D_H
