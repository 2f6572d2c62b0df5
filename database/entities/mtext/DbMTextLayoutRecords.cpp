// Operations of the MText layout records: spans, paragraph settings, format comparison, text axes and alignment.
#include "DbMTextLayoutRecords.h"

#include <cmath>

#include "Ge/OdGeMatrix3d.h"

namespace
{
const double kEqualTol = 1e-10;

bool differ(double a, double b) { return std::fabs(a - b) > kEqualTol; }

const OdUInt16 kStrikeFlag = 0x0200;
}  // namespace

OdString TextSpan::toString() const
{
  if (!m_start || m_length <= 0) return OdString();
  return OdString(m_start, m_length);
}

TextRun::TextRun() {}

OdString TextProps::fragmentText() const
{
  if (!m_textStart || m_textLength <= 0) return OdString();
  return OdString(m_textStart, m_textLength);
}

bool TextProps::sameFormat(const TextProps& other, bool strict) const
{
  if (m_isStackUpper || m_isStackLower || other.m_isStackUpper || other.m_isStackLower)
    return false;
  if (m_color != other.m_color || m_alignment != other.m_alignment) return false;
  const OdGiTextStyle& a = m_style;
  const OdGiTextStyle& b = other.m_style;
  if (differ(a.obliquingAngle(), b.obliquingAngle()) ||
      differ(a.trackingPercent(), b.trackingPercent()) || differ(a.xScale(), b.xScale()) ||
      differ(a.textSize(), b.textSize()))
    return false;
  if (a.getFont() != b.getFont() || a.getBigFont() != b.getBigFont()) return false;
  if (strict)
    return a.isUnderlined() == b.isUnderlined() && a.isOverlined() == b.isOverlined() &&
           (a.flags() & kStrikeFlag) == (b.flags() & kStrikeFlag);
  return m_hasUnderline == other.m_hasUnderline && m_hasOverline == other.m_hasOverline &&
         m_hasStrike == other.m_hasStrike;
}

// ---- Paragraph settings ----

double ParagraphProps::spaceBefore() const
{
  if (!m_hasSpaceBefore) return 0.0;
  return std::fabs(m_spaceBefore) <= kEqualTol ? m_defaultTab / 16.0 : m_spaceBefore;
}

double ParagraphProps::spaceAfter() const
{
  if (!m_hasSpaceAfter) return 0.0;
  return std::fabs(m_spaceAfter) <= kEqualTol ? m_defaultTab / 16.0 : m_spaceAfter;
}

double ParagraphProps::firstLineStart() const
{
  const double start = m_firstIndent + m_leftIndent;
  return start < 0.0 ? 0.0 : start;
}

bool ParagraphProps::nextTabStop(TabStop& out, bool defaultOnly, double minimum,
                                 double position) const
{
  out = TabStop(0.0, 0, false);
  const double d = m_defaultTab;
  double f = 0.0;
  if (d > 1e-5)
  {
    // trunc of a huge quotient stays a double; no integer conversion.
    f = std::trunc(position / d + 1.0) * d;
    if (minimum > f || (std::fabs(minimum - position) <= kEqualTol &&
                        std::fabs(position - f) <= kEqualTol))
      f += d;
  }
  else
    f = minimum + 1e-5;
  if (defaultOnly)
  {
    out.m_position = f;
    return true;
  }
  for (const TabStop& stop : m_tabs)
  {
    if (stop.m_position > position)
    {
      if (stop.m_position > minimum + 1e-5)
      {
        out = stop;
        return true;
      }
      break;
    }
  }
  out = TabStop(f, 0, false);
  return true;
}

// ---- Alignment and axes ----

int oddbMTextHorizontalAlignment(int attachment)
{
  switch (attachment)
  {
    case 2:
    case 5:
    case 8: return 1;
    case 3:
    case 6:
    case 9: return 2;
    default: return 0;
  }
}

int oddbMTextVerticalAlignment(int attachment)
{
  switch (attachment)
  {
    case 4:
    case 5:
    case 6: return 2;
    case 7:
    case 8:
    case 9: return 1;
    default: return 3;
  }
}

void oddbMTextTextAxes(const OdGeVector3d& direction, const OdGeVector3d& normal,
                       bool viewOriented, bool tileMode, const OdGeMatrix3d* pEyeToModel,
                       OdGeVector3d& xAxis, OdGeVector3d& yAxis, OdGeVector3d& zAxis)
{
  if (!viewOriented)
  {
    xAxis = direction;
    zAxis = normal;
  }
  else if (tileMode || !pEyeToModel)
  {
    xAxis = OdGeVector3d::kXAxis;
    zAxis = OdGeVector3d::kZAxis;
  }
  else
  {
    // The 3x3 part only: directions do not move with the translation.
    const OdGeMatrix3d& m = *pEyeToModel;
    xAxis = OdGeVector3d(m.entry[0][0], m.entry[1][0], m.entry[2][0]);
    zAxis = OdGeVector3d(m.entry[0][2], m.entry[1][2], m.entry[2][2]);
  }
  yAxis = zAxis.crossProduct(xAxis);
  if (!yAxis.isZeroLength()) yAxis.normalize();
}
