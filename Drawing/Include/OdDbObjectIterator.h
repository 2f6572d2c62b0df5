// OdDbObjectIterator: walks an ordered list of entities in either direction.
#ifndef OD_ODDBOBJECTITERATOR_H
#define OD_ODDBOBJECTITERATOR_H

#include "OdDbObjectId.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbEntity;
typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;

// Handed out by the owners of entity lists (block definitions, the attributes
// of inserts, the vertices of old-style polylines), already started. An
// iterator does not own its list: it must not be used after the list is gone
// or has changed. Used by one thread at a time.
class OdDbObjectIterator : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbObjectIterator);

  // Stands on the first entity (or the last one when atBeginning is false),
  // passing over erased ones in the same direction when skipErased is set.
  virtual void start(bool atBeginning = true, bool skipErased = true) = 0;
  // True when the iterator stands on no entity.
  virtual bool done() const = 0;
  // The id of the current entity.
  virtual OdDbObjectId objectId() const = 0;
  // The current entity opened in the given mode, erased
  // entities only with openErasedEntity; null when it does not open.
  virtual OdDbEntityPtr entity(OdDbOpenMode openMode = kOpenForRead, bool openErasedEntity = false) = 0;
  // Moves one entity forwards or backwards, then past erased entities in the
  // same direction when skipErased is set. Nothing when done.
  virtual void step(bool forward = true, bool skipErased = true) = 0;
  // Stands on the entity with the given id (or the given entity); false, and
  // the iterator done, when the list has none.
  virtual bool seek(OdDbObjectId objectId) = 0;
  virtual bool seek(const OdDbEntity* pEntity) = 0;
};

typedef OdSmartPtr<OdDbObjectIterator> OdDbObjectIteratorPtr;

#endif  // OD_ODDBOBJECTITERATOR_H
