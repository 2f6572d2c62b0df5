// Arc-aligned text: class, properties, arc link, transforms, layout along the arc, cache, filing and hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../objects/ObjectsTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeScale3d.h"
#include "OdDbArc.h"
#include "OdDbArcAlignedText.h"
#include "OdDbArcAlignedTextImpl.h"
#include "OdDbLine.h"
#include "OdDbObjectIterator.h"
#include "OdDbShape.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "ShapeTestSupport.h"

namespace arc_text_test
{
using shape_test::joined;

const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class ArcAlignedTextTest : public shape_test::ShapeDrawingFixture
{
 protected:
  void SetUp() override
  {
    shape_test::ShapeDrawingFixture::SetUp();
    // "cxtext.shx": letters of ink 4 units wide (the font's height) that
    // advance 6; a space that advances 6.
    ShxFontWriter w(ShxFontWriter::kShapes);
    w.fontInfo("CX text", {4, 0, 0, 0});
    for (std::uint16_t letter : {'A', 'B', 'a', 'b'}) w.shape(letter, std::string(1, char(letter)), {1, 0x40, 0x44, 0x48, 0x4C, 2, 0x60});
    w.shape(' ', "SPACE", {2, 0x60});
    addFont(L"cxtext.shx", w.bytes());
    m_textStyle = addStyle(L"ARCTEXT", L"cxtext.shx", false);
  }

  // Text of size 4 in the test font along an arc of radius 10 about the
  // origin from 0 to pi, left aligned, outside, tops outward; still open.
  OdDbArcAlignedTextPtr addText(const wchar_t* text)
  {
    OdDbArcAlignedTextPtr p = added<OdDbArcAlignedText>();
    p->setTextStyle(m_textStyle);
    p->setTextSize(4.0);
    p->setTextString(OdString(text));
    p->setRadius(10.0);
    p->setStartAngle(0.0);
    p->setEndAngle(kPi);
    p->setAlignment(2);
    return p;
  }
  std::vector<std::string> draw(const OdDbArcAlignedText* p)
  {
    recording_draw::RecordingDraw d;
    d.ctx.pDb = m_pDb;
    EXPECT_TRUE(p->worldDraw(&d));
    EXPECT_EQ(0, d.depth);
    return d.calls;
  }
  static const OdArcAlignedCharArray& chars(const OdDbArcAlignedText* p)
  {
    return OdDbArcAlignedTextImpl::getImpl(p)->m_charCache;
  }
  static double angleOf(const OdGePoint3d& p) { return std::atan2(p.y, p.x); }
  // a - b brought into [-pi, pi].
  static double turnDifference(double a, double b) { return std::remainder(a - b, 2 * kPi); }

  OdDbObjectId m_textStyle;
};

// ---------------------------------------------------------------------------
// Class, properties, arc link

TEST_F(ArcAlignedTextTest, ClassRegistration)
{
  OdRxClass* pClass = OdDbArcAlignedText::classDesc();
  ASSERT_NE(nullptr, pClass);
  EXPECT_EQ(L"AcDbArcAlignedText", text(pClass->name()));
  EXPECT_EQ(L"ARCALIGNEDTEXT", text(pClass->dxfName()));
  EXPECT_EQ(0, text(pClass->appName()).find(L"ATEXT|AutoCAD Express Tool|"));
  EXPECT_EQ(21, pClass->getClassVersion());
  EXPECT_EQ(0u, pClass->proxyFlags());
  EXPECT_EQ(387u, pClass->customFlags());
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbArcAlignedText::registerClass(); }));
  OdDbArcAlignedText::unregisterClass();
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdDbArcAlignedText::unregisterClass(); }));
  OdDbArcAlignedText::registerClass();
}

