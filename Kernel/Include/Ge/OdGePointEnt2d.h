// OdGePointEnt2d: the base front of the 2d point entities.
#ifndef OD_GE_ODGEPOINTENT2D_H
#define OD_GE_ODGEPOINTENT2D_H

#include "Ge/OdGeEntity2d.h"
#include "Ge/OdGePoint2d.h"

// A point entity answers its position; the derived fronts say how it is given.
class OdGePointEnt2d : public OdGeEntity2d
{
 public:
  // The point (the implementation's point2d).
  OdGePoint2d point2d() const;
  operator OdGePoint2d() const;

  // Between two plain point entities there is nothing to copy; otherwise a copy
  // of the other's implementation replaces this one's.
  OdGePointEnt2d& operator=(const OdGePointEnt2d& pnt);

 protected:
  OdGePointEnt2d() {}
  OdGePointEnt2d(const OdGePointEnt2d& source) : OdGeEntity2d(source) {}
};

#endif  // OD_GE_ODGEPOINTENT2D_H
