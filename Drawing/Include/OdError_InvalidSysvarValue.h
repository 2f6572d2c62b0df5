// OdError_InvalidSysvarValue: a drawing variable refused a value.
#ifndef OD_ODERROR_INVALIDSYSVARVALUE_H
#define OD_ODERROR_INVALIDSYSVARVALUE_H

#include "OdError.h"
#include "OdaCommon.h"

class OdString;
class OdInvalidSysvarValueErrCtx;

// Code eInvalidInput (5). Its context names the variable.
class OdError_InvalidSysvarValue : public OdError
{
 public:
  explicit OdError_InvalidSysvarValue(OdErrorContext* pContext) : OdError(pContext) {}

  // The context with the variable's name and limits; null when the error was
  // built with a context of another kind.
  const OdInvalidSysvarValueErrCtx* sysvarContext() const;
};

// The error for a value of the variable `name` that is out of range, without
// limits; its description is "Cannot set <name> to that value.".
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name);
// The same error carrying the two limits, as 32-bit integers or as reals.
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, OdInt32 lower,
                                                         OdInt32 upper);
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name, double lower,
                                                         double upper);

#endif  // OD_ODERROR_INVALIDSYSVARVALUE_H
