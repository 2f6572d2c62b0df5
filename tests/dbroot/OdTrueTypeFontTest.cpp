// TrueType fonts: loading, normalised metrics, glyphs with holes, drawing, table data, bad files.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../dbroot/OdTrueTypeEngineFT.h"
#include "../../dbroot/OdTrueTypeFontFT.h"
#include "../../dbroot/OdTtfGlyph.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Gi/OdGiConveyorGeometry.h"
#include "Gi/OdGiFaceData.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdTextCharProps.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"
#include "ShxTestSupport.h"

namespace
{
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kLiberation = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

std::vector<unsigned char> readFile(const char* path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A font over bytes the caller keeps alive.
struct Loaded
{
  OdSmartPtr<OdTrueTypeFontFT> font;
  OdResult result = eOk;
};

Loaded loadBytes(std::vector<unsigned char>& bytes, OdUInt32 requestFlags = 0, OdUInt32 kind = 0)
{
  Loaded out;
  out.font = OdRxObjectImpl<OdTrueTypeFontFT>::createObject();
  out.font->beginLoad(OdTrueTypeFontDescriptor(requestFlags, OdString(), OdString(), kind));
  OdStreamBufPtr stream = OdFlatMemStream::createNew(bytes.empty() ? nullptr : bytes.data(), bytes.size());
  out.result = out.font->initialize(stream.get());
  return out;
}

// Primitives a font sends, kept for inspection.
class Recorder : public OdGiConveyorGeometry
{
 public:
  struct Shell
  {
    std::vector<OdGePoint3d> vertices;
    std::vector<OdInt32> faces;
    bool hasFaceData = false;
    int normals = 0;
  };
  std::vector<std::vector<OdGePoint3d>> polylines;
  std::vector<Shell> shells;

  void polylineProc(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d*, const OdGeVector3d*,
                    OdGsMarker) override
  {
    polylines.emplace_back(pts, pts + n);
  }
  void circleProc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d*) override {}
  void circArc3ptProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType,
                      const OdGeVector3d*) override
  {
  }
  void shellProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 nf, const OdInt32* f,
                 const OdGiEdgeData*, const OdGiFaceData* pFaceData, const OdGiVertexData*) override
  {
    Shell s;
    s.vertices.assign(v, v + nv);
    s.faces.assign(f, f + nf);
    s.hasFaceData = pFaceData != nullptr;
    shells.push_back(s);
  }
};

// Loops of a face list: sign-carrying counts and the indices that follow.
struct Loop
{
  int count;
  std::vector<int> indices;
};
std::vector<Loop> loopsOf(const std::vector<OdInt32>& faces)
{
  std::vector<Loop> loops;
  for (size_t i = 0; i < faces.size();)
  {
    Loop l{faces[i], {}};
    const int n = std::abs(faces[i]);
    l.indices.assign(faces.begin() + i + 1, faces.begin() + i + 1 + n);
    loops.push_back(l);
    i += 1 + n;
  }
  return loops;
}

