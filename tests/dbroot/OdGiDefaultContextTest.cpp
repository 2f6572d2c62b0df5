// Tests of the default drawing context: laying out, drawing and measuring text with SHX and TrueType fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../dbroot/OdTrueTypeFontFT.h"
#include "../../dbroot/TextExtentsDraw.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiDefaultContext.h"
#include "Gi/OdGiTextExtentsCache.h"
#include "Gi/OdGiTextStyle.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdStaticRxObject.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxObjectImpl.h"
#include "ShxTestSupport.h"

namespace
{
using shxtest::RecordingGeometry;
typedef ShxFontWriter::Bytes Bytes;

const double kTol = 1e-9;

class TestContext : public OdGiDefaultContext
{
 public:
  OdDbBaseDatabase* database() const override { return nullptr; }
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
};

// A draw object for ordinary display that records every point it is sent in
// world coordinates (through its model transform stack), and the thickness
// the traits carried while each primitive arrived.
class PointRecorder : public TextExtentsDraw
{
 public:
  OdGiRegenType regenType() const override { return m_regen; }
  void polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d*, OdGsMarker) override
  {
    record(n, pts);
  }
  void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                   OdGiArcType) override
  {
    const OdGePoint3d pts[3] = {p1, p2, p3};
    record(3, pts);
  }
  void shell(OdInt32 n, const OdGePoint3d* pts, OdInt32, const OdInt32*, const OdGiEdgeData*,
             const OdGiFaceData*, const OdGiVertexData*) override
  {
    record(n, pts);
  }
  void pushModelTransform(const OdGeMatrix3d& xfm) override
  {
    TextExtentsDraw::pushModelTransform(xfm);
    ++m_depth;
  }
  void popModelTransform() override
  {
    TextExtentsDraw::popModelTransform();
    --m_depth;
  }

  void record(OdInt32 n, const OdGePoint3d* pts)
  {
    const OdGeMatrix3d m = getModelToWorldTransform();
    for (OdInt32 i = 0; i < n; ++i) m_points.push_back(m * pts[i]);
    m_thicknesses.push_back(thickness());
  }
  void bounds(OdGePoint3d& lo, OdGePoint3d& hi) const
  {
    lo = hi = m_points.at(0);
    for (const OdGePoint3d& p : m_points)
    {
      lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
      hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
  }

  OdGiRegenType m_regen = kOdGiStandardDisplay;
  std::vector<OdGePoint3d> m_points;
  std::vector<double> m_thicknesses;
  int m_depth = 0;
};

// A font of one square glyph per character (unit advance), whose above value
// is settable, and which throws on a chosen character.
class SquareFont : public OdFont
{
 public:
  OdResult drawCharacter(int character, OdGePoint2d& advance, OdGiCommonDraw* pDraw,
                         const OdTextCharProps& props) override
  {
    ++m_calls;
    m_lastTracking = props.trackingFactor();
    if (character == m_throwOn) throw OdError(eKeyNotFound);
    const OdGePoint3d pts[5] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0),
                                OdGePoint3d(0, 1, 0), OdGePoint3d(0, 0, 0)};
    if (pDraw) pDraw->rawGeometry().polyline(5, pts, nullptr, -1);
    advance.set(1.0 * props.trackingFactor(), 0.0);
    return eOk;
  }
  double getAbove() const override { return m_above; }

  double m_above = 0.0;
  int m_throwOn = -1;
  int m_calls = 0;
  double m_lastTracking = -1.0;
};

// The SHX test font: 'A' an open box 4 wide and 8 tall (advance 6), 'B' a
// vertical stroke (advance 3), ' ' only a move of 4. Above 8, below 2.
Bytes shxFontBytes()
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("DrawCtx", {8, 2, 0, 0});
  w.shape('A', "A", {0x84, 0x40, 0x8C, 2, 0x20});
  w.shape('B', "B", {0x84, 2, 0x8C, 0x30});
  w.shape(' ', "space", {2, 0x40});
  return w.bytes();
}

