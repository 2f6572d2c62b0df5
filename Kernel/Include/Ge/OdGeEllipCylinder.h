// OdGeEllipCylinder: a cylinder over an ellipse, bounded in height and angle.
#ifndef OD_GE_ODGEELLIPCYLINDER_H
#define OD_GE_ODGEELLIPCYLINDER_H

#include "Ge/OdGeSurface.h"
#include "Ge/OdGeVector3d.h"

class OdGeEllipCylinderImpl;
class OdGeInterval;
class OdGeLinearEnt3d;

// P(u, v) = origin + majorRadius cos v majorAxis + minorRadius sin v minorAxis
// + u majorRadius axisOfSymmetry; v is the angle in radians from the major axis
// toward the minor axis (axis x major axis), u the height in units of the major
// radius. Heights are in length units from the origin along the axis.
class OdGeEllipCylinder : public OdGeSurface
{
 public:
  // Radii 2, angles -pi to pi, unbounded height, axis (0, 1, 0), major axis
  // (1, 0, 0), origin at the world origin.
  OdGeEllipCylinder();
  OdGeEllipCylinder(const OdGeEllipCylinder& source);
  OdGeEllipCylinder(double minorRadius, double majorRadius, const OdGePoint3d& origin,
                    const OdGeVector3d& axisOfSymmetry);
  OdGeEllipCylinder(double minorRadius, double majorRadius, const OdGePoint3d& origin,
                    const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& majorAxis,
                    const OdGeInterval& height, double startAngle, double endAngle);

  // Minor radius over major radius.
  double radiusRatio() const;
  double minorRadius() const;
  double majorRadius() const;
  OdGePoint3d origin() const;
  void getAngles(double& startAngle, double& endAngle) const;
  void getHeight(OdGeInterval& height) const;
  // The height of parameter u: u times the major radius.
  double heightAt(double u) const;
  OdGeVector3d axisOfSymmetry() const;
  OdGeVector3d majorAxis() const;
  OdGeVector3d minorAxis() const;
  bool isOuterNormal() const;
  // The angle range spans the full circle (within 1e-10).
  bool isClosed() const;
  OdGeEllipCylinder& setMinorRadius(double radius);
  OdGeEllipCylinder& setMajorRadius(double radius);
  // The smaller angle becomes the start.
  OdGeEllipCylinder& setAngles(double startAngle, double endAngle);
  OdGeEllipCylinder& setHeight(const OdGeInterval& height);
  OdGeEllipCylinder& set(double minorRadius, double majorRadius, const OdGePoint3d& origin,
                         const OdGeVector3d& axisOfSymmetry);
  OdGeEllipCylinder& set(double minorRadius, double majorRadius, const OdGePoint3d& origin,
                         const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& majorAxis,
                         const OdGeInterval& height, double startAngle, double endAngle);
  // The line's intersections with the cylinder: up to two points.
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Chooses the normal's side; the radii are not changed.
  OdGeEllipCylinder& setIsOuterNormal(bool isOuterNormal);

  // In place between two plain cylinders; otherwise a copy of the other.
  OdGeEllipCylinder& operator=(const OdGeEllipCylinder& cylinder);

 private:
  OdGeEllipCylinderImpl* cylinderImpl() const;
};

#endif  // OD_GE_ODGEELLIPCYLINDER_H
