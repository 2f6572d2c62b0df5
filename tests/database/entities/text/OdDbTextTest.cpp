// Single-line text in a drawing: properties, alignment with a shape font and a TrueType font, bounding points,
// drawing, transformation, audit and DWG and DXF filing with hostile values.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "../../../../dbroot/OdTrueTypeFontFT.h"
#include "../../../dbroot/ShxFontWriter.h"
#include "../../../dbroot/ShxTestSupport.h"
#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../AuditFindingsTestSupport.h"
#include "DbAnnotativeDrawing.h"
#include "../../StreamClassesTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeScale3d.h"
#include "Gi/OdGiTextStyle.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbFilerController.h"
#include "OdDbSymbolTable.h"
#include "OdDbText.h"
#include "OdDbTextImpl.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdGiContextForDbDatabase.h"
#include "OdFlatMemStream.h"
#include "OdFontServices.h"
#include "OdStaticRxObject.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxInit.h"

namespace text_entity_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

void expectNear(const OdGePoint3d& expected, const OdGePoint3d& actual, double tol = 1e-9)
{
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

// The shape font of the tests: 'A' an open box 4 wide and 8 tall (advance 6), 'B' a vertical stroke (advance 3),
// ' ' a move of 4. Above 8, below 2.
std::vector<std::uint8_t> shxFontBytes()
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("TextTest", {8, 2, 0, 0});
  w.shape('A', "A", {0x84, 0x40, 0x8C, 2, 0x20});
  w.shape('B', "B", {0x84, 2, 0x8C, 0x30});
  w.shape(' ', "space", {2, 0x40});
  return w.bytes();
}

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Font services that hand every shape-font style the test's shape font and every TrueType style the
// TrueType font.
class FontServicesImpl : public OdFontServices
{
 public:
  void loadStyleRec(OdGiTextStyle& style, OdDbBaseDatabase*) const override
  {
    style.setFont(style.typeface().isEmpty() ? pShx : (pTtf ? pTtf : pShx));
  }
  OdString getFontFilePath(OdGiTextStyle&, OdDbBaseDatabase*) const override { return OdString(); }
  OdString getBigFontFilePath(OdGiTextStyle&, OdDbBaseDatabase*) const override { return OdString(); }
  OdFontPtr defaultFont() const override { return OdFontPtr(pShx); }
  bool getTtfDescriptorFromFile(const OdString&, OdTrueTypeFontDescriptor&) override { return false; }
  bool ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor&, OdString&, OdDbBaseHostAppServices*) override
  {
    return false;
  }
  bool getSystemFontFolders(OdArray<OdString>&) override { return true; }
  void collectFilePathsInDirectory(OdArray<OdString>&, const OdString&, const OdString&) override {}

  OdFont* pShx = nullptr;
  OdFont* pTtf = nullptr;
};
typedef OdStaticRxObject<FontServicesImpl> FontServices;

class TextTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
    // The drawing's fonts come from font services of the test: the shape font for shape-font styles, the
    // TrueType font (when the machine has one) for TrueType styles.
    std::vector<std::uint8_t> bytes = shxFontBytes();
    m_shxBytes = bytes;
    m_pShx = shxtest::loadFont(m_shxBytes);
    ASSERT_FALSE(m_pShx.isNull());
    std::ifstream in(kDejaVu, std::ios::binary);
    m_ttfBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!m_ttfBytes.empty())
    {
      m_pTtf = OdRxObjectImpl<OdTrueTypeFontFT>::createObject();
      m_pTtf->beginLoad(OdTrueTypeFontDescriptor(0, OdString(), OdString(), 0));
      OdStreamBufPtr pStream = OdFlatMemStream::createNew(m_ttfBytes.data(), m_ttfBytes.size());
      if (m_pTtf->initialize(pStream.get()) != eOk) m_pTtf.release();
    }
    m_fonts.pShx = m_pShx.get();
    m_fonts.pTtf = m_pTtf.get();
    m_pOldFonts = odrxGetSystemRegistry()->getAt(odrxFontServicesKey());
    odrxGetSystemRegistry()->putAt(odrxFontServicesKey(), &m_fonts);
    m_shxStyleId = addStyle(L"Shx", OdString(L"cxtexttest.shx"));
  }
  void TearDown() override
  {
    m_pDb.release();
    if (m_pOldFonts.isNull())
      odrxGetSystemRegistry()->remove(odrxFontServicesKey());
    else
      odrxGetSystemRegistry()->putAt(odrxFontServicesKey(), m_pOldFonts);
    m_pOldFonts.release();
    DwgModuleFixture::TearDown();
  }
  OdDbObjectId addStyle(const wchar_t* name, const OdString& fileName)
  {
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(name);
    pStyle->setFileName(fileName);
    OdDbSymbolTablePtr pTable = m_pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
    return pTable->add(pStyle);
  }
  // A text in model space, still open for write.
  OdDbTextPtr text(const wchar_t* string = L"AB", double height = 8.0)
  {
    OdDbTextPtr p = OdDbText::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    p->setTextString(string);
    p->setHeight(height);
    p->setTextStyle(m_shxStyleId);
    return p;
  }
  // The extents of the text in the style of its record at the height, measured as drawing does.
  void extents(const OdDbObjectId& styleId, const OdString& string, double height, OdGePoint3d& minPoint,
               OdGePoint3d& maxPoint, OdGePoint3d& end)
  {
    OdGiTextStyle style;
    oddbGetGiTextStyle(styleId, style);
    style.setTextSize(height);
    OdStaticRxObject<OdGiContextForDbDatabase> ctx;
    ctx.setDatabase(m_pDb);
    ctx.textExtentsBox(style, string.c_str(), string.getLength(), 0, minPoint, maxPoint, &end);
  }

  template <class F>
  std::string writeDxfWith(const OdDbObjectId& id, int version)
  {
    OdDbObjectPtr pObject = id.openObject();
    m_controller.attachDatabase(version, m_pDb);
    oddbClearSaveMarks(m_pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<F>::createObject();
    pFiler->setController(&m_controller);
    pObject->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  template <class F>
  OdResult readDxfWith(OdDbObject* pObject, const std::string& bytes, int version)
  {
    m_loader.attachDatabase(version, m_pDb);
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_loader.setStream(pIn);
    OdSmartPtr<F> pReader = OdRxObjectImpl<F>::createObject();
    if constexpr (std::is_same<F, OdDbBinaryDxfFilerImpl>::value)
    {
      if (version <= 16) pReader->setCodeWidth(1);
    }
    OdSmartPtr<OdDbDxfFiler> pFiler(pReader.get());
    pFiler->setController(&m_loader);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  FontServices m_fonts;
  OdRxObjectPtr m_pOldFonts;
  std::vector<std::uint8_t> m_shxBytes;
  OdShxFontPtr m_pShx;
  std::vector<unsigned char> m_ttfBytes;
  OdSmartPtr<OdTrueTypeFontFT> m_pTtf;
  OdDbObjectId m_shxStyleId;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

// Properties --------------------------------------------------------------------------------------

TEST_F(TextTest, NewTextDefaultsAndSetterChecks)
{
  OdDbTextPtr p = OdDbText::createObject();
  EXPECT_EQ(1.0, p->widthFactor());
  EXPECT_EQ(0.0, p->height());
  EXPECT_EQ(0.0, p->rotation());
  EXPECT_EQ(0.0, p->oblique());
  EXPECT_EQ(0, p->horizontalMode());
  EXPECT_EQ(0, p->verticalMode());
  EXPECT_TRUE(p->textString().isEmpty());
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  EXPECT_TRUE(p->textStyle().isNull());
  OdDbTextPtr q = text();
  q->setTextStyle(OdDbObjectId());
  EXPECT_EQ(m_pDb->firstTextStyleId(), q->textStyle());

  // Oblique angles are reduced to -pi .. pi; beyond 85 degrees they are refused and the old value stays.
  struct ObliqueCase
  {
    double given;
    double stored;
    OdResult result;
  };
  const double deg = kPi / 180.0;
  for (const ObliqueCase& c : {ObliqueCase{2 * kPi + 0.1, 0.1, eOk}, ObliqueCase{80 * deg + 2 * kPi, 80 * deg, eOk},
                               ObliqueCase{-80 * deg, -80 * deg, eOk}, ObliqueCase{86 * deg, 0.3, eInvalidInput},
                               ObliqueCase{kNaN, 0.3, eInvalidInput}})
  {
    p->setOblique(0.3);
    EXPECT_EQ(c.result, errorCode([&] { p->setOblique(c.given); })) << c.given;
    EXPECT_NEAR(c.stored, p->oblique(), 1e-12) << c.given;
  }
  p->setRotation(2e16);
  EXPECT_EQ(0.0, p->rotation());
  p->setRotation(-2e16);
  EXPECT_EQ(-2e16, p->rotation());
  for (double h : {0.0, -1.0, kNaN})
  {
    p->setHeight(2.0);
    EXPECT_EQ(eInvalidInput, errorCode([&] { p->setHeight(h); }));
    EXPECT_EQ(2.0, p->height());
  }
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setNormal(OdGeVector3d(0, 0, 1e-12)); }));
  p->setNormal(OdGeVector3d(0, 0, -4));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), p->normal());
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { p->unsupportedOperation(); }));

  p->setTextString(L"A\\U+00B0");
  EXPECT_EQ(std::wstring(L"A\u00B0"), std::wstring(p->textString().c_str()));
  p->setTextString(L"C:\\dir\\u");
  EXPECT_EQ(std::wstring(L"C:\\dir\\u"), std::wstring(p->textString().c_str()));

  p->mirrorInX(true);
  p->mirrorInY(true);
  EXPECT_TRUE(p->isMirroredInX() && p->isMirroredInY());
  p->mirrorInX(false);
  EXPECT_FALSE(p->isMirroredInX());
  EXPECT_TRUE(p->isMirroredInY());

  struct ModeCase
  {
    int h, v;
    bool isDefault;
  };
  for (const ModeCase& c : {ModeCase{0, 0, true}, ModeCase{4, 3, true}, ModeCase{0, 1, false}, ModeCase{2, 0, false}})
  {
    p->setHorizontalMode(c.h);
    p->setVerticalMode(c.v);
    EXPECT_EQ(c.isDefault, p->isDefaultAlignment()) << c.h << " " << c.v;
  }
  p->setVerticalMode(7);
  EXPECT_EQ(7, p->verticalMode());
}