double signedArea(const std::vector<OdGePoint3d>& v, const Loop& l)
{
  double a = 0.0;
  for (size_t k = 0; k < l.indices.size(); ++k)
  {
    const OdGePoint3d& p = v[l.indices[k]];
    const OdGePoint3d& q = v[l.indices[(k + 1) % l.indices.size()]];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2.0;
}

// What FreeType itself reports for a face, in font units.
struct FtFacts
{
  double winAscent = 0, winDescent = 0, unitsPerEm = 0, xAvg = 0, refBearingY = 0;
  FT_BBox bbox{};
};
FtFacts ftFacts(const char* path, FT_ULong character, FT_ULong reference = 'A')
{
  FtFacts f;
  FT_Library lib;
  FT_Init_FreeType(&lib);
  FT_Face face;
  if (!FT_New_Face(lib, path, 0, &face))
  {
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    f.winAscent = os2->usWinAscent;
    f.winDescent = os2->usWinDescent;
    f.unitsPerEm = face->units_per_EM;
    f.xAvg = os2->xAvgCharWidth;
    FT_Load_Char(face, reference, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP);
    f.refBearingY = face->glyph->metrics.horiBearingY;
    FT_Load_Char(face, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP);
    FT_Outline_Get_BBox(&face->glyph->outline, &f.bbox);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return f;
}

bool haveFile(const char* path) { return std::ifstream(path).good(); }

// The largest x among the points at the greatest height.
double rightmostAtTop(const std::vector<OdGePoint3d>& pts)
{
  double top = -1e300, x = -1e300;
  for (const OdGePoint3d& p : pts) top = std::fmax(top, p.y);
  for (const OdGePoint3d& p : pts)
    if (p.y > top - 1e-6) x = std::fmax(x, p.x);
  return x;
}

OdTextCharProps plainProps()
{
  OdTextCharProps props;
  props.setTrackingFactor(1.0);
  return props;
}

class TrueTypeFontTest : public ::testing::TestWithParam<const char*>
{
 protected:
  void SetUp() override
  {
    if (!haveFile(GetParam())) GTEST_SKIP() << "font file not installed";
    m_bytes = readFile(GetParam());
    m_loaded = loadBytes(m_bytes);
    ASSERT_EQ(m_loaded.result, eOk);
  }
  std::vector<unsigned char> m_bytes;
  Loaded m_loaded;
};
}  // namespace

// Metrics are normalised so that "A" is 1000 units tall; OS/2 values scale alike.
TEST_P(TrueTypeFontTest, MetricsAreNormalisedToTheReferenceCapital)
{
  OdTrueTypeFontFT& font = *m_loaded.font;
  const FtFacts f = ftFacts(GetParam(), 'A');
  const double h = f.winAscent + f.winDescent;
  const double scale = std::trunc(h / f.refBearingY * 1000.0) / h;
  EXPECT_EQ(font.getFlags(), 0x20u);
  EXPECT_FALSE(font.isShxFont());
  EXPECT_DOUBLE_EQ(font.getAbove(), f.winAscent * scale);
  EXPECT_DOUBLE_EQ(font.getBelow(), -f.winDescent * scale);
  EXPECT_DOUBLE_EQ(font.getHeight(), h * scale);
  EXPECT_DOUBLE_EQ(font.getInternalLeading(), (h - f.unitsPerEm) * scale);
  EXPECT_DOUBLE_EQ(font.getAverageWidth(), f.xAvg * scale);
  EXPECT_NEAR(font.capHeight(), 1000.0, 1.5);
  EXPECT_DOUBLE_EQ(font.getUnderlinePos(2.0), 2.0 * font.getBelow() / font.capHeight());
  EXPECT_DOUBLE_EQ(font.getOverlinePos(2.0), 2.0 * font.getAbove() / font.capHeight());
}

// "O" is an outer contour with one hole, "8" one with two; the outer loop comes
// first, the holes follow with negated counts and run the other way round, and
// the shell's bounds match FreeType's own box of the outline.
TEST_P(TrueTypeFontTest, GlyphsWithHolesBecomeOneShell)
{
  struct Case
  {
    int character;
    int holes;
  } cases[] = {{'O', 1}, {'8', 2}, {'o', 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.character);
    Recorder rec;
    OdGePoint2d advance;
    ASSERT_EQ(m_loaded.font->drawCharacter(c.character, advance, &rec, plainProps()), eOk);
    ASSERT_EQ(rec.shells.size(), 1u);
    const Recorder::Shell& shell = rec.shells[0];
    EXPECT_TRUE(shell.hasFaceData);
    const std::vector<Loop> loops = loopsOf(shell.faces);
    ASSERT_EQ(loops.size(), size_t(1 + c.holes));
    EXPECT_GT(loops[0].count, 0);
    const double outer = signedArea(shell.vertices, loops[0]);
    for (int h = 1; h <= c.holes; ++h)
    {
      EXPECT_LT(loops[h].count, 0);
      const double hole = signedArea(shell.vertices, loops[h]);
      EXPECT_LT(std::fabs(hole), std::fabs(outer));
      EXPECT_LT(hole * outer, 0.0) << "a hole runs against its outer loop";
    }
    for (OdInt32 index : shell.faces) ASSERT_LT(std::abs(index), static_cast<int>(shell.vertices.size()) + 1);

    const FtFacts f = ftFacts(GetParam(), static_cast<FT_ULong>(c.character));
    const double h = f.winAscent + f.winDescent;
    const double scale = std::trunc(h / f.refBearingY * 1000.0) / h;
    double lox = 1e300, loy = 1e300, hix = -1e300, hiy = -1e300;
    for (const OdGePoint3d& p : shell.vertices)
    {
      lox = std::fmin(lox, p.x), loy = std::fmin(loy, p.y);
      hix = std::fmax(hix, p.x), hiy = std::fmax(hiy, p.y);
      EXPECT_EQ(p.z, 0.0);
    }
    // Curves are sampled, so the samples may fall a little inside the exact box.
    const double tol = 8.0 * scale;
    EXPECT_NEAR(lox, (f.bbox.xMin + 10) * scale, tol);
    EXPECT_NEAR(hix, (f.bbox.xMax + 10) * scale, tol);
    EXPECT_NEAR(loy, f.bbox.yMin * scale, tol);
    EXPECT_NEAR(hiy, f.bbox.yMax * scale, tol);
    EXPECT_GT(advance.x, 0.0);
  }
}

// The quality of the first request decides a glyph; finer qualities give more points.
TEST_P(TrueTypeFontTest, QualityPicksTheConversionOnce)
{
  std::vector<unsigned char> bytes = m_bytes;
  Loaded fine = loadBytes(bytes);
  ASSERT_EQ(fine.result, eOk);
  ASSERT_EQ(fine.font->getGlyph('O', 100, nullptr, nullptr), eOk);
  ASSERT_EQ(m_loaded.font->getGlyph('O', 50, nullptr, nullptr), eOk);
  const OdTtfGlyph* pFine = fine.font->cachedGlyph('O');
  const OdTtfGlyph* pFast = m_loaded.font->cachedGlyph('O');
  ASSERT_TRUE(pFine && pFast);
  EXPECT_EQ(pFast->m_deviation, 0.0);
  EXPECT_DOUBLE_EQ(pFine->m_deviation, 0.02);
  EXPECT_GT(pFine->m_polygons.points().size(), pFast->m_polygons.points().size());
  EXPECT_EQ(pFine->m_faceList.size() > 0, true);

  Loaded mid = loadBytes(bytes);
  ASSERT_EQ(mid.font->getGlyph('O', 75, nullptr, nullptr), eOk);
  EXPECT_DOUBLE_EQ(mid.font->cachedGlyph('O')->m_deviation, 1.0);

  // A later draw at another quality reuses the cached glyph.
  OdTextCharProps props = plainProps();
  props.setTextQuality(100);
  Recorder rec;
  OdGePoint2d advance;
  m_loaded.font->drawCharacter('O', advance, &rec, props);
  EXPECT_EQ(m_loaded.font->cachedGlyph('O'), pFast);
}

// Tracking adds (factor - 1) average widths; control characters draw nothing;
// the space advances without geometry.
TEST_P(TrueTypeFontTest, AdvanceTrackingAndControlCharacters)
{
  OdTrueTypeFontFT& font = *m_loaded.font;
  OdGePoint2d plain, wide;
  OdTextCharProps props = plainProps();
  font.drawCharacter('H', plain, static_cast<OdGiConveyorGeometry*>(nullptr), props);
  props.setTrackingFactor(2.0);
  font.drawCharacter('H', wide, static_cast<OdGiConveyorGeometry*>(nullptr), props);
  EXPECT_GT(plain.x, 0.0);
  EXPECT_DOUBLE_EQ(wide.x, plain.x + font.getAverageWidth());

  Recorder rec;
  OdGePoint2d kept(7.0, 8.0);
  EXPECT_EQ(font.drawCharacter(31, kept, &rec, plainProps()), eOk);
  EXPECT_EQ(kept, OdGePoint2d(7.0, 8.0));
  OdGePoint2d space;
  font.drawCharacter(' ', space, &rec, plainProps());
  EXPECT_GT(space.x, 0.0);
  EXPECT_TRUE(rec.shells.empty());
  EXPECT_TRUE(rec.polylines.empty());

  // getCharLines answers only for cached characters.
  OdGePoint3d over[2], under[2];
  OdGePoint2d lineAdvance(-1.0, -1.0);
  font.getCharLines(0x4E00, lineAdvance, over, under, plainProps());
  EXPECT_EQ(lineAdvance, OdGePoint2d(-1.0, -1.0));
  font.getCharLines('H', lineAdvance, over, under, plainProps());
  EXPECT_DOUBLE_EQ(lineAdvance.x, plain.x);
  EXPECT_DOUBLE_EQ(over[0].y, font.getAbove());
  EXPECT_DOUBLE_EQ(under[1].x, plain.x);
  EXPECT_DOUBLE_EQ(under[1].y, font.getBelow());
}

// Underline, overline and strike-through are two-point lines across the advance.
TEST_P(TrueTypeFontTest, TextLines)
{
  OdTrueTypeFontFT& font = *m_loaded.font;
  OdTextCharProps props = plainProps();
  props.setFlags(OdTextCharProps::kUnderlined | OdTextCharProps::kOverlined |
                 OdTextCharProps::kStrikethrough | OdTextCharProps::kNoFaceData);
  Recorder rec;
  OdGePoint2d advance;
  font.drawCharacter('I', advance, &rec, props);
  ASSERT_EQ(rec.shells.size(), 1u);
  EXPECT_FALSE(rec.shells[0].hasFaceData);
  ASSERT_EQ(rec.polylines.size(), 3u);
  const double ys[] = {font.getBelow(), font.getAbove(), font.capHeight() * 0.5};
  for (int i = 0; i < 3; ++i)
  {
    ASSERT_EQ(rec.polylines[i].size(), 2u);
    EXPECT_EQ(rec.polylines[i][0], OdGePoint3d(0.0, ys[i], 0.0));
    EXPECT_EQ(rec.polylines[i][1], OdGePoint3d(advance.x, ys[i], 0.0));
  }
}

TEST_P(TrueTypeFontTest, CharactersAndTables)
{
  OdTrueTypeFontFT& font = *m_loaded.font;
  EXPECT_TRUE(font.hasCharacter('A'));
  EXPECT_FALSE(font.hasCharacter(0xE7FF));
  OdArray<int> chars;
  const OdUInt32 n = font.getAvailableChars(chars);
  ASSERT_EQ(n, chars.size());
  EXPECT_GT(n, 100u);
  EXPECT_TRUE(std::is_sorted(chars.begin(), chars.end()));
  EXPECT_TRUE(std::binary_search(chars.begin(), chars.end(), 'A'));

  // Tag 0 is the whole file; other tags name sfnt tables, first letter lowest.
  EXPECT_EQ(font.getFontData(0, 0, nullptr, 0), m_bytes.size());
  unsigned char head4[4];
  EXPECT_EQ(font.getFontData(0, 0, head4, 4), 4u);
  EXPECT_EQ(std::memcmp(head4, m_bytes.data(), 4), 0);
  const OdUInt32 head = 'h' | ('e' << 8) | ('a' << 16) | (OdUInt32('d') << 24);
  EXPECT_EQ(font.getFontData(head, 0, nullptr, 0), 54u);
  unsigned char table[64] = {};
  EXPECT_EQ(font.getFontData(head, 12, table, 4), 4u);
  EXPECT_EQ(table[0], 0x5F);
  EXPECT_EQ(table[3], 0xF5);
  // Reads are clipped to the table and to the stream, and report what they copied.
  EXPECT_EQ(font.getFontData(head, 50, table, 64), 4u);
  EXPECT_EQ(font.getFontData(head, 54, table, 64), 0u);
  EXPECT_EQ(font.getFontData(head, -1, table, 4), 0u);
  EXPECT_EQ(font.getFontData(0, static_cast<int>(m_bytes.size()) - 2, table, 64), 2u);
  const OdUInt32 missing = 'z' | ('z' << 8) | ('z' << 16) | (OdUInt32('z') << 24);
  EXPECT_EQ(font.getFontData(missing, 0, nullptr, 0), 0xFFFFFFFFu);

  // No shaping: glyph codes are the characters, positions count up.
  OdArray<int> in, codes, positions;
  in.push_back('f');
  in.push_back('i');
  font.getGlyphCodes(in, codes, &positions);
  EXPECT_EQ(codes, in);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions[1], 1);

  font.setFileName(L"DejaVuSans.ttf");
  const OdTrueTypeFontDescriptor file = font.getFileDescriptor();
  EXPECT_EQ(file.fileName(), OdString(L"DejaVuSans.ttf"));
  EXPECT_EQ(file.flags(), 0u);
  EXPECT_TRUE(file.typeface().isEmpty());

  OdTrueTypeFontDescriptor d;
  font.getFaceDescriptor(d);
  EXPECT_FALSE(d.typeface().isEmpty());
  EXPECT_FALSE(d.isBold());
  EXPECT_FALSE(d.isItalic());
}

