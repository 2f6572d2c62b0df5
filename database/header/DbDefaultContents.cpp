// What a new drawing holds: the tables, the named objects dictionary with its
// standard dictionaries, the standard records and styles and the current-object
// header variables pointing at them; and the host services' database factory.
#include <ctime>

#include "DbPendingSubsystems.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbPlaceHolder.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxEventImpl.h"
#include "DbSystemServices.h"
#include "OdRxSystemServices.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

namespace
{
// The last DWG version; versions 16 and below are the R12 family.
const int kCurrentFileVersion = 33;
const int kLastR12FamilyVersion = 16;

// A new object of the class registered under the name: OdError
// eNotInitializedYet when it is not registered, OdError_NotThatKindOfClass
// when it makes something else than a database object.
OdDbObjectPtr newObjectOfClass(const wchar_t* className)
{
  OdRxClass* pClass = oddbRegisteredClass(className);
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pObject = pClass->create();
  OdDbObject* pDbObject = dynamic_cast<OdDbObject*>(pObject.get());
  if (!pDbObject) throw OdError_NotThatKindOfClass(pObject.isNull() ? nullptr : pObject->getRxClass(), OdDbObject::classDesc());
  return OdDbObjectPtr(pDbObject);
}

OdDbSymbolTableRecordPtr newRecord(const wchar_t* className, const OdString& name)
{
  OdDbSymbolTableRecordPtr pRecord = oddbNewRecordOfClassName(className);
  pRecord->setName(name);
  return pRecord;
}

OdDbObjectId addRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecord* pRecord)
{
  OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow(kOpenForWrite);
  return pTable->add(pRecord);
}

OdDbObjectId putInDictionary(const OdDbObjectId& dictionaryId, const OdString& key, OdDbObject* pObject)
{
  OdDbDictionaryPtr pDictionary = dictionaryId.openObjectOrThrow(kOpenForWrite);
  return pDictionary->setAt(key, pObject);
}

// The handle seed skips one handle when the next free one is that handle.
void skipHandle(OdDbDatabaseImpl* pImpl, OdUInt64 handle)
{
  if (OdUInt64(pImpl->nextHandle()) == handle) pImpl->m_HANDSEED = OdDbHandle(handle + 1);
}

// The space block of that name, renamed to the R12 family's name for old files.
OdDbObjectId addSpaceBlock(OdDbDatabaseImpl* pImpl, const wchar_t* name, const wchar_t* r12Name,
                           int fileVersion)
{
  OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(OdString(name));
  const OdDbObjectId id = addRecord(pImpl->m_blockTableId, pBlock);
  if (fileVersion <= kLastR12FamilyVersion) pBlock->setName(OdString(r12Name));
  return id;
}
}  // namespace

