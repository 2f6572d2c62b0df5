// MText fragment measurement: text boxes, trailing spaces, decoration ranges, stacked fractions and tab stops.
#include "DbMTextCodesMeasure.h"

#include <algorithm>
#include <cmath>

#include "DbMTextCodesObliqueExtents.h"
#include "DbMTextLayoutRecords.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdGiContextForDbDatabase.h"
#include "OdStaticRxObject.h"

namespace
{
const double kEqualTol = 1e-10;
const OdUInt16 kStrikeFlag = 0x0200;
const double kSin35 = 0.5735765089253603;
const double kCos35 = 0.8191519934719051;

// The style with its fonts loaded; false when they cannot be.
bool loadedStyle(OdDbDatabase* pDb, const OdGiTextStyle& style, OdGiTextStyle& loaded)
{
  loaded = style;
  if (loaded.getFont()) return true;
  try
  {
    loaded.loadFontFiles(pDb);
  }
  catch (const OdError&)
  {
    return false;
  }
  return loaded.getFont() != nullptr;
}

bool isShx(const OdGiTextStyle& style)
{
  OdFont* pFont = style.getFont();
  return style.isShxFont() && (!pFont || pFont->isShxFont());
}

double underlinePos(const OdGiTextStyle& style, double h)
{
  OdFont* pFont = style.getFont();
  return pFont ? pFont->getUnderlinePos(h) : -0.2 * h;
}

double overlinePos(const OdGiTextStyle& style, double h)
{
  OdFont* pFont = style.getFont();
  return pFont ? pFont->getOverlinePos(h) : 1.2 * h;
}

bool holds(const OdChar* text, int length, OdChar c)
{
  for (int i = 0; text && i < length; ++i)
    if (text[i] == c) return true;
  return false;
}

bool holdsBigFontEscape(const OdChar* text, int length)
{
  for (int i = 0; text && i + 3 < length; ++i)
    if (text[i] == L'\\' && (text[i + 1] == L'M' || text[i + 1] == L'm') && text[i + 2] == L'+' &&
        text[i + 3] == L'0')
      return true;
  return false;
}

struct Box
{
  OdGePoint3d min, max, end;
};

Box request(OdDbDatabase* pDb, const OdGiTextStyle& style, const OdChar* text, int length,
            OdUInt32 flags)
{
  Box box;
  odMTextTextExtents(pDb, style, text, length, flags, box.min, box.max, box.end);
  return box;
}

// What a stacked half measures to.
struct HalfSize
{
  double inkWidth = 0.0, width = 0.0, height = 0.0, leftInk = 0.0, rightInk = 0.0;
  double obliqueLeft = 0.0, obliqueRight = 0.0, endPos = 0.0;
};

HalfSize measureHalf(const TextProps& stacked, OdDbDatabase* pDb, const OdChar* text, int length,
                     double angle)
{
  TextProps half;
  static_cast<TextRun&>(half) = static_cast<const TextRun&>(stacked);
  half.m_style.setObliquingAngle(angle);
  half.m_textStart = text;
  half.m_textLength = length;
  HalfSize size;
  if (length <= 0) return size;
  half.measure(pDb, true);
  size.inkWidth = half.m_inkWidth;
  size.width = half.m_extWidth;
  size.height = half.m_extHeight;
  size.leftInk = half.m_extMin.x;
  size.rightInk = half.m_extMax.x;
  size.obliqueLeft = half.m_obliqueLeft;
  size.obliqueRight = half.m_obliqueRight;
  size.endPos = half.m_endPos;
  return size;
}

// Length of the text up to and including the first c, or -1.
int prefixThrough(const TextSpan& span, OdChar c)
{
  for (int i = 0; span.start() && i < span.length(); ++i)
    if (span.start()[i] == c) return i + 1;
  return -1;
}
}  // namespace

void odMTextTextExtents(OdDbDatabase* pDb, const OdGiTextStyle& style, const OdChar* text,
                        int length, OdUInt32 flags, OdGePoint3d& minPoint, OdGePoint3d& maxPoint,
                        OdGePoint3d& endPoint)
{
  minPoint = maxPoint = endPoint = OdGePoint3d::kOrigin;
  OdGiTextStyle loaded;
  if (!text || length <= 0 || !loadedStyle(pDb, style, loaded)) return;
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(pDb);
  context.textExtentsBox(loaded, text, length, flags, minPoint, maxPoint, &endPoint);
}

