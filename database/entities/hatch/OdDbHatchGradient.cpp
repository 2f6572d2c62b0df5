// Hatch gradients: the gradient kind of a name, the end colours and the colour at a position.
#include <cmath>

#include "OdCmEntityColor.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"

namespace
{
// Rounds halves up: 127.5 gives 128.
int roundChannel(double x)
{
  const double floorX = std::floor(x);
  return int(x - floorX >= 0.5 ? floorX + 1.0 : floorX);
}

void endColor(const OdCmColor& color, int& r, int& g, int& b)
{
  switch (color.colorMethod())
  {
    case OdCmEntityColor::kByColor:
      r = color.red();
      g = color.green();
      b = color.blue();
      return;
    case OdCmEntityColor::kByACI:
    {
      const OdUInt32 rgb = OdCmEntityColor::lookUpRGB(OdUInt32(color.colorIndex()));
      r = int((rgb >> 16) & 0xFF);
      g = int((rgb >> 8) & 0xFF);
      b = int(rgb & 0xFF);
      return;
    }
    default:
      r = g = b = 0;
  }
}
}  // namespace

void OdDbHatchImpl::parseGradientName(int& kind, bool& inverted) const
{
  OdString name = m_sGradientName;
  inverted = name.left(3) == L"INV";
  if (inverted) name = name.mid(3);
  static const wchar_t* const kNames[] = {L"SPHERICAL", L"HEMISPHERICAL", L"CURVED", L"LINEAR", L"CYLINDER"};
  kind = OdDbHatch::kGradientUnknown;
  for (int i = 0; i < 5; ++i)
  {
    if (name == kNames[i])
    {
      kind = i + 1;
      return;
    }
  }
}

void OdDbHatchImpl::gradientEndColors(int& r0, int& g0, int& b0, int& r1, int& g1, int& b1) const
{
  if (m_gradientColors.length() < 2) throw OdError_InvalidIndex();
  endColor(m_gradientColors[0], r0, g0, b0);
  endColor(m_gradientColors[1], r1, g1, b1);
}

OdCmEntityColor OdDbHatchImpl::gradientColorAt(double value) const
{
  // Also refuses NaN.
  if (!(value >= 0.0 && value <= 1.0)) throw OdError(eInvalidInput);
  int r0, g0, b0, r1, g1, b1;
  gradientEndColors(r0, g0, b0, r1, g1, b1);
  const auto blend = [value](int c0, int c1) { return OdUInt8(roundChannel(c1 * value + (1.0 - value) * c0)); };
  OdCmEntityColor color;
  color.setRGB(blend(r0, r1), blend(g0, g1), blend(b0, b1));
  return color;
}
