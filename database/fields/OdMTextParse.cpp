// The MText format-code parse: fragments, paragraph records and break marks from MText contents.
#include <climits>
#include <cmath>
#include <string>

#include "OdCodePage.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdFont.h"
#include "OdFontTable.h"
#include "OdInputLimits.h"
#include "OdMTextIterator.h"

namespace
{
typedef std::basic_string<OdChar> CharText;

// Number texts longer than this are absurd; the rest of such a number is read
// but not kept, so converting it stays cheap.
const int kMaxNumberText = 128;
// Heights beyond this are no text height a drawing can hold.
const double kMaxTextHeight = 1e10;
// Explicit tab stops kept from one paragraph code.
const unsigned kMaxTabStops = 1000;
const double kPi = 3.14159265358979323846;
const OdUInt16 kStrikeFlag = 0x0200;

// Characters that stay with a preceding wide character.
const OdChar kClinging[] = {0x002E, 0x003A, 0x003B, 0x3001, 0x3002, 0x17D6, 0x203C, 0x203D,
                            0x2047, 0x2048, 0x2049, 0x3005, 0x301C, 0x303C, 0x303B, 0x309C,
                            0x309D, 0x309E, 0x30A0, 0x30FB, 0x30FD, 0x30FE, 0xFE54, 0xFE55,
                            0xFF1A, 0xFF1B, 0xFF65, 0xFF70, 0xFF9E, 0xFF9F, 0xFE11, 0xFE12,
                            0xFE50, 0xFE51, 0xFF0C, 0xFE0E, 0xFF61, 0xFF64};

bool isClinging(int c)
{
  for (OdChar k : kClinging)
    if (int(k) == c) return true;
  return false;
}

bool isDigit(int c) { return c >= L'0' && c <= L'9'; }

int spanLength(const OdChar* from, const OdChar* to)
{
  if (!from || !to || to <= from) return 0;
  const std::ptrdiff_t n = to - from;
  return n > INT_MAX ? INT_MAX : int(n);
}

// A number text kept up to kMaxNumberText characters.
class NumberText
{
 public:
  void add(OdChar c)
  {
    if (m_text.size() < size_t(kMaxNumberText)) m_text.push_back(c);
  }
  OdString toString() const { return OdString(m_text.c_str(), int(m_text.size())); }

 private:
  CharText m_text;
};

// The value of a number text; 0 for texts that hold no finite number.
double finiteValue(const OdString& text, bool& finite)
{
  const double v = text.toDouble();
  finite = std::isfinite(v);
  return finite ? v : 0.0;
}

bool endsWithX(const OdString& text)
{
  const int n = text.getLength();
  return n > 0 && (text.getAt(n - 1) == L'x' || text.getAt(n - 1) == L'X');
}

OdChar symbolOf(OdChar letter, const TextProps& props)
{
  switch (letter)
  {
    case L'c':
    case L'C':
    {
      OdFont* pFont = props.m_style.getFont();
      return (pFont && pFont->hasCharacter(0x2205)) ? OdChar(0x2205) : OdChar(0x00D8);
    }
    case L'd':
    case L'D': return OdChar(0x00B0);
    case L'p':
    case L'P': return OdChar(0x00B1);
    default: return 0;
  }
}

// True when a field that starts at p (just after its "%<") ends before the
// text ends or another field starts.
bool fieldEndAhead(const OdChar* p)
{
  for (; p && *p; ++p)
  {
    if (p[0] == L'>' && p[1] == L'%') return true;
    if (p[0] == L'%' && p[1] == L'<') return false;
  }
  return false;
}

bool isDotName(const OdString& name)
{
  return name.isEmpty() || name == OdString(L".") || name == OdString(L"..");
}
}  // namespace

