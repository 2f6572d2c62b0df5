// OdAnsiTextIterator: walks narrow text of a code page, keeping double-byte characters whole.
#ifndef OD_ODANSITEXTITERATOR_H
#define OD_ODANSITEXTITERATOR_H

#include "OdAnsiString.h"

class OdAnsiTextIterator
{
 public:
  OdAnsiTextIterator();

  // The text is read in place and must outlive the iterator.
  void init(const OdAnsiString& text, int codePage);
  // The next character: a byte as a signed 8-bit value, or lead x 256 + trail
  // for a double-byte character (callers test the low 16 bits); 0 at the end.
  int nextChar();
  int currentChar() const { return m_currentChar; }
  // Value of up to count digits (stops at the first non-digit and at the end).
  int readNumber(int count, bool hex);
  // Bytes of the next piece, fewer than maxLength and never splitting a
  // double-byte character: 0 nothing left, 1 the last piece, 3 more follows.
  int nextPiece(int maxLength, OdAnsiString& piece);

 private:
  const char* m_pStart;
  const char* m_pCur;
  const char* m_pEnd;
  int m_length;
  int m_codePage;
  bool m_bDoubleByte;
  int m_currentChar;
  const char* m_pLastStart;
};

// True when the code page is single-byte and the text holds no backslash.
bool odIsPlainAnsiText(const OdAnsiString& text, int codePage);

#endif  // OD_ODANSITEXTITERATOR_H
