// Long transactions: the work set, its iterator and id filers, the edited reference and the undo records.
#include "OdDbLongTransaction.h"

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLongTransactionImpl.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbUndoFiler.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "DbBuiltInClassMembers.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdIdFiler.h"
#include "OdObjectWithImpl.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbLongTransaction, OdDbObject, 76)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbLongTransWorkSetIterator, OdRxObject)

namespace
{
typedef OdDbLongTransactionImpl::WorkSet WorkSet;

// Undo record codes.
enum UndoCode : OdInt16
{
  kUndoCheckIn = 0,
  kUndoCheckInRedo = 1,
  kUndoCheckOut = 2,
  kUndoCheckOutRedo = 3
};

bool isOfClass(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

// What the work set needs of entities, block references, layers and blocks
// that do not exist yet in this library. Each stands for one operation of
// those classes and does what can be done without them.

// The block a block reference inserts; null for every entity while there are
// no block references.
OdDbObjectId blockReferenceBlockId(const OdDbEntity*)
{
  return OdDbObjectId();
}

// The entity's layer and a new layer of it; entities keep no layer yet.
OdDbObjectId entityLayerId(const OdDbEntity*)
{
  return OdDbObjectId();
}
void setEntityLayerId(OdDbEntity*, const OdDbObjectId&) {}


// Creates the locked layer of the edited reference in the layer table of the
// database; there is no layer table yet, so there is no layer.
OdDbObjectId createLockedRefEditLayer(OdDbDatabase*, const OdDbObjectId&)
{
  return OdDbObjectId();
}

// The current layer of a database set back; the typed setter of the header
// variable (with its checks and undo) stands elsewhere, so the value is
// stored as it is.
void oddbSetDatabaseCurrentLayer(OdDbDatabase* pDb, const OdDbObjectId& layerId)
{
  OdDbDatabaseImpl::getImpl(pDb)->m_CLAYER = layerId;
}

// The name under which the origin database is attached to the database as
// an external reference, and the database of such a block: blocks and their
// external references do not exist yet, so another database has no name.
OdString xrefBlockNameOf(OdDbDatabase*, OdDbDatabase*)
{
  return OdString();
}
OdDbDatabase* xrefDatabaseByBlockName(OdDbDatabase*, const OdString&)
{
  return nullptr;
}

// The id mapping in undo records: the number of pairs, then per pair the
// source and the clone as soft pointers and the three flags. Stands for the
// database's own id mapping undo records.
void writeIdMappingToUndo(OdDbDwgFiler* pFiler, OdDbIdMapping* pIdMap)
{
  OdArray<OdDbIdMapPair> pairs;
  if (pIdMap)
  {
    for (OdDbIdMappingIterPtr pIter = pIdMap->newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
    {
      OdDbIdMapPair pair;
      pIter->getPair(pair);
      pairs.push_back(pair);
    }
  }
  pFiler->writeInt32(OdInt32(pairs.length()));
  for (const OdDbIdMapPair& pair : pairs)
  {
    pFiler->writeSoftPointerId(pair.key());
    pFiler->writeSoftPointerId(pair.value());
    pFiler->writeBool(pair.isCloned());
    pFiler->writeBool(pair.isPrimary());
    pFiler->writeBool(pair.isOwnerXlated());
  }
}

OdDbIdMappingPtr readIdMappingFromUndo(OdDbDwgFiler* pFiler, OdDbDatabase* pDestination, OdDbDatabase* pSource)
{
  OdSmartPtr<OdDbIdMappingImpl> pIdMap(new OdRxObjectImpl<OdDbIdMappingImpl>(), kOdRxObjAttach);
  pIdMap->setDestinationDatabase(pDestination);
  pIdMap->setSourceDatabase(pSource);
  const OdInt32 nPairs = pFiler->readInt32();
  if (nPairs < 0) throw OdError_DwgObjectImproperlyRead();
  for (OdInt32 i = 0; i < nPairs; ++i)
  {
    const OdDbObjectId key = pFiler->readSoftPointerId();
    const OdDbObjectId value = pFiler->readSoftPointerId();
    const bool bCloned = pFiler->readBool();
    const bool bPrimary = pFiler->readBool();
    const bool bOwnerXlated = pFiler->readBool();
    if (!key.isNull()) pIdMap->setPair(OdDbIdMapPair(key, value, bCloned, bPrimary, bOwnerXlated));
  }
  return OdDbIdMappingPtr(pIdMap.get());
}

// Filers over a work set -----------------------------------------------------------

// Visits the ids an object owns that have an entry: each gets its removed bit
// cleared (add) or set (remove), and what it owns is visited in turn. Ids
// without an entry are passed over.
class OwnedObjectsFiler : public OdIdFiler
{
 public:
  WorkSet* m_pWorkSet = nullptr;
  OdDbDatabase* m_pDb = nullptr;
  bool m_bRemove = false;

  OdDbDatabase* database() const override { return m_pDb; }
  void writeSoftOwnershipId(const OdDbObjectId& id) override { visit(id); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { visit(id); }
  void writeSoftPointerId(const OdDbObjectId&) override {}
  void writeHardPointerId(const OdDbObjectId&) override {}

 private:
  void visit(const OdDbObjectId& id)
  {
    WorkSet::iterator entry = m_pWorkSet->find(id);
    if (entry == m_pWorkSet->end()) return;
    if (m_bRemove)
      entry->second |= OdDbLongTransaction::kRemoved;
    else
      entry->second &= OdUInt8(~OdDbLongTransaction::kRemoved);
    OdDbObjectPtr pObject = id.openObject();
    if (!pObject.isNull()) pObject->writeDwgFields(this);
  }
};

// Enters the dependents of an object, the objects it hard-owns or
// hard-points to that belong to the owner block: new ones with 0x10 in mode
// true and 0x00 in mode false; existing ones get 0x10 in mode true.
class OdDependentObjectsFiler : public OdIdFiler
{
 public:
  bool m_bMode = false;
  WorkSet* m_pWorkSet = nullptr;
  OdDbObjectId m_ownerBlock;

  OdDbDatabase* database() const override { return m_ownerBlock.database(); }
  void writeHardOwnershipId(const OdDbObjectId& id) override { visit(id); }
  void writeHardPointerId(const OdDbObjectId& id) override { visit(id); }
  void writeSoftOwnershipId(const OdDbObjectId&) override {}
  void writeSoftPointerId(const OdDbObjectId&) override {}

 private:
  void visit(const OdDbObjectId& id)
  {
    if (id.isNull()) return;
    OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
    if (pObject.isNull() || pObject->ownerId() != m_ownerBlock) return;
    WorkSet::iterator entry = m_pWorkSet->find(id);
    if (entry == m_pWorkSet->end())
      (*m_pWorkSet)[id] = m_bMode ? OdUInt8(OdDbLongTransaction::kDependencyMark) : OdUInt8(0);
    else if (m_bMode)
      entry->second |= OdDbLongTransaction::kDependencyMark;
  }
};

void collectDependents(WorkSet& workSet, const OdDbObjectId& ownerBlock, bool bMode, const OdDbObject* pObject)
{
  OdStaticRxObject<OdDependentObjectsFiler> filer;
  filer.m_bMode = bMode;
  filer.m_pWorkSet = &workSet;
  filer.m_ownerBlock = ownerBlock;
  pObject->dwgOut(&filer);
}

// The work set iterator --------------------------------------------------------------

class OdDbLongTransWorkSetIteratorImpl : public OdDbLongTransWorkSetIterator
{
 public:
  explicit OdDbLongTransWorkSetIteratorImpl(const WorkSet* pWorkSet) : m_pWorkSet(pWorkSet), m_pos(pWorkSet->end())
  {
  }

  void start(bool incRemovedObjs, bool incSecondaryObjs) override
  {
    m_bIncRemoved = incRemovedObjs;
    m_bIncSecondary = incSecondaryObjs;
    m_pos = m_pWorkSet->begin();
    skip();
  }
  bool done() override { return m_pos == m_pWorkSet->end(); }
  void step() override
  {
    if (m_pos == m_pWorkSet->end()) return;
    ++m_pos;
    skip();
  }
  OdDbObjectId objectId() const override { return m_pos == m_pWorkSet->end() ? OdDbObjectId() : m_pos->first; }
  bool isCurrentErased() const override { return objectId().isErased(); }
  bool isCurrentRemoved() const override
  {
    return m_pos != m_pWorkSet->end() && (m_pos->second & OdDbLongTransaction::kRemoved) != 0;
  }
  bool isCurrentMember() const override
  {
    return m_pos != m_pWorkSet->end() && (m_pos->second & OdDbLongTransaction::kMember) != 0;
  }

 private:
  bool passes(OdUInt8 flags) const
  {
    return ((flags & OdDbLongTransaction::kMember) || m_bIncSecondary) &&
           (!(flags & OdDbLongTransaction::kRemoved) || m_bIncRemoved);
  }
  void skip()
  {
    while (m_pos != m_pWorkSet->end() && !passes(m_pos->second)) ++m_pos;
  }

  const WorkSet* m_pWorkSet;
  WorkSet::const_iterator m_pos;
  bool m_bIncRemoved = false;
  bool m_bIncSecondary = false;
};

// Writes the record head and the fields of an undo record of the transaction.
void writeUndoRecord(OdDbLongTransaction* pTransaction, UndoCode code, bool bWithMapping)
{
  OdDbDatabase* pDb = pTransaction->database();
  if (pDb) OdDbDatabaseImpl::getImpl(pDb)->m_databaseFlags |= OdDbDatabaseImpl::kObjectsAdded;
  OdDbObject::checkWriteAndRecordUndo(pTransaction, false, true);
  OdDbUndoFiler* pFiler = pDb ? pDb->partialUndoFiler() : nullptr;
  if (!pFiler) return;
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(pTransaction);
  OdDbDatabase* pOrigin = pImpl->m_originBlock.database();
  pFiler->wrClass(OdDbLongTransaction::classDesc());
  pFiler->writeInt16(code);
  pFiler->writeString(pOrigin && pOrigin != pDb ? xrefBlockNameOf(pDb, pOrigin) : OdString());
  if (bWithMapping) writeIdMappingToUndo(pFiler, pImpl->m_pIdMap.get());
}
}  // namespace

// Entity visibility (0 visible, 1 invisible); entities keep none yet.
void oddbSetEntityVisibility(OdDbEntity*, int) {}

OdString oddbRefEditLayerName(const OdString& baseName, bool (*bExists)(const OdString& name, void* pContext),
                              void* pContext)
{
  for (int counter = 0;; ++counter)
  {
    OdString name;
    name.format(L"%ls-RefEdit%d", baseName.c_str(), counter);
    if (!bExists || !bExists(name, pContext)) return name;
  }
}

// The transaction ---------------------------------------------------------------------

OdDbLongTransactionImpl* OdDbLongTransactionImpl::getImpl(const OdDbLongTransaction* pObject)
{
  return static_cast<OdDbLongTransactionImpl*>(pObject->impl());
}

OdRxObjectPtr OdDbLongTransaction::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLongTransaction, OdDbLongTransactionImpl>, kOdRxObjAttach);
}

OdDbLongTransaction::OdDbLongTransaction() : OdDbObject(new OdDbLongTransactionImpl) {}

OdDbLongTransaction::OdDbLongTransaction(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbLongTransaction::~OdDbLongTransaction() = default;

OdInt32 OdDbLongTransaction::type() const
{
  assertReadEnabled();
  return OdDbLongTransactionImpl::getImpl(this)->m_type;
}

OdDbObjectId OdDbLongTransaction::originBlock() const
{
  assertReadEnabled();
  return OdDbLongTransactionImpl::getImpl(this)->m_originBlock;
}

OdDbObjectId OdDbLongTransaction::destinationBlock() const
{
  assertReadEnabled();
  return OdDbLongTransactionImpl::getImpl(this)->m_destinationBlock;
}

OdString OdDbLongTransaction::originBlockName() const
{
  assertReadEnabled();
  OdDbObjectPtr pBlock = OdDbLongTransactionImpl::getImpl(this)->m_originBlock.openObject();
  if (pBlock.isNull()) return OdString();
  // Blocks are symbol table records; their own class follows with the tables.
  if (!isOfClass(pBlock, OdDbSymbolTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pBlock->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return static_cast<OdDbSymbolTableRecord*>(pBlock.get())->name();
}

OdDbIdMapping* OdDbLongTransaction::activeIdMap() const
{
  assertReadEnabled();
  return OdDbLongTransactionImpl::getImpl(this)->m_pIdMap.get();
}

OdResult OdDbLongTransaction::addToWorkSet(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  if (id.isNull()) return eNullObjectId;
  if (pImpl->m_workSet.empty()) return eNoActiveTransactions;
  if (id.database() != database()) return eWrongDatabase;
  if (id.isErased()) return eObjectWasErased;
  if (!id.isValid()) return eObjectWasPermanentlyErased;
  if (id == pImpl->m_editedReference) return eEntityReferencesItself;
  OdDbObjectPtr pObject = id.openObject();
  if (pObject.isNull() || !isOfClass(pObject, OdDbEntity::classDesc())) return eObjectToMoveNotAnEntity;
  const OdDbObjectId owner = pObject->ownerId();
  if (owner != pImpl->m_destinationBlock && owner != pImpl->m_originBlock) return eInvalidOwnerObject;
  if (blockReferenceBlockId(static_cast<OdDbEntity*>(pObject.get())) == pImpl->m_originBlock &&
      !pImpl->m_originBlock.isNull())
    return eEntityReferencesItself;

  WorkSet::iterator entry = pImpl->m_workSet.find(id);
  if (entry == pImpl->m_workSet.end())
  {
    OdUInt8 flags = kAddedAfterCheckOut | kMember;
    if (pObject->isNewObject()) flags |= kNewObject;
    const bool bOrigin = owner == pImpl->m_originBlock;
    if (bOrigin) flags |= kInPlace;
    pImpl->m_workSet[id] = flags;
    if (!bOrigin) collectDependents(pImpl->m_workSet, pImpl->m_destinationBlock, false, pObject);
  }
  else
  {
    entry->second &= OdUInt8(~kRemoved);
    OdStaticRxObject<OwnedObjectsFiler> filer;
    filer.m_pWorkSet = &pImpl->m_workSet;
    filer.m_pDb = database();
    pObject->writeDwgFields(&filer);
  }
  return eOk;
}

OdResult OdDbLongTransaction::removeFromWorkSet(const OdDbObjectId& id)
{
  assertWriteEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  WorkSet::iterator entry = pImpl->m_workSet.find(id);
  if (entry == pImpl->m_workSet.end()) return eKeyNotFound;
  entry->second |= kRemoved;
  OdDbObjectPtr pObject = id.openObjectOrThrow();
  OdStaticRxObject<OwnedObjectsFiler> filer;
  filer.m_pWorkSet = &pImpl->m_workSet;
  filer.m_pDb = database();
  filer.m_bRemove = true;
  pObject->writeDwgFields(&filer);
  return eOk;
}

bool OdDbLongTransaction::workSetHas(const OdDbObjectId& id, bool incErased) const
{
  assertReadEnabled();
  const WorkSet& workSet = OdDbLongTransactionImpl::getImpl(this)->m_workSet;
  WorkSet::const_iterator entry = workSet.find(id);
  if (entry == workSet.end()) return false;
  if (incErased) return true;
  return !(entry->second & kRemoved) && !id.isErased();
}

OdDbLongTransWorkSetIteratorPtr OdDbLongTransaction::newWorkSetIterator(bool incRemovedObjs,
                                                                        bool incSecondaryObjs) const
{
  assertReadEnabled();
  OdDbLongTransWorkSetIteratorPtr pIter(
      new OdRxObjectImpl<OdDbLongTransWorkSetIteratorImpl>(&OdDbLongTransactionImpl::getImpl(this)->m_workSet),
      kOdRxObjAttach);
  pIter->start(incRemovedObjs, incSecondaryObjs);
  return pIter;
}

OdResult OdDbLongTransaction::refreshDependents()
{
  assertWriteEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  WorkSet& workSet = pImpl->m_workSet;
  // Members of the destination block that are neither removed nor in place.
  OdDbObjectIdArray members;
  for (const auto& entry : workSet)
    if ((entry.second & kMember) && !(entry.second & (kRemoved | kInPlace))) members.push_back(entry.first);
  for (const OdDbObjectId& id : members)
  {
    OdDbObjectPtr pObject = id.openObject();
    if (pObject.isNull()) continue;
    if (!isOfClass(pObject, OdDbEntity::classDesc()))
      throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
    collectDependents(workSet, pImpl->m_destinationBlock, true, pObject);
  }
  for (auto& entry : workSet)
  {
    if (!(entry.second & (kMember | kRemoved | kInPlace | kDependencyMark))) entry.second |= kRemoved;
    entry.second &= OdUInt8(~kDependencyMark);
  }
  return eOk;
}

OdDbObjectId OdDbLongTransaction::sourceIdOf(const OdDbObjectId& cloneId) const
{
  assertReadEnabled();
  OdDbIdMapping* pIdMap = OdDbLongTransactionImpl::getImpl(this)->m_pIdMap.get();
  if (!pIdMap) return OdDbObjectId();
  for (OdDbIdMappingIterPtr pIter = pIdMap->newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    if (pair.value() == cloneId) return pair.key();
  }
  return OdDbObjectId();
}

void OdDbLongTransaction::setCheckOutState(OdInt32 type, const OdDbObjectId& originBlockId,
                                           const OdDbObjectId& destinationBlockId, OdDbIdMapping* pIdMap)
{
  assertWriteEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  pImpl->m_type = type;
  pImpl->m_originBlock = originBlockId;
  pImpl->m_destinationBlock = destinationBlockId;
  pImpl->m_pIdMap = pIdMap;
}

bool OdDbLongTransaction::workSetFlags(const OdDbObjectId& id, OdUInt8& flags) const
{
  assertReadEnabled();
  const WorkSet& workSet = OdDbLongTransactionImpl::getImpl(this)->m_workSet;
  WorkSet::const_iterator entry = workSet.find(id);
  if (entry == workSet.end()) return false;
  flags = entry->second;
  return true;
}

void OdDbLongTransaction::setWorkSetFlags(const OdDbObjectId& id, OdUInt8 flags)
{
  assertWriteEnabled();
  OdDbLongTransactionImpl::getImpl(this)->m_workSet[id] = flags;
}

void OdDbLongTransaction::setSavedCurrentLayer(const OdDbObjectId& layerId)
{
  assertWriteEnabled();
  OdDbLongTransactionImpl::getImpl(this)->m_savedCurrentLayer = layerId;
}

void OdDbLongTransaction::prepareEditedReference(const OdDbObjectId& entityId)
{
  assertWriteEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  pImpl->m_editedReference = entityId;
  if (!entityId.isValid())
  {
    pImpl->m_savedLayer = OdDbObjectId();
    return;
  }
  OdDbObjectPtr pObject = entityId.openObjectOrThrow(kOpenForWrite);
  if (!isOfClass(pObject, OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject.get());
  pImpl->m_savedLayer = entityLayerId(pEntity);
  const OdDbObjectId layerId = createLockedRefEditLayer(database(), pImpl->m_savedLayer);
  if (!layerId.isNull()) setEntityLayerId(pEntity, layerId);
  pObject.release();
  // The source objects of member clones are hidden while the edit lasts.
  if (pImpl->m_pIdMap.isNull()) return;
  for (OdDbIdMappingIterPtr pIter = pImpl->m_pIdMap->newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    WorkSet::const_iterator entry = pImpl->m_workSet.find(pair.value());
    if (entry == pImpl->m_workSet.end() || !(entry->second & kMember)) continue;
    OdDbObjectPtr pSource = pair.key().openObjectOrThrow(kOpenForWrite);
    if (!isOfClass(pSource, OdDbEntity::classDesc()))
      throw OdError_NotThatKindOfClass(pSource->getRxClass(), OdDbEntity::classDesc());
    oddbSetEntityVisibility(static_cast<OdDbEntity*>(pSource.get()), 1);
  }
}

void OdDbLongTransaction::recordCheckOutUndo(OdDbLongTransaction* pTransaction)
{
  writeUndoRecord(pTransaction, kUndoCheckOut, false);
}

void OdDbLongTransaction::recordCheckInUndo(OdDbLongTransaction* pTransaction)
{
  writeUndoRecord(pTransaction, kUndoCheckIn, true);
}

void OdDbLongTransaction::showOriginals()
{
  assertReadEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  if (pImpl->m_pIdMap.isNull()) return;
  for (OdDbIdMappingIterPtr pIter = pImpl->m_pIdMap->newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    WorkSet::const_iterator entry = pImpl->m_workSet.find(pair.value());
    if (entry == pImpl->m_workSet.end() || !(entry->second & kMember) || (entry->second & kSourceInvisible)) continue;
    OdDbObjectPtr pSource = pair.key().openObject(kOpenForWrite, true);
    if (pSource.isNull()) continue;
    if (!isOfClass(pSource, OdDbEntity::classDesc()))
      throw OdError_NotThatKindOfClass(pSource->getRxClass(), OdDbEntity::classDesc());
    oddbSetEntityVisibility(static_cast<OdDbEntity*>(pSource.get()), 0);
  }
}

void OdDbLongTransaction::eraseWorkSetObjects(bool bAbort)
{
  assertReadEnabled();
  OdDbObjectIdArray chosen;
  for (const auto& entry : OdDbLongTransactionImpl::getImpl(this)->m_workSet)
  {
    const OdUInt8 flags = entry.second;
    const bool bErase = bAbort ? ((flags & (kRemoved | kAddedAfterCheckOut)) != (kRemoved | kAddedAfterCheckOut) &&
                                  (!(flags & kAddedAfterCheckOut) || (flags & kNewObject)))
                               : !(flags & kRemoved);
    if (bErase) chosen.push_back(entry.first);
  }
  for (const OdDbObjectId& id : chosen)
  {
    // An erased object needs nothing; one that left the database when it was
    // erased (nothing recorded undo) no longer opens, and must not fail the
    // check-in or abort.
    if (id.isErased()) continue;
    OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForWrite, true);
    if (!pObject->isErased()) pObject->erase(true);
  }
}

void OdDbLongTransaction::restoreEditedReference()
{
  assertReadEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  if (!pImpl->m_editedReference.isValid()) return;
  OdDbObjectPtr pObject = pImpl->m_editedReference.openObjectOrThrow(kOpenForWrite);
  if (!isOfClass(pObject, OdDbEntity::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  OdDbEntity* pEntity = static_cast<OdDbEntity*>(pObject.get());
  const OdDbObjectId tempLayer = entityLayerId(pEntity);
  if (!tempLayer.isNull() && !tempLayer.isErased()) tempLayer.openObjectOrThrow(kOpenForWrite)->erase(true);
  setEntityLayerId(pEntity, pImpl->m_savedLayer);
}

void OdDbLongTransaction::restoreCurrentLayer()
{
  assertReadEnabled();
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  if (pImpl->m_type != kXrefDb || pImpl->m_savedCurrentLayer.isNull() || pImpl->m_savedCurrentLayer.isErased() ||
      pImpl->m_pIdMap.isNull())
    return;
  OdDbDatabase* pDb = pImpl->m_destinationBlock.database();
  if (!pDb) return;
  OdDbIdMapPair pair(pDb->getCLAYER());
  if (pImpl->m_pIdMap->lookup(pair) && pair.isCloned()) oddbSetDatabaseCurrentLayer(pDb, pImpl->m_savedCurrentLayer);
}

OdResult OdDbLongTransaction::subErase(bool erasing)
{
  if (erasing) OdDbLongTransactionImpl::getImpl(this)->m_pIdMap.release();
  return OdDbObject::subErase(erasing);
}

void OdDbLongTransaction::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  if (pFiler->filerType() != OdDbFiler::kUndoFiler) return;
  const OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  pFiler->writeInt32(OdInt32(pImpl->m_workSet.size()));
  for (const auto& entry : pImpl->m_workSet)
  {
    pFiler->writeSoftPointerId(entry.first);
    pFiler->writeUInt8(entry.second);
  }
  pFiler->writeSoftPointerId(pImpl->m_originBlock);
  pFiler->writeSoftPointerId(pImpl->m_destinationBlock);
  pFiler->writeSoftPointerId(pImpl->m_editedReference);
  pFiler->writeSoftPointerId(pImpl->m_savedLayer);
  pFiler->writeInt32(pImpl->m_type);
}

OdResult OdDbLongTransaction::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk || pFiler->filerType() != OdDbFiler::kUndoFiler) return result;
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  pImpl->m_workSet.clear();
  const OdInt32 nEntries = pFiler->readInt32();
  if (nEntries < 0) throw OdError_DwgObjectImproperlyRead();
  for (OdInt32 i = 0; i < nEntries; ++i)
  {
    const OdDbObjectId id = pFiler->readSoftPointerId();
    pImpl->m_workSet[id] = pFiler->readUInt8();
  }
  pImpl->m_originBlock = pFiler->readSoftPointerId();
  pImpl->m_destinationBlock = pFiler->readSoftPointerId();
  pImpl->m_editedReference = pFiler->readSoftPointerId();
  pImpl->m_savedLayer = pFiler->readSoftPointerId();
  pImpl->m_type = pFiler->readInt32();
  return eOk;
}

void OdDbLongTransaction::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != classDesc())
  {
    OdDbObject::applyUndoRecord(pFiler, pClass);
    return;
  }
  const OdInt16 code = pFiler->readInt16();
  if (code < kUndoCheckIn || code > kUndoCheckOutRedo) return;
  OdDbLongTransactionImpl* pImpl = OdDbLongTransactionImpl::getImpl(this);
  const OdString name = pFiler->readString();
  OdDbDatabase* pDb = database();
  OdDbDatabase* pXrefDb = xrefDatabaseByBlockName(pDb, name);
  switch (code)
  {
    case kUndoCheckIn:
      if (pXrefDb) pXrefDb->undo();
      pImpl->m_pIdMap = readIdMappingFromUndo(pFiler, pDb, pXrefDb ? pXrefDb : pDb);
      writeUndoRecord(this, kUndoCheckInRedo, false);
      break;
    case kUndoCheckInRedo:
      recordCheckInUndo(this);
      pImpl->m_pIdMap.release();
      if (pXrefDb) pXrefDb->redo();
      break;
    case kUndoCheckOut:
      writeUndoRecord(this, kUndoCheckOutRedo, true);
      pImpl->m_pIdMap.release();
      if (pXrefDb) pXrefDb->undo();
      break;
    case kUndoCheckOutRedo:
      if (pXrefDb) pXrefDb->redo();
      pImpl->m_pIdMap = readIdMappingFromUndo(pFiler, pDb, pXrefDb ? pXrefDb : pDb);
      recordCheckOutUndo(this);
      break;
    default:
      break;
  }
}
