// OdGeTorus: the torus surface.
#ifndef OD_GE_ODGETORUS_H
#define OD_GE_ODGETORUS_H

#include "Ge/OdGeSurface.h"

class OdGeLinearEnt3d;
class OdGeTorusImpl;

// The surface swept by a circle of the minor radius whose centre runs along the
// major circle (centre, axis of symmetry, reference axis, major radius). u is
// the angle around the minor circle, v the angle along the major circle, both
// in radians. The minor radius reads negative while the normal is reversed.
class OdGeTorus : public OdGeSurface
{
 public:
  // Major radius 1 about the z axis through the origin, minor radius 0.5, u and v
  // ranges (-pi, pi).
  OdGeTorus();
  OdGeTorus(const OdGeTorus& source);
  // The full torus: u and v ranges (-pi, pi).
  OdGeTorus(double majorRadius, double minorRadius, const OdGePoint3d& center,
            const OdGeVector3d& axisOfSymmetry);
  OdGeTorus(double majorRadius, double minorRadius, const OdGePoint3d& center,
            const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis, double startAngleU,
            double endAngleU, double startAngleV, double endAngleV);

  double majorRadius() const;
  // Negated while the surface normal is reversed.
  double minorRadius() const;
  void getAnglesInU(double& start, double& end) const;
  // The major circle's angles, mirrored while the v direction is reversed.
  void getAnglesInV(double& start, double& end) const;
  OdGePoint3d center() const;
  OdGeVector3d axisOfSymmetry() const;
  OdGeVector3d refAxis() const;
  // The (signed) minor radius is not negative.
  bool hasOuterNormal() const;
  OdGeTorus& setMajorRadius(double radius);
  OdGeTorus& setMinorRadius(double radius);
  OdGeTorus& setAnglesInU(double start, double end);
  OdGeTorus& setAnglesInV(double start, double end);
  // The full torus; the reversed-v flag cleared.
  OdGeTorus& set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                 double majorRadius, double minorRadius);
  // The reversed-v flag cleared.
  OdGeTorus& set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                 const OdGeVector3d& refAxis, double majorRadius, double minorRadius,
                 double startAngleU, double endAngleU, double startAngleV, double endAngleV);
  // Up to four points where a line meets the torus.
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     OdGePoint3d& p3, OdGePoint3d& p4,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Shape classes from the major radius R and the signed minor radius r, with a
  // margin of 1e-10: inner spindle R < 0 and |r| > |R|; outer spindle
  // 0 < R < |r|; horn |R| = |r|; ring (and hasHole) |R| > |r|; degenerate
  // r < 0 or R < |r| (within the margin).
  bool isInnerSpindle() const;
  bool isOuterSpindle() const;
  bool isHornShaped() const;
  bool isRingShaped() const;
  bool isDegenerateShape() const;
  bool hasHole() const;
  bool isVReversed() const;
  void setVReversed(bool isVReversed);

  // Between two tori the values are copied in place; otherwise a copy of the
  // other's implementation replaces this one's.
  OdGeTorus& operator=(const OdGeTorus& torus);

 private:
  OdGeTorusImpl* torusImpl() const;
};

#endif  // OD_GE_ODGETORUS_H
