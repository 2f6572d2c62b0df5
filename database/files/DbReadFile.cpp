// Reading a drawing into a database: the host services' entry points, the
// whole read and the completion of loading.
#include "DbLoaderCreationHook.h"
#include "DbSystemServices.h"
#include "DbOpenPending.h"
#include "OdDbAuditController.h"
#include "DbPendingSubsystems.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxEventImpl.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "OdStubBTree.h"

namespace
{
OdDbLoaderCreationFn& installedLoaderCreation()
{
  static OdDbLoaderCreationFn s_pCreate = nullptr;
  return s_pCreate;
}

// Whether the controller's run-time class, or one of its parents, has the
// name. The loader classes live in the file library and are known here by
// name only.
bool isControllerOfKind(const OdDbFilerController* pController, const wchar_t* className)
{
  for (const OdRxClass* pClass = pController ? pController->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
    if (pClass->name() == className) return true;
  return false;
}

bool isDwgLoaderKind(const OdDbFilerController* pController)
{
  return isControllerOfKind(pController, L"OdDwgFileLoader") ||
         isControllerOfKind(pController, L"OdDwgRecover");
}

bool isR12LoaderKind(const OdDbFilerController* pController)
{
  return isControllerOfKind(pController, L"OdDwgR12FileLoader") ||
         isControllerOfKind(pController, L"OdDwgR12Recover");
}

// Versions up to AC1021 with maintenance release 14 do not know MSLTSCALE.
bool predatesMsLtScale(int version, int maintenance)
{
  return version <= 26 || (version == 27 && maintenance <= 14);
}

void fireEvent(OdDbDatabase* pDb, void (OdRxEventImpl::*fire)(OdDbDatabase*))
{
  OdSmartPtr<OdRxEventImpl> pEvents = OdRxEventImpl::lookup();
  if (!pEvents.isNull()) (pEvents.get()->*fire)(pDb);
}

// One raise of the database's nesting counter, lowered again on every way out.
struct NestingIncrement
{
  explicit NestingIncrement(OdDbDatabase* pDb) : m_pDb(pDb) { m_pDb->adjustTransactionNesting(true); }
  ~NestingIncrement() { m_pDb->adjustTransactionNesting(false); }
  NestingIncrement(const NestingIncrement&) = delete;
  NestingIncrement& operator=(const NestingIncrement&) = delete;
  OdDbDatabase* m_pDb;
};

void removeRecomposeData(OdDbDatabase* pDb)
{
  OdDbObjectPtr pObject = pDb->getNamedObjectsDictionaryId().openObject(kOpenForWrite);
  OdDbDictionary* pNamed = dynamic_cast<OdDbDictionary*>(pObject.get());
  if (pNamed)
  {
    OdDbObjectPtr pData = pNamed->openAt(OdString(L"ACDB_RECOMPOSE_DATA"), kOpenForWrite);
    pNamed->remove(OdString(L"ACDB_RECOMPOSE_DATA"));
    // Only the dictionary's own entry goes: a file may name any object there,
    // a table or another root object among them.
    if (!pData.isNull() && !pData->isErased() && pData->ownerId() == pNamed->objectId() &&
        !dynamic_cast<OdDbSymbolTable*>(pData.get()))
      pData->erase(true);
    pNamed->remove(OdString(L"AcDsDecomposeData"));
  }
  oddbClearDataStorageRecords(pDb);
}

void reportAndAudit(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo) return;
  OdDbHostAppServices* pServices = pDb->appServices();
  pAuditInfo->printInfo(pServices ? pServices->formatMessage(eMsgAuditRecoveredDatabase)
                                  : OdString(L"Audit recovered Database."));
  oddbAuditDatabase(pDb, pAuditInfo);
}

// The header round trip of the versions that keep header values in
// dictionaries; run for the loaders that can read partially (DWG).
void readHeaderRoundTrip(OdDbDatabase* pDb, OdDbFilerController* pController)
{
  int maintenance = 0;
  const int version = pController->dwgVersion(&maintenance);
  OdDbHostAppServices* pServices = pDb->appServices();
  if (pServices) pController->startProgress(pDb, pServices->formatMessage(eMsgResolvingHeaderRoundTrip));
  if (predatesMsLtScale(version, maintenance)) pDb->setMSLTSCALE(false);
  if (version <= 21) pDb->loadHeaderRoundTripR14();
  if (version <= 23)
    pDb->loadVariableDictionaryR15(0);
  else
    pDb->loadVariableDictionary();
  if (version <= 26) pDb->loadDimVarRoundTrip();
  pController->stopProgress();
}

void postProcessRead(OdDbDatabase* pDb, OdDbFilerController* pController, OdAuditInfo* pAuditInfo)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  int maintenance = 0;
  const int version = pController->dwgVersion(&maintenance);
  const int readFromDxf = pImpl->m_sourceFileKind == 1 ? 1 : 0;
  if (isDwgLoaderKind(pController))
  {
    if (pController->isMultithreaded())
    {
      NestingIncrement nesting(pDb);
      pDb->convertHeaderForVersion(33, readFromDxf, true);
      oddbRecomposeReadAnnotativeAttributes(pDb);
      oddbFinishBlockTableLoading(pDb, readFromDxf == 0 && version > 16);
    }
    else
    {
      oddbRecomposeReadAnnotativeAttributes(pDb);
    }
    reportAndAudit(pDb, pAuditInfo);
    pDb->setDataVersion(33, 4);
    oddbRepairReadLayouts(pDb);
  }
  else if (isControllerOfKind(pController, L"OdDbDxfLoader"))
  {
    {
      NestingIncrement nesting(pDb);
      if (predatesMsLtScale(version, maintenance)) pDb->setMSLTSCALE(false);
      if (version > 23) pDb->loadVariableDictionary();
      pDb->convertHeaderForVersion(33, readFromDxf, true);
      oddbRecomposeReadAnnotativeAttributes(pDb);
    }
    reportAndAudit(pDb, pAuditInfo);
  }
  else if (isR12LoaderKind(pController))
  {
    {
      NestingIncrement nesting(pDb);
      pDb->convertHeaderForVersion(33, 0, true);
    }
    reportAndAudit(pDb, pAuditInfo);
  }
  else
  {
    throw OdError(eUnknownFileType);
  }
}

