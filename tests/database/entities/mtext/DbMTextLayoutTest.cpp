// Tests of the MText layout: words, line breaking, split words, line pitch, placement and drawing, with a test-written SHX font.
#include <gtest/gtest.h>

#include "OdInputLimits.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../../dbroot/ShxFontWriter.h"
#include "../../../dbroot/ShxTestSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "../../fields/MTextParseTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "DbMTextLayout.h"
#include "DbMTextProperties.h"
#include "Gi/OdGiTextExtentsCache.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbMText.h"
#include "OdDbMTextImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdFontTable.h"
#include "OdShxFont.h"
#include "OdTrueTypeFontDescriptor.h"

namespace
{
const double kTol = 1e-9;

// Font units of 1/8 of the height: at text height 2 a unit is 0.25.
// 'A' an open box 4 wide (advance 6: 1.5 at height 2, ink 1.0), 'B' a stroke
// at its start (advance 3: 0.75), ' ' a move of 4 (1.0).
ShxFontWriter::Bytes fontBytes()
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("MTextLayout", {8, 2, 0, 0});
  w.shape('A', "A", {0x84, 0x40, 0x8C, 2, 0x20});
  w.shape('B', "B", {0x84, 2, 0x8C, 0x30});
  w.shape(' ', "space", {2, 0x40});
  return w.bytes();
}

// The texts of each line of each paragraph, a line as one string.
std::vector<std::vector<std::string>> lineTexts(const OdMTextLayout& layout)
{
  std::vector<std::vector<std::string>> out;
  for (const OdMTextParagraph& p : layout.paragraphs())
  {
    out.emplace_back();
    for (const OdMTextLine& line : p.lines)
    {
      std::string text;
      for (const OdMTextWord& w : line.words)
        for (const TextProps* r : w.runs)
          if (r->m_textStart && r->m_textLength > 0) text += mtexttest::utf8(r->fragmentText());
      out.back().push_back(text);
    }
  }
  return out;
}

class MTextLayoutTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    OdGiTextExtentsCache::instance().clear();
    m_bytes = fontBytes();
    m_pFont = shxtest::loadFont(m_bytes);
    ASSERT_FALSE(m_pFont.isNull());
    m_style.setFileName(OdString(L"mtext-layout.shx"));
    m_style.setFont(m_pFont.get());
    m_style.setTrackingPercent(1.0);
    m_data.textHeight = 2.0;
  }
  void TearDown() override { OdGiTextExtentsCache::instance().clear(); }

  // Parses and breaks the contents at the width.
  OdMTextLayout& laidOut(const wchar_t* contents, double width)
  {
    m_data.contents = OdString(contents);
    m_data.width = width;
    m_layout.reset(new OdMTextLayout(nullptr, m_data));
    OdCmEntityColor color;
    color.setColorIndex(256);
    m_layout->parse(m_style, color);
    m_layout->groupWords();
    m_layout->computeExtents();
    return *m_layout;
  }

  ShxFontWriter::Bytes m_bytes;
  OdShxFontPtr m_pFont;
  OdGiTextStyle m_style;
  OdMTextRendererData m_data;
  std::unique_ptr<OdMTextLayout> m_layout;
};

struct BreakCase
{
  const wchar_t* contents;
  double width;
  std::vector<std::vector<std::string>> lines;
};

