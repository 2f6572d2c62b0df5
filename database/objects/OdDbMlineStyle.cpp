// Multiline styles: fields, the sorted elements, the name rule and its repair, audit and the clone
// step.
#include "OdDbMlineStyle.h"

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbColorIndexAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbIdMapping.h"
#include "OdDbMlineStyleImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbMlineStyle, OdDbObject, 73)

namespace
{
const double kHalfPi = 1.5707963267948966;
const double kRadiansPerDegree = kHalfPi / 90.0;

OdDbMlineStyleImpl* styleImpl(const OdDbMlineStyle* pStyle)
{
  return OdDbMlineStyleImpl::getImpl(pStyle);
}

void checkIndex(const OdDbMlineStyleImpl* pImpl, int index)
{
  if (index < 0 || unsigned(index) >= pImpl->m_elements.length()) throw OdError_InvalidIndex();
}

bool hasBit(const OdDbMlineStyle* pStyle, OdUInt16 bit)
{
  pStyle->assertOpenForRead();
  return (styleImpl(pStyle)->m_flags & bit) != 0;
}

void setBit(OdDbMlineStyle* pStyle, OdUInt16 bit, bool value)
{
  pStyle->assertWriteEnabled();
  OdUInt16& flags = styleImpl(pStyle)->m_flags;
  flags = value ? OdUInt16(flags | bit) : OdUInt16(flags & ~bit);
}

// The name cut to the longest valid length with its blanks made "_".
OdString repairedName(const OdString& name)
{
  OdString result = name.getLength() > OdDbMlineStyleImpl::kMaxNameLength
                        ? name.left(OdDbMlineStyleImpl::kMaxNameLength)
                        : name;
  result.replace(L' ', L'_');
  return result;
}
}  // namespace

// The implementation ------------------------------------------------------------------

OdDbMlineStyleImpl::OdDbMlineStyleImpl()
    : m_fillColor(OdCmEntityColor::kByLayer), m_startAngle(kHalfPi), m_endAngle(kHalfPi)
{
}

int OdDbMlineStyleImpl::insertElement(const OdCmColor& color, const OdDbObjectId& linetypeId,
                                      bool sorted, double offset)
{
  unsigned index = m_elements.length();
  if (sorted)
  {
    index = 0;
    while (index < m_elements.length() && m_elements[index].m_offset > offset) ++index;
  }
  OdDbMlineStyleElement element;
  element.m_color = color;
  element.m_linetypeId = linetypeId;
  element.m_offset = offset;
  m_elements.insertAt(index, element);
  return int(index);
}

bool OdDbMlineStyleImpl::isValidName(const OdString& name)
{
  const int length = name.getLength();
  if (length > 65534) throw OdError(eInvalidInput);
  return length <= kMaxNameLength && name.find(L' ') < 0;
}

void OdDbMlineStyleImpl::fixName(OdDbMlineStyle* pStyle, OdAuditInfo* pAuditInfo)
{
  if (isValidName(m_name)) return;
  if (pAuditInfo)
  {
    pAuditInfo->errorsFound(1);
    const bool fixing = pAuditInfo->fixErrors();
    if (fixing) pAuditInfo->errorsFixed(1);
    pAuditInfo->printError(pStyle, odResultMessage(eMsgMLineStyleName, m_name.c_str()),
                           odResultMessage(eMsgInvalid), odResultMessage(eMsgRepaired));
    if (!fixing) return;
  }
  const OdString repaired = repairedName(m_name);
  OdString candidate = repaired;
  OdDbObjectPtr pOwner = pStyle->ownerId().openObject(kOpenForWrite);
  if (!pOwner.isNull())
  {
    OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pOwner.get());
    if (!pDict) throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbDictionary::classDesc());
    for (int n = 0; pDict->has(candidate); ++n)
    {
      OdString counter;
      counter.format(L"%d", n);
      if (repaired.getLength() + counter.getLength() > 30)
        candidate = counter.getLength() >= repaired.getLength()
                        ? counter
                        : repaired.left(repaired.getLength() - counter.getLength()) + counter;
      else
        candidate = repaired + counter;
    }
    pDict->setName(m_name, candidate);
  }
  m_name = candidate;
}

OdDbObjectId OdDbMlineStyleImpl::reservedLinetype(OdDbDatabase* pDb, bool byLayer)
{
  if (!pDb || pDb->getLinetypeTableId().isNull()) return OdDbObjectId();
  try
  {
    return byLayer ? pDb->getLinetypeByLayerId() : pDb->getLinetypeByBlockId();
  }
  catch (const OdError&)
  {
    return OdDbObjectId();
  }
}

OdUInt16 OdDbMlineStyleImpl::flagsFromDwg(OdUInt16 dwgFlags)
{
  OdUInt16 flags = 0;
  if (dwgFlags & 0x2) flags |= kFillOn;
  if (dwgFlags & 0x1) flags |= kShowMiters;
  if (dwgFlags & 0x10) flags |= kStartSquareCap;
  if (dwgFlags & 0x40) flags |= kStartInnerArcs;
  if (dwgFlags & 0x20) flags |= kStartRoundCap;
  if (dwgFlags & 0x100) flags |= kEndSquareCap;
  if (dwgFlags & 0x400) flags |= kEndInnerArcs;
  if (dwgFlags & 0x200) flags |= kEndRoundCap;
  return flags;
}

