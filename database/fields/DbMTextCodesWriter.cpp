// MText format-code writer: turns fragments, paragraph settings and stacks back into codes the parse reads.
#include "DbMTextCodesWriter.h"

#include <cmath>

#include "DbMTextCodesMeasure.h"
#include "DbMTextLayoutRecords.h"
#include "OdMTextIterator.h"
#include "OdNumberText.h"

namespace
{
const double kEqualTol = 1e-10;
const double kPi = 3.14159265358979323846;
const OdUInt16 kStrikeFlag = 0x0200;

bool differ(double a, double b) { return std::fabs(a - b) > kEqualTol; }

// Fixed notation with five decimals; what is not finite is written as 0.
OdString fixed5(double value)
{
  return odFormatDouble(std::isfinite(value) ? value : 0.0, 'f', 5, 0);
}

// "%f" followed by trimNumberText.
OdString trimmed(double value)
{
  return trimNumberText(odFormatDouble(std::isfinite(value) ? value : 0.0, 'f', 6, 0));
}

OdString decimal(long long value)
{
  OdString text;
  text.format(L"%lld", value);
  return text;
}

// A ratio of two positive sizes; 1 when the base is no size.
double ratio(double value, double base)
{
  return std::fabs(base) > kEqualTol ? value / base : 1.0;
}

bool sameFonts(const OdGiTextStyle& a, const OdGiTextStyle& b)
{
  if (a.getFont() != b.getFont() || a.getBigFont() != b.getBigFont()) return false;
  // Two names may resolve to one substitute font; the names still differ.
  OdString ta, tb;
  bool ba = false, ia = false, bb = false, ib = false;
  int ca = 0, pa = 0, cb = 0, pb = 0;
  a.font(ta, ba, ia, ca, pa);
  b.font(tb, bb, ib, cb, pb);
  return ta == tb && ba == bb && ia == ib && a.fileName().iCompare(b.fileName()) == 0 &&
         a.bigFontFileName().iCompare(b.bigFontFileName()) == 0;
}

bool isStackCodeChar(OdChar c)
{
  return c == L'\\' || c == L';' || c == L'/' || c == L'#' || c == L'^' || c == L'~';
}

void appendEscapedHalf(OdString& out, const TextSpan& half)
{
  const OdChar* p = half.start();
  for (int i = 0; p && i < half.length(); ++i)
  {
    if (isStackCodeChar(p[i])) out += L'\\';
    out += p[i];
  }
}
}  // namespace

OdString trimNumberText(const OdString& text)
{
  if (text.find(L'.') < 0) return text;
  int n = text.getLength();
  while (n > 0 && text.getAt(n - 1) == L'0') --n;
  if (n > 0 && text.getAt(n - 1) == L'.') --n;
  return text.left(n) + OdString(L",");
}

OdString buildFontCode(const OdGiTextStyle& style)
{
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  style.font(typeface, bold, italic, charset, pitch);
  if (typeface.isEmpty())
  {
    // Named by file: the parse reads "\F" names as file names whatever their
    // extension.
    if (style.fileName().isEmpty()) return OdString();
    OdString code = OdString(L"\\F") + style.fileName();
    if (!style.bigFontFileName().isEmpty()) code += OdString(L",") + style.bigFontFileName();
    return code + OdString(L";");
  }
  OdString code = OdString(L"\\f") + typeface;
  if (!style.bigFontFileName().isEmpty()) code += OdString(L",") + style.bigFontFileName();
  code += OdString(L"|b") + decimal(bold ? 1 : 0) + OdString(L"|i") + decimal(italic ? 1 : 0) +
          OdString(L"|c") + decimal(charset) + OdString(L"|p") + decimal(pitch) + OdString(L";");
  return code;
}

