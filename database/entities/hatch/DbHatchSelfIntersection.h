// The check of a hatch boundary for loops that cross themselves or each other, and the point-below-segment test.
#ifndef OD_DBHATCHSELFINTERSECTION_H
#define OD_DBHATCHSELFINTERSECTION_H

#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeLineSeg2d.h"
#include "OdArray.h"
#include "Si/OdSiShape.h"

class OdDbHatchImpl;

namespace OdSi
{
// A box as the shape of a spatial index query.
class Extent3d : public OdGeExtents3d, public OdSiShape
{
 public:
  Extent3d() = default;
  explicit Extent3d(const OdGeExtents3d& ext) : OdGeExtents3d(ext.minPoint(), ext.maxPoint()) {}
  // This box holds box on every axis, each side widened by tol.
  bool contains(const OdGeExtents3d& box, bool planar, const OdGeTol& tol) const override;
  // The boxes meet within tol (x and y only when planar).
  bool intersects(const OdGeExtents3d& box, bool planar, const OdGeTol& tol) const override;
};
}  // namespace OdSi

// Checks the boundary segments of a hatch (segments with the loop number of
// each) whose loops have the given type words. False when the boundary has no
// area: a loop flagged open, no loop that counts (all duplicates or text
// islands), no segment, or a loop crossing or touching itself. Otherwise true,
// with loopsCross set when two different loops cross or touch.
bool oddbHatchCheckSelfIntersection(const OdArray<OdInt32>& loopTypes, const OdArray<OdGeLineSeg2d>& segments,
                                    const OdArray<int>& loopNumbers, bool& loopsCross);
// The same for the loops of a hatch.
bool oddbHatchCheckSelfIntersection(const OdDbHatchImpl* pImpl, const OdArray<OdGeLineSeg2d>& segments,
                                    const OdArray<int>& loopNumbers, bool& loopsCross);

// p lies strictly below the line through a and b (either order).
bool oddbHatchPointBelowSegment(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& p);

#endif  // OD_DBHATCHSELFINTERSECTION_H
