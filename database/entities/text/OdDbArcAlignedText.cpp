// The arc-aligned text entity: registration, properties, the link to its arc, transformation and saving to older files.
#include "OdDbArcAlignedTextImpl.h"

#include <cmath>

#include "DbArcAlignedTextClasses.h"
#include "DbEntityConvertByExplode.h"
#include "DbEntityFieldSupport.h"
#include "DbEntityPendingServices.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbArc.h"
#include "OdDbDatabase.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbArcAlignedText, OdDbEntity, L"AcDbArcAlignedText", &OdDbArcAlignedText::pseudoConstructor,
                       21, 0, 0, L"ARCALIGNEDTEXT", L"ATEXT|AutoCAD Express Tool|expresstools@autodesk.com", 387)

void oddbRegisterArcAlignedTextClasses()
{
  OdDbArcAlignedText::registerClass();
}

void oddbUnregisterArcAlignedTextClasses()
{
  if (OdDbArcAlignedText::classDesc()) OdDbArcAlignedText::unregisterClass();
}

// ---------------------------------------------------------------------------
// Implementation

OdDbArcAlignedTextImpl::OdDbArcAlignedTextImpl()
{
  m_color.setColorMethod(OdCmEntityColor::kByLayer);
}

void OdDbArcAlignedTextImpl::setFontFields(const OdString& fontName, const OdString& bigFontFileName, bool shapeFont,
                                           bool bold, bool italic, int charset, int pitchAndFamily)
{
  // Copies first: the arguments may be this style's own members, which the
  // typeface setter empties.
  const OdString name(fontName), bigFont(bigFontFileName);
  // The typeface setter keeps the name and the font word but clears the big
  // font and the mark; both are put back as given.
  OdGiTextStyle::setFont(name, bold, italic, charset, pitchAndFamily);
  if (!bigFont.isEmpty()) OdGiTextStyle::setBigFontFileName(bigFont);
  const OdUInt16 flags = OdGiTextStyle::flags();
  OdGiTextStyle::setFlags(OdUInt16(shapeFont ? (flags | OdGiTextStyle::kShapeFont)
                                             : (flags & ~OdGiTextStyle::kShapeFont)));
}

void OdDbArcAlignedTextImpl::copyArcGeometry(const OdDbArc* pArc)
{
  m_center = pArc->center();
  m_radius = pArc->radius();
  m_startAngle = pArc->startAngle();
  m_endAngle = pArc->endAngle();
  m_normal = pArc->normal();
}

void OdDbArcAlignedTextImpl::setArcId(OdDbArcAlignedText* pText, const OdDbObjectId& arcId)
{
  if (arcId == m_arcId) return;
  OdDbObjectPtr pNew;
  if (!arcId.isNull())
  {
    pNew = arcId.openObjectOrThrow(kOpenForWrite);
    if (!entity_fields::kindOf<OdDbArc>(pNew.get()))
      throw OdError_NotThatKindOfClass(pNew->getRxClass(), OdDbArc::classDesc());
  }
  if (!m_arcId.isNull())
  {
    OdDbObjectPtr pOld = m_arcId.openObject(kOpenForWrite);
    if (!pOld.isNull()) pOld->removePersistentReactor(pText->objectId());
  }
  m_arcId = arcId;
  if (pNew.isNull()) return;
  pNew->addPersistentReactor(pText->objectId());
  copyArcGeometry(static_cast<const OdDbArc*>(pNew.get()));
}

OdResult OdDbArcAlignedTextImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdDbEntityImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk || version > 21) return res;
  oddbConvertByExplode(OdDbEntityPtr(static_cast<OdDbEntity*>(pObject)), version, true);
  return eOk;
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDbArcAlignedText::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbArcAlignedText, OdDbArcAlignedTextImpl>, kOdRxObjAttach);
}