bool odMTextObliqueExtents(OdDbDatabase* pDb, const OdGiTextStyle& style, const OdChar* text,
                           int length, OdUInt32 flags, OdGePoint3d& minPoint, OdGePoint3d& maxPoint)
{
  OdGiTextStyle loaded;
  if (!text || length <= 0 || !loadedStyle(pDb, style, loaded)) return false;
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(pDb);
  OdStaticRxObject<OdGiForObliqueExtCalc> calculator;
  calculator.setContext(&context);
  OdGePoint3d end = OdGePoint3d::kOrigin;
  context.drawText(&calculator, end, text, length, &loaded, flags);
  return calculator.getExtents(minPoint, maxPoint);
}

// ---- TextProps ----

void TextProps::measure(OdDbDatabase* pDb, bool decorationsInBox)
{
  if (m_isStacked)
  {
    const bool vertical = m_style.isVertical();
    m_style.setVertical(false);
    measureStack(pDb);
    if (vertical)
    {
      const double h = m_style.textSize();
      const double total = m_stack.m_totalHeight;
      const double g = 0.5 * total - (h / 6.0 + m_stack.m_lowerHeight);
      m_extHeight = std::max(m_stack.m_upperWidth, m_stack.m_lowerWidth);
      m_lineHeight = m_stack.m_maxInkWidth;
      m_extWidth = m_inkWidth = total + g;
      m_extMax.x = m_extHeight;
      m_endPos = g - 0.5 * h;
      m_trailingSpaces = 0.0;
    }
    m_style.setVertical(vertical);
    return;
  }
  if (!m_textStart || m_textLength <= 0) return;

  const OdChar* text = m_textStart;
  const int n = m_textLength;
  const double h = m_style.textSize();
  const double a = m_style.obliquingAngle();
  const bool angleSet = std::fabs(a) > kEqualTol;
  const bool vertical = m_style.isVertical();
  const bool shx = isShx(m_style);
  const bool underline = m_style.isUnderlined();
  const bool overline = m_style.isOverlined();
  m_style.setUnderlined(false);
  m_style.setOverlined(false);
  OdUInt32 F = decorationsInBox ? kMTextExtentsDecorations : 0;

  if (vertical)
  {
    const Box full = request(pDb, m_style, text, n, F | kMTextExtentsFull);
    m_endPos = full.end.y;
    m_extWidth = full.max.y - full.min.y;
    m_extHeight = full.max.x - full.min.x;
    const Box ink = request(pDb, m_style, text, n, F);
    m_inkLeft = ink.min.x;
    m_lineHeight = ink.max.x - ink.min.x;
    if (shx)
    {
      m_inkWidth = -ink.min.y;
      if (holds(text, n, 0x00A0)) m_lineHeight = m_extHeight;
    }
    else
    {
      m_inkWidth = ink.max.y - ink.min.y;
      m_lineHeight = ink.end.x;
    }
  }
  else
  {
    if (m_style.getBigFont() && holdsBigFontEscape(text, n)) F |= kMTextExtentsBigFontEscape;
    const Box full = request(pDb, m_style, text, n, F | kMTextExtentsFull);
    m_extMin = full.min;
    m_extMax = full.max;
    m_endPos = full.end.x;
    m_extWidth = std::max(full.end.x, full.max.x);
    if (overline) m_extMax.y = std::max(m_extMax.y, 1.2 * h);
    if (underline) m_extMin.y = std::min(m_extMin.y, underlinePos(m_style, h));
    m_extHeight = m_lineHeight = m_extMax.y - m_extMin.y;
    if (shx)
    {
      Box ink = request(pDb, m_style, text, n, F);
      if (angleSet && ink.min.x > kEqualTol)
      {
        OdGePoint3d lo, hi;
        if (odMTextObliqueExtents(pDb, m_style, text, n, F, lo, hi))
        {
          ink.min = lo;
          ink.max = hi;
        }
      }
      if (text[0] != L' ') m_extMin.x = std::max(0.0, ink.min.x);
      if (text[n - 1] != 0x3000) m_extMax.x = ink.max.x;
      m_endPos = m_extWidth = std::max(m_endPos, m_extMax.x);
    }
    else
    {
      if (m_extMax.y > h && m_extMin.y > h / 3.0)
      {
        m_extMax.y = h;
        m_lineHeight = h;
      }
      if (text[0] == 0x3000) m_extMax.x = 0.0;
    }
    if (text[0] == 0x00A0) m_extMin.x = 0.0;
    m_inkWidth = m_extMax.x - m_extMin.x;
  }

  m_trailingSpaces = 0.0;
  if (text[n - 1] == L' ')
  {
    int trimmed = n;
    while (trimmed > 0 && text[trimmed - 1] == L' ') --trimmed;
    if (trimmed == 0)
      m_trailingSpaces = m_extWidth;
    else if (vertical)
    {
      const Box word = request(pDb, m_style, text, trimmed, F | kMTextExtentsFull);
      m_trailingSpaces = m_extWidth - (word.max.y - word.min.y);
    }
    else
    {
      const Box word = request(pDb, m_style, text, trimmed, F);
      m_extMax.x = word.max.x;
      m_trailingSpaces = m_extWidth - (word.max.x - word.min.x);
    }
  }
  if (!vertical && !shx && angleSet) m_extMin.x = 0.0;
  if (!vertical)
  {
    m_style.setUnderlined(underline);
    m_style.setOverlined(overline);
  }
  computeDecorations();
}

