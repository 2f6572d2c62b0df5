// Writers of MText format codes: font, format, paragraph, spacing and stack codes that the parse reads back.
#ifndef CX_DBMTEXTCODESWRITER_H
#define CX_DBMTEXTCODESWRITER_H

#include "OdString.h"

class OdDbDatabase;
class OdGiTextStyle;
class OdMTextIterator;
class ParagraphProps;
class TextProps;
class TextRun;
struct StackedTextData;

// "%f" text without trailing zeros and point, followed by ','; a text without
// '.' comes back unchanged.
OdString trimNumberText(const OdString& text);

// "\F" and the file name (with ",big font" when there is one) for a style
// named by file, else "\f", the typeface and its "|b|i|c|p" options; empty
// without a name.
OdString buildFontCode(const OdGiTextStyle& style);

// The codes that change the base properties into the fragment's: alignment,
// font, height, obliquing, width, tracking, underline, overline,
// strike-through and colour, each only when it differs.
OdString buildFormatCodes(const TextProps& fragment, const TextRun& base);

// Appends the fragment's codes and text to out. openGroup is the fragment
// whose "{" is still open (null for none): a fragment of the same format goes
// into it, any other closes it first.
void appendFragmentCodes(OdString& out, const TextProps& fragment, const TextProps*& openGroup,
                         const TextRun& base);

// "\px..." (or classic "\p...") for the paragraph's indents, spacing,
// alignment and tabs; empty when nothing is set.
OdString buildParagraphCode(const ParagraphProps& paragraph, bool classic);

// With stretch: a group of spaces widened to `width`; without: a first-line
// indent code of `width`. Empty when a space has no width in the style.
OdString buildSpacingCode(const OdGiTextStyle& style, OdDbDatabase* pDb, bool stretch,
                          double width);
// Spaces that fill `width` in the style (empty when they cannot).
OdString buildSpaceFiller(const OdGiTextStyle& style, OdDbDatabase* pDb, double width);

// prefix + "\S" + upper half + separator + lower half + ";"; characters that
// the parse reads as codes inside a stack are escaped.
OdString buildStackCode(const OdString& prefix, const StackedTextData& stack);

// The contents with every absolute height code made relative to `height`.
OdString rescaleHeightCodes(OdMTextIterator& iterator, double height);

#endif  // CX_DBMTEXTCODESWRITER_H
