// Hatch area helpers: tolerance, edge chaining, island counting and signs.
#ifndef OD_DBHATCHAREA_H
#define OD_DBHATCHAREA_H

#include "Ge/OdGeLineSeg2d.h"
#include "OdArray.h"
#include "OdDbHatchImpl.h"

// 1e-7 times the diagonal of the extents of the loops' vertices and edge ends.
double oddbHatchAreaTolerance(const OdDbHatchImpl::LoopArray& loops);
// Each edge ends where the next starts (the last before the first) within t.
bool oddbHatchEdgesChained(const OdDbHatchImpl::EdgeArray& edges, double t);
// Some edge loop with geometry is not chained.
bool oddbHatchLoopsNeedChaining(const OdDbHatchImpl::LoopArray& loops, double t);
// Copies of the loops with the edges of every unchained edge loop put in
// order (reversed where needed); false when some loop cannot be chained.
bool oddbHatchChainLoops(const OdDbHatchImpl::LoopArray& loops, OdDbHatchImpl::LoopArray& copies, double t);
// Copies of the edges in chain order starting with the first; false when an
// edge has no end points or no next edge lies within 2t.
bool oddbHatchChainEdges(const OdDbHatchImpl::EdgeArray& edges, OdDbHatchImpl::EdgeArray& chained, double t);
// Crossings of the upward ray from the first point of loop with the other
// loops, by the island rule of style; insideText tells that the point lies
// inside a text box.
int oddbHatchCountLoopsAbove(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopNumbers,
                             const OdArray<int>& loopTypes, int style, int loop, bool& insideText);
// Whether the loop counts toward the area, and whether it is a hole.
bool oddbHatchLoopAreaSign(const OdArray<OdGeLineSeg2d>& segments, const OdArray<int>& loopNumbers,
                           const OdArray<int>& loopTypes, int style, int loop, bool& hole);
// Half the cross product of b - a and c - a: positive counter-clockwise.
double oddbTriangleArea(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c);

#endif  // OD_DBHATCHAREA_H