// "AA " is 4 long with a visible width of 2.5; "AA" 3 long, visible 2.5.
TEST_F(MTextLayoutTest, LinesBreakAtTheWidth)
{
  const BreakCase cases[] = {
      // No width: no wrapping at all.
      {L"AA AA AA", 0.0, {{"AA AA AA"}}},
      // A word goes to the next line when its visible end passes the width.
      {L"AA AA AA", 6.0, {{"AA ", "AA ", "AA"}}},
      {L"AA AA AA", 6.5, {{"AA AA ", "AA"}}},
      {L"AA AA AA", 10.4, {{"AA AA ", "AA"}}},
      {L"AA AA AA", 10.5, {{"AA AA AA"}}},
      // A word wider than the width stays whole on its own line.
      {L"AAAA AA", 2.0, {{"AAAA ", "AA"}}},
      // Height at least ten times the width: nothing wraps.
      {L"AA AA AA", 0.2, {{"AA AA AA"}}},
      // Paragraphs and line breaks.
      {L"AA\\PAA AA", 6.0, {{"AA"}, {"AA ", "AA"}}},
      {L"AA\\PAA\\PAA", 0.0, {{"AA"}, {"AA"}, {"AA"}}},
      {L"AB\nBA", 0.0, {{"AB", "BA"}}},
      // A right indent narrows the wrapping width.
      {L"\\pxi0,l0,r4;AA AA AA", 10.5, {{"AA ", "AA ", "AA"}}},
  };
  for (const BreakCase& c : cases)
  {
    SCOPED_TRACE(mtexttest::utf8(OdString(c.contents)) + " at " + std::to_string(c.width));
    EXPECT_EQ(c.lines, lineTexts(laidOut(c.contents, c.width)));
  }
}

TEST_F(MTextLayoutTest, LongWordsSplitWhenAsked)
{
  // "AAAA": advance 6, visible 5.5. At 3.2 the first piece holds what fits
  // (estimate 3, shrunk to 2), the rest continues the line.
  m_data.splitLongWords = 1;
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"AA", "AA"}}), lineTexts(laidOut(L"AAAA", 3.2)));
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"A", "A", "A", "A"}}), lineTexts(laidOut(L"AAAA", 1.2)));
  m_data.splitLongWords = 0;
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"AAAA"}}), lineTexts(laidOut(L"AAAA", 1.2)));
}

TEST_F(MTextLayoutTest, SplittingARunOfNoAdvanceEnds)
{
  // 'Z' is not in the font: the run measures no advance at all.
  OdMTextLayout& layout = laidOut(L"", 1.0);
  const OdString text(L"ZZZZ");
  TextProps run;
  run.m_style = m_style;
  run.m_style.setTextSize(2.0);
  run.m_textStart = text.c_str();
  run.m_textLength = text.getLength();
  run.measure(nullptr, false);
  ASSERT_EQ(0.0, run.m_extWidth);
  OdMTextWord word;
  word.runs.push_back(&run);
  OdMTextParagraph paragraph;
  const OdMTextWord tail = layout.splitWord(paragraph, word, 1.0);
  EXPECT_TRUE(paragraph.lines.isEmpty());
  ASSERT_EQ(1u, tail.runs.size());
  EXPECT_EQ(4, tail.runs[0]->m_textLength);
  // A width that is no number ends too, every character kept once.
  OdMTextParagraph other;
  const OdMTextWord rest = layout.splitWord(other, word, std::nan(""));
  int kept = 0;
  for (const OdMTextLine& line : other.lines)
    for (const OdMTextWord& w : line.words)
      for (const TextProps* r : w.runs) kept += r->m_textLength;
  for (const TextProps* r : rest.runs) kept += r->m_textLength;
  EXPECT_EQ(4, kept);
}

TEST_F(MTextLayoutTest, UnusableSizesLayOutWithoutFault)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const wchar_t* contents;
    double width, height;
    bool split;
  };
  // Every character of an over-long word on its own line at most.
  const Case cases[] = {
      {L"AAAA AB", nan, 2.0, true},     {L"AAAA AB", inf, 2.0, true},  {L"AAAA AB", -5.0, 2.0, true},
      {L"AAAA AB", 1e-300, 2.0, true},  {L"AAAA AB", 3.0, nan, true},  {L"AAAA AB", 3.0, 0.0, true},
      {L"\\pxr10;AAAA AB", 3.0, 2.0, true}, {L"A\tB\tA", 1e-300, 2.0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.height));
    m_data.splitLongWords = c.split ? 1 : 0;
    m_data.textHeight = c.height;
    OdMTextLayout& layout = laidOut(c.contents, c.width);
    size_t lines = 0;
    for (const OdMTextParagraph& p : layout.paragraphs()) lines += p.lines.size();
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 7u);
  }
}

