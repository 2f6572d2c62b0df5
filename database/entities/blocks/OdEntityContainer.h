// OdEntityContainer: the ordered list of the entities another object owns, embedded in the owner's implementation.
#ifndef OD_ODENTITYCONTAINER_H
#define OD_ODENTITYCONTAINER_H

#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "OdDbObjectIteratorImpl.h"

class OdAuditInfo;
class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbEntity;
class OdDbObject;
class OdDbObjectImpl;
class OdRxClass;

// The list holds object ids while the owner is in a database. While the owner
// has no id yet it holds the entities themselves (one reference each), which
// join the owner's database with it (makeDbResident). A list read from an
// R13-R15 file starts as the first and last id of a chain that the entities
// link themselves; the first operation that needs the list builds it.
class OdEntityContainer
{
 public:
  // An empty list whose pages hold pageCapacity ids.
  explicit OdEntityContainer(OdUInt32 pageCapacity);
  // Releases the entities a pending list holds.
  virtual ~OdEntityContainer();
  OdEntityContainer(const OdEntityContainer&) = delete;
  OdEntityContainer& operator=(const OdEntityContainer&) = delete;

  // The implementation of the owner the list is embedded in.
  virtual OdDbObjectImpl* ownerImpl() = 0;
  // Gives every pending entity an id in the database, owned by the owner (which
  // has just joined it), in list order; the list then holds ids.
  virtual void makeDbResident(OdDbDatabase* pDb);
  // For file filers only: every owned entity that is not erased writes its
  // own DXF record, in list order.
  virtual void dxfOutEntities(OdDbDxfFiler* pFiler);
  // Whether an entity of the class may be owned.
  virtual bool isAllowedClass(const OdRxClass* pClass) const = 0;
  // The step after the chain ends of an R13-R15 file were read: the chain is
  // turned into the list at once.
  virtual void entityChainRead(OdDbDwgFiler* pFiler);

  // Releases the reference held on every pending entity; the list is resident
  // (and empty of pointers) afterwards.
  void releasePendingEntities();
  // An iterator over the owned entities, already started.
  OdDbObjectIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true);
  // The first owned entity that is not erased; null when there is none.
  OdDbObjectId firstEntityId();
  // Adds the entity at the end and answers its id (null while the owner has
  // none). OdError eNullObjectPointer for null, eIllegalEntityType for a
  // class the owner refuses, eAlreadyInDb for an entity another object owns
  // (outside a load), eOwnerNotInDatabase for an entity with an id while the
  // owner has none.
  OdDbObjectId appendEntity(OdDbEntity* pEntity);
  // Inserts the entity right after pAfter (at the front for null; at the end
  // when pAfter is not in the list). eOwnerNotInDatabase / eObjectNotInDatabase
  // when the owner and the entity do not agree on being in a database; the
  // checks of appendEntity besides.
  OdDbObjectId insertEntityAfter(OdDbEntity* pAfter, OdDbEntity* pEntity);
  // The same operations under the names the polyline classes know them by:
  // appendSubEntity is appendEntity, insertSubEntityAt is insertEntityAfter.
  OdDbObjectId appendSubEntity(OdDbEntity* pEntity) { return appendEntity(pEntity); }
  OdDbObjectId insertSubEntityAt(OdDbEntity* pIndex, OdDbEntity* pEntity) { return insertEntityAfter(pIndex, pEntity); }
  // Inserts the entities in their order after pAfter (the first at the front
  // for null); answers the id of the last. A refused entity stops the
  // insertion; the ones before it stay.
  OdDbObjectId insertSubEntities(OdDbEntity* pAfter, const OdArray<OdSmartPtr<OdDbEntity> >& entities);
  // Takes the first element equal to the id out; eInvalidIndex when none is.
  void removeEntity(const OdDbObjectId& id);
  // Empties the list: pending entities are released, nothing is erased.
  void clearEntities();

  // The list in a DWG filer: for a file after AC1015 the count and the ids;
  // for older files the first and the last id; for other filers the count and
  // the ids (a copy filer's are read and dropped). A negative count is a read
  // error; a count larger than the ids that follow ends at the end of the data.
  OdResult dwgInFields(OdDbDwgFiler* pFiler);
  void dwgOutFields(OdDbDwgFiler* pFiler);

  // Repeated ids (698) and entities of a refused class (701) are reported on
  // the owner and, when fixing, become null elements.
  void audit(OdAuditInfo* pAuditInfo);

  bool ownerIsResident();
  bool isDbResident() const { return m_bDbResident; }
  bool isChainMode() const { return !m_firstId.isNull(); }
  // Builds the list from the chain when the container is in chain mode; with
  // audit information a broken chain is reported and its tail recovered.
  void convertChainIfNeeded(OdAuditInfo* pAuditInfo);
  // Number of elements, erased and null ones included.
  OdUInt32 numElements() const { return OdUInt32(m_ids.size()); }

 protected:
  // The checks of every addition; answers the value to store.
  OdDbObjectId adoptEntity(OdDbEntity* pEntity);
  void resetCache();
  // The walk of the chain; stops at the first entity met twice and after as
  // many steps as the database has objects.
  void convertChain(OdAuditInfo* pAuditInfo);
  OdDbDatabase* ownerDatabase();
  OdDbObjectId ownerIdOfContainer();

  OdDbObjectIdLinkedArray m_ids;
  OdDbObjectId m_firstId;
  OdDbObjectId m_lastId;
  bool m_bDbResident = true;
};

// Told by an owner's container that one of its sequence entities changed:
// nothing when the owner is already modified or its container does not admit
// the entity's class; otherwise the owner is marked modified (with a whole
// undo record when the entity is erased).
void oddbNotifySubObjectModified(OdDbObject* pOwner, const OdDbObject* pSubObject);

#endif  // OD_ODENTITYCONTAINER_H