OdUInt16 OdDbMlineStyleImpl::flagsToDwg(OdUInt16 flags)
{
  OdUInt16 dwgFlags = 0;
  if (flags & kFillOn) dwgFlags |= 0x2;
  if (flags & kShowMiters) dwgFlags |= 0x1;
  if (flags & kStartSquareCap) dwgFlags |= 0x10;
  if (flags & kStartInnerArcs) dwgFlags |= 0x40;
  if (flags & kStartRoundCap) dwgFlags |= 0x20;
  if (flags & kEndSquareCap) dwgFlags |= 0x100;
  if (flags & kEndInnerArcs) dwgFlags |= 0x400;
  if (flags & kEndRoundCap) dwgFlags |= 0x200;
  return dwgFlags;
}

void OdDbMlineStyleImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  OdDbMlineStylePtr pStyle = m_id.openObject(kOpenForRead);
  if (pStyle.isNull()) return;
  const bool fixing = pAuditInfo->fixErrors();
  oddbAuditColorIndex(m_fillColor, pAuditInfo, pStyle, eMsgFillColor, 0);
  int nErrors = 0;
  const struct
  {
    double* pAngle;
    OdUInt32 messageId;
  } angles[] = {{&m_startAngle, eMsgStartAngle}, {&m_endAngle, eMsgEndAngle}};
  for (const auto& angle : angles)
  {
    const double degrees = *angle.pAngle / kRadiansPerDegree;
    if (degrees >= 10.0 && degrees <= 170.0) continue;
    ++nErrors;
    pAuditInfo->printError(pStyle, odResultMessage(angle.messageId, degrees),
                           odResultMessage(eMsgNotDegreesRange, 10.0, 170.0),
                           odResultMessage(eMsgSetToDegrees, 90.0));
    if (fixing) *angle.pAngle = kHalfPi;
  }
  if (m_elements.isEmpty())
  {
    ++nErrors;
    pAuditInfo->printError(pStyle, odResultMessage(eMsgSegmentsAmount, 0),
                           odResultMessage(eMsgNotIntRange, 1, 16),
                           odResultMessage(eMsgSetToInt, 1));
    if (fixing)
    {
      OdDbDatabase* pDb = m_pDatabase;
      insertElement(OdCmColor(OdCmEntityColor::kByLayer), reservedLinetype(pDb, true), false, 0.0);
    }
  }
  for (unsigned i = 0; i < m_elements.length(); ++i)
  {
    OdDbMlineStyleElement& element = m_elements[i];
    if (element.m_linetypeId.openObject(kOpenForRead).isNull())
    {
      ++nErrors;
      pAuditInfo->printError(pStyle,
                             odResultMessage(eMsgElementLineTypeId, int(i),
                                             oddbIdToString(element.m_linetypeId).c_str()),
                             odResultMessage(eMsgInvalid), OdString(L"ByLayer"));
      if (fixing)
      {
        OdDbDatabase* pDb = m_pDatabase;
        element.m_linetypeId = reservedLinetype(pDb, true);
      }
    }
    oddbAuditColorIndex(element.m_color, pAuditInfo, pStyle, eMsgElementHasInvalidColor, int(i));
  }
  fixName(const_cast<OdDbMlineStyle*>(pStyle.get()), pAuditInfo);
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (fixing) pAuditInfo->errorsFixed(nErrors);
  }
}

OdDbMlineStylePtr oddbCreateStandardMlineStyle(OdDbDatabase* pDb)
{
  OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
  OdDbMlineStyleImpl* pImpl = OdDbMlineStyleImpl::getImpl(pStyle);
  pImpl->m_name = L"Standard";
  const OdDbObjectId byLayer = OdDbMlineStyleImpl::reservedLinetype(pDb, true);
  const OdCmColor color(OdCmEntityColor::kByLayer);
  pImpl->insertElement(color, byLayer, true, 0.5);
  pImpl->insertElement(color, byLayer, true, -0.5);
  return pStyle;
}

// The public object ----------------------------------------------------------------------

OdRxObjectPtr OdDbMlineStyle::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbMlineStyle, OdDbMlineStyleImpl>, kOdRxObjAttach);
}

OdDbMlineStyle::OdDbMlineStyle() : OdDbObject(new OdDbMlineStyleImpl) {}

OdDbMlineStyle::OdDbMlineStyle(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbMlineStyle::~OdDbMlineStyle() = default;

OdResult OdDbMlineStyle::subGetClassID(OdGUID*) const
{
  return eNotImplementedYet;
}

void OdDbMlineStyle::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject,
                                   OdDbIdMapping& ownerIdMap)
{
  OdDbObject::appendToOwner(idPair, pOwnerObject, ownerIdMap);
  if (ownerIdMap.boundBlockId().isNull() || ownerIdMap.cloneContext() != 3) return;
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pOwnerObject);
  if (!pDict) return;
  const OdString key = pDict->nameAt(objectId());
  if (key == styleImpl(this)->m_name) return;
  assertWriteEnabled();
  styleImpl(this)->m_name = repairedName(key);
}

