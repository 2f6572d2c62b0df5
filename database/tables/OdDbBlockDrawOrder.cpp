// Block draw order: finding or making a block's draw order table, tidying it, sorted walks.
#include "DbObjectKinds.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbSortedEntitiesIterator.h"
#include "OdDbSortentsTable.h"
#include "OdDbSortentsTableImpl.h"
#include "OdError.h"

namespace
{
const wchar_t kSortentsKey[] = L"ACAD_SORTENTS";

// The table under "ACAD_SORTENTS" of the block's extension dictionary,
// opened for write; null when any of it is missing or of another class.
OdDbSortentsTablePtr findTable(const OdDbBlockTableRecord* pBlock)
{
  const OdDbObjectId dictId = pBlock->extensionDictionary();
  if (dictId.isNull() || dictId.isErased()) return OdDbSortentsTablePtr();
  OdDbObjectPtr pDictObject = dictId.openObject(kOpenForRead);
  if (!oddbObjectIsKindOf(pDictObject.get(), OdDbDictionary::classDesc()))
    return OdDbSortentsTablePtr();
  OdDbObjectPtr pEntry = static_cast<OdDbDictionary*>(pDictObject.get())
                             ->openAt(OdString(kSortentsKey), kOpenForWrite);
  if (!oddbObjectIsKindOf(pEntry.get(), OdDbSortentsTable::classDesc()))
    return OdDbSortentsTablePtr();
  return OdDbSortentsTablePtr(static_cast<OdDbSortentsTable*>(pEntry.get()));
}
}  // namespace

OdDbSortentsTablePtr OdDbBlockTableRecord::getSortentsTable(bool createIfNotFound)
{
  OdDbObjectId dictId = extensionDictionary();
  if (dictId.isNull() || dictId.isErased())
  {
    if (!createIfNotFound) return OdDbSortentsTablePtr();
    createExtensionDictionary();
    dictId = extensionDictionary();
  }
  OdDbObjectPtr pDictObject = dictId.openObject(kOpenForRead);
  if (!oddbObjectIsKindOf(pDictObject.get(), OdDbDictionary::classDesc()))
    return OdDbSortentsTablePtr();
  OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pDictObject.get());
  OdDbObjectPtr pEntry = pDict->openAt(OdString(kSortentsKey), kOpenForWrite);
  OdDbSortentsTablePtr pTable;
  if (oddbObjectIsKindOf(pEntry.get(), OdDbSortentsTable::classDesc()))
    pTable = static_cast<OdDbSortentsTable*>(pEntry.get());
  else
  {
    if (!createIfNotFound) return OdDbSortentsTablePtr();
    pEntry.release();
    pDict->upgradeOpen();
    pTable = oddbCreateThroughClass<OdDbSortentsTable>();
    // An entry of another class is replaced.
    pDict->setAt(OdString(kSortentsKey), pTable);
  }
  OdDbSortentsTableImpl::getImpl(pTable)->m_blockId = objectId();
  return pTable;
}

void OdDbBlockTableRecordImpl::tidySortentsTable(OdDbBlockTableRecord* pRecord,
                                                 OdDbSortentsTable* pTable)
{
  OdDbSortentsTablePtr pFound;
  if (!pTable)
  {
    if (!m_pDatabase || m_pDatabase->isLoading() || m_id.isNull()) return;
    pFound = findTable(pRecord);
    pTable = pFound.get();
    if (!pTable) return;
  }
  OdDbSortentsTableImpl* pImpl = OdDbSortentsTableImpl::getImpl(pTable);
  pImpl->syncIndexes();
  pImpl->m_drawOrder.clear();
}

void OdDbBlockTableRecord::subClose()
{
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  if ((pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kTidyDrawOrder) &&
      (isModified() || isNotifyEnabled()) && pImpl->m_pDatabase && !pImpl->m_pDatabase->isLoading())
    pImpl->tidySortentsTable(this, nullptr);
  pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kTidyDrawOrder, false);
  OdDbSymbolTableRecord::subClose();
}

OdDbObjectIteratorPtr oddbNewSortedEntityIterator(const OdDbBlockTableRecord* pBlock,
                                                  bool atBeginning, bool skipErased)
{
  if (!OdDbSortentsTable::classDesc()) return OdDbObjectIteratorPtr();
  OdDbSortentsTablePtr pTable = findTable(pBlock);
  if (pTable.isNull()) return OdDbObjectIteratorPtr();
  OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(pBlock);
  // Besides the mark of a changed list, a full order whose length is not the
  // list's is stale (entities were appended since it was built).
  OdDbSortentsTableImpl* pTableImpl = OdDbSortentsTableImpl::getImpl(pTable);
  if ((pImpl->m_blockFlags & OdDbBlockTableRecordImpl::kTidyDrawOrder) ||
      (!pTableImpl->m_drawOrder.isEmpty() &&
       pTableImpl->m_drawOrder.length() != pImpl->m_entities.list().size()))
  {
    pImpl->tidySortentsTable(const_cast<OdDbBlockTableRecord*>(pBlock), pTable.get());
    pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kTidyDrawOrder, false);
  }
  return OdDbSortedEntitiesIterator::createObject(pTable.get(), pBlock, atBeginning, skipErased);
}