OdString replaceStackSymbols(const OdString& text, const TextProps& props)
{
  if (text.find(L'%') < 0) return text;
  CharText out;
  const OdChar* p = text.c_str();
  const int n = text.getLength();
  for (int i = 0; i < n; ++i)
  {
    if (p[i] == L'%' && i + 2 < n && p[i + 1] == L'%')
    {
      const OdChar symbol = symbolOf(p[i + 2], props);
      if (symbol)
      {
        out.push_back(symbol);
        i += 2;
        continue;
      }
    }
    out.push_back(p[i]);
  }
  return OdString(out.c_str(), int(out.size()));
}

// ---- Readers ----

OdString OdMTextIterator::readNumberText()
{
  NumberText number;
  OdChar c = nextRawChar();
  while (c == L' ' || c == L'\t') c = nextRawChar();
  if (c == L'+' || c == L'-')
  {
    number.add(c);
    c = nextRawChar();
  }
  bool dot = false, exponent = false, times = false;
  for (;; c = nextRawChar())
  {
    if (isDigit(c) || c == L'-')
    {
    }
    else if (c == L'.')
    {
      if (dot || exponent || times) break;
      dot = true;
    }
    else if (c == L'e' || c == L'E')
    {
      if (exponent) break;
      exponent = true;
    }
    else if (c == L'x' || c == L'X')
    {
      if (times) break;
      times = true;
    }
    else
      break;
    number.add(c);
  }
  if (c != L';') pushBack();
  return number.toString();
}

OdString OdMTextIterator::readPlainNumber()
{
  NumberText number;
  bool dot = false;
  for (OdChar c = nextRawChar();; c = nextRawChar())
  {
    if (c == L'.')
    {
      if (dot) break;
      dot = true;
    }
    else if (!(isDigit(c) || c == L'+' || c == L'-' || c == L'e'))
      break;
    number.add(c);
  }
  pushBack();
  return number.toString();
}

OdUInt32 OdMTextIterator::readUnsigned()
{
  OdUInt64 value = 0;
  OdChar c = nextRawChar();
  for (; isDigit(c); c = nextRawChar())
  {
    value = value * 10 + OdUInt64(c - L'0');
    if (value > 0xFFFFFFFFull) value = 0xFFFFFFFFull;  // saturates
  }
  if (c != 0 && c != L';' && c != L'|') pushBack();
  return OdUInt32(value);
}

double OdMTextIterator::readDouble() { return readNumberText().toDouble(); }

// ---- Code handlers ----

void OdMTextIterator::parseHeight(TextProps& props)
{
  const OdString text = readNumberText();
  double v = text.toDouble();
  if (endsWithX(text)) v *= props.m_style.textSize();
  if (std::isfinite(v) && v > 0.0 && v <= kMaxTextHeight) props.m_style.setTextSize(v);
}

void OdMTextIterator::parseWidthFactor(TextProps& props)
{
  const OdString text = readNumberText();
  double v = text.toDouble();
  if (endsWithX(text)) v *= props.m_style.xScale();
  if (!std::isfinite(v)) return;
  if (v < 0.1) v = 0.1;
  if (v > 10.0) v = 10.0;
  props.m_style.setXScale(v);
}

void OdMTextIterator::parseAlignment(TextProps& props)
{
  OdChar c = nextRawChar();
  bool negative = false;
  if (c == L'-' || c == L'+')
  {
    negative = c == L'-';
    c = nextRawChar();
  }
  OdInt64 value = 0;
  for (; isDigit(c); c = nextRawChar())
  {
    value = value * 10 + (c - L'0');
    if (value > INT_MAX) value = INT_MAX;
  }
  if (c != 0 && c != L';' && c != L'|') pushBack();
  props.m_alignment = negative ? 0 : int(value);
}