TEST_F(TextTest, PointsAreWorldPointsKeptInThePlane)
{
  OdDbTextPtr p = text();
  p->setNormal(OdGeVector3d(0, 0.6, 0.8));
  const OdGePoint3d world(1, 2, 3);
  p->setPosition(world);
  expectNear(world, p->position());
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(p);
  const OdGePoint3d inPlane = OdGeMatrix3d::worldToPlane(p->normal()) * world;
  EXPECT_NEAR(inPlane.z, pImpl->m_elevation, 1e-12);
  OdGePlane plane;
  OdDb::Planarity planarity;
  EXPECT_EQ(eOk, p->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kPlanar, planarity);
  EXPECT_TRUE(p->isPlanar());
  EXPECT_TRUE(plane.isOn(world));
}

TEST_F(TextTest, DatabaseDefaultsKeepWhatIsSet)
{
  OdDbTextPtr p = OdDbText::createObject();
  p->applyDatabaseDefaults(m_pDb);
  EXPECT_EQ(m_pDb->getTEXTSTYLE(), p->textStyle());
  EXPECT_EQ(m_pDb->getTEXTSIZE(), p->height());
  OdDbTextPtr q = OdDbText::createObject();
  q->setTextStyle(m_shxStyleId);
  q->setHeight(3.0);
  q->applyDatabaseDefaults(m_pDb);
  EXPECT_EQ(m_shxStyleId, q->textStyle());
  EXPECT_EQ(3.0, q->height());
}

TEST_F(TextTest, AuditReportsAndRepairs)
{
  OdDbObjectId shapes;
  {
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setIsShapeFile(true);
    pStyle->setFileName(L"shapes.shx");
    shapes = m_pDb->addObject(pStyle);
  }
  for (bool fix : {false, true})
  {
    OdDbTextPtr p = text();
    OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(p);
    pImpl->m_height = 0.0;
    pImpl->m_widthFactor = -1.0;
    pImpl->m_oblique = kPi / 2;
    pImpl->m_textStyleId = shapes;
    audit_findings_test::Findings findings(fix);
    p->audit(&findings);
    EXPECT_EQ(4, findings.numErrors()) << fix;
    EXPECT_EQ(fix ? 4 : 0, findings.numFixes());
    EXPECT_EQ(fix ? m_pDb->getTEXTSIZE() : 0.0, pImpl->m_height);
    EXPECT_EQ(fix ? 1.0 : -1.0, pImpl->m_widthFactor);
    EXPECT_EQ(fix ? 0.0 : kPi / 2, pImpl->m_oblique);
    EXPECT_EQ(fix ? m_pDb->getTEXTSTYLE() : shapes, pImpl->m_textStyleId);
  }
}

// Alignment ---------------------------------------------------------------------------------------

// Every justification places the position from the alignment point (100, 50) by the measured shape-font extents
// of "AB" at height 8: the glyphs span x 0 .. 6 and y 0 .. 8, the advance is 9 and the descent 2.
TEST_F(TextTest, EveryJustificationPlacesTheTextWithAShapeFont)
{
  struct Case
  {
    int h, v;
    OdGePoint3d position;
  };
  const Case kCases[] = {
      {1, 0, {97, 50, 0}}, {2, 0, {94, 50, 0}}, {4, 0, {97, 46, 0}},  {0, 1, {100, 52, 0}},
      {0, 2, {100, 46, 0}}, {0, 3, {100, 42, 0}}, {1, 1, {97, 52, 0}}, {1, 2, {97, 46, 0}},
      {1, 3, {97, 42, 0}}, {2, 1, {94, 52, 0}}, {2, 2, {94, 46, 0}}, {2, 3, {94, 42, 0}},
  };
  for (const Case& c : kCases)
  {
    OdDbTextPtr p = text();
    p->setHorizontalMode(c.h);
    p->setVerticalMode(c.v);
    p->setAlignmentPoint(OdGePoint3d(100, 50, 0));
    p->recomputeAlignment();
    SCOPED_TRACE(testing::Message() << c.h << "/" << c.v);
    expectNear(c.position, p->position());
    // Recomputing again changes nothing.
    p->recomputeAlignment();
    expectNear(c.position, p->position());
  }
}

