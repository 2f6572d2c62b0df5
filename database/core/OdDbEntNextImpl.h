// OdDbEntNextImpl: walking all entities of a drawing in file order.
#ifndef OD_ODDBENTNEXTIMPL_H
#define OD_ODDBENTNEXTIMPL_H

#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "RxObjectImpl.h"

// The entity walk of a drawing keeps its cached state (the last entity) in
// the database record. The walk over the spaces' entities is built on the
// merged iterator below; the rest joins with the block table records.
class OdDbEntNextImpl
{
public:
  // Stores the id as its database's last entity. OdError eNoDatabase for an
  // id without database.
  static void setLastEntity(const OdDbObjectId& id);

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
