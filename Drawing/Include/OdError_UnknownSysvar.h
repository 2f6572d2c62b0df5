// OdError_UnknownSysvar: a variable name that no drawing variable has.
#ifndef OD_ODERROR_UNKNOWNSYSVAR_H
#define OD_ODERROR_UNKNOWNSYSVAR_H

#include "OdError.h"

class OdString;

// Code eInvalidInput (5); the description is "Unknown System Variable <name>".
class OdError_UnknownSysvar : public OdError
{
 public:
  explicit OdError_UnknownSysvar(const OdString& name);

  // A copy of the variable's name.
  OdString name() const;
};

#endif  // OD_ODERROR_UNKNOWNSYSVAR_H
