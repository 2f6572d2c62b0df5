// The check-in merge: two combined id mappings, the translating filer that
// records what it replaced, and the recursive identity swap.
#include "DbCheckInMerge.h"

#include <map>
#include <set>

#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbEntity.h"
#include "OdDbIdMappingIter.h"
#include "OdDbLongTransaction.h"
#include "OdDbLongTransactionImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbUndoFiler.h"
#include "OdDbUndoFilerImpl.h"
#include "OdDbXlateFilerImpl.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
typedef std::map<OdDbObjectId, OdDbIdMapPair> PairMap;

// An id mapping kept in an ordered map by key; its one database is both the
// source and the destination.
class CombinedIdMapping : public OdDbIdMapping
{
 public:
  CombinedIdMapping(OdDbDatabase* pDb, const OdDbIdMapping& model)
      : m_pDb(pDb), m_cloneContext(model.cloneContext()), m_duplicateRecordMode(model.duplicateRecordMode())
  {
  }

  void setPair(const OdDbIdMapPair& pair) override
  {
    m_pairs.erase(pair.key());
    m_pairs.emplace(pair.key(), pair);
  }
  bool lookup(OdDbIdMapPair& pair) const override
  {
    PairMap::const_iterator it = m_pairs.find(pair.key());
    if (it == m_pairs.end()) return false;
    pair = it->second;
    return true;
  }
  bool remove(const OdDbObjectId& key) override { return m_pairs.erase(key) != 0; }
  OdDbIdMappingIterPtr newIterator() override;
  OdDbDatabase* destinationDatabase() const override { return m_pDb; }
  void setDestinationDatabase(OdDbDatabase* pDb) override { m_pDb = pDb; }
  OdDbDatabase* sourceDatabase() const override { return m_pDb; }
  OdDbObjectId boundBlockId() const override { return OdDbObjectId(); }
  OdInt32 cloneContext() const override { return m_cloneContext; }
  OdInt32 duplicateRecordMode() const override { return m_duplicateRecordMode; }

  const PairMap& pairs() const { return m_pairs; }

 private:
  PairMap m_pairs;
  OdDbDatabase* m_pDb;
  OdInt32 m_cloneContext;
  OdInt32 m_duplicateRecordMode;
};

// Walks a combined mapping in key order; the mapping must outlive it.
class CombinedIdMappingIterator : public OdDbIdMappingIter
{
 public:
  explicit CombinedIdMappingIterator(const PairMap& pairs) : m_pairs(pairs), m_current(pairs.begin()) {}
  void start() override { m_current = m_pairs.begin(); }
  void getPair(OdDbIdMapPair& pair) override
  {
    if (m_current != m_pairs.end()) pair = m_current->second;
  }
  void next() override
  {
    if (m_current != m_pairs.end()) ++m_current;
  }
  bool done() override { return m_current == m_pairs.end(); }

 private:
  const PairMap& m_pairs;
  PairMap::const_iterator m_current;
};

OdDbIdMappingIterPtr CombinedIdMapping::newIterator()
{
  return OdDbIdMappingIterPtr(new OdRxObjectImpl<CombinedIdMappingIterator, OdDbIdMappingIter>(m_pairs),
                              kOdRxObjAttach);
}

// Translates references through its current mapping and notes what it
// replaced, and which known ids it read as ownership references.
class SwappingFiler : public OdDbXlateFilerImpl
{
 public:
  SwappingFiler()
  {
    // Every object of the merge is translated, flagged for cloning or not.
    m_bFlaggedOnly = false;
  }

  void setMapping(OdDbIdMapping* pMapping) { m_pMapping = pMapping; }

  OdDbObjectId readSoftOwnershipId() override { return swapped(true); }
  OdDbObjectId readHardOwnershipId() override { return swapped(true); }
  OdDbObjectId readSoftPointerId() override { return swapped(false); }
  OdDbObjectId readHardPointerId() override { return swapped(false); }

  std::map<OdDbObjectId, OdDbObjectId> m_translations;
  OdDbObjectIdArray m_ownedIds;

 private:
  OdDbObjectId swapped(bool bOwnership)
  {
    const OdDbObjectId id = readId();
    OdDbIdMapPair pair(id);
    if (id.isNull() || !m_pMapping || !m_pMapping->lookup(pair))
    {
      const OdDbDatabase* pDb = m_pMapping ? m_pMapping->destinationDatabase() : database();
      return (id.isNull() || id.database() == pDb) ? id : OdDbObjectId();
    }
    if (bOwnership) m_ownedIds.push_back(id);
    if (pair.value() != id) m_translations.emplace(id, pair.value());
    return pair.value();
  }
};

