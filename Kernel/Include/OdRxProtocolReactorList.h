// OdRxProtocolReactorList: the reactors of one reactor class attached to one run-time class.
#ifndef OD_ODRXPROTOCOLREACTORLIST_H
#define OD_ODRXPROTOCOLREACTORLIST_H

#include "OdRxProtocolReactorIterator.h"

// Holds plain pointers in the order they were added; duplicates are kept.
class OdRxProtocolReactorList : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxProtocolReactorList);

  // The reactor class the list was created for.
  virtual OdRxClass* reactorClass() const = 0;
  // Appends pReactor when it answers queryInterface for the reactor class and
  // answers true; else stores nothing and answers false. Growing the list
  // beyond memory throws OdError eOutOfMemory.
  virtual bool addReactor(OdRxProtocolReactor* pReactor) = 0;
  // Removes the first occurrence of pReactor; nothing when it is absent.
  virtual void removeReactor(OdRxProtocolReactor* pReactor) = 0;
  // A new iterator over the list, at the first reactor.
  virtual OdRxProtocolReactorIteratorPtr newIterator() const = 0;
};

typedef OdSmartPtr<OdRxProtocolReactorList> OdRxProtocolReactorListPtr;

#endif  // OD_ODRXPROTOCOLREACTORLIST_H
