// OdEdCommandStack: the registry of commands kept in the system registry.
#ifndef OD_ODEDCOMMANDSTACK_H
#define OD_ODEDCOMMANDSTACK_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Registered as "OdEdCommandStack"; creating an object through its class gives
// a new, empty command stack. The run-time start-up keeps one in the system
// registry under "ODRX_REGISTERED_COMMANDS". Commands themselves belong to the
// command subsystem; this stack holds none yet.
class OdEdCommandStack : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdEdCommandStack);
};

typedef OdSmartPtr<OdEdCommandStack> OdEdCommandStackPtr;

#endif  // OD_ODEDCOMMANDSTACK_H
