// OdFont: the interface of a font: the shapes of characters of one font file.
#ifndef OD_ODFONT_H
#define OD_ODFONT_H

#include "OdArray.h"
#include "OdResult.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdGePoint2d;
class OdGePoint3d;
class OdGiCommonDraw;
class OdGiConveyorGeometry;
class OdStreamBuf;
class OdTextCharProps;
class OdTrueTypeFontDescriptor;

// Every font kind (SHX shape fonts, SHX big fonts, TrueType fonts) implements
// it. Lengths are in the font's own units: getAbove() is the height of a
// capital letter above the base line. Character codes are Unicode code points
// (SHX fonts: the 16-bit codes of their index).
class OdFont : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFont);

  // Bits of the flags word: the kind of font.
  enum Flags
  {
    kBigFont = 0x1,             // SHX big font
    kUnicodeFont = 0x2,         // SHX unicode font: two-byte subshape numbers
    kShapes10 = 0x4,            // SHX header text "1.0" (classic shape font)
    kShapes11 = 0x8,            // SHX header text "1.1"
    kHasCodes127And248 = 0x10,  // classic shape font whose index holds 127 and 248
    kTrueTypeFont = 0x20,       // TrueType font
    kSymbolFont = 0x40,         // the built-in geometric-tolerance symbol font
    kShapesHeader11 = 0x100     // SHX header text "shapes 1.1"
  };
  // Fonts whose flags word shares a bit with this mask are drawn as SHX fonts.
  static constexpr OdUInt32 kShxFontMask = 0x1DF;

  OdUInt32 getFlags() const { return m_flags; }
  void setFlags(OdUInt32 flags) { m_flags = flags; }
  bool hasFlag(OdUInt32 flag) const { return (m_flags & flag) != 0; }

  // The first seven operations are what a font kind must provide; their base
  // bodies only keep partial implementations (test doubles) simple: they answer
  // eNotImplementedYet, 0 or nothing.

  // Loads the font from the stream (positioned anywhere); eOk or the font
  // kind's error (SHX: eFileInternalErr).
  virtual OdResult initialize(OdStreamBuf* pStream);
  // Draws one character into the draw object's geometry (or only measures it
  // when pDraw is null) and sets the advance to the next character, in font
  // units. eCharacterNotFound when the font has neither the character nor its
  // replacement.
  virtual OdResult drawCharacter(int character, OdGePoint2d& advance, OdGiCommonDraw* pDraw,
                                 const OdTextCharProps& props);
  // The same into a conveyor geometry (null: measure only).
  virtual OdResult drawCharacter(int character, OdGePoint2d& advance,
                                 OdGiConveyorGeometry* pGeometry, const OdTextCharProps& props);
  // Height above and depth below the base line.
  virtual double getAbove() const { return 0.0; }
  virtual double getBelow() const { return 0.0; }
  // Replaces the array's contents by every character of the font in ascending
  // order; answers the count.
  virtual OdUInt32 getAvailableChars(OdArray<int>& chars)
  {
    chars.clear();
    return 0;
  }
  virtual bool hasCharacter(int /*character*/) { return false; }

  // getAbove() + getBelow().
  virtual double getHeight() const { return getAbove() + getBelow(); }
  virtual double getInternalLeading() const { return 0.0; }
  // Offsets from the base line for a text of the given height: -0.2 and 1.2
  // times the height.
  virtual double getUnderlinePos(double textHeight) const { return -0.2 * textHeight; }
  virtual double getOverlinePos(double textHeight) const { return 1.2 * textHeight; }
  // True for shape fonts (SHX and resource fonts), false for TrueType fonts.
  virtual bool isShxFont() const { return true; }
  virtual double getAverageWidth() const { return 0.0; }
  // Kept for a per-character query of a later font kind; no effect.
  virtual void reservedCharQuery(int /*character*/, OdGePoint2d& /*advance*/,
                                 OdGePoint3d* /*pOverline*/, OdGePoint3d* /*pUnderline*/,
                                 const OdTextCharProps& /*props*/)
  {
  }
  // Bytes of a table of the font file (TrueType); 0xFFFFFFFF when there is none.
  virtual OdUInt32 getFontData(OdUInt32 /*tag*/, int /*offset*/, void* /*pBuffer*/,
                               int /*length*/) const
  {
    return 0xFFFFFFFF;
  }
  // True when the characters can also be drawn in vertical text.
  virtual bool supportsVerticalMode() { return false; }
  // The file the font was loaded from; empty for the base.
  virtual OdString getFileName() const { return OdString(); }
  // Writes what the font knows about itself into the descriptor; base: nothing.
  virtual void getFaceDescriptor(OdTrueTypeFontDescriptor& /*descriptor*/) const {}
  // Kept for a later query; answers -1.
  virtual OdInt32 reservedQuery() const { return -1; }

 protected:
  OdUInt32 m_flags = 0;
};

typedef OdSmartPtr<OdFont> OdFontPtr;

inline OdResult OdFont::initialize(OdStreamBuf*)
{
  return eNotImplementedYet;
}

inline OdResult OdFont::drawCharacter(int, OdGePoint2d&, OdGiCommonDraw*, const OdTextCharProps&)
{
  return eNotImplementedYet;
}

inline OdResult OdFont::drawCharacter(int, OdGePoint2d&, OdGiConveyorGeometry*,
                                      const OdTextCharProps&)
{
  return eNotImplementedYet;
}

#endif  // OD_ODFONT_H