std::vector<unsigned char> readFile(const char* path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
}

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class OdGiDefaultContextTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    OdGiTextExtentsCache::instance().clear();
    m_shxBytes = shxFontBytes();
    m_pShx = shxtest::loadFont(m_shxBytes);
    ASSERT_FALSE(m_pShx.isNull());
    m_shxStyle.setFileName(OdString(L"drawctx-box.shx"));
    m_shxStyle.setFont(m_pShx.get());
    m_shxStyle.setTextSize(2.0);
    m_shxStyle.setTrackingPercent(1.0);
  }
  void TearDown() override { OdGiTextExtentsCache::instance().clear(); }

  // A TrueType style over DejaVu Sans; false when the font is not installed.
  bool makeTrueTypeStyle(OdGiTextStyle& style)
  {
    m_ttfBytes = readFile(kDejaVu);
    if (m_ttfBytes.empty()) return false;
    m_pTtf = OdRxObjectImpl<OdTrueTypeFontFT>::createObject();
    m_pTtf->beginLoad(OdTrueTypeFontDescriptor(0, OdString(), OdString(), 0));
    OdStreamBufPtr pStream = OdFlatMemStream::createNew(m_ttfBytes.data(), m_ttfBytes.size());
    if (m_pTtf->initialize(pStream.get()) != eOk) return false;
    style.setFont(OdString(L"DejaVu Sans"), false, false, 0, 0);
    style.setFont(m_pTtf.get());
    style.setTextSize(10.0);
    return true;
  }

  // Draws the text for display and checks that the measured extents hold every
  // drawn point and touch the drawn points on every side.
  void expectExtentsMatchDrawing(const OdGiTextStyle& style, const OdChar* text, double tol)
  {
    OdStaticRxObject<PointRecorder> draw;
    draw.setContext(&m_ctx);
    OdGePoint3d end;
    m_ctx.drawText(&draw, end, text, -1, &style, 0);
    ASSERT_FALSE(draw.m_points.empty());
    OdGePoint3d lo, hi, minPt, maxPt, measuredEnd;
    draw.bounds(lo, hi);
    m_ctx.textExtentsBox(style, text, -1, 0, minPt, maxPt, &measuredEnd);
    for (const OdGePoint3d& p : draw.m_points)
    {
      EXPECT_GE(p.x, minPt.x - tol);
      EXPECT_GE(p.y, minPt.y - tol);
      EXPECT_LE(p.x, maxPt.x + tol);
      EXPECT_LE(p.y, maxPt.y + tol);
    }
    EXPECT_NEAR(lo.x, minPt.x, tol);
    EXPECT_NEAR(lo.y, minPt.y, tol);
    EXPECT_NEAR(hi.x, maxPt.x, tol);
    EXPECT_NEAR(hi.y, maxPt.y, tol);
    EXPECT_TRUE(end.isEqualTo(measuredEnd));
  }

  OdStaticRxObject<TestContext> m_ctx;
  Bytes m_shxBytes;
  OdShxFontPtr m_pShx;
  OdGiTextStyle m_shxStyle;
  std::vector<unsigned char> m_ttfBytes;
  OdSmartPtr<OdTrueTypeFontFT> m_pTtf;
};

TEST_F(OdGiDefaultContextTest, ShxTextIsScaledAdvancedAndMeasuredTightly)
{
  OdStaticRxObject<PointRecorder> draw;
  OdGePoint3d end;
  m_ctx.drawText(&draw, end, L"AB", -1, &m_shxStyle, 0);
  // k = size / above = 0.25: 'A' spans 1 x 2, 'B' starts at 6 * 0.25.
  ASSERT_EQ(6u, draw.m_points.size());
  EXPECT_TRUE(draw.m_points[2].isEqualTo(OdGePoint3d(1.0, 2.0, 0.0)));
  EXPECT_TRUE(draw.m_points[4].isEqualTo(OdGePoint3d(1.5, 0.0, 0.0)));
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(2.25, 0.0, 0.0)));
  EXPECT_EQ(0, draw.m_depth);

  expectExtentsMatchDrawing(m_shxStyle, L"AB", kTol);
  expectExtentsMatchDrawing(m_shxStyle, L"A BA", kTol);

  OdGePoint3d minPt, maxPt, endPt;
  m_ctx.textExtentsBox(m_shxStyle, L"AB", -1, 0, minPt, maxPt, &endPt);
  EXPECT_TRUE(minPt.isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d(1.5, 2.0, 0)));
  EXPECT_TRUE(endPt.isEqualTo(OdGePoint3d(2.25, 0, 0)));
}