TEST_F(ArcAlignedTextTest, PropertiesAndFontSettings)
{
  OdDbArcAlignedTextPtr p = added<OdDbArcAlignedText>();
  EXPECT_EQ(1, p->alignment());
  EXPECT_EQ(1, p->textPosition());
  EXPECT_EQ(1, p->textDirection());
  EXPECT_EQ(0.2, p->textSize());
  EXPECT_EQ(1.0, p->xScale());
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  EXPECT_TRUE(p->arcId().isNull());
  EXPECT_FALSE(p->isShxFont());
  EXPECT_EQ(m_pDb->firstTextStyleId(), p->textStyle()) << "a null style is the drawing's first";

  p->setRightOffset(-2);
  p->setLeftOffset(-3);
  p->setOffsetFromArc(-2);
  p->setXScale(0);
  p->setNormal(OdGeVector3d(0, 0, 2));
  p->setStartAngle(-7);
  p->setAlignment(7);
  p->setReversedCharOrder(true);
  p->setWizardFlag(true);
  EXPECT_EQ(2.0, p->rightOffset());
  EXPECT_EQ(3.0, p->leftOffset());
  EXPECT_EQ(-2.0, p->offsetFromArc());
  EXPECT_EQ(1.0, p->xScale());
  EXPECT_EQ(OdGeVector3d(0, 0, 2), p->normal()) << "kept as given";
  EXPECT_EQ(-7.0, p->startAngle());
  EXPECT_EQ(7, p->alignment());
  EXPECT_TRUE(p->isReversedCharOrder());
  EXPECT_TRUE(p->wizardFlag());

  // TrueType request, shape font file, big font: each setter's marks.
  p->setBigFontFileName(L"big.shx");
  p->setFont(L"Arial", true, true, 161, 34);
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  p->font(typeface, bold, italic, charset, pitch);
  EXPECT_EQ(L"Arial", text(typeface));
  EXPECT_TRUE(bold && italic);
  EXPECT_EQ(161, charset);
  EXPECT_EQ(34, pitch);
  EXPECT_TRUE(p->bigFontFileName().isEmpty());
  EXPECT_FALSE(p->isShxFont());
  p->setBigFontFileName(L"big.shx");
  EXPECT_TRUE(p->isShxFont());
  p->setFileName(L"txt.shx");
  p->font(typeface, bold, italic, charset, pitch);
  EXPECT_EQ(L"txt.shx", text(p->fileName()));
  EXPECT_FALSE(bold || italic || charset || pitch);
  EXPECT_EQ(L"big.shx", text(p->bigFontFileName()));
  EXPECT_TRUE(p->isShxFont());

  // Styles by name: a shape-file style or a missing one gives the null id
  // (which stands for the first style); the style's font is taken.
  p->setTextSize(3.0);
  p->setTextStyle(OdString(L"ARCTEXT"));
  EXPECT_EQ(m_textStyle, p->textStyle());
  EXPECT_EQ(L"cxtext.shx", text(p->fileName()));
  EXPECT_EQ(3.0, p->textSize()) << "the own size is kept";
  p->setTextStyle(OdString(L"SHAPES1"));
  EXPECT_EQ(m_pDb->firstTextStyleId(), p->textStyle());
  OdDbArcAlignedTextPtr pLoose = OdDbArcAlignedText::createObject();
  EXPECT_EQ(eNoDatabase, errorCode([&] { pLoose->setTextStyle(OdString(L"ARCTEXT")); }));
}

TEST_F(ArcAlignedTextTest, TheTextFollowsItsArc)
{
  OdDbObjectId arcId, lineId, textId;
  {
    OdDbArcPtr pArc = added<OdDbArc>();
    pArc->setCenter(OdGePoint3d(1, 2, 3));
    pArc->setRadius(5);
    pArc->setStartAngle(0.5);
    pArc->setEndAngle(2.5);
    arcId = pArc->objectId();
    lineId = added<OdDbLine>()->objectId();
    textId = addText(L"AB")->objectId();
  }
  {
    OdDbArcAlignedTextPtr p = textId.openObject(kOpenForWrite);
    // Something that is no arc: refused, nothing changed.
    EXPECT_THROW(p->setArcId(lineId), OdError_NotThatKindOfClass);
    EXPECT_TRUE(p->arcId().isNull());
    p->setArcId(arcId);
    EXPECT_EQ(arcId, p->arcId());
    EXPECT_EQ(OdGePoint3d(1, 2, 3), p->center());
    EXPECT_EQ(5.0, p->radius());
    EXPECT_EQ(0.5, p->startAngle());
    EXPECT_EQ(2.5, p->endAngle());
  }
  {
    OdDbArcPtr pArc = arcId.openObject();
    EXPECT_TRUE(pArc->hasPersistentReactor(textId));
  }
  {
    OdDbArcAlignedTextPtr p = textId.openObject();
    draw(p);
    EXPECT_FALSE(chars(p).isEmpty());
  }
  // Moving the arc moves the text and drops its layout.
  {
    OdDbArcPtr pArc = arcId.openObject(kOpenForWrite);
    pArc->setCenter(OdGePoint3d(7, 8, 9));
    pArc->setRadius(6);
  }
  {
    OdDbArcAlignedTextPtr p = textId.openObject();
    EXPECT_EQ(OdGePoint3d(7, 8, 9), p->center());
    EXPECT_EQ(6.0, p->radius());
    EXPECT_TRUE(chars(p).isEmpty());
  }
  // Erasing the arc lets go of it; the geometry stays.
  {
    OdDbArcPtr pArc = arcId.openObject(kOpenForWrite);
    ASSERT_EQ(eOk, pArc->erase(true));
  }
  {
    OdDbArcAlignedTextPtr p = textId.openObject();
    EXPECT_TRUE(p->arcId().isNull());
    EXPECT_EQ(OdGePoint3d(7, 8, 9), p->center());
  }
  // The reactions need the text open for notify.
  OdDbArcAlignedTextPtr p = textId.openObject(kOpenForWrite);
  OdDbObjectPtr pLine = lineId.openObject();
  EXPECT_EQ(eInvalidOpenState, errorCode([&] { p->modified(pLine); }));
  EXPECT_EQ(eInvalidOpenState, errorCode([&] { p->erased(pLine, true); }));
}

