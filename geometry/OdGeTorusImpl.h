// OdGeTorusImpl: the implementation of the torus surface.
#ifndef OD_GE_TORUSIMPL_H
#define OD_GE_TORUSIMPL_H

#include "OdGeCircArc3dImpl.h"
#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3dImpl;

// A torus held as its major circle (centre, axis of symmetry as the normal,
// reference axis, major radius, and the v angle range as the arc's angles), a
// minor radius, a u angle range and a reversed-v flag. The minor radius it
// reports is negated while the surface normal is reversed. Angles in radians.
// The surface evaluation operations are those of the surface base.
class OdGeTorusImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeTorusImpl)
 public:
  // The default major circle (unit radius about the z axis), minor radius 0.5,
  // u and v ranges (-pi, pi), the reversed-v flag clear.
  OdGeTorusImpl();
  OdGeTorusImpl(double majorRadius, double minorRadius, const OdGePoint3d& center,
                const OdGeVector3d& axisOfSymmetry);
  OdGeTorusImpl(double majorRadius, double minorRadius, const OdGePoint3d& center,
                const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
                double startAngleU, double endAngleU, double startAngleV, double endAngleV);
  OdGeTorusImpl(const OdGeTorusImpl& source);
  OdGeTorusImpl& operator=(const OdGeTorusImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual double majorRadius() const;
  virtual double minorRadius() const;
  virtual void getAnglesInU(double& start, double& end) const;
  virtual void getAnglesInV(double& start, double& end) const;
  virtual OdGePoint3d center() const;
  virtual OdGeVector3d axisOfSymmetry() const;
  virtual OdGeVector3d refAxis() const;
  virtual bool hasOuterNormal() const;
  virtual OdGeTorusImpl& setMajorRadius(double radius);
  virtual OdGeTorusImpl& setMinorRadius(double radius);
  virtual OdGeTorusImpl& setAnglesInU(double start, double end);
  virtual OdGeTorusImpl& setAnglesInV(double start, double end);
  virtual OdGeTorusImpl& set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                             double majorRadius, double minorRadius);
  virtual OdGeTorusImpl& set(const OdGePoint3d& center, const OdGeVector3d& axisOfSymmetry,
                             const OdGeVector3d& refAxis, double majorRadius, double minorRadius,
                             double startAngleU, double endAngleU, double startAngleV,
                             double endAngleV);
  // Not provided yet (the not-implemented error "intersectWith").
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& line, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, OdGePoint3d& p3, OdGePoint3d& p4,
                             const OdGeTol& tol) const;
  virtual bool isInnerSpindle() const;
  virtual bool isOuterSpindle() const;
  virtual bool isHornShaped() const;
  virtual bool isRingShaped() const;
  virtual bool isDegenerateShape() const;
  virtual bool hasHole() const;
  virtual bool isVReversed() const;
  virtual void setVReversed(bool isVReversed);

 private:
  OdGeCircArc3dImpl m_majorCircle;
  double m_minorRadius;
  double m_startAngleU;
  double m_endAngleU;
  OdInt32 m_vReversed;
};

#endif  // OD_GE_TORUSIMPL_H