TEST_F(OdGiDefaultContextTest, TrueTypeTextIsMeasuredTightlyAndAdvancesByTheGlyphs)
{
  OdGiTextStyle style;
  if (!makeTrueTypeStyle(style)) GTEST_SKIP() << kDejaVu << " is not installed";
  expectExtentsMatchDrawing(style, L"Hgy", 1e-7);
  expectExtentsMatchDrawing(style, L"W i", 1e-7);

  // The end position is the sum of the glyph advances at tracking 1 (an unset
  // tracking factor of 0 would pull each advance back by the average width).
  OdTextCharProps props;
  props.setTrackingFactor(1.0);
  double sum = 0.0;
  for (int ch : {'H', 'g', 'y'})
  {
    OdGePoint2d advance;
    m_pTtf->drawCharacter(ch, advance, static_cast<OdGiConveyorGeometry*>(nullptr), props);
    sum += advance.x;
  }
  ASSERT_GT(sum, 0.0);
  OdGePoint3d minPt, maxPt, end;
  m_ctx.textExtentsBox(style, L"Hgy", -1, 0, minPt, maxPt, &end);
  EXPECT_NEAR(sum * 10.0 / m_pTtf->getAbove(), end.x, 1e-9);
}

TEST_F(OdGiDefaultContextTest, UnderlinedAndOverlinedTextIsMeasuredWithItsLines)
{
  // Lines switched on in the text and by the style.
  expectExtentsMatchDrawing(m_shxStyle, L"%%uA%%oB", kTol);
  OdGiTextStyle lined(m_shxStyle);
  lined.setUnderlined(true);
  lined.setOverlined(true);
  OdStaticRxObject<PointRecorder> draw;
  OdGePoint3d end;
  m_ctx.drawText(&draw, end, L"AB", -1, &lined, OdGiDefaultContext::kRawText);
  OdGePoint3d lo, hi, minPt, maxPt;
  draw.bounds(lo, hi);
  EXPECT_LT(lo.y, 0.0);
  EXPECT_GT(hi.y, 2.0);
  m_ctx.textExtentsBox(lined, L"AB", -1, OdGiDefaultContext::kRawText, minPt, maxPt);
  EXPECT_NEAR(lo.y, minPt.y, kTol);
  EXPECT_NEAR(hi.y, maxPt.y, kTol);

  OdGiTextStyle style;
  if (!makeTrueTypeStyle(style)) GTEST_SKIP() << kDejaVu << " is not installed";
  expectExtentsMatchDrawing(style, L"%%uHx%%u y", 1e-7);
}

TEST_F(OdGiDefaultContextTest, NothingToDrawMeasuresAsTheOrigin)
{
  OdStaticRxObject<PointRecorder> draw;
  OdGePoint3d end(7, 7, 7);
  m_ctx.drawText(&draw, end, L"AB", 0, &m_shxStyle, 0);
  m_ctx.drawText(&draw, end, nullptr, -1, &m_shxStyle, 0);
  m_ctx.drawText(&draw, end, L"", -1, &m_shxStyle, 0);
  EXPECT_TRUE(draw.m_points.empty());
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(7, 7, 7)));

  OdGePoint3d minPt(1, 1, 1), maxPt(1, 1, 1);
  m_ctx.textExtentsBox(m_shxStyle, L"AB", 0, 0, minPt, maxPt);
  EXPECT_TRUE(minPt.isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d::kOrigin));
  // Only moves: nothing drawn, so the origin too.
  m_ctx.textExtentsBox(m_shxStyle, L"  ", -1, 0, minPt, maxPt);
  EXPECT_TRUE(minPt.isEqualTo(OdGePoint3d::kOrigin));
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d::kOrigin));
}

