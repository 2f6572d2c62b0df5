// Record indexes of symbol tables and their database-level forms, plot style
// name indexes, lineweight indexes and appending "ACAD" extended data.
#include "DbRecordIndexes.h"

#include "DbAudit.h"
#include "DbLineWeights.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionaryImpl.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdResBuf.h"

OdDbObjectId OdDbSymbolTable::getRecordIdAtIndex(OdInt16 index, const OdDbObjectId& defaultId) const
{
  assertOpenForRead();
  try
  {
    return OdDbSymbolTableImpl::getImpl(this)->idAt(index);
  }
  catch (const OdError_InvalidIndex&)
  {
    return defaultId;
  }
}

OdDbObjectId OdDbSymbolTable::getRecordIdAtIndex(OdInt16 index) const
{
  assertOpenForRead();
  return OdDbSymbolTableImpl::getImpl(this)->idAt(index);
}

OdInt16 OdDbSymbolTable::getIndexOfRecordId(const OdDbObjectId& id) const
{
  assertOpenForRead();
  const OdInt16 index = OdDbSymbolTableImpl::getImpl(this)->indexOfId(id);
  if (index < 0) throw OdError(eInvalidKey);
  return index;
}

OdInt16 OdDbSymbolTable::getIndexOfRecordName(const OdString& name) const
{
  assertOpenForRead();
  const OdInt16 index = OdDbSymbolTableImpl::getImpl(this)->indexOfName(name);
  if (index < 0) throw OdError(eInvalidKey);
  return index;
}

OdString OdDbSymbolTable::getRecordNameAtIndex(OdInt16 index) const
{
  assertOpenForRead();
  return OdDbSymbolTableImpl::getImpl(this)->nameAt(index);
}

namespace
{
const OdInt16 kByLayerIndex = 0x7FFF;
const OdInt16 kByBlockIndex = 0x7FFE;

OdDbSymbolTablePtr openTable(const OdDbObjectId& tableId)
{
  return OdDbSymbolTablePtr(tableId.openObjectOrThrow(kOpenForRead));
}

// The index of an id in a table; -1 when the table does not open or has no
// such record.
OdInt16 indexInTable(const OdDbObjectId& tableId, const OdDbObjectId& id)
{
  OdDbSymbolTablePtr pTable = OdDbSymbolTablePtr(tableId.openObject(kOpenForRead));
  if (pTable.isNull()) return -1;
  return OdDbSymbolTableImpl::getImpl(pTable)->indexOfId(id);
}
}  // namespace

OdDbObjectId oddbLinetypeIdFromIndex(OdInt16 index, OdDbDatabase* pDb,
                                     const OdDbObjectId& defaultId)
{
  if (!pDb) throw OdError(eNoDatabase);
  OdDbSymbolTablePtr pTable = openTable(pDb->getLinetypeTableId());
  // The linetype table answers its two reserved indexes itself.
  if (index == kByLayerIndex || index == kByBlockIndex)
  {
    OdDbObjectId byLayer, byBlock;
    oddbLinetypeTableReservedIds(pTable, byLayer, byBlock);
    return index == kByLayerIndex ? byLayer : byBlock;
  }
  return pTable->getRecordIdAtIndex(index, defaultId);
}

OdDbObjectId oddbLayerIdFromIndex(OdInt16 index, OdDbDatabase* pDb, const OdDbObjectId& defaultId)
{
  if (!pDb) throw OdError(eNoDatabase);
  return openTable(pDb->getLayerTableId())->getRecordIdAtIndex(index, defaultId);
}

OdInt16 oddbLinetypeIndexOfId(const OdDbObjectId& id, OdDbDatabase* pDb)
{
  if (id.isNull()) return kByLayerIndex;
  if (!pDb) return -1;
  OdDbSymbolTablePtr pTable =
      OdDbSymbolTablePtr(pDb->getLinetypeTableId().openObject(kOpenForRead));
  if (pTable.isNull()) return -1;
  OdDbObjectId byLayer, byBlock;
  oddbLinetypeTableReservedIds(pTable, byLayer, byBlock);
  if (id == byLayer) return kByLayerIndex;
  if (id == byBlock) return kByBlockIndex;
  return OdDbSymbolTableImpl::getImpl(pTable)->indexOfId(id);
}

OdInt16 oddbLayerIndexOfId(const OdDbObjectId& id, OdDbDatabase* pDb)
{
  if (!pDb) return -1;
  return indexInTable(pDb->getLayerTableId(), id);
}

OdDbObjectId oddbPlotStyleNameIdFromIndex(OdUInt32 index, OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  const OdDbObjectId dictId = pDb->getPlotStyleNameDictionaryId(false);
  if (dictId.isNull()) return OdDbObjectId();
  OdDbDictionaryWithDefaultPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
  const OdDbDictionaryImpl* pImpl = OdDbDictionaryImpl::getImpl(pDict);
  if (index < pImpl->items().length()) return pImpl->items()[index].getVal();
  return pDict->defaultId();
}

OdInt32 oddbLineWeightToIndex(OdInt16 lineWeight)
{
  return oddbLineWeightIndex(lineWeight);
}

void OdDbObject::appendAcadXData(OdResBuf* pChain)
{
  const OdString& acad = oddbStandardName(kStdAcad);
  OdResBufPtr pHead = xData(acad);
  if (pHead.isNull())
  {
    pHead = OdResBuf::newResBuf(1001);
    pHead->setString(acad);
    pHead->setNext(pChain);
  }
  else
  {
    OdResBuf* pLast = pHead.get();
    while (pLast->next()) pLast = pLast->next();
    pLast->setNext(pChain);
  }
  setXData(pHead);
}
