// DWG and DXF filing of arc-aligned text.
#include "OdDbArcAlignedTextImpl.h"

#include <cmath>

#include "DbEntityAudit.h"
#include "DbEntityFieldSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdNumberText.h"

using namespace entity_fields;

namespace
{
const wchar_t kArcAlignedTextMarker[] = L"AcDbArcAlignedText";

// Several reals are kept in DWG files as their text: 7 significant digits.
OdString realText(double value)
{
  return odFormatDouble(value, 'g', 7, 0);
}
// The real of such a text; one that reads as no finite number gives the
// fallback.
double realOfText(const OdString& text, double fallback)
{
  const double value = text.toDouble();
  return std::isfinite(value) ? value : fallback;
}

// The colour of a colour index from a file: 0 by block, 256 by layer, 257
// none, else an index colour; any other value is refused (eInvalidInput).
void setColorFromIndex(OdCmEntityColor& color, OdInt32 index)
{
  if (index < 0 || index > 257) throw OdError(eInvalidInput);
  color.setColorIndex(OdInt16(index));
}

// The text of a style name from a DWG file: the record of that name in the
// entity's drawing, else in the filer's; an unknown name keeps the stored id
// and is reported to the filer's audit information.
void setStyleByNameFromDwg(OdDbArcAlignedTextImpl* pImpl, OdDbDwgFiler* pFiler, const OdDbObject* pEntity,
                           const OdString& name)
{
  OdDbDatabase* pDb = pImpl->m_pDatabase ? pImpl->m_pDatabase : pFiler->database();
  if (!pDb) throw OdError(eNoDatabase);
  const OdDbObjectId id = oddbTextStyleIdByName(pDb, name, false);
  if (!id.isNull())
  {
    pImpl->setTextStyleId(id);
    return;
  }
  OdDbAuditInfo* pAudit = fileAuditInfo(pFiler);
  if (!pAudit) return;
  const OdDbObjectId usedId = pImpl->m_textStyleId.isNull() ? oddbFirstTextStyleIdOf(pDb) : pImpl->m_textStyleId;
  pAudit->errorsFound(1);
  pAudit->errorsFixed(1);
  OdString value;
  value.format(L"TextStyle (%ls)", name.c_str());
  pAudit->printError(pEntity, value, OdString(L"Invalid"), oddbTextStyleNameOf(usedId));
}

// Stand-in for the conversion of a text into the narrow encoding of a big
// font (the code page of a big font by its file name, and text in that code
// page), which the font services do not offer yet: the text is handed on
// unchanged, to be narrowed by the filer in the drawing's code page.
OdString bigFontNarrowTextPending(const OdString& text, const OdString& /*bigFontFileName*/, OdDbDatabase* /*pDb*/)
{
  return text;
}
}  // namespace

OdString OdDbArcAlignedTextImpl::textForFiler(const OdDbFiler* pFiler) const
{
  if (pFiler->dwgVersion() > 26 || pFiler->filerType() != OdDbFiler::kFileFiler) return m_textString;
  const OdString& bigFont = OdGiTextStyle::bigFontFileName();
  // Without a big font the filer narrows the text in the drawing's code page.
  if (bigFont.isEmpty()) return m_textString;
  return bigFontNarrowTextPending(m_textString, bigFont, m_pDatabase ? m_pDatabase : pFiler->database());
}

// ---------------------------------------------------------------------------
// DWG

OdResult OdDbArcAlignedText::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbArcAlignedTextImpl* pImpl = OdDbArcAlignedTextImpl::getImpl(this);
  pImpl->OdGiTextStyle::setTextSize(realOfText(pFiler->readString(), 0.2));
  pImpl->OdGiTextStyle::setXScale(realOfText(pFiler->readString(), 1.0));
  pImpl->m_charSpacing = realOfText(pFiler->readString(), 0.0);
  setStyleByNameFromDwg(pImpl, pFiler, this, pFiler->readString());
  const OdString fontName = pFiler->readString();
  const OdString bigFont = pFiler->readString();
  pImpl->m_textString = pFiler->readString();
  pImpl->m_offsetFromArc = realOfText(pFiler->readString(), 0.0);
  pImpl->m_rightOffset = realOfText(pFiler->readString(), 0.0);
  pImpl->m_leftOffset = realOfText(pFiler->readString(), 0.0);
  pImpl->m_center = finitePoint(pFiler->readPoint3d());
  pImpl->m_radius = finiteOrZero(pFiler->readDouble());
  pImpl->m_startAngle = finiteOrZero(pFiler->readDouble());
  pImpl->m_endAngle = finiteOrZero(pFiler->readDouble());
  OdGeVector3d normal = pFiler->readVector3d();
  oddbValidateNormal(pImpl->m_normal, normal, fileAuditInfo(pFiler), OdDbObjectId());
  setColorFromIndex(pImpl->m_color, pFiler->readInt32());
  const int charset = pFiler->readInt16() & 0xFF;
  const int pitchAndFamily = pFiler->readInt16() & 0xFF;
  const bool shapeFont = pFiler->readInt16() != 0;
  const bool bold = pFiler->readInt16() != 0;
  const bool italic = pFiler->readInt16() != 0;
  const bool underlined = pFiler->readInt16() != 0;
  pImpl->setFontFields(fontName, bigFont, shapeFont, bold, italic, charset, pitchAndFamily);
  pImpl->OdGiTextStyle::setUnderlined(underlined);
  pImpl->m_alignment = pFiler->readInt16();
  pImpl->m_reversedCharOrder = pFiler->readInt16();
  pImpl->m_wizardFlag = pFiler->readInt16();
  pImpl->m_arcSide = pFiler->readInt16();
  pImpl->m_textDirection = pFiler->readInt16();
  pImpl->m_arcId = pFiler->readSoftPointerId();
  pImpl->m_charCache.clear();
  return eOk;
}

