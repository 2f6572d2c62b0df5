// OdGePlanarEntImpl: the planar surface data shared by plane implementations.
#ifndef OD_GE_PLANARENTIMPL_H
#define OD_GE_PLANARENTIMPL_H

#include "Ge/OdGeInterval.h"
#include "OdGeSurfaceImpl.h"

class OdGeLinearEnt3dImpl;

// The plane's frame (origin, two axes, unit normal) and the two parameter
// ranges, unbounded with the interval tolerance 1e-12 unless set.
class OdGePlanarEntImpl : public OdGeSurfaceImpl
{
 public:
  // The XY plane.
  OdGePlanarEntImpl();
  OdGePlanarEntImpl(const OdGePlanarEntImpl& source) = default;
  OdGePlanarEntImpl& operator=(const OdGePlanarEntImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  // Within the tolerance's point value of the plane.
  bool isOn(const OdGePoint3d& pnt, const OdGeTol& tol) const override;
  void getEnvelope(OdGeInterval& intrvlU, OdGeInterval& intrvlV) const override;
  // origin + u * axis1 + v * axis2; the derivatives are axis1, axis2, then zeros.
  OdGePoint3d evalPoint(const OdGePoint2d& param) const override;
  OdGePoint3d evalPoint(const OdGePoint2d& param, int derivOrd,
                        OdGeVector3dArray& derivatives) const override;
  using OdGeSurfaceImpl::evalPoint;

  // The crossing point with a linear entity; false when |normal . direction| is
  // not above the tolerance's point value or the point is not on the entity.
  virtual bool intersectWith(const OdGeLinearEnt3dImpl& linEnt, OdGePoint3d& intPnt,
                             const OdGeTol& tol) const;

  const OdGePoint3d& pointOnPlane() const { return m_origin; }
  const OdGeVector3d& normal() const { return m_normal; }
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const;
  // (point - origin) . normal.
  double signedDistanceTo(const OdGePoint3d& point) const
  {
    return (point - m_origin).dotProduct(m_normal);
  }

 protected:
  // Stores the frame; the normal is the unit vector of axis1 x axis2 (code 5
  // through the error hook when the axes are parallel; nothing changes then).
  void setFrame(const OdGePoint3d& origin, const OdGeVector3d& axis1, const OdGeVector3d& axis2);

  OdGePoint3d m_origin;
  OdGeVector3d m_axis1;
  OdGeVector3d m_axis2;
  OdGeVector3d m_normal;
  OdGeInterval m_intervalU;
  OdGeInterval m_intervalV;
};

#endif  // OD_GE_PLANARENTIMPL_H