TEST_F(TextTest, AlignedFitAndLeftBaselineText)
{
  // Aligned: the height fits the two points 12 apart by the width 0.75 at size 1; fit: the width factor.
  struct Case
  {
    int h;
    OdGePoint3d alignment;
    double height, widthFactor, rotation;
  };
  for (const Case& c : {Case{3, {22, 0, 0}, 16.0, 1.0, 0.0}, Case{5, {22, 0, 0}, 8.0, 2.0, 0.0},
                        Case{3, {10, 12, 0}, 16.0, 1.0, kPi / 2}, Case{5, {10, 0, 0}, 8.0, 1.0, 0.0}})
  {
    OdDbTextPtr p = text();
    p->setRotation(0.3);
    p->setWidthFactor(1.5);
    p->setHorizontalMode(c.h);
    p->setPosition(OdGePoint3d(10, 0, 0));
    p->setAlignmentPoint(c.alignment);
    p->recomputeAlignment();
    SCOPED_TRACE(c.h);
    EXPECT_NEAR(c.height, p->height(), 1e-9);
    EXPECT_NEAR(c.widthFactor, p->widthFactor(), 1e-9);
    EXPECT_NEAR(c.rotation, p->rotation(), 1e-9);
    expectNear(OdGePoint3d(10, 0, 0), p->position());
  }
  // Left on baseline: the alignment point is reset, the position stays.
  OdDbTextPtr p = text();
  p->setPosition(OdGePoint3d(5, 6, 0));
  p->setAlignmentPoint(OdGePoint3d(7, 8, 0));
  p->recomputeAlignment();
  expectNear(OdGePoint3d(0, 0, 0), p->alignmentPoint());
  expectNear(OdGePoint3d(5, 6, 0), p->position());
  // Out-of-range modes do nothing; no drawing at all is an error.
  p->setHorizontalMode(6);
  p->setAlignmentPoint(OdGePoint3d(7, 8, 0));
  p->recomputeAlignment();
  expectNear(OdGePoint3d(7, 8, 0), p->alignmentPoint());
  OdDbTextPtr loose = OdDbText::createObject();
  loose->setHorizontalMode(1);
  EXPECT_EQ(eNoDatabase, errorCode([&] { loose->recomputeAlignment(); }));
}

// Right-aligned text that ends in a blank, and backward, upside-down and rotated text mirror and turn the offset.
TEST_F(TextTest, BlanksMirrorsAndRotationTurnTheOffset)
{
  struct Case
  {
    const wchar_t* string;
    bool backward, upsideDown;
    double rotation;
    OdGePoint3d position;
  };
  const Case kCases[] = {
      {L"AB ", false, false, 0.0, {87, 50, 0}},         // the advance 13 of "AB "
      {L"AB", true, false, 0.0, {106, 50, 0}},          // backward: to the right
      {L"AB", false, true, 0.0, {94, 48, 0}},           // upside down: the bottom offset turns down
      {L"AB", false, false, kPi / 2, {100, 44, 0}},     // turned: the offset turns with it
  };
  for (const Case& c : kCases)
  {
    OdDbTextPtr p = text(c.string);
    p->mirrorInX(c.backward);
    p->mirrorInY(c.upsideDown);
    p->setRotation(c.rotation);
    p->setHorizontalMode(2);
    p->setVerticalMode(c.upsideDown ? 1 : 0);
    p->setAlignmentPoint(OdGePoint3d(100, 50, 0));
    p->recomputeAlignment();
    SCOPED_TRACE(testing::Message() << c.backward << c.upsideDown << c.rotation);
    expectNear(c.position, p->position());
  }
}

TEST_F(TextTest, ClosingAModifiedTextRecomputesItsAlignment)
{
  OdDbObjectId id;
  {
    OdDbTextPtr p = text();
    p->setHorizontalMode(2);
    p->setAlignmentPoint(OdGePoint3d(100, 50, 0));
    id = p->objectId();
  }
  {
    OdDbTextPtr p = id.openObjectOrThrow();
    expectNear(OdGePoint3d(94, 50, 0), p->position());
  }
  // A change inside a transaction is placed when the transaction ends, once.
  m_pDb->startTransaction();
  {
    OdDbTextPtr p = id.openObjectOrThrow(kOpenForWrite);
    p->setAlignmentPoint(OdGePoint3d(200, 50, 0));
  }
  m_pDb->endTransaction();
  OdDbTextPtr p = id.openObjectOrThrow();
  expectNear(OdGePoint3d(194, 50, 0), p->position());
}

