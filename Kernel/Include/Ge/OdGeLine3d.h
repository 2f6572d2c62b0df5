// OdGeLine3d: an unbounded 3d line.
#ifndef OD_GE_ODGELINE3D_H
#define OD_GE_ODGELINE3D_H

#include "Ge/OdGeLinearEnt3d.h"

class OdGeLine3dImpl;

// Parameter t gives point + t * direction (the direction as stored).
class OdGeLine3d : public OdGeLinearEnt3d
{
 public:
  // The lines through the origin along (1, 0, 0), (0, 1, 0) and (0, 0, 1).
  static const OdGeLine3d kXAxis;
  static const OdGeLine3d kYAxis;
  static const OdGeLine3d kZAxis;

  // Point and direction (0, 0, 0); set() gives it its place.
  OdGeLine3d();
  OdGeLine3d(const OdGeLine3d& source);
  OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& vect);
  // Through both points, direction point2 - point1.
  OdGeLine3d(const OdGePoint3d& point1, const OdGePoint3d& point2);
  // Attaches `pImpl` without copying (used for the axis constants).
  explicit OdGeLine3d(OdGeLine3dImpl* pImpl);

  OdGeLine3d& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  OdGeLine3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);

  // Between two lines the values are copied in place; otherwise a copy of the
  // other's implementation replaces this one's.
  OdGeLine3d& operator=(const OdGeLine3d& line);
};

#endif  // OD_GE_ODGELINE3D_H
