// MText contents between narrow and wide text: code pages of font codes, big fonts and character sets.
#include "DbMTextCodesCodePages.h"

#include <cstring>
#include <string>

#include "OdCodePage.h"
#include "OdDbDatabase.h"
#include "OdDbObjectId.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdMTextIterator.h"
#include "OdTextIterator.h"

namespace
{
struct StyleFonts
{
  OdString typeface;
  OdString bigFontFileName;
};

StyleFonts styleFonts(OdDbDatabase* pDb, const OdDbObjectId& styleId)
{
  StyleFonts fonts;
  OdDbObjectPtr pObject = styleId.openObject();
  const OdDbTextStyleTableRecord* pStyle =
      dynamic_cast<const OdDbTextStyleTableRecord*>(pObject.get());
  if (!pStyle && pDb)
  {
    pObject = pDb->firstTextStyleId().openObject();
    pStyle = dynamic_cast<const OdDbTextStyleTableRecord*>(pObject.get());
  }
  if (!pStyle) return fonts;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  pStyle->font(fonts.typeface, bold, italic, charset, pitch);
  fonts.bigFontFileName = pStyle->bigFontFileName();
  return fonts;
}

int drawingCodePage(OdDbDatabase* pDb) { return pDb ? int(pDb->getDWGCODEPAGE()) : 0; }

// Wide characters as bytes of a code page; what the page cannot hold becomes
// a "\U+" escape.
std::string toBytes(const OdChar* text, int length, int codePage)
{
  if (!text || length <= 0) return std::string();
  OdTextIterator it(text, length, true, codePage, nullptr, nullptr);
  const OdAnsiString bytes = odTextToMultiByte(it, codePage);
  return std::string(bytes.c_str(), size_t(bytes.getLength()));
}

OdString fromBytes(const char* bytes, int length, int codePage)
{
  if (!bytes || length <= 0) return OdString();
  OdString narrow(bytes, length, codePage);
  return OdString(narrow.c_str());
}

// Position of the next "\f" or "\F" at or after from, or npos.
size_t nextFontCode(const std::string& text, size_t from)
{
  for (size_t i = from; i + 1 < text.size(); ++i)
    if (text[i] == '\\' && (text[i + 1] == 'f' || text[i + 1] == 'F')) return i;
  return std::string::npos;
}

// The code page a font code selects: its "|c" character set, else its big
// font, else 0.
int codePageOfFontCode(const std::string& text, size_t start)
{
  size_t end = text.find(';', start);
  if (end == std::string::npos) end = text.size();
  const std::string code = text.substr(start + 2, end - start - 2);
  const size_t options = code.find('|');
  const std::string names = code.substr(0, options);
  for (size_t at = options; at != std::string::npos && at < code.size(); at = code.find('|', at + 1))
  {
    if (at + 1 < code.size() && code[at + 1] == 'c')
    {
      long charset = 0;
      for (size_t i = at + 2; i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i)
        if (charset < 100000) charset = charset * 10 + (code[i] - '0');
      if (const int cp = odCodePageFromCharset(int(charset))) return cp;
    }
  }
  const size_t comma = names.find(',');
  if (comma != std::string::npos)
  {
    const std::string big = names.substr(comma + 1);
    return odCodePageFromBigFont(OdString(big.c_str(), int(big.size()), 0));
  }
  return 0;
}
}  // namespace

