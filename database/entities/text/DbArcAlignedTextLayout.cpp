// Arc-aligned text: the characters placed one by one along the arc, their cache and their drawing.
#include "OdDbArcAlignedTextImpl.h"

#include <algorithm>
#include <cmath>

#include "DbEntityFieldSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdFont.h"
#include "OdGiContextForDbDatabase.h"
#include "OdStaticRxObject.h"
#include "OdTextIterator.h"

using namespace entity_fields;

namespace
{
const double kTwoPi = 6.283185307179586;

// The arc sine of a ratio brought into [-1, 1]: a spacing or a character
// wider than the baseline circle gives a half turn instead of no number.
double boundedAsin(double ratio)
{
  return std::asin(std::max(-1.0, std::min(1.0, ratio)));
}

// The characters of a text as the iterator reads them (an escape stays one
// character), with their codes.
void splitCharacters(const OdString& text, int codePage, OdFont* pFont, OdArray<OdString>& pieces,
                     OdArray<int>& codes)
{
  if (text.isEmpty()) return;
  OdTextIterator it(text.c_str(), text.getLength(), true, codePage, pFont, nullptr);
  // Every character takes at least one code unit: the loop ends.
  for (int guard = text.getLength(); guard >= 0; --guard)
  {
    const OdChar* before = it.readPosition();
    const int code = it.nextChar();
    const OdChar* after = it.readPosition();
    if (code == 0 || after <= before) break;
    pieces.push_back(OdString(before, int(after - before)));
    codes.push_back(code);
    if (it.isAtEnd()) break;
  }
}

void drawCharacter(OdGiWorldGeometry& geometry, const OdArcAlignedChar& c, const OdGiTextStyle& style)
{
  geometry.text(c.position, OdGeVector3d::kZAxis, c.direction, c.text.c_str(), c.text.getLength(), true, &style);
  if (c.hasUnderline)
  {
    const OdGePoint3d points[2] = {c.underlineStart, c.underlineEnd};
    geometry.polyline(2, points, nullptr, -1);
  }
}

// The drawing of the context when it is a drawing database; the entity's
// own when the context has none.
OdDbDatabase* drawingDatabaseOf(OdGiWorldDraw* pWd, OdDbDatabase* pOwn)
{
  OdGiContext* pContext = pWd->context();
  OdDbBaseDatabase* pBase = pContext ? pContext->database() : nullptr;
  if (!pBase) return pOwn;
  OdDbDatabase* pDb = kindOf<OdDbDatabase>(pBase);
  if (!pDb) throw OdError_NotThatKindOfClass(pBase->getRxClass(), OdDbDatabase::classDesc());
  return pDb;
}
}  // namespace

