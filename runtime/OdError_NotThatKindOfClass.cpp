// The failed-cast error and its context, which keeps the two class names.
#include "OdError_NotThatKindOfClass.h"

#include <cstdarg>

#include "OdErrorContext.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"
#include "OdRxSystemServices.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObjectImpl.h"

namespace
{
// The host's services may word the messages their own way; without services
// the built-in table answers.
OdString formatResultMessage(OdUInt32 code, ...)
{
  va_list args;
  va_start(args, code);
  OdRxSystemServices* pServices = odrxGetSystemServices();
  OdString text;
  try
  {
    text = pServices ? pServices->formatMessage(code, &args) : odFormatResultMessage(code, &args);
  }
  catch (...)
  {
    va_end(args);
    throw;
  }
  va_end(args);
  return text;
}

OdString classNameOf(const OdRxClass* pClass)
{
  return pClass ? pClass->name() : OdString();
}
}  // namespace

// The names are taken when the error is built, so the error stays readable after
// the descriptors are gone; the text is made when asked, so it follows the
// message table in use.
class OdError_NotThatKindOfClassContext : public OdErrorContext
{
public:
  OdError_NotThatKindOfClassContext(const OdRxClass* pObjectClass, const OdRxClass* pWantedClass)
    : m_objectClassName(classNameOf(pObjectClass)), m_wantedClassName(classNameOf(pWantedClass))
  {
  }

  OdString description() const override
  {
    return formatResultMessage(eMsgObjectOfClassCantBeCastTo, m_objectClassName.c_str(),
                               m_wantedClassName.c_str());
  }

  OdResult code() const override { return eNotThatKindOfClass; }

  const OdString& objectClassName() const { return m_objectClassName; }
  const OdString& wantedClassName() const { return m_wantedClassName; }

private:
  OdString m_objectClassName;
  OdString m_wantedClassName;
};

namespace
{
// The error adds its own reference; this holder drops the creation reference.
OdSmartPtr<OdErrorContext> newContext(const OdRxClass* pObjectClass, const OdRxClass* pWantedClass)
{
  return OdSmartPtr<OdErrorContext>(
    new OdRxObjectImpl<OdError_NotThatKindOfClassContext>(pObjectClass, pWantedClass),
    kOdRxObjAttach);
}
}  // namespace

OdError_NotThatKindOfClass::OdError_NotThatKindOfClass(const OdRxClass* pObjectClass,
                                                       const OdRxClass* pWantedClass)
  : OdError(newContext(pObjectClass, pWantedClass).get())
{
}

OdString OdError_NotThatKindOfClass::objectClassName() const
{
  return static_cast<const OdError_NotThatKindOfClassContext*>(context())->objectClassName();
}

OdString OdError_NotThatKindOfClass::wantedClassName() const
{
  return static_cast<const OdError_NotThatKindOfClassContext*>(context())->wantedClassName();
}
