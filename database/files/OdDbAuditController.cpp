// The audit run: the database step, the breadth-first walk over everything the
// symbol tables and the named objects dictionary own, the class checks of the
// well-known named dictionaries and the block reference cycle check.
#include "OdDbAuditController.h"

#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "DbScaleList.h"
#include "DbSysVarAudit.h"
#include "DbSystemServices.h"
#include "OdAuditInfo.h"
#include "OdDbAuditFiler.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResult.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "OdStubBTree.h"

namespace
{
// The default multileader style "Standard" (made when missing, an entry of
// another class replaced when fixing); the current multileader style is the
// header step's to check.
void ensureDefaultMLeaderStyleForAudit(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  oddbEnsureStandardMLeaderStyle(pDb, pAuditInfo);
}

int openModeFor(const OdAuditInfo* pAuditInfo)
{
  return pAuditInfo && pAuditInfo->fixErrors() ? kOpenForWrite : kOpenForRead;
}

bool isOfClass(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

OdString className(const OdRxObject* pObject)
{
  const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr;
  return pClass ? pClass->name() : OdString();
}

// One audited object: counted, and a step of the progress meter.
void countAudited(OdDbFilerController* pController, OdAuditInfo* pAuditInfo)
{
  pAuditInfo->incNumEntities();
  if (OdDbHostAppProgressMeter* pMeter = pController->progressMeter()) pMeter->meterProgress();
}
}  // namespace

OdDbAuditController::OdDbAuditController()
{
  attachDatabase(33, nullptr);
  setMaintReleaseVer(4);
}

void OdDbAuditController::startAudit(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  attachDatabase(33, pDb);
  setAuditInfo(pAuditInfo);
  startProgress(pDb, oddbAuditText(eMsgAuditing));
}

void OdDbAuditController::endAudit()
{
  stopProgress();
}

void OdDbAuditController::auditDatabase(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  if (!pDb || !pAuditInfo) throw OdError(eNullObjectPointer);
  OdDbDatabase::completeLoading(pDb);
  startAudit(pDb, pAuditInfo);
  oddbClearFilingFlags(pDb);

  OdStaticRxObject<OdDbAuditFiler> filer;
  filer.setController(this);
  // What an object queued but a failed step left behind must not leak into a
  // later run of the same controller.
  references().clear();

  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
  pImpl->audit(pAuditInfo);
  pAuditInfo->incNumEntities();
  oddbClearFilingFlags(pDb);
  // The ownership marks share their bit with the mark of objects a save has
  // written: left behind, they would keep the audited objects out of a DXF
  // write outside a save. They go when the walk ends, however it ends.
  struct MarksCleared
  {
    OdDbDatabase* m_pDb;
    ~MarksCleared() { oddbClearFilingFlags(m_pDb); }
  } marksCleared{pDb};

  const OdDbObjectId tables[] = {
      pDb->getRegAppTableId(),   pDb->getTextStyleTableId(), pDb->getUCSTableId(),
      pDb->getLinetypeTableId(), pDb->getLayerTableId(),     pDb->getDimStyleTableId(),
      pDb->getBlockTableId(),    pDb->getViewportTableId(),  pDb->getViewTableId()};
  for (const OdDbObjectId& tableId : tables) auditTree(tableId, pAuditInfo, &filer);
  auditNamedObjectsDictionary(pDb->getNamedObjectsDictionaryId(), pAuditInfo, &filer);
  pDb->auditBlockReferenceCycles(pAuditInfo);
  endAudit();
}

void OdDbAuditController::auditTree(const OdDbObjectId& rootId, OdAuditInfo* pAuditInfo,
                                    OdDbAuditFiler* pFiler)
{
  const int mode = openModeFor(pAuditInfo);
  {
    OdDbObjectPtr pRoot = rootId.openObject(mode);
    if (pRoot.isNull()) return;
    pFiler->auditObject(pRoot.get());
    countAudited(this, pAuditInfo);
  }
  // The queue grows while it is drained: each object appends what it owns
  // and has not been reached yet, so every owned object comes once.
  OdList<OdDbTypedId>& queue = references();
  while (!queue.empty())
  {
    const OdDbObjectId id = queue.front().id;
    queue.pop_front();
    OdDbObjectPtr pObject = id.openObject(mode);
    if (pObject.isNull()) continue;
    pFiler->auditObject(pObject.get());
    countAudited(this, pAuditInfo);
  }
}

void OdDbAuditController::auditNamedObjectsDictionary(const OdDbObjectId& nodId,
                                                      OdAuditInfo* pAuditInfo,
                                                      OdDbAuditFiler* pFiler)
{
  {
    OdDbObjectPtr pNodObject = nodId.openObject(openModeFor(pAuditInfo));
    if (pNodObject.isNull()) return;
    OdDbDictionary* pNod = dynamic_cast<OdDbDictionary*>(pNodObject.get());
    if (!pNod)
      throw OdError_NotThatKindOfClass(pNodObject->getRxClass(), OdDbDictionary::classDesc());

    struct EntryCheck
    {
      const wchar_t* key;
      const wchar_t* className;
    };
    static const EntryCheck kEntries[] = {{L"ACAD_IMAGE_VARS", L"AcDbRasterVariables"},
                                          {L"ACAD_SECTION_MANAGER", L"AcDbSectionManager"},
                                          {L"ACAD_FIELDLIST", L"AcDbFieldList"},
                                          {L"ACAD_WIPEOUT_VARS", L"AcDbWipeoutVariables"},
                                          {L"DWGPROPS", L"AcDbXrecord"},
                                          {L"ACDBHEADERROUNDTRIPXREC", L"AcDbDictionary"}};
    for (const EntryCheck& check : kEntries)
      oddbAuditDictionaryEntryClass(OdString(check.key), oddbRegisteredClass(check.className), pNod,
                                    pAuditInfo);

    // The repairs run where their dictionaries come in the list.
    enum Repair
    {
      kNone,
      kMLeaderStyleBefore,
      kScaleListAfter
    };
    struct SubDictionaryCheck
    {
      const wchar_t* key;
      const wchar_t* entryClassName;
      bool withDefault;
      Repair repair;
    };
    static const SubDictionaryCheck kSubDictionaries[] = {
        {L"ACAD_VBA", L"AcDbVbaProject", false, kNone},
        {L"ACAD_BACKGROUND", L"AcDbBackground", false, kNone},
        {L"AcDbVariableDictionary", L"AcDbDictionaryVar", false, kNone},
        {L"ACAD_IMAGE_DICT", L"AcDbRasterImageDef", false, kNone},
        {L"ACAD_LAYOUT", L"AcDbLayout", false, kNone},
        {L"ACAD_PLOTSETTINGS", L"AcDbPlotSettings", false, kNone},
        {L"ACAD_COLOR", L"AcDbColor", false, kNone},
        {L"ACAD_MATERIAL", L"AcDbMaterial", false, kNone},
        {L"ACAD_VISUALSTYLE", L"AcDbVisualStyle", false, kNone},
        {L"ACAD_TABLESTYLE", L"AcDbTableStyle", false, kNone},
        {L"ACAD_MLEADERSTYLE", L"AcDbMLeaderStyle", false, kMLeaderStyleBefore},
        {L"ACAD_PLOTSTYLENAME", L"AcDbPlaceHolder", true, kNone},
        {L"ACAD_GROUP", L"AcDbGroup", false, kNone},
        {L"ACAD_MLINESTYLE", L"AcDbMlineStyle", false, kNone},
        {L"ACAD_SCALELIST", L"AcDbScale", false, kScaleListAfter},
        {L"ACAD_2007HEADERVARS_RT", L"AcDbXrecord", false, kNone}};
    OdDbDatabase* pDb = pNod->database();
    for (const SubDictionaryCheck& check : kSubDictionaries)
    {
      // The repairs may add to the named objects dictionary, which must not
      // be held open for read meanwhile.
      auto repair = [&](void (*pRepair)(OdDbDatabase*, OdAuditInfo*))
      {
        pNodObject.release();
        pRepair(pDb, pAuditInfo);
        pNodObject = nodId.openObject(openModeFor(pAuditInfo));
        pNod = dynamic_cast<OdDbDictionary*>(pNodObject.get());
      };
      if (check.repair == kMLeaderStyleBefore && pDb)
      {
        repair(&ensureDefaultMLeaderStyleForAudit);
        if (!pNod) break;
      }
      oddbAuditSubDictionary(OdString(check.key), oddbRegisteredClass(check.entryClassName), pNod,
                             pAuditInfo, check.withDefault);
      if (check.repair == kScaleListAfter && pDb)
      {
        repair([](OdDbDatabase* pDatabase, OdAuditInfo*)
               { oddbCreateDefaultScaleList(pDatabase); });
        if (!pNod) break;
      }
    }
  }
  auditTree(nodId, pAuditInfo, pFiler);
}

bool oddbAuditDictionaryEntryClass(const OdString& key, OdRxClass* pClass, OdDbDictionary* pDict,
                                   OdAuditInfo* pAuditInfo)
{
  if (!pDict || !pAuditInfo) return false;
  OdDbObjectPtr pObject = pDict->getAt(key).openObject(openModeFor(pAuditInfo));
  if (pObject.isNull()) return false;
  // A class that is not part of the program cannot be told apart: the
  // object is kept as it is.
  if (!pClass || isOfClass(pObject.get(), pClass)) return true;
  pAuditInfo->errorsFound(1);
  pAuditInfo->printError(
      pObject.get(),
      oddbAuditText(eMsgTextWithParenthesis, className(pObject.get()).c_str(), key.c_str()),
      pClass->name(), oddbAuditText(eMsgRemoved));
  if (pAuditInfo->fixErrors())
  {
    // Only an object the dictionary owns goes; an entry naming an object of
    // another owner, or one of the drawing's symbol tables (a damaged file
    // may name a table's handle in a dictionary, which then claims it), loses
    // the entry instead, and the object stays.
    if (pObject->ownerId() == pDict->objectId() && !isOfClass(pObject.get(), OdDbSymbolTable::classDesc()))
    {
      pObject->erase(true);
    }
    else
    {
      if (!pDict->isWriteEnabled()) pDict->upgradeOpen();
      pDict->remove(key);
    }
    pAuditInfo->errorsFixed(1);
  }
  return false;
}

void oddbAuditSubDictionary(const OdString& key, OdRxClass* pEntryClass, OdDbDictionary* pDict,
                            OdAuditInfo* pAuditInfo, bool bWithDefault)
{
  OdRxClass* pDictClass = bWithDefault ? oddbRegisteredClass(L"AcDbDictionaryWithDefault")
                                       : OdDbDictionary::classDesc();
  if (!oddbAuditDictionaryEntryClass(key, pDictClass, pDict, pAuditInfo)) return;
  if (!pEntryClass) return;
  const bool bFix = pAuditInfo->fixErrors();
  OdDbObjectPtr pSubObject = pDict->getAt(key).openObject(openModeFor(pAuditInfo));
  OdDbDictionary* pSub = dynamic_cast<OdDbDictionary*>(pSubObject.get());
  if (!pSub) return;
  // The names to take out are gathered first, so that removing does not
  // disturb the walk.
  OdArray<OdString> toRemove;
  for (OdDbDictionaryIteratorPtr pIter = pSub->newIterator(); !pIter->done(); pIter->next())
  {
    OdDbObjectPtr pEntry = pIter->getObject(kOpenForRead);
    if (pEntry.isNull() || isOfClass(pEntry.get(), pEntryClass)) continue;
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(
        oddbAuditText(eMsgNamedDictionary, key.c_str()),
        oddbAuditText(eMsgEntryObject, pIter->name().c_str()),
        oddbAuditText(eMsgObjectOfClassCantBeCastTo, className(pEntry.get()).c_str(),
                      pEntryClass->name().c_str()),
        oddbAuditText(eMsgRemoved));
    if (bFix) toRemove.append(pIter->name());
  }
  for (const OdString& name : toRemove)
  {
    pSub->remove(name);
    pAuditInfo->errorsFixed(1);
  }
}

void oddbAuditDatabase(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  if (!pDb || !pAuditInfo) throw OdError(eNullObjectPointer);
  OdStaticRxObject<OdDbAuditController> controller;
  controller.auditDatabase(pDb, pAuditInfo);
  pAuditInfo->printInfo(oddbAuditText(eMsgObjectsAudited, pAuditInfo->numEntities()));
  pAuditInfo->printInfo(
      oddbAuditText(eMsgAuditTotals, pAuditInfo->numErrors(), pAuditInfo->numFixes()));
}

void OdDbDatabase::audit(OdAuditInfo* pAuditInfo)
{
  oddbAuditDatabase(this, pAuditInfo);
}
