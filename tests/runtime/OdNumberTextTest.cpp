// Number text: the printf-like forms with three-digit exponents, parsing with its
// end positions, round trips, buffer sizes and independence of the C locale.
#include "OdNumberText.h"

#include "OdAnsiString.h"
#include "OdString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>

namespace
{
const double kInf = std::numeric_limits<double>::infinity();

double fromBits(OdUInt64 bits)
{
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

bool sameBits(double a, double b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The documented least buffer size for a letter and precision.
size_t documentedSize(char letter, int precision)
{
  long long p = precision;
  if (letter == 'f')
    return size_t((p < 0 ? 0 : p) + 312);
  if (letter == 'e' || letter == 'E')
    return size_t(std::max(10LL, (p < 0 ? 0 : p) + 9));
  return size_t(std::max(10LL, (p < 1 ? 1 : p) + 8));
}

// Formats into a heap block of exactly the documented size, so that the address
// sanitizer reports any write past it.
std::string formatAnsi(double value, char letter, int precision, int style)
{
  const size_t size = documentedSize(letter, precision);
  std::unique_ptr<char[]> buffer(new char[size]);
  odFormatDoubleAnsi(buffer.get(), value, letter, precision, style);
  const std::string text(buffer.get());
  EXPECT_LT(text.size(), size);
  return text;
}

std::string narrow(const OdString& s)
{
  std::string out;
  for (const OdChar* p = s.c_str(); *p; ++p)
  {
    EXPECT_LT(unsigned(*p), 0x80u);
    out += char(*p);
  }
  return out;
}

// printf's text with the exponent widened to three digits.
std::string printfReference(const char* format, int precision, double value)
{
  char buf[512];
  std::snprintf(buf, sizeof buf, format, precision, value);
  std::string s(buf);
  const size_t e = s.find_first_of("eE");
  if (e == std::string::npos)
    return s;
  std::string digits = s.substr(e + 2);
  while (digits.size() < 3)
    digits = "0" + digits;
  return s.substr(0, e + 2) + digits;
}

struct FormatCase
{
  double value;
  char letter;
  int precision;
  int style;
  const char* text;
};

class OdNumberTextFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(OdNumberTextFormat, NarrowAndWideGiveTheText)
{
  const FormatCase& c = GetParam();
  EXPECT_EQ(c.text, formatAnsi(c.value, c.letter, c.precision, c.style));
  EXPECT_EQ(c.text, narrow(odFormatDouble(c.value, c.letter, c.precision, c.style)));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, OdNumberTextFormat,
    ::testing::Values(
        FormatCase{1234.5678, 'f', 2, 0, "1234.57"}, FormatCase{0.1, 'f', 20, 0, "0.10000000000000000000"},
        FormatCase{2.0 / 3.0, 'f', 20, 0, "0.66666666666666660000"}, FormatCase{-0.0, 'f', 3, 0, "-0.000"},
        FormatCase{1e-10, 'f', 3, 0, "0.000"}, FormatCase{0.0006, 'f', 3, 0, "0.001"}, FormatCase{2.5, 'f', 0, 0, "2"},
        FormatCase{-kInf, 'f', 6, 0, "-Infinity"}, FormatCase{1.5, 'e', 3, 0, "1.500e+000"},
        FormatCase{123456.789, 'E', 5, 0, "1.23457E+005"}, FormatCase{0.0, 'e', 2, 0, "0.00e+000"},
        FormatCase{1e-300, 'e', 1, 0, "1.0e-300"}, FormatCase{5.0, 'e', 0, 0, "5e+000"},
        FormatCase{0.0001234, 'g', 4, 0, "0.0001234"}, FormatCase{1e-5, 'g', 4, 0, "1e-005"},
        FormatCase{123456.0, 'g', 4, 0, "1.235e+005"}, FormatCase{100.0, 'g', 4, 0, "100"},
        FormatCase{100.0, 'g', 4, 2, "100.0"}, FormatCase{100.0, 'g', 4, 1, "100.0"}, FormatCase{1234.0, 'g', 4, 1, "1234."},
        FormatCase{1e20, 'g', 4, 2, "1.0e+020"}, FormatCase{1e20, 'g', 4, 1, "1.000e+020"}, FormatCase{0.0, 'g', 6, 0, "0"},
        FormatCase{0.0, 'g', 6, 1, "0.00000"}, FormatCase{1.5, 'G', 16, 1, "1.5"},
        FormatCase{2.0, 'G', 16, 1, "2.000000000000000"}, FormatCase{0.5, 'G', 16, 1, "0.5000000000000000"},
        FormatCase{1.25e-5, 'G', 16, 1, "1.250000000000000E-005"}, FormatCase{0.1, 'g', 17, 0, "0.10000000000000001"},
        FormatCase{-kInf, 'g', 4, 0, "Infinity"},
        // further corners of the same rules
        FormatCase{-1.0, 'g', 4, 0, "-1"}, FormatCase{-0.0, 'g', 4, 0, "-0"}, FormatCase{1e100, 'g', 4, 0, "1e+100"},
        FormatCase{4.9406564584124654e-324, 'e', 2, 0, "4.94e-324"}, FormatCase{1.7976931348623157e308, 'E', 3, 0, "1.798E+308"},
        FormatCase{9.9996, 'e', 3, 0, "1.000e+001"}, FormatCase{0.00012345, 'g', 3, 2, "0.000123"},
        FormatCase{0.00001, 'g', 3, 2, "1.0e-005"}, FormatCase{1e20, 'g', 1, 1, "1.e+020"}, FormatCase{1e20, 'g', 1, 2, "1.0e+020"},
        FormatCase{-1e20, 'g', 1, 2, "-1.0e+020"}, FormatCase{123.456, 'g', 4, 1, "123.5"}, FormatCase{0.5, 'f', 0, 0, "0"},
        FormatCase{1.5, 'f', 0, 0, "2"}, FormatCase{0.0004, 'f', 3, 0, "0.000"}, FormatCase{1e22, 'f', 2, 0, "10000000000000000000000.00"},
        FormatCase{123.0, 'f', 2, 0, "123.00"}, FormatCase{-kInf, 'e', 3, 0, "-Infinity"}, FormatCase{kInf, 'g', 4, 0, "Infinity"},
        FormatCase{fromBits(0xFFF8000000000000ull), 'f', 2, 0, "-NaN"}, FormatCase{fromBits(0xFFF8000000000000ull), 'g', 2, 0, "NaN"},
        FormatCase{fromBits(0x7FF8000000000000ull), 'E', 2, 0, "NaN"},
        // precisions out of the usual range, and a letter no caller passes
        FormatCase{1.25, 'f', -3, 0, "1"}, FormatCase{1.25, 'e', -1, 0, "1e+000"}, FormatCase{1.25, 'g', 0, 0, "1"},
        FormatCase{1.25, 'g', -7, 1, "1."}, FormatCase{1.25, 'x', 3, 0, "1.25"}));

TEST(OdNumberText, LongPrecisionsPadWithZeros)
{
  const std::string f = formatAnsi(0.1, 'f', 2000, 0);
  ASSERT_EQ(2002u, f.size());
  EXPECT_EQ("0.1", f.substr(0, 3));
  EXPECT_EQ(std::string(1999, '0'), f.substr(3));

  const std::string e = narrow(odFormatDouble(1.0 / 3.0, 'e', 1500, 0));
  ASSERT_EQ(1500u + 7u, e.size());
  // The exact expansion of the double, then zeros.
  const std::string exact = "3.333333333333333148296162562473909929394721984863281250000";
  EXPECT_EQ(exact, e.substr(0, exact.size()));
  EXPECT_EQ("e-001", e.substr(e.size() - 5));

  const std::string g = formatAnsi(2.0, 'g', 1200, 1);
  EXPECT_EQ(1201u, g.size());
  EXPECT_EQ(std::string("2.") + std::string(1199, '0'), g);

  const std::string big = formatAnsi(-1.7976931348623157e308, 'f', 1, 0);
  EXPECT_EQ(1u + 309u + 2u, big.size());
}

TEST(OdNumberText, BuffersOfTheDocumentedSizeAreNeverOverrun)
{
  // The extremes of every form: longest integer parts, smallest exponents, signs.
  const double values[] = {-1.7976931348623157e308, -4.9406564584124654e-324, -1e-300, -123456.789, -0.0001,
                           -1e20, -0.0, -kInf, fromBits(0xFFF8000000000000ull), -9.999999999999999e22};
  for (double v : values)
  {
    for (char letter : {'e', 'E', 'f', 'g', 'G'})
    {
      for (int p : {0, 1, 2, 3, 17, 40})
      {
        for (int s = 0; s < 3; ++s)
          formatAnsi(v, letter, p, s);
      }
    }
  }
}

TEST(OdNumberText, MatchesPrintfInTheCLocale)
{
  std::mt19937_64 rng(4242);
  for (int i = 0; i < 40000; ++i)
  {
    OdUInt64 bits = rng();
    if (i % 2)
      bits = (bits & 0x800FFFFFFFFFFFFFull) | (OdUInt64(1023 + int(rng() % 120) - 60) << 52);
    const double v = fromBits(bits);
    if (!std::isfinite(v))
      continue;
    const int p = int(rng() % 30);
    ASSERT_EQ(printfReference("%.*e", p, v), formatAnsi(v, 'e', p, 0)) << std::hexfloat << v;
    ASSERT_EQ(printfReference("%.*E", p, v), formatAnsi(v, 'E', p, 0)) << std::hexfloat << v;
    const int g = 1 + int(rng() % 20);
    ASSERT_EQ(printfReference("%.*g", g, v), formatAnsi(v, 'g', g, 0)) << std::hexfloat << v;

    // 'f' shows no more than the shortest digits; within 15 significant digits
    // that is the correctly rounded value, as printf gives it.
    const double m = std::ldexp(double(rng() % (OdUInt64(1) << 53)), -int(rng() % 60));
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, m, std::chars_format::scientific);
    *r.ptr = 0;
    const int magnitude = std::atoi(std::find(buf, r.ptr, 'e') + 1) + 1;
    const int fp = 15 - std::max(magnitude, 1);
    if (fp >= 0)
    {
      ASSERT_EQ(printfReference("%.*f", fp, m), formatAnsi(m, 'f', fp, 0)) << std::hexfloat << m;
    }
  }
}

TEST(OdNumberText, FormattedTextReadsBackExactly)
{
  std::mt19937_64 rng(99);
  for (int i = 0; i < 40000; ++i)
  {
    OdUInt64 bits = rng();
    if (i % 3 == 1)
      bits &= 0x800FFFFFFFFFFFFFull;
    const double v = fromBits(bits);
    if (!std::isfinite(v))
      continue;
    for (const std::string& text : {formatAnsi(v, 'e', 16, 0), formatAnsi(v, 'G', 17, 0), formatAnsi(v, 'g', 17, 2)})
    {
      char* end = nullptr;
      ASSERT_TRUE(sameBits(v, odStrToDoubleAnsi(text.c_str(), &end))) << text;
      ASSERT_EQ(0, *end) << text;
    }
    // 'f' of values of ordinary size keeps the shortest digits, which read back.
    const double m = std::ldexp(double((OdUInt64(1) << 52) | (rng() >> 12)), -52 - int(rng() % 40));
    const std::string f = formatAnsi(m, 'f', 30, 0);
    ASSERT_TRUE(sameBits(m, odStrToDoubleAnsi(f.c_str(), nullptr))) << f;
  }
}

// Short decimals, the bulk of drawing files, read as correctly rounded as
// std::from_chars reads them: up to 19 digits around the point, with leading
// and trailing zeros.
TEST(OdNumberText, ShortDecimalsReadCorrectlyRounded)
{
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200000; ++i)
  {
    const int digits = 1 + int(rng() % 19);
    std::string text;
    for (int d = 0; d < digits; ++d)
      text += char('0' + rng() % 10);
    const int point = int(rng() % (digits + 1));
    text.insert(text.begin() + point, '.');
    if (rng() % 4 == 0)
      text.insert(0, std::string(rng() % 6, '0'));
    if (rng() % 4 == 0)
      text += std::string(rng() % 6, '0');
    if (text == ".")
      continue;
    double expected = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    char* end = nullptr;
    ASSERT_TRUE(sameBits(expected, odStrToDoubleAnsi(text.c_str(), &end))) << text;
    ASSERT_EQ(0, *end) << text;
    const std::string negativeText = "-" + text;
    ASSERT_TRUE(sameBits(-expected, odStrToDoubleAnsi(negativeText.c_str(), nullptr))) << negativeText;
  }
}

struct ParseCase
{
  const char* text;
  double value;
  int end;  // characters used
};

class OdNumberTextParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(OdNumberTextParse, NarrowAndWideAgree)
{
  const ParseCase& c = GetParam();
  char* end = nullptr;
  const double v = odStrToDoubleAnsi(c.text, &end);
  EXPECT_TRUE(sameBits(c.value, v)) << c.text << " gave " << v;
  EXPECT_EQ(c.end, end - c.text) << c.text;

