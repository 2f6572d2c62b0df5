// The audit filer and its repair filers.
#include "OdDbAuditFiler.h"

#include <cmath>
#include <cstdarg>
#include <cwctype>

#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdResult.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"

namespace
{
// The mark addReference leaves on an id it queued.
const OdUInt32 kQueuedMark = 0x20;

OdString auditText(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

bool isHugeReal(double value)
{
  return std::fabs(value) >= 1e100;
}

double fixedReal(double value)
{
  return isHugeReal(value) ? 0.0 : value;
}

double fixedScale(double value)
{
  if (std::isnan(value) || isHugeReal(value) || (value >= -1e-10 && value <= 1e-10))
    return 1.0;
  return value;
}

// Whether the class name begins with "AcDb", letter case ignored.
bool isBuiltInClassName(const OdString& name)
{
  static const wchar_t kPrefix[] = L"acdb";
  if (name.getLength() < 4)
    return false;
  for (int i = 0; i < 4; ++i)
    if (std::towlower(wint_t(name.getAt(i))) != wint_t(kPrefix[i]))
      return false;
  return true;
}

// Writes the object into the filer and reads it back, leaving its modified
// flag as it was.
void rewriteThrough(OdDbAuditRepairFiler& filer, OdDbObject* pObject)
{
  OdDbObjectImpl* pImpl = pObject->impl();
  const bool bModified = pImpl->hasFlag(OdDbObjectImpl::kModified);
  filer.rewind();
  pObject->dwgOut(&filer);
  filer.rewind();
  pObject->dwgIn(&filer);
  pImpl->setFlag(OdDbObjectImpl::kModified, bModified);
}
}  // namespace

// The audit filer -------------------------------------------------------------

OdDbFiler::FilerType OdDbAuditFiler::filerType() const
{
  return kCopyFiler;
}

bool OdDbAuditFiler::usesReferences() const
{
  return true;
}

void OdDbAuditFiler::writeDouble(double value)
{
  checkReal(L"Double", value, 0.0);
}

void OdDbAuditFiler::writeSoftOwnershipId(const OdDbObjectId& id)
{
  checkOwnership(id, kSoftOwnershipRef);
}

void OdDbAuditFiler::writeHardOwnershipId(const OdDbObjectId& id)
{
  checkOwnership(id, kHardOwnershipRef);
}

void OdDbAuditFiler::writeSoftPointerId(const OdDbObjectId& /*id*/)
{
}

void OdDbAuditFiler::writeHardPointerId(const OdDbObjectId& /*id*/)
{
}

void OdDbAuditFiler::writePoint2d(const OdGePoint2d& value)
{
  checkReal(L"X coordinate", value.x, 0.0);
  checkReal(L"Y coordinate", value.y, 0.0);
}

void OdDbAuditFiler::writePoint3d(const OdGePoint3d& value)
{
  checkReal(L"X coordinate", value.x, 0.0);
  checkReal(L"Y coordinate", value.y, 0.0);
  checkReal(L"Z coordinate", value.z, 0.0);
}

void OdDbAuditFiler::writeVector2d(const OdGeVector2d& value)
{
  checkReal(L"X offset", value.x, 0.0);
  checkReal(L"Y offset", value.y, 0.0);
}

void OdDbAuditFiler::writeVector3d(const OdGeVector3d& value)
{
  checkReal(L"X offset", value.x, 0.0);
  checkReal(L"Y offset", value.y, 0.0);
  checkReal(L"Z offset", value.z, 0.0);
}

void OdDbAuditFiler::writeScale3d(const OdGeScale3d& value)
{
  checkReal(L"X scale", value.sx, 1.0);
  checkReal(L"Y scale", value.sy, 1.0);
  checkReal(L"Z scale", value.sz, 1.0);
}

void OdDbAuditFiler::checkReal(const wchar_t* name, double value, double defaultValue)
{
  if (m_bBuiltInClass && isHugeReal(value))
    reportInvalidReal(name, value, defaultValue);
}

void OdDbAuditFiler::checkOwnership(const OdDbObjectId& id, ReferenceType type)
{
  if (id.isNull() || id.isErased())
    return;
  const OdDbStub* pStub = id;
  if (pStub->flags & kQueuedMark)
  {
    reportDuplicateOwnership(id);
    return;
  }
  addReference(id, type);
  OdDbObjectPtr pOwned = id.openObject(kOpenForRead);
  if (!pOwned.isNull() && pOwned->ownerId() != m_currentId)
    reportWrongOwner(pOwned.get());
}

void OdDbAuditFiler::reportInvalidReal(const wchar_t* name, double value, double defaultValue)
{
  ++m_nInvalidReals;
  OdAuditInfo* pAuditInfo = auditInfo();
  if (!pAuditInfo)
    return;
  pAuditInfo->errorsFound(1);
  OdDbObjectPtr pCurrent = m_currentId.openObject(kOpenForRead, true);
  pAuditInfo->printError(pCurrent.get(), auditText(eMsgTextReal, name, value), auditText(eMsgInvalid),
                         auditText(eMsgSetToReal, defaultValue));
}

void OdDbAuditFiler::reportWrongOwner(OdDbObject* pOwned)
{
  if (!pOwned || !m_objectsToReown.insert(pOwned->objectId()).second)
    return;
  OdAuditInfo* pAuditInfo = auditInfo();
  if (!pAuditInfo)
    return;
  pAuditInfo->errorsFound(1);
  OdDbObjectPtr pCurrent = m_currentId.openObject(kOpenForRead, true);
  pAuditInfo->printError(pOwned, auditText(eMsgOwnerId, oddbIdToString(pOwned->ownerId()).c_str()),
                         auditText(eMsgInvalid),
                         auditText(eMsgSetToText, oddbObjectToString(pCurrent.get()).c_str()));
}

void OdDbAuditFiler::reportDuplicateOwnership(const OdDbObjectId& id)
{
  if (!m_idsToDrop.insert(id).second)
    return;
  OdAuditInfo* pAuditInfo = auditInfo();
  if (!pAuditInfo)
    return;
  pAuditInfo->errorsFound(1);
  OdDbObjectPtr pCurrent = m_currentId.openObject(kOpenForRead, true);
  pAuditInfo->printError(pCurrent.get(),
                         auditText(eMsgDuplicateOwnershipOfReference, oddbIdToString(id).c_str()),
                         auditText(eMsgInvalid), auditText(eMsgRemoved));
}

void OdDbAuditFiler::dropDuplicateReferences(OdDbObject* pObject)
{
  if (m_idsToDrop.empty())
    return;
  OdStaticRxObject<OdDbIdRemoveFiler> filer;
  filer.setController(controller());
  filer.setDatabase(pObject->database());
  for (const OdDbObjectId& id : m_idsToDrop)
  {
    filer.m_idToRemove = id;
    rewriteThrough(filer, pObject);
  }
  if (OdAuditInfo* pAuditInfo = auditInfo())
    pAuditInfo->errorsFixed(int(m_idsToDrop.size()));
}

void OdDbAuditFiler::fixOwners(OdDbObject* /*pObject*/)
{
  if (m_objectsToReown.empty())
    return;
  for (const OdDbObjectId& id : m_objectsToReown)
  {
    OdDbObjectPtr pOwned = id.openObject(kOpenForWrite);
    if (!pOwned.isNull())
      pOwned->setOwnerId(m_currentId);
  }
  if (OdAuditInfo* pAuditInfo = auditInfo())
    pAuditInfo->errorsFixed(int(m_objectsToReown.size()));
}

void OdDbAuditFiler::fixReals(OdDbObject* pObject)
{
  if (!m_nInvalidReals)
    return;
  OdStaticRxObject<OdDbDoubleFixFiler> filer;
  filer.setController(controller());
  filer.setDatabase(pObject->database());
  pObject->upgradeOpen();
  rewriteThrough(filer, pObject);
  if (OdAuditInfo* pAuditInfo = auditInfo())
    pAuditInfo->errorsFixed(int(m_nInvalidReals));
}

void OdDbAuditFiler::reset()
{
  m_currentId = OdDbObjectId();
  m_idsToDrop.clear();
  m_objectsToReown.clear();
  m_nInvalidReals = 0;
  m_bBuiltInClass = true;
}

void OdDbAuditFiler::auditObject(OdDbObject* pObject)
{
  OdDbFilerController* pController = controller();
  OdAuditInfo* pAuditInfo = auditInfo();
  if (!pObject || !pController || !pAuditInfo || pObject->database() != pController->database())
    return;
  const bool bFix = pAuditInfo->fixErrors();

  // A failed audit is reported against the object, which goes when fixing.
  auto auditFailed = [&]() {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pObject, auditText(eMsgAuditFailed), auditText(eMsgInvalid), auditText(eMsgRemoved));
    if (bFix)
    {
      pObject->erase(true);
      pAuditInfo->errorsFixed(1);
    }
  };

