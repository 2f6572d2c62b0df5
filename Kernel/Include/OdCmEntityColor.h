// OdCmEntityColor: the 32-bit colour word of entities, layers and drawing traits.
#ifndef OD_ODCMENTITYCOLOR_H
#define OD_ODCMENTITYCOLOR_H

#include "OdaCommon.h"

// Bits 24-31 hold the colour method; bits 0-23 the RGB value of a true colour
// (red in bits 16-23) or, for the index and pen methods, a 16-bit number in bits 0-15.
// Colour indices: 0 means by block, 256 by layer, 257 none, 1-255 the entries of
// the colour table mLUT (7 is the foreground colour, white in the table).
// Every member also exists as a static form working on a colour word in place.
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
  void setColorMethod(OdUInt8 method) { setColorMethod(&m_RGBM, method); }
  static void setColorMethod(OdUInt32* pRGBM, OdUInt8 method);

  // Stores a colour index, taken as an unsigned 16-bit number: 0 by block, 256 by
  // layer, 257 none, others as method kByACI. 258 and above (so -1 too) throw
  // OdError eInvalidInput and leave the word unchanged.
  void setColorIndex(OdInt16 colorIndex) { setColorIndex(&m_RGBM, colorIndex); }
  static void setColorIndex(OdUInt32* pRGBM, OdInt16 colorIndex);

  // Stores a whole colour word through setColorMethod with its top byte, then keeps
  // the RGB value of a true colour, the pen number of kByPen, and passes the index
  // of kByACI and kByDgnIndex through setColorIndex (so they end as kByACI, by
  // block, by layer or none). Throws OdError eInvalidInput as those two do.
  void setColor(OdUInt32 color) { setColor(&m_RGBM, color); }
  static void setColor(OdUInt32* pRGBM, OdUInt32 color);

  // The colour as an index: 256 by layer, 0 by block, the nearest table index of a
  // true colour, the stored index of the index methods, 7 for pen and foreground,
  // 257 none, 0 for anything else.
  OdInt16 colorIndex() const { return colorIndex(&m_RGBM); }
  static OdInt16 colorIndex(const OdUInt32* pRGBM);

  // Turns an index colour (kByACI or kByDgnIndex with an index below 256) into the
  // true colour of that table entry; any other word stays as it is.
  void indexToTrueColor() { indexToTrueColor(&m_RGBM); }
  static void indexToTrueColor(OdUInt32* pRGBM);

  // Makes a true colour (method kByColor) with the given RGB value.
  constexpr void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
  {
    m_RGBM = (OdUInt32(kByColor) << 24) | (OdUInt32(red) << 16) | (OdUInt32(green) << 8) | blue;
  }

  ColorMethod colorMethod() const { return ColorMethod(m_RGBM >> 24); }

  // The whole 32-bit word.
  OdUInt32 color() const { return m_RGBM; }

  // 0xRRGGBB of table entry index; only the low 8 bits of the index count.
  static OdUInt32 lookUpRGB(OdUInt32 colorIndex);
  // The table index (1-255) nearest to a colour, by the distance
  // 30*dr^2 + 59*dg^2 + 11*db^2; the lowest index wins a tie.
  static OdUInt8 lookUpACI(OdUInt8 red, OdUInt8 green, OdUInt8 blue);

  bool operator==(const OdCmEntityColor& other) const { return m_RGBM == other.m_RGBM; }
  bool operator!=(const OdCmEntityColor& other) const { return m_RGBM != other.m_RGBM; }

  // The standard colour table: red, green, blue of each of the 256 indices.
  static const OdUInt8 mLUT[256][3];

private:
  OdUInt32 m_RGBM;
};

#endif  // OD_ODCMENTITYCOLOR_H