  std::wstring wide;
  for (const char* p = c.text; *p; ++p)
    wide += wchar_t(static_cast<unsigned char>(*p));
  wchar_t* wend = nullptr;
  const double w = odStrToDouble(wide.c_str(), &wend);
  EXPECT_TRUE(sameBits(c.value, w)) << c.text;
  EXPECT_EQ(c.end, wend - wide.c_str()) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OdNumberTextParse,
    ::testing::Values(ParseCase{"  -1.5e3xyz", -1500.0, 8}, ParseCase{"1e", 1.0, 1}, ParseCase{"1e+", 1.0, 1},
                      ParseCase{".5", 0.5, 2}, ParseCase{"1.", 1.0, 2}, ParseCase{"-", 0.0, 0}, ParseCase{"+", 0.0, 0},
                      ParseCase{"e5", 0.0, 0}, ParseCase{".", 0.0, 0}, ParseCase{"-0", -0.0, 2},
                      ParseCase{"1e400", kInf, 5}, ParseCase{"1e-400", 0.0, 6}, ParseCase{"inf", 0.0, 0},
                      ParseCase{"0x10", 0.0, 1}, ParseCase{"", 0.0, 0}, ParseCase{"   ", 0.0, 0},
                      ParseCase{"\t\n\v\f\r 42", 42.0, 8}, ParseCase{"-.e5", 0.0, 0}, ParseCase{"-.", 0.0, 0},
                      ParseCase{"- 1", 0.0, 0}, ParseCase{"+-1", 0.0, 0}, ParseCase{"-0.000e7x", -0.0, 8},
                      ParseCase{"000", 0.0, 3}, ParseCase{"-00.", -0.0, 4}, ParseCase{"0e", 0.0, 1},
                      ParseCase{"1,5", 1.0, 1}, ParseCase{"1.5.5", 1.5, 3}, ParseCase{"1E-2", 0.01, 4},
                      ParseCase{"1e0000000000000000000002", 100.0, 24},  // leading zeros do not count
                      ParseCase{"1e123456789", kInf, 11}, ParseCase{"1e-123456789", 0.0, 12},
                      ParseCase{"1e19999", kInf, 7}, ParseCase{"0.000000001e-19999", 0.0, 18},
                      ParseCase{"-1e400", -kInf, 6}, ParseCase{"-1e-400", -0.0, 7},
                      ParseCase{"1e308", 1e308, 5}, ParseCase{"9007199254740993", 9007199254740992.0, 16},
                      ParseCase{"9007199254740995", 9007199254740996.0, 16},
                      ParseCase{"9007199254740993.0000000000000000001", 9007199254740994.0, 36},
                      ParseCase{"1.7976931348623157e308", 1.7976931348623157e308, 22},
                      ParseCase{"1.7976931348623158e308", 1.7976931348623157e308, 22},
                      ParseCase{"1.7976931348623159e308", kInf, 22}, ParseCase{"4.9406564584124654e-324", 4.9406564584124654e-324, 23},
                      ParseCase{"2.4703282292062327e-324", 0.0, 23}, ParseCase{"2.4703282292062328e-324", 4.9406564584124654e-324, 23},
                      ParseCase{"2.2250738585072011e-308", 2.2250738585072011e-308, 23},
                      ParseCase{"123456789012345678901234567890", 123456789012345678901234567890.0, 30},
                      ParseCase{"0.000001", 1e-6, 8}, ParseCase{"100000000000000000000000", 1e23, 24}));

// The values DXF files hold most, each with its full text used.
INSTANTIATE_TEST_SUITE_P(
    Ordinary, OdNumberTextParse,
    ::testing::Values(ParseCase{"0.0", 0.0, 3}, ParseCase{"123.456", 123.456, 7}, ParseCase{"-1.5e+10", -1.5e10, 8},
                      ParseCase{"  42", 42.0, 4}, ParseCase{"1", 1.0, 1}, ParseCase{"-0.5", -0.5, 4},
                      ParseCase{"0.1", 0.1, 3}, ParseCase{"+7", 7.0, 2}, ParseCase{"007.50", 7.5, 6},
                      ParseCase{".000123", 0.000123, 7}, ParseCase{"1E+006", 1e6, 6}, ParseCase{"2.5e-003", 0.0025, 8},
                      ParseCase{"3.14159265358979", 3.14159265358979, 16}, ParseCase{"5.e2", 500.0, 4},
                      ParseCase{"1000000.0", 1e6, 9}, ParseCase{"-0.0", -0.0, 4}, ParseCase{"0.000", 0.0, 5},
                      ParseCase{"0e0", 0.0, 3}, ParseCase{"-0e-5", -0.0, 5}, ParseCase{"18446744073709551616", 18446744073709551616.0, 20}));

// 17 significant digits as writers of full precision leave them, including both
// ends of the range and the values just beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    SeventeenDigits, OdNumberTextParse,
    ::testing::Values(ParseCase{"0.10000000000000001", 0.1, 19}, ParseCase{"-1234.5678901234567", -1234.5678901234567, 19},
                      ParseCase{"0.30000000000000004", 0.30000000000000004, 19},
                      ParseCase{"1.7976931348623157e+308", 1.7976931348623157e308, 23},
                      ParseCase{"-1.7976931348623157E+308", -1.7976931348623157e308, 24},
                      ParseCase{"1.7976931348623158e+308", 1.7976931348623157e308, 23},
                      ParseCase{"1.797693134862315808e308", kInf, 24},  // past the half-way point
                      ParseCase{"2.2250738585072014e-308", 2.2250738585072014e-308, 23},
                      ParseCase{"9.0071992547409930e15", 9007199254740992.0, 21},
                      ParseCase{"12345678901234567", 12345678901234568.0, 17},
                      ParseCase{"0.000000000000000000012345678901234567", 1.2345678901234567e-20, 38}));

