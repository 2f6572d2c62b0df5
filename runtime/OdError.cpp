// OdError and the small error classes of the run-time core.
#include "OdError.h"

#include "OdDefaultErrorContext.h"
#include "OdFileExceptionContext.h"
#include "OdString.h"
#include "OdUserErrorContext.h"
#include "RxObjectImpl.h"

OdError::OdError(OdResult code) : m_pContext(new OdRxObjectImpl<OdDefaultErrorContext>(code)) {}

OdError::OdError(const OdString& message)
  : m_pContext(new OdRxObjectImpl<OdUserErrorContext>(message))
{
}

OdError::OdError(const OdString& message, const OdError& previousError)
  : m_pContext(new OdRxObjectImpl<OdUserErrorContext>(message, previousError.m_pContext))
{
}

OdError::OdError(OdErrorContext* context) : m_pContext(context)
{
  if (m_pContext)
    m_pContext->addRef();
  else
    m_pContext = new OdRxObjectImpl<OdDefaultErrorContext>(eNullObjectPointer);
}

OdError::OdError(const OdError& source) : m_pContext(source.m_pContext)
{
  m_pContext->addRef();
}

OdError& OdError::operator=(const OdError& source)
{
  // Add before release: assigning an error to itself must not free its context.
  source.m_pContext->addRef();
  m_pContext->release();
  m_pContext = source.m_pContext;
  return *this;
}

OdError::~OdError()
{
  m_pContext->release();
}

OdResult OdError::code() const
{
  return m_pContext->code();
}

OdString OdError::description() const
{
  return OdErrorContext::completeDescription(m_pContext);
}

void OdError::setPreviousError(const OdError& previousError)
{
  m_pContext->setPreviousError(previousError.m_pContext);
}

OdError_InvalidIndex::OdError_InvalidIndex() : OdError(eInvalidIndex) {}

OdError_InvalidKey::OdError_InvalidKey() : OdError(eInvalidKey) {}

namespace
{
// A new file exception context; the error that takes it adds its own reference,
// so the holder here gives up the creation reference afterwards.
OdSmartPtr<OdErrorContext> newFileContext(OdResult code, const OdString& fileName,
                                          const OdString& reason)
{
  return OdSmartPtr<OdErrorContext>(
    new OdRxObjectImpl<OdFileExceptionContext>(code, fileName, reason), kOdRxObjAttach);
}
}  // namespace

OdError_FileException::OdError_FileException(OdResult code, const OdString& fileName,
                                             const OdString& reason)
  : OdError(newFileContext(code, fileName, reason).get())
{
}

OdString OdError_FileException::getFileName() const
{
  const OdFileExceptionContext* pContext = dynamic_cast<const OdFileExceptionContext*>(context());
  return pContext ? pContext->fileName() : OdString();
}

OdError_CantOpenFile::OdError_CantOpenFile(const OdString& fileName)
  : OdError_FileException(newFileContext(eCantOpenFile, fileName, OdString::kEmptyString).get())
{
}

OdError_FileWriteError::OdError_FileWriteError(const OdString& fileName)
  : OdError_FileException(newFileContext(eFileWriteError, fileName, OdString::kEmptyString).get())
{
}

OdError_FileNotFound::OdError_FileNotFound(const OdString& fileName)
  : OdError_FileException(newFileContext(eFileNotFound, fileName, OdString::kEmptyString).get())
{
}
