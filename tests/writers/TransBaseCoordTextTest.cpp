// Coordinate text: the formatting table and the two independent buffers.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "TRANS_BASE2.h"

TEST(TransBaseCoordTextTest, FormattingTable)
{
  const struct
  {
    double value;
    const char* text;
  } cases[] = {{0.0, "0"},       {0.1, "0.1"},          {0.004, "0"},
               {-0.004, "-0"},   {1234.567, "1234.57"}, {99.999, "100"},
               {12.0, "12"},     {12.5, "12.5"},        {12.05, "12.05"},
               {-3.25, "-3.25"}, {10.0, "10"},          {1e15, "1000000000000000"}};
  TRANS_BASE2 base;
  for (const auto& c : cases)
  {
    EXPECT_STREQ(c.text, base.p2x(c.value)) << c.value;
    EXPECT_STREQ(c.text, base.p2y(c.value)) << c.value;
  }
}

namespace
{
// The rule spelled out with std::to_chars and string searches: fixed notation,
// then ".00" anywhere or else one trailing "0" cut, then a bare "." cut.
std::string referenceText(double value, int decimals)
{
  char text[64];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof(text) - 1, value, std::chars_format::fixed, decimals);
  if (!std::isfinite(value) || r.ec != std::errc() || r.ptr - text >= 50) return "0";
  std::string s(text, r.ptr);
  if (s.find('.') == std::string::npos)
    ;
  else if (s.find(".00") != std::string::npos)
    s.resize(s.size() - 3);
  else if (s.back() == '0')
    s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

TEST(TransBaseCoordTextTest, FollowsTheRuleAtEveryPrecision)
{
  std::mt19937_64 rng(3);
  std::vector<double> values = {0.0,
                                -0.0,
                                0.125,
                                -0.375,
                                1.005,
                                0.0049,
                                -0.004,
                                99.995,
                                1e-7,
                                12.5,
                                1.0012,
                                123456789.125,
                                4503599627370495.5,
                                1e44};
  for (int i = 0; i < 3000; ++i)
  {
    const double unit = static_cast<double>(rng() >> 11) * 0x1.0p-53;
    values.push_back((unit - 0.5) * 20000.0);
    values.push_back(std::ldexp(unit, static_cast<int>(rng() % 80) - 40));
    values.push_back(std::round(unit * 8000.0) / 8.0);  // exact ties at three decimals
  }
  testing::internal::CaptureStdout();  // the values too long for the buffer report themselves
  for (int decimals = 0; decimals <= 20; ++decimals)
  {
    TRANS_BASE2 base;
    base.SetCoordinatePrecision(decimals);
    for (double v : values)
    {
      ASSERT_EQ(referenceText(v, decimals), base.p2x(v)) << v << " " << decimals;
      ASSERT_EQ(referenceText(-v, decimals), base.p2y(-v)) << -v << " " << decimals;
    }
  }
  testing::internal::GetCapturedStdout();
}

TEST(TransBaseCoordTextTest, BuffersAreIndependentAndReused)
{
  TRANS_BASE2 base;
  const char* first = base.p2x(1.5);
  const char* y = base.p2y(7);
  EXPECT_STREQ("1.5", first);
  const char* second = base.p2x(2.25);
  EXPECT_EQ(first, second);  // the same buffer, overwritten
  EXPECT_STREQ("2.25", first);
  EXPECT_STREQ("7", y);
  EXPECT_NE(static_cast<const void*>(first), static_cast<const void*>(y));
}

TEST(TransBaseCoordTextTest, UnwritableValuesGiveZeroAndAMessage)
{
  TRANS_BASE2 base;
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e47, -1e300};
  for (double v : bad)
  {
    testing::internal::CaptureStdout();
    const char* text = base.p2x(v);
    EXPECT_EQ("Error in p2x\n", testing::internal::GetCapturedStdout()) << v;
    EXPECT_STREQ("0", text);
    EXPECT_LT(std::strlen(text), 50u);
  }
  testing::internal::CaptureStdout();
  EXPECT_STREQ("0", base.p2y(1e200));
  EXPECT_EQ("Error in p2y\n", testing::internal::GetCapturedStdout());
}

TEST(TransBaseCoordTextTest, OtherPrecisions)
{
  TRANS_BASE2 base;
  base.SetCoordinatePrecision(0);
  EXPECT_STREQ("10", base.p2x(10.0));  // no decimal point: nothing trimmed
  EXPECT_STREQ("3", base.p2x(2.6));
  base.SetCoordinatePrecision(1000);  // clamped, still fits
  EXPECT_EQ(20, base.GetCoordinatePrecision());
  EXPECT_LT(std::strlen(base.p2x(123456.789)), 50u);
}

TEST(TransBaseCoordTextTest, LargestValueThatFits)
{
  TRANS_BASE2 base;
  const char* text = base.p2x(1e45);  // 45 digits and ".00" just fit the buffer
  EXPECT_EQ(45u, std::strlen(text));
}

TEST(TransBaseCoordTextTest, IndependentOfADecimalCommaLocale)
{
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
  bool found = false;
  for (const char* name : names)
    if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
    {
      found = true;
      break;
    }
  TRANS_BASE2 base;
  const std::string x = found ? base.p2x(1.25) : "";
  const std::string y = found ? base.p2y(-0.5) : "";
  std::setlocale(LC_ALL, saved.c_str());
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ("1.25", x);
  EXPECT_EQ("-0.5", y);
}
