// Converting a whole database between its in-memory form (the newest file
// version) and the rules of one file version: the load side after a read, the
// save side before a write.
#include "DbDictionaryVarEntries.h"
#include "DbRoundTripServices.h"
#include "DbSaveVersion.h"
#include "OdDbSymbolTableRecordNames.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdRxSystemServices.h"

namespace
{
const wchar_t kVariableDictionaryName[] = L"AcDbVariableDictionary";

// The nine symbol tables in the order of the load side's upgrades.
OdDbObjectId OdDbHeaderVars::*const kTablesInOrder[] = {
    &OdDbHeaderVars::m_blockTableId,   &OdDbHeaderVars::m_layerTableId,    &OdDbHeaderVars::m_textStyleTableId,
    &OdDbHeaderVars::m_linetypeTableId, &OdDbHeaderVars::m_viewTableId,    &OdDbHeaderVars::m_ucsTableId,
    &OdDbHeaderVars::m_viewportTableId, &OdDbHeaderVars::m_regAppTableId,  &OdDbHeaderVars::m_dimStyleTableId,
};
// The save side's downgrade walks the last two the other way round.
OdDbObjectId OdDbHeaderVars::*const kTablesForDowngrade[] = {
    &OdDbHeaderVars::m_blockTableId,   &OdDbHeaderVars::m_layerTableId,    &OdDbHeaderVars::m_textStyleTableId,
    &OdDbHeaderVars::m_linetypeTableId, &OdDbHeaderVars::m_viewTableId,    &OdDbHeaderVars::m_ucsTableId,
    &OdDbHeaderVars::m_viewportTableId, &OdDbHeaderVars::m_dimStyleTableId, &OdDbHeaderVars::m_regAppTableId,
};

// The maintenance release stored with a target version.
int maintenanceReleaseOf(int version)
{
  switch (version)
  {
    case 21:
      return 9;
    case 23:
      return 6;
    case 27:
      return 25;
    case 29:
      return 6;
    case 31:
      return 105;
    case 33:
      return 4;
    default:
      return 0;
  }
}

// Erases the named objects dictionary's entry `key` when it exists and opens
// for write; a missing one is skipped.
void eraseDictionary(OdDbDatabase* pDb, const wchar_t* key)
{
  const OdDbObjectId id = roundTripDictionaryId(pDb, key, false);
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  if (!pObject.isNull()) pObject->erase(true);
}

// With SAVEROUNDTRIP, before an R13-R14 DXF save: every layout leaves the
// layout dictionary, and the blocks of layouts other than model and paper
// space are erased (the layouts themselves are not).
void unlinkLayoutsForDxf(OdDbDatabase* pDb)
{
  const OdDbObjectId layoutsId = roundTripDictionaryId(pDb, L"ACAD_LAYOUT", false);
  OdDbDictionaryPtr pLayouts = roundTripCast<OdDbDictionary>(layoutsId.openObject(kOpenForWrite));
  if (pLayouts.isNull()) return;
  OdDbObjectIdArray entries;
  for (OdDbDictionaryIteratorPtr pIter = pLayouts->newIterator(); !pIter->done(); pIter->next())
    entries.append(pIter->objectId());
  const OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  for (const OdDbObjectId& layoutId : entries)
  {
    layoutId.openObjectOrThrow(kOpenForRead, true);
    const OdDbObjectId blockId = roundTripLayoutBlockId(layoutId);
    if (!blockId.isNull() && blockId != pImpl->m_modelSpaceBlockId && blockId != pImpl->m_filePaperSpaceId)
    {
      OdDbObjectPtr pBlock = blockId.openObject(kOpenForWrite);
      if (!pBlock.isNull()) pBlock->erase(true);
    }
    pLayouts->removeById(layoutId);
  }
}
}  // namespace

int OdDbDatabase::dataVersion(int* pMaintenance) const
{
  const OdDbDatabaseImpl* pImpl = impl();
  if (pMaintenance) *pMaintenance = pImpl->m_maintenanceVersion;
  return pImpl->m_version;
}

void OdDbDatabase::setDataVersion(int version, int maintenance)
{
  OdDbDatabaseImpl* pImpl = impl();
  pImpl->m_version = version;
  pImpl->m_maintenanceVersion = maintenance;
}

