// Small queries of a database next to its header variables: time stamps of a
// new drawing, derived dimension variables, facts about the file read and the
// saves since, child dimension styles and the active viewport.
#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdJulianDateTime.h"
#include "OdRxClass.h"

namespace
{
// The dimension style record of an id opened for read; null when it does not
// open. Another kind of object throws OdError_NotThatKindOfClass.
OdDbSymbolTableRecordPtr openDimStyle(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObject(kOpenForRead);
  if (pObject.isNull()) return OdDbSymbolTableRecordPtr();
  if (!oddbIsDimStyleRecord(pObject))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return OdDbSymbolTableRecordPtr(pObject);
}

// The table that owns a record, opened for read; null when it does not open.
OdDbSymbolTablePtr openOwnerTable(const OdDbObject* pRecord)
{
  return OdDbSymbolTablePtr(pRecord->ownerId().openObject(kOpenForRead));
}
}  // namespace

void OdDbDatabase::resetTimes()
{
  OdDbDatabaseImpl* pImpl = impl();
  const OdJulianDateTime now(OdJulianDateTime::kInitUniversalTime);
  pImpl->m_TDUCREATE = now;
  pImpl->m_TDUUPDATE = now;
  // The day is not carried: the update stamp is one millisecond later.
  pImpl->m_TDUUPDATE.setMsecsPastMidnight(now.msecsPastMidnight() + 1);
  pImpl->m_TDINDWG.setFields(0, 1);
  pImpl->m_TDUSRTIMER.setFields(0, 1);
}

OdInt16 OdDbDatabase::getDIMFIT() const
{
  return OdInt16(impl()->dimfit());
}
OdInt16 OdDbDatabase::getDIMUNIT() const
{
  return OdInt16(impl()->dimunit());
}
void OdDbDatabase::setDIMFIT(int value)
{
  impl()->setDimfit(value);
}
void OdDbDatabase::setDIMUNIT(int value)
{
  impl()->setDimunit(value);
}

bool OdDbDatabase::getDIMANNO() const
{
  OdDbObjectPtr pStyle = impl()->m_DIMSTYLE.openObject(kOpenForRead);
  return !pStyle.isNull() && oddbIsAnnotativeDimStyle(pStyle);
}

int OdDbDatabase::sourceFileVersion(int* pMaintenance) const
{
  const OdDbDatabaseImpl* pImpl = impl();
  if (pMaintenance) *pMaintenance = pImpl->m_maintenanceVersion;
  return pImpl->m_version;
}

int OdDbDatabase::lastSaveVersion(int* pMaintenance) const
{
  const OdDbDatabaseImpl* pImpl = impl();
  if (pMaintenance) *pMaintenance = pImpl->m_lastSavedAsMaintenanceVersion;
  return pImpl->m_lastSavedAsVersion;
}

int OdDbDatabase::sourceFileKind() const
{
  return impl()->m_sourceFileKind;
}
int OdDbDatabase::saveCount() const
{
  return impl()->m_saveCount;
}
int OdDbDatabase::objectIdCount() const
{
  return impl()->m_stubs.count();
}

OdString OdDbDatabase::classDxfName(const OdRxClass* pClass) const
{
  return pClass ? pClass->dxfName() : OdString();
}

OdDbObjectId OdDbDatabase::findDimStyleChild(const OdRxClass* pDimClass,
                                             const OdDbObjectId& styleId) const
{
  OdDbSymbolTableRecordPtr pStyle = openDimStyle(styleId);
  if (pStyle.isNull()) return OdDbObjectId();
  const OdString suffix = oddbDimStyleChildSuffix(pDimClass);
  if (suffix.isEmpty()) return OdDbObjectId();
  OdDbSymbolTablePtr pTable = openOwnerTable(pStyle);
  if (pTable.isNull()) return OdDbObjectId();
  return pTable->getRecordId(pStyle->name() + suffix, false);
}

OdDbObjectId OdDbDatabase::findDimStyleParent(const OdDbObjectId& childId) const
{
  OdDbSymbolTableRecordPtr pChild = openDimStyle(childId);
  if (pChild.isNull()) return OdDbObjectId();
  const OdString name = pChild->name();
  const int dollar = name.find(L'$');
  if (dollar <= 0) return OdDbObjectId();
  OdDbSymbolTablePtr pTable = openOwnerTable(pChild);
  if (pTable.isNull()) return OdDbObjectId();
  return pTable->getRecordId(name.left(dollar), false);
}

OdDbObjectId OdDbDatabase::activeViewportId() const
{
  const OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_TILEMODE)
  {
    OdDbSymbolTablePtr pTable = pImpl->m_viewportTableId.openObjectOrThrow(kOpenForRead);
    return oddbViewportTableActiveId(pTable);
  }
  return oddbActiveLayoutViewportId(this);
}