TEST_F(OdGiDefaultContextTest, ExtentsComeFromTheCacheAndIgnoreTheFragmentBit)
{
  OdStaticRxObject<SquareFont> font;
  font.m_above = 1.0;
  OdGiTextStyle style;
  style.setFileName(OdString(L"drawctx-square.shx"));
  style.setFont(&font);
  style.setTextSize(1.0);
  OdGePoint3d minPt, maxPt, end;
  m_ctx.textExtentsBox(style, L"xyz", -1, 0, minPt, maxPt, &end);
  EXPECT_EQ(3, font.m_calls);
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d(3, 1, 0)));

  OdGePoint3d minPt2, maxPt2, end2;
  m_ctx.textExtentsBox(style, L"xyz", 3, 0, minPt2, maxPt2, &end2);
  EXPECT_EQ(3, font.m_calls);
  EXPECT_TRUE(maxPt2.isEqualTo(maxPt));
  EXPECT_TRUE(end2.isEqualTo(end));

  style.setFlags(OdUInt16(style.flags() | 0x200));
  m_ctx.textExtentsBox(style, L"xyz", -1, 0, minPt2, maxPt2);
  EXPECT_EQ(3, font.m_calls);

  // The size is part of the key.
  style.setTextSize(2.0);
  m_ctx.textExtentsBox(style, L"xyz", -1, 0, minPt2, maxPt2);
  EXPECT_EQ(6, font.m_calls);
  EXPECT_TRUE(maxPt2.isEqualTo(OdGePoint3d(6, 2, 0)));
}

TEST_F(OdGiDefaultContextTest, ObliquingShearsUpToEightyFiveDegrees)
{
  const double a80 = 80.0 * 3.141592653589793 / 180.0;
  m_shxStyle.setObliquingAngle(a80);
  OdGePoint3d minPt, maxPt;
  m_ctx.textExtentsBox(m_shxStyle, L"B", -1, 0, minPt, maxPt);
  // The top of the stroke (0, 2) moves right by 2 tan(80 deg).
  EXPECT_NEAR(2.0 * std::tan(a80), maxPt.x, 1e-9);
  EXPECT_NEAR(0.0, minPt.x, 1e-9);

  // 350 degrees leans the other way.
  m_shxStyle.setObliquingAngle(2 * 3.141592653589793 - 10.0 * 3.141592653589793 / 180.0);
  m_ctx.textExtentsBox(m_shxStyle, L"B", -1, 0, minPt, maxPt);
  EXPECT_LT(minPt.x, -0.3);

  m_shxStyle.setObliquingAngle(3.141592653589793 / 2);
  EXPECT_EQ(0.0, m_shxStyle.obliquingAngle());
  m_ctx.textExtentsBox(m_shxStyle, L"B", -1, 0, minPt, maxPt);
  EXPECT_NEAR(0.0, maxPt.x, 1e-12);
}

TEST_F(OdGiDefaultContextTest, BackwardAndUpsideDownMirrorDrawingButNotMeasuring)
{
  OdGePoint3d minPt, maxPt, end;
  m_ctx.textExtentsBox(m_shxStyle, L"AB", -1, 0, minPt, maxPt, &end);

  OdGiTextStyle mirrored(m_shxStyle);
  mirrored.setBackward(true);
  mirrored.setUpsideDown(true);
  OdGePoint3d minM, maxM, endM;
  m_ctx.textExtentsBox(mirrored, L"AB", -1, 0, minM, maxM, &endM);
  EXPECT_TRUE(minM.isEqualTo(minPt));
  EXPECT_TRUE(maxM.isEqualTo(maxPt));
  EXPECT_TRUE(endM.isEqualTo(end));

  OdStaticRxObject<PointRecorder> draw;
  OdGePoint3d drawnEnd;
  m_ctx.drawText(&draw, drawnEnd, L"AB", -1, &mirrored, 0);
  EXPECT_TRUE(drawnEnd.isEqualTo(OdGePoint3d(-2.25, 0, 0)));
  OdGePoint3d lo, hi;
  draw.bounds(lo, hi);
  EXPECT_TRUE(lo.isEqualTo(OdGePoint3d(-1.5, -2.0, 0)));
  EXPECT_TRUE(hi.isEqualTo(OdGePoint3d(0, 0, 0)));
}

