// OdTextIterator: walks drawing text and yields the code the drawing font needs for each position.
#ifndef OD_ODTEXTITERATOR_H
#define OD_ODTEXTITERATOR_H

#include "OdAnsiString.h"
#include "OdArray.h"
#include "OdString.h"

class OdFont;

// Reads percent codes (%%d, %%p, %%c, %%%, %%nnn, %%u/%%o/%%k toggles, %%v),
// "\U+XXXX" and "\M+nXXXX" escapes and ordinary characters, and answers for
// each the code of the font (Unicode for TrueType and Unicode SHX fonts, code
// page codes for SHX fonts, double-byte codes for big fonts). The text is read
// in place and must outlive the iterator.
class OdTextIterator
{
 public:
  // length -1: the text ends at its NUL. raw: percent codes are plain text.
  OdTextIterator(const OdChar* text, int length, bool raw, int codePage, OdFont* pFont,
                 OdFont* pBigFont);
  virtual ~OdTextIterator() {}

  // The character at the read position; the read position moves on by one.
  virtual OdChar nextRawChar();

  // The next code; 0 at the end of the text.
  int nextChar();
  // The code last returned (reading one first when none has been read).
  int currentChar();
  // Raw text of the next piece of at most maxLength characters, a code never
  // split (so a piece may exceed the limit by the code that crossed it):
  // 0 nothing left, 1 the last piece, 3 more follows.
  int nextPiece(int maxLength, OdString& piece);
  // Accumulates up to count digits (hexadecimal or decimal) into the current
  // character, kept to 16 bits; stops at the first non-digit.
  int readNumber(int count, bool hex);
  // 0 when x is no decimal digit, else the length (1-3) of the digit run at the read position.
  int countDigits() const;

  bool underlined() const { return m_bUnderline; }
  bool overlined() const { return m_bOverline; }
  bool strikethrough() const { return m_bStrikethrough; }
  bool isAtEnd() const { return m_bAtEnd; }
  bool isBigFontChar() const { return m_bBigFontChar; }
  bool isDoubleWidth() const { return m_bDoubleWidth; }
  bool percentVSeen() const { return m_bVSeen; }
  int codePage() const { return m_codePage; }
  int lastRawChar() const { return m_lastRawChar; }
  OdFont* font() const { return m_pFont; }
  OdFont* bigFont() const { return m_pBigFont; }

  const OdChar* textStart() const { return m_pStart; }
  int textLength() const { return m_length; }
  const OdChar* readPosition() const { return m_pCur; }
  void setReadPosition(const OdChar* position) { m_pCur = position; }
  // %%v is a code of its own (dimension text).
  void setAcceptPercentV(bool accept) { m_bAcceptV = accept; }
  // Percent codes processed (true) or read as plain text (false).
  void setPercentCodes(bool on) { m_bPercentOn = on; }
  // The fonts the following characters are mapped with (a font change in the text).
  void setFonts(OdFont* pFont, OdFont* pBigFont)
  {
    m_pFont = pFont;
    m_pBigFont = pBigFont;
    m_bigFontCodePage = 0;
  }

 protected:
  // The code of the character at the read position for the font (and big font).
  int decodeWithFont();
  // The character k places after the read position, or 0 when the text ends first.
  OdChar peek(int k) const;

 private:
  const OdChar* m_pStart;
  int m_length;
  bool m_bUnderline;
  bool m_bOverline;
  bool m_bStrikethrough;
  bool m_bAtEnd;
  bool m_bBigFontChar;
  bool m_bDoubleWidth;
  int m_codePage;
  int m_bigFontCodePage;
  int m_currentChar;
  bool m_bCharReady;
  bool m_bVSeen;
  OdFont* m_pBigFont;
  OdFont* m_pFont;
  const OdChar* m_pCur;
  bool m_bPercentOn;
  bool m_bAcceptV;
  int m_lastRawChar;
};

// Appends the current code and every further code up to (not including) the first 0.
void odCollectTextCodes(OdTextIterator& it, OdArray<int>& codes);

// The raw characters from the read position to the end as bytes of codePage;
// what that page cannot hold (or, for a single-byte target, what belongs to
// another page than the iterator's) becomes "\U+XXXX". The read position ends
// at the end of the text.
OdAnsiString odTextToMultiByte(OdTextIterator& it, int codePage);

// True for ideographic and full-width characters; U+3000 only when withIdeographicSpace.
bool odIsDoubleWidthChar(int ch, bool withIdeographicSpace);

#endif  // OD_ODTEXTITERATOR_H
