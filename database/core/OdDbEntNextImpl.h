// OdDbEntNextImpl: walking all entities of a drawing in file order.
#ifndef OD_ODDBENTNEXTIMPL_H
#define OD_ODDBENTNEXTIMPL_H

#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "RxObjectImpl.h"

class OdDbDatabase;

// The entity walk of a drawing keeps its cached state (the last entity) in
// the database record. The walk over the spaces' entities is built on the
// merged iterator below; the rest joins with the block table records.
class OdDbEntNextImpl
{
public:
  // Stores the id as its database's last entity. OdError eNoDatabase for an
  // id without database.
  static void setLastEntity(const OdDbObjectId& id);

  // The entity after id in the drawing's entity order; the first entity for
  // a null or invalid id.
  static OdDbObjectId entNext(const OdDbObjectId& id, OdDbDatabase* pDb);
  // The first and last entity of the drawing; null when there is none.
  // OdError eNoDatabase for a null database.
  static OdDbObjectId firstEntity(OdDbDatabase* pDb);
  static OdDbObjectId lastEntity(OdDbDatabase* pDb);
  // The entity after id; null at the end or when id does not open. An object
  // that is no entity throws OdError_NotThatKindOfClass.
  static OdDbObjectId nextEntity(const OdDbObjectId& id, OdDbDatabase* pDb);

  class ObjectIterator;
  // The merged iterator over the entities of two block records (opened for
  // read: OdError_WithId; no block record: OdError_NotThatKindOfClass).
  static OdSmartPtr<ObjectIterator> newMergedIterator(const OdDbObjectId& firstBlockId,
                                                      const OdDbObjectId& secondBlockId, OdUInt64 threshold);

  // Merges the entities of two lists (model space and paper space) by handle,
  // leaving out those below a threshold at start and seek.
  class ObjectIterator : public OdDbObjectIterator
  {
  public:
    // Over both iterators (neither may be null), not yet started.
    static OdSmartPtr<ObjectIterator> createObject(OdDbObjectIterator* pFirst, OdDbObjectIterator* pSecond,
                                                   OdUInt64 threshold);

    // Both lists started alike, each passing over its entities below the
    // threshold.
    void start(bool atBeginning = true, bool skipErased = true) override;
    // Both lists are done.
    bool done() const override;
    OdDbObjectId objectId() const override;
    OdDbEntityPtr entity(OdDbOpenMode openMode = kOpenForRead, bool openErasedEntity = false) override;
    // Each list that stands on or before the current handle moves once.
    void step(bool forward = true, bool skipErased = true) override;
    // Both lists from the beginning, erased entities included, up to the
    // handle of the id; true when the iterator then stands on it.
    bool seek(OdDbObjectId objectId) override;
    bool seek(const OdDbEntity* pEntity) override;

  protected:
    ObjectIterator() = default;

  private:
    // The id of the list whose current handle is smaller (the second's on
    // equal handles); the other's when one is done; null when both are.
    void pickCurrent();

    OdUInt64 m_threshold = 0;
    OdDbObjectIteratorPtr m_pFirst;
    OdDbObjectIteratorPtr m_pSecond;
    OdDbObjectId m_current;

    friend class OdRxObjectImpl<ObjectIterator, ObjectIterator>;
  };
};

#endif  // OD_ODDBENTNEXTIMPL_H
