// Text iterator: percent codes, escapes, font codes, pieces; narrow iteration; code page names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OdAnsiTextIterator.h"
#include "OdCharConverter.h"
#include "OdCodePage.h"
#include "OdCodePageNames.h"
#include "OdError.h"
#include "OdFont.h"
#include "OdMTextLine.h"
#include "OdSymbolCodes.h"
#include "OdTextIterator.h"
#include "OdShxBigFont.h"
#include "RxObjectImpl.h"
#include "ShxFontWriter.h"

namespace
{
// A font of a given kind that has exactly the listed characters.
class FakeFont : public OdFont
{
 public:
  void setup(OdUInt32 flags, std::set<int> chars)
  {
    m_flags = flags;
    m_chars = std::move(chars);
  }
  bool hasCharacter(int c) override { return m_chars.count(c) != 0; }

 private:
  std::set<int> m_chars;
};

OdSmartPtr<FakeFont> makeFont(OdUInt32 flags, std::set<int> chars = {})
{
  OdSmartPtr<FakeFont> f = OdRxObjectImpl<FakeFont>::createObject();
  f->setup(flags, std::move(chars));
  return f;
}

std::vector<int> codesOf(const wchar_t* text, OdFont* pFont = nullptr, bool raw = false,
                         int codePage = 30, int length = -1)
{
  OdTextIterator it(text, length, raw, codePage, pFont, nullptr);
  std::vector<int> out;
  for (int guard = 0; guard < 10000; ++guard)
  {
    const int c = it.nextChar();
    if (!c) break;
    out.push_back(c);
  }
  return out;
}

using V = std::vector<int>;

// Unicode of a code of ansi_950 when the run time has that page's pair table
// (it comes from an optional code page file), else the code itself.
int big5ToUnicode(int code)
{
  int unicode = 0;
  return odCodePageToUnicode(code, 41, unicode) == eOk ? unicode : code;
}

// Code page conversions need the run time's code page table.
class CodePages : public ::testing::Environment
{
 public:
  void SetUp() override { odInitCodePages(); }
};
const ::testing::Environment* const kCodePages = ::testing::AddGlobalTestEnvironment(new CodePages);
}  // namespace

// Percent codes and escapes decoded into codes, without a font, with a TrueType
// font (flags 0x20) and with a classic SHX font (flags 0x04).
TEST(TextIterator, CodesTable)
{
  OdSmartPtr<FakeFont> tt = makeFont(0x20);
  OdSmartPtr<FakeFont> shx = makeFont(0x04);
  struct Case
  {
    const wchar_t* text;
    OdFont* font;
    bool raw;
    V codes;
  } cases[] = {
    {L"%%d", tt.get(), false, {176}},
    {L"%%D%%p%%c", tt.get(), false, {176, 177, 216}},
    {L"%%d", shx.get(), false, {127}},
    {L"%%256%%257", shx.get(), false, {127, 128}},
    {L"%%d%%p%%c", nullptr, false, {256, 257, 258}},
    {L"%%%", nullptr, false, {'%'}},
    {L"a%%%b", nullptr, false, {'a', '%', 'b'}},
    {L"%%d", nullptr, true, {'%', '%', 'd'}},
    {L"%%v", nullptr, false, {'v'}},
    {L"%%123x", nullptr, false, {123, 'x'}},
    {L"%%1234", nullptr, false, {123, '4'}},
    {L"%%9", nullptr, false, {9}},
    {L"%%", nullptr, false, {}},
    {L"A%%", nullptr, false, {'A'}},
    {L"\\U+00B0", shx.get(), false, {127}},
    {L"\\U+2205", nullptr, false, {258}},
    {L"\\u+00b1", nullptr, false, {257}},
    {L"\\U+0041B", nullptr, false, {'A', 'B'}},
    {L"\\U+00", nullptr, false, {'\\', 'U', '+', '0', '0'}},
    {L"\\M+2A4A1", nullptr, false, {big5ToUnicode(0xA4A1)}},
    {L"\\M+0A4A1", nullptr, false, {0xA4A1}},
    {L"\\M+6A4A1", nullptr, false, {'\\', 'M', '+', '6', 'A', '4', 'A', '1'}},
    {L"\\M+2A4", nullptr, false, {'\\', 'M', '+', '2', 'A', '4'}},
    {L"\u00e9", tt.get(), false, {0xE9}},
    {L"\u00e9", shx.get(), false, {0xE9}},
    {L"\u0160", shx.get(), false, {0x8A}},
    {L"\u0160", tt.get(), false, {0x160}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << std::wstring(c.text).size() << " chars, case "
                                    << (&c - cases));
    EXPECT_EQ(codesOf(c.text, c.font, c.raw), c.codes);
  }
}

