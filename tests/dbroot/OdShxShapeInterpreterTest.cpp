// Shape programs: each command as drawn, subshapes, failures and the bounds on hostile programs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OdError.h"
#include "OdShxBigFont.h"
#include "OdShxFont.h"
#include "OdShxGlyph.h"
#include "SequenceHandle.h"
#include "ShxFontWriter.h"
#include "ShxTestSupport.h"

using namespace shxtest;

namespace
{
typedef ShxFontWriter::Bytes Bytes;

const std::uint8_t kCode = 'X';

// Signed byte.
std::uint8_t s8(int value)
{
  return std::uint8_t(value & 0xFF);
}

struct ProgramCase
{
  const char* what;
  Bytes program;
  std::string geometry;  // what the conveyor receives
  std::string advance;
  OdResult result;
  OdUInt16 flags;  // text property flags
};

// A font with above 10 and a few helper shapes for subshape references:
// 'B' draws two units right, 'V' holds a vertical-only vector, 'S' references itself.
Bytes fontWith(const Bytes& program)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Test", {10, 2, 0, 0});
  w.shape('B', "B", {0x20});
  w.shape('V', "V", {14, 0x20, 0x24});
  w.shape('S', "S", {0x10, 7, 'S'});
  w.shape(kCode, "X", program);
  return w.bytes();
}

TEST(OdShxShapeInterpreterTest, EachCommandDrawsItsGeometry)
{
  const OdUInt16 kVert = OdTextCharProps::kVertical;
  const std::vector<ProgramCase> cases = {
      {"empty program", {}, "", "0,0", eOk, 0},
      {"one vector", {0x20}, "L 0,0 2,0", "2,0", eOk, 0},
      {"two vectors make one contour", {0x20, 0x24}, "L 0,0 2,0 2,2", "2,2", eOk, 0},
      {"pen up moves without drawing", {2, 0x20, 1, 0x24}, "L 2,0 2,2", "2,2", eOk, 0},
      {"zero-length vector byte", {0x0F}, "L 0,0 0,0", "0,0", eOk, 0},
      {"scale up then down", {4, 2, 0x10, 3, 2, 0x10}, "L 0,0 2,0 3,0", "3,0", eOk, 0},
      {"divisor 0 leaves the scales", {3, 0, 0x10}, "L 0,0 1,0", "1,0", eOk, 0},
      {"push and pop a location",
       {0x20, 5, 0x24, 6, 0x14},
       "L 0,0 2,0 2,2; L 2,0 2,1",
       "2,1",
       eOk,
       0},
      {"pop of an empty stack", {6, 0x20}, "L 0,0 2,0", "2,0", eOk, 0},
      {"displacement", {8, 3, s8(-2)}, "L 0,0 3,-2", "3,-2", eOk, 0},
      {"displacement list", {9, 1, 1, 2, 0, 0, 0}, "L 0,0 1,1 3,1", "3,1", eOk, 0},
      {"octant arc counterclockwise", {10, 2, 0x04}, "A 0,0 -2,2 -4,0", "-4,0", eOk, 0},
      {"octant arc clockwise", {10, 2, s8(0x84)}, "A -4,0 -2,-2 0,0", "-4,0", eOk, 0},
      {"octant count 0 is a full circle", {10, 1, 0x00}, "C -1,0 r1", "0,0", eOk, 0},
      {"arcs are drawn with the pen up", {2, 10, 2, 0x04}, "A 0,0 -2,2 -4,0", "-4,0", eOk, 0},
      {"fractional arc ends one octant early plus the offset",
       {11, 0, 128, 0, 2, 0x02},
       "A 0,0 -0.3371,1.1111 -1.2346,1.8478",
       "-1.2346,1.8478",
       eOk,
       0},
      {"bulge arc, positive bulge below the chord",
       {12, 2, 0, 127},
       "A 0,0 1,-1 2,0",
       "2,0",
       eOk,
       0},
      {"bulge arc, negative bulge above the chord",
       {12, 2, 0, s8(-127)},
       "A 2,0 1,1 0,0",
       "2,0",
       eOk,
       0},
      {"bulge 0 is a line", {12, 2, 0, 0}, "L 0,0 2,0", "2,0", eOk, 0},
      {"displacement (0,0) reads no bulge", {12, 0, 0, 0x20}, "L 0,0 2,0", "2,0", eOk, 0},
      {"bulge list ends at (0,0)",
       {13, 2, 0, 127, 2, 0, 0, 0, 0, 0x14},
       "L 2,0 4,0 4,1; A 0,0 1,-1 2,0",
       "4,1",
       eOk,
       0},
      {"vertical-only skipped in horizontal text", {14, 0x20, 0x24}, "L 0,0 0,2", "0,2", eOk, 0},
      {"vertical-only runs in vertical text", {14, 0x20}, "L 0,0 2,0", "2,0", eOk, kVert},
      {"vertical-only skips a displacement", {14, 8, 5, 5, 0x20}, "L 0,0 2,0", "2,0", eOk, 0},
      {"vertical-only skips a displacement list",
       {14, 9, 1, 1, 2, 2, 0, 0, 0x20},
       "L 0,0 2,0",
       "2,0",
       eOk,
       0},
      {"vertical-only skips a bulge list",
       {14, 13, 1, 1, 10, 2, 2, 20, 0, 0, 0x20},
       "L 0,0 2,0",
       "2,0",
       eOk,
       0},
      {"vertical-only skips a fractional arc",
       {14, 11, 1, 2, 3, 4, 5, 0x20},
       "L 0,0 2,0",
       "2,0",
       eOk,
       0},
      {"vertical-only chain skips one command",
       {14, 14, 14, 8, 5, 5, 0x20},
       "L 0,0 2,0",
       "2,0",
       eOk,
       0},
      {"subshape continues the contour", {7, 'B', 0x24}, "L 0,0 2,0 2,2", "2,2", eOk, 0},
      {"subshape starts with the pen down", {2, 7, 'B'}, "L 0,0 2,0", "2,0", eOk, 0},
      {"vertical-only inside a subshape is skipped even in vertical text",
       {7, 'V'},
       "L 0,0 0,2",
       "0,2",
       eOk,
       kVert},
      {"missing subshape fails and keeps what was drawn",
       {0x20, 7, 'Z', 0x24},
       "L 0,0 2,0",
       "2,0",
       eKeyNotFound,
       0},
      {"self reference stops at the fourth level",
       {7, 'S'},
       "L 0,0 1,0 2,0 3,0",
       "3,0",
       eKeyNotFound,
       0},
  };
  for (const ProgramCase& c : cases)
  {
    SCOPED_TRACE(c.what);
    Bytes bytes = fontWith(c.program);
    OdShxFontPtr pFont = loadFont(bytes);
    ASSERT_FALSE(pFont.isNull());
    RecordingGeometry sink;
    OdGePoint2d advance(-9, -9);
    EXPECT_EQ(c.result, pFont->drawCharacter(kCode, advance, &sink, plainProps(c.flags)));
    EXPECT_EQ(c.geometry, sink.text());
    EXPECT_EQ(c.advance, point(advance.x, advance.y));
    EXPECT_TRUE(sink.m_bNormalsZ && sink.m_bNoExtrusion && sink.m_bMarkersNone &&
                sink.m_bSimpleArcs);
  }
}

