// Tests of the conversions between code pages, UTF-8 and wide text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdAnsiString.h"
#include "OdCharConverter.h"
#include "OdError.h"
#include "OdString.h"

namespace
{
// The converted text without its terminator; checks that the terminator is there.
std::wstring toWide(int id, const std::string& bytes, int length = -1)
{
  OdArray<wchar_t> out;
  odMultiByteToWide(id, bytes.data(), length < 0 ? static_cast<int>(bytes.size()) : length, out);
  EXPECT_GE(out.length(), 1u);
  EXPECT_EQ(0, out[out.length() - 1]);
  return std::wstring(out.getPtr(), out.length() - 1);
}

std::string toNarrow(int id, const std::wstring& units, int length = -1)
{
  OdArray<char> out;
  odWideToMultiByte(id, units.data(), length < 0 ? static_cast<int>(units.size()) : length, out);
  EXPECT_GE(out.length(), 1u);
  EXPECT_EQ(0, out[out.length() - 1]);
  return std::string(out.getPtr(), out.length() - 1);
}

std::wstring fromUtf8(const std::string& bytes, int length = -1)
{
  OdArray<wchar_t> out;
  odUtf8ToWide(bytes.data(), length < 0 ? static_cast<int>(bytes.size()) : length, out);
  EXPECT_GE(out.length(), 1u);
  EXPECT_EQ(0, out[out.length() - 1]);
  return std::wstring(out.getPtr(), out.length() - 1);
}

std::string toUtf8(const std::wstring& units, int length = -1)
{
  OdArray<char> out;
  odWideToUtf8(units.data(), length < 0 ? static_cast<int>(units.size()) : length, out);
  EXPECT_GE(out.length(), 1u);
  EXPECT_EQ(0, out[out.length() - 1]);
  return std::string(out.getPtr(), out.length() - 1);
}

// A heap copy of exactly the given bytes, without a terminator behind them, so
// that the address sanitizer catches any read past the counted length.
struct ExactBytes
{
  explicit ExactBytes(const std::string& s)
      : data(new char[s.size()]), size(static_cast<int>(s.size()))
  {
    std::copy(s.begin(), s.end(), data);
  }
  ~ExactBytes() { delete[] data; }
  char* data;
  int size;
};

struct ExactUnits
{
  explicit ExactUnits(const std::wstring& s)
      : data(new wchar_t[s.size()]), size(static_cast<int>(s.size()))
  {
    std::copy(s.begin(), s.end(), data);
  }
  ~ExactUnits() { delete[] data; }
  wchar_t* data;
  int size;
};
}  // namespace

TEST(OdCharConverter, SingleCharacters)
{
  int value = -1;
  EXPECT_EQ(eOk, odCodePageToUnicode(0x41, 30, value));
  EXPECT_EQ(0x41, value);
  EXPECT_EQ(eOk, odCodePageToUnicode(0xE9, 30, value));
  EXPECT_EQ(0xE9, value);
  EXPECT_EQ(eOk, odCodePageToUnicode(0x80, 30, value));
  EXPECT_EQ(0, value);  // no euro sign in this table
  EXPECT_EQ(eOk, odCodePageToUnicode(0xC0, 29, value));
  EXPECT_EQ(0x0410, value);
  EXPECT_EQ(eOk, odCodePageToUnicode(0xB1, 38, value));
  EXPECT_EQ(0xFF71, value);
  EXPECT_EQ(eCodepageNotFound, odCodePageToUnicode(0x82A0, 38, value));
  EXPECT_EQ(eCodepageNotFound, odCodePageToUnicode(0xB0, 39, value));
  EXPECT_EQ(eCodepageNotFound, odCodePageToUnicode(0xB0, 45, value));
  EXPECT_EQ(eOk, odCodePageToUnicode(0xB0, 46, value));
  EXPECT_EQ(0xB0, value);

  int code = -1;
  EXPECT_EQ(eOk, odUnicodeToCodePage(0x0410, 29, code));
  EXPECT_EQ(0xC0, code);
  EXPECT_EQ(eOk, odUnicodeToCodePage(0xFF71, 22, code));
  EXPECT_EQ(0xB1, code);
  EXPECT_EQ(eCodepageNotFound, odUnicodeToCodePage(0x20AC, 30, code));
  EXPECT_EQ(eCodepageNotFound, odUnicodeToCodePage(0x4E00, 39, code));
  EXPECT_EQ(eCodepageNotFound, odUnicodeToCodePage(0x00E9, 1, code));
  EXPECT_EQ(eOk, odUnicodeToCodePage(0x7A, 39, code, true));
  EXPECT_EQ(0x7A, code);
}

