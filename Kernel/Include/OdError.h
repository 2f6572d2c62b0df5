// The exception type of the library, with the small subclasses of the run-time core.
#ifndef OD_ODERROR_H
#define OD_ODERROR_H

#include "OdResult.h"

class OdString;
class OdErrorContext;

// An error thrown by value and caught by reference. It is one pointer to a
// reference-counted error context that holds the code and the text, so copies
// made while the exception travels share one context. Contexts chain: a context
// may point at the error that was being handled when this one arose.
class OdError
{
public:
  // A default context holding `code`, no previous error.
  explicit OdError(OdResult code);
  // A user context holding a copy of `message`; its code is eExtendedError (313).
  explicit OdError(const OdString& message);
  // As above, with the context of `previousError` as the previous error.
  OdError(const OdString& message, const OdError& previousError);
  // Holds `context`, adding a reference; used by subclasses that bring their
  // own context class. A null context is replaced by a default context with
  // code eNullObjectPointer (20) so that an error always has a context.
  explicit OdError(OdErrorContext* context);
  // Shares the other's context.
  OdError(const OdError& source);
  OdError& operator=(const OdError& source);
  ~OdError();

  // The context's code.
  OdResult code() const;
  // The context's description followed, for each earlier error of the chain,
  // by "\n Previous error: " and that error's description.
  OdString description() const;
  // Makes `previousError`'s context the previous error of this error's context.
  void setPreviousError(const OdError& previousError);

protected:
  // The context, without a reference added.
  OdErrorContext* context() const { return m_pContext; }

private:
  OdErrorContext* m_pContext;
};

// Index outside the valid range (code eInvalidIndex, 28).
class OdError_InvalidIndex : public OdError
{
public:
  OdError_InvalidIndex();
};

// Key that is not valid here (code eInvalidKey, 38).
class OdError_InvalidKey : public OdError
{
public:
  OdError_InvalidKey();
};

// A failure about a named file; the description is
// "<code text>: \"<file name>\". <reason>".
class OdError_FileException : public OdError
{
public:
  OdError_FileException(OdResult code, const OdString& fileName, const OdString& reason);
  // A copy of the file name the error was built with.
  OdString getFileName() const;

protected:
  explicit OdError_FileException(OdErrorContext* context) : OdError(context) {}
};

// The file could not be opened (code eCantOpenFile, 48), no reason.
class OdError_CantOpenFile : public OdError_FileException
{
public:
  explicit OdError_CantOpenFile(const OdString& fileName);
};

// Writing the file failed (code eFileWriteError, 50), no reason.
class OdError_FileWriteError : public OdError_FileException
{
public:
  explicit OdError_FileWriteError(const OdString& fileName);
};

// The file does not exist (code eFileNotFound, 57), no reason.
class OdError_FileNotFound : public OdError_FileException
{
public:
  explicit OdError_FileNotFound(const OdString& fileName);
};

#endif  // OD_ODERROR_H
