// Block table records copied into another drawing: overlays, xref blocks already there, and
// detached clones.
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbIdMapping.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
OdDbBlockTablePtr openBlockTable(OdDbDatabase* pDb, int mode)
{
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectPtr pObject = pDb->getBlockTableId().openObjectOrThrow(mode);
  if (!oddbIsKindOf(pObject, OdDbBlockTable::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbBlockTable::classDesc());
  return OdDbBlockTablePtr(static_cast<OdDbBlockTable*>(pObject.get()));
}

// The destination's empty anonymous block for overlays, made on first use.
OdDbObjectId overlayPlaceholderBlock(OdDbDatabase* pDestination)
{
  OdDbObjectId& cached = OdDbDatabaseImpl::getImpl(pDestination)->m_overlayPlaceholderBlockId;
  if (!cached.isNull() && !cached.isErased()) return cached;
  if (!OdDbBlockTableRecord::classDesc()) throw OdError(eNotInitializedYet);
  OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  OdDbBlockTablePtr pTable = openBlockTable(pDestination, kOpenForWrite);
  pBlock->setName(OdString(L"*U"));
  cached = pTable->add(pBlock);
  return cached;
}
}  // namespace

OdDbObjectPtr OdDbBlockTableRecord::wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                                                bool bPrimary) const
{
  assertReadEnabled();
  const OdDbBlockTableRecordImpl* pImpl = OdDbBlockTableRecordImpl::getImpl(this);
  OdDbIdMapPair self(objectId());
  if (idMap.lookup(self) && (self.isCloned() || !self.value().isNull())) return OdDbObjectPtr();

  if (!idMap.boundBlockId().isNull() && (pImpl->m_flags & OdDbBlockTableRecordImpl::kOverlaid))
  {
    OdDbDatabase* pDestination = idMap.destinationDatabase();
    if (!pDestination) throw OdError(eNoDatabase);
    idMap.setPair(
        OdDbIdMapPair(objectId(), overlayPlaceholderBlock(pDestination), true, bPrimary, true));
    return OdDbObjectPtr();
  }

  bool bTableCloned = false;
  if (OdDbDatabase* pSource = idMap.sourceDatabase())
  {
    OdDbIdMapPair table(pSource->getBlockTableId());
    bTableCloned = idMap.lookup(table) && table.isCloned();
  }

  if (pImpl->isXref() && !bTableCloned)
  {
    OdDbDatabase* pDestination = idMap.destinationDatabase();
    OdDbBlockTablePtr pTable = openBlockTable(pDestination, kOpenForRead);
    const OdDbObjectId existing = pTable->getRecordId(pImpl->m_fullName, false);
    if (!existing.isNull() && existing.database() == pDestination)
    {
      idMap.setPair(OdDbIdMapPair(objectId(), existing, false, bPrimary, true));
      return OdDbObjectPtr();
    }
  }

  OdDbObjectPtr pCloneObject = OdDbSymbolTableRecord::wblockClone(idMap, pOwner, bPrimary);
  if (pCloneObject.isNull()) return pCloneObject;
  if (!oddbIsKindOf(pCloneObject, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pCloneObject->getRxClass(), OdDbBlockTableRecord::classDesc());
  OdDbBlockTableRecord* pClone = static_cast<OdDbBlockTableRecord*>(pCloneObject.get());
  OdDbBlockTableRecordImpl* pCloneImpl = OdDbBlockTableRecordImpl::getImpl(pClone);
  if (pCloneImpl->isXref() &&
      !(pCloneImpl->m_blockFlags & OdDbBlockTableRecordImpl::kXrefUnloaded) &&
      (pCloneImpl->m_flags & OdDbSymbolTableRecordImpl::kResolved))
  {
    pClone->assertWriteEnabled();
    pCloneImpl->setRecordFlag(OdDbSymbolTableRecordImpl::kResolved, false);
    pCloneImpl->setBlockFlag(OdDbBlockTableRecordImpl::kXrefLoadFailed, false);
  }
  if (bTableCloned)
  {
    pCloneImpl->m_fullName = pImpl->m_fullName;
    pCloneImpl->nameKeyChanged();
  }
  return pCloneObject;
}