TEST(OdCharConverter, PublishedTablesWithTheirDeviations)
{
  struct Row
  {
    int id;
    int byte;
    int unicode;
  } rows[] = {
      {2, 0xA4, 0x00A4},  {3, 0xA1, 0x0104},  {4, 0xA5, 0x00A5},  {4, 0xA1, 0x0126},
      {6, 0xC0, 0x0420},  {7, 0xC7, 0x0627},  {7, 0xA1, 0x00A1},  {8, 0xA1, 0x02BD},
      {8, 0xA4, 0x00A4},  {8, 0xC1, 0x0391},  {8, 0xAE, 0x00AE},  {9, 0xAF, 0x203E},
      {9, 0xE0, 0x05D0},  {9, 0xFD, 0x00FD},  {9, 0xC0, 0x00C0},  {11, 0x80, 0x00C7},
      {11, 0xDB, 0x2588}, {27, 0x80, 0x0410}, {23, 0xBD, 0x2126}, {23, 0xDB, 0x00A4},
      {23, 0xF0, 0},      {23, 0x80, 0x00C4}, {28, 0x80, 0},      {28, 0xAC, 0},
      {28, 0x8A, 0x0160}, {29, 0x88, 0},      {30, 0x8D, 0x0164}, {30, 0x9E, 0},
      {30, 0x9F, 0x0178}, {30, 0x81, 0},      {34, 0xCA, 0x05BA}, {34, 0xA1, 0},
      {34, 0xE0, 0x05D0}, {35, 0xFF, 0},      {35, 0xC7, 0x0627}, {37, 0xA1, 0x0E01},
      {38, 0xDF, 0xFF9F}, {38, 0xA0, 0},      {43, 0x9A, 0x009A}, {1, 0x80, 0},
  };
  for (const Row& row : rows)
  {
    int value = -1;
    EXPECT_EQ(eOk, odCodePageToUnicode(row.byte, row.id, value)) << row.id;
    EXPECT_EQ(row.unicode, value) << "page " << row.id << " byte " << std::hex << row.byte;
  }
}

TEST(OdCharConverter, UnicodeEscapesReadBack)
{
  for (int id : {0, 1, 30, 38, 39, 46})
  {
    EXPECT_EQ(std::wstring(1, 0x00E9), toWide(id, "\\u+00e9")) << id;
    EXPECT_EQ(std::wstring(1, 0x00E9), toWide(id, "\\U+00E9")) << id;
    EXPECT_EQ(L"\\U+00G9", toWide(id, "\\U+00G9")) << id;
  }
  EXPECT_EQ(L"xAy", toWide(30, "x\\U+0041y"));
  // An escape cut by the counted length is taken as plain characters.
  EXPECT_EQ(L"\\U+004", toWide(30, "\\U+0041", 6));
  ExactBytes cut("ab\\U+00");
  EXPECT_EQ(L"ab\\U+00", toWide(30, std::string(cut.data, cut.size)));
}

TEST(OdCharConverter, NarrowToWideBytes)
{
  EXPECT_EQ(std::wstring(1, 0x0080), toWide(30, "\x80"));
  EXPECT_EQ(std::wstring(1, 0x00E9), toWide(30, "\xE9"));
  EXPECT_EQ(std::wstring(1, 0x0416), toWide(29, "\xC6"));
  EXPECT_EQ(std::wstring(1, 0x00C6), toWide(0, "\xC6"));
  EXPECT_EQ(std::wstring(1, 0x00C6), toWide(46, "\xC6"));
  EXPECT_EQ(std::wstring(1, 0x00C6), toWide(-3, "\xC6"));
  EXPECT_EQ(std::wstring(1, 0x00C6), toWide(1, "\xC6"));
  // Conversion stops at a 0 byte inside the counted length.
  EXPECT_EQ(L"ab", toWide(30, std::string("ab\0cd", 5)));
  // Length 0 gives the terminator only, also for text that has one.
  EXPECT_EQ(L"", toWide(30, "abc", 0));
  OdArray<wchar_t> out;
  odMultiByteToWide(30, "abc", -4, out);
  EXPECT_EQ(1u, out.length());
  odMultiByteToWide(30, nullptr, 5, out);
  EXPECT_EQ(1u, out.length());
}

