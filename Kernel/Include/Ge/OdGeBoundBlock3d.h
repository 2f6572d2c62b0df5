// OdGeBoundBlock3d: a bounding volume, an axis-aligned box or a parallelepiped.
#ifndef OD_GE_ODGEBOUNDBLOCK3D_H
#define OD_GE_ODGEBOUNDBLOCK3D_H

#include "Ge/OdGeEntity3d.h"
#include "Ge/OdGePoint3d.h"

class OdGeBoundBlock3dImpl;

// Box form: a minimum and a maximum corner, kept in the order given (a box whose
// minimum exceeds its maximum in some coordinate is empty). Parallelepiped form:
// a centre, three unit directions and a half-length along each. Curves answer
// their bounding queries with blocks; rotation and mirroring turn a box into a
// parallelepiped, transformBy turns it back when it ends up axis-aligned.
class OdGeBoundBlock3d : public OdGeEntity3d
{
 public:
  // The empty box: minimum (1e20, 1e20, 1e20), maximum (-1e20, -1e20, -1e20).
  OdGeBoundBlock3d();
  // The box with `point1` as minimum and `point2` as maximum corner.
  OdGeBoundBlock3d(const OdGePoint3d& point1, const OdGePoint3d& point2);
  // The parallelepiped spanned by the three sides from `base`; parallel sides,
  // or three sides in one plane, throw OdError(eInvalidInput).
  OdGeBoundBlock3d(const OdGePoint3d& base, const OdGeVector3d& side1, const OdGeVector3d& side2,
                   const OdGeVector3d& side3);
  OdGeBoundBlock3d(const OdGeBoundBlock3d& source);

  // The corners of the axis-aligned box around the block.
  void getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const;
  // A base corner and the three full side vectors.
  void get(OdGePoint3d& base, OdGeVector3d& side1, OdGeVector3d& side2, OdGeVector3d& side3) const;
  // Box form with these corners, unsorted.
  OdGeBoundBlock3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
  // Parallelepiped form; a zero side takes a direction perpendicular to the
  // others. Throws OdError(eInvalidInput) as the constructor does.
  OdGeBoundBlock3d& set(const OdGePoint3d& base, const OdGeVector3d& side1,
                        const OdGeVector3d& side2, const OdGeVector3d& side3);
  // Grows the block to contain `point`; an empty box becomes that point.
  OdGeBoundBlock3d& extend(const OdGePoint3d& point);
  // Moves every side out by `distance` (in, for a negative one).
  OdGeBoundBlock3d& swell(double distance);
  // Inside or within the tolerance's point value of the block.
  bool contains(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::defaultTol) const;
  // Whether the two blocks are apart (two boxes: under the default tolerance).
  bool isDisjoint(const OdGeBoundBlock3d& block,
                  const OdGeTol& tol = OdGeContext::defaultTol) const;
  bool isBox() const;
  // Converts between the forms; to a box gives the axis-aligned hull.
  OdGeBoundBlock3d& setToBox(bool toBox);

  // The corners of the axis-aligned hull, and the block's centre.
  OdGePoint3d minPoint() const;
  OdGePoint3d maxPoint() const;
  OdGePoint3d center() const;

  // Between two bounding blocks the data are copied in place.
  OdGeBoundBlock3d& operator=(const OdGeBoundBlock3d& block);

 private:
  OdGeBoundBlock3dImpl* blockImpl() const;
};

#endif  // OD_GE_ODGEBOUNDBLOCK3D_H