// Contents beyond the layout limit are not laid out (the entity keeps them).
TEST_F(MTextLayoutTest, HugeContentsAreLaidOutUpToTheLimit)
{
  const int limit = OdInputLimits::kMaxMTextLayoutCharacters;
  std::wstring text;
  for (int i = 0; i < limit / 8 + 100; ++i) text += L"AAAAAAA ";
  OdMTextLayout& layout = laidOut(text.c_str(), 0.0);
  std::size_t characters = 0;
  for (const std::vector<std::string>& paragraph : lineTexts(layout))
    for (const std::string& piece : paragraph) characters += piece.size();
  EXPECT_EQ(std::size_t(limit), characters);
  EXPECT_EQ(OdString(text.c_str()), m_data.contents);
}

TEST_F(MTextLayoutTest, WidthFactorsAreLaidOutWithinLimits)
{
  struct Case
  {
    const wchar_t* contents;
    double width;
  };
  // One 'A' has a visible width of 1.0 at factor 1.
  const Case cases[] = {{L"\\W10;A", 4.0}, {L"\\W0.1;A", 0.25}, {L"\\W2;A", 2.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(mtexttest::utf8(OdString(c.contents)));
    laidOut(c.contents, 0.0);
    EXPECT_NEAR(c.width, m_data.actualWidth, kTol);
  }
}

TEST_F(MTextLayoutTest, LinePitches)
{
  // Exact spacing, factor 1, height 2: 2, then 10/3 per line; a third of
  // the height below the last line.
  m_data.lineSpacingStyle = 2;
  OdMTextLayout& exact = laidOut(L"AA\\PAA\\PAA", 0.0);
  ASSERT_EQ(3u, exact.paragraphs().size());
  EXPECT_NEAR(2.0, exact.paragraphs()[0].lines[0].pitch, kTol);
  EXPECT_NEAR(10.0 / 3.0, exact.paragraphs()[1].lines[0].pitch, kTol);
  EXPECT_NEAR(10.0 / 3.0, exact.paragraphs()[2].lines[0].pitch, kTol);
  EXPECT_NEAR(2.0 + 20.0 / 3.0 + 2.0 / 3.0, m_data.actualHeight, kTol);
  EXPECT_NEAR(2.5, m_data.actualWidth, kTol);

  // At least, factor 1: the first line its ascent (the text size), later
  // lines h/3 + the previous line's carry (T/3) + their ascent.
  m_data.lineSpacingStyle = 1;
  OdMTextLayout& atLeast = laidOut(L"AA\\PAA", 0.0);
  EXPECT_NEAR(2.0, atLeast.paragraphs()[0].lines[0].pitch, kTol);
  EXPECT_NEAR(2.0 / 3.0 + 2.0 / 3.0 + 2.0, atLeast.paragraphs()[1].lines[0].pitch, kTol);

  // Two paragraph marks give an empty line whose pitch counts.
  OdMTextLayout& empty = laidOut(L"AA\\P\\PAA", 0.0);
  ASSERT_EQ(3u, empty.paragraphs().size());
  EXPECT_EQ(1u, empty.paragraphs()[1].lines.size());
}

TEST_F(MTextLayoutTest, PreparedContentsKeepEscapedBackslashes)
{
  EXPECT_EQ(OdString(L"a\x00A0" L"b"), OdMTextLayout::prepareContents(OdString(L"a\\~b")));
  EXPECT_EQ(OdString(L"a\\\\~b"), OdMTextLayout::prepareContents(OdString(L"a\\\\~b")));
  EXPECT_EQ(OdString(L"\\\\\x00A0"), OdMTextLayout::prepareContents(OdString(L"\\\\\\~")));
}

TEST_F(MTextLayoutTest, AttachmentPlacesTheBlock)
{
  // "AA AA" on one line at width 0: top-left at the location, the base line a
  // pitch (2) below; middle-centre moves up by half the height and left by
  // half the line width (the visible 6.5).
  struct Case
  {
    int attachment;
    double x, y;
  };
  const Case cases[] = {{1, 0.0, -2.0}, {5, -3.25, 0.0}, {9, -6.5, 2.0}, {3, -6.5, -2.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.attachment);
    m_data.contents = OdString(L"AA AA");
    m_data.width = 0.0;
    m_data.attachment = OdUInt8(c.attachment);
    m_data.lineSpacingStyle = 2;
    OdMTextLayout layout(nullptr, m_data);
    OdCmEntityColor color;
    color.setColorIndex(256);
    OdDbMTextFragmentArray fragments;
    layout.layoutHorizontal(m_style, color, fragments);
    // One text of height 2, a third of it below for exact spacing.
    EXPECT_NEAR(2.0 + 2.0 / 3.0, m_data.actualHeight, kTol);
    ASSERT_EQ(1u, fragments.size());
    EXPECT_EQ("AA AA", mtexttest::utf8(fragments[0].text));
    const double raise = c.attachment >= 7 ? m_data.actualHeight : (c.attachment >= 4 ? m_data.actualHeight / 2.0 : 0.0);
    EXPECT_NEAR(c.x, fragments[0].location.x, kTol);
    EXPECT_NEAR(raise - 2.0, fragments[0].location.y, kTol);
    (void)c.y;
  }
}

TEST_F(MTextLayoutTest, FormatsInTurnGiveFragmentsInTurn)
{
  m_data.contents = OdString(L"A{\\C1;B}A");
  OdCmEntityColor color;
  color.setColorIndex(256);
  OdDbMTextFragmentArray fragments;
  OdMTextLayout(nullptr, m_data).layoutHorizontal(m_style, color, fragments);
  // Three formats in turn: three fragments, placed one after the other.
  ASSERT_EQ(3u, fragments.size());
  EXPECT_NEAR(0.0, fragments[0].location.x, kTol);
  EXPECT_NEAR(1.5, fragments[1].location.x, kTol);
  EXPECT_NEAR(2.25, fragments[2].location.x, kTol);

}

TEST_F(MTextLayoutTest, JustifiedAndDistributedLines)
{
  struct Case
  {
    const wchar_t* contents;
    double width;
    // Text and x of each fragment.
    std::vector<std::pair<std::string, double>> fragments;
  };
  const Case cases[] = {
      // Justified: the 0.5 left on the first line goes to its one blank; the
      // paragraph's last line is not spread.
      {L"\\pxqj;AA AA AA", 7.0, {{"AA ", 0.0}, {"AA", 4.5}, {"AA", 0.0}}},
      // A one-line justified paragraph stays as it is.
      {L"\\pxqj;AA AA", 7.0, {{"AA AA", 0.0}}},
      // Distributed: every character apart, the 3 left over three gaps.
      {L"\\pxqd;AAAA", 8.5, {{"A", 0.0}, {"A", 2.5}, {"A", 5.0}, {"A", 7.5}}},
      // A single character cannot be spread: it is centred.
      {L"\\pxqd;A", 10.0, {{"A", 4.5}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(mtexttest::utf8(OdString(c.contents)));
    m_data.contents = OdString(c.contents);
    m_data.width = c.width;
    OdCmEntityColor color;
    color.setColorIndex(256);
    OdDbMTextFragmentArray fragments;
    OdMTextLayout(nullptr, m_data).layoutHorizontal(m_style, color, fragments);
    std::vector<std::pair<std::string, double>> got;
    for (const OdDbMTextFragment& f : fragments)
      got.emplace_back(mtexttest::utf8(f.text), std::round(f.location.x * 1e6) / 1e6);
    EXPECT_EQ(c.fragments, got);
  }
}

TEST_F(MTextLayoutTest, TabsMoveTheTextToTheirStops)
{
  struct Case
  {
    const wchar_t* contents;
    double width;
    // x of the text after the tab.
    double x;
  };
  // "A" ends at 1.5; stops in text heights (2) in the extended form.
  const Case cases[] = {
      // Default stops every 4 text heights.
      {L"A\tBB", 0.0, 8.0},
      {L"\\pxt5;A\tBB", 0.0, 10.0},
      // Right and centre stops take the text's visible width (0.75 for "BB").
      {L"\\pxtr5;A\tBB", 0.0, 9.25},
      {L"\\pxtc5;A\tBB", 0.0, 9.625},
      // Decimal: the text before the '.' ends at the stop ("BA" is 2.25 long).
      {L"\\pxtD.5;A\tBA.A", 0.0, 7.75},
      // A stop beyond the wrapping width: the next default stop instead.
      {L"\\pxt5;A\tBB", 9.0, 8.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(mtexttest::utf8(OdString(c.contents)));
    m_data.contents = OdString(c.contents);
    m_data.width = c.width;
    OdCmEntityColor color;
    color.setColorIndex(256);
    OdDbMTextFragmentArray fragments;
    OdMTextLayout(nullptr, m_data).layoutHorizontal(m_style, color, fragments);
    ASSERT_EQ(3u, fragments.size());
    EXPECT_TRUE(fragments[1].tab);
    EXPECT_NEAR(1.5, fragments[1].location.x, kTol);
    EXPECT_NEAR(c.x, fragments[2].location.x, kTol);
  }
}

TEST_F(MTextLayoutTest, UnderlineStopsAtTheLastVisibleCharacterOfALine)
{
  // "AA " underlined, then an underlined blank in another colour.
  struct Case
  {
    const wchar_t* contents;
    double underlineEnd;
  };
  // The underline of "AA" runs to its end position 3; with the blank to 4.
  const Case cases[] = {{L"\\LAA {\\C1; }", 3.0}, {L"\\LAA {\\C1; }B", 4.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(mtexttest::utf8(OdString(c.contents)));
    m_data.contents = OdString(c.contents);
    OdCmEntityColor color;
    color.setColorIndex(256);
    OdDbMTextFragmentArray fragments;
    OdMTextLayout(nullptr, m_data).layoutHorizontal(m_style, color, fragments);
    ASSERT_LE(2u, fragments.size());
    ASSERT_TRUE(fragments[0].underlined);
    EXPECT_NEAR(c.underlineEnd, fragments[0].underlinePoints[1].x, kTol);
    if (fragments.size() == 2)
    {
      EXPECT_FALSE(fragments[1].underlined);
    }
  }
}

TEST(MTextFragmentMerge, NeighboursOfOneFormatJoin)
{
  // Fragments given as letters: '-' a tab, 'r' red, 'f' a field, '_' underlined.
  struct Case
  {
    const char* fragments;
    std::vector<std::string> merged;
  };
  const Case cases[] = {
      {"AB", {"AB"}},
      {"A_B_", {"AB"}},
      {"A-B", {"A", "", "B"}},
      {"ArB", {"A", "B"}},
      {"AfB", {"A", "B"}},
      {"A_B", {"A", "B"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.fragments);
    OdDbMTextFragmentArray from, to;
    double x = 0.0;
    for (const char* p = c.fragments; *p; ++p)
    {
      if (*p == 'r')
        from.last().color.setColorIndex(1);
      else if (*p == 'f')
        from.last().field = true;
      else if (*p == '_')
      {
        from.last().underlined = true;
        from.last().underlinePoints[0] = from.last().location;
        from.last().underlinePoints[1] = from.last().location + OdGeVector3d(1.0, 0.0, 0.0);
      }
      else
      {
        OdDbMTextFragment f;
        f.color.setColorIndex(256);
        f.tab = *p == '-';
        if (!f.tab) f.text = OdString(std::string(1, *p).c_str());
        f.location = OdGePoint3d(x, 0.0, 0.0);
        x += 1.0;
        from.push_back(f);
      }
    }
    OdMTextLayout::mergeFragments(from, to);
    std::vector<std::string> texts;
    for (const OdDbMTextFragment& f : to) texts.push_back(mtexttest::utf8(f.text));
    EXPECT_EQ(c.merged, texts);
    // A joined underline runs to the end of the last fragment's line.
    if (to.size() == 1 && to[0].underlined)
    {
      EXPECT_NEAR(2.0, to[0].underlinePoints[1].x, kTol);
    }
  }
}

TEST_F(MTextLayoutTest, PlaneCarriesTheFragments)
{
  m_data.contents = OdString(L"AA");
  m_data.location = OdGePoint3d(1.0, 2.0, 3.0);
  m_data.direction = OdGeVector3d(0.0, 1.0, 0.0);
  OdCmEntityColor color;
  color.setColorIndex(256);
  OdDbMTextFragmentArray fragments;
  OdMTextLayout(nullptr, m_data).layoutHorizontal(m_style, color, fragments);
  ASSERT_EQ(1u, fragments.size());
  // Two below the location along the plane's y (world -x), rotated about the location.
  EXPECT_TRUE(fragments[0].location.isEqualTo(OdGePoint3d(3.0, 2.0, 3.0)))
      << fragments[0].location.x << " " << fragments[0].location.y;
}

// ---------------------------------------------------------------------------
// The entity in a drawing

class MTextDrawTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
    OdGiTextExtentsCache::instance().clear();
    m_fontBytes = fontBytes();
    OdStreamBufPtr pStream = ShxFontWriter::stream(m_fontBytes);
    OdShxFontPtr pFont = odShxCreateFont(pStream.get());
    ASSERT_FALSE(pFont.isNull());
    const OdString file(L"mtextlayout.shx");
    const OdString key = OdFontTable::makeKey(OdTrueTypeFontDescriptor(0, file, OdString()));
    odGetFontTable()->add(key, pFont.get(), file);
    OdDbSymbolTablePtr pTable = m_pDb->getTextStyleTableId().openObject(kOpenForWrite);
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(OdString(L"MTEXTLAYOUT"));
    pStyle->setFileName(file);
    m_styleId = pTable->add(pStyle);
  }
  void TearDown() override
  {
    OdGiTextExtentsCache::instance().clear();
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  OdDbMTextPtr added(const wchar_t* contents)
  {
    OdDbMTextPtr p = OdDbMText::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    p->setTextStyle(m_styleId);
    p->setTextHeight(2.0);
    p->setContents(OdString(contents));
    return p;
  }

  ShxFontWriter::Bytes m_fontBytes;
  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_styleId;
};

TEST_F(MTextDrawTest, DrawingGivesTheFragmentsAtTheirPlaces)
{
  OdDbMTextPtr p = added(L"AA AA AA");
  p->setWidth(6.5);
  p->setLocation(OdGePoint3d(10.0, 20.0, 0.0));
  p->setLineSpacingStyle(2);
  recording_draw::RecordingDraw draw;
  draw.ctx.pDb = m_pDb.get();
  EXPECT_TRUE(p->worldDraw(&draw));
  std::vector<std::string> texts;
  for (const std::string& call : draw.calls)
    if (call.rfind("styletext", 0) == 0) texts.push_back(call.substr(0, call.find(" raw")));
  // Lines at pitch 2, then 10/3; the trailing blank of a line's end is not drawn.
  const std::vector<std::string> expected = {"styletext (10,18,0)(0,0,1)(1,0,0) 'AA AA'",
                                             "styletext (10,14.6667,0)(0,0,1)(1,0,0) 'AA'"};
  EXPECT_EQ(expected, texts);
  EXPECT_NEAR(6.5, p->actualWidth(), kTol);
  EXPECT_NEAR(2.0 + 10.0 / 3.0 + 2.0 / 3.0, p->actualHeight(), kTol);

  // A change of the contents lays the text out again.
  p->setContents(OdString(L"B"));
  recording_draw::RecordingDraw again;
  again.ctx.pDb = m_pDb.get();
  p->worldDraw(&again);
  bool found = false;
  for (const std::string& call : again.calls) found = found || call.find("'B'") != std::string::npos;
  EXPECT_TRUE(found);
}

struct DraggingDraw : recording_draw::RecordingDraw
{
  bool isDragging() const override { return true; }
};

TEST_F(MTextDrawTest, LongTextDraggedShowsItsFrame)
{
  struct Case
  {
    int length;
    double width;
    bool frameOnly;
  };
  const Case cases[] = {{1000, 4.0, false}, {1001, 4.0, true}, {1001, 0.0, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.length);
    OdDbMTextPtr p = added(L"");
    p->setContents(OdString(std::string(std::size_t(c.length), 'A').c_str()));
    p->setWidth(c.width);
    p->setDefinedHeight(3.0);
    p->setAttachment(OdDbMText::kMiddleCenter);
    DraggingDraw draw;
    draw.ctx.pDb = m_pDb.get();
    p->worldDraw(&draw);
    bool text = false;
    std::string frame;
    for (const std::string& call : draw.calls)
    {
      text = text || call.rfind("styletext", 0) == 0;
      if (call.rfind("polyline", 0) == 0) frame = call;
    }
    EXPECT_EQ(!c.frameOnly, text);
    if (c.frameOnly)
    {
      EXPECT_EQ("polyline 5[(-2,1.5,0)(2,1.5,0)(2,-1.5,0)(-2,-1.5,0)(-2,1.5,0)] m-1", frame);
    }
  }
}

TEST_F(MTextDrawTest, FieldShadingAndLinesByKindOfDraw)
{
  // A field fragment "AB" underlined, then an underlined tab.
  OdDbMTextFragmentArray fragments(2);
  OdDbMTextFragment field;
  field.text = OdString(L"AB");
  field.field = true;
  field.underlined = true;
  field.underlinePoints[1] = OdGePoint3d(2.0, 0.0, 0.0);
  field.box[2] = OdGePoint3d(2.0, 2.0, 0.0);
  field.color.setColorIndex(3);
  fragments.push_back(field);
  OdDbMTextFragment tab;
  tab.tab = true;
  tab.underlined = true;
  tab.underlinePoints[0] = OdGePoint3d(2.0, 0.0, 0.0);
  tab.underlinePoints[1] = OdGePoint3d(5.0, 0.0, 0.0);
  fragments.push_back(tab);
  OdMTextRendererData data;

  struct Case
  {
    OdGiRegenType regen;
    OdInt16 fieldDisplay;
    int polygons, polylines;
    bool underlinedText;
  };
  const Case cases[] = {
      {kOdGiStandardDisplay, 1, 1, 2, false},
      {kOdGiStandardDisplay, 0, 0, 2, false},
      // Drawn for extents: no shading.
      {kOdGiForExtents, 1, 0, 2, false},
      // Drawn for explode: the text carries the underline, no lines drawn.
      {kOdGiForExplode, 1, 1, 0, true},
  };
  OdCmEntityColor grey;
  grey.setRGB(192, 192, 192);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.regen) * 10 + c.fieldDisplay);
    m_pDb->appServices()->setFIELDDISPLAY(c.fieldDisplay);
    recording_draw::RecordingDraw draw;
    draw.ctx.pDb = m_pDb.get();
    draw.regen = c.regen;
    OdMTextLayout::drawFragments(&draw, nullptr, data, fragments);
    int polygons = 0, polylines = 0, texts = 0;
    bool greyFirst = false;
    std::string textCall;
    for (const std::string& call : draw.calls)
    {
      if (call.rfind("polygon", 0) == 0) ++polygons;
      if (call.rfind("polyline", 0) == 0) ++polylines;
      if (call.rfind("styletext", 0) == 0)
      {
        ++texts;
        textCall = call;
      }
      if (call.rfind("trueColor", 0) == 0 && polygons == 0 && texts == 0)
        greyFirst = call == "trueColor " + std::to_string(grey.color());
    }
    EXPECT_EQ(c.polygons, polygons);
    EXPECT_EQ(c.polylines, polylines);
    EXPECT_EQ(1, texts);
    if (c.polygons)
    {
      EXPECT_TRUE(greyFirst);
    }
    OdGiTextStyle underlined;
    underlined.setUnderlined(true);
    const std::string flag = "flags" + std::to_string(underlined.flags() & 0x9E);
    EXPECT_EQ(c.underlinedText, textCall.find(flag) != std::string::npos) << textCall;
  }
}

TEST(MTextColumnCount, StoredCountsAreTakenWithinTheSettersRange)
{
  struct Case
  {
    int type, count;
    double width;
  };
  // Columns 2 wide with a gutter of 1.
  const Case cases[] = {{1, 3, 8.0}, {1, 1000, 299.0}, {1, -5, 2.0}, {2, 0, 0.0}, {2, 100000, 299.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.count);
    OdDbMTextImpl impl;
    impl.columnType = OdUInt8(c.type);
    impl.columnCount = c.count;
    impl.columnWidth = 2.0;
    impl.gutter = 1.0;
    EXPECT_NEAR(c.width, impl.totalWidth(), kTol);
  }
}
}  // namespace
