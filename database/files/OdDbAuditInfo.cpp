// The audit information of a drawing database.
#include "OdDbAuditInfo.h"

#include "DbAudit.h"
#include "OdDbObject.h"
#include "OdRxObjectPtr.h"

OdDbAuditInfo::OdDbAuditInfo() = default;

OdDbAuditInfo::~OdDbAuditInfo() = default;

namespace
{
// The object's own view as a database object, named by its class and handle;
// other objects report as none.
OdString objectText(const OdRxObject* pObject)
{
  OdRxObjectPtr pDbObject;
  if (pObject && OdDbObject::classDesc())
    pDbObject.attach(pObject->queryInterface(OdDbObject::classDesc()));
  return oddbObjectToString(static_cast<const OdDbObject*>(pDbObject.get()));
}
}  // namespace

void OdDbAuditInfo::printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                               const OdString& defaultValue)
{
  printError(objectText(pObject), value, validation, defaultValue);
}

void OdDbAuditInfo::reportObjectError(const OdRxObject* pObject, const OdString& valueText,
                                      const OdString& validationText, const OdString& defaultText)
{
  reportError(objectText(pObject), valueText, validationText, defaultText);
}
