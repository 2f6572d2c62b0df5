// The MText iterator: construction, settings and the reads that remember where each character began.
#include "OdMTextIterator.h"

namespace
{
int hexDigit(OdChar c)
{
  if (c >= L'0' && c <= L'9') return int(c - L'0');
  if (c >= L'a' && c <= L'f') return int(c - L'a' + 10);
  if (c >= L'A' && c <= L'F') return int(c - L'A' + 10);
  return -1;
}

// The value of a "\U+XXXX" escape at p, or -1 when p holds none. The text is
// zero-terminated and read in order, so nothing past its end is touched.
int unicodeEscapeAt(const OdChar* p)
{
  if (!p || p[0] != L'\\' || (p[1] != L'U' && p[1] != L'u') || p[2] != L'+') return -1;
  int value = 0;
  for (int i = 3; i < 7; ++i)
  {
    const int d = hexDigit(p[i]);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}
}  // namespace

OdMTextIterator::OdMTextIterator(OdDbDatabase* pDb, const OdString& text, int codePage,
                                 OdFont* pFont, OdFont* pBigFont)
    : OdTextIterator(text.c_str(), -1, false, codePage, pFont, pBigFont),
      m_bProcessFields(false),
      m_bBreakWideChars(true),
      m_dTextHeight(0.0),
      m_nLineSpacingStyle(0),
      m_pDb(pDb),
      m_pCharStart(nullptr),
      m_bKeepCodes(false),
      m_pPrev(nullptr),
      m_bLastWide(false),
      m_ignoredGroups(0)
{
}

OdMTextIterator::~OdMTextIterator() {}

OdChar OdMTextIterator::nextRawChar()
{
  m_pCharStart = position();
  return OdTextIterator::nextRawChar();
}

int OdMTextIterator::nextChar()
{
  const OdChar* p = position();
  m_pCharStart = p;
  // Escapes of characters that would end the text or read as codes (the null
  // character, the backslash, braces) and of unpaired surrogate halves stay as
  // they are written: the backslash comes back raw and the parse keeps the
  // escape as text. A high half followed by an escaped low half is one
  // character.
  const int value = unicodeEscapeAt(p);
  if (value >= 0)
  {
    bool keep = value == 0 || value == L'\\' || value == L'{' || value == L'}' ||
                (value >= 0xDC00 && value <= 0xDFFF);
    if (value >= 0xD800 && value <= 0xDBFF)
    {
      const int low = unicodeEscapeAt(p + 7);
      if (low >= 0xDC00 && low <= 0xDFFF)
      {
        setReadPosition(p + 14);
        m_bLastWide = false;
        return 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
      }
      keep = true;
    }
    if (keep)
    {
      OdTextIterator::nextRawChar();
      m_bLastWide = false;
      return L'\\';
    }
  }
  const int c = OdTextIterator::nextChar();
  m_bLastWide = isDoubleWidth() || c == 0x3000;
  return c;
}