// The TrueType form: the width is the advance of the string (plus a negative left bearing for centred text).
TEST_F(TextTest, EveryJustificationPlacesTheTextWithATrueTypeFont)
{
  if (m_pTtf.isNull()) GTEST_SKIP() << "no TrueType font on this machine";
  OdDbObjectId ttf;
  {
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(L"Ttf");
    pStyle->setFont(L"DejaVu Sans", false, false, 0, 0);
    OdDbSymbolTablePtr pTable = m_pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
    ttf = pTable->add(pStyle);
  }
  OdGePoint3d minPoint, maxPoint, end;
  extents(ttf, OdString(L"Ay"), 8.0, minPoint, maxPoint, end);
  ASSERT_GT(end.x, 0.0);
  const double centreWidth = end.x + (minPoint.x < 0.0 ? minPoint.x : 0.0);
  struct Case
  {
    int h, v;
    double dx, dy;
  };
  const Case kCases[] = {
      {1, 0, -centreWidth / 2, 0.0},
      {2, 0, -end.x, 0.0},
      {4, 0, -centreWidth / 2, -(minPoint.y + maxPoint.y) / 2},
      {0, 3, 0.0, -8.0},
      {2, 2, -end.x, -4.0},
  };
  for (const Case& c : kCases)
  {
    OdDbTextPtr p = text(L"Ay");
    p->setTextStyle(ttf);
    p->setHorizontalMode(c.h);
    p->setVerticalMode(c.v);
    p->setAlignmentPoint(OdGePoint3d(100, 50, 0));
    p->recomputeAlignment();
    SCOPED_TRACE(testing::Message() << c.h << "/" << c.v);
    expectNear(OdGePoint3d(100 + c.dx, 50 + c.dy, 0), p->position(), 1e-6);
  }
}

TEST_F(TextTest, BoundingPointsFollowTheGlyphBox)
{
  OdDbTextPtr p = text();
  p->setPosition(OdGePoint3d(10, 20, 3));
  OdGePoint3dArray points;
  p->getBoundingPoints(points);
  ASSERT_EQ(4u, points.size());
  expectNear(OdGePoint3d(10, 28, 3), points[0]);
  expectNear(OdGePoint3d(16, 28, 3), points[1]);
  expectNear(OdGePoint3d(10, 20, 3), points[2]);
  expectNear(OdGePoint3d(16, 20, 3), points[3]);
  // Turned by 90 degrees about the position; backward text spans to the left.
  p->setRotation(kPi / 2);
  p->getBoundingPoints(points);
  expectNear(OdGePoint3d(2, 20, 3), points[0]);
  expectNear(OdGePoint3d(10, 26, 3), points[3]);
  p->setRotation(0.0);
  p->mirrorInX(true);
  p->getBoundingPoints(points);
  expectNear(OdGePoint3d(4, 20, 3), points[3]);
}

// Drawing -----------------------------------------------------------------------------------------

TEST_F(TextTest, DrawsOneTextPrimitiveWithItsStyle)
{
  OdDbTextPtr p = text();
  p->setPosition(OdGePoint3d(1, 2, 0));
  p->setRotation(kPi / 2);
  p->setWidthFactor(-2.0);
  p->setOblique(0.25);
  recording_draw::RecordingDraw draw;
  draw.ctx.pDb = m_pDb;
  EXPECT_TRUE(p->worldDraw(&draw));
  ASSERT_FALSE(draw.calls.empty());
  int texts = 0;
  for (const std::string& call : draw.calls)
  {
    if (call.rfind("styletext", 0) != 0) continue;
    ++texts;
    EXPECT_NE(std::string::npos, call.find("'AB'")) << call;
    EXPECT_NE(std::string::npos, call.find("raw0")) << call;
  }
  EXPECT_EQ(1, texts);
}

// Transformation ----------------------------------------------------------------------------------

TEST_F(TextTest, RotationScaleAndNonUniformScale)
{
  OdDbTextPtr p = text();
  p->setPosition(OdGePoint3d(10, 0, 0));
  p->setOblique(0.2);
  EXPECT_EQ(eOk, p->applyTransform(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin)));
  expectNear(OdGePoint3d(0, 10, 0), p->position());
  EXPECT_NEAR(kPi / 2, p->rotation(), 1e-9);
  EXPECT_NEAR(8.0, p->height(), 1e-9);
  EXPECT_NEAR(1.0, p->widthFactor(), 1e-9);
  EXPECT_NEAR(0.2, p->oblique(), 1e-9);
  EXPECT_EQ(eOk, p->applyTransform(OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin)));
  EXPECT_NEAR(16.0, p->height(), 1e-9);
  EXPECT_NEAR(1.0, p->widthFactor(), 1e-9);

  OdGeMatrix3d stretch;
  stretch.setToScaling(OdGeScale3d(3.0, 1.0, 1.0), OdGePoint3d::kOrigin);
  OdDbTextPtr q = text();
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, q->applyTransform(stretch));
  EXPECT_EQ(8.0, q->height());
  EXPECT_EQ(1.0, q->widthFactor());
  OdDbEntityPtr pCopy;
  EXPECT_EQ(eOk, q->transformedCopy(stretch, pCopy));
  OdDbText* pText = dynamic_cast<OdDbText*>(pCopy.get());
  ASSERT_NE(nullptr, pText);
  EXPECT_NEAR(8.0, pText->height(), 1e-9);
  EXPECT_NEAR(3.0, pText->widthFactor(), 1e-9);
}

