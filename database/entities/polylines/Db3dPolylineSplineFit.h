// The B-spline through which a 3d polyline's control points are fitted: degree, knot vector, sample count and sample points.
#ifndef OD_DB3DPOLYLINESPLINEFIT_H
#define OD_DB3DPOLYLINESPLINEFIT_H

#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdaCommon.h"

// The fit of n control points (n >= 3) with degree 2 or 3. Segment counts
// below 1 count as 1. The sample count is worked out in 64 bits and capped at
// kMaxSamples, so that a huge segment count or a huge vertex count cannot ask
// for more vertices than the cap.
class Od3dPolylineSplineFit
{
 public:
  static constexpr OdInt64 kMaxSamples = 1 << 20;

  // Prepares the frame: a closed fit repeats the first degree points at the
  // end, an open cubic fit of three points doubles the second point.
  Od3dPolylineSplineFit(const OdGePoint3dArray& controlPoints, int degree, bool closed, int segments);

  int degree() const { return m_degree; }
  bool isClosed() const { return m_closed; }
  const OdGeKnotVector& knots() const { return m_knots; }
  // The frame as the spline uses it.
  const OdGePoint3dArray& controlPoints() const { return m_points; }
  // Segments x n (closed) or segments x (n - degree) + 1 (open), capped.
  int sampleCount() const { return m_samples; }
  // The sample points of the spline; a closed fit ends on its first point.
  void samplePoints(OdGePoint3dArray& points) const;

 private:
  int m_degree;
  bool m_closed;
  OdGePoint3dArray m_points;
  OdGeKnotVector m_knots;
  int m_samples;
};

#endif  // OD_DB3DPOLYLINESPLINEFIT_H
