// odgeSweepLine: the sweep over straight 2d segments that drives hatch strokes.
#ifndef OD_GE_ODGESWEEPLINE_H
#define OD_GE_ODGESWEEPLINE_H

#include "OdArray.h"
#include "OdGeSwLnActiveList.h"
#include "OdGeSwLnEventCatcher.h"
#include "OdGeSwLnSegment.h"

class OdGeTol;

// A crossing found between two segments: their places in the active list
// before the crossing point (lower, upper) and the point.
struct OdGeSwLnCrossing
{
  OdInt32 lower;
  OdInt32 upper;
  double x;
  double y;
};
typedef OdArray<OdGeSwLnCrossing, OdMemoryAllocator<OdGeSwLnCrossing> > OdGeSwLnCrossingArray;

// Sweeps a line of constant x towards larger x over the segments and calls
// catcher.catchEvent once per event point (a segment starts or ends, or two
// segments cross) with the segments the line cuts, bottom to top. The array is
// modified (event abscissae are snapped together) and must not be reallocated
// while the sweep runs. Segments with x0 == x1, and segments with a coordinate
// or slope that is not finite, take no part.
void odgeSweepLine(OdGeSwLnEventCatcher& catcher, OdArray<OdGeSwLnSegment>& segments,
                   const OdGeTol& tol);

// Tests upper against lower and appends {lower, upper, x, y} when they cross.
void odgeSwLnTestCrossing(OdInt32 upper, OdInt32 lower, const OdGeSwLnSegment* segments,
                          OdGeSwLnCrossingArray& crossings, const OdGeTol& tol);
// The same, when the crossing also lies after the current event point.
void odgeSwLnTestCrossingAfter(OdInt32 upper, OdInt32 lower, const OdGeSwLnSegment* segments,
                               OdGeSwLnCrossingArray& crossings, const double* point,
                               const OdGeTol& tol);
// Tests every member of the run at upperStart (as upper) against every member
// of the run at lowerStart (as lower), after the current event point.
void odgeSwLnTestRuns(OdGeSwLnActiveList::iterator upperStart,
                      OdGeSwLnActiveList::iterator lowerStart, const OdGeSwLnActiveList& active,
                      const double* point, const OdGeSwLnSegment* segments,
                      OdGeSwLnCrossingArray& crossings, const OdGeTol& tol);

#endif  // OD_GE_ODGESWEEPLINE_H
