// OdGePolyline2d: a 2d polyline of straight and bulged segments.
#ifndef OD_GE_ODGEPOLYLINE2D_H
#define OD_GE_ODGEPOLYLINE2D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "Ge/OdGeSplineEnt2d.h"

class OdGeKnotVector;
class OdGePolyline2dImpl;

// Vertices joined by straight segments or, where a bulge is given, by circular
// arcs; the parameter of a point is its arc length along the polyline from the
// first vertex. It counts as closed when its last vertex repeats the first.
class OdGePolyline2d : public OdGeSplineEnt2d
{
 public:
  // No vertices.
  OdGePolyline2d();
  OdGePolyline2d(const OdGePolyline2d& source);
  // Shares the vertex array; no bulges.
  explicit OdGePolyline2d(const OdGePoint2dArray& points);
  // Not provided: the not-implemented error "OdGePolyline2dImpl".
  OdGePolyline2d(const OdGeKnotVector& knots, const OdGePoint2dArray& points);
  // The curve's sample points over its interval within `approxEps`; an
  // unbounded curve reports code 5 through the error hook.
  OdGePolyline2d(const OdGeCurve2d& curve, double approxEps);

  // In place between two polylines (arrays shared); otherwise a copy of the
  // other's implementation replaces this one's.
  OdGePolyline2d& operator=(const OdGePolyline2d& source);

  // The number of vertices.
  int numFitPoints() const;
  // OdError_InvalidIndex outside the vertices.
  OdGePoint2d fitPointAt(int index) const;
  // Replaces a vertex; an index outside reports code 5 through the error hook.
  OdGePolyline2d& setFitPointAt(int index, const OdGePoint2d& point);

 private:
  OdGePolyline2dImpl* polylineImpl() const;
};

// The signed area of the closed loop of vertices and bulges (the last vertex
// joined back to the first, with bulge n - 1 when the array holds it; a missing
// entry means a straight side). Positive for a counter-clockwise loop; 0 for
// fewer than two vertices.
double odgeSignedBulgedLoopArea(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);

#endif  // OD_GE_ODGEPOLYLINE2D_H