// Subnormal results, their rounding and the point where they reach zero.
INSTANTIATE_TEST_SUITE_P(
    Subnormals, OdNumberTextParse,
    ::testing::Values(ParseCase{"2.2250738585072009e-308", fromBits(0x000FFFFFFFFFFFFFull), 23},
                      ParseCase{"1e-310", 1e-310, 6}, ParseCase{"-5e-324", -fromBits(1), 7},
                      ParseCase{"3e-324", fromBits(1), 6}, ParseCase{"2e-324", 0.0, 6}, ParseCase{"-2e-324", -0.0, 7},
                      ParseCase{"1e-323", fromBits(2), 6}, ParseCase{"7.4e-324", fromBits(1), 8},
                      ParseCase{"7.5e-324", fromBits(2), 8}, ParseCase{"1e-324", 0.0, 6}));

// Exponents of every size: beyond the range, with leading zeros, and above the
// 19999 the parser counts at most.
INSTANTIATE_TEST_SUITE_P(
    Exponents, OdNumberTextParse,
    ::testing::Values(ParseCase{"1e309", kInf, 5}, ParseCase{"-1e309", -kInf, 6}, ParseCase{"1e+9999", kInf, 7},
                      ParseCase{"1e-9999", 0.0, 7}, ParseCase{"-1e-9999", -0.0, 8}, ParseCase{"1e10000", kInf, 7},
                      ParseCase{"1e99999999999", kInf, 13}, ParseCase{"0e99999999999", 0.0, 13},
                      ParseCase{"-0e-99999999999", -0.0, 15}, ParseCase{"123e-19999", 0.0, 10},
                      ParseCase{"1e00000000000000022", 1e22, 19}, ParseCase{"1e0023", 1e23, 6},
                      ParseCase{"0.00001e+00314", kInf, 14}, ParseCase{"1E-0", 1.0, 4}));

