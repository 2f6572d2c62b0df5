// OdGsDCRectDouble: a rectangle in device coordinates held as doubles.
#ifndef OD_ODGSDCRECTDOUBLE_H
#define OD_ODGSDCRECTDOUBLE_H

#include "Gs/OdGsDCPointDouble.h"

// The four values in order: m_min.x, m_min.y, m_max.x, m_max.y.
class OdGsDCRectDouble
{
 public:
  constexpr OdGsDCRectDouble() = default;
  constexpr OdGsDCRectDouble(const OdGsDCPointDouble& minPoint, const OdGsDCPointDouble& maxPoint)
      : m_min(minPoint), m_max(maxPoint)
  {
  }
  constexpr OdGsDCRectDouble(double xMin, double yMin, double xMax, double yMax)
      : m_min(xMin, yMin), m_max(xMax, yMax)
  {
  }

  OdGsDCPointDouble m_min;
  OdGsDCPointDouble m_max;
};

#endif  // OD_ODGSDCRECTDOUBLE_H
