// odgeLoopsToShell: nested closed 2d loops as the vertex and face lists of a shell.
#ifndef OD_GE_ODGELOOPSTOSHELL_H
#define OD_GE_ODGELOOPSTOSHELL_H

#include "Ge/OdGePoint2dArray.h"
#include "OdArray.h"

class OdGeTol;

// Each loop is closed implicitly (last point joined to the first). vertices
// receives the points of all loops in input order; faceList receives one
// record per written loop: a count n and n vertex indices, a positive count
// starting a face and a negative one a hole of the face started last. Loops
// at even nesting depth become faces, at odd depth holes of the face that
// directly contains them. mode (the hatch fill rule): 0 all levels, 1 faces
// of depth 0 with their holes only, 2 the loops of depth 0 without holes; any
// other value acts as 0. Both outputs are emptied first. Answers eOk, or
// eInvalidInput with both outputs empty when a point is not finite.
OdResult odgeLoopsToShell(const OdArray<OdGePoint2dArray>& loops, short mode,
                          OdGePoint2dArray& vertices, OdArray<int>& faceList, const OdGeTol& tol);

#endif  // OD_GE_ODGELOOPSTOSHELL_H