// Numbers followed by characters that do not continue them.
INSTANTIATE_TEST_SUITE_P(
    PartialTexts, OdNumberTextParse,
    ::testing::Values(ParseCase{"1.5x", 1.5, 3}, ParseCase{"12e", 12.0, 2}, ParseCase{"12e-", 12.0, 2},
                      ParseCase{"12e+x", 12.0, 2}, ParseCase{"1.5e3.5", 1500.0, 5}, ParseCase{"1..2", 1.0, 2},
                      ParseCase{"3-4", 3.0, 1}, ParseCase{"1e5e5", 1e5, 3}, ParseCase{"0x1A", 0.0, 1},
                      ParseCase{"1 2", 1.0, 1}, ParseCase{"-.5e1x", -5.0, 5}, ParseCase{"12abc", 12.0, 2},
                      ParseCase{"7\n", 7.0, 1}, ParseCase{"1e2 ", 100.0, 3}, ParseCase{"1.0e", 1.0, 3},
                      ParseCase{"2.5E+", 2.5, 3}, ParseCase{"0.0e-x", 0.0, 3}, ParseCase{"1nan", 1.0, 1},
                      ParseCase{"4inf", 4.0, 1}, ParseCase{"1\xc2\xa0" "5", 1.0, 1}));

// Blanks before the number and the signs that may start it.
INSTANTIATE_TEST_SUITE_P(
    BlanksAndSigns, OdNumberTextParse,
    ::testing::Values(ParseCase{"\t-3", -3.0, 3}, ParseCase{" +.5", 0.5, 4}, ParseCase{"\n\n1", 1.0, 3},
                      ParseCase{"\r\n  0.5", 0.5, 7}, ParseCase{" - 1", 0.0, 0}, ParseCase{"--1", 0.0, 0},
                      ParseCase{"  +", 0.0, 0}, ParseCase{"  -x", 0.0, 0}, ParseCase{"   -0.0", -0.0, 7},
                      ParseCase{"\x1f" "1", 0.0, 0}, ParseCase{"\xa0" "1", 0.0, 0}, ParseCase{"+-0", 0.0, 0},
                      ParseCase{"-+0", 0.0, 0}, ParseCase{"\v-\f1", 0.0, 0}));

