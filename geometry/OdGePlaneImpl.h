// OdGePlaneImpl: the implementation of the unbounded plane.
#ifndef OD_GE_PLANEIMPL_H
#define OD_GE_PLANEIMPL_H

#include "OdGePlanarEntImpl.h"

class OdGeBoundedPlane;
class OdGeLine3dImpl;
class OdGeLineSeg3d;

class OdGePlaneImpl : public OdGePlanarEntImpl
{
  ODGE_DECLARE_POOLED(OdGePlaneImpl)
 public:
  // The XY plane.
  OdGePlaneImpl() {}
  OdGePlaneImpl(const OdGePoint3d& origin, const OdGeVector3d& normal) { set(origin, normal); }
  OdGePlaneImpl(const OdGePoint3d& pntU, const OdGePoint3d& origin, const OdGePoint3d& pntV)
  {
    set(pntU, origin, pntV);
  }
  OdGePlaneImpl(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
  {
    set(origin, uAxis, vAxis);
  }
  OdGePlaneImpl(double a, double b, double c, double d) { set(a, b, c, d); }
  OdGePlaneImpl(const OdGePlaneImpl& source) = default;
  OdGePlaneImpl& operator=(const OdGePlaneImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  // The normal is normalised (code 5 through the hook when it is zero-length);
  // the axes are the ortho vector of the normal and normal x axis1.
  OdGePlaneImpl& set(const OdGePoint3d& origin, const OdGeVector3d& normal);
  OdGePlaneImpl& set(const OdGePoint3d& pntU, const OdGePoint3d& origin, const OdGePoint3d& pntV);
  // a x + b y + c z + d = 0: the origin is the foot of the perpendicular from
  // the world origin; a zero (a, b, c) reports code 5 and changes nothing.
  OdGePlaneImpl& set(double a, double b, double c, double d);
  OdGePlaneImpl& set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                     const OdGeVector3d& vAxis);

  using OdGePlanarEntImpl::intersectWith;
  // The line where two planes meet; false when their normals are parallel.
  virtual bool intersectWith(const OdGePlaneImpl& otherPlane, OdGeLine3dImpl& resultLine,
                             const OdGeTol& tol) const;
  // Not provided: the not-implemented error "intersectWith".
  virtual bool intersectWith(const OdGeBoundedPlane& bndPlane, OdGeLineSeg3d& resultLineSeg,
                             const OdGeTol& tol) const;
  bool setEnvelope(const OdGeInterval& intrvlU, const OdGeInterval& intrvlV);
};

#endif  // OD_GE_PLANEIMPL_H
