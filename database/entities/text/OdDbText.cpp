// The single-line text entity: construction, properties, fields, database defaults, plane and audit.
#include "OdDbTextImpl.h"

#include <cmath>
#include <cstdarg>
#include <cwchar>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbTextAnnotation.h"
#include "DbTextPending.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdAuditInfo.h"
#include "OdCharConverter.h"
#include "OdDbDatabase.h"
#include "OdDbField.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbText, OdDbEntity, 1)

namespace
{
const double kMaxOblique = 1.4835298641951802;  // 85 degrees
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;

OdString formatted(const wchar_t* pattern, ...)
{
  wchar_t buffer[512];
  va_list args;
  va_start(args, pattern);
  std::vswprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), pattern, args);
  va_end(args);
  return OdString(buffer);
}

// The angle reduced to -pi .. pi as the oblique setter and the audit see it.
double reducedOblique(double angle)
{
  if (!std::isfinite(angle)) return angle;
  double a = angle - std::floor(angle / kTwoPi) * kTwoPi;
  if (a >= kPi) a -= kTwoPi;
  return a;
}

bool isDefaultNormal(const OdGeVector3d& normal)
{
  return normal.isEqualTo(OdGeVector3d::kZAxis);
}
}  // namespace

// ---------------------------------------------------------------------------
// Implementation

OdDbTextImpl::OdDbTextImpl()
{
  resetContextDataManager();
}

OdGePoint3d OdDbTextImpl::toWorld(const OdGePoint2d& point) const
{
  OdGePoint3d p(point.x, point.y, m_elevation);
  if (!isDefaultNormal(m_normal)) p.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
  return p;
}

OdGePoint3d OdDbTextImpl::toPlane(const OdGePoint3d& worldPoint) const
{
  OdGePoint3d p = worldPoint;
  if (!isDefaultNormal(m_normal)) p.transformBy(OdGeMatrix3d::worldToPlane(m_normal));
  return p;
}

void OdDbTextImpl::setPositionRaw(const OdGePoint3d& planePoint)
{
  m_position.set(planePoint.x, planePoint.y);
  m_elevation = planePoint.z;
}

void OdDbTextImpl::setAlignmentPointRaw(const OdGePoint3d& planePoint)
{
  m_alignmentPoint.set(planePoint.x, planePoint.y);
  m_elevation = planePoint.z;
}

void OdDbTextImpl::setRotationRaw(double rotation)
{
  m_rotation = rotation > 1e16 ? 0.0 : rotation;
}

void OdDbTextImpl::setPositionWithContext(const OdGePoint3d& position)
{
  setPositionRaw(toPlane(position));
}

void OdDbTextImpl::setTextString(const OdString& text, OdDbObject* pEntity)
{
  m_textString = text.find(L"\\U+") >= 0 ? odDecodeUnicodeEscapes(text) : text;
  if (pEntity)
  {
    const OdDbObjectId fieldId = pEntity->getFieldId(OdString(L"TEXT"));
    if (!fieldId.isNull()) pEntity->OdDbObject::removeField(fieldId);
  }
}

void OdDbTextImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  if (!pAuditInfo) return;
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  const bool bFix = pAuditInfo->fixErrors();
  int count = 0;
  const double textSize = m_pDatabase ? m_pDatabase->getTEXTSIZE() : 0.2;
  if (!(m_height > 1e-10))
  {
    ++count;
    pAuditInfo->printError(pObject.get(), formatted(L"Height (%g)", m_height), OdString(L"Not >0"),
                           formatted(L"Set to %g", textSize));
    if (bFix) m_height = textSize;
  }
  if (!(m_widthFactor > 1e-10))
  {
    ++count;
    pAuditInfo->printError(pObject.get(), formatted(L"WidthFactor (%g)", m_widthFactor), OdString(L"Not >0"),
                           formatted(L"Set to %g", 1.0));
    if (bFix) m_widthFactor = 1.0;
  }
  const double oblique = reducedOblique(m_oblique);
  if (!(std::fabs(oblique) <= kMaxOblique))
  {
    ++count;
    pAuditInfo->printError(pObject.get(), formatted(L"ObliqueAngle (%g)", m_oblique * 180.0 / kPi),
                           formatted(L"Not %f..%f degrees", -85.0, 85.0), formatted(L"Set to %f degrees", 0.0));
    if (bFix) m_oblique = 0.0;
  }
  const OdDbObjectId styleId = textStyleId();
  bool styleValid = false;
  try
  {
    OdDbObjectPtr pStyleObject = styleId.openObject();
    const OdDbTextStyleTableRecord* pStyle = dynamic_cast<const OdDbTextStyleTableRecord*>(pStyleObject.get());
    styleValid = pStyle && !pStyle->isShapeFile();
  }
  catch (const OdError&)
  {
    styleValid = false;
  }
  if (!styleValid)
  {
    ++count;
    pAuditInfo->printError(pObject.get(), formatted(L"TextStyle (%ls)", oddbIdToString(styleId).c_str()),
                           OdString(L"Invalid"), OdString(L"Set to Default"));
    if (bFix && m_pDatabase) m_textStyleId = m_pDatabase->getTEXTSTYLE();
  }
  if (count)
  {
    pAuditInfo->errorsFound(count);
    if (bFix) pAuditInfo->errorsFixed(count);
  }
}