void TextProps::computeDecorations()
{
  const bool underline = m_style.isUnderlined();
  const bool overline = m_style.isOverlined();
  const bool strike = (m_style.flags() & kStrikeFlag) != 0;
  if (m_style.isVertical() || (!underline && !overline && !strike)) return;
  const double h = m_style.textSize();
  const double a = m_style.obliquingAngle();
  const double t = std::fabs(a) > kEqualTol ? std::tan(a) : 0.0;
  const double s = t * h;
  const bool shx = isShx(m_style);
  if (!shx)
  {
    if (s < 0.0)
      m_obliqueLeft = s;
    else
      m_obliqueRight = s;
    m_extWidth += std::fabs(s);
  }
  else if (s < 0.0)
    m_obliqueLeft = s;
  else
    m_obliqueRight = std::max(0.0, m_extMax.x - m_endPos);
  auto range = [&](double pos, double& from, double& to) {
    if (shx)
    {
      from = std::min(m_extMin.x, 0.0);
      to = m_endPos;
    }
    else
    {
      from = t * pos;
      to = t * pos + std::max(m_endPos, m_extMax.x);
    }
  };
  if (underline || strike) range(underlinePos(m_style, h), m_underlineFrom, m_underlineTo);
  if (overline) range(overlinePos(m_style, h), m_overlineFrom, m_overlineTo);
}

