// OdCmEntityColor: the 32-bit colour word of entities, layers and drawing traits.
#ifndef OD_ODCMENTITYCOLOR_H
#define OD_ODCMENTITYCOLOR_H

#include "OdaCommon.h"

// Bits 24-31 hold the colour method; bits 0-23 the RGB value of a true colour
// (red in bits 16-23) or, for the index and pen methods, a 16-bit number in bits 0-15.
class OdCmEntityColor
{
public:
  enum ColorMethod
  {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,  // true colour, RGB in bits 0-23
    kByACI = 0xC3,    // colour index in bits 0-15
    kByPen = 0xC4,    // pen number in bits 0-15
    kForeground = 0xC5,  // stored as colour index 7
    kByDgnIndex = 0xC7,  // colour index, second form
    kNone = 0xC8
  };

  // A true colour with RGB 0.
  constexpr OdCmEntityColor() : m_RGBM(OdUInt32(kByColor) << 24) {}

  // Changes the method: by layer, by block, true colour and none clear bits 0-23;
  // the index and pen methods keep bits 0-15 and clear bits 16-23; foreground
  // stores colour index 7 (0xC3000007). 0xC6 and bytes outside 0xC0-0xC8 throw
  // OdError eInvalidInput and leave the word unchanged.
  void setColorMethod(OdUInt8 method);

  // Makes a true colour (method kByColor) with the given RGB value.
  constexpr void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
  {
    m_RGBM = (OdUInt32(kByColor) << 24) | (OdUInt32(red) << 16) | (OdUInt32(green) << 8) | blue;
  }

  ColorMethod colorMethod() const { return ColorMethod(m_RGBM >> 24); }

  // The whole 32-bit word.
  OdUInt32 color() const { return m_RGBM; }

  bool operator==(const OdCmEntityColor& other) const { return m_RGBM == other.m_RGBM; }
  bool operator!=(const OdCmEntityColor& other) const { return m_RGBM != other.m_RGBM; }

private:
  OdUInt32 m_RGBM;
};

#endif  // OD_ODCMENTITYCOLOR_H
