// SHX glyph cache and character drawing: reuse, replacements, carried scale, text lines, extents.
#include <gtest/gtest.h>

#include "OdShxFont.h"
#include "OdShxGlyph.h"
#include "SequenceHandle.h"
#include "ShxFontWriter.h"
#include "ShxTestSupport.h"

using namespace shxtest;

namespace
{
typedef ShxFontWriter::Bytes Bytes;

// Above 10. 'T' advances 10 and draws a line; 'U' scales up by 2 and leaves
// the scale for the next character; ' ' only moves; '?' is present unless asked.
OdShxFontPtr testFont(Bytes& bytes, bool bQuestionMark = true)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Cache", {10, 2, 0, 0});
  w.shape('T', "T", {0xA0});
  w.shape('U', "U", {4, 2, 0x10});
  w.shape(' ', "space", {2, 0x80, 1});
  w.shape('F', "fails", {0x20, 7, 'Z'});
  if (bQuestionMark) w.shape('?', "q", {0x14});
  bytes = w.bytes();
  return loadFont(bytes);
}

TEST(OdShxGlyphCacheTest, SecondRequestReturnsTheCachedRecord)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  OdShxGlyph* pFirst = pFont->getGlyphNoHandle('T', plainProps(), false);
  ASSERT_NE(nullptr, pFirst);
  EXPECT_TRUE(pFirst->valid);
  pFirst->advance.x = 99;  // a regenerated glyph would bring back 10
  OdShxGlyph* pSecond = pFont->getGlyphNoHandle('T', plainProps(), false);
  EXPECT_EQ(pFirst, pSecond);
  EXPECT_EQ(99.0, pSecond->advance.x);

  // Vertical text and measuring use slots of their own.
  OdShxGlyph* pVertical =
      pFont->getGlyphNoHandle('T', plainProps(OdTextCharProps::kVertical), false);
  EXPECT_NE(pFirst, pVertical);
  EXPECT_EQ(10.0, pVertical->advance.x);
}

TEST(OdShxGlyphCacheTest, MissingCharactersAndReplacements)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter(160, advance, &sink, plainProps()));  // the space
  EXPECT_EQ("", sink.text());
  EXPECT_EQ("8,0", point(advance.x, advance.y));
  EXPECT_EQ(eOk, pFont->drawCharacter('W', advance, &sink, plainProps()));  // '?'
  EXPECT_EQ("L 0,0 0,1", sink.text());
  sink.clear();
  EXPECT_EQ(eOk, pFont->drawCharacter(0x1F600, advance, &sink, plainProps()));  // '?' too
  EXPECT_EQ("L 0,0 0,1", sink.text());

  Bytes noQuestion;
  pFont = testFont(noQuestion, false);
  advance.set(3, 3);
  sink.clear();
  EXPECT_EQ(eCharacterNotFound, pFont->drawCharacter('W', advance, &sink, plainProps()));
  EXPECT_EQ("0,0", point(advance.x, advance.y));
  EXPECT_EQ("", sink.text());
}

