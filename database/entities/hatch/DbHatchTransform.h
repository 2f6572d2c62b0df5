// The transform of one hatch boundary loop by a 2d matrix.
#ifndef OD_DBHATCHTRANSFORM_H
#define OD_DBHATCHTRANSFORM_H

#include "OdDbHatchImpl.h"

class OdGeMatrix2d;

// Transforms the loop in place. Unless keepPolyline, a polyline loop with a
// bulge under a matrix that is not uniformly scaled and orthogonal becomes an
// edge loop of lines and arcs first, and circular arcs become elliptical arcs
// under such a matrix, so that the boundary follows it exactly. With
// keepPolyline a polyline loop is left as it is.
void oddbHatchTransformLoop(OdDbHatchImpl::Loop& loop, const OdGeMatrix2d& xform, bool keepPolyline);

#endif  // OD_DBHATCHTRANSFORM_H
