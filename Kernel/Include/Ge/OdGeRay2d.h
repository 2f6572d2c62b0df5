// OdGeRay2d: a 2d half-line from its base point, parameters [0, +inf).
#ifndef OD_GE_ODGERAY2D_H
#define OD_GE_ODGERAY2D_H

#include "Ge/OdGeLinearEnt2d.h"

class OdGeRay2d : public OdGeLinearEnt2d
{
 public:
  // From (0, 0) along (1, 0).
  OdGeRay2d();
  OdGeRay2d(const OdGeRay2d& source);
  OdGeRay2d(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeRay2d(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGeRay2d& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeRay2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGeRay2d& operator=(const OdGeRay2d& ray);
};

#endif  // OD_GE_ODGERAY2D_H
