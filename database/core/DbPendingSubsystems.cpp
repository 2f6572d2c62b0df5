// Stand-ins for what the database core needs of classes that are not part of
// the database yet; see DbPendingSubsystems.h.
#include "DbPendingSubsystems.h"

#include "DbSystemServices.h"
#include "DbAudit.h"
#include "DbScaleList.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbScale.h"
#include "OdDbDatabase.h"
#include "OdDbBlockTableImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbMLeaderStyle.h"
#include "OdAuditInfo.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbLinetypeTableImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbTextStyleTableRecordImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"


// A database used before the scale class was registered keeps an empty list.
void oddbAddDefaultScales(OdDbDatabase* pDb)
{
  if (OdDbScale::classDesc()) oddbCreateDefaultScaleList(pDb);
}

void oddbLinetypeTableReservedIds(const OdDbSymbolTable* pTable, OdDbObjectId& byLayer,
                                  OdDbObjectId& byBlock)
{
  // A linetype table keeps the two apart from its list; another table is
  // asked by name.
  if (const OdDbLinetypeTable* pLinetypes = dynamic_cast<const OdDbLinetypeTable*>(pTable))
  {
    const OdDbLinetypeTableImpl* pImpl = OdDbLinetypeTableImpl::getImpl(pLinetypes);
    byLayer = pImpl->m_byLayerId;
    byBlock = pImpl->m_byBlockId;
    return;
  }
  byLayer = pTable ? pTable->getRecordId(oddbStandardName(kStdByLayer), false) : OdDbObjectId();
  byBlock = pTable ? pTable->getRecordId(oddbStandardName(kStdByBlock), false) : OdDbObjectId();
}

OdDbObjectId oddbBlockTableSpaceId(const OdDbSymbolTable* pTable, bool modelSpace)
{
  if (!pTable) return OdDbObjectId();
  // A block table keeps its two spaces in slots of their own.
  if (const OdDbBlockTable* pBlocks = dynamic_cast<const OdDbBlockTable*>(pTable))
  {
    const OdDbBlockTableImpl* pImpl = OdDbBlockTableImpl::getImpl(pBlocks);
    const OdDbObjectId& slot = modelSpace ? pImpl->modelSpaceId : pImpl->paperSpaceId;
    if (!slot.isNull()) return slot;
  }
  return pTable->getRecordId(oddbStandardName(modelSpace ? kStdModelSpace : kStdPaperSpace), false);
}

OdDbObjectId oddbViewportTableActiveId(const OdDbSymbolTable* pTable)
{
  // The first "*Active" record in item order; another kind of table is asked
  // by name.
  if (const OdDbViewportTable* pViewports = dynamic_cast<const OdDbViewportTable*>(pTable))
    return pViewports->activeViewportId();
  return pTable ? pTable->getRecordId(oddbStandardName(kStdActive), false) : OdDbObjectId();
}

OdDbObjectId oddbActiveLayoutViewportId(const OdDbDatabase*)
{
  return OdDbObjectId();
}

bool oddbBlockBelongsToLayout(const OdDbObject* pBlock)
{
  const OdDbSymbolTableRecord* pRecord = dynamic_cast<const OdDbSymbolTableRecord*>(pBlock);
  if (!pRecord) return false;
  const OdString name = pRecord->name();
  return !name.iCompare(oddbStandardName(kStdModelSpace)) ||
         !name.left(12).iCompare(oddbStandardName(kStdPaperSpace));
}

bool oddbIsDimStyleRecord(const OdDbObject* pObject)
{
  return pObject && OdDbDimStyleTableRecord::classDesc() &&
         oddbIsKindOf(pObject, OdDbDimStyleTableRecord::classDesc());
}

bool oddbIsAnnotativeDimStyle(const OdDbObject* pRecord)
{
  if (!oddbIsDimStyleRecord(pRecord)) return false;
  return OdDbDimStyleTableRecordImpl::getImpl(static_cast<const OdDbDimStyleTableRecord*>(pRecord))
      ->isAnnotative(pRecord);
}

OdString oddbDimStyleChildSuffix(const OdRxClass* pDimClass)
{
  static const struct
  {
    const wchar_t* className;
    const wchar_t* suffix;
  } kChildren[] = {{L"AcDbRotatedDimension", L"$0"},
                   {L"AcDbAlignedDimension", L"$0"},
                   {L"AcDbArcDimension", L"$0"},
                   {L"AcDb2LineAngularDimension", L"$2"},
                   {L"AcDb3PointAngularDimension", L"$2"},
                   {L"AcDbDiametricDimension", L"$3"},
                   {L"AcDbRadialDimension", L"$4"},
                   {L"AcDbRadialDimensionLarge", L"$4"},
                   {L"AcDbOrdinateDimension", L"$6"},
                   {L"AcDbLeader", L"$7"},
                   {L"AcDbFcf", L"$7"}};
  if (!pDimClass) return OdString();
  const OdString name = pDimClass->name();
  for (const auto& child : kChildren)
    if (name == child.className) return OdString(child.suffix);
  return OdString();
}

