// Texts that audit reports use to name objects and ids.
#include "DbAudit.h"

#include "OdDbObject.h"
#include "OdRxClass.h"

OdString oddbIdToString(const OdDbObjectId& id)
{
  return OdString(L"(") + id.getHandle().toString() + L")";
}

OdString oddbObjectToString(const OdDbObject* pObject)
{
  if (!pObject)
    return OdString(L"Null");
  const OdRxClass* pClass = pObject->getRxClass();
  const OdString className = pClass ? pClass->name() : OdString();
  return className + oddbIdToString(OdDbObjectId(pObject->id()));
}
