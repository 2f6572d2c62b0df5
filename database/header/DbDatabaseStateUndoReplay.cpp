// The undo replay of the records of the database's own state: source file
// version, current layout, long transaction, xref id mapping, dependent names,
// object history and the current annotation scale.
#include "DbHeaderVarUndoReplay.h"

#include "DbIdMappingUndo.h"
#include "DbPendingSubsystems.h"
#include "OdDbAnnotationScale.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextManager.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbIdMapping.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbUndoFiler.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
// Releases the database's xref id mapping, recording it (code 12) first so
// that undo brings it back.
void releaseIdMapping(OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = pDb->impl();
  OdDbIdMapping* pMapping = dynamic_cast<OdDbIdMapping*>(pImpl->m_pXrefIdMapping.get());
  if (pMapping) oddbRecordIdMappingUndo(pMapping);
  pDb->setXrefIdMapping(nullptr);
}

// Walks the records of one table of the other database in the order the
// record of dependent names was written: each gets its dependent flag back,
// this database's table of the same kind as owner, and its name.
void restoreTableNames(OdDbDwgFiler* pFiler, const OdDbObjectId& otherTableId,
                       const OdDbObjectId& ownTableId, bool bSkipLayouts)
{
  OdDbSymbolTablePtr pTable = OdDbSymbolTablePtr(otherTableId.openObject(kOpenForRead));
  if (pTable.isNull()) return;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true); !pIter->done();
       pIter->step(true, true))
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord(kOpenForWrite, false);
    if (pRecord.isNull()) continue;
    if (bSkipLayouts && oddbBlockBelongsToLayout(pRecord)) continue;
    OdDbObject::checkWriteAndRecordUndo(pRecord, true, true);
    OdDbSymbolTableRecordImpl* pImpl = OdDbSymbolTableRecordImpl::getImpl(pRecord);
    const OdUInt8 flags = pImpl->getFlags();
    pImpl->setFlags(pFiler->readBool() ? OdUInt8(flags | OdDbSymbolTableRecordImpl::kDependent)
                                       : OdUInt8(flags & ~OdDbSymbolTableRecordImpl::kDependent));
    pRecord->setOwnerId(ownTableId);
    const OdString name = pFiler->readString();
    if (name != pRecord->name()) pRecord->setName(name);
  }
}

// Placeholders --------------------------------------------------------------------

// Layouts and their manager do not exist yet. When they do: make the layout
// current again through OdDbLayoutManager::switchCurrentLayout (which records
// its own code 2), then, when previousPaperSpace is not null and the block of
// the now current layout is model space, make previousPaperSpace the current
// paper space block (OdDbBlockTable::makeCurrentPaperSpace).
void replayLayoutChange(OdDbDatabase*, const OdDbObjectId&, const OdDbObjectId&)
{
  throw OdError(eNotImplementedYet);
}

// Layouts do not exist yet. When they do: open the layout, take its name and
// tell the layout manager's reactors (OdDbLayoutManagerImpl::
// fireLayoutMadeCurrent) that it is current.
void fireLayoutMadeCurrent(OdDbDatabase*, const OdDbObjectId& layoutId)
{
  if (!layoutId.isNull()) throw OdError(eNotImplementedYet);
}

// The name is looked up in the collection "ACDB_ANNOTATIONSCALES"; the scale
// found (null when none or of another kind of context) goes to
// OdDbDatabase::setCANNOSCALE.
void replayCannoscale(OdDbDatabase* pDb, const OdString& name)
{
  OdDbObjectContextManagerPtr pManager = pDb->objectContextManager();
  OdDbObjectContextCollection* pScales = pManager->contextCollection(OdString(L"ACDB_ANNOTATIONSCALES"));
  OdDbObjectContextPtr pContext = pScales ? pScales->getContext(name) : OdDbObjectContextPtr();
  OdDbAnnotationScalePtr pScale;
  if (!pContext.isNull() && pContext->getRxClass()->isDerivedFrom(OdDbAnnotationScale::classDesc()))
    pScale = static_cast<OdDbAnnotationScale*>(pContext.get());
  pDb->setCANNOSCALE(pScale);
}
}  // namespace

bool oddbApplyDatabaseStateUndoRecord(OdDbDatabase* pDb, OdDbDwgFiler* pFiler, OdInt16 code)
{
  switch (code)
  {
    case 1:
    {
      // Recorded truncated to 16 bits; the setter records the current pair.
      const OdInt16 version = pFiler->readInt16();
      const OdInt16 maintenance = pFiler->readInt16();
      pDb->setSourceFileVersion(version, maintenance);
      return true;
    }
    case 2:
    {
      const OdDbObjectId layoutId = pFiler->readSoftPointerId();
      const OdDbObjectId paperSpaceId = pFiler->readSoftPointerId();
      replayLayoutChange(pDb, layoutId, paperSpaceId);
      return true;
    }
    case 3:
    case 4:
    {
      const OdDbObjectId previousLayout = pFiler->readSoftPointerId();
      const OdDbObjectId newLayout = pFiler->readSoftPointerId();
      // Each writes the other as its inverse, with the layouts swapped.
      pDb->recordLayoutSwitch(code == 4, newLayout, previousLayout);
      if (code == 3) fireLayoutMadeCurrent(pDb, previousLayout);
      return true;
    }
    case 11:
      pDb->setCurrentLongTransaction(pFiler->readSoftPointerId());
      return true;
    case 12:
    {
      OdDbDatabaseImpl* pImpl = pDb->impl();
      OdDbDatabase* pSourceDb = pImpl->m_xrefIdMappingBlockId.database();
      OdSmartPtr<OdDbIdMapping> pMapping;
      oddbReadIdMapping(pMapping, pFiler, pDb, pSourceDb ? pSourceDb : pDb);
      pDb->setXrefIdMapping(pMapping);
      pDb->recordUndoCode13();
      return true;
    }
    case 13:
      releaseIdMapping(pDb);
      return true;
    case 15:
    {
      OdDbUndoFiler* pUndo = dynamic_cast<OdDbUndoFiler*>(pFiler);
      if (!pUndo) throw OdError_NotThatKindOfClass(pFiler->getRxClass(), OdDbUndoFiler::classDesc());
      OdDbDatabase* pOther = static_cast<OdDbDatabase*>(pUndo->rdObjectAddress());
      pDb->recordDependentNames(pOther);
      if (!pOther) return true;
      const OdDbDatabaseImpl* pOwn = pDb->impl();
      const OdDbDatabaseImpl* pOtherImpl = pOther->impl();
      restoreTableNames(pFiler, pOtherImpl->m_blockTableId, pOwn->m_blockTableId, true);
      restoreTableNames(pFiler, pOtherImpl->m_dimStyleTableId, pOwn->m_dimStyleTableId, false);
      restoreTableNames(pFiler, pOtherImpl->m_linetypeTableId, pOwn->m_linetypeTableId, false);
      return true;
    }
    case 16:
      // The history filer is not part of the database yet: the record names
      // the object only, and there are no stream positions to restore.
      pFiler->readSoftPointerId();
      return true;
    case 139:
      replayCannoscale(pDb, pFiler->readString());
      return true;
    default:
      return false;
  }
}
