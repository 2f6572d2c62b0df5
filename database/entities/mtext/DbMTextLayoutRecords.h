// The plain records between MText contents and drawn fragments: text spans, runs, fragments, paragraphs, lines and words.
#ifndef CX_DB_MTEXTLAYOUTRECORDS_H
#define CX_DB_MTEXTLAYOUTRECORDS_H

#include <deque>

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiTextStyle.h"
#include "OdArray.h"
#include "OdCmEntityColor.h"
#include "OdList.h"
#include "OdString.h"

class OdDbDatabase;
class OdGeMatrix3d;
class OdGiCommonDraw;

// A piece of a text that somebody else owns: the text must outlive the span.
class TextSpan
{
 public:
  TextSpan() = default;
  TextSpan(const OdChar* start, int length) : m_start(start), m_length(length) {}

  void set(const OdChar* start, int length)
  {
    m_start = start;
    m_length = length;
  }
  void setLength(int length) { m_length = length; }
  const OdChar* start() const { return m_start; }
  int length() const { return m_length; }
  // The characters of the piece (empty for no start or a length of 0 or less).
  OdString toString() const;

 private:
  const OdChar* m_start = nullptr;
  int m_length = 0;
};

// One tab stop of a paragraph. Kinds: 0 left, 1 centre, 2 right, 3 decimal on
// '.', 4 decimal on ',', 5 decimal on ' '.
struct TabStop
{
  double m_position = 0.0;
  int m_kind = 0;
  // Set for every stop read from a code; an entry built empty has it too.
  bool m_set = true;

  TabStop() = default;
  TabStop(double position, int kind, bool set) : m_position(position), m_kind(kind), m_set(set) {}
};

// The two halves of a stacked fraction and their measured sizes.
struct StackedTextData
{
  TextSpan m_upper;
  TextSpan m_lower;
  // '/', '#' or '^' (0 while the stack is read).
  OdChar m_separator = 0;
  // Measured by the fragment measurement, in drawing units of the text.
  double m_upperInkWidth = 0.0;
  double m_lowerInkWidth = 0.0;
  double m_upperWidth = 0.0;
  double m_lowerWidth = 0.0;
  double m_maxInkWidth = 0.0;
  double m_totalHeight = 0.0;
  double m_upperHeight = 0.0;
  double m_lowerHeight = 0.0;
  double m_upperLeftInk = 0.0;
  double m_lowerLeftInk = 0.0;
  double m_upperRightInk = 0.0;
  double m_lowerRightInk = 0.0;
  // The character given after '~' (0 when none) and the offset measured from it.
  OdChar m_alignChar = 0;
  double m_alignOffset = 0.0;
};
// The name the layout code uses for the same record.
typedef StackedTextData StackedTextProps;

// A drawable run of text: the leading part of every fragment, also drawn on its
// own (the halves of a stacked fraction).
class TextRun
{
 public:
  TextRun();

  // Measures the run once (flag 4: decorations in the box) and stores its box
  // with the position added, its width, height and advance.
  void computeExtents(OdDbDatabase* pDb);
  // The box, width, height and advance from a measured fragment.
  void setExtentsFrom(const class TextProps& fragment);
  // Moves the position and the end points of every present decoration line.
  void transformBy(const OdGeMatrix3d& matrix);
  // The run draws its own underline, overline or strike-through line from the
  // ranges the fragment measured; the style's flag is cleared.
  void setUnderlineFrom(const class TextProps& fragment);
  void setOverlineFrom(const class TextProps& fragment);
  void setStrikeFrom(const class TextProps& fragment);
  void setLineBreak(bool on) { m_lineBreak = on; }