// A requested style the face lacks is simulated: bold redraws the contours,
// italic slants them by 20 degrees.
TEST_P(TrueTypeFontTest, SimulatedBoldAndItalic)
{
  std::vector<unsigned char> bytes = m_bytes;
  Loaded styled = loadBytes(bytes, OdTrueTypeFontDescriptor::kBold | OdTrueTypeFontDescriptor::kItalic);
  ASSERT_EQ(styled.result, eOk);
  EXPECT_TRUE(styled.font->simulatesBold());
  EXPECT_TRUE(styled.font->simulatesItalic());
  Recorder rec, upright;
  OdGePoint2d advance;
  styled.font->drawCharacter('I', advance, &rec, plainProps());
  m_loaded.font->drawCharacter('I', advance, &upright, plainProps());
  ASSERT_EQ(rec.shells.size(), 1u);
  EXPECT_EQ(rec.polylines.size(), 1u);  // "I" has one contour, drawn again
  const double topItalic = rightmostAtTop(rec.shells[0].vertices);
  const double topUpright = rightmostAtTop(upright.shells[0].vertices);
  double topYu = -1e300;
  for (const OdGePoint3d& p : upright.shells[0].vertices) topYu = std::fmax(topYu, p.y);
  EXPECT_NEAR(topItalic - topUpright, topYu * 0.36397023426620234, 1.0);
}

