// The drawing database of a command context.
#include "OdDbCommandContext.h"

#include "OdDbDatabase.h"
#include "OdError.h"
#include "RxDefineMembers.h"

// Created by no descriptor: the pseudo-constructor gives null.
ODRX_USER_CONS_DEFINE_MEMBERS(OdDbCommandContext, OdEdCommandContext)

OdRxObjectPtr OdDbCommandContext::pseudoConstructor()
{
  return OdRxObjectPtr();
}

OdDbDatabase* OdDbCommandContext::database()
{
  OdRxObject* pBase = baseDatabase();
  const OdRxClass* pDbClass = OdDbDatabase::classDesc();
  OdRxObjectPtr pDb;
  if (pBase && pDbClass)
    pDb = OdRxObjectPtr(pBase->queryInterface(pDbClass), kOdRxObjAttach);
  if (pDb.isNull())
    throw OdError(eNoDatabase);
  // The context keeps the database; the answer holds no reference.
  return static_cast<OdDbDatabase*>(pDb.get());
}
