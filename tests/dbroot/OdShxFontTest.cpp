// SHX shape, unicode and big fonts: header kinds, loading, the index, names and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "DbServicesTestSupport.h"
#include "OdError.h"
#include "OdMemoryStream.h"
#include "OdRxClass.h"
#include "OdShxBigFont.h"
#include "OdShxFont.h"
#include "OdTrueTypeFontDescriptor.h"
#include "RxObjectImpl.h"
#include "ShxFontWriter.h"
#include "ShxTestSupport.h"

using namespace shxtest;

namespace
{
typedef ShxFontWriter::Bytes Bytes;

// The header kind of a file that starts with the given bytes (padded with
// zeros to 48 bytes); -1 when reading it throws.
long headerKind(Bytes bytes, size_t padTo = 48)
{
  bytes.resize(std::max(bytes.size(), padTo), 0);
  OdStreamBufPtr pStream = ShxFontWriter::stream(bytes);
  try
  {
    return long(odShxHeaderKind(pStream.get()));
  }
  catch (const OdError&)
  {
    return -1;
  }
}

Bytes text(const std::string& s)
{
  return Bytes(s.begin(), s.end());
}

// A header of exactly the text followed by 0x1A.
Bytes header(const std::string& s)
{
  Bytes b = text(s);
  b.push_back(0x1A);
  return b;
}

TEST(OdShxFontTest, HeaderKinds)
{
  struct Case
  {
    std::string header;
    long kind;
  };
  const std::vector<Case> cases = {
      {"Test font bigfont 1.0\r\n", 1},       {"Test font unifont 1.0\r\n", 2},
      {"Test font shapes 1.1\r\n", 0x108},    {"Test font shapes 1.0\r\n", 4},
      {"Test font version 1.1\r\n", 8},       {"Test font version 2.0\r\n", 0},
      {"unifont 1.1 not unicode 1.0\r\n", 4},  // "1.0" without "unifont 1.0"
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(c.kind, headerKind(header(c.header)));
  }
}

TEST(OdShxFontTest, HeaderEndsAtThe23rdByteOrAtTheFirst0x1AAfterIt)
{
  // 0x1A as the 23rd byte: the header is 23 bytes and reading stops there.
  Bytes exact = header("0123456789012345678901");
  ASSERT_EQ(23u, exact.size());
  exact.push_back(0xAB);
  exact.resize(48, 0);
  OdStreamBufPtr pStream = ShxFontWriter::stream(exact);
  odShxHeaderKind(pStream.get());
  EXPECT_EQ(23u, pStream->tell());

  // A later 0x1A: read byte by byte up to and including it.
  Bytes longer = header("A longer header with shapes 1.0");
  longer.resize(48, 0);
  pStream = ShxFontWriter::stream(longer);
  EXPECT_EQ(4u, odShxHeaderKind(pStream.get()));
  EXPECT_EQ(32u, pStream->tell());

  // No 0x1A within 41 bytes: the header is 41 bytes, its text the first 40.
  Bytes none(48, 'x');
  std::memcpy(none.data() + 35, "1.1", 3);
  pStream = ShxFontWriter::stream(none);
  EXPECT_EQ(8u, odShxHeaderKind(pStream.get()));
  EXPECT_EQ(41u, pStream->tell());
  std::memcpy(none.data() + 35, "xxxx1.1", 7);  // "1.1" from byte 39 on: past the text
  pStream = ShxFontWriter::stream(none);
  EXPECT_EQ(0u, odShxHeaderKind(pStream.get()));
}

TEST(OdShxFontTest, ShortOrUnknownFilesAreRefused)
{
  Bytes shortFile = text("shapes 1.0");
  OdStreamBufPtr pStream = ShxFontWriter::stream(shortFile);
  EXPECT_EQ(eEndOfFile, dbservices::errorCode([&] { odShxHeaderKind(pStream.get()); }));
  EXPECT_TRUE(loadFont(shortFile).isNull());

  ShxFontWriter w(ShxFontWriter::kShapes);
  w.header("No known kind here\r\n");
  w.shape('A', "A", {0x20});
  Bytes unknown = w.bytes();
  EXPECT_TRUE(loadFont(unknown).isNull());
  OdShxFontPtr pFont = OdRxObjectImpl<OdShxFont>::createObject();
  pStream = ShxFontWriter::stream(unknown);
  EXPECT_EQ(eFileInternalErr, pFont->initialize(pStream.get()));
}

TEST(OdShxFontTest, ClassicFontLoads)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Classic", {12, 3, 2, 0});
  w.shape('B', "BEE", {0x20});
  w.shape('A', "Ay", {0x24});
  w.shape('B', "second", {0x40});  // the first record of a code wins
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(OdUInt32(OdFont::kShapes10), pFont->getFlags());
  EXPECT_EQ(12.0, pFont->getAbove());
  EXPECT_EQ(3.0, pFont->getBelow());
  EXPECT_EQ(15.0, pFont->getHeight());
  EXPECT_TRUE(pFont->supportsVerticalMode());
  EXPECT_TRUE(pFont->isShxFont());
  EXPECT_EQ('A', pFont->firstCode());
  EXPECT_EQ('B', pFont->lastCode());

