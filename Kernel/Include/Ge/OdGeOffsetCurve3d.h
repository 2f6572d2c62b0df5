// OdGeOffsetCurve3d: a curve moved sideways in a plane by a fixed distance.
#ifndef OD_GE_ODGEOFFSETCURVE3D_H
#define OD_GE_ODGEOFFSETCURVE3D_H

#include "Ge/OdGeCurve3d.h"
#include "Ge/OdGeVector3d.h"

class OdGeMatrix3d;
class OdGeOffsetCurve3dImpl;

// At every parameter of the base curve the offset point lies at the distance
// along planeNormal x (unit tangent); a positive distance with a unit normal
// perpendicular to a planar base curve moves it to the normal's left. The base
// curve is referred to, not copied: the caller keeps it alive while the offset
// curve (or any copy of it) is used. The parameter interval is the base
// curve's at construction.
class OdGeOffsetCurve3d : public OdGeCurve3d
{
 public:
  // The normal is normalised; a zero normal is invalid input (code 5).
  OdGeOffsetCurve3d(const OdGeCurve3d& baseCurve, const OdGeVector3d& planeNormal,
                    double offsetDistance);
  // Refers to the same base curve.
  OdGeOffsetCurve3d(const OdGeOffsetCurve3d& source);

  const OdGeCurve3d* curve() const;
  OdGeVector3d normal() const;
  double offsetDistance() const;
  // Not provided: the not-implemented error.
  bool paramDirection() const;
  OdGeMatrix3d transformation() const;
  OdGeOffsetCurve3d& setCurve(OdGeCurve3d& baseCurve);
  // Stored as given: a normal longer than 1 scales the offset.
  OdGeOffsetCurve3d& setNormal(const OdGeVector3d& planeNormal);
  OdGeOffsetCurve3d& setOffsetDistance(double offsetDistance);

  // In place between two offset curves; otherwise a copy of the other.
  OdGeOffsetCurve3d& operator=(const OdGeOffsetCurve3d& offsetCurve);

 private:
  OdGeOffsetCurve3dImpl* offsetImpl() const;
};

#endif  // OD_GE_ODGEOFFSETCURVE3D_H