void oddbMTextFromAnsi(OdString& result, const OdString& contents, OdDbDatabase* pDb,
                       const OdDbObjectId& textStyleId)
{
  const char* narrowText = contents.toAnsiCStr();
  const std::string narrow = narrowText ? std::string(narrowText) : std::string();
  const int D = drawingCodePage(pDb);
  if (narrow.empty())
  {
    result = contents;
    return;
  }
  size_t first = nextFontCode(narrow, 0);
  if (first == std::string::npos)
  {
    if (narrow.find("\\U+") != std::string::npos || narrow.find("\\M+") != std::string::npos)
    {
      result = OdString(contents.c_str());
      return;
    }
    const StyleFonts fonts = styleFonts(pDb, textStyleId);
    if (!fonts.bigFontFileName.isEmpty() && fonts.typeface.isEmpty())
    {
      const int B = odCodePageFromBigFont(fonts.bigFontFileName);
      if (B != 0 && B != D)
      {
        const OdString wide = fromBytes(narrow.c_str(), int(narrow.size()), B);
        if (toBytes(wide.c_str(), wide.getLength(), B) == narrow)
        {
          result = wide;
          return;
        }
      }
    }
    result = contents;
    return;
  }

  OdString wide = fromBytes(narrow.c_str(), int(first), D);
  size_t at = first;
  while (at < narrow.size())
  {
    const size_t nextCode = nextFontCode(narrow, at + 2);
    const size_t brace = narrow.find('}', at);
    size_t end = narrow.size();
    if (brace != std::string::npos && (nextCode == std::string::npos || brace < nextCode))
      end = brace + 1;
    else if (nextCode != std::string::npos)
      end = nextCode;
    int cp = codePageOfFontCode(narrow, at);
    if (cp == 0) cp = D;
    wide += fromBytes(narrow.c_str() + at, int(end - at), cp);
    // What follows a closing brace up to the next font code is in the drawing's code page.
    const size_t following = nextCode == std::string::npos ? narrow.size() : nextCode;
    if (end < following)
    {
      wide += fromBytes(narrow.c_str() + end, int(following - end), D);
      end = following;
    }
    at = end;
  }
  result = wide;
}

void oddbMTextToAnsi(OdAnsiString& result, const OdString& contents, OdDbDatabase* pDb,
                     const OdDbObjectId& textStyleId)
{
  result = OdAnsiString();
  if (contents.isEmpty()) return;
  const int D = drawingCodePage(pDb);
  const StyleFonts fonts = styleFonts(pDb, textStyleId);

  OdMTextIterator it(pDb, contents, D, nullptr, nullptr);
  it.setKeepCodes(true);
  it.setProcessFields(false);
  it.setBreakWideChars(true);
  TextProps base;
  if (!fonts.bigFontFileName.isEmpty()) base.m_style.setBigFontFileName(fonts.bigFontFileName);
  base.m_style.setVertical(false);
  base.m_style.setCodePage(OdUInt32(D));
  OdList<TextProps> fragments;
  TextPropsStack stack;
  stack.push_back(base);
  OdArray<ParagraphProps> paragraphs;
  it.process(fragments, stack, paragraphs, false);

  std::string out;
  for (const TextProps& f : fragments)
  {
    const int T = f.m_textLength > 0 ? f.m_textLength : 0;
    const int S = f.m_sourceLength > 0 ? f.m_sourceLength : 0;
    const int own = int(f.m_style.codePage());
    const bool otherPage = own != 0 && own != D;
    const OdString bigFont = f.m_style.bigFontFileName();
    int C = D;
    if (otherPage)
      C = own;
    else if (!bigFont.isEmpty())
      if (const int B = odCodePageFromBigFont(bigFont)) C = B;
    if (f.m_isStacked || T == 0 || T > S)
    {
      // Codes only, or a stack whose halves were joined: its source as written.
      if (S > 0) out += toBytes(f.m_sourceStart, S, f.m_isStacked ? C : D);
      continue;
    }
    std::string text = toBytes(f.m_textStart, T, bigFont.isEmpty() ? (otherPage ? own : D) : C);
    int u = 0;
    if (f.m_nbspAsCode)
    {
      std::string spaced;
      for (char ch : text)
      {
        if (ch == ' ')
        {
          spaced += "\\~";
          ++u;
        }
        else
          spaced += ch;
      }
      text.swap(spaced);
    }
    int codes = S - T - u;
    if (codes < 0) codes = 0;
    out += toBytes(f.m_sourceStart, codes, bigFont.isEmpty() ? 0 : D);
    out += text;
  }
  result = OdAnsiString(out.c_str(), int(out.size()), D);
}
