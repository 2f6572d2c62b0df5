// Linetype records: the pattern and its dashes, the standard records' names
// and erase rule, the xref binding of shape styles and the record's audit.
#include "OdDbLinetypeTableRecord.h"

#include <cmath>
#include <cwchar>

#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, 57)

namespace
{
const int kMaxDashesBySetter = 127;
const OdUInt16 kMaxDashFlags = 15;

OdDbLinetypeTableRecordImpl* ltImpl(const OdDbLinetypeTableRecord* pRecord)
{
  return OdDbLinetypeTableRecordImpl::getImpl(pRecord);
}

bool sameName(const OdString& left, const wchar_t* right)
{
  return ::wcscasecmp(left.c_str(), right) == 0;
}

void checkIndex(const OdDbLinetypeTableRecordImpl* pImpl, int index)
{
  if (index < 0 || OdUInt32(index) >= pImpl->m_dashes.length()) throw OdError_InvalidIndex();
}
}  // namespace

OdRxObjectPtr OdDbLinetypeTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLinetypeTableRecord, OdDbLinetypeTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbLinetypeTableRecord::OdDbLinetypeTableRecord()
    : OdDbSymbolTableRecord(new OdDbLinetypeTableRecordImpl)
{
}
OdDbLinetypeTableRecord::OdDbLinetypeTableRecord(OdDbObjectImpl* pImpl)
    : OdDbSymbolTableRecord(pImpl)
{
}
OdDbLinetypeTableRecord::~OdDbLinetypeTableRecord() = default;

OdString OdDbLinetypeTableRecord::description() const
{
  assertReadEnabled();
  return ltImpl(this)->m_description;
}

void OdDbLinetypeTableRecord::setDescription(const OdString& description)
{
  assertWriteEnabled();
  ltImpl(this)->m_description = description;
}

double OdDbLinetypeTableRecordImpl::patternLength()
{
  if (m_linetypeFlags & kPatternLengthValid) return m_patternLength;
  double sum = 0.0;
  for (OdUInt32 i = 0; i < m_dashes.length(); ++i) sum += std::fabs(m_dashes[i].length);
  m_patternLength = sum;
  m_linetypeFlags |= kPatternLengthValid;
  return sum;
}

void OdDbLinetypeTableRecordImpl::setPatternLength(double length)
{
  m_patternLength = length;
  if (std::fabs(length) > 1e-10)
    m_linetypeFlags |= kPatternLengthValid;
  else
    m_linetypeFlags &= ~kPatternLengthValid;
}

double OdDbLinetypeTableRecord::patternLength() const
{
  assertReadEnabled();
  return ltImpl(this)->patternLength();
}

void OdDbLinetypeTableRecord::setPatternLength(double patternLength)
{
  assertWriteEnabled();
  ltImpl(this)->setPatternLength(patternLength);
}

int OdDbLinetypeTableRecord::numDashes() const
{
  assertReadEnabled();
  return int(ltImpl(this)->m_dashes.length());
}

void OdDbLinetypeTableRecord::setNumDashes(int count)
{
  assertWriteEnabled();
  if (count < 0 || count > kMaxDashesBySetter) throw OdError(eInvalidInput);
  OdGiLinetypeDashDataArray& dashes = ltImpl(this)->m_dashes;
  dashes.resize(OdUInt32(count));
  for (int i = 0; i < count; ++i) dashes[i] = OdGiLinetypeDashData();
}

// Index checked before the open state.
double OdDbLinetypeTableRecord::dashLengthAt(int index) const
{
  checkIndex(ltImpl(this), index);
  assertReadEnabled();
  return ltImpl(this)->m_dashes[index].length;
}

void OdDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
  checkIndex(ltImpl(this), index);
  assertWriteEnabled();
  ltImpl(this)->m_dashes[index].length = length;
}

OdDbObjectId OdDbLinetypeTableRecord::shapeStyleAt(int index) const
{
  checkIndex(ltImpl(this), index);
  assertReadEnabled();
  return ltImpl(this)->m_dashes[index].styleId;
}

void OdDbLinetypeTableRecord::setShapeStyleAt(int index, const OdDbObjectId& styleId)
{
  checkIndex(ltImpl(this), index);
  assertWriteEnabled();
  ltImpl(this)->m_dashes[index].styleId = styleId;
}

OdUInt16 OdDbLinetypeTableRecord::shapeNumberAt(int index) const
{
  checkIndex(ltImpl(this), index);
  assertReadEnabled();
  const OdGiLinetypeDashData& dash = ltImpl(this)->m_dashes[index];
  return (dash.flags & OdGiLinetypeDashData::kShape) ? dash.shapeNumber : OdUInt16(0);
}

