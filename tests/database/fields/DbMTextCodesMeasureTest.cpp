// Tests of the MText fragment measurement with a small SHX font: boxes, trailing spaces, decorations and stacked fractions.
#include <gtest/gtest.h>

#include <cmath>

#include "../../dbroot/ShxTestSupport.h"
#include "DbMTextCodesMeasure.h"
#include "DbMTextLayoutRecords.h"
#include "Gi/OdGiTextExtentsCache.h"
#include "MTextParseTestSupport.h"

namespace
{
const double kTol = 1e-9;

// 'A' an open box 4 wide and 8 tall (advance 6), 'B' a vertical stroke
// (advance 3), ' ' a move of 4. Above 8: at height 2 every unit is 0.25.
ShxFontWriter::Bytes fontBytes()
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("MTextMeasure", {8, 2, 0, 0});
  w.shape('A', "A", {0x84, 0x40, 0x8C, 2, 0x20});
  w.shape('B', "B", {0x84, 2, 0x8C, 0x30});
  w.shape(' ', "space", {2, 0x40});
  return w.bytes();
}

class DbMTextCodesMeasureTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    OdGiTextExtentsCache::instance().clear();
    m_bytes = fontBytes();
    m_pFont = shxtest::loadFont(m_bytes);
    ASSERT_FALSE(m_pFont.isNull());
  }
  void TearDown() override { OdGiTextExtentsCache::instance().clear(); }

  TextProps fragment(const OdString& text)
  {
    TextProps f;
    f.m_style.setFileName(OdString(L"mtext-measure.shx"));
    f.m_style.setFont(m_pFont.get());
    f.m_style.setTextSize(2.0);
    f.m_style.setTrackingPercent(1.0);
    m_text = text;
    f.m_textStart = m_text.c_str();
    f.m_textLength = m_text.getLength();
    return f;
  }

  // A stacked fragment parsed from a stack code, in the test font.
  TextProps stacked(const wchar_t* code)
  {
    m_parsed = mtexttest::parse(OdString(code), 2.0);
    TextProps f = m_parsed.fragments.front();
    f.m_style.setFileName(OdString(L"mtext-measure.shx"));
    f.m_style.setFont(m_pFont.get());
    f.m_style.setTrackingPercent(1.0);
    return f;
  }

  ShxFontWriter::Bytes m_bytes;
  OdShxFontPtr m_pFont;
  OdString m_text;
  mtexttest::Parsed m_parsed;
};

TEST_F(DbMTextCodesMeasureTest, WordBoxAndTrailingSpaces)
{
  TextProps f = fragment(OdString(L"AB  "));
  f.measure(nullptr, false);
  // Advances 1.5 + 0.75 + 1 + 1; ink from 0 to the stroke of B at 1.5.
  EXPECT_NEAR(4.25, f.m_extWidth, kTol);
  EXPECT_NEAR(4.25, f.m_endPos, kTol);
  EXPECT_NEAR(0.0, f.m_extMin.x, kTol);
  EXPECT_NEAR(1.5, f.m_extMax.x, kTol);
  EXPECT_NEAR(1.5, f.m_inkWidth, kTol);
  EXPECT_NEAR(2.0, f.m_extHeight, kTol);
  EXPECT_NEAR(4.25 - 1.5, f.m_trailingSpaces, kTol);
  EXPECT_NEAR(0.0, f.leftBearing(), kTol);
  EXPECT_NEAR(4.25 - 1.5, f.overhang(), kTol);

  TextProps spaces = fragment(OdString(L"   "));
  spaces.measure(nullptr, false);
  EXPECT_NEAR(spaces.m_extWidth, spaces.m_trailingSpaces, kTol);
  EXPECT_NEAR(3.0, spaces.m_extWidth, kTol);

  TextProps empty = fragment(OdString(L""));
  empty.measure(nullptr, false);
  EXPECT_EQ(0.0, empty.m_extWidth);
  EXPECT_FALSE(empty.hasText());
}

TEST_F(DbMTextCodesMeasureTest, DecorationsWidenTheBoxAndGetTheirRanges)
{
  TextProps f = fragment(OdString(L"A"));
  f.m_style.setOverlined(true);
  f.m_style.setUnderlined(true);
  f.measure(nullptr, false);
  EXPECT_GE(f.m_extMax.y, 1.2 * 2.0 - kTol);
  EXPECT_LE(f.m_extMin.y, m_pFont->getUnderlinePos(2.0) + kTol);
  EXPECT_TRUE(f.m_style.isOverlined() && f.m_style.isUnderlined());
  // An SHX font's lines run from the ink start (or 0) to the end position.
  EXPECT_NEAR(0.0, f.m_underlineFrom, kTol);
  EXPECT_NEAR(f.m_endPos, f.m_underlineTo, kTol);
  EXPECT_NEAR(f.m_endPos, f.m_overlineTo, kTol);

  TextRun run;
  run.m_style = f.m_style;
  run.m_position = OdGePoint3d(10, 20, 0);
  run.setUnderlineFrom(f);
  EXPECT_TRUE(run.m_hasUnderline);
  EXPECT_FALSE(run.m_style.isUnderlined());
  EXPECT_NEAR(10.0 + f.m_underlineTo, run.m_underlineEnd.x, kTol);
  EXPECT_NEAR(20.0 + m_pFont->getUnderlinePos(2.0), run.m_underlineEnd.y, kTol);
}