OdChar OdMTextIterator::parseFont(OdGiTextStyle& style, bool byFileName)
{
  CharText name, bigName;
  OdChar c = nextRawChar();
  for (; c && c != L',' && c != L';' && c != L'|'; c = nextRawChar())
    if (c != L'\r' && c != L'\n') name.push_back(c);
  if (c == L',')
    for (c = nextRawChar(); c && c != L';' && c != L'|'; c = nextRawChar()) bigName.push_back(c);
  bool bold = false, italic = false, haveCharset = false;
  int charset = 0, pitch = 0;
  while (c == L'|')
  {
    const OdChar option = nextRawChar();
    if (option == 0 || option == L';')
    {
      c = option;
      break;
    }
    OdUInt64 value = 0;
    for (c = nextRawChar(); c && c != L'|' && c != L';'; c = nextRawChar())
      if (isDigit(c) && value < 0x7FFFFFFF) value = value * 10 + OdUInt64(c - L'0');
    const int v = value > 0x7FFFFFFF ? 0x7FFFFFFF : int(value);
    switch (option)
    {
      case L'b': bold = v != 0; break;
      case L'i': italic = v != 0; break;
      case L'c':
        charset = v;
        haveCharset = true;
        break;
      case L'p': pitch = v; break;
      default: break;
    }
  }

  const OdGiTextStyle previous = style;
  bool failed = false;
  const OdString fontName(name.c_str(), int(name.size()));
  if (!fontName.isEmpty())
  {
    OdString extension = fontName.right(4);
    extension.makeUpper();
    const bool fileExtension = extension == OdString(L".SHX") || extension == OdString(L".TTF") ||
                               extension == OdString(L".TTC") || extension == OdString(L".OTF");
    if (fileExtension || byFileName)
    {
      // A drawing names a font file; it never chooses a folder.
      const OdString file = odFontFileNameOnly(fontName);
      if (isDotName(file))
        failed = true;
      else
        style.setFileName(file);
    }
    else
      style.setFont(fontName, bold, italic, charset, pitch);
  }
  else if (!style.typeface().isEmpty())
  {
    OdString typeface;
    bool wasBold = false, wasItalic = false;
    int oldCharset = 0, oldPitch = 0;
    style.font(typeface, wasBold, wasItalic, oldCharset, oldPitch);
    style.setFont(typeface, wasBold, wasItalic, oldCharset, oldPitch);
  }
  else
    style.setFileName(style.fileName());
  if (failed)
  {
    style = previous;
    return c;
  }
  if (haveCharset)
    if (const int codePage = odCodePageFromCharset(charset)) style.setCodePage(OdUInt32(codePage));
  style.setFlags(OdUInt16(style.flags() & ~0x01));
  if (!bigName.empty())
  {
    const OdString bigFile = odFontFileNameOnly(OdString(bigName.c_str(), int(bigName.size())));
    if (!isDotName(bigFile)) style.setBigFontFileName(bigFile);
  }
  if (m_bKeepCodes) return c;

  style.setStyleName(OdString());
  try
  {
    style.loadFontFiles(m_pDb);
    if (!style.getFont()) failed = true;
  }
  catch (const OdError&)
  {
    failed = true;
  }
  if (failed)
  {
    // A font that cannot be loaded leaves the text in the font it had.
    style = previous;
  }
  else if (bigName.empty() && style.getFont()->isShxFont() && !style.getBigFont() &&
           previous.getBigFont())
  {
    style.setBigFont(previous.getBigFont());
  }
  applyStyleFonts(style);
  return c;
}

void OdMTextIterator::parseStack(TextProps& props, OdList<TextProps>& fragments)
{
  fragments.push_back(props);
  TextProps& stacked = fragments.back();
  stacked.m_isStacked = true;
  stacked.m_stack = StackedTextData();
  CharText text;
  size_t upperLength = 0;
  OdChar separator = 0, alignChar = 0;
  for (;;)
  {
    const OdChar c = nextRawChar();
    if (c == 0 || c == L';') break;
    if (c == L'/' || c == L'#' || c == L'^')
    {
      upperLength = text.size();
      separator = c;
    }
    else if (c == L'~')
    {
      upperLength = text.size();
      separator = L'^';
      const OdChar a = nextRawChar();
      if (a == 0) break;
      alignChar = a;
    }
    else if (c == L'\\')
    {
      const OdChar literal = nextRawChar();
      if (literal == 0) break;
      text.push_back(literal);
    }
    else
      text.push_back(c);
  }
  OdString upper, lower;
  if (separator)
  {
    upper = OdString(text.c_str(), int(upperLength));
    lower = OdString(text.c_str() + upperLength, int(text.size() - upperLength));
  }
  else
  {
    upper = OdString(text.c_str(), int(text.size()));
    separator = L'^';
  }
  upper = replaceStackSymbols(upper, stacked);
  lower = replaceStackSymbols(lower, stacked);
  stacked.m_text = upper + lower;
  const OdChar* chars = stacked.m_text.c_str();
  stacked.m_stack.m_upper.set(chars, upper.getLength());
  stacked.m_stack.m_lower.set(chars + upper.getLength(), lower.getLength());
  stacked.m_stack.m_separator = separator;
  stacked.m_stack.m_alignChar = alignChar;
  stacked.m_textStart = chars;
  stacked.m_textLength = stacked.m_text.getLength();
  stacked.m_sourceLength = spanLength(stacked.m_sourceStart, position());
  stacked.m_isLineEnd = false;
  props.m_sourceStart = position();
  props.m_sourceLength = 0;
}