TEST_F(ArcAlignedTextTest, TransformsNeedUniformScaling)
{
  OdDbArcAlignedTextPtr p = addText(L"AB");
  p->setCenter(OdGePoint3d(1, 0, 0));
  const OdGeMatrix3d turnAndDouble = OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis, OdGePoint3d::kOrigin) *
                                     OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin);
  ASSERT_EQ(eOk, p->applyTransform(turnAndDouble));
  EXPECT_TRUE(p->center().isEqualTo(OdGePoint3d(2, 0, 0)));
  EXPECT_EQ(20.0, p->radius());
  EXPECT_TRUE(p->normal().isEqualTo(OdGeVector3d(0, -1, 0)));
  EXPECT_EQ(kPi, p->endAngle()) << "angles stay";
  EXPECT_EQ(4.0, p->textSize()) << "sizes stay";

  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix,
            p->applyTransform(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d::kOrigin)));
  EXPECT_TRUE(p->center().isEqualTo(OdGePoint3d(2, 0, 0)));
  EXPECT_EQ(20.0, p->radius());
}

// ---------------------------------------------------------------------------
// Layout and drawing

// Each character's chord: both ends at the character's distance from the
// centre, its middle on the baseline circle, and its length the ink width.
void expectOnBaseline(const OdArcAlignedChar& c, double baseline)
{
  const OdGePoint3d end = c.position + c.direction * c.width;
  EXPECT_NEAR(c.distance, c.position.asVector().length(), 1e-9);
  EXPECT_NEAR(c.distance, end.asVector().length(), 1e-9);
  EXPECT_NEAR(std::sqrt(baseline * baseline + c.width * c.width / 4), c.distance, 1e-9);
  EXPECT_NEAR(1.0, c.direction.length(), 1e-12);
}

