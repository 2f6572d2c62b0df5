// Outline and extents helpers of the hatch drawing.
#ifndef OD_DBHATCHDRAW_H
#define OD_DBHATCHDRAW_H

#include "Ge/OdGePoint2dArray.h"
#include "OdDbHatchImpl.h"

class OdDbHatch;
class OdGeExtents2d;

// The outline of one loop sampled at deviation (0: each curve's default).
void oddbHatchLoopOutlinePoints(const OdDbHatchImpl::Loop& loop, double deviation, OdGePoint2dArray& points);

// The extents of the boundary from vertices, edge ends, arc extents and
// spline control points; false when there are none.
bool oddbHatchBoundaryExtents(OdGeExtents2d& ext, const OdDbHatch* pHatch);

#endif  // OD_DBHATCHDRAW_H
