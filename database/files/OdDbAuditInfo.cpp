// The audit information of a drawing database.
#include "OdDbAuditInfo.h"

#include "DbAudit.h"
#include "OdDbObject.h"
#include "OdRxObjectPtr.h"

OdDbAuditInfo::OdDbAuditInfo() = default;

OdDbAuditInfo::~OdDbAuditInfo() = default;

void OdDbAuditInfo::printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                               const OdString& defaultValue)
{
  // The object's own view as a database object; other objects report as none.
  OdRxObjectPtr pDbObject;
  if (pObject && OdDbObject::classDesc())
    pDbObject.attach(pObject->queryInterface(OdDbObject::classDesc()));
  printError(oddbObjectToString(static_cast<const OdDbObject*>(pDbObject.get())), value, validation, defaultValue);
}
