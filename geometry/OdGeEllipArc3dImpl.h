// OdGeEllipArc3dImpl: the implementation of the elliptical arc in space.
#ifndef OD_GE_ELLIPARC3DIMPL_H
#define OD_GE_ELLIPARC3DIMPL_H

#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdGeCurve3dImpl.h"
#include "OdResult.h"

class OdGeCircArc3d;
class OdGeCircArc3dImpl;
class OdGeEllipArc3d;
class OdGeExtents3d;
class OdGeLinearEnt3d;
class OdGeLinearEnt3dImpl;
class OdGePlanarEnt;
class OdGePlanarEntImpl;
class OdGePolyline3d;

// Centre C, unit axes U (angle 0) and V (angle pi/2), radii a and b, start angle
// and sweep: P(t) = C + a cos t U + b sin t V. U and V need not be perpendicular
// (conjugate semi-diameters after a non-uniform transformation); radii may be
// any value. The parameter is the angle.
class OdGeEllipArc3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeEllipArc3dImpl)
 public:
  // The unit circle about the origin in the XY plane.
  OdGeEllipArc3dImpl();
  explicit OdGeEllipArc3dImpl(const OdGeCircArc3d& arc);
  // The same curve as the circular arc implementation (not reversed view).
  explicit OdGeEllipArc3dImpl(const OdGeCircArc3dImpl& arc);
  OdGeEllipArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                     const OdGeVector3d& minorAxis, double majorRadius, double minorRadius);
  // startAng > endAng swaps them; an end within 1e-6 of the start gives sweep 0.
  OdGeEllipArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                     const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                     double startAng, double endAng);
  OdGeEllipArc3dImpl(const OdGeEllipArc3dImpl& source) = default;
  OdGeEllipArc3dImpl& operator=(const OdGeEllipArc3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;
  bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const override;

  void getInterval(OdGeInterval& range) const override;
  void getInterval(OdGeInterval& range, OdGePoint3d& startPoint,
                   OdGePoint3d& endPoint) const override;
  OdGeCurve3dImpl& reverseParam() override;
  bool setInterval(const OdGeInterval& range) override;
  using OdGeCurve3dImpl::setInterval;
  OdGeBoundBlock3d orthoBoundBlock() const override;
  using OdGeCurve3dImpl::orthoBoundBlock;
  OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                        const OdGeTol& tol) const override;
  OdGeEntity3d* orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol) const override;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const override;
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  // The closest point of the sampled arc, refined on the ellipse itself.
  OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeCurve3dImpl::closestPointTo;
  // The arc length by adaptive quadrature of |P'(t)| (negative when
  // toParam < fromParam); the tolerance is not needed.
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  // The parameter reached after `length` along the ellipse from the datum (the
  // interval's end when the arc is shorter).
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  // The signed area between the arc from startParam to endParam and its chord;
  // false for a difference beyond one turn.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points, OdGeDoubleArray& params,
                     OdGeDoubleArray& otherParams, OdGeIntervalArray& overlaps,
                     OdGeIntervalArray& otherOverlaps, const OdGeTol& tol) const override;

  virtual OdGePoint3d closestPointToPlanarEnt(const OdGePlanarEntImpl& plane,
                                              OdGePoint3d& pointOnPlane, const OdGeTol& tol) const;
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  virtual bool intersectWith(const OdGePlanarEntImpl& plane, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  virtual bool projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                 int& numInt, OdGePoint3d& pntOnArc1, OdGePoint3d& pntOnArc2,
                                 OdGePoint3d& pntOnLine1, OdGePoint3d& pntOnLine2,
                                 const OdGeTol& tol) const;
  virtual void getPlane(OdGePlane& plane) const;
  virtual bool isCircular(const OdGeTol& tol) const;
  virtual bool isPointInside(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual OdGePoint3d center() const { return m_center; }
  virtual double minorRadius() const { return m_minorRadius; }
  virtual double majorRadius() const { return m_majorRadius; }
  virtual OdGeVector3d minorAxis() const { return m_minorAxis; }
  virtual OdGeVector3d majorAxis() const { return m_majorAxis; }
  virtual OdGeVector3d normal() const;
  virtual double startAng() const { return m_startAng; }
  virtual double endAng() const { return m_startAng + m_sweepAng; }
  virtual OdGePoint3d startPoint() const;
  virtual OdGePoint3d endPoint() const;
  virtual OdGeEllipArc3dImpl& setCenter(const OdGePoint3d& center);
  virtual OdGeEllipArc3dImpl& setMinorRadius(double radius);
  virtual OdGeEllipArc3dImpl& setMajorRadius(double radius);
  virtual OdGeEllipArc3dImpl& setAxisVectors(const OdGeVector3d& majorAxis,
                                             const OdGeVector3d& minorAxis);
  virtual OdGeEllipArc3dImpl& setAngles(double startAng, double endAng);
  virtual OdGeEllipArc3dImpl& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                  const OdGeVector3d& minorAxis, double majorRadius,
                                  double minorRadius);
  virtual OdGeEllipArc3dImpl& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                  const OdGeVector3d& minorAxis, double majorRadius,
                                  double minorRadius, double startAng, double endAng);
  virtual OdGeEllipArc3dImpl& set(const OdGeCircArc3d& arc);
  // The point lies in the arc's angular range (not tested on the ellipse).
  virtual bool isInSweep(const OdGePoint3d& point, const OdGeTol& tol) const;

  // Conjugate semi-diameters to principal axes; status 0 or 13 (degenerate,
  // nothing changed).
  void toPrincipalAxes(const OdGeTol& tol, int& status);
  // The same; a failure reports code 147 through the error hook.
  void toPrincipalAxes(const OdGeTol& tol);
  // Unit tangent direction at an angle (code 5 where the derivative is zero).
  OdGeVector3d tangentAt(double angle) const;
  // Appends the angles in [0, 2 pi) within the arc's range where the tangent is
  // parallel to the direction's in-plane part; eDegenerateGeometry for a
  // direction along the normal (nothing appended).
  OdResult tangentParamsParallelTo(OdGeDoubleArray& params, const OdGeVector3d& direction) const;
  // The angles where the arc is extreme along the plane's normal.
  void extremeParamsForPlane(const OdGePlanarEnt& plane, OdGeDoubleArray& params) const;
  // Grows the box to hold the arc; an invalid box becomes the first point.
  void addToExtents(OdGeExtents3d& extents) const;
  // The names the surface and circular-arc code use for the two above.
  void getGeomExtents(OdGeExtents3d& extents) const { addToExtents(extents); }
  OdGeVector3d unitTangentAt(double angle) const { return tangentAt(angle); }

 private:
  OdGePoint3d pointAt(double t) const
  {
    return m_center + m_majorAxis * (m_majorRadius * std::cos(t)) +
           m_minorAxis * (m_minorRadius * std::sin(t));
  }
  // The angle of a point through the (dual basis of the) axes; `perpTol` decides
  // when the axes count as perpendicular.
  double rawAngleOf(const OdGePoint3d& point, double perpTol) const;

  OdGePoint3d m_center;
  OdGeVector3d m_majorAxis;
  OdGeVector3d m_minorAxis;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_sweepAng;
};