void OdDbDatabase::initialize(int measurement)
{
  OdDbDatabaseImpl* pImpl = impl();
  OdRxSystemServices* pSystem = oddbSystemServices();
  const OdInt32 systemCodePage = pSystem ? OdInt32(pSystem->systemCodePage()) : 0;

  // The file read decides what the file itself supplies.
  const bool loading = pImpl->isLoading();
  int fileVersion = kCurrentFileVersion;
  bool skipStandardRecords = false;
  if (!loading)
  {
    oddbLoadRecomputeDimBlockModule(this);
    pImpl->setDefaults(measurement != 0);
    pImpl->m_fileName.empty();
    pImpl->m_DWGCODEPAGE = systemCodePage;
  }
  else
  {
    if (pImpl->fileController()) fileVersion = pImpl->fileController()->dwgVersion();
    skipStandardRecords = !oddbIsDxfLoad(this);
    setINSUNITS(0);
    pImpl->m_DWGCODEPAGE = systemCodePage;
  }

  // The ten tables, with no owner and the next free handles (4 skipped).
  struct TableSlot
  {
    const wchar_t* className;
    OdDbObjectId OdDbHeaderVars::*id;
  };
  const TableSlot kTables[] = {
      {L"AcDbBlockTable", &OdDbHeaderVars::m_blockTableId},
      {L"AcDbLayerTable", &OdDbHeaderVars::m_layerTableId},
      {L"AcDbTextStyleTable", &OdDbHeaderVars::m_textStyleTableId},
      {L"AcDbLinetypeTable", &OdDbHeaderVars::m_linetypeTableId},
      {L"AcDbViewTable", &OdDbHeaderVars::m_viewTableId},
      {L"AcDbUCSTable", &OdDbHeaderVars::m_ucsTableId},
      {L"AcDbViewportTable", &OdDbHeaderVars::m_viewportTableId},
      {L"AcDbRegAppTable", &OdDbHeaderVars::m_regAppTableId},
      {L"AcDbDimStyleTable", &OdDbHeaderVars::m_dimStyleTableId},
      {L"AcDbVXTable", &OdDbHeaderVars::m_vxTableId}};
  int tableNumber = 0;
  for (const TableSlot& slot : kTables)
  {
    // The VX table waits for its class; the drawing goes without it meanwhile.
    if (slot.id == &OdDbHeaderVars::m_vxTableId && !oddbRegisteredClass(slot.className)) continue;
    pImpl->*slot.id = addObject(newObjectOfClass(slot.className));
    if (++tableNumber == 3) skipHandle(pImpl, 4);
  }

  // The named objects dictionary and the group and plot style name
  // dictionaries; the "Normal" place holder is the latter's default.
  pImpl->m_namedObjectsDictionaryId = addObject(OdDbDictionary::createObject());
  pImpl->m_groupDictionaryId =
      putInDictionary(pImpl->m_namedObjectsDictionaryId, OdString(L"ACAD_GROUP"), OdDbDictionary::createObject());
  OdDbDictionaryWithDefaultPtr pPlotStyles = OdDbDictionaryWithDefault::createObject();
  pImpl->m_plotStyleNameDictionaryId =
      putInDictionary(pImpl->m_namedObjectsDictionaryId, OdString(L"ACAD_PLOTSTYLENAME"), pPlotStyles);
  const OdDbObjectId normalId =
      putInDictionary(pImpl->m_plotStyleNameDictionaryId, OdString(L"Normal"), OdDbPlaceHolder::createObject());
  pPlotStyles->setDefaultId(normalId);

  OdDbObjectId layerZeroId, standardTextStyleId;
  if (!skipStandardRecords)
  {
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(OdString(L"0"));
    layerZeroId = addRecord(pImpl->m_layerTableId, pLayer);
    pLayer->setPlotStyleNameId(normalId);

    // The font file is set once the style is in the drawing.
    OdDbSymbolTableRecordPtr pStyle = newRecord(L"AcDbTextStyleTableRecord", OdString(L"Standard"));
    standardTextStyleId = addRecord(pImpl->m_textStyleTableId, pStyle);
    oddbInitStandardRecord(pStyle, kStdRecordTextStyle, measurement);

    registerAppName(OdString(L"ACAD"));
    skipHandle(pImpl, 0x13);
  }

  // The linetypes: ByBlock and ByLayer always, Continuous from the file when
  // it has it.
  OdDbLinetypeTableRecordPtr pByBlock = OdDbLinetypeTableRecord::createObject();
  pByBlock->setName(OdString(L"ByBlock"));
  addRecord(pImpl->m_linetypeTableId, pByBlock);
  OdDbLinetypeTableRecordPtr pByLayer = OdDbLinetypeTableRecord::createObject();
  pByLayer->setName(OdString(L"ByLayer"));
  const OdDbObjectId byLayerId = addRecord(pImpl->m_linetypeTableId, pByLayer);
  if (!skipStandardRecords)
  {
    OdDbLinetypeTableRecordPtr pContinuous = OdDbLinetypeTableRecord::createObject();
    pContinuous->setName(OdString(L"Continuous"));
    pContinuous->setDescription(OdString(L"Solid line"));
    pImpl->m_linetypeContinuousId = addRecord(pImpl->m_linetypeTableId, pContinuous);
  }

  // Multiline styles, plot settings and layouts.
  pImpl->m_mlineStyleDictionaryId = putInDictionary(pImpl->m_namedObjectsDictionaryId, OdString(L"ACAD_MLINESTYLE"),
                                                    OdDbDictionary::createObject());
  oddbAddStandardMlineStyle(this, pImpl->m_mlineStyleDictionaryId);
  {
    OdDbDictionaryPtr pStyles = pImpl->m_mlineStyleDictionaryId.openObjectOrThrow(kOpenForRead);
    const OdDbObjectId standardId = pStyles->getAt(OdString(L"Standard"));
    if (!standardId.isNull()) setCMLSTYLE(standardId);
  }
  pImpl->m_plotSettingsDictionaryId = putInDictionary(
      pImpl->m_namedObjectsDictionaryId, OdString(L"ACAD_PLOTSETTINGS"), OdDbDictionary::createObject());
  pImpl->m_layoutDictionaryId =
      putInDictionary(pImpl->m_namedObjectsDictionaryId, OdString(L"ACAD_LAYOUT"), OdDbDictionary::createObject());

  // The two spaces with their layouts; a new drawing has a second layout.
  const OdDbObjectId paperId = addSpaceBlock(pImpl, L"*Paper_Space", L"$PAPER_SPACE", fileVersion);
  oddbAddLayoutUpdater(this);
  oddbCreatePaperLayout(this, paperId, 1);
  pImpl->m_modelSpaceBlockId = addSpaceBlock(pImpl, L"*Model_Space", L"$MODEL_SPACE", fileVersion);
  oddbCreateModelLayout(this, pImpl->m_modelSpaceBlockId);

  OdDbObjectId dimStyleId;
  if (!loading)
  {
    OdDbBlockTableRecordPtr pSecondPaper = OdDbBlockTableRecord::createObject();
    pSecondPaper->setName(OdString(L"*Paper_Space"));
    oddbCreatePaperLayout(this, addRecord(pImpl->m_blockTableId, pSecondPaper), 2);

    OdDbDimStyleTableRecordPtr pDimStyle = OdDbDimStyleTableRecord::createObject();
    pDimStyle->setName(OdString(measurement != 0 ? L"ISO-25" : L"Standard"));
    oddbInitStandardRecord(pDimStyle, kStdRecordDimStyle, measurement);
    if (!standardTextStyleId.isNull()) pDimStyle->setDimtxsty(standardTextStyleId);
    dimStyleId = addRecord(pImpl->m_dimStyleTableId, pDimStyle);
  }

  pImpl->m_HANDSEED = OdDbHandle(OdUInt64(pImpl->nextHandle()) + 1);

  if (!loading)
  {
    OdDbSymbolTableRecordPtr pActive = newRecord(L"AcDbViewportTableRecord", OdString(L"*Active"));
    oddbInitStandardRecord(pActive, kStdRecordViewport, measurement);
    addRecord(pImpl->m_viewportTableId, pActive);

    getVisualStyleDictionaryId(true);
    getMaterialDictionaryId(true);
    getScaleListDictionaryId(true);
    oddbEnsureStandardTableStyle(this);
    oddbEnsureStandardMLeaderStyle(this, nullptr);
  }

  if (!skipStandardRecords)
  {
    setCLAYER(layerZeroId);
    setTEXTSTYLE(standardTextStyleId);
    setDIMTXSTY(standardTextStyleId);
  }
  setCELTYPE(byLayerId);
  pImpl->m_DIMSTYLE = dimStyleId;

  // TDUCREATE now, TDUUPDATE a millisecond later, the timers at their start.
  resetTimes();

  if (pImpl->m_undoDisabled > 0) --pImpl->m_undoDisabled;
  oddbSetCurrentSpace(this, pImpl->m_modelSpaceBlockId);
  oddbStartPersistentUndo(this);
}

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool createDefaults, int measurement) const
{
  OdRxClass* pClass = databaseClass();
  OdRxObjectPtr pObject = pClass ? pClass->create() : OdRxObjectPtr();
  OdDbDatabase* pDatabase = dynamic_cast<OdDbDatabase*>(pObject.get());
  if (!pDatabase)
    throw OdError_NotThatKindOfClass(pObject.isNull() ? nullptr : pObject->getRxClass(), OdDbDatabase::classDesc());
  OdDbDatabasePtr pDb(pDatabase);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  pImpl->m_pAppServices = const_cast<OdDbHostAppServices*>(this);
  pImpl->m_hostCreationFlag = OdInt32(const_cast<OdDbHostAppServices*>(this)->databaseCreationFlag());
  if (createDefaults)
  {
    pDb->initialize(measurement);
  }
  else
  {
    OdRxSystemServices* pSystem = oddbSystemServices();
    pImpl->m_DWGCODEPAGE = pSystem ? OdInt32(pSystem->systemCodePage()) : 0;
  }
  OdSmartPtr<OdRxEventImpl> pEvents = OdRxEventImpl::lookup();
  if (!pEvents.isNull()) pEvents->fireDatabaseConstructed(pDb);
  return pDb;
}
