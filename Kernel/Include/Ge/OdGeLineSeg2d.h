// OdGeLineSeg2d: a bounded 2d line segment.
#ifndef OD_GE_ODGELINESEG2D_H
#define OD_GE_ODGELINESEG2D_H

#include "Ge/OdGeLinearEnt2d.h"

// The carrier line base + t * direction limited to an interval, [0, 1] after
// every set: the segment then runs from the start point to start + direction.
class OdGeLineSeg2d : public OdGeLinearEnt2d
{
 public:
  // A degenerate segment at (0, 0), interval [0, 1].
  OdGeLineSeg2d();
  OdGeLineSeg2d(const OdGeLineSeg2d& source);
  OdGeLineSeg2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint);
  OdGeLineSeg2d(const OdGePoint2d& point, const OdGeVector2d& vect);

  // Each set resets the interval to [0, 1].
  OdGeLineSeg2d& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeLineSeg2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint);
  // Not provided: throw OdError_GeNotImplemted ("set").
  OdGeLineSeg2d& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double& param1, double& param2,
                     bool& success);
  OdGeLineSeg2d& set(const OdGeCurve2d& curve, const OdGePoint2d& point, double& param, bool& success);
  // The perpendicular bisector, an unbounded line.
  void getBisector(OdGeLine2d& line) const;
  // The point at lower + blendCoeff * (upper - lower).
  OdGePoint2d baryComb(double blendCoeff) const;
  OdGePoint2d startPoint() const;
  OdGePoint2d midPoint() const;
  OdGePoint2d endPoint() const;

  OdGeLineSeg2d& operator=(const OdGeLineSeg2d& seg);
};

#endif  // OD_GE_ODGELINESEG2D_H
