// Errors of refused variable values and their context.
#include "OdError_InvalidSysvarValue.h"

#include "OdErrorContext.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
// The variable's name, without limits.
class OdInvalidSysvarValueErrCtx : public OdErrorContext
{
 public:
  explicit OdInvalidSysvarValueErrCtx(const OdString& name) : m_name(name) {}

  // The text of message eMsgCannotSetToThatValue, put together here: its "%s"
  // would mean a narrow text to the platform formatter but a wide one to the
  // length estimate of OdString::format.
  OdString description() const override
  {
    return OdString(L"Cannot set ") + m_name + L" to that value.";
  }
  OdResult code() const override { return eInvalidInput; }

 private:
  OdString m_name;
};
}  // namespace

OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name)
{
  OdSmartPtr<OdInvalidSysvarValueErrCtx> pContext(
      new OdRxObjectImpl<OdInvalidSysvarValueErrCtx>(name), kOdRxObjAttach);
  return OdError_InvalidSysvarValue(pContext.get());
}
