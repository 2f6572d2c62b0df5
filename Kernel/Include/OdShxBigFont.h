// OdShxBigFont: an SHX big font: double-byte characters reached through escape bytes.
#ifndef OD_ODSHXBIGFONT_H
#define OD_ODSHXBIGFONT_H

#include "OdShxFont.h"

// Characters whose first byte falls in one of the escape ranges are two-byte
// codes drawn from this font. The data array holds only the bytes after the
// index; index offsets are relative to its start. The height and width bytes
// scale the extended subshapes, and the companion font (the normal font of the
// same text style) supplies subshapes this font lacks.
class OdShxBigFont : public OdShxFont
{
 public:
  ODRX_DECLARE_MEMBERS(OdShxBigFont);

  // A range of escape bytes, both ends included.
  struct EscapeRange
  {
    OdUInt16 first = 0;
    OdUInt16 last = 0;
  };

  // Answers 3 (big font).
  virtual int fontKind() const { return 3; }

  // Loads a big font file: eOk, or eFileInternalErr when nothing follows the
  // index or an index offset lies outside the file. A stream shorter than its
  // counts claim throws OdError(eEndOfFile).
  OdResult initialize(OdStreamBuf* pStream) override;

  // True when some escape range holds the byte value.
  bool isInRange(int byteValue) const;

  const OdArray<EscapeRange>& escapeRanges() const { return m_ranges; }

 private:
  OdUInt16 m_firstWord = 0;
  OdInt16 m_recordCount = 0;
  OdUInt32 m_indexStart = 0;
  OdUInt32 m_indexStart2 = 0;
  OdUInt32 m_indexEnd = 0;
  OdArray<EscapeRange> m_ranges;
};

typedef OdSmartPtr<OdShxBigFont> OdShxBigFontPtr;

#endif  // OD_ODSHXBIGFONT_H