// Toggles yield no character; they switch the line flags for what follows.
TEST(TextIterator, TogglesAndEnd)
{
  OdTextIterator it(L"A%%uB%%o%%kC%%u", -1, false, 30, nullptr, nullptr);
  EXPECT_EQ(it.nextChar(), 'A');
  EXPECT_FALSE(it.underlined());
  EXPECT_EQ(it.nextChar(), 'B');
  EXPECT_TRUE(it.underlined());
  EXPECT_EQ(it.nextChar(), 'C');
  EXPECT_TRUE(it.overlined());
  EXPECT_TRUE(it.strikethrough());
  EXPECT_EQ(it.nextChar(), 0);
  EXPECT_FALSE(it.underlined());
  EXPECT_TRUE(it.isAtEnd());

  // One character: returned with at end already set.
  OdTextIterator one(L"x", -1, false, 30, nullptr, nullptr);
  EXPECT_EQ(one.nextChar(), 'x');
  EXPECT_TRUE(one.isAtEnd());

  // A length shorter than the text ends it; nothing past it is read.
  EXPECT_EQ(codesOf(L"ABC", nullptr, false, 30, 2), V({'A', 'B'}));
  EXPECT_EQ(codesOf(L"A%%dB", nullptr, false, 30, 3), V({'A'}));

  // %%v is a code of its own only when the caller accepts it.
  OdTextIterator v(L"%%vX", -1, false, 30, nullptr, nullptr);
  v.setAcceptPercentV(true);
  EXPECT_EQ(v.nextChar(), 0);
  EXPECT_TRUE(v.percentVSeen());
  EXPECT_EQ(v.nextChar(), 'X');

  // Many toggles in a row are walked without recursion.
  std::wstring toggles;
  for (int i = 0; i < 200000; ++i) toggles += L"%%u";
  toggles += L"Z";
  EXPECT_EQ(codesOf(toggles.c_str()), V({'Z'}));
}

TEST(TextIterator, DoubleWidthAndMultibyteEscape)
{
  OdTextIterator it(L"\\M+2A4A1a\u4e01", -1, false, 30, nullptr, nullptr);
  const int escaped = big5ToUnicode(0xA4A1);
  EXPECT_EQ(it.nextChar(), escaped);
  EXPECT_EQ(it.isDoubleWidth(), escaped == 0x4E00);
  EXPECT_EQ(it.nextChar(), 'a');
  EXPECT_FALSE(it.isDoubleWidth());
  EXPECT_EQ(it.nextChar(), 0x4E01);
  EXPECT_TRUE(it.isDoubleWidth());
  EXPECT_TRUE(odIsDoubleWidthChar(0x3000, true));
  EXPECT_FALSE(odIsDoubleWidthChar(0x3000, false));
  EXPECT_TRUE(odIsDoubleWidthChar(0xFF21, false));
  EXPECT_FALSE(odIsDoubleWidthChar(0xFF1A, true));
}