TEST(OdCharConverter, DoubleByteEscapeRoundTrip)
{
  const std::wstring escaped = L"\\M+182A0";
  EXPECT_EQ(escaped, toWide(38, "\x82\xA0"));
  EXPECT_EQ(escaped, toWide(22, "\x82\xA0"));
  // Reading the escape again keeps it: the page has no pairs loaded.
  EXPECT_EQ(escaped, toWide(38, "\\M+182A0"));
  EXPECT_EQ(L"\\m+182a0", toWide(30, "\\m+182a0"));
  // An escape whose code the page can convert gives the character.
  EXPECT_EQ(std::wstring(1, 0xFF71), toWide(30, "\\M+100B1"));
  // Digits outside 1-5 leave the backslash an ordinary byte.
  EXPECT_EQ(L"\\M+682A0", toWide(38, "\\M+682A0"));
  // Other double-byte pages get their own digit.
  EXPECT_EQ(L"\\M+5B0A1", toWide(31, "\xB0\xA1"));
  EXPECT_EQ(L"\\M+2A440", toWide(24, "\xA4\x40"));
  EXPECT_EQ(L"\\M+3B0A1", toWide(40, "\xB0\xA1"));
  // Half-width katakana are single bytes of page 38.
  EXPECT_EQ(std::wstring(1, 0xFF71), toWide(38, "\xB1"));
}

TEST(OdCharConverter, LeadByteAtTheEndStandsAlone)
{
  EXPECT_EQ(std::wstring(1, 0x82), toWide(38, "\x82"));
  EXPECT_EQ(std::wstring(L"a") + wchar_t(0x82), toWide(38, "a\x82", 2));
  // The trail byte lies beyond the counted length: it is never read.
  ExactBytes bytes("a\x82");
  OdArray<wchar_t> out;
  odMultiByteToWide(38, bytes.data, bytes.size, out);
  ASSERT_EQ(3u, out.length());
  EXPECT_EQ(0x82, out[1]);
}

TEST(OdCharConverter, WideToNarrow)
{
  EXPECT_EQ("\\U+4E00", toNarrow(30, std::wstring(1, 0x4E00)));
  EXPECT_EQ("\xE9", toNarrow(30, std::wstring(1, 0x00E9)));
  EXPECT_EQ("\\U+20AC", toNarrow(30, std::wstring(1, 0x20AC)));
  EXPECT_EQ("\xC0", toNarrow(29, std::wstring(1, 0x0410)));
  EXPECT_EQ("\xE9", toNarrow(0, std::wstring(1, 0x00E9)));
  EXPECT_EQ("\\U+0100", toNarrow(0, std::wstring(1, 0x0100)));
  EXPECT_EQ("\\U+00E9", toNarrow(1, std::wstring(1, 0x00E9)));
  EXPECT_EQ("\xB1", toNarrow(38, std::wstring(1, 0xFF71)));
  EXPECT_EQ("abc", toNarrow(30, L"abc"));
  EXPECT_EQ("", toNarrow(30, L"abc", 0));
  EXPECT_EQ("ab", toNarrow(30, std::wstring(L"ab\0c", 4)));
  // Backslashes are not escaped, so an escape-like text reads back as its letter.
  EXPECT_EQ(L"A", toWide(30, toNarrow(30, L"\\U+0041")));
  // Surrogates are escaped one unit at a time; a unit above U+FFFF as its pair.
  EXPECT_EQ("\\U+D83D\\U+DE00", toNarrow(30, std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}));
  EXPECT_EQ("\\U+D83D\\U+DE00", toNarrow(30, std::wstring(1, wchar_t(0x1F600))));
  EXPECT_EQ("\\U+FFFD", toNarrow(30, std::wstring(1, wchar_t(0x7FFFFFFF))));
  EXPECT_EQ("\\U+FFFD", toNarrow(30, std::wstring(1, wchar_t(-1))));
  // Escaped pairs take more than the room sized per unit; the plain characters
  // after them still need room of their own.
  const std::wstring wideMix = std::wstring(4, wchar_t(0x1F600)) + L"abc";
  std::string narrowMix;
  for (int i = 0; i < 4; ++i) narrowMix += "\\U+D83D\\U+DE00";
  EXPECT_EQ(narrowMix + "abc", toNarrow(30, wideMix));
  EXPECT_EQ(narrowMix + "abc", std::string(OdString(wideMix.c_str()).toAnsiCStr()));
}