void OdDbMlineStyle::reset()
{
  assertWriteEnabled();
  OdDbMlineStyleImpl* pImpl = styleImpl(this);
  pImpl->m_startAngle = kHalfPi;
  pImpl->m_endAngle = kHalfPi;
  pImpl->m_flags = 0;
  pImpl->m_description.empty();
  pImpl->m_name.empty();
  pImpl->m_fillColor.setColorMethod(OdCmEntityColor::kByBlock);
  pImpl->m_elements.clear();
}

void OdDbMlineStyle::set(const OdDbMlineStyle& source)
{
  assertWriteEnabled();
  copyFrom(&source);
}

void OdDbMlineStyle::setName(const OdString& name)
{
  if (!OdDbMlineStyleImpl::isValidName(name)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  styleImpl(this)->m_name = name;
}

OdString OdDbMlineStyle::name() const
{
  assertOpenForRead();
  return styleImpl(this)->m_name;
}

void OdDbMlineStyle::setDescription(const OdString& description)
{
  assertWriteEnabled();
  styleImpl(this)->m_description = description;
}

OdString OdDbMlineStyle::description() const
{
  assertOpenForRead();
  return styleImpl(this)->m_description;
}

void OdDbMlineStyle::setFillColor(const OdCmColor& color)
{
  assertWriteEnabled();
  styleImpl(this)->m_fillColor = color;
}

OdCmColor OdDbMlineStyle::fillColor() const
{
  assertOpenForRead();
  return styleImpl(this)->m_fillColor;
}

void OdDbMlineStyle::setStartAngle(double angle)
{
  assertWriteEnabled();
  styleImpl(this)->m_startAngle = angle;
}

double OdDbMlineStyle::startAngle() const
{
  assertOpenForRead();
  return styleImpl(this)->m_startAngle;
}

void OdDbMlineStyle::setEndAngle(double angle)
{
  assertWriteEnabled();
  styleImpl(this)->m_endAngle = angle;
}

double OdDbMlineStyle::endAngle() const
{
  assertOpenForRead();
  return styleImpl(this)->m_endAngle;
}

#define CX_MLINESTYLE_FLAG(Getter, Setter, Bit)   \
  void OdDbMlineStyle::Setter(bool value)         \
  {                                               \
    setBit(this, OdDbMlineStyleImpl::Bit, value); \
  }                                               \
  bool OdDbMlineStyle::Getter() const             \
  {                                               \
    return hasBit(this, OdDbMlineStyleImpl::Bit); \
  }
CX_MLINESTYLE_FLAG(filled, setFilled, kFillOn)
CX_MLINESTYLE_FLAG(showMiters, setShowMiters, kShowMiters)
CX_MLINESTYLE_FLAG(startSquareCap, setStartSquareCap, kStartSquareCap)
CX_MLINESTYLE_FLAG(startInnerArcs, setStartInnerArcs, kStartInnerArcs)
CX_MLINESTYLE_FLAG(startRoundCap, setStartRoundCap, kStartRoundCap)
CX_MLINESTYLE_FLAG(endSquareCap, setEndSquareCap, kEndSquareCap)
CX_MLINESTYLE_FLAG(endInnerArcs, setEndInnerArcs, kEndInnerArcs)
CX_MLINESTYLE_FLAG(endRoundCap, setEndRoundCap, kEndRoundCap)
#undef CX_MLINESTYLE_FLAG

int OdDbMlineStyle::numElements() const
{
  assertOpenForRead();
  return int(styleImpl(this)->m_elements.length());
}

void OdDbMlineStyle::getElementAt(int index, double& offset, OdCmColor& color,
                                  OdDbObjectId& linetypeId) const
{
  assertOpenForRead();
  const OdDbMlineStyleImpl* pImpl = styleImpl(this);
  checkIndex(pImpl, index);
  const OdDbMlineStyleElement& element = pImpl->m_elements[unsigned(index)];
  offset = element.m_offset;
  color = element.m_color;
  linetypeId = element.m_linetypeId;
}

int OdDbMlineStyle::addElement(double offset, const OdCmColor& color,
                               const OdDbObjectId& linetypeId)
{
  assertWriteEnabled();
  return styleImpl(this)->insertElement(color, linetypeId, true, offset);
}

void OdDbMlineStyle::setElement(int index, double offset, const OdCmColor& color,
                                const OdDbObjectId& linetypeId)
{
  assertWriteEnabled();
  OdDbMlineStyleImpl* pImpl = styleImpl(this);
  checkIndex(pImpl, index);
  pImpl->m_elements.removeAt(unsigned(index));
  pImpl->insertElement(color, linetypeId, true, offset);
}

void OdDbMlineStyle::removeElementAt(int index)
{
  assertWriteEnabled();
  OdDbMlineStyleImpl* pImpl = styleImpl(this);
  checkIndex(pImpl, index);
  pImpl->m_elements.removeAt(unsigned(index));
}