TEST(TextIterator, CollectCodes)
{
  OdTextIterator it(L"%%uA%%dB", -1, false, 30, nullptr, nullptr);
  OdArray<int> codes;
  odCollectTextCodes(it, codes);
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0], 'A');
  EXPECT_EQ(codes[1], 256);
  EXPECT_EQ(codes[2], 'B');
}

// Pieces never split a code: the piece that a code crosses the limit in ends after it.
TEST(TextIterator, Pieces)
{
  OdString piece;
  OdTextIterator one(L"x", -1, false, 30, nullptr, nullptr);
  EXPECT_EQ(one.nextPiece(250, piece), 1);
  EXPECT_EQ(piece, OdString(L"x"));
  EXPECT_EQ(one.nextPiece(250, piece), 0);
  EXPECT_TRUE(piece.isEmpty());

  const std::wstring long251(251, L'a');
  OdTextIterator it(long251.c_str(), -1, false, 30, nullptr, nullptr);
  EXPECT_EQ(it.nextPiece(250, piece), 3);
  EXPECT_EQ(piece.getLength(), 250);
  EXPECT_EQ(it.nextPiece(250, piece), 1);
  EXPECT_EQ(piece.getLength(), 1);
  EXPECT_EQ(it.nextPiece(250, piece), 0);

  const std::wstring coded = std::wstring(248, L'b') + L"%%dc";
  OdTextIterator it2(coded.c_str(), -1, false, 30, nullptr, nullptr);
  EXPECT_EQ(it2.nextPiece(250, piece), 3);
  EXPECT_EQ(piece.getLength(), 251);
  EXPECT_EQ(it2.nextPiece(250, piece), 1);
  EXPECT_EQ(piece, OdString(L"c"));
  EXPECT_EQ(it2.nextPiece(250, piece), 0);

  // A limit of 0 still moves on by at least one character per piece.
  OdTextIterator zero(L"ab", -1, false, 30, nullptr, nullptr);
  int pieces = 0;
  while (zero.nextPiece(0, piece) != 0 && pieces < 10) ++pieces;
  EXPECT_EQ(pieces, 2);
}

TEST(TextIterator, ToMultiByte)
{
  const wchar_t text[] = L"A\u00e9";
  OdTextIterator same(text, -1, true, 30, nullptr, nullptr);
  const OdAnsiString a = odTextToMultiByte(same, 30);
  ASSERT_EQ(a.getLength(), 2);
  EXPECT_EQ(static_cast<unsigned char>(a.c_str()[1]), 0xE9);
  EXPECT_EQ(*same.readPosition(), 0);

  OdTextIterator other(text, -1, true, 30, nullptr, nullptr);
  EXPECT_EQ(std::string(odTextToMultiByte(other, 29).c_str()), "A\\U+00E9");

  // A character the page lacks becomes an escape even into the own page.
  OdTextIterator cjk(L"\u4e00", -1, true, 30, nullptr, nullptr);
  EXPECT_EQ(std::string(odTextToMultiByte(cjk, 30).c_str()), "\\U+4E00");
  // Into a double-byte page a character it holds becomes lead and trail bytes.
  int code = 0;
  if (odUnicodeToCodePage(0x4E00, 41, code) != eOk) return;  // no pair table here
  OdTextIterator big5(L"\u4e00", -1, true, 41, nullptr, nullptr);
  const OdAnsiString b = odTextToMultiByte(big5, 41);
  ASSERT_EQ(b.getLength(), 2);
  EXPECT_EQ(static_cast<unsigned char>(b.c_str()[0]), 0xA4);
  EXPECT_EQ(static_cast<unsigned char>(b.c_str()[1]), 0xA1);
}