// Through a common draw: contours as polylines, then the text lines; in extents
// mode a single diagonal of the glyph's box (or of the advance for a space).
TEST_P(TrueTypeFontTest, CommonDrawContoursAndExtents)
{
  OdTrueTypeFontFT& font = *m_loaded.font;
  shxtest::RecordingDraw draw;
  OdGePoint2d advance;
  OdTextCharProps props = plainProps();
  props.setFlags(OdTextCharProps::kUnderlined);
  ASSERT_EQ(font.drawCharacter('O', advance, &draw, props), eOk);
  ASSERT_EQ(draw.m_primitives.size(), 3u);  // outer contour, hole, underline
  EXPECT_GT(draw.m_primitives[0].points.size(), 8u);
  EXPECT_EQ(draw.m_primitives[0].points.front(), draw.m_primitives[0].points.back());
  EXPECT_EQ(draw.m_primitives[2].points.size(), 2u);
  EXPECT_DOUBLE_EQ(draw.m_primitives[2].points[0].y, font.getBelow());

  shxtest::RecordingDraw extents;
  extents.m_regenType = kOdGiForExtents;
  font.drawCharacter('O', advance, &extents, plainProps());
  ASSERT_EQ(extents.m_primitives.size(), 1u);
  const OdTtfGlyph* pGlyph = font.cachedGlyph('O');
  OdGePoint3d lo, hi;
  pGlyph->m_extents.getMinMaxPoints(lo, hi);
  EXPECT_EQ(extents.m_primitives[0].points[0], lo);
  EXPECT_EQ(extents.m_primitives[0].points[1], hi);

  shxtest::RecordingDraw space;
  space.m_regenType = kOdGiForExtents;
  font.drawCharacter(' ', advance, &space, plainProps());
  ASSERT_EQ(space.m_primitives.size(), 1u);
  EXPECT_EQ(space.m_primitives[0].points[1], OdGePoint3d(advance.x, 0.0, 0.0));
}

