// OdRxProtocolReactorIterator: walks the reactors of one protocol reactor list.
#ifndef OD_ODRXPROTOCOLREACTORITERATOR_H
#define OD_ODRXPROTOCOLREACTORITERATOR_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxProtocolReactor;

// An iterator does not hold its list: it must not outlive it.
//   for (pIter->start(); !pIter->done(); pIter->next()) use(pIter->object());
class OdRxProtocolReactorIterator : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxProtocolReactorIterator);

  // The reactor class of the list.
  virtual OdRxClass* reactorClass() const = 0;
  // Back to the first reactor.
  virtual void start() = 0;
  // Steps to the following reactor; true while the iterator stands on one.
  virtual bool next() = 0;
  // True when no reactor is current.
  virtual bool done() const = 0;
  // The current reactor (no reference added); null past the end.
  virtual OdRxProtocolReactor* object() const = 0;
};

typedef OdSmartPtr<OdRxProtocolReactorIterator> OdRxProtocolReactorIteratorPtr;

#endif  // OD_ODRXPROTOCOLREACTORITERATOR_H