// What a read that failed must not leave behind: the database no longer
// refers to the controller (whose stream belongs to the caller) nor to an
// audit info that its maker may delete.
struct ReadStateGuard
{
  explicit ReadStateGuard(OdDbDatabaseImpl* pImpl) : m_pImpl(pImpl) {}
  ~ReadStateGuard()
  {
    if (m_done) return;
    m_pImpl->setFileController(nullptr);
    m_pImpl->m_bPartialLoad = false;
    m_pImpl->m_pCurrentAuditInfo = nullptr;
    m_pImpl->m_bLoading = false;
    m_pImpl->m_multiThreadedMode = 0;
  }
  ReadStateGuard(const ReadStateGuard&) = delete;
  ReadStateGuard& operator=(const ReadStateGuard&) = delete;
  OdDbDatabaseImpl* m_pImpl;
  bool m_done = false;
};
}  // namespace

OdDbLoaderCreationFn oddbSetLoaderCreation(OdDbLoaderCreationFn pCreate)
{
  OdDbLoaderCreationFn pBefore = installedLoaderCreation();
  installedLoaderCreation() = pCreate;
  return pBefore;
}

OdSmartPtr<OdDbFilerController> oddbCreateInstalledLoader(OdStreamBuf* pStream, bool recover)
{
  OdDbLoaderCreationFn pCreate = installedLoaderCreation();
  if (!pCreate) throw OdError(eNotInitializedYet);
  return pCreate(pStream, recover);
}