  try
  {
    pObject->audit(pAuditInfo);
  }
  catch (const OdError&)
  {
    auditFailed();
  }
  if (!pObject->isDatabaseResident() || pObject->isErased())
    return;

  reset();
  m_currentId = pObject->objectId();
  const OdRxClass* pClass = pObject->getRxClass();
  m_bBuiltInClass = pClass && isBuiltInClassName(pClass->name());
  try
  {
    pObject->writeDwgFields(this);
    if (bFix)
    {
      dropDuplicateReferences(pObject);
      fixOwners(pObject);
      fixReals(pObject);
      if (!m_idsToDrop.empty() || !m_objectsToReown.empty())
        pObject->audit(pAuditInfo);
    }
  }
  catch (const OdError&)
  {
    reset();
    auditFailed();
  }
  reset();
}

// The repair filers ------------------------------------------------------------

bool OdDbAuditRepairFiler::usesReferences() const
{
  return false;
}

void OdDbAuditRepairFiler::setController(OdDbFilerController* pController)
{
  m_pController = pController;
}

OdDbFilerController* OdDbAuditRepairFiler::controller() const
{
  return m_pController;
}

void OdDbAuditRepairFiler::rewind()
{
  seek(0, kSeekFromStart);
}

OdDbFiler::FilerType OdDbIdRemoveFiler::filerType() const
{
  return kIdXlateFiler;
}