void OdDbArcAlignedTextImpl::draw(const OdDbArcAlignedText* pText, OdGiWorldDraw* pWd)
{
  (void)pText;
  OdDbTextStyleTableRecordPtr pRecord;
  {
    OdDbObjectPtr pObject = textStyleId().openObject(kOpenForRead);
    if (!pObject.isNull())
    {
      OdDbTextStyleTableRecord* pStyle = kindOf<OdDbTextStyleTableRecord>(pObject.get());
      if (!pStyle) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbTextStyleTableRecord::classDesc());
      pRecord = pStyle;
    }
  }
  double h = OdGiTextStyle::textSize();
  if (std::fabs(h) <= 1e-10 && !pRecord.isNull()) h = pRecord->textSize();

  // The drawing style of the characters.
  OdGiTextStyle style;
  style.set(OdGiTextStyle::typeface(), OdGiTextStyle::bigFontFileName(), false, false, false, h,
            OdGiTextStyle::xScale(), OdGiTextStyle::obliquingAngle(), 0.0, false, false);
  if (!pRecord.isNull()) style.setStyleName(pRecord->name());
  if (!OdGiTextStyle::isShxFont())
  {
    // A TrueType request: the entity's typeface, else the style's font.
    if (OdGiTextStyle::typeface().isEmpty())
    {
      if (!pRecord.isNull())
      {
        OdString typeface;
        bool bold = false, italic = false;
        int charset = 0, pitchAndFamily = 0;
        pRecord->font(typeface, bold, italic, charset, pitchAndFamily);
        if (typeface.isEmpty())
          style.setFileName(pRecord->fileName());
        else
          style.setFont(typeface, bold, italic, charset, pitchAndFamily);
      }
    }
    else
      style.setFont(OdGiTextStyle::typeface(), isBold(), isItalic(), charset(), pitchAndFamily());
  }
  else if (style.fileName().isEmpty() && !pRecord.isNull())
    style.setFileName(pRecord->fileName());
  OdDbDatabase* pDb = drawingDatabaseOf(pWd, m_pDatabase);
  style.setCodePage(OdUInt32(pDb ? pDb->getDWGCODEPAGE() : 0));
  style.loadFontFiles(pDb);

  OdGiWorldGeometry& geometry = pWd->geometry();
  geometry.pushModelTransform(OdGeMatrix3d::translation(m_center.asVector()) * OdGeMatrix3d::planeToWorld(m_normal));
  try
  {
    if (!m_charCache.isEmpty())
    {
      for (unsigned int i = 0; i < m_charCache.length(); ++i) drawCharacter(geometry, m_charCache[i], style);
    }
    else
    {
      // Layout ------------------------------------------------------------
      OdArray<OdString> pieces;
      OdArray<int> codes;
      splitCharacters(m_textString, int(style.codePage()), style.getFont(), pieces, codes);
      const int a0Code = m_alignment;
      double a0 = m_startAngle, a1 = m_endAngle;
      int d = (m_textDirection == 1 || m_textDirection == 2) ? m_textDirection : 2;
      double r = m_arcSide == 1 ? m_radius + m_offsetFromArc : m_radius - m_offsetFromArc - h;
      if (d == 2) r += h;
      // Angles, radius and size must be numbers, and the baseline circle must
      // exist; otherwise nothing is drawn and nothing kept.
      if (!pieces.isEmpty() && std::isfinite(a0) && std::isfinite(a1) && std::isfinite(r) && std::isfinite(h) &&
          r > 0.0)
      {
        if (a0 > a1)
        {
          a1 += kTwoPi * std::ceil((a0 - a1) / kTwoPi);
          if (a0 > a1) a1 += kTwoPi;
        }
        int a = a0Code;
        const double cs = a == 1 ? 0.0 : m_charSpacing;
        if (d == 2 && (a == 2 || a == 3)) a = 5 - a;

        // The order of the characters, reversed when asked.
        if (m_reversedCharOrder != 0)
        {
          std::reverse(pieces.begin(), pieces.end());
          std::reverse(codes.begin(), codes.end());
        }

        OdStaticRxObject<OdGiContextForDbDatabase> measuring;
        measuring.setDatabase(pDb);
        double total = 0.0;
        OdArcAlignedCharArray chars;
        chars.reserve(pieces.length());
        for (unsigned int i = 0; i < pieces.length(); ++i)
        {
          OdArcAlignedChar c;
          c.text = pieces[i];
          OdGePoint3d minPoint, maxPoint, endPoint;
          measuring.textExtentsBox(style, c.text.c_str(), c.text.getLength(), 4, minPoint, maxPoint, &endPoint);
          c.width = codes[i] == 32 ? 0.0 : maxPoint.x - minPoint.x;
          c.advance = endPoint.x;
          c.leftEdge = minPoint.x;
          c.distance = std::sqrt(r * r + (c.width / 2) * (c.width / 2));
          c.chordAngle = 2 * boundedAsin(c.width / (2 * c.distance));
          total += 2 * boundedAsin((c.width + cs) / (2 * c.distance));
          chars.push_back(c);
        }

        double p0 = 0.0, p1 = 0.0;
        switch (a)
        {
          case 1:
            p0 = a0 + (m_startAngle > m_endAngle ? (m_leftOffset + m_rightOffset) : m_rightOffset) / r;
            p1 = a1 - m_leftOffset / r;
            break;
          case 2:
            total -= 2 * boundedAsin(cs / (2 * r));
            if (d == 2) total -= chars.last().chordAngle;
            p1 = a1 - m_leftOffset / r;
            p0 = p1 - total;
            break;
          case 3:
            total -= 2 * boundedAsin(cs / (2 * r));
            p0 = a0 + m_rightOffset / r;
            p1 = p0 + total;
            break;
          case 4:
            total -= 2 * boundedAsin(cs / (2 * r));
            p0 = a0 + (a1 - a0) / 2 - total / 2;
            p1 = p0 + total;
            break;
          default:
            break;
        }
        OdGeVector3d direction = OdGeVector3d::kXAxis;
        direction.rotateBy(d == 2 ? p0 : p1, OdGeVector3d::kZAxis);
        const double s = d == 2 ? 1.0 : -1.0;
        const unsigned int n = chars.length();
        const double gap = n >= 2 ? (p1 - p0 - chars[0].chordAngle) / double(n - 1) : 0.0;
        OdFont* pFont = style.getFont();
        const bool underlined = OdGiTextStyle::isUnderlined();
        for (unsigned int k = 0; k < n; ++k)
        {
          OdArcAlignedChar& c = chars[k];
          const double half = std::atan(c.width / 2 / r);
          OdGeVector3d tangent = direction.crossProduct(OdGeVector3d::kZAxis);
          tangent.rotateBy(s * half, OdGeVector3d::kZAxis);
          c.direction = -s * tangent;
          c.position = OdGePoint3d::kOrigin + direction * c.distance;
          if (underlined)
          {
            c.hasUnderline = true;
            const double u = pFont ? pFont->getUnderlinePos(h) : -0.2 * h;
            OdGeVector3d across = c.direction.crossProduct(-OdGeVector3d::kZAxis);
            if (!across.isZeroLength()) across.normalize();
            const OdGePoint3d base = c.position + across * u;
            OdGeVector3d along = c.direction;
            if (!along.isZeroLength()) along.normalize();
            if (!pFont || pFont->isShxFont())
            {
              c.underlineStart = base + along * c.leftEdge;
              c.underlineEnd = c.underlineStart + along * c.width;
            }
            else
            {
              c.underlineStart = base + along * (c.leftEdge > 0 ? 0.0 : c.leftEdge);
              c.underlineEnd = c.underlineStart + along * c.advance;
            }
          }
          drawCharacter(geometry, c, style);
          double step = 0.0;
          if (a == 1)
            step = k + 1 < n ? c.chordAngle / 2 - chars[k + 1].chordAngle / 2 + gap : 0.0;
          else
            step = 2 * boundedAsin((c.width + cs) / (2 * c.distance));
          direction.rotateBy(s * step, OdGeVector3d::kZAxis);
        }
        m_charCache = chars;
      }
    }
  }
  catch (...)
  {
    geometry.popModelTransform();
    throw;
  }
  geometry.popModelTransform();
}

bool OdDbArcAlignedText::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  OdDbArcAlignedTextImpl::getImpl(this)->draw(this, pWd);
  return true;
}
