// OdGeEllipArc3d: an elliptical arc or full ellipse in space.
#ifndef OD_GE_ODGEELLIPARC3D_H
#define OD_GE_ODGEELLIPARC3D_H

#include "Ge/OdGeCurve3d.h"
#include "OdResult.h"

class OdGeCircArc3d;
class OdGeEllipArc3dImpl;
class OdGeExtents3d;
class OdGeLinearEnt3d;
class OdGePlanarEnt;
class OdGePlane;

// The point at angle t (radians, the curve parameter) is
// center + majorRadius cos t majorAxis + minorRadius sin t minorAxis. The two
// axes are unit vectors; "major" and "minor" name the positions (angle 0 and
// pi/2), not the sizes. The default arc is the unit circle about the origin in
// the XY plane.
class OdGeEllipArc3d : public OdGeCurve3d
{
 public:
  OdGeEllipArc3d();
  OdGeEllipArc3d(const OdGeEllipArc3d& source);
  // The same curve as the circular arc.
  explicit OdGeEllipArc3d(const OdGeCircArc3d& arc);
  // A full ellipse; the axes are normalised (code 5 through the error hook for
  // a zero axis).
  OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                 const OdGeVector3d& minorAxis, double majorRadius, double minorRadius);
  // The angles are ordered first (startAng > endAng swaps them) and an end
  // within 1e-6 of the start gives a sweep of 0.
  OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                 const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                 double startAng, double endAng);

  // The arc's point nearest to the plane; `pointOnPlane` receives its partner.
  OdGePoint3d closestPointToPlane(const OdGePlanarEnt& plane, OdGePoint3d& pointOnPlane,
                                  const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The line is taken in its orthogonal projection onto the arc's plane; rays
  // count as lines, segments are cut to their extent.
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool intersectWith(const OdGePlanarEnt& plane, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir, int& numInt,
                         OdGePoint3d& pntOnEllipse1, OdGePoint3d& pntOnEllipse2,
                         OdGePoint3d& pntOnLine1, OdGePoint3d& pntOnLine2,
                         const OdGeTol& tol = OdGeContext::defaultTol) const;
  // The plane through the centre spanned by the two axes.
  void getPlane(OdGePlane& plane) const;
  // Perpendicular axes (|dot| within the vector tolerance) and radii equal within
  // the point tolerance.
  bool isCircular(const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Within the point tolerance of the centre, or in the plane and inside the
  // full ellipse.
  bool isInside(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;

  OdGePoint3d center() const;
  double minorRadius() const;
  double majorRadius() const;
  OdGeVector3d minorAxis() const;
  OdGeVector3d majorAxis() const;
  // majorAxis x minorAxis normalised.
  OdGeVector3d normal() const;
  double startAng() const;
  // startAng() + sweep.
  double endAng() const;
  OdGePoint3d startPoint() const;
  OdGePoint3d endPoint() const;

  OdGeEllipArc3d& setCenter(const OdGePoint3d& center);
  OdGeEllipArc3d& setMinorRadius(double rad);
  OdGeEllipArc3d& setMajorRadius(double rad);
  // Both normalised (code 5 for a zero axis).
  OdGeEllipArc3d& setAxes(const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis);
  // 2 pi is added to endAng while startAng > endAng.
  OdGeEllipArc3d& setAngles(double startAng, double endAng);
  OdGeEllipArc3d& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                      const OdGeVector3d& minorAxis, double majorRadius, double minorRadius);
  OdGeEllipArc3d& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                      const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                      double startAng, double endAng);
  OdGeEllipArc3d& set(const OdGeCircArc3d& arc);

  // Replaces conjugate semi-diameters by the perpendicular principal axes (the
  // longer first) without moving any point of the arc; `status` is
  // eDegenerateGeometry (nothing changed) for parallel or zero axes.
  OdGeEllipArc3d& makeAxesOrthogonal(const OdGeTol& tol, OdResult& status);
  // The same; a failure reports code 147 through the error hook.
  OdGeEllipArc3d& makeAxesOrthogonal(const OdGeTol& tol = OdGeContext::defaultTol);
  // Appends the angles in [0, 2 pi) within the arc's range at which its tangent is
  // parallel to the plane; eDegenerateGeometry when the planes are parallel.
  OdResult appendParallelTangentParams(const OdGePlanarEnt& plane, OdGeDoubleArray& params) const;
  // The same for a direction (its component in the arc's plane).
  OdResult appendParallelTangentParams(const OdGeVector3d& direction,
                                       OdGeDoubleArray& params) const;
  // Grows the box to hold the arc (an invalid box becomes the first point).
  void inflateExtents(OdGeExtents3d& extents) const;
  // The unit tangent direction at an angle.
  OdGeVector3d tangentAt(double angle) const;

  // In place between two elliptical arcs; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGeEllipArc3d& operator=(const OdGeEllipArc3d& arc);

 private:
  OdGeEllipArc3dImpl* ellipImpl() const;
};

#endif  // OD_GE_ODGEELLIPARC3D_H
