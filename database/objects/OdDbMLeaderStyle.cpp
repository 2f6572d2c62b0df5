// Multileader styles: properties, names, default sets, the changed flag and the audit.
#include "OdDbMLeaderStyle.h"

#include <cmath>

#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbMLeaderStyleImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbMLeaderStyle, OdDbObject, L"AcDbMLeaderStyle",
                       &OdDbMLeaderStyle::pseudoConstructor, 27, 25, 4095, L"MLEADERSTYLE",
                       L"ACDB_MLEADERSTYLE_CLASS", 384)

namespace
{
const double kAngleStep = 3.141592653589793 / 12;

double angleOfSteps(OdUInt32 steps)
{
  return steps <= 12 ? steps * kAngleStep : 0.0;
}

OdUInt16 stepsOfAngle(double angle)
{
  const double steps = angle / kAngleStep;
  // Stored angles come from files too: anything outside the range reads 0.
  if (!(steps >= 0.0) || steps > 65535.0) return 0;
  // A multiple of pi/12 divides back to a hair below the count.
  return OdUInt16(steps + 1e-9);
}

OdCmColor byBlock()
{
  return OdCmColor(OdCmEntityColor::kByBlock);
}
}  // namespace

OdRxObjectPtr OdDbMLeaderStyle::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbMLeaderStyle, OdDbMLeaderStyleImpl>, kOdRxObjAttach);
}

OdDbMLeaderStyle::OdDbMLeaderStyle() : OdDbObject(new OdDbMLeaderStyleImpl) {}
OdDbMLeaderStyle::OdDbMLeaderStyle(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}
OdDbMLeaderStyle::~OdDbMLeaderStyle() = default;

OdDbMLeaderStyleImpl::OdDbMLeaderStyleImpl()
{
  setDefaults(0, true);
}

void OdDbMLeaderStyleImpl::setDefaults(OdInt32 measurement, bool initial)
{
  m_bitFlags = 0;
  m_contentType = 2;
  m_drawMLeaderOrderType = 1;
  m_drawLeaderOrderType = 0;
  m_maxLeaderPoints = 2;
  m_firstSegmentAngleConstraint = 0.0;
  m_secondSegmentAngleConstraint = 0.0;
  m_leaderLineType = 1;
  m_leaderLineColor = byBlock();
  m_leaderLineWeight = OdDb::kLnWtByBlock;
  m_enableLanding = true;
  m_enableDogleg = true;
  m_arrowSymbolId = OdDbObjectId();
  m_textLeftAttachmentType = 1;
  m_textRightAttachmentType = 6;
  m_textTopAttachmentType = 9;
  m_textBottomAttachmentType = 9;
  m_textAttachmentDirection = 0;
  m_textAngleType = 1;
  m_textAlignmentType = 0;
  m_textColor = byBlock();
  m_enableFrameText = false;
  m_textAlignAlwaysLeft = false;
  m_blockId = OdDbObjectId();
  m_blockColor = byBlock();
  m_blockScale = OdGeScale3d(1.0, 1.0, 1.0);
  m_enableBlockScale = true;
  m_blockRotation = 0.0;
  m_enableBlockRotation = true;
  m_blockConnectionType = 0;
  m_scale = 1.0;
  m_overwritePropertyValue = false;
  m_annotative = false;
  m_extendLeaderToText = false;
  if (initial)
  {
    m_landingGap = 0.4, m_doglegLength = 2.0, m_arrowSize = 0.18;
    m_textHeight = 0.2, m_alignSpace = 5.0, m_breakSize = 0.125;
  }
  else if (measurement == 0)
  {
    m_landingGap = 0.09, m_doglegLength = 0.36, m_arrowSize = 0.18;
    m_textHeight = 0.18, m_alignSpace = 0.18, m_breakSize = 0.125;
  }
  else
  {
    m_landingGap = 2.0, m_doglegLength = 8.0, m_arrowSize = 4.0;
    m_textHeight = 4.0, m_alignSpace = 4.0, m_breakSize = 3.75;
  }
}

bool OdDbMLeaderStyleImpl::isValidStyleName(const OdString& name)
{
  if (name.getLength() > 254) return false;
  static const wchar_t kForbidden[] = L"<>/\\\":;*+?|,";
  for (int i = 0; i < name.getLength(); ++i)
    for (const wchar_t* p = kForbidden; *p; ++p)
      if (name[i] == *p) return false;
  return true;
}

void OdDbMLeaderStyleImpl::setModifiedNotified(bool bSet)
{
  OdDbObjectImpl::setModifiedNotified(bSet);
  if (!bSet) m_changed = false;
}

void OdDbMLeaderStyleImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  if (!pAuditInfo) return;
  OdDbObjectPtr pThis = m_id.openObject();
  const bool fix = pAuditInfo->fixErrors();
  int errors = 0;
  if (OdUInt32(m_maxLeaderPoints) > 5000)
  {
    OdString value, validation, defaultText;
    value.format(L"Segments amount %d", int(m_maxLeaderPoints));
    validation.format(L"Not %d..%d", 0, 5000);
    defaultText.format(L"Set to %d", 2);
    pAuditInfo->printError(pThis.get(), value, validation, defaultText);
    ++errors;
    if (fix) m_maxLeaderPoints = 2;
  }
  if (errors > 0)
  {
    pAuditInfo->errorsFound(errors);
    if (fix) pAuditInfo->errorsFixed(errors);
  }
}

#define MLS_IMPL OdDbMLeaderStyleImpl::getImpl(this)

// Plain accessors: the getter needs read access, the setter records undo and,
// where multileaders take the value over, marks the style changed.
#define MLS_PROPERTY(Type, Getter, Setter, Member, MarksChanged) \
  Type OdDbMLeaderStyle::Getter() const                          \
  {                                                              \
    assertReadEnabled();                                         \
    return MLS_IMPL->Member;                                     \
  }                                                              \
  void OdDbMLeaderStyle::Setter(Type value)                      \
  {                                                              \
    assertWriteEnabled();                                        \
    MLS_IMPL->Member = value;                                    \
    if (MarksChanged) MLS_IMPL->m_changed = true;                \
  }

MLS_PROPERTY(OdUInt32, bitFlags, setBitFlags, m_bitFlags, false)
MLS_PROPERTY(OdInt16, contentType, setContentType, m_contentType, false)
MLS_PROPERTY(OdInt16, drawMLeaderOrderType, setDrawMLeaderOrderType, m_drawMLeaderOrderType, false)
MLS_PROPERTY(OdInt16, drawLeaderOrderType, setDrawLeaderOrderType, m_drawLeaderOrderType, false)
MLS_PROPERTY(OdInt32, maxLeaderPoints, setMaxLeaderPoints, m_maxLeaderPoints, false)
MLS_PROPERTY(OdInt16, leaderLineType, setLeaderLineType, m_leaderLineType, false)
MLS_PROPERTY(bool, enableLanding, setEnableLanding, m_enableLanding, true)
MLS_PROPERTY(double, landingGap, setLandingGap, m_landingGap, true)
MLS_PROPERTY(bool, enableDogleg, setEnableDogleg, m_enableDogleg, true)
MLS_PROPERTY(double, doglegLength, setDoglegLength, m_doglegLength, true)
MLS_PROPERTY(double, arrowSize, setArrowSize, m_arrowSize, true)
MLS_PROPERTY(OdInt16, textAttachmentDirection, setTextAttachmentDirection, m_textAttachmentDirection, true)
MLS_PROPERTY(OdInt16, textAngleType, setTextAngleType, m_textAngleType, true)
MLS_PROPERTY(OdInt16, textAlignmentType, setTextAlignmentType, m_textAlignmentType, true)
MLS_PROPERTY(double, textHeight, setTextHeight, m_textHeight, true)
MLS_PROPERTY(bool, enableFrameText, setEnableFrameText, m_enableFrameText, true)
MLS_PROPERTY(bool, textAlignAlwaysLeft, setTextAlignAlwaysLeft, m_textAlignAlwaysLeft, false)
MLS_PROPERTY(double, alignSpace, setAlignSpace, m_alignSpace, false)
MLS_PROPERTY(bool, enableBlockScale, setEnableBlockScale, m_enableBlockScale, true)
MLS_PROPERTY(double, blockRotation, setBlockRotation, m_blockRotation, true)
MLS_PROPERTY(bool, enableBlockRotation, setEnableBlockRotation, m_enableBlockRotation, true)
MLS_PROPERTY(OdInt16, blockConnectionType, setBlockConnectionType, m_blockConnectionType, true)
MLS_PROPERTY(double, scale, setScale, m_scale, true)
MLS_PROPERTY(bool, annotative, setAnnotative, m_annotative, true)
MLS_PROPERTY(double, breakSize, setBreakSize, m_breakSize, false)
MLS_PROPERTY(bool, extendLeaderToText, setExtendLeaderToText, m_extendLeaderToText, true)

