// OdGeEllipArc2d: a 2d elliptical arc or full ellipse.
#ifndef OD_GE_ODGEELLIPARC2D_H
#define OD_GE_ODGEELLIPARC2D_H

#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGeVector2d.h"

class OdGeCircArc2d;
class OdGeExtents2d;
class OdGeLinearEnt2d;

// Centre, unit major and minor axes with a radius each, a start angle and a
// sweep that is never negative (radians). Angles run from the major axis towards
// the minor axis, so the arc is clockwise when the minor axis lies clockwise of
// the major one. The parameter is the angle travelled from the start, 0 to sweep.
class OdGeEllipArc2d : public OdGeCurve2d
{
 public:
  // The unit circle at the origin.
  OdGeEllipArc2d();
  OdGeEllipArc2d(const OdGeEllipArc2d& source);
  explicit OdGeEllipArc2d(const OdGeCircArc2d& arc);
  // A full ellipse.
  OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                 double majorRadius, double minorRadius);
  OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                 double majorRadius, double minorRadius, double startAng, double endAng);

  // Crossings with a linear entity (0 to 2 points) within both ranges.
  bool intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Perpendicular axes and radii within the tolerance.
  bool isCircular(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Inside the whole ellipse, whatever the arc's range.
  bool isInside(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  OdGePoint2d center() const;
  double minorRadius() const;
  double majorRadius() const;
  OdGeVector2d minorAxis() const;
  OdGeVector2d majorAxis() const;
  double startAng() const;
  // startAng() + sweep.
  double endAng() const;
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;
  bool isClockWise() const;
  OdGeEllipArc2d& setCenter(const OdGePoint2d& center);
  OdGeEllipArc2d& setMinorRadius(double radius);
  OdGeEllipArc2d& setMajorRadius(double radius);
  // Stored normalised; throws OdError(5) for a zero-length axis.
  OdGeEllipArc2d& setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis);
  // Start as given; the end is raised by whole turns until it is not below it.
  OdGeEllipArc2d& setAngles(double startAng, double endAng);
  OdGeEllipArc2d& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                      double majorRadius, double minorRadius, double startAng, double endAng);
  // The full ellipse.
  OdGeEllipArc2d& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                      double majorRadius, double minorRadius);
  OdGeEllipArc2d& set(const OdGeCircArc2d& arc);
  // Appends the parameters within the arc where the tangent is parallel to
  // `direction`.
  void appendTangentParams(OdGeDoubleArray& params, const OdGeVector2d& direction) const;
  // Grows the extents by the arc's extreme points and ends.
  void addToExtents(OdGeExtents2d& extents) const;

  OdGeEllipArc2d& operator=(const OdGeEllipArc2d& arc);
};

#endif  // OD_GE_ODGEELLIPARC2D_H
