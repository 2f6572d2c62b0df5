// The error that names an object, and its context.
#include "OdError_WithId.h"

#include "OdDbStub.h"
#include "OdErrorContext.h"
#include "OdRxSystemServices.h"
#include "OdResultMessages.h"
#include "OdSmartPtr.h"
#include "RxObjectImpl.h"

namespace
{
class OdErrorContextWithId : public OdErrorContext
{
public:
  OdErrorContextWithId(OdResult code, OdDbStub* pId, const OdString& className)
    : m_pId(pId), m_className(className), m_handle(pId ? pId->handle : OdDbHandle()), m_code(code)
  {
  }

  OdString description() const override
  {
    OdRxSystemServices* pServices = odrxGetSystemServices();
    OdString text = pServices ? pServices->formatMessage(m_code) : odFormatResultMessage(m_code, nullptr);
    text += L": <";
    text += m_className.isEmpty() ? OdString(L"object") : m_className;
    text += L"> (";
    text += m_handle.toString();
    text += L")";
    return text;
  }

  OdResult code() const override { return m_code; }
  OdDbStub* objectId() const { return m_pId; }

private:
  OdDbStub* m_pId;
  OdString m_className;
  OdDbHandle m_handle;
  OdResult m_code;
};

// The error adds its own reference; this holder drops the creation reference.
OdSmartPtr<OdErrorContext> newContext(OdResult code, OdDbStub* pId, const OdString& className)
{
  return OdSmartPtr<OdErrorContext>(new OdRxObjectImpl<OdErrorContextWithId>(code, pId, className),
                                    kOdRxObjAttach);
}
}  // namespace

OdError_WithId::OdError_WithId(OdResult code, OdDbStub* pId, const OdString& className)
  : OdError(newContext(code, pId, className).get())
{
}

OdDbStub* OdError_WithId::objectId() const
{
  return static_cast<const OdErrorContextWithId*>(context())->objectId();
}
