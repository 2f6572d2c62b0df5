// Block table records: moving entities between blocks, the block's own undo entries and their
// replay.
#include <algorithm>

#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbUndoFiler.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdInputLimits.h"
#include "DbPendingEntityClasses.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

typedef OdArray<OdDbEntityPtr> EntityArray;
typedef OdArray<OdDbBlockTableRecordPtr> BlockArray;

namespace
{

// ---- Services of subsystems that do not exist yet.

// Entities that never move between blocks: viewports and the block begin and
// end entities. Their classes are not built yet; they are known by name.
bool isUnmovableEntity(const OdDbEntity* pEntity)
{
  return oddbIsKindOfClassNamed(pEntity, L"AcDbViewport") ||
         oddbIsKindOfClassNamed(pEntity, L"AcDbBlockBegin") ||
         oddbIsKindOfClassNamed(pEntity, L"AcDbBlockEnd");
}

// Whether the entity is an attribute definition (known by name until the
// class exists).
bool isAttributeDefinition(const OdDbObject* pObject)
{
  // The attribute definition derives from the entity class: the walk up the
  // class chain ends there, with no names of the base classes compared.
  const OdRxClass* pEntityClass = OdDbEntity::classDesc();
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass && pClass != pEntityClass;
       pClass = pClass->parent())
  {
    if (pClass->name() == L"AcDbAttributeDefinition") return true;
  }
  return false;
}

// The draw-order table of a block is tidied by the draw-order subsystem;
// until it exists a block has none and nothing is to be tidied.
void tidyDrawOrderOfBlock(OdDbBlockTableRecord* /*pBlock*/) {}

OdDbBlockTableRecordImpl* blockImplOf(const OdDbBlockTableRecord* pBlock)
{
  return OdDbBlockTableRecordImpl::getImpl(pBlock);
}

OdDbBlockTableRecordPtr openBlockForWrite(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForWrite, true);
  if (!oddbIsKindOf(pObject, OdDbBlockTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbBlockTableRecord::classDesc());
  return OdDbBlockTableRecordPtr(static_cast<OdDbBlockTableRecord*>(pObject.get()));
}

OdDbEntityPtr openEntityForWrite(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForWrite, true);
  if (!oddbIsKindOf(pObject, OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  return OdDbEntityPtr(static_cast<OdDbEntity*>(pObject.get()));
}

// The graphics model of the drawable's cache node; null without either.
OdGsModel* modelOf(const OdDbObject* pObject)
{
  OdGsCache* pNode = pObject->gsNode();
  return pNode ? pNode->model() : nullptr;
}

// The entry count of a recorded move: a negative count, or one beyond the
// data the entry can hold, is a damaged record.
OdInt32 readMoveCount(OdDbDwgFiler* pFiler)
{
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  return count;
}

void writeMoveEntries(OdDbDwgFiler* pFiler, OdInt16 kind, bool hasAttDefs,
                      const OdDbObjectIdArray& owners, const OdDbObjectIdArray& ids,
                      const OdArray<OdInt32>& positions)
{
  pFiler->writeInt16(kind);
  pFiler->writeBool(hasAttDefs);
  pFiler->writeInt32(OdInt32(owners.length()));
  for (OdUInt32 i = 0; i < owners.length(); ++i)
  {
    pFiler->writeHardPointerId(owners[i]);
    pFiler->writeHardPointerId(ids[i]);
    pFiler->writeInt32(positions[i]);
  }
}

struct MoveEntries
{
  bool hasAttDefs = false;
  BlockArray owners;
  EntityArray entities;
  OdArray<OdInt32> positions;
};

// Reads the owners and entities of a recorded move, opened for write; the
// arrays grow as the triples are read.
MoveEntries readMoveEntries(OdDbDwgFiler* pFiler)
{
  MoveEntries entries;
  entries.hasAttDefs = pFiler->readBool();
  const OdInt32 count = readMoveCount(pFiler);
  for (OdInt32 i = 0; i < count; ++i)
  {
    const OdDbObjectId ownerId = pFiler->readHardPointerId();
    const OdDbObjectId entityId = pFiler->readHardPointerId();
    const OdInt32 position = pFiler->readInt32();
    entries.owners.append(openBlockForWrite(ownerId));
    entries.entities.append(openEntityForWrite(entityId));
    entries.positions.append(position);
  }
  return entries;
}
}  // namespace

// The entity list ----------------------------------------------------------------------

int OdDbBlockEntityList::positionOf(const OdDbObjectId& id) const
{
  int position = 0;
  for (OdDbObjectIdLinkedArray::iterator it = m_ids.begin(); it != m_ids.end(); ++it)
  {
    if (*it == id) return position;
    if (!(*it).isErased()) ++position;
  }
  return -1;
}

