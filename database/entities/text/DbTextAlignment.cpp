// Single-line text: the alignment computation, the text box and bounding points, closing and drawing.
#include <cmath>

#include "DbAnnotativeDrawing.h"
#include "DbEntityFieldSupport.h"
#include "DbTextAnnotation.h"
#include "DbTextPending.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiTextStyle.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdDbDatabase.h"
#include "OdDbTextImpl.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdFont.h"
#include "OdGiContextForDbDatabase.h"
#include "OdStaticRxObject.h"

namespace
{
const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;

bool isZero(double value)
{
  return std::fabs(value) <= 1e-10;
}

// The text style record of the id, filled into the style; false when the id
// opens as no text style record (the style keeps its defaults then).
bool fillFromRecord(const OdDbObjectId& styleId, OdGiTextStyle& style, bool* pShapeFile = nullptr)
{
  OdDbObjectPtr pObject = styleId.openObject();
  const OdDbTextStyleTableRecord* pRecord = dynamic_cast<const OdDbTextStyleTableRecord*>(pObject.get());
  if (!pRecord) return false;
  if (pShapeFile) *pShapeFile = pRecord->isShapeFile();
  fillGiTextStyle(pRecord, style);
  return true;
}

// The extents of the text drawn at the origin along X, measured through a
// drawing context bound to the database.
void measure(OdDbDatabase* pDb, const OdGiTextStyle& style, const OdString& text, OdGePoint3d& minPoint,
             OdGePoint3d& maxPoint, OdGePoint3d* pEnd)
{
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(pDb);
  minPoint = maxPoint = OdGePoint3d::kOrigin;
  if (pEnd) *pEnd = OdGePoint3d::kOrigin;
  context.textExtentsBox(style, text.c_str(), text.getLength(), 0, minPoint, maxPoint, pEnd);
}

bool isShapeFont(const OdGiTextStyle& style)
{
  const OdFont* pFont = style.getFont();
  return pFont && pFont->isShxFont();
}

bool endsInBlank(const OdString& text)
{
  return !text.isEmpty() && text.getAt(text.getLength() - 1) == L' ';
}

// The width of a measured string for right, aligned and fit text.
double measuredWidth(const OdGiTextStyle& style, const OdString& text, const OdGePoint3d& minPoint,
                     const OdGePoint3d& maxPoint, const OdGePoint3d& end)
{
  (void)minPoint;
  if (isShapeFont(style) && !endsInBlank(text)) return maxPoint.x;
  return end.x;
}

// The width a centred text is centred on.
double centredWidth(const OdGiTextStyle& style, const OdString& text, const OdGePoint3d& minPoint,
                    const OdGePoint3d& maxPoint, const OdGePoint3d& end)
{
  if (isShapeFont(style) && !text.isEmpty())
  {
    if (endsInBlank(text)) return end.x;
    return minPoint.x > 0.0 ? minPoint.x + maxPoint.x : maxPoint.x;
  }
  return end.x + (minPoint.x < 0.0 ? minPoint.x : 0.0);
}

// size * |below| / above of the font; 0 without a font or height above.
double descentOf(const OdFont* pFont, double size)
{
  if (!pFont) return 0.0;
  const double above = pFont->getAbove();
  if (isZero(above)) return 0.0;
  return size * std::fabs(pFont->getBelow()) / above;
}

double wrappedAngle(double angle)
{
  if (angle > kTwoPi) angle -= kTwoPi;
  return angle;
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

bool OdDbTextImpl::measuringStyle(OdGiTextStyle& style, OdDbDatabase* pDb)
{
  (void)pDb;
  const bool found = fillFromRecord(textStyleId(), style);
  style.setObliquingAngle(0.0);
  style.setXScale(m_widthFactor);
  style.setUpsideDown(isMirroredInY() || style.isUpsideDown());
  style.setBackward(isMirroredInX() || style.isBackward());
  return found;
}

void OdDbTextImpl::textBox(OdGePoint3d& minPoint, OdGePoint3d& maxPoint, double& boxHeight, double& boxWidth,
                           double& descent, double sizeFactor)
{
  OdGiTextStyle style;
  fillFromRecord(textStyleId(), style);
  style.setObliquingAngle(m_oblique);
  style.setTextSize(m_height * sizeFactor);
  style.setXScale(m_widthFactor);
  style.setUpsideDown(isMirroredInY() || style.isUpsideDown());
  style.setBackward(isMirroredInX() || style.isBackward());
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(m_pDatabase);
  minPoint = maxPoint = OdGePoint3d::kOrigin;
  context.textExtentsBox(style, m_textString.c_str(), -1, 0, minPoint, maxPoint);
  boxHeight = maxPoint.y - minPoint.y;
  boxWidth = maxPoint.x - minPoint.x;
  if (style.isUpsideDown())
  {
    boxHeight = -boxHeight;
    minPoint.y = -minPoint.y;
  }
  if (style.isBackward())
  {
    boxWidth = -boxWidth;
    minPoint.x = -minPoint.x;
  }
  descent = descentOf(style.getFont(), style.textSize());
}

void OdDbTextImpl::refreshAlignmentForStyle(const OdDbText* pEntity)
{
  OdDbObjectPtr pObject = textStyleId().openObject();
  const OdDbTextStyleTableRecord* pRecord = dynamic_cast<const OdDbTextStyleTableRecord*>(pObject.get());
  if (!pRecord) return;
  const OdInt32 stamp = oddbTextStyleChangeCounter(pRecord);
  if (stamp == m_styleStamp) return;
  if (m_horizontalMode == 0 && m_verticalMode == 0) return;
  if (m_verticalMode > 3 || m_horizontalMode > 5) return;
  OdDbText* pText = const_cast<OdDbText*>(pEntity);
  if (pText->objectId().isNull() || !pText->isReadEnabled() || pText->isWriteEnabled()) return;
  try
  {
    pText->upgradeOpen();
  }
  catch (const OdError&)
  {
    // A text that cannot be opened for write is drawn where it stands.
    return;
  }
  try
  {
    pText->recomputeAlignment(nullptr);
  }
  catch (const OdError&)
  {
    // A text that cannot be measured keeps its position.
  }
  m_styleStamp = stamp;
  setModifiedNotified(false);
  pText->downgradeOpen();
}

void OdDbTextImpl::drawText(OdGiGeometry& geometry, const OdGiCommonDraw* pDraw, bool bAnnotative,
                            const OdDbText* pEntity)
{
  OdString marked;
  OdString shown;
  if (oddbTextFieldDisplayText(pEntity, pDraw, shown, marked))
    drawTextString(geometry, pDraw, shown, marked, bAnnotative, pEntity);
  else
    drawTextString(geometry, pDraw, m_textString, OdString(), bAnnotative, pEntity);
}

void OdDbTextImpl::drawTextString(OdGiGeometry& geometry, const OdGiCommonDraw* pDraw, const OdString& text,
                                  const OdString& markedText, bool bAnnotative, const OdDbText* pEntity)
{
  (void)markedText;
  OdGiTextStyle style;
  bool shapeFile = false;
  fillFromRecord(textStyleId(), style, &shapeFile);
  OdGiContext* pContext = pDraw ? pDraw->context() : nullptr;
  OdDbDatabase* pDb = entity_fields::kindOf<OdDbDatabase>(pContext ? pContext->database() : nullptr);
  if (!pDb) pDb = m_pDatabase;
  if (pDb && shapeFile) fillFromRecord(pDb->firstTextStyleId(), style);

  // Hebrew and Arabic text in a TrueType font of another character set.
  if (!text.isEmpty() && !style.isShxFont())
  {
    OdString typeface;
    bool bold = false, italic = false;
    int charset = 0, pitchAndFamily = 0;
    style.font(typeface, bold, italic, charset, pitchAndFamily);
    for (int i = 0; i < text.getLength(); ++i)
    {
      const OdChar c = text.getAt(i);
      const int cs = (c >= 0x0590 && c <= 0x05FF) ? 177 : (c >= 0x0600 && c <= 0x06FF) ? 178 : 0;
      if (cs != 0 && cs != charset)
      {
        style.setFont(typeface, bold, italic, cs, pitchAndFamily);
        if (pDb)
        {
          try
          {
            style.loadFontFiles(pDb);
          }
          catch (const OdError&)
          {
            // Without font services the style draws with what it has.
          }
        }
        break;
      }
    }
  }

  if (bAnnotative && annotativeForDrawing(pEntity))
  {
    double factor = 1.0;
    OdDbObjectContextDataPtr pData;
    if (!oddbAnnotativeDrawData(pDraw, pEntity, pData, &factor, false)) return;
    style.setTextSize(factor * m_height);
  }
  else
    style.setTextSize(std::fabs(m_height));
  if (style.textSize() == 0.0 && pDb) style.setTextSize(pDb->getTEXTSIZE());
  style.setXScale(std::fabs(m_widthFactor));
  style.setObliquingAngle(m_oblique);
  style.setUpsideDown(isMirroredInY() || style.isUpsideDown());
  const bool backward = isMirroredInX() || style.isBackward();
  style.setBackward(m_widthFactor < -1e-10 ? !backward : backward);

  OdGeVector3d direction = OdGeVector3d::kXAxis;
  if (std::fabs(m_rotation) < 1e16) direction.rotateBy(m_rotation, OdGeVector3d::kZAxis);
  direction.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
  const OdGePoint3d position = toWorld(m_position);
  geometry.text(position, m_normal, direction, text.c_str(), text.getLength(), false, &style);
}

// ---------------------------------------------------------------------------
// The public part

namespace
{
// The changes of the alignment computation: through the public setters, with
// their write checks and undo, or, while the text is being closed, straight
// into the data (the close belongs to the change already recorded, and a write
// check there would enter the text into the transaction being ended again).
class AlignmentWriter
{
 public:
  AlignmentWriter(OdDbText* pText, bool bChecked)
      : m_pText(pText), m_pImpl(OdDbTextImpl::getImpl(pText)), m_bChecked(bChecked)
  {
  }
  void setAlignmentPoint(const OdGePoint3d& point)
  {
    if (m_bChecked)
      m_pText->setAlignmentPoint(point);
    else
      m_pImpl->setAlignmentPointRaw(m_pImpl->toPlane(point));
  }
  void setPosition(const OdGePoint3d& point)
  {
    if (m_bChecked)
    {
      m_pText->assertWriteEnabled();
      m_pImpl->setPositionWithContext(point);
    }
    else
      m_pImpl->setPositionRaw(m_pImpl->toPlane(point));
  }
  void setRotation(double rotation)
  {
    if (m_bChecked)
      m_pText->setRotation(rotation);
    else
      m_pImpl->setRotationRaw(rotation);
  }
  void setWidthFactor(double widthFactor)
  {
    if (m_bChecked)
      m_pText->setWidthFactor(widthFactor);
    else
      m_pImpl->m_widthFactor = widthFactor;
  }
  void setHeight(double height)
  {
    if (m_bChecked)
      m_pText->setHeight(height);
    else if (height > 0.0)
      m_pImpl->m_height = height / oddbTextAnnotationHeightFactor(m_pText);
  }

 private:
  OdDbText* m_pText;
  OdDbTextImpl* m_pImpl;
  bool m_bChecked;
};

void recomputeTextAlignment(OdDbText* pText, OdDbDatabase* pDb, bool bChecked)
{
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(pText);
  AlignmentWriter writer(pText, bChecked);
  int v = pText->verticalMode();
  const int h = pText->horizontalMode();
  if (v > 3 || h > 5) return;
  if (!pDb) pDb = pText->database();
  if (!pDb) throw OdError(eNoDatabase);

  const OdGeVector3d normal = pImpl->m_normal;
  const bool ocs = !normal.isEqualTo(OdGeVector3d::kZAxis);
  const OdGeMatrix3d toPlane = ocs ? OdGeMatrix3d::worldToPlane(normal) : OdGeMatrix3d();
  const OdGeMatrix3d toWorld = ocs ? OdGeMatrix3d::planeToWorld(normal) : OdGeMatrix3d();
  OdGePoint3d a = pText->alignmentPoint();
  a.transformBy(toPlane);
  OdGeVector3d d(0.0, 0.0, 0.0);
  // The flags come from the record; the fonts are loaded only when the
  // string is measured, which most left-aligned texts never need.
  bool vertical = false, backward = pImpl->isMirroredInX(), upsideDown = pImpl->isMirroredInY();
  {
    OdDbObjectPtr pObject = pImpl->textStyleId().openObject();
    if (const OdDbTextStyleTableRecord* pRecord = dynamic_cast<const OdDbTextStyleTableRecord*>(pObject.get()))
    {
      vertical = pRecord->isVertical();
      backward = backward || pRecord->isBackwards();
      upsideDown = upsideDown || pRecord->isUpsideDown();
    }
  }
  OdGiTextStyle style;
  bool styleLoaded = false;
  auto loadStyle = [&]() {
    if (styleLoaded) return;
    pImpl->measuringStyle(style, pDb);
    style.setTextSize(pText->height());
    styleLoaded = true;
  };
  const OdString text = pImpl->displayString();
  OdGePoint3d minPoint, maxPoint, end;

  if (vertical)
  {
    switch (h)
    {
      case 0:
        if (v == 0)
        {
          a.x = a.y = 0.0;
          a.transformBy(toWorld);
          writer.setAlignmentPoint(a);
        }
        else
        {
          a.transformBy(toWorld);
          writer.setPosition(a);
        }
        return;
      case 1:
      case 4:
        loadStyle();
        measure(pDb, style, text, minPoint, maxPoint, nullptr);
        d.y -= (minPoint.y + maxPoint.y) / 2.0;
        break;
      case 2:
        loadStyle();
        measure(pDb, style, text, minPoint, maxPoint, &end);
        d.y -= minPoint.y + maxPoint.y;
        break;
      default:
      {
        OdGePoint3d p = pText->position();
        p.transformBy(toPlane);
        if (p.isEqualTo(a))
        {
          writer.setRotation(0.0);
          loadStyle();
          measure(pDb, style, text, minPoint, maxPoint, &end);
          d.y -= minPoint.y + maxPoint.y;
          a -= d;
          a.transformBy(toWorld);
          writer.setAlignmentPoint(a);
        }
        else
        {
          loadStyle();
          style.setTextSize(1.0);
          measure(pDb, style, text, minPoint, maxPoint, &end);
          d = p - a;
          double r = OdGeVector3d::kYAxis.angleTo(d, OdGeVector3d::kZAxis);
          if (backward) r = wrappedAngle(r + kPi);
          writer.setRotation(r);
          writer.setWidthFactor(1.0);
          const double boxHeight = maxPoint.y - minPoint.y;
          if (!isZero(boxHeight)) writer.setHeight(d.length() / boxHeight);
        }
        return;
      }
    }
    if (backward) d.x = -d.x;
    if (upsideDown) d.y = -d.y;
    d.rotateBy(pText->rotation(), OdGeVector3d::kZAxis);
  }
  else
  {
    bool general = true;
    if (h == 0)
    {
      if (v == 2)
      {
        d.y = -pText->height() / 2.0;
        general = false;
      }
      else if (v == 3)
      {
        d.y = -pText->height();
        general = false;
      }
      else if (v == 0)
      {
        a.x = a.y = 0.0;
        a.transformBy(toWorld);
        writer.setAlignmentPoint(a);
        return;
      }
    }
    if (general)
    {
      switch (h)
      {
        case 1:
        case 4:
          if (h == 4) v = 2;
          loadStyle();
          measure(pDb, style, text, minPoint, maxPoint, &end);
          d.x = -0.5 * centredWidth(style, text, minPoint, maxPoint, end);
          break;
        case 2:
          loadStyle();
          measure(pDb, style, text, minPoint, maxPoint, &end);
          d.x = -measuredWidth(style, text, minPoint, maxPoint, end);
          break;
        case 3:
        case 5:
        {
          loadStyle();
          if (h == 3) style.setTextSize(1.0);
          style.setXScale(1.0);
          OdGePoint3d p = pText->position();
          p.transformBy(toPlane);
          if (p.isEqualTo(a))
          {
            writer.setRotation(0.0);
            writer.setWidthFactor(1.0);
            return;
          }
          d = a - p;
          d.z = 0.0;
          loadStyle();
          measure(pDb, style, text, minPoint, maxPoint, &end);
          const double w = measuredWidth(style, text, minPoint, maxPoint, end);
          double r = OdGeVector3d::kXAxis.angleTo(d, OdGeVector3d::kZAxis);
          if (backward) r = wrappedAngle(r + kPi);
          writer.setRotation(r);
          if (h == 3)
          {
            writer.setWidthFactor(1.0);
            if (!isZero(w)) writer.setHeight(d.length() / w);
          }
          else
            writer.setWidthFactor(isZero(w) ? 1.0 : d.length() / w);
          return;
        }
        default:
          // Left with bottom alignment: only the vertical offset below.
          break;
      }
      switch (v)
      {
        case 2:
          if (h == 4)
          {
            if (minPoint.y < -1e-10)
              d.y = -(minPoint.y + maxPoint.y) / 2.0;
            else
              d.y = -(maxPoint.y - minPoint.y) / 2.0;
          }
          else
            d.y -= pText->height() / 2.0;
          break;
        case 3:
          d.y -= pText->height();
          break;
        case 1:
        {
          loadStyle();
          const OdFont* pFont = style.getBigFont() ? style.getBigFont() : style.getFont();
          d.y = descentOf(pFont, style.textSize());
          break;
        }
        default:
          break;
      }
    }
    if (backward) d.x = -d.x;
    if (upsideDown) d.y = -d.y;
    d.rotateBy(pText->rotation(), OdGeVector3d::kZAxis);
  }
  OdGePoint3d newPosition = a + d;
  newPosition.transformBy(toWorld);
  writer.setPosition(newPosition);
}
}  // namespace

void OdDbText::recomputeAlignment(OdDbDatabase* pDb)
{
  recomputeTextAlignment(this, pDb, true);
}

void OdDbText::getBoundingPoints(OdGePoint3dArray& points) const
{
  assertOpenForRead();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const double factor = oddbTextAnnotationBoxFactor(this);
  OdGePoint3d minPoint, maxPoint;
  double boxHeight = 0.0, boxWidth = 0.0, descent = 0.0;
  pImpl->textBox(minPoint, maxPoint, boxHeight, boxWidth, descent, factor);
  const OdGePoint3d o(pImpl->m_position.x, pImpl->m_position.y, pImpl->m_elevation);
  points.clear();
  points.append(OdGePoint3d(o.x + minPoint.x, o.y + minPoint.y + boxHeight, o.z));
  points.append(OdGePoint3d(o.x + minPoint.x + boxWidth, o.y + minPoint.y + boxHeight, o.z));
  points.append(OdGePoint3d(o.x + minPoint.x, o.y + minPoint.y, o.z));
  points.append(OdGePoint3d(o.x + minPoint.x + boxWidth, o.y + minPoint.y, o.z));
  const double r = pImpl->m_rotation;
  if (!isZero(r) && std::fabs(r) <= 1e10)
  {
    OdGeMatrix3d rotation;
    rotation.setToRotation(r, OdGeVector3d::kZAxis, o);
    for (unsigned i = 0; i < points.size(); ++i) points[i].transformBy(rotation);
  }
  if (!pImpl->m_normal.isEqualTo(OdGeVector3d::kZAxis))
  {
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pImpl->m_normal);
    for (unsigned i = 0; i < points.size(); ++i) points[i].transformBy(toWorld);
  }
}

void OdDbText::subClose()
{
  OdDbEntity::subClose();
  if (!isModified() || isUndoing() || isErased()) return;
  OdDbDatabase* pDb = database();
  if (!pDb || pDb->isLoading() || !isWriteEnabled()) return;
  try
  {
    recomputeTextAlignment(this, nullptr, false);
  }
  catch (const OdError&)
  {
    // A text that cannot be measured keeps its position.
  }
  OdString shown, marked;
  if (oddbTextFieldDisplayText(this, nullptr, shown, marked)) OdDbTextImpl::getImpl(this)->m_textString = shown;
}

bool OdDbText::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertOpenForRead();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const bool annotative = pImpl->isAnnotative(this);
  if (annotative && int(pWd->regenType()) <= 6) return false;
  pImpl->refreshAlignmentForStyle(this);
  pImpl->drawText(pWd->geometry(), pWd, annotative, this);
  return true;
}

void OdDbText::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  assertOpenForRead();
  OdDbTextImpl::getImpl(this)->drawText(pVd->geometry(), pVd, true, this);
}
