// OdGsDCPoint: a point in device coordinates, two signed 64-bit integers.
#ifndef OD_ODGSDCPOINT_H
#define OD_ODGSDCPOINT_H

#include "OdaCommon.h"

class OdGsDCPoint
{
 public:
  constexpr OdGsDCPoint() = default;
  constexpr OdGsDCPoint(OdInt64 xValue, OdInt64 yValue) : x(xValue), y(yValue) {}

  constexpr bool operator==(const OdGsDCPoint& other) const { return x == other.x && y == other.y; }
  constexpr bool operator!=(const OdGsDCPoint& other) const { return !(*this == other); }

  OdInt64 x = 0;
  OdInt64 y = 0;
};

#endif  // OD_ODGSDCPOINT_H
