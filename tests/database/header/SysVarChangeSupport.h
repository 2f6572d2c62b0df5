// Helpers of the system variable tests: the error an action throws, and the
// "will change" and "changed" notifications a database sends, by name.
#ifndef CX_TESTS_SYSVARCHANGESUPPORT_H
#define CX_TESTS_SYSVARCHANGESUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "OdDbDatabaseReactor.h"
#include "OdError.h"
#include "OdStaticRxObject.h"

namespace sysvar_change
{
// The code of the error an action throws; 0 when none.
inline int codeOf(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

// The description of the error an action throws; empty when none.
inline std::wstring errorText(const std::function<void()>& action)
{
  try
  {
    action();
  }
  catch (const OdError& error)
  {
    return text(error.description());
  }
  return std::wstring();
}

// The notifications by name, in order.
class NameRecorder : public OdStaticRxObject<OdDbDatabaseReactor>
{
 public:
  std::vector<std::wstring> events;
  void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
  {
    events.push_back(L"will " + text(name));
  }
  void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
  {
    events.push_back(L"changed " + text(name));
  }
};
}  // namespace sysvar_change

#endif  // CX_TESTS_SYSVARCHANGESUPPORT_H