// Texts that hold no number: nothing is used and the result is +0.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, OdNumberTextParse,
    ::testing::Values(ParseCase{"abc", 0.0, 0}, ParseCase{"nan", 0.0, 0}, ParseCase{"NaN", 0.0, 0},
                      ParseCase{"infinity", 0.0, 0}, ParseCase{"-inf", 0.0, 0}, ParseCase{"-INF", 0.0, 0},
                      ParseCase{"x1", 0.0, 0}, ParseCase{".e1", 0.0, 0}, ParseCase{"e", 0.0, 0},
                      ParseCase{"E5", 0.0, 0}, ParseCase{"+.", 0.0, 0}, ParseCase{"-.e", 0.0, 0},
                      ParseCase{" .", 0.0, 0}, ParseCase{"\xef\xbc\x91", 0.0, 0}));

// Texts longer than any ordinary number: many leading zeros, long fractions and
// digits that only decide the rounding.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, OdNumberTextParse,
    ::testing::Values(
        ParseCase{"0000000000000000000000000000000000000000000000000000000000000000001.5", 1.5, 69},
        ParseCase{"0.000000000000000000000000000000000000000000000000000000000000000000001", 1e-69, 71},
        ParseCase{"-1.00000000000000000000000000000000000000000000000000000000000000000000000000000001e5", -1e5, 85},
        ParseCase{"1.00000000000000011102230246251565404236316680908203125000000000000000000000000001",
                  1.0000000000000002, 82},
        ParseCase{"   00000000000000000000000000000000000000000000000000000000000000000000000.0e1", 0.0, 78}));

