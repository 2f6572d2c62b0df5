// OdGeBulgeSegment2d: the segment of a 2d polyline between two vertices, a
// straight line or a circular arc given by a bulge.
#ifndef OD_GE_BULGESEGMENT2D_H
#define OD_GE_BULGESEGMENT2D_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "OdGeCircArc2dImpl.h"

// A value type built per segment on the stack (the arc is a circular arc
// implementation held by value); no allocation. The arc's own parameter q runs
// from 0 at the start vertex to |included angle| at the end vertex, whichever
// way the arc turns, so radius * q is the arc length from the start.
class OdGeBulgeSegment2d
{
 public:
  // Threshold below which a bulge counts as a straight segment.
  static constexpr double kBulgeTol = 1e-10;

  OdGeBulgeSegment2d() {}
  // An arc when |bulge| exceeds `bulgeTol` (and the vector tolerance, below which
  // no arc can be built) and the two vertices are apart; otherwise the straight
  // segment (a non-finite bulge counts as straight).
  OdGeBulgeSegment2d(const OdGePoint2d& start, const OdGePoint2d& end, double bulge,
                     double bulgeTol = kBulgeTol)
  {
    set(start, end, bulge, bulgeTol);
  }
  void set(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, double bulgeTol = kBulgeTol);

  // Entry `index` of the bulges, 0 when missing or not finite.
  static double bulgeAt(const OdGeDoubleArray& bulges, unsigned index);

  bool isArc() const { return m_bArc; }
  bool isClockWise() const { return m_sweep < 0.0; }
  const OdGePoint2d& startPoint() const { return m_start; }
  const OdGePoint2d& endPoint() const { return m_end; }
  // The arc (meaningful only when isArc()).
  const OdGeCircArc2dImpl& arc() const { return m_arc; }
  double radius() const { return m_radius; }
  // Signed included angle (negative for a clockwise arc); 0 for a line.
  double sweep() const { return m_sweep; }
  // The end of the segment's own parameter range: |sweep| for an arc, 1 for a
  // line.
  double paramLength() const { return m_bArc ? (m_sweep < 0.0 ? -m_sweep : m_sweep) : 1.0; }
  // Arc length or chord length.
  double length() const { return m_length; }

  // The point at the segment's own parameter: the angle travelled from the start
  // for an arc, the fraction of the chord for a line.
  OdGePoint2d pointAt(double q) const;
  // Whether the point lies on the segment within the point tolerance.
  bool isOn(const OdGePoint2d& point, const OdGeTol& tol) const;
  // The segment's own parameter of a point on it (an arc's angle in [0, 2pi)
  // from the start in the arc's direction; a line's projection fraction).
  double paramOf(const OdGePoint2d& point) const;
  // The area between the arc and its chord (always >= 0; 0 for a line).
  double chordArea() const;
  // Appends the points of the segment between its own parameters qFrom and qTo,
  // both ends included: for a line the two end points only; for an arc the
  // arc's own sampling within the chord deviation `approxEps` (its default
  // density when that is not positive), the vertices exactly where the range
  // ends at them. The parameters appended are arc length (radius * q or chord
  // length * q) from the segment's start, plus `paramBase`.
  void appendSamples(double qFrom, double qTo, double approxEps, OdGePoint2dArray& points,
                     OdGeDoubleArray* pParams, double paramBase) const;

 private:
  OdGePoint2d m_start;
  OdGePoint2d m_end;
  OdGeCircArc2dImpl m_arc;
  double m_radius = 0.0;
  double m_sweep = 0.0;
  double m_length = 0.0;
  bool m_bArc = false;
};

#endif  // OD_GE_BULGESEGMENT2D_H