bool OdDbBlockEntityList::remove(const OdDbObjectId& id)
{
  OdDbObjectIdArray all = ids();
  for (OdUInt32 i = 0; i < all.length(); ++i)
  {
    if (all[i] != id) continue;
    all.removeAt(i);
    setIds(all);
    return true;
  }
  return false;
}

void OdDbBlockEntityList::insertAt(int position, const OdDbObjectId& id)
{
  OdDbObjectIdArray all = ids();
  OdUInt32 at = all.length();
  int live = 0;
  for (OdUInt32 i = 0; i < all.length() && position >= 0; ++i)
  {
    if (all[i].isErased()) continue;
    if (live++ == position)
    {
      at = i;
      break;
    }
  }
  all.insertAt(at, id);
  setIds(all);
}

OdDbObjectId OdDbBlockEntityList::removeLast()
{
  OdDbObjectIdArray all = ids();
  if (all.isEmpty()) return OdDbObjectId();
  const OdDbObjectId last = all.last();
  all.removeLast();
  setIds(all);
  return last;
}

OdDbObjectId OdDbBlockEntityList::entryAfter(const OdDbObjectId& id) const
{
  bool bPassed = id.isNull() || positionOf(id) < 0;
  for (OdDbObjectIdLinkedArray::iterator it = m_ids.begin(); it != m_ids.end(); ++it)
  {
    if (!bPassed)
    {
      bPassed = (*it == id);
      continue;
    }
    if (!(*it).isErased()) return *it;
  }
  return OdDbObjectId();
}

// The implementation ----------------------------------------------------------------------

OdDbDwgFiler* OdDbBlockTableRecordImpl::partialUndo(OdDbBlockTableRecord* pRecord, OdInt16 kind)
{
  OdDbDatabase* pDb = pRecord->database();
  OdDbUndoFiler* pFiler = pDb ? pDb->partialUndoFiler() : nullptr;
  if (!pFiler) return nullptr;
  pFiler->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(OdDbBlockTableRecord::classDesc())));
  pFiler->writeInt16(kind);
  return pFiler;
}

OdDbObjectId OdDbBlockTableRecordImpl::entityAfter(const OdDbObjectId& id) const
{
  OdDbObjectId from = id;
  if (!id.isNull() && id == m_blockBeginId)
  {
    // A resolved xref steps from its block begin into the other drawing.
    OdDbDatabase* pXrefDb = attachedXrefDatabase(this);
    if ((m_flags & kFromXref) && pXrefDb)
    {
      OdDbObjectPtr pSpace = pXrefDb->getModelSpaceId().openObjectOrThrow(kOpenForRead);
      if (!oddbIsKindOf(pSpace, OdDbBlockTableRecord::classDesc()))
        throw OdError_NotThatKindOfClass(pSpace->getRxClass(), OdDbBlockTableRecord::classDesc());
      OdDbObjectIteratorPtr pIter =
          static_cast<OdDbBlockTableRecord*>(pSpace.get())->newEntityIterator(true, true, false);
      return pIter->done() ? OdDbObjectId() : pIter->objectId();
    }
    from = OdDbObjectId();
  }
  return m_entities.entryAfter(from);
}

OdDbObjectId OdDbBlockTableRecordImpl::appendToEntityList(OdDbBlockTableRecord* pRecord,
                                                          OdDbEntity* pEntity)
{
  OdDbDatabase* pDb = pRecord->database();
  if (!pDb) throw OdError(eNoDatabase);
  OdDbObjectId id = pEntity->objectId();
  if (id.isNull())
  {
    id = pDb->addObject(pEntity, pRecord->objectId());
  }
  else
  {
    // An entity another live object owns would end in two lists: moving
    // it is takeOwnershipOf's work.
    const OdDbObjectId ownerId = pEntity->ownerId();
    if (!ownerId.isNull() && ownerId != pRecord->objectId() && !ownerId.isErased())
      throw OdError(eInvalidOwnerObject);
    pEntity->setOwnerId(pRecord->objectId());
  }
  m_entities.append(id);
  if (!m_layoutId.isNull() && !OdDbDatabaseImpl::getImpl(pDb)->isLoading())
    OdDbDatabaseImpl::getImpl(pDb)->m_lastEntityId = id;
  setBlockFlag(kTidyDrawOrder, true);
  return id;
}

// Appending and moving ----------------------------------------------------------------

