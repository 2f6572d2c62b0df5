// OdGePlanarEnt: the common front of planes and bounded planes.
#ifndef OD_GE_ODGEPLANARENT_H
#define OD_GE_ODGEPLANARENT_H

#include "Ge/OdGeSurface.h"

class OdGeLinearEnt3d;
class OdGePlanarEntImpl;

// A plane given by an origin and two axes (any length): (u, v) gives origin +
// u * axis1 + v * axis2. The normal is a unit vector except for a plane set from
// axes that are not perpendicular; its sign carries the orientation. Vector tests
// read the tolerance's vector value, distances its point value.
class OdGePlanarEnt : public OdGeSurface
{
 public:
  // The crossing point of a linear entity with the plane. False when the line is
  // parallel to the plane (|normal . unit direction| not above the point
  // tolerance; `intPnt` untouched) or when the crossing lies outside the entity's
  // bounds (`intPnt` then holds the crossing of its carrier line).
  bool intersectWith(const OdGeLinearEnt3d& linEnt, OdGePoint3d& intPnt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The point of the plane nearest to the linear entity: the crossing point when
  // they meet, else the projection of the entity's bound nearer to the plane
  // (its upper bound on a tie); `pntOnLine` gets the entity's point.
  OdGePoint3d closestPointToLinearEnt(const OdGeLinearEnt3d& line, OdGePoint3d& pntOnLine,
                                      const OdGeTol& tol = OdGeContext::defaultTol) const;
  // A point of this plane nearest to the other plane, and in `pntOnOtherPlane`
  // the other's point of that pair: for crossing planes the point of the
  // crossing line nearest the world origin (both points the same).
  OdGePoint3d closestPointToPlanarEnt(const OdGePlanarEnt& otherPlane,
                                      OdGePoint3d& pntOnOtherPlane,
                                      const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The line's direction is perpendicular to the normal.
  bool isParallelTo(const OdGeLinearEnt3d& linEnt,
                    const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The normals are parallel (either sense).
  bool isParallelTo(const OdGePlanarEnt& otherPlane,
                    const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The line's direction is parallel to the normal.
  bool isPerpendicularTo(const OdGeLinearEnt3d& linEnt,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The normals are perpendicular.
  bool isPerpendicularTo(const OdGePlanarEnt& otherPlane,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Normals parallel and the other plane's origin within the point tolerance of
  // this plane.
  bool isCoplanarTo(const OdGePlanarEnt& otherPlane,
                    const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The origin and the two axes as stored.
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const;
  // origin + axis1, origin, origin + axis2.
  void get(OdGePoint3d& pntU, OdGePoint3d& origin, OdGePoint3d& pntV) const;
  // The plane's origin.
  OdGePoint3d pointOnPlane() const;
  // The plane's normal.
  OdGeVector3d normal() const;
  // a x + b y + c z + d = 0 with (a, b, c) the normal.
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  // The origin and the two axes normalised (code 5 for a zero axis).
  void get(OdGePoint3d& origin, OdGeVector3d& unitAxis1, OdGeVector3d& unitAxis2) const;
  // `point` moved along `projDir` onto the plane; false (projPoint untouched) when
  // |normal . projDir| is below the tolerance's vector value.
  bool project(const OdGePoint3d& point, const OdGeVector3d& projDir, OdGePoint3d& projPoint,
               const OdGeTol& tol = OdGeContext::defaultTol) const;
  using OdGeSurface::project;

  // Between two planar entities of the base kind the values are copied in place;
  // otherwise a copy of the other's implementation replaces this one's.
  OdGePlanarEnt& operator=(const OdGePlanarEnt& plane);

 protected:
  OdGePlanarEnt() {}
  OdGePlanarEnt(const OdGePlanarEnt& source) : OdGeSurface(source) {}

  OdGePlanarEntImpl* planarImpl() const;
};

#endif  // OD_GE_ODGEPLANARENT_H
