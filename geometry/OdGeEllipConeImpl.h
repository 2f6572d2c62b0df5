// OdGeEllipConeImpl: the implementation of the elliptic cone.
#ifndef OD_GE_ELLIPCONEIMPL_H
#define OD_GE_ELLIPCONEIMPL_H

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeVector3d.h"
#include "OdGeSurfaceImpl.h"

// A cone over an ellipse given by its base ellipse (centre, major axis, radii a
// and b), its half angle as a cosine c and a sine s, a height range along the
// axis from the base and an angle range. The apex lies at
// baseCenter - (a |c| / s) axis; the sign of c carries the outer-normal
// orientation. Only construction, the stored values and their setters are
// provided so far; the surface geometry answers through the not-implemented
// protocol.
class OdGeEllipConeImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeEllipConeImpl)
 public:
  // Half angle -pi/4 (c = 0.7071067811865476, s = -0.7071067811865475), base
  // at the origin, radii 1, axis (0, 1, 0).
  OdGeEllipConeImpl();
  OdGeEllipConeImpl(double cosineAngle, double sineAngle, const OdGePoint3d& baseCenter,
                    double minorRadius, double majorRadius, const OdGeVector3d& axisOfSymmetry);
  OdGeEllipConeImpl(double cosineAngle, double sineAngle, const OdGePoint3d& baseCenter,
                    double minorRadius, double majorRadius, const OdGeVector3d& axisOfSymmetry,
                    const OdGeVector3d& majorAxis, const OdGeInterval& height, double startAngle,
                    double endAngle);
  OdGeEllipConeImpl(const OdGeEllipConeImpl& source);
  OdGeEllipConeImpl& operator=(const OdGeEllipConeImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual double radiusRatio() const;
  virtual double minorRadius() const;
  virtual double majorRadius() const;
  virtual OdGePoint3d baseCenter() const;
  virtual void getAngles(double& startAngle, double& endAngle) const;
  // asin of the stored sine, in radians.
  virtual double halfAngle() const;
  virtual void getHalfAngle(double& cosineAngle, double& sineAngle) const;
  virtual void getHeight(OdGeInterval& height) const;
  // u a |c|.
  virtual double heightAt(double u) const;
  virtual OdGeVector3d axisOfSymmetry() const;
  virtual OdGeVector3d majorAxis() const;
  virtual OdGeVector3d minorAxis() const;
  virtual OdGePoint3d apex() const;
  // The angle range spans at least 2 pi (no tolerance).
  virtual bool isClosed() const;
  virtual bool isOuterNormal() const;
  // Not provided: the not-implemented errors "setMinorRadius", "setMajorRadius".
  virtual OdGeEllipConeImpl& setMinorRadius(double radius);
  virtual OdGeEllipConeImpl& setMajorRadius(double radius);
  // The smaller value becomes the start.
  virtual OdGeEllipConeImpl& setAngles(double startAngle, double endAngle);
  // An unbounded range spans base to apex; a bounded one is cut at the apex; a
  // range bounded on one side only changes nothing.
  virtual OdGeEllipConeImpl& setHeight(const OdGeInterval& height);
  // Major axis: a perpendicular of the axis; height [0, 1 / |s|] cut at the
  // apex; angles (-pi, pi).
  virtual OdGeEllipConeImpl& set(double cosineAngle, double sineAngle,
                                 const OdGePoint3d& baseCenter, double minorRadius,
                                 double majorRadius, const OdGeVector3d& axisOfSymmetry);
  virtual OdGeEllipConeImpl& set(double cosineAngle, double sineAngle,
                                 const OdGePoint3d& baseCenter, double minorRadius,
                                 double majorRadius, const OdGeVector3d& axisOfSymmetry,
                                 const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                 double startAngle, double endAngle);
  virtual bool isReparameterized() const { return false; }

 private:
  double m_sinAngle;
  double m_cosAngle;
  double m_minorRadius;
  double m_majorRadius;
  double m_startAngle;
  double m_endAngle;
  OdGeInterval m_height;
  OdGeVector3d m_axisOfSymmetry;
  OdGeVector3d m_majorAxis;
  OdGePoint3d m_baseCenter;
};

#endif  // OD_GE_ELLIPCONEIMPL_H
