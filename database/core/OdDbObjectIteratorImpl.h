// The object iterators over entity lists: over a paged list of ids, over a
// paged list of entities that belong to no database, and over the entity
// chain of R13-R15 blocks.
#ifndef OD_ODDBOBJECTITERATORIMPL_H
#define OD_ODDBOBJECTITERATORIMPL_H

#include <unordered_set>

#include "OdDbObjectIterator.h"
#include "OdLinkedArray.h"
#include "RxObjectImpl.h"

typedef OdLinkedArray<OdDbObjectId, OdMemoryAllocator<OdDbObjectId> > OdDbObjectIdLinkedArray;

// Walks a paged list of object ids. Empty pages are crossed. The list is not
// owned: it must outlive the iterator and stay unchanged while it is used.
class OdDbObjectIteratorImpl : public OdRxObjectImpl<OdDbObjectIterator, OdDbObjectIterator>
{
public:
  // A new iterator before the first item (done until started); a null list
  // throws OdError(eNullObjectPointer).
  static OdDbObjectIteratorPtr createObject(OdDbObjectIdLinkedArray* pList);

  void start(bool atBeginning = true, bool skipErased = true) override;
  // No page, or an index not below the page's count.
  bool done() const override;
  // The null id when done.
  OdDbObjectId objectId() const override;
  OdDbEntityPtr entity(OdDbOpenMode openMode = kOpenForRead, bool openErasedEntity = false) override;
  // Backwards from the first item the iterator becomes done.
  void step(bool forward = true, bool skipErased = true) override;
  // Looks from the first item on, erased ones included; when the id is not
  // there the iterator ends done at the end position.
  bool seek(OdDbObjectId objectId) override;
  // Seeks the entity's id; a null entity is found nowhere.
  bool seek(const OdDbEntity* pEntity) override;

  // Moves past erased items (and null ids) in the given direction.
  virtual void skipErased(bool forward);

  // A new iterator of the same kind over the same list at the same position.
  OdRxObjectPtr clone() const override;

protected:
  explicit OdDbObjectIteratorImpl(OdDbObjectIdLinkedArray* pList);

  // The stored value under the position; null when done.
  OdDbObjectId currentItem() const;
  // One item in the direction, without skipping.
  void moveOne(bool forward);
  // Walks from the first item to the first one that matches the value.
  bool seekValue(const OdDbObjectId& value);
  // Whether a stored value is the one sought.
  virtual bool matches(const OdDbObjectId& item, const OdDbObjectId& value) const;
  // Makes the position stand at the end of the list (done).
  void moveToEnd();

  OdDbObjectIdLinkedArray* m_pList;
  OdDbObjectIdLinkedArray::Page* m_pCurPage = nullptr;
  OdUInt32 m_nCurIndex = 0;
};

// Walks a paged list whose items are pointers to entities that have no id yet
// (the items of a list whose owner is not in a database). Items are never
// ids: objectId throws, nothing counts as erased, and seeking compares the
// stored pointers.
class OdDbNonDBROObjectIteratorImpl : public OdDbObjectIteratorImpl
{
public:
  // As for the iterator over ids.
  static OdDbObjectIteratorPtr createObject(OdDbObjectIdLinkedArray* pList);

  // How an entity pointer is stored as a list item, and back.
  static OdDbObjectId itemFromEntity(const OdDbEntity* pEntity);
  static OdDbEntity* entityFromItem(const OdDbObjectId& item);

  // OdError(eNotApplicable).
  OdDbObjectId objectId() const override;
  // The stored entity itself with a new reference; mode and flag are ignored.
  OdDbEntityPtr entity(OdDbOpenMode openMode = kOpenForRead, bool openErasedEntity = false) override;
  bool seek(const OdDbEntity* pEntity) override;
  // Nothing to skip.
  void skipErased(bool forward) override;
  // The copy treats its items as entities too.
  OdRxObjectPtr clone() const override;

protected:
  explicit OdDbNonDBROObjectIteratorImpl(OdDbObjectIdLinkedArray* pList);
  bool matches(const OdDbObjectId& item, const OdDbObjectId& value) const override;
};

// Walks the chain of an R13-R15 block: each entity keeps the ids of its
// previous and next entity. Moving opens the current entity for read (erased
// allowed) and takes its link in the direction. A chain that runs in a circle
// (a damaged file) ends the walk when it comes round.
class OdDbAc15ListObjectIteratorImpl
  : public OdRxObjectImpl<OdDbObjectIterator, OdDbObjectIterator>
{
public:
  // A new iterator over the chain from firstId to lastId (done until started).
  static OdDbObjectIteratorPtr createObject(const OdDbObjectId& firstId, const OdDbObjectId& lastId);

  void start(bool atBeginning = true, bool skipErased = true) override;
  // The current id is null.
  bool done() const override;
  OdDbObjectId objectId() const override;
  OdDbEntityPtr entity(OdDbOpenMode openMode = kOpenForRead, bool openErasedEntity = false) override;
  // An entity that does not open throws OdError_WithId; an object that is not
  // an entity throws OdError_NotThatKindOfClass.
  void step(bool forward = true, bool skipErased = true) override;
  // From the first entity on, erased ones included.
  bool seek(OdDbObjectId objectId) override;
  bool seek(const OdDbEntity* pEntity) override;

  // Moves past erased entities; one that does not open ends the walk.
  virtual void skipErased(bool forward);

  OdRxObjectPtr clone() const override;

protected:
  OdDbAc15ListObjectIteratorImpl(const OdDbObjectId& firstId, const OdDbObjectId& lastId);

  // One entity in the direction. With bThrow a failing open throws, else it
  // makes the current id null.
  void moveOne(bool forward, bool bThrow);
  // Starts a new run of moves from the current id.
  void resetCircleCheck(bool forward);

  OdDbObjectId m_curId;
  OdDbObjectId m_firstId;
  OdDbObjectId m_lastId;

  // Circle check over the moves made in one direction: the walk ends at the
  // first entity it meets a second time, and after as many moves as the
  // database has objects.
  std::unordered_set<const OdDbStub*> m_visited;
  OdUInt64 m_nRunLength = 0;
  OdUInt64 m_nRunLimit = 0;
  bool m_bRunForward = true;
};

#endif  // OD_ODDBOBJECTITERATORIMPL_H
