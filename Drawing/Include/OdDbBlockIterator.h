// OdDbBlockIterator: walking the entity ids of one block.
#ifndef OD_ODDBBLOCKITERATOR_H
#define OD_ODDBBLOCKITERATOR_H

#include "OdDbObjectId.h"
#include "RxObject.h"

// Usage: start(); for (id = id(); !id.isNull(); id = next()) ...; the first
// entity is read with id(), each further one with next().
class OdDbBlockIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockIterator);

  // Positions the iterator on the first entity.
  virtual void start() = 0;
  // Moves to the next entity and answers its id; null at the end.
  virtual OdDbObjectId next() = 0;
  // The id at the current position; null at the end or before start.
  virtual OdDbObjectId id() const = 0;
  // Positions on that entity; false when the iterator cannot.
  virtual bool seek(const OdDbObjectId& id) = 0;
};

typedef OdSmartPtr<OdDbBlockIterator> OdDbBlockIteratorPtr;

#endif  // OD_ODDBBLOCKITERATOR_H
