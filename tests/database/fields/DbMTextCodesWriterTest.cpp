// Tests of the MText code writer: format, paragraph, stack and height codes, and contents written back and parsed again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DbMTextCodesWriter.h"
#include "MTextParseTestSupport.h"

using mtexttest::describe;
using mtexttest::parse;
using mtexttest::Parsed;
using mtexttest::utf8;

namespace
{
const double kPi = 3.14159265358979323846;

// Contents again from parsed fragments: each fragment's codes relative to the
// base, marks as their codes, stacks as stack codes.
OdString writeBack(const Parsed& parsed, const TextProps& base)
{
  OdString out;
  const TextProps* open = nullptr;
  for (const TextProps& f : parsed.fragments)
  {
    const bool mark = f.m_lineBreak || f.m_tab || f.m_isStacked;
    if (mark && open)
    {
      out += L'}';
      open = nullptr;
    }
    if (!mark)
    {
      appendFragmentCodes(out, f, open, base);
      continue;
    }
    // A mark keeps its format too: an empty line is as high as its break.
    OdString code;
    if (f.m_paragraphBreak)
      code = OdString(L"\\P");
    else if (f.m_columnBreak)
      code = OdString(L"\\N");
    else if (f.m_lineBreak)
      code = OdString(L"\n");
    else if (f.m_tab)
      code = OdString(L"\t");
    else
      code = buildStackCode(OdString(), f.m_stack);
    const OdString codes = buildFormatCodes(f, base);
    out += codes.isEmpty() ? code : OdString(L"{") + codes + code + OdString(L"}");
  }
  if (open) out += L'}';
  return out;
}

std::string number(double v)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.9g", v);
  return text;
}

// What a fragment shows: its text or mark and its whole character format.
std::string fingerprint(const TextProps& f)
{
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  f.m_style.font(typeface, bold, italic, charset, pitch);
  return describe(f) + " h" + number(f.m_style.textSize()) + " w" + number(f.m_style.xScale()) +
         " q" + number(f.m_style.obliquingAngle()) + " t" + number(f.m_style.trackingPercent()) +
         " c" + number(f.m_color.color()) + " a" + number(f.m_alignment) + " " +
         (f.m_hasUnderline ? "U" : "-") + (f.m_hasOverline ? "O" : "-") +
         (f.m_hasStrike ? "K" : "-") + " [" + utf8(typeface) + (bold ? ",b" : "") +
         (italic ? ",i" : "") + "|" + utf8(f.m_style.fileName()) + "|" +
         utf8(f.m_style.bigFontFileName()) + "]";
}

std::vector<std::string> fingerprints(const Parsed& parsed)
{
  std::vector<std::string> out;
  for (const TextProps* f : parsed.meaningful()) out.push_back(fingerprint(*f));
  return out;
}

// Parses, writes back, parses again: the fragments must be the same.
void expectRoundTrip(const OdString& contents, double height)
{
  const Parsed first = parse(contents, height, mtexttest::keepCodes);
  const OdString written = writeBack(first, mtexttest::baseProps(height));
  const Parsed second = parse(written, height, mtexttest::keepCodes);
  EXPECT_EQ(fingerprints(first), fingerprints(second))
      << "contents: " << utf8(contents) << "\nwritten:  " << utf8(written);
}

TEST(DbMTextCodesWriterTest, FragmentLikeTheBaseGivesNoCodes)
{
  const TextProps base = mtexttest::baseProps(2.0);
  TextProps fragment = base;
  EXPECT_TRUE(buildFormatCodes(fragment, base).isEmpty());
  OdString out;
  const TextProps* open = nullptr;
  const OdString text(L"plain");
  fragment.m_textStart = text.c_str();
  fragment.m_textLength = text.getLength();
  appendFragmentCodes(out, fragment, open, base);
  EXPECT_EQ("plain", utf8(out));
  EXPECT_EQ(nullptr, open);
}