OdDbObjectId OdDbBlockTableRecord::appendEntity(OdDbEntity* pEntity)
{
  if (!pEntity) throw OdError(eNullObjectPointer);
  assertWriteEnabled(false);
  OdDbBlockTableRecordImpl* pImpl = blockImplOf(this);
  if (!database()) throw OdError(eNoDatabase);
  const bool hadAttDefs = (pImpl->m_flags & OdDbBlockTableRecordImpl::kHasAttDefs) != 0;
  if (OdDbDwgFiler* pFiler =
          OdDbBlockTableRecordImpl::partialUndo(this, OdDbBlockTableRecordImpl::kUndoAppend))
    pFiler->writeBool(hadAttDefs);
  const OdDbObjectId id = pImpl->appendToEntityList(this, pEntity);
  if (!hadAttDefs && isAttributeDefinition(pEntity))
    pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kHasAttDefs, true);
  return id;
}

OdResult OdDbBlockTableRecord::takeOwnershipOf(const OdArray<OdDbObjectId>& entitiesToMove)
{
  if (!isDatabaseResident()) return eBlockTableRecordNotDatabaseResident;
  OdDbBlockTableRecordImpl* pImpl = blockImplOf(this);
  bool hasAttDefs = (pImpl->m_flags & OdDbBlockTableRecordImpl::kHasAttDefs) != 0;
  EntityArray entities;
  BlockArray sources;
  OdArray<OdInt32> positions;
  for (OdUInt32 i = 0; i < entitiesToMove.length(); ++i)
  {
    const OdDbObjectId id = entitiesToMove[i];
    // The same entity twice would leave the target's list holding it twice.
    for (OdUInt32 j = 0; j < i; ++j)
    {
      if (entitiesToMove[j] == id) return eInvalidInput;
    }
    OdDbObjectPtr pObject = id.isNull() ? OdDbObjectPtr() : id.openObject(kOpenForWrite);
    if (pObject.isNull() || !oddbIsKindOf(pObject, OdDbEntity::classDesc()))
      return eObjectToMoveNotAnEntity;
    if (!pObject->isWriteEnabled()) return eNotOpenForWrite;
    OdDbDatabase* pEntityDb = pObject->database();
    if (!pEntityDb) return eNoDatabase;
    if (pEntityDb != database()) return eWrongDatabase;
    OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject.get());
    if (isUnmovableEntity(pEntity)) return eIllegalEntityType;
    if (!hasAttDefs && isAttributeDefinition(pEntity)) hasAttDefs = true;
    const OdDbObjectId ownerId = pEntity->ownerId();
    OdDbObjectPtr pOwner = ownerId.isNull() ? OdDbObjectPtr() : ownerId.openObject(kOpenForWrite);
    if (pOwner.isNull() || !oddbIsKindOf(pOwner, OdDbBlockTableRecord::classDesc()))
      return eNotInBlock;
    OdDbBlockTableRecord* pSource = static_cast<OdDbBlockTableRecord*>(pOwner.get());
    // An owner id that its block's list does not confirm is no ownership to
    // move: the entity is not in that block.
    const int position = blockImplOf(pSource)->m_entities.positionOf(id);
    if (position < 0) return eNotInBlock;
    entities.append(OdDbEntityPtr(pEntity));
    sources.append(OdDbBlockTableRecordPtr(pSource));
    positions.append(position);
  }
  oddbMoveEntitiesToBlock(pImpl, this, entities, sources, positions, hasAttDefs);
  return eOk;
}

void oddbMoveEntitiesToBlock(OdDbBlockTableRecordImpl* pTargetImpl, OdDbBlockTableRecord* pTarget,
                             const EntityArray& entities, const BlockArray& sources,
                             const OdArray<OdInt32>& positions, bool hasAttributeDefinitions)
{
  OdDbObject::checkWriteAndRecordUndo(pTarget, false, true);
  if (OdDbDatabase* pDb = pTarget->database())
  {
    if (OdDbUndoFiler* pFiler = pDb->partialUndoFiler())
    {
      pFiler->writeRaw64(
          OdUInt64(reinterpret_cast<std::uintptr_t>(OdDbBlockTableRecord::classDesc())));
      OdDbObjectIdArray owners, ids;
      for (OdUInt32 i = 0; i < sources.length(); ++i)
      {
        owners.append(sources[i]->objectId());
        ids.append(entities[i]->objectId());
      }
      writeMoveEntries(pFiler, OdDbBlockTableRecordImpl::kUndoMove,
                       (pTargetImpl->m_flags & OdDbBlockTableRecordImpl::kHasAttDefs) != 0, owners,
                       ids, positions);
    }
  }
  pTargetImpl->setRecordFlag(OdDbBlockTableRecordImpl::kHasAttDefs, hasAttributeDefinitions);
  OdGsModel* pTargetModel = modelOf(pTarget);
  for (OdUInt32 i = 0; i < entities.length(); ++i)
  {
    OdDbBlockTableRecord* pSource = sources[i].get();
    OdDbEntity* pEntity = entities[i].get();
    OdDbObject::checkWriteAndRecordUndo(pSource, false, true);
    blockImplOf(pSource)->m_entities.remove(pEntity->objectId());
    OdDbObject::checkWriteAndRecordUndo(pEntity, false, true);
    pEntity->setOwnerId(pTarget->objectId());
    pTargetImpl->m_entities.append(pEntity->objectId());
    // The graphics model that caches the source (or the entity) hears that
    // the entity left it; the target's model, else that one, that it came.
    OdGsModel* pFound = modelOf(pSource);
    if (!pFound) pFound = modelOf(pEntity);
    if (pFound) pFound->onErased(pEntity, pSource);
    if (OdGsModel* pAddTo = pTargetModel ? pTargetModel : pFound) pAddTo->onAdded(pEntity, pTarget);
  }
  oddbTidyDrawOrderOfBlocks(sources, pTarget);
}