TEST(OdCharConverter, RoundTripThroughEveryPage)
{
  std::wstring text = L"Az09 ~";
  for (wchar_t c : {0x00E9, 0x0416, 0x03A9, 0x05D0, 0x4E00, 0xFF71, 0x20AC, 0xD7FF}) text += c;
  for (int id = -1; id <= 47; ++id)
    EXPECT_EQ(text, toWide(id, toNarrow(id, text))) << "page " << id;
}

TEST(OdCharConverter, Utf8Decoding)
{
  EXPECT_EQ((std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}), fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(std::wstring(1, 0x00C3), fromUtf8("\xC3"));
  EXPECT_EQ(std::wstring(1, 0x00E9), fromUtf8("\xC3\xA9"));
  EXPECT_EQ(std::wstring(1, 0x20AC), fromUtf8("\xE2\x82\xAC"));
  // Truncated sequences decode by the shorter forms, or stand alone.
  EXPECT_EQ(std::wstring(1, 0x0082), fromUtf8("\xE2\x82"));
  EXPECT_EQ((std::wstring{wchar_t(0x20AC), wchar_t(0xF0)}), fromUtf8("\xE2\x82\xAC\xF0"));
  // A four-byte form outside U+10000-U+10FFFF: the lead alone, then the others.
  EXPECT_EQ((std::wstring{wchar_t(0xF4), wchar_t(0x90), wchar_t(0x80), wchar_t(0x80)}),
            fromUtf8("\xF4\x90\x80\x80"));
  // Overlong forms decode as they are.
  EXPECT_EQ(std::wstring(1, L'/'), fromUtf8("\xC0\xAF"));
  // Stray continuation bytes stand for themselves.
  EXPECT_EQ(std::wstring(1, 0x0080), fromUtf8("\x80"));
  // Length 0 runs to the terminator.
  OdArray<wchar_t> out;
  odUtf8ToWide("h\xC3\xA9", 0, out);
  ASSERT_EQ(3u, out.length());
  EXPECT_EQ(0x00E9, out[1]);
  // Page 45 converts by these rules.
  EXPECT_EQ(std::wstring(1, 0x00E9), toWide(45, "\xC3\xA9"));
}

TEST(OdCharConverter, Utf8NeverReadsPastTheCountedLength)
{
  // Each text is cut inside a sequence; the bytes after it are not there.
  const struct
  {
    const char* text;
    std::wstring expected;
  } cases[] = {
      {"\xF0\x9F\x98", std::wstring(1, 0x07D8)},
      {"\xF0\x9F", std::wstring(1, 0x041F)},
      {"\xF0", std::wstring(1, 0x00F0)},
      {"\xE2", std::wstring(1, 0x00E2)},
      {"a\xC3", std::wstring{L'a', wchar_t(0xC3)}},
  };
  for (const auto& c : cases)
  {
    ExactBytes bytes(c.text);
    OdArray<wchar_t> out;
    odUtf8ToWide(bytes.data, bytes.size, out);
    ASSERT_GE(out.length(), 1u);
    EXPECT_EQ(c.expected, std::wstring(out.getPtr(), out.length() - 1));
  }
}

