// OdGeLineSeg3d: a bounded 3d line segment.
#ifndef OD_GE_ODGELINESEG3D_H
#define OD_GE_ODGELINESEG3D_H

#include "Ge/OdGeLinearEnt3d.h"

class OdGeLineSeg3dImpl;
class OdGeCurve3d;

// Point + t * direction over the parameter interval, [0, 1] for a segment built
// from two points (start at 0, end at 1).
class OdGeLineSeg3d : public OdGeLinearEnt3d
{
 public:
  // The segment from the origin to (1, 0, 0).
  OdGeLineSeg3d();
  OdGeLineSeg3d(const OdGeLineSeg3d& source);
  // Direction = endPoint - startPoint.
  OdGeLineSeg3d(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint);
  OdGeLineSeg3d(const OdGePoint3d& point, const OdGeVector3d& vect);

  // The plane through the mid point with the direction as normal.
  void getBisector(OdGePlane& plane) const;
  // The point at lower + blendCoeff * (upper - lower) of the interval.
  OdGePoint3d baryComb(double blendCoeff) const;
  OdGePoint3d startPoint() const;
  OdGePoint3d midPoint() const;
  OdGePoint3d endPoint() const;

  OdGeLineSeg3d& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  OdGeLineSeg3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint);
  // Not provided by the segment implementation: raise the not-implemented error.
  OdGeLineSeg3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, double& param1,
                     double& param2, bool& success);
  OdGeLineSeg3d& set(const OdGeCurve3d& curve, const OdGePoint3d& point, double& param,
                     bool& success);

  // Distance from `point` to the line through the segment; 0 for a point on the
  // segment, at an end, or when the segment is degenerate.
  double perpDistanceTo(const OdGePoint3d& point) const;

  // Between two segments the values are copied in place; otherwise a copy of the
  // other's implementation replaces this one's.
  OdGeLineSeg3d& operator=(const OdGeLineSeg3d& line);
};

#endif  // OD_GE_ODGELINESEG3D_H