void OdDbDatabase::convertHeaderForVersion(int version, int saveType, bool isLoad)
{
  OdDbDatabaseImpl* pImpl = impl();
  const int sourceVersion = dataVersion();
  pImpl->beginConversion();
  // A conversion that fails still stops the meter: the database is not left
  // looking as if it were being converted.
  struct EndOnError
  {
    OdDbDatabaseImpl* pImpl;
    bool done = false;
    ~EndOnError()
    {
      if (!done) pImpl->endConversion();
    }
  } guard{pImpl};
  if (isLoad)
    pImpl->convertHeaderAfterLoad(this, saveType, sourceVersion);
  else
    pImpl->convertHeaderBeforeSave(this, saveType, version);

  if (version > 16)
  {
    const bool keep = roundTripSaveEnabled(this);
    if (version == 19)
    {
      roundTripAddToClassList(this, L"AcDbXrecord");
      if (keep)
        for (const wchar_t* name : {L"AcDbPolyline", L"AcDbHatch", L"AcDbPlaceHolder", L"AcDbLayout"})
          roundTripAddToClassList(this, name);
    }
    else if (version == 21)
    {
      for (const wchar_t* name : {L"AcDbXrecord", L"AcDbPolyline", L"AcDbHatch"}) roundTripAddToClassList(this, name);
      if (keep)
        for (const wchar_t* name : {L"AcDbPlaceHolder", L"AcDbLayout"}) roundTripAddToClassList(this, name);
    }
    else if (version == 23)
    {
      for (const wchar_t* name : {L"AcDbPlaceHolder", L"AcDbLayout"}) roundTripAddToClassList(this, name);
    }
    OdDbDictionaryPtr pNod = pImpl->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
    if (!pNod->getAt(L"ACAD_VBA").isNull()) roundTripAddToClassList(this, L"AcDbVbaProject");
  }
  setDataVersion(version, maintenanceReleaseOf(version));
  guard.done = true;
  pImpl->endConversion();
}

void OdDbDatabase::convertHeaderAfterLoad(int sourceVersion, int saveType)
{
  impl()->convertHeaderAfterLoad(this, saveType, sourceVersion);
}

void OdDbDatabaseImpl::convertHeaderAfterLoad(OdDbDatabase* pDb, int saveType, int sourceVersion)
{
  if (sourceVersion <= 21) pDb->loadHeaderRoundTripR14();
  if (sourceVersion <= 23) pDb->loadVariableDictionaryR15(saveType);
  if (m_multiThreadedMode != 2) roundTripRepairLayouts(pDb);
  // Files older than AC1012 know no separate dimension precisions, and those
  // before AC1015 no text movement rule: the header fields take them directly.
  if (sourceVersion <= 18)
  {
    setDimdec(m_LUPREC);
    setDimtdec(m_LUPREC);
  }
  if (sourceVersion <= 22) setDimtmove(2);
  double priorSize = 0.0;
  if (!m_TEXTSTYLE.isNull() && roundTripTextStylePriorSize(m_TEXTSTYLE, priorSize)) m_TEXTSIZE = priorSize;

  if (m_bPartialLoad) return;  // a loader still serves objects on demand
  {
    OdDbDictionaryPtr pNod = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
    oddbUpgradeObjectAfterLoad(pNod, saveType, sourceVersion, m_pCurrentAuditInfo);
  }
  OdDbHeaderVars& vars = *this;
  for (OdDbObjectId OdDbHeaderVars::*table : kTablesInOrder)
  {
    OdDbObjectPtr pObject = (vars.*table).openObject(kOpenForWrite);
    if (pObject.isNull()) continue;
    OdDbSymbolTablePtr pTable = pObject;  // another class throws
    oddbUpgradeObjectAfterLoad(pTable, saveType, sourceVersion, m_pCurrentAuditInfo);
  }
  if (m_multiThreadedMode == 2) roundTripUpgradeBlockEntities(pDb, saveType, sourceVersion);
}

