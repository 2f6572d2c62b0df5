// Number texts of the writers against std::to_chars, character for character:
// random values of every magnitude, exact rounding ties, their neighbours one
// binary place away, and the limits where the notation or the method changes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "WriterNumberText.h"

namespace
{
std::string fixedText(double v, int decimals)
{
  char buf[400];
  const std::to_chars_result r = writer_text::toCharsFixed(buf, buf + sizeof buf, v, decimals);
  EXPECT_EQ(std::errc(), r.ec);
  return std::string(buf, r.ptr);
}

std::string fixedReference(double v, int decimals)
{
  char buf[400];
  const std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

std::string generalText(double v)
{
  char buf[64];
  const std::to_chars_result r = writer_text::toCharsGeneral(buf, buf + sizeof buf, v);
  EXPECT_EQ(std::errc(), r.ec);
  return std::string(buf, r.ptr);
}

std::string generalReference(double v)
{
  char buf[64];
  const std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

// Values where rounding is easy to get wrong, with both neighbours of each.
std::vector<double> awkwardValues()
{
  std::vector<double> base = {0.0,           0.5,          1.5,          2.5,
                              0.125,         0.375,        0.625,        0.875,
                              1.005,         2.675,        0.045,        99.995,
                              99.9949999,    0.0049,       0.004,        0.005,
                              0.0050001,     1e-4,         9.99995e-5,   0.00099999,
                              9.999995,      99999.95,     99999.949,    999999.5,
                              999999.4999,   12345.25,     12345.75,     1234.5625,
                              0x1p51,        0x1p51 / 1e2, 0x1p51 / 1e9, 0x1p52,
                              0x1p53,        1e15,         9.0e15,       4503599627370495.5,
                              123456789.125, 0.1,          0.2,          0.3,
                              1e-300,        5e-324,       1e300,        1.7976931348623157e308};
  // Ties at every decimal place that binary holds exactly.
  for (int k = 1; k <= 12; ++k)
    for (int i = 1; i < 40; i += 2) base.push_back(std::ldexp(static_cast<double>(i), -k));
  for (int i = 0; i < 200; ++i) base.push_back(i + 0.125 * (i % 8));
  std::vector<double> all;
  for (double v : base)
    for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)})
    {
      all.push_back(w);
      all.push_back(-w);
    }
  return all;
}

// Random values: uniform over drawing sizes, spread over all magnitudes, and
// raw bit patterns (which include NaNs, infinities and subnormals).
std::vector<double> randomValues()
{
  std::mt19937_64 rng(7);
  std::vector<double> v;
  for (int i = 0; i < 20000; ++i)
  {
    v.push_back(static_cast<double>(rng() >> 11) * 0x1.0p-53 * 20000.0 - 10000.0);
    v.push_back(std::ldexp(static_cast<double>(rng() >> 11) * 0x1.0p-53,
                           static_cast<int>(rng() % 140) - 70));
    const std::uint64_t bits = rng();
    double raw;
    std::memcpy(&raw, &bits, sizeof raw);
    v.push_back(raw);
  }
  return v;
}
}  // namespace

TEST(WriterNumberText, FixedMatchesToChars)
{
  std::vector<double> values = awkwardValues();
  const std::vector<double> random = randomValues();
  values.insert(values.end(), random.begin(), random.end());
  for (int decimals : {0, 1, 2, 3, 4, 6, 9, 10, 20})
    for (double v : values)
      ASSERT_EQ(fixedReference(v, decimals), fixedText(v, decimals)) << v << " " << decimals;
}

TEST(WriterNumberText, GeneralMatchesToChars)
{
  std::vector<double> values = awkwardValues();
  const std::vector<double> random = randomValues();
  values.insert(values.end(), random.begin(), random.end());
  for (double v : values) ASSERT_EQ(generalReference(v), generalText(v)) << v;
}

TEST(WriterNumberText, ShortBuffersBehaveAsToChars)
{
  // Too little room is reported the same way, and never written past.
  for (double v : {0.0, -1.5, 12345.678, 1e20})
    for (std::size_t room = 0; room < 12; ++room)
    {
      char buf[16];
      std::memset(buf, '#', sizeof buf);
      const std::to_chars_result r = writer_text::toCharsFixed(buf, buf + room, v, 2);
      const std::to_chars_result g = writer_text::toCharsGeneral(buf, buf + room, v);
      char ref[16];
      EXPECT_EQ(std::to_chars(ref, ref + room, v, std::chars_format::fixed, 2).ec, r.ec);
      EXPECT_EQ(std::to_chars(ref, ref + room, v, std::chars_format::general, 6).ec, g.ec);
      for (std::size_t i = room; i < sizeof buf; ++i) EXPECT_EQ('#', buf[i]);
    }
}

namespace
{
// The coordinate text built the slow way: std::to_chars in fixed notation,
// then ".00" (or else one trailing "0") and a bare "." cut. `untrimmed` is the
// length before the cut, which has to fit the buffer.
std::string coordinateReference(double v, int decimals, std::size_t& untrimmed)
{
  char buf[400];
  const std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  untrimmed = s.size();
  if (decimals > 0)
  {
    const std::size_t point = s.size() - static_cast<std::size_t>(decimals) - 1;
    if (decimals >= 2 && s[point + 1] == '0' && s[point + 2] == '0')
      s.resize(s.size() - 3);
    else if (s.back() == '0')
      s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}
}  // namespace

TEST(WriterNumberText, CoordinateTextMatchesTrimmedToChars)
{
  std::vector<double> values = awkwardValues();
  const std::vector<double> random = randomValues();
  values.insert(values.end(), random.begin(), random.end());
  for (int decimals : {0, 1, 2, 3, 4, 6, 9})
    for (double v : values)
    {
      char buf[50];
      std::memset(buf, '#', sizeof buf);
      // The writers' buffers: 49 characters of room and the terminator.
      const char* end = writer_text::coordinateText(buf, buf + 49, v, decimals);
      EXPECT_EQ('#', buf[49]);
      std::size_t untrimmed = 0;
      const std::string ref = coordinateReference(v, decimals, untrimmed);
      if (!std::isfinite(v) || untrimmed > 49)
        ASSERT_EQ(nullptr, end) << v << " " << decimals;
      else
      {
        ASSERT_NE(nullptr, end) << v << " " << decimals;
        ASSERT_EQ(ref, std::string(static_cast<const char*>(buf), end)) << v << " " << decimals;
      }
    }
}
