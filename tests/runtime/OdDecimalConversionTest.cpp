// Correctly rounded digit generation: modes, special values, round trips against
// the C++ library's shortest conversion, and the table check of the start-up.
#include "OdDecimalConversion.h"

#include "OdAlloc.h"
#include "OdError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace
{
struct DigitsResult
{
  std::string digits;
  int decimalPoint;
  int negative;
};

// Runs one conversion and checks the contract on the returned pointers.
DigitsResult toDigits(double value, int mode, int ndigits)
{
  OdDigitArea area;
  area.heapBlock = nullptr;
  int decimalPoint = 0, negative = -1;
  char* end = nullptr;
  char* d = odDoubleToDigits(area, mode, ndigits, value, decimalPoint, negative, &end);
  EXPECT_NE(nullptr, end);
  EXPECT_EQ(0, *end);
  DigitsResult r{std::string(d, end), decimalPoint, negative};
  EXPECT_EQ(std::strlen(d), r.digits.size());
  if (area.heapBlock)
  {
    EXPECT_EQ(area.heapBlock, d);
    odrxFree(area.heapBlock);
  }
  else
    EXPECT_EQ(area.digits, d);
  return r;
}

double fromBits(OdUInt64 bits)
{
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// The shortest digits and decimal point per std::to_chars.
void shortestReference(double v, std::string& digits, int& decimalPoint)
{
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const std::string text(buf, r.ptr);
  const size_t e = text.find('e');
  digits.clear();
  for (size_t i = 0; i < e; ++i)
  {
    if (text[i] >= '0' && text[i] <= '9')
      digits += text[i];
  }
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  decimalPoint = std::atoi(text.c_str() + e + 1) + 1;
}

struct ModeCase
{
  double value;
  int mode;
  int ndigits;
  const char* digits;
  int decimalPoint;
};

class OdDecimalDigitsCases : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(OdDecimalDigitsCases, GivesDigitsAndPoint)
{
  const ModeCase& c = GetParam();
  const DigitsResult r = toDigits(c.value, c.mode, c.ndigits);
  EXPECT_EQ(c.digits, r.digits);
  EXPECT_EQ(c.decimalPoint, r.decimalPoint);
}

const double kMaxDouble = std::numeric_limits<double>::max();
const double kMinSubnormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Modes, OdDecimalDigitsCases,
    ::testing::Values(
        ModeCase{1e23, 2, 17, "99999999999999992", 23},
        // 1e23 lies half-way between two doubles: mode 0 takes the boundary as
        // its own for an even mantissa, the Steele & White rule does not.
        ModeCase{1e23, 0, 0, "1", 24}, ModeCase{1e23, 1, 0, "9999999999999999", 23},
        ModeCase{0.1, 2, 20, "10000000000000000555", 0}, ModeCase{0.1, 5, 20, "1", 0},
        ModeCase{2.0 / 3.0, 5, 20, "6666666666666666", 0}, ModeCase{0.0004, 5, 3, "", -3},
        ModeCase{0.0006, 5, 3, "1", -2}, ModeCase{0.0005, 5, 3, "1", -2},  // a hair above half
        ModeCase{kMaxDouble, 0, 0, "17976931348623157", 309},
        ModeCase{kMinSubnormal, 2, 17, "49406564584124654", -323}, ModeCase{kMinSubnormal, 0, 0, "5", -323},
        ModeCase{1234.5678, 5, 2, "123457", 4}, ModeCase{2.5, 5, 0, "2", 1}, ModeCase{3.5, 5, 0, "4", 1},
        ModeCase{0.5, 3, 0, "", 0}, ModeCase{0.75, 3, 0, "1", 1}, ModeCase{1234.0, 3, -2, "12", 4},
        ModeCase{1249.0, 3, -2, "12", 4}, ModeCase{1250.0, 3, -2, "12", 4}, ModeCase{1251.0, 3, -2, "13", 4},
        ModeCase{9999.9, 2, 3, "1", 5}, ModeCase{1205.0, 2, 3, "12", 4},  // "120" without trailing zero
        ModeCase{0.15, 3, 1, "1", 0},                                      // 0.1499999... rounds down
        ModeCase{0.125, 5, 2, "12", 0}, ModeCase{0.375, 5, 2, "38", 0},     // exact ties go to even
        ModeCase{123456.0, 4, 4, "1235", 6}, ModeCase{0.3, 4, 10, "3", 0}, ModeCase{0.3, 2, 17, "29999999999999999", 0},
        ModeCase{5e-324, 6, 3, "494", -323}, ModeCase{1e22, 0, 0, "1", 23}, ModeCase{9007199254740993.0, 0, 0, "9007199254740992", 16},
        ModeCase{1.0, 12, 5, "1", 1}, ModeCase{1e-5, -3, 0, "1", -4}));

TEST(OdDecimalDigits, SpecialValues)
{
  DigitsResult r = toDigits(-0.0, 0, 0);
  EXPECT_EQ("0", r.digits);
  EXPECT_EQ(1, r.decimalPoint);
  EXPECT_EQ(1, r.negative);
  r = toDigits(0.0, 2, 5);
  EXPECT_EQ("0", r.digits);
  EXPECT_EQ(0, r.negative);

  r = toDigits(std::numeric_limits<double>::infinity(), 0, 0);
  EXPECT_EQ("Infinity", r.digits);
  EXPECT_EQ(9999, r.decimalPoint);
  EXPECT_EQ(0, r.negative);
  r = toDigits(-std::numeric_limits<double>::infinity(), 2, 3);
  EXPECT_EQ("Infinity", r.digits);
  EXPECT_EQ(1, r.negative);

  r = toDigits(fromBits(0xFFF8000000000000ull), 5, 3);  // NaN with the sign bit
  EXPECT_EQ("NaN", r.digits);
  EXPECT_EQ(9999, r.decimalPoint);
  EXPECT_EQ(1, r.negative);
  r = toDigits(fromBits(0x7FF0000000000001ull), 0, 0);  // signalling NaN
  EXPECT_EQ("NaN", r.digits);
  EXPECT_EQ(0, r.negative);

  r = toDigits(-2.5, 2, 1);
  EXPECT_EQ("2", r.digits);
  EXPECT_EQ(1, r.negative);
}

TEST(OdDecimalDigits, LongResultsUseTheHeapBlockAndEndExactly)
{
  // The smallest subnormal's exact expansion has 751 significant digits; asking
  // for more gives exactly those.
  DigitsResult r = toDigits(kMinSubnormal, 2, 2000);
  EXPECT_EQ(751u, r.digits.size());
  EXPECT_EQ("4940656458412465441765687928682213723650", r.digits.substr(0, 40));
  EXPECT_EQ("625", r.digits.substr(r.digits.size() - 3));
  EXPECT_EQ(-323, r.decimalPoint);

  // 80 significant digits: more than the inline area holds.
  r = toDigits(0.1, 2, 80);
  EXPECT_EQ("1000000000000000055511151231257827021181583404541015625", r.digits);

  // Fixed mode: the largest double as an integer has 309 digits, all exact.
  r = toDigits(kMaxDouble, 3, 5);
  EXPECT_EQ(309, r.decimalPoint);
  EXPECT_EQ("17976931348623157081452742373170435679807056752584499659891747680315726078", r.digits.substr(0, 74));

  // Absurd requests are limited to what a double can hold, and still exact.
  r = toDigits(kMinSubnormal, 3, std::numeric_limits<int>::max());
  EXPECT_EQ(751u, r.digits.size());
  r = toDigits(1.0, 3, std::numeric_limits<int>::min());
  EXPECT_EQ("", r.digits);
  EXPECT_EQ(std::numeric_limits<int>::max(), r.decimalPoint);
  r = toDigits(123.0, 5, -1000);
  EXPECT_EQ("", r.digits);
  EXPECT_EQ(1000, r.decimalPoint);
}

TEST(OdDecimalDigits, ShortestMatchesStdToCharsOverRandomDoubles)
{
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 60000; ++i)
  {
    OdUInt64 bits = rng();
    if (i % 4 == 1)
      bits &= 0x800FFFFFFFFFFFFFull;  // subnormals
    else if (i % 4 == 2)              // ordinary magnitudes
      bits = (bits & 0x800FFFFFFFFFFFFFull) | (OdUInt64(1023 + int(rng() % 100) - 50) << 52);
    const double v = fromBits(bits);
    if (!std::isfinite(v) || v == 0.0)
      continue;
    std::string digits;
    int point = 0;
    shortestReference(v, digits, point);
    const DigitsResult r = toDigits(v, 0, 0);
    ASSERT_EQ(digits, r.digits) << std::hexfloat << v;
    ASSERT_EQ(point, r.decimalPoint) << std::hexfloat << v;
    ASSERT_EQ(std::signbit(v) ? 1 : 0, r.negative);

    // Modes 4 and 5 with room for 17 significant digits are the shortest too.
    const DigitsResult r4 = toDigits(v, 4, 17);
    ASSERT_EQ(digits, r4.digits);
    const DigitsResult r5 = toDigits(v, 5, 17 - point);
    ASSERT_EQ(digits, r5.digits);
  }
}