TEST_F(OdGiDefaultContextTest, TrackingAndExtraSpacingChangeTheAdvance)
{
  struct Case
  {
    double tracking;
    OdUInt16 spacingFlags;
    double spacing;
    double endX;
  };
  // k = 0.25; "AB" advances 6 + 3 font units. Extra spacing s adds s * size
  // after every character but the last; with 0x800 it replaces the advance.
  const Case cases[] = {
      {1.0, 0, 0.0, 2.25},
      {2.0, 0, 0.0, 4.5},
      {2.0, 0x400, 0.5, 3.25},           // tracking is 1 under fixed spacing
      {1.0, 0x400 | 0x800, 0.5, 1.75},
  };
  for (const Case& c : cases)
  {
    OdGiTextStyle style(m_shxStyle);
    style.setTrackingPercent(c.tracking);
    style.setFlags(OdUInt16(style.flags() | c.spacingFlags));
    style.setCharacterSpacing(c.spacing);
    OdStaticRxObject<PointRecorder> draw;
    OdGePoint3d end;
    m_ctx.drawText(&draw, end, L"AB", -1, &style, 0);
    EXPECT_NEAR(c.endX, end.x, 1e-12) << c.tracking << " " << c.spacingFlags;
  }
}

TEST_F(OdGiDefaultContextTest, ZeroAboveCountsAsOneAndThicknessIsInFontUnits)
{
  OdStaticRxObject<SquareFont> font;  // above 0
  OdGiTextStyle style;
  style.setFileName(OdString(L"drawctx-square0.shx"));
  style.setFont(&font);
  style.setTextSize(2.0);
  OdStaticRxObject<PointRecorder> draw;
  draw.setThickness(5.0);
  OdGePoint3d end;
  m_ctx.drawText(&draw, end, L"x", -1, &style, 0);
  ASSERT_EQ(5u, draw.m_points.size());
  EXPECT_TRUE(draw.m_points[2].isEqualTo(OdGePoint3d(2, 2, 0)));
  ASSERT_EQ(1u, draw.m_thicknesses.size());
  EXPECT_EQ(2.5, draw.m_thicknesses[0]);
  EXPECT_EQ(5.0, draw.thickness());
  EXPECT_EQ(1.0, font.m_lastTracking);
}

TEST_F(OdGiDefaultContextTest, DrawStateIsRestoredWhenAFontThrows)
{
  OdStaticRxObject<SquareFont> font;
  font.m_above = 1.0;
  font.m_throwOn = 'b';
  OdGiTextStyle style;
  style.setFileName(OdString(L"drawctx-throws.shx"));
  style.setFont(&font);
  style.setTextSize(4.0);

  OdStaticRxObject<PointRecorder> draw;
  OdDbStub lineType;
  draw.setLineType(&lineType);
  draw.setThickness(8.0);
  // A model transform of its own, so the context pushes the inverse too.
  draw.pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0)));
  const OdGeMatrix3d before = draw.getModelToWorldTransform();

  OdGePoint3d end;
  EXPECT_THROW(m_ctx.drawText(&draw, end, L"abc", -1, &style, 0), OdError);
  EXPECT_EQ(2, font.m_calls);
  EXPECT_EQ(&lineType, draw.lineType());
  EXPECT_EQ(8.0, draw.thickness());
  EXPECT_EQ(1, draw.m_depth);
  EXPECT_TRUE(draw.getModelToWorldTransform().isEqualTo(before));
  // The first character was drawn at the model origin, in world coordinates.
  ASSERT_EQ(1u, draw.m_thicknesses.size());
  EXPECT_EQ(2.0, draw.m_thicknesses[0]);
  EXPECT_TRUE(draw.m_points[2].isEqualTo(OdGePoint3d(14, 4, 0)));

  // The same after a normal run.
  font.m_throwOn = -1;
  m_ctx.drawText(&draw, end, L"abc", -1, &style, 0);
  EXPECT_EQ(&lineType, draw.lineType());
  EXPECT_EQ(8.0, draw.thickness());
  EXPECT_EQ(1, draw.m_depth);
}

