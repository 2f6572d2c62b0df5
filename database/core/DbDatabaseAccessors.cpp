// The ids of a database's tables, standard dictionaries and standard records,
// made on demand, and the registration of application names.
#include "DbDatabaseAccessors.h"

#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbPlaceHolder.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

namespace
{
// A cached id is trusted while its object lives; a null id counts as erased.
bool isValidCache(const OdDbObjectId& id)
{
  return !id.isErased();
}

// Raises the database's undo suspend count for its lifetime: what is created
// meanwhile is not recorded for undo.
class UndoSuspension
{
 public:
  UndoSuspension(OdDbDatabaseImpl* pImpl, bool active) : m_pImpl(active ? pImpl : nullptr)
  {
    if (m_pImpl) m_pImpl->m_undoDisabled.fetch_add(1);
  }
  ~UndoSuspension()
  {
    if (m_pImpl && m_pImpl->m_undoDisabled.load() > 0) m_pImpl->m_undoDisabled.fetch_sub(1);
  }
  UndoSuspension(const UndoSuspension&) = delete;
  UndoSuspension& operator=(const UndoSuspension&) = delete;

 private:
  OdDbDatabaseImpl* m_pImpl;
};

OdDbDictionaryPtr openNamedObjects(OdDbDatabaseImpl* pImpl)
{
  return OdDbDictionaryPtr(pImpl->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead));
}

// Item 1 of the standard dictionaries: the cached entry of the named objects
// dictionary, looked up again when the cache is not valid and, with create,
// added as an empty dictionary. bSuspendUndo raises the undo suspend count
// around the creation.
OdDbObjectId standardDictionary(OdDbDatabaseImpl* pImpl, OdDbObjectId& cache, int nameIndex,
                                bool create, bool bSuspendUndo)
{
  if (isValidCache(cache)) return cache;
  OdDbDictionaryPtr pNod = openNamedObjects(pImpl);
  const OdString& name = oddbStandardName(nameIndex);
  cache = pNod->getAt(name);
  if (!isValidCache(cache) && create)
  {
    // A dictionary made on demand counts as always there, except inside a
    // transaction or a conversion for a file version: an abort, or the undo
    // of a save's conversion, must take such a dictionary back with the rest.
    const bool alwaysThere = !pImpl->isConverting() && pImpl->m_transactionDepth == 0;
    UndoSuspension suspension(pImpl, bSuspendUndo && alwaysThere);
    pNod->upgradeOpen();
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    cache = pNod->setAt(name, pDict);
  }
  return cache;
}

// The table of an id opened for read as a symbol table (throwing).
OdDbSymbolTablePtr openTable(const OdDbObjectId& tableId, int mode = kOpenForRead)
{
  return OdDbSymbolTablePtr(tableId.openObjectOrThrow(mode));
}

// The linetype table's ByLayer and ByBlock records refresh their caches.
void refreshReservedLinetypes(OdDbDatabaseImpl* pImpl)
{
  OdDbSymbolTablePtr pTable = openTable(pImpl->m_linetypeTableId);
  OdDbObjectId byLayer, byBlock;
  oddbLinetypeTableReservedIds(pTable, byLayer, byBlock);
  pImpl->m_linetypeByLayerId = byLayer;
  pImpl->m_linetypeByBlockId = byBlock;
}

// The layer of that name: looked up and, with create, added with the defaults
// of a new layer record.
OdDbObjectId namedLayer(OdDbDatabase* pDb, const OdString& name, bool create)
{
  OdDbDatabaseImpl* pImpl = pDb->impl();
  OdDbSymbolTablePtr pTable = openTable(pImpl->m_layerTableId);
  OdDbObjectId id = pTable->getRecordId(name, false);
  if (isValidCache(id) || !create) return id;
  UndoSuspension suspension(pImpl, true);
  pTable->upgradeOpen();
  OdDbSymbolTableRecordPtr pLayer = oddbNewRecordOfClassName(L"AcDbLayerTableRecord");
  pLayer->setName(name);
  return pTable->add(pLayer);
}

