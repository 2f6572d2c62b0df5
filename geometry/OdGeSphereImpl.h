// OdGeSphereImpl: the implementation of the sphere.
#ifndef OD_GE_SPHEREIMPL_H
#define OD_GE_SPHEREIMPL_H

#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3dImpl;

// Signed radius, centre, the latitude (u) and longitude (v) ranges, the unit
// pole and reference axes and an integer flag.
class OdGeSphereImpl : public OdGeSurfaceImpl
{
  ODGE_DECLARE_POOLED(OdGeSphereImpl)
 public:
  OdGeSphereImpl();
  OdGeSphereImpl(double radius, const OdGePoint3d& center);
  OdGeSphereImpl(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
                 const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
                 double startAngleV, double endAngleV);
  OdGeSphereImpl(const OdGeSphereImpl& source) = default;
  OdGeSphereImpl& operator=(const OdGeSphereImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  virtual double radius() const;
  virtual OdGePoint3d center() const;
  virtual void getUAngles(double& start, double& end) const;
  virtual void getVAngles(double& start, double& end) const;
  virtual OdGeVector3d poleAxis() const;
  virtual OdGeVector3d referenceAxis() const;
  virtual OdGePoint3d northPole() const;
  virtual OdGePoint3d southPole() const;
  virtual bool isOuterNormal() const;
  virtual bool isClosed(const OdGeTol& tol) const;
  virtual void setRadius(double radius);
  virtual void setUAngles(double start, double end);
  virtual void setVAngles(double start, double end);
  virtual void set(double radius, const OdGePoint3d& center);
  virtual void set(double radius, const OdGePoint3d& center, const OdGeVector3d& poleAxis,
                   const OdGeVector3d& referenceAxis, double startAngleU, double endAngleU,
                   double startAngleV, double endAngleV);
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& lineEnt, int& numInt, OdGePoint3d& p1,
                             OdGePoint3d& p2, const OdGeTol& tol) const;
  virtual int getFlag() const;
  virtual void setFlag(bool flag);

  // Whether this is a sphere with remapped parameters (a class derived from this
  // one); assignment in place needs both sides to agree.
  virtual bool isReparameterized() const { return false; }
  // In-place copy of a sphere of the same implementation class.
  virtual void assignSphere(const OdGeSphereImpl& source) { *this = source; }

 private:
  double m_radius;
  OdGePoint3d m_center;
  double m_startAngleU;
  double m_endAngleU;
  double m_startAngleV;
  double m_endAngleV;
  OdGeVector3d m_poleAxis;
  OdGeVector3d m_referenceAxis;
  int m_flag;
};

#endif  // OD_GE_SPHEREIMPL_H
