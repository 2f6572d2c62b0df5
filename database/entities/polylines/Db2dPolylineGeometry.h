// Segment geometry of 2d polylines in their plane: bulge arcs, parameters, distances, derivatives and area.
#ifndef OD_DB2DPOLYLINEGEOMETRY_H
#define OD_DB2DPOLYLINEGEOMETRY_H

#include <vector>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector2d.h"
#include "OdResult.h"

// A bulge as the geometry uses it: a NaN or infinite bulge is 0 (a straight segment).
double oddb2dUsableBulge(double bulge);
// The segment of this bulge is straight: its magnitude is not above 1e-10 (or it is not finite).
bool oddb2dIsStraightBulge(double bulge);

// The circular arc of one bulged segment: centre, radius, the angle of the start point about the
// centre and the signed sweep (positive counter-clockwise; 4 atan(bulge)).
struct Db2dBulgeArc
{
  OdGePoint2d center;
  double radius = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;

  OdGePoint2d pointAt(double fraction) const;
  double length() const;
  // The region between arc and chord, negative for a clockwise arc.
  double signedSegmentArea() const;
};

// The arc from a to b with the bulge; false (arc untouched) for a straight bulge or equal points.
bool oddb2dBulgeArc(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, Db2dBulgeArc& arc);

// One curve vertex as the queries see it: plane coordinates and the bulge of the segment it starts.
struct Db2dCurveVertex
{
  OdGePoint2d point;
  double bulge = 0.0;
};

// The segments of a polyline's curve vertices. Segment k runs from vertex k to vertex k + 1; a closed
// polyline has a last segment back to vertex 0. The parameter k + f lies on segment k at fraction f
// (of the length of a straight segment, of the included angle of an arc). Answers follow the curve
// protocol: eInvalidInput for parameters or distances off the curve (NaN and values too large for an
// index included), eDegenerateGeometry where the polyline has no curve.
class Db2dPolylineSegments
{
 public:
  Db2dPolylineSegments(std::vector<Db2dCurveVertex> vertices, bool closed);

  int numVertices() const { return static_cast<int>(m_vertices.size()); }
  int numSegments() const;
  bool isClosed() const { return m_closed; }
  const std::vector<Db2dCurveVertex>& vertices() const { return m_vertices; }

  // The start and end point and bulge of segment k (0 <= k < numSegments()).
  void segment(int k, OdGePoint2d& start, OdGePoint2d& end, double& bulge) const;
  double segmentLength(int k) const;

  OdResult endParam(double& param) const;
  OdResult pointAtParam(double param, OdGePoint2d& point) const;
  // The point must lie on a segment within 1e-10; the first segment holding it wins.
  OdResult paramAtPoint(const OdGePoint2d& point, double& param) const;
  OdResult distAtParam(double param, double& dist) const;
  // A closed polyline answers for distances beyond its perimeter with parameters beyond its end,
  // whole laps counted without walking them; a closed polyline of length 0 answers eInvalidInput
  // for any distance above 0.
  OdResult paramAtDist(double dist, double& param) const;
  // Derivative with respect to the parameter of a straight segment and to the angle of an arc.
  OdResult firstDerivAtParam(double param, OdGeVector2d& deriv) const;
  OdResult secondDerivAtParam(double param, OdGeVector2d& deriv) const;
  // The enclosed area (an open polyline closed by a straight chord), never negative.
  OdResult area(double& area) const;

 private:
  // Splits a parameter into segment index and fraction; false for NaN, negative or oversized values.
  static bool splitParam(double param, int& k, double& f);
  void derivAt(int k, double f, int order, OdGeVector2d& deriv) const;

  std::vector<Db2dCurveVertex> m_vertices;
  bool m_closed;
};

// Curve fitting: a biarc between two points with their tangents.
struct Db2dBiarc
{
  bool made = false;
  OdGePoint2d joint;
  double startBulge = 0.0;  // of the arc from the first point to the joint
  double endBulge = 0.0;    // of the arc from the joint to the second point
  double startLength = 0.0;
  double endLength = 0.0;
};
Db2dBiarc oddb2dBiarc(const OdGePoint2d& p0, const OdGePoint2d& p1, const OdGeVector2d& t0,
                      const OdGeVector2d& t1);

// Tangent at point i of a point list from the circle through it and its next two points along the
// direction (+1 or -1); which 0 measures along the first chord, 1 along the second.
bool oddbCircleTangentAt(const std::vector<OdGePoint2d>& points, bool closed, int i, int direction,
                         OdGeVector2d& tangent, int which);

// The tangents of a curve fit: given[j] marks a tangent the vertex fixes (left as it is in tangents).
void oddb2dCurveFitTangents(const std::vector<OdGePoint2d>& points, const std::vector<bool>& given,
                            bool closed, std::vector<OdGeVector2d>& tangents);

// Spline fitting: sample points of the quadratic (degree 2) or cubic (3) B-spline over the control
// points, segments samples per span. Counts are computed in 64 bits and capped at
// kMax2dPolylineFitSamples; segments below 1 count as 1. Fewer than 3 control points give nothing.
extern const int kMax2dPolylineFitSamples;
std::vector<OdGePoint2d> oddb2dSplineFitSamples(const std::vector<OdGePoint2d>& controlPoints, bool closed,
                                                int degree, int segments);

#endif  // OD_DB2DPOLYLINEGEOMETRY_H