OdDbObjectId OdDbIdRemoveFiler::readSoftOwnershipId()
{
  const OdDbObjectId id = OdDbAuditRepairFiler::readSoftOwnershipId();
  return id == m_idToRemove ? OdDbObjectId() : id;
}

OdDbObjectId OdDbIdRemoveFiler::readHardOwnershipId()
{
  const OdDbObjectId id = OdDbAuditRepairFiler::readHardOwnershipId();
  return id == m_idToRemove ? OdDbObjectId() : id;
}

double OdDbDoubleFixFiler::readDouble()
{
  return fixedReal(OdDbAuditRepairFiler::readDouble());
}

OdGePoint2d OdDbDoubleFixFiler::readPoint2d()
{
  const OdGePoint2d p = OdDbAuditRepairFiler::readPoint2d();
  return OdGePoint2d(fixedReal(p.x), fixedReal(p.y));
}

OdGePoint3d OdDbDoubleFixFiler::readPoint3d()
{
  const OdGePoint3d p = OdDbAuditRepairFiler::readPoint3d();
  return OdGePoint3d(fixedReal(p.x), fixedReal(p.y), fixedReal(p.z));
}

OdGeVector2d OdDbDoubleFixFiler::readVector2d()
{
  const OdGeVector2d v = OdDbAuditRepairFiler::readVector2d();
  return OdGeVector2d(fixedReal(v.x), fixedReal(v.y));
}

OdGeVector3d OdDbDoubleFixFiler::readVector3d()
{
  const OdGeVector3d v = OdDbAuditRepairFiler::readVector3d();
  return OdGeVector3d(fixedReal(v.x), fixedReal(v.y), fixedReal(v.z));
}

OdGeScale3d OdDbDoubleFixFiler::readScale3d()
{
  const OdGeScale3d s = OdDbAuditRepairFiler::readScale3d();
  return OdGeScale3d(fixedScale(s.sx), fixedScale(s.sy), fixedScale(s.sz));
}
