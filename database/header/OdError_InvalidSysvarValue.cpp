// Errors of refused variable values and their context.
#include "OdError_InvalidSysvarValue.h"

#include "OdErrorContext.h"
#include "OdResultMessages.h"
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

  // Message eMsgCannotSetToThatValue with the variable's name.
  OdString description() const override
  {
    OdString text;
    text.format(OdResultMessageTable[eMsgCannotSetToThatValue], m_name.c_str());
    return text;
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