#define MLS_REF_PROPERTY(Type, Getter, Setter, Member, MarksChanged) \
  Type OdDbMLeaderStyle::Getter() const                              \
  {                                                                  \
    assertReadEnabled();                                             \
    return MLS_IMPL->Member;                                         \
  }                                                                  \
  void OdDbMLeaderStyle::Setter(const Type& value)                   \
  {                                                                  \
    assertWriteEnabled();                                            \
    MLS_IMPL->Member = value;                                        \
    if (MarksChanged) MLS_IMPL->m_changed = true;                    \
  }

MLS_REF_PROPERTY(OdString, description, setDescription, m_description, false)
MLS_REF_PROPERTY(OdCmColor, leaderLineColor, setLeaderLineColor, m_leaderLineColor, true)
MLS_REF_PROPERTY(OdDbObjectId, leaderLineTypeId, setLeaderLineTypeId, m_leaderLineTypeId, true)
MLS_REF_PROPERTY(OdDbObjectId, arrowSymbolId, setArrowSymbolId, m_arrowSymbolId, true)
MLS_REF_PROPERTY(OdDbObjectId, textStyleId, setTextStyleId, m_textStyleId, true)
MLS_REF_PROPERTY(OdDbObjectId, blockId, setBlockId, m_blockId, true)
MLS_REF_PROPERTY(OdCmColor, blockColor, setBlockColor, m_blockColor, true)
MLS_REF_PROPERTY(OdGeScale3d, blockScale, setBlockScale, m_blockScale, true)

OdCmColor OdDbMLeaderStyle::textColor() const
{
  return MLS_IMPL->m_textColor;
}

void OdDbMLeaderStyle::setTextColor(const OdCmColor& color)
{
  assertWriteEnabled();
  MLS_IMPL->m_textColor = color;
  MLS_IMPL->m_changed = true;
}

OdDb::LineWeight OdDbMLeaderStyle::leaderLineWeight() const
{
  assertReadEnabled();
  return OdDb::LineWeight(MLS_IMPL->m_leaderLineWeight);
}

void OdDbMLeaderStyle::setLeaderLineWeight(OdDb::LineWeight weight)
{
  assertWriteEnabled();
  MLS_IMPL->m_leaderLineWeight = weight;
  MLS_IMPL->m_changed = true;
}

OdUInt16 OdDbMLeaderStyle::firstSegmentAngleConstraint() const
{
  assertReadEnabled();
  return stepsOfAngle(MLS_IMPL->m_firstSegmentAngleConstraint);
}

void OdDbMLeaderStyle::setFirstSegmentAngleConstraint(OdUInt32 steps)
{
  assertWriteEnabled();
  MLS_IMPL->m_firstSegmentAngleConstraint = angleOfSteps(steps);
}

OdUInt16 OdDbMLeaderStyle::secondSegmentAngleConstraint() const
{
  assertReadEnabled();
  return stepsOfAngle(MLS_IMPL->m_secondSegmentAngleConstraint);
}

void OdDbMLeaderStyle::setSecondSegmentAngleConstraint(OdUInt32 steps)
{
  assertWriteEnabled();
  MLS_IMPL->m_secondSegmentAngleConstraint = angleOfSteps(steps);
}

OdString OdDbMLeaderStyle::defaultMTextContents() const
{
  assertReadEnabled();
  return MLS_IMPL->m_defaultMTextContents;
}

OdInt16 OdDbMLeaderStyle::textAttachmentType(int side) const
{
  assertReadEnabled();
  const OdDbMLeaderStyleImpl* pImpl = MLS_IMPL;
  switch (side)
  {
    case 1: return pImpl->m_textLeftAttachmentType;
    case 2: return pImpl->m_textRightAttachmentType;
    case 3: return pImpl->m_textTopAttachmentType;
    case 4: return pImpl->m_textBottomAttachmentType;
    default: throw OdError(eInvalidInput);
  }
}

void OdDbMLeaderStyle::setTextAttachmentType(OdInt16 type, int side)
{
  assertWriteEnabled();
  OdDbMLeaderStyleImpl* pImpl = MLS_IMPL;
  pImpl->m_changed = true;
  switch (side)
  {
    case 1: pImpl->m_textLeftAttachmentType = type; break;
    case 2: pImpl->m_textRightAttachmentType = type; break;
    case 3: pImpl->m_textTopAttachmentType = type; break;
    case 4: pImpl->m_textBottomAttachmentType = type; break;
    default: throw OdError(eInvalidInput);
  }
}

