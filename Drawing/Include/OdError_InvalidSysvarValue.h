// OdError_InvalidSysvarValue: a drawing variable refused a value.
#ifndef OD_ODERROR_INVALIDSYSVARVALUE_H
#define OD_ODERROR_INVALIDSYSVARVALUE_H

#include "OdError.h"
#include "OdResBuf.h"
#include "OdaCommon.h"

class OdString;
class OdInvalidSysvarValueErrCtx;

// Code eInvalidInput (5). Its context names the variable and, where the
// variable has them, the allowed limits; the description is the message that
// the context builds from them (OdInvalidSysvarValueErrCtx.h).
class OdError_InvalidSysvarValue : public OdError
{
 public:
  // Integer limits: the context keeps them as 32-bit integer buffers (5010).
  OdError_InvalidSysvarValue(const OdString& name, OdInt32 lower, OdInt32 upper);
  // Real limits: real buffers (5001).
  OdError_InvalidSysvarValue(const OdString& name, double lower, double upper);
  // No limits; the description is "Cannot set <name> to that value.".
  explicit OdError_InvalidSysvarValue(const OdString& name);
  explicit OdError_InvalidSysvarValue(OdErrorContext* pContext) : OdError(pContext) {}

  // The lower and upper limit, with a reference; null without limits.
  OdResBufPtr limmin() const;
  OdResBufPtr limmax() const;
  // A copy of the variable's name (empty for a context of another kind).
  OdString name() const;

  // The context with the variable's name and limits; null when the error was
  // built with a context of another kind.
  const OdInvalidSysvarValueErrCtx* sysvarContext() const;
};

// The same errors through functions, as the setters throw them.
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name);
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, OdInt32 lower,
                                                         OdInt32 upper);
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, double lower,
                                                         double upper);

#endif  // OD_ODERROR_INVALIDSYSVARVALUE_H
