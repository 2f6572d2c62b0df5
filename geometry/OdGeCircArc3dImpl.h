// OdGeCircArc3dImpl: the implementation of the circular arc in space.
#ifndef OD_GE_CIRCARC3DIMPL_H
#define OD_GE_CIRCARC3DIMPL_H

#include "Ge/OdGeIntervalArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdGeCurve3dImpl.h"

class OdGeExtents3d;
class OdGeLine3d;
class OdGeLinearEnt3d;
class OdGeLinearEnt3dImpl;
class OdGePlanarEntImpl;
class OdGePlane;

// Centre, unit normal, unit reference vector (angle 0), radius, start angle and
// sweep. The point at angle a is center + r cos a refVec + r sin a (normal x
// refVec). The parameter is the angle; after reverseParam the stored vectors are
// negated and parameter t maps to angle t + startAngle - paramStart.
class OdGeCircArc3dImpl : public OdGeCurve3dImpl
{
  ODGE_DECLARE_POOLED(OdGeCircArc3dImpl)
 public:
  // The unit circle about the origin in the XY plane.
  OdGeCircArc3dImpl();
  OdGeCircArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  OdGeCircArc3dImpl(const OdGePoint3d& center, const OdGeVector3d& normal,
                    const OdGeVector3d& refVec, double radius, double startAng, double endAng);
  OdGeCircArc3dImpl(const OdGeCircArc3dImpl& source);
  // Three-point construction that never fails: collinear points give the half
  // circle on their chord, three equal points the unit circle.
  OdGeCircArc3dImpl(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                    const OdGePoint3d& endPoint);
  OdGeCircArc3dImpl& operator=(const OdGeCircArc3dImpl& source);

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
  OdGeCurve3dImpl& setInterval() override;
  bool setInterval(const OdGeInterval& range) override;
  OdGeBoundBlock3d orthoBoundBlock() const override;
  using OdGeCurve3dImpl::orthoBoundBlock;
  // The radial foot of the point on the circle, or the nearer end when the foot
  // lies outside the arc.
  OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const override;
  using OdGeCurve3dImpl::closestPointTo;
  bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const override;
  using OdGeCurve3dImpl::isOn;
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  bool isPlanar(OdGePlane& plane, const OdGeTol& tol) const override;
  bool isLinear(OdGeLine3d& line, const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  double length(double fromParam, double toParam, double tol) const override;
  using OdGeCurve3dImpl::length;
  double paramAtLength(double datumParam, double length, bool posParamDir,
                       double tol) const override;
  bool hasStartPoint(OdGePoint3d& startPoint) const override;
  bool hasEndPoint(OdGePoint3d& endPoint) const override;
  OdGePoint3d evalPoint(double param) const override;
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const override;
  // Equal angle steps by the arc step rule, points by the rotation recurrence.
  void appendSamplePoints(double fromParam, double toParam, double approxEps,
                          OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve3dImpl::appendSamplePoints;
  // Intersection with a curve of any kind, dispatched on the other's kind;
  // appends to the arrays and answers whether anything was found.
  bool intersectWith(const OdGeCurve3d& curve, OdGePoint3dArray& points, OdGeDoubleArray& params,
                     OdGeDoubleArray& otherParams, OdGeIntervalArray& overlaps,
                     OdGeIntervalArray& otherOverlaps, const OdGeTol& tol) const override;

  // The arc's point nearest to the plane; `pointOnPlane` receives its partner.
  virtual OdGePoint3d closestPointToPlanarEnt(const OdGePlanarEntImpl& plane,
                                              OdGePoint3d& pointOnPlane, const OdGeTol& tol) const;
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  virtual bool intersectWith(const OdGeCircArc3dImpl& arc, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  virtual bool intersectWith(const OdGePlanarEntImpl& plane, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  virtual bool projIntersectWith(const OdGeLinearEnt3d& line, const OdGeVector3d& projDir,
                                 int& numInt, OdGePoint3d& pntOnArc1, OdGePoint3d& pntOnArc2,
                                 OdGePoint3d& pntOnLine1, OdGePoint3d& pntOnLine2,
                                 const OdGeTol& tol) const;
  virtual bool tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol) const;
  virtual bool tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol,
                       int& status) const;
  virtual void getPlane(OdGePlane& plane) const;
  virtual bool isInside(const OdGePoint3d& point, const OdGeTol& tol) const;
  virtual OdGePoint3d center() const { return m_center; }
  virtual OdGeVector3d normal() const { return m_normal; }
  virtual OdGeVector3d refVec() const { return m_refVec; }
  virtual double radius() const { return m_radius; }
  virtual double startAng() const { return m_startAngle; }
  virtual double endAng() const { return m_startAngle + m_sweep; }
  virtual OdGePoint3d startPoint() const;
  virtual OdGePoint3d endPoint() const;
  virtual OdGeCircArc3dImpl& setCenter(const OdGePoint3d& center);
  virtual OdGeCircArc3dImpl& setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec);
  virtual OdGeCircArc3dImpl& setRadius(double radius);
  virtual OdGeCircArc3dImpl& setAngles(double startAng, double endAng);
  virtual OdGeCircArc3dImpl& set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                 double radius);
  virtual OdGeCircArc3dImpl& set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                 const OdGeVector3d& refVec, double radius, double startAng,
                                 double endAng);
  virtual OdGeCircArc3dImpl& set(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                                 const OdGePoint3d& endPoint);
  virtual OdGeCircArc3dImpl& set(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                                 const OdGePoint3d& endPoint, int& status);
  // Fillet constructions; not provided here (the not-implemented error "set").
  virtual OdGeCircArc3dImpl& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                 double radius, double& param1, double& param2, bool& success);
  virtual OdGeCircArc3dImpl& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2,
                                 const OdGeCurve3d& curve3, double& param1, double& param2,
                                 double& param3, bool& success);
  // Takes arguments nothing supplies; changes nothing.
  virtual OdGeCircArc3dImpl& setNoOp(const OdGeCurve3d&, const OdGeCurve3d&, double&, bool&)
  {
    return *this;
  }

  // Fills the box (min, max) with the arc's extents; a point box at the centre
  // for a radius of 1e-10 or less.
  void getGeomExtents(OdGeExtents3d& extents) const;

  bool isReversed() const { return m_reversed; }

 private:
  // The angle of parameter t.
  double angleOf(double param) const
  {
    return m_reversed ? param + m_startAngle - m_paramStart : param;
  }
  double paramOfAngle(double angle) const
  {
    return m_reversed ? angle + m_paramStart - m_startAngle : angle;
  }
  OdGePoint3d pointAtAngle(double angle) const;
  // The three-point construction; 0 or 8 (collinear points).
  int setThreePoints(const OdGePoint3d& startPoint, const OdGePoint3d& pnt,
                     const OdGePoint3d& endPoint);

  OdGePoint3d m_center;
  OdGeVector3d m_normal;
  OdGeVector3d m_refVec;
  double m_radius;
  double m_startAngle;
  double m_sweep;
  bool m_reversed;
  double m_paramStart;
};

class OdGeCircArc3d;
class OdGePolyline3d;

// Curve-pair routines of the circular arc, named after the two kinds in argument
// order. Each appends the points with their parameters on both curves and
// answers whether it found any; neither reports overlaps.
bool odgeIntersectCircArcs(const OdGeCircArc3d& arc1, const OdGeCircArc3d& arc2,
                           OdGePoint3dArray& points, OdGeDoubleArray& params1,
                           OdGeDoubleArray& params2, OdGeIntervalArray& overlaps1,
                           OdGeIntervalArray& overlaps2, const OdGeTol& tol);
// Each polyline segment against the arc under the default tolerance; the
// polyline parameter is the distance along it. A vertex shared by two segments
// is reported once.
bool odgeIntersectCircArcPolyline(const OdGeCircArc3d& arc, const OdGePolyline3d& polyline,
                                  OdGePoint3dArray& points, OdGeDoubleArray& arcParams,
                                  OdGeDoubleArray& polylineParams, OdGeIntervalArray& arcOverlaps,
                                  OdGeIntervalArray& polylineOverlaps, const OdGeTol& tol);

#endif  // OD_GE_CIRCARC3DIMPL_H
