// OdEditorImpl: the class of the one event service object of the process.
#ifndef OD_ODEDITORIMPL_H
#define OD_ODEDITORIMPL_H

#include "OdRxEventImpl.h"

// The database module creates one through the class descriptor and enters it
// into the system registry under "OdEditor" and "OdRxEvent". No data of its
// own: the reactor list and the broadcasts are those of OdRxEventImpl.
class OdEditorImpl : public OdRxEventImpl
{
 public:
  ODRX_DECLARE_MEMBERS(OdEditorImpl);

  // The registered service as an OdEditorImpl, for the xref bind's stages;
  // null when none is registered; OdError_NotThatKindOfClass for a service
  // of another class.
  static OdSmartPtr<OdEditorImpl> lookup();
};

typedef OdSmartPtr<OdEditorImpl> OdEditorImplPtr;

// The module's start and stop of the service: the event classes, then the
// object under "OdEditor" and "OdRxEvent"; the stop removes both names and
// unregisters the classes.
void oddbStartEventService();
void oddbStopEventService();

#endif  // OD_ODEDITORIMPL_H