TEST_F(ArcAlignedTextTest, CharactersFollowTheArcByAlignmentDirectionAndSide)
{
  struct Case
  {
    const char* what;
    OdInt16 alignment, direction, side;
    double start, end, leftOffset, rightOffset, offset;
    double baseline;    // radius of the chords' middles
    double firstAngle;  // angle of the first character's insertion point
    bool clockwise;     // the characters follow each other clockwise
  } cases[] = {
      {"left, outside, tops outward", 2, 1, 1, 0, kPi, 0, 0, 0, 10, kPi, true},
      {"left with a left offset", 2, 1, 1, 0, kPi, 2, 0, 1, 11, kPi - 2.0 / 11, true},
      {"reading from the start, tops inward", 2, 2, 1, 0, kPi, 0, 3, 0, 14, 3.0 / 14, false},
      // Right aligned from the start angle: the last character ends there.
      {"inside the arc", 3, 1, 0, 0, kPi, 0, 0, 1, 5, 6 * std::asin(2 / std::sqrt(29.0)), true},
      {"unknown alignment starts at angle 0", 7, 1, 1, 0, kPi, 0, 0, 0, 10, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbArcAlignedTextPtr p = addText(L"ABA");
    p->setAlignment(c.alignment);
    p->setTextDirection(c.direction);
    p->setTextPosition(c.side);
    p->setStartAngle(c.start);
    p->setEndAngle(c.end);
    p->setLeftOffset(c.leftOffset);
    p->setRightOffset(c.rightOffset);
    p->setOffsetFromArc(c.offset);
    const std::vector<std::string> calls = draw(p);
    ASSERT_EQ(3u, chars(p).length());
    EXPECT_EQ(5u, calls.size()) << "a frame, three characters, its end";
    for (const OdArcAlignedChar& ch : chars(p))
    {
      expectOnBaseline(ch, c.baseline);
      EXPECT_NEAR(4.0, ch.width, 1e-9);
      // The top of a character points away from the centre when the
      // characters run clockwise, towards it otherwise.
      const OdGeVector3d up = OdGeVector3d::kZAxis.crossProduct(ch.direction);
      EXPECT_EQ(c.clockwise, up.dotProduct(ch.position.asVector()) > 0);
    }
    EXPECT_NEAR(0.0, turnDifference(c.firstAngle, angleOf(chars(p)[0].position)), 1e-9);
    // Each character starts where the one before ended.
    for (unsigned int k = 1; k < 3; ++k)
    {
      const OdArcAlignedChar& before = chars(p)[k - 1];
      EXPECT_TRUE((before.position + before.direction * before.width).isEqualTo(chars(p)[k].position, OdGeTol(1e-9)));
      EXPECT_EQ(c.clockwise, turnDifference(angleOf(chars(p)[k].position), angleOf(before.position)) < 0);
    }
  }
}

TEST_F(ArcAlignedTextTest, FitSpreadsTheCharactersOverTheArc)
{
  struct Case
  {
    const char* what;
    const wchar_t* text;
    double start, end, left, right;
    double from, to;  // the angles the text spans
  } cases[] = {
      {"half circle", L"ABAB", 0, kPi, 0, 0, 0, kPi},
      {"with offsets", L"ABA", 0, kPi, 1, 2, 2.0 / 10, kPi - 1.0 / 10},
      {"across angle 0", L"AB", 350 * kPi / 180, 10 * kPi / 180, 1, 1, 350 * kPi / 180 + 2.0 / 10,
       370 * kPi / 180 - 1.0 / 10},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbArcAlignedTextPtr p = addText(c.text);
    p->setAlignment(1);
    p->setStartAngle(c.start);
    p->setEndAngle(c.end);
    p->setLeftOffset(c.left);
    p->setRightOffset(c.right);
    p->setCharSpacing(5);  // not used by fit
    draw(p);
    const OdArcAlignedCharArray& cs = chars(p);
    ASSERT_GE(cs.length(), 2u);
    // The first character starts at the end angle, the last ends at the start angle.
    const OdGePoint3d lastEnd = cs.last().position + cs.last().direction * cs.last().width;
    EXPECT_NEAR(0.0, turnDifference(c.to, angleOf(cs[0].position)), 1e-9);
    EXPECT_NEAR(0.0, turnDifference(c.from, angleOf(lastEnd)), 1e-9);
  }

  // One character: no gap, at the anchor end.
  OdDbArcAlignedTextPtr p = addText(L"A");
  p->setAlignment(1);
  draw(p);
  ASSERT_EQ(1u, chars(p).length());
  EXPECT_NEAR(0.0, turnDifference(kPi, angleOf(chars(p)[0].position)), 1e-9);
}

TEST_F(ArcAlignedTextTest, SpacesReversalAndSizes)
{
  // A space takes no width: the B follows the A directly.
  OdDbArcAlignedTextPtr p = addText(L"A B");
  draw(p);
  ASSERT_EQ(3u, chars(p).length());
  EXPECT_EQ(0.0, chars(p)[1].width);
  const OdArcAlignedChar& a = chars(p)[0];
  EXPECT_TRUE((a.position + a.direction * a.width).isEqualTo(chars(p)[2].position, OdGeTol(1e-9)));

  // Reversed order: characters, and escapes as one character.
  struct Case
  {
    const wchar_t* text;
    std::vector<std::wstring> order;
  } cases[] = {
      {L"ab", {L"b", L"a"}},
      {L"\\U+0041B", {L"B", L"\\U+0041"}},
  };
  for (const Case& c : cases)
  {
    OdDbArcAlignedTextPtr q = addText(c.text);
    q->setReversedCharOrder(true);
    draw(q);
    std::vector<std::wstring> order;
    for (const OdArcAlignedChar& ch : chars(q)) order.push_back(text(ch.text));
    EXPECT_EQ(c.order, order);
  }

  // Size 0 takes the style's size; a tiny size is its own.
  {
    OdDbTextStyleTableRecordPtr pStyle = m_textStyle.openObject(kOpenForWrite);
    pStyle->setTextSize(2.5);
  }
  struct Size
  {
    double own;
    const char* drawn;
  } sizes[] = {{0.0, "size2.5"}, {1e-9, "size1e-09"}};
  for (const Size& s : sizes)
  {
    OdDbArcAlignedTextPtr q = addText(L"A");
    q->setTextSize(s.own);
    const std::vector<std::string> calls = draw(q);
    ASSERT_EQ(3u, calls.size());
    EXPECT_NE(std::string::npos, calls[1].find(s.drawn)) << calls[1];
  }

  // Nothing to draw: an empty text, no baseline circle, angles that are no numbers.
  for (int k = 0; k < 3; ++k)
  {
    OdDbArcAlignedTextPtr q = addText(k == 0 ? L"" : L"AB");
    if (k == 1) q->setRadius(-20);
    if (k == 2) q->setEndAngle(kNaN);
    EXPECT_EQ(2u, draw(q).size()) << k;
    EXPECT_TRUE(chars(q).isEmpty());
  }
}

TEST_F(ArcAlignedTextTest, UnderlinesAndTheCache)
{
  OdDbObjectId id;
  {
    OdDbArcAlignedTextPtr p = addText(L"AB");
    p->setUnderlined(true);
    p->setCharSpacing(1000);  // wider than the circle: still numbers
    id = p->objectId();
  }
  OdDbArcAlignedTextPtr p = id.openObject();
  const std::vector<std::string> first = draw(p);
  ASSERT_EQ(6u, first.size()) << joined(first);
  EXPECT_EQ(0u, first[2].find("polyline 2")) << first[2];
  EXPECT_EQ(0u, first[4].find("polyline 2")) << first[4];
  for (const OdArcAlignedChar& c : chars(p))
  {
    ASSERT_TRUE(c.hasUnderline);
    // Below the baseline by a fifth of the size, as long as the ink.
    EXPECT_NEAR(4.0, c.underlineStart.distanceTo(c.underlineEnd), 1e-9);
    const OdGeVector3d up = c.direction.crossProduct(-OdGeVector3d::kZAxis);
    EXPECT_NEAR(-0.8, (c.underlineStart - c.position).dotProduct(up), 1e-9);
    EXPECT_TRUE(std::isfinite(c.position.x) && std::isfinite(c.position.y));
  }
  // The second draw replays the cache: the very same calls.
  EXPECT_EQ(first, draw(p));
  p.release();
  // Closing the entity after a change drops the cache; closing it unchanged
  // keeps it.
  {
    OdDbArcAlignedTextPtr pWrite = id.openObject(kOpenForWrite);
    pWrite->setTextString(L"ABA");
  }
  p = id.openObject();
  EXPECT_TRUE(chars(p).isEmpty());
  EXPECT_EQ(8u, draw(p).size());
  p.release();
  p = id.openObject();
  EXPECT_EQ(3u, chars(p).length());
}

// ---------------------------------------------------------------------------
// Filing

void expectSame(const OdDbArcAlignedText* a, const OdDbArcAlignedText* b)
{
  EXPECT_EQ(text(a->textString()), text(b->textString()));
  EXPECT_TRUE(a->center().isEqualTo(b->center(), OdGeTol(1e-9)));
  EXPECT_TRUE(a->normal().isEqualTo(b->normal(), OdGeTol(1e-12)));
  EXPECT_NEAR(a->radius(), b->radius(), 1e-12);
  EXPECT_NEAR(a->startAngle(), b->startAngle(), 1e-9);
  EXPECT_NEAR(a->endAngle(), b->endAngle(), 1e-9);
  EXPECT_NEAR(a->textSize(), b->textSize(), 1e-6);
  EXPECT_NEAR(a->xScale(), b->xScale(), 1e-6);
  EXPECT_NEAR(a->charSpacing(), b->charSpacing(), 1e-6);
  EXPECT_NEAR(a->offsetFromArc(), b->offsetFromArc(), 1e-6);
  EXPECT_NEAR(a->leftOffset(), b->leftOffset(), 1e-6);
  EXPECT_NEAR(a->rightOffset(), b->rightOffset(), 1e-6);
  EXPECT_EQ(a->alignment(), b->alignment());
  EXPECT_EQ(a->textPosition(), b->textPosition());
  EXPECT_EQ(a->textDirection(), b->textDirection());
  EXPECT_EQ(a->isReversedCharOrder(), b->isReversedCharOrder());
  EXPECT_EQ(a->wizardFlag(), b->wizardFlag());
  EXPECT_EQ(a->isUnderlined(), b->isUnderlined());
  EXPECT_EQ(a->isShxFont(), b->isShxFont());
  EXPECT_EQ(text(a->fileName()), text(b->fileName()));
  EXPECT_EQ(text(a->bigFontFileName()), text(b->bigFontFileName()));
  OdString ta, tb;
  bool ba, bb, ia, ib;
  int ca, cb, pa, pb;
  a->font(ta, ba, ia, ca, pa);
  b->font(tb, bb, ib, cb, pb);
  EXPECT_EQ(ba, bb);
  EXPECT_EQ(ia, ib);
  EXPECT_EQ(ca, cb);
  EXPECT_EQ(pa, pb);
  EXPECT_EQ(a->textStyle(), b->textStyle());
  EXPECT_EQ(a->arcId(), b->arcId());
}

class ArcAlignedTextFilingTest : public ArcAlignedTextTest
{
 protected:
  // Every value away from its initial one, on an arc it follows.
  OdDbObjectId addFull(bool trueType)
  {
    OdDbArcPtr pArc = added<OdDbArc>();
    pArc->setCenter(OdGePoint3d(1, 2, 3));
    pArc->setRadius(7.5);
    pArc->setStartAngle(0.25);
    pArc->setEndAngle(2.75);
    pArc->setNormal(OdGeVector3d(0, 0.6, 0.8));
    OdDbArcAlignedTextPtr p = addText(L"AB ab");
    p->setArcId(pArc->objectId());
    p->setTextSize(1.0 / 3);
    p->setXScale(0.75);
    p->setCharSpacing(0.125);
    p->setOffsetFromArc(-0.5);
    p->setLeftOffset(1.25);
    p->setRightOffset(2.5);
    p->setAlignment(4);
    p->setTextPosition(2);
    p->setTextDirection(2);
    p->setReversedCharOrder(true);
    p->setWizardFlag(true);
    p->setUnderlined(true);
    if (trueType)
      p->setFont(L"Some Face", true, false, 161, 34);
    else
    {
      p->setFileName(L"cxtext.shx");
      p->setBigFontFileName(L"cxbig.shx");
    }
    OdDbArcAlignedTextImpl::getImpl(p)->m_color.setColorIndex(3);
    return p->objectId();
  }
};

TEST_F(ArcAlignedTextFilingTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (bool trueType : {false, true})
  {
    const OdDbObjectId id = addFull(trueType);
    for (int version : {19, 21, 23, 25, 27, 29, 31, 33})
    {
      SCOPED_TRACE(std::to_string(version) + (trueType ? " TrueType" : " SHX"));
      OdBinaryData data = writeDwg(id, version);
      OdDbArcAlignedTextPtr pBack = added<OdDbArcAlignedText>();
      readDwg(pBack, data, version);
      OdDbArcAlignedTextPtr pSource = id.openObject();
      expectSame(pSource, pBack);
      EXPECT_EQ(3, OdDbArcAlignedTextImpl::getImpl(pBack)->m_color.colorIndex());
      // Reals kept as text keep 7 significant digits.
      EXPECT_EQ(0.3333333, pBack->textSize());
    }
    for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
    {
      OdDbArcAlignedTextPtr pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
      OdDbArcAlignedTextPtr pBack = added<OdDbArcAlignedText>();
      dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
      expectSame(pSource, pBack);
    }
  }
  // A record cut short fails with an error.
  OdDbArcAlignedTextPtr pSource = addFull(false).openObject();
  const OdBinaryData whole = dwg_round_trip::writeStream(m_pDb, pSource, OdDbFiler::kCopyFiler, 33);
  for (OdUInt32 keep : {OdUInt32(0), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 1)})
  {
    OdBinaryData cut = whole;
    cut.resize(keep);
    OdDbArcAlignedTextPtr pBack = added<OdDbArcAlignedText>();
    EXPECT_NE(eOk, errorCode([&] { dwg_round_trip::readStream(m_pDb, pBack, cut, OdDbFiler::kCopyFiler, 33); }))
        << keep;
  }
}