void OdDbTextImpl::copyTextDataFrom(OdDbTextImpl* pTarget, OdDbTextImpl* pSource)
{
  pTarget->copyPropertiesFrom(pSource);
  pTarget->m_horizontalMode = pSource->m_horizontalMode;
  pTarget->m_verticalMode = pSource->m_verticalMode;
  pTarget->m_height = pSource->m_height;
  pTarget->m_rotation = pSource->m_rotation;
  pTarget->m_widthFactor = pSource->m_widthFactor;
  pTarget->m_oblique = pSource->m_oblique;
  pTarget->m_textString = pSource->m_textString;
  pTarget->m_generationFlags = pSource->m_generationFlags;
  pTarget->m_elevation = pSource->m_elevation;
  pTarget->m_position = pSource->m_position;
  pTarget->m_alignmentPoint = pSource->m_alignmentPoint;
  pTarget->m_normal = pSource->m_normal;
  pTarget->m_thickness = pSource->m_thickness;
  pTarget->m_textStyleId = pSource->m_textStyleId;
}

// ---------------------------------------------------------------------------
// The public part

OdRxObjectPtr OdDbText::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbText, OdDbTextImpl>, kOdRxObjAttach);
}

OdDbText::OdDbText() : OdDbEntity(new OdDbTextImpl) {}
OdDbText::OdDbText(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbText::~OdDbText() = default;

OdGePoint3d OdDbText::position() const
{
  assertOpenForRead();
  const OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  return pImpl->toWorld(pImpl->m_position);
}

void OdDbText::setPosition(const OdGePoint3d& position)
{
  assertWriteEnabled();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  pImpl->setPositionRaw(pImpl->toPlane(position));
}

OdGePoint3d OdDbText::alignmentPoint() const
{
  assertOpenForRead();
  const OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  return pImpl->toWorld(pImpl->m_alignmentPoint);
}

void OdDbText::setAlignmentPoint(const OdGePoint3d& alignmentPoint)
{
  assertWriteEnabled();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  pImpl->setAlignmentPointRaw(pImpl->toPlane(alignmentPoint));
}

bool OdDbText::isDefaultAlignment() const
{
  assertOpenForRead();
  const OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  return (pImpl->m_horizontalMode == 0 && pImpl->m_verticalMode == 0) || pImpl->m_horizontalMode == 4;
}

OdGeVector3d OdDbText::normal() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_normal;
}

void OdDbText::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->OdDb2dEntityImpl::setNormal(normal);
}

double OdDbText::thickness() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->thickness();
}

void OdDbText::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->setThickness(thickness);
}

double OdDbText::oblique() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_oblique;
}

void OdDbText::setOblique(double oblique)
{
  const double reduced = reducedOblique(oblique);
  if (!(std::fabs(reduced) <= kMaxOblique)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->m_oblique = reduced;
}

double OdDbText::rotation() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_rotation;
}

void OdDbText::setRotation(double rotation)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->setRotationRaw(rotation);
}

double OdDbText::height() const
{
  assertOpenForRead();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const double factor = pImpl->annotativeForDrawing(this) ? oddbTextAnnotationHeightFactor(this) : 1.0;
  return pImpl->m_height * factor;
}

