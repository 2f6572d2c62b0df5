// OdGeEllipCone: a cone over an ellipse, bounded in height and angle.
#ifndef OD_GE_ODGEELLIPCONE_H
#define OD_GE_ODGEELLIPCONE_H

#include "Ge/OdGeSurface.h"
#include "Ge/OdGeVector3d.h"

class OdGeEllipConeImpl;
class OdGeInterval;

// The base ellipse (centre, major axis, major and minor radius) and the half
// angle as its cosine and sine. The apex lies at
// baseCenter - (majorRadius |cos| / sin) axisOfSymmetry; heights are in length
// units from the base along the axis and kept on the base's side of the apex.
// Angles in radians from the major axis toward the minor axis
// (axis x major axis).
class OdGeEllipCone : public OdGeSurface
{
 public:
  // Half angle -pi/4, base at the origin, radii 1, axis (0, 1, 0).
  OdGeEllipCone();
  OdGeEllipCone(const OdGeEllipCone& source);
  OdGeEllipCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                double minorRadius, double majorRadius, const OdGeVector3d& axisOfSymmetry);
  OdGeEllipCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                double minorRadius, double majorRadius, const OdGeVector3d& axisOfSymmetry,
                const OdGeVector3d& majorAxis, const OdGeInterval& height, double startAngle,
                double endAngle);

  // Minor radius over major radius.
  double radiusRatio() const;
  double minorRadius() const;
  double majorRadius() const;
  OdGePoint3d baseCenter() const;
  void getAngles(double& startAngle, double& endAngle) const;
  // The half angle in radians (asin of the stored sine).
  double halfAngle() const;
  void getHalfAngle(double& cosineAngle, double& sineAngle) const;
  void getHeight(OdGeInterval& height) const;
  double heightAt(double u) const;
  OdGeVector3d axisOfSymmetry() const;
  OdGeVector3d majorAxis() const;
  OdGeVector3d minorAxis() const;
  OdGePoint3d apex() const;
  // The angle range spans at least 2 pi.
  bool isClosed() const;
  bool isOuterNormal() const;
  // Not provided: the not-implemented error.
  OdGeEllipCone& setMinorRadius(double radius);
  OdGeEllipCone& setMajorRadius(double radius);
  // The smaller angle becomes the start.
  OdGeEllipCone& setAngles(double startAngle, double endAngle);
  OdGeEllipCone& setHeight(const OdGeInterval& height);
  OdGeEllipCone& set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                     double minorRadius, double majorRadius, const OdGeVector3d& axisOfSymmetry);
  OdGeEllipCone& set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                     double minorRadius, double majorRadius, const OdGeVector3d& axisOfSymmetry,
                     const OdGeVector3d& majorAxis, const OdGeInterval& height, double startAngle,
                     double endAngle);

  // In place between two plain cones; otherwise a copy of the other.
  OdGeEllipCone& operator=(const OdGeEllipCone& cone);

 private:
  OdGeEllipConeImpl* coneImpl() const;
};

#endif  // OD_GE_ODGEELLIPCONE_H