OdDbSymbolTableRecordPtr oddbNewRecordOfClassName(const wchar_t* className)
{
  OdRxClass* pClass = oddbRegisteredClass(className);
  if (!pClass) throw OdError(eNotInitializedYet);
  return OdDbSymbolTableRecordPtr(pClass->create());
}

void oddbInitStandardRecord(OdDbSymbolTableRecord* pRecord, OdDbStandardRecordKind kind,
                            int measurement)
{
  // The standard text style draws with the font "txt".
  if (kind == kStdRecordTextStyle && oddbIsTextStyleRecord(pRecord))
  {
    OdDbTextStyleTableRecord* pStyle = static_cast<OdDbTextStyleTableRecord*>(pRecord);
    OdDbTextStyleTableRecordImpl::getImpl(pStyle)->initStandard(measurement != 0);
    pStyle->setFileName(OdString(L"txt"));
  }
  // A dimension style takes the defaults of the drawing's measurement; its
  // text style stays null until the record is in a drawing.
  if (kind == kStdRecordDimStyle && oddbIsDimStyleRecord(pRecord))
    OdDbDimStyleTableRecordImpl::getImpl(static_cast<OdDbDimStyleTableRecord*>(pRecord))
        ->setDefaults(measurement != 0);
  if (kind == kStdRecordViewport)
    if (OdDbViewportTableRecord* pViewport = dynamic_cast<OdDbViewportTableRecord*>(pRecord))
      pViewport->resetToDefaults(measurement != 0);
}

void oddbSetLinetypeDescription(OdDbSymbolTableRecord*, const OdString&) {}

bool oddbAuditViewportVXRecords(OdDbObject*, OdAuditInfo*)
{
  return false;
}

OdDbObjectIteratorPtr oddbNewBlockEntityIterator(const OdDbObject* pBlock, bool atBeginning, bool skipErased,
                                                 bool sorted)
{
  if (!pBlock || !OdDbBlockTableRecord::classDesc() || !pBlock->getRxClass()->isDerivedFrom(OdDbBlockTableRecord::classDesc()))
    return OdDbObjectIteratorPtr();
  return static_cast<const OdDbBlockTableRecord*>(pBlock)->newEntityIterator(atBeginning, skipErased, sorted);
}

OdDbObjectIteratorPtr oddbNewBlockEntityIterator(const OdDbObjectId& blockId, bool atBeginning,
                                                 bool skipErased, bool sorted)
{
  OdDbObjectPtr pBlock = blockId.openObjectOrThrow(kOpenForRead);
  return oddbNewBlockEntityIterator(pBlock.get(), atBeginning, skipErased, sorted);
}

bool oddbIsDxfLoad(const OdDbDatabase* pDb)
{
  // The DXF loader records its kind before it fills the database.
  return pDb && pDb->isLoading() && OdDbDatabaseImpl::getImpl(pDb)->m_sourceFileKind == 1;
}
void oddbLoadRecomputeDimBlockModule(OdDbDatabase*) {}
void oddbAddLayoutUpdater(OdDbDatabase*) {}
void oddbCreatePaperLayout(OdDbDatabase*, const OdDbObjectId&, int) {}
void oddbCreateModelLayout(OdDbDatabase*, const OdDbObjectId&) {}
void oddbSetCurrentSpace(OdDbDatabase*, const OdDbObjectId&) {}
// A missing or erased "Standard" entry gets a new style, resident first so
// that it takes the drawing's imperial or metric sizes. An entry of another
// class is never dropped silently: only an audit that fixes errors replaces
// it, reporting it either way.
void oddbEnsureStandardMLeaderStyle(OdDbDatabase* pDb, OdAuditInfo* pAuditInfo)
{
  if (!pDb) return;
  const OdString standard(L"Standard");
  {
    OdDbDictionaryPtr pStyles = pDb->getMLeaderStyleDictionaryId(true).openObjectOrThrow();
    OdDbObjectPtr pEntry = pStyles->getAt(standard).openObject();
    if (dynamic_cast<const OdDbMLeaderStyle*>(pEntry.get())) return;
    if (!pEntry.isNull())
    {
      if (!pAuditInfo) return;
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(pEntry.get(), standard, OdString(L"Not a multileader style"),
                             OdString(L"Replaced"));
      if (!pAuditInfo->fixErrors()) return;
      pAuditInfo->errorsFixed(1);
    }
  }
  OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
  pStyle->setDescription(standard);
  pStyle->postMLeaderStyleToDb(pDb, standard);
  pStyle->setDatabaseDefaults(pDb);
}
void oddbStartPersistentUndo(OdDbDatabase*) {}