  OdArray<int> chars;
  EXPECT_EQ(3u, pFont->getAvailableChars(chars));
  ASSERT_EQ(3u, chars.size());
  EXPECT_EQ(0, chars[0]);
  EXPECT_EQ('A', chars[1]);
  EXPECT_EQ('B', chars[2]);
  EXPECT_TRUE(pFont->hasCharacter('A'));
  EXPECT_FALSE(pFont->hasCharacter('C'));
  EXPECT_FALSE(pFont->hasCharacter(0x10041));
  EXPECT_FALSE(pFont->hasCharacter(-1));

  EXPECT_EQ(OdString(L"BEE"), pFont->getShapeName('B'));
  EXPECT_EQ(OdString(), pFont->getShapeName('Q'));
  EXPECT_EQ(OdUInt32('B'), pFont->findShapeByName(L"bee"));
  EXPECT_EQ(0u, pFont->findShapeByName(L"nothing"));

  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter('B', advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 2,0", sink.text());
}

TEST(OdShxFontTest, FindShapeByNameAnswersTheLowestCode)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  w.fontInfo("Names", {10, 2, 0, 0});
  w.shape('Z', "Same", {0x20});
  w.shape('C', "SAME", {0x20});
  w.shape('M', "same", {0x20});
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  EXPECT_EQ(OdUInt32('C'), pFont->findShapeByName(L"sAmE"));
}

TEST(OdShxFontTest, AboveWithoutFontInformation)
{
  // No information record: above 1, below 0, 'A' is not measured.
  ShxFontWriter noInfo(ShxFontWriter::kShapes);
  noInfo.shape('A', "A", {0x80, 0x84});
  Bytes bytes = noInfo.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(1.0, pFont->getAbove());
  EXPECT_EQ(0.0, pFont->getBelow());

  // Information with above 0: the top of 'A' (2.5) rounded up.
  ShxFontWriter zero(ShxFontWriter::kShapes);
  zero.fontInfo("Zero", {0, 4, 0, 0});
  zero.shape('A', "A", {3, 2, 8, 0, 5, 4, 2, 0x10});
  bytes = zero.bytes();
  pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(3.0, pFont->getAbove());
  EXPECT_EQ(0.0, pFont->getBelow());

  // An 'A' that stays on the base line gives no height: above stays 1.
  ShxFontWriter flat(ShxFontWriter::kShapes);
  flat.fontInfo("Flat", {0, 4, 0, 0});
  flat.shape('A', "A", {0x2C});
  bytes = flat.bytes();
  pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(1.0, pFont->getAbove());

  // An empty font: no records at all.
  ShxFontWriter empty(ShxFontWriter::kShapes);
  bytes = empty.bytes();
  pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(1.0, pFont->getAbove());
  EXPECT_EQ(0.0, pFont->getBelow());
  OdArray<int> chars;
  EXPECT_EQ(0u, pFont->getAvailableChars(chars));
  OdGePoint2d advance(5, 5);
  EXPECT_EQ(eCharacterNotFound,
            pFont->drawCharacter('A', advance, (OdGiConveyorGeometry*)nullptr, plainProps()));
  EXPECT_EQ("0,0", point(advance.x, advance.y));
}