void OdMTextIterator::parseParagraph(ParagraphProps& p)
{
  if (p.m_extended)
  {
    parseParagraphEx(p);
    return;
  }
  for (;;)
  {
    const OdChar c = nextRawChar();
    if (c == 0 || c == L';') return;
    bool finite = false;
    switch (c)
    {
      case L',': break;
      case L'i':
      {
        const double v = finiteValue(readPlainNumber(), finite);
        if (finite) p.m_firstIndent = v;
        p.m_hasIndents = true;
        break;
      }
      case L'l':
      {
        const double v = finiteValue(readPlainNumber(), finite);
        if (finite) p.m_leftIndent = v;
        p.m_hasIndents = true;
        break;
      }
      case L't':
      {
        p.m_tabs.clear();
        for (;;)
        {
          const OdString number = readPlainNumber();
          const double v = finiteValue(number, finite);
          if (finite && !number.isEmpty() && p.m_tabs.size() < kMaxTabStops)
            p.m_tabs.push_back(TabStop(v, 0, true));
          const OdChar d = nextRawChar();
          if (d == L',') continue;
          if (d == 0 || d == L';') return;
          pushBack();
          break;
        }
        break;
      }
      case L'x':
        p.m_extended = true;
        parseParagraphEx(p);
        return;
      default:
        pushBack();
        parseParagraphEx(p);
        return;
    }
  }
}

