// Narrow text iteration with double-byte characters kept whole; line spacing of multi-line text.
#include "OdAnsiTextIterator.h"
#include "OdMTextLine.h"

#include <algorithm>

#include "OdCodePage.h"
#include "OdCodePageNames.h"

OdAnsiTextIterator::OdAnsiTextIterator()
    : m_pStart(nullptr),
      m_pCur(nullptr),
      m_pEnd(nullptr),
      m_length(0),
      m_codePage(0),
      m_bDoubleByte(false),
      m_currentChar(0),
      m_pLastStart(nullptr)
{
}

void OdAnsiTextIterator::init(const OdAnsiString& text, int codePage)
{
  m_pStart = text.c_str();
  m_length = text.getLength();
  m_pCur = m_pLastStart = m_pStart;
  m_pEnd = m_pStart + m_length;
  m_codePage = codePage;
  m_bDoubleByte = odIsMultiByteCodePage(codePage);
  m_currentChar = 0;
}

int OdAnsiTextIterator::nextChar()
{
  m_pLastStart = m_pCur;
  if (!m_pCur || m_pCur >= m_pEnd)
  {
    m_currentChar = 0;
    return 0;
  }
  int value = static_cast<signed char>(*m_pCur++);
  if (m_bDoubleByte && m_pCur < m_pEnd && *m_pCur != 0 &&
      odIsLeadByte(static_cast<OdUInt8>(value), m_codePage))
    value = value * 256 + static_cast<OdUInt8>(*m_pCur++);
  m_currentChar = value;
  return value;
}

int OdAnsiTextIterator::readNumber(int count, bool hex)
{
  int value = 0;
  for (int i = 0; i < count && m_pCur && m_pCur < m_pEnd; ++i)
  {
    const char c = *m_pCur;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) break;
    value = (value * (hex ? 16 : 10) + digit) & 0xFFFF;
    ++m_pCur;
  }
  return value;
}

int OdAnsiTextIterator::nextPiece(int maxLength, OdAnsiString& piece)
{
  const char* s = m_pLastStart;
  int last = nextChar();
  piece.empty();
  if (!s || s >= m_pEnd) return 0;
  while ((last & 0xFFFF) != 0 && (m_pCur - s) < maxLength) last = nextChar();
  const bool reachedEnd = (last & 0xFFFF) == 0 && m_pLastStart >= m_pEnd;
  const char* pieceEnd = reachedEnd ? m_pEnd : m_pLastStart;
  if (pieceEnd > s) piece = OdAnsiString(s, static_cast<int>(pieceEnd - s), m_codePage);
  return (last & 0xFFFF) != 0 ? 3 : 1;
}

bool odIsPlainAnsiText(const OdAnsiString& text, int codePage)
{
  if (odIsMultiByteCodePage(codePage)) return false;
  const char* p = text.c_str();
  for (int i = 0; i < text.getLength(); ++i)
    if (p[i] == '\\') return false;
  return true;
}

double OdMTextLine::alignmentHeight(int spacingStyle) const
{
  if (spacingStyle == 1) return std::max({m_spacingHeight, m_stackedHeight, m_tallestHeight});
  return m_textHeight;
}

double OdMTextLine::spacingBelow(double factor) const
{
  const double A = m_tallestHeight, T = m_tallestTextHeight, S = m_stackedHeight,
               M = m_spacingHeight, d = factor - 1.0;
  if (M >= S && M >= A) return d * M + M / 3.0 * factor;
  if (S > A && S > M)
  {
    const double first = (T / 3.0 - (S - A)) * factor, second = (4.0 * M / 3.0 - S) * factor;
    const double e = (first > 0.0 && second > 0.0) ? std::max(first, second) : 0.0;
    return d * S + e;
  }
  if (M <= S) return d * A + T / 3.0 * factor;
  return std::max(d * A + T / 3.0 * factor, d * M + (factor * M / 3.0 - (A - M)));
}