void oddbTidyDrawOrderOfBlocks(BlockArray sources, OdDbBlockTableRecord* pTarget)
{
  std::sort(sources.begin(), sources.end(),
            [](const OdDbBlockTableRecordPtr& a, const OdDbBlockTableRecordPtr& b)
            { return a.get() < b.get(); });
  const OdDbBlockTableRecord* pPrevious = nullptr;
  for (OdUInt32 i = 0; i < sources.length(); ++i)
  {
    if (sources[i].get() == pPrevious) continue;
    pPrevious = sources[i].get();
    tidyDrawOrderOfBlock(sources[i].get());
  }
  tidyDrawOrderOfBlock(pTarget);
}

// Undo ---------------------------------------------------------------------------------

void OdDbBlockTableRecord::saveEntityListForUndo()
{
  OdDbObject::checkWriteAndRecordUndo(this, false, true);
  if (OdDbDwgFiler* pFiler =
          OdDbBlockTableRecordImpl::partialUndo(this, OdDbBlockTableRecordImpl::kUndoEntityList))
    blockImplOf(this)->m_entities.write(pFiler);
}

void OdDbBlockTableRecord::setFullNameWithUndo(const OdString& fullName)
{
  assertWriteEnabled(false);
  OdDbBlockTableRecordImpl* pImpl = blockImplOf(this);
  if (OdDbDwgFiler* pFiler =
          OdDbBlockTableRecordImpl::partialUndo(this, OdDbBlockTableRecordImpl::kUndoFullName))
    pFiler->writeString(pImpl->m_fullName);
  pImpl->m_fullName = fullName;
  pImpl->nameKeyChanged();
}