TEST(OdShxShapeInterpreterTest, VectorDirections)
{
  const double fx[16] = {1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};
  const double fy[16] = {0, 0.5, 1, 1, 1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5};
  for (int d = 0; d < 16; ++d)
  {
    SCOPED_TRACE(d);
    Bytes bytes = fontWith({std::uint8_t(0x40 | d)});
    OdShxFontPtr pFont = loadFont(bytes);
    RecordingGeometry sink;
    OdGePoint2d advance;
    ASSERT_EQ(eOk, pFont->drawCharacter(kCode, advance, &sink, plainProps()));
    EXPECT_EQ("L 0,0 " + point(4 * fx[d], 4 * fy[d]), sink.text());
  }
}

TEST(OdShxShapeInterpreterTest, PenDownPenUpMarksADot)
{
  // Move with the pen up, then a dot: no contour, but the extents are the dot.
  Bytes bytes = fontWith({2, 0x20, 1, 2});
  OdShxFontPtr pFont = loadFont(bytes);
  const OdShxGlyph* pGlyph = pFont->getGlyphNoHandle(kCode, plainProps(), false);
  ASSERT_NE(nullptr, pGlyph);
  EXPECT_TRUE(pGlyph->contours.isEmpty());
  EXPECT_EQ("2,0", point(pGlyph->extMin.x, pGlyph->extMin.y));
  EXPECT_EQ("2,0", point(pGlyph->extMax.x, pGlyph->extMax.y));
}

TEST(OdShxShapeInterpreterTest, ArcExtentsIncludeTheQuadrantPoints)
{
  Bytes bytes = fontWith({10, 2, 0x04});  // half circle over the top, centre (-2, 0)
  OdShxFontPtr pFont = loadFont(bytes);
  const OdShxGlyph* pGlyph = pFont->getGlyphNoHandle(kCode, plainProps(), false);
  ASSERT_NE(nullptr, pGlyph);
  EXPECT_EQ("-4,0", point(pGlyph->extMin.x, pGlyph->extMin.y));
  EXPECT_EQ("0,2", point(pGlyph->extMax.x, pGlyph->extMax.y));
}