TEST(DbMTextCodesWriterTest, FormatCodesInTheirOrder)
{
  const TextProps base = mtexttest::baseProps(2.0);
  TextProps f = base;
  f.m_alignment = 2;
  f.m_style.setFont(OdString(L"Arial"), true, false, 0, 34);
  f.m_style.setTextSize(3.0);
  f.m_style.setObliquingAngle(15.0 * kPi / 180.0);
  f.m_style.setXScale(0.5);
  f.m_style.setTrackingPercent(1.5);
  f.m_hasUnderline = true;
  f.m_hasOverline = true;
  f.m_hasStrike = true;
  f.m_style.setUnderlined(true);
  f.m_style.setOverlined(true);
  f.m_style.setFlags(OdUInt16(f.m_style.flags() | 0x200));
  f.m_color.setColorIndex(5);
  EXPECT_EQ("\\A2;\\fArial|b1|i0|c0|p34;\\H1.50000x;\\Q15.00000;\\W0.50000x;\\T1.50000;\\L\\O\\K\\C5;",
            utf8(buildFormatCodes(f, base)));
  TextProps off = f;
  TextProps back = base;
  back.m_color.setRGB(1, 2, 3);
  EXPECT_EQ("\\l\\o\\k\\c197121;", utf8(buildFormatCodes(back, off).right(15)));
}

TEST(DbMTextCodesWriterTest, FontCodes)
{
  OdGiTextStyle shx;
  shx.setFileName(OdString(L"romans.shx"));
  EXPECT_EQ("\\Fromans.shx;", utf8(buildFontCode(shx)));
  shx.setBigFontFileName(OdString(L"gbcbig.shx"));
  EXPECT_EQ("\\Fromans.shx,gbcbig.shx;", utf8(buildFontCode(shx)));
  OdGiTextStyle ttf;
  ttf.setFont(OdString(L"Times New Roman"), false, true, 134, 2);
  EXPECT_EQ("\\fTimes New Roman|b0|i1|c134|p2;", utf8(buildFontCode(ttf)));
  EXPECT_TRUE(buildFontCode(OdGiTextStyle()).isEmpty());
}

TEST(DbMTextCodesWriterTest, FragmentsOfOneFormatShareOneGroup)
{
  const Parsed p = parse(OdString(L"{\\H2x;one two}three \\\\ {x}"), 1.0);
  const OdString written = writeBack(p, mtexttest::baseProps(1.0));
  EXPECT_EQ("{\\H2.00000x;one two}three \\\\ x", utf8(written));
  // Backslashes and braces of the text are written escaped.
  const Parsed literal = parse(OdString(L"a\\{b\\}c\\\\"), 1.0);
  EXPECT_EQ("a\\{b\\}c\\\\", utf8(writeBack(literal, mtexttest::baseProps(1.0))));
}

TEST(DbMTextCodesWriterTest, TrimNumberText)
{
  EXPECT_EQ("1.5,", utf8(trimNumberText(OdString(L"1.500000"))));
  EXPECT_EQ("2,", utf8(trimNumberText(OdString(L"2.000000"))));
  EXPECT_EQ("-0.25,", utf8(trimNumberText(OdString(L"-0.250000"))));
  EXPECT_EQ("12", utf8(trimNumberText(OdString(L"12"))));
}

TEST(DbMTextCodesWriterTest, ParagraphCodes)
{
  ParagraphProps p;
  p.m_defaultTab = 4.0;
  EXPECT_TRUE(buildParagraphCode(p, false).isEmpty());
  p.m_hasIndents = true;
  p.m_leftIndent = 2.0;
  EXPECT_EQ("\\pxi0,l2;", utf8(buildParagraphCode(p, false)));
  EXPECT_EQ("\\pi0,l2;", utf8(buildParagraphCode(p, true)));
  p.m_rightIndent = 1.5;
  p.m_hasSpaceBefore = true;
  p.m_spaceBefore = 0.5;
  p.m_hasSpacing = true;
  p.m_spacingKind = 3;
  p.m_spacingValue = 1.25;
  p.m_hasAlignment = true;
  p.m_alignment = 4;
  p.m_tabs.push_back(TabStop(2.0, 0, true));
  p.m_tabs.push_back(TabStop(6.0, 1, true));
  EXPECT_EQ("\\pxi0,l2,r1.5,b0.5,sm1.25,qj,t2,c6;", utf8(buildParagraphCode(p, false)));
  // Classic form: indents and plain tab positions only.
  EXPECT_EQ("\\pi0,l2,t2,6;", utf8(buildParagraphCode(p, true)));
}