// A style name of a DWG record that the drawing does not know keeps the
// style there is and is reported to the audit.
TEST_F(ArcAlignedTextFilingTest, DwgUnknownStyleNames)
{
  const OdDbObjectId id = addFull(true);
  const OdBinaryData data = writeDwg(id, 33);
  {
    OdDbTextStyleTableRecordPtr pStyle = m_textStyle.openObject(kOpenForWrite);
    pStyle->setName(L"RENAMED");
  }
  objects_test::Findings info;
  m_controller.setAuditInfo(&info);
  OdDbArcAlignedTextPtr pBack = added<OdDbArcAlignedText>();
  OdBinaryData copy = data;
  readDwg(pBack, copy, 33);
  m_controller.setAuditInfo(nullptr);
  EXPECT_EQ(std::vector<std::wstring>{L"TextStyle (ARCTEXT) / Invalid / Standard"}, info.values);
  EXPECT_EQ(m_pDb->firstTextStyleId(), pBack->textStyle());
  EXPECT_EQ(L"AB ab", text(pBack->textString())) << "the rest is read";
}

TEST_F(ArcAlignedTextFilingTest, DxfRoundTripsBothForms)
{
  for (bool trueType : {false, true})
  {
    const OdDbObjectId id = addFull(trueType);
    for (int version : {23, 33})
    {
      for (bool binary : {false, true})
      {
        SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " ascii") + (trueType ? " TrueType" : " SHX"));
        const std::string dxf = binary ? writeDxf<OdDbBinaryDxfFilerImpl>(id, version)
                                       : writeDxf<OdDbAsciiDxfFilerImpl>(id, version);
        OdDbArcAlignedTextPtr pBack = added<OdDbArcAlignedText>();
        ASSERT_EQ(eOk, binary ? readDxf<OdDbBinaryDxfFilerImpl>(pBack, dxf, version)
                              : readDxf<OdDbAsciiDxfFilerImpl>(pBack, dxf, version));
        OdDbArcAlignedTextPtr pSource = id.openObject();
        expectSame(pSource, pBack);
      }
    }
  }
  // R12 files hold no such entity.
  const auto groups = dxf_round_trip::groupsOf(writeAscii(addFull(false), 16));
  EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 100));
}

