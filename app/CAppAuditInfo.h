// CAppAuditInfo: the audit information the converter hands to the recovery of
// a damaged drawing.
#ifndef CX_CAPPAUDITINFO_H
#define CX_CAPPAUDITINFO_H

#include "OdDbAuditInfo.h"

class OdDbHostAppServices;

// Keeps the findings of a recovery to itself: the converter prints only
// whether the drawing could be opened.
class CAppAuditInfo : public OdDbAuditInfo
{
 public:
  CAppAuditInfo() = default;

  // The host services of the drawing being recovered; null until set.
  void setHostAppServices(OdDbHostAppServices* pServices) { m_pHostAppServices = pServices; }
  OdDbHostAppServices* hostAppServices() const { return m_pHostAppServices; }

  const MsgInfo& getLastInfo() override;
  void setLastInfo(MsgInfo& lastInfo) override;

  // A finding in four texts and a line of information; both are silent.
  virtual void reportFinding(const OdString& name, const OdString& value, const OdString& validation,
                             const OdString& defaultValue);
  virtual void reportLine(const OdString& line);

 private:
  OdDbHostAppServices* m_pHostAppServices = nullptr;
};

#endif  // CX_CAPPAUDITINFO_H
