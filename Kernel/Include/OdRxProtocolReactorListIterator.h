// OdRxProtocolReactorListIterator: walks the reactor lists of one reactor manager.
#ifndef OD_ODRXPROTOCOLREACTORLISTITERATOR_H
#define OD_ODRXPROTOCOLREACTORLISTITERATOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxProtocolReactorList;

// Visits the lists in the order of their reactor classes' addresses. An iterator
// does not hold its manager: it must not outlive it.
class OdRxProtocolReactorListIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxProtocolReactorListIterator);

  // Back to the first list.
  virtual void start() = 0;
  // Steps to the following list; true while the iterator stands on one.
  virtual bool next() = 0;
  // True when no list is current.
  virtual bool done() const = 0;
  // The current list (no reference added); null past the end.
  virtual OdRxProtocolReactorList* object() const = 0;
};

typedef OdSmartPtr<OdRxProtocolReactorListIterator> OdRxProtocolReactorListIteratorPtr;

#endif  // OD_ODRXPROTOCOLREACTORLISTITERATOR_H
