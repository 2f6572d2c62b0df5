// OdGeSphere: a sphere, possibly restricted to a range of latitudes and longitudes.
#ifndef OD_GE_ODGESPHERE_H
#define OD_GE_ODGESPHERE_H

#include "Ge/OdGeSurface.h"

class OdGeLinearEnt3d;
class OdGeSphereImpl;

// Angles in radians. The u angles are latitudes from the equator towards the
// pole axis (default -pi/2 to pi/2), the v angles longitudes counter-clockwise
// about the pole axis from the reference axis (default -pi to pi). A negative
// stored radius turns the surface normal inwards.
class OdGeSphere : public OdGeSurface
{
 public:
  // Radius 1 about the origin, pole axis (0, 0, 1), reference axis (1, 0, 0).
  OdGeSphere();
  OdGeSphere(double radius, const OdGePoint3d& center);
  // The axes are normalised.
  OdGeSphere(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
             const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
             double startAngleV, double endAngleV);
  OdGeSphere(const OdGeSphere& sphere);

  // The magnitude of the stored radius.
  double radius() const;
  OdGePoint3d center() const;
  void getUAngles(double& start, double& end) const;
  void getVAngles(double& start, double& end) const;
  OdGeVector3d poleAxis() const;
  OdGeVector3d referenceAxis() const;
  // center +/- radius * pole axis.
  OdGePoint3d northPole() const;
  OdGePoint3d southPole() const;
  // True for a positive stored radius, inverted when the normal is reversed.
  bool isOuterNormal() const;
  // Whether the sphere covers all latitudes and a full turn of longitude.
  bool isClosed(const OdGeTol& tol = OdGeContext::defaultTol) const;

  // Stores the signed value.
  OdGeSphere& setRadius(double radius);
  OdGeSphere& setUAngles(double start, double end);
  OdGeSphere& setVAngles(double start, double end);
  OdGeSphere& set(double radius, const OdGePoint3d& center);
  OdGeSphere& set(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
                  const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
                  double startAngleV, double endAngleV);
  // The crossing points of a linear entity with the sphere (those on the entity).
  bool intersectWith(const OdGeLinearEnt3d& lineEnt, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // An integer kept with the sphere; set() resets it to 0.
  int getFlag() const;
  OdGeSphere& setFlag(bool flag);

  // In place when both are spheres of the same implementation class; otherwise a
  // copy of the other's implementation replaces this one's.
  OdGeSphere& operator=(const OdGeSphere& sphere);
};

#endif  // OD_GE_ODGESPHERE_H