TEST(OdShxGlyphCacheTest, FailingProgramDrawsItsPartAndReportsTheFailure)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eKeyNotFound, pFont->drawCharacter('F', advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 2,0", sink.text());
  EXPECT_EQ("2,0", point(advance.x, advance.y));
  // Not cached: the next request runs it again with the same outcome.
  sink.clear();
  EXPECT_EQ(eKeyNotFound, pFont->drawCharacter('F', advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 2,0", sink.text());
}

TEST(OdShxGlyphCacheTest, CarriedScaleAppliesToTheNextCharacterOfTheString)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  SequenceHandlePtr pHandle = odCreateSequenceHandle(pFont.get());
  RecordingGeometry sink;
  OdGePoint2d advance;
  ASSERT_EQ(eOk, pFont->drawCharacterInSequence('T', advance, &sink, plainProps(), pHandle.get()));
  ASSERT_EQ(eOk, pFont->drawCharacterInSequence('U', advance, &sink, plainProps(), pHandle.get()));
  EXPECT_EQ(2.0, pHandle->m_xScale);
  sink.clear();
  ASSERT_EQ(eOk, pFont->drawCharacterInSequence('T', advance, &sink, plainProps(), pHandle.get()));
  EXPECT_EQ("L 0,0 20,0", sink.text());
  EXPECT_EQ("20,0", point(advance.x, advance.y));

  // The scaled glyph did not replace the cached one.
  const OdShxGlyph* pPlain = pFont->getGlyphNoHandle('T', plainProps(), false);
  EXPECT_TRUE(pPlain->valid);
  EXPECT_EQ(10.0, pPlain->advance.x);

  // Code 0 resets the carried scale.
  EXPECT_EQ(eCharacterNotFound,
            pFont->drawCharacterInSequence(0, advance, &sink, plainProps(), pHandle.get()));
  EXPECT_EQ(1.0, pHandle->m_xScale);
  sink.clear();
  ASSERT_EQ(eOk, pFont->drawCharacterInSequence('T', advance, &sink, plainProps(), pHandle.get()));
  EXPECT_EQ("L 0,0 10,0", sink.text());

  // Without a handle the font itself carries the scale.
  ASSERT_EQ(eOk, pFont->drawCharacter('U', advance, &sink, plainProps()));
  sink.clear();
  ASSERT_EQ(eOk, pFont->drawCharacter('T', advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 20,0", sink.text());
  pFont->drawCharacter(0, advance, &sink, plainProps());
  sink.clear();
  ASSERT_EQ(eOk, pFont->drawCharacter('T', advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 10,0", sink.text());
}

TEST(OdShxGlyphCacheTest, TextLinesAndTracking)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  OdTextCharProps props = plainProps(OdTextCharProps::kUnderlined | OdTextCharProps::kOverlined |
                                     OdTextCharProps::kStrikethrough);
  props.setTrackingFactor(1.5);
  RecordingGeometry sink;
  OdGePoint2d advance;
  ASSERT_EQ(eOk, pFont->drawCharacter('T', advance, &sink, props));
  EXPECT_EQ("L 0,0 10,0; L -1.5,-2 8.5,-2; L -1.5,12 8.5,12; L -1.5,5 8.5,5", sink.text());
  EXPECT_EQ("15,0", point(advance.x, advance.y));

  // The same through a draw object.
  RecordingDraw draw;
  ASSERT_EQ(eOk, pFont->drawCharacter('T', advance, &draw, props));
  EXPECT_EQ("L 0,0 10,0; L -1.5,-2 8.5,-2; L -1.5,12 8.5,12; L -1.5,5 8.5,5", draw.text());
  EXPECT_EQ("15,0", point(advance.x, advance.y));

  // Only the lines, without drawing.
  OdGePoint3d over[2];
  OdGePoint3d under[2];
  advance.set(0, 0);
  pFont->getCharLines('T', advance, over, under, props);
  EXPECT_EQ("15,0", point(advance.x, advance.y));
  EXPECT_EQ("-1.5,-2 8.5,-2", point(under[0].x, under[0].y) + " " + point(under[1].x, under[1].y));
  EXPECT_EQ("-1.5,12 8.5,12", point(over[0].x, over[0].y) + " " + point(over[1].x, over[1].y));
  advance.set(4, 1);
  Bytes noQuestion;
  OdShxFontPtr pBare = testFont(noQuestion, false);
  pBare->getCharLines('W', advance, over, under, props);
  EXPECT_EQ("6,1", point(advance.x, advance.y));  // missing: only the tracking
}

TEST(OdShxGlyphCacheTest, DrawingThroughADrawObject)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Draw", {10, 2, 0, 0});
  w.shape('A', "A", {0x20, 10, 1, 0x04, 10, 1, 0x00});
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  RecordingDraw draw;
  OdGePoint2d advance;
  ASSERT_EQ(eOk, pFont->drawCharacter('A', advance, &draw, plainProps()));
  EXPECT_EQ("L 0,0 2,0; A 2,0 1,1 0,0; C -1,0 r1", draw.text());
  EXPECT_EQ("0,0", point(advance.x, advance.y));
}

TEST(OdShxGlyphCacheTest, ExtentsDrawingSendsTheDiagonal)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  RecordingDraw draw;
  draw.m_regenType = kOdGiForExtents;
  OdGePoint2d advance;
  ASSERT_EQ(eOk, pFont->drawCharacter('?', advance, &draw, plainProps()));
  EXPECT_EQ("L 0,0 0,1", draw.text());

  // A space has extents only at the origin: no diagonal; its lines span
  // from the underline's height to the overline's.
  draw.m_primitives.clear();
  ASSERT_EQ(eOk, pFont->drawCharacter(' ', advance, &draw, plainProps()));
  EXPECT_EQ("", draw.text());
  ASSERT_EQ(eOk, pFont->drawCharacter(
                     ' ', advance, &draw,
                     plainProps(OdTextCharProps::kUnderlined | OdTextCharProps::kOverlined)));
  EXPECT_EQ("L 0,-2 0,0; L 0,-2 0,12", draw.text());
}

TEST(OdShxGlyphCacheTest, MeasuringCountsPenUpMoves)
{
  Bytes bytes;
  OdShxFontPtr pFont = testFont(bytes);
  const OdShxGlyph* pGlyph =
      pFont->getGlyphNoHandle(' ', plainProps(OdTextCharProps::kMeasuring), false);
  ASSERT_NE(nullptr, pGlyph);
  EXPECT_EQ("0,0", point(pGlyph->extMin.x, pGlyph->extMin.y));
  EXPECT_EQ("8,0", point(pGlyph->extMax.x, pGlyph->extMax.y));
  EXPECT_TRUE(pGlyph->contours.isEmpty());

  // A measuring request with a handle and without keep-cached goes to the
  // handle's scratch record; with keep-cached it fills the shared slot.
  SequenceHandlePtr pHandle = odCreateSequenceHandle(nullptr);
  const OdShxGlyph* pScratch =
      pFont->getGlyph('T', plainProps(OdTextCharProps::kMeasuring), false, pHandle.get());
  EXPECT_EQ(&pHandle->m_scratch, pScratch);
  const OdShxGlyph* pShared =
      pFont->getGlyph('T', plainProps(OdTextCharProps::kMeasuring), true, pHandle.get());
  EXPECT_NE(&pHandle->m_scratch, pShared);
  EXPECT_TRUE(pShared->valid);
  EXPECT_EQ(pShared,
            pFont->getGlyph('T', plainProps(OdTextCharProps::kMeasuring), true, pHandle.get()));
}
}  // namespace