TEST(OdShxShapeInterpreterTest, UnicodeSubshapeCodesTakeTwoBytes)
{
  ShxFontWriter w(ShxFontWriter::kUnicode);
  w.fontInfo("Uni", {10, 2, 0, 0});
  w.shape(0x4E00, "one", {0x20});
  w.shape(kCode, "X", {7, 0x4E, 0x00, 0x24});
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter(kCode, advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 2,0 2,2", sink.text());
}

TEST(OdShxShapeInterpreterTest, LocationStackIsBounded)
{
  // One location at the origin, then 64 at (1,0): the stack keeps 64, so the
  // 64th pop returns to the origin.
  Bytes program = {2, 5, 0x10};
  for (int i = 0; i < 64; ++i) program.push_back(5);
  for (int i = 0; i < 64; ++i) program.push_back(6);
  Bytes bytes = fontWith(program);
  OdShxFontPtr pFont = loadFont(bytes);
  OdGePoint2d advance(-1, -1);
  EXPECT_EQ(eOk,
            pFont->drawCharacter(kCode, advance, (OdGiConveyorGeometry*)nullptr, plainProps()));
  EXPECT_EQ("0,0", point(advance.x, advance.y));
}

TEST(OdShxShapeInterpreterTest, NestedSubshapesCannotMultiplyWorkWithoutBound)
{
  // Four levels of 200 references each would be 1.6e9 vectors.
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Bomb", {10, 0, 0, 0});
  const char names[4] = {'A', 'B', 'C', 'D'};
  for (int level = 0; level < 4; ++level)
  {
    Bytes program;
    for (int i = 0; i < 200; ++i)
    {
      if (level == 3)
        program.push_back(0x10);
      else
      {
        program.push_back(7);
        program.push_back(std::uint8_t(names[level + 1]));
      }
    }
    w.shape(std::uint8_t(names[level]), std::string(1, names[level]), program);
  }
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  OdResult result = eOk;
  const OdShxGlyph* pGlyph = pFont->getGlyphNoHandle('A', plainProps(), false, &result);
  ASSERT_NE(nullptr, pGlyph);
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_FALSE(pGlyph->valid);
  EXPECT_GT(pGlyph->contours.points().size(), 1000u);  // the partial drawing is kept
  EXPECT_LE(pGlyph->contours.points().size(), 1u << 18);
}

TEST(OdShxShapeInterpreterTest, ReadsPastTheDataThrowInvalidIndex)
{
  // The last definition lacks its end byte and its displacement's second byte.
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Cut", {10, 2, 0, 0});
  w.rawShape(kCode, {'X', 0, 0x20, 8, 1});
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  OdGePoint2d advance;
  RecordingGeometry sink;
  try
  {
    pFont->drawCharacter(kCode, advance, &sink, plainProps());
    FAIL() << "no error";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eInvalidIndex, e.code());
  }
  // The other characters stay usable.
  EXPECT_TRUE(pFont->hasCharacter(kCode));
}

TEST(OdShxShapeInterpreterTest, NameRunningToTheEndOfTheData)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Names", {10, 2, 0, 0});
  w.rawShape(kCode, {'L', 'O', 'N', 'G'});
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(OdString(L"LONG"), pFont->getShapeName(kCode));
  EXPECT_EQ(OdUInt32(kCode), pFont->findShapeByName(L"long"));
}
}  // namespace

namespace
{
TEST(OdShxShapeInterpreterTest, RepeatedScalingUpStaysFinite)
{
  // 255^200 overflows a double: the scale stops growing instead.
  Bytes program;
  for (int i = 0; i < 200; ++i)
  {
    program.push_back(4);
    program.push_back(255);
  }
  program.push_back(0x10);
  Bytes bytes = fontWith(program);
  OdShxFontPtr pFont = loadFont(bytes);
  SequenceHandlePtr pHandle = odCreateSequenceHandle(pFont.get());
  OdGePoint2d advance;
  RecordingGeometry sink;
  EXPECT_EQ(eOk,
            pFont->drawCharacterInSequence(kCode, advance, &sink, plainProps(), pHandle.get()));
  EXPECT_TRUE(std::isfinite(advance.x) && advance.x > 1e300);
  EXPECT_TRUE(std::isfinite(pHandle->m_xScale));
}
}  // namespace