TEST(OdDecimalDigits, FixedDigitsMatchCorrectRounding)
{
  // Mode 2 against the C++ library's correctly rounded scientific form.
  std::mt19937_64 rng(77);
  for (int i = 0; i < 50000; ++i)
  {
    const double v = fromBits(rng() & 0x7FFFFFFFFFFFFFFFull);
    if (!std::isfinite(v) || v == 0.0)
      continue;
    const int n = 1 + int(rng() % 40);
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, n - 1);
    *res.ptr = 0;
    std::string digits;
    const char* e = std::find(buf, res.ptr, 'e');
    for (const char* p = buf; p < e; ++p)
    {
      if (*p != '.')
        digits += *p;
    }
    while (digits.size() > 1 && digits.back() == '0')
      digits.pop_back();
    const DigitsResult r = toDigits(v, 2, n);
    ASSERT_EQ(digits, r.digits) << std::hexfloat << v << " n=" << n;
    ASSERT_EQ(std::atoi(e + 1) + 1, r.decimalPoint);
    // Without the floating-point shortcut the answer is the same.
    ASSERT_EQ(digits, toDigits(v, 6, n).digits);
  }
}

TEST(OdDecimalDigits, PlacesAfterThePointMatchCorrectRounding)
{
  // Mode 3 rounds the exact value at n places; mode 5 gives the shortest digits
  // when they end within n places and otherwise the same as mode 3.
  std::mt19937_64 rng(5150);
  for (int i = 0; i < 30000; ++i)
  {
    const double v = std::ldexp(double((OdUInt64(1) << 52) | (rng() >> 12)), -52 - int(rng() % 80) + 40);
    const int n = int(rng() % 30);
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, n);
    std::string digits(buf, res.ptr);
    const size_t point = digits.find('.');
    int decimalPoint = int(point == std::string::npos ? digits.size() : point);
    if (point != std::string::npos)
      digits.erase(point, 1);
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
    {
      digits.clear();
      decimalPoint = -n;
    }
    else
    {
      digits.erase(0, first);
      decimalPoint -= int(first);
    }
    while (!digits.empty() && digits.back() == '0')
      digits.pop_back();

    const DigitsResult r3 = toDigits(v, 3, n);
    ASSERT_EQ(digits, r3.digits) << std::hexfloat << v << " n=" << n;
    ASSERT_EQ(decimalPoint, r3.decimalPoint) << std::hexfloat << v << " n=" << n;

    std::string shortest;
    int shortestPoint = 0;
    shortestReference(v, shortest, shortestPoint);
    const DigitsResult r5 = toDigits(v, 5, n);
    if (int(shortest.size()) - shortestPoint <= n)
    {
      ASSERT_EQ(shortest, r5.digits) << std::hexfloat << v << " n=" << n;
      ASSERT_EQ(shortestPoint, r5.decimalPoint);
    }
    else
    {
      ASSERT_EQ(r3.digits, r5.digits) << std::hexfloat << v << " n=" << n;
      ASSERT_EQ(r3.decimalPoint, r5.decimalPoint);
    }
  }
}

TEST(OdDecimalDigits, PowersOfTenAndTwo)
{
  for (int p = -323; p <= 308; ++p)
  {
    const double v = std::strtod(("1e" + std::to_string(p)).c_str(), nullptr);
    const DigitsResult r = toDigits(v, 0, 0);
    EXPECT_EQ("1", r.digits) << p;
    EXPECT_EQ(p + 1, r.decimalPoint) << p;
  }
  for (int p = -1074; p <= 1023; ++p)
  {
    const double v = std::ldexp(1.0, p);
    std::string digits;
    int point = 0;
    shortestReference(v, digits, point);
    const DigitsResult r = toDigits(v, 0, 0);
    EXPECT_EQ(digits, r.digits) << p;
    EXPECT_EQ(point, r.decimalPoint) << p;
  }
}

TEST(OdDecimalTables, CheckPassesOnceStaticInitialisationHasRun)
{
  EXPECT_NO_THROW(odCheckDecimalTables());
}
}  // namespace