// Reads `text` narrow and as the same wide units; both must give `value` and use
// `used` characters.
void expectBothForms(const std::string& text, double value, size_t used)
{
  char* end = nullptr;
  ASSERT_TRUE(sameBits(value, odStrToDoubleAnsi(text.c_str(), &end))) << text;
  ASSERT_EQ(used, size_t(end - text.c_str())) << text;
  const std::wstring wide(text.begin(), text.end());
  wchar_t* wend = nullptr;
  ASSERT_TRUE(sameBits(value, odStrToDouble(wide.c_str(), &wend))) << text;
  ASSERT_EQ(used, size_t(wend - wide.c_str())) << text;
}

TEST(OdNumberText, ShortTextsOfNumberCharactersReadLikeStrtod)
{
  // Without letters of infinity, NaN or hexadecimal and with short exponents the
  // grammar is the C library's, so strtod in the C locale tells the expected result.
  const char alphabet[] = " \t+-.eE0000111222345678999";
  std::mt19937_64 rng(2024);
  for (int i = 0; i < 100000; ++i)
  {
    std::string s;
    const int n = int(rng() % 13);
    for (int k = 0; k < n; ++k)
      s += alphabet[rng() % (sizeof alphabet - 1)];
    char* end = nullptr;
    const double expected = std::strtod(s.c_str(), &end);
    expectBothForms(s, expected, size_t(end - s.c_str()));
  }
}

TEST(OdNumberText, TextsOfEveryLengthUpToLongReadLikeStrtod)
{
  // Digit strings of 1 to 120 characters, signed, with a point and an exponent,
  // so that both forms pass every length at which their reading could change.
  std::mt19937_64 rng(555);
  for (int n = 1; n <= 120; ++n)
  {
    for (int round = 0; round < 20; ++round)
    {
      std::string s = round % 2 ? "-" : "";
      for (int k = 0; k < n; ++k)
        s += char('0' + rng() % 10);
      if (round % 3)
        s.insert(s.size() - size_t(rng() % n), ".");
      if (round % 4 == 1)
        s += "e-" + std::to_string(rng() % 330);
      else if (round % 4 == 2)
        s += "E+" + std::to_string(rng() % 330);
      char* end = nullptr;
      const double expected = std::strtod(s.c_str(), &end);
      expectBothForms(s + "x", expected, size_t(end - s.c_str()));
    }
  }
}

