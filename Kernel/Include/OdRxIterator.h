// OdRxIterator: the interface of the run time's iterators over run-time objects.
#ifndef OD_ODRXITERATOR_H
#define OD_ODRXITERATOR_H

#include "OdSmartPtr.h"

// Walks a sequence of objects:
//   for (; !pIter->done(); pIter->next()) use(pIter->object());
class OdRxIterator : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdRxIterator);

  // True when the iterator stands past the last element.
  virtual bool done() const = 0;
  // Advances; true while the iterator still stands on an element.
  virtual bool next() = 0;
  // The current element, with a reference.
  virtual OdRxObjectPtr object() const = 0;
};

typedef OdSmartPtr<OdRxIterator> OdRxIteratorPtr;

#endif  // OD_ODRXITERATOR_H
