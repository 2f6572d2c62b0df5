// OdGeLineSeg2d: a bounded 2d line segment, parameter 0 at its start and 1 at its end.
#ifndef OD_GE_ODGELINESEG2D_H
#define OD_GE_ODGELINESEG2D_H

#include "Ge/OdGeContext.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector2d.h"

// The segment start + t * direction, t in [0, 1], direction = end - start. Only
// what the clip utilities need is here so far; it grows into the full 2d curve
// family.
class OdGeLineSeg2d
{
public:
  // The segment from (0, 0) to (1, 0).
  OdGeLineSeg2d() : m_start(0.0, 0.0), m_dir(1.0, 0.0) {}
  OdGeLineSeg2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint)
    : m_start(startPoint), m_dir(endPoint - startPoint)
  {
  }

  OdGeLineSeg2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint)
  {
    m_start = startPoint;
    m_dir = endPoint - startPoint;
    return *this;
  }

  OdGePoint2d startPoint() const { return m_start; }
  OdGePoint2d endPoint() const { return m_start + m_dir; }
  // end - start (not normalised).
  OdGeVector2d direction() const { return m_dir; }

  // The length of the segment.
  double length() const { return m_dir.length(); }

  // ((p - start) . direction) / |direction|^2, not clamped; 0 for a zero-length
  // segment. The tolerance is not used.
  double paramOf(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::defaultTol) const;

  // False when p is farther than the point tolerance from the supporting line
  // (a zero-length segment: unless p equals the start); true at either end point;
  // otherwise true exactly when p lies strictly between the ends.
  bool isOn(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::defaultTol) const;

  // Crossing point of the two supporting lines when they are not parallel
  // (|cross|^2 above |d1|^2 * |d2|^2 * vectorTol^2) and it lies on both segments
  // (isOn with tol).
  bool intersectWith(const OdGeLineSeg2d& other, OdGePoint2d& intPnt,
                     const OdGeTol& tol = OdGeContext::defaultTol) const;

private:
  OdGePoint2d m_start;
  OdGeVector2d m_dir;
};

#endif  // OD_GE_ODGELINESEG2D_H
