// OdGeBoundBlock2d: a 2d bounding block, an axis-aligned box or a parallelogram.
#ifndef OD_GE_ODGEBOUNDBLOCK2D_H
#define OD_GE_ODGEBOUNDBLOCK2D_H

#include "Ge/OdGeEntity2d.h"
#include "Ge/OdGePoint2d.h"

class OdGeBoundBlock2dImpl;

// The box form holds a minimum and a maximum corner; the parallelogram form a
// base point and two sides. Transforming a box keeps it exact as a
// parallelogram; a parallelogram whose sides end up not perpendicular becomes
// the box around it.
class OdGeBoundBlock2d : public OdGeEntity2d
{
 public:
  // The box with both corners at (0, 0).
  OdGeBoundBlock2d();
  // The box spanning the two points (corners sorted).
  OdGeBoundBlock2d(const OdGePoint2d& point1, const OdGePoint2d& point2);
  // The parallelogram base + s * dir1 + t * dir2, s and t in [0, 1].
  OdGeBoundBlock2d(const OdGePoint2d& base, const OdGeVector2d& dir1, const OdGeVector2d& dir2);
  OdGeBoundBlock2d(const OdGeBoundBlock2d& source);

  // In place between two blocks; otherwise a copy of the other's implementation
  // replaces this one's.
  OdGeBoundBlock2d& operator=(const OdGeBoundBlock2d& block);

  // The corners of the box (of the parallelogram's axis-aligned box).
  void getMinMaxPoints(OdGePoint2d& point1, OdGePoint2d& point2) const;
  // The base and the two sides (a box gives its axis-parallel sides).
  void get(OdGePoint2d& base, OdGeVector2d& dir1, OdGeVector2d& dir2) const;
  // The box with these two corners in this order; they are not sorted, so a
  // reversed pair gives an empty box.
  OdGeBoundBlock2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);
  OdGeBoundBlock2d& set(const OdGePoint2d& base, const OdGeVector2d& dir1, const OdGeVector2d& dir2);
  OdGeBoundBlock2d& extend(const OdGePoint2d& point);
  OdGeBoundBlock2d& swell(double distance);
  // Boundary included, no tolerance; a parallelogram with parallel or zero sides
  // reports code 5 through the error hook.
  bool contains(const OdGePoint2d& point) const;
  // True when the blocks certainly do not overlap; two parallelograms are never
  // reported disjoint.
  bool isDisjoint(const OdGeBoundBlock2d& block) const;
  bool isBox() const;
  OdGeBoundBlock2d& setToBox(bool toBox);

 private:
  OdGeBoundBlock2dImpl* blockImpl() const;
};

#endif  // OD_GE_ODGEBOUNDBLOCK2D_H
