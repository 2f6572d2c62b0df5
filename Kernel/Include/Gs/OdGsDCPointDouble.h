// OdGsDCPointDouble: a point in device coordinates held as two doubles.
#ifndef OD_ODGSDCPOINTDOUBLE_H
#define OD_ODGSDCPOINTDOUBLE_H

class OdGsDCPointDouble
{
 public:
  constexpr OdGsDCPointDouble() = default;
  constexpr OdGsDCPointDouble(double xValue, double yValue) : x(xValue), y(yValue) {}

  double x = 0.0;
  double y = 0.0;
};

#endif  // OD_ODGSDCPOINTDOUBLE_H