OdDbArcAlignedText::OdDbArcAlignedText() : OdDbEntity(new OdDbArcAlignedTextImpl) {}
OdDbArcAlignedText::OdDbArcAlignedText(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbArcAlignedText::~OdDbArcAlignedText() = default;

namespace
{
OdDbArcAlignedTextImpl* textImpl(const OdDbArcAlignedText* pText)
{
  return OdDbArcAlignedTextImpl::getImpl(pText);
}
}  // namespace

OdString OdDbArcAlignedText::textString() const
{
  assertReadEnabled();
  return textImpl(this)->m_textString;
}

void OdDbArcAlignedText::setTextString(const OdString& text)
{
  assertWriteEnabled();
  textImpl(this)->m_textString = text;
}

OdDbObjectId OdDbArcAlignedText::arcId() const
{
  assertReadEnabled();
  return textImpl(this)->m_arcId;
}

void OdDbArcAlignedText::setArcId(const OdDbObjectId& arcId)
{
  assertWriteEnabled();
  textImpl(this)->setArcId(this, arcId);
}

OdGePoint3d OdDbArcAlignedText::center() const
{
  assertReadEnabled();
  return textImpl(this)->m_center;
}

void OdDbArcAlignedText::setCenter(const OdGePoint3d& center)
{
  assertWriteEnabled();
  textImpl(this)->m_center = center;
}

OdGeVector3d OdDbArcAlignedText::normal() const
{
  assertReadEnabled();
  return textImpl(this)->m_normal;
}

void OdDbArcAlignedText::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  textImpl(this)->m_normal = normal;
}

double OdDbArcAlignedText::radius() const
{
  assertReadEnabled();
  return textImpl(this)->m_radius;
}

void OdDbArcAlignedText::setRadius(double radius)
{
  assertWriteEnabled();
  textImpl(this)->m_radius = radius;
}

double OdDbArcAlignedText::startAngle() const
{
  assertReadEnabled();
  return textImpl(this)->m_startAngle;
}

void OdDbArcAlignedText::setStartAngle(double angle)
{
  assertWriteEnabled();
  textImpl(this)->m_startAngle = angle;
}

double OdDbArcAlignedText::endAngle() const
{
  assertReadEnabled();
  return textImpl(this)->m_endAngle;
}

void OdDbArcAlignedText::setEndAngle(double angle)
{
  assertWriteEnabled();
  textImpl(this)->m_endAngle = angle;
}

double OdDbArcAlignedText::offsetFromArc() const
{
  assertReadEnabled();
  return textImpl(this)->m_offsetFromArc;
}

void OdDbArcAlignedText::setOffsetFromArc(double offset)
{
  assertWriteEnabled();
  textImpl(this)->m_offsetFromArc = offset;
}

double OdDbArcAlignedText::rightOffset() const
{
  assertReadEnabled();
  return textImpl(this)->m_rightOffset;
}

void OdDbArcAlignedText::setRightOffset(double offset)
{
  assertWriteEnabled();
  textImpl(this)->m_rightOffset = std::fabs(offset);
}

double OdDbArcAlignedText::leftOffset() const
{
  assertReadEnabled();
  return textImpl(this)->m_leftOffset;
}

void OdDbArcAlignedText::setLeftOffset(double offset)
{
  assertWriteEnabled();
  textImpl(this)->m_leftOffset = std::fabs(offset);
}

double OdDbArcAlignedText::textSize() const
{
  assertReadEnabled();
  return textImpl(this)->OdGiTextStyle::textSize();
}

void OdDbArcAlignedText::setTextSize(double size)
{
  assertWriteEnabled();
  textImpl(this)->OdGiTextStyle::setTextSize(size);
}

double OdDbArcAlignedText::xScale() const
{
  assertReadEnabled();
  return textImpl(this)->OdGiTextStyle::xScale();
}

void OdDbArcAlignedText::setXScale(double xScale)
{
  assertWriteEnabled();
  textImpl(this)->OdGiTextStyle::setXScale(xScale);
}

double OdDbArcAlignedText::charSpacing() const
{
  assertReadEnabled();
  return textImpl(this)->m_charSpacing;
}