void TextProps::measureStack(OdDbDatabase* pDb)
{
  StackedTextData& st = m_stack;
  const double h = m_style.textSize();
  const double a = m_style.obliquingAngle();
  const bool angleSet = std::fabs(a) > kEqualTol;
  const bool shx = isShx(m_style);
  m_isStacked = false;

  HalfSize up = measureHalf(*this, pDb, st.m_upper.start(), st.m_upper.length(), a);
  HalfSize lo = measureHalf(*this, pDb, st.m_lower.start(), st.m_lower.length(), a);
  st.m_upperInkWidth = up.inkWidth;
  st.m_lowerInkWidth = lo.inkWidth;
  st.m_upperWidth = up.width;
  st.m_lowerWidth = lo.width;
  st.m_upperHeight = up.height;
  st.m_lowerHeight = lo.height;
  st.m_totalHeight = up.height + lo.height;
  st.m_alignOffset = 0.0;
  m_obliqueLeft = m_obliqueRight = 0.0;

  if (st.m_separator == L'#')
  {
    st.m_maxInkWidth = m_inkWidth = lo.inkWidth + up.width;
    m_extWidth = up.rightInk - up.leftInk + lo.width + h / 3.0 - lo.leftInk;
    if (angleSet)
    {
      const double s = std::tan(a) * h;
      double k = 0.0, e = 0.0;
      if (s < 0.0)
      {
        const HalfSize upright =
            measureHalf(*this, pDb, st.m_lower.start(), st.m_lower.length(), 0.0);
        k = upright.rightInk - lo.rightInk;
        e = upright.endPos;
      }
      if (shx)
        m_extWidth = h / 3.0 + (up.rightInk - up.leftInk) +
                     (s < 0.0 ? e - lo.leftInk - s - k : lo.rightInk - lo.leftInk);
      else
      {
        up.leftInk += up.obliqueLeft;
        lo.leftInk += lo.obliqueLeft;
        if (s < 0.0)
          m_extWidth = 1.4 * h / 3.0 + up.rightInk - up.leftInk + h / 3.0 + lo.rightInk - lo.leftInk;
        else
        {
          m_extWidth = 1.4 * h / 12.0 + s + up.rightInk - up.leftInk + h / 3.0 + lo.rightInk + s -
                       lo.leftInk;
          up.rightInk += s;
        }
      }
    }
  }
  else
  {
    double X = 0.0, E = 0.0;
    if (st.m_alignChar)
    {
      const int nu = prefixThrough(st.m_upper, st.m_alignChar);
      const int nl = prefixThrough(st.m_lower, st.m_alignChar);
      if (nu > 0 && nl > 0)
      {
        const double w1 = measureHalf(*this, pDb, st.m_upper.start(), nu, a).width;
        const double w2 = measureHalf(*this, pDb, st.m_lower.start(), nl, a).width;
        st.m_alignOffset = w1 - w2;
        if (std::fabs(st.m_alignOffset) > kEqualTol)
        {
          X = std::max(w1, w2) + std::max(up.width - w1, lo.width - w2);
          E = std::max(0.0, X - std::max(up.width, lo.width));
        }
      }
    }
    const bool upperWider = up.width >= lo.width;
    const HalfSize& wider = upperWider ? up : lo;
    st.m_maxInkWidth = m_inkWidth = std::max(up.inkWidth, lo.inkWidth);
    m_extWidth = std::max(up.width, lo.width) - wider.leftInk;
    m_extMax.x = std::max(up.rightInk, lo.rightInk);
    if (angleSet)
    {
      const double s = std::tan(a) * h;
      if (shx)
      {
        const TextSpan& span = upperWider ? st.m_upper : st.m_lower;
        const HalfSize upright = measureHalf(*this, pDb, span.start(), span.length(), 0.0);
        if (s < 0.0)
          m_extWidth = std::max(up.width, lo.width) + std::fabs(s) -
                       std::min(up.leftInk, lo.leftInk) - (upright.rightInk - wider.rightInk);
        else
          m_extWidth = wider.rightInk - upright.leftInk;
      }
      else
      {
        up.inkWidth += up.obliqueRight - up.obliqueLeft;
        lo.inkWidth += lo.obliqueRight - lo.obliqueLeft;
        up.leftInk += up.obliqueLeft;
        lo.leftInk += lo.obliqueLeft;
        st.m_maxInkWidth = m_inkWidth = std::max(up.inkWidth, lo.inkWidth);
        m_extWidth = m_inkWidth + std::fabs(s);
        st.m_upperInkWidth = up.inkWidth;
        st.m_lowerInkWidth = lo.inkWidth;
      }
    }
    m_extWidth = std::max(m_extWidth, X);
    m_inkWidth += E;
    m_extMax.x += E;
    st.m_totalHeight += h / 3.0;
  }
  if (st.m_upper.length() > 0 && st.m_upper.start()[0] == L' ') up.leftInk = 0.0;
  if (st.m_lower.length() > 0 && st.m_lower.start()[0] == L' ') lo.leftInk = 0.0;
  st.m_upperLeftInk = up.leftInk;
  st.m_lowerLeftInk = lo.leftInk;
  st.m_upperRightInk = up.rightInk;
  st.m_lowerRightInk = lo.rightInk;
  m_extMin.x = std::min(up.leftInk, lo.leftInk);
  // A stack is as tall as its two halves and the gap between them.
  m_extHeight = m_lineHeight = st.m_totalHeight;
  m_endPos = m_extWidth;
  m_trailingSpaces = 0.0;
  m_isStacked = true;
}

