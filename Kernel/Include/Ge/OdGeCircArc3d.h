// OdGeCircArc3d: a circular arc or full circle in space.
#ifndef OD_GE_ODGECIRCARC3D_H
#define OD_GE_ODGECIRCARC3D_H

#include "Ge/OdGeCurve3d.h"

class OdGeCircArc3dImpl;
class OdGeExtents3d;
class OdGeLine3d;
class OdGeLinearEnt3d;
class OdGePlanarEnt;
class OdGePlane;

// Angles in radians, counter-clockwise about the normal from the reference
// vector; the curve parameter is the angle. The default arc is the unit circle
// about the origin in the XY plane.
class OdGeCircArc3d : public OdGeCurve3d
{
 public:
  OdGeCircArc3d();
  OdGeCircArc3d(const OdGeCircArc3d& source);
  // A full circle; the normal is normalised and the reference vector chosen
  // perpendicular to it (code 5 through the error hook for a zero normal).
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  // The arc from startAng to endAng (2 pi added to endAng once when it lies
  // below startAng).
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec,
                double radius, double startAng, double endAng);
  // The arc from startPoint through secondPoint to endPoint. Never fails: for
  // collinear points it is the half circle on the chord from startPoint to
  // endPoint (to secondPoint when those two coincide), for three equal points
  // the default arc.
  OdGeCircArc3d(const OdGePoint3d& startPoint, const OdGePoint3d& secondPoint,
                const OdGePoint3d& endPoint);

  // The arc's point nearest to the plane; `pointOnPlane` receives its partner
  // on the plane.
  OdGePoint3d closestPointToPlanarEnt(const OdGePlanarEnt& plane, OdGePoint3d& pointOnPlane,
                                      const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Intersections: `numInt` is set to 0 first; points fill p1 before p2; true
  // when at least one point lies on both entities.
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool intersectWith(const OdGeCircArc3d& arc, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool intersectWith(const OdGePlanarEnt& plane, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The crossings of the arc and the line as seen along `projDir`, with the
  // matching points on each.
  bool projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir, int& numInt,
                         OdGePoint3d& pntOnArc1, OdGePoint3d& pntOnArc2, OdGePoint3d& pntOnLine1,
                         OdGePoint3d& pntOnLine2,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The tangent line at a point of the circle (angular range and plane not
  // checked); false, line untouched, for a point off the circle. `status`: 10 on
  // the circle, 11 inside, 9 outside.
  bool tangent(const OdGePoint3d& point, OdGeLine3d& line,
               const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol, int& status) const;
  // The plane through the centre with the arc's normal.
  void getPlane(OdGePlane& plane) const;
  // The point lies in the arc's plane and strictly within radius + tolerance of
  // the centre.
  bool isInside(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;

  OdGePoint3d center() const;
  OdGeVector3d normal() const;
  OdGeVector3d refVec() const;
  double radius() const;
  double startAng() const;
  // startAng() + sweep.
  double endAng() const;
  OdGePoint3d startPoint() const;
  OdGePoint3d endPoint() const;

  OdGeCircArc3d& setCenter(const OdGePoint3d& center);
  // Stored as given, not normalised.
  OdGeCircArc3d& setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec);
  OdGeCircArc3d& setRadius(double radius);
  // 2 pi is added to endAng once when startAng > endAng.
  OdGeCircArc3d& setAngles(double startAng, double endAng);
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal,
                     const OdGeVector3d& refVec, double radius, double startAng, double endAng);
  // Collinear or coincident points report code 5 through the error hook.
  OdGeCircArc3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                     const OdGePoint3d& endPoint);
  // Collinear or coincident points give status 8 instead (0 on success).
  OdGeCircArc3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                     const OdGePoint3d& endPoint, int& status);
  // Fillet constructions.
  OdGeCircArc3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, double radius,
                     double& param1, double& param2, bool& success);
  OdGeCircArc3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                     const OdGeCurve3d& curve3, double& param1, double& param2, double& param3,
                     bool& success);

  // Fills `extents` with the arc's axis-aligned box (a point box at the centre
  // for a radius of 1e-10 or less).
  void getGeomExtents(OdGeExtents3d& extents) const;

  // In place between two circular arcs; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGeCircArc3d& operator=(const OdGeCircArc3d& arc);

 private:
  OdGeCircArc3dImpl* arcImpl() const;
};

#endif  // OD_GE_ODGECIRCARC3D_H