TEST_F(TextTest, MirroringKeepsTextReadableOrMirrorsIt)
{
  const OdGeMatrix3d mirrorY = OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis));
  // MIRRTEXT 1: the applied mirror toggles the backward flag, the copy the upside-down flag.
  m_pDb->setMIRRTEXT(true);
  {
    OdDbTextPtr p = text();
    EXPECT_EQ(eOk, p->applyTransform(mirrorY));
    EXPECT_TRUE(p->isMirroredInX());
    EXPECT_NEAR(0.0, p->rotation(), 1e-9);
    OdDbEntityPtr pCopy;
    OdDbTextPtr q = text();
    EXPECT_EQ(eOk, q->transformedCopy(mirrorY, pCopy));
    OdDbText* pText = dynamic_cast<OdDbText*>(pCopy.get());
    ASSERT_NE(nullptr, pText);
    EXPECT_TRUE(pText->isMirroredInY());
    EXPECT_FALSE(pText->isMirroredInX());
    EXPECT_NEAR(kPi, pText->rotation(), 1e-9);
  }
  // MIRRTEXT 0: the text reads as before, its box covering the mirrored one.
  m_pDb->setMIRRTEXT(false);
  {
    OdDbTextPtr p = text();
    p->setPosition(OdGePoint3d(10, 0, 0));
    EXPECT_EQ(eOk, p->applyTransform(mirrorY));
    EXPECT_FALSE(p->isMirroredInX());
    EXPECT_NEAR(0.0, std::fmod(p->rotation(), 2 * kPi), 1e-9);
    expectNear(OdGePoint3d(-16, 0, 0), p->position());
  }
  {
    // About the X axis a baseline text moves down by its glyph height and still reads upright.
    const OdGeMatrix3d mirrorX = OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis));
    OdDbTextPtr p = text();
    p->setPosition(OdGePoint3d(0, 10, 0));
    EXPECT_EQ(eOk, p->applyTransform(mirrorX));
    EXPECT_FALSE(p->isMirroredInY());
    EXPECT_NEAR(0.0, p->rotation(), 1e-9);
    expectNear(OdGePoint3d(0, -18, 0), p->position());
  }
}

// Filing ------------------------------------------------------------------------------------------

TEST_F(TextTest, DwgRoundTripsAtEveryVersion)
{
  OdDbTextPtr p = text(L"Round trip");
  p->setNormal(OdGeVector3d(0, 0.6, 0.8));
  p->setPosition(OdGePoint3d(1, 2, 3));
  p->setHorizontalMode(2);
  p->setVerticalMode(1);
  p->setAlignmentPoint(OdGePoint3d(4, 5, 3));
  p->setRotation(0.5);
  p->setOblique(0.25);
  p->setWidthFactor(0.75);
  p->setThickness(1.5);
  p->mirrorInY(true);
  for (int version : {16, 19, 21, 22, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, p, version);
    OdDbTextPtr q = OdDbText::createObject();
    m_pDb->addObject(q);
    dwg_round_trip::readFile(m_controller, q, data, version);
    EXPECT_EQ(std::wstring(L"Round trip"), std::wstring(q->textString().c_str()));
    expectNear(p->position(), q->position());
    expectNear(p->alignmentPoint(), q->alignmentPoint());
    EXPECT_NEAR(0.5, q->rotation(), 1e-12);
    EXPECT_NEAR(0.25, q->oblique(), 1e-12);
    EXPECT_NEAR(0.75, q->widthFactor(), 1e-12);
    EXPECT_NEAR(8.0, q->height(), 1e-12);
    EXPECT_NEAR(1.5, q->thickness(), 1e-12);
    EXPECT_EQ(2, q->horizontalMode());
    EXPECT_EQ(1, q->verticalMode());
    EXPECT_TRUE(q->isMirroredInY());
    EXPECT_EQ(m_shxStyleId, q->textStyle());
    expectNear(OdGePoint3d(0, 0.6, 0.8), OdGePoint3d::kOrigin + q->normal());
    q->erase();
  }
  // The R2000 form of a text given only a position, a height and a string skips every optional field.
  OdDbTextPtr plain = text(L"x", 2.0);
  plain->setPosition(OdGePoint3d(1, 1, 0));
  m_controller.attachDatabase(23, m_pDb);
  OdDbTextPtr back = OdDbText::createObject();
  m_pDb->addObject(back);
  OdDbTextImpl::getImpl(back)->m_widthFactor = 5.0;
  OdBinaryData data = dwg_round_trip::writeFile(m_controller, plain, 23);
  dwg_round_trip::readFile(m_controller, back, data, 23);
  EXPECT_EQ(1.0, back->widthFactor());
  expectNear(OdGePoint3d(0, 0, 0), back->alignmentPoint());
}

