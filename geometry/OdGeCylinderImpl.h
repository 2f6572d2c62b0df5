// OdGeCylinderImpl: the implementation of the circular cylinder patch.
#ifndef OD_GE_CYLINDERIMPL_H
#define OD_GE_CYLINDERIMPL_H

#include "Ge/OdGeInterval.h"
#include "Ge/OdGeVector3d.h"
#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3dImpl;

// Signed radius (its sign with the reversed-normal flag decides the normal
// side), angle range, height interval (length units from the origin), unit axis,
// unit reference axis perpendicular to it, and origin. The point at (u, v) is
// origin + |r| (u axis + cos v refAxis + sin v (axis x refAxis)).
class OdGeCylinderImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeCylinderImpl)
 public:
  // Radius 2, angles -pi to pi, unbounded height, axis (0, 1, 0), reference
  // axis (1, 0, 0), origin (0, 0, 0).
  OdGeCylinderImpl();
  OdGeCylinderImpl(double radius, const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry);
  OdGeCylinderImpl(double radius, const OdGePoint3d& origin, const OdGeVector3d& axisOfSymmetry,
                   const OdGeVector3d& refAxis, const OdGeInterval& height, double startAng,
                   double endAng);
  OdGeCylinderImpl(const OdGeCylinderImpl& source);
  OdGeCylinderImpl& operator=(const OdGeCylinderImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  // (height / |r|, the angle fitted into the range or next to its nearer end).
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol) const override;
  void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const override;
  bool isClosedInU(const OdGeTol& tol) const override;
  bool isClosedInV(const OdGeTol& tol) const override;
  OdGePoint3d evalPoint(const OdGePoint2d& param) const override;
  // The point and the unit normal; no derivatives are computed.
  OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd, OdGeVector3dArray& derivatives,
                        OdGeVector3d& normal) const override;
  using OdGeSurfaceImpl::evalPoint;
  // The radial foot on the surface; false for a point on the axis or outside the
  // height interval.
  bool project(const OdGePoint3d& point, OdGePoint3d& projPoint, const OdGeTol& tol) const override;
  bool setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV) override;

  virtual double radius() const;
  virtual OdGePoint3d origin() const;
  virtual void getAngles(double& startAng, double& endAng) const;
  virtual void getHeight(OdGeInterval& height) const;
  virtual double heightAt(double u) const;
  virtual OdGeVector3d axisOfSymmetry() const;
  virtual OdGeVector3d refAxis() const;
  virtual bool isOuterNormal() const;
  virtual bool isClosed(const OdGeTol& tol) const;
  virtual OdGeCylinderImpl& setRadius(double radius);
  virtual OdGeCylinderImpl& setAngles(double startAng, double endAng);
  virtual OdGeCylinderImpl& setHeight(const OdGeInterval& height);
  virtual OdGeCylinderImpl& set(double radius, const OdGePoint3d& origin,
                                const OdGeVector3d& axisOfSymmetry);
  virtual OdGeCylinderImpl& set(double radius, const OdGePoint3d& origin,
                                const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                                const OdGeInterval& height, double startAng, double endAng);
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;

  // Stores +|r| for an outer normal, -|r| otherwise.
  void setOuterNormal(bool isOuterNormal);
  // Whether this is a cylinder with remapped parameters (a class derived from
  // this one); assignment in place needs both sides to agree.
  virtual bool isReparameterized() const { return false; }

 private:
  double m_radius;
  double m_startAngle;
  double m_endAngle;
  OdGeInterval m_height;
  OdGeVector3d m_axisOfSymmetry;
  OdGeVector3d m_refAxis;
  OdGePoint3d m_origin;
};

#endif  // OD_GE_CYLINDERIMPL_H