void OdDbText::setHeight(double height)
{
  if (!(height > 0.0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  const double factor = pImpl->annotativeForDrawing(this) ? oddbTextAnnotationHeightFactor(this) : 1.0;
  pImpl->m_height = height / factor;
}

double OdDbText::widthFactor() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_widthFactor;
}

void OdDbText::setWidthFactor(double widthFactor)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->m_widthFactor = widthFactor;
}

bool OdDbText::isMirroredInX() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->isMirroredInX();
}

void OdDbText::mirrorInX(bool mirror)
{
  assertWriteEnabled();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  pImpl->setMirrorFlags(mirror ? (pImpl->m_generationFlags | OdDbTextImpl::kMirroredInX)
                               : (pImpl->m_generationFlags & ~OdDbTextImpl::kMirroredInX));
}

bool OdDbText::isMirroredInY() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->isMirroredInY();
}

void OdDbText::mirrorInY(bool mirror)
{
  assertWriteEnabled();
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  pImpl->setMirrorFlags(mirror ? (pImpl->m_generationFlags | OdDbTextImpl::kMirroredInY)
                               : (pImpl->m_generationFlags & ~OdDbTextImpl::kMirroredInY));
}

int OdDbText::horizontalMode() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_horizontalMode;
}

void OdDbText::setHorizontalMode(int mode)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->m_horizontalMode = OdUInt8(mode);
}

int OdDbText::verticalMode() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_verticalMode;
}

void OdDbText::setVerticalMode(int mode)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->m_verticalMode = OdUInt8(mode);
}

OdString OdDbText::textString() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->m_textString;
}

void OdDbText::setTextString(const OdString& text)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->setTextString(text, this);
}

OdDbObjectId OdDbText::textStyle() const
{
  assertOpenForRead();
  return OdDbTextImpl::getImpl(this)->textStyleId();
}

void OdDbText::setTextStyle(const OdDbObjectId& styleId)
{
  assertWriteEnabled();
  OdDbTextImpl::getImpl(this)->setTextStyleId(styleId);
}

void OdDbText::unsupportedOperation()
{
  assertWriteEnabled();
  throw OdError(eNotImplementedYet);
}

void OdDbText::convertFieldToText()
{
  assertWriteEnabled();
  const OdDbObjectId fieldId = getFieldId(OdString(L"TEXT"));
  if (fieldId.isNull()) return;
  OdDbObjectPtr pField = fieldId.openObject();
  OdString text;
  if (oddbTextFieldEvaluatedText(pField.get(), false, text)) OdDbTextImpl::getImpl(this)->m_textString = text;
  removeField(fieldId);
}

OdDbObjectId OdDbText::setField(const OdString& propName, OdDbField* pField)
{
  const OdDbObjectId id = OdDbObject::setField(propName, pField);
  OdString text;
  if (oddbTextFieldEvaluatedText(pField, true, text)) OdDbTextImpl::getImpl(this)->m_textString = text;
  return id;
}

OdResult OdDbText::removeField(const OdDbObjectId& fieldId)
{
  OdDbObjectPtr pField = fieldId.openObjectOrThrow();
  OdString text;
  if (oddbTextFieldEvaluatedText(pField.get(), true, text))
  {
    assertWriteEnabled();
    OdDbTextImpl::getImpl(this)->m_textString = text;
  }
  return OdDbObject::removeField(fieldId);
}

OdDbObjectId OdDbText::removeFieldByName(const OdString& propName)
{
  const OdDbObjectId id = getFieldId(propName);
  if (!id.isNull()) removeField(id);
  return id;
}

bool OdDbText::isPlanar() const
{
  return true;
}

OdResult OdDbText::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  plane.set(position(), normal());
  planarity = OdDb::kPlanar;
  return eOk;
}

void OdDbText::applyDatabaseDefaultsImpl(OdDbDatabase* pDb, bool doSubents)
{
  OdDbEntity::applyDatabaseDefaultsImpl(pDb, doSubents);
  if (!pDb) pDb = database();
  if (!pDb) return;
  OdDbTextImpl* pImpl = OdDbTextImpl::getImpl(this);
  if (pImpl->m_textStyleId.isNull()) setTextStyle(pDb->getTEXTSTYLE());
  if (std::fabs(pImpl->m_height) <= 1e-10) setHeight(pDb->getTEXTSIZE());
}