TEST_F(TextTest, DxfRoundTripsInBothForms)
{
  OdDbTextPtr p = text(L"Dxf text");
  p->setPosition(OdGePoint3d(1, 2, 0));
  p->setHorizontalMode(1);
  p->setVerticalMode(3);
  p->setAlignmentPoint(OdGePoint3d(4, 5, 0));
  p->setRotation(0.5);
  p->setWidthFactor(0.75);
  p->mirrorInX(true);
  const OdDbObjectId id = p->objectId();
  p.release();
  for (int version : {16, 23, 33})
  {
    for (bool binary : {false, true})
    {
      SCOPED_TRACE(testing::Message() << version << (binary ? " binary" : " ascii"));
      const std::string dxf = binary ? writeDxfWith<OdDbBinaryDxfFilerImpl>(id, version)
                                     : dxf_round_trip::writeAscii(m_controller, m_pDb, id.openObject(), version);
      if (!binary)
      {
        const auto groups = dxf_round_trip::groupsOf(dxf);
        EXPECT_EQ("Dxf text", dxf_round_trip::groupValue(groups, 1));
        EXPECT_EQ("Shx", dxf_round_trip::groupValue(groups, 7));
        EXPECT_EQ("3", dxf_round_trip::groupValue(groups, 73));
      }
      OdDbTextPtr q = OdDbText::createObject();
      m_pDb->addObject(q);
      EXPECT_EQ(eOk, binary ? readDxfWith<OdDbBinaryDxfFilerImpl>(q, dxf, version)
                            : readDxfWith<OdDbAsciiDxfFilerImpl>(q, dxf, version));
      EXPECT_EQ(std::wstring(L"Dxf text"), std::wstring(q->textString().c_str()));
      OdDbTextPtr source = id.openObject();
      expectNear(source->position(), q->position());
      expectNear(source->alignmentPoint(), q->alignmentPoint());
      EXPECT_NEAR(0.5, q->rotation(), 1e-9);
      EXPECT_NEAR(0.75, q->widthFactor(), 1e-9);
      EXPECT_EQ(1, q->horizontalMode());
      EXPECT_EQ(3, q->verticalMode());
      EXPECT_TRUE(q->isMirroredInX());
      EXPECT_EQ(m_shxStyleId, q->textStyle());
      q->erase();
    }
  }
  // Modes (0, 0) write no alignment point.
  const OdDbObjectId leftId = text()->objectId();
  const std::string dxf = dxf_round_trip::writeAscii(m_controller, m_pDb, leftId.openObject(), 23);
  EXPECT_FALSE(dxf_round_trip::hasGroup(dxf_round_trip::groupsOf(dxf), 11));
}

// Hostile values from a file never reach the text: not-finite numbers become harmless, a zero height takes
// TEXTSIZE, odd modes and flags are cut to what the text keeps.
TEST_F(TextTest, HostileDxfValuesAreNeutralised)
{
  struct Case
  {
    const char* groups;
    int version;
  };
  const Case kCases[] = {
      {"100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\nnan\n20\ninf\n30\n0\n40\nnan\n1\nx\n50\ninf\n41\nnan\n51\nnan\n"
       "71\n255\n72\n-3\n210\nnan\n220\n0\n230\n0\n100\nAcDbText\n73\n999\n",
       23},
      {"8\n0\n10\nnan\n20\n1e400\n40\n-5\n1\nx\n50\nnan\n41\ninf\n72\n77\n38\nnan\n210\n0\n220\n0\n230\n0\n", 16},
      {"100\nAcDbEntity\n8\n0\n100\nAcDbText\n", 23},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.groups);
    OdDbTextPtr q = OdDbText::createObject();
    m_pDb->addObject(q);
    const std::string dxf = std::string("0\nTEXT\n") + c.groups + "0\nEOF\n";
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, dxf, c.version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    q->dxfIn(pFiler);
    EXPECT_TRUE(std::isfinite(q->position().x) && std::isfinite(q->position().y) && std::isfinite(q->position().z));
    EXPECT_EQ(m_pDb->getTEXTSIZE(), q->height());
    EXPECT_TRUE(std::isfinite(q->rotation()));
    EXPECT_TRUE(std::isfinite(q->oblique()));
    EXPECT_TRUE(std::isfinite(q->widthFactor()));
    EXPECT_LE(q->horizontalMode(), 255);
    EXPECT_NEAR(1.0, q->normal().length(), 1e-9);
    // Drawing and bounding points stay calm.
    OdGePoint3dArray points;
    q->getBoundingPoints(points);
    recording_draw::RecordingDraw draw;
    draw.ctx.pDb = m_pDb;
    q->worldDraw(&draw);
    q->erase();
  }
}

TEST_F(TextTest, HostileDwgValuesAreNeutralised)
{
  OdDbTextPtr p = text();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(p);
  pImpl->m_height = kNaN;
  pImpl->m_widthFactor = kInf;
  pImpl->m_rotation = kNaN;
  pImpl->m_oblique = -kInf;
  pImpl->m_position.set(kNaN, kInf);
  pImpl->m_elevation = kNaN;
  for (int version : {16, 23, 33})
  {
    SCOPED_TRACE(version);
    m_controller.attachDatabase(version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, p, version);
    OdDbTextPtr q = OdDbText::createObject();
    m_pDb->addObject(q);
    dwg_round_trip::readFile(m_controller, q, data, version);
    EXPECT_TRUE(std::isfinite(q->height()));
    EXPECT_TRUE(std::isfinite(q->widthFactor()));
    EXPECT_EQ(0.0, q->rotation());
    EXPECT_EQ(0.0, q->oblique());
    expectNear(OdGePoint3d(0, 0, 0), q->position());
    // A truncated record reads without a crash.
    OdBinaryData cut(data);
    cut.resize(cut.size() / 2);
    OdDbTextPtr r = OdDbText::createObject();
    m_pDb->addObject(r);
    try
    {
      dwg_round_trip::readFile(m_controller, r, cut, version);
    }
    catch (const OdError&)
    {
    }
    q->erase();
    r->erase();
  }
}
}  // namespace text_entity_test