void OdDbArcAlignedText::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbArcAlignedTextImpl* pImpl = OdDbArcAlignedTextImpl::getImpl(this);
  pFiler->writeString(realText(pImpl->OdGiTextStyle::textSize()));
  pFiler->writeString(realText(pImpl->OdGiTextStyle::xScale()));
  pFiler->writeString(realText(pImpl->m_charSpacing));
  pFiler->writeString(pImpl->textStyleName());
  pFiler->writeString(pImpl->OdGiTextStyle::typeface());
  pFiler->writeString(pImpl->OdGiTextStyle::bigFontFileName());
  pFiler->writeString(pImpl->textForFiler(pFiler));
  pFiler->writeString(realText(pImpl->m_offsetFromArc));
  pFiler->writeString(realText(pImpl->m_rightOffset));
  pFiler->writeString(realText(pImpl->m_leftOffset));
  pFiler->writePoint3d(pImpl->m_center);
  pFiler->writeDouble(pImpl->m_radius);
  pFiler->writeDouble(pImpl->m_startAngle);
  pFiler->writeDouble(pImpl->m_endAngle);
  pFiler->writeVector3d(pImpl->m_normal);
  pFiler->writeInt32(pImpl->m_color.colorIndex());
  pFiler->writeInt16(OdInt16(pImpl->charset()));
  pFiler->writeInt16(OdInt16(pImpl->pitchAndFamily()));
  pFiler->writeInt16(pImpl->OdGiTextStyle::isShxFont() ? 1 : 0);
  pFiler->writeInt16(pImpl->isBold() ? 1 : 0);
  pFiler->writeInt16(pImpl->isItalic() ? 1 : 0);
  pFiler->writeInt16(pImpl->OdGiTextStyle::isUnderlined() ? 1 : 0);
  pFiler->writeInt16(pImpl->m_alignment);
  pFiler->writeInt16(pImpl->m_reversedCharOrder);
  pFiler->writeInt16(pImpl->m_wizardFlag);
  pFiler->writeInt16(pImpl->m_arcSide);
  pFiler->writeInt16(pImpl->m_textDirection);
  pFiler->writeSoftPointerId(pImpl->m_arcId);
}

// ---------------------------------------------------------------------------
// DXF