void OdMTextIterator::parseParagraphEx(ParagraphProps& p)
{
  double lastValue = 1.0;
  bool valueRead = false;
  auto readValue = [&](bool scaled, double& target) {
    bool finite = false;
    double v = finiteValue(readPlainNumber(), finite);
    if (scaled) v *= m_dTextHeight;
    if (!finite || !std::isfinite(v)) return false;
    target = v;
    lastValue = v;
    valueRead = true;
    return true;
  };
  for (;;)
  {
    const OdChar c = nextRawChar();
    if (c == 0 || c == L';') return;
    if (c < L'a' || c > L't') continue;
    switch (c)
    {
      case L'a':
        if (readValue(true, p.m_spaceAfter)) p.m_hasSpaceAfter = true;
        break;
      case L'b':
        if (readValue(true, p.m_spaceBefore)) p.m_hasSpaceBefore = true;
        break;
      case L'i':
        readValue(p.m_extended, p.m_firstIndent);
        p.m_hasIndents = true;
        break;
      case L'l':
        readValue(p.m_extended, p.m_leftIndent);
        p.m_hasIndents = true;
        break;
      case L'r': readValue(p.m_extended, p.m_rightIndent); break;
      case L'q':
      {
        const OdChar k = nextRawChar();
        int alignment = 0;
        switch (k)
        {
          case L'l': alignment = 1; break;
          case L'c': alignment = 2; break;
          case L'r': alignment = 3; break;
          case L'j': alignment = 4; break;
          case L'd': alignment = 5; break;
          default: break;
        }
        if (k == 0 || k == L';') pushBack();
        if (alignment)
        {
          p.m_alignment = alignment;
          p.m_hasAlignment = true;
        }
        else
          p.m_hasAlignment = false;
        break;
      }
      case L's':
      {
        const OdChar k = nextRawChar();
        int kind = 0;
        switch (k)
        {
          case L'e': kind = 1; break;
          case L'a': kind = 2; break;
          case L'm': kind = 3; break;
          default: break;
        }
        if (kind)
        {
          double v = 0.0;
          if (readValue(false, v))
          {
            p.m_spacingKind = kind;
            p.m_spacingValue = v;
            p.m_hasSpacing = true;
            m_nLineSpacingStyle = kind;
          }
          break;
        }
        if (k == 0 || k == L';') pushBack();
        if (m_nLineSpacingStyle)
        {
          p.m_hasSpacing = true;
          p.m_spacingKind = m_nLineSpacingStyle;
          p.m_spacingValue = valueRead ? lastValue : 1.0;
        }
        else
          p.m_hasSpacing = false;
        break;
      }
      case L't':
      {
        p.m_tabs.clear();
        int kind = 0;
        for (;;)
        {
          OdChar k = nextRawChar();
          if (k == L'c')
            kind = 1;
          else if (k == L'r')
            kind = 2;
          else if (k == L'D')
          {
            const OdChar d = nextRawChar();
            if (d == L'.')
              kind = 3;
            else if (d == L',')
              kind = 4;
            else if (d == L' ')
              kind = 5;
            else if (d == 0)
              return;
          }
          else if (k == 0 || k == L';')
            return;
          else
          {
            pushBack();
            if (p.m_tabs.isEmpty()) kind = 0;
          }
          const OdString number = readPlainNumber();
          bool finite = false;
          double v = finiteValue(number, finite);
          if (p.m_extended) v *= m_dTextHeight;
          if (finite && std::isfinite(v) && !number.isEmpty() && p.m_tabs.size() < kMaxTabStops)
            p.m_tabs.push_back(TabStop(v, kind, true));
          const OdChar d = nextRawChar();
          if (d == L',') continue;
          if (d == 0 || d == L';') return;
          if (number.isEmpty() && !(k == L'c' || k == L'r' || k == L'D'))
          {
            // Neither a kind nor a value: the entry list is over.
            pushBack();
            break;
          }
          pushBack();
          break;
        }
        break;
      }
      default: break;
    }
  }
}

// ---- Fragment builders ----

void OdMTextIterator::startTextAt(TextProps& props, const OdChar* at)
{
  props.m_textStart = at;
  props.m_textLength = 0;
}

void OdMTextIterator::applyStyleFonts(const OdGiTextStyle& style)
{
  setFonts(style.getFont(), style.getBigFont());
}

void OdMTextIterator::closeFragment(TextProps& props, bool lineEnd, OdList<TextProps>& fragments)
{
  if (props.m_textStart)
  {
    if (!props.m_text.isEmpty())
    {
      props.m_text += OdString(props.m_textStart, spanLength(props.m_textStart, m_pPrev));
      props.m_textStart = props.m_text.c_str();
      props.m_textLength = props.m_text.getLength();
    }
    else
      props.m_textLength = spanLength(props.m_textStart, m_pPrev);
  }
  else if (!lineEnd)
    return;
  props.m_sourceLength = spanLength(props.m_sourceStart, m_pPrev);
  props.m_isLineEnd = lineEnd;
  fragments.push_back(props);
  props.m_formatChanged = false;
  props.m_isLineEnd = false;
  props.m_isCjk = false;
  props.m_text = OdString();
  props.m_textStart = nullptr;
  props.m_textLength = 0;
  props.m_sourceStart = m_pPrev;
  props.m_sourceLength = 0;
}

namespace
{
// Appends a mark fragment that covers the source up to `end` and starts the
// next source span at `next`.
TextProps& appendMark(TextProps& props, const OdChar* end, const OdChar* next,
                      OdList<TextProps>& fragments)
{
  props.m_sourceLength = spanLength(props.m_sourceStart, end);
  props.m_text = OdString();
  props.m_textStart = nullptr;
  props.m_textLength = 0;
  fragments.push_back(props);
  props.m_sourceStart = next;
  props.m_sourceLength = 0;
  return fragments.back();
}
}  // namespace

