// OdGeEllipCylinderImpl: the implementation of the elliptic cylinder.
#ifndef OD_GE_ELLIPCYLINDERIMPL_H
#define OD_GE_ELLIPCYLINDERIMPL_H

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeVector3d.h"
#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3dImpl;

// A cylinder over an ellipse: P(u, v) = origin + |a| cos v majorAxis + b sin v
// minorAxis + u |a| axisOfSymmetry, with the minor axis = axis x major axis. The
// sign of the stored major radius a carries the outer-normal orientation. Only
// construction, the stored values and their setters are provided so far; the
// surface geometry (evaluation, parameters, projection, intersection) answers
// through the not-implemented protocol.
class OdGeEllipCylinderImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeEllipCylinderImpl)
 public:
  // Radii 2, angles (-pi, pi), unbounded height, axis (0, 1, 0), major axis
  // (1, 0, 0), origin at the world origin.
  OdGeEllipCylinderImpl();
  OdGeEllipCylinderImpl(double minorRadius, double majorRadius, const OdGePoint3d& origin,
                        const OdGeVector3d& axisOfSymmetry);
  OdGeEllipCylinderImpl(double minorRadius, double majorRadius, const OdGePoint3d& origin,
                        const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& majorAxis,
                        const OdGeInterval& height, double startAngle, double endAngle);
  OdGeEllipCylinderImpl(const OdGeEllipCylinderImpl& source);
  OdGeEllipCylinderImpl& operator=(const OdGeEllipCylinderImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual double radiusRatio() const;
  virtual double minorRadius() const;
  // |a|.
  virtual double majorRadius() const;
  virtual OdGePoint3d origin() const;
  virtual void getAngles(double& startAngle, double& endAngle) const;
  virtual void getHeight(OdGeInterval& height) const;
  // u |a|.
  virtual double heightAt(double u) const;
  virtual OdGeVector3d axisOfSymmetry() const;
  virtual OdGeVector3d majorAxis() const;
  virtual OdGeVector3d minorAxis() const;
  virtual bool isOuterNormal() const;
  // The angle range spans at least 2 pi - 1e-10.
  virtual bool isClosed() const;
  // b = |r|.
  virtual OdGeEllipCylinderImpl& setMinorRadius(double radius);
  // |r|, keeping the stored orientation sign.
  virtual OdGeEllipCylinderImpl& setMajorRadius(double radius);
  // The smaller value becomes the start.
  virtual OdGeEllipCylinderImpl& setAngles(double startAngle, double endAngle);
  virtual OdGeEllipCylinderImpl& setHeight(const OdGeInterval& height);
  // Major axis: a perpendicular of the axis; unbounded height; angles (-pi, pi).
  virtual OdGeEllipCylinderImpl& set(double minorRadius, double majorRadius,
                                     const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry);
  // The major axis is normalised and kept; the axis is made perpendicular to it.
  virtual OdGeEllipCylinderImpl& set(double minorRadius, double majorRadius,
                                     const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry,
                                     const OdGeVector3d& majorAxis, const OdGeInterval& height,
                                     double startAngle, double endAngle);
  // Not provided yet: the not-implemented error "intersectWith".
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  // Whether the class carries a parameter remapping (its reparameterised
  // subclass does); assignment in place needs both sides alike.
  virtual bool isReparameterized() const { return false; }

  // The stored major radius becomes |a| for an outer normal, -|a| otherwise.
  void setIsOuterNormal(bool isOuterNormal);

 private:
  double m_minorRadius;
  double m_majorRadius;
  double m_startAngle;
  double m_endAngle;
  OdGeInterval m_height;
  OdGeVector3d m_axisOfSymmetry;
  OdGeVector3d m_majorAxis;
  OdGePoint3d m_origin;
};

// The stored axis pair of the analytic surfaces: the reference direction
// normalised (code 5 through the error hook when it is zero) and the axis made
// perpendicular to it and normalised.
void odgeOrthonormalAxes(const OdGeVector3d& refAxis, const OdGeVector3d& axis,
                         OdGeVector3d& storedRef, OdGeVector3d& storedAxis);

#endif  // OD_GE_ELLIPCYLINDERIMPL_H
