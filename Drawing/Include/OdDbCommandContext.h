// OdDbCommandContext: the command context through which a command reaches its drawing database.
#ifndef OD_ODDBCOMMANDCONTEXT_H
#define OD_ODDBCOMMANDCONTEXT_H

#include "OdEdCommandContext.h"

class OdDbDatabase;

class OdDbCommandContext : public OdEdCommandContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbCommandContext);

  // The context's base database as a drawing database, without a reference
  // (the context keeps it alive). OdError eNoDatabase (122) when the context
  // has no database or its database is no drawing database.
  virtual OdDbDatabase* database();
};

typedef OdSmartPtr<OdDbCommandContext> OdDbCommandContextPtr;

#endif  // OD_ODDBCOMMANDCONTEXT_H
