// OdRxEvent: the process-wide service that tells reactors of database-wide events.
#ifndef OD_ODRXEVENT_H
#define OD_ODRXEVENT_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxEventReactor;

// One service object lives in the system registry under "OdRxEvent".
// Reactors are told in the order they were added.
class OdRxEvent : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdRxEvent);

  // Adds the reactor (one reference) unless it is already registered.
  virtual void addReactor(OdRxEventReactor* pReactor) = 0;
  // Removes the reactor; one that is not registered changes nothing.
  virtual void removeReactor(OdRxEventReactor* pReactor) = 0;
};

typedef OdSmartPtr<OdRxEvent> OdRxEventPtr;

// The service registered under "OdRxEvent" in the system registry; null when
// there is none or it is not an OdRxEvent.
OdRxEventPtr odrxLookupEvent();

#endif  // OD_ODRXEVENT_H
