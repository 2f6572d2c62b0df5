// Error contexts: the counted objects that hold an error's code, text and chain.
#include "OdDefaultErrorContext.h"
#include "OdErrorContext.h"
#include "OdFileExceptionContext.h"
#include "OdResultMessages.h"
#include "OdRxSystemServices.h"
#include "OdString.h"
#include "OdUserErrorContext.h"

OdErrorContext::OdErrorContext(OdErrorContext* pPreviousError) : m_pPreviousError(pPreviousError)
{
  if (m_pPreviousError)
    m_pPreviousError->addRef();
}

OdErrorContext::~OdErrorContext()
{
  if (m_pPreviousError)
    m_pPreviousError->release();
}

void OdErrorContext::setPreviousError(OdErrorContext* pPreviousError)
{
  // A chain that led back here would never end: describing it would loop and
  // its contexts would keep each other alive.
  for (const OdErrorContext* pContext = pPreviousError; pContext;
       pContext = pContext->getPreviousError())
  {
    if (pContext == this)
      return;
  }
  if (pPreviousError)
    pPreviousError->addRef();
  OdErrorContext* pOld = m_pPreviousError;
  m_pPreviousError = pPreviousError;
  if (pOld)
    pOld->release();
}

OdString OdErrorContext::completeDescription(const OdErrorContext* pContext)
{
  if (!pContext)
    return OdString();
  OdString text = pContext->description();
  for (const OdErrorContext* pPrevious = pContext->getPreviousError(); pPrevious;
       pPrevious = pPrevious->getPreviousError())
  {
    text += L"\n Previous error: ";
    text += pPrevious->description();
  }
  return text;
}

OdString OdDefaultErrorContext::description() const
{
  // The host's services may word the messages their own way; before the run
  // time has services (or after they are gone) the built-in table answers.
  if (OdRxSystemServices* pServices = odrxGetSystemServices())
    return pServices->formatMessage(static_cast<unsigned int>(m_code), nullptr);
  return odFormatResultMessage(static_cast<OdUInt32>(m_code), nullptr);
}

OdUserErrorContext::OdUserErrorContext(const OdString& message, OdErrorContext* pPreviousError)
  : OdErrorContext(pPreviousError), m_message(message)
{
}

OdUserErrorContext::~OdUserErrorContext() = default;

OdString OdUserErrorContext::description() const
{
  return m_message;
}

OdFileExceptionContext::OdFileExceptionContext(OdResult code, const OdString& fileName,
                                               const OdString& reason,
                                               OdErrorContext* pPreviousError)
  : OdDefaultErrorContext(code, pPreviousError), m_fileName(fileName), m_reason(reason)
{
}

OdFileExceptionContext::~OdFileExceptionContext() = default;

OdString OdFileExceptionContext::description() const
{
  OdString text;
  text.format(L"%ls: \"%ls\". %ls", OdDefaultErrorContext::description().c_str(),
              m_fileName.c_str(), m_reason.c_str());
  return text;
}