void OdMTextIterator::addLineBreak(TextProps& props, OdList<TextProps>& fragments)
{
  appendMark(props, position(), position(), fragments).m_lineBreak = true;
}

void OdMTextIterator::addTab(TextProps& props, OdList<TextProps>& fragments)
{
  props.m_formatChanged = true;
  TextProps& mark = appendMark(props, m_bKeepCodes ? position() : m_pPrev, position(), fragments);
  mark.m_tab = true;
}

void OdMTextIterator::addParagraphBreak(TextProps& props, OdList<TextProps>& fragments,
                                        OdArray<ParagraphProps>& paragraphs)
{
  TextProps& mark = appendMark(props, position(), position(), fragments);
  mark.m_lineBreak = true;
  mark.m_paragraphBreak = true;
  m_nLineSpacingStyle = 0;
  const ParagraphProps next = paragraphs.isEmpty() ? ParagraphProps() : paragraphs.last();
  paragraphs.push_back(next);
}

void OdMTextIterator::addColumnBreak(TextProps& props, OdList<TextProps>& fragments,
                                     OdArray<ParagraphProps>& paragraphs)
{
  TextProps& mark = appendMark(props, position(), position(), fragments);
  mark.m_lineBreak = true;
  mark.m_columnBreak = true;
  m_nLineSpacingStyle = 0;
  const ParagraphProps next = paragraphs.isEmpty() ? ParagraphProps() : paragraphs.last();
  paragraphs.push_back(next);
}

// ---- Look-ahead ----

bool OdMTextIterator::noTabOrParagraphAhead()
{
  for (;;)
  {
    const OdChar c = nextRawChar();
    if (c == 0) return true;
    if (c == L'\t') return false;
    if (c != L'\\') continue;
    const OdChar letter = nextRawChar();
    if (letter == 0) return true;
    if (letter != L'p') continue;
    const OdChar first = nextRawChar();
    if (first == 0) return true;
    if (first != L';') return false;
  }
}

bool OdMTextIterator::hasStrikeCodeAhead()
{
  for (;;)
  {
    const OdChar c = nextRawChar();
    if (c == 0) return false;
    if (c != L'\\') continue;
    const OdChar letter = nextRawChar();
    if (letter == 0) return false;
    if (letter == L'K' || letter == L'k') return true;
  }
}

// ---- The parse ----

