// OdRxProtocolReactorManager: the reactor lists of one run-time class, one per reactor class.
#ifndef OD_ODRXPROTOCOLREACTORMANAGER_H
#define OD_ODRXPROTOCOLREACTORMANAGER_H

#include "OdRxProtocolReactorListIterator.h"

// A class keeps its manager as its protocol extension for this class; the
// manager holds its lists and releases them when it goes.
class OdRxProtocolReactorManager : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxProtocolReactorManager);

  // The list for pReactorClass, created empty on first request. The manager keeps
  // the only reference; the answer carries none.
  virtual OdRxProtocolReactorList* createReactorList(OdRxClass* pReactorClass) = 0;
  // A new iterator over the lists, at the first one.
  virtual OdRxProtocolReactorListIteratorPtr newIterator() const = 0;
};

typedef OdSmartPtr<OdRxProtocolReactorManager> OdRxProtocolReactorManagerPtr;

#endif  // OD_ODRXPROTOCOLREACTORMANAGER_H
