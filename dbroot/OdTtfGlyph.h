// OdTtfGlyph: one converted TrueType character (contours, shell face list, extents, advance).
#ifndef OD_ODTTFGLYPH_H
#define OD_ODTTFGLYPH_H

#include "Ge/OdGeBoundBlock3d.h"
#include "Ge/OdGePoint2d.h"
#include "OdPolyPolygon3d.h"

// Contours whose quadratic segments are kept exact: segment start s means the
// points s, s + 1 (control) and s + 2 (end) form one quadratic Bezier curve; the
// other points are polyline vertices.
class OdPolyCurve3d : public OdPolyPolygon3d
{
 public:
  OdArray<int>& segmentStarts() { return m_segmentStarts; }
  const OdArray<int>& segmentStarts() const { return m_segmentStarts; }

 protected:
  OdArray<int> m_segmentStarts;
};

// A cached glyph: coordinates are font units shifted 10 to the right and then
// scaled so that the font's reference capital is about 1000 units tall; z is 0.
struct OdTtfGlyph
{
  OdTtfGlyph();

  double m_deviation;  // tessellation deviation; 0 for the fast conversion
  OdPolyCurve3d m_curves;  // fine conversion: contours with exact segments
  OdPolyPolygon3d m_polygons;  // closed contours (last point equals the first)
  OdArray<int> m_faceList;  // outer loops, each followed by its holes (negated counts)
  int m_vertexCount;  // points the face list refers into
  OdGeBoundBlock3d m_extents;
  OdGePoint2d m_advance;
};

// One point of a glyph outline in font units; tag bits 0-1: 1 on the curve,
// 0 conic control point, 2 cubic control point.
struct OdTtfOutlinePoint
{
  double x;
  double y;
  int tag;
};

// Fast conversion of one prepared contour (closed, starting on the curve) of n
// points: a new polygon contour where every run of conic points between two
// points on the curve is one Bezier curve sampled at t = 0, 0.25, ..., 1. A run
// that reaches the contour's end closes on its first point. x is shifted by 10.
void odTtfSampleContour(const OdTtfOutlinePoint* pts, int n, OdPolyPolygon3d& polygons);
// Fine conversion of one prepared contour: a new curve contour with one
// quadratic segment per conic point (implied midpoints between two conic
// points). x is shifted by 10.
void odTtfCurveContour(const OdTtfOutlinePoint* pts, int n, OdPolyCurve3d& curves);

// Scale that brings the reference glyph height to 1000 units:
// trunc(winHeight / reference x 1000) / winHeight. A reference that is not
// above 0 counts as 1000; answers 0 when winHeight is not above 0.
double odTtfMetricScale(double winHeight, double reference);

// Replaces the glyph's polygons by its curves with every quadratic segment
// sampled so that no chord strays more than `deviation` from the curve.
void odTtfTessellateGlyph(OdTtfGlyph& glyph, double deviation);

// Cleans and nests the polygon contours into outer loops and holes and writes
// the face list and vertex count; with simulateItalic first shears the points
// by 20 degrees. Does nothing without contours or with a face list already built.
void odTtfBuildGlyphFaces(OdTtfGlyph& glyph, bool simulateItalic);

// True when (px, py) lies inside the closed contour of `count` points (the last
// equal to the first), or within 1e-10 of where an edge crosses its height.
bool odttfPointInPolygon(const OdGePoint3d* points, int count, double px, double py);

// Resolves crossings of non-adjacent edges of one closed contour by moving the
// inner end points of both edges onto the crossing; answers the point count.
int odTtfCleanContourCrossings(OdGePoint3dArray& points, int start, int count, double tolerance);

#endif  // OD_ODTTFGLYPH_H