void OdMTextIterator::handleCode(OdList<TextProps>& fragments, TextPropsStack& stack,
                                 OdArray<ParagraphProps>& paragraphs)
{
  TextProps& top = stack.back();
  closeFragment(top, false, fragments);
  const OdChar* codeStart = m_pPrev;
  const OdChar letter = nextRawChar();
  bool mark = letter != L'P';
  bool compareWithLast = false;
  switch (letter)
  {
    case L'A':
    case L'a': parseAlignment(top); break;
    case L'C':
    {
      const double v = readNumberText().toDouble();
      const int index = (std::isfinite(v) && v >= 0.0 && v < 258.0) ? int(v) : 256;
      top.m_color.setColorIndex(OdInt16(index));
      compareWithLast = true;
      break;
    }
    case L'c':
    {
      const OdUInt32 v = readUnsigned();
      top.m_color.setRGB(OdUInt8(v & 0xFF), OdUInt8((v >> 8) & 0xFF), OdUInt8((v >> 16) & 0xFF));
      compareWithLast = true;
      break;
    }
    case L'F': parseFont(top.m_style, true); break;
    case L'f': parseFont(top.m_style, false); break;
    case L'H':
    case L'h': parseHeight(top); break;
    case L'K':
    case L'k':
      top.m_style.setFlags(letter == L'K' ? OdUInt16(top.m_style.flags() | kStrikeFlag)
                                          : OdUInt16(top.m_style.flags() & ~kStrikeFlag));
      top.m_hasStrike = letter == L'K';
      break;
    case L'L':
    case L'l':
      top.m_style.setUnderlined(letter == L'L');
      top.m_hasUnderline = letter == L'L';
      break;
    case L'O':
    case L'o':
      top.m_style.setOverlined(letter == L'O');
      top.m_hasOverline = letter == L'O';
      break;
    case L'N': addColumnBreak(top, fragments, paragraphs); break;
    case L'P': addParagraphBreak(top, fragments, paragraphs); break;
    case L'p':
    {
      if (paragraphs.isEmpty()) paragraphs.push_back(ParagraphProps());
      parseParagraph(paragraphs.last());
      if (m_bKeepCodes)
      {
        // The code travels as a fragment of its own, without text.
        startTextAt(top, position());
        m_pPrev = position();
        closeFragment(top, false, fragments);
      }
      else
        top.m_sourceStart = position();
      break;
    }
    case L'Q':
    case L'q':
    {
      const double degrees = readDouble();
      const double radians = degrees * kPi / 180.0;
      if (std::isfinite(degrees) && std::isfinite(radians)) top.m_style.setObliquingAngle(radians);
      compareWithLast = true;
      break;
    }
    case L'S':
    case L's': parseStack(top, fragments); break;
    case L'T':
    case L't':
    {
      const double v = readDouble();
      if (std::isfinite(v)) top.m_style.setTrackingPercent(v);
      break;
    }
    case L'W':
    case L'w': parseWidthFactor(top); break;
    case L'\\':
    case L'{':
    case L'}':
      // The character itself, as a fragment of its own.
      startTextAt(top, m_pCharStart);
      m_pPrev = position();
      closeFragment(top, false, fragments);
      break;
    case L'%':
    {
      // The backslash alone, then the '%' as ordinary text.
      const OdChar* percent = m_pCharStart;
      startTextAt(top, codeStart);
      m_pPrev = percent;
      closeFragment(top, false, fragments);
      startTextAt(stack.back(), percent);
      break;
    }
    default:
      // Not a code: the backslash and the letter stay in the text.
      startTextAt(top, codeStart);
      break;
  }
  if (!mark) return;
  TextProps& next = stack.back();
  next.m_formatChanged = true;
  if (compareWithLast && !fragments.empty() && next.sameFormat(fragments.back(), true))
    next.m_formatChanged = false;
}