TEST(DbMTextCodesWriterTest, ParagraphCodesReadBackToTheSameSettings)
{
  const double height = 2.5;
  const Parsed p = parse(OdString(L"\\pxi-3,l4,r1,b2,a1,se1.5,qr,t4,c6,r8,D.9;a"), height);
  const ParagraphProps& written = p.paragraphs.last();
  const OdString code = buildParagraphCode(written, false);
  const Parsed again = parse(code + OdString(L"a"), height);
  const ParagraphProps& read = again.paragraphs.last();
  EXPECT_NEAR(written.m_firstIndent, read.m_firstIndent, 1e-9) << utf8(code);
  EXPECT_NEAR(written.m_leftIndent, read.m_leftIndent, 1e-9);
  EXPECT_NEAR(written.m_rightIndent, read.m_rightIndent, 1e-9);
  EXPECT_NEAR(written.m_spaceBefore, read.m_spaceBefore, 1e-9);
  EXPECT_NEAR(written.m_spaceAfter, read.m_spaceAfter, 1e-9);
  EXPECT_EQ(written.lineSpacingStyle(), read.lineSpacingStyle());
  EXPECT_NEAR(written.m_spacingValue, read.m_spacingValue, 1e-9);
  EXPECT_EQ(written.m_alignment, read.m_alignment);
  ASSERT_EQ(written.m_tabs.size(), read.m_tabs.size());
  for (unsigned i = 0; i < written.m_tabs.size(); ++i)
  {
    EXPECT_NEAR(written.m_tabs[i].m_position, read.m_tabs[i].m_position, 1e-9);
    EXPECT_EQ(written.m_tabs[i].m_kind, read.m_tabs[i].m_kind);
  }
}

TEST(DbMTextCodesWriterTest, StackCodesEscapeWhatTheParseReadsAsCodes)
{
  struct
  {
    const wchar_t* contents;
    const char* written;
  } cases[] = {
      {L"\\S1/2;", "\\S1/2;"},
      {L"\\S12;", "\\S12^;"},
      {L"\\S+0.1~.-0.2;", "\\S~.+0.1^-0.2;"},
      {L"\\Sa\\/b#c\\;d\\\\e;", "\\Sa\\/b#c\\;d\\\\e;"},
      {L"\\Sx\\~y\\^;", "\\Sx\\~y\\^^;"},
  };
  for (const auto& c : cases)
  {
    const Parsed p = parse(OdString(c.contents));
    ASSERT_TRUE(p.fragments[0].m_isStacked) << utf8(OdString(c.contents));
    const OdString code = buildStackCode(OdString(), p.fragments[0].m_stack);
    EXPECT_EQ(c.written, utf8(code));
    EXPECT_EQ(describe(p.fragments[0]), describe(parse(code).fragments[0])) << c.written;
  }
  StackedTextData stack;
  const OdString halves(L"12");
  stack.m_upper.set(halves.c_str(), 1);
  stack.m_lower.set(halves.c_str() + 1, 1);
  stack.m_separator = L'#';
  EXPECT_EQ("x\\S1#2;", utf8(buildStackCode(OdString(L"x"), stack)));
}