TEST(OdNumberText, PrintedDoublesReadBackInBothForms)
{
  // Every kind of finite double (subnormals included) in the forms other
  // programs write them, with blanks before as fixed-width fields have.
  std::mt19937_64 rng(4711);
  const char* formats[] = {"%.17g", "%.16e", "%.17E", "%+.17g", "%24.17g", "%.20g"};
  char text[64];
  for (int i = 0; i < 30000; ++i)
  {
    OdUInt64 bits = rng();
    if (i % 4 == 1)
      bits &= 0x800FFFFFFFFFFFFFull;
    else if (i % 4 == 2)
      bits = (bits & 0x800FFFFFFFFFFFFFull) | (OdUInt64(1000 + rng() % 100) << 52);  // about 1e-7 to 1e23
    const double v = fromBits(bits);
    if (!std::isfinite(v))
      continue;
    const int length = std::snprintf(text, sizeof text, formats[i % 6], v);
    expectBothForms(text, v, size_t(length));
  }
  // Short decimal texts are read to the nearest double, as the C library does.
  for (int i = 0; i < 30000; ++i)
  {
    const int length = std::snprintf(text, sizeof text, "%.*f", int(rng() % 7), double(OdInt64(rng() % 2000001) - 1000000) / 997.0);
    expectBothForms(text, std::strtod(text, nullptr), size_t(length));
  }
}

TEST(OdNumberText, ExponentsBeyondTheLimitCountAsTheLimit)
{
  // 10^-19999 written out; its exponent of 20000 counts as 19999.
  const std::string tiny = "0." + std::string(19998, '0') + "1";
  for (const std::string& text : {tiny + "e19999", tiny + "e20000", tiny + "e000000000123456789"})
    expectBothForms(text, 1.0, text.size());
  // 10^20000 written out against exponents below -19999.
  const std::string huge = "1" + std::string(20000, '0');
  expectBothForms(huge + "e-20000", 10.0, huge.size() + 7);
  expectBothForms(huge + "e-19999", 10.0, huge.size() + 7);
  expectBothForms(huge + "e-100000000", 10.0, huge.size() + 11);
  expectBothForms("-" + huge + "e-20001x", -10.0, huge.size() + 8);
}

TEST(OdNumberText, ExactHalfwayPointsRoundToEven)
{
  // 2^-1075, half the smallest subnormal, written out in full: ties to zero; one
  // more digit at the end tips it up.
  std::string half = "0.";
  half += std::string(323, '0');
  half +=
      "24703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234"
      "77228588654633283551779698981993873980053909390631503565951557022639229085839244910518443593180284993653615250"
      "03193704576782492193656236698636584807570015857692699037063119282795585513329278343384093519780155312465972635"
      "79574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324"
      "67360096895134053553745851666113422376667860416215968046191446729184030053005753084904876539171138659164623952"
      "49126236538818796362393732804238910186723484976682350898633885879256283027559956575244555072551893136908362547"
      "79186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125";
  EXPECT_TRUE(sameBits(0.0, odStrToDoubleAnsi(half.c_str(), nullptr)));
  EXPECT_TRUE(sameBits(4.9406564584124654e-324, odStrToDoubleAnsi((half + "1").c_str(), nullptr)));
  EXPECT_TRUE(sameBits(4.9406564584124654e-324, odStrToDoubleAnsi((half + "0000000000000000000000001").c_str(), nullptr)));

  // Half-way between the largest double and 2^1024 counts as beyond the range.
  const std::string maxHalf =
      "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286416"
      "692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571366959"
      "622842914819860834936475292719074168444365510704342711559699508093042880177904174497792";
  EXPECT_EQ(kInf, odStrToDoubleAnsi(maxHalf.c_str(), nullptr));
  EXPECT_EQ(1.7976931348623157e308, odStrToDoubleAnsi((maxHalf.substr(0, maxHalf.size() - 1) + "1.9999").c_str(), nullptr));

  // Between 1 and the next double, ties to the even 1; the odd neighbour's
  // upper tie goes up to the even one.
  EXPECT_EQ(1.0, odStrToDoubleAnsi("1.00000000000000011102230246251565404236316680908203125", nullptr));
  EXPECT_EQ(1.0000000000000004, odStrToDoubleAnsi("1.00000000000000033306690738754696212708950042724609375", nullptr));
  EXPECT_EQ(1.0000000000000002, odStrToDoubleAnsi("1.000000000000000111022302462515654042363166809082031250000001", nullptr));
}