void OdDbArcAlignedText::setCharSpacing(double spacing)
{
  assertWriteEnabled();
  textImpl(this)->m_charSpacing = spacing;
}

bool OdDbArcAlignedText::isReversedCharOrder() const
{
  assertReadEnabled();
  return textImpl(this)->m_reversedCharOrder != 0;
}

void OdDbArcAlignedText::setReversedCharOrder(bool reversed)
{
  assertWriteEnabled();
  textImpl(this)->m_reversedCharOrder = reversed ? 1 : 0;
}

bool OdDbArcAlignedText::wizardFlag() const
{
  assertReadEnabled();
  return textImpl(this)->m_wizardFlag != 0;
}

void OdDbArcAlignedText::setWizardFlag(bool flag)
{
  assertWriteEnabled();
  textImpl(this)->m_wizardFlag = flag ? 1 : 0;
}

OdInt16 OdDbArcAlignedText::alignment() const
{
  assertReadEnabled();
  return textImpl(this)->m_alignment;
}

void OdDbArcAlignedText::setAlignment(OdInt16 alignment)
{
  assertWriteEnabled();
  textImpl(this)->m_alignment = alignment;
}

OdInt16 OdDbArcAlignedText::textPosition() const
{
  assertReadEnabled();
  return textImpl(this)->m_arcSide;
}

void OdDbArcAlignedText::setTextPosition(OdInt16 position)
{
  assertWriteEnabled();
  textImpl(this)->m_arcSide = position;
}

OdInt16 OdDbArcAlignedText::textDirection() const
{
  assertReadEnabled();
  return textImpl(this)->m_textDirection;
}

void OdDbArcAlignedText::setTextDirection(OdInt16 direction)
{
  assertWriteEnabled();
  textImpl(this)->m_textDirection = direction;
}

bool OdDbArcAlignedText::isUnderlined() const
{
  assertReadEnabled();
  return textImpl(this)->OdGiTextStyle::isUnderlined();
}

void OdDbArcAlignedText::setUnderlined(bool underlined)
{
  assertWriteEnabled();
  textImpl(this)->OdGiTextStyle::setUnderlined(underlined);
}

void OdDbArcAlignedText::font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const
{
  assertReadEnabled();
  textImpl(this)->OdGiTextStyle::font(typeface, bold, italic, charset, pitchAndFamily);
}

void OdDbArcAlignedText::setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
{
  assertWriteEnabled();
  textImpl(this)->OdGiTextStyle::setFont(typeface, bold, italic, charset, pitchAndFamily);
}

OdString OdDbArcAlignedText::fileName() const
{
  assertReadEnabled();
  return textImpl(this)->OdGiTextStyle::typeface();
}

void OdDbArcAlignedText::setFileName(const OdString& fileName)
{
  assertWriteEnabled();
  OdDbArcAlignedTextImpl* pImpl = textImpl(this);
  pImpl->setFontFields(fileName, pImpl->OdGiTextStyle::bigFontFileName(), true, false, false, 0, 0);
}

OdString OdDbArcAlignedText::bigFontFileName() const
{
  assertReadEnabled();
  return textImpl(this)->OdGiTextStyle::bigFontFileName();
}

void OdDbArcAlignedText::setBigFontFileName(const OdString& fileName)
{
  assertWriteEnabled();
  textImpl(this)->OdGiTextStyle::setBigFontFileName(fileName);
}

bool OdDbArcAlignedText::isShxFont() const
{
  assertReadEnabled();
  return textImpl(this)->OdGiTextStyle::isShxFont();
}

OdDbObjectId OdDbArcAlignedText::textStyle() const
{
  assertReadEnabled();
  return textImpl(this)->textStyleId();
}

