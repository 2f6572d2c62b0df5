// Rich text converted into MText contents: fonts, styles, colours, sizes, paragraphs, characters and damaged input.
#include <gtest/gtest.h>

#include <string>

#include "DbRtfConverter.h"
#include "OdError.h"

namespace rtf_converter_test
{
struct Conversion
{
  const char* what;
  const wchar_t* rtf;
  const wchar_t* contents;
  OdResult code;
};

std::wstring converted(const wchar_t* rtf, OdResult& code)
{
  OdString result(L"untouched");
  code = oddbRtfToMText(result, rtf);
  return result.c_str();
}

const wchar_t kArialTable[] = L"{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fprq2 Times;}}";

TEST(RtfToMText, ContentsOfRichText)
{
  const std::wstring arial = kArialTable;
  const std::wstring fontAndText = L"{" + arial + L"\\f0\\fs24 Hel\\b lo\\i\\b0  w\\f1 x}";
  const std::wstring noGroup = L"{" + arial + L"\\f7 a}";
  const Conversion cases[] = {
      {"empty rich text", L"", L"{}", eOk},
      {"font, size, paragraph in one group", L"{{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Hello\\par World}",
       L"{\\fArial|b0|i0|c1|p0;Hello\\PWorld}", eOk},
      {"bold in the middle of a word, italic, a second font with pitch and family", fontAndText.c_str(),
       L"{\\fArial|b0|i0|c0|p32;Hel\\fArial|b1|i0|c0|p32;lo\\fArial|b0|i1|c0|p32; w\\fTimes|b0|i1|c1|p18;x}", eOk},
      {"a font number missing from the table takes the first entry", noGroup.c_str(),
       L"{\\fArial|b0|i0|c0|p32;a}", eOk},
      {"the first entry of a font number counts", L"{{\\fonttbl{\\f1 A;}{\\f1 B;}{\\f0 C;}}\\f0 x\\f1 y}",
       L"{\\fC|b0|i0|c1|p0;x\\fA|b0|i0|c1|p0;y}", eOk},
      {"without a font table bold and italic leave no trace", L"{\\b bold\\i it\\b0\\i0 x}", L"{bolditx}", eOk},
      {"underline and strike-through", L"{\\ul u\\ulnone n\\strike s\\strike0 t\\ul1 v\\ulnone5 w}",
       L"{\\Lu\\ln\\Ks\\kt\\Lv\\lw}", eOk},
      {"ul with 1 and 0: only changes count", L"{\\ul\\ul1 a\\ul0\\ul0 b}", L"{\\La\\lb}", eOk},
      {"palette, black and true colours",
       L"{{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red12\\green34\\blue56;}"
       L"\\cf1 r\\cf2 k\\cf3 x\\cf0 d}",
       L"{\\C1;r\\C256;k\\c3678732;x\\C256;d}", eOk},
      {"a colour value keeps its low byte", L"{{\\colortbl;\\red511\\green0\\blue0;}\\cf1 r}", L"{\\C1;r}", eOk},
      {"sizes relative to the size before", L"{\\fs24 a\\fs12 b\\fs24 c\\fs25 d\\fs48 e}",
       L"{a\\H0.50000x;b\\H2.00000x;cd\\H2.00000x;e}", eOk},
      {"a size below one point keeps the height", L"{\\fs24 a\\fs0 b\\fs-8 c\\fs1 d\\fs12 e}",
       L"{abcd\\H0.50000x;e}", eOk},
      {"justification goes to the paragraph start", L"{abc\\par de\\qc f\\par\\pard g}",
       L"{abc\\P\\pi0,l0,r0,qc;def\\P\\pi0,l0,r0,ql;g}", eOk},
      {"indents in units of 240 twips", L"{\\li240\\ri480\\fi-120\\qj x\\par\\qr y}",
       L"{\\pi-0.50000,l1.00000,r2.00000,qj;x\\P\\pi-0.50000,l1.00000,r2.00000,qr;y}", eOk},
      {"spacing items only when they change", L"{\\sb240\\sa120 x\\sl360\\slmult1 y\\sa0 z}",
       L"{\\pxb1.00000,a0.50000;x\\pxsm1.50000;y\\pxa0;z}", eOk},
      {"tabs of the text and the tab word", L"{a\tb\\tab c}", L"{a\tb\tc}", eOk},
      {"backslashes and braces of the text", L"{a\\\\b\\{c\\}d}", L"{a\\\\b\\{c\\}d}", eOk},
      {"quotes", L"{\\ldblquote q\\rdblquote}", L"{\u201cq\u201d}", eOk},
      {"unicode escapes drop the next character", L"{\\u8364?x\\u-3913?y}", L"{\u20acx\uf0b7y}", eOk},
      {"unicode beyond 16 bits keeps the low 16", L"{\\u73536?}", L"{\u1f40}", eOk},
      {"a unicode escape of code 0 writes nothing", L"{a\\u0?b\\'00c}", L"{abc}", eOk},
      {"a hexadecimal escape without a code page", L"{\\'e9t\\'E9}", L"{\u00e9t\u00e9}", eOk},
      {"a hexadecimal escape under ansicpg", L"{\\ansicpg1251\\'e9}", L"{\u0439}", eOk},
      {"a hexadecimal escape under a Cyrillic font",
       L"{{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0\\'e9\\u233?}", L"{\\fArial|b0|i0|c204|p0;\u0439\u0439}", eOk},
      {"the font's character set wins over ansicpg",
       L"{\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0\\'e9}", L"{\\fArial|b0|i0|c0|p0;\u00e9}", eOk},
      {"characters above 255 pass as they are", L"{\u4e2d\\u20013?}", L"{\u4e2d\u4e2d}", eOk},
      {"line breaks of the file mean nothing", L"{a\r\nb\\par\r\nc}", L"{ab\\Pc}", eOk},
      {"control words are case-sensitive", L"{a\\PAR b\\B c}", L"{abc}", eOk},
      {"unknown control words are skipped", L"{\\rtf1\\ansi\\deff0\\viewkind4\\uc1 a\\zzz12 b}", L"{ab}", eOk},
      {"skipped destinations, known and starred",
       L"{a{\\*\\generator x}{\\info{\\title t}}{\\*\\unknown{\\b y}}b}", L"{ab}", eOk},
      {"list text opens and closes a group of its own", L"{\\pard{\\listtext 1.\\tab}Item\\par}",
       L"{{1.\t}Item\\P}", eOk},
      {"a colour index outside the table", L"{\\cf5 x}", L"untouched", eInvalidIndex},
      {"a negative colour index", L"{\\cf-1 x}", L"untouched", eInvalidIndex},
      {"a non-hexadecimal escape", L"{a\\'zz}", L"{", eInvalidIndex},
      {"the input ends after a backslash", L"{a\\", L"{", eEndOfFile},
      {"the input ends after a minus", L"{\\fs-", L"{", eEndOfFile},
      {"a group left open", L"{a", L"{a}", eOutOfRange},
      {"a brace too many", L"a}}", L"{a}", eOutOfRange},
  };
  for (const Conversion& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdResult code = eOk;
    EXPECT_EQ(std::wstring(c.contents), converted(c.rtf, code));
    EXPECT_EQ(c.code, code);
  }
}

// Input that a damaged or hostile file may hold: the conversion ends with a
// code and a bounded result.
TEST(RtfToMText, HostileInput)
{
  OdResult code = eOk;

  // Groups nested deeper than the limit are refused; up to it they read.
  const std::wstring deepest = std::wstring(256, L'{') + L"x" + std::wstring(256, L'}');
  EXPECT_EQ(L"{x}", converted(deepest.c_str(), code));
  EXPECT_EQ(eOk, code);
  const std::wstring tooDeep = std::wstring(257, L'{') + L"x" + std::wstring(257, L'}');
  converted(tooDeep.c_str(), code);
  EXPECT_EQ(eOutOfRange, code);
  // Closing braces without groups do not count against the limit.
  const std::wstring unbalanced = std::wstring(300, L'}') + std::wstring(200, L'{') + L"x";
  converted(unbalanced.c_str(), code);
  EXPECT_EQ(eOutOfRange, code);

  // Parameters saturate; a long control word is skipped whole.
  EXPECT_EQ(L"{\\pi0,l8947848.52917,r0,ql;x}", converted(L"{\\li99999999999999999999 x}", code));
  EXPECT_EQ(eOk, code);
  EXPECT_EQ(L"{\\pi0,l-8947848.52917,r0,ql;x}", converted(L"{\\li-99999999999999999999 x}", code));
  const std::wstring longWord = L"{a\\" + std::wstring(100000, L'b') + L"123 c}";
  EXPECT_EQ(L"{ac}", converted(longWord.c_str(), code));
  EXPECT_EQ(eOk, code);

  // Binary data goes to the text unexamined and never past the end.
  EXPECT_EQ(L"{a\\\\\\}b}", converted(L"{\\bin3 a\\}b}", code));
  EXPECT_EQ(eOk, code);
  EXPECT_EQ(L"{ab}", converted(L"{{\\pict\\bin2 {}}a\\bin0 b}", code));
  EXPECT_EQ(eOk, code);
  EXPECT_EQ(L"{xy}", converted(L"{\\bin2147483647 xy", code));
  EXPECT_EQ(eOutOfRange, code);

  // A long font name is cut, and so is the cost of writing it at each change.
  const std::wstring longName = L"{{\\fonttbl{\\f0 " + std::wstring(5000, L'n') + L";}}\\f0 a\\b b}";
  const std::wstring contents = converted(longName.c_str(), code);
  EXPECT_EQ(eOk, code);
  EXPECT_EQ(L"{\\f" + std::wstring(255, L'n') + L"|b0|i0|c1|p0;a\\f" + std::wstring(255, L'n') + L"|b1|i0|c1|p0;b}",
            contents);

  // A surrogate pair stays whole; a lone first half at the end ends the text.
  EXPECT_EQ(L"{a\xd83d\xde00}", converted(L"{a\xd83d\xde00}", code));
  EXPECT_EQ(L"{a\xd83d}", converted(L"{a\xd83d", code));
  EXPECT_EQ(eOutOfRange, code);
  // A half-read escape does not carry over into the next one.
  EXPECT_EQ(L"{\u00e9}", converted(L"{\\'e{}\\'e9}", code));
  EXPECT_EQ(eOk, code);
  // Null input reads as empty.
  EXPECT_EQ(L"{}", converted(nullptr, code));
  EXPECT_EQ(eOk, code);
}

}  // namespace rtf_converter_test