INSTANTIATE_TEST_SUITE_P(Fonts, TrueTypeFontTest, ::testing::Values(kDejaVu, kLiberation));

TEST(TrueTypeFontStyle, BoldFaceIsNotBoldenedAgain)
{
  if (!haveFile(kDejaVuBold)) GTEST_SKIP() << "font file not installed";
  std::vector<unsigned char> bytes = readFile(kDejaVuBold);
  Loaded bold = loadBytes(bytes, OdTrueTypeFontDescriptor::kBold);
  ASSERT_EQ(bold.result, eOk);
  EXPECT_FALSE(bold.font->simulatesBold());
  OdTrueTypeFontDescriptor d;
  bold.font->getFaceDescriptor(d);
  EXPECT_TRUE(d.isBold());
}

// Damaged or hostile bytes give 300, never a crash.
TEST(TrueTypeFontBad, CorruptFilesFailWith300)
{
  std::vector<std::vector<unsigned char>> inputs;
  inputs.push_back({});
  inputs.push_back({0x00, 0x01, 0x00, 0x00});
  std::vector<unsigned char> garbage(4096);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
  inputs.push_back(garbage);
  // A table directory that promises tables far past the end.
  std::vector<unsigned char> directory = {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00,
                                          'h',  'e',  'a',  'd',  0,    0,    0,    0,    0x7F, 0xFF, 0xFF, 0x00,
                                          0x7F, 0xFF, 0xFF, 0xFF};
  inputs.push_back(directory);
  if (haveFile(kDejaVu))
  {
    const std::vector<unsigned char> whole = readFile(kDejaVu);
    for (size_t cut : {size_t(12), size_t(200), size_t(1000), whole.size() / 2})
      inputs.emplace_back(whole.begin(), whole.begin() + cut);
  }
  for (size_t i = 0; i < inputs.size(); ++i)
  {
    SCOPED_TRACE(i);
    Loaded l = loadBytes(inputs[i]);
    if (l.result == eOk)
    {
      // A cut that FreeType accepts must still draw without crashing.
      Recorder rec;
      OdGePoint2d advance;
      l.font->drawCharacter('O', advance, &rec, plainProps());
      continue;
    }
    EXPECT_EQ(l.result, eFreetypeFontLibraryError);
  }
  OdSmartPtr<OdTrueTypeFontFT> font = OdRxObjectImpl<OdTrueTypeFontFT>::createObject();
  EXPECT_EQ(font->initialize(nullptr), eFreetypeFontLibraryError);
}

