// OdEditor: the editor role of the process-wide event service.
#ifndef OD_ODEDITOR_H
#define OD_ODEDITOR_H

#include "OdRxEvent.h"

// The same service object as OdRxEvent, registered under "OdEditor" as well;
// its reactors may be OdEditorReactor objects that also hear the editor
// notifications. Declares no operations of its own.
class OdEditor : public OdRxEvent
{
 public:
  ODRX_DECLARE_MEMBERS(OdEditor);
};

typedef OdSmartPtr<OdEditor> OdEditorPtr;

// The service registered under "OdEditor" in the system registry; null when
// there is none or it is not an OdEditor. Never throws for a missing service.
OdEditorPtr odrxLookupEditor();

#endif  // OD_ODEDITOR_H