TEST(DbMTextCodesWriterTest, AbsoluteHeightsBecomeRelative)
{
  struct
  {
    const wchar_t* contents;
    double height;
    const char* rescaled;
  } cases[] = {
      {L"\\H2.5;x", 5.0, "\\H0.50000x;x"},
      {L"\\h10;x", 5.0, "\\H2.00000x;x"},
      {L"a\\H2x;b\\H3;c", 2.0, "a\\H2x;b\\H1.50000x;c"},
      {L"\\\\H2;", 2.0, "\\\\H2;"},
      {L"\\H2;", 0.0, "\\H2;"},
      {L"\\", 1.0, "\\"},
  };
  for (const auto& c : cases)
  {
    const OdString contents(c.contents);
    OdMTextIterator it(nullptr, contents, 0, nullptr, nullptr);
    EXPECT_EQ(c.rescaled, utf8(rescaleHeightCodes(it, c.height))) << utf8(contents);
  }
}

TEST(DbMTextCodesWriterTest, ContentsWrittenBackParseToTheSameFragments)
{
  const wchar_t* cases[] = {
      L"{\\H2x;AB}C D\\PE",
      L"{\\C1;\\fTimes New Roman|b0|i0;\\H1.4x;\\A1;HEADLINE}\\Ptail",
      L"\\Fromans.shx,big.shx;x {\\L\\O\\K y} z\\l\\o\\k",
      L"a\\{b\\}c\\\\d",
      L"\\S1/2; and {\\H0.7x;\\S1#2;} \\Sa\\;b^c\\/d;",
      L"\\S+0.1~.-0.2;\tx\ny\\Nz",
      L"{\\c16711935;rgb} {\\W2;wide} {\\Q15;slant} {\\T1.5;track}",
      L"\\A2;{\\A0;low}mid",
  };
  for (const wchar_t* contents : cases) expectRoundTrip(OdString(contents), 2.5);
}

// ---- The corpus drawing with many inline codes ----

const char kComplexCodes[] = "/work/shared/corpus/dxf/ezdxf__mtext_complex_inline_codes.dxf";

// The contents of every MTEXT of a text DXF file: group 3 and 1 values in
// order, with the control characters the file escapes ("^I" a tab, "^J" a
// line feed, "^ " a caret) turned back.
std::vector<OdString> mtextContents(const char* path)
{
  std::vector<OdString> result;
  std::ifstream in(path, std::ios::binary);
  if (!in) return result;
  std::string code, value;
  bool inMText = false;
  std::string contents;
  auto finish = [&]() {
    if (!inMText) return;
    OdArray<wchar_t> wide;
    odUtf8ToWide(contents.c_str(), int(contents.size()), wide);
    result.push_back(wide.isEmpty() ? OdString() : OdString(wide.getPtr(), int(wide.size())));
  };
  while (std::getline(in, code) && std::getline(in, value))
  {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    const int group = std::atoi(code.c_str());
    if (group == 0)
    {
      finish();
      inMText = value == "MTEXT";
      contents.clear();
    }
    else if (inMText && (group == 1 || group == 3))
    {
      for (size_t i = 0; i < value.size(); ++i)
      {
        if (value[i] == '^' && i + 1 < value.size())
        {
          const char next = value[++i];
          contents += next == ' ' ? '^' : char(next - 64);
        }
        else
          contents += value[i];
      }
    }
  }
  finish();
  return result;
}

// The first meaningful fragment after the one whose text is `text`.
const TextProps* after(const Parsed& parsed, const char* text)
{
  const std::vector<const TextProps*> all = parsed.meaningful();
  for (size_t i = 0; i + 1 < all.size(); ++i)
    if (utf8(all[i]->fragmentText()) == text) return all[i + 1];
  return nullptr;
}