bool OdMTextIterator::process(OdList<TextProps>& fragments, TextPropsStack& stack,
                              OdArray<ParagraphProps>& paragraphs, bool raw)
{
  if (stack.empty()) stack.push_back(TextProps());
  m_dTextHeight = stack.back().m_style.textSize();
  ParagraphProps first;
  first.m_defaultTab = 4.0 * m_dTextHeight;
  paragraphs.push_back(first);
  stack.back().m_sourceStart = position();
  m_pPrev = position();
  m_ignoredGroups = 0;

  bool markerProduced = false;
  bool inField = false;
  bool afterNbsp = false;
  for (;;)
  {
    const int c = nextChar();
    m_pPrev = m_pCharStart;
    const bool nbspBefore = afterNbsp;
    afterNbsp = c == 0x00A0;
    TextProps& top = stack.back();

    if (c == 0)
    {
      if (percentVSeen())
      {
        // A line separator: the fragment ends, then an end-of-line marker.
        closeFragment(top, false, fragments);
        closeFragment(top, true, fragments);
        markerProduced = true;
        continue;
      }
      const OdChar* at = position();
      if (!at || *at == 0) break;
      // A code that reads as 0 inside the text is kept as text.
      if (!top.m_textStart) startTextAt(top, m_pPrev);
      continue;
    }

    if (inField)
    {
      const OdChar* at = position();
      if (c == L'>' && at && *at == L'%')
      {
        if (!top.m_textStart) startTextAt(top, m_pPrev);
        closeFragment(top, false, fragments);
        nextRawChar();
        m_pPrev = m_pCharStart;
        stack.back().m_formatChanged = true;
        stack.back().m_isField = false;
        inField = false;
      }
      else if (c != L'\\' && !top.m_textStart)
        startTextAt(top, m_pPrev);
      continue;
    }

    if (c == L'%' && m_bProcessFields)
    {
      const OdChar* at = position();
      if (at && *at == L'<' && fieldEndAhead(at + 1))
      {
        closeFragment(top, false, fragments);
        nextRawChar();
        stack.back().m_formatChanged = true;
        stack.back().m_isField = true;
        inField = true;
        continue;
      }
    }

    if (raw)
    {
      switch (c)
      {
        case L'\n':
          closeFragment(top, false, fragments);
          if (markerProduced) addLineBreak(top, fragments);
          break;
        case L'\r':
          closeFragment(top, false, fragments);
          addLineBreak(top, fragments);
          break;
        case L' ':
          if (!top.m_textStart) startTextAt(top, m_pPrev);
          m_pPrev = position();
          closeFragment(top, false, fragments);
          break;
        default:
          if (!top.m_textStart) startTextAt(top, m_pPrev);
          break;
      }
      continue;
    }

    switch (c)
    {
      case L'\t':
        top.m_formatChanged = true;
        closeFragment(top, false, fragments);
        addTab(top, fragments);
        continue;
      case L'\n':
        closeFragment(top, false, fragments);
        addLineBreak(top, fragments);
        continue;
      case L'\r': closeFragment(top, false, fragments); continue;
      case L' ':
      {
        if (!top.m_textStart) startTextAt(top, m_pPrev);
        while (nextChar() == L' ')
        {
        }
        pushBack();
        m_pPrev = position();
        afterNbsp = false;
        closeFragment(top, false, fragments);
        continue;
      }
      case L'%':
      {
        const OdChar* at = position();
        const OdChar symbol = (at && at[0] == L'%') ? symbolOf(at[1], top) : OdChar(0);
        if (symbol)
        {
          if (top.m_textStart)
            top.m_text += OdString(top.m_textStart, spanLength(top.m_textStart, m_pPrev));
          top.m_text += symbol;
          nextRawChar();
          nextRawChar();
          top.m_textStart = position();
          continue;
        }
        break;
      }
      case L'\\': handleCode(fragments, stack, paragraphs); continue;
      case L'{':
        closeFragment(top, false, fragments);
        if (int(stack.size()) - 1 >= OdInputLimits::kMaxMTextGroupNesting)
        {
          ++m_ignoredGroups;
          continue;
        }
        {
          const TextProps copy = top;
          stack.push_back(copy);
        }
        stack.back().m_formatChanged = true;
        continue;
      case L'}':
        closeFragment(top, false, fragments);
        if (m_ignoredGroups > 0)
        {
          --m_ignoredGroups;
          continue;
        }
        if (stack.size() > 1)
        {
          const OdChar* sourceStart = top.m_sourceStart;
          stack.pop_back();
          TextProps& outer = stack.back();
          outer.m_sourceStart = sourceStart;
          outer.m_formatChanged = true;
          applyStyleFonts(outer.m_style);
        }
        continue;
      case 0x200E:
      case 0x200F: closeFragment(top, false, fragments); continue;
      default: break;
    }

    // An ordinary character.
    if (m_bBreakWideChars)
    {
      if (m_bLastWide)
      {
        // After a no-break space the wide character stays with what precedes it.
        if (!nbspBefore)
        {
          closeFragment(top, false, fragments);
          startTextAt(top, m_pPrev);
        }
        top.m_isCjk = true;
      }
      else if (top.m_isCjk && !nbspBefore && c != L',' && !isClinging(c))
      {
        closeFragment(top, false, fragments);
        startTextAt(top, m_pPrev);
        top.m_isCjk = false;
      }
    }
    if (!top.m_textStart) startTextAt(top, m_pPrev);
  }

  TextProps& top = stack.back();
  if (!top.m_textStart) startTextAt(top, m_pPrev);
  closeFragment(top, false, fragments);
  return markerProduced;
}