void OdDbLinetypeTableRecord::setShapeNumberAt(int index, OdUInt16 shapeNumber)
{
  checkIndex(ltImpl(this), index);
  assertWriteEnabled();
  OdGiLinetypeDashData& dash = ltImpl(this)->m_dashes[index];
  dash.shapeNumber = shapeNumber;
  dash.flags = OdUInt16((dash.flags & ~OdGiLinetypeDashData::kText) | OdGiLinetypeDashData::kShape);
}

OdGeVector2d OdDbLinetypeTableRecord::shapeOffsetAt(int index) const
{
  checkIndex(ltImpl(this), index);
  assertReadEnabled();
  return ltImpl(this)->m_dashes[index].shapeOffset;
}

void OdDbLinetypeTableRecord::setShapeOffsetAt(int index, const OdGeVector2d& offset)
{
  checkIndex(ltImpl(this), index);
  assertWriteEnabled();
  ltImpl(this)->m_dashes[index].shapeOffset = offset;
}

double OdDbLinetypeTableRecord::shapeScaleAt(int index) const
{
  checkIndex(ltImpl(this), index);
  assertReadEnabled();
  return ltImpl(this)->m_dashes[index].shapeScale;
}

void OdDbLinetypeTableRecord::setShapeScaleAt(int index, double scale)
{
  checkIndex(ltImpl(this), index);
  assertWriteEnabled();
  ltImpl(this)->m_dashes[index].shapeScale = scale;
}

// Open state checked before the index.
double OdDbLinetypeTableRecord::shapeRotationAt(int index) const
{
  assertReadEnabled();
  checkIndex(ltImpl(this), index);
  return ltImpl(this)->m_dashes[index].shapeRotation;
}

void OdDbLinetypeTableRecord::setShapeRotationAt(int index, double rotation)
{
  assertWriteEnabled();
  checkIndex(ltImpl(this), index);
  ltImpl(this)->m_dashes[index].shapeRotation = rotation;
}

bool OdDbLinetypeTableRecord::isRotationAbsoluteAt(int index) const
{
  assertReadEnabled();
  checkIndex(ltImpl(this), index);
  return (ltImpl(this)->m_dashes[index].flags & OdGiLinetypeDashData::kRotationAbsolute) != 0;
}

namespace
{
void setDashFlag(OdGiLinetypeDashData& dash, OdUInt16 flag, bool on)
{
  dash.flags = OdUInt16(on ? (dash.flags | flag) : (dash.flags & ~flag));
}
}  // namespace

void OdDbLinetypeTableRecord::setRotationAbsoluteAt(int index, bool absolute)
{
  assertWriteEnabled();
  checkIndex(ltImpl(this), index);
  setDashFlag(ltImpl(this)->m_dashes[index], OdGiLinetypeDashData::kRotationAbsolute, absolute);
}

bool OdDbLinetypeTableRecord::isUprightAt(int index) const
{
  assertReadEnabled();
  checkIndex(ltImpl(this), index);
  return (ltImpl(this)->m_dashes[index].flags & OdGiLinetypeDashData::kUpright) != 0;
}

void OdDbLinetypeTableRecord::setUprightAt(int index, bool upright)
{
  assertWriteEnabled();
  checkIndex(ltImpl(this), index);
  setDashFlag(ltImpl(this)->m_dashes[index], OdGiLinetypeDashData::kUpright, upright);
}

OdString OdDbLinetypeTableRecord::textAt(int index) const
{
  assertReadEnabled();
  checkIndex(ltImpl(this), index);
  return ltImpl(this)->m_dashes[index].text;
}

void OdDbLinetypeTableRecord::setTextAt(int index, const OdString& text)
{
  assertWriteEnabled();
  checkIndex(ltImpl(this), index);
  OdGiLinetypeDashData& dash = ltImpl(this)->m_dashes[index];
  dash.text = text;
  if (text.isEmpty())
  {
    setDashFlag(dash, OdGiLinetypeDashData::kText, false);
  }
  else
  {
    setDashFlag(dash, OdGiLinetypeDashData::kShape, false);
    setDashFlag(dash, OdGiLinetypeDashData::kText, true);
  }
}

bool OdDbLinetypeTableRecord::isScaledToFit() const
{
  assertReadEnabled();
  return ltImpl(this)->m_alignment == 'S';
}

void OdDbLinetypeTableRecord::setIsScaledToFit(bool scaledToFit)
{
  assertWriteEnabled();
  ltImpl(this)->m_alignment = scaledToFit ? 'S' : 'A';
}

OdResult OdDbLinetypeTableRecord::subErase(bool erasing)
{
  if (erasing)
  {
    OdDbDatabase* pDb = database();
    const OdDbObjectId id = objectId();
    if (pDb && (ltImpl(this)->isStandardRecord() || id == pDb->getCELTYPE()))
      return eObjectCantBeErased;
  }
  return OdDbSymbolTableRecord::subErase(erasing);
}

// The implementation -------------------------------------------------------------