TEST_F(ArcAlignedTextFilingTest, ANewEntityInDxf)
{
  OdDbObjectId id;
  {
    OdDbArcAlignedTextPtr p = added<OdDbArcAlignedText>();
    id = p->objectId();
  }
  const auto groups = dxf_round_trip::groupsOf(writeAscii(id, 33));
  struct Expected
  {
    int code;
    const char* value;
  } expected[] = {{70, "0"}, {71, "1"}, {72, "1"}, {73, "1"}, {90, "256"}, {230, "1.0"}, {280, "0"},
                  {7, "Standard"}, {42, "0.2"}, {41, "1.0"}};
  for (const Expected& e : expected) EXPECT_EQ(e.value, dxf_round_trip::groupValue(groups, e.code)) << e.code;
  // 330 appears twice: the owner, then the arc; the arc is not set.
  EXPECT_EQ("0", groups[groups.size() - 2].second);
}

TEST_F(ArcAlignedTextFilingTest, DxfColoursStylesAndHostileRecords)
{
  const std::string head = "0\nARCALIGNEDTEXT\n100\nAcDbEntity\n8\n0\n100\nAcDbArcAlignedText\n";
  struct Colour
  {
    const char* index;
    OdCmEntityColor::ColorMethod method;
    int colorIndex;
  } colours[] = {{"256", OdCmEntityColor::kByLayer, 256},
                 {"0", OdCmEntityColor::kByBlock, 0},
                 {"257", OdCmEntityColor::kNone, 257},
                 {"7", OdCmEntityColor::kByACI, 7}};
  for (const Colour& c : colours)
  {
    SCOPED_TRACE(c.index);
    OdDbArcAlignedTextPtr p = added<OdDbArcAlignedText>();
    ASSERT_EQ(eOk, readAscii(p, head + "90\n" + c.index + "\n0\nEOF\n", 33));
    EXPECT_EQ(c.method, OdDbArcAlignedTextImpl::getImpl(p)->m_color.colorMethod());
    EXPECT_EQ(c.colorIndex, OdDbArcAlignedTextImpl::getImpl(p)->m_color.colorIndex());
  }
  for (const char* bad : {"258", "-1", "100000"})
  {
    OdDbArcAlignedTextPtr p = added<OdDbArcAlignedText>();
    EXPECT_EQ(eInvalidInput, errorCode([&] { readAscii(p, head + "90\n" + bad + "\n0\nEOF\n", 33); })) << bad;
  }

  // An unknown style keeps the one there is and is reported.
  objects_test::Findings info;
  OdDbArcAlignedTextPtr p = added<OdDbArcAlignedText>();
  ASSERT_EQ(eOk, readAscii(p, head + "7\nNOSUCH\n0\nEOF\n", 33, &info));
  EXPECT_EQ(std::vector<std::wstring>{L"TextStyle (NOSUCH) / Invalid / Standard"}, info.values);
  OdDbArcAlignedTextPtr q = added<OdDbArcAlignedText>();
  ASSERT_EQ(eOk, readAscii(q, head + "7\nARCTEXT\n0\nEOF\n", 33));
  EXPECT_EQ(m_textStyle, q->textStyle());

  // Values that are no numbers, a normal of no length, bytes beyond 8 bits,
  // no subclass marker at all.
  OdDbArcAlignedTextPtr r = added<OdDbArcAlignedText>();
  ASSERT_EQ(eOk, readAscii(r, head +
                                  "10\nnan\n20\ninf\n30\n1\n40\nnan\n41\nnan\n42\ninf\n43\nnan\n44\n1e999\n45\nnan\n"
                                  "46\n-inf\n50\nnan\n51\ninf\n77\n1025\n78\n-1\n210\n0\n220\n0\n230\n0\n0\nEOF\n",
                              33));
  // (The ASCII filer already hands out no value that is not finite.)
  EXPECT_EQ(OdGePoint3d(0, 0, 1), r->center());
  for (double value : {r->radius(), r->xScale(), r->textSize(), r->charSpacing(), r->offsetFromArc(),
                       r->rightOffset(), r->leftOffset(), r->startAngle(), r->endAngle()})
    EXPECT_TRUE(std::isfinite(value));
  EXPECT_LT(0.0, r->xScale());
  EXPECT_EQ(OdGeVector3d::kZAxis, r->normal());
  OdString typeface;
  bool bold, italic;
  int charset, pitch;
  r->font(typeface, bold, italic, charset, pitch);
  EXPECT_EQ(1, charset);
  EXPECT_EQ(255, pitch);
  OdDbArcAlignedTextPtr s = added<OdDbArcAlignedText>();
  ASSERT_EQ(eOk, readAscii(s, "0\nARCALIGNEDTEXT\n100\nAcDbEntity\n8\n0\n1\nnot read\n0\nEOF\n", 33));
  EXPECT_TRUE(s->textString().isEmpty());
  EXPECT_EQ(1, s->alignment());
}
}  // namespace arc_text_test