TEST(OdCharConverter, Utf8Encoding)
{
  EXPECT_EQ("\xF0\x9F\x98\x80", toUtf8(std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}));
  EXPECT_EQ("\xF0\x9F\x98\x80", toUtf8(std::wstring(1, wchar_t(0x1F600))));
  EXPECT_EQ("a\xC3\xA9\xE2\x82\xAC", toUtf8(std::wstring{L'a', wchar_t(0xE9), wchar_t(0x20AC)}));
  // Lone surrogates are written in the three-byte form and read back.
  for (const std::wstring& lone :
       {std::wstring(1, wchar_t(0xD800)), std::wstring(1, wchar_t(0xDC00)),
        std::wstring{wchar_t(0xDC00), wchar_t(0xDC01)}, std::wstring{wchar_t(0xD83D), L'x'}})
  {
    const std::string utf8 = toUtf8(lone);
    EXPECT_EQ(lone, fromUtf8(utf8));
  }
  EXPECT_EQ("\xED\xA0\x80", toUtf8(std::wstring(1, wchar_t(0xD800))));
  // A high surrogate whose partner lies beyond the counted length stands alone.
  ExactUnits units(std::wstring{L'a', wchar_t(0xD83D)});
  OdArray<char> out;
  odWideToUtf8(units.data, units.size, out);
  EXPECT_EQ(std::string("a\xED\xA0\xBD", 5), std::string(out.getPtr(), out.length()));
  // Units that are no code point become U+FFFD.
  EXPECT_EQ("\xEF\xBF\xBD", toUtf8(std::wstring(1, wchar_t(0x110000))));
  // Length 0 runs to the terminator; the result is appended.
  OdArray<char> appended;
  appended.append('>');
  odWideToUtf8(L"ok", 0, appended);
  EXPECT_EQ(std::string(">ok\0", 4), std::string(appended.getPtr(), appended.length()));
  // Page 45 encodes by these rules and replaces the output.
  OdArray<char> replaced;
  replaced.append('>');
  odWideToMultiByte(45, L"\x00E9", 1, replaced);
  EXPECT_EQ(std::string("\xC3\xA9\0", 3), std::string(replaced.getPtr(), replaced.length()));
}

TEST(OdCharConverter, OversizedOutputThrowsOutOfMemory)
{
  // Eight units per input byte do not fit: the size is refused before any read.
  OdArray<wchar_t> wide;
  try
  {
    odMultiByteToWide(30, "x", 0x7FFFFFFF, wide);
    FAIL() << "expected OdError";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eOutOfMemory, e.code());
  }
  OdArray<char> narrow;
  try
  {
    odWideToMultiByte(30, L"x", 0x40000000, narrow);
    FAIL() << "expected OdError";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eOutOfMemory, e.code());
  }
}

TEST(OdCharConverter, DecodeUnicodeEscapes)
{
  const OdString lowerOnly(L"x\\u+0041y");
  EXPECT_EQ(lowerOnly, odDecodeUnicodeEscapes(lowerOnly));
  EXPECT_EQ(OdString(L"ABC"), odDecodeUnicodeEscapes(OdString(L"A\\U+0042\\u+0043")));
  EXPECT_EQ(OdString(L"\\U+00G1"), odDecodeUnicodeEscapes(OdString(L"\\U+00G1")));
  // An escape cut off by the end of the text stays as it is.
  EXPECT_EQ(OdString(L"a\\U+004"), odDecodeUnicodeEscapes(OdString(L"a\\U+004")));
  EXPECT_EQ(OdString(L"\x00E9"), odDecodeUnicodeEscapes(OdString(L"\\U+00e9")));
}

TEST(OdCharConverter, TextChecksum)
{
  EXPECT_EQ(293.0, odTextChecksum(OdAnsiString("ab")));
  EXPECT_EQ(293.0, odTextChecksum(OdString(L"ab")));
  EXPECT_EQ(0.0, odTextChecksum(OdAnsiString()));
  EXPECT_EQ(0.0, odTextChecksum(OdString()));
  // Bytes count as signed values.
  EXPECT_EQ(-23.0 + 2 * 97.0, odTextChecksum(OdAnsiString("\xE9"
                                                          "a")));
}
