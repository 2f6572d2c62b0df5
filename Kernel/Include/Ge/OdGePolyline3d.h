// OdGePolyline3d: a 3d polyline through vertices, parameterised by length.
#ifndef OD_GE_ODGEPOLYLINE3D_H
#define OD_GE_ODGEPOLYLINE3D_H

#include "Ge/OdGeSplineEnt3d.h"

class OdGeKnotVector;
class OdGePolyline3dImpl;

// The parameter of a point is its distance along the polyline from the first
// vertex.
class OdGePolyline3d : public OdGeSplineEnt3d
{
 public:
  // No vertices.
  OdGePolyline3d();
  OdGePolyline3d(const OdGePolyline3d& source);
  // Copies of `numPoints` vertices (none for a null pointer or a count below 1).
  OdGePolyline3d(OdInt32 numPoints, const OdGePoint3d* pPoints);
  // The curve's sample points over its interval within `approxEps`; an
  // unbounded curve reports code 5 through the error hook (no vertices then).
  OdGePolyline3d(const OdGeCurve3d& curve, double approxEps);
  // Shares the vertex array.
  explicit OdGePolyline3d(const OdGePoint3dArray& points);
  // Not provided: the not-implemented error "OdGePolyline3dImpl".
  OdGePolyline3d(const OdGeKnotVector& knots, const OdGePoint3dArray& points);

  int numFitPoints() const;
  // OdError_InvalidIndex outside the range.
  OdGePoint3d fitPointAt(int index) const;
  // An index outside the range reports code 5 through the error hook, then
  // throws OdError_InvalidIndex. The parameterisation keeps the old segment
  // lengths.
  OdGePolyline3d& setFitPointAt(int index, const OdGePoint3d& point);
  // The point at distance `param` along the polyline and the index of its
  // segment (an interior vertex belongs to the segment before it). A parameter
  // more than 1e-10 below 0 or beyond the end reports code 5 and gives the
  // origin, the index untouched; a single vertex gives itself with index -1.
  OdGePoint3d evalPointSeg(double param, int& segIndex) const;

  // In place between two polylines; otherwise a copy of the other's
  // implementation replaces this one's.
  OdGePolyline3d& operator=(const OdGePolyline3d& source);

 private:
  OdGePolyline3dImpl* polylineImpl() const;
};

#endif  // OD_GE_ODGEPOLYLINE3D_H
