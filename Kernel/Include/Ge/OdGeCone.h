// OdGeCone: a (possibly partial) right circular cone.
#ifndef OD_GE_ODGECONE_H
#define OD_GE_ODGECONE_H

#include "Ge/OdGeSurface.h"

class OdGeConeImpl;
class OdGeInterval;
class OdGeLinearEnt3d;

// The half angle is given by its cosine and sine; the base circle by its centre,
// radius, the axis of symmetry and a reference axis; angles in radians about the
// axis from the reference axis; the height interval along the axis.
class OdGeCone : public OdGeSurface
{
 public:
  // Half angle 45 degrees, base circle of radius 1 about the origin in the XY
  // plane, axis (0, 0, 1), reference axis (1, 0, 0), angles -pi to pi.
  OdGeCone();
  OdGeCone(const OdGeCone& source);
  OdGeCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin, double baseRadius,
           const OdGeVector3d& axisOfSymmetry);
  OdGeCone(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin, double baseRadius,
           const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
           const OdGeInterval& height, double startAngle, double endAngle);

  double baseRadius() const;
  OdGePoint3d baseCenter() const;
  void getAngles(double& startAngle, double& endAngle) const;
  // |asin(stored sine)|.
  double halfAngle() const;
  // The absolute values of the stored cosine and sine.
  void getHalfAngle(double& cosineAngle, double& sineAngle) const;
  void getHeight(OdGeInterval& height) const;
  // u * radius * |cosine|.
  double heightAt(double u) const;
  OdGeVector3d axisOfSymmetry() const;
  OdGeVector3d refAxis() const;
  // baseCenter - (radius * cosine / sine) * axis; for a zero sine (no apex)
  // code 5 through the error hook and the base centre.
  OdGePoint3d apex() const;
  // end angle - start angle >= 2 pi.
  bool isClosed(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // cosine >= 0, inverted when the normal is reversed.
  bool isOuterNormal() const;

  // Stores |radius|.
  OdGeCone& setBaseRadius(double radius);
  // Stores the smaller angle as start.
  OdGeCone& setAngles(double startAngle, double endAngle);
  OdGeCone& setHeight(const OdGeInterval& height);
  // Reference axis perpendicular to the axis, default height interval, angles
  // -pi to pi.
  OdGeCone& set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                double baseRadius, const OdGeVector3d& axisOfSymmetry);
  OdGeCone& set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                double baseRadius, const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                const OdGeInterval& height, double startAngle, double endAngle);
  // Not provided: the not-implemented error "intersectWith".
  bool intersectWith(const OdGeLinearEnt3d& linEnt, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;

  // In place when both are cones of the same implementation class; otherwise a
  // copy of the other's implementation replaces this one's.
  OdGeCone& operator=(const OdGeCone& cone);
};

#endif  // OD_GE_ODGECONE_H
