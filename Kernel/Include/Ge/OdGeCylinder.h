// OdGeCylinder: a patch of a right circular cylinder.
#ifndef OD_GE_ODGECYLINDER_H
#define OD_GE_ODGECYLINDER_H

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeSurface.h"

class OdGeCylinderImpl;
class OdGeLinearEnt3d;

// u is the height along the axis divided by the radius, v the angle in radians
// about the axis from the reference axis, positive towards axis x refAxis. The
// height interval is in length units from the origin.
class OdGeCylinder : public OdGeSurface
{
 public:
  // Radius 2, origin (0, 0, 0), axis (0, 1, 0), reference axis (1, 0, 0),
  // angles -pi to pi, unbounded height.
  OdGeCylinder();
  // A copy of the source's implementation (a remapped cylinder stays remapped).
  OdGeCylinder(const OdGeCylinder& source);
  OdGeCylinder(double radius, const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry);
  OdGeCylinder(double radius, const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry,
               const OdGeVector3d& refAxis, const OdGeInterval& height, double startAng,
               double endAng);

  // Never negative.
  double radius() const;
  OdGePoint3d origin() const;
  void getAngles(double& startAng, double& endAng) const;
  void getHeight(OdGeInterval& height) const;
  // u times the radius.
  double heightAt(double u) const;
  OdGeVector3d axisOfSymmetry() const;
  OdGeVector3d refAxis() const;
  bool isOuterNormal() const;
  // The angle range covers a full turn.
  bool isClosed(const OdGeTol& tol = OdGeContext::defaultTol) const;

  // The magnitude is stored; the normal side stays. A remapped cylinder becomes a
  // plain one whose height is its old u range at the new radius.
  OdGeCylinder& setRadius(double radius);
  // The smaller angle becomes the start.
  OdGeCylinder& setAngles(double startAng, double endAng);
  OdGeCylinder& setHeight(const OdGeInterval& height);
  OdGeCylinder& set(double radius, const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry);
  // The reference axis keeps its direction; the axis is made perpendicular to it.
  OdGeCylinder& set(double radius, const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry,
                    const OdGeVector3d& refAxis, const OdGeInterval& height, double startAng,
                    double endAng);
  // The up to two points where the linear entity meets the patch (within its
  // height and angle ranges and on the entity); numInt 0 and both points at the
  // origin when there are none.
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Whether the normal points away from the axis.
  void setIsOuterNormal(bool isOuterNormal);

  // In place when both hold plain (or both remapped) cylinders; otherwise a copy
  // of the other's implementation replaces this one's.
  OdGeCylinder& operator=(const OdGeCylinder& cylinder);

 private:
  OdGeCylinderImpl* cylinderImpl() const;
};

#endif  // OD_GE_ODGECYLINDER_H
