// The writers' text sink: the same characters an output stream would have
// received token by token, in the same order, across block boundaries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "TextSink.h"

TEST(TextSink, NumbersAndTextsAsTheStreamWritesThem)
{
  std::mt19937_64 rng(11);
  std::ostringstream expected, written;
  {
    TextSink sink(written);
    const double specials[] = {0.0,
                               -0.0,
                               0.1,
                               1e-5,
                               123456.7,
                               999999.5,
                               1e300,
                               -2.5e-300,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (double v : specials)
    {
      expected << v << ' ';
      sink << v << ' ';
    }
    for (int i = 0; i < 20000; ++i)
    {
      const std::uint64_t bits = rng();
      const double d =
          std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 60) - 80);
      const int n = static_cast<int>(bits);
      const long long ll = static_cast<long long>(bits);
      const std::size_t z = static_cast<std::size_t>(bits >> 3);
      const std::string s(bits % 7, static_cast<char>('a' + bits % 26));
      expected << d << "," << n << ";" << ll << s << z << 'x' << std::string("<>") << -d;
      sink << d << "," << n << ";" << ll << s << z << 'x' << std::string("<>") << -d;
    }
  }
  EXPECT_EQ(expected.str().size(), written.str().size());
  EXPECT_TRUE(expected.str() == written.str());
}

TEST(TextSink, LongTextsAndOrderAcrossBlocks)
{
  std::ostringstream out;
  const std::string big(200000, 'b');
  const std::string medium(40000, 'm');
  {
    TextSink sink(out);
    sink << "start" << medium << medium << big << 'e' << medium << "end";
    sink.flush();
    EXPECT_EQ(5 + 2 * medium.size() + big.size() + 1 + medium.size() + 3, out.str().size());
    sink << "after";
  }
  EXPECT_EQ("start" + medium + medium + big + "e" + medium + "endafter", out.str());
}

TEST(TextSink, CoordinatesAndTheirErrors)
{
  std::ostringstream out;
  testing::internal::CaptureStdout();
  {
    TextSink sink(out);
    sink << CoordinateText{1234.5678, 2, "Error in p2x"} << ","
         << CoordinateText{-0.004, 2, "Error in p2y"} << ","
         << CoordinateText{std::numeric_limits<double>::quiet_NaN(), 2, "Error in p2y"} << ","
         << CoordinateText{1e60, 2, "Error in p2x"} << ","
         << CoordinateText{1e45, 2, "Error in p2x"};
  }
  EXPECT_EQ("Error in p2y\nError in p2x\n", testing::internal::GetCapturedStdout());
  // 1e45 written out in full just fits the 49 characters of a coordinate.
  EXPECT_EQ("1234.57,-0,0,0,999999999999999929757289024535551219930759168", out.str());
}