// The id of the first record of a table that is not erased; null when none.
OdDbObjectId firstRecordId(const OdDbSymbolTable* pTable)
{
  if (!pTable) return OdDbObjectId();
  OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true);
  return pIter->done() ? OdDbObjectId() : pIter->getRecordId();
}
}  // namespace

OdDbObjectId OdDbDatabase::getBlockTableId() const
{
  return impl()->m_blockTableId;
}
OdDbObjectId OdDbDatabase::getDimStyleTableId() const
{
  return impl()->m_dimStyleTableId;
}
OdDbObjectId OdDbDatabase::getLayerTableId() const
{
  return impl()->m_layerTableId;
}
OdDbObjectId OdDbDatabase::getLinetypeTableId() const
{
  return impl()->m_linetypeTableId;
}
OdDbObjectId OdDbDatabase::getTextStyleTableId() const
{
  return impl()->m_textStyleTableId;
}
OdDbObjectId OdDbDatabase::getUCSTableId() const
{
  return impl()->m_ucsTableId;
}
OdDbObjectId OdDbDatabase::getViewTableId() const
{
  return impl()->m_viewTableId;
}
OdDbObjectId OdDbDatabase::getViewportTableId() const
{
  return impl()->m_viewportTableId;
}
OdDbObjectId OdDbDatabase::getRegAppTableId() const
{
  return impl()->m_regAppTableId;
}
OdDbObjectId OdDbDatabase::getNamedObjectsDictionaryId() const
{
  return impl()->m_namedObjectsDictionaryId;
}

OdDbHostAppServices* OdDbDatabase::appServices() const
{
  return impl()->m_pAppServices;
}

int OdDbDatabase::originalFileVersion(int* pMaintenance) const
{
  const OdDbDatabaseImpl* pImpl = impl();
  if (pMaintenance) *pMaintenance = pImpl->m_originalFileMaintenanceVersion;
  return pImpl->m_originalFileVersion;
}

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_layoutDictionaryId, kStdLayoutDict, create, true);
}

OdDbObjectId OdDbDatabase::getPlotSettingsDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_plotSettingsDictionaryId, kStdPlotSettingsDict,
                            create, true);
}

OdDbObjectId OdDbDatabase::getColorDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_colorDictionaryId, kStdColorDict, create, true);
}

OdDbObjectId OdDbDatabase::getMaterialDictionaryId(bool create)
{
  OdDbDatabaseImpl* pImpl = impl();
  const bool missing = !isValidCache(
      standardDictionary(pImpl, pImpl->m_materialDictionaryId, kStdMaterialDict, false, true));
  if (missing && create)
  {
    UndoSuspension suspension(pImpl, true);
    standardDictionary(pImpl, pImpl->m_materialDictionaryId, kStdMaterialDict, true, false);
    oddbAddDefaultMaterials(this);
  }
  return pImpl->m_materialDictionaryId;
}

OdDbObjectId OdDbDatabase::getVisualStyleDictionaryId(bool create)
{
  OdDbDatabaseImpl* pImpl = impl();
  const bool missing = !isValidCache(standardDictionary(pImpl, pImpl->m_visualStyleDictionaryId,
                                                        kStdVisualStyleDict, false, true));
  if (missing && create)
  {
    UndoSuspension suspension(pImpl, true);
    standardDictionary(pImpl, pImpl->m_visualStyleDictionaryId, kStdVisualStyleDict, true, false);
    oddbAddDefaultVisualStyles(this);
  }
  return pImpl->m_visualStyleDictionaryId;
}

OdDbObjectId OdDbDatabase::getTableStyleDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_tableStyleDictionaryId, kStdTableStyleDict, create,
                            true);
}

OdDbObjectId OdDbDatabase::getMLeaderStyleDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_mleaderStyleDictionaryId, kStdMLeaderStyleDict,
                            create, true);
}

OdDbObjectId OdDbDatabase::getDetailViewStyleDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_detailViewStyleDictionaryId, kStdDetailViewStyleDict,
                            create, true);
}

OdDbObjectId OdDbDatabase::getSectionViewStyleDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_sectionViewStyleDictionaryId,
                            kStdSectionViewStyleDict, create, true);
}