void OdDbDatabase::readFile(OdStreamBuf* pStream, bool partialLoad, OdAuditInfo* pAuditInfo,
                            const OdString& password, bool /*allowCPConversion*/)
{
  if (!pStream) throw OdError(eNullObjectPointer);
  OdDbDatabaseImpl* pImpl = impl();
  OdDbHostAppServices* pServices = appServices();

  if (pServices && pServices->getRecomputeDimBlocksRequired()) oddbLoadRecomputeDimBlockModule(this);

  ReadStateGuard guard(pImpl);
  pImpl->m_bLoading = true;
  pImpl->m_pCurrentAuditInfo = pAuditInfo;
  pImpl->m_fileName = pStream->fileName();

  if (getBlockTableId().isNull())
  {
    pImpl->m_INSUNITS = 0;
    OdRxSystemServices* pSystem = oddbSystemServices();
    pImpl->m_DWGCODEPAGE = pSystem ? OdInt32(pSystem->systemCodePage()) : 0;
  }

  OdSmartPtr<OdDbFilerController> pController =
      oddbCreateInstalledLoader(pStream, pAuditInfo != nullptr);
  if (pController.isNull()) throw OdError(eUnknownFileType);
  pController->setAuditInfo(pAuditInfo);
  pController->setPassword(password);

  bool bPartial = false;
  if (partialLoad && pController->supportsPartialLoad())
  {
    if (!pAuditInfo)
    {
      bPartial = true;
      pController->setPartialLoad(true);
      pImpl->m_bPartialLoad = true;
      fireEvent(this, &OdRxEventImpl::firePartialLoadStarted);
    }
  }
  else if (!pAuditInfo && pController->dwgVersion() > 24 &&
           isControllerOfKind(pController.get(), L"OdDwgFileLoader") && pServices)
  {
    const unsigned int threads = pServices->threadPool(OdDbBaseHostAppServices::kMtLoading);
    if (threads > 1)
    {
      pController->setMultithreaded(true);
      pController->setThreadCount(int(threads));
      setMultiThreadedMode(2);
    }
  }

  pController->setDatabase(this, pServices ? pServices->newProgressMeter() : nullptr);
  pImpl->m_sourceFileKind = isControllerOfKind(pController.get(), L"OdDbDxfLoader") ? 1 : 0;

  if (pServices && pServices->getPersistentUndoMode()) oddbStartReadHistory(this);

  if (pController->supportsPartialLoad()) readHeaderRoundTrip(this, pController.get());

  if (!bPartial)
  {
    completeLoading(this);
    oddbAddLayoutUpdater(this);
  }
  if (pServices && pServices->getPersistentUndoMode()) oddbRegisterReadHistoryObjects(this);
  // The meter goes back once: stopping the header round trip may have given
  // it back already.
  if (OdDbHostAppProgressMeter* pHeld = pController->progressMeter())
  {
    pController->setProgressMeter(nullptr);
    if (pServices) pServices->releaseProgressMeter(pHeld);
  }

  oddbWarnMissingCodePage(this);

  OdDbObjectId scaleListId = getScaleListDictionaryId(true);
  oddbSyncReadAnnotationScales(this, scaleListId);

  postProcessRead(this, pController.get(), pAuditInfo);

  if (!bPartial) removeRecomposeData(this);
  oddbTakeModelSpaceSnapshot(this);

  oddbEnsureDefaultMaterials(this);
  oddbAddDefaultVisualStyles(this);
  oddbEnsureStandardTableStyle(this);
  oddbEnsureStandardMLeaderStyle(this, nullptr);

  if (pController->dwgVersion() <= 29)
  {
    const int frame = oddbWipeoutDisplayFrame(this);
    pImpl->m_WIPEOUTFRAME = OdInt16(frame < 0 ? 1 : frame);
  }
  adjustTransactionNesting(false);

  fireEvent(this, &OdRxEventImpl::fireFileReadComplete);

  guard.m_done = true;
  pImpl->m_pCurrentAuditInfo = nullptr;
  setMultiThreadedMode(0);
  pImpl->m_bLoading = false;
  // A database starts without undo until it has its contents; a drawing read
  // whole records undo from here on, as one made with default contents does,
  // so that a save can take its conversion back.
  if (pImpl->m_undoDisabled > 0) --pImpl->m_undoDisabled;
}

void OdDbDatabase::completeLoading(OdDbDatabase* pDb)
{
  if (!pDb) return;
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  OdSmartPtr<OdDbFilerController> pController = pImpl->fileController();
  if (pController.isNull()) return;

  NestingIncrement nesting(pDb);
  const bool bPartial = pController->isPartialLoad();
  const int version = pController->dwgVersion();
  OdAuditInfo* pAuditInfo = pController->auditInfo();
  const bool bMultithreaded = pController->isMultithreaded();

  try
  {
    pController->loadObjects();
  }
  catch (...)
  {
    // A failed load leaves no controller behind to be asked again.
    pImpl->setFileController(nullptr);
    pImpl->m_bPartialLoad = false;
    throw;
  }
  if (!bMultithreaded) oddbFinishBlockTableLoading(pDb, pImpl->m_sourceFileKind != 1 && version > 16);
  pImpl->setFileController(nullptr);
  pImpl->m_bPartialLoad = false;

  if (version <= 23) oddbRebuildBlockEntityLists(pDb, pAuditInfo);
  oddbRestoreBlockTrueNames(pDb);
  if (bPartial) removeRecomposeData(pDb);
}
