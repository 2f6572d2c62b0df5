// Text iterator: percent codes, Unicode and multibyte escapes, font code mapping and pieces.
#include "OdTextIterator.h"

#include "OdCharConverter.h"
#include "OdCodePage.h"
#include "OdCodePageNames.h"
#include "OdFont.h"
#include "OdRxSystemServices.h"
#include "OdShxBigFont.h"
#include "OdSymbolCodes.h"

namespace
{
inline bool isDecimal(OdChar c) { return c >= L'0' && c <= L'9'; }
inline int hexValue(OdChar c)
{
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}
inline int lower(OdChar c) { return (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c; }

bool toMultiByte(int unicode, int codePage, int& code)
{
  if (unicode >= 0 && unicode < 128)
  {
    code = unicode;
    return true;
  }
  return codePage != 0 && odUnicodeToCodePage(unicode, codePage, code) == eOk;
}

// The DOS double-byte ids share the tables of their Windows twins.
int twinOf(int id)
{
  switch (id)
  {
    case 22: return 38;
    case 24: return 41;
    case 25: return 40;
    case 26: return 42;
    case 31: return 39;
    default: return id;
  }
}
}  // namespace

bool odIsDoubleWidthChar(int ch, bool withIdeographicSpace)
{
  if (ch == 0x3000) return withIdeographicSpace;
  return (ch >= 0x4E00 && ch <= 0x9DFF) || (ch >= 0x3003 && ch <= 0x30FF) ||
         (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF10 && ch <= 0xFF19) ||
         (ch >= 0xFF20 && ch <= 0xFF3A) || (ch >= 0xFF40 && ch <= 0xFF5A);
}

OdTextIterator::OdTextIterator(const OdChar* text, int length, bool raw, int codePage,
                               OdFont* pFont, OdFont* pBigFont)
    : m_pStart(text),
      m_length(text ? length : 0),
      m_bUnderline(false),
      m_bOverline(false),
      m_bStrikethrough(false),
      m_bAtEnd(false),
      m_bBigFontChar(false),
      m_bDoubleWidth(false),
      m_codePage(codePage),
      m_bigFontCodePage(0),
      m_currentChar(0),
      m_bCharReady(false),
      m_bVSeen(false),
      m_pBigFont(pBigFont),
      m_pFont(pFont),
      m_pCur(text),
      m_bPercentOn(!raw),
      m_bAcceptV(false),
      m_lastRawChar(0)
{
}

OdChar OdTextIterator::peek(int k) const
{
  // Every caller tests the characters in order, so no NUL is ever passed over.
  if (!m_pCur) return 0;
  if (m_length >= 0 && (m_pCur + k) >= m_pStart + m_length) return 0;
  return m_pCur[k];
}

OdChar OdTextIterator::nextRawChar()
{
  const OdChar c = peek(0);
  if (c) ++m_pCur;
  m_currentChar = c;
  return c;
}

int OdTextIterator::readNumber(int count, bool hex)
{
  for (int i = 0; i < count; ++i)
  {
    const OdChar c = peek(0);
    const int digit = hex ? hexValue(c) : (isDecimal(c) ? c - L'0' : -1);
    if (digit < 0) break;
    m_currentChar = (m_currentChar * (hex ? 16 : 10) + digit) & 0xFFFF;
    ++m_pCur;
  }
  return m_currentChar;
}

int OdTextIterator::countDigits() const
{
  int n = 0;
  while (n < 3 && isDecimal(peek(n))) ++n;
  return n;
}

int OdTextIterator::nextChar()
{
  int result = 0;
  for (;;)
  {
    m_bVSeen = false;
    if (!peek(0))
    {
      m_bAtEnd = true;
      return 0;
    }
    m_bAtEnd = !peek(1);  // the character about to be returned is the last one
    m_currentChar = 0;
    m_bBigFontChar = false;
    m_bDoubleWidth = false;

    const OdChar c0 = peek(0);
    if (c0 == L'\\' && lower(peek(1)) == L'm' && peek(2) == L'+' && peek(3) >= L'0' &&
        peek(3) <= L'5' && hexValue(peek(4)) >= 0 && hexValue(peek(5)) >= 0 &&
        hexValue(peek(6)) >= 0 && hexValue(peek(7)) >= 0)
    {
      const char digit = static_cast<char>(peek(3));
      m_pCur += 4;
      const int code = readNumber(4, true);
      if (m_pBigFont && m_pBigFont->hasCharacter(code)) m_bBigFontChar = true;
      const int cp = odCodePageFromMifDigit(digit);
      int unicode = 0;
      if (cp && odCodePageToUnicode(code, cp, unicode) == eOk)
      {
        if (!m_bBigFontChar) m_currentChar = unicode;
        if (odIsDoubleWidthChar(unicode, true)) m_bDoubleWidth = true;
      }
      result = m_currentChar;
      break;
    }
    // "\U+0000" stays text: as a character it would end the text early.
    if (c0 == L'\\' && lower(peek(1)) == L'u' && peek(2) == L'+' && hexValue(peek(3)) >= 0 &&
        hexValue(peek(4)) >= 0 && hexValue(peek(5)) >= 0 && hexValue(peek(6)) >= 0 &&
        (hexValue(peek(3)) | hexValue(peek(4)) | hexValue(peek(5)) | hexValue(peek(6))) != 0)
    {
      m_pCur += 3;
      const int value = readNumber(4, true);
      bool isSymbol = false;
      result = odMapSpecialSymbol(m_pFont, value, isSymbol);
      m_lastRawChar = result;
      if (!isSymbol && m_pBigFont)
      {
        const int cp = odCodePageFromBigFont(m_pBigFont->getFileName());
        int code = 0;
        if (cp && toMultiByte(value, cp, code) && m_pBigFont->hasCharacter(code))
        {
          m_bBigFontChar = true;
          m_bDoubleWidth = odIsDoubleWidthChar(value, true);
          result = code;
        }
      }
      break;
    }
    if (c0 == L'%' && peek(1) == L'%')
    {
      if (!m_bPercentOn)
      {
        ++m_pCur;
        result = L'%';
        m_lastRawChar = result;
        break;
      }
      m_pCur += 2;
      const OdChar x = peek(0);
      if (!x)
      {
        m_bAtEnd = true;
        result = 0;
        m_lastRawChar = 0;
        break;
      }
      bool again = false;
      switch (lower(x))
      {
        case L'%': result = L'%'; ++m_pCur; break;
        case L'c': result = odDiameterSymbolCode(m_pFont); ++m_pCur; break;
        case L'd': result = odDegreeSymbolCode(m_pFont); ++m_pCur; break;
        case L'p': result = odPlusMinusSymbolCode(m_pFont); ++m_pCur; break;
        case L'k': m_bStrikethrough = !m_bStrikethrough; ++m_pCur; again = true; break;
        case L'o': m_bOverline = !m_bOverline; ++m_pCur; again = true; break;
        case L'u': m_bUnderline = !m_bUnderline; ++m_pCur; again = true; break;
        default:
          if (lower(x) == L'v' && m_bAcceptV)
          {
            m_bVSeen = true;
            ++m_pCur;
            result = 0;
            break;
          }
          if (const int n = countDigits())
          {
            int code = readNumber(n, false);
            if (m_pFont && m_pFont->hasFlag(0x04))
            {
              if (code == 256) code = odDegreeSymbolCode(m_pFont);
              else if (code == 257) code = odPlusMinusSymbolCode(m_pFont);
              else if (code == 258) code = odDiameterSymbolCode(m_pFont);
            }
            result = code;
          }
          else if (m_pBigFont)
          {
            ++m_pCur;  // a big font skips the unknown letter
            again = true;
          }
          else
          {
            result = x;
            ++m_pCur;
          }
      }
      if (again) continue;  // a toggle yields no character of its own
      m_lastRawChar = result;
      break;
    }
    if (m_pFont)
      result = decodeWithFont();
    else
    {
      result = c0;
      ++m_pCur;
      m_lastRawChar = result;
      m_bDoubleWidth = odIsDoubleWidthChar(result, false);
    }
    break;
  }
  if (!peek(0)) m_bAtEnd = true;
  m_bCharReady = true;
  m_currentChar = result;
  return result;
}

int OdTextIterator::decodeWithFont()
{
  const int ch = peek(0);
  if (ch) ++m_pCur;
  m_lastRawChar = ch;
  // A big font that is no SHX big font counts as none.
  OdShxBigFont* pBig = dynamic_cast<OdShxBigFont*>(m_pBigFont);
  m_bBigFontChar = false;
  m_bDoubleWidth = false;
  if (!ch)
  {
    m_bAtEnd = true;
    return 0;
  }
  bool isSymbol = false;
  const int special = odMapSpecialSymbol(m_pFont, ch, isSymbol);
  const OdUInt32 flags = m_pFont->getFlags();
  if (flags & (0x20 | 0x200))
  {
    m_bDoubleWidth = odIsDoubleWidthChar(ch, true);
    return isSymbol ? special : ch;
  }
  const bool unicodeShx = (flags & 0x02) != 0;
  if (pBig)
  {
    if (m_bigFontCodePage == 0)
    {
      int cp = odCodePageFromBigFont(pBig->getFileName());
      if (!cp)
      {
        if (odIsMultiByteCodePage(m_codePage))
          cp = m_codePage;
        else if (OdRxSystemServices* pServices = odrxGetSystemServices())
          if (odIsMultiByteCodePage(pServices->systemCodePage())) cp = pServices->systemCodePage();
      }
      m_bigFontCodePage = cp;
    }
    const int cp = m_bigFontCodePage;
    bool pairing = false;
    int m = 0;
    if (cp)
    {
      if (isSymbol && m_pFont->hasCharacter(special)) return special;
      if (toMultiByte(ch, cp, m))
      {
        if (pBig->hasCharacter(m))
        {
          m_bBigFontChar = true;
          m_bDoubleWidth = odIsDoubleWidthChar(ch, true);
          return m;
        }
        pairing = true;
        if (!unicodeShx && m_pFont->hasCharacter(m)) return m;
      }
    }
    if (!unicodeShx && !m_pFont->hasCharacter(ch) && pBig->hasCharacter(ch))
    {
      m_bBigFontChar = true;
      return ch;
    }
    const int next = peek(0);
    int nm = 0xFFF;
    int converted = 0;
    if (next > 0xFF && cp && toMultiByte(next, cp, converted)) nm = converted;
    // A pair never takes the end of the text as its second half.
    if (next)
    {
      int pair = -1;
      if (pairing && ch <= 0xFF && ch > 0x6F && (nm <= 0xFF || next <= 0xFF) &&
          pBig->isInRange(ch))
        pair = nm <= 0xFF ? m * 256 + nm : ch * 256 + next;
      else if (cp == 0)
        pair = ch * 256 + next;
      if (pair >= 0 && pBig->hasCharacter(pair))
      {
        m_bBigFontChar = true;
        m_bDoubleWidth = !isDecimal(static_cast<OdChar>(next));
        ++m_pCur;
        return pair;
      }
    }
  }
  if (isSymbol && m_pFont->hasCharacter(special)) return special;
  if (!unicodeShx)
  {
    m_bDoubleWidth = odIsDoubleWidthChar(ch, true);
    int code = 0;
    if (toMultiByte(ch, m_codePage, code)) return code;
  }
  m_bDoubleWidth = odIsDoubleWidthChar(ch, false);
  return ch;
}

int OdTextIterator::currentChar()
{
  if (!m_bCharReady) nextChar();
  return m_currentChar;
}

int OdTextIterator::nextPiece(int maxLength, OdString& piece)
{
  const OdChar* s = m_pCur;
  int last = nextChar();
  piece.empty();
  if (m_pCur == s) return 0;
  while ((last != 0 || m_bVSeen) && (m_pCur - s) < maxLength)
  {
    const OdChar* before = m_pCur;
    last = nextChar();
    if (m_pCur == before) break;  // the end: nothing more was read
  }
  piece = OdString(s, static_cast<int>(m_pCur - s));
  return (last != 0 && (m_pCur - s) >= maxLength) ? 3 : 1;
}

void odCollectTextCodes(OdTextIterator& it, OdArray<int>& codes)
{
  int code = it.currentChar();
  while (code != 0)
  {
    codes.push_back(code);
    code = it.nextChar();
  }
}

OdAnsiString odTextToMultiByte(OdTextIterator& it, int codePage)
{
  const int target = twinOf(codePage);
  const int own = it.codePage();
  const int source = twinOf(own);
  const OdChar* p = it.readPosition();
  const OdChar* end = it.textLength() >= 0 ? it.textStart() + it.textLength() : nullptr;
  int count = 0;
  while (p && (!end || p + count < end) && p[count]) ++count;

  // Reserved once for the common case of one byte per character.
  OdArray<char> out(static_cast<unsigned>(count) + 1);
  auto escape = [&out](int w) {
    static const char kHex[] = "0123456789ABCDEF";
    const int v = w & 0xFFFF;
    const char text[8] = {'\\', 'U', '+', kHex[(v >> 12) & 15], kHex[(v >> 8) & 15],
                          kHex[(v >> 4) & 15], kHex[v & 15], 0};
    for (int k = 0; text[k]; ++k) out.push_back(text[k]);
  };
  auto bytes = [&out](int code) {
    if ((code >> 8) & 0xFF) out.push_back(static_cast<char>((code >> 8) & 0xFF));
    out.push_back(static_cast<char>(code & 0xFF));
  };
  for (int i = 0; i < count; ++i)
  {
    const int w = static_cast<int>(p[i]);
    if (w >= 0 && w < 127)
    {
      out.push_back(static_cast<char>(w));
      continue;
    }
    if (!odIsMultiByteCodePage(target) && target != source)
    {
      escape(w);
      continue;
    }
    int m = 0, back = 0;
    const bool roundTrip = odUnicodeToCodePage(w, target, m) == eOk &&
                           odCodePageToUnicode(m, target, back) == eOk && back == w;
    if (!roundTrip)
    {
      int own_code = 0;
      if (odUnicodeToCodePage(w, own, own_code) == eOk)
        bytes(own_code);
      else
        escape(w);
    }
    else if (target == source)
      bytes(m);
    else
      escape(w);
  }
  it.setReadPosition(p ? p + count : p);
  OdAnsiString result;
  if (!out.isEmpty())
  {
    char* pBuffer = result.getBufferSetLength(static_cast<int>(out.size()));
    for (unsigned i = 0; i < out.size(); ++i) pBuffer[i] = out[i];
    result.releaseBuffer(static_cast<int>(out.size()));
  }
  return result;
}
