// OdGeBoundBlock3dImpl: the implementation of the 3d bounding block.
#ifndef OD_GE_BOUNDBLOCK3DIMPL_H
#define OD_GE_BOUNDBLOCK3DIMPL_H

#include "Ge/OdGeVector3d.h"
#include "OdGeEntity3dImpl.h"

// A box (minimum and maximum corner, world axes as directions) or a
// parallelepiped (centre, three unit directions and a half-length along each).
// Box corners are kept as given: a box whose minimum exceeds its maximum in a
// coordinate is empty, contains nothing and restarts at the next extend.
class OdGeBoundBlock3dImpl : public OdGeEntity3dImpl
{
  ODGE_DECLARE_POOLED(OdGeBoundBlock3dImpl)
 public:
  // The empty box: minimum (1e20, 1e20, 1e20), maximum (-1e20, -1e20, -1e20).
  OdGeBoundBlock3dImpl();
  OdGeBoundBlock3dImpl(const OdGePoint3d& point1, const OdGePoint3d& point2);
  // Throws OdError(eInvalidInput) as set(base, side1, side2, side3) does.
  OdGeBoundBlock3dImpl(const OdGePoint3d& base, const OdGeVector3d& side1,
                       const OdGeVector3d& side2, const OdGeVector3d& side3);
  OdGeBoundBlock3dImpl(const OdGeBoundBlock3dImpl& source);
  OdGeBoundBlock3dImpl& operator=(const OdGeBoundBlock3dImpl& source);

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity3dImpl* copy() const override;
  // Same kind and form, equal first points and second triples under the point
  // tolerance, directions equal within the vector tolerance.
  bool isEqualTo(const OdGeEntity3dImpl* pOther, const OdGeTol& tol) const override;
  // A box becomes a parallelepiped, which turns back into a box when all its
  // directions end up along world axes.
  OdGeEntity3dImpl& transformBy(const OdGeMatrix3d& xfm) override;
  OdGeEntity3dImpl& translateBy(const OdGeVector3d& translateVec) override;
  // Rotation and mirroring always leave a parallelepiped.
  OdGeEntity3dImpl& rotateBy(double angle, const OdGeVector3d& vect,
                             const OdGePoint3d& wrtPoint) override;
  OdGeEntity3dImpl& mirror(const OdGePlane& plane) override;
  OdGeEntity3dImpl& scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint) override;

  // The axis-aligned box around the block.
  virtual void getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const;
  // A base corner and the three full side vectors.
  virtual void get(OdGePoint3d& base, OdGeVector3d& side1, OdGeVector3d& side2,
                   OdGeVector3d& side3) const;
  // The box with these corners, unsorted.
  virtual OdGeBoundBlock3dImpl& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
  // The parallelepiped with these sides. A zero side takes a direction
  // perpendicular to the others; three zero sides give the box of `base`.
  // Parallel sides, or three sides in one plane, throw OdError(eInvalidInput)
  // and leave the block as it was.
  virtual OdGeBoundBlock3dImpl& set(const OdGePoint3d& base, const OdGeVector3d& side1,
                                    const OdGeVector3d& side2, const OdGeVector3d& side3);
  // Grows the block, on the point's side only, just enough to reach `point`.
  virtual OdGeBoundBlock3dImpl& extend(const OdGePoint3d& point);
  // Every side moves out by `distance` (in by a negative one).
  virtual OdGeBoundBlock3dImpl& swell(double distance);
  virtual bool contains(const OdGePoint3d& point, const OdGeTol& tol) const;
  // Separating-axis test; two boxes are compared under the default tolerance.
  virtual bool isDisjoint(const OdGeBoundBlock3dImpl& block, const OdGeTol& tol) const;
  virtual bool isBox() const;
  virtual OdGeBoundBlock3dImpl& setToBox(bool toBox);

  OdGePoint3d minPoint() const;
  OdGePoint3d maxPoint() const;
  OdGePoint3d center() const;

 private:
  // Half-extents of the axis-aligned box around a parallelepiped.
  OdGeVector3d parallelepipedExtents() const;
  OdGeEntity3dImpl& rigidTransform(const OdGeMatrix3d& xfm);

  bool m_bBox;
  // Box: minimum corner; parallelepiped: centre.
  OdGePoint3d m_point;
  // Box: maximum corner; parallelepiped: the three half-lengths.
  double m_second[3];
  OdGeVector3d m_dir[3];
};

#endif  // OD_GE_BOUNDBLOCK3DIMPL_H