TEST(OdShxFontTest, Codes127And248FlagOnlyForClassicHeaders)
{
  for (ShxFontWriter::Kind kind : {ShxFontWriter::kShapes, ShxFontWriter::kShapes11})
  {
    ShxFontWriter w(kind);
    w.fontInfo("Sym", {10, 2, 0, 0});
    w.shape(127, "deg", {0x20});
    w.shape(248, "deg2", {0x20});
    Bytes bytes = w.bytes();
    OdShxFontPtr pFont = loadFont(bytes);
    ASSERT_FALSE(pFont.isNull());
    EXPECT_EQ(kind == ShxFontWriter::kShapes, pFont->hasFlag(OdFont::kHasCodes127And248));
    if (kind == ShxFontWriter::kShapes11)
    {
      EXPECT_EQ(OdUInt32(0x108), pFont->getFlags());
    }
  }
}

TEST(OdShxFontTest, UnicodeFontLoads)
{
  ShxFontWriter w(ShxFontWriter::kUnicode);
  w.fontInfo("Uni", {9, 1, 0, 0});
  w.shape(0x263A, "smile", {10, 1, 0});
  w.shape('A', "A", {0x24});
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_EQ(OdUInt32(OdFont::kUnicodeFont), pFont->getFlags());
  EXPECT_EQ(9.0, pFont->getAbove());
  EXPECT_EQ(1.0, pFont->getBelow());
  EXPECT_FALSE(pFont->supportsVerticalMode());
  EXPECT_TRUE(pFont->hasCharacter(0x263A));
  EXPECT_EQ(OdString(L"smile"), pFont->getShapeName(0x263A));
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter(0x263A, advance, &sink, plainProps()));
  EXPECT_EQ("C -1,0 r1", sink.text());
}

