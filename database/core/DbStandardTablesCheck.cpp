// The check of a loaded drawing's symbol tables, standard records and
// standard dictionaries, the VX table audit, and two small helpers of the
// record (the shared flat filer, the anonymous helper block).
#include "DbStandardTablesCheck.h"

#include "DbSystemServices.h"
#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTablesImpl.h"
#include "OdDbVXTableImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

namespace
{
// One finding: counted and printed with an audit; the caller fixes when
// fixing() is true and then calls fixed().
class Findings
{
 public:
  Findings(OdAuditInfo* pAuditInfo, bool fix)
      : m_pAuditInfo(pAuditInfo), m_fixing(pAuditInfo ? pAuditInfo->fixErrors() : fix)
  {
  }
  bool fixing() const { return m_fixing; }
  OdAuditInfo* auditInfo() const { return m_pAuditInfo; }

  void report(const OdString& name, const OdString& value, const OdString& validation,
              const OdString& fix)
  {
    if (!m_pAuditInfo) return;
    m_pAuditInfo->errorsFound(1);
    m_pAuditInfo->printError(name, value, validation, fix);
  }
  void report(const OdRxObject* pObject, const OdString& value, const OdString& validation,
              const OdString& fix)
  {
    if (!m_pAuditInfo) return;
    m_pAuditInfo->errorsFound(1);
    m_pAuditInfo->printError(pObject, value, validation, fix);
  }
  void fixed()
  {
    if (m_pAuditInfo) m_pAuditInfo->errorsFixed(1);
  }

 private:
  OdAuditInfo* m_pAuditInfo;
  bool m_fixing;
};

OdString text(OdUInt32 code)
{
  return odResultMessage(code);
}

// Whether the object's class or one of its parents has the name.
bool isOfClassName(const OdRxObject* pObject, const wchar_t* name)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
    if (pClass->name() == name) return true;
  return false;
}

// Checks one table: the object of the cached id, of the class of that name.
OdDbSymbolTablePtr checkTable(OdDbDatabase* pDb, Findings& findings, OdDbObjectId& cachedId,
                              const wchar_t* className)
{
  OdRxClass* pClass = oddbRegisteredClass(className);
  OdDbObjectPtr pTable = oddbCheckSymbolTable(pDb, findings.auditInfo(), findings.fixing(),
                                              pDb->appServices(), cachedId, pClass, className);
  return OdDbSymbolTablePtr(pTable);
}

// The first record of a table that is not erased; null when none.
OdDbSymbolTableRecordPtr firstRecord(const OdDbSymbolTable* pTable)
{
  OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true);
  return pIter->done() ? OdDbSymbolTableRecordPtr() : pIter->getRecord(kOpenForRead, false);
}

// A new record of the named class with the name, added to the table.
OdDbObjectId addStandardRecord(OdDbSymbolTable* pTable, const wchar_t* recordClass,
                               const OdString& name, OdDbStandardRecordKind kind, int measurement)
{
  OdDbSymbolTableRecordPtr pRecord = oddbNewRecordOfClassName(recordClass);
  pRecord->setName(name);
  oddbInitStandardRecord(pRecord, kind, measurement);
  pTable->upgradeOpen();
  return pTable->add(pRecord);
}

// The linetype named, created when missing (see oddbCreateMissingLinetype).
void checkLinetypes(OdDbDatabase* pDb, OdDbDatabaseImpl* pImpl, Findings& findings)
{
  OdDbSymbolTablePtr pTable =
      checkTable(pDb, findings, pImpl->m_linetypeTableId, L"AcDbLinetypeTable");
  if (pImpl->m_linetypeByBlockId.isNull())
    oddbCreateMissingLinetype(findings.auditInfo(), findings.fixing(), pDb->appServices(), pTable,
                              oddbStandardName(kStdByBlock), OdString());
  if (pImpl->m_linetypeByLayerId.isNull())
    oddbCreateMissingLinetype(findings.auditInfo(), findings.fixing(), pDb->appServices(), pTable,
                              oddbStandardName(kStdByLayer), OdString());
  OdDbObjectId byLayer, byBlock;
  oddbLinetypeTableReservedIds(pTable, byLayer, byBlock);
  if (!byBlock.isErased()) pImpl->m_linetypeByBlockId = byBlock;
  if (!byLayer.isErased()) pImpl->m_linetypeByLayerId = byLayer;

  // Continuous must be the first record of the ordinary list; the table's
  // iterator yields ByBlock and ByLayer before that list.
  const OdString& continuous = oddbStandardName(kStdContinuous);
  OdDbObjectId continuousId;
  OdDbSymbolTableRecordPtr pFirst;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true); !pIter->done(); pIter->step())
  {
    const OdDbObjectId id = pIter->getRecordId();
    if (id == byBlock || id == byLayer) continue;
    pFirst = pIter->getRecord(kOpenForRead, false);
    break;
  }
  if (!pFirst.isNull() && !pFirst->name().iCompare(continuous))
    continuousId = pFirst->objectId();
  else
  {
    continuousId = pTable->getRecordId(continuous, false);
    if (!continuousId.isNull())
    {
      findings.report(pTable.get(),
                      odResultMessage(eMsgLineTypeContinuousHasInvalidIndex,
                                      int(pTable->getIndexOfRecordId(continuousId))),
                      odResultMessage(eMsgNotInt, 0), odResultMessage(eMsgSetToInt, 0));
      if (findings.fixing())
      {
        pTable->upgradeOpen();
        OdDbSymbolTableImpl::getImpl(pTable)->makeFirst(continuousId);
        findings.fixed();
      }
    }
    else
    {
      continuousId =
          oddbCreateMissingLinetype(findings.auditInfo(), findings.fixing(), pDb->appServices(),
                                    pTable, continuous, OdString(L"Solid line"));
    }
  }
  if (findings.fixing() && continuousId != pImpl->m_linetypeContinuousId)
    pImpl->m_linetypeContinuousId = continuousId;
}