namespace
{
// Renames a table of the font's directory so that the face lacks it.
bool renameTable(std::vector<unsigned char>& bytes, const char* tag, const char* newTag)
{
  if (bytes.size() < 12) return false;
  const int tables = bytes[4] << 8 | bytes[5];
  for (int t = 0; t < tables && 12 + 16 * (t + 1) <= static_cast<int>(bytes.size()); ++t)
  {
    unsigned char* rec = &bytes[12 + 16 * t];
    if (std::memcmp(rec, tag, 4) == 0)
    {
      std::memcpy(rec, newTag, 4);
      return true;
    }
  }
  return false;
}
unsigned char* tableOf(std::vector<unsigned char>& bytes, const char* tag)
{
  const int tables = bytes[4] << 8 | bytes[5];
  for (int t = 0; t < tables; ++t)
  {
    unsigned char* rec = &bytes[12 + 16 * t];
    if (std::memcmp(rec, tag, 4) == 0)
      return &bytes[rec[8] << 24 | rec[9] << 16 | rec[10] << 8 | rec[11]];
  }
  return nullptr;
}
}  // namespace

// A face without a character map, without an OS/2 table, or whose Windows
// ascent and descent are both 0 cannot be normalised: 300.
TEST(TrueTypeFontBad, MissingMapsAndMetricsFailWith300)
{
  if (!haveFile(kDejaVu)) GTEST_SKIP() << "font file not installed";
  const std::vector<unsigned char> whole = readFile(kDejaVu);
  std::vector<unsigned char> noCmap = whole, noOs2 = whole, flat = whole;
  // FreeType builds a Unicode map from the glyph names when the font has no
  // map of its own; without names as well it has none.
  ASSERT_TRUE(renameTable(noCmap, "cmap", "cmaq"));
  ASSERT_TRUE(renameTable(noCmap, "post", "posu"));
  ASSERT_TRUE(renameTable(noOs2, "OS/2", "OS/3"));
  unsigned char* os2 = tableOf(flat, "OS/2");
  ASSERT_NE(os2, nullptr);
  std::memset(os2 + 74, 0, 4);  // usWinAscent and usWinDescent
  EXPECT_EQ(loadBytes(noCmap).result, eFreetypeFontLibraryError);
  EXPECT_EQ(loadBytes(noOs2).result, eFreetypeFontLibraryError);
  EXPECT_EQ(loadBytes(flat).result, eFreetypeFontLibraryError);
}

