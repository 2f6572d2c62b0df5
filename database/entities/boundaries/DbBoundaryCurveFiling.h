// DWG filing of the 2d curves that make up hatch boundaries: one reader and one writer per curve kind.
#ifndef OD_DBBOUNDARYCURVEFILING_H
#define OD_DBBOUNDARYCURVEFILING_H

class OdDbDwgFiler;
class OdGeCircArc2d;
class OdGeEllipArc2d;
class OdGeLineSeg2d;
class OdGeNurbCurve2d;
class OdGeSegmentChain2d;

// Each reader sets the curve it is given from the values it reads; each writer
// only reads its curve. Values go through the filer in a fixed order with no
// type information, so a reader must be paired with the writer of its kind.
//
// Readers treat the data as hostile: a count that is negative, does not fit
// the data left in the filer or disagrees with the other counts, a value that
// is NaN or infinite, or a definition the geometry library refuses, throws
// OdError_DwgObjectImproperlyRead before anything is sized by it. Reading past
// the data throws the filer's own error.

// Start point, end point.
void oddbReadLineSeg2d(OdDbDwgFiler* pFiler, OdGeLineSeg2d& seg);
void oddbWriteLineSeg2d(OdDbDwgFiler* pFiler, const OdGeLineSeg2d& seg);

// Centre, radius, start and end angle (radians, from the x axis, which the
// reader takes as reference vector; the writer turns the angles of an arc with
// another reference vector to match), then true when counter-clockwise.
void oddbReadCircArc2d(OdDbDwgFiler* pFiler, OdGeCircArc2d& arc);
void oddbWriteCircArc2d(OdDbDwgFiler* pFiler, const OdGeCircArc2d& arc);

// Centre, the major axis scaled by the major radius, minor / major radius,
// start and end angle, then true when counter-clockwise. A zero major axis is
// a bad record.
void oddbReadEllipArc2d(OdDbDwgFiler* pFiler, OdGeEllipArc2d& arc);
void oddbWriteEllipArc2d(OdDbDwgFiler* pFiler, const OdGeEllipArc2d& arc);

// Degree (16 bits through the hatch round-trip filer, else 32), rational and
// periodic flags, knot and control point counts, the knots, the control points
// each followed by its weight when rational; for files of versions above 27
// (not through the round-trip filer) the fit point count, the fit points and,
// when there are any, the start and end tangents. The reader refuses a degree
// outside 1..25, fewer control points than degree + 1 and a knot count other
// than control points + degree + 1.
void oddbReadNurbCurve2d(OdDbDwgFiler* pFiler, OdGeNurbCurve2d& curve);
void oddbWriteNurbCurve2d(OdDbDwgFiler* pFiler, const OdGeNurbCurve2d& curve);

// Has-bulges and closed flags, the vertex count, each vertex followed by its
// bulge when the chain has bulges. A closed chain read with its last vertex on
// its first loses that last vertex (and its bulge). Writing a chain with
// bulges but fewer bulges than vertices throws OdError_InvalidIndex.
void oddbReadSegmentChain2d(OdDbDwgFiler* pFiler, OdGeSegmentChain2d& chain);
void oddbWriteSegmentChain2d(OdDbDwgFiler* pFiler, const OdGeSegmentChain2d& chain);

// Whether the filer is the one that keeps hatch edges in round-trip data
// (registered as "HatchXDataFiler"): it files NURBS curves in their short form.
bool oddbIsHatchRoundTripFiler(const OdDbDwgFiler* pFiler);

#endif  // OD_DBBOUNDARYCURVEFILING_H
