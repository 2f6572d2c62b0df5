// Tests of the MText format-code parse: fragments, codes, paragraphs, fields, wide characters and hostile contents.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <string>

#include "MTextParseTestSupport.h"
#include "OdRxDictionary.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"

using mtexttest::describe;
using mtexttest::parse;
using mtexttest::Parsed;
using mtexttest::utf8;

namespace
{
const double kPi = 3.14159265358979323846;

struct FragmentCase
{
  const wchar_t* contents;
  const char* fragments;
};

class MTextFragmentsTest : public ::testing::TestWithParam<FragmentCase>
{
};

TEST_P(MTextFragmentsTest, ContentsSplitIntoTheseFragments)
{
  const FragmentCase& c = GetParam();
  EXPECT_EQ(c.fragments, describe(parse(OdString(c.contents))));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, MTextFragmentsTest,
    ::testing::Values(
        FragmentCase{L"", "''"},
        FragmentCase{L"{\\H2x;AB}C D\\PE", "'AB' 'C ' 'D' P 'E'"},
        FragmentCase{L"ab  cd", "'ab  ' 'cd'"},
        FragmentCase{L"  cd", "'  ' 'cd'"},
        FragmentCase{L"\\S1/2;", "S[1/2] ''"},
        FragmentCase{L"\\S12;", "S[12^] ''"},
        FragmentCase{L"\\S+0.1~.-0.2;", "S[+0.1^-0.2~.] ''"},
        FragmentCase{L"\\S1#2;x", "S[1#2] 'x'"},
        // Escaped separators and ';' are halves' characters.
        FragmentCase{L"\\Sa\\/b/c\\;d;", "S[a/b/c;d] ''"},
        FragmentCase{L"\\S%%d/%%p;", "S[\xC2\xB0/\xC2\xB1] ''"},
        // Unterminated codes end with the text.
        FragmentCase{L"\\S1/2", "S[1/2] ''"},
        FragmentCase{L"a\\", "'a' '\\'"},
        FragmentCase{L"a\\\\b", "'a' '\\' 'b'"},
        FragmentCase{L"\\{x\\}", "'{' 'x' '}' ''"},
        FragmentCase{L"a\\~b", "'a' '\\~b'"},
        FragmentCase{L"\\%%d", "'\\' '%%d'"},
        FragmentCase{L"x%%dy%%Pz", "'x\xC2\xB0y\xC2\xB1z'"},
        FragmentCase{L"100%%", "'100%%'"},
        FragmentCase{L"a\tb", "'a' T 'b'"},
        FragmentCase{L"a\nb", "'a' L 'b'"},
        FragmentCase{L"a\rb", "'a' 'b'"},
        FragmentCase{L"a\\Nb", "'a' N 'b'"},
        FragmentCase{L"a\x200E" L"b", "'a' 'b'"},
        // A '}' at the outermost level changes nothing.
        FragmentCase{L"}}a", "'a'"},
        // Escapes that would end the text or read as codes stay as written.
        FragmentCase{L"a\\U+0000b", "'a' '\\U+0000b'"},
        FragmentCase{L"\\U+005CP", "'\\U+005CP'"},
        FragmentCase{L"\\U+007B\\U+007D", "'\\U+007B' '\\U+007D'"},
        FragmentCase{L"x\\U+D800y", "'x' '\\U+D800y'"},
        FragmentCase{L"\\U+DC00", "'\\U+DC00'"},
        // An escaped surrogate pair is one character; other escapes decode.
        FragmentCase{L"\\U+D83D\\U+DE00", "'\\U+D83D\\U+DE00'"},
        FragmentCase{L"\\U+0041b", "'\\U+0041b'"},
        // Wide characters: punctuation clings, Latin letters split.
        FragmentCase{L"\x4E2D\x3002", "'\xE4\xB8\xAD\xE3\x80\x82'"},
        FragmentCase{L"\x4E2D" L"a", "'\xE4\xB8\xAD' 'a'"},
        FragmentCase{L"a\x4E2D\x56FD", "'a' '\xE4\xB8\xAD' '\xE5\x9B\xBD'"},
        FragmentCase{L"\x4E2D,a", "'\xE4\xB8\xAD,' 'a'"},
        FragmentCase{L"a\xA0\x4E2D" L"b", "'a\xC2\xA0\xE4\xB8\xAD' 'b'"}));

TEST(OdMTextParseTest, EmptyContentsGiveOneFragmentAndOneParagraph)
{
  const Parsed p = parse(OdString(L""), 2.5);
  ASSERT_EQ(1u, p.fragments.size());
  EXPECT_EQ(0, p.fragments[0].m_textLength);
  ASSERT_EQ(1u, p.paragraphs.size());
  EXPECT_DOUBLE_EQ(10.0, p.paragraphs[0].m_defaultTab);
}

TEST(OdMTextParseTest, GroupsAndCodesMarkTheirFragments)
{
  const Parsed p = parse(OdString(L"{\\H2x;AB}C D\\PE"), 1.5);
  ASSERT_EQ(5u, p.fragments.size());
  EXPECT_DOUBLE_EQ(3.0, p.fragments[0].m_style.textSize());
  EXPECT_TRUE(p.fragments[0].m_formatChanged);
  EXPECT_DOUBLE_EQ(1.5, p.fragments[1].m_style.textSize());
  EXPECT_TRUE(p.fragments[1].m_formatChanged);
  EXPECT_FALSE(p.fragments[2].m_formatChanged);
  EXPECT_TRUE(p.fragments[3].m_lineBreak);
  EXPECT_TRUE(p.fragments[3].m_paragraphBreak);
  EXPECT_EQ(0, p.fragments[3].m_textLength);
  EXPECT_FALSE(p.fragments[4].m_formatChanged);
  EXPECT_EQ(2u, p.paragraphs.size());
}

struct NumberCase
{
  const wchar_t* contents;
  double height;
  double widthFactor;
  double obliqueDegrees;
  double tracking;
};

class MTextNumberCodesTest : public ::testing::TestWithParam<NumberCase>
{
};

// Height, width, obliquing and tracking of the text after the codes (base:
// height 1, width 1, no obliquing, tracking 1). Arguments that are no finite
// number, heights not above 0 or beyond 1e10 leave the value as it was.
TEST_P(MTextNumberCodesTest, CodesSetTheProperties)
{
  const NumberCase& c = GetParam();
  const Parsed p = parse(OdString(c.contents));
  const TextProps& last = p.fragments.back();
  EXPECT_NEAR(c.height, last.m_style.textSize(), 1e-12) << utf8(OdString(c.contents));
  EXPECT_NEAR(c.widthFactor, last.m_style.xScale(), 1e-12);
  EXPECT_NEAR(c.obliqueDegrees * kPi / 180.0, last.m_style.obliquingAngle(), 1e-12);
  EXPECT_NEAR(c.tracking, last.m_style.trackingPercent(), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MTextNumberCodesTest,
    ::testing::Values(NumberCase{L"\\H2x;a", 2, 1, 0, 1}, NumberCase{L"\\H3;a", 3, 1, 0, 1},
                      NumberCase{L"\\H2.5x;\\H2x;a", 5, 1, 0, 1},
                      NumberCase{L"\\H0;a", 1, 1, 0, 1}, NumberCase{L"\\H-1;a", 1, 1, 0, 1},
                      NumberCase{L"\\H 4;a", 4, 1, 0, 1},
                      NumberCase{L"\\H1e10;a", 1e10, 1, 0, 1},
                      NumberCase{L"\\H2e10;a", 1, 1, 0, 1},
                      NumberCase{L"\\H1e400;a", 1, 1, 0, 1},
                      NumberCase{L"\\H1e9;\\H1e9x;a", 1e9, 1, 0, 1},
                      NumberCase{L"\\W20;a", 1, 10, 0, 1}, NumberCase{L"\\W0.01;a", 1, 0.1, 0, 1},
                      NumberCase{L"\\W0.5x;a", 1, 0.5, 0, 1},
                      NumberCase{L"\\W1e999;a", 1, 1, 0, 1},
                      NumberCase{L"\\Q15;a", 1, 1, 15, 1}, NumberCase{L"\\Q1e308;a", 1, 1, 0, 1},
                      NumberCase{L"\\T2;a", 1, 1, 0, 2}, NumberCase{L"\\T10;a", 1, 1, 0, 4},
                      NumberCase{L"\\T1e999;a", 1, 1, 0, 1}));

TEST(OdMTextParseTest, ColourCodes)
{
  const Parsed group = parse(OdString(L"{\\C1;a}b"));
  ASSERT_NE(nullptr, group.find("a"));
  EXPECT_EQ(1, group.find("a")->m_color.colorIndex());
  EXPECT_EQ(256, group.find("b")->m_color.colorIndex());

  struct
  {
    const wchar_t* contents;
    int index;  // -1: a true colour
    OdUInt32 rgb;
  } cases[] = {
      {L"\\C3;a", 3, 0},           {L"\\C300;a", 256, 0},         {L"\\C-1;a", 256, 0},
      {L"\\C1e99;a", 256, 0},      {L"\\C0;a", 0, 0},             {L"\\c255;a", -1, 0xFF0000u},
      {L"\\c65280;a", -1, 0x00FF00u}, {L"\\c99999999999;a", -1, 0xFFFFFFu},
  };
  for (const auto& c : cases)
  {
    const Parsed p = parse(OdString(c.contents));
    const OdCmEntityColor& color = p.find("a")->m_color;
    if (c.index < 0)
    {
      EXPECT_EQ(OdCmEntityColor::kByColor, color.colorMethod()) << utf8(OdString(c.contents));
      EXPECT_EQ(c.rgb, color.color() & 0xFFFFFFu) << utf8(OdString(c.contents));
    }
    else
      EXPECT_EQ(c.index, color.colorIndex()) << utf8(OdString(c.contents));
  }
}

TEST(OdMTextParseTest, ColourCodeThatChangesNothingLeavesTheFragmentUnmarked)
{
  const Parsed p = parse(OdString(L"a\\C256;b"));
  EXPECT_FALSE(p.find("b")->m_formatChanged);
  EXPECT_TRUE(parse(OdString(L"a\\C5;b")).find("b")->m_formatChanged);
}

TEST(OdMTextParseTest, DecorationAndAlignmentCodes)
{
  const Parsed p = parse(OdString(L"\\L\\O\\Ka\\l\\o\\kb\\A2;c\\A-3;d\\A99999999999;e"));
  const TextProps* a = p.find("a");
  EXPECT_TRUE(a->m_hasUnderline && a->m_hasOverline && a->m_hasStrike);
  EXPECT_TRUE(a->m_style.isUnderlined() && a->m_style.isOverlined());
  EXPECT_TRUE((a->m_style.flags() & 0x200) != 0);
  const TextProps* b = p.find("b");
  EXPECT_FALSE(b->m_hasUnderline || b->m_hasOverline || b->m_hasStrike);
  EXPECT_EQ(2, p.find("c")->m_alignment);
  EXPECT_EQ(0, p.find("d")->m_alignment);
  EXPECT_EQ(INT_MAX, p.find("e")->m_alignment);
}

TEST(OdMTextParseTest, FontCodesSetTypefaceOrFileName)
{
  struct
  {
    const wchar_t* contents;
    const char* typeface;
    const char* fileName;
    bool bold;
  } cases[] = {
      {L"\\fArial|b1|i0|c0|p34;a", "Arial", "", true},
      {L"\\Fromans.shx;a", "", "romans.shx", false},
      {L"\\Fmyfont;a", "", "myfont", false},
      {L"\\fmyfont.ttf;a", "", "myfont.ttf", false},
      {L"\\fTimes New Roman|b0|i0;a", "Times New Roman", "", false},
      // A drawing names font files; folders are dropped.
      {L"\\F/etc/fonts/x.shx;a", "", "x.shx", false},
      {L"\\FC:\\fonts\\y.shx;a", "", "y.shx", false},
      {L"\\F..\\..\\secret;a", "", "secret", false},
      // Names that are only a folder step keep the font in force.
      {L"\\Fkept.shx;\\F..;a", "", "kept.shx", false},
      {L"\\Fkept.shx;\\F./;a", "", "kept.shx", false},
  };
  for (const auto& c : cases)
  {
    const Parsed p = parse(OdString(c.contents), 1.0, mtexttest::keepCodes);
    const TextProps* a = p.find("a");
    ASSERT_NE(nullptr, a) << utf8(OdString(c.contents));
    EXPECT_EQ(c.typeface, utf8(a->m_style.typeface())) << utf8(OdString(c.contents));
    EXPECT_EQ(c.fileName, utf8(a->m_style.fileName())) << utf8(OdString(c.contents));
    EXPECT_EQ(c.bold, (a->m_style.fontFlags() & (1u << 25)) != 0) << utf8(OdString(c.contents));
  }
}

TEST(OdMTextParseTest, FontCodeWithBigFontAndEmptyName)
{
  const Parsed p = parse(OdString(L"\\Ftxt.shx,bigfont.shx;a\\f|b1;b"), 1.0, mtexttest::keepCodes);
  EXPECT_EQ("txt.shx", utf8(p.find("a")->m_style.fileName()));
  EXPECT_EQ("bigfont.shx", utf8(p.find("a")->m_style.bigFontFileName()));
  // An empty name keeps the previous file.
  EXPECT_EQ("txt.shx", utf8(p.find("b")->m_style.fileName()));
}

TEST(OdMTextParseTest, FontThatCannotBeLoadedKeepsTheFontInForceAndTheTextGoesOn)
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (pRegistry && !pRegistry->getAt(odrxFontServicesKey()).isNull())
    GTEST_SKIP() << "font services are registered: fonts load";
  // Without font services every font fails to load.
  const Parsed p = parse(OdString(L"{\\fNoSuchFace|b1;a}\\H2x;b"));
  ASSERT_NE(nullptr, p.find("a"));
  EXPECT_TRUE(p.find("a")->m_style.typeface().isEmpty());
  EXPECT_DOUBLE_EQ(2.0, p.find("b")->m_style.textSize());
}

TEST(OdMTextParseTest, ParagraphCodes)
{
  {
    const Parsed p = parse(OdString(L"\\pxi-1,l1,t2,c4;a"), 2.0);
    const ParagraphProps& para = p.paragraphs.last();
    EXPECT_DOUBLE_EQ(-2.0, para.m_firstIndent);
    EXPECT_DOUBLE_EQ(2.0, para.m_leftIndent);
    ASSERT_EQ(2u, para.m_tabs.size());
    EXPECT_DOUBLE_EQ(4.0, para.m_tabs[0].m_position);
    EXPECT_EQ(0, para.m_tabs[0].m_kind);
    EXPECT_DOUBLE_EQ(8.0, para.m_tabs[1].m_position);
    EXPECT_EQ(1, para.m_tabs[1].m_kind);
    EXPECT_TRUE(para.m_extended && para.m_hasIndents);
  }
  {
    // Classic form: plain values, then the extended letters.
    const Parsed p = parse(OdString(L"\\pi1.5,l2,t3,6;\\pqc,b1,a2,r3,sm1.5;a"), 2.0);
    const ParagraphProps& para = p.paragraphs.last();
    EXPECT_DOUBLE_EQ(1.5, para.m_firstIndent);
    EXPECT_DOUBLE_EQ(2.0, para.m_leftIndent);
    ASSERT_EQ(2u, para.m_tabs.size());
    EXPECT_DOUBLE_EQ(6.0, para.m_tabs[1].m_position);
    EXPECT_TRUE(para.m_hasAlignment);
    EXPECT_EQ(2, para.m_alignment);
    EXPECT_DOUBLE_EQ(2.0, para.m_spaceBefore);
    EXPECT_DOUBLE_EQ(4.0, para.m_spaceAfter);
    EXPECT_DOUBLE_EQ(3.0, para.m_rightIndent);
    EXPECT_EQ(3, para.lineSpacingStyle());
    EXPECT_DOUBLE_EQ(1.5, para.m_spacingValue);
  }
  {
    // "q" with another letter clears the alignment; tab kinds of the decimal forms.
    const Parsed p = parse(OdString(L"\\pxqr;\\pq*;\\pxtD.1,D,2,D 3,r4;a"), 1.0);
    const ParagraphProps& para = p.paragraphs.last();
    EXPECT_FALSE(para.m_hasAlignment);
    ASSERT_EQ(4u, para.m_tabs.size());
    EXPECT_EQ(3, para.m_tabs[0].m_kind);
    EXPECT_EQ(4, para.m_tabs[1].m_kind);
    EXPECT_EQ(5, para.m_tabs[2].m_kind);
    EXPECT_EQ(2, para.m_tabs[3].m_kind);
  }
}

TEST(OdMTextParseTest, ParagraphBreakCopiesTheParagraphAndResetsTheRememberedSpacing)
{
  const Parsed p = parse(OdString(L"\\pxsm2;a\\Pb\\ps*;c"));
  ASSERT_EQ(2u, p.paragraphs.size());
  EXPECT_EQ(3, p.paragraphs[0].lineSpacingStyle());
  // Without a remembered kind "s*" turns spacing off.
  EXPECT_EQ(0, p.paragraphs[1].lineSpacingStyle());
  const Parsed same = parse(OdString(L"\\pxsm2;\\ps*;a"));
  EXPECT_EQ(3, same.paragraphs.last().lineSpacingStyle());
}

TEST(OdMTextParseTest, HostileParagraphValues)
{
  // Non-finite values are ignored; at most 1000 tab stops per code.
  std::wstring tabs = L"\\pt";
  for (int i = 0; i < 5000; ++i) tabs += std::to_wstring(i) + L",";
  tabs += L";\\pxi1e999,l1e400,b1e309;a";
  const Parsed p = parse(OdString(tabs.c_str()), 1.0);
  const ParagraphProps& para = p.paragraphs.last();
  EXPECT_EQ(1000u, para.m_tabs.size());
  EXPECT_DOUBLE_EQ(0.0, para.m_firstIndent);
  EXPECT_DOUBLE_EQ(0.0, para.m_leftIndent);
  EXPECT_FALSE(para.m_hasSpaceBefore);
  EXPECT_TRUE(parse(OdString(L"\\pxt9e999,1e999;a")).paragraphs.last().m_tabs.isEmpty());
}

TEST(OdMTextParseTest, FieldsAreFragmentsOfTheirOwn)
{
  auto fields = [](OdMTextIterator& it) { it.setProcessFields(true); };
  EXPECT_EQ("'a' F'AcVar Date' 'b'", describe(parse(OdString(L"a%<\\AcVar Date>%b"), 1, fields)));
  EXPECT_EQ("'a%<b'", describe(parse(OdString(L"a%<b"), 1, fields)));
  EXPECT_EQ("'%<x' F'y' ''", describe(parse(OdString(L"%<x%<y>%"), 1, fields)));
  // Without field recognition the delimiters are text.
  EXPECT_EQ("'a%<x>%b'", describe(parse(OdString(L"a%<x>%b"))));
}

TEST(OdMTextParseTest, LineSeparatorProducesAnEndOfLineMarker)
{
  auto compartments = [](OdMTextIterator& it) {
    it.setProcessPercentCodes(true);
    it.setProcessCompartmentBreaks(true);
  };
  const Parsed p = parse(OdString(L"A%%vB"), 1, compartments);
  EXPECT_TRUE(p.marker);
  EXPECT_EQ("'A' E 'B'", describe(p));
  EXPECT_FALSE(parse(OdString(L"A%%vB")).marker);
}

TEST(OdMTextParseTest, RawModeReadsNoCodes)
{
  EXPECT_EQ("'a ' '\\H2;b ' ' ' 'c' L 'd'",
            describe(parse(OdString(L"a \\H2;b  c\rd"), 1, nullptr, true)));
  EXPECT_DOUBLE_EQ(1.0, parse(OdString(L"\\H2;b"), 1, nullptr, true).fragments[0].m_style.textSize());
}

TEST(OdMTextParseTest, CodeKeepingFragmentsCoverTheirCodes)
{
  const OdString contents(L"{\\H2x;ab}\\pxi1;c\td");
  const Parsed p = parse(contents, 1.0, mtexttest::keepCodes);
  // Every character of the contents is in exactly one source span, in order.
  std::string joined;
  for (const TextProps& f : p.fragments)
    if (f.m_sourceLength > 0) joined += utf8(OdString(f.m_sourceStart, f.m_sourceLength));
  EXPECT_EQ(utf8(contents), joined);
  for (const TextProps& f : p.fragments)
    if (f.m_textLength > 0)
      EXPECT_EQ(f.m_sourceStart + f.m_sourceLength, f.m_textStart + f.m_textLength);
}

TEST(OdMTextParseTest, SymbolsOfStackHalvesFollowTheFont)
{
  TextProps props;
  props.m_style.setFont(static_cast<OdFont*>(nullptr));
  EXPECT_EQ("\xC3\x98 \xC2\xB0 \xC2\xB1 %%x %", utf8(replaceStackSymbols(OdString(L"%%c %%D %%p %%x %"), props)));
}

// ---- Hostile contents ----

TEST(OdMTextParseTest, DeepNestingIsCutAtTheLimitAndItsBracesIgnored)
{
  std::wstring deep(100000, L'{');
  deep += L"\\H2x;a";
  deep += std::wstring(100000, L'}');
  deep += L"b";
  const Parsed p = parse(OdString(deep.c_str()));
  // The height code applies inside the innermost kept group; all groups close again.
  EXPECT_DOUBLE_EQ(2.0, p.find("a")->m_style.textSize());
  EXPECT_DOUBLE_EQ(1.0, p.find("b")->m_style.textSize());

  // A brace beyond the limit and its partner are ignored: the text after the
  // partner is still inside the groups that were kept.
  std::wstring edge(257, L'{');
  edge += L"\\H3;x}y";
  edge += std::wstring(256, L'}');
  edge += L"z";
  const Parsed q = parse(OdString(edge.c_str()));
  EXPECT_DOUBLE_EQ(3.0, q.find("y")->m_style.textSize());
  EXPECT_DOUBLE_EQ(1.0, q.find("z")->m_style.textSize());
}

TEST(OdMTextParseTest, HostileContentsEndQuickly)
{
  std::wstring longNumber = L"\\H";
  longNumber += std::wstring(200000, L'9');
  longNumber += L";a";
  std::wstring manyCodes;
  for (int i = 0; i < 20000; ++i) manyCodes += L"\\S\\";
  std::wstring unterminated = L"\\pxt";
  unterminated += std::wstring(100000, L'c');
  std::wstring fields;
  for (int i = 0; i < 20000; ++i) fields += L"%<";
  const std::wstring cases[] = {
      longNumber,      manyCodes,         unterminated, fields,
      L"\\f",          L"\\F|",           L"\\f,",      L"\\fA|b",
      L"\\S~",         L"\\S\\",          L"\\p",       L"\\pt",
      L"\\pxtD",       L"\\pxq",          L"\\pxs",     L"\\C",
      L"\\c",          L"\\A-",           L"%%",        L"\\U+D800",
      L"\\U+D800\\U+", L"\\M+1",          L"{{{",       L"}}}",
      L"\\Q-1e308;x",  L"\\W-0;x",        L"\\T-5;x",   std::wstring(50000, L' ')};
  auto fields_on = [](OdMTextIterator& it) { it.setProcessFields(true); };
  for (const std::wstring& text : cases)
  {
    const auto start = std::chrono::steady_clock::now();
    const Parsed p = parse(OdString(text.c_str()), 1.0, fields_on);
    EXPECT_FALSE(p.fragments.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    for (const TextProps& f : p.fragments)
    {
      EXPECT_TRUE(std::isfinite(f.m_style.textSize()) && f.m_style.textSize() > 0.0);
      EXPECT_TRUE(std::isfinite(f.m_style.xScale()));
      EXPECT_GE(f.m_textLength, 0);
      EXPECT_GE(f.m_sourceLength, 0);
    }
  }
  // The long number is read to its end and taken as no height (beyond 1e10).
  EXPECT_DOUBLE_EQ(1.0, parse(OdString(longNumber.c_str())).find("a")->m_style.textSize());
}
}  // namespace
