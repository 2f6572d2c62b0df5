// OdGeConeImpl: the implementation of the cone.
#ifndef OD_GE_CONEIMPL_H
#define OD_GE_CONEIMPL_H

#include "Ge/OdGeInterval.h"
#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3dImpl;

class OdGeConeImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeConeImpl)
 public:
  OdGeConeImpl();
  OdGeConeImpl(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
               double baseRadius, const OdGeVector3d& axisOfSymmetry);
  OdGeConeImpl(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
               double baseRadius, const OdGeVector3d& axisOfSymmetry, const OdGeVector3d& refAxis,
               const OdGeInterval& height, double startAngle, double endAngle);
  OdGeConeImpl(const OdGeConeImpl& source) = default;
  OdGeConeImpl& operator=(const OdGeConeImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual double baseRadius() const;
  virtual OdGePoint3d baseCenter() const;
  virtual void getAngles(double& startAngle, double& endAngle) const;
  virtual double halfAngle() const;
  virtual void getHalfAngle(double& cosineAngle, double& sineAngle) const;
  virtual void getHeight(OdGeInterval& height) const;
  virtual double heightAt(double u) const;
  virtual OdGeVector3d axisOfSymmetry() const;
  virtual OdGeVector3d refAxis() const;
  virtual OdGePoint3d apex() const;
  virtual bool isClosed(const OdGeTol& tol) const;
  virtual bool isOuterNormal() const;
  virtual void setBaseRadius(double radius);
  virtual void setAngles(double startAngle, double endAngle);
  virtual void setHeight(const OdGeInterval& height);
  virtual void set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                   double baseRadius, const OdGeVector3d& axisOfSymmetry);
  virtual void set(double cosineAngle, double sineAngle, const OdGePoint3d& baseOrigin,
                   double baseRadius, const OdGeVector3d& axisOfSymmetry,
                   const OdGeVector3d& refAxis, const OdGeInterval& height, double startAngle,
                   double endAngle);
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& linEnt, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;

  // Whether this is a cone with remapped parameters (a class derived from this
  // one); assignment in place needs both sides to agree.
  virtual bool isReparameterized() const { return false; }
  // In-place copy of a cone of the same implementation class.
  virtual void assignCone(const OdGeConeImpl& source) { *this = source; }

 private:
  double m_cosAngle;
  double m_sinAngle;
  OdGePoint3d m_baseOrigin;
  double m_baseRadius;
  OdGeVector3d m_axis;
  OdGeVector3d m_refAxis;
  OdGeInterval m_height;
  double m_startAngle;
  double m_endAngle;
};

#endif  // OD_GE_CONEIMPL_H