OdString buildFormatCodes(const TextProps& fragment, const TextRun& base)
{
  const OdGiTextStyle& f = fragment.m_style;
  const OdGiTextStyle& b = base.m_style;
  OdString codes;
  if (fragment.m_alignment != base.m_alignment)
    codes += OdString(L"\\A") + decimal(fragment.m_alignment) + OdString(L";");
  if (!sameFonts(f, b)) codes += buildFontCode(f);
  if (differ(f.textSize(), b.textSize()))
    codes += OdString(L"\\H") + fixed5(ratio(f.textSize(), b.textSize())) + OdString(L"x;");
  if (differ(f.obliquingAngle(), b.obliquingAngle()))
    codes += OdString(L"\\Q") + fixed5(f.obliquingAngle() * 180.0 / kPi) + OdString(L";");
  if (differ(f.xScale(), b.xScale()))
    codes += OdString(L"\\W") + fixed5(ratio(f.xScale(), b.xScale())) + OdString(L"x;");
  if (differ(f.trackingPercent(), b.trackingPercent()))
    codes += OdString(L"\\T") + fixed5(f.trackingPercent()) + OdString(L";");
  if (fragment.m_hasUnderline != b.isUnderlined())
    codes += fragment.m_hasUnderline ? OdString(L"\\L") : OdString(L"\\l");
  if (fragment.m_hasOverline != b.isOverlined())
    codes += fragment.m_hasOverline ? OdString(L"\\O") : OdString(L"\\o");
  if (fragment.m_hasStrike != ((b.flags() & kStrikeFlag) != 0))
    codes += fragment.m_hasStrike ? OdString(L"\\K") : OdString(L"\\k");
  if (fragment.m_color != base.m_color)
  {
    const OdCmEntityColor& c = fragment.m_color;
    if (c.colorMethod() == OdCmEntityColor::kByACI || c.colorMethod() == OdCmEntityColor::kByLayer ||
        c.colorMethod() == OdCmEntityColor::kByBlock)
      codes += OdString(L"\\C") + decimal(c.colorIndex()) + OdString(L";");
    else if (c.colorMethod() == OdCmEntityColor::kByColor)
    {
      const OdUInt32 rgb = c.color();
      const OdUInt32 red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
      codes += OdString(L"\\c") + decimal(red + green * 256 + blue * 65536) + OdString(L";");
    }
  }
  return codes;
}

void appendFragmentCodes(OdString& out, const TextProps& fragment, const TextProps*& openGroup,
                         const TextRun& base)
{
  bool inGroup = false;
  if (openGroup)
  {
    if (fragment.sameFormat(*openGroup, false) && sameFonts(fragment.m_style, openGroup->m_style))
      inGroup = true;
    else
    {
      out += L'}';
      openGroup = nullptr;
    }
  }
  if (!inGroup)
  {
    const OdString codes = buildFormatCodes(fragment, base);
    if (!codes.isEmpty())
    {
      out += L'{';
      out += codes;
      openGroup = &fragment;
    }
  }
  // Characters the parse reads as codes are escaped: the backslash and the
  // braces that would open or close a group.
  const OdChar* p = fragment.m_textStart;
  for (int i = 0; p && i < fragment.m_textLength; ++i)
  {
    if (p[i] == L'\\' || p[i] == L'{' || p[i] == L'}') out += L'\\';
    out += p[i];
  }
}

OdString buildParagraphCode(const ParagraphProps& p, bool classic)
{
  OdString code = classic ? OdString(L"\\p") : OdString(L"\\px");
  double u = 0.25 * p.m_defaultTab;
  if (classic || !(std::fabs(u) > kEqualTol) || !std::isfinite(u)) u = 1.0;
  if (p.m_hasIndents || p.m_firstIndent != 0.0) code += OdString(L"i") + trimmed(p.m_firstIndent / u);
  if (p.m_hasIndents || p.m_leftIndent != 0.0) code += OdString(L"l") + trimmed(p.m_leftIndent / u);
  if (!classic)
  {
    if (p.m_rightIndent != 0.0) code += OdString(L"r") + trimmed(p.m_rightIndent / u);
    if (p.m_hasSpaceBefore) code += OdString(L"b") + trimmed(p.m_spaceBefore / u);
    if (p.m_hasSpaceAfter) code += OdString(L"a") + trimmed(p.m_spaceAfter / u);
    if (p.m_hasSpacing)
    {
      static const OdChar kKinds[] = {L'*', L'e', L'a', L'm'};
      const OdChar kind =
          (p.m_spacingKind >= 0 && p.m_spacingKind <= 3) ? kKinds[p.m_spacingKind] : L'*';
      code += OdString(L"s");
      code += kind;
      code += trimmed(p.m_spacingValue);
    }
    if (p.m_hasAlignment)
    {
      static const OdChar kLetters[] = {L'*', L'l', L'c', L'r', L'j', L'd'};
      code += OdString(L"q");
      if (p.m_alignment >= 0 && p.m_alignment <= 5) code += kLetters[p.m_alignment];
      code += OdString(L",");
    }
  }
  if (!p.m_tabs.isEmpty())
  {
    code += OdString(L"t");
    for (const TabStop& stop : p.m_tabs)
    {
      // The extended form carries each stop's kind; the classic form only
      // positions, which the parse reads as left stops.
      if (!classic)
      {
        switch (stop.m_kind)
        {
          case 1: code += OdString(L"c"); break;
          case 2: code += OdString(L"r"); break;
          case 3: code += OdString(L"D."); break;
          case 4: code += OdString(L"D,"); break;
          case 5: code += OdString(L"D "); break;
          default: break;
        }
      }
      code += trimmed(stop.m_position / u);
    }
  }
  if (code.getLength() < 4) return OdString();
  code.setAt(code.getLength() - 1, L';');
  return code;
}

