// OdGeEllipArc2dImpl: the 2d elliptical arc implementation.
#ifndef OD_GE_ELLIPARC2DIMPL_H
#define OD_GE_ELLIPARC2DIMPL_H

#include "OdGeCurve2dImpl.h"

class OdGeCircArc2dImpl;
class OdGeExtents2d;
class OdGeLinearEnt2dImpl;

// Centre, unit major and minor axes with a radius each, a start angle and a
// sweep that is never negative. The point at parameter t is
// centre + majorAxis * majorRadius * cos(a) + minorAxis * minorRadius * sin(a)
// with a = startAng + t; the parameter range is [0, sweep]. The arc is clockwise
// when the minor axis lies clockwise of the major one.
class OdGeEllipArc2dImpl : public OdGeCurve2dImpl
{
  ODGE_DECLARE_POOLED(OdGeEllipArc2dImpl)
 public:
  // The unit circle at the origin.
  OdGeEllipArc2dImpl();
  OdGeEllipArc2dImpl(const OdGeEllipArc2dImpl& source) = default;
  explicit OdGeEllipArc2dImpl(const OdGeCircArc2dImpl& arc);
  OdGeEllipArc2dImpl(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                     double majorRadius, double minorRadius);
  OdGeEllipArc2dImpl(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                     double majorRadius, double minorRadius, double startAng, double endAng);
  OdGeEllipArc2dImpl& operator=(const OdGeEllipArc2dImpl& source) = default;

  // Entity operations.
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // Maps the centre, the ends and the two axis points; the longer image axis
  // becomes the major one.
  OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm) override;

  // Curve operations.
  // [0, sweep].
  void getInterval(OdGeInterval& range) const override;
  using OdGeCurve2dImpl::getInterval;
  // The minor axis turns round: evalPoint(t) afterwards is the former
  // evalPoint(sweep - t).
  OdGeCurve2dImpl& reverseParam() override;
  // 0 <= param <= sweep, no tolerance.
  bool isOn(double param, const OdGeTol& tol) const override;
  using OdGeCurve2dImpl::isOn;
  // The angle from the start in [0, 2pi), not clamped to the sweep; the
  // tolerance takes no part.
  double paramOf(const OdGePoint2d& pnt, const OdGeTol& tol) const override;
  bool isClosed(const OdGeTol& tol) const override;
  bool isPeriodic(double& period) const override;
  // The area between the arc over [from, to] and its chord; false beyond a turn.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol) const override;
  bool hasStartPoint(OdGePoint2d& startPoint) const override;
  bool hasEndPoint(OdGePoint2d& endPoint) const override;
  // Any parameter, outside [0, sweep] too.
  OdGePoint2d evalPoint(double param) const override;
  using OdGeCurve2dImpl::evalPoint;
  // Steps five times finer than a circle's of the major radius; an approxEps
  // of 0 or less means minorRadius / 500; from == to samples the whole arc.
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray) const override;
  using OdGeCurve2dImpl::appendSamplePoints;

  // Own operations.
  // Crossings with a linear entity within both ranges.
  virtual bool intersectWith(const OdGeLinearEnt2dImpl& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                             const OdGeTol& tol) const;
  virtual bool isCircular(const OdGeTol& tol) const;
  // Inside the whole ellipse (widened by the point tolerance).
  virtual bool isInside(const OdGePoint2d& point, const OdGeTol& tol) const;
  virtual OdGePoint2d center() const;
  virtual double minorRadius() const;
  virtual double majorRadius() const;
  virtual OdGeVector2d minorAxis() const;
  virtual OdGeVector2d majorAxis() const;
  virtual double startAng() const;
  virtual double endAng() const;
  virtual OdGePoint2d startPoint() const;
  virtual OdGePoint2d endPoint() const;
  virtual bool isClockWise() const;
  virtual OdGeEllipArc2dImpl& setCenter(const OdGePoint2d& center);
  virtual OdGeEllipArc2dImpl& setMinorRadius(double radius);
  virtual OdGeEllipArc2dImpl& setMajorRadius(double radius);
  // Both normalised under the default tolerance (code 5 when too short).
  virtual OdGeEllipArc2dImpl& setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis);
  // Start as given; the end is raised by whole turns until it is not below it.
  virtual OdGeEllipArc2dImpl& setAngles(double startAng, double endAng);
  // The full ellipse, axes normalised under the default tolerance.
  virtual OdGeEllipArc2dImpl& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                  const OdGeVector2d& minorAxis, double majorRadius, double minorRadius);
  // Axes normalised without a threshold (only a zero vector fails).
  virtual OdGeEllipArc2dImpl& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                  const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                  double startAng, double endAng);
  virtual OdGeEllipArc2dImpl& set(const OdGeCircArc2dImpl& arc);

  // Appends the parameters within the arc whose tangent is parallel to
  // `direction`.
  void appendTangentParams(OdGeDoubleArray& params, const OdGeVector2d& direction) const;
  // Grows the extents by the arc's extreme points and its ends.
  void addToExtents(OdGeExtents2d& extents) const;

 private:
  OdGePoint2d m_center;
  OdGeVector2d m_majorAxis;
  OdGeVector2d m_minorAxis;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_sweep;
};

#endif  // OD_GE_ELLIPARC2DIMPL_H