// The scale never divides by zero: a missing reference height counts as 1000 units.
TEST(TrueTypeFontBad, MetricScaleFallbacks)
{
  EXPECT_DOUBLE_EQ(odTtfMetricScale(2000.0, 1000.0), 1.0);
  EXPECT_DOUBLE_EQ(odTtfMetricScale(2000.0, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(odTtfMetricScale(2000.0, -5.0), 1.0);
  EXPECT_DOUBLE_EQ(odTtfMetricScale(2000.0, 1400.0), 1428.0 / 2000.0);
  EXPECT_EQ(odTtfMetricScale(0.0, 1000.0), 0.0);
}

TEST(TrueTypeEngine, ClassesAndMissingFiles)
{
  struct Reg
  {
    void (*reg)();
    void (*unreg)();
  } regs[] = {{&OdTrueTypeFontBase::registerClass, &OdTrueTypeFontBase::unregisterClass},
              {&OdTrueTypeFont::registerClass, &OdTrueTypeFont::unregisterClass},
              {&OdTrueTypeEngine::registerClass, &OdTrueTypeEngine::unregisterClass},
              {&OdTrueTypeEngineFT::registerClass, &OdTrueTypeEngineFT::unregisterClass},
              {&OdTrueTypeFontFT::registerClass, &OdTrueTypeFontFT::unregisterClass}};
  const bool fontRegistered = OdFont::classDesc() != nullptr;
  if (!fontRegistered) OdFont::registerClass();
  for (const Reg& r : regs) r.reg();
  EXPECT_THROW(OdTrueTypeFontFT::registerClass(), OdError);
  OdSmartPtr<OdTrueTypeFontFT> font = OdTrueTypeFontFT::createObject();
  ASSERT_FALSE(font.isNull());
  EXPECT_EQ(font->getRxClass(), OdTrueTypeFontFT::classDesc());

  OdStaticRxObject<OdTrueTypeEngineFT> engine;
  EXPECT_TRUE(engine.createFont(L"/no/such/font.ttf", OdTrueTypeFontDescriptor()).isNull());
  font.release();
  for (int i = 4; i >= 0; --i) regs[i].unreg();
  EXPECT_THROW(OdTrueTypeFontFT::unregisterClass(), OdError);
  if (!fontRegistered) OdFont::unregisterClass();
}
