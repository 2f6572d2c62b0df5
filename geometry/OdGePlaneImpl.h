// OdGePlaneImpl: the implementation of the unbounded plane.
#ifndef OD_GE_PLANEIMPL_H
#define OD_GE_PLANEIMPL_H

#include "OdGePlanarEntImpl.h"

class OdGeBoundedPlane;
class OdGeLine3d;
class OdGeLineSeg3d;

// The planar entity with its ways of construction and the crossing of two planes.
class OdGePlaneImpl : public OdGePlanarEntImpl
{
  ODGE_DECLARE_POOLED(OdGePlaneImpl)
 public:
  // The XY plane: origin (0, 0, 0), axes (1, 0, 0) and (0, 1, 0), normal (0, 0, 1).
  OdGePlaneImpl();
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
  OdGePlaneImpl(const OdGePlaneImpl& source) : OdGePlanarEntImpl(source) {}
  OdGePlaneImpl& operator=(const OdGePlaneImpl& source)
  {
    OdGePlanarEntImpl::operator=(source);
    return *this;
  }

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;

  using OdGePlanarEntImpl::intersectWith;
  // The line where two planes meet, through a point of this plane, with the
  // direction thisNormal x otherNormal (not normalised: its length is the sine
  // of the angle between the planes); false for parallel planes (line untouched).
  virtual bool intersectWith(const OdGePlaneImpl& otherPlane, OdGeLine3d& resultLine,
                             const OdGeTol& tol) const;
  // Not provided: the not-implemented error "intersectWith".
  virtual bool intersectWith(const OdGeBoundedPlane& bndPlane, OdGeLineSeg3d& resultLineSeg,
                             const OdGeTol& tol) const;
  // Through `origin`; the normal normalised (code 5 for a zero normal, the plane
  // then unchanged); axis1 a unit vector perpendicular to it, axis2 = normal x axis1
  // with the given normal's length.
  virtual OdGePlaneImpl& set(const OdGePoint3d& origin, const OdGeVector3d& normal);
  // Origin `origin`, axes pntU - origin and pntV - origin.
  virtual OdGePlaneImpl& set(const OdGePoint3d& pntU, const OdGePoint3d& origin,
                             const OdGePoint3d& pntV);
  // a x + b y + c z + d = 0: the origin is the foot of the perpendicular from the
  // world origin, the frame as for the point-and-normal set; a zero (a, b, c)
  // reports code 5 and changes nothing.
  virtual OdGePlaneImpl& set(double a, double b, double c, double d);
  // The axes stored as given; normal = unit uAxis x unit vAxis (a unit vector
  // only for perpendicular axes). Zero or parallel axes report code 5 and change
  // nothing.
  virtual OdGePlaneImpl& set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                             const OdGeVector3d& vAxis);
};

#endif  // OD_GE_PLANEIMPL_H