namespace
{
// The font settings of the style record, keeping the entity's text size. The
// font name of a style that names a font file is that file.
void takeStyleSettings(OdDbArcAlignedTextImpl* pImpl)
{
  const OdDbObjectId styleId = pImpl->textStyleId();
  OdDbObjectPtr pObject = styleId.openObject(kOpenForRead);
  const OdDbTextStyleTableRecord* pRecord = entity_fields::kindOf<OdDbTextStyleTableRecord>(pObject.get());
  if (!pRecord) return;
  const double size = pImpl->OdGiTextStyle::textSize();
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitchAndFamily = 0;
  pRecord->font(typeface, bold, italic, charset, pitchAndFamily);
  if (typeface.isEmpty())
    pImpl->setFontFields(pRecord->fileName(), pRecord->bigFontFileName(), true, false, false, 0, 0);
  else
    pImpl->setFontFields(typeface, OdString(), false, bold, italic, charset, pitchAndFamily);
  pImpl->OdGiTextStyle::setXScale(pRecord->xScale());
  pImpl->OdGiTextStyle::setObliquingAngle(pRecord->obliquingAngle());
  pImpl->OdGiTextStyle::setBackward(pRecord->isBackwards());
  pImpl->OdGiTextStyle::setUpsideDown(pRecord->isUpsideDown());
  pImpl->OdGiTextStyle::setVertical(pRecord->isVertical());
  pImpl->OdGiTextStyle::setUnderlined(false);
  pImpl->OdGiTextStyle::setTextSize(size);
}
}  // namespace

void OdDbArcAlignedText::setTextStyle(const OdDbObjectId& styleId)
{
  assertWriteEnabled();
  OdDbArcAlignedTextImpl* pImpl = textImpl(this);
  pImpl->setTextStyleId(styleId);
  takeStyleSettings(pImpl);
}

void OdDbArcAlignedText::setTextStyle(const OdString& styleName)
{
  assertWriteEnabled();
  OdDbArcAlignedTextImpl* pImpl = textImpl(this);
  pImpl->setTextStyleFromTable(styleName);
  takeStyleSettings(pImpl);
}

void OdDbArcAlignedText::subClose()
{
  OdDbEntity::subClose();
  if (isModified()) textImpl(this)->m_charCache.clear();
}

void OdDbArcAlignedText::erased(const OdDbObject* pObject, bool erasing)
{
  assertNotifyEnabled();
  if (!pObject || pObject->isUndoing()) return;
  assertWriteEnabled();
  OdDbArcAlignedTextImpl* pImpl = textImpl(this);
  if (erasing && pObject->objectId() == pImpl->m_arcId) pImpl->setArcId(this, OdDbObjectId());
}

void OdDbArcAlignedText::modified(const OdDbObject* pObject)
{
  assertNotifyEnabled();
  if (!pObject || pObject->isUndoing()) return;
  assertWriteEnabled();
  OdDbArcAlignedTextImpl* pImpl = textImpl(this);
  if (pImpl->m_arcId.isNull() || !(pObject->objectId() == pImpl->m_arcId)) return;
  OdDbObjectPtr pArc = pImpl->m_arcId.openObject(kOpenForRead);
  if (pArc.isNull()) return;
  if (!entity_fields::kindOf<OdDbArc>(pArc.get()))
    throw OdError_NotThatKindOfClass(pArc->getRxClass(), OdDbArc::classDesc());
  pImpl->copyArcGeometry(static_cast<const OdDbArc*>(pArc.get()));
  pImpl->m_charCache.clear();
}

OdResult OdDbArcAlignedText::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  assertWriteEnabled();
  OdDbArcAlignedTextImpl* pImpl = textImpl(this);
  pImpl->m_radius *= xform.scale();
  pImpl->m_center.transformBy(xform);
  OdGeVector3d normal = pImpl->m_normal;
  normal.transformBy(xform);
  // A normal of no length (never a valid one) is left as it was.
  if (!normal.isZeroLength()) pImpl->m_normal = normal.normal();
  transformXData(xform);
  return eOk;
}

OdResult OdDbArcAlignedText::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  const unsigned int before = entitySet.length();
  oddbExplodeByDrawing(this, entitySet);
  return entitySet.length() > before ? eOk : eCanNotExplodeEntity;
}