namespace text_entity_test
{
// Saving to R2010 and older takes the strike-through codes out of the text and keeps the text with its codes in
// a round-trip xrecord, which the load puts back while the plain letters are unchanged.
TEST_F(TextTest, StrikeThroughRoundTripsThroughOlderVersions)
{
  struct Case
  {
    const wchar_t* text;
    int version;
    const wchar_t* saved;
    bool record;
  };
  const Case kCases[] = {
      {L"a%%Kb%%kc", 29, L"abc", true},
      {L"50%%%%%Kx", 29, L"50%%%x", true},
      {L"a%%kb", 29, L"a%%kb", false},  // only lower-case codes: nothing to do
      {L"a%%Kb", 31, L"a%%Kb", false},  // newer versions keep the codes
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(testing::Message() << std::wstring(c.text) << " " << c.version);
    OdDbTextPtr p = text(c.text);
    OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(p);
    EXPECT_EQ(eOk, pImpl->downgradeForSave(p, 0, c.version));
    EXPECT_EQ(std::wstring(c.saved), std::wstring(p->textString().c_str()));
    OdDbObjectPtr pDict = p->extensionDictionary().openObject();
    OdDbDictionary* pExt = dynamic_cast<OdDbDictionary*>(pDict.get());
    OdDbObjectPtr pEntry = pExt ? pExt->getAt(L"ACAD_XREC_ROUNDTRIP").openObject() : OdDbObjectPtr();
    OdDbXrecord* pRecord = dynamic_cast<OdDbXrecord*>(pEntry.get());
    ASSERT_EQ(c.record, pRecord != nullptr);
    if (!pRecord) continue;
    OdResBufPtr pChain = pRecord->resBufChain();
    ASSERT_FALSE(pChain.isNull());
    EXPECT_EQ(std::wstring(L"ACAD_STRIKETHROUGH_RT"), std::wstring(pChain->getString().c_str()));
    if (std::wstring(c.saved) == L"abc")
    {
      EXPECT_EQ(590.0, pChain->next()->getDouble());
    }
    pEntry.release();
    pDict.release();
    pImpl->upgradeAfterLoad(p, 0, c.version);
    EXPECT_EQ(std::wstring(c.text), std::wstring(p->textString().c_str()));
  }
  // Letters changed in between: the codes are not put back.
  OdDbTextPtr p = text(L"a%%Kb%%kc");
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(p);
  pImpl->downgradeForSave(p, 0, 29);
  p->setTextString(L"abd");
  pImpl->upgradeAfterLoad(p, 0, 29);
  EXPECT_EQ(std::wstring(L"abd"), std::wstring(p->textString().c_str()));
}
}  // namespace text_entity_test

namespace text_entity_test
{
// The paper orientation of an annotative entity is its "AcadAnnoPO" value 1; the drawing data asks for a drawing
// and, without any annotation scale data, lets nothing be drawn.
TEST_F(TextTest, AnnotativePaperOrientationAndDrawData)
{
  OdDbTextPtr p = text();
  EXPECT_FALSE(oddbIsAnnotativePaperOriented(nullptr));
  EXPECT_FALSE(oddbIsAnnotativePaperOriented(p));
  m_pDb->registerAppName(L"AcadAnnoPO");
  struct Case
  {
    int code;
    OdInt16 value;
    bool oriented;
  };
  for (const Case& c : {Case{1070, 1, true}, Case{1070, 2, false}, Case{1070, 0, false}, Case{1071, 1, false}})
  {
    OdResBufPtr pApp = OdResBuf::newResBuf(1001);
    pApp->setString(L"AcadAnnoPO");
    OdResBufPtr pValue = OdResBuf::newResBuf(c.code);
    if (c.code == 1070)
      pValue->setInt16(c.value);
    else
      pValue->setInt32(c.value);
    pApp->setNext(pValue.get());
    p->setXData(pApp);
    EXPECT_EQ(c.oriented, oddbIsAnnotativePaperOriented(p)) << c.code << " " << c.value;
  }
  OdDbObjectContextDataPtr pData;
  double factor = 0.0;
  recording_draw::RecordingDraw draw;
  EXPECT_FALSE(oddbAnnotativeDrawData(&draw, p, pData, &factor, false));
  draw.ctx.pDb = m_pDb;
  for (int regen : {2, 7})
  {
    draw.regen = OdGiRegenType(regen);
    EXPECT_FALSE(oddbAnnotativeDrawData(&draw, p, pData, &factor, false)) << regen;
    EXPECT_TRUE(pData.isNull());
  }
}
}  // namespace text_entity_test