TEST(OdShxFontTest, RawLoading)
{
  // Two records {code, offset} then the data; no header, no font information.
  Bytes raw = {'A', 0, 0, 0, 0, 0, 'B', 0, 4, 0, 0, 0};
  const Bytes data = {'A', 0, 0x20, 0, 'B', 0, 0x24, 0};
  raw.insert(raw.end(), data.begin(), data.end());
  OdStreamBufPtr pStream = ShxFontWriter::stream(raw);
  OdShxFontPtr pFont = OdRxObjectImpl<OdShxFont>::createObject();
  pFont->initializeRaw(pStream.get(), 2, int(data.size()), 127, 6, 2, 0x100);
  EXPECT_EQ(127.0, pFont->getAbove());
  EXPECT_EQ(6.0, pFont->getBelow());
  EXPECT_TRUE(pFont->supportsVerticalMode());
  EXPECT_EQ(0x100u, pFont->getFlags());
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter('B', advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 0,2", sink.text());

  // A stream that ends early.
  Bytes cut(raw.begin(), raw.begin() + 14);
  pStream = ShxFontWriter::stream(cut);
  pFont = OdRxObjectImpl<OdShxFont>::createObject();
  EXPECT_EQ(eEndOfFile,
            dbservices::errorCode(
                [&] { pFont->initializeRaw(pStream.get(), 2, int(data.size()), 10, 2, 0, 0); }));
}

TEST(OdShxFontTest, FileNameAndFaceDescriptor)
{
  ShxFontWriter w(ShxFontWriter::kShapes);
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = loadFont(bytes);
  pFont->setFileName(L"simple.shx");
  EXPECT_EQ(OdString(L"simple.shx"), pFont->getFileName());
  OdTrueTypeFontDescriptor descriptor(0x2000000, L"old.ttf", L"Face", 1);
  pFont->getFaceDescriptor(descriptor);
  EXPECT_EQ(OdString(L"simple.shx"), descriptor.fileName());
  EXPECT_EQ(OdString(L"Face"), descriptor.typeface());
  EXPECT_EQ(0x2000000u, descriptor.flags());
  EXPECT_EQ(1u, descriptor.kind());
}

// ---- Big fonts ----

Bytes bigFont(const Bytes& info)
{
  ShxFontWriter w(ShxFontWriter::kBigFont);
  w.range(0x81, 0x9F).range(0xE0, 0xFC);
  w.fontInfo("Big", info);
  w.shape(0x8140, "one", {0x20});
  return w.bytes();
}

OdShxBigFontPtr loadBigFont(Bytes& bytes)
{
  OdShxFontPtr pFont = loadFont(bytes);
  return OdShxBigFontPtr(dynamic_cast<OdShxBigFont*>(pFont.get()));
}

TEST(OdShxBigFontTest, FontInformation)
{
  struct Case
  {
    Bytes info;
    double above, below;
    int height, width, modes;
  };
  const std::vector<Case> cases = {
      {{0, 0, 2, 0, 0}, 8, 0, 8, 0, 2},
      {{8, 2, 0, 0, 0}, 8, 2, 8, 8, 0},
      {{10, 0, 0, 12, 0}, 10, 0, 10, 12, 0},
  };
  for (const Case& c : cases)
  {
    Bytes bytes = bigFont(c.info);
    OdShxBigFontPtr pFont = loadBigFont(bytes);
    ASSERT_FALSE(pFont.isNull());
    EXPECT_EQ(1u, pFont->getFlags());
    EXPECT_EQ(3, pFont->fontKind());
    EXPECT_EQ(c.above, pFont->getAbove());
    EXPECT_EQ(c.below, pFont->getBelow());
    EXPECT_EQ(c.height, pFont->heightByte());
    EXPECT_EQ(c.width, pFont->widthByte());
    EXPECT_EQ(c.modes, pFont->modes());
  }
}

TEST(OdShxBigFontTest, EscapeRanges)
{
  Bytes bytes = bigFont({8, 0, 0, 8, 0});
  OdShxBigFontPtr pFont = loadBigFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  EXPECT_TRUE(pFont->isInRange(0x85));
  EXPECT_TRUE(pFont->isInRange(0xE0));
  EXPECT_TRUE(pFont->isInRange(0xFC));
  EXPECT_FALSE(pFont->isInRange(0xA0));
  EXPECT_FALSE(pFont->isInRange(0x41));
}

TEST(OdShxBigFontTest, LengthFieldDoesNotMoveDefinitions)
{
  ShxFontWriter w(ShxFontWriter::kBigFont);
  w.fontInfo("Big", {8, 0, 0, 8, 0});
  w.shape(0x8140, "one", {0x20});
  w.shape(0x8141, "two", {0x24});
  w.bigFontLengthField(0xBEEF);
  Bytes bytes = w.bytes();
  OdShxBigFontPtr pFont = loadBigFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter(0x8141, advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 0,2", sink.text());
  EXPECT_EQ(OdString(L"two"), pFont->getShapeName(0x8141));
}

// A big font with nominal size 8 x 8, the subshape 0x0101 (a vector 8 long),
// and the given program under 0x8182.
Bytes bigFontWith(const Bytes& program)
{
  ShxFontWriter w(ShxFontWriter::kBigFont);
  w.range(0x81, 0x9F);
  w.fontInfo("Big", {8, 0, 0, 8, 0});
  w.shape(0x0101, "sub", {0x80});
  w.shape(0x8182, "main", program);
  return w.bytes();
}

TEST(OdShxBigFontTest, ExtendedSubshapeIsPlacedAndFitted)
{
  // Origin (2, 3), width 16 (x scale 2), height 4 (y scale 0.5); the current
  // point and scales come back afterwards.
  Bytes bytes = bigFontWith({7, 0, 0x01, 0x01, 2, 3, 16, 4, 0x14});
  OdShxBigFontPtr pFont = loadBigFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter(0x8182, advance, &sink, plainProps()));
  EXPECT_EQ("L 2,3 18,3; L 0,0 0,1", sink.text());
  EXPECT_EQ("0,1", point(advance.x, advance.y));
}

TEST(OdShxBigFontTest, VerticalOnlySkipsTheWholeExtendedForm)
{
  Bytes bytes = bigFontWith({14, 7, 0, 0x01, 0x01, 2, 3, 16, 4, 0x20});
  OdShxBigFontPtr pFont = loadBigFont(bytes);
  ASSERT_FALSE(pFont.isNull());
  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eOk, pFont->drawCharacter(0x8182, advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 2,0", sink.text());

  // In vertical text the extended subshape runs.
  sink.clear();
  EXPECT_EQ(eOk,
            pFont->drawCharacter(0x8182, advance, &sink, plainProps(OdTextCharProps::kVertical)));
  EXPECT_EQ("L 2,3 18,3; L 0,0 2,0", sink.text());
}

TEST(OdShxBigFontTest, MissingSubshapesComeFromTheCompanion)
{
  // The big font (above 8) lacks 'B'; the companion (above 4) has it.
  ShxFontWriter normal(ShxFontWriter::kShapes);
  normal.fontInfo("Normal", {4, 1, 0, 0});
  normal.shape('B', "B", {0x10});
  Bytes normalBytes = normal.bytes();
  OdShxFontPtr pNormal = loadFont(normalBytes);
  ASSERT_FALSE(pNormal.isNull());

  Bytes bytes = bigFontWith({7, 'B', 0x14});
  OdShxBigFontPtr pFont = loadBigFont(bytes);
  ASSERT_FALSE(pFont.isNull());

  RecordingGeometry sink;
  OdGePoint2d advance;
  EXPECT_EQ(eKeyNotFound, pFont->drawCharacter(0x8182, advance, &sink, plainProps()));

  pFont->setCompanionFont(pNormal.get());
  sink.clear();
  EXPECT_EQ(eOk, pFont->drawCharacter(0x8182, advance, &sink, plainProps()));
  EXPECT_EQ("L 0,0 2,0 2,1", sink.text());  // scaled by 8 / 4, then continued
  EXPECT_EQ("2,1", point(advance.x, advance.y));

  // A big font as its own companion is not asked again.
  Bytes selfBytes = bigFontWith({7, 'B', 0x14});
  OdShxBigFontPtr pSelf = loadBigFont(selfBytes);
  pSelf->setCompanionFont(pSelf.get());
  EXPECT_EQ(eKeyNotFound, pSelf->drawCharacter(0x8182, advance, &sink, plainProps()));
  pSelf->setCompanionFont(nullptr);
}

TEST(OdShxBigFontTest, DamagedFiles)
{
  // Nothing after the index.
  ShxFontWriter w(ShxFontWriter::kBigFont);
  Bytes bytes = w.bytes();
  OdShxFontPtr pFont = OdRxObjectImpl<OdShxBigFont>::createObject();
  OdStreamBufPtr pStream = ShxFontWriter::stream(bytes);
  EXPECT_EQ(eFileInternalErr, pFont->initialize(pStream.get()));

  // A character whose offset lies past the end of the file.
  bytes = bigFontWith({0x20});
  const size_t lastRecord = 23 + 6 + 4 + 2 * 8;  // header, words, one range, two records
  bytes[lastRecord + 6] = 0x7F;
  bytes[lastRecord + 7] = 0x7F;
  pFont = OdRxObjectImpl<OdShxBigFont>::createObject();
  pStream = ShxFontWriter::stream(bytes);
  EXPECT_EQ(eFileInternalErr, pFont->initialize(pStream.get()));
}

// ---- Damaged files of every kind ----

// Loads the bytes as the factory does and checks the outcome is one of the
// allowed ones; when the font loads, every character is drawn.
void loadAndDrawDamaged(Bytes& bytes, bool bMayLoad)
{
  OdStreamBufPtr pStream = ShxFontWriter::stream(bytes);
  OdUInt32 kind = 0;
  OdResult headerError = eOk;
  try
  {
    kind = odShxHeaderKind(pStream.get());
  }
  catch (const OdError& e)
  {
    headerError = e.code();
  }
  if (headerError != eOk)
  {
    EXPECT_EQ(eEndOfFile, headerError);
    EXPECT_TRUE(loadFont(bytes).isNull());
    return;
  }
  OdShxFontPtr pFont;
  if (kind & OdFont::kBigFont)
    pFont = OdShxFontPtr(OdRxObjectImpl<OdShxBigFont>::createObject().get());
  else
    pFont = OdRxObjectImpl<OdShxFont>::createObject();
  OdResult result = eOk;
  try
  {
    result = pFont->initialize(pStream.get());
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eEndOfFile, e.code());
    return;
  }
  if (result != eOk)
  {
    EXPECT_EQ(eFileInternalErr, result);
    return;
  }
  EXPECT_TRUE(bMayLoad);
  OdArray<int> chars;
  pFont->getAvailableChars(chars);
  for (int c : chars)
  {
    for (OdUInt16 flags : {OdUInt16(0), OdUInt16(OdTextCharProps::kMeasuring)})
    {
      RecordingGeometry sink;
      OdGePoint2d advance;
      try
      {
        const OdResult r = pFont->drawCharacter(c, advance, &sink, plainProps(flags));
        EXPECT_TRUE(r == eOk || r == eKeyNotFound || r == eCharacterNotFound) << r;
      }
      catch (const OdError& e)
      {
        EXPECT_EQ(eInvalidIndex, e.code());
      }
    }
    try
    {
      pFont->getShapeName(OdUInt16(c));
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(eInvalidIndex, e.code());
    }
  }
}

std::vector<Bytes> sampleFonts()
{
  std::vector<Bytes> fonts;
  ShxFontWriter classic(ShxFontWriter::kShapes);
  classic.fontInfo("Small", {0, 2, 2, 0});
  classic.shape('A', "A", {1, 0x24, 10, 1, 0x14, 7, 'B', 0});
  classic.shape('B', "B", {9, 1, 1, 2, 0, 0, 0, 13, 2, 0, 20, 0, 0});
  fonts.push_back(classic.bytes());
  ShxFontWriter unicode(ShxFontWriter::kUnicode);
  unicode.fontInfo("Uni", {10, 2, 0, 0});
  unicode.shape(0x4E00, "one", {8, 2, 2, 11, 0, 64, 0, 3, 0x12});
  unicode.shape('A', "A", {7, 0x4E, 0x00, 0x24});
  fonts.push_back(unicode.bytes());
  ShxFontWriter big(ShxFontWriter::kBigFont);
  big.range(0x81, 0x9F);
  big.fontInfo("Big", {8, 0, 2, 8, 0});
  big.shape(0x0101, "sub", {0x80, 14, 0x24});
  big.shape(0x8182, "main", {7, 0, 0x01, 0x01, 2, 3, 16, 4, 12, 3, 3, 50});
  fonts.push_back(big.bytes());
  return fonts;
}

TEST(OdShxDamagedFontTest, TruncatedAtEveryByte)
{
  const std::vector<Bytes> fonts = sampleFonts();
  for (size_t f = 0; f < fonts.size(); ++f)
  {
    const bool bBig = f == 2;
    for (size_t length = 0; length < fonts[f].size(); ++length)
    {
      SCOPED_TRACE(testing::Message() << "font " << f << " length " << length);
      Bytes cut(fonts[f].begin(), fonts[f].begin() + length);
      // Shape and unicode fonts refuse every truncation; a big font cut
      // inside a definition loads and fails only when that one is drawn.
      loadAndDrawDamaged(cut, bBig);
    }
  }
}

TEST(OdShxDamagedFontTest, RandomlyCorruptedBytes)
{
  const std::vector<Bytes> fonts = sampleFonts();
  std::mt19937 random(20261216);
  for (size_t f = 0; f < fonts.size(); ++f)
  {
    for (int round = 0; round < 300; ++round)
    {
      Bytes bytes = fonts[f];
      const int changes = 1 + int(random() % 4);
      for (int i = 0; i < changes; ++i)
      {
        // Leave the header alone in most rounds so that the body gets parsed.
        const size_t from = round % 5 == 0 ? 0 : 24;
        bytes[from + random() % (bytes.size() - from)] = std::uint8_t(random());
      }
      SCOPED_TRACE(testing::Message() << "font " << f << " round " << round);
      loadAndDrawDamaged(bytes, true);
    }
  }
}

// ---- Class registration ----

class OdShxFontClassTest : public dbservices::RuntimeFixture
{
};

TEST_F(OdShxFontClassTest, RegistrationAndCreation)
{
  OdShxFont::registerClass();
  OdShxBigFont::registerClass();
  EXPECT_EQ(eExtendedError, dbservices::errorCode([] { OdShxFont::registerClass(); }));
  EXPECT_EQ(OdString(L"OdShxFont"), OdShxFont::classDesc()->name());
  EXPECT_EQ(OdString(L"OdShxBigFont"), OdShxBigFont::classDesc()->name());

  {
    OdShxFontPtr pFont = OdShxFont::createObject();
    ASSERT_FALSE(pFont.isNull());
    OdRxObjectPtr pSame(pFont->queryInterface(OdShxFont::classDesc()), kOdRxObjAttach);
    EXPECT_EQ(static_cast<OdRxObject*>(pFont.get()), pSame.get());
    OdShxBigFontPtr pBig = OdShxBigFont::createObject();
    ASSERT_FALSE(pBig.isNull());
    OdRxObjectPtr pAsShx(pBig->queryInterface(OdShxFont::classDesc()), kOdRxObjAttach);
    EXPECT_EQ(static_cast<OdRxObject*>(pBig.get()), pAsShx.get());
    OdRxObjectPtr pAsFont(pBig->queryInterface(OdFont::classDesc()), kOdRxObjAttach);
    EXPECT_EQ(static_cast<OdRxObject*>(pBig.get()), pAsFont.get());
  }

  OdShxBigFont::unregisterClass();
  OdShxFont::unregisterClass();
  EXPECT_EQ(eNotInitializedYet, dbservices::errorCode([] { OdShxFont::unregisterClass(); }));
}
}  // namespace
