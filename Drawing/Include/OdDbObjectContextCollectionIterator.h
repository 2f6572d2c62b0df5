// OdDbObjectContextCollectionIterator: a walk over the contexts of one collection.
#ifndef OD_ODDBOBJECTCONTEXTCOLLECTIONITERATOR_H
#define OD_ODDBOBJECTCONTEXTCOLLECTIONITERATOR_H

#include "OdDbObjectContext.h"

// Walks the contexts of a collection in name order. The iterator keeps no
// reference to its collection: the collection must outlive it.
class OdDbObjectContextCollectionIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextCollectionIterator);

  // Back to the first context.
  virtual OdResult start() = 0;
  // False when already past the end; otherwise steps on and answers true.
  virtual bool next() = 0;
  // Past the last context.
  virtual bool done() const = 0;
  // The current context, null when done.
  virtual OdDbObjectContextPtr getContext() const = 0;
};

typedef OdSmartPtr<OdDbObjectContextCollectionIterator> OdDbObjectContextCollectionIteratorPtr;

#endif  // OD_ODDBOBJECTCONTEXTCOLLECTIONITERATOR_H
