// The phases of the database's clone operations: cloning lists of objects
// into an owner, and translating the copies afterwards.
#ifndef OD_DBCLONEOPERATIONS_H
#define OD_DBCLONEOPERATIONS_H

#include "OdArray.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"

class OdDbIdMapping;

// One step of the wblock loop, for a for-each over ids: clones the source
// object into the destination owner. The source's owner is first mapped to
// the destination owner (unless it already has a copy), so the copy is
// appended there. Sources that cannot be opened are skipped.
class WblockCloneIdFunctor
{
 public:
  WblockCloneIdFunctor(const OdDbObjectId& ownerId, OdDbIdMapping& idMap) : m_ownerId(ownerId), m_pIdMap(&idMap) {}
  void operator()(const OdDbObjectId& sourceId);

  OdDbObjectId ownerId() const { return m_ownerId; }
  OdDbIdMapping& idMapping() const { return *m_pIdMap; }

 private:
  OdDbObjectId m_ownerId;
  OdDbIdMapping* m_pIdMap;
};

// The same step for deep clones (the source's owner is not mapped).
class DeepCloneIdFunctor
{
 public:
  DeepCloneIdFunctor(const OdDbObjectId& ownerId, OdDbIdMapping& idMap) : m_ownerId(ownerId), m_pIdMap(&idMap) {}
  void operator()(const OdDbObjectId& sourceId);

  OdDbObjectId ownerId() const { return m_ownerId; }
  OdDbIdMapping& idMapping() const { return *m_pIdMap; }

 private:
  OdDbObjectId m_ownerId;
  OdDbIdMapping* m_pIdMap;
};

// Clone the ids [pFirst, pEnd) in order into the owner as primary objects;
// the functor answered holds the owner and the mapping, unchanged, so a
// caller can chain. Errors of a clone propagate; what was cloned before
// stays in the mapping.
DeepCloneIdFunctor oddbDeepCloneList(const OdDbObjectId* pFirst, const OdDbObjectId* pEnd,
                                     const OdDbObjectId& ownerId, OdDbIdMapping& idMap);
WblockCloneIdFunctor oddbWblockCloneList(const OdDbObjectId* pFirst, const OdDbObjectId* pEnd,
                                         const OdDbObjectId& ownerId, OdDbIdMapping& idMap);

// The owner pass: each copy of the mapping whose owner is not translated
// yet is appended to its owner (the copy of its source owner, or the owner
// itself when it lies in the destination database) through appendToOwner.
// A copy whose owner is neither goes into orphans (open for write) and its
// entry is reset (no copy, not cloned, owner translated) so references to it
// become null. OdError eInvalidOwnerObject when an owner's copy lies in
// another database than the destination.
void oddbCollectOrphanedClones(OdDbIdMapping& idMap, OdArray<OdDbObjectPtr>& orphans);

// The translation phase that ends every clone operation: the owner pass,
// then every copy's references rewritten through the mapping (with the
// copied notifications), then the orphans discarded, last collected first:
// each is translated (an error there only empties its persistent reactor
// list), everything it owns loses its owner, and its id is erased for good.
void oddbTranslateCloneIds(OdDbIdMapping& idMap);

#endif  // OD_DBCLONEOPERATIONS_H
