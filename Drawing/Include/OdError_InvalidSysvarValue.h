// OdError_InvalidSysvarValue: a drawing variable refused a value.
#ifndef OD_ODERROR_INVALIDSYSVARVALUE_H
#define OD_ODERROR_INVALIDSYSVARVALUE_H

#include "OdError.h"

class OdString;

// Code eInvalidInput (5). Its context names the variable.
class OdError_InvalidSysvarValue : public OdError
{
 public:
  explicit OdError_InvalidSysvarValue(OdErrorContext* pContext) : OdError(pContext) {}
};

// The error for a value of the variable `name` that is out of range, without
// limits; its description is "Cannot set <name> to that value.".
OdError_InvalidSysvarValue odMakeInvalidSysvarValueError(const OdString& name);

#endif  // OD_ODERROR_INVALIDSYSVARVALUE_H