TEST(AnsiTextIterator, CharactersAndPieces)
{
  OdAnsiTextIterator it;
  const OdAnsiString sjis("\x82\xA0\x41", 3, 38);
  it.init(sjis, 38);
  EXPECT_EQ(it.nextChar() & 0xFFFF, 0x82A0);
  EXPECT_EQ(it.nextChar(), 0x41);
  EXPECT_EQ(it.nextChar(), 0);

  const OdAnsiString e("\xE9", 1, 30);
  it.init(e, 30);
  EXPECT_EQ(it.nextChar() & 0xFFFF, 0xFFE9);

  // A lead byte at the very end stays a single byte.
  const OdAnsiString cut("\x82", 1, 38);
  it.init(cut, 38);
  EXPECT_EQ(it.nextChar() & 0xFFFF, 0xFF82);
  EXPECT_EQ(it.nextChar(), 0);

  const std::string bytes(300, 'q');
  const OdAnsiString text(bytes.c_str(), 300, 30);
  it.init(text, 30);
  OdAnsiString piece;
  EXPECT_EQ(it.nextPiece(250, piece), 3);
  EXPECT_EQ(piece.getLength(), 249);
  EXPECT_EQ(it.nextPiece(250, piece), 1);
  EXPECT_EQ(piece.getLength(), 51);
  EXPECT_EQ(it.nextPiece(250, piece), 0);

  EXPECT_TRUE(odIsPlainAnsiText(OdAnsiString("abc"), 30));
  EXPECT_FALSE(odIsPlainAnsiText(OdAnsiString("a\\b"), 30));
  EXPECT_FALSE(odIsPlainAnsiText(OdAnsiString("abc"), 38));
}

TEST(CodePageNames, NamesIdsAndDigits)
{
  EXPECT_EQ(odCodePageName(45), OdString(L"cnt"));
  EXPECT_EQ(odCodePageName(30), OdString(L"ansi_1252"));
  for (int bad : {46, -1})
  {
    try
    {
      odCodePageName(bad);
      ADD_FAILURE() << "no error for " << bad;
    }
    catch (const OdError& e)
    {
      EXPECT_EQ(e.code(), eInvalidInput);
    }
  }
  EXPECT_EQ(odCodePageId(OdString(L"ANSI_1252")), 30);
  EXPECT_EQ(odCodePageId(OdString(L"no such page")), 0);
  for (int id = 0; id <= 45; ++id) EXPECT_EQ(odCodePageId(odCodePageName(id)), id);
  const int multi[] = {22, 24, 25, 26, 31, 38, 39, 40, 41, 42};
  int count = 0;
  for (int id = -1; id <= 46; ++id) count += odIsMultiByteCodePage(id);
  EXPECT_EQ(count, 10);
  for (int id : multi) EXPECT_TRUE(odIsMultiByteCodePage(id));
  const struct
  {
    char digit;
    int page;
  } digits[] = {{'1', 38}, {'2', 41}, {'3', 40}, {'4', 42}, {'5', 39}};
  for (const auto& d : digits)
  {
    EXPECT_EQ(odCodePageFromMifDigit(d.digit), d.page);
    EXPECT_EQ(odMifDigitFromCodePage(d.page), d.digit);
  }
  EXPECT_EQ(odCodePageFromMifDigit('0'), 0);
  EXPECT_EQ(odMifDigitFromCodePage(22), '1');
  EXPECT_EQ(odMifDigitFromCodePage(31), '5');
  EXPECT_EQ(odMifDigitFromCodePage(30), '0');
}

