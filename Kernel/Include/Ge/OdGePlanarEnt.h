// OdGePlanarEnt: the common front of planes and bounded planes.
#ifndef OD_GE_ODGEPLANARENT_H
#define OD_GE_ODGEPLANARENT_H

#include "Ge/OdGeSurface.h"

class OdGeLinearEnt3d;
class OdGePlanarEntImpl;

// A plane given by an origin and two axes; (u, v) gives origin + u * axis1 +
// v * axis2. The normal is the unit vector of axis1 x axis2.
class OdGePlanarEnt : public OdGeSurface
{
 public:
  // The crossing point of a linear entity with the plane: false when
  // |normal . direction| is not above the tolerance's point value, or when the
  // crossing point is not on the linear entity (a segment's own on-test).
  bool intersectWith(const OdGeLinearEnt3d& linEnt, OdGePoint3d& intPnt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The plane's origin.
  OdGePoint3d pointOnPlane() const;
  // The unit normal.
  OdGeVector3d normal() const;
  // a x + b y + c z + d = 0 with (a, b, c) the unit normal.
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  // The origin and the two axes as stored.
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const;

  OdGePlanarEnt& operator=(const OdGePlanarEnt& plane);

 protected:
  OdGePlanarEnt() {}
  OdGePlanarEnt(const OdGePlanarEnt& source) : OdGeSurface(source) {}

  OdGePlanarEntImpl* planarImpl() const;
};

#endif  // OD_GE_ODGEPLANARENT_H
