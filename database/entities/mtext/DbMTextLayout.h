// The MText layout: words, line breaking, line pitch, placement of the lines and the fragments drawn.
#ifndef CX_DBMTEXTLAYOUT_H
#define CX_DBMTEXTLAYOUT_H

#include <list>

#include "DbMTextLayoutRecords.h"
#include "Ge/OdGePoint3d.h"
#include "Gi/OdGiTextStyle.h"
#include "OdArray.h"
#include "OdList.h"
#include "OdMTextRendererData.h"
#include "OdString.h"

class OdDbDatabase;
class OdGiCommonDraw;
class OdGiWorldDraw;

// A run sequence between break opportunities; the runs belong to the layout.
class OdMTextWord
{
 public:
  OdArray<TextProps*> runs;
  double advance = 0.0;
  double width = 0.0;
  double leadOffset = 0.0;
  double leftOverhang = 0.0;
  double height = 0.0;
  int vAlign = 0;
  bool merged = false;
  bool vertical = false;

  bool isEmpty() const { return runs.isEmpty(); }
  // The first run is a tab mark.
  bool isTab() const;
  // The first run is a line, paragraph or column break.
  bool isLineBreak() const;
  // Sums the run measures; first: measured as the first word of a line.
  void measure(bool first);
};

class OdMTextLine
{
 public:
  OdArray<OdMTextWord> words;
  double pitch = 0.0;
  double advance = 0.0;
  double visibleWidth = 0.0;
  double ascent = 0.0;
  double ascentTextSize = 0.0;
  double descent = 0.0;
  double maxTextSize = 0.0;
  double stackHeight = 0.0;
  double lineGap = 0.0;
  double leadOffset = 0.0;
  double trailingBlank = 0.0;
  int spacingStyle = 0;
  bool lastOfParagraph = false;
  bool endsWithColumnBreak = false;
  bool vertical = false;
  double xOffset = 0.0;

  bool isEmpty() const { return words.isEmpty(); }
  // Adds the word's runs, one line word per stretch that draws together.
  void addWord(const OdMTextWord& word);
  // Run advances less the lead offset and the last text run's trailing blank.
  double width() const;
  void measurePitch(bool first, const OdMTextRendererData& data, const OdMTextLine* pPrevious,
                    const ParagraphProps& paragraph, bool adjust);
  // What an at-least line adds to the pitch of the line after it.
  double carryForFactor(double factor) const;
};

class OdMTextParagraph
{
 public:
  ParagraphProps format;
  OdArray<OdMTextLine> lines;
};

// One drawn piece of text in world coordinates.
class OdDbMTextFragment
{
 public:
  OdGiTextStyle style;
  OdString text;
  OdGePoint3d location;
  bool underlined = false;
  bool overlined = false;
  bool struckThrough = false;
  OdGePoint3d underlinePoints[2];
  OdGePoint3d overlinePoints[2];
  OdGePoint3d strikePoints[2];
  bool lineEnd = false;
  bool tab = false;
  bool paragraphStart = false;
  bool columnBreak = false;
  bool field = false;
  OdCmEntityColor color;
  OdGePoint3d box[4];
};
typedef OdArray<OdDbMTextFragment> OdDbMTextFragmentArray;

// Whether neighbouring fragments of equal format are joined (on by default).
void oddbSetMTextFragmentMerging(bool on);
bool oddbMTextFragmentMerging();

// Layout of one MText's contents. The layout owns the runs its words point to.
class OdMTextLayout
{
 public:
  OdMTextLayout(OdDbDatabase* pDb, OdMTextRendererData& data);

  // "\~" to a no-break space, escaped backslashes kept.
  static OdString prepareContents(const OdString& contents);

  // Parses the contents from the base style into runs and paragraph formats.
  void parse(const OdGiTextStyle& baseStyle, const OdCmEntityColor& color);
  void groupWords();
  void breakLines(OdMTextParagraph& paragraph, OdArray<OdMTextWord>& words);
  // Pieces of an over-long word: all but the last become full lines.
  OdMTextWord splitWord(OdMTextParagraph& paragraph, const OdMTextWord& word, double wrapWidth);
  // Pitches and sizes of the whole text into the renderer data.
  void computeExtents();

  // Whole layout of left-to-right text into fragments (world coordinates).
  void layoutHorizontal(const OdGiTextStyle& baseStyle, const OdCmEntityColor& color,
                        OdDbMTextFragmentArray& fragments);

  // The shading box of every field fragment, around its text in the text's plane.
  static void computeFieldBoxes(OdDbDatabase* pDb, const OdMTextRendererData& data,
                                OdDbMTextFragmentArray& fragments);
  static void mergeFragments(const OdDbMTextFragmentArray& from, OdDbMTextFragmentArray& to);
  // Draws text, underline, overline and strike-through of each fragment, the
  // grey box of field text first; the database is the draw's, else pEntityDb.
  static void drawFragments(OdGiWorldDraw* pDraw, OdDbDatabase* pEntityDb, const OdMTextRendererData& data,
                            const OdDbMTextFragmentArray& fragments);

  const OdArray<OdMTextParagraph>& paragraphs() const { return m_paragraphs; }

 private:
  void placeParagraph(const OdMTextParagraph& paragraph, double& x0, double& y, bool& centred,
                      bool& right, OdDbMTextFragmentArray& fragments);
  void placeLine(const OdMTextParagraph& paragraph, const OdMTextLine& line, bool firstLine,
                 double x, double& y, bool centred, bool right, OdDbMTextFragmentArray& fragments);
  void emitWord(const OdMTextWord& word, bool lastWord, bool paragraphStart, double x, double y,
                OdDbMTextFragmentArray& fragments);
  // Emits a word spread by `extra` per character (kind 5) or per blank (kind 4); returns the new x.
  double emitJustifiedWord(const OdMTextWord& word, int kind, double extra, bool paragraphStart, double x,
                           double y, OdDbMTextFragmentArray& fragments);
  TextProps* newRun(const TextProps& from);
  // Gives the tab of words[index] its advance from x to its stop; false when
  // the word (a tab alone) is to be skipped.
  bool resolveTab(OdArray<OdMTextWord>& words, unsigned index, const ParagraphProps& format, double x,
                  double xPrime, double wrapWidth, bool lineEmpty, bool& hangingDone);
  bool wrapping() const;

  OdDbDatabase* m_pDb;
  OdMTextRendererData& m_data;
  OdString m_contents;
  std::list<TextProps> m_runs;
  std::list<OdString> m_texts;
  OdArray<ParagraphProps> m_formats;
  OdArray<OdMTextParagraph> m_paragraphs;
};

#endif  // CX_DBMTEXTLAYOUT_H
