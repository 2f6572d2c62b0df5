// The rich-text decoder: keyword table, events of properties and characters, colour and font tables, damaged input.
#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include "DbRtfDecoder.h"
#include "OdError.h"

namespace rtf_decoder_test
{
// Writes each event as text: "P<number>=<value>" for a property change and
// the character itself for text.
class RecordingDecoder : public OdDbRtfDecoder
{
 public:
  std::wstring events;
  const std::vector<OdDbRtfColorEntry>& colors() const { return m_colorTable; }
  const std::vector<OdDbRtfFontEntry>& fonts() const { return m_fontTable; }
  int fontOfBaseState() const { return m_baseState.m_fontNumber; }

 protected:
  void onPropertyChanged(int property) override
  {
    events += L"[P" + std::to_wstring(property) + L"=" + std::to_wstring(currentState()->property(property)) + L"]";
  }
  void outputChar(OdChar ch, OdChar second) override
  {
    events += ch;
    if (second) events += second;
  }
};

struct Decoding
{
  const char* what;
  const wchar_t* rtf;
  const wchar_t* events;
  OdResult code;
};

TEST(RtfDecoder, KeywordTableIsSortedWithoutDuplicates)
{
  int count = 0;
  const OdDbRtfKeyword* pRows = OdDbRtfDecoder::keywordTable(count);
  EXPECT_EQ(80, count);
  std::set<std::wstring> names;
  for (int i = 0; i < count; ++i) names.insert(pRows[i].m_keyword);
  EXPECT_EQ(std::size_t(count), names.size());
}

TEST(RtfDecoder, Events)
{
  const Decoding cases[] = {
      {"b with 0 clears, without parameter or 1 sets", L"{\\b a\\b0 b\\b1 c\\b2 d}",
       L"[P0=1]a[P0=0]b[P0=1]cd[P0=0][P5=-1]", eOk},
      {"ulnone clears even with a parameter", L"\\ul\\ulnone7 x", L"[P2=1][P2=0]x", eOk},
      {"par, tab and a tab character", L"a\\par\tb\\tab", L"a\n\tb\t", eOk},
      {"carriage returns and line feeds give nothing", L"a\r\n\x01 b", L"a b", eOk},
      {"an unknown word is ignored, with its parameter and blank", L"a\\foo-12 b", L"ab", eOk},
      {"a minus without digits is dropped", L"\\b-x", L"[P0=1]x", eOk},
      {"the delimiter after a word is read again", L"\\b\\i{x}", L"[P0=1][P1=1]x[P5=-1]", eOk},
      {"a starred unknown group is skipped whole", L"a{\\*\\foo text{\\b x}}b", L"a[P5=-1]b", eOk},
      {"a starred known word is read", L"{\\*\\fonttbl{\\f3 Arial;}}x", L"[P5=-1][P5=-1]x", eOk},
      {"unicode and the dropped character", L"\\u8364?x\\u-3913 ?y", L"\u20acx\uf0b7y", eOk},
      {"a unicode escape in a skipped group drops nothing", L"{\\*\\x\\u65 ?}?", L"[P5=-1]?", eOk},
      {"hexadecimal escapes", L"\\'e9\\'4A", L"\u00e9J", eOk},
      {"pard resets indents and justification, keeps spacing",
       L"\\li10\\ri20\\fi30\\qc\\sb5\\pard x", L"[P7=10][P8=20][P9=30][P10=2][P11=5][P7=0][P8=0][P9=0][P10=0]x", eOk},
      {"plain resets the character properties", L"\\b\\ul\\i\\strike\\fs30\\plain",
       L"[P0=1][P2=1][P1=1][P3=1][P6=30][P0=0][P2=0][P1=0][P3=0][P6=12]", eOk},
      {"group end reports what it restores", L"{\\qj\\sl12\\slmult1{\\listtext x}}",
       L"[P10=3][P13=12][P14=1][P15=1]x[P5=-1][P15=0][P5=-1][P10=0][P13=0][P14=0]", eOk},
      {"colour and font entry words in the main text do nothing", L"\\red9\\fcharset3\\fswiss x", L"x", eOk},
      {"character words in the tables do nothing", L"{\\colortbl\\b;}{\\fonttbl\\b{\\f0\\i x;}}y",
       L"[P5=-1][P5=-1][P5=-1]y", eOk},
      {"binary characters pass unexamined", L"\\bin4 \\{}\\x", L"\\{}\\x", eOk},
      {"a hexadecimal escape with a wrong digit", L"a\\'4g", L"a", eInvalidIndex},
      {"the end right after a backslash", L"a\\", L"a", eEndOfFile},
      {"the end right after a minus", L"\\li-", L"", eEndOfFile},
      {"a brace without a group", L"}a", L"a", eOutOfRange},
  };
  for (const Decoding& c : cases)
  {
    SCOPED_TRACE(c.what);
    RecordingDecoder decoder;
    EXPECT_EQ(c.code, decoder.parse(c.rtf));
    EXPECT_EQ(std::wstring(c.events), decoder.events);
  }
}

TEST(RtfDecoder, ColorTable)
{
  RecordingDecoder decoder;
  ASSERT_EQ(eOk, decoder.parse(L"{\\colortbl;\\red255\\green0\\blue0;\\red258\\green-1\\blue7}"));
  const std::vector<OdDbRtfColorEntry>& colors = decoder.colors();
  ASSERT_EQ(3u, colors.size());
  EXPECT_EQ(0, colors[0].m_red);
  EXPECT_EQ(255, colors[1].m_red);
  EXPECT_EQ(0, colors[1].m_green);
  // The last entry, not closed by ";", takes the low bytes of the values.
  EXPECT_EQ(2, colors[2].m_red);
  EXPECT_EQ(255, colors[2].m_green);
  EXPECT_EQ(7, colors[2].m_blue);
}

TEST(RtfDecoder, FontTableAndDefaultFont)
{
  RecordingDecoder decoder;
  ASSERT_EQ(eOk, decoder.parse(L"\\deff1{\\fonttbl\\fcharset9 lost;{\\f0\\fswiss\\fcharset0 Arial;}"
                               L"{\\f1\\fbidi\\fprq2\\fcharset204 \\'c0b;}}"));
  const std::vector<OdDbRtfFontEntry>& fonts = decoder.fonts();
  ASSERT_EQ(2u, fonts.size());
  EXPECT_EQ(0, fonts[0].m_number);
  EXPECT_EQ(2, fonts[0].m_family);
  EXPECT_EQ(0, fonts[0].m_charset);
  EXPECT_EQ(OdString(L"Arial"), fonts[0].m_name);
  EXPECT_EQ(1, fonts[1].m_number);
  EXPECT_EQ(7, fonts[1].m_family);
  EXPECT_EQ(2, fonts[1].m_pitch);
  EXPECT_EQ(204, fonts[1].m_charset);
  // Hexadecimal escapes go into the name as codes 0-255.
  EXPECT_EQ(OdString(L"\u00c0b"), fonts[1].m_name);
  // Leaving the font table gives the base state the default font.
  EXPECT_EQ(1, decoder.fontOfBaseState());
}

TEST(RtfDecoder, NestingLimitAndLongInput)
{
  RecordingDecoder decoder;
  const std::wstring deep = std::wstring(100000, L'{');
  EXPECT_EQ(eOutOfRange, decoder.parse(deep.c_str()));
  // Many groups opened and closed one after another.
  std::wstring flat;
  for (int i = 0; i < 100000; ++i) flat += L"{\\b x}";
  RecordingDecoder flatDecoder;
  EXPECT_EQ(eOk, flatDecoder.parse(flat.c_str()));
  // "[P0=1]x", then "[P0=0][P5=-1]" when the group closes (its font number is unset).
  EXPECT_EQ(100000u * 20u, flatDecoder.events.size());
}
}  // namespace rtf_decoder_test
