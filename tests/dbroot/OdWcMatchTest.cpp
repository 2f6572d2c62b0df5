// Wildcard matching: elements, sets, alternatives, negation, escapes, case.
#include <gtest/gtest.h>

#include "OdString.h"
#include "OdWcMatch.h"

namespace
{
struct Case
{
  const wchar_t* string;
  const wchar_t* pattern;
  bool noCase;  // the answer without regard to case
};

const Case kCases[] = {
  {L"ABC", L"a*", true},
  {L"ABC", L"a?c", true},
  {L"ABC", L"a#c", false},
  {L"ABC", L"*b", false},
  {L"ABC", L"*c", true},
  {L"ABC", L"abc", true},
  {L"ABC", L"ab", false},
  {L"A2B", L"@#@", true},
  {L"a-b", L"a.b", true},
  {L"a5b", L"a.b", false},
  {L"x.shx", L"~*.dwg", true},
  {L"x.dwg", L"~*.dwg", false},
  {L"x.shx", L"*.shx,*.ttf", true},
  {L"x.ttf", L"*.shx,*.ttf", true},
  {L"x.pfb", L"*.shx,*.ttf", false},
  {L"a,b", L"a`,b", true},
  {L"a", L"a`,b", false},
  {L"bx", L"[a-c]x", true},
  {L"dx", L"[a-c]x", false},
  {L"dx", L"[~a-c]x", true},
  {L"bx", L"[~a-c]x", false},
  {L"-x", L"[-a]x", true},
  {L"ax", L"[-a]x", true},
  {L"-x", L"[a-]x", true},
  {L"]x", L"[]a]x", true},
  {L"Bx", L"[a-c]x", true},
  {L"bx", L"[a-cx", false},  // no closing bracket
  {L"axxb", L"a**b", true},
  {L"ab", L"a**b", true},
  {L"*", L"`*", true},
  {L"a", L"`*", false},
  {L"a.TTF", L"*`.ttf", true},
  {L"attf", L"*`.ttf", false},
  {L"", L"*", true},
  {L"", L"", true},
  {L"a", L"", false},
  {L"", L",a", true},  // a leading comma cuts off an empty alternative
  {L"abcabd", L"*ab?", true},
  {L"abcab", L"*ab?", false},
  {L"a~b", L"a~b", true},  // "~" inside an alternative is literal
  {L"layer1", L"LAYER#,WALL*", true},
  {L"WALLS", L"LAYER#,WALL*", true},
};
}  // namespace

TEST(OdWcMatch, TableWithoutRegardToCase)
{
  for (const Case& c : kCases)
    EXPECT_EQ(odWcMatchNoCase(c.string, c.pattern), c.noCase) << c.string << " / " << c.pattern;
}

TEST(OdWcMatch, ExactCase)
{
  EXPECT_FALSE(odWcMatch(L"ABC", L"a*"));
  EXPECT_TRUE(odWcMatch(L"ABC", L"A*"));
  EXPECT_FALSE(odWcMatch(L"Bx", L"[a-c]x"));
  EXPECT_FALSE(odWcMatch(L"abc", L"ABC"));
}

TEST(OdWcMatch, ManyStarsStayFast)
{
  // Backtracking over every split would take astronomically long here.
  OdString text;
  for (int i = 0; i < 2000; ++i)
    text += L'a';
  OdString pattern;
  for (int i = 0; i < 30; ++i)
    pattern += L"*a";
  pattern += L"*b";
  EXPECT_FALSE(odWcMatchNoCase(text, pattern));
  EXPECT_TRUE(odWcMatchNoCase(text + L"b", pattern));
}

TEST(OdWcMatch, LongPatternsAgainstLongNames)
{
  // Thousands of stars against thousands of characters: a matcher that recurses
  // per star or keeps a table per pair of positions runs out of stack, memory
  // or time here.
  OdString text;
  for (int i = 0; i < 3000; ++i)
    text += L'a';
  OdString pattern;
  for (int i = 0; i < 3000; ++i)
    pattern += L"*?";
  EXPECT_TRUE(odWcMatch(text, pattern));
  EXPECT_FALSE(odWcMatch(text, pattern + L"b"));
  EXPECT_TRUE(odWcMatch(text + L"b", pattern + L"b"));
  EXPECT_FALSE(odWcMatch(text.left(2999), pattern));
  // Each element after a star still takes exactly one character.
  EXPECT_TRUE(odWcMatch(L"x1yz", L"*#[y]?"));
  EXPECT_FALSE(odWcMatch(L"x1yz", L"*#[y]"));
  EXPECT_TRUE(odWcMatch(L"a*b", L"*`*?"));
  EXPECT_TRUE(odWcMatch(L"ab`", L"*`"));
}
