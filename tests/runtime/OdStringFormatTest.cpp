// Tests of OdString::format and OdAnsiString::format.
#include <gtest/gtest.h>

#include <string>

#include "OdAnsiString.h"
#include "OdString.h"

TEST(OdStringFormat, WideFormatting)
{
  OdString s;
  s.format(L"%ls: \"%ls\". %d", L"abc", L"defgh", 42);
  EXPECT_EQ(OdString(L"abc: \"defgh\". 42"), s);
  EXPECT_EQ(16, s.getLength());
  s.format(L"%.3f|%5ls|%-4d|%%|%lc", 2.5, L"ab", 7, L'z');
  EXPECT_EQ(OdString(L"2.500|   ab|7   |%|z"), s);
  s.format(L"");
  EXPECT_TRUE(s.isEmpty());
}

TEST(OdStringFormat, NarrowFormatting)
{
  OdAnsiString s;
  s.format("%s-%05d-%x", "id", 42, 255);
  EXPECT_STREQ("id-00042-ff", s.c_str());
  EXPECT_EQ(11, s.getLength());
  s.format("%lld|%hd", 1LL << 40, 7);
  EXPECT_STREQ("1099511627776|7", s.c_str());
  s.format("%s", "");
  EXPECT_EQ(0, s.getLength());
}

TEST(OdStringFormat, ResultsLongerThanTheEstimateAreCut)
{
  // The wide estimate counts "%S" as a narrow text, while the platform reads a
  // wide one: the result is cut at the buffer's end, never written past it.
  OdString s;
  s.format(L"%S", L"abcdefghij");
  EXPECT_LE(s.getLength(), 3);
  EXPECT_EQ(OdString(L"abcdefghij").left(s.getLength()), s);

  // A long text argument is counted in full.
  OdAnsiString a;
  a.format("%s|%s", "abc", "0123456789012345678901234567890123456789");
  EXPECT_STREQ("abc|0123456789012345678901234567890123456789", a.c_str());
}

TEST(OdStringFormat, FormatMayReadItsOwnText)
{
  OdString s(L"abc");
  s.format(L"[%ls]", s.c_str());
  EXPECT_EQ(OdString(L"[abc]"), s);
  OdAnsiString a("xyz");
  a.format("(%s)", a.c_str());
  EXPECT_STREQ("(xyz)", a.c_str());
  OdString f(L"%d!");
  f.format(f.c_str(), 5);
  EXPECT_EQ(OdString(L"5!"), f);
}

TEST(OdStringFormat, SharedCopiesKeepTheirText)
{
  OdString original(L"keep");
  OdString copy(original);
  copy.format(L"%d", 1);
  EXPECT_EQ(OdString(L"keep"), original);
  EXPECT_EQ(OdString(L"1"), copy);
}

TEST(OdStringFormat, TextConversionsFollowTheWideConvention)
{
  // In a wide format an unprefixed "%s" or "%c" takes wide text (as the
  // system's message texts expect), "%S", "%hs" and "%C" narrow text.
  struct Case
  {
    const wchar_t* expected;
    OdString (*make)();
  };
  const Case cases[] = {
      {L"Cannot set DIMSCALE to that value.",
       [] { return OdString().format(L"Cannot set %s to that value.", L"DIMSCALE"); }},
      {L"[narrow|wide|x|y]", [] { return OdString().format(L"[%S|%ls|%c|%C]", "narrow", L"wide", L'x', 'y'); }},
      {L"[  abc|de ]", [] { return OdString().format(L"[%5s|%-3hs]", L"abc", "de"); }},
      {L"1099511627776 ok", [] { return OdString().format(L"%I64d %s", 1LL << 40, L"ok"); }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OdString(c.expected), c.make());
}
