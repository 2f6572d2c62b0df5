// The error thrown when a tagged value is read or copied as a kind it does not hold.
#ifndef OD_ODERROR_INVALIDVARIANTTYPE_H
#define OD_ODERROR_INVALIDVARIANTTYPE_H

#include "OdError.h"

// Code eInvalidVariantType (68), described by the message table's text of that code.
class OdError_InvalidVariantType : public OdError
{
public:
  OdError_InvalidVariantType() : OdError(eInvalidVariantType) {}
};

#endif  // OD_ODERROR_INVALIDVARIANTTYPE_H
