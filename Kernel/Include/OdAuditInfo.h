// OdAuditInfo: the state of one audit of a database.
#ifndef OD_ODAUDITINFO_H
#define OD_ODAUDITINFO_H

#include "OdString.h"

class OdRxObject;

// Whether errors are to be fixed, the counters of audited objects, errors found
// and errors fixed, and the last reported message. Audits add to the counters
// and report through printError/printInfo, which derived classes override.
class OdAuditInfo
{
public:
  struct MsgInfo
  {
    OdString strName;        // what was audited
    OdString strValue;       // the value found
    OdString strValidation;  // what is wrong with it
    OdString strDefaultValue;
    bool bIsError = false;
  };

  // Called with the audit information when one is destroyed.
  typedef void (*AuditCallback)(OdAuditInfo* pAuditInfo);

  OdAuditInfo();
  OdAuditInfo(const OdAuditInfo&) = delete;
  OdAuditInfo& operator=(const OdAuditInfo&) = delete;
  // Calls the audit callback first when one is set.
  virtual ~OdAuditInfo();

  // Reports one finding; the base does nothing.
  virtual void printError(const OdString& name, const OdString& value, const OdString& validation,
                          const OdString& defaultValue);
  // Reports a finding about an object: the base passes the name of the object's
  // class to the form above.
  virtual void printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                          const OdString& defaultValue);
  // Reports one fault as four texts: the object or place, the value, what is
  // wrong and what a fix does. The base hands them to printError, so a host
  // that overrides either receives every report.
  virtual void reportError(const OdString& objectText, const OdString& valueText,
                           const OdString& validationText, const OdString& defaultText);
  // Reports a fault of an object: the base names the object by its class and
  // calls reportError.
  virtual void reportObjectError(const OdRxObject* pObject, const OdString& valueText,
                                 const OdString& validationText, const OdString& defaultText);
  // Reports an informational line; the base does nothing.
  virtual void printInfo(const OdString& info);
  // The stored record itself.
  virtual const MsgInfo& getLastInfo();
  // Copies the texts and the flag.
  virtual void setLastInfo(MsgInfo& lastInfo);

  bool fixErrors() const;
  void setFixErrors(bool fixErrors);
  int numErrors() const;
  int numFixes() const;
  int numEntities() const;
  // Add n (any sign) to the counters; they wrap at the 32-bit limit.
  void errorsFound(int n);
  void errorsFixed(int n);
  void incNumEntities();
  void resetNumEntities();
  void requestRegen();
  int getPrintDest() const;
  void setPrintDest(int printDest);

  static void setAuditCallback(AuditCallback callback);
  static void clearAuditCallback();

private:
  struct AuditData;
  AuditData* m_pData;
};

#endif  // OD_ODAUDITINFO_H