bool OdDbLinetypeTableRecordImpl::isStandardRecord() const
{
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  if (!pDb) return false;
  return m_id == oddbLinetypeContinuousId(pDb) || m_id == oddbLinetypeByLayerId(pDb) ||
         m_id == oddbLinetypeByBlockId(pDb);
}

void OdDbLinetypeTableRecordImpl::setName(const OdString& name, OdDbSymbolTableRecord* pRecord)
{
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  if (pDb)
  {
    const struct
    {
      OdDbObjectId id;
      const wchar_t* name;
    } standard[] = {{oddbLinetypeContinuousId(pDb), L"Continuous"},
                    {oddbLinetypeByLayerId(pDb), L"ByLayer"},
                    {oddbLinetypeByBlockId(pDb), L"ByBlock"}};
    for (const auto& entry : standard)
    {
      if (m_id == entry.id && !sameName(name, entry.name)) throw OdError(eInvalidInput);
    }
  }
  OdDbSymbolTableRecordImpl::setName(name, pRecord);
}

void OdDbLinetypeTableRecordImpl::bindXrefBlockFromName(OdDbSymbolTable* pBlockTable)
{
  OdDbSymbolTableRecordImpl::bindXrefBlockFromName(pBlockTable);
  for (OdUInt32 i = 0; i < m_dashes.length(); ++i)
  {
    const OdDbObjectId styleId = m_dashes[i].styleId;
    if (styleId.isNull()) continue;
    OdDbObjectPtr pObject = styleId.openObject(kOpenForRead);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbSymbolTableRecord::classDesc())) continue;
    if (pObject->getRxClass()->name() != OdString(L"AcDbTextStyleTableRecord")) continue;
    OdDbSymbolTableRecordImpl* pStyle =
        OdDbSymbolTableRecordImpl::getImpl(static_cast<OdDbSymbolTableRecord*>(pObject.get()));
    // A dependent shape-file style that does not know its xref block yet.
    const bool bShapeFile = (pStyle->getFlags() & 0x01) != 0;
    if (!pStyle->isDependent() || !bShapeFile || !pStyle->m_xrefBlockId.isNull()) continue;
    pObject->upgradeOpen();
    pStyle->setXrefBlockId(m_xrefBlockId, static_cast<OdDbSymbolTableRecord*>(pObject.get()));
  }
}

void OdDbLinetypeTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableRecordImpl::audit(pAuditInfo);
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pRecord = m_id.openObject(kOpenForRead, true);
  int nErrors = 0;
  auto report = [&](const OdString& value, const OdString& validation, const OdString& fix)
  {
    pAuditInfo->printError(pRecord.get(), value, validation, fix);
    ++nErrors;
  };
  auto enableWrite = [&pRecord]()
  {
    if (pRecord.isNull()) return;
    pRecord->upgradeOpen();
    pRecord->assertWriteEnabled();
  };
  if (m_dashes.length() == 1)
  {
    report(odResultMessage(eMsgDashCountLessThan2), odResultMessage(eMsgInvalid),
           OdString(L"Continuous"));
    if (bFix)
    {
      enableWrite();
      m_dashes.clear();
      m_patternLength = 0.0;
      m_linetypeFlags &= ~kPatternLengthValid;
    }
  }
  else
  {
    for (OdUInt32 i = 0; i < m_dashes.length(); ++i)
    {
      if (m_dashes[i].flags <= kMaxDashFlags) continue;
      report(odResultMessage(eMsgBadComplexLineTypeElementType),
             odResultMessage(eMsgNotLessOrEqualInt, int(kMaxDashFlags)),
             odResultMessage(eMsgSetToInt, 0));
      if (bFix)
      {
        enableWrite();
        m_dashes[i] = OdGiLinetypeDashData();
      }
    }
  }
  if (m_dashes.isEmpty())
  {
    if (!(m_linetypeFlags & kPatternLengthValid))
    {
      m_patternLength = 0.0;
      m_linetypeFlags |= kPatternLengthValid;
    }
    if (!(m_patternLength == 0.0))
    {
      report(odResultMessage(eMsgContinuousPatternLengthIsNotZero),
             odResultMessage(eMsgNotReal, 0.0), odResultMessage(eMsgSetToReal, 0.0));
      if (bFix)
      {
        enableWrite();
        m_patternLength = 0.0;
        m_linetypeFlags &= ~kPatternLengthValid;
      }
    }
  }
  bool bUnprintable = false;
  for (int i = m_description.getLength() - 1; i >= 0; --i)
  {
    const wchar_t ch = m_description.c_str()[i];
    if (ch < 1 || ch > 31) continue;
    bUnprintable = true;
    if (bFix)
    {
      enableWrite();
      m_description.deleteChars(i, 1);
    }
  }
  if (bUnprintable) report(odResultMessage(eMsgDescriptionUnprintable), m_description, OdString());
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}