void checkTextStyles(OdDbDatabase* pDb, OdDbDatabaseImpl* pImpl, Findings& findings)
{
  OdDbSymbolTablePtr pTable =
      checkTable(pDb, findings, pImpl->m_textStyleTableId, L"AcDbTextStyleTable");
  const OdString& standard = oddbStandardName(kStdStandard);
  OdDbObjectId styleId = pTable->getRecordId(standard, false);
  if (styleId.isNull())
  {
    findings.report(text(eMsgDatabase), text(eMsgTextStyleStandardMissing), OdString(),
                    text(eMsgCreated));
    if (findings.fixing())
    {
      styleId = addStandardRecord(pTable, L"AcDbTextStyleTableRecord", standard,
                                  kStdRecordTextStyle, pImpl->m_MEASUREMENT);
      findings.fixed();
    }
  }
  if (!findings.fixing()) return;
  pImpl->m_standardTextStyleId = styleId;
  if (pImpl->m_TEXTSTYLE.isErased()) pImpl->m_TEXTSTYLE = styleId;
  if (pImpl->dimtxsty().isErased()) pImpl->setDimtxsty(styleId);
}

void checkDimStyles(OdDbDatabase* pDb, OdDbDatabaseImpl* pImpl, Findings& findings)
{
  OdDbSymbolTablePtr pTable =
      checkTable(pDb, findings, pImpl->m_dimStyleTableId, L"AcDbDimStyleTable");
  const OdString& standard = oddbStandardName(pImpl->m_MEASUREMENT == 0 ? kStdStandard : kStdIso25);
  OdDbObjectId styleId = pTable->getRecordId(standard, false);
  if (styleId.isNull())
  {
    OdDbSymbolTableRecordPtr pFirst = firstRecord(pTable);
    if (!pFirst.isNull()) styleId = pFirst->objectId();
  }
  if (styleId.isNull())
  {
    findings.report(pTable.get(), text(eMsgDimensionStyleStandardMissing), OdString(),
                    text(eMsgCreated));
    if (findings.fixing())
    {
      styleId = addStandardRecord(pTable, L"AcDbDimStyleTableRecord", standard, kStdRecordDimStyle,
                                  pImpl->m_MEASUREMENT);
      findings.fixed();
    }
  }
  if (!findings.fixing()) return;
  pImpl->m_standardDimStyleId = styleId;
  if (pImpl->m_DIMSTYLE.isErased()) pImpl->m_DIMSTYLE = styleId;
}

void checkViewports(OdDbDatabase* pDb, OdDbDatabaseImpl* pImpl, Findings& findings)
{
  OdDbSymbolTablePtr pTable =
      checkTable(pDb, findings, pImpl->m_viewportTableId, L"AcDbViewportTable");
  if (!oddbViewportTableActiveId(pTable).isNull()) return;
  findings.report(pTable.get(), text(eMsgViewportActiveMissing), OdString(), text(eMsgCreated));
  if (findings.fixing())
  {
    addStandardRecord(pTable, L"AcDbViewportTableRecord", oddbStandardName(kStdActive),
                      kStdRecordViewport, pImpl->m_MEASUREMENT);
    findings.fixed();
  }
}
}  // namespace