OdDbObjectId OdDbDatabase::getPlotStyleNameDictionaryId(bool create)
{
  OdDbDatabaseImpl* pImpl = impl();
  OdDbObjectId& cache = pImpl->m_plotStyleNameDictionaryId;
  if (isValidCache(cache)) return cache;
  // The only accessor that does not throw when the root does not open.
  OdDbDictionaryPtr pNod =
      OdDbDictionaryPtr(pImpl->m_namedObjectsDictionaryId.openObject(kOpenForRead));
  if (pNod.isNull()) return OdDbObjectId();
  const OdString& name = oddbStandardName(kStdPlotStyleNameDict);
  cache = pNod->getAt(name);
  if (!isValidCache(cache) && create)
  {
    UndoSuspension suspension(pImpl, true);
    pNod->upgradeOpen();
    OdDbDictionaryWithDefaultPtr pDict = OdDbDictionaryWithDefault::createObject();
    cache = pNod->setAt(name, pDict);
    OdDbPlaceHolderPtr pNormal = OdDbPlaceHolder::createObject();
    pDict->setDefaultId(pDict->setAt(oddbStandardName(kStdNormal), pNormal));
  }
  return cache;
}

OdDbObjectId OdDbDatabase::getScaleListDictionaryId(bool create)
{
  OdDbDatabaseImpl* pImpl = impl();
  OdDbObjectId& cache = pImpl->m_scaleListDictionaryId;
  if (isValidCache(cache)) return cache;
  OdDbDictionaryPtr pNod = openNamedObjects(pImpl);
  const OdString& name = oddbStandardName(kStdScaleListDict);
  cache = pNod->getAt(name);
  if (!create) return cache;
  if (!cache.isNull())
  {
    OdDbObjectPtr pObject = cache.openObject(kOpenForRead);
    OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pObject.get());
    if (pDict && pDict->numEntries() > 0) return cache;
  }
  // The database's own nesting keeps the new scales out of undo.
  adjustTransactionNesting(true);
  try
  {
    pNod->upgradeOpen();
    if (pNod->has(name)) pNod->remove(name);
    OdDbDictionaryPtr pScales = OdDbDictionary::createObject();
    cache = pNod->setAt(name, pScales);
    pNod.release();
    pScales.release();
    oddbAddDefaultScales(this);
  }
  catch (...)
  {
    adjustTransactionNesting(false);
    throw;
  }
  adjustTransactionNesting(false);
  return cache;
}

OdDbObjectId OdDbDatabase::getGroupDictionaryId(bool create)
{
  return standardDictionary(impl(), impl()->m_groupDictionaryId, kStdGroupDict, create, false);
}

OdDbObjectId OdDbDatabase::getMLStyleDictionaryId(bool create)
{
  OdDbDatabaseImpl* pImpl = impl();
  if (isValidCache(pImpl->m_mlineStyleDictionaryId)) return pImpl->m_mlineStyleDictionaryId;
  const bool missing = !isValidCache(
      standardDictionary(pImpl, pImpl->m_mlineStyleDictionaryId, kStdMlineStyleDict, false, false));
  if (missing && create)
  {
    standardDictionary(pImpl, pImpl->m_mlineStyleDictionaryId, kStdMlineStyleDict, true, false);
    oddbAddStandardMlineStyle(this, pImpl->m_mlineStyleDictionaryId);
  }
  return pImpl->m_mlineStyleDictionaryId;
}

OdDbObjectId OdDbDatabase::getSectionManagerId() const
{
  OdDbObjectPtr pObject = impl()->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
  OdDbDictionaryPtr pNod = pObject;
  return pNod->getAt(oddbStandardName(kStdSectionManager));
}

OdDbObjectId OdDbDatabase::getLayerZeroId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_layerZeroId))
    pImpl->m_layerZeroId =
        openTable(pImpl->m_layerTableId)->getRecordId(oddbStandardName(kStdLayerZero), false);
  return pImpl->m_layerZeroId;
}

OdDbObjectId oddbGetDefpointsLayerId(OdDbDatabase* pDb, bool create)
{
  if (!pDb) return OdDbObjectId();
  return namedLayer(pDb, oddbStandardName(kStdDefpoints), create);
}