double TextProps::splitStack(TextRun& upper, TextRun& lower) const
{
  const StackedTextData& st = m_stack;
  for (TextRun* run : {&upper, &lower})
  {
    run->m_style = m_style;
    run->m_style.setVertical(false);
    run->m_color = m_color;
    run->m_alignment = m_alignment;
    run->m_runArray = m_runArray;
    run->m_extentsValid = false;
    run->m_isStackUpper = run == &upper;
    run->m_isStackLower = run == &lower;
    run->m_hasUnderline = run->m_hasOverline = false;
  }
  upper.m_text = st.m_upper.toString();
  lower.m_text = st.m_lower.toString();
  upper.m_width = st.m_upperWidth;
  upper.m_height = st.m_upperHeight;
  lower.m_width = st.m_lowerWidth;
  lower.m_height = st.m_lowerHeight;

  const OdGePoint3d& P = m_position;
  const double T = st.m_totalHeight;
  const double H = m_style.textSize();
  const bool upperEmpty = st.m_upper.length() <= 0;
  const bool lowerEmpty = st.m_lower.length() <= 0;
  OdGePoint3d lineStart, lineEnd;
  if (st.m_separator == L'#')
  {
    const double upperInk = st.m_upperRightInk - st.m_upperLeftInk;
    upper.m_position = OdGePoint3d(P.x - st.m_upperLeftInk, P.y + 0.5 * T + (lowerEmpty ? H / 6.0 : 0.0), P.z);
    lower.m_position = OdGePoint3d(P.x + upperInk + H / 3.0 - st.m_lowerLeftInk,
                                   P.y - (upperEmpty ? H / 6.0 : 0.0), P.z);
    const OdGePoint3d centre(P.x + upperInk + H / 6.0,
                             P.y + 0.5 * T + ((upperEmpty || lowerEmpty) ? H / 6.0 : 0.0), P.z);
    lineStart = OdGePoint3d(centre.x - H * kSin35, centre.y - H * kCos35, P.z);
    lineEnd = OdGePoint3d(centre.x + H * kSin35, centre.y + H * kCos35, P.z);
  }
  else
  {
    const bool upperInk = st.m_upperInkWidth > kEqualTol;
    const bool lowerInk = st.m_lowerInkWidth > kEqualTol;
    double t = P.y + 0.5 * T;
    if (m_alignment == 2)
    {
      if (!upperInk || !lowerInk) t = P.y + H / 6.0;
    }
    else if (m_alignment == 0)
    {
      if (lowerInk && !upperInk)
        t = P.y + H / 6.0 + st.m_lowerHeight;
      else if (!lowerInk)
        t = P.y + H / 6.0;
    }
    double xl = P.x, xu = P.x;
    const double W = st.m_maxInkWidth;
    if (st.m_separator == L'/')
    {
      xl = P.x + 0.5 * (W - st.m_lowerInkWidth);
      xu = P.x + 0.5 * (W - st.m_upperInkWidth);
    }
    if (st.m_alignOffset < 0.0)
      xu += -st.m_alignOffset;
    else if (st.m_alignOffset > 0.0)
      xl += st.m_alignOffset;
    lower.m_position = OdGePoint3d(xl - st.m_lowerLeftInk, t - H / 6.0 - st.m_lowerHeight, P.z);
    const bool raise = std::fabs(st.m_lowerHeight) > kEqualTol || m_alignment == 1;
    upper.m_position =
        OdGePoint3d(xu - st.m_upperLeftInk, raise ? P.y + H / 6.0 + 0.5 * T : P.y + H / 3.0, P.z);
    lineStart = OdGePoint3d(P.x, t, P.z);
    lineEnd = OdGePoint3d(P.x + W, t, P.z);
  }
  if (st.m_separator == L'/' || st.m_separator == L'#')
  {
    if (!upperEmpty)
    {
      upper.m_hasUnderline = true;
      upper.m_underlineStart = lineStart;
      upper.m_underlineEnd = lineEnd;
    }
    else
    {
      lower.m_hasOverline = true;
      lower.m_overlineStart = lineStart;
      lower.m_overlineEnd = lineEnd;
    }
  }
  return st.m_lowerHeight;
}

double TextProps::leftBearing() const
{
  return isShx(m_style) ? m_extMin.x : std::max(0.0, m_extMin.x);
}

double TextProps::overhang() const
{
  return m_style.isVertical() ? 0.0 : std::max(0.0, m_endPos - m_extMax.x);
}

bool TextProps::hasText() const
{
  if (!m_isStacked) return m_textLength > 0;
  return m_stack.m_upper.length() > 0 || m_stack.m_lower.length() > 0;
}

double TextProps::lineHeight(bool measured) const
{
  if (measured) return m_lineHeight;
  if (m_isStacked) return m_stack.m_totalHeight;
  return std::max(m_style.textSize(), m_lineHeight);
}

double TextProps::rowHeight(bool measured) const
{
  if (measured) return m_lineHeight;
  if (m_isStacked) return m_stack.m_totalHeight;
  return m_style.textSize();
}

// ---- TextRun ----

