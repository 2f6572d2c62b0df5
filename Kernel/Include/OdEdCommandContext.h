// OdEdCommandContext: what a running command works in.
#ifndef OD_ODEDCOMMANDCONTEXT_H
#define OD_ODEDCOMMANDCONTEXT_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Registered as "OdEdCommandContext". The commands themselves and the rest of
// their context (user input, arbitrary data) belong to the command subsystem;
// this base offers what the drawing library asks of a context.
class OdEdCommandContext : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdEdCommandContext);

  // The database object the command works on, without a reference (the
  // context keeps it alive); null when there is none.
  virtual OdRxObject* baseDatabase() = 0;
};

typedef OdSmartPtr<OdEdCommandContext> OdEdCommandContextPtr;

#endif  // OD_ODEDCOMMANDCONTEXT_H
