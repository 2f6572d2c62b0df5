// Handle text: parsing both widths, writing, and single digits.
#include <gtest/gtest.h>

#include <string>

#include "OdDbHandle.h"
#include "OdString.h"

namespace
{
struct ParseCase
{
  const char* text;
  OdUInt64 value;
};

const ParseCase kParseCases[] = {
  {"1F", 31},
  {"1f", 31},
  {"  1F", 31},
  {"\t1F", 31},
  {"1F ", 0},  // anything after the digits spoils the whole text
  {"", 0},
  {"   ", 0},
  {"G1", 0},
  {"10000000000000000", 0},  // 17 digits: the leading 1 is shifted out
  {"FFFFFFFFFFFFFFFF", ~OdUInt64(0)},
  {"\xC1", 0},  // a byte above 0x7F is no digit
};
}  // namespace

TEST(OdDbHandle, ParsesBothTextWidths)
{
  for (const ParseCase& c : kParseCases)
  {
    EXPECT_EQ(OdUInt64(OdDbHandle::fromAnsiString(c.text)), c.value) << c.text;
    std::wstring wide(c.text, c.text + std::char_traits<char>::length(c.text));
    EXPECT_EQ(OdUInt64(OdDbHandle::fromString(wide.c_str())), c.value) << c.text;
  }
  EXPECT_EQ(OdUInt64(OdDbHandle::fromString(nullptr)), 0u);
  EXPECT_EQ(OdUInt64(OdDbHandle::fromAnsiString(nullptr)), 0u);
  // A wide character whose low byte is a digit is still not one.
  EXPECT_EQ(OdUInt64(OdDbHandle::fromString(L"\x0131")), 0u);
}

TEST(OdDbHandle, WritesUpperCaseWithoutLeadingZeros)
{
  const struct
  {
    OdUInt64 value;
    const wchar_t* text;
  } cases[] = {
    {0, L"0"}, {10, L"A"}, {15, L"F"}, {16, L"10"}, {256, L"100"}, {0x1A, L"1A"},
    {0x0102030405060708ull, L"102030405060708"}, {~OdUInt64(0), L"FFFFFFFFFFFFFFFF"},
  };
  for (const auto& c : cases)
  {
    EXPECT_STREQ(OdDbHandle(c.value).toString().c_str(), c.text);
    OdChar buffer[17];
    OdDbHandle(c.value).getIntoBuffer(buffer);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(OdUInt64(OdDbHandle::fromString(c.text)), c.value);
  }
}

TEST(OdDbHandle, HexDigitValue)
{
  EXPECT_EQ(odHexDigitValue('0'), 0u);
  EXPECT_EQ(odHexDigitValue('9'), 9u);
  EXPECT_EQ(odHexDigitValue('a'), 10u);
  EXPECT_EQ(odHexDigitValue('F'), 15u);
  EXPECT_EQ(odHexDigitValue('g'), 0u);
  EXPECT_EQ(odHexDigitValue(0x10030), 0u);
}
