// OdMTextIterator: reads MText contents for the format-code parse, with a push-back point and the parse's settings.
#ifndef CX_ODMTEXTITERATOR_H
#define CX_ODMTEXTITERATOR_H

#include "DbMTextLayoutRecords.h"
#include "OdTextIterator.h"

class OdDbDatabase;
class OdFont;

// The character source of the MText format-code parse. Every read remembers
// where the character began (m_pCharStart), so a reader of a code argument can
// put back the one character that ended the argument. The contents string must
// outlive the iterator and must not change while it is read.
//
// process() turns the contents into fragments (TextProps), paragraph records
// and break marks; see OdMTextParse.cpp.
class OdMTextIterator : public OdTextIterator
{
 public:
  // Reads the text up to its terminating zero with percent codes processed,
  // field recognition off, wide-character breaks on and code keeping off.
  OdMTextIterator(OdDbDatabase* pDb, const OdString& text, int codePage, OdFont* pFont,
                  OdFont* pBigFont);
  // Remembers where the character begins, then reads it uninterpreted.
  OdChar nextRawChar() override;
  ~OdMTextIterator() override;

  void setProcessFields(bool on) { m_bProcessFields = on; }
  void setBreakWideChars(bool on) { m_bBreakWideChars = on; }
  // False makes the characters of a "%%" sequence come one by one.
  void setProcessPercentCodes(bool on) { setPercentCodes(on); }
  // True makes "%%v" (with percent codes processed) read as 0 with the
  // continuation flag set.
  void setProcessCompartmentBreaks(bool on) { setAcceptPercentV(on); }
  // Code keeping: fragments and tab marks cover their codes; fonts are not loaded.
  void setKeepCodes(bool on) { m_bKeepCodes = on; }

  // The read position.
  const OdChar* position() const { return readPosition(); }
  // Reads one interpreted character (escapes decoded) and remembers where it began.
  int nextChar();
  // Moves the read position back to where the last character began.
  void pushBack() { setReadPosition(m_pCharStart); }

  // Parses the whole text. The stack must hold the base properties; fragments
  // are appended to the list and paragraph records to the array. With raw the
  // text is read without format codes. True when an end-of-line marker
  // ("%%v") was produced.
  bool process(OdList<TextProps>& fragments, TextPropsStack& stack,
               OdArray<ParagraphProps>& paragraphs, bool raw);

  // ---- Readers of code arguments ----

  // Skips spaces and tabs, then takes a sign, digits, '.', 'e', 'x' and '-' as
  // a number text; a ';' that ends it is consumed, any other character is left.
  OdString readNumberText();
  // Sign, digits, one '.' and 'e'; the character that ends it is left. No
  // spaces are skipped.
  OdString readPlainNumber();
  // Digits ended by ';' or '|' (consumed) or anything else (left); saturates.
  OdUInt32 readUnsigned();
  // readNumberText as a double.
  double readDouble();

  // ---- Code handlers: apply to the properties in force ----

  void parseHeight(TextProps& props);
  void parseWidthFactor(TextProps& props);
  void parseAlignment(TextProps& props);
  // Returns the character that ended the code (0 at the end of the text).
  OdChar parseFont(OdGiTextStyle& style, bool byFileName);
  void parseStack(TextProps& props, OdList<TextProps>& fragments);
  void parseParagraph(ParagraphProps& paragraph);
  void parseParagraphEx(ParagraphProps& paragraph);

  // ---- Fragment builders ----

  void closeFragment(TextProps& props, bool lineEnd, OdList<TextProps>& fragments);
  void addLineBreak(TextProps& props, OdList<TextProps>& fragments);
  void addTab(TextProps& props, OdList<TextProps>& fragments);
  void addParagraphBreak(TextProps& props, OdList<TextProps>& fragments,
                         OdArray<ParagraphProps>& paragraphs);
  void addColumnBreak(TextProps& props, OdList<TextProps>& fragments,
                      OdArray<ParagraphProps>& paragraphs);

  // ---- Look-ahead scanners (they leave the position where they stopped) ----

  // True at the end; false at a TAB or a "\p" code with a character before its ';'.
  bool noTabOrParagraphAhead();
  // True at "\K" or "\k"; false at the end.
  bool hasStrikeCodeAhead();

  // Members the parse reads and writes, in this order.
  bool m_bProcessFields;
  bool m_bBreakWideChars;
  // Text height at the start of the parse: scale of paragraph spacing values.
  double m_dTextHeight;
  // Line spacing style of the last paragraph spacing code; 0 after a break.
  OdInt32 m_nLineSpacingStyle;
  OdDbDatabase* m_pDb;
  // Where the character read last began (null before the first read).
  const OdChar* m_pCharStart;
  bool m_bKeepCodes;

 private:
  // Marks fragments, pops or pushes groups and handles one format code.
  void handleCode(OdList<TextProps>& fragments, TextPropsStack& stack,
                  OdArray<ParagraphProps>& paragraphs);
  void startTextAt(TextProps& props, const OdChar* at);
  void applyStyleFonts(const OdGiTextStyle& style);

  // Position of the character read last (the end of a fragment that closes at it).
  const OdChar* m_pPrev;
  bool m_bLastWide;
  // Groups opened beyond the nesting limit: their '}' are ignored too.
  int m_ignoredGroups;
};

// "%%c" or "%%C" become U+2205 when the properties' font has it, else U+00D8;
// "%%d"/"%%D" U+00B0; "%%p"/"%%P" U+00B1; any other '%' stays.
OdString replaceStackSymbols(const OdString& text, const TextProps& props);

#endif  // CX_ODMTEXTITERATOR_H
