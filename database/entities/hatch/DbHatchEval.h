// Helpers of the hatch evaluation shared with the drawing, the transform and the area.
#ifndef OD_DBHATCHEVAL_H
#define OD_DBHATCHEVAL_H

#include "Ge/OdGePoint2dArray.h"
#include "OdHatchPatternLine.h"

class OdCmColor;
class OdDbDatabase;
class OdDbHatchImpl;
class OdGeCurve2d;
class OdGeMatrix2d;
class OdGeSegmentChain2d;

// The dash limit of evaluations for a hatch in db (null: none): the host's
// hatch density, 100000 without a database; never negative.
unsigned int oddbHatchDensityLimit(const OdDbDatabase* pDb);

// The background colour kept in the hatch's extended data ("none" without it).
OdCmColor oddbHatchBackground(const OdDbHatchImpl* pImpl);

// A deviation that can drive sampling: finite and above 1e-10, else 0.
double oddbHatchUsableDeviation(double deviation);

// Appends the sample points of curve over its whole interval at deviation
// (0: the curve's own default), at most OdInputLimits::kMaxHatchCurvePoints
// of them: a curve that needs more is sampled more coarsely.
void oddbHatchSampleCurve(const OdGeCurve2d& curve, double deviation, OdGePoint2dArray& points);

// The outline points of a polyline chain: its vertices with each bulged span
// sampled at deviation; closed chains end with the span back to the start.
void oddbHatchSampleChain(const OdGeSegmentChain2d& chain, double deviation, bool closed,
                          OdGePoint2dArray& points);

// One pattern line carried by the 2d matrix: base point, offset and
// direction transformed, dash lengths scaled with the direction.
void oddbHatchTransformPatternLine(OdHatchPatternLine& line, const OdGeMatrix2d& xform);

#endif  // OD_DBHATCHEVAL_H