TEST(OdNumberText, ParsingMatchesStrtodOverRandomTexts)
{
  std::mt19937_64 rng(31337);
  for (int i = 0; i < 60000; ++i)
  {
    std::string s;
    if (rng() % 2)
      s += '-';
    const int n = 1 + int(rng() % (i % 20 == 0 ? 900 : 25));
    std::string digits;
    for (int k = 0; k < n; ++k)
      digits += char('0' + rng() % 10);
    const int point = int(rng() % (n + 1));
    if (rng() % 2)
      digits.insert(size_t(point), ".");
    s += digits;
    if (rng() % 4)
      s += "e" + std::to_string(int(rng() % 700) - 350 - (n > 25 ? n / 2 : 0));
    char* e1 = nullptr;
    char* e2 = nullptr;
    const double mine = odStrToDoubleAnsi(s.c_str(), &e1);
    const double ref = std::strtod(s.c_str(), &e2);
    ASSERT_TRUE(sameBits(ref, mine)) << s;
    ASSERT_EQ(e2 - s.c_str(), e1 - s.c_str()) << s;
  }
}

TEST(OdNumberText, GarbageIsReadWithinTheText)
{
  // Texts in blocks of their exact size: the sanitizer reports any read beyond.
  const char* texts[] = {"", "-", "+", ".", "e", "E+", "1e", "1e-", "-.", "0", "00", "0.", "1.e", "9e9999999999", "\x80\xff",
                         "1\xe2\x80\xaf" "5"};
  for (const char* t : texts)
  {
    const size_t n = std::strlen(t) + 1;
    std::unique_ptr<char[]> block(new char[n]);
    std::memcpy(block.get(), t, n);
    char* end = nullptr;
    const double v = odStrToDoubleAnsi(block.get(), &end);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_GE(end, block.get());
    EXPECT_LT(end, block.get() + n);
  }
  // Wide units that are ASCII characters plus 2^16 or negative are not digits.
  const wchar_t wide[] = {L'1', wchar_t(0x10030 + 5), 0};
  wchar_t* wend = nullptr;
  EXPECT_EQ(1.0, odStrToDouble(wide, &wend));
  EXPECT_EQ(wide + 1, wend);
  const wchar_t minus[] = {wchar_t(-0x2D), L'1', 0};
  EXPECT_EQ(0.0, odStrToDouble(minus, &wend));
  EXPECT_EQ(minus, wend);
  const wchar_t fullwidth[] = {0xFF11, 0};  // FULLWIDTH DIGIT ONE
  EXPECT_EQ(0.0, odStrToDouble(fullwidth, &wend));
  EXPECT_EQ(fullwidth, wend);

  // No text at all.
  EXPECT_EQ(0.0, odStrToDoubleAnsi(nullptr, nullptr));
  char* nend = reinterpret_cast<char*>(1);
  EXPECT_EQ(0.0, odStrToDoubleAnsi(nullptr, &nend));
  EXPECT_EQ(nullptr, nend);
}

TEST(OdNumberText, StringsReadTheirText)
{
  EXPECT_EQ(-2.5, OdString(L"  -2.5e0 rest").toDouble());
  EXPECT_EQ(0.0, OdString().toDouble());
  EXPECT_EQ(0.125, OdString("0.125").toDouble());  // from the narrow side
  EXPECT_EQ(1e-5, OdAnsiString("1E-5").toDouble());
  EXPECT_EQ(0.0, OdAnsiString("abc").toDouble());
}

// Runs `check` under the first installed locale whose decimal point is a comma.
template <class Check>
void underCommaLocale(Check check)
{
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "nl_NL.UTF-8"};
  bool found = false;
  for (const char* name : names)
  {
    if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
    {
      found = true;
      break;
    }
  }
  if (found)
    check();
  std::setlocale(LC_ALL, saved.c_str());
  if (!found)
    GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(OdNumberText, IndependentOfTheCLocale)
{
  underCommaLocale([] {
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ("1,5", probe);  // the C library does follow the locale

    EXPECT_EQ("1234.57", formatAnsi(1234.5678, 'f', 2, 0));
    EXPECT_EQ("1.500e+000", formatAnsi(1.5, 'e', 3, 0));
    EXPECT_EQ("0.10000000000000001", narrow(odFormatDouble(0.1, 'g', 17, 0)));
    char* end = nullptr;
    const char* text = "1.5e3,25";
    EXPECT_EQ(1500.0, odStrToDoubleAnsi(text, &end));
    EXPECT_EQ(text + 5, end);
    EXPECT_EQ(1.0, odStrToDoubleAnsi("1,5", nullptr));
    EXPECT_EQ(0.25, OdString(L"0.25").toDouble());
  });
}
}  // namespace
