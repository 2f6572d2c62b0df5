// Point-in-loop classification of 2d points against indexed closed loops.
#ifndef OD_GE_ODGEPOINTINLOOP_H
#define OD_GE_ODGEPOINTINLOOP_H

#include "Ge/OdGePoint2dArray.h"
#include "OdArray.h"

class OdGeTol;

// 0 outside, 1 inside, 2 on the boundary (within the point tolerance) of the
// closed loop vertices[loop[0]], vertices[loop[1]], ... (last joined to the
// first); an empty loop gives 0. Edges whose ends are equal are skipped.
// Throws OdError_InvalidIndex for an index outside vertices.
int odgeClassifyPointInLoop(const OdGePoint2d& point, const OdArray<int>& loop,
                            const OdGePoint2dArray& vertices, const OdGeTol& tol);

// Whether the ray from point towards +x crosses the edge from a to b
// (a.y not above b.y). The ray sits the point tolerance above the point, so a
// vertex on the ray counts for one of its two edges only.
bool odgeRayCrossesEdge(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& point,
                        const OdGeTol& tol);

#endif  // OD_GE_ODGEPOINTINLOOP_H