// The number of equal chords that keep an arc of the given radius and angular
// span within `deviation`: 0 for a radius of 0.
int odgeArcSegmentCount(double sweep, double deviation, double radius);

// a x^2 + b x + c = 0 with exact comparisons: 2 real roots, 1 (double root,
// both entries), 0 (complex pair: real part, imaginary part), -1 (linear: one
// root), -2 (no solution), -3 (every x; roots untouched).
int odgeQuadraticRoots(double a, double b, double c, double roots[2]);

// The arc against each segment of the polyline; appends the points with their
// parameters on the arc and their distances along the polyline.
bool odgeIntersectEllipArcPolyline(const OdGeEllipArc3d& arc, const OdGePolyline3d& polyline,
                                   OdGePoint3dArray& points, OdGeDoubleArray& arcParams,
                                   OdGeDoubleArray& polylineParams);

// The isolated points where two elliptical arcs meet (appended; true when any):
// in different planes on the line of the planes, in one plane by a root search
// on the second arc's full turn. Coinciding ellipses give no points.
bool odgeIntersectConicArcs(const OdGeEllipArc3dImpl& a, const OdGeEllipArc3dImpl& b,
                            OdGePoint3dArray& points, const OdGeTol& tol);

#endif  // OD_GE_ELLIPARC3DIMPL_H