OdResult OdDbArcAlignedText::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kArcAlignedTextMarker))) return eOk;
  OdDbArcAlignedTextImpl* pImpl = OdDbArcAlignedTextImpl::getImpl(this);
  // The font request is gathered and stored at the end, as the file gives it.
  OdString fontName = pImpl->OdGiTextStyle::typeface();
  OdString bigFont = pImpl->OdGiTextStyle::bigFontFileName();
  bool shapeFont = pImpl->OdGiTextStyle::isShxFont();
  bool bold = pImpl->isBold(), italic = pImpl->isItalic();
  int charset = pImpl->charset(), pitchAndFamily = pImpl->pitchAndFamily();
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 1:
        pImpl->m_textString = pFiler->readString();
        break;
      case 2:
        fontName = pFiler->readString();
        break;
      case 3:
        // As the style value's setter does, a big font marks a shape font.
        bigFont = pFiler->readString();
        shapeFont = true;
        break;
      case 7:
        pImpl->setTextStyleByName(pFiler, pFiler->readString(), this);
        break;
      case 10:
      {
        OdGePoint3d center;
        pFiler->readPoint3d(center);
        pImpl->m_center = finitePoint(center);
        break;
      }
      case 40:
        pImpl->m_radius = finiteOrZero(pFiler->readDouble());
        break;
      case 41:
        pImpl->OdGiTextStyle::setXScale(pFiler->readDouble());
        break;
      case 42:
        pImpl->OdGiTextStyle::setTextSize(finiteOr(pFiler->readDouble(), 0.2));
        break;
      case 43:
        pImpl->m_charSpacing = finiteOrZero(pFiler->readDouble());
        break;
      case 44:
        pImpl->m_offsetFromArc = finiteOrZero(pFiler->readDouble());
        break;
      case 45:
        pImpl->m_rightOffset = finiteOrZero(pFiler->readDouble());
        break;
      case 46:
        pImpl->m_leftOffset = finiteOrZero(pFiler->readDouble());
        break;
      case 50:
        pImpl->m_startAngle = finiteOrZero(pFiler->readAngle());
        break;
      case 51:
        pImpl->m_endAngle = finiteOrZero(pFiler->readAngle());
        break;
      case 70:
        pImpl->m_reversedCharOrder = pFiler->readInt16();
        break;
      case 71:
        pImpl->m_textDirection = pFiler->readInt16();
        break;
      case 72:
        pImpl->m_alignment = pFiler->readInt16();
        break;
      case 73:
        pImpl->m_arcSide = pFiler->readInt16();
        break;
      case 74:
        bold = pFiler->readInt16() != 0;
        break;
      case 75:
        italic = pFiler->readInt16() != 0;
        break;
      case 76:
        pImpl->OdGiTextStyle::setUnderlined(pFiler->readInt16() != 0);
        break;
      case 77:
        charset = pFiler->readInt16() & 0xFF;
        break;
      case 78:
        pitchAndFamily = pFiler->readInt16() & 0xFF;
        break;
      case 79:
        shapeFont = pFiler->readInt16() != 0;
        break;
      case 90:
        setColorFromIndex(pImpl->m_color, pFiler->readInt32());
        break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        oddbValidateNormal(pImpl->m_normal, normal, fileAuditInfo(pFiler), objectId());
        break;
      }
      case 280:
        pImpl->m_wizardFlag = OdInt16(pFiler->readUInt8());
        break;
      case 330:
        pImpl->m_arcId = pFiler->readObjectId();
        break;
      default:
        readCommonDxfGroup(this, pFiler, code);
        break;
    }
  }
  pImpl->setFontFields(fontName, bigFont, shapeFont, bold, italic, charset, pitchAndFamily);
  pImpl->m_charCache.clear();
  return eOk;
}

void OdDbArcAlignedText::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  OdDbArcAlignedTextImpl* pImpl = OdDbArcAlignedTextImpl::getImpl(this);
  pFiler->writeSubclassMarker(OdString(kArcAlignedTextMarker));
  pFiler->writeString(1, pImpl->textForFiler(pFiler));
  pFiler->writeString(2, pImpl->OdGiTextStyle::typeface());
  pFiler->writeString(3, pImpl->OdGiTextStyle::bigFontFileName());
  pFiler->writeString(7, pImpl->textStyleName());
  pFiler->writePoint3d(10, pImpl->m_center);
  pFiler->writeDouble(40, pImpl->m_radius);
  pFiler->writeDouble(41, pImpl->OdGiTextStyle::xScale());
  pFiler->writeDouble(42, pImpl->OdGiTextStyle::textSize());
  pFiler->writeDouble(43, pImpl->m_charSpacing);
  pFiler->writeDouble(44, pImpl->m_offsetFromArc);
  pFiler->writeDouble(45, pImpl->m_rightOffset);
  pFiler->writeDouble(46, pImpl->m_leftOffset);
  pFiler->writeAngle(50, pImpl->m_startAngle);
  pFiler->writeAngle(51, pImpl->m_endAngle);
  pFiler->writeInt16(70, pImpl->m_reversedCharOrder);
  pFiler->writeInt16(71, pImpl->m_textDirection);
  pFiler->writeInt16(72, pImpl->m_alignment);
  pFiler->writeInt16(73, pImpl->m_arcSide);
  pFiler->writeInt16(74, pImpl->isBold() ? 1 : 0);
  pFiler->writeInt16(75, pImpl->isItalic() ? 1 : 0);
  pFiler->writeInt16(76, pImpl->OdGiTextStyle::isUnderlined() ? 1 : 0);
  pFiler->writeInt16(77, OdInt16(pImpl->charset()));
  pFiler->writeInt16(78, OdInt16(pImpl->pitchAndFamily()));
  pFiler->writeInt16(79, pImpl->OdGiTextStyle::isShxFont() ? 1 : 0);
  pFiler->writeInt32(90, pImpl->m_color.colorIndex());
  pFiler->writeVector3d(210, pImpl->m_normal, 16);
  pFiler->writeUInt8(280, OdUInt8(pImpl->m_wizardFlag));
  pFiler->writeObjectId(330, pImpl->m_arcId);
}
