// Tests of the format length estimate, the case table and the ASCII-folding comparisons.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cwchar>
#include <string>

#include "OdCharRoutines.h"

namespace
{
int estimateW(const wchar_t* format, ...)
{
  va_list args;
  va_start(args, format);
  int n = odFormatLengthW(format, args);
  va_end(args);
  return n;
}

int estimateA(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  int n = odFormatLengthA(format, args);
  va_end(args);
  return n;
}

// Estimates, then formats with the same list: the estimate must leave the
// list where it was.
std::string estimateThenFormat(int& estimate, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  estimate = odFormatLengthA(format, args);
  char buffer[256];
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::wstring upper(std::wstring s)
{
  odWcsUpr(&s[0]);
  return s;
}

std::wstring lower(std::wstring s)
{
  odWcsLwr(&s[0]);
  return s;
}
}  // namespace

TEST(OdCharRoutines, WideEstimateCountsTwoPerCharacterAndTextLengths)
{
  EXPECT_EQ(24, estimateW(L"%ls: \"%ls\". %ls", L"abc", L"abcdefgh", L""));
  EXPECT_EQ(2, estimateW(L"%%"));
  // The wide estimate takes "%S" and "%hs" as narrow texts.
  EXPECT_EQ(4, estimateW(L"%hs", "abcd"));
  EXPECT_EQ(3, estimateW(L"%s", L"xyz"));
  // A '%' at the end stops the walk.
  EXPECT_EQ(2, estimateW(L"a%"));
}

TEST(OdCharRoutines, NarrowEstimateItems)
{
  struct Case
  {
    int expected;
    int actual;
  } cases[] = {
      {32, estimateA("%d", 1)},
      {322, estimateA("%10.3f", 1.0)},
      {128, estimateA("%e", 1.0)},
      {6, estimateA("%s", static_cast<const char*>(nullptr))},
      {2, estimateA("%.2s", "abcdef")},
      {5, estimateA("%5s", "ab")},
      {1, estimateA("%s", "")},
      {3, estimateA("%ls", L"abc")},
      {2, estimateA("%c", 'x')},
      {7, estimateA("%*c", 7, 'x')},
      {2 + 32, estimateA("%#x", 1)},
      {40, estimateA("%30.10d", 1)},
      {0, estimateA("%n", static_cast<int*>(nullptr))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(OdCharRoutines, EstimateReadsEachArgumentOnceAndKeepsCallersList)
{
  // If a size prefix were not consumed with its argument, the later string
  // would be read from the wrong slot.
  EXPECT_EQ(32 + 1 + 32 + 1 + 5, estimateA("%I64d %lld %s", 1LL, 2LL, "hello"));
  EXPECT_EQ(32 + 1 + 5, estimateA("%lld %s", 1LL << 40, "hello"));
  EXPECT_EQ(128 + 1 + 5, estimateA("%a %s", 1.5, "hello"));
  int estimate = 0;
  EXPECT_EQ("7 x 2.5", estimateThenFormat(estimate, "%d %s %.1f", 7, "x", 2.5));
  EXPECT_EQ(32 + 1 + 1 + 1 + 320, estimate);
}

TEST(OdCharRoutines, EstimateOfHugeWidthsStaysPositive)
{
  EXPECT_GT(estimateA("%999999999999999999999d", 1), 0);
  EXPECT_GT(estimateA("%2147483647d%2147483647d", 1, 2), 0);
  EXPECT_GE(estimateA("%.*s", -5, "abc"), 3);
}

TEST(OdCharRoutines, CaseTable)
{
  struct Pair
  {
    wchar_t from;
    wchar_t to;
  };
  const Pair toUpper[] = {{L'a', L'A'},
                          {0x0101, 0x0100},
                          {0x03C3, 0x03A3},
                          {0x0451, 0x0401},
                          {0x00E9, 0x00C9},
                          {0x00FF, 0x0178},
                          {0x0561, 0x0531},
                          {0x2C30, 0x2C00},
                          {0x24D0, 0x24B6},
                          {0xFF41, 0xFF21},
                          {0x1F00, 0x1F08},
                          // unchanged: no one-to-one partner, or excluded
                          {0x00DF, 0x00DF},
                          {0x00B5, 0x00B5},
                          {0x03C2, 0x03C2},
                          {0x0131, 0x0131},
                          {0x1F80, 0x1F80},
                          {0x01C5, 0x01C5},
                          {L'A', L'A'},
                          {L'1', L'1'},
                          // letters added after the table's Unicode version stay as they are
                          {0x2C5F, 0x2C5F}};
  for (const Pair& p : toUpper)
    EXPECT_EQ(std::wstring(1, p.to), upper(std::wstring(1, p.from))) << std::hex << p.from;

  const Pair toLower[] = {{L'Z', L'z'},     {0x0178, 0x00FF}, {0x0100, 0x0101}, {0x0401, 0x0451},
                          {0x1F88, 0x1F80}, {0x1FFC, 0x1FF3}, {0x01C4, 0x01C6}, {0xFF21, 0xFF41},
                          {0x0130, 0x0130}, {0x2126, 0x2126}, {0x212A, 0x212A}, {0x03F4, 0x03F4},
                          {0x01C5, 0x01C5}, {L'z', L'z'}};
  for (const Pair& p : toLower)
    EXPECT_EQ(std::wstring(1, p.to), lower(std::wstring(1, p.from))) << std::hex << p.from;

  // Units above U+FFFF (and negative ones) are left alone.
  std::wstring wide = {static_cast<wchar_t>(0x10428), static_cast<wchar_t>(-1), L'q'};
  EXPECT_EQ((std::wstring{static_cast<wchar_t>(0x10428), static_cast<wchar_t>(-1), L'Q'}),
            upper(wide));
}

TEST(OdCharRoutines, AsciiCaseOfNarrowText)
{
  char text[] = "abz AZ \xE9\xC9 09";
  EXPECT_STREQ("ABZ AZ \xE9\xC9 09", odStrUpr(text));
  EXPECT_STREQ("abz az \xE9\xC9 09", odStrLwr(text));
}

TEST(OdCharRoutines, CompareNoCaseFoldsOnlyAscii)
{
  EXPECT_EQ(0, odStrICmpA("abc", "ABC"));
  EXPECT_EQ(-1, odStrICmpA("a", "B"));
  EXPECT_EQ(1, odStrICmpA("b", "A"));
  EXPECT_NE(0, odStrICmpA("\xE9", "\xC9"));
  // Bytes compare unsigned: 0xE9 sorts after 'z'.
  EXPECT_EQ(1, odStrICmpA("\xE9", "z"));
  EXPECT_EQ(-1, odStrICmpA("ab", "abc"));
  // '_' lies between 'Z' and 'a': folding to upper case puts it after letters.
  EXPECT_EQ(1, odStrICmpA("_", "a"));

  EXPECT_EQ(0, odStrICmpW(L"Hello", L"hELLO"));
  EXPECT_NE(0, odStrICmpW(L"\x00E9", L"\x00C9"));
  // Wide units compare signed.
  const wchar_t negative[] = {static_cast<wchar_t>(-5), 0};
  EXPECT_EQ(-1, odStrICmpW(negative, L"a"));
}

TEST(OdCharRoutines, CountedCompareNoCase)
{
  EXPECT_EQ(0, odStrNICmpW(L"abcd", L"abxy", 2));
  EXPECT_EQ(-1, odStrNICmpW(L"abcd", L"abxy", 3));
  EXPECT_EQ(0, odStrNICmpW(L"abc", L"xyz", 0));
  EXPECT_EQ(0, odStrNICmpW(L"ab", L"AB", 10));
  EXPECT_EQ(1, odStrNICmpA("abD", "ABC", 3));
  EXPECT_EQ(0, odStrNICmpA("abD", "ABC", 2));
  EXPECT_EQ(-1, odStrNICmpA("ab", "abc", 5));
}

TEST(OdCharRoutines, Reverse)
{
  wchar_t wide[] = L"abc";
  EXPECT_STREQ(L"cba", odWcsRev(wide));
  char narrow[] = "abcd";
  EXPECT_STREQ("dcba", odStrRev(narrow));
  char empty[] = "";
  EXPECT_STREQ("", odStrRev(empty));
}