OdDbObjectId oddbGetReservedLayerId(OdDbDatabase* pDb, int kind, bool create)
{
  if (!pDb) return OdDbObjectId();
  if (kind != 0 && kind != 1) throw OdError(eInvalidInput);
  return namedLayer(pDb, oddbStandardName(kind == 0 ? kStdAdskSystemLights : kStdAdskConstraints),
                    create);
}

OdDbObjectId OdDbDatabase::getLinetypeContinuousId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_linetypeContinuousId))
  {
    pImpl->m_linetypeContinuousId =
        openTable(pImpl->m_linetypeTableId)->getRecordId(oddbStandardName(kStdContinuous), false);
    refreshReservedLinetypes(pImpl);
  }
  return pImpl->m_linetypeContinuousId;
}

OdDbObjectId OdDbDatabase::getLinetypeByLayerId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_linetypeByLayerId)) refreshReservedLinetypes(pImpl);
  return pImpl->m_linetypeByLayerId;
}

OdDbObjectId OdDbDatabase::getLinetypeByBlockId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_linetypeByBlockId)) refreshReservedLinetypes(pImpl);
  return pImpl->m_linetypeByBlockId;
}

OdDbObjectId OdDbDatabase::getModelSpaceId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_modelSpaceBlockId))
    pImpl->m_modelSpaceBlockId = oddbBlockTableSpaceId(openTable(pImpl->m_blockTableId), true);
  return pImpl->m_modelSpaceBlockId;
}

OdDbObjectId OdDbDatabase::getPaperSpaceId() const
{
  return oddbBlockTableSpaceId(openTable(impl()->m_blockTableId), false);
}

OdDbObjectId OdDbDatabase::getRegAppAcadId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_regAppAcadId))
  {
    OdDbRegAppTablePtr pTable = pImpl->m_regAppTableId.openObjectOrThrow(kOpenForRead);
    pImpl->m_regAppAcadId = pTable->getRecordId(oddbStandardName(kStdAcad), false);
  }
  return pImpl->m_regAppAcadId;
}

OdDbObjectId OdDbDatabase::firstTextStyleId() const
{
  OdDbSymbolTablePtr pTable = openTable(impl()->m_textStyleTableId);
  return firstRecordId(pTable);
}

OdDbObjectId OdDbDatabase::firstDimStyleId() const
{
  OdDbSymbolTablePtr pTable =
      OdDbSymbolTablePtr(impl()->m_dimStyleTableId.openObject(kOpenForRead));
  return firstRecordId(pTable);
}

OdDbObjectId OdDbDatabase::byLayerMaterialId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_materialByLayerId)) oddbEnsureDefaultMaterials(this);
  return pImpl->m_materialByLayerId;
}

OdDbObjectId OdDbDatabase::byBlockMaterialId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_materialByBlockId)) oddbEnsureDefaultMaterials(this);
  return pImpl->m_materialByBlockId;
}

OdDbObjectId OdDbDatabase::globalMaterialId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (!isValidCache(pImpl->m_materialGlobalId)) oddbEnsureDefaultMaterials(this);
  return pImpl->m_materialGlobalId;
}

bool OdDbDatabase::registerAppName(const OdString& name)
{
  OdDbRegAppTablePtr pTable = impl()->m_regAppTableId.openObjectOrThrow(kOpenForWrite);
  if (pTable->hasName(name)) return false;
  OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
  pRecord->setName(name);
  pTable->add(pRecord);
  return true;
}

void oddbSysVarConvertMlineStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  if (!pDb || !pValue) throw OdError(eNullObjectPointer);
  if (direction == 1)
  {
    // Name to id; converting makes the dictionary and "Standard" when missing.
    OdDbDictionaryPtr pStyles = pDb->getMLStyleDictionaryId(true).openObjectOrThrow(kOpenForRead);
    const OdString name = pValue->getString();
    pValue->setRestype(330);
    pValue->setObjectId(pStyles->getAt(name));
    return;
  }
  OdDbObjectPtr pStyle = pValue->getObjectId(pDb).openObjectOrThrow(kOpenForRead);
  const OdString name = oddbMlineStyleName(pStyle);
  pValue->setRestype(5005);
  pValue->setString(name);
}