  OdGiTextStyle m_style;
  OdGePoint3d m_position;
  // Text of the run when it is not a plain span of the source (symbols, joined spans).
  OdString m_text;
  OdCmEntityColor m_color;
  double m_width = 0.0;
  double m_height = 0.0;
  OdGePoint3d m_minPoint;
  OdGePoint3d m_maxPoint;
  double m_advance = 0.0;
  bool m_isStackUpper = false;
  bool m_isStackLower = false;
  // The run carries its own decoration line (or, in a parsed fragment, the
  // decoration is on).
  bool m_hasUnderline = false;
  bool m_hasOverline = false;
  bool m_hasStrike = false;
  OdGePoint3d m_underlineStart, m_underlineEnd;
  OdGePoint3d m_overlineStart, m_overlineEnd;
  OdGePoint3d m_strikeStart, m_strikeEnd;
  bool m_extentsValid = false;
  // The fragment is a break or tab mark, or the text of a field.
  bool m_lineBreak = false;
  bool m_tab = false;
  bool m_paragraphBreak = false;
  bool m_columnBreak = false;
  bool m_isField = false;
  // The corners of a field fragment's shading box.
  OdArray<OdGePoint3d> m_fieldBox;
  // Shared array carried with the run; copied, never read here.
  OdArray<TextRun*> m_runArray;
  // Value of the last \A code, never negative.
  int m_alignment = 0;
};

// One fragment of parsed MText: a full copy of the character properties in
// force together with the span of text it covers, plus its measurements.
class TextProps : public TextRun
{
 public:
  TextProps() = default;

  // ---- Measurement (drawing context of the database) ----

  // Fills the measured members; decorationsInBox adds flag 4 to every request.
  void measure(OdDbDatabase* pDb, bool decorationsInBox);
  void measureStack(OdDbDatabase* pDb);
  void computeDecorations();
  // Fills two runs from a stacked fragment; returns the lower half's height.
  double splitStack(TextRun& upper, TextRun& lower) const;
  double leftBearing() const;
  double overhang() const;
  bool hasText() const;
  double lineHeight(bool measured) const;
  double rowHeight(bool measured) const;
  // Same character format: colour, alignment, obliquing, tracking, width
  // factor, height, font and big-font objects and decorations (strict: the
  // style's flags, else the run's own decoration marks).
  bool sameFormat(const TextProps& other, bool strict) const;

  // The fragment's text (an empty string when it has none).
  OdString fragmentText() const;

  double m_extWidth = 0.0;
  double m_extHeight = 0.0;
  double m_inkWidth = 0.0;
  double m_lineHeight = 0.0;
  double m_trailingSpaces = 0.0;
  OdGePoint3d m_extMin;
  OdGePoint3d m_extMax;
  double m_inkLeft = 0.0;
  double m_endPos = 0.0;
  StackedTextData m_stack;
  bool m_isLineEnd = false;
  bool m_isStacked = false;
  bool m_nbspAsCode = false;
  bool m_formatChanged = false;
  bool m_isCjk = false;
  // Kept for the MText layout and copied unchanged.
  bool m_reservedFlag1 = false;
  bool m_reservedFlag2 = false;
  OdInt32 m_reservedInt = 0;
  OdInt16 m_reservedShort = 0;
  // The fragment's text: a span of the source, or of m_text once symbols or
  // escapes were joined.
  const OdChar* m_textStart = nullptr;
  int m_textLength = 0;
  // The span of the source (codes included) that the fragment came from.
  const OdChar* m_sourceStart = nullptr;
  int m_sourceLength = 0;
  // The text since the last paragraph, line or tab break (kept by the layout).
  TextSpan m_piece;
  double m_obliqueLeft = 0.0;
  double m_obliqueRight = 0.0;
  double m_underlineFrom = 0.0;
  double m_underlineTo = 0.0;
  double m_overlineFrom = 0.0;
  double m_overlineTo = 0.0;
};

// The group stack of a parse: its back is the properties in force.
typedef std::deque<TextProps> TextPropsStack;

