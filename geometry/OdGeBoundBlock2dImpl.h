// OdGeBoundBlock2dImpl: the implementation of the 2d bounding block.
#ifndef OD_GE_BOUNDBLOCK2DIMPL_H
#define OD_GE_BOUNDBLOCK2DIMPL_H

#include "OdGeEntity2dImpl.h"

// Either an axis-aligned box (minimum and maximum corner) or a parallelogram
// (base + s * dir1 + t * dir2 for s, t in [0, 1]). A box whose second corner is
// below its first in some coordinate is invalid: it contains nothing and grows
// from the next point it is extended by. The block operations are not virtual;
// the front calls them directly.
class OdGeBoundBlock2dImpl : public OdGeEntity2dImpl
{
  ODGE_DECLARE_POOLED(OdGeBoundBlock2dImpl)
 public:
  // The box of the origin.
  OdGeBoundBlock2dImpl();
  // The box spanning the two points (corners sorted).
  OdGeBoundBlock2dImpl(const OdGePoint2d& point1, const OdGePoint2d& point2);
  // A parallelogram.
  OdGeBoundBlock2dImpl(const OdGePoint2d& base, const OdGeVector2d& dir1, const OdGeVector2d& dir2);
  OdGeBoundBlock2dImpl(const OdGeBoundBlock2dImpl& source) = default;
  OdGeBoundBlock2dImpl& operator=(const OdGeBoundBlock2dImpl& source) = default;

  bool isKindOf(OdGe::EntityId entType) const override;
  OdGe::EntityId type() const override;
  OdGeEntity2dImpl* copy() const override;
  // Same kind and form, then corners (point tolerance) and both side fields
  // (vector tolerance), the side fields in the box form too.
  bool isEqualTo(const OdGeEntity2dImpl* pOther, const OdGeTol& tol) const override;
  // A box turns into a parallelogram, which is transformed; sides that are not
  // perpendicular afterwards make it the box of the result.
  OdGeEntity2dImpl& transformBy(const OdGeMatrix2d& xfm) override;
  OdGeEntity2dImpl& translateBy(const OdGeVector2d& translateVec) override;

  // Box: the corners; parallelogram: the corners of its axis-aligned box.
  void getMinMaxPoints(OdGePoint2d& minPoint, OdGePoint2d& maxPoint) const;
  // Box: the first corner and the two axis-parallel sides.
  void get(OdGePoint2d& base, OdGeVector2d& dir1, OdGeVector2d& dir2) const;
  // The box with these corners, in this order (not sorted).
  OdGeBoundBlock2dImpl& set(const OdGePoint2d& point1, const OdGePoint2d& point2);
  OdGeBoundBlock2dImpl& set(const OdGePoint2d& base, const OdGeVector2d& dir1, const OdGeVector2d& dir2);
  // Grows the block so that it holds the point too.
  OdGeBoundBlock2dImpl& extend(const OdGePoint2d& point);
  // Moves every side outwards by `distance`.
  OdGeBoundBlock2dImpl& swell(double distance);
  // Boundary included, no tolerance. A degenerate parallelogram reports code 5.
  bool contains(const OdGePoint2d& point) const;
  // True when the blocks certainly do not overlap (never for two parallelograms).
  bool isDisjoint(const OdGeBoundBlock2dImpl& other) const;
  bool isBox() const { return m_bBox; }
  OdGeBoundBlock2dImpl& setToBox(bool toBox);

 private:
  // The axis-aligned box of the parallelogram's four vertices.
  void parallelogramBox(OdGePoint2d& minPoint, OdGePoint2d& maxPoint) const;

  OdGePoint2d m_pt1;
  OdGePoint2d m_pt2;
  OdGeVector2d m_dir1;
  OdGeVector2d m_dir2;
  bool m_bBox;
};

#endif  // OD_GE_BOUNDBLOCK2DIMPL_H