void TextRun::computeExtents(OdDbDatabase* pDb)
{
  if (m_extentsValid) return;
  m_extentsValid = true;
  OdGiTextStyle style = m_style;
  if (!m_isStackUpper && !m_isStackLower)
  {
    style.setUnderlined(m_hasUnderline);
    style.setOverlined(m_hasOverline);
  }
  style.setFlags(m_hasStrike ? OdUInt16(style.flags() | kStrikeFlag)
                             : OdUInt16(style.flags() & ~kStrikeFlag));
  OdGePoint3d lo, hi, end;
  odMTextTextExtents(pDb, style, m_text.c_str(), m_text.getLength(), kMTextExtentsDecorations, lo,
                     hi, end);
  m_minPoint = m_position + lo.asVector();
  m_maxPoint = m_position + hi.asVector();
  if (!m_isStackUpper && !m_isStackLower)
  {
    m_width = hi.x - lo.x;
    m_height = hi.y - lo.y;
    m_advance = end.x;
  }
}

void TextRun::setExtentsFrom(const TextProps& fragment)
{
  m_minPoint = m_position + fragment.m_extMin.asVector();
  m_maxPoint = m_position + fragment.m_extMax.asVector();
  m_width = m_maxPoint.x - m_minPoint.x;
  m_height = m_maxPoint.y - m_minPoint.y;
  m_advance = fragment.m_endPos;
}

void TextRun::transformBy(const OdGeMatrix3d& matrix)
{
  m_position.transformBy(matrix);
  if (m_hasUnderline)
  {
    m_underlineStart.transformBy(matrix);
    m_underlineEnd.transformBy(matrix);
  }
  if (m_hasOverline)
  {
    m_overlineStart.transformBy(matrix);
    m_overlineEnd.transformBy(matrix);
  }
  if (m_hasStrike)
  {
    m_strikeStart.transformBy(matrix);
    m_strikeEnd.transformBy(matrix);
  }
}

void TextRun::setUnderlineFrom(const TextProps& fragment)
{
  if (!m_style.isUnderlined()) return;
  const double y = m_position.y + underlinePos(m_style, m_style.textSize());
  m_underlineStart = OdGePoint3d(m_position.x + fragment.m_underlineFrom, y, m_position.z);
  m_underlineEnd = OdGePoint3d(m_position.x + fragment.m_underlineTo, y, m_position.z);
  m_hasUnderline = true;
  m_style.setUnderlined(false);
}

void TextRun::setOverlineFrom(const TextProps& fragment)
{
  if (!m_style.isOverlined()) return;
  const double y = m_position.y + overlinePos(m_style, m_style.textSize());
  m_overlineStart = OdGePoint3d(m_position.x + fragment.m_overlineFrom, y, m_position.z);
  m_overlineEnd = OdGePoint3d(m_position.x + fragment.m_overlineTo, y, m_position.z);
  m_hasOverline = true;
  m_style.setOverlined(false);
}

void TextRun::setStrikeFrom(const TextProps& fragment)
{
  if (!(m_style.flags() & kStrikeFlag)) return;
  const double y = m_position.y + 0.5 * m_style.textSize();
  m_strikeStart = OdGePoint3d(m_position.x + fragment.m_underlineFrom, y, m_position.z);
  m_strikeEnd = OdGePoint3d(m_position.x + fragment.m_underlineTo, y, m_position.z);
  m_hasStrike = true;
  m_style.setFlags(OdUInt16(m_style.flags() & ~kStrikeFlag));
}

void drawStackedFragment(const TextProps& fragment, OdGiCommonDraw* pDraw, OdDbDatabase* pDb,
                         const OdGeMatrix3d& matrix)
{
  if (!pDraw) return;
  TextRun upper, lower;
  fragment.splitStack(upper, lower);
  upper.transformBy(matrix);
  lower.transformBy(matrix);
  pDraw->subEntityTraits().setTrueColor(fragment.m_color);
  const OdGeVector3d normal = matrix.getCsZAxis();
  const OdGeVector3d direction = matrix.getCsXAxis();
  OdGiGeometry& geometry = pDraw->rawGeometry();
  for (TextRun* run : {&upper, &lower})
  {
    OdGiTextStyle style;
    if (!loadedStyle(pDb, run->m_style, style)) continue;
    if (run->m_text.getLength() > 0)
      geometry.text(run->m_position, normal, direction, run->m_text.c_str(),
                    run->m_text.getLength(), true, &style);
    if (run == &upper && upper.m_hasUnderline)
    {
      const OdGePoint3d line[2] = {upper.m_underlineStart, upper.m_underlineEnd};
      geometry.polyline(2, line);
    }
    if (run == &lower && lower.m_hasOverline)
    {
      const OdGePoint3d line[2] = {lower.m_overlineStart, lower.m_overlineEnd};
      geometry.polyline(2, line);
    }
  }
}