OdDbObjectPtr oddbCheckSymbolTable(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo, bool fixing,
                                   OdDbHostAppServices* /*pServices*/, OdDbObjectId& cachedId,
                                   OdRxClass* pTableClass, const wchar_t* className)
{
  const wchar_t* name = pTableClass ? nullptr : className;
  OdDbObjectPtr pOpened = cachedId.openObject(kOpenForWrite);
  if (!pOpened.isNull() && (pTableClass ? pOpened->getRxClass()->isDerivedFrom(pTableClass)
                                        : (name && isOfClassName(pOpened, name))))
    return pOpened;
  const OdString tableName =
      pTableClass ? pTableClass->name() : OdString(className ? className : L"");
  if (pAuditInfo)
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(text(eMsgDatabase),
                           odResultMessage(eMsgMissingSymbolTable, tableName.c_str()), OdString(),
                           text(eMsgCreated));
  }
  if (!fixing) throw OdError(eMissingSymbolTable);
  if (!pTableClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pCreated = pTableClass->create();
  OdDbObject* pNew = dynamic_cast<OdDbObject*>(pCreated.get());
  if (!pNew)
    throw OdError_NotThatKindOfClass(pCreated.isNull() ? nullptr : pCreated->getRxClass(),
                                     OdDbObject::classDesc());
  pOpened.release();
  if (!pDb) throw OdError(eNoDatabase);
  cachedId = pDb->addObject(pNew);
  if (pAuditInfo) pAuditInfo->errorsFixed(1);
  return OdDbObjectPtr(pNew);
}

OdDbObjectId oddbCreateMissingLinetype(OdAuditInfo* pAuditInfo, bool fix,
                                       OdDbHostAppServices* /*pServices*/, OdDbSymbolTable* pTable,
                                       const OdString& name, const OdString& description)
{
  Findings findings(pAuditInfo, fix);
  findings.report(text(eMsgDatabase), odResultMessage(eMsgLineTypeMissing, name.c_str()),
                  OdString(), text(eMsgCreated));
  if (!findings.fixing() || !pTable) return OdDbObjectId();
  OdDbSymbolTableRecordPtr pRecord = oddbNewRecordOfClassName(L"AcDbLinetypeTableRecord");
  pRecord->setName(name);
  oddbSetLinetypeDescription(pRecord, description);
  pTable->upgradeOpen();
  const OdDbObjectId id = pTable->add(pRecord);
  findings.fixed();
  return id;
}

void OdDbDatabaseImpl::checkStandardTables(OdAuditInfo* pAuditInfo, bool fix)
{
  if (m_blockTableId.isNull()) throw OdError(eMissingSymbolTable);
  OdDbDatabase* pDb = m_blockTableId.database();
  checkStandardRecords(pDb, pAuditInfo, fix);
  checkStandardDictionaries(pDb, pAuditInfo, fix);
}

void OdDbDatabaseImpl::checkStandardRecords(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo, bool fix)
{
  Findings findings(pAuditInfo, fix);
  checkLinetypes(pDb, this, findings);
  checkTextStyles(pDb, this, findings);
  checkDimStyles(pDb, this, findings);
  checkViewports(pDb, this, findings);

  OdDbSymbolTablePtr pLayers = checkTable(pDb, findings, m_layerTableId, L"AcDbLayerTable");
  if (findings.fixing() && m_layerZeroId.isNull())
    m_layerZeroId = pLayers->getRecordId(oddbStandardName(kStdLayerZero), false);

  OdDbSymbolTablePtr pRegApps = checkTable(pDb, findings, m_regAppTableId, L"AcDbRegAppTable");
  if (OdDbRegAppTableImpl* pRegAppImpl =
          dynamic_cast<OdDbRegAppTableImpl*>(OdDbSymbolTableImpl::getImpl(pRegApps)))
  {
    pRegApps.release();
    pRegAppImpl->ensureAcadFirst(pAuditInfo);
  }
  checkTable(pDb, findings, m_viewTableId, L"AcDbViewTable");
  checkTable(pDb, findings, m_ucsTableId, L"AcDbUCSTable");
}

