// OdGsDCRect: a rectangle in device coordinates, two corners of 64-bit integers.
#ifndef OD_ODGSDCRECT_H
#define OD_ODGSDCRECT_H

#include "Gs/OdGsDCPoint.h"

// The four values in order: m_min.x, m_min.y, m_max.x, m_max.y. Devices keep
// whatever corners they are given (the y axis of a window may run downwards).
class OdGsDCRect
{
 public:
  constexpr OdGsDCRect() = default;
  constexpr OdGsDCRect(const OdGsDCPoint& minPoint, const OdGsDCPoint& maxPoint)
      : m_min(minPoint), m_max(maxPoint)
  {
  }
  constexpr OdGsDCRect(OdInt64 xMin, OdInt64 yMin, OdInt64 xMax, OdInt64 yMax)
      : m_min(xMin, yMin), m_max(xMax, yMax)
  {
  }

  constexpr bool operator==(const OdGsDCRect& other) const
  {
    return m_min == other.m_min && m_max == other.m_max;
  }
  constexpr bool operator!=(const OdGsDCRect& other) const { return !(*this == other); }

  OdGsDCPoint m_min;
  OdGsDCPoint m_max;
};

#endif  // OD_ODGSDCRECT_H
