// OdGeCircArc2d: a 2d circular arc or full circle.
#ifndef OD_GE_ODGECIRCARC2D_H
#define OD_GE_ODGECIRCARC2D_H

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeVector2d.h"

class OdGeExtents2d;
class OdGeLine2d;
class OdGeLinearEnt2d;

// Centre, radius, a unit reference vector (the direction of angle 0), a start
// angle and a signed sweep in radians. A positive sweep runs counter-clockwise,
// a negative one clockwise; then the start and end angles are measured clockwise
// from the reference vector. The parameter is the angle travelled from the start
// point, 0 to |sweep|.
class OdGeCircArc2d : public OdGeCurve2d
{
 public:
  // The counter-clockwise unit circle at the origin.
  OdGeCircArc2d();
  OdGeCircArc2d(const OdGeCircArc2d& source);
  // A full counter-clockwise circle.
  OdGeCircArc2d(const OdGePoint2d& center, double radius);
  OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng, double endAng,
                const OdGeVector2d& refVec = OdGeVector2d::kXAxis, bool isClockWise = false);
  // Through three points; colinear points give the half circle on the end points.
  OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint);
  // From two end points and a bulge (or, when isHeight, the arc's height over
  // its chord); throws OdError(5) for coincident ends or a vanishing bulge.
  OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value, bool isHeight = false);

  // Crossings with a linear entity (0 to 2 points) within both ranges.
  bool intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Crossings with another arc; false for the same circle.
  bool intersectWith(const OdGeCircArc2d& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The tangent line at a point on the circle; false when the point is not on it.
  bool tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Status 10 on the circle, 11 inside, 9 outside.
  bool tangent(const OdGePoint2d& point, OdGeLine2d& line, const OdGeTol& tol, int& status) const;
  // Closer to the centre than radius + point tolerance.
  bool isInside(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint2d center() const;
  double radius() const;
  double startAng() const;
  // startAng() + |sweep|.
  double endAng() const;
  bool isClockWise() const;
  OdGeVector2d refVec() const;
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;
  OdGeCircArc2d& setCenter(const OdGePoint2d& center);
  OdGeCircArc2d& setRadius(double radius);
  // Start = startAng, sweep = endAng - startAng, as given.
  OdGeCircArc2d& setAngles(double startAng, double endAng);
  // The other part of the circle (a full circle reverses).
  OdGeCircArc2d& setToComplement();
  // Stored normalised; throws OdError(5) for a zero vector.
  OdGeCircArc2d& setRefVec(const OdGeVector2d& vect);
  OdGeCircArc2d& set(const OdGePoint2d& center, double radius);
  OdGeCircArc2d& set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                     const OdGeVector2d& refVec = OdGeVector2d::kXAxis, bool isClockWise = false);
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint);
  // Status 8 (arc unchanged) for colinear or coincident points, else 0.
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint,
                     int& status);
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double value,
                     bool isHeight = false);
  // A fillet of the radius tangent to two curves (arcs or linear entities);
  // param1 and param2 are hints in and the tangent parameters out.
  OdGeCircArc2d& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double radius, double& param1,
                     double& param2, bool& success);
  // Not provided: throws OdError_GeNotImplemted ("set").
  OdGeCircArc2d& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, const OdGeCurve2d& curve3,
                     double& param1, double& param2, double& param3, bool& success);
  // The start angle measured from the x axis, in [0, 2pi).
  double startAngFromXAxis() const;
  double endAngFromXAxis() const;
  // Grows the extents by the arc.
  void addToExtents(OdGeExtents2d& extents) const;

  OdGeCircArc2d& operator=(const OdGeCircArc2d& arc);
};

#endif  // OD_GE_ODGECIRCARC2D_H