void OdDbDatabaseImpl::checkStandardDictionaries(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo,
                                                 bool fix)
{
  Findings findings(pAuditInfo, fix);
  if (m_namedObjectsDictionaryId.isErased())
  {
    findings.report(text(eMsgDatabase), text(eMsgNamedObjectsDictionaryMissing), OdString(),
                    text(eMsgCreated));
    if (!findings.fixing()) return;
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    m_namedObjectsDictionaryId = pDb->addObject(pRoot);
    findings.fixed();
  }

  const OdString& groups = oddbStandardName(kStdGroupDict);
  if (pDb->getGroupDictionaryId(false).isNull())
  {
    findings.report(text(eMsgDatabase), odResultMessage(eMsgDictionaryMissing, groups.c_str()),
                    OdString(), text(eMsgCreated));
    if (findings.fixing())
    {
      OdDbDictionaryPtr pRoot = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
      OdDbDictionaryPtr pGroups = OdDbDictionary::createObject();
      pGroups->setMergeStyle(1);
      m_groupDictionaryId = pRoot->setAt(groups, pGroups);
      findings.fixed();
    }
  }

  const OdString& mlineStyles = oddbStandardName(kStdMlineStyleDict);
  {
    OdDbDictionaryPtr pRoot = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
    OdDbObjectPtr pEntry = pRoot->getAt(mlineStyles).openObject(kOpenForRead);
    if (!dynamic_cast<OdDbDictionary*>(pEntry.get()))
    {
      findings.report(text(eMsgDatabase),
                      odResultMessage(eMsgDictionaryMissing, mlineStyles.c_str()), OdString(),
                      text(eMsgCreated));
      if (findings.fixing())
      {
        pRoot->upgradeOpen();
        if (pRoot->has(mlineStyles)) pRoot->remove(mlineStyles);
        OdDbDictionaryPtr pStyles = OdDbDictionary::createObject();
        m_mlineStyleDictionaryId = pRoot->setAt(mlineStyles, pStyles);
        findings.fixed();
      }
    }
  }

  const OdDbObjectId stylesId = pDb->getMLStyleDictionaryId(false);
  OdDbDictionaryPtr pStyles = OdDbDictionaryPtr(stylesId.openObject(kOpenForRead));
  if (!pStyles.isNull())
  {
    const OdString& standard = oddbStandardName(kStdStandard);
    OdDbObjectPtr pStandard = pStyles->getAt(standard).openObject(kOpenForRead);
    if (!oddbIsMlineStyle(pStandard))
    {
      findings.report(pStyles.get(), text(eMsgMLineStyleStandardMissing), OdString(),
                      text(eMsgCreated));
      if (findings.fixing())
      {
        pStyles->upgradeOpen();
        if (pStyles->has(standard)) pStyles->remove(standard);
        pStyles.release();
        oddbAddStandardMlineStyle(pDb, stylesId);
        findings.fixed();
      }
    }
  }
  if (findings.fixing() && !oddbIsMlineStyle(m_CMLSTYLE.openObject(kOpenForRead)))
  {
    OdDbDictionaryPtr pStylesAgain = OdDbDictionaryPtr(stylesId.openObject(kOpenForRead));
    if (!pStylesAgain.isNull())
    {
      const OdDbObjectId standardId = pStylesAgain->getAt(oddbStandardName(kStdStandard));
      if (!standardId.isNull()) m_CMLSTYLE = standardId;
    }
  }
  pDb->getLayoutDictionaryId(true);
  pDb->getPlotStyleNameDictionaryId(true);
}

void OdDbDatabaseImpl::auditVXTable(OdAuditInfo* pAuditInfo)
{
  Findings findings(pAuditInfo, false);
  OdDbObjectPtr pTable = m_vxTableId.openObject(kOpenForWrite);
  if (pTable.isNull())
  {
    findings.report(text(eMsgDatabase), odResultMessage(eMsgNamedTable, L"VX"), text(eMsgInvalid),
                    text(eMsgUpdated));
    if (findings.fixing()) findings.fixed();
    return;
  }
  // The records against their viewports first; the VX checks end when they
  // found something.
  OdDbVXTableImpl* pVXImpl = dynamic_cast<OdDbVXTableImpl*>(pTable->impl());
  if (pAuditInfo && pVXImpl && !pVXImpl->auditRecords(pAuditInfo)) return;
  // The viewports' back references: the viewport entities are not part of
  // the database yet.
  const bool reported = oddbAuditViewportVXRecords(pTable, pAuditInfo);
  if (reported && pAuditInfo)
  {
    pAuditInfo->errorsFound(1);
    if (pAuditInfo->fixErrors()) pAuditInfo->errorsFixed(1);
  }
}

OdDbDwgFiler* OdDbDatabase::sharedFlatFiler() const
{
  const OdDbDatabaseImpl* pImpl = impl();
  if (!pImpl->m_pAppServices || !pImpl->m_pAppServices->getPersistentUndoMode()) return nullptr;
  return const_cast<OdStaticRxObject<OdFlatFiler>*>(&pImpl->m_sharedFlatFiler);
}

OdDbObjectId OdDbDatabase::anonymousHelperBlockId()
{
  OdDbDatabaseImpl* pImpl = impl();
  if (pImpl->m_anonymousHelperBlockId.isErased())
  {
    OdDbSymbolTableRecordPtr pBlock = oddbNewRecordOfClassName(L"AcDbBlockTableRecord");
    pBlock->setName(OdString(L"*U"));
    OdDbSymbolTablePtr pBlocks = pImpl->m_blockTableId.openObjectOrThrow(kOpenForWrite);
    pImpl->m_anonymousHelperBlockId = pBlocks->add(pBlock);
  }
  return pImpl->m_anonymousHelperBlockId;
}