TEST(DbMTextCodesWriterTest, CorpusInlineCodesParseAndWriteBack)
{
  const std::vector<OdString> all = mtextContents(kComplexCodes);
  if (all.empty()) GTEST_SKIP() << kComplexCodes << " is not here";
  const double height = 2.5;
  for (const OdString& contents : all)
  {
    const Parsed p = parse(contents, height, mtexttest::keepCodes);

    const TextProps* headline = p.find("HEADLINE");
    ASSERT_NE(nullptr, headline);
    EXPECT_EQ("Times New Roman", utf8(headline->m_style.typeface()));
    EXPECT_NEAR(3.5, headline->m_style.textSize(), 1e-12);
    EXPECT_EQ(1, headline->m_color.colorIndex());
    EXPECT_EQ(1, headline->m_alignment);

    const TextProps* bold = after(p, "bold: ");
    ASSERT_NE(nullptr, bold);
    EXPECT_EQ("Arial", utf8(bold->m_style.typeface()));
    EXPECT_NE(0u, bold->m_style.fontFlags() & (1u << 25));
    const TextProps* italic = after(p, "italic: ");
    ASSERT_NE(nullptr, italic);
    EXPECT_NE(0u, italic->m_style.fontFlags() & (1u << 24));
    EXPECT_EQ(2, italic->m_color.colorIndex());

    const TextProps* over = after(p, "overstrike: ");
    const TextProps* strike = after(p, "through: ");
    const TextProps* under = after(p, "underline: ");
    ASSERT_TRUE(over && strike && under);
    EXPECT_TRUE(over->m_hasOverline && !over->m_hasUnderline);
    EXPECT_TRUE(strike->m_hasStrike && !strike->m_hasOverline);
    EXPECT_TRUE(under->m_hasUnderline && !under->m_hasStrike);
    EXPECT_EQ(5, under->m_color.colorIndex());

    EXPECT_NEAR(2.0, p.find("wide")->m_style.xScale(), 1e-12);
    EXPECT_NEAR(0.7, p.find("narrow")->m_style.xScale(), 1e-12);
    EXPECT_NEAR(15.0 * kPi / 180.0, p.find("slanted ")->m_style.obliquingAngle(), 1e-12);
    EXPECT_NEAR(1.5, p.find("is ")->m_style.trackingPercent(), 1e-12);
    // The degree sign arrives as a character of the text.
    EXPECT_NE(nullptr, p.find("15\xC2\xB0"));
    EXPECT_NEAR(5.0, p.find("dolor")->m_style.textSize(), 1e-12);
    EXPECT_NEAR(1.0, p.find("tempor")->m_style.textSize(), 1e-12);

    // The bullet list: tabs after the bullets and its paragraph settings.
    int tabs = 0, stacks = 0, paragraphBreaks = 0;
    std::string separators;
    for (const TextProps& f : p.fragments)
    {
      tabs += f.m_tab ? 1 : 0;
      paragraphBreaks += f.m_paragraphBreak ? 1 : 0;
      if (f.m_isStacked)
      {
        ++stacks;
        separators += char(f.m_stack.m_separator);
        EXPECT_EQ("1", utf8(f.m_stack.m_upper.toString()));
        EXPECT_EQ("2", utf8(f.m_stack.m_lower.toString()));
        EXPECT_NEAR(1.75, f.m_style.textSize(), 1e-12);
      }
    }
    EXPECT_EQ(3, tabs);
    EXPECT_EQ("/#^", separators);
    EXPECT_EQ(int(p.paragraphs.size()) - 1, paragraphBreaks);
    bool bulletSettings = false;
    for (const ParagraphProps& para : p.paragraphs)
      if (para.m_extended && std::fabs(para.m_firstIndent + 7.5) < 1e-12 &&
          std::fabs(para.m_leftIndent - 10.0) < 1e-12 && para.m_tabs.size() == 1 &&
          std::fabs(para.m_tabs[0].m_position - 10.0) < 1e-12)
        bulletSettings = true;
    EXPECT_TRUE(bulletSettings);
    bool rightAligned = false;
    for (const ParagraphProps& para : p.paragraphs)
      rightAligned = rightAligned || (para.m_hasAlignment && para.m_alignment == 3);
    EXPECT_TRUE(rightAligned);

    expectRoundTrip(contents, height);
  }
}
}  // namespace
