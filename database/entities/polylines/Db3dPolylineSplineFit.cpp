// The knot vectors and samples of the spline fit of 3d polylines.
#include "Db3dPolylineSplineFit.h"

#include "Ge/OdGeNurbCurve3d.h"

Od3dPolylineSplineFit::Od3dPolylineSplineFit(const OdGePoint3dArray& controlPoints, int degree, bool closed,
                                             int segments)
    : m_degree(degree), m_closed(closed), m_points(controlPoints), m_knots(1e-9), m_samples(0)
{
  const OdInt64 segs = segments < 1 ? 1 : segments;
  OdInt64 n = OdInt64(m_points.size());
  OdInt64 samples = 0;
  if (closed)
  {
    for (int i = 0; i < degree && i < int(n); ++i) m_points.append(m_points[i]);
    const OdInt64 m = 2 * OdInt64(degree) + n + 1;
    for (OdInt64 i = 0; i < m; ++i) m_knots.append(double(i) / double(m));
    samples = segs * n;
  }
  else
  {
    OdInt64 k = n - degree - 1;
    if (k < 0 && n >= 2)
    {
      // Only the cubic fit of three points: the second point counts twice.
      m_points.insertAt(1, m_points[1]);
      n = OdInt64(m_points.size());
      k = n - degree - 1;
    }
    for (int i = 0; i <= degree; ++i) m_knots.append(0.0);
    for (OdInt64 i = 0; i < k; ++i) m_knots.append(double(i + 1) / double(k + 1));
    for (int i = 0; i <= degree; ++i) m_knots.append(1.0);
    samples = segs * (n - degree) + 1;
  }
  if (samples < 1) samples = 1;
  if (samples > kMaxSamples) samples = kMaxSamples;
  m_samples = int(samples);
}

void Od3dPolylineSplineFit::samplePoints(OdGePoint3dArray& points) const
{
  points.clear();
  const OdGeNurbCurve3d curve(m_degree, m_knots, m_points, m_closed);
  curve.getSamplePoints(m_samples, points);
  if (!points.isEmpty() && int(points.size()) != m_samples) points.append(points[0]);
}