TEST_F(OdGiDefaultContextTest, ShapesDrawOnceWithoutAdvancing)
{
  OdStaticRxObject<PointRecorder> draw;
  OdGePoint3d end(5, 5, 5);
  m_ctx.drawShape(&draw, end, 'A', &m_shxStyle);
  EXPECT_EQ(4u, draw.m_points.size());
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d::kOrigin));
  OdGePoint3d minPt, maxPt;
  m_ctx.shapeExtentsBox(m_shxStyle, 'A', minPt, maxPt);
  EXPECT_TRUE(minPt.isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(maxPt.isEqualTo(OdGePoint3d(1, 2, 0)));
}

TEST_F(OdGiDefaultContextTest, ConveyorTextGetsTheExtrusionOnlyForShxFonts)
{
  RecordingGeometry geometry;
  const OdGeVector3d extrusion(0, 0, 3);
  m_ctx.drawText(&geometry, OdGePoint3d(10, 0, 0), OdGeVector3d(2, 0, 0), OdGeVector3d(0, 2, 0),
                 L"A", -1, false, &m_shxStyle, &extrusion);
  // Font scale 1/8, then the plane of direction and up vector at the position.
  EXPECT_EQ("L 10,0 10,2 11,2 11,0", geometry.text());
  EXPECT_FALSE(geometry.m_bNoExtrusion);

  RecordingGeometry shape;
  m_ctx.drawShape(&shape, OdGePoint3d(0, 0, 0), OdGeVector3d(8, 0, 0), OdGeVector3d(0, 8, 0), 'B',
                  &m_shxStyle, nullptr);
  EXPECT_EQ("L 0,0 0,8", shape.text());
  EXPECT_TRUE(shape.m_bNoExtrusion);

  OdGiTextStyle style;
  if (!makeTrueTypeStyle(style)) GTEST_SKIP() << kDejaVu << " is not installed";
  RecordingGeometry ttf;
  m_ctx.drawText(&ttf, OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), L"O",
                 -1, false, &style, &extrusion);
  ASSERT_FALSE(ttf.m_primitives.empty());
  EXPECT_TRUE(ttf.m_bNoExtrusion);
}

TEST_F(OdGiDefaultContextTest, DefaultStyleAndIdAccess)
{
  OdGiTextStyle style;
  m_ctx.defaultTextStyle(style);
  EXPECT_EQ(OdString(L"simplex.shx"), style.fileName());
  EXPECT_TRUE(style.bigFontFileName().isEmpty());
  EXPECT_EQ(1.0, style.textSize());
  EXPECT_EQ(1.0, style.xScale());
  EXPECT_EQ(0.75, style.trackingPercent());
  EXPECT_FALSE(style.isBackward() || style.isUpsideDown() || style.isVertical() ||
               style.isUnderlined() || style.isOverlined());

  EXPECT_EQ(nullptr, m_ctx.idFromHandle(OdDbHandle()));
  OdDbStub owner;
  OdDbStub stub;
  stub.owner = &owner;
  EXPECT_EQ(&owner, m_ctx.ownerOfId(&stub));
  EXPECT_EQ(nullptr, m_ctx.ownerOfId(nullptr));
  EXPECT_EQ(nullptr, m_ctx.databaseOfId(nullptr));
  EXPECT_EQ(0u, m_ctx.textFlagSource());
  EXPECT_FALSE(m_ctx.verticalTrueTypeLayout());
}
}  // namespace