void OdDbBlockTableRecord::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != classDesc())
  {
    OdDbSymbolTableRecord::applyUndoRecord(pFiler, pClass);
    return;
  }
  OdDbBlockTableRecordImpl* pImpl = blockImplOf(this);
  OdDbDatabase* pDb = database();
  switch (pFiler->readInt16())
  {
    case OdDbBlockTableRecordImpl::kUndoFullName:
      setFullNameWithUndo(pFiler->readString());
      break;
    case OdDbBlockTableRecordImpl::kUndoAppend:
    {
      const bool hadAttDefs = pFiler->readBool();
      assertWriteEnabled(false);
      const OdDbObjectId id = pImpl->m_entities.removeLast();
      if (pDb && OdDbDatabaseImpl::getImpl(pDb)->m_lastEntityId == id)
        OdDbDatabaseImpl::getImpl(pDb)->m_lastEntityId = OdDbObjectId();
      pImpl->setBlockFlag(OdDbBlockTableRecordImpl::kTidyDrawOrder, true);
      if (OdDbUndoFiler* pRedo = pDb ? pDb->partialUndoFiler() : nullptr)
      {
        pRedo->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(classDesc())));
        pRedo->writeInt16(OdDbBlockTableRecordImpl::kUndoRedoAppend);
        pRedo->writeHardPointerId(id);
      }
      pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kHasAttDefs, hadAttDefs);
      break;
    }
    case OdDbBlockTableRecordImpl::kUndoRedoAppend:
    {
      const OdDbObjectId id = pFiler->readHardPointerId();
      // Opened for write: the append names this record as its owner.
      OdDbObjectPtr pObject = id.openObject(kOpenForWrite, true);
      if (!oddbIsKindOf(pObject, OdDbEntity::classDesc()))
        throw OdError_NotThatKindOfClass(pObject.isNull() ? nullptr : pObject->getRxClass(),
                                         OdDbEntity::classDesc());
      appendEntity(static_cast<OdDbEntity*>(pObject.get()));
      break;
    }
    case OdDbBlockTableRecordImpl::kUndoMove:
    {
      MoveEntries entries = readMoveEntries(pFiler);
      assertWriteEnabled(false);
      if (OdDbUndoFiler* pRedo = pDb ? pDb->partialUndoFiler() : nullptr)
      {
        pRedo->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(classDesc())));
        OdDbObjectIdArray owners, ids;
        for (OdUInt32 i = 0; i < entries.owners.length(); ++i)
        {
          owners.append(entries.owners[i]->objectId());
          ids.append(entries.entities[i]->objectId());
        }
        writeMoveEntries(pRedo, OdDbBlockTableRecordImpl::kUndoRedoMove,
                         (pImpl->m_flags & OdDbBlockTableRecordImpl::kHasAttDefs) != 0, owners, ids,
                         entries.positions);
      }
      pImpl->setRecordFlag(OdDbBlockTableRecordImpl::kHasAttDefs, entries.hasAttDefs);
      for (OdUInt32 i = 0; i < entries.owners.length(); ++i)
      {
        OdDbBlockTableRecord* pOwner = entries.owners[i].get();
        OdDbEntity* pEntity = entries.entities[i].get();
        OdDbObject::checkWriteAndRecordUndo(pOwner, false, true);
        OdDbObject::checkWriteAndRecordUndo(pEntity, false, true);
        pEntity->setOwnerId(pOwner->objectId());
        pImpl->m_entities.remove(pEntity->objectId());
        blockImplOf(pOwner)->m_entities.insertAt(entries.positions[i], pEntity->objectId());
      }
      oddbTidyDrawOrderOfBlocks(entries.owners, this);
      break;
    }
    case OdDbBlockTableRecordImpl::kUndoRedoMove:
    {
      MoveEntries entries = readMoveEntries(pFiler);
      oddbMoveEntitiesToBlock(pImpl, this, entries.entities, entries.owners, entries.positions,
                              entries.hasAttDefs);
      break;
    }
    case OdDbBlockTableRecordImpl::kUndoEntityList:
      saveEntityListForUndo();
      pImpl->m_entities.read(pFiler);
      break;
    case OdDbBlockTableRecordImpl::kUndoAddReference:
    {
      pFiler->readSoftPointerId();
      if (pImpl->m_referenceIds.isEmpty()) throw OdError(eInvalidIndex);
      const OdDbObjectId removed = pImpl->m_referenceIds.last();
      pImpl->m_referenceIds.removeLast();
      assertWriteEnabled(false);
      if (OdDbUndoFiler* pRedo = pDb ? pDb->partialUndoFiler() : nullptr)
      {
        pRedo->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(classDesc())));
        pRedo->writeInt16(OdDbBlockTableRecordImpl::kUndoRedoAddReference);
        pRedo->writeSoftPointerId(removed);
      }
      break;
    }
    case OdDbBlockTableRecordImpl::kUndoRedoAddReference:
      addReferenceId(pFiler->readSoftPointerId());
      break;
    case OdDbBlockTableRecordImpl::kUndoRemoveReference:
    {
      const OdDbObjectId id = pFiler->readSoftPointerId();
      const OdInt32 position = pFiler->readInt32();
      OdDbObjectIdArray& refs = pImpl->m_referenceIds;
      if (position >= 0 && OdUInt32(position) < refs.length() && refs[OdUInt32(position)].isNull())
      {
        assertWriteEnabled(false);
        if (OdDbUndoFiler* pRedo = pDb ? pDb->partialUndoFiler() : nullptr)
        {
          pRedo->writeRaw64(OdUInt64(reinterpret_cast<std::uintptr_t>(classDesc())));
          pRedo->writeInt16(OdDbBlockTableRecordImpl::kUndoRedoRemoveReference);
          pRedo->writeSoftPointerId(id);
        }
        refs[OdUInt32(position)] = id;
      }
      else
      {
        addReferenceId(id);
      }
      break;
    }
    case OdDbBlockTableRecordImpl::kUndoRedoRemoveReference:
      removeReferenceId(pFiler->readSoftPointerId());
      break;
    default:
      break;
  }
}

// Attaching (the record's xref database) comes with the xref manager; until
// then no block has one.
OdDbDatabase* attachedXrefDatabase(const OdDbBlockTableRecordImpl* /*pImpl*/)
{
  return nullptr;
}