// Starts a database transaction and aborts it unless committed.
class TransactionGuard
{
 public:
  explicit TransactionGuard(OdDbDatabase* pDb) : m_pDb(pDb)
  {
    if (m_pDb) m_pDb->startTransaction();
  }
  ~TransactionGuard()
  {
    if (m_pDb) m_pDb->abortTransaction();
  }
  void commit()
  {
    if (m_pDb) m_pDb->endTransaction();
    m_pDb = nullptr;
  }
  TransactionGuard(const TransactionGuard&) = delete;
  TransactionGuard& operator=(const TransactionGuard&) = delete;

 private:
  OdDbDatabase* m_pDb;
};

struct MergeState
{
  OdDbLongTransaction* pTrans;
  const OdArray<OdDbIdMapPair>& checkOutPairs;
  OdDbIdMapping& checkIn;
  CombinedIdMapping& toCopies;     // A: source object to copy
  CombinedIdMapping& toSources;    // B: copy to source object
  SwappingFiler& filer;
  // Copies already swapped: an identity is exchanged once, however the
  // ownership references of the contents lead back to it.
  std::set<OdDbObjectId> swapped;
};

OdDbObjectId mappedValue(const OdDbIdMapping& mapping, const OdDbObjectId& key)
{
  OdDbIdMapPair pair(key);
  return mapping.lookup(pair) ? pair.value() : OdDbObjectId();
}

// Translates the object under the id through the mapping and records the
// translations for undo as pairs of new and old id.
void translateAndRecord(MergeState& state, const OdDbObjectId& id, OdDbIdMapping& mapping)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForWrite);
  state.filer.setMapping(&mapping);
  state.filer.translateObject(pObject.get());

  OdDbObjectImpl* pImpl = OdDbObjectImpl::getImpl(pObject.get());
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  if (pDb) pDb->impl()->m_databaseFlags |= OdDbDatabaseImpl::kObjectsAdded;
  OdDbObject::checkWriteAndRecordUndo(pObject.get(), false, true);
  OdDbUndoFiler* pUndo = (pDb && pImpl->m_nTransactionNesting.load() == 0) ? pDb->partialUndoFiler() : nullptr;
  if (pUndo)
  {
    pUndo->wrClass(OdDbObject::classDesc());
    pUndo->writeInt16(kUndoIdTranslation);
    for (const auto& translation : state.filer.m_translations)
    {
      pUndo->writeSoftPointerId(translation.second);
      pUndo->writeSoftPointerId(translation.first);
    }
    pUndo->writeSoftPointerId(OdDbObjectId());
  }
}

void exchangeIdentities(const OdDbObjectId& first, const OdDbObjectId& second)
{
  OdDbObjectPtr pFirst = first.openObjectOrThrow(kOpenForWrite);
  OdDbObjectPtr pSecond = second.openObjectOrThrow(kOpenForWrite);
  pFirst->swapIdentityWith(second, false, false);
}

void swapWithSource(MergeState& state, const OdDbObjectId& copyId)
{
  const OdDbObjectId sourceId = mappedValue(state.toSources, copyId);
  if (sourceId.isNull() || sourceId == copyId) return;
  if (!state.swapped.insert(copyId).second) return;

  // The copy takes the source's identity and the source the copy's.
  exchangeIdentities(copyId, sourceId);

  // The old content, now under the copy's id: sources that have copies are
  // now reached through the copies.
  translateAndRecord(state, copyId, state.toCopies);
  const OdDbObjectIdArray ownedIds = state.filer.m_ownedIds;
  state.filer.m_ownedIds.clear();
  state.filer.m_translations.clear();

  // The new content, now under the source's id: copies become sources.
  translateAndRecord(state, sourceId, state.toSources);
  state.filer.m_ownedIds.clear();
  state.filer.m_translations.clear();

  // What the old content owns follows it.
  for (const OdDbObjectId& ownedId : ownedIds)
  {
    OdDbObjectId cloneId;
    for (const OdDbIdMapPair& pair : state.checkOutPairs)
    {
      if (pair.key() == ownedId)
      {
        cloneId = pair.value();
        break;
      }
    }
    OdUInt8 flags = 0;
    if (cloneId.isNull() || !state.pTrans->workSetFlags(cloneId, flags)) continue;
    const OdDbObjectId ownedCopy = mappedValue(state.checkIn, cloneId);
    if (ownedCopy.isNull()) continue;
    if (!(flags & OdDbLongTransaction::kAddedAfterCheckOut))
      swapWithSource(state, ownedCopy);
    else if (state.swapped.insert(ownedCopy).second)
      exchangeIdentities(ownedCopy, cloneId);
  }
}

// The ids of the work set in id order whose flags pass the test.
template <class Test>
OdDbObjectIdArray workSetIds(const OdDbLongTransaction* pTrans, Test test)
{
  OdDbObjectIdArray ids;
  for (const auto& entry : OdDbLongTransactionImpl::getImpl(pTrans)->m_workSet)
    if (test(entry.second)) ids.push_back(entry.first);
  return ids;
}
}  // namespace