void OdDbDatabaseImpl::convertHeaderBeforeSave(OdDbDatabase* pDb, int saveType, int version)
{
  clearRecomposeIds();
  m_saveTypeInProgress = saveType;

  if (version <= 25 && !roundTripSaveEnabled(pDb)) eraseDictionary(pDb, L"ACAD_VISUALSTYLE");
  if (version <= 23)
  {
    if (saveType == 0) roundTripUpdateViewportEntityHeaders(pDb);
    if (!roundTripSaveEnabled(pDb))
      for (const wchar_t* key : {L"ACAD_COLOR", L"ACAD_MATERIAL", L"ACAD_TABLESTYLE", L"ACAD_MLEADERSTYLE"})
        eraseDictionary(pDb, key);
  }
  if (version >= 17 && version <= 21)
  {
    if (!roundTripSaveEnabled(pDb))
      for (const wchar_t* key : {L"ACAD_LAYOUT", L"ACAD_PLOTSETTINGS", L"ACAD_PLOTSTYLENAME"})
        eraseDictionary(pDb, key);
    if (roundTripSaveEnabled(pDb) && (saveType == 1 || saveType == 2))
    {
      unlinkLayoutsForDxf(pDb);
      eraseDictionary(pDb, L"ACAD_PLOTSTYLENAME");
    }
    if (roundTripSaveEnabled(pDb) && (saveType == 0 || (saveType == 1 && version > 19)))
      pDb->saveHeaderRoundTripR14();
    if (saveType != 0) eraseDictionary(pDb, L"ACAD_TABLESTYLE");
  }
  OdDbObjectIdArray flagged;
  if (version <= 21) roundTripFlagXrefBlocksWithLongNames(pDb, flagged);
  if (version <= 24)
  {
    if (roundTripSaveEnabled(pDb))
      pDb->saveVariableDictionaryR15();
    else
      pDb->removeVariableDictionaryVars();
  }
  // The header of R15 and R18 files lacks six dimension variables that the
  // readers take from "ACAD_2007HEADERVARS_RT" after such a load: without
  // this dictionary a save would lose them.
  if (version >= 22 && version <= 26 && roundTripSaveEnabled(pDb))
  {
    eraseDictionary(pDb, L"ACAD_2007HEADERVARS_RT");
    pDb->saveDimVarRoundTrip();
  }
  if (version >= 17 && version <= 23) oddbWriteDwgProps(pDb);

  OdDbHeaderVars& vars = *this;
  for (OdDbObjectId OdDbHeaderVars::*table : kTablesForDowngrade)
  {
    OdDbObjectPtr pObject = (vars.*table).openObject(kOpenForWrite);
    if (pObject.isNull()) continue;
    OdDbSymbolTablePtr pTable = pObject;  // another class throws
    pTable->impl()->downgradeForSave(pTable, saveType, version);
    pTable->downgradeOpen();
  }
  if (!m_vxTableId.isNull())
  {
    OdDbObjectPtr pTable = m_vxTableId.openObject(kOpenForWrite);
    if (!pTable.isNull())
    {
      pTable->impl()->downgradeForSave(pTable, saveType, version);
      pTable->downgradeOpen();
    }
  }

  if (version > 16)
  {
    OdDbDictionaryPtr pNod = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
    {
      RoundTripNestingGuard nesting(pDb);
      OdDbDictionaryPtr pVars = pNod->openAt(kVariableDictionaryName, kOpenForWrite);  // another class throws
      OdString scaleName;
      if (roundTripAnnoScaleName(pDb, scaleName) && (version > 24 || roundTripSaveEnabled(pDb)))
        oddbWriteDictionaryVarString(pDb, pVars, L"CANNOSCALE", scaleName, OdString());
      if (version <= 26 && roundTripSaveEnabled(pDb))
        oddbWriteDictionaryVarBool(pDb, pVars, L"MSLTSCALE", pDb->getMSLTSCALE(), false);
      if (version >= 24 && version <= 28 && pDb->getXCLIPFRAME() == 2 && roundTripSaveEnabled(pDb))
        oddbWriteDictionaryVarInt(pDb, pVars, L"XCLIPFRAME", 2, 0);
    }
    pNod->impl()->downgradeForSave(pNod, saveType, version);
  }
  oddbClearLongXrefNameMarks(flagged);
  writeRecomposeData();
  if (version >= 17 && version <= 29)
  {
    roundTripDecomposeDataStorage(pDb);
    roundTripSetWipeoutFrame(pDb, pDb->getWIPEOUTFRAME());
  }
}

void OdDbDatabaseImpl::refreshTablesForCodePage()
{
  const OdRxSystemServices* pServices = odrxGetSystemServices();
  if (!pServices || m_DWGCODEPAGE == pServices->systemCodePage()) return;
  OdDbHeaderVars& vars = *this;
  for (OdDbObjectId OdDbHeaderVars::*table : kTablesInOrder)
  {
    // The tables' code page hook does nothing yet: opening them is all.
    OdDbObjectPtr pTable = (vars.*table).openObject(kOpenForWrite);
  }
}
