// OdTrueTypeFontBase: the font interface of outline fonts that map characters to glyphs.
#ifndef OD_ODTRUETYPEFONTBASE_H
#define OD_ODTRUETYPEFONTBASE_H

#include "OdFont.h"

class OdTrueTypeFontBase : public OdFont
{
 public:
  ODRX_DECLARE_MEMBERS(OdTrueTypeFontBase);

  // Glyph codes of characters: codes becomes a copy of chars (no shaping); when
  // pPositions is given, 0, 1, ..., n - 1 are appended to it.
  virtual void getGlyphCodes(const OdArray<int>& chars, OdArray<int>& codes,
                             OdArray<int>* pPositions) const;
  // Kept for a later glyph query; answers 0.
  virtual OdInt32 reservedGlyphQuery() const { return 0; }
  // Typeface to try when this one lacks a character; none here.
  virtual OdString fallbackTypefaceName() const { return OdString(); }
};

typedef OdSmartPtr<OdTrueTypeFontBase> OdTrueTypeFontBasePtr;

#endif  // OD_ODTRUETYPEFONTBASE_H