// The settings of one paragraph, collected from paragraph codes.
class ParagraphProps
{
 public:
  double rightIndent() const { return m_rightIndent; }
  // The style when line spacing was given, else 0.
  int lineSpacingStyle() const { return m_hasSpacing ? m_spacingKind : 0; }
  double lineSpacingFactor() const { return m_spacingValue; }
  bool isAlignmentSet() const { return m_hasAlignment; }
  int alignment() const { return m_alignment; }
  // 0 when not given; a given value within 1e-10 of zero stands for a
  // sixteenth of the default tab interval.
  double spaceBefore() const;
  double spaceAfter() const;
  // First-line indent plus left indent, never negative.
  double firstLineStart() const;
  // The left indent, never negative.
  double leftIndent() const { return m_leftIndent < 0.0 ? 0.0 : m_leftIndent; }
  const OdArray<TabStop>& tabStops() const { return m_tabs; }
  bool hasNegativeFirstLineIndent() const { return m_firstIndent < 0.0; }

  // The next tab stop after position and beyond minimum: an explicit stop
  // when one fits, else the next default stop. Always true.
  bool nextTabStop(TabStop& out, bool defaultOnly, double minimum, double position) const;

  double m_firstIndent = 0.0;
  double m_leftIndent = 0.0;
  double m_rightIndent = 0.0;
  // Interval of default tab stops: 4 text heights in the first paragraph.
  double m_defaultTab = 0.0;
  OdArray<TabStop> m_tabs;
  // Given in the extended form ("\px"): indents and tabs in text heights.
  bool m_extended = false;
  // 1 left, 2 centre, 3 right, 4 justified, 5 distributed.
  int m_alignment = 0;
  double m_spaceBefore = 0.0;
  double m_spaceAfter = 0.0;
  // 1 exact, 2 at least, 3 multiple.
  int m_spacingKind = 0;
  double m_spacingValue = 0.0;
  bool m_hasAlignment = false;
  bool m_hasSpaceBefore = false;
  bool m_hasSpaceAfter = false;
  bool m_hasSpacing = false;
  bool m_hasIndents = false;
};

// A group of runs that wraps as one (pointers into the run list, which must
// outlive the word).
class TextWord
{
 public:
  bool isEmpty() const { return m_runs.isEmpty(); }

  double m_values[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  OdInt32 m_value = 0;
  OdArray<TextProps*> m_runs;
  bool m_flag1 = true;
  bool m_flag2 = false;
};

// One wrapped line: the word wrap computes its advance, depth and ascent.
class TextLine
{
 public:
  double advance() const { return m_values[0]; }
  double depth() const { return m_values[2]; }
  double ascent() const { return m_values[3]; }
  bool isColumnBreak() const { return m_flags[2]; }

  double m_values[11] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  OdArray<TextWord> m_words;
  OdInt32 m_value = 0;
  double m_values2[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  OdInt32 m_lineSpacingStyle = 0;
  bool m_flags[5] = {false, false, false, false, false};
};

// A paragraph's settings and the lines wrapped from it.
class TextParagraph : public ParagraphProps
{
 public:
  OdArray<TextLine> m_lines;
};

// ---- Layout helpers over plain values ----

// Horizontal alignment of an attachment point (1..9, rows of three from the
// top left): 0 left, 1 centre, 2 right.
int oddbMTextHorizontalAlignment(int attachment);
// Vertical alignment of an attachment point: 3 top, 2 middle, 1 bottom.
int oddbMTextVerticalAlignment(int attachment);
// The axes the text is laid out in. Without view orientation x is the
// direction and z the normal as stored; oriented to a viewport they are the
// world axes (TILEMODE set or no viewport) or the world axes through the
// viewport's eye-to-model transform (pEyeToModel). y = z x x, normalised unless
// of zero length; x and z are not normalised.
void oddbMTextTextAxes(const OdGeVector3d& direction, const OdGeVector3d& normal,
                       bool viewOriented, bool tileMode, const OdGeMatrix3d* pEyeToModel,
                       OdGeVector3d& xAxis, OdGeVector3d& yAxis, OdGeVector3d& zAxis);

// Draws a stacked fragment: both halves as raw text with the matrix's z axis as
// normal and x axis as direction, the fraction line after the upper half.
void drawStackedFragment(const TextProps& fragment, OdGiCommonDraw* pDraw, OdDbDatabase* pDb,
                         const OdGeMatrix3d& matrix);

#endif  // CX_DB_MTEXTLAYOUTRECORDS_H
