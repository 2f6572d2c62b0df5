// Tests of the MText iterator's reads and push-back, the layout records' operations, text axes, alignment and draw flags.
#include <gtest/gtest.h>

#include "../../../../dbroot/TextExtentsDraw.h"
#include "DbMTextLayoutRecords.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdGiDrawFlagsSetter.h"
#include "OdMTextIterator.h"
#include "OdStaticRxObject.h"

namespace
{
// ---- Iterator ----

TEST(OdMTextIteratorTest, NewIteratorSettings)
{
  const OdString text(L"x");
  OdMTextIterator it(nullptr, text, 0, nullptr, nullptr);
  EXPECT_FALSE(it.m_bProcessFields);
  EXPECT_TRUE(it.m_bBreakWideChars);
  EXPECT_EQ(0.0, it.m_dTextHeight);
  EXPECT_EQ(0, it.m_nLineSpacingStyle);
  EXPECT_EQ(nullptr, it.m_pDb);
  EXPECT_EQ(nullptr, it.m_pCharStart);
  it.setProcessFields(true);
  it.setBreakWideChars(false);
  EXPECT_TRUE(it.m_bProcessFields);
  EXPECT_FALSE(it.m_bBreakWideChars);
}

TEST(OdMTextIteratorTest, ReadsStopAtTheEnd)
{
  const OdString empty(L"");
  OdMTextIterator it(nullptr, empty, 0, nullptr, nullptr);
  EXPECT_EQ(0, it.nextChar());
  EXPECT_EQ(0, it.nextChar());
  EXPECT_EQ(0, it.nextRawChar());
  EXPECT_EQ(0, it.nextRawChar());
  EXPECT_EQ(empty.c_str(), it.position());
}

TEST(OdMTextIteratorTest, PushBackReadsTheSameCharacterAgain)
{
  const OdString text(L"25a");
  OdMTextIterator it(nullptr, text, 0, nullptr, nullptr);
  EXPECT_EQ(L'2', it.nextRawChar());
  EXPECT_EQ(L'5', it.nextRawChar());
  EXPECT_EQ(L'a', it.nextRawChar());
  it.pushBack();
  EXPECT_EQ(text.c_str() + 2, it.m_pCharStart);
  EXPECT_EQ(L'a', it.nextRawChar());

  // Pushed back at a code, the next interpreted read sees the whole code.
  const OdString code(L"12\\P");
  OdMTextIterator jt(nullptr, code, 0, nullptr, nullptr);
  jt.nextChar();
  jt.nextChar();
  EXPECT_EQ(L'\\', jt.nextChar());
  jt.pushBack();
  EXPECT_EQ(code.c_str() + 2, jt.position());
}

TEST(OdMTextIteratorTest, EscapeIsOneCharacterAndItsStartIsRemembered)
{
  const OdString text(L"\\U+0041x");
  OdMTextIterator it(nullptr, text, 0, nullptr, nullptr);
  EXPECT_EQ(L'A', it.nextChar());
  EXPECT_EQ(text.c_str(), it.m_pCharStart);
  EXPECT_EQ(text.c_str() + 7, it.position());
}

TEST(OdMTextIteratorTest, PercentCodesOffReadOneByOne)
{
  const OdString text(L"%%d");
  OdMTextIterator it(nullptr, text, 0, nullptr, nullptr);
  it.setProcessPercentCodes(false);
  EXPECT_EQ(L'%', it.nextChar());
  EXPECT_EQ(L'%', it.nextChar());
  EXPECT_EQ(L'd', it.nextChar());

  const OdString tolerance(L"A%%vB");
  OdMTextIterator jt(nullptr, tolerance, 0, nullptr, nullptr);
  jt.setProcessCompartmentBreaks(true);
  EXPECT_EQ(L'A', jt.nextChar());
  EXPECT_EQ(0, jt.nextChar());
  EXPECT_TRUE(jt.percentVSeen());
  EXPECT_EQ(L'B', jt.nextChar());
  EXPECT_EQ(0, jt.nextChar());
  EXPECT_FALSE(jt.percentVSeen());
}

TEST(OdMTextIteratorTest, NumberReaders)
{
  struct
  {
    const wchar_t* text;
    const char* number;
    wchar_t next;
  } cases[] = {
      {L"  -1.5x;a", "-1.5x", L'a'},  {L"2.5.3", "2.5", L'.'}, {L"1e5e6", "1e5", L'e'},
      {L"3x2x", "3x2", L'x'},         {L"1e.5", "1e", L'.'},   {L"7|", "7", L'|'},
      {L"", "", 0},
  };
  for (const auto& c : cases)
  {
    const OdString text(c.text);
    OdMTextIterator it(nullptr, text, 0, nullptr, nullptr);
    const OdString number = it.readNumberText();
    EXPECT_EQ(OdString(OdString(c.number, 46).c_str()), number) << c.number;
    EXPECT_EQ(int(c.next), int(it.nextRawChar())) << c.number;
  }
  const OdString plain(L" 1.5");
  OdMTextIterator p(nullptr, plain, 0, nullptr, nullptr);
  EXPECT_TRUE(p.readPlainNumber().isEmpty());
  const OdString digits(L"123;45|99999999999x");
  OdMTextIterator u(nullptr, digits, 0, nullptr, nullptr);
  EXPECT_EQ(123u, u.readUnsigned());
  EXPECT_EQ(45u, u.readUnsigned());
  EXPECT_EQ(0xFFFFFFFFu, u.readUnsigned());
  EXPECT_EQ(L'x', u.nextRawChar());
}

TEST(OdMTextIteratorTest, LookAheadScanners)
{
  struct
  {
    const wchar_t* text;
    bool noTabOrParagraph;
    bool strike;
  } cases[] = {
      {L"abc", true, false},     {L"a\tb", false, false}, {L"a\\pxi1;b", false, false},
      {L"a\\p;b", true, false},  {L"x\\Ky", true, true},  {L"x\\ky", true, true},
  };
  for (const auto& c : cases)
  {
    const OdString text(c.text);
    OdMTextIterator a(nullptr, text, 0, nullptr, nullptr);
    EXPECT_EQ(c.noTabOrParagraph, a.noTabOrParagraphAhead()) << int(c.text[1]);
    OdMTextIterator b(nullptr, text, 0, nullptr, nullptr);
    EXPECT_EQ(c.strike, b.hasStrikeCodeAhead());
  }
}

// ---- Records ----

TEST(DbMTextLayoutRecordsTest, NewRecordsAreEmpty)
{
  TextProps props;
  EXPECT_EQ(OdCmEntityColor::kByColor, props.m_color.colorMethod());
  EXPECT_EQ(nullptr, props.m_textStart);
  EXPECT_EQ(nullptr, props.m_sourceStart);
  EXPECT_EQ(0, props.m_stack.m_separator);
  EXPECT_FALSE(props.m_lineBreak || props.m_tab || props.m_isField || props.m_isStacked);
  TabStop stop;
  EXPECT_TRUE(stop.m_set);
  EXPECT_EQ(0, stop.m_kind);
  TextWord word;
  EXPECT_TRUE(word.isEmpty());
  TextLine line;
  EXPECT_EQ(0.0, line.advance());
  EXPECT_FALSE(line.isColumnBreak());
  EXPECT_TRUE(TextSpan().toString().isEmpty());
  const OdString text(L"abcdef");
  EXPECT_EQ(OdString(L"bcd"), TextSpan(text.c_str() + 1, 3).toString());
}

TEST(DbMTextLayoutRecordsTest, ParagraphSettings)
{
  ParagraphProps p;
  p.m_defaultTab = 4.0;
  EXPECT_EQ(0.0, p.spaceBefore());
  p.m_hasSpaceBefore = true;
  struct
  {
    double stored;
    double answered;
  } spaces[] = {{0.0, 0.25}, {1e-11, 0.25}, {1e-9, 1e-9}, {2.0, 2.0}};
  for (const auto& s : spaces)
  {
    p.m_spaceBefore = s.stored;
    p.m_spaceAfter = s.stored;
    p.m_hasSpaceAfter = true;
    EXPECT_DOUBLE_EQ(s.answered, p.spaceBefore()) << s.stored;
    EXPECT_DOUBLE_EQ(s.answered, p.spaceAfter()) << s.stored;
  }
  p.m_firstIndent = -2.0;
  p.m_leftIndent = 1.0;
  EXPECT_EQ(0.0, p.firstLineStart());
  EXPECT_TRUE(p.hasNegativeFirstLineIndent());
  p.m_firstIndent = -1.0;
  p.m_leftIndent = 3.0;
  EXPECT_EQ(2.0, p.firstLineStart());
  p.m_leftIndent = -1.0;
  EXPECT_EQ(0.0, p.leftIndent());
  p.m_spacingKind = 2;
  EXPECT_EQ(0, p.lineSpacingStyle());
  p.m_hasSpacing = true;
  EXPECT_EQ(2, p.lineSpacingStyle());
}

TEST(DbMTextLayoutRecordsTest, NextTabStop)
{
  ParagraphProps p;
  p.m_defaultTab = 4.0;
  TabStop out;
  struct
  {
    double position, minimum, expected;
  } defaults[] = {{4.0, 4.0, 8.0}, {4.5, 4.5, 8.0}, {0.0, 0.0, 4.0}, {3.0, 9.0, 8.0},
                  {1e300, 1e300, 1e300}};
  for (const auto& d : defaults)
  {
    EXPECT_TRUE(p.nextTabStop(out, false, d.minimum, d.position));
    EXPECT_DOUBLE_EQ(d.expected, out.m_position) << d.position;
    EXPECT_FALSE(out.m_set);
  }
  p.m_tabs.push_back(TabStop(2.0, 0, true));
  p.m_tabs.push_back(TabStop(6.0, 1, true));
  p.nextTabStop(out, false, 3.0, 3.0);
  EXPECT_DOUBLE_EQ(6.0, out.m_position);
  EXPECT_EQ(1, out.m_kind);
  // The stop after the position lies below the minimum: the default stop.
  p.nextTabStop(out, false, 7.0, 3.0);
  EXPECT_DOUBLE_EQ(8.0, out.m_position);
  EXPECT_EQ(0, out.m_kind);
  p.nextTabStop(out, true, 3.0, 3.0);
  EXPECT_DOUBLE_EQ(4.0, out.m_position);
  ParagraphProps none;
  none.nextTabStop(out, false, 3.0, 2.0);
  EXPECT_DOUBLE_EQ(3.00001, out.m_position);
}

TEST(DbMTextLayoutRecordsTest, SameFormat)
{
  TextProps a;
  a.m_style.setFont(static_cast<OdFont*>(nullptr));
  TextProps b = a;
  EXPECT_TRUE(a.sameFormat(b, true));
  b.m_color.setColorIndex(3);
  EXPECT_FALSE(a.sameFormat(b, false));
  b = a;
  b.m_style.setTextSize(a.m_style.textSize() + 1e-11);
  EXPECT_TRUE(a.sameFormat(b, true));
  b.m_style.setTextSize(a.m_style.textSize() + 1e-9);
  EXPECT_FALSE(a.sameFormat(b, true));
  // Decorations: strict compares the style's flags, else the run's own marks.
  b = a;
  b.m_style.setUnderlined(true);
  EXPECT_FALSE(a.sameFormat(b, true));
  EXPECT_TRUE(a.sameFormat(b, false));
  b = a;
  b.m_hasStrike = true;
  EXPECT_TRUE(a.sameFormat(b, true));
  EXPECT_FALSE(a.sameFormat(b, false));
  b = a;
  b.m_isStackUpper = true;
  EXPECT_FALSE(a.sameFormat(b, false));
}

TEST(DbMTextLayoutRecordsTest, AlignmentFromAttachment)
{
  const int horizontal[] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
  const int vertical[] = {3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 3};
  for (int attachment = 0; attachment <= 10; ++attachment)
  {
    EXPECT_EQ(horizontal[attachment], oddbMTextHorizontalAlignment(attachment)) << attachment;
    EXPECT_EQ(vertical[attachment], oddbMTextVerticalAlignment(attachment)) << attachment;
  }
  EXPECT_EQ(0, oddbMTextHorizontalAlignment(-5));
  EXPECT_EQ(3, oddbMTextVerticalAlignment(1000));
}

TEST(DbMTextLayoutRecordsTest, TextAxes)
{
  OdGeVector3d x, y, z;
  oddbMTextTextAxes(OdGeVector3d(2, 0, 0), OdGeVector3d(0, 0, 3), false, true, nullptr, x, y, z);
  EXPECT_TRUE(x.isEqualTo(OdGeVector3d(2, 0, 0)));
  EXPECT_TRUE(z.isEqualTo(OdGeVector3d(0, 0, 3)));
  EXPECT_TRUE(y.isEqualTo(OdGeVector3d(0, 1, 0)));
  // Direction along the normal: y is the zero vector, not normalised.
  oddbMTextTextAxes(OdGeVector3d(0, 0, 1), OdGeVector3d(0, 0, 1), false, true, nullptr, x, y, z);
  EXPECT_TRUE(y.isZeroLength());
  // Oriented to the view in model space: the world axes whatever is stored.
  oddbMTextTextAxes(OdGeVector3d(0, 1, 0), OdGeVector3d(1, 0, 0), true, true, nullptr, x, y, z);
  EXPECT_TRUE(x.isEqualTo(OdGeVector3d::kXAxis));
  EXPECT_TRUE(z.isEqualTo(OdGeVector3d::kZAxis));
  // Oriented to a viewport: the world axes through its eye-to-model transform.
  const OdGeMatrix3d rotation =
      OdGeMatrix3d::rotation(1.5707963267948966, OdGeVector3d::kZAxis, OdGePoint3d(5, 5, 5));
  oddbMTextTextAxes(OdGeVector3d(0, 1, 0), OdGeVector3d(1, 0, 0), true, false, &rotation, x, y, z);
  EXPECT_TRUE(x.isEqualTo(OdGeVector3d::kYAxis));
  EXPECT_TRUE(z.isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_TRUE(y.isEqualTo(-OdGeVector3d::kXAxis));
}

// Traits that keep their draw flags and count the changes.
class FlagTraits : public TextExtentsDraw
{
 public:
  void setDrawFlags(OdUInt32 flags) override
  {
    m_flags = flags;
    ++m_sets;
  }
  OdUInt32 drawFlags() const override { return m_flags; }

  OdUInt32 m_flags = 0x1;
  int m_sets = 0;
};

TEST(OdGiDrawFlagsSetterTest, AddsFlagsForItsScope)
{
  OdStaticRxObject<FlagTraits> traits;
  {
    OdGiDrawFlagsSetter setter;
    setter.set(traits, 0x4);
    EXPECT_EQ(0x5u, traits.m_flags);
  }
  EXPECT_EQ(0x1u, traits.m_flags);
  EXPECT_EQ(2, traits.m_sets);
  {
    // Flags already present: nothing changes and nothing is restored.
    OdGiDrawFlagsSetter setter;
    setter.set(traits, 0x1);
  }
  EXPECT_EQ(2, traits.m_sets);
  {
    OdGiDrawFlagsSetter unused;
  }
  EXPECT_EQ(2, traits.m_sets);
}
}  // namespace