TEST_F(DbMTextCodesMeasureTest, ObliquedShxTextIsMeasuredAlongItsStrokes)
{
  // Slanted to the left: the tops of the box's sides lean left of their feet.
  const double a = 2.0 * 3.14159265358979323846 - 0.5;
  const double t = std::tan(a);
  OdGiTextStyle style = fragment(OdString(L"A")).m_style;
  style.setObliquingAngle(a);
  OdGePoint3d lo, hi;
  ASSERT_TRUE(odMTextObliqueExtents(nullptr, style, L"A", 1, 0, lo, hi));
  EXPECT_NEAR(2.0 * t, lo.x, 1e-6);
  EXPECT_NEAR(1.0, hi.x, 1e-6);
  EXPECT_NEAR(2.0, hi.y, 1e-6);

  // After a space the measurement boxes the strokes: the foot of the
  // right-hand side ends the ink.
  TextProps f = fragment(OdString(L" A"));
  f.m_style.setObliquingAngle(a);
  f.measure(nullptr, false);
  EXPECT_NEAR(2.0, f.m_extMax.x, 1e-6);

  // Nothing drawn: the calculator's box stays invalid.
  OdGePoint3d keep(7, 7, 7), keepToo(7, 7, 7);
  EXPECT_FALSE(odMTextObliqueExtents(nullptr, style, L"  ", 2, 0, keep, keepToo));
  EXPECT_TRUE(keep.isEqualTo(OdGePoint3d(7, 7, 7)));
}

TEST_F(DbMTextCodesMeasureTest, StackedFractionHalvesAndLine)
{
  TextProps f = stacked(L"\\SA/B;");
  ASSERT_TRUE(f.m_isStacked);
  f.measure(nullptr, false);
  const double h = 2.0;
  EXPECT_NEAR(f.m_stack.m_upperHeight + f.m_stack.m_lowerHeight + h / 3.0, f.m_stack.m_totalHeight,
              kTol);
  EXPECT_TRUE(f.m_isStacked);
  EXPECT_TRUE(f.hasText());
  EXPECT_NEAR(f.m_stack.m_totalHeight, f.lineHeight(false), kTol);

  TextRun upper, lower;
  f.m_position = OdGePoint3d(1, 2, 3);
  const double lowerHeight = f.splitStack(upper, lower);
  EXPECT_NEAR(f.m_stack.m_lowerHeight, lowerHeight, kTol);
  EXPECT_TRUE(upper.m_isStackUpper && lower.m_isStackLower);
  EXPECT_EQ(OdString(L"A"), upper.m_text);
  ASSERT_TRUE(upper.m_hasUnderline);
  EXPECT_NEAR(f.m_stack.m_maxInkWidth, upper.m_underlineStart.distanceTo(upper.m_underlineEnd), kTol);
  EXPECT_NEAR(3.0, upper.m_position.z, kTol);
  EXPECT_GT(upper.m_position.y, lower.m_position.y);

  TextProps diagonal = stacked(L"\\SA#B;");
  diagonal.measure(nullptr, false);
  TextRun du, dl;
  diagonal.splitStack(du, dl);
  ASSERT_TRUE(du.m_hasUnderline);
  const OdGeVector3d line = du.m_underlineEnd - du.m_underlineStart;
  EXPECT_NEAR(2.0 * h, line.length(), kTol);
  EXPECT_NEAR(55.0, std::atan2(line.y, line.x) * 180.0 / 3.14159265358979323846, 1e-4);
  EXPECT_GT(dl.m_position.x, du.m_position.x);
}

TEST_F(DbMTextCodesMeasureTest, RunExtentsAreComputedOnce)
{
  TextRun run;
  run.m_style = fragment(OdString(L"A")).m_style;
  run.m_text = OdString(L"A");
  run.m_position = OdGePoint3d(5, 0, 0);
  run.computeExtents(nullptr);
  EXPECT_TRUE(run.m_extentsValid);
  EXPECT_NEAR(5.0, run.m_minPoint.x, kTol);
  EXPECT_NEAR(6.0, run.m_maxPoint.x, kTol);
  EXPECT_NEAR(1.0, run.m_width, kTol);
  EXPECT_NEAR(1.5, run.m_advance, kTol);
  run.m_text = OdString(L"AAAA");
  run.computeExtents(nullptr);
  EXPECT_NEAR(1.0, run.m_width, kTol);
}
}  // namespace
