// OdDbAuditInfo: the audit information of a drawing database.
#ifndef OD_ODDBAUDITINFO_H
#define OD_ODDBAUDITINFO_H

#include "OdAuditInfo.h"

// Reports about an object name it by its class and handle (oddbObjectToString);
// the object is taken as a database object, and anything else counts as none.
// Hosts derive from it to show or log the findings.
class OdDbAuditInfo : public OdAuditInfo
{
public:
  OdDbAuditInfo();
  ~OdDbAuditInfo() override;

  using OdAuditInfo::printError;
  // Passes oddbObjectToString of the object and the three texts to the form
  // with a name.
  void printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override;
  // Names the object as the form above does and calls reportError with the
  // three texts unchanged.
  void reportObjectError(const OdRxObject* pObject, const OdString& valueText,
                         const OdString& validationText, const OdString& defaultText) override;
};

#endif  // OD_ODDBAUDITINFO_H
