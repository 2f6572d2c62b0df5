// The error raised by geometry operations that an entity's implementation does
// not provide, and the shared first part of their default bodies.
#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeNotImplementedAtErrorContext.h"
#include "OdResultMessages.h"
#include "OdRxSystemServices.h"
#include "OdSmartPtr.h"
#include "RxObjectImpl.h"

#include <new>

OdGeNotImplementedAtErrorContext::OdGeNotImplementedAtErrorContext(const OdString& message,
                                                                   OdErrorContext* pPreviousError)
  : OdErrorContext(pPreviousError), m_message(message)
{
}

OdGeNotImplementedAtErrorContext::~OdGeNotImplementedAtErrorContext() = default;

namespace
{
// The host's services may word the messages their own way; without services the
// built-in table answers.
OdString notImplementedText()
{
  if (OdRxSystemServices* pServices = odrxGetSystemServices())
    return pServices->formatMessage(static_cast<unsigned int>(eNotImplementedYet), nullptr);
  return odFormatResultMessage(static_cast<OdUInt32>(eNotImplementedYet), nullptr);
}

// Doubles every '%' so that a text can sit inside a format unchanged.
OdString escapePercent(const OdString& text)
{
  OdString escaped(text);
  escaped.replace(L"%", L"%%");
  return escaped;
}
}  // namespace

OdString OdGeNotImplementedAtErrorContext::description() const
{
  // The message is a format with one string argument. It is expanded here by
  // hand rather than through printf, so that a message with stray or extra
  // conversions reads literally instead of reading arguments that are not there.
  const OdString text = notImplementedText();
  OdString result;
  bool argumentUsed = false;
  const OdChar* p = m_message.c_str();
  while (*p)
  {
    if (*p != L'%')
    {
      result += *p++;
      continue;
    }
    if (p[1] == L'%')
    {
      result += L'%';
      p += 2;
    }
    else if (!argumentUsed && p[1] == L'l' && p[2] == L's')
    {
      result += text;
      argumentUsed = true;
      p += 3;
    }
    else if (!argumentUsed && p[1] == L's')
    {
      result += text;
      argumentUsed = true;
      p += 2;
    }
    else
    {
      result += *p++;
    }
  }
  return result;
}

OdError_GeNotImplemted::OdError_GeNotImplemted(OdGeNotImplementedAtErrorContext* pContext)
  : OdError(pContext)
{
}

OdError_GeNotImplemted odgeThrowNotImplemented(const OdString& message)
{
  // Allocated through odrxAlloc (OdRxObjectImpl's operator new); a failure is
  // the language's out-of-memory exception.
  OdSmartPtr<OdGeNotImplementedAtErrorContext> pContext(
    new OdRxObjectImpl<OdGeNotImplementedAtErrorContext>(message), kOdRxObjAttach);
  return OdError_GeNotImplemted(pContext.get());
}

void odgeReportNotImplemented(const char* methodName, OdGeEntityKind kind)
{
  try
  {
    OdGeContext::errorFunc(eNotImplementedYet);
  }
  catch (const OdError& error)
  {
    if (error.code() != eNotImplementedYet)
      throw;
    // The stored text keeps a leading conversion for the text of code 3, which
    // the description fills in.
    OdString message(L"%ls method ");
    message += escapePercent(OdString(methodName ? methodName : ""));
    message += L" for Ge type ";
    message += escapePercent(odgeEntityKindName(kind));
    throw odgeThrowNotImplemented(message);
  }
}
