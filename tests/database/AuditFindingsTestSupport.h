// An audit info that keeps each finding as "value / validation / default";
// shared by the tests of the symbol tables, their records and their filing.
#ifndef CX_TESTS_AUDITFINDINGSTESTSUPPORT_H
#define CX_TESTS_AUDITFINDINGSTESTSUPPORT_H

#include <string>
#include <vector>

#include "../runtime/RuntimeTestSupport.h"
#include "OdDbAuditInfo.h"

namespace audit_findings_test
{
class Findings : public OdDbAuditInfo
{
 public:
  explicit Findings(bool bFix = false) { setFixErrors(bFix); }
  std::vector<std::wstring> values;
  using OdDbAuditInfo::printError;
  void printError(const OdString&, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    values.push_back(text(value) + L" / " + text(validation) + L" / " + text(defaultValue));
  }
};
}  // namespace audit_findings_test

#endif  // CX_TESTS_AUDITFINDINGSTESTSUPPORT_H