namespace arc_text_test
{
// Whole drawings saved as DXF files and opened again: shapes come back from
// each version, arc-aligned texts from the versions that hold them.
TEST_F(ArcAlignedTextFilingTest, ShapesAndArcTextsComeBackFromDxfFiles)
{
  const OdDbObjectId textId = addFull(false);
  {
    OdDbShapePtr pShape = added<OdDbShape>();
    pShape->setStyleId(m_shapes2);
    pShape->setShapeNumber(140);
    pShape->setPosition(OdGePoint3d(4, 5, 6));
    pShape->setSize(2.5);
  }
  for (int version : {16, 23, 33})
  {
    SCOPED_TRACE(version);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_pDb->writeFile(pOut.get(), 1, version);
    std::string bytes(std::size_t(pOut->tell()), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], bytes.size());
    OdDbDatabasePtr pBack;
    ASSERT_NO_THROW(pBack = m_host.readFile(pIn.get()));
    int shapes = 0, texts = 0;
    OdDbBlockTableRecordPtr pSpace = pBack->getModelSpaceId().openObject();
    for (OdDbObjectIteratorPtr it = pSpace->newEntityIterator(); !it->done(); it->step())
    {
      OdDbEntityPtr pEntity = it->entity();
      if (OdDbShape* pShape = dynamic_cast<OdDbShape*>(pEntity.get()))
      {
        ++shapes;
        EXPECT_EQ(140, pShape->shapeNumber());
        EXPECT_EQ(L"BAR", text(pShape->name()));
        EXPECT_EQ(2.5, pShape->size());
        EXPECT_TRUE(pShape->position().isEqualTo(OdGePoint3d(4, 5, 6)));
      }
      if (OdDbArcAlignedText* pText = dynamic_cast<OdDbArcAlignedText*>(pEntity.get()))
      {
        ++texts;
        OdDbArcAlignedTextPtr pSource = textId.openObject();
        EXPECT_EQ(text(pSource->textString()), text(pText->textString()));
        EXPECT_NEAR(pSource->radius(), pText->radius(), 1e-9);
        EXPECT_EQ(pSource->alignment(), pText->alignment());
        EXPECT_FALSE(pText->arcId().isNull()) << "the arc is found again";
      }
    }
    EXPECT_EQ(1, shapes);
    EXPECT_EQ(version > 16 ? 1 : 0, texts);
  }
}
}  // namespace arc_text_test