bool OdDbMLeaderStyle::overwritePropertyValue() const
{
  assertReadEnabled();
  return MLS_IMPL->m_overwritePropertyValue;
}

void OdDbMLeaderStyle::setArrowSymbolId(const OdString&)
{
  assertWriteEnabled();
  MLS_IMPL->m_changed = true;
  if (!database()) throw OdError(eNoDatabase);
  // Arrow blocks are made by the dimension blocks, which do not exist yet:
  // no name finds one.
  throw OdError(eInvalidInput);
}

void OdDbMLeaderStyle::setBlockId(const OdString& name)
{
  assertWriteEnabled();
  MLS_IMPL->m_changed = true;
  OdDbDatabase* pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pObject = pDb->getBlockTableId().openObject();
  OdDbSymbolTable* pTable = dynamic_cast<OdDbSymbolTable*>(pObject.get());
  const OdDbObjectId id = pTable ? pTable->getRecordId(name, false) : OdDbObjectId();
  if (id.isNull()) throw OdError(eInvalidInput);
  MLS_IMPL->m_blockId = id;
}

OdString OdDbMLeaderStyle::name() const
{
  assertReadEnabled();
  const OdDbObjectId owner = ownerId();
  if (owner.isNull()) throw OdError(eOwnerNotSet);
  OdDbObjectPtr pOwner = owner.openObject();
  const OdDbDictionary* pDict = dynamic_cast<const OdDbDictionary*>(pOwner.get());
  if (!pDict) throw OdError(eInvalidOwnerObject);
  return pDict->nameAt(objectId());
}

void OdDbMLeaderStyle::setName(const OdString& newName)
{
  if (newName.isEmpty() || !OdDbMLeaderStyleImpl::isValidStyleName(newName)) throw OdError(eInvalidInput);
  assertReadEnabled();
  const OdDbObjectId owner = ownerId();
  if (owner.isNull()) throw OdError(eOwnerNotSet);
  OdDbObjectPtr pOwner = owner.openObject(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pOwner.get());
  if (!pDict) throw OdError(eInvalidOwnerObject);
  if (pDict->has(newName)) throw OdError(eInvalidInput);
  const OdString oldName = pDict->nameAt(objectId());
  if (!pDict->setName(oldName, newName)) throw OdError(eInvalidInput);
}

void OdDbMLeaderStyle::subClose()
{
  OdDbObject::subClose();
}

void OdDbMLeaderStyle::setDatabaseDefaults(OdDbDatabase* pDb)
{
  if (!pDb) pDb = database();
  if (!pDb) throw OdError(eNoDatabase);
  assertWriteEnabled();
  OdDbMLeaderStyleImpl* pImpl = MLS_IMPL;
  pImpl->setDefaults(pDb->getMEASUREMENT(), !isDatabaseResident());
  OdDbObjectId firstTextStyle;
  OdDbObjectPtr pObject = pDb->getTextStyleTableId().openObject();
  if (const OdDbSymbolTable* pTable = dynamic_cast<const OdDbSymbolTable*>(pObject.get()))
  {
    OdDbSymbolTableIteratorPtr pIter = pTable->newIterator();
    if (!pIter.isNull() && !pIter->done()) firstTextStyle = pIter->getRecordId();
  }
  pImpl->m_textStyleId = firstTextStyle;
  pImpl->m_leaderLineTypeId = pDb->getLinetypeByBlockId();
}

OdDbObjectId OdDbMLeaderStyle::postMLeaderStyleToDb(OdDbDatabase* pDb, const OdString& name)
{
  if (name.isEmpty()) throw OdError(eInvalidInput);
  if (isDatabaseResident()) return objectId();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pObject = pDb->getMLeaderStyleDictionaryId(true).openObjectOrThrow(kOpenForWrite);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pObject.get());
  if (!pDict) throw OdError(eInvalidOwnerObject);
  return pDict->setAt(name, this);
}

bool oddbMLeaderStyleChanged(const OdDbObject* pObject)
{
  const OdDbMLeaderStyle* pStyle = dynamic_cast<const OdDbMLeaderStyle*>(pObject);
  return pStyle && OdDbMLeaderStyleImpl::getImpl(pStyle)->m_changed;
}

void oddbSetColorFromDxfInt32(OdUInt32 value, OdCmColor& color)
{
  switch (value >> 24)
  {
    case 192:
    case 193:
    case 194:
    case 195:
    case 197:
    case 200:
      color.setColor(value);
      break;
    default:
      color.setColorMethod(OdCmEntityColor::kByLayer);
      break;
  }
}