TEST(SymbolCodes, RowsByFontFlags)
{
  struct Case
  {
    OdUInt32 flags;
    std::set<int> chars;
    int degree, plusMinus, diameter;
  } cases[] = {
    {0x40 | 0x04, {}, 126, 96, 110},
    {0x10, {}, 248, 241, 237},
    {0x04, {}, 127, 128, 258},
    {0x04, {129}, 127, 128, 129},
    {0x20, {}, 176, 177, 216},
    {0x20, {8709}, 176, 177, 8709},
    {0x02, {}, 176, 177, 216},
    {0x200, {}, 94, 200, 201},
    {0x80, {}, 256, 177, 258},
    {0, {}, 256, 257, 258},
  };
  for (const Case& c : cases)
  {
    OdSmartPtr<FakeFont> f = makeFont(c.flags, c.chars);
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(odDegreeSymbolCode(f.get()), c.degree);
    EXPECT_EQ(odPlusMinusSymbolCode(f.get()), c.plusMinus);
    EXPECT_EQ(odDiameterSymbolCode(f.get()), c.diameter);
  }
  EXPECT_EQ(odDegreeSymbolCode(nullptr), 256);

  // The diameter keeps the asked code when the font has it.
  OdSmartPtr<FakeFont> f = makeFont(0x20, {216});
  bool isSymbol = false;
  EXPECT_EQ(odMapSpecialSymbol(f.get(), 216, isSymbol), 216);
  EXPECT_TRUE(isSymbol);
  EXPECT_EQ(odMapSpecialSymbol(f.get(), 8709, isSymbol), 216);
  EXPECT_EQ(odMapSpecialSymbol(f.get(), 65, isSymbol), 65);
  EXPECT_FALSE(isSymbol);
}

TEST(MTextLine, Spacing)
{
  OdMTextLine line;
  line.m_textHeight = 2.0;
  line.m_tallestHeight = 3.0;
  line.m_tallestTextHeight = 2.5;
  line.m_stackedHeight = 1.0;
  line.m_spacingHeight = 4.0;
  EXPECT_DOUBLE_EQ(line.alignmentHeight(1), 4.0);
  EXPECT_DOUBLE_EQ(line.alignmentHeight(2), 2.0);
  // The spacing height is the largest.
  EXPECT_DOUBLE_EQ(line.spacingBelow(1.5), 0.5 * 4.0 + 4.0 / 3.0 * 1.5);
  // The tallest fragment is the largest and the spacing height is at most the stacked one.
  line.m_spacingHeight = 1.0;
  line.m_stackedHeight = 2.0;
  EXPECT_DOUBLE_EQ(line.spacingBelow(1.0), 2.5 / 3.0);
}

// A big font whose code page is unknown pairs two raw characters into one
// double-byte code when it has that code; the pair never takes the terminator.
TEST(TextIterator, BigFontPairs)
{
  ShxFontWriter w(ShxFontWriter::kBigFont);
  w.fontInfo("Big", {8, 2, 0, 8, 0});
  w.range(0x81, 0xFE);
  w.shape(0x82A0, "pair", {1, 0x14, 0});
  ShxFontWriter::Bytes bytes = w.bytes();
  OdStreamBufPtr stream = ShxFontWriter::stream(bytes);
  OdShxFontPtr big = odShxCreateFont(stream.get());
  ASSERT_FALSE(big.isNull());
  ASSERT_TRUE(big->hasCharacter(0x82A0));
  big->setFileName(L"nosuchbig.shx");
  OdSmartPtr<FakeFont> shx = makeFont(0x04, {'A'});

  const wchar_t text[] = {0x82, 0xA0, L'A', 0x82, 0};
  OdTextIterator it(text, -1, false, 30, shx.get(), big.get());
  EXPECT_EQ(it.nextChar(), 0x82A0);
  EXPECT_TRUE(it.isBigFontChar());
  EXPECT_EQ(it.nextChar(), 'A');
  EXPECT_FALSE(it.isBigFontChar());
  it.nextChar();  // a lone lead character at the end
  EXPECT_FALSE(it.isBigFontChar());
  EXPECT_EQ(it.nextChar(), 0);
  EXPECT_TRUE(it.isAtEnd());

  // A font that is no SHX big font counts as none.
  OdSmartPtr<FakeFont> notBig = makeFont(0x01, {0x82A0});
  OdTextIterator plain(text, -1, false, 30, shx.get(), notBig.get());
  EXPECT_NE(plain.nextChar(), 0x82A0);
}
