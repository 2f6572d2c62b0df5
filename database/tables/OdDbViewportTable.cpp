// The viewport table: adding records of repeated names, the current
// viewport, configurations, DXF reading and what closing a changed table does.
#include "OdDbViewportTable.h"

#include <utility>

#include "DbBuiltInClassMembers.h"
#include "DbTableRecordFiling.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbViewportTableImpl.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbViewportTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbViewportTable, OdDbSymbolTable, 64)

namespace
{
OdDbViewportTableRecordPtr openViewport(const OdDbObjectId& id, int mode)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(mode);
  if (!oddbIsKindOf(pObject, OdDbViewportTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbViewportTableRecord::classDesc());
  return OdDbViewportTableRecordPtr(static_cast<OdDbViewportTableRecord*>(pObject.get()));
}
}  // namespace

bool OdDbViewportTableImpl::checksRecordName(const OdDbSymbolTableRecord*) const
{
  return false;
}

bool OdDbViewportTableImpl::isValidRecordClass(const OdRxClass* pClass) const
{
  const OdRxClass* pRecordClass = OdDbViewportTableRecord::classDesc();
  return pClass && pRecordClass && pClass->isDerivedFrom(pRecordClass);
}

OdRxObjectPtr OdDbViewportTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbViewportTable, OdDbViewportTableImpl>,
                       kOdRxObjAttach);
}

OdDbViewportTable::OdDbViewportTable() : OdDbAbstractViewTable(new OdDbViewportTableImpl) {}
OdDbViewportTable::OdDbViewportTable(OdDbObjectImpl* pImpl) : OdDbAbstractViewTable(pImpl) {}
OdDbViewportTable::~OdDbViewportTable() = default;

OdDbObjectId OdDbViewportTable::add(OdDbSymbolTableRecord* pRecord)
{
  if (!oddbIsKindOf(pRecord, OdDbViewportTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pRecord ? pRecord->getRxClass() : nullptr,
                                     OdDbViewportTableRecord::classDesc());
  assertWriteEnabled();
  const OdString name = pRecord->name();
  if (name.isEmpty()) throw OdError(eEmptyRecordName);
  OdDbViewportTableImpl* pImpl = OdDbViewportTableImpl::getImpl(this);
  if (!pImpl->isSorted()) pImpl->sort();
  // Before the records of the same name, which stay.
  OdUInt32 place = 0;
  pImpl->lowerBound(name, place);
  const OdDbObjectId id = pImpl->appendRecord(this, pRecord);
  pImpl->insertIndexEntry(place, std::as_const(*pImpl).items().length() - 1);
  return id;
}

OdDbObjectId OdDbViewportTable::activeViewportId() const
{
  for (OdDbSymbolTableIteratorPtr pIter = newIterator(); !pIter->done(); pIter->step())
  {
    const OdDbObjectId id = pIter->getRecordId();
    OdDbObjectPtr pObject = id.openObject(kOpenForRead);
    const OdDbSymbolTableRecord* pRecord = dynamic_cast<const OdDbSymbolTableRecord*>(pObject.get());
    if (pRecord && oddbIsActiveViewportName(pRecord->name())) return id;
  }
  return OdDbObjectId();
}

void OdDbViewportTable::setActiveViewport(const OdDbObjectId& id)
{
  if (id == activeViewportId()) return;
  if (!hasId(id)) throw OdError(eKeyNotFound);
  openViewport(id, kOpenForWrite);
  assertWriteEnabled();
  OdDbViewportTableImpl::getImpl(this)->makeFirst(id);
}

void OdDbViewportTable::deleteConfiguration(const OdString& name)
{
  OdDbSymbolTableRecordPtr pRecord = getRecord(name, kOpenForWrite);
  if (pRecord.isNull()) throw OdError(eKeyNotFound);
  while (!pRecord.isNull())
  {
    pRecord->erase(true);
    pRecord = getRecord(name, kOpenForWrite);
  }
}

OdResult OdDbViewportTable::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbObject::dxfIn(pFiler);
  if (res != eOk) return res;
  for (;;)
  {
    OdString kind;
    bool bEnd = false;
    const OdDbSymbolTableRecordPtr pLoaded = oddbLoadDxfTableRecord(pFiler, kind, bEnd);
    if (bEnd) return eOk;
    if (pLoaded.isNull()) continue;
    OdDbSymbolTableRecord* pRecord = pLoaded.get();
    if (!pRecord->isNewObject() || hasId(pRecord->objectId())) continue;
    if (pRecord->name().isEmpty())
    {
      const OdString ignored = odResultMessage(eMsgIgnored);
      const OdString empty = odResultMessage(eMsgRecordNameIsEmpty);
      if (OdAuditInfo* pAuditInfo = pFiler->auditInfo())
      {
        pAuditInfo->errorsFound(1);
        pAuditInfo->errorsFixed(1);
        pAuditInfo->printError(pRecord, empty, odResultMessage(eMsgInvalid), ignored);
      }
      else if (OdDbDatabase* pDb = database())
      {
        if (OdDbHostAppServices* pServices = pDb->appServices())
          pServices->warning(kind + L": " + empty + L" - " + ignored);
      }
      continue;
    }
    add(pRecord);
  }
}

void OdDbViewportTable::subClose()
{
  OdDbAbstractViewTable::subClose();
  OdDbDatabase* pDb = database();
  if (!pDb || !isModified() || isUndoing() || pDb->isLoading() || !pDb->getTILEMODE()) return;
  OdDbObjectPtr pObject = activeViewportId().openObject(kOpenForWrite);
  if (pObject.isNull()) return;
  OdDbViewportTableRecord* pRecord = dynamic_cast<OdDbViewportTableRecord*>(pObject.get());
  if (!pRecord)
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbViewportTableRecord::classDesc());
  oddbApplyActiveViewportUcs(pRecord, false);
}
