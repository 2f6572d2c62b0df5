// OdGeSwLnSegment: one straight segment of the hatch sweep, in the sweep frame.
#ifndef OD_GE_ODGESWLNSEGMENT_H
#define OD_GE_ODGESWLNSEGMENT_H

#include <limits>

// Five doubles in this order: start (x0, y0), end (x1, y1), slope. The
// hatch-stroke generator builds them with x0 <= x1; slope is +infinity for a
// segment with x0 == x1, which takes no part in the sweep.
struct OdGeSwLnSegment
{
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
  double slope = 0.0;

  OdGeSwLnSegment() = default;
  OdGeSwLnSegment(double ax0, double ay0, double ax1, double ay1)
    : x0(ax0), y0(ay0), x1(ax1), y1(ay1),
      slope(ax0 == ax1 ? std::numeric_limits<double>::infinity() : (ay1 - ay0) / (ax1 - ax0))
  {
  }

  // Ordinate at abscissa x, clamped to the ends. The end ordinates are returned
  // exactly at the end abscissae, so segments sharing a vertex agree there
  // without rounding.
  double yAt(double x) const
  {
    if (x >= x1)
      return y1;
    if (x <= x0)
      return y0;
    return y0 + (x - x0) * slope;
  }
};

#endif  // OD_GE_ODGESWLNSEGMENT_H