namespace
{
// The advance of n spaces in the style.
double spacesWidth(const OdGiTextStyle& style, OdDbDatabase* pDb, int n)
{
  const OdString spaces(L' ', n);
  OdGePoint3d minPoint, maxPoint, endPoint;
  odMTextTextExtents(pDb, style, spaces.c_str(), n, 0, minPoint, maxPoint, endPoint);
  return endPoint.x;
}
}  // namespace

OdString buildSpacingCode(const OdGiTextStyle& style, OdDbDatabase* pDb, bool stretch,
                          double width)
{
  const double w = spacesWidth(style, pDb, 1);
  if (!(w > 1e-5) || !std::isfinite(width)) return OdString();
  if (!stretch) return OdString(L"\\pi") + fixed5(width) + OdString(L";");
  const double r = width / w;
  if (!(r >= 0.1) || !std::isfinite(r)) return OdString();
  OdString code = OdString(L"{") + buildFontCode(style) + OdString(L"\\W");
  if (r >= 10.0)
  {
    // A run of spaces keeps the width factor within its range (at most 10).
    const double tens = std::trunc(r) / 10.0;
    const int n = tens >= 100000.0 ? 100000 : int(std::trunc(tens));
    const double runWidth = spacesWidth(style, pDb, n + 1);
    code += fixed5(runWidth > 1e-5 ? width / runWidth : 1.0) + OdString(L";") +
            OdString(L' ', n + 1) + OdString(L"}");
  }
  else
    code += fixed5(r) + OdString(L"; }");
  return code;
}

OdString buildSpaceFiller(const OdGiTextStyle& style, OdDbDatabase* pDb, double width)
{
  const double w = spacesWidth(style, pDb, 1);
  if (!(w > 1e-5)) return OdString();
  const double t = width - 0.5 * w;
  if (!(t > 1e-5) || !std::isfinite(t)) return OdString();
  const double count = std::ceil(t / w);
  const int n = count < 1.0 ? 1 : (count > 100000.0 ? 100000 : int(count));
  return OdString(L' ', n);
}

OdString buildStackCode(const OdString& prefix, const StackedTextData& stack)
{
  OdString code = prefix + OdString(L"\\S");
  // An alignment character goes first: its "~" also splits the halves, and
  // the separator after the upper half moves the split back.
  if (stack.m_alignChar)
  {
    code += L'~';
    code += stack.m_alignChar;
  }
  appendEscapedHalf(code, stack.m_upper);
  code += stack.m_separator ? stack.m_separator : OdChar(L'^');
  appendEscapedHalf(code, stack.m_lower);
  code += L';';
  return code;
}

OdString rescaleHeightCodes(OdMTextIterator& it, double height)
{
  OdString out;
  const bool scale = std::isfinite(height) && std::fabs(height) > kEqualTol;
  for (;;)
  {
    const OdChar c = it.nextRawChar();
    if (c == 0) break;
    if (c != L'\\')
    {
      out += c;
      continue;
    }
    const OdChar letter = it.nextRawChar();
    if (letter != L'H' && letter != L'h')
    {
      out += c;
      if (letter == 0) break;
      out += letter;
      continue;
    }
    const OdChar* before = it.position();
    const OdString number = it.readNumberText();
    const OdChar* after = it.position();
    const int n = number.getLength();
    const bool relative = n > 0 && (number.getAt(n - 1) == L'x' || number.getAt(n - 1) == L'X');
    if (relative || !scale)
    {
      // Copied as written, its own characters included.
      out += c;
      out += letter;
      if (before && after > before) out += OdString(before, int(after - before));
      continue;
    }
    out += OdString(L"\\H") + fixed5(number.toDouble() / height) + OdString(L"x;");
  }
  return out;
}
