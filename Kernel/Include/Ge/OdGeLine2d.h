// OdGeLine2d: an unbounded 2d line.
#ifndef OD_GE_ODGELINE2D_H
#define OD_GE_ODGELINE2D_H

#include "Ge/OdGeLinearEnt2d.h"

class OdGeLine2d : public OdGeLinearEnt2d
{
 public:
  // The x and y axes through the origin.
  static const OdGeLine2d kXAxis;
  static const OdGeLine2d kYAxis;

  // Base point (0, 0), direction (0, 0).
  OdGeLine2d();
  OdGeLine2d(const OdGeLine2d& source);
  OdGeLine2d(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeLine2d(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGeLine2d& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeLine2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);

  OdGeLine2d& operator=(const OdGeLine2d& line);

 protected:
  explicit OdGeLine2d(OdGeEntity2dImpl* pImpl) : OdGeLinearEnt2d(pImpl) {}
};

#endif  // OD_GE_ODGELINE2D_H
