// The layer table: layer records only, layer "0" first, and the in-use state.
#include "OdDbLayerTable.h"

#include "DbBuiltInClassMembers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbLayerTableImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbLayerTable, OdDbSymbolTable, 50)

namespace
{
OdDbLayerTableRecordImpl* openLayerImpl(const OdDbObjectId& id, bool bErased,
                                        OdDbObjectPtr& pHolder)
{
  pHolder = id.openObjectOrThrow(kOpenForRead, bErased);
  if (!oddbIsKindOf(pHolder, OdDbLayerTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pHolder->getRxClass(), OdDbLayerTableRecord::classDesc());
  return OdDbLayerTableRecordImpl::getImpl(static_cast<OdDbLayerTableRecord*>(pHolder.get()));
}
}  // namespace

void oddbKeepUnreferencedLayers(OdDbDatabase*, OdDbObjectIdArray& ids)
{
  ids.clear();
}

OdRxObjectPtr OdDbLayerTable::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLayerTable, OdDbLayerTableImpl>, kOdRxObjAttach);
}
OdDbLayerTable::OdDbLayerTable() : OdDbSymbolTable(new OdDbLayerTableImpl) {}
OdDbLayerTable::OdDbLayerTable(OdDbObjectImpl* pImpl) : OdDbSymbolTable(pImpl) {}
OdDbLayerTable::~OdDbLayerTable() = default;

void OdDbLayerTable::computeUsage()
{
  OdDbSymbolTableIteratorPtr pIter = newIterator(true, true);
  if (!pIter->done()) pIter->step();
  OdDbObjectIdArray ids;
  for (; !pIter->done(); pIter->step())
  {
    const OdDbObjectId id = pIter->getRecordId();
    if (id.isNull()) continue;
    ids.append(id);
    OdDbObjectPtr pHolder;
    openLayerImpl(id, false, pHolder)->m_inUse = true;
  }
  oddbKeepUnreferencedLayers(database(), ids);
  for (OdUInt32 i = 0; i < ids.length(); ++i)
  {
    OdDbObjectPtr pHolder;
    openLayerImpl(ids[i], true, pHolder)->m_inUse = false;
  }
}

bool OdDbLayerTableImpl::isValidRecordClass(const OdRxClass* pClass) const
{
  return pClass && OdDbLayerTableRecord::classDesc() &&
         pClass->isDerivedFrom(OdDbLayerTableRecord::classDesc());
}

void OdDbLayerTableImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableImpl::audit(pAuditInfo);
  OdDbObjectPtr pObject = m_id.openObjectOrThrow(kOpenForRead);
  OdDbLayerTable* pTable = static_cast<OdDbLayerTable*>(pObject.get());
  const bool bFix = pAuditInfo->fixErrors();
  const OdString zero(L"0");
  int nErrors = 0;
  OdDbObjectId zeroId;
  if (!findFirstByName(zero, zeroId))
  {
    pAuditInfo->printError(pTable, odResultMessage(eMsgLayer0Missing), odResultMessage(eMsgInvalid),
                           odResultMessage(eMsgCreated));
    ++nErrors;
    if (bFix)
    {
      if (!OdDbLayerTableRecord::classDesc()) throw OdError(eNotInitializedYet);
      OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
      pLayer->setName(zero);
      pTable->upgradeOpen();
      pTable->add(pLayer);
      // The plot style name dictionary is made by the database's default
      // contents; the new layer takes its default entry when it exists.
      OdDbDatabase* pDb = pTable->database();
      OdDbObjectPtr pDict =
          OdDbDatabaseImpl::getImpl(pDb)->m_plotStyleNameDictionaryId.openObject(kOpenForRead);
      if (!pDict.isNull())
      {
        if (!oddbIsKindOf(pDict, OdDbDictionaryWithDefault::classDesc()))
          throw OdError_NotThatKindOfClass(pDict->getRxClass(),
                                           OdDbDictionaryWithDefault::classDesc());
        pLayer->setPlotStyleNameId(
            static_cast<OdDbDictionaryWithDefault*>(pDict.get())->defaultId());
      }
    }
  }
  if (findFirstByName(zero, zeroId) && (m_items.isEmpty() || m_items[0].getVal() != zeroId))
  {
    pAuditInfo->printError(pTable,
                           odResultMessage(eMsgLayer0HasInvalidIndex, int(indexOfId(zeroId))),
                           odResultMessage(eMsgNotInt, 0), odResultMessage(eMsgSetToInt, 0));
    ++nErrors;
    if (bFix)
    {
      pTable->upgradeOpen();
      pTable->assertWriteEnabled();
      makeFirst(zeroId);
    }
  }
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}
