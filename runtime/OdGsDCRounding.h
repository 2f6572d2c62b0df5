// Rounding of double device coordinates to the 64-bit integers of device rectangles.
#ifndef OD_ODGSDCROUNDING_H
#define OD_ODGSDCROUNDING_H

#include <cmath>
#include <cstdint>

#include "Gs/OdGsDCRect.h"
#include "Gs/OdGsDCRectDouble.h"

// Half away from zero; values beyond the 64-bit range clamp to its ends, and a
// value that is not a number gives the smallest one (converting it would be
// undefined).
inline OdInt64 odgsRoundDeviceCoordinate(double value)
{
  const double kTwoTo63 = 9223372036854775808.0;
  if (value >= 0.0)
  {
    const double shifted = value + 0.5;
    if (shifted >= kTwoTo63) return INT64_MAX;
    return static_cast<OdInt64>(shifted);
  }
  if (std::isnan(value)) return INT64_MIN;
  const double shifted = value - 0.5;
  if (shifted < -kTwoTo63) return INT64_MIN;
  return static_cast<OdInt64>(shifted);
}

inline OdGsDCRect odgsRoundDeviceRect(const OdGsDCRectDouble& rect)
{
  return OdGsDCRect(
      odgsRoundDeviceCoordinate(rect.m_min.x), odgsRoundDeviceCoordinate(rect.m_min.y),
      odgsRoundDeviceCoordinate(rect.m_max.x), odgsRoundDeviceCoordinate(rect.m_max.y));
}

inline OdGsDCRectDouble odgsDeviceRectToDouble(const OdGsDCRect& rect)
{
  return OdGsDCRectDouble(static_cast<double>(rect.m_min.x), static_cast<double>(rect.m_min.y),
                          static_cast<double>(rect.m_max.x), static_cast<double>(rect.m_max.y));
}

#endif  // OD_ODGSDCROUNDING_H