void oddbMergeCheckIn(OdDbLongTransaction* pTrans, const OdArray<OdDbIdMapPair>& checkOutPairs,
                      OdDbIdMapping& checkIn)
{
  OdDbDatabase* pDb = checkIn.destinationDatabase();
  TransactionGuard guard(pDb);
  const OdDbObjectId originBlock = pTrans->originBlock();

  // The draw order of the edited objects would be carried over here; the
  // origin block keeps no draw-order table yet, so the list stays empty.

  OdStaticRxObject<CombinedIdMapping> toCopies(pDb, checkIn);
  OdStaticRxObject<CombinedIdMapping> toSources(pDb, checkIn);
  for (const OdDbIdMapPair& pair : checkOutPairs)
  {
    const OdDbObjectId sourceId = pair.key();
    if (sourceId == originBlock || sourceId.isErased()) continue;
    OdDbIdMapPair copyPair(pair.value());
    if (checkIn.lookup(copyPair))
    {
      toCopies.setPair(OdDbIdMapPair(sourceId, copyPair.value(), copyPair.isCloned(), true, false));
      toSources.setPair(OdDbIdMapPair(copyPair.value(), sourceId, copyPair.isCloned(), true, false));
      continue;
    }
    OdUInt8 flags = 0;
    if (!pair.isCloned() || !pTrans->workSetFlags(pair.value(), flags) ||
        !(flags & OdDbLongTransaction::kMember))
      continue;
    if (!(flags & OdDbLongTransaction::kRemoved) && !pair.value().isErased())
    {
      // Not cloned back: the source is shown again as it was.
      OdDbObjectPtr pSource = sourceId.openObject(kOpenForRead);
      OdDbEntity* pEntity = dynamic_cast<OdDbEntity*>(pSource.get());
      if (pEntity && !(flags & OdDbLongTransaction::kSourceInvisible))
      {
        pEntity->upgradeOpen();
        oddbSetEntityVisibility(pEntity, 0);
      }
    }
    else
    {
      OdDbObjectPtr pSource = sourceId.openObject(kOpenForWrite);
      if (pSource.get()) pSource->erase(true);
    }
  }

  OdStaticRxObject<SwappingFiler> filer;
  MergeState state{pTrans, checkOutPairs, checkIn, toCopies, toSources, filer, {}};
  const OdDbObjectIdArray members =
      workSetIds(pTrans, [](OdUInt8 flags) { return (flags & OdDbLongTransaction::kMember) != 0; });
  for (const OdDbObjectId& cloneId : members)
  {
    const OdDbObjectId copyId = mappedValue(checkIn, cloneId);
    if (!copyId.isNull()) swapWithSource(state, copyId);
  }

  const OdDbObjectIdArray cloned =
      workSetIds(pTrans, [](OdUInt8 flags) { return !(flags & OdDbLongTransaction::kInPlace); });
  for (const OdDbObjectId& cloneId : cloned)
  {
    OdUInt8 flags = 0;
    pTrans->workSetFlags(cloneId, flags);
    const OdDbObjectId copyId = mappedValue(checkIn, cloneId);
    if (copyId.isNull()) continue;
    if (flags & OdDbLongTransaction::kAddedAfterCheckOut)
    {
      // Added during the edit: its references reach sources, not copies.
      OdDbObjectPtr pCopy = copyId.openObjectOrThrow(kOpenForWrite);
      filer.setMapping(&toSources);
      filer.translateObject(pCopy.get());
    }
    else if (flags & OdDbLongTransaction::kMember)
    {
      // After the swap the copy's id holds the source's old content.
      const OdDbObjectId sourceId = mappedValue(toSources, copyId);
      if (!sourceId.isNull() && sourceId != copyId)
        copyId.openObjectOrThrow(kOpenForWrite)->erase(true);
    }
  }
  filer.m_ownedIds.clear();
  filer.m_translations.clear();

  // Owned sub-objects and other dependants cloned back: their references
  // reach sources too.
  for (OdDbIdMappingIterPtr pIter = checkIn.newIterator(); !pIter.isNull() && !pIter->done(); pIter->next())
  {
    OdDbIdMapPair pair;
    pIter->getPair(pair);
    const OdDbObjectId copyId = pair.value();
    OdUInt8 flags = 0;
    if (copyId.isNull() || copyId.isErased() || copyId == originBlock ||
        pTrans->workSetFlags(pair.key(), flags))
      continue;
    OdDbObjectPtr pCopy = copyId.openObject(kOpenForWrite);
    if (pCopy.isNull()) continue;
    filer.setMapping(&toSources);
    filer.translateObject(pCopy.get());
  }
  filer.m_ownedIds.clear();
  filer.m_translations.clear();

  guard.commit();
}
